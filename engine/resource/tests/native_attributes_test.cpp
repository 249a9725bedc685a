#include "engine/base/attributes.h"
#include "engine/resource/evaluator.h"
#include "engine/resource/native_attributes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
struct Entry
{
    UInt32 level;
    SInt32 parent;
    const char* name;
    const char* value; // null: the record only groups sub-attributes
};

void Put32(std::vector<UInt8>& out, UInt32 value)
{
    for (int i = 0; i < 4; ++i)
    {
        out.push_back(static_cast<UInt8>(value >> (8 * i)));
    }
}

// The tables of a graph in file form, with one node whose attributes are the entries (after one record that
// belongs to another node, so that the node's first record is not 0).
class Node
{
public:
    explicit Node(std::vector<Entry> entries)
    {
        auto addString = [this](const char* text)
        {
            Put32(offsets, static_cast<UInt32>(text_.size()));
            text_.append(text);
            text_.push_back('\0');
            return static_cast<SInt32>(count++);
        };
        entries.insert(entries.begin(), Entry{0, -1, "other", "node"});
        for (const Entry& e : entries)
        {
            Put32(records, e.level);
            Put32(records, String(e.name).GetHashValue());
            Put32(records, static_cast<UInt32>(e.parent));
            Put32(records, static_cast<UInt32>(addString(e.name)));
            Put32(records, e.value == nullptr ? 0xFFFFFFFFu : static_cast<UInt32>(addString(e.value)));
        }
        tables = NativeAttributeTables(records.data(), static_cast<UInt32>(entries.size()), offsets.data(), count,
                                       text_.data(), static_cast<UInt32>(text_.size()));
        attributes.Init(&tables, 1, static_cast<UInt32>(entries.size() - 1));
    }
    Node(const Node&) = delete;

    std::vector<UInt8> records;
    std::vector<UInt8> offsets;
    std::string text_;
    UInt32 count = 0;
    NativeAttributeTables tables;
    NativeAttributes attributes;
};
} // namespace

TEST(NativeAttributes, NodeWithoutAttributesAnswersNothing)
{
    NativeAttributes empty;
    Result result;
    SInt32 value = 5;
    EXPECT_EQ(empty.GetNumberOfAttributes(), 0u);
    EXPECT_EQ(empty.FindAttribute("a"), -1);
    EXPECT_FALSE(empty.GetValueByIndex(0, nullptr, value, result));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(result.IsClean());
    EXPECT_EQ(empty.GetAttributeName(0, 0), nullptr);
    EXPECT_EQ(std::string(empty.GetFullAttributeName(0).Begin()), "");
}

TEST(NativeAttributes, RecordsAndTheirAncestors)
{
    // light (group) -> color (group) -> red = 1f; light.on = yes; name = lamp
    Node node({{0, -1, "light", nullptr},
               {1, 0, "color", nullptr},
               {2, 1, "red", "1f"},
               {1, 0, "on", "yes"},
               {0, -1, "name", "lamp"}});
    const NativeAttributes& a = node.attributes;
    ASSERT_EQ(a.GetNumberOfAttributes(), 5u);
    EXPECT_EQ(std::string(a.GetFullAttributeName(2).Begin()), "light.color.red");
    EXPECT_STREQ(a.GetAttributeName(2, 0), "light");
    EXPECT_STREQ(a.GetAttributeName(2, 1), "color");
    EXPECT_STREQ(a.GetAttributeName(2, 2), "red");
    EXPECT_EQ(a.GetAttributeName(2, 3), nullptr);
    EXPECT_EQ(a.GetAttributeName(3, 2), nullptr);
    EXPECT_EQ(a.GetAttributeHash(2, 1), String("color").GetHashValue());
    EXPECT_EQ(a.GetAttributeHash(9, 0), 0u);
    EXPECT_STREQ(a.GetAttributeValue(2, 2), "1f");
    EXPECT_EQ(a.GetAttributeValue(2, 0), nullptr);
    EXPECT_EQ(a.GetAttributeParent(2), 1);
    EXPECT_EQ(a.GetAttributeLevel(2), 2u);

    // A grouping record carries no value and reads silently as nothing.
    EXPECT_FALSE(a.HasAttributeValue(0));
    EXPECT_EQ(a.GetFullAttributeValue(0), nullptr);
    Result result;
    String text("unchanged");
    EXPECT_FALSE(a.GetValueByIndex(0, nullptr, text, result));
    EXPECT_TRUE(result.IsClean());

    // Only plain attributes are found by name; dotted paths are not offered.
    EXPECT_EQ(a.FindAttribute("name"), 4);
    EXPECT_EQ(a.FindAttribute("color"), -1);
    EXPECT_EQ(a.FindAttribute(nullptr), -1);
    EXPECT_EQ(a.GetAttributeIndex("light.color"), -1);

    // The read-only list refuses changes and keeps no usage marks.
    NativeAttributes& writable = node.attributes;
    EXPECT_FALSE(writable.AddAttribute("x", "1"));
    EXPECT_FALSE(writable.SetAttributeValue("name", "x"));
    EXPECT_FALSE(writable.Clear());
    EXPECT_TRUE(a.IsAttributeUsed(1));
    Array<String> unused;
    EXPECT_FALSE(a.GetUnusedAttributeNames(unused));
    EXPECT_EQ(a.GetNumberOfUnusedAttributes(), 0u);

    // By-name readers come from the base: find, then read by index.
    Bool failed = false;
    String name;
    EXPECT_TRUE(a.GetValue("name", nullptr, name, failed));
    EXPECT_EQ(std::string(name.Begin()), "lamp");
    EXPECT_FALSE(a.GetValue("missing", nullptr, name, failed));
    EXPECT_FALSE(failed);
}

TEST(NativeAttributes, SingleValuesFollowTheTextRules)
{
    struct Case
    {
        const char* text;
        Bool ok;
        double expected;
    };
    const Case sint[] = {{"12", true, 12},   {"12.7", true, 12}, {"12 px", true, 12}, {"-4", true, -4},
                         {"0x10", false, 0}, {"12px", false, 0}, {"", false, 0}};
    for (const Case& c : sint)
    {
        Node node({{0, -1, "n", c.text}});
        SInt32 value = 99;
        Result result;
        EXPECT_EQ(node.attributes.GetValueByIndex(0, nullptr, value, result), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? static_cast<SInt32>(c.expected) : 99) << c.text;
        if (!c.ok)
        {
            ASSERT_EQ(result.GetNumberOfErrors(), 1u) << c.text;
            EXPECT_EQ(result.GetErrorCode(0), 5);
            EXPECT_EQ(std::string(result.GetErrorText(0).Begin()),
                      "Failed to convert value \"" + std::string(c.text) + "\" for attribute \"n\" to SInt32");
        }
    }
    const Case bools[] = {{"Yes", true, 1}, {" ON ", true, 1}, {"2", true, 1},     {"0", true, 0},
                          {"naa", true, 0}, {"jo", true, 1},   {"maybe", false, 0}};
    for (const Case& c : bools)
    {
        Node node({{0, -1, "b", c.text}});
        Bool value = false;
        Bool failed = false;
        EXPECT_EQ(node.attributes.GetValueByIndex(0, nullptr, value, failed), c.ok) << c.text;
        EXPECT_EQ(failed, !c.ok) << c.text;
        if (c.ok)
        {
            EXPECT_EQ(value, c.expected != 0) << c.text;
        }
    }
    const Case floats[] = {{"1.5", true, 1.5}, {"1.5f", true, 1.5}, {"1.5 m", true, 1.5}, {"1.5x", false, 0}};
    for (const Case& c : floats)
    {
        Node node({{0, -1, "f", c.text}});
        Double value = 0;
        Result result;
        EXPECT_EQ(node.attributes.GetValueByIndex(0, nullptr, value, result), c.ok) << c.text;
        if (c.ok)
        {
            EXPECT_DOUBLE_EQ(value, c.expected);
        }
    }
}

TEST(NativeAttributes, AnglesAndColourComponents)
{
    const double rightAngle = std::acos(0.0);
    for (const char* text : {"90deg", "90 D", "1.5707963r"})
    {
        Node node({{0, -1, "a", text}});
        Double value = 0;
        Result result;
        ASSERT_TRUE(node.attributes.GetAngleValueByIndex(0, nullptr, value, result)) << text;
        EXPECT_NEAR(value, rightAngle, 1e-7) << text;
        EXPECT_TRUE(result.IsClean()) << text;
    }
    {
        Node node({{0, -1, "a", "90"}});
        Float value = 0;
        Result result;
        ASSERT_TRUE(node.attributes.GetAngleValueByIndex(0, nullptr, value, result));
        EXPECT_FLOAT_EQ(value, 90.0f);
        ASSERT_EQ(result.GetNumberOfWarnings(), 1u);
        EXPECT_EQ(result.GetWarningCode(0), 12);
    }
    {
        Node node({{0, -1, "a", "90grad"}});
        Double value = 0;
        Result result;
        EXPECT_FALSE(node.attributes.GetAngleValueByIndex(0, nullptr, value, result));
        EXPECT_EQ(std::string(result.GetErrorText(0).Begin()),
                  "Failed to convert value \"90grad\" for attribute \"a\" to an angle value.");
        Bool failed = false;
        EXPECT_FALSE(node.attributes.GetAngleValueByIndex(0, nullptr, value, failed));
        EXPECT_TRUE(failed);
    }
    struct Component
    {
        const char* text;
        float expected;
    } components[] = {{"255i", 1.0f}, {"ffh", 1.0f}, {"128i", 128.0f / 255.0f}, {"0.25f", 0.25f}};
    for (const Component& c : components)
    {
        Node node({{0, -1, "c", c.text}});
        Float value = 0;
        Result result;
        ASSERT_TRUE(node.attributes.GetColorValueByIndex(0, nullptr, value, result)) << c.text;
        EXPECT_FLOAT_EQ(value, c.expected) << c.text;
    }
}

TEST(NativeAttributes, Colours)
{
    struct Case
    {
        const char* text;
        Bool ok;
        float r, g, b, a;
    } cases[] = {
        {"ff0000h", true, 1, 0, 0, 1},
        {"80ff0000h", true, 1, 0, 0, 128.0f / 255.0f},
        {"1f,0f,0f", true, 1, 0, 0, 1},
        {"1f,0f", false, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        Node node({{0, -1, "color", c.text}});
        Color color(0, 0, 0, 0);
        Result result;
        EXPECT_EQ(node.attributes.GetValueByIndex(0, nullptr, color, result), c.ok) << c.text;
        if (c.ok)
        {
            EXPECT_FLOAT_EQ(color.red, c.r);
            EXPECT_FLOAT_EQ(color.green, c.g);
            EXPECT_FLOAT_EQ(color.blue, c.b);
            EXPECT_FLOAT_EQ(color.alpha, c.a);
        }
        else
        {
            EXPECT_EQ(std::string(result.GetErrorText(result.GetNumberOfErrors() - 1).Begin()),
                      "Failed to convert value \"1f,0f\" for attribute \"color\" to Color.");
        }
    }
}

TEST(NativeAttributes, Lists)
{
    Node gaps({{0, -1, "l", "1,,3"}});
    Result result;
    Array<SInt32> array;
    ASSERT_TRUE(gaps.attributes.GetValuesByIndex(0, nullptr, array, result, true));
    ASSERT_EQ(array.GetCount(), 3);
    EXPECT_EQ(array[0], 1);
    EXPECT_EQ(array[1], 0);
    EXPECT_EQ(array[2], 3);

    Float buffer[4] = {7, 7, 7, 7};
    UInt32 read = 0;
    ASSERT_TRUE(gaps.attributes.GetValuesByIndex(0, nullptr, buffer, 4, result, &read));
    EXPECT_EQ(read, 3u);
    EXPECT_FLOAT_EQ(buffer[0], 1);
    EXPECT_FLOAT_EQ(buffer[1], 7);
    EXPECT_FLOAT_EQ(buffer[2], 3);
    EXPECT_FLOAT_EQ(buffer[3], 7);

    UInt32 bits = 0x100;
    ASSERT_TRUE(gaps.attributes.GetBitsToSetByIndex(0, nullptr, bits, result));
    EXPECT_EQ(bits, 0x10Bu);

    Node three({{0, -1, "l", "4,5,6"}});
    SInt32 small[2] = {0, 0};
    ASSERT_TRUE(three.attributes.GetValuesByIndex(0, nullptr, small, 2, result, &read));
    EXPECT_EQ(read, 2u);
    EXPECT_EQ(small[0], 4);
    EXPECT_EQ(small[1], 5);

    Node append({{0, -1, "l", "8,9"}});
    Array<SInt32> kept;
    kept.Add(7);
    ASSERT_TRUE(append.attributes.GetValuesByIndex(0, nullptr, kept, result, false));
    EXPECT_EQ(kept.GetCount(), 3);
    EXPECT_EQ(kept[2], 9);

    Node bad({{0, -1, "l", "8,x,9"}});
    Array<SInt32> partial;
    partial.Add(7);
    Result failure;
    EXPECT_FALSE(bad.attributes.GetValuesByIndex(0, nullptr, partial, failure, false));
    ASSERT_EQ(partial.GetCount(), 2);
    EXPECT_EQ(partial[1], 8);
    EXPECT_EQ(std::string(failure.GetErrorText(0).Begin()),
              "Failed to convert value \"x\" for attribute \"l\" to SInt32");

    Node strings({{0, -1, "l", " a , b "}});
    Array<String> texts;
    texts.Add(String("old"));
    ASSERT_TRUE(strings.attributes.GetValuesByIndex(0, nullptr, texts, result, false));
    ASSERT_EQ(texts.GetCount(), 2);
    EXPECT_EQ(std::string(texts[1].Begin()), "b");

    Node empty({{0, -1, "l", ""}});
    Array<Double> none;
    ASSERT_TRUE(empty.attributes.GetValuesByIndex(0, nullptr, none, result, true));
    EXPECT_EQ(none.GetCount(), 0);

    Node outOfRange({{0, -1, "bits", "1,32"}});
    UInt32 mask = 0;
    Result range;
    EXPECT_FALSE(outOfRange.attributes.GetBitsToSetByIndex(0, nullptr, mask, range));
    EXPECT_EQ(mask, 2u);
    EXPECT_EQ(std::string(range.GetErrorText(0).Begin()), "Bit number 32 out of range");

    Node angles({{0, -1, "l", "180deg,90"}});
    Array<Double> radians;
    ASSERT_TRUE(angles.attributes.GetAngleValuesByIndex(0, nullptr, radians, result, true));
    EXPECT_NEAR(radians[0], 2 * std::acos(0.0), 1e-12);
    EXPECT_DOUBLE_EQ(radians[1], 90.0);
}

TEST(NativeAttributes, ExpressionsAreEvaluatedAgainstTheParameters)
{
    Util::Evaluator::Install();
    Util::Attributes parameters;
    parameters.AddAttribute(String("replication"), String("3"));
    Node node({{0, -1, "count", "{replication*2}"}, {0, -1, "broken", "{replication"}});
    SInt32 value = 0;
    Result result;
    ASSERT_TRUE(node.attributes.GetValueByIndex(0, &parameters, value, result));
    EXPECT_EQ(value, 6);

    // Without parameters the text stays as it is and fails as a number.
    EXPECT_FALSE(node.attributes.GetValueByIndex(0, nullptr, value, result));

    // A failed evaluation leaves the string reader's output holding the unevaluated text.
    String text;
    Bool failed = false;
    EXPECT_FALSE(node.attributes.GetValueByIndex(1, &parameters, text, failed));
    EXPECT_TRUE(failed);
    EXPECT_EQ(std::string(text.Begin()), "{replication");
}

TEST(NativeAttributes, DamagedTablesReadAsNothing)
{
    // A record whose parent points at itself and whose value index lies past the table, a name in the text's
    // unterminated tail, and a count larger than the records.
    std::vector<UInt8> records;
    for (UInt32 field : {2u, 0u, 0u, 0u, 7u, 0u, 0u, 0xFFFFFFFFu, 1u, 0u})
    {
        Put32(records, field);
    }
    std::vector<UInt8> offsets;
    Put32(offsets, 0);
    Put32(offsets, 2);
    const char text[] = {'a', '\0', 'b'};
    NativeAttributeTables tables(records.data(), 2, offsets.data(), 2, text, sizeof(text));
    NativeAttributes a;
    a.Init(&tables, 0, 5);
    EXPECT_EQ(a.GetAttributeName(0, 0), nullptr);
    EXPECT_EQ(a.GetFullAttributeValue(0), nullptr);
    EXPECT_STREQ(a.GetFullAttributeValue(1), "a");
    EXPECT_EQ(a.GetAttributeName(1, 0), nullptr);
    EXPECT_EQ(a.GetAttributeName(4, 0), nullptr);
    // The parent loop ends after at most one step per record of the node.
    EXPECT_LE(a.GetFullAttributeName(0).GetLength(), 2 * 6);
}
