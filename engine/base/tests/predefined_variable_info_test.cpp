#include "engine/base/enum_items.h"
#include "engine/base/predefined_variable_info.h"
#include "testing/vesk/text.h"

#include <gtest/gtest.h>

#include <string>

using namespace Vesk;
using namespace Vesk::Video;

namespace
{
using Vesk::Testing::TextOrNull;

// Every row carries what the item functions say of its item.
template <size_t N> void ExpectRowsMatchItems(const std::array<PredefinedVariableInfo, N>& rows)
{
    for (const PredefinedVariableInfo& row : rows)
    {
        const auto item = static_cast<IEnums::UniformItem>(row.item);
        EXPECT_EQ(row.type, static_cast<SInt32>(IEnums::GetUniformItemType(item))) << row.item;
        EXPECT_EQ(TextOrNull(row.name), TextOrNull(IEnums::GetUniformItemName(item))) << row.item;
        EXPECT_EQ(TextOrNull(row.arrayName), TextOrNull(IEnums::GetUniformItemArrayName(item))) << row.item;
    }
}
} // namespace

TEST(PredefinedVariables, GlEs20UniformsRunLightByLight)
{
    const auto& rows = GlEs20::PredefinedUniforms;
    ExpectRowsMatchItems(rows);
    EXPECT_EQ(TextOrNull(rows[9].name), "uLightWorldMatrix0");
    EXPECT_EQ(TextOrNull(rows[10].name), "uLightViewMatrix0");
    EXPECT_EQ(TextOrNull(rows[19].name), "uLightColorSpecular0");
    EXPECT_EQ(TextOrNull(rows[20].name), "uLightWorldMatrix1");
    EXPECT_EQ(rows[133].item, 133) << "BONE_MATRIX_23";
    EXPECT_EQ(rows[134].item, 175);
    EXPECT_EQ(rows[136].item, 177);
    EXPECT_EQ(rows[137].item, 185) << "shadow 0, split 1 follows split 0";
    EXPECT_EQ(TextOrNull(rows[139].arrayName), "uShadowViewProjectionMatrix0[3]");
    EXPECT_EQ(rows[168].item, 209);
    EXPECT_EQ(rows[175].item, 216);
    for (const PredefinedVariableInfo& row : rows)
    {
        EXPECT_NE(row.item, 174) << "CUSTOM";
    }
}

TEST(PredefinedVariables, Dx90UniformsEndWithBoneMatrix23)
{
    const auto& rows = Dx90::PredefinedUniforms;
    ExpectRowsMatchItems(rows);
    for (size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(rows[i].item, GlEs20::PredefinedUniforms[i].item);
    }
    EXPECT_EQ(TextOrNull(rows.back().name), "uBoneMatrix23");
}

TEST(PredefinedVariables, AttributesInItemOrder)
{
    const auto& rows = GlEs20::PredefinedAttributes;
    for (SInt32 i = 0; i < 15; ++i)
    {
        const auto item = static_cast<IEnums::AttributeItem>(i);
        EXPECT_EQ(rows[i].item, i);
        EXPECT_EQ(rows[i].type, static_cast<SInt32>(IEnums::GetAttributeItemDefaultType(item)));
        EXPECT_EQ(TextOrNull(rows[i].name), TextOrNull(IEnums::GetAttributeItemName(item)));
        EXPECT_EQ(TextOrNull(rows[i].arrayName), TextOrNull(IEnums::GetAttributeItemArrayName(item)));
    }
}
