#include "engine/imaging/image_encoder_dds.h"

#include "engine/imaging/dds_layout.h"
#include "engine/imaging/image_encoder_support.h"

#include <cstring>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;

using namespace DdsLayout;

// The DXGI number of a float format written under the DX10 header; 0 for formats written with bit masks or not at all.
UInt32 DxgiFormat(PF format)
{
    switch (format)
    {
    case PF::RF16:
        return 54;
    case PF::RF16_GF16:
        return 34;
    case PF::RF16_GF16_BF16_AF16:
        return 10;
    case PF::RF32:
        return 41;
    case PF::RF32_GF32:
        return 16;
    case PF::RF32_GF32_BF32_AF32:
        return 2;
    default:
        return 0;
    }
}

void Put(UInt8* header, UInt32 offset, UInt32 value)
{
    for (UInt32 i = 0; i < 4; ++i)
    {
        header[offset + i] = static_cast<UInt8>(value >> (8 * i));
    }
}
} // namespace

Bool ImageEncoderDds::Encode(Data&, const IVideoSurface*, IEnums::CompressionType, Float, PF, const SInt32[4]) const
{
    return false;
}

Bool ImageEncoderDds::Encode(Data& out, const IVideoSurface* surface, IEnums::CompressionType, Float) const
{
    EncoderRows rows;
    if (!GetSurfaceRows(surface, rows))
    {
        return false;
    }
    const UInt32 dxgi = DxgiFormat(rows.format);
    const Bool rgb = rows.format == PF::R8_G8_B8;
    const Bool rgba = rows.format == PF::R8_G8_B8_A8;
    if (dxgi == 0 && !rgb && !rgba)
    {
        return false;
    }
    UInt8 header[kDx10FileHeaderSize] = {};
    Put(header, 0, kMagic);
    Put(header, kHeaderSizeOffset, kHeaderStructureSize);
    Put(header, kFlagsOffset, kRequiredFlags | kFlagPitch);
    Put(header, kHeightOffset, rows.sizeY);
    Put(header, kWidthOffset, rows.sizeX);
    Put(header, kPitchOffset, rows.bytesPerRow);
    Put(header, kPixelFormatSizeOffset, kPixelFormatSize);
    if (dxgi != 0)
    {
        Put(header, kPixelFormatFlagsOffset, kPixelFourCc);
        Put(header, kFourCcOffset, kFourCcDx10);
        Put(header, kDxgiFormatOffset, dxgi);
        Put(header, kResourceDimensionOffset, kResourceDimensionTexture2D);
        Put(header, kArraySizeOffset, 1);
    }
    else
    {
        Put(header, kPixelFormatFlagsOffset, rgba ? kPixelRgb | kPixelAlpha : kPixelRgb);
        Put(header, kBitCountOffset, rgba ? 32 : 24);
        Put(header, kRedMaskOffset, 0x00FF0000);
        Put(header, kGreenMaskOffset, 0x0000FF00);
        Put(header, kBlueMaskOffset, 0x000000FF);
        Put(header, kAlphaMaskOffset, rgba ? 0xFF000000 : 0);
    }
    Put(header, kCapsOffset, kCapsTexture);
    const UInt64 start = out.GetByteSize();
    const UInt64 pixelBytes = static_cast<UInt64>(rows.bytesPerRow) * rows.sizeY;
    out.Append(header, dxgi != 0 ? kDx10FileHeaderSize : kFileHeaderSize);
    out.Append(rows.pixels, pixelBytes);
    if (dxgi == 0)
    {
        // The masks put red in the high byte of each pixel, so the appended copy stores blue first.
        const UInt32 pixelSize = rgba ? 4 : 3;
        UInt8* appended = out.GetData() + start + kFileHeaderSize;
        for (UInt32 y = 0; y < rows.sizeY; ++y)
        {
            UInt8* pixel = appended + static_cast<UInt64>(y) * rows.bytesPerRow;
            for (UInt32 x = 0; x < rows.sizeX; ++x, pixel += pixelSize)
            {
                const UInt8 first = pixel[0];
                pixel[0] = pixel[2];
                pixel[2] = first;
            }
        }
    }
    return true;
}
} // namespace Vesk::Util
