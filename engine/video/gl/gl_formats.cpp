// The format mappings of the GL platform layer. Each mapping is one table of rows; a row may need capability
// flags, and a format without a row (or whose flags are missing) has no mapping.
#include "engine/video/gl/gl_api.h"
#include "engine/video/gl/gl_capabilities.h"
#include "engine/video/gl/gl_platform.h"

namespace Vesk::Video::GlPlatform
{
namespace
{
using PF = IEnums::PixelFormat;

// Flags a row needs, as bits.
enum Needs : UInt32
{
    kNone = 0,
    kTextureRg = 1,
    kBgra = 2,
    kSrgbTexture = 4,
    kHalfFloat = 8,
    kTextureFloat = 16,
};

struct TextureRow
{
    PF format;
    UInt32 needs;
    UInt32 internalFormat;
    UInt32 glFormat;
    UInt32 type;
};

// clang-format off
constexpr TextureRow kColorTextureRows[] = {
    {PF::L8, kNone, GL_LUMINANCE, GL_LUMINANCE, GL_UNSIGNED_BYTE},
    {PF::Y8, kNone, GL_LUMINANCE, GL_LUMINANCE, GL_UNSIGNED_BYTE},
    {PF::U8, kNone, GL_LUMINANCE, GL_LUMINANCE, GL_UNSIGNED_BYTE},
    {PF::V8, kNone, GL_LUMINANCE, GL_LUMINANCE, GL_UNSIGNED_BYTE},
    {PF::A8, kNone, GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE},
    {PF::L8_A8, kNone, GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE},
    {PF::U8_V8, kNone, GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE},
    {PF::V8_U8, kNone, GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE},
    {PF::R8, kTextureRg, GL_RED, GL_RED, GL_UNSIGNED_BYTE},
    {PF::R8_G8, kTextureRg, GL_RG, GL_RG, GL_UNSIGNED_BYTE},
    {PF::R8_G8_B8, kNone, GL_RGB, GL_RGB, GL_UNSIGNED_BYTE},
    {PF::R5_G6_B5, kNone, GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5},
    {PF::R8_G8_B8_A8, kNone, GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE},
    {PF::B8_G8_R8_A8, kBgra, GL_RGBA, GL_BGRA, GL_UNSIGNED_BYTE},
    {PF::A8_B8_G8_R8, kNone, GL_RGBA, GL_RGBA, GL_UNSIGNED_INT_8_8_8_8},
    {PF::A8_R8_G8_B8, kBgra, GL_RGBA, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8},
    {PF::R5_G5_B5_A1, kNone, GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1},
    {PF::R4_G4_B4_A4, kNone, GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4},
    {PF::SR8_SG8_SB8, kSrgbTexture, GL_SRGB, GL_RGB, GL_UNSIGNED_BYTE},
    {PF::SR8_SG8_SB8_A8, kSrgbTexture, GL_SRGB_ALPHA, GL_RGBA, GL_UNSIGNED_BYTE},
    {PF::LF16, kHalfFloat, GL_LUMINANCE16F_ARB, GL_LUMINANCE, GL_HALF_FLOAT},
    {PF::AF16, kHalfFloat, GL_ALPHA16F_ARB, GL_ALPHA, GL_HALF_FLOAT},
    {PF::LF16_AF16, kHalfFloat, GL_LUMINANCE_ALPHA16F_ARB, GL_LUMINANCE_ALPHA, GL_HALF_FLOAT},
    {PF::RF16, kHalfFloat | kTextureRg, GL_R16F, GL_RED, GL_HALF_FLOAT},
    {PF::RF16_GF16, kHalfFloat | kTextureRg, GL_RG16F, GL_RG, GL_HALF_FLOAT},
    {PF::RF16_GF16_BF16, kHalfFloat, GL_RGB16F, GL_RGB, GL_HALF_FLOAT},
    {PF::RF16_GF16_BF16_AF16, kHalfFloat, GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT},
    {PF::LF32, kTextureFloat, GL_LUMINANCE32F_ARB, GL_LUMINANCE, GL_FLOAT},
    {PF::AF32, kTextureFloat, GL_ALPHA32F_ARB, GL_ALPHA, GL_FLOAT},
    {PF::LF32_AF32, kTextureFloat, GL_LUMINANCE_ALPHA32F_ARB, GL_LUMINANCE_ALPHA, GL_FLOAT},
    {PF::RF32, kTextureFloat | kTextureRg, GL_R32F, GL_RED, GL_FLOAT},
    {PF::RF32_GF32, kTextureFloat | kTextureRg, GL_RG32F, GL_RG, GL_FLOAT},
    {PF::RF32_GF32_BF32, kTextureFloat, GL_RGB32F, GL_RGB, GL_FLOAT},
    {PF::RF32_GF32_BF32_AF32, kTextureFloat, GL_RGBA32F, GL_RGBA, GL_FLOAT},
};

// The OpenGL ES 3.0 back end's rows that differ: luminance and alpha data in the red and green channels.
constexpr TextureRow kGlEs30ColorTextureRows[] = {
    {PF::L8, kNone, GL_R8, GL_RED, GL_UNSIGNED_BYTE},
    {PF::A8, kNone, GL_R8, GL_RED, GL_UNSIGNED_BYTE},
    {PF::Y8, kNone, GL_R8, GL_RED, GL_UNSIGNED_BYTE},
    {PF::U8, kNone, GL_R8, GL_RED, GL_UNSIGNED_BYTE},
    {PF::V8, kNone, GL_R8, GL_RED, GL_UNSIGNED_BYTE},
    {PF::L8_A8, kNone, GL_RG8, GL_RG, GL_UNSIGNED_BYTE},
    {PF::U8_V8, kNone, GL_RG8, GL_RG, GL_UNSIGNED_BYTE},
    {PF::V8_U8, kNone, GL_RG8, GL_RG, GL_UNSIGNED_BYTE},
    {PF::LF16, kHalfFloat, GL_R16F, GL_RED, GL_HALF_FLOAT},
    {PF::AF16, kHalfFloat, GL_R16F, GL_RED, GL_HALF_FLOAT},
    {PF::LF16_AF16, kHalfFloat, GL_RG16F, GL_RG, GL_HALF_FLOAT},
    {PF::LF32, kTextureFloat, GL_R32F, GL_RED, GL_FLOAT},
    {PF::AF32, kTextureFloat, GL_R32F, GL_RED, GL_FLOAT},
    {PF::LF32_AF32, kTextureFloat, GL_RG32F, GL_RG, GL_FLOAT},
};

struct BufferRow
{
    UInt32 format;
    UInt32 internalFormat;
};

constexpr BufferRow kColorBufferRows[] = {
    {2, GL_RGBA8}, {7, GL_RGBA8}, {3, GL_R8}, {4, GL_RG8}, {5, GL_RGB8}, {6, GL_RGB565}, {8, GL_RGB5_A1},
    {9, GL_RGBA4},
    // 13 has no name in the enumeration: 8-bit sRGB with alpha.
    {13, GL_SRGB8_ALPHA8}, {14, GL_R16F}, {15, GL_RG16F}, {16, GL_RGB16F}, {17, GL_RGBA16F},
};

constexpr BufferRow kDepthBufferRows[] = {
    {static_cast<UInt32>(IEnums::DepthBufferFormat::GENERIC), GL_DEPTH_COMPONENT},
    {static_cast<UInt32>(IEnums::DepthBufferFormat::D16), GL_DEPTH_COMPONENT16},
    {static_cast<UInt32>(IEnums::DepthBufferFormat::D24), GL_DEPTH_COMPONENT24},
    {static_cast<UInt32>(IEnums::DepthBufferFormat::D32), GL_DEPTH_COMPONENT32},
    {static_cast<UInt32>(IEnums::DepthBufferFormat::D24_S8), GL_DEPTH24_STENCIL8},
};

constexpr BufferRow kStencilBufferRows[] = {
    {static_cast<UInt32>(IEnums::StencilBufferFormat::GENERIC), GL_STENCIL_INDEX},
    {static_cast<UInt32>(IEnums::StencilBufferFormat::S8), GL_STENCIL_INDEX8},
    {static_cast<UInt32>(IEnums::StencilBufferFormat::D24_S8), GL_DEPTH24_STENCIL8},
};

constexpr BufferRow kCompressedRows[] = {
    {46, 0x8C00}, {47, 0x8C01}, {48, 0x8C02}, {49, 0x8C03},
    {50, 0x8A55}, {51, 0x8A54}, {52, 0x8A57}, {53, 0x8A56},
    {54, GL_ETC1_RGB8_OES},
    {107, GL_COMPRESSED_RGB_S3TC_DXT1_EXT}, {108, GL_COMPRESSED_SRGB_S3TC_DXT1_EXT},
    {109, GL_COMPRESSED_RGBA_S3TC_DXT1_EXT}, {110, GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT1_EXT},
    {111, GL_COMPRESSED_RGBA_S3TC_DXT3_EXT}, {112, GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT3_EXT},
    {113, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT}, {114, GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT5_EXT},
    {117, GL_COMPRESSED_RGB_BPTC_SIGNED_FLOAT}, {118, GL_COMPRESSED_RGB_BPTC_UNSIGNED_FLOAT},
    {119, GL_COMPRESSED_RGBA_BPTC_UNORM}, {120, GL_COMPRESSED_SRGB_ALPHA_BPTC_UNORM},
};
// clang-format on

// The three ASTC runs of fourteen block sizes each.
constexpr UInt32 kAstcBlockSizes = 14;

Bool HasNeeds(UInt32 needs)
{
    return ((needs & kTextureRg) == 0 || IsTextureRgSupported()) && ((needs & kBgra) == 0 || IsBgraSupported()) &&
           ((needs & kSrgbTexture) == 0 || IsSrgbTextureSupported()) &&
           ((needs & kHalfFloat) == 0 || IsHalfFloatTextureSupported()) &&
           ((needs & kTextureFloat) == 0 || IsFloatTextureSupported());
}

template <std::size_t N>
Bool FindTextureRow(const TextureRow (&rows)[N], PF format, UInt32& internalFormat, UInt32& glFormat, UInt32& type,
                    Bool& found)
{
    for (const TextureRow& row : rows)
    {
        if (row.format == format)
        {
            found = true;
            if (!HasNeeds(row.needs))
            {
                return false;
            }
            internalFormat = row.internalFormat;
            glFormat = row.glFormat;
            type = row.type;
            return true;
        }
    }
    return false;
}

template <std::size_t N> Bool FindBufferRow(const BufferRow (&rows)[N], UInt32 format, UInt32& internalFormat)
{
    internalFormat = 0;
    for (const BufferRow& row : rows)
    {
        if (row.format == format)
        {
            internalFormat = row.internalFormat;
            return true;
        }
    }
    return false;
}

void Clear(UInt32& internalFormat, UInt32& glFormat, UInt32& type)
{
    internalFormat = 0;
    glFormat = 0;
    type = 0;
}

// Depth and stencil textures, after the colour mapping found nothing.
Bool GetDepthStencilTextureFormat(PF format, UInt32& internalFormat, UInt32& glFormat, UInt32& type)
{
    auto set = [&](UInt32 i, UInt32 f, UInt32 t)
    {
        internalFormat = i;
        glFormat = f;
        type = t;
        return true;
    };
    if (IsDepthTextureSupported())
    {
        switch (format)
        {
        case PF::D16:
            return set(GL_DEPTH_COMPONENT, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT);
        case PF::D32:
            return set(GL_DEPTH_COMPONENT, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT);
        case PF::D24_S8:
            if (IsPackedDepthStencilSupported())
            {
                return set(GL_DEPTH_STENCIL, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8);
            }
            break;
        default:
            break;
        }
    }
    else if (IsPackedDepthStencilSupported() && (format == PF::S8 || format == PF::D24_S8))
    {
        return set(GL_DEPTH_STENCIL, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8);
    }
    Clear(internalFormat, glFormat, type);
    return false;
}
} // namespace

Bool GetColorBufferFormat(IEnums::ColorBufferFormat format, UInt32& internalFormat)
{
    return FindBufferRow(kColorBufferRows, static_cast<UInt32>(format), internalFormat);
}

Bool GetDepthBufferFormat(IEnums::DepthBufferFormat format, UInt32& internalFormat)
{
    return FindBufferRow(kDepthBufferRows, static_cast<UInt32>(format), internalFormat);
}

Bool GetStencilBufferFormat(IEnums::StencilBufferFormat format, UInt32& internalFormat)
{
    return FindBufferRow(kStencilBufferRows, static_cast<UInt32>(format), internalFormat);
}

Bool GetColorTextureFormat(IEnums::PixelFormat format, UInt32& internalFormat, UInt32& glFormat, UInt32& type)
{
    Bool found = false;
    if (FindTextureRow(kColorTextureRows, format, internalFormat, glFormat, type, found))
    {
        return true;
    }
    Clear(internalFormat, glFormat, type);
    return false;
}

Bool GetTextureFormat(IEnums::PixelFormat format, UInt32& internalFormat, UInt32& glFormat, UInt32& type)
{
    return GetColorTextureFormat(format, internalFormat, glFormat, type) ||
           GetDepthStencilTextureFormat(format, internalFormat, glFormat, type);
}

Bool GlEs30GetColorTextureFormat(IEnums::PixelFormat format, UInt32& internalFormat, UInt32& glFormat, UInt32& type)
{
    Bool found = false;
    if (FindTextureRow(kGlEs30ColorTextureRows, format, internalFormat, glFormat, type, found))
    {
        return true;
    }
    if (found)
    {
        Clear(internalFormat, glFormat, type);
        return false;
    }
    return GetColorTextureFormat(format, internalFormat, glFormat, type);
}

Bool GlEs30GetTextureFormat(IEnums::PixelFormat format, UInt32& internalFormat, UInt32& glFormat, UInt32& type)
{
    return GlEs30GetColorTextureFormat(format, internalFormat, glFormat, type) ||
           GetDepthStencilTextureFormat(format, internalFormat, glFormat, type);
}

Bool GetCompressedTextureFormat(IEnums::PixelFormat format, UInt32& internalFormat)
{
    const UInt32 value = static_cast<UInt32>(format);
    const UInt32 astcRgba = static_cast<UInt32>(PF::ASTC_RGBA_4X4);
    const UInt32 astcSrgb = static_cast<UInt32>(PF::ASTC_SRGB8_ALPHA8_4X4);
    const UInt32 astcHdr = static_cast<UInt32>(PF::ASTC_HDR_RGBA_4X4);
    if (value >= astcRgba && value < astcRgba + kAstcBlockSizes)
    {
        internalFormat = GL_COMPRESSED_RGBA_ASTC_4x4_KHR + (value - astcRgba);
        return true;
    }
    if (value >= astcSrgb && value < astcSrgb + kAstcBlockSizes)
    {
        internalFormat = GL_COMPRESSED_SRGB8_ALPHA8_ASTC_4x4_KHR + (value - astcSrgb);
        return true;
    }
    // HDR blocks are uploaded under the same formats as LDR ones.
    if (value >= astcHdr && value < astcHdr + kAstcBlockSizes)
    {
        internalFormat = GL_COMPRESSED_RGBA_ASTC_4x4_KHR + (value - astcHdr);
        return true;
    }
    return FindBufferRow(kCompressedRows, value, internalFormat);
}

Bool ApplyTextureSwizzle(UInt32 target, IEnums::PixelFormat format)
{
    const Info* info = GetInfo();
    if (info == nullptr || (!info->IsSet(Capability::ArbTextureSwizzle) && !info->IsSet(Capability::ExtTextureSwizzle)))
    {
        return true;
    }
    GLint swizzle[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
    switch (format)
    {
    case PF::L8:
    case PF::LF16:
    case PF::LF32:
    case PF::Y8:
    case PF::U8:
    case PF::V8:
        swizzle[0] = swizzle[1] = swizzle[2] = GL_RED;
        swizzle[3] = GL_ONE;
        break;
    case PF::A8:
    case PF::AF16:
    case PF::AF32:
        swizzle[0] = swizzle[1] = swizzle[2] = GL_ZERO;
        swizzle[3] = GL_RED;
        break;
    case PF::L8_A8:
    case PF::LF16_AF16:
    case PF::LF32_AF32:
        swizzle[0] = swizzle[1] = swizzle[2] = GL_RED;
        swizzle[3] = GL_GREEN;
        break;
    default:
        break;
    }
    glTexParameteri(target, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
    glTexParameteri(target, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
    glTexParameteri(target, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
    glTexParameteri(target, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
    return true;
}
} // namespace Vesk::Video::GlPlatform
