#include "engine/base/enum.h"
#include "engine/base/enum_sizes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

using namespace Vesk;
using namespace Vesk::IEnums;

namespace
{
PixelFormat Format(const Char* name)
{
    Bool found = false;
    PixelFormat format = GetEnum<PixelFormat>().GetValue(String(name), &found);
    EXPECT_TRUE(found) << name;
    return format;
}

std::string NameOf(PixelFormat format)
{
    return GetEnum<PixelFormat>().GetName(format).Begin();
}
} // namespace

TEST(PixelFormatSizes, DataSizesOfThePartsExamples)
{
    struct Case
    {
        const Char* format;
        UInt32 width, height, bytes;
    };
    const Case cases[] = {
        {"PVRTC_RGB_4BPPV1", 1, 1, 32},
        {"PVRTC_RGBA_2BPPV1", 16, 16, 64},
        {"ASTC_RGBA_10X6", 100, 50, 1440},
        {"BC1_RGB_4BPP", 5, 3, 16},
        {"R8_G8_B8", 3, 2, 18},
        {"D24_S8", 2, 2, 16},
        {"PVRTC_SRGBA_2BPPV1", 0, 0, 32},
        {"ETC1_RGB_4BPP", 0, 0, 8},
        {"BC7_RGBA_8BPP", 0, 0, 16},
        {"UNDEFINED", 64, 64, 0},
        {"R8_G8_B8_A8", 0, 0, 0},
        {"RF32_GF32_BF32_AF32", 3, 5, 240},
        {"ASTC_HDR_RGBA_12X12", 13, 12, 32},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.format);
        Bool found = false;
        PixelFormat format = GetEnum<PixelFormat>().GetValue(String(c.format), &found);
        EXPECT_EQ(GetPixelFormatDataSize(format, c.width, c.height), c.bytes);
    }
    EXPECT_EQ(GetPixelFormatDataSize(static_cast<PixelFormat>(125), 4, 4), 0u);
    EXPECT_EQ(GetPixelFormatRowByteSize(Format("ETC1_RGB_4BPP"), 100), 0u);
    EXPECT_EQ(GetPixelFormatRowByteSize(Format("RF16_GF16_BF16"), 10), 60u);
}

// Block geometry read from the names: ASTC names carry the block size, the others their bits per pixel.
TEST(PixelFormatSizes, BlockGeometryAgreesWithTheNames)
{
    for (UInt32 v = 0; v < 126; ++v)
    {
        const PixelFormat format = static_cast<PixelFormat>(v);
        const std::string name = v < 125 ? NameOf(format) : "";
        SCOPED_TRACE(name);
        const bool compressed = v >= 46 && v <= 124;
        EXPECT_EQ(IsPixelFormatCompressed(format), compressed);
        if (!compressed)
        {
            EXPECT_EQ(GetPixelFormatBlockWidth(format) + GetPixelFormatBlockHeight(format) +
                          GetPixelFormatBlockByteSize(format) + GetPixelFormatMinBlockCountX(format),
                      0u);
            continue;
        }
        EXPECT_EQ(GetPixelFormatByteSize(format), 0u);
        EXPECT_EQ(GetPixelFormatComponentCount(format), 0u);
        EXPECT_EQ(Util::GetPixelFormatChannelSize(format), 0u);
        EXPECT_TRUE(IsPixelFormatColor(format));
        const UInt32 w = GetPixelFormatBlockWidth(format);
        const UInt32 h = GetPixelFormatBlockHeight(format);
        const UInt32 bytes = GetPixelFormatBlockByteSize(format);
        unsigned nameW = 0, nameH = 0, bpp = 0;
        if (name.rfind("ASTC_", 0) == 0)
        {
            ASSERT_EQ(std::sscanf(name.c_str() + name.rfind('_') + 1, "%uX%u", &nameW, &nameH), 2);
            EXPECT_EQ(w, nameW);
            EXPECT_EQ(h, nameH);
            EXPECT_EQ(bytes, 16u);
            EXPECT_TRUE(HasPixelFormatAlpha(format));
        }
        else
        {
            ASSERT_EQ(std::sscanf(name.c_str() + name.rfind('_') + 1, "%uBPP", &bpp), 1);
            EXPECT_EQ(bytes * 8, bpp * w * h);
        }
        const UInt32 minBlocks = name.rfind("PVRTC_", 0) == 0 ? 2 : 1;
        EXPECT_EQ(GetPixelFormatMinBlockCountX(format), minBlocks);
        EXPECT_EQ(GetPixelFormatMinBlockCountY(format), minBlocks);
        const bool namedSrgb = name.find("SRGB") != std::string::npos || name.find("HDR") != std::string::npos ||
                               name.find("BC6") != std::string::npos;
        EXPECT_EQ(IsPixelFormatSrgbOrFloat(format), namedSrgb);
    }
}

TEST(PixelFormatSizes, UncompressedPropertiesOfTheParts)
{
    struct Case
    {
        const Char* format;
        UInt32 bytes, channel, components;
        bool alpha, color, depth, stencil, srgbOrFloat;
    };
    const Case cases[] = {
        {"UNDEFINED", 0, 0, 0, false, false, false, false, false},
        {"A8", 1, 1, 1, true, true, false, false, false},
        {"R5_G6_B5", 2, 0, 3, false, true, false, false, false},
        {"B8_G8_R8_A8", 4, 1, 4, true, true, false, false, false},
        {"LF16", 2, 2, 1, false, true, false, false, true},
        {"AF16", 2, 2, 1, true, true, false, false, false},
        {"AF32", 4, 4, 1, true, true, false, false, false},
        {"RF11_GF11_BF10", 4, 0, 3, false, true, false, false, true},
        {"D16", 2, 2, 1, false, false, true, false, false},
        {"S8", 1, 1, 1, false, false, false, true, false},
        {"D24_S8", 4, 0, 2, false, false, true, true, false},
        {"DF32_S8", 8, 0, 2, false, false, true, true, false},
        {"V8_U8", 2, 1, 2, false, true, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.format);
        const PixelFormat format = Format(c.format);
        EXPECT_EQ(GetPixelFormatByteSize(format), c.bytes);
        EXPECT_EQ(Util::GetPixelFormatChannelSize(format), c.channel);
        EXPECT_EQ(GetPixelFormatComponentCount(format), c.components);
        EXPECT_EQ(HasPixelFormatAlpha(format), c.alpha);
        EXPECT_EQ(IsPixelFormatColor(format), c.color);
        EXPECT_EQ(IsPixelFormatDepth(format), c.depth);
        EXPECT_EQ(IsPixelFormatStencil(format), c.stencil);
        EXPECT_EQ(IsPixelFormatSrgbOrFloat(format), c.srgbOrFloat);
    }
    EXPECT_FALSE(HasPixelFormatAlpha(Format("BC5_RG_8BPP")));
    EXPECT_FALSE(HasPixelFormatAlpha(Format("BC6_RGB_UF_8BPP")));
    EXPECT_TRUE(HasPixelFormatAlpha(Format("PVRTC_SRGBA_2BPPV1")));
    EXPECT_FALSE(HasPixelFormatAlpha(Format("PVRTC_SRGB_4BPPV1")));
}

// A frame-buffer format stands for the pixel format of the same name, in both directions.
TEST(PixelFormatSizes, BufferFormatsTranslateByName)
{
    UInt32 colorCount = 0, depthCount = 0, stencilCount = 0;
    for (UInt32 v = 0; v < 126; ++v)
    {
        const PixelFormat format = static_cast<PixelFormat>(v);
        SCOPED_TRACE(v);
        const ColorBufferFormat color = GetColorBufferFormatFromPixelFormat(format);
        if (color != ColorBufferFormat::UNDEFINED)
        {
            ++colorCount;
            EXPECT_EQ(GetPixelFormatFromColorBufferFormat(color), format);
            if (v != 34)
            {
                EXPECT_EQ(GetEnum<ColorBufferFormat>().GetName(color), NameOf(format).c_str());
            }
        }
        const DepthBufferFormat depth = GetDepthBufferFormatFromPixelFormat(format);
        if (depth != DepthBufferFormat::UNDEFINED)
        {
            ++depthCount;
            EXPECT_EQ(GetPixelFormatFromDepthBufferFormat(depth), format);
            EXPECT_EQ(GetEnum<DepthBufferFormat>().GetName(depth), NameOf(format).c_str());
        }
        const StencilBufferFormat stencil = GetStencilBufferFormatFromPixelFormat(format);
        if (stencil != StencilBufferFormat::UNDEFINED)
        {
            ++stencilCount;
            EXPECT_EQ(GetPixelFormatFromStencilBufferFormat(stencil), format);
            EXPECT_EQ(GetEnum<StencilBufferFormat>().GetName(stencil), NameOf(format).c_str());
        }
    }
    EXPECT_EQ(colorCount, 16u);
    EXPECT_EQ(depthCount, 5u);
    EXPECT_EQ(stencilCount, 3u);
    EXPECT_EQ(GetColorBufferFormatFromPixelFormat(Format("RF11_GF11_BF10")), static_cast<ColorBufferFormat>(22));
    EXPECT_EQ(GetPixelFormatFromDepthBufferFormat(DepthBufferFormat::D24), PixelFormat::D24_S8);
    EXPECT_EQ(GetDepthBufferFormatFromPixelFormat(PixelFormat::D24_S8), DepthBufferFormat::D24_S8);
    EXPECT_EQ(GetPixelFormatFromColorBufferFormat(ColorBufferFormat::GENERIC), PixelFormat::UNDEFINED);
    EXPECT_EQ(GetPixelFormatFromColorBufferFormat(static_cast<ColorBufferFormat>(23)), PixelFormat::UNDEFINED);
    EXPECT_EQ(GetPixelFormatFromStencilBufferFormat(static_cast<StencilBufferFormat>(6)), PixelFormat::UNDEFINED);
}

// Component type and count read from the enum names, sizes from the C types.
TEST(TypeSizes, AttributeTypesAgreeWithTheirNames)
{
    const Enum<AttributeType>& types = GetEnum<AttributeType>();
    for (UInt32 i = 0; i < types.GetCount(); ++i)
    {
        const std::string name = types.GetNameAt(i).Begin();
        const AttributeType type = static_cast<AttributeType>(types.GetValueAt(i));
        SCOPED_TRACE(name);
        UInt32 componentBytes = 0;
        if (name.find("FLOAT") != std::string::npos)
        {
            componentBytes = sizeof(float);
        }
        else if (name.find("INT8") != std::string::npos)
        {
            componentBytes = sizeof(std::uint8_t);
        }
        else if (name.find("INT16") != std::string::npos)
        {
            componentBytes = sizeof(std::uint16_t);
        }
        const size_t vector = name.find("_VECTOR_");
        const UInt32 components = componentBytes == 0 ? 0 : vector == std::string::npos ? 1 : name.back() - '0';
        EXPECT_EQ(GetAttributeTypeComponentByteSize(type), componentBytes);
        EXPECT_EQ(GetAttributeTypeComponentCount(type), components);
        EXPECT_EQ(GetAttributeTypeByteSize(type), componentBytes * components);
    }
    EXPECT_EQ(GetAttributeTypeByteSize(AttributeType::NORMALIZED_SINT16_VECTOR_3), 6u);
    EXPECT_EQ(GetAttributeTypeByteSize(static_cast<AttributeType>(37)), 0u);
}

TEST(TypeSizes, UniformConstantVaryingAndIndexTypes)
{
    struct Case
    {
        UInt32 value, bytes, uniformComponents, constantComponents;
    };
    const Case cases[] = {{0, 0, 0, 0},  {1, 4, 1, 1},   {4, 16, 4, 4},    {5, 4, 1, 1},  {8, 16, 4, 4},
                          {9, 16, 4, 4}, {10, 36, 9, 9}, {11, 64, 16, 16}, {12, 4, 1, 1}, {13, 4, 1, 2},
                          {14, 4, 1, 3}, {15, 4, 1, 4},  {16, 0, 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(GetUniformTypeByteSize(static_cast<UniformType>(c.value)), c.bytes);
        EXPECT_EQ(GetUniformTypeComponentByteSize(static_cast<UniformType>(c.value)), c.bytes ? 4u : 0u);
        EXPECT_EQ(GetUniformTypeComponentCount(static_cast<UniformType>(c.value)), c.uniformComponents);
        EXPECT_EQ(GetConstantTypeComponentCount(static_cast<ConstantType>(c.value)), c.constantComponents);
    }
    for (UInt32 v = 0; v < 7; ++v)
    {
        const VaryingType type = static_cast<VaryingType>(v);
        const UInt32 components = v >= 1 && v <= 4 ? v : 0;
        EXPECT_EQ(GetVaryingTypeComponentCount(type), components);
        EXPECT_EQ(GetVaryingTypeComponentByteSize(type), components ? sizeof(float) : 0u);
        EXPECT_EQ(GetVaryingTypeByteSize(type), components * sizeof(float));
    }
    EXPECT_EQ(GetIndexTypeByteSize(IndexType::UINT8), sizeof(std::uint8_t));
    EXPECT_EQ(GetIndexTypeByteSize(IndexType::UINT16), sizeof(std::uint16_t));
    EXPECT_EQ(GetIndexTypeByteSize(IndexType::UINT32), sizeof(std::uint32_t));
    EXPECT_EQ(GetIndexTypeByteSize(IndexType::UNDEFINED), 0u);
    EXPECT_EQ(GetIndexTypeByteSize(static_cast<IndexType>(4)), 0u);
}

// Every uncompressed format, row by row, with its frame-buffer formats in both directions.
TEST(PixelFormatSizes, EveryUncompressedFormat)
{
    enum Class
    {
        None,
        Color,
        Depth,
        Stencil,
        DepthStencil
    };
    using CB = ColorBufferFormat;
    using DB = DepthBufferFormat;
    using SB = StencilBufferFormat;
    struct Row
    {
        const Char* name;
        UInt32 bytes, channel, components;
        bool alpha;
        Class type;
        bool srgbOrFloat;
        CB color;
        DB depth;
        SB stencil;
    };
    const Row rows[] = {
        {"UNDEFINED", 0, 0, 0, false, None, false, CB(0), DB(0), SB(0)},
        {"L8", 1, 1, 1, false, Color, false, CB(0), DB(0), SB(0)},
        {"A8", 1, 1, 1, true, Color, false, CB(0), DB(0), SB(0)},
        {"L8_A8", 2, 1, 2, true, Color, false, CB(0), DB(0), SB(0)},
        {"R8", 1, 1, 1, false, Color, false, CB::R8, DB(0), SB(0)},
        {"R8_G8", 2, 1, 2, false, Color, false, CB::R8_G8, DB(0), SB(0)},
        {"R8_G8_B8", 3, 1, 3, false, Color, false, CB::R8_G8_B8, DB(0), SB(0)},
        {"R5_G6_B5", 2, 0, 3, false, Color, false, CB::R5_G6_B5, DB(0), SB(0)},
        {"R8_G8_B8_A8", 4, 1, 4, true, Color, false, CB::R8_G8_B8_A8, DB(0), SB(0)},
        {"B8_G8_R8_A8", 4, 1, 4, true, Color, false, CB(0), DB(0), SB(0)},
        {"A8_B8_G8_R8", 4, 1, 4, true, Color, false, CB(0), DB(0), SB(0)},
        {"A8_R8_G8_B8", 4, 1, 4, true, Color, false, CB(0), DB(0), SB(0)},
        {"R5_G5_B5_A1", 2, 0, 4, true, Color, false, CB::R5_G5_B5_A1, DB(0), SB(0)},
        {"R4_G4_B4_A4", 2, 0, 4, true, Color, false, CB::R4_G4_B4_A4, DB(0), SB(0)},
        {"SL8", 1, 1, 1, false, Color, true, CB(0), DB(0), SB(0)},
        {"SL8_A8", 2, 1, 2, true, Color, true, CB(0), DB(0), SB(0)},
        {"SR8", 1, 1, 1, false, Color, true, CB(0), DB(0), SB(0)},
        {"SR8_SG8", 2, 1, 2, false, Color, true, CB(0), DB(0), SB(0)},
        {"SR8_SG8_SB8", 3, 1, 3, false, Color, true, CB(0), DB(0), SB(0)},
        {"SR8_SG8_SB8_A8", 4, 1, 4, true, Color, true, CB(0), DB(0), SB(0)},
        {"LF16", 2, 2, 1, false, Color, true, CB(0), DB(0), SB(0)},
        {"AF16", 2, 2, 1, true, Color, false, CB(0), DB(0), SB(0)},
        {"LF16_AF16", 4, 2, 2, true, Color, true, CB(0), DB(0), SB(0)},
        {"RF16", 2, 2, 1, false, Color, true, CB::RF16, DB(0), SB(0)},
        {"RF16_GF16", 4, 2, 2, false, Color, true, CB::RF16_GF16, DB(0), SB(0)},
        {"RF16_GF16_BF16", 6, 2, 3, false, Color, true, CB::RF16_GF16_BF16, DB(0), SB(0)},
        {"RF16_GF16_BF16_AF16", 8, 2, 4, true, Color, true, CB::RF16_GF16_BF16_AF16, DB(0), SB(0)},
        {"LF32", 4, 4, 1, false, Color, true, CB(0), DB(0), SB(0)},
        {"AF32", 4, 4, 1, true, Color, false, CB(0), DB(0), SB(0)},
        {"LF32_AF32", 8, 4, 2, true, Color, true, CB(0), DB(0), SB(0)},
        {"RF32", 4, 4, 1, false, Color, true, CB::RF32, DB(0), SB(0)},
        {"RF32_GF32", 8, 4, 2, false, Color, true, CB::RF32_GF32, DB(0), SB(0)},
        {"RF32_GF32_BF32", 12, 4, 3, false, Color, true, CB::RF32_GF32_BF32, DB(0), SB(0)},
        {"RF32_GF32_BF32_AF32", 16, 4, 4, true, Color, true, CB::RF32_GF32_BF32_AF32, DB(0), SB(0)},
        {"RF11_GF11_BF10", 4, 0, 3, false, Color, true, CB(22), DB(0), SB(0)},
        {"D16", 2, 2, 1, false, Depth, false, CB(0), DB::D16, SB(0)},
        {"D32", 4, 4, 1, false, Depth, false, CB(0), DB::D32, SB(0)},
        {"DF32", 4, 4, 1, false, Depth, false, CB(0), DB::DF32, SB(0)},
        {"S8", 1, 1, 1, false, Stencil, false, CB(0), DB(0), SB::S8},
        {"D24_S8", 4, 0, 2, false, DepthStencil, false, CB(0), DB::D24_S8, SB::D24_S8},
        {"DF32_S8", 8, 0, 2, false, DepthStencil, false, CB(0), DB::DF32_S8, SB::DF32_S8},
        {"Y8", 1, 1, 1, false, Color, false, CB(0), DB(0), SB(0)},
        {"U8", 1, 1, 1, false, Color, false, CB(0), DB(0), SB(0)},
        {"V8", 1, 1, 1, false, Color, false, CB(0), DB(0), SB(0)},
        {"U8_V8", 2, 1, 2, false, Color, false, CB(0), DB(0), SB(0)},
        {"V8_U8", 2, 1, 2, false, Color, false, CB(0), DB(0), SB(0)},
    };
    ASSERT_EQ(sizeof(rows) / sizeof(rows[0]), 46u);
    for (UInt32 v = 0; v < 46; ++v)
    {
        const Row& row = rows[v];
        SCOPED_TRACE(row.name);
        const PixelFormat format = static_cast<PixelFormat>(v);
        EXPECT_EQ(NameOf(format), row.name);
        EXPECT_EQ(GetPixelFormatByteSize(format), row.bytes);
        EXPECT_EQ(GetPixelFormatRowByteSize(format, 7), row.bytes * 7);
        EXPECT_EQ(GetPixelFormatDataSize(format, 7, 3), row.bytes * 21);
        EXPECT_EQ(Util::GetPixelFormatChannelSize(format), row.channel);
        EXPECT_EQ(GetPixelFormatComponentCount(format), row.components);
        EXPECT_EQ(HasPixelFormatAlpha(format), row.alpha);
        EXPECT_EQ(IsPixelFormatColor(format), row.type == Color);
        EXPECT_EQ(IsPixelFormatDepth(format), row.type == Depth || row.type == DepthStencil);
        EXPECT_EQ(IsPixelFormatStencil(format), row.type == Stencil || row.type == DepthStencil);
        EXPECT_EQ(IsPixelFormatSrgbOrFloat(format), row.srgbOrFloat);
        EXPECT_FALSE(IsPixelFormatCompressed(format));
        EXPECT_EQ(GetColorBufferFormatFromPixelFormat(format), row.color);
        EXPECT_EQ(GetDepthBufferFormatFromPixelFormat(format), row.depth);
        EXPECT_EQ(GetStencilBufferFormatFromPixelFormat(format), row.stencil);
        if (row.color != CB(0))
        {
            EXPECT_EQ(GetPixelFormatFromColorBufferFormat(row.color), format);
        }
        if (row.stencil != SB(0))
        {
            EXPECT_EQ(GetPixelFormatFromStencilBufferFormat(row.stencil), format);
        }
    }
}

// Which block-compressed formats carry alpha: the RGBA forms of PVRTC, BC1, BC2, BC3 and BC7, the ETC2 forms
// with alpha, and every ASTC format.
TEST(PixelFormatSizes, CompressedFormatsWithAlpha)
{
    const UInt32 withAlpha[] = {48, 49, 52, 53, 61, 62, 63, 64, 109, 110, 111, 112, 113, 114, 119, 120};
    for (UInt32 v = 46; v <= 124; ++v)
    {
        const PixelFormat format = static_cast<PixelFormat>(v);
        bool expected = v >= 65 && v <= 106;
        for (UInt32 a : withAlpha)
        {
            expected = expected || a == v;
        }
        EXPECT_EQ(HasPixelFormatAlpha(format), expected) << NameOf(format);
    }
    EXPECT_FALSE(HasPixelFormatAlpha(static_cast<PixelFormat>(125)));
}
