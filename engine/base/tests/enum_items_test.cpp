#include "engine/base/enum.h"
#include "engine/base/enum_items.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

using namespace Vesk;
using namespace Vesk::IEnums;

namespace
{
struct ShaderNames
{
    std::string name;
    std::optional<std::string> arrayName;
};

// The naming rule of the predefined uniforms, applied to the enum name: "u", the words in mixed case without
// underscores (SAMPLER reads "Texture"), the index digits appended; the array name puts the last index in brackets.
ShaderNames UniformNamesFromEnumName(const std::string& enumName)
{
    std::string words;
    std::string indices[2];
    int indexCount = 0;
    size_t start = 0;
    while (start <= enumName.size())
    {
        size_t end = enumName.find('_', start);
        std::string part = enumName.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (std::isdigit(static_cast<unsigned char>(part[0])))
        {
            indices[indexCount++] = part;
        }
        else
        {
            std::string word = part == "SAMPLER" ? "TEXTURE" : part;
            words += word[0];
            for (size_t i = 1; i < word.size(); ++i)
            {
                words += static_cast<char>(std::tolower(static_cast<unsigned char>(word[i])));
            }
        }
        if (end == std::string::npos)
        {
            break;
        }
        start = end + 1;
    }
    ShaderNames names{"u" + words + indices[0] + indices[1], std::nullopt};
    if (indexCount > 0)
    {
        names.arrayName = "u" + words + (indexCount == 2 ? indices[0] : "") + "[" + indices[indexCount - 1] + "]";
    }
    return names;
}

std::optional<std::string> Text(const Char* text)
{
    return text ? std::optional<std::string>(text) : std::nullopt;
}
} // namespace

TEST(UniformItems, NamesFollowTheEnumNamesForEveryItem)
{
    const Enum<UniformItem>& items = GetEnum<UniformItem>();
    ASSERT_EQ(items.GetCount(), 217u);
    for (UInt32 i = 0; i < items.GetCount(); ++i)
    {
        const std::string enumName = items.GetNameAt(i).Begin();
        const UniformItem item = static_cast<UniformItem>(items.GetValueAt(i));
        SCOPED_TRACE(enumName);
        if (item == UniformItem::CUSTOM)
        {
            EXPECT_EQ(GetUniformItemName(item), nullptr);
            EXPECT_EQ(GetUniformItemArrayName(item), nullptr);
            continue;
        }
        ShaderNames expected = UniformNamesFromEnumName(enumName);
        EXPECT_EQ(Text(GetUniformItemName(item)), expected.name);
        EXPECT_EQ(Text(GetUniformItemArrayName(item)), expected.arrayName);
        EXPECT_EQ(GetUniformItem(GetUniformItemName(item)), item);
        if (expected.arrayName)
        {
            EXPECT_EQ(GetUniformItem(GetUniformItemArrayName(item)), item);
        }
    }
}

TEST(UniformItems, PropertiesOfTheParts)
{
    struct Case
    {
        UInt32 item;
        const Char* name;
        const Char* arrayName;
        UniformType type;
        ShaderVariablePrecision precision;
        ConstantBufferItem buffer;
    };
    using UT = UniformType;
    using P = ShaderVariablePrecision;
    using CB = ConstantBufferItem;
    const Case cases[] = {
        {0, "uViewportSize", nullptr, UT::FLOAT_VECTOR_2, P::HIGH, CB::VIEWPORT},
        {9, "uLightWorldMatrix0", "uLightWorldMatrix[0]", UT::FLOAT_MATRIX_4, P::HIGH, CB::LIGHT_0},
        {44, "uLightPosition3", "uLightPosition[3]", UT::FLOAT_VECTOR_4, P::HIGH, CB::LIGHT_3},
        {96, "uLightColorSpecular7", "uLightColorSpecular[7]", UT::FLOAT_VECTOR_4, P::LOW, CB::LIGHT_7},
        {101, "uMaterialShininess", nullptr, UT::FLOAT, P::MEDIUM, CB::MATERIAL},
        {105, "uTexture3", "uTexture[3]", UT::SINT32, P::MEDIUM, CB::SAMPLERS},
        {173, "uBoneMatrix63", "uBoneMatrix[63]", UT::FLOAT_MATRIX_4, P::HIGH, CB::BONES},
        {174, nullptr, nullptr, UT::UNDEFINED, P::DEFAULT, CB::CUSTOM},
        {176, "uTimeFraction", nullptr, UT::FLOAT, P::HIGH, CB::TIME},
        {201, "uShadowViewProjectionMatrix03", "uShadowViewProjectionMatrix0[3]", UT::FLOAT_MATRIX_4, P::HIGH,
         CB::SHADOW_0},
        {215, "uShadowSplitDistance6", "uShadowSplitDistance[6]", UT::FLOAT_VECTOR_4, P::HIGH, CB::SHADOW_6},
        {217, nullptr, nullptr, UT::UNDEFINED, P::DEFAULT, CB::CUSTOM},
        {0xFFFFFFFF, nullptr, nullptr, UT::UNDEFINED, P::DEFAULT, CB::CUSTOM},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.item);
        const UniformItem item = static_cast<UniformItem>(c.item);
        EXPECT_EQ(Text(GetUniformItemName(item)), Text(c.name));
        EXPECT_EQ(Text(GetUniformItemArrayName(item)), Text(c.arrayName));
        EXPECT_EQ(GetUniformItemType(item), c.type);
        EXPECT_EQ(GetUniformItemPrecision(item), c.precision);
        EXPECT_EQ(GetUniformItemConstantBufferItem(item), c.buffer);
    }
    for (const Char* name : {"uTexture", "uTexture8", "uboneMatrix0", "", "uLightPosition[8]", "cbCamera"})
    {
        EXPECT_EQ(GetUniformItem(name), UniformItem::CUSTOM) << name;
    }
    EXPECT_EQ(GetUniformItem(nullptr), UniformItem::CUSTOM);
}

TEST(ConstantBufferItems, NamesAndLookups)
{
    using CB = ConstantBufferItem;
    EXPECT_EQ(Text(GetConstantBufferItemName(CB::CAMERA)), "cbCamera");
    EXPECT_EQ(Text(GetConstantBufferItemName(CB::DEFAULT)), "cbDefault");
    EXPECT_EQ(Text(GetConstantBufferItemArrayName(CB::SHADOW_7)), "cbShadow[7]");
    EXPECT_EQ(GetConstantBufferItemArrayName(CB::TIME), nullptr);
    EXPECT_EQ(GetConstantBufferItemName(CB::SAMPLERS), nullptr);
    EXPECT_EQ(GetConstantBufferItemName(CB::CUSTOM), nullptr);
    EXPECT_EQ(GetConstantBufferItemName(static_cast<CB>(25)), nullptr);
    EXPECT_EQ(GetConstantBufferItem("cbLight[5]"), CB::LIGHT_5);
    EXPECT_EQ(GetConstantBufferItem("cbLight5"), CB::LIGHT_5);
    EXPECT_EQ(GetConstantBufferItem("cbBones"), CB::BONES);
    EXPECT_EQ(GetConstantBufferItem("cbLight"), CB::CUSTOM);
    EXPECT_EQ(GetConstantBufferItem(nullptr), CB::CUSTOM);

    EXPECT_EQ(GetConstantBufferItemUniformArraySize(CB::BONES, 0), 24u);
    EXPECT_EQ(GetConstantBufferItemUniformArraySize(CB::BONES, 1), 0u);
    EXPECT_EQ(GetConstantBufferItemUniform(CB::BONES, 1), UniformItem::CUSTOM);
    EXPECT_EQ(GetConstantBufferItemUniform(CB::SAMPLERS, 0), UniformItem::SAMPLER_0);
    EXPECT_EQ(GetConstantBufferItemUniformArraySize(CB::SAMPLERS, 0), 8u);
    EXPECT_EQ(GetConstantBufferItemUniformCount(CB::DEFAULT), 0u);
    EXPECT_EQ(GetConstantBufferItemUniformCount(static_cast<CB>(99)), 0u);
}

// Each buffer's list names uniforms that name the buffer back, and every uniform stands in its buffer's list
// (the bone buffer holds only the first 24 bone matrices).
TEST(ConstantBufferItems, BuffersAndUniformsAgree)
{
    const UInt32 expectedCounts[25] = {0, 2, 1, 6, 11, 11, 11, 11, 11, 11, 11, 11, 5,
                                       1, 1, 0, 2, 5,  5,  5,  5,  5,  5,  5,  5};
    UInt32 listed[217] = {};
    for (UInt32 b = 0; b < 25; ++b)
    {
        const ConstantBufferItem buffer = static_cast<ConstantBufferItem>(b);
        ASSERT_EQ(GetConstantBufferItemUniformCount(buffer), expectedCounts[b]) << b;
        for (UInt32 i = 0; i < GetConstantBufferItemUniformCount(buffer); ++i)
        {
            const UInt32 first = static_cast<UInt32>(GetConstantBufferItemUniform(buffer, i));
            const UInt32 size = GetConstantBufferItemUniformArraySize(buffer, i);
            for (UInt32 u = first; u < first + (size == 0 ? 1 : size); ++u)
            {
                EXPECT_EQ(GetUniformItemConstantBufferItem(static_cast<UniformItem>(u)), buffer) << u;
                ++listed[u];
            }
        }
    }
    for (UInt32 u = 0; u < 217; ++u)
    {
        const bool unlisted = u == 174 || (u >= 134 && u <= 173);
        EXPECT_EQ(listed[u], unlisted ? 0u : 1u) << u;
    }
}

TEST(AttributeItems, EveryValue)
{
    struct Case
    {
        const Char* name;
        const Char* arrayName;
        AttributeType type;
        ShaderVariablePrecision precision;
    };
    using AT = AttributeType;
    using P = ShaderVariablePrecision;
    const Case cases[17] = {
        {"aPosition", nullptr, AT::FLOAT_VECTOR_3, P::HIGH},
        {"aNormal", nullptr, AT::FLOAT_VECTOR_3, P::MEDIUM},
        {"aBinormal", nullptr, AT::FLOAT_VECTOR_3, P::MEDIUM},
        {"aTangent", nullptr, AT::FLOAT_VECTOR_3, P::MEDIUM},
        {"aColor", nullptr, AT::FLOAT_VECTOR_4, P::LOW},
        {"aTexCoord0", "aTexCoord[0]", AT::FLOAT_VECTOR_2, P::MEDIUM},
        {"aTexCoord1", "aTexCoord[1]", AT::FLOAT_VECTOR_2, P::MEDIUM},
        {"aTexCoord2", "aTexCoord[2]", AT::FLOAT_VECTOR_2, P::MEDIUM},
        {"aTexCoord3", "aTexCoord[3]", AT::FLOAT_VECTOR_2, P::MEDIUM},
        {"aTexCoord4", "aTexCoord[4]", AT::FLOAT_VECTOR_2, P::MEDIUM},
        {"aTexCoord5", "aTexCoord[5]", AT::FLOAT_VECTOR_2, P::MEDIUM},
        {"aTexCoord6", "aTexCoord[6]", AT::FLOAT_VECTOR_2, P::MEDIUM},
        {"aTexCoord7", "aTexCoord[7]", AT::FLOAT_VECTOR_2, P::MEDIUM},
        {"aBoneIndices", nullptr, AT::UINT8_VECTOR_4, P::MEDIUM},
        {"aBoneWeights", nullptr, AT::FLOAT_VECTOR_4, P::MEDIUM},
        {nullptr, nullptr, AT::UNDEFINED, P::DEFAULT}, // CUSTOM
        {nullptr, nullptr, AT::UNDEFINED, P::DEFAULT}, // beyond the table
    };
    for (UInt32 v = 0; v < 17; ++v)
    {
        SCOPED_TRACE(v);
        const AttributeItem item = static_cast<AttributeItem>(v);
        EXPECT_EQ(Text(GetAttributeItemName(item)), Text(cases[v].name));
        EXPECT_EQ(Text(GetAttributeItemArrayName(item)), Text(cases[v].arrayName));
        EXPECT_EQ(GetAttributeItemDefaultType(item), cases[v].type);
        EXPECT_EQ(GetAttributeItemPrecision(item), cases[v].precision);
        if (cases[v].name)
        {
            EXPECT_EQ(GetAttributeItem(cases[v].name), item);
        }
        if (cases[v].arrayName)
        {
            EXPECT_EQ(GetAttributeItem(cases[v].arrayName), item);
        }
    }
    EXPECT_EQ(GetAttributeItem("aTexCoord[8]"), AttributeItem::CUSTOM);
    EXPECT_EQ(GetAttributeItem(nullptr), AttributeItem::CUSTOM);
    EXPECT_EQ(GetAttributeItem("aposition"), AttributeItem::CUSTOM);
}

TEST(BufferItems, OnlyTheDefaultHasAName)
{
    EXPECT_EQ(Text(GetIndexBufferItemName(IndexBufferItem::DEFAULT)), "ibDefault");
    EXPECT_EQ(Text(GetVertexBufferItemName(VertexBufferItem::DEFAULT)), "vbDefault");
    EXPECT_EQ(GetIndexBufferItemName(static_cast<IndexBufferItem>(1)), nullptr);
    EXPECT_EQ(GetVertexBufferItemName(static_cast<VertexBufferItem>(1)), nullptr);
}
