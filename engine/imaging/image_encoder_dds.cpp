#include "engine/imaging/image_encoder_dds.h"

#include "engine/imaging/image_encoder_support.h"

#include <cstring>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;

constexpr UInt32 kHeaderSize = 128;
constexpr UInt32 kDx10HeaderSize = 148;
constexpr UInt32 kFlagsCapsHeightWidthPitchFormat = 0x100F;
constexpr UInt32 kPixelFormatRgb = 0x40;
constexpr UInt32 kPixelFormatRgba = 0x41;
constexpr UInt32 kPixelFormatFourCc = 0x4;
constexpr UInt32 kCapsTexture = 0x1000;
constexpr UInt32 kResourceDimensionTexture2D = 3;

constexpr UInt32 FourCc(char a, char b, char c, char d)
{
    return static_cast<UInt32>(static_cast<UInt8>(a)) | static_cast<UInt32>(static_cast<UInt8>(b)) << 8 |
           static_cast<UInt32>(static_cast<UInt8>(c)) << 16 | static_cast<UInt32>(static_cast<UInt8>(d)) << 24;
}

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
    UInt8 header[kDx10HeaderSize] = {};
    Put(header, 0, FourCc('D', 'D', 'S', ' '));
    Put(header, 4, 124);
    Put(header, 8, kFlagsCapsHeightWidthPitchFormat);
    Put(header, 12, rows.sizeY);
    Put(header, 16, rows.sizeX);
    Put(header, 20, rows.bytesPerRow);
    Put(header, 76, 32);
    if (dxgi != 0)
    {
        Put(header, 80, kPixelFormatFourCc);
        Put(header, 84, FourCc('D', 'X', '1', '0'));
        Put(header, 128, dxgi);
        Put(header, 132, kResourceDimensionTexture2D);
        Put(header, 140, 1);
    }
    else
    {
        Put(header, 80, rgba ? kPixelFormatRgba : kPixelFormatRgb);
        Put(header, 88, rgba ? 32 : 24);
        Put(header, 92, 0x00FF0000);
        Put(header, 96, 0x0000FF00);
        Put(header, 100, 0x000000FF);
        Put(header, 104, rgba ? 0xFF000000 : 0);
    }
    Put(header, 108, kCapsTexture);
    const UInt64 start = out.GetByteSize();
    const UInt64 pixelBytes = static_cast<UInt64>(rows.bytesPerRow) * rows.sizeY;
    out.Append(header, dxgi != 0 ? kDx10HeaderSize : kHeaderSize);
    out.Append(rows.pixels, pixelBytes);
    if (dxgi == 0)
    {
        // The masks put red in the high byte of each pixel, so the appended copy stores blue first.
        const UInt32 pixelSize = rgba ? 4 : 3;
        UInt8* appended = out.GetData() + start + kHeaderSize;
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
