#include "engine/base/enum_sizes.h"

#include <array>

namespace Vesk::IEnums
{
namespace
{
enum Class : UInt8
{
    kNone,
    kColor,
    kDepth,
    kStencil,
    kDepthStencil
};

struct PixelFormatRow
{
    UInt8 bytes;
    UInt8 channelSize;
    UInt8 components;
    bool alpha;
    Class kind;
    bool srgbOrFloat;
    UInt8 colorBuffer; // ColorBufferFormat value, 0 for none
    UInt8 depthBuffer;
    UInt8 stencilBuffer;
    UInt8 blockWidth = 0; // block formats only
    UInt8 blockHeight = 0;
    UInt8 blockBytes = 0;
    UInt8 minBlocks = 0;
};

constexpr UInt32 kFirstCompressed = 46;
constexpr UInt32 kPixelFormatCount = 125;

// clang-format off
// Uncompressed formats 0 to 45: bytes, channel size, components, alpha, class, sRGB or float, colour, depth and
// stencil buffer format values.
constexpr PixelFormatRow kUncompressed[kFirstCompressed] = {
    {0, 0, 0, false, kNone, false, 0, 0, 0},          // UNDEFINED
    {1, 1, 1, false, kColor, false, 0, 0, 0},         // L8
    {1, 1, 1, true, kColor, false, 0, 0, 0},          // A8
    {2, 1, 2, true, kColor, false, 0, 0, 0},          // L8_A8
    {1, 1, 1, false, kColor, false, 3, 0, 0},         // R8
    {2, 1, 2, false, kColor, false, 4, 0, 0},         // R8_G8
    {3, 1, 3, false, kColor, false, 5, 0, 0},         // R8_G8_B8
    {2, 0, 3, false, kColor, false, 6, 0, 0},         // R5_G6_B5
    {4, 1, 4, true, kColor, false, 7, 0, 0},          // R8_G8_B8_A8
    {4, 1, 4, true, kColor, false, 0, 0, 0},          // B8_G8_R8_A8
    {4, 1, 4, true, kColor, false, 0, 0, 0},          // A8_B8_G8_R8
    {4, 1, 4, true, kColor, false, 0, 0, 0},          // A8_R8_G8_B8
    {2, 0, 4, true, kColor, false, 8, 0, 0},          // R5_G5_B5_A1
    {2, 0, 4, true, kColor, false, 9, 0, 0},          // R4_G4_B4_A4
    {1, 1, 1, false, kColor, true, 0, 0, 0},          // SL8
    {2, 1, 2, true, kColor, true, 0, 0, 0},           // SL8_A8
    {1, 1, 1, false, kColor, true, 0, 0, 0},          // SR8
    {2, 1, 2, false, kColor, true, 0, 0, 0},          // SR8_SG8
    {3, 1, 3, false, kColor, true, 0, 0, 0},          // SR8_SG8_SB8
    {4, 1, 4, true, kColor, true, 0, 0, 0},           // SR8_SG8_SB8_A8
    {2, 2, 1, false, kColor, true, 0, 0, 0},          // LF16
    {2, 2, 1, true, kColor, false, 0, 0, 0},          // AF16
    {4, 2, 2, true, kColor, true, 0, 0, 0},           // LF16_AF16
    {2, 2, 1, false, kColor, true, 14, 0, 0},         // RF16
    {4, 2, 2, false, kColor, true, 15, 0, 0},         // RF16_GF16
    {6, 2, 3, false, kColor, true, 16, 0, 0},         // RF16_GF16_BF16
    {8, 2, 4, true, kColor, true, 17, 0, 0},          // RF16_GF16_BF16_AF16
    {4, 4, 1, false, kColor, true, 0, 0, 0},          // LF32
    {4, 4, 1, true, kColor, false, 0, 0, 0},          // AF32
    {8, 4, 2, true, kColor, true, 0, 0, 0},           // LF32_AF32
    {4, 4, 1, false, kColor, true, 18, 0, 0},         // RF32
    {8, 4, 2, false, kColor, true, 19, 0, 0},         // RF32_GF32
    {12, 4, 3, false, kColor, true, 20, 0, 0},        // RF32_GF32_BF32
    {16, 4, 4, true, kColor, true, 21, 0, 0},         // RF32_GF32_BF32_AF32
    {4, 0, 3, false, kColor, true, 22, 0, 0},         // RF11_GF11_BF10 (colour buffer value 22 has no name)
    {2, 2, 1, false, kDepth, false, 0, 3, 0},         // D16
    {4, 4, 1, false, kDepth, false, 0, 5, 0},         // D32
    {4, 4, 1, false, kDepth, false, 0, 6, 0},         // DF32
    {1, 1, 1, false, kStencil, false, 0, 0, 3},       // S8
    {4, 0, 2, false, kDepthStencil, false, 0, 7, 4},  // D24_S8
    {8, 0, 2, false, kDepthStencil, false, 0, 8, 5},  // DF32_S8
    {1, 1, 1, false, kColor, false, 0, 0, 0},         // Y8
    {1, 1, 1, false, kColor, false, 0, 0, 0},         // U8
    {1, 1, 1, false, kColor, false, 0, 0, 0},         // V8
    {2, 1, 2, false, kColor, false, 0, 0, 0},         // U8_V8
    {2, 1, 2, false, kColor, false, 0, 0, 0},         // V8_U8
};

// Block formats 46 to 124 by group: first value, count, block width and height, block bytes, minimum blocks,
// alpha and sRGB-or-float per member (bit i for member i).
struct BlockGroup
{
    UInt8 first, count, width, height, bytes, minBlocks;
    UInt32 alphaMembers, srgbMembers;
};
constexpr BlockGroup kBlockGroups[] = {
    {46, 8, 4, 4, 8, 2, 0b11001100, 0b11110000}, // PVRTC: RGB, RGBA, SRGB, SRGBA, each 4 then 2 bpp
    {54, 1, 4, 4, 8, 1, 0, 0},                   // ETC1_RGB
    {55, 2, 4, 4, 8, 1, 0, 0},                   // ETC2_R11, SIGNED_R11
    {57, 2, 4, 4, 16, 1, 0, 0},                  // ETC2_RG11, SIGNED_RG11
    {59, 2, 4, 4, 8, 1, 0, 0b10},                // ETC2_RGB8, SRGB8
    {61, 2, 4, 4, 8, 1, 0b11, 0b10},             // ETC2 punch-through alpha
    {63, 2, 4, 4, 16, 1, 0b11, 0b10},            // ETC2_RGBA8, SRGB8_ALPHA8
    {65, 14, 0, 0, 16, 1, 0x3FFF, 0},            // ASTC_RGBA
    {79, 14, 0, 0, 16, 1, 0x3FFF, 0x3FFF},       // ASTC_SRGB8_ALPHA8
    {93, 14, 0, 0, 16, 1, 0x3FFF, 0x3FFF},       // ASTC_HDR_RGBA
    {107, 2, 4, 4, 8, 1, 0, 0b10},               // BC1_RGB, SRGB
    {109, 2, 4, 4, 8, 1, 0b11, 0b10},            // BC1_RGBA, SRGBA
    {111, 2, 4, 4, 16, 1, 0b11, 0b10},           // BC2
    {113, 2, 4, 4, 16, 1, 0b11, 0b10},           // BC3
    {115, 1, 4, 4, 8, 1, 0, 0},                  // BC4_R
    {116, 1, 4, 4, 16, 1, 0, 0},                 // BC5_RG
    {117, 2, 4, 4, 16, 1, 0, 0b11},              // BC6 signed and unsigned float
    {119, 2, 4, 4, 16, 1, 0b11, 0b10},           // BC7
    {121, 2, 4, 4, 8, 1, 0, 0},                  // RGTC_R
    {123, 2, 4, 4, 16, 1, 0, 0},                 // RGTC_RG
};
// The fourteen ASTC block sizes, width by height, in enum order.
constexpr UInt8 kAstcBlocks[14][2] = {{4, 4}, {5, 4}, {5, 5}, {6, 5}, {6, 6}, {8, 5}, {8, 6},
                                      {8, 8}, {10, 5}, {10, 6}, {10, 8}, {10, 10}, {12, 10}, {12, 12}};
// clang-format on

constexpr std::array<PixelFormatRow, kPixelFormatCount> BuildPixelFormats()
{
    std::array<PixelFormatRow, kPixelFormatCount> rows{};
    for (UInt32 i = 0; i < kFirstCompressed; ++i)
    {
        rows[i] = kUncompressed[i];
    }
    for (const BlockGroup& group : kBlockGroups)
    {
        for (UInt32 member = 0; member < group.count; ++member)
        {
            PixelFormatRow& row = rows[group.first + member];
            row.kind = kColor;
            row.alpha = (group.alphaMembers >> member) & 1;
            row.srgbOrFloat = (group.srgbMembers >> member) & 1;
            row.blockBytes = group.bytes;
            row.minBlocks = group.minBlocks;
            bool astc = group.width == 0;
            bool pvrtc2bpp = group.first == 46 && (member & 1) == 1;
            row.blockWidth = astc ? kAstcBlocks[member][0] : (pvrtc2bpp ? 8 : group.width);
            row.blockHeight = astc ? kAstcBlocks[member][1] : group.height;
        }
    }
    return rows;
}

constexpr std::array<PixelFormatRow, kPixelFormatCount> kPixelFormats = BuildPixelFormats();

constexpr PixelFormatRow kNoFormat{};

constexpr const PixelFormatRow& Row(PixelFormat format)
{
    UInt32 value = static_cast<UInt32>(format);
    return value < kPixelFormatCount ? kPixelFormats[value] : kNoFormat;
}

// Frame-buffer format values back to pixel formats; depth D24 has no pixel format of its own and gives D24_S8.
constexpr UInt8 kPixelFromColorBuffer[23] = {0, 0, 0,  4,  5,  6,  7,  8,  12, 13, 0, 0,
                                             0, 0, 23, 24, 25, 26, 30, 31, 32, 33, 34};
constexpr UInt8 kPixelFromDepthBuffer[9] = {0, 0, 0, 35, 39, 36, 37, 39, 40};
constexpr UInt8 kPixelFromStencilBuffer[6] = {0, 0, 0, 38, 39, 40};

template <typename Format, UInt32 N> PixelFormat FromBufferFormat(const UInt8 (&table)[N], Format format)
{
    UInt32 value = static_cast<UInt32>(format);
    return static_cast<PixelFormat>(value < N ? table[value] : 0);
}

// Attribute types come in nine groups of four (one to four components): FLOAT, then the 8- and 16-bit integer
// groups in the order UINT8, SINT8, UINT16, SINT16 and their normalised forms.
constexpr UInt32 kAttributeTypeLast = 36;
constexpr UInt8 kAttributeGroupComponentBytes[9] = {4, 1, 1, 2, 2, 1, 1, 2, 2};

struct UniformTypeRow
{
    UInt8 bytes, uniformComponents, constantComponents;
};
// Values 0 to 15; the component bytes of every uniform type are 4.
constexpr UniformTypeRow kUniformTypes[16] = {{0, 0, 0}, {4, 1, 1},  {8, 2, 2},  {12, 3, 3}, {16, 4, 4}, {4, 1, 1},
                                              {8, 2, 2}, {12, 3, 3}, {16, 4, 4}, {16, 4, 4}, {36, 9, 9}, {64, 16, 16},
                                              {4, 1, 1}, {4, 1, 2},  {4, 1, 3},  {4, 1, 4}};
} // namespace

UInt32 GetPixelFormatByteSize(PixelFormat format)
{
    return Row(format).bytes;
}

UInt32 GetPixelFormatRowByteSize(PixelFormat format, UInt32 width)
{
    return Row(format).bytes * width;
}

UInt32 GetPixelFormatDataSize(PixelFormat format, UInt32 width, UInt32 height)
{
    const PixelFormatRow& row = Row(format);
    if (row.blockBytes == 0)
    {
        return row.bytes * width * height;
    }
    UInt32 across = (width + row.blockWidth - 1) / row.blockWidth;
    UInt32 down = (height + row.blockHeight - 1) / row.blockHeight;
    across = across < row.minBlocks ? row.minBlocks : across;
    down = down < row.minBlocks ? row.minBlocks : down;
    return across * down * row.blockBytes;
}

UInt32 GetPixelFormatComponentCount(PixelFormat format)
{
    return Row(format).components;
}

UInt32 GetPixelFormatBlockWidth(PixelFormat format)
{
    return Row(format).blockWidth;
}

UInt32 GetPixelFormatBlockHeight(PixelFormat format)
{
    return Row(format).blockHeight;
}

UInt32 GetPixelFormatBlockByteSize(PixelFormat format)
{
    return Row(format).blockBytes;
}

UInt32 GetPixelFormatMinBlockCountX(PixelFormat format)
{
    return Row(format).minBlocks;
}

UInt32 GetPixelFormatMinBlockCountY(PixelFormat format)
{
    return Row(format).minBlocks;
}

bool IsPixelFormatCompressed(PixelFormat format)
{
    return Row(format).blockBytes != 0;
}

bool HasPixelFormatAlpha(PixelFormat format)
{
    return Row(format).alpha;
}

bool IsPixelFormatColor(PixelFormat format)
{
    return Row(format).kind == kColor;
}

bool IsPixelFormatDepth(PixelFormat format)
{
    Class kind = Row(format).kind;
    return kind == kDepth || kind == kDepthStencil;
}

bool IsPixelFormatStencil(PixelFormat format)
{
    Class kind = Row(format).kind;
    return kind == kStencil || kind == kDepthStencil;
}

bool IsPixelFormatSrgbOrFloat(PixelFormat format)
{
    return Row(format).srgbOrFloat;
}

ColorBufferFormat GetColorBufferFormatFromPixelFormat(PixelFormat format)
{
    return static_cast<ColorBufferFormat>(Row(format).colorBuffer);
}

PixelFormat GetPixelFormatFromColorBufferFormat(ColorBufferFormat format)
{
    return FromBufferFormat(kPixelFromColorBuffer, format);
}

DepthBufferFormat GetDepthBufferFormatFromPixelFormat(PixelFormat format)
{
    return static_cast<DepthBufferFormat>(Row(format).depthBuffer);
}

PixelFormat GetPixelFormatFromDepthBufferFormat(DepthBufferFormat format)
{
    return FromBufferFormat(kPixelFromDepthBuffer, format);
}

StencilBufferFormat GetStencilBufferFormatFromPixelFormat(PixelFormat format)
{
    return static_cast<StencilBufferFormat>(Row(format).stencilBuffer);
}

PixelFormat GetPixelFormatFromStencilBufferFormat(StencilBufferFormat format)
{
    return FromBufferFormat(kPixelFromStencilBuffer, format);
}

UInt32 GetAttributeTypeComponentCount(AttributeType type)
{
    UInt32 value = static_cast<UInt32>(type);
    return value >= 1 && value <= kAttributeTypeLast ? (value - 1) % 4 + 1 : 0;
}

UInt32 GetAttributeTypeComponentByteSize(AttributeType type)
{
    UInt32 value = static_cast<UInt32>(type);
    return value >= 1 && value <= kAttributeTypeLast ? kAttributeGroupComponentBytes[(value - 1) / 4] : 0;
}

UInt32 GetAttributeTypeByteSize(AttributeType type)
{
    return GetAttributeTypeComponentCount(type) * GetAttributeTypeComponentByteSize(type);
}

UInt32 GetUniformTypeByteSize(UniformType type)
{
    UInt32 value = static_cast<UInt32>(type);
    return value < 16 ? kUniformTypes[value].bytes : 0;
}

UInt32 GetUniformTypeComponentByteSize(UniformType type)
{
    UInt32 value = static_cast<UInt32>(type);
    return value >= 1 && value < 16 ? 4 : 0;
}

UInt32 GetUniformTypeComponentCount(UniformType type)
{
    UInt32 value = static_cast<UInt32>(type);
    return value < 16 ? kUniformTypes[value].uniformComponents : 0;
}

UInt32 GetConstantTypeComponentCount(ConstantType type)
{
    UInt32 value = static_cast<UInt32>(type);
    return value < 16 ? kUniformTypes[value].constantComponents : 0;
}

UInt32 GetVaryingTypeComponentCount(VaryingType type)
{
    UInt32 value = static_cast<UInt32>(type);
    return value >= 1 && value <= 4 ? value : 0;
}

UInt32 GetVaryingTypeComponentByteSize(VaryingType type)
{
    return GetVaryingTypeComponentCount(type) != 0 ? 4 : 0;
}

UInt32 GetVaryingTypeByteSize(VaryingType type)
{
    return GetVaryingTypeComponentCount(type) * 4;
}

UInt32 GetIndexTypeByteSize(IndexType type)
{
    switch (type)
    {
    case IndexType::UINT8:
        return 1;
    case IndexType::UINT16:
        return 2;
    case IndexType::UINT32:
        return 4;
    default:
        return 0;
    }
}
} // namespace Vesk::IEnums

namespace Vesk::Util
{
UInt32 GetPixelFormatChannelSize(IEnums::PixelFormat format)
{
    return IEnums::Row(format).channelSize;
}
} // namespace Vesk::Util
