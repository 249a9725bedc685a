#include "engine/imaging/compatible_pixel_formats.h"

#include "engine/base/enum_sizes.h"
#include "engine/imaging/video_surface.h"

#include <cstring>

namespace Vesk::Util
{
namespace
{
using PF = IEnums::PixelFormat;

struct CompatibleRow
{
    PF format;
    PF surfaceFormat;
    PF fileFormat;
    SInt32 map[4];
};

// clang-format off
constexpr CompatibleRow kPngRows[] = {
    {PF::L8, PF::L8, PF::L8, {0, -1, -1, -1}},
    {PF::Y8, PF::L8, PF::L8, {0, -1, -1, -1}},
    {PF::A8, PF::A8, PF::L8, {0, -1, -1, -1}},
    {PF::R8, PF::R8, PF::L8, {0, -1, -1, -1}},
    {PF::SL8, PF::SL8, PF::L8, {0, -1, -1, -1}},
    {PF::SR8, PF::SR8, PF::L8, {0, -1, -1, -1}},
    {PF::U8, PF::U8, PF::L8, {0, -1, -1, -1}},
    {PF::V8, PF::V8, PF::L8, {0, -1, -1, -1}},
    {PF::L8_A8, PF::L8_A8, PF::L8_A8, {0, 1, -1, -1}},
    {PF::R8_G8, PF::R8_G8, PF::L8_A8, {0, 1, -1, -1}},
    {PF::SL8_A8, PF::SL8_A8, PF::L8_A8, {0, 1, -1, -1}},
    {PF::SR8_SG8, PF::SR8_SG8, PF::L8_A8, {0, 1, -1, -1}},
    {PF::U8_V8, PF::U8_V8, PF::L8_A8, {0, 1, -1, -1}},
    {PF::V8_U8, PF::V8_U8, PF::L8_A8, {0, 1, -1, -1}},
    {PF::R8_G8_B8, PF::R8_G8_B8, PF::R8_G8_B8, {0, 1, 2, -1}},
    {PF::R5_G6_B5, PF::R8_G8_B8, PF::R8_G8_B8, {0, 1, 2, -1}},
    {PF::SR8_SG8_SB8, PF::SR8_SG8_SB8, PF::R8_G8_B8, {0, 1, 2, -1}},
    {PF::R8_G8_B8_A8, PF::R8_G8_B8_A8, PF::R8_G8_B8_A8, {0, 1, 2, 3}},
    {PF::R5_G5_B5_A1, PF::R8_G8_B8_A8, PF::R8_G8_B8_A8, {0, 1, 2, 3}},
    {PF::R4_G4_B4_A4, PF::R8_G8_B8_A8, PF::R8_G8_B8_A8, {0, 1, 2, 3}},
    {PF::SR8_SG8_SB8_A8, PF::SR8_SG8_SB8_A8, PF::R8_G8_B8_A8, {0, 1, 2, 3}},
    {PF::B8_G8_R8_A8, PF::B8_G8_R8_A8, PF::R8_G8_B8_A8, {2, 1, 0, 3}},
    {PF::A8_B8_G8_R8, PF::A8_B8_G8_R8, PF::R8_G8_B8_A8, {3, 2, 1, 0}},
    {PF::A8_R8_G8_B8, PF::A8_R8_G8_B8, PF::R8_G8_B8_A8, {1, 2, 3, 0}},
    {PF::LF16, PF::LF32, PF::LF32, {0, -1, -1, -1}},
    {PF::LF32, PF::LF32, PF::LF32, {0, -1, -1, -1}},
    {PF::AF16, PF::AF32, PF::LF32, {0, -1, -1, -1}},
    {PF::AF32, PF::AF32, PF::LF32, {0, -1, -1, -1}},
    {PF::RF16, PF::RF32, PF::LF32, {0, -1, -1, -1}},
    {PF::RF32, PF::RF32, PF::LF32, {0, -1, -1, -1}},
    {PF::LF16_AF16, PF::LF32_AF32, PF::LF32_AF32, {0, 1, -1, -1}},
    {PF::LF32_AF32, PF::LF32_AF32, PF::LF32_AF32, {0, 1, -1, -1}},
    {PF::RF16_GF16, PF::RF32_GF32, PF::LF32_AF32, {0, 1, -1, -1}},
    {PF::RF32_GF32, PF::RF32_GF32, PF::LF32_AF32, {0, 1, -1, -1}},
    {PF::RF16_GF16_BF16, PF::RF32_GF32_BF32, PF::RF32_GF32_BF32, {0, 1, 2, -1}},
    {PF::RF32_GF32_BF32, PF::RF32_GF32_BF32, PF::RF32_GF32_BF32, {0, 1, 2, -1}},
    {PF::RF16_GF16_BF16_AF16, PF::RF32_GF32_BF32_AF32, PF::RF32_GF32_BF32_AF32, {0, 1, 2, 3}},
    {PF::RF32_GF32_BF32_AF32, PF::RF32_GF32_BF32_AF32, PF::RF32_GF32_BF32_AF32, {0, 1, 2, 3}},
};

// JPEG keeps no alpha and at most three 8-bit components. Luminance-alpha goes out with alpha in red and luminance
// in green, the reverse of the two-channel colour formats.
constexpr CompatibleRow kJpgRows[] = {
    {PF::L8, PF::L8, PF::L8, {0, -1, -1, -1}},
    {PF::Y8, PF::L8, PF::L8, {0, -1, -1, -1}},
    {PF::LF16, PF::L8, PF::L8, {0, -1, -1, -1}},
    {PF::LF32, PF::L8, PF::L8, {0, -1, -1, -1}},
    {PF::A8, PF::A8, PF::L8, {0, -1, -1, -1}},
    {PF::AF16, PF::A8, PF::L8, {0, -1, -1, -1}},
    {PF::AF32, PF::A8, PF::L8, {0, -1, -1, -1}},
    {PF::R8, PF::R8, PF::L8, {0, -1, -1, -1}},
    {PF::RF16, PF::R8, PF::L8, {0, -1, -1, -1}},
    {PF::RF32, PF::R8, PF::L8, {0, -1, -1, -1}},
    {PF::SL8, PF::SL8, PF::L8, {0, -1, -1, -1}},
    {PF::SR8, PF::SR8, PF::L8, {0, -1, -1, -1}},
    {PF::U8, PF::U8, PF::L8, {0, -1, -1, -1}},
    {PF::V8, PF::V8, PF::L8, {0, -1, -1, -1}},
    {PF::L8_A8, PF::L8_A8, PF::R8_G8_B8, {1, 0, -1, -1}},
    {PF::LF16_AF16, PF::L8_A8, PF::R8_G8_B8, {1, 0, -1, -1}},
    {PF::LF32_AF32, PF::L8_A8, PF::R8_G8_B8, {1, 0, -1, -1}},
    {PF::SL8_A8, PF::SL8_A8, PF::R8_G8_B8, {1, 0, -1, -1}},
    {PF::R8_G8, PF::R8_G8, PF::R8_G8_B8, {0, 1, -1, -1}},
    {PF::RF16_GF16, PF::R8_G8, PF::R8_G8_B8, {0, 1, -1, -1}},
    {PF::RF32_GF32, PF::R8_G8, PF::R8_G8_B8, {0, 1, -1, -1}},
    {PF::SR8_SG8, PF::SR8_SG8, PF::R8_G8_B8, {0, 1, -1, -1}},
    {PF::U8_V8, PF::U8_V8, PF::R8_G8_B8, {0, 1, -1, -1}},
    {PF::V8_U8, PF::V8_U8, PF::R8_G8_B8, {0, 1, -1, -1}},
    {PF::R8_G8_B8, PF::R8_G8_B8, PF::R8_G8_B8, {0, 1, 2, -1}},
    {PF::R5_G6_B5, PF::R8_G8_B8, PF::R8_G8_B8, {0, 1, 2, -1}},
    {PF::RF16_GF16_BF16, PF::R8_G8_B8, PF::R8_G8_B8, {0, 1, 2, -1}},
    {PF::RF32_GF32_BF32, PF::R8_G8_B8, PF::R8_G8_B8, {0, 1, 2, -1}},
    {PF::SR8_SG8_SB8, PF::SR8_SG8_SB8, PF::R8_G8_B8, {0, 1, 2, -1}},
    {PF::R8_G8_B8_A8, PF::R8_G8_B8_A8, PF::R8_G8_B8, {0, 1, 2, -1}},
    {PF::R5_G5_B5_A1, PF::R8_G8_B8_A8, PF::R8_G8_B8, {0, 1, 2, -1}},
    {PF::R4_G4_B4_A4, PF::R8_G8_B8_A8, PF::R8_G8_B8, {0, 1, 2, -1}},
    {PF::RF16_GF16_BF16_AF16, PF::R8_G8_B8_A8, PF::R8_G8_B8, {0, 1, 2, -1}},
    {PF::RF32_GF32_BF32_AF32, PF::R8_G8_B8_A8, PF::R8_G8_B8, {0, 1, 2, -1}},
    {PF::SR8_SG8_SB8_A8, PF::SR8_SG8_SB8_A8, PF::R8_G8_B8, {0, 1, 2, -1}},
    {PF::B8_G8_R8_A8, PF::B8_G8_R8_A8, PF::R8_G8_B8, {2, 1, 0, -1}},
    {PF::A8_B8_G8_R8, PF::A8_B8_G8_R8, PF::R8_G8_B8, {3, 2, 1, -1}},
    {PF::A8_R8_G8_B8, PF::A8_R8_G8_B8, PF::R8_G8_B8, {1, 2, 3, -1}},
};

// Every WebP file is 8-bit RGB or RGBA.
constexpr CompatibleRow kWebpRows[] = {
    {PF::L8, PF::L8, PF::R8_G8_B8, {0, -1, -1, -1}},
    {PF::Y8, PF::L8, PF::R8_G8_B8, {0, -1, -1, -1}},
    {PF::LF16, PF::L8, PF::R8_G8_B8, {0, -1, -1, -1}},
    {PF::LF32, PF::L8, PF::R8_G8_B8, {0, -1, -1, -1}},
    {PF::A8, PF::A8, PF::R8_G8_B8, {0, -1, -1, -1}},
    {PF::AF16, PF::A8, PF::R8_G8_B8, {0, -1, -1, -1}},
    {PF::AF32, PF::A8, PF::R8_G8_B8, {0, -1, -1, -1}},
    {PF::R8, PF::R8, PF::R8_G8_B8, {0, -1, -1, -1}},
    {PF::RF16, PF::R8, PF::R8_G8_B8, {0, -1, -1, -1}},
    {PF::RF32, PF::R8, PF::R8_G8_B8, {0, -1, -1, -1}},
    {PF::SL8, PF::SL8, PF::R8_G8_B8, {0, -1, -1, -1}},
    {PF::SR8, PF::SR8, PF::R8_G8_B8, {0, -1, -1, -1}},
    {PF::U8, PF::U8, PF::R8_G8_B8, {0, -1, -1, -1}},
    {PF::V8, PF::V8, PF::R8_G8_B8, {0, -1, -1, -1}},
    {PF::L8_A8, PF::L8_A8, PF::R8_G8_B8, {0, 1, -1, -1}},
    {PF::LF16_AF16, PF::L8_A8, PF::R8_G8_B8, {0, 1, -1, -1}},
    {PF::LF32_AF32, PF::L8_A8, PF::R8_G8_B8, {0, 1, -1, -1}},
    {PF::R8_G8, PF::R8_G8, PF::R8_G8_B8, {0, 1, -1, -1}},
    {PF::RF16_GF16, PF::R8_G8, PF::R8_G8_B8, {0, 1, -1, -1}},
    {PF::RF32_GF32, PF::R8_G8, PF::R8_G8_B8, {0, 1, -1, -1}},
    {PF::SL8_A8, PF::SL8_A8, PF::R8_G8_B8, {0, 1, -1, -1}},
    {PF::SR8_SG8, PF::SR8_SG8, PF::R8_G8_B8, {0, 1, -1, -1}},
    {PF::U8_V8, PF::U8_V8, PF::R8_G8_B8, {0, 1, -1, -1}},
    {PF::V8_U8, PF::V8_U8, PF::R8_G8_B8, {0, 1, -1, -1}},
    {PF::R8_G8_B8, PF::R8_G8_B8, PF::R8_G8_B8, {0, 1, 2, -1}},
    {PF::R5_G6_B5, PF::R8_G8_B8, PF::R8_G8_B8, {0, 1, 2, -1}},
    {PF::RF16_GF16_BF16, PF::R8_G8_B8, PF::R8_G8_B8, {0, 1, 2, -1}},
    {PF::RF32_GF32_BF32, PF::R8_G8_B8, PF::R8_G8_B8, {0, 1, 2, -1}},
    {PF::SR8_SG8_SB8, PF::SR8_SG8_SB8, PF::R8_G8_B8, {0, 1, 2, -1}},
    {PF::R8_G8_B8_A8, PF::R8_G8_B8_A8, PF::R8_G8_B8_A8, {0, 1, 2, 3}},
    {PF::R5_G5_B5_A1, PF::R8_G8_B8_A8, PF::R8_G8_B8_A8, {0, 1, 2, 3}},
    {PF::R4_G4_B4_A4, PF::R8_G8_B8_A8, PF::R8_G8_B8_A8, {0, 1, 2, 3}},
    {PF::RF16_GF16_BF16_AF16, PF::R8_G8_B8_A8, PF::R8_G8_B8_A8, {0, 1, 2, 3}},
    {PF::RF32_GF32_BF32_AF32, PF::R8_G8_B8_A8, PF::R8_G8_B8_A8, {0, 1, 2, 3}},
    {PF::SR8_SG8_SB8_A8, PF::SR8_SG8_SB8_A8, PF::R8_G8_B8_A8, {0, 1, 2, 3}},
    {PF::B8_G8_R8_A8, PF::B8_G8_R8_A8, PF::R8_G8_B8_A8, {2, 1, 0, 3}},
    {PF::A8_B8_G8_R8, PF::A8_B8_G8_R8, PF::R8_G8_B8_A8, {3, 2, 1, 0}},
    {PF::A8_R8_G8_B8, PF::A8_R8_G8_B8, PF::R8_G8_B8_A8, {1, 2, 3, 0}},
};
// clang-format on

template <size_t N>
Bool Lookup(const CompatibleRow (&rows)[N], PF format, PF& surfaceFormat, PF& fileFormat, SInt32 componentMap[4])
{
    for (const CompatibleRow& row : rows)
    {
        if (row.format == format)
        {
            surfaceFormat = row.surfaceFormat;
            fileFormat = row.fileFormat;
            std::memcpy(componentMap, row.map, sizeof(row.map));
            return true;
        }
    }
    return false;
}

PF SrgbTwin(PF delivered)
{
    switch (delivered)
    {
    case PF::L8:
        return PF::SL8;
    case PF::L8_A8:
        return PF::SL8_A8;
    case PF::R8_G8_B8:
        return PF::SR8_SG8_SB8;
    case PF::R8_G8_B8_A8:
        return PF::SR8_SG8_SB8_A8;
    default:
        return PF::UNDEFINED;
    }
}

template <typename Channel>
void RemapRows(const UInt8* source, UInt32 sourceBytesPerRow, UInt32 sourceComponents, UInt8* target,
               UInt32 targetBytesPerRow, UInt32 targetComponents, const SInt32 componentMap[4], UInt32 sizeX,
               UInt32 sizeY)
{
    for (UInt32 y = 0; y < sizeY; ++y)
    {
        const UInt8* from = source + static_cast<UInt64>(y) * sourceBytesPerRow;
        UInt8* to = target + static_cast<UInt64>(y) * targetBytesPerRow;
        for (UInt32 x = 0; x < sizeX; ++x)
        {
            for (UInt32 n = 0; n < targetComponents; ++n)
            {
                const SInt32 m = componentMap[n];
                Channel value = 0;
                if (m >= 0 && static_cast<UInt32>(m) < sourceComponents)
                {
                    std::memcpy(&value, from + (static_cast<UInt64>(x) * sourceComponents + m) * sizeof(Channel),
                                sizeof(Channel));
                }
                std::memcpy(to + (static_cast<UInt64>(x) * targetComponents + n) * sizeof(Channel), &value,
                            sizeof(Channel));
            }
        }
    }
}
} // namespace

Bool GetPngCompatiblePixelFormat(PF format, PF& surfaceFormat, PF& fileFormat, SInt32 componentMap[4])
{
    return Lookup(kPngRows, format, surfaceFormat, fileFormat, componentMap);
}

Bool GetJpgCompatiblePixelFormat(PF format, PF& surfaceFormat, PF& fileFormat, SInt32 componentMap[4])
{
    return Lookup(kJpgRows, format, surfaceFormat, fileFormat, componentMap);
}

Bool GetWebpCompatiblePixelFormat(PF format, PF& surfaceFormat, PF& fileFormat, SInt32 componentMap[4])
{
    return Lookup(kWebpRows, format, surfaceFormat, fileFormat, componentMap);
}

Bool IsComponentMapIdentity(PF a, PF b, const SInt32 componentMap[4])
{
    const UInt32 components = IEnums::GetPixelFormatComponentCount(a);
    if (IEnums::GetPixelFormatByteSize(a) != IEnums::GetPixelFormatByteSize(b) ||
        components != IEnums::GetPixelFormatComponentCount(b))
    {
        return false;
    }
    for (UInt32 i = 0; i < components && i < 4; ++i)
    {
        if (componentMap[i] != static_cast<SInt32>(i))
        {
            return false;
        }
    }
    return true;
}

void InvertComponentMap(const SInt32 componentMap[4], SInt32 inverse[4])
{
    for (SInt32 i = 0; i < 4; ++i)
    {
        inverse[i] = -1;
    }
    for (SInt32 i = 0; i < 4; ++i)
    {
        const SInt32 m = componentMap[i];
        if (m >= 0 && m < 4)
        {
            inverse[m] = i;
        }
    }
}

IVideoSurface* CreateDecoderSurface(UInt32 sizeX, UInt32 sizeY, PF requestedFormat, PF& decodedFormat)
{
    if (requestedFormat != PF::UNDEFINED && SrgbTwin(decodedFormat) == requestedFormat)
    {
        decodedFormat = requestedFormat;
    }
    return VideoSurface::CreateUninitialized(decodedFormat, sizeX, sizeY);
}

Bool RemapSurfacePixels(const IVideoSurface* surface, PF fileFormat, const SInt32 componentMap[4], UInt32& sizeX,
                        UInt32& sizeY, UInt32& bytesPerRow, const UInt8*& pixels, Bool& allocated)
{
    if (surface == nullptr)
    {
        return false;
    }
    const PF format = surface->GetPixelFormat();
    const UInt32 channelSize = GetPixelFormatChannelSize(format);
    if (channelSize != GetPixelFormatChannelSize(fileFormat) || (channelSize != 1 && channelSize != 2))
    {
        return false;
    }
    sizeX = surface->GetSizeX();
    sizeY = surface->GetSizeY();
    const ConstData& view = surface->GetPixels();
    const UInt32 sourceComponents = IEnums::GetPixelFormatComponentCount(format);
    const UInt64 sourceRow = static_cast<UInt64>(sizeX) * IEnums::GetPixelFormatByteSize(format);
    if (sizeY > 0 && static_cast<UInt64>(sizeY - 1) * surface->GetBytesPerRow() + sourceRow > view.GetByteSize())
    {
        return false;
    }
    if (IsComponentMapIdentity(format, fileFormat, componentMap))
    {
        bytesPerRow = surface->GetBytesPerRow();
        pixels = view.GetData();
        allocated = false;
        return true;
    }
    const UInt32 targetComponents = IEnums::GetPixelFormatComponentCount(fileFormat);
    const UInt64 targetRow = static_cast<UInt64>(IEnums::GetPixelFormatByteSize(fileFormat)) * sizeX;
    if (targetRow > UINT32_MAX)
    {
        return false;
    }
    bytesPerRow = static_cast<UInt32>(targetRow);
    UInt8* block = new UInt8[targetRow * sizeY];
    if (channelSize == 1)
    {
        RemapRows<UInt8>(view.GetData(), surface->GetBytesPerRow(), sourceComponents, block, bytesPerRow,
                         targetComponents, componentMap, sizeX, sizeY);
    }
    else
    {
        RemapRows<UInt16>(view.GetData(), surface->GetBytesPerRow(), sourceComponents, block, bytesPerRow,
                          targetComponents, componentMap, sizeX, sizeY);
    }
    pixels = block;
    allocated = true;
    return true;
}
} // namespace Vesk::Util
