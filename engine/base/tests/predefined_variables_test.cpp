#include "engine/base/predefined_variable_info.h"
#include "testing/vesk/text.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace
{
using Vesk::UInt32;
using Vesk::Video::PredefinedVariableInfo;

// A row pointer and count over one of the fixed tables, so that the cases below read the tables as a back end does.
struct PredefinedVariableTable
{
    const PredefinedVariableInfo* rows;
    UInt32 count;
};

template <std::size_t N> PredefinedVariableTable View(const std::array<PredefinedVariableInfo, N>& table)
{
    return {table.data(), static_cast<UInt32>(N)};
}

using Vesk::Testing::TextOrNull;

// Uniform types: SINT32 1, FLOAT 5, FLOAT_VECTOR_2 6, FLOAT_VECTOR_4 8, FLOAT_MATRIX_4 11.
TEST(PredefinedVariables, GlEs20UniformsLightByLight)
{
    const PredefinedVariableTable table = View(Vesk::Video::GlEs20::PredefinedUniforms);
    ASSERT_EQ(table.count, 176u);
    struct Case
    {
        UInt32 row;
        int item, type;
        const char* name;
        const char* arrayName;
    };
    const Case cases[] = {
        {0, 0, 6, "uViewportSize", nullptr},
        {8, 8, 8, "uCameraDirection", nullptr},
        {9, 9, 11, "uLightWorldMatrix0", "uLightWorldMatrix[0]"},
        {10, 17, 11, "uLightViewMatrix0", "uLightViewMatrix[0]"},
        {19, 89, 8, "uLightColorSpecular0", "uLightColorSpecular[0]"},
        {20, 10, 11, "uLightWorldMatrix1", "uLightWorldMatrix[1]"},
        {97, 97, 8, "uMaterialColorAmbient", nullptr},
        {101, 101, 5, "uMaterialShininess", nullptr},
        {105, 105, 1, "uTexture3", "uTexture[3]"},
        {133, 133, 11, "uBoneMatrix23", "uBoneMatrix[23]"},
        {134, 175, 5, "uTimeSeconds", nullptr},
        {135, 176, 5, "uTimeFraction", nullptr},
        {136, 177, 11, "uShadowViewProjectionMatrix00", "uShadowViewProjectionMatrix0[0]"},
        {139, 201, 11, "uShadowViewProjectionMatrix03", "uShadowViewProjectionMatrix0[3]"},
        {140, 178, 11, "uShadowViewProjectionMatrix10", "uShadowViewProjectionMatrix1[0]"},
        {167, 208, 11, "uShadowViewProjectionMatrix73", "uShadowViewProjectionMatrix7[3]"},
        {168, 209, 8, "uShadowSplitDistance0", "uShadowSplitDistance[0]"},
        {175, 216, 8, "uShadowSplitDistance7", "uShadowSplitDistance[7]"},
    };
    for (const Case& c : cases)
    {
        const PredefinedVariableInfo& row = table.rows[c.row];
        EXPECT_EQ(row.item, c.item) << "row " << c.row;
        EXPECT_EQ(row.type, c.type) << "row " << c.row;
        EXPECT_EQ(TextOrNull(row.name), TextOrNull(c.name)) << "row " << c.row;
        EXPECT_EQ(TextOrNull(row.arrayName), TextOrNull(c.arrayName)) << "row " << c.row;
    }
    std::set<int> items;
    for (UInt32 i = 0; i < table.count; ++i)
    {
        items.insert(table.rows[i].item);
        EXPECT_NE(table.rows[i].name, nullptr);
        EXPECT_FALSE(table.rows[i].item >= 134 && table.rows[i].item <= 174) << "bone matrices 24 to 63, CUSTOM";
    }
    EXPECT_EQ(items.size(), 176u);
}

TEST(PredefinedVariables, Dx90UniformsEndWithTheLastBoneItHolds)
{
    const PredefinedVariableTable dx = View(Vesk::Video::Dx90::PredefinedUniforms);
    const PredefinedVariableTable gl = View(Vesk::Video::GlEs20::PredefinedUniforms);
    ASSERT_EQ(dx.count, 134u);
    EXPECT_EQ(TextOrNull(dx.rows[133].name), "uBoneMatrix23");
    for (UInt32 i = 0; i < dx.count; ++i)
    {
        EXPECT_EQ(dx.rows[i].item, gl.rows[i].item) << "the same leading rows, row " << i;
    }
}

TEST(PredefinedVariables, GlEs20Attributes)
{
    const PredefinedVariableTable table = View(Vesk::Video::GlEs20::PredefinedAttributes);
    ASSERT_EQ(table.count, 15u);
    // Attribute types: FLOAT_VECTOR_2 2, FLOAT_VECTOR_3 3, FLOAT_VECTOR_4 4, UINT8_VECTOR_4 8.
    struct Case
    {
        UInt32 row;
        int type;
        const char* name;
        const char* arrayName;
    };
    const Case cases[] = {
        {0, 3, "aPosition", nullptr},         {3, 3, "aTangent", nullptr},           {4, 4, "aColor", nullptr},
        {5, 2, "aTexCoord0", "aTexCoord[0]"}, {12, 2, "aTexCoord7", "aTexCoord[7]"}, {13, 8, "aBoneIndices", nullptr},
        {14, 4, "aBoneWeights", nullptr},
    };
    for (const Case& c : cases)
    {
        const PredefinedVariableInfo& row = table.rows[c.row];
        EXPECT_EQ(row.item, static_cast<int>(c.row));
        EXPECT_EQ(row.type, c.type) << c.name;
        EXPECT_EQ(TextOrNull(row.name), TextOrNull(c.name));
        EXPECT_EQ(TextOrNull(row.arrayName), TextOrNull(c.arrayName));
    }
}
} // namespace
