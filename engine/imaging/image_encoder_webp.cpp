#include "engine/imaging/image_encoder_webp.h"

#include "engine/imaging/image_encoder_support.h"

#include <webp/encode.h>

#include <cstdlib>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;

Bool WriteWebp(const EncoderRows& rows, IEnums::CompressionType mode, Float quality, Data& out)
{
    const Bool rgb = rows.format == PF::R8_G8_B8 || rows.format == PF::SR8_SG8_SB8;
    const Bool rgba = rows.format == PF::R8_G8_B8_A8 || rows.format == PF::SR8_SG8_SB8_A8;
    if ((!rgb && !rgba) || rows.sizeX > INT32_MAX || rows.sizeY > INT32_MAX || rows.bytesPerRow > INT32_MAX)
    {
        return false;
    }
    const int width = static_cast<int>(rows.sizeX);
    const int height = static_cast<int>(rows.sizeY);
    const int stride = static_cast<int>(rows.bytesPerRow);
    uint8_t* encoded = nullptr;
    size_t size = 0;
    if (mode == IEnums::CompressionType::LOSSY)
    {
        size = rgb ? WebPEncodeRGB(rows.pixels, width, height, stride, quality, &encoded)
                   : WebPEncodeRGBA(rows.pixels, width, height, stride, quality, &encoded);
    }
    else
    {
        size = rgb ? WebPEncodeLosslessRGB(rows.pixels, width, height, stride, &encoded)
                   : WebPEncodeLosslessRGBA(rows.pixels, width, height, stride, &encoded);
    }
    if (encoded == nullptr || size == 0)
    {
        WebPFree(encoded);
        return false;
    }
    out.Assign(encoded, size);
    WebPFree(encoded);
    return true;
}
} // namespace

Bool ImageEncoderWebp::Encode(Data& out, const IVideoSurface* surface, IEnums::CompressionType mode, Float quality,
                              PF fileFormat, const SInt32 componentMap[4]) const
{
    return EncodeRemappedRows(surface, fileFormat, componentMap,
                              [&](const EncoderRows& rows) { return WriteWebp(rows, mode, quality, out); });
}

Bool ImageEncoderWebp::Encode(Data& out, const IVideoSurface* surface, IEnums::CompressionType mode,
                              Float quality) const
{
    EncoderRows rows;
    return GetSurfaceRows(surface, rows) && WriteWebp(rows, mode, quality, out);
}
} // namespace Vesk::Util
