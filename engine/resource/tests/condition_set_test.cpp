#include "engine/base/attributes.h"
#include "engine/resource/condition_set.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace Vesk::Resource
{
namespace
{
struct Given
{
    const char* name;
    const char* value;
};

std::vector<UInt32> Words(const Array<UInt32>& words)
{
    return std::vector<UInt32>(words.begin(), words.end());
}

UInt32 Language(const char* name)
{
    return static_cast<UInt32>(IEnums::GetEnum<IEnums::Language>().GetValue(String(name)));
}

UInt32 Feature(const char* name)
{
    return static_cast<UInt32>(IEnums::GetEnum<IEnums::Feature>().GetValue(String(name)));
}

constexpr UInt32 kIncludeLanguages = 0x40u << 24;
constexpr UInt32 kExcludeLanguages = 0x80u << 24;
constexpr UInt32 kIncludeFeatures = (0x40u + 8) << 24;
constexpr UInt32 kExcludeFeatures = (0x80u + 8) << 24;
constexpr UInt32 kChained = 0x20u << 24;

// Each row reads one element's attributes as languages (no chain) or features (chained) into a list that holds one
// word already, which must stay in front.
TEST(ConditionSet, IncludeAndExcludeListsBecomeWordsInListOrder)
{
    struct Case
    {
        const char* what;
        std::vector<Given> attributes;
        Bool features;
        Bool ok;
        std::vector<UInt32> added;
        const char* error;
    };
    const Case cases[] = {
        {"two languages, blanks around the comma",
         {{"includeForLanguages", "ENGLISH ,\tGERMAN"}},
         false,
         true,
         {kIncludeLanguages | Language("ENGLISH"), kIncludeLanguages | Language("GERMAN")},
         ""},
        {"three features chain all but the last",
         {{"includeForFeatures", "STREAM_FORMAT_YUV,CLIENT_SIDE_ARRAYS,SEPARATE_BLEND_FUNCTION"}},
         true,
         true,
         {kIncludeFeatures | kChained | Feature("STREAM_FORMAT_YUV"),
          kIncludeFeatures | kChained | Feature("CLIENT_SIDE_ARRAYS"),
          kIncludeFeatures | Feature("SEPARATE_BLEND_FUNCTION")},
         ""},
        {"include words come before exclude words whatever the attribute order",
         {{"excludeForLanguages", "FRENCH"}, {"includeForLanguages", "GERMAN"}},
         false,
         true,
         {kIncludeLanguages | Language("GERMAN"), kExcludeLanguages | Language("FRENCH")},
         ""},
        {"excluded features chain too",
         {{"excludeForFeatures", "STREAM_FORMAT_YUV, CLIENT_SIDE_ARRAYS"}},
         true,
         true,
         {kExcludeFeatures | kChained | Feature("STREAM_FORMAT_YUV"), kExcludeFeatures | Feature("CLIENT_SIDE_ARRAYS")},
         ""},
        {"an element without either attribute", {{"id", "x"}}, false, true, {}, ""},
        {"an empty list gives no words", {{"includeForLanguages", ""}}, false, true, {}, ""},
        {"a trailing comma names an empty value and nothing is appended",
         {{"includeForLanguages", "ENGLISH,"}},
         false,
         false,
         {},
         "Failed to get enum value for name ''"},
        {"an unknown excluded name drops the valid include list too",
         {{"includeForLanguages", "ENGLISH"}, {"excludeForLanguages", "KLINGON"}},
         false,
         false,
         {},
         "Failed to get enum value for name 'KLINGON'"},
        {"names are case-sensitive",
         {{"includeForLanguages", "English"}},
         false,
         false,
         {},
         "Failed to get enum value for name 'English'"},
        {"another kind's attribute is not read", {{"includeForFeatures", "NO_SUCH"}}, false, true, {}, ""},
    };
    TestSupport::ForEachCase(
        cases,
        [](const Case& c)
        {
            Util::Attributes attributes;
            for (const Given& given : c.attributes)
            {
                attributes.AddAttribute(String(given.name), String(given.value));
            }
            Array<UInt32> words;
            words.Add(0x12345u);
            Result result;
            const Bool ok = c.features ? ConditionSet::ReadIncludeExclude(result, attributes, words, "Features",
                                                                          IEnums::GetEnum<IEnums::Feature>(),
                                                                          Condition::FEATURES, true)
                                       : ConditionSet::ReadIncludeExclude(result, attributes, words, "Languages",
                                                                          IEnums::GetEnum<IEnums::Language>(),
                                                                          Condition::LANGUAGES, false);
            EXPECT_EQ(ok, c.ok);
            std::vector<UInt32> expected{0x12345u};
            expected.insert(expected.end(), c.added.begin(), c.added.end());
            EXPECT_EQ(Words(words), expected);
            EXPECT_EQ(std::string(result.GetErrorText(0).Begin()), c.error);
            if (*c.error != '\0')
            {
                EXPECT_EQ(result.GetErrorCode(0),
                          static_cast<SInt32>(IEnums::ResultCode::ATTRIBUTE_ENUM_CONVERSION_ERROR));
            }
        });
}

TEST(ConditionSet, AnErrorCollectedBeforeTheCallRefusesEvenValidLists)
{
    Util::Attributes attributes;
    attributes.AddAttribute(String("includeForLanguages"), String("ENGLISH"));
    Result result;
    result.Add(static_cast<SInt32>(IEnums::ResultCode::PARSING_ERROR), "earlier");
    Array<UInt32> words;
    EXPECT_FALSE(ConditionSet::ReadIncludeExclude(result, attributes, words, "Languages",
                                                  IEnums::GetEnum<IEnums::Language>(), Condition::LANGUAGES, false));
    EXPECT_EQ(words.GetCount(), 0);
    EXPECT_EQ(result.GetNumberOfErrors(), 1u);
}

// The list reader under the condition words, as the XML shader also uses it for its language and type lists.
TEST(ConditionSet, EnumListsKeepEmptyItemsAndStoreTheDefaultForUnknownNames)
{
    Util::Attributes attributes;
    attributes.AddAttribute(String("types"), String("VERTEX, ,FRAGMENT,vertex"));
    Array<IEnums::ShaderType> types;
    types.Add(IEnums::ShaderType::ALL);
    Result result;
    ASSERT_TRUE(attributes.GetEnumValues("types", nullptr, IEnums::GetEnum<IEnums::ShaderType>(), types, result, true));
    ASSERT_EQ(types.GetCount(), 4);
    EXPECT_EQ(types[0], IEnums::ShaderType::VERTEX);
    EXPECT_EQ(types[1], IEnums::GetEnum<IEnums::ShaderType>().GetDefaultValue());
    EXPECT_EQ(types[2], IEnums::ShaderType::FRAGMENT);
    EXPECT_EQ(types[3], IEnums::GetEnum<IEnums::ShaderType>().GetDefaultValue());
    ASSERT_EQ(result.GetNumberOfErrors(), 2u);
    EXPECT_STREQ(result.GetErrorText(0).Begin(), "Failed to get enum value for name ''");
    EXPECT_STREQ(result.GetErrorText(1).Begin(), "Failed to get enum value for name 'vertex'");

    Array<IEnums::ShaderType> kept;
    kept.Add(IEnums::ShaderType::ALL);
    Result quiet;
    EXPECT_FALSE(
        attributes.GetEnumValues("absent", nullptr, IEnums::GetEnum<IEnums::ShaderType>(), kept, quiet, false));
    EXPECT_EQ(kept.GetCount(), 1);
    ASSERT_TRUE(attributes.GetEnumValues("types", nullptr, IEnums::GetEnum<IEnums::ShaderType>(), kept, quiet, false));
    EXPECT_EQ(kept.GetCount(), 5) << "without clearing the values are appended";
}
} // namespace
} // namespace Vesk::Resource
