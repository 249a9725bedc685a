#include "engine/base/attributes.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace Vesk::Util
{
namespace
{
// A list of name/value pairs.
struct List : Attributes
{
    List(std::initializer_list<std::pair<const char*, const char*>> pairs)
    {
        for (const auto& [name, value] : pairs)
        {
            AddAttribute(String(name), String(value));
        }
    }
};

// The error texts, joined by " | ".
std::string Errors(const Result& result)
{
    std::string joined;
    for (UInt32 i = 0; i < result.GetNumberOfErrors(); ++i)
    {
        joined += (i > 0 ? " | " : "") + std::string(result.GetErrorText(i).Begin());
    }
    return joined;
}

TEST(AttributesTest, DottedNamesFormATree)
{
    List list{{"pos.x", "1"}, {"pos.y", "2"}, {"size", "3"}};
    ASSERT_EQ(4u, list.GetNumberOfAttributes());
    EXPECT_FALSE(list.HasAttributeValue(0));
    EXPECT_EQ(2, list.GetAttributeIndex("pos.y"));
    EXPECT_EQ(-1, list.GetAttributeIndex("pos.z"));
    EXPECT_EQ(-1, list.GetAttributeIndex("pos..y"));
    EXPECT_STREQ("pos.y", list.GetFullAttributeName(2).Begin());
    EXPECT_STREQ("pos", list.GetAttributeName(2, 0));
    EXPECT_STREQ("y", list.GetAttributeName(2, 1));
    EXPECT_EQ(String("pos").GetHashValue(), list.GetAttributeHash(2, 0));
    EXPECT_EQ(nullptr, list.GetAttributeName(2, 3));
    EXPECT_EQ(nullptr, list.GetAttributeName(9, 0));
    EXPECT_EQ(nullptr, list.GetAttributeValue(2, 0));
    EXPECT_STREQ("2", list.GetAttributeValue(2, 1));
    EXPECT_EQ(1u, list.GetAttributeLevel(2));
    EXPECT_EQ(0, list.GetAttributeParent(2));
    EXPECT_EQ(-1, list.FindAttribute("pos.y"));
    EXPECT_EQ(0, list.FindAttribute("pos")); // the earliest level-0 entry of that name
    EXPECT_EQ(4u, list.GetNumberOfUnusedAttributes());

    EXPECT_FALSE(list.AddAttribute(String("pos.x"), String("9")));
    EXPECT_FALSE(list.AddAttribute(String("size"), String("9")));
    EXPECT_TRUE(list.AddAttribute(String("a..b"), String("5")));
    EXPECT_EQ(list.GetAttributeIndex("a.b"), static_cast<SInt32>(list.GetNumberOfAttributes()) - 1);
    EXPECT_STREQ("1", list.GetFullAttributeValue(1));
    EXPECT_TRUE(list.Clear());
    EXPECT_EQ(0u, list.GetNumberOfAttributes());
}

// A name that is also the prefix of dotted names is one entry, whichever comes first: the prefix entry takes the
// value, so a by-name read finds it.
TEST(AttributesTest, PlainNameAndDottedNamesShareTheirEntry)
{
    struct Case
    {
        const char* what;
        std::initializer_list<std::pair<const char*, const char*>> pairs;
        UInt32 entries;
        const char* name;  // read by name
        const char* value; // what that read gives
        const char* path;  // a dotted name that must still lead to its value
        const char* pathValue;
    };
    const Case cases[] = {
        {"plain after dotted",
         {{"material.color", "red"}, {"material", "steel"}},
         2,
         "material",
         "steel",
         "material.color",
         "red"},
        {"plain before dotted",
         {{"material", "steel"}, {"material.color", "red"}},
         2,
         "material",
         "steel",
         "material.color",
         "red"},
        {"plain between dotted", {{"pos.x", "1"}, {"pos", "3"}, {"pos.y", "2"}}, 3, "pos", "3", "pos.y", "2"},
        {"dotted prefix after deeper name", {{"a.b.c", "1"}, {"a.b", "2"}, {"a", "0"}}, 3, "a", "0", "a.b", "2"},
    };
    TestSupport::ForEachCase(
        cases,
        [](const Case& c)
        {
            List list(c.pairs);
            EXPECT_EQ(c.entries, list.GetNumberOfAttributes());
            EXPECT_EQ(0, list.FindAttribute(c.name));
            String value;
            Result result;
            ASSERT_TRUE(list.GetValue(c.name, nullptr, value, result));
            EXPECT_STREQ(c.value, value.Begin());
            EXPECT_STREQ(c.pathValue, list.GetFullAttributeValue(static_cast<UInt32>(list.GetAttributeIndex(c.path))));
            EXPECT_FALSE(list.AddAttribute(String(c.name), String("again")));
            EXPECT_TRUE(list.SetAttributeValue(String(c.name), String("changed")));
            EXPECT_STREQ("changed", list.GetFullAttributeValue(0));
            // A copy rebuilds the same tree.
            Attributes copy(list, false);
            EXPECT_EQ(c.entries, copy.GetNumberOfAttributes());
            EXPECT_STREQ(c.pathValue, copy.GetFullAttributeValue(static_cast<UInt32>(copy.GetAttributeIndex(c.path))));
        });
}

// Long lists look names up through hash indexes built on the way; every look-up must give what the short
// search gives, and texts handed out earlier must stay readable while the list grows.
TEST(AttributesTest, LongListsKeepLookupsAndTexts)
{
    Attributes list;
    ASSERT_TRUE(list.AddAttribute(String("first"), String("value of the first attribute")));
    const Char* firstName = list.GetAttributeName(0, 0);
    const Char* firstValue = list.GetFullAttributeValue(0);
    constexpr int kGroups = 100;
    for (int i = 0; i < kGroups; ++i)
    {
        const std::string group = "g" + std::to_string(i);
        ASSERT_TRUE(list.AddAttribute(String((group + ".x").c_str()), String(std::to_string(i).c_str())));
        ASSERT_TRUE(list.AddAttribute(String((group + ".y").c_str()), String("y")));
        ASSERT_TRUE(list.AddAttribute(String(group.c_str()), String("plain")));
    }
    // "first", then per group its prefix entry (which took the plain value), "x" and "y".
    ASSERT_EQ(1u + 3u * kGroups, list.GetNumberOfAttributes());
    EXPECT_STREQ("first", firstName);
    EXPECT_STREQ("value of the first attribute", firstValue);
    for (int i = 0; i < kGroups; i += 7)
    {
        const std::string group = "g" + std::to_string(i);
        SCOPED_TRACE(group);
        const SInt32 prefix = 1 + 3 * i;
        EXPECT_EQ(prefix, list.FindAttribute(group.c_str()));
        EXPECT_EQ(prefix + 1, list.GetAttributeIndex((group + ".x").c_str()));
        EXPECT_STREQ(std::to_string(i).c_str(), list.GetFullAttributeValue(static_cast<UInt32>(prefix + 1)));
        EXPECT_STREQ("plain", list.GetFullAttributeValue(static_cast<UInt32>(prefix)));
        EXPECT_FALSE(list.AddAttribute(String((group + ".y").c_str()), String("again")));
        EXPECT_FALSE(list.AddAttribute(String(group.c_str()), String("again")));
        EXPECT_TRUE(list.SetAttributeValue(String((group + ".y").c_str()), String("z")));
        EXPECT_STREQ("z", list.GetFullAttributeValue(static_cast<UInt32>(prefix + 2)));
    }
    EXPECT_EQ(-1, list.FindAttribute("x"));
    EXPECT_EQ(-1, list.GetAttributeIndex("g5.z"));
    EXPECT_FALSE(list.SetAttributeValue(String("g5.z"), String("1")));

    // A copy of the long list is the same tree; a cleared list starts short again.
    Attributes copy(list, false);
    EXPECT_EQ(list.GetNumberOfAttributes(), copy.GetNumberOfAttributes());
    EXPECT_EQ(list.GetAttributeIndex("g99.y"), copy.GetAttributeIndex("g99.y"));
    EXPECT_TRUE(copy.Clear());
    EXPECT_TRUE(copy.AddAttribute(String("g1"), String("again")));
    EXPECT_EQ(0, copy.FindAttribute("g1"));
    EXPECT_EQ(1u, copy.GetNumberOfAttributes());
}

TEST(AttributesTest, UsedMarks)
{
    List list{{"a", "1"}, {"b", "2"}};
    Result result;
    SInt32 value = 0;
    ASSERT_TRUE(list.GetValue("a", nullptr, value, result));
    EXPECT_TRUE(list.IsAttributeUsed(0));
    EXPECT_EQ(1u, list.GetNumberOfUnusedAttributes());
    Array<String> unused;
    ASSERT_TRUE(list.GetUnusedAttributeNames(unused));
    ASSERT_EQ(1, unused.GetCount());
    EXPECT_STREQ("b", unused[0].Begin());

    // Changing a value, even to the same text, makes the entry unused again.
    EXPECT_TRUE(list.SetAttributeValue(String("a"), String("1")));
    EXPECT_FALSE(list.IsAttributeUsed(0));
    EXPECT_FALSE(list.SetAttributeValue(String("c"), String("1")));

    list.SetAllAttributesUsed();
    EXPECT_EQ(0u, list.GetNumberOfUnusedAttributes());
    unused.Clear();
    EXPECT_FALSE(list.GetUnusedAttributeNames(unused));
    EXPECT_EQ(0, unused.GetCount());
}

TEST(AttributesTest, ByNameReadsFallBackToParameterSets)
{
    List defaults{{"size", "4"}, {"bad", "x"}};
    List list{{"name", "box"}, {"bad", "y"}};
    list.AddParameters(&defaults);
    EXPECT_FALSE(list.AddParameters(&defaults));
    EXPECT_FALSE(list.AddParameters(nullptr));
    Result result;
    SInt32 size = 0;
    ASSERT_TRUE(list.GetValue("size", nullptr, size, result));
    EXPECT_EQ(4, size);
    EXPECT_TRUE(defaults.IsAttributeUsed(0));
    EXPECT_EQ(2u, list.GetNumberOfUnusedAttributes());

    SInt32 missing = 7;
    EXPECT_FALSE(list.GetValue("missing", nullptr, missing, result));
    EXPECT_EQ(7, missing);
    EXPECT_FALSE(result.HasErrors());

    // Both lists fail to convert "bad": both reports stay.
    EXPECT_FALSE(list.GetValue("bad", nullptr, missing, result));
    EXPECT_EQ(2u, result.GetNumberOfErrors());

    // Parameter sets that refer to each other end the search instead of recursing.
    List loop{{"q", "1"}};
    loop.AddParameters(&list);
    defaults.AddParameters(&loop);
    EXPECT_FALSE(list.GetValue("nowhere", nullptr, missing, result));

    Attributes copy(list, true);
    EXPECT_EQ(1u, copy.GetNumberOfAttributes()); // "bad" was read, "name" was not
    EXPECT_STREQ("name", copy.GetFullAttributeName(0).Begin());
    EXPECT_EQ(1u, copy.GetNumberOfParameters());
    Attributes merged(list, &defaults);
    EXPECT_EQ(3u, merged.GetNumberOfAttributes());
    String bad;
    ASSERT_TRUE(merged.GetValue("bad", nullptr, bad, result));
    EXPECT_STREQ("y", bad.Begin());
}

TEST(AttributesTest, SingleValues)
{
    List list{{"int", "12.7"}, {"px", "12px"},     {"empty", ""},     {"neg", "-1"},    {"yes", "YES "},
              {"two", "2"},    {"maybe", "maybe"}, {"float", "1.5f"}, {"big", "1e400"}, {"text", " a b "}};
    Result result;
    SInt32 s = 0;
    EXPECT_TRUE(list.GetValue("int", nullptr, s, result));
    EXPECT_EQ(12, s);
    EXPECT_FALSE(list.GetValue("px", nullptr, s, result));
    EXPECT_EQ(12, s);
    EXPECT_EQ("Failed to convert value \"12px\" for attribute \"px\" to SInt32", Errors(result));
    EXPECT_EQ(5, result.GetErrorCode(0));
    EXPECT_FALSE(list.GetValue("empty", nullptr, s, result));
    UInt32 u = 0;
    EXPECT_TRUE(list.GetValue("neg", nullptr, u, result));
    EXPECT_EQ(4294967295u, u);
    Bool b = false;
    EXPECT_TRUE(list.GetValue("yes", nullptr, b, result));
    EXPECT_TRUE(b);
    b = false;
    EXPECT_TRUE(list.GetValue("two", nullptr, b, result));
    EXPECT_TRUE(b);
    EXPECT_FALSE(list.GetValue("maybe", nullptr, b, result));
    Float f = 0.0f;
    EXPECT_TRUE(list.GetValue("float", nullptr, f, result));
    EXPECT_EQ(1.5f, f);
    Double d = 0.0;
    EXPECT_FALSE(list.GetValue("big", nullptr, d, result));
    String text;
    EXPECT_TRUE(list.GetValue("text", nullptr, text, result));
    EXPECT_STREQ(" a b ", text.Begin());

    Bool failed = false;
    EXPECT_FALSE(list.GetValue("maybe", nullptr, b, failed));
    EXPECT_TRUE(failed);
    failed = false;
    EXPECT_TRUE(list.GetValue("int", nullptr, s, failed));
    EXPECT_FALSE(failed);
}

TEST(AttributesTest, AnglesTakeUnits)
{
    const double pi = 3.141592653589793;
    struct
    {
        const char* text;
        Bool ok;
        double value;
        UInt32 warnings;
    } cases[] = {
        {"180deg", true, pi, 0}, {"90 DEG", true, pi / 2, 0}, {"45d", true, pi / 4, 0}, {"1.5r", true, 1.5, 0},
        {"2 rad", true, 2.0, 0}, {"3", true, 3.0, 1},         {"3 grad", false, 0, 0},  {"deg", false, 0, 0},
    };
    for (const auto& c : cases)
    {
        List list{{"angle", c.text}};
        Result result;
        Double value = -1.0;
        EXPECT_EQ(c.ok, list.GetAngleValue("angle", nullptr, value, result)) << c.text;
        EXPECT_EQ(c.warnings, result.GetNumberOfWarnings()) << c.text;
        if (c.ok)
        {
            EXPECT_NEAR(c.value, value, 1e-15) << c.text;
            Float narrow = 0.0f;
            EXPECT_TRUE(list.GetAngleValue("angle", nullptr, narrow, result));
            EXPECT_EQ(static_cast<Float>(c.value), narrow);
        }
        else
        {
            EXPECT_EQ(-1.0, value);
            EXPECT_EQ("Failed to convert value \"" + std::string(c.text) +
                          "\" for attribute \"angle\" to an angle value.",
                      Errors(result));
            Bool failed = false;
            EXPECT_FALSE(list.GetAngleValue("angle", nullptr, value, failed));
            EXPECT_TRUE(failed);
        }
    }
    List list{{"angle", "3"}};
    Result result;
    Double value = 0.0;
    list.GetAngleValue("angle", nullptr, value, result);
    EXPECT_STREQ("Warning: no unit specified for attribute \"angle\" with value \"3\", should be either \"d\"/\"deg\" "
                 "for degrees or \"r\"/\"rad\" for radians. Assuming radians.",
                 result.GetWarningText(0).Begin());
    EXPECT_EQ(12, result.GetWarningCode(0));
}

TEST(AttributesTest, ColoursTakePostfixes)
{
    struct
    {
        const char* text;
        Bool ok;
        float red, green, blue, alpha;
    } cases[] = {
        {"ff0000h", true, 1, 0, 0, 1},
        {"80ff0000h", true, 1, 0, 0, 128 / 255.0f},
        {"255i,0i,0i", true, 1, 0, 0, 1},
        {"0.5f, 0.25f, 1f, 0.5f", true, 0.5f, 0.25f, 1, 0.5f},
        {"ffh,80h,0h", true, 1, 128 / 255.0f, 0, 1},
        {"1,0", false, 0, 0, 0, 0},
        {"1f,0f,0f,0f,0f", false, 0, 0, 0, 0},
        {"zzh", false, 0, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        List list{{"color", c.text}};
        Result result;
        Color color(-1, -1, -1, -1);
        TestSupport::PrintedToStderr([&]
                                     { EXPECT_EQ(c.ok, list.GetValue("color", nullptr, color, result)) << c.text; });
        if (c.ok)
        {
            EXPECT_FLOAT_EQ(c.red, color.red) << c.text;
            EXPECT_FLOAT_EQ(c.green, color.green) << c.text;
            EXPECT_FLOAT_EQ(c.blue, color.blue) << c.text;
            EXPECT_FLOAT_EQ(c.alpha, color.alpha) << c.text;
        }
        else
        {
            EXPECT_EQ(-1.0f, color.red);
            EXPECT_EQ("Failed to convert value \"" + std::string(c.text) + "\" for attribute \"color\" to Color.",
                      Errors(result));
        }
    }

    struct
    {
        const char* text;
        Bool ok;
        float value;
        UInt32 warnings;
    } components[] = {{"ffh", true, 1.0f, 0},
                      {"51i", true, 0.2f, 0},
                      {"0.5f", true, 0.5f, 0},
                      {"0.5", true, 0.5f, 1},
                      {"xi", false, 0, 0}};
    for (const auto& c : components)
    {
        List list{{"red", c.text}};
        Result result;
        Float value = -1.0f;
        EXPECT_EQ(c.ok, list.GetColorValue("red", nullptr, value, result)) << c.text;
        EXPECT_EQ(c.warnings, result.GetNumberOfWarnings()) << c.text;
        EXPECT_FLOAT_EQ(c.ok ? c.value : -1.0f, value) << c.text;
    }
}

TEST(AttributesTest, Lists)
{
    List list{{"ints", "1,,2"},      {"bad", "1,x,3"},  {"names", " a , b,,"}, {"empty", ""},
              {"angles", "90d, 1r"}, {"bits", "0,3,5"}, {"wide", "1,32"}};
    Result result;
    Array<SInt32> ints;
    ints.Add(9);
    ASSERT_TRUE(list.GetValues("ints", nullptr, ints, result, false));
    ASSERT_EQ(4, ints.GetCount());
    EXPECT_EQ(9, ints[0]);
    EXPECT_EQ(1, ints[1]);
    EXPECT_EQ(0, ints[2]);
    EXPECT_EQ(2, ints[3]);

    SInt32 buffer[2] = {-5, -5};
    UInt32 numRead = 0;
    ASSERT_TRUE(list.GetValuesByIndex(0, nullptr, buffer, 2, result, &numRead));
    EXPECT_EQ(1, buffer[0]);
    EXPECT_EQ(-5, buffer[1]);
    EXPECT_EQ(2u, numRead);

    ASSERT_FALSE(list.GetValues("bad", nullptr, ints, result, true));
    ASSERT_EQ(1, ints.GetCount());
    EXPECT_EQ("Failed to convert value \"x\" for attribute \"bad\" to SInt32", Errors(result));

    Array<String> names;
    ASSERT_TRUE(list.GetValues("names", nullptr, names, result, false));
    ASSERT_EQ(4, names.GetCount());
    EXPECT_STREQ("a", names[0].Begin());
    EXPECT_STREQ("b", names[1].Begin());
    ASSERT_TRUE(list.GetValues("empty", nullptr, names, result, false));
    EXPECT_EQ(0, names.GetCount());

    Array<Double> angles;
    ASSERT_TRUE(list.GetAngleValues("angles", nullptr, angles, result, true));
    ASSERT_EQ(2, angles.GetCount());
    EXPECT_DOUBLE_EQ(3.141592653589793 / 2, angles[0]);
    EXPECT_EQ(1.0, angles[1]);
    EXPECT_EQ(0u, result.GetNumberOfWarnings());

    UInt32 mask = 0x100;
    ASSERT_TRUE(list.GetBitsToSet("bits", nullptr, mask, result));
    EXPECT_EQ(0x129u, mask);
    Result wide;
    mask = 0;
    EXPECT_FALSE(list.GetBitsToSet("wide", nullptr, mask, wide));
    EXPECT_EQ(2u, mask);
    EXPECT_EQ("Bit number 32 out of range", Errors(wide));
}

TEST(AttributesTest, EnumerationNames)
{
    List list{{"component", "Green"}, {"exact", "GREEN"}, {"several", "RED, ALPHA,BLUE ,x"}};
    const auto& components = IEnums::GetEnum<IEnums::ColorComponent>();
    Result result;
    IEnums::ColorComponent value = IEnums::ColorComponent::RED;
    ASSERT_TRUE(list.GetEnumValue("component", nullptr, components, value, result));
    EXPECT_EQ(4u, static_cast<UInt32>(value));
    EXPECT_EQ("Failed to get enum value for name 'Green'", Errors(result));
    EXPECT_EQ(6, result.GetErrorCode(0));
    ASSERT_TRUE(list.GetEnumValue("exact", nullptr, components, value, result));
    EXPECT_EQ(IEnums::ColorComponent::GREEN, value);
    EXPECT_FALSE(list.GetEnumValue("absent", nullptr, components, value, result));

    Array<IEnums::ColorComponent> values;
    Result several;
    ASSERT_TRUE(list.GetEnumValues("several", nullptr, components, values, several, true));
    ASSERT_EQ(4, values.GetCount());
    EXPECT_EQ(IEnums::ColorComponent::ALPHA, values[1]);
    EXPECT_EQ(IEnums::ColorComponent::BLUE, values[2]);
    EXPECT_EQ(4u, static_cast<UInt32>(values[3]));
    EXPECT_EQ(1u, several.GetNumberOfErrors());
}

// Braces are expanded against the parameters object. Without an expression evaluator only attribute names can
// be answered, which is enough to pin the expansion itself.
TEST(AttributesTest, BracesNameParameters)
{
    List parameters{{"a", "2"}, {"width", "10"}, {"self", "{self}"}, {"ring1", "{ring2}"}, {"ring2", "{ring1}"}};
    struct
    {
        const char* value;
        Bool ok;
        const char* expanded;
        const char* error;
    } cases[] = {
        {"plain", true, "plain", ""},
        {"{a}{a}", true, "22", ""},
        {"x{ width }y", true, "x10y", ""},
        {"{{a}}", false, "{{a}}",
         "Failed to evaluate expression '2' | Failed to evaluate \"2\" in expression \"{{a}}\"."},
        {"abc}", true, "abc}", ""},
        {"{abc", false, "{abc", "Mismatched braces in value \"{abc\""},
        {"abc{", false, "abc{", "Mismatched braces in value \"abc{\""},
        {"{a}{", false, "{a}{", "Mismatched braces in value \"{a}{\""},
    };
    for (const auto& c : cases)
    {
        List list{{"v", c.value}};
        Result result;
        String value;
        EXPECT_EQ(c.ok, list.GetValue("v", &parameters, value, result)) << c.value;
        EXPECT_STREQ(c.expanded, value.Begin()) << c.value;
        EXPECT_EQ(c.error, Errors(result)) << c.value;
        EXPECT_EQ(c.ok ? 0 : 3, c.ok ? 0 : result.GetErrorCode(0));

        // Without a parameters object nothing is expanded.
        Result plain;
        EXPECT_TRUE(list.GetValue("v", nullptr, value, plain));
        EXPECT_STREQ(c.value, value.Begin());
    }

    // A value that refers to itself, directly or in a ring, stops at the nesting limit.
    for (const char* name : {"self", "ring1"})
    {
        Result result;
        String value;
        EXPECT_FALSE(parameters.GetValue(name, &parameters, value, result)) << name;
        EXPECT_NE(std::string::npos, Errors(result).find("Expressions nested deeper than 64 levels")) << name;
        Bool failed = false;
        TestSupport::PrintedToStderr([&] { EXPECT_FALSE(parameters.GetValue(name, &parameters, value, failed)); });
        EXPECT_TRUE(failed);
    }

    // The list answers its own attribute names without an evaluator; other texts fail without one.
    String result;
    Result report;
    EXPECT_TRUE(parameters.Evaluate("  width ", result, report));
    EXPECT_STREQ("10", result.Begin());
    EXPECT_FALSE(parameters.Evaluate("width + 1", result, report));
    EXPECT_EQ("Failed to evaluate expression 'width + 1'", Errors(report));
    Bool failed = false;
    EXPECT_FALSE(parameters.Evaluate("width + 1", result, failed));
    EXPECT_TRUE(failed);
}

// The failure text of each single-value type, in the Result form and printed by the flag form.
TEST(AttributesTest, ConversionFailureTextsOfEveryType)
{
    List list{{"v", "1x"}};
    struct Case
    {
        const char* type;
        std::function<Bool(Result&)> byResult;
        std::function<Bool(Bool&)> byFlag;
    };
    SInt32 s = 3;
    UInt32 u = 3;
    Float f = 3.0f;
    Double d = 3.0;
    Bool b = true;
    const Case cases[] = {
        {"SInt32", [&](Result& r) { return list.GetValue("v", nullptr, s, r); },
         [&](Bool& failed) { return list.GetValue("v", nullptr, s, failed); }},
        {"UInt32", [&](Result& r) { return list.GetValue("v", nullptr, u, r); },
         [&](Bool& failed) { return list.GetValue("v", nullptr, u, failed); }},
        {"Float", [&](Result& r) { return list.GetValue("v", nullptr, f, r); },
         [&](Bool& failed) { return list.GetValue("v", nullptr, f, failed); }},
        {"Double", [&](Result& r) { return list.GetValue("v", nullptr, d, r); },
         [&](Bool& failed) { return list.GetValue("v", nullptr, d, failed); }},
        {"Bool", [&](Result& r) { return list.GetValue("v", nullptr, b, r); },
         [&](Bool& failed) { return list.GetValue("v", nullptr, b, failed); }},
    };
    for (const Case& c : cases)
    {
        const std::string expected = std::string("Failed to convert value \"1x\" for attribute \"v\" to ") + c.type;
        Result result;
        EXPECT_FALSE(c.byResult(result)) << c.type;
        EXPECT_EQ(expected, Errors(result));
        EXPECT_EQ(5, result.GetErrorCode(0));

        Bool failed = false;
        const std::string printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(c.byFlag(failed)) << c.type; });
        EXPECT_TRUE(failed) << c.type;
        EXPECT_NE(std::string::npos, printed.find(expected)) << printed;
    }
    EXPECT_EQ(3, s);
    EXPECT_EQ(3u, u);
    EXPECT_EQ(3.0f, f);
    EXPECT_EQ(3.0, d);
    EXPECT_TRUE(b);
}

// The angle and colour-component flag forms fail quietly; their warnings print but leave the flag alone.
TEST(AttributesTest, AngleAndComponentFlagForms)
{
    List list{{"angle", "3 grad"}, {"red", "xi"}, {"bare", "0.5"}, {"bits", "2,40"}};
    Bool failed = false;
    Double angle = 7.0;
    Float red = 7.0f;
    EXPECT_EQ("", TestSupport::PrintedToStderr(
                      [&]
                      {
                          EXPECT_FALSE(list.GetAngleValue("angle", nullptr, angle, failed));
                          EXPECT_FALSE(list.GetColorValue("red", nullptr, red, failed));
                      }));
    EXPECT_TRUE(failed);
    EXPECT_EQ(7.0, angle);
    EXPECT_EQ(7.0f, red);

    failed = false;
    const std::string warnings = TestSupport::PrintedToStderr(
        [&]
        {
            EXPECT_TRUE(list.GetColorValue("bare", nullptr, red, failed));
            EXPECT_TRUE(list.GetAngleValue("bare", nullptr, angle, failed));
        });
    EXPECT_FALSE(failed);
    EXPECT_EQ(0.5f, red);
    EXPECT_EQ(0.5, angle);
    EXPECT_NE(std::string::npos, warnings.find("Warning: no type specified for attribute \"bare\" with value "
                                               "\"0.5\", use postfix 'f' for float, 'i' for integer, or 'h' for "
                                               "hex. Assuming float."));
    EXPECT_NE(std::string::npos, warnings.find("Warning: no unit specified for attribute \"bare\""));

    UInt32 mask = 0;
    EXPECT_NE(std::string::npos,
              TestSupport::PrintedToStderr([&] { EXPECT_FALSE(list.GetBitsToSet("bits", nullptr, mask, failed)); })
                  .find("Bit number 40 out of range"));
    EXPECT_TRUE(failed);
    EXPECT_EQ(4u, mask);
}

// A buffer read that fails keeps the elements before the failing piece and leaves the count alone.
TEST(AttributesTest, BufferReadsStopAtTheFailingPiece)
{
    List list{{"v", "1.5, 2.5, x, 4"}, {"angles", "90d,,oops"}, {"short", "1,2,3"}};
    Result result;
    Float values[4] = {-1, -1, -1, -1};
    UInt32 numRead = 99;
    EXPECT_FALSE(list.GetValuesByIndex(0, nullptr, values, 4, result, &numRead));
    EXPECT_EQ(1.5f, values[0]);
    EXPECT_EQ(2.5f, values[1]);
    EXPECT_EQ(-1.0f, values[2]);
    EXPECT_EQ(99u, numRead);
    EXPECT_EQ("Failed to convert value \"x\" for attribute \"v\" to Float", Errors(result));

    // Angle lists report under their output type and give no missing-unit warning.
    Result angleResult;
    Double angles[3] = {-1, -1, -1};
    EXPECT_FALSE(list.GetAngleValuesByIndex(1, nullptr, angles, 3, angleResult, &numRead));
    EXPECT_DOUBLE_EQ(3.141592653589793 / 2, angles[0]);
    EXPECT_EQ(-1.0, angles[1]);
    EXPECT_EQ("Failed to convert value \"oops\" for attribute \"angles\" to Double", Errors(angleResult));
    EXPECT_EQ(0u, angleResult.GetNumberOfWarnings());

    // Pieces beyond the capacity are ignored.
    SInt32 two[2] = {0, 0};
    EXPECT_TRUE(list.GetValuesByIndex(2, nullptr, two, 2, result, &numRead));
    EXPECT_EQ(2u, numRead);
    EXPECT_EQ(2, two[1]);
}

TEST(AttributesTest, PairsAndCopies)
{
    const Char* pairs[] = {"a", "1", "b.c", nullptr, "d", "4", nullptr, "ignored"};
    Attributes list(pairs);
    ASSERT_EQ(4u, list.GetNumberOfAttributes());
    EXPECT_STREQ("", list.GetFullAttributeValue(2));
    EXPECT_STREQ("4", list.GetFullAttributeValue(3));

    List parameters{{"p", "1"}};
    list.AddParameters(&parameters);
    Result result;
    SInt32 value = 0;
    ASSERT_TRUE(list.GetValue("a", nullptr, value, result));

    // A full copy takes every entry with a value, whether used or not, and starts unused.
    Attributes copy(list, false);
    ASSERT_EQ(4u, copy.GetNumberOfAttributes());
    EXPECT_STREQ("b.c", copy.GetFullAttributeName(2).Begin());
    EXPECT_FALSE(copy.IsAttributeUsed(0));
    EXPECT_EQ(&parameters, copy.GetParameters(0));

    EXPECT_TRUE(copy.Clear());
    EXPECT_EQ(0u, copy.GetNumberOfParameters());
    EXPECT_EQ(0u, copy.GetNumberOfUnusedAttributes());
}

TEST(AttributesTest, OutOfRangeIndexes)
{
    List list{{"a", "1"}};
    Result result;
    String value("kept");
    const std::string printed = TestSupport::PrintedToStderr(
        [&]
        {
            EXPECT_FALSE(list.GetValueByIndex(5, nullptr, value, result));
            EXPECT_TRUE(list.GetFullAttributeName(5).GetLength() == 0);
        });
    EXPECT_NE(std::string::npos, printed.find("Index out of range"));
    EXPECT_FALSE(result.HasErrors());
    EXPECT_STREQ("kept", value.Begin());
    EXPECT_EQ(nullptr, list.GetFullAttributeValue(5));
    EXPECT_EQ(nullptr, list.GetParameters(0));
}
} // namespace
} // namespace Vesk::Util
