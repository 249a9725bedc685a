#include "engine/resource/evaluator_value.h"
#include "engine/resource/evaluator_variables.h"

#include "engine/base/attributes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Vesk::Util
{
namespace
{
using Value = EvaluatorValue;

TEST(EvaluatorValueTest, TextTyping)
{
    struct
    {
        const char* text;
        UInt32 type;
        UInt32 validTypes;
        double number;
    } cases[] = {
        {"42", Value::TYPE_SINT32, 15, 42},
        {"-42", Value::TYPE_SINT32, 15, -42},
        {" 42", Value::TYPE_SINT32, 15, 42},
        {"42 apples", Value::TYPE_SINT32, 15, 42},
        {"4.5", Value::TYPE_DOUBLE, 15, 4.5},
        {"1.5f", Value::TYPE_DOUBLE, 15, 1.5},
        {"2147483648", Value::TYPE_DOUBLE, 15, 2147483648.0},
        {"yes", Value::TYPE_BOOL, 15, 1},
        {" ON ", Value::TYPE_BOOL, 15, 1},
        {" na ", Value::TYPE_BOOL, 15, 0},
        {"1", Value::TYPE_SINT32, 15, 1},
        {"abc", Value::TYPE_STRING, 8, 0},
        {"1.5x", Value::TYPE_STRING, 8, 0},
        {"12.", Value::TYPE_DOUBLE, 15, 12},
    };
    for (const auto& c : cases)
    {
        Value value;
        value.SetString(String(c.text), false);
        EXPECT_EQ(c.type, value.GetType()) << c.text;
        EXPECT_EQ(c.validTypes, value.GetValidTypes()) << c.text;
        EXPECT_STREQ(c.text, value.GetString().Begin());
        if (c.validTypes == 15)
        {
            EXPECT_EQ(c.number, value.GetDouble()) << c.text;
        }
        Value kept;
        kept.SetString(String(c.text), true);
        EXPECT_EQ(Value::TYPE_STRING, kept.GetType()) << c.text;
        EXPECT_EQ(c.validTypes, kept.GetValidTypes()) << c.text;
    }

    Value empty;
    empty.SetString(String(), false);
    EXPECT_EQ(Value::TYPE_STRING, empty.GetType());
    EXPECT_EQ(8u, empty.GetValidTypes());

    Value same;
    same.SetString(String("7"), false);
    ASSERT_TRUE(same.ConvertTo(Value::TYPE_DOUBLE));
    same.SetString(String("7.000000"), false); // the text it holds: nothing changes
    EXPECT_EQ(Value::TYPE_DOUBLE, same.GetType());
}

TEST(EvaluatorValueTest, Conversions)
{
    struct
    {
        double from;
        SInt32 to;
    } truncations[] = {
        {2.9, 2}, {-2.9, -2}, {3e10, -2147483647 - 1}, {-3e10, -2147483647 - 1}, {0.0 / 0.0, -2147483647 - 1}};
    for (const auto& t : truncations)
    {
        Value value;
        value.SetDouble(t.from);
        ASSERT_TRUE(value.ConvertTo(Value::TYPE_SINT32));
        EXPECT_EQ(t.to, value.GetSInt32()) << t.from;
    }

    Value text;
    text.SetString(String("abc"), false);
    EXPECT_FALSE(text.ConvertTo(Value::TYPE_DOUBLE));
    EXPECT_EQ(Value::TYPE_STRING, text.GetType());
    EXPECT_STREQ("abc", text.GetString().Begin());

    Value half;
    half.SetDouble(0.5);
    ASSERT_TRUE(half.ConvertTo(Value::TYPE_STRING));
    EXPECT_STREQ("0.500000", half.GetString().Begin());

    Value padded;
    padded.SetString(String("007"), false);
    ASSERT_TRUE(padded.ConvertTo(Value::TYPE_STRING));
    EXPECT_EQ(Value::TYPE_STRING, padded.GetType());
    EXPECT_STREQ("7", padded.GetString().Begin());

    Value nan;
    nan.SetDouble(0.0 / 0.0);
    ASSERT_TRUE(nan.ConvertTo(Value::TYPE_BOOL));
    EXPECT_TRUE(nan.GetBool());

    Value none;
    EXPECT_FALSE(none.ConvertTo(Value::TYPE_STRING));
    EXPECT_FALSE(none.ConvertTo(Value::TYPE_NONE));
}

TEST(EvaluatorValueTest, CommonTypes)
{
    Value one;
    one.SetSInt32(1);
    Value oneHalf;
    oneHalf.SetDouble(1.5);
    EXPECT_EQ(Value::TYPE_DOUBLE, Value::GetCommonType(one, oneHalf));
    EXPECT_STREQ("1.000000", one.GetString().Begin());

    Value three[3];
    three[0].SetSInt32(1);
    three[1].SetDouble(2.5);
    three[2].SetSInt32(3);
    EXPECT_EQ(Value::TYPE_DOUBLE, Value::GetCommonType(three, 3));
    EXPECT_EQ(Value::TYPE_DOUBLE, three[2].GetType());

    Value none[2];
    EXPECT_EQ(Value::TYPE_NONE, Value::GetCommonType(none[0], none[1]));

    Value flag;
    flag.SetBool(true);
    Value word;
    word.SetString(String("x"), false);
    EXPECT_EQ(Value::TYPE_STRING, Value::GetCommonType(flag, word));
    EXPECT_STREQ("true", flag.GetString().Begin());

    Value letters[3];
    letters[0].SetString(String("a"), false);
    letters[1].SetSInt32(1);
    letters[2].SetDouble(2.0);
    EXPECT_FALSE(Value::ConvertAll(Value::TYPE_DOUBLE, letters, 3));
    EXPECT_FALSE(Value::ConvertAll(Value::TYPE_DOUBLE, letters, 0));
}

TEST(EvaluatorVariablesTest, SetsFromListsAndRefresh)
{
    Attributes list;
    list.AddAttribute(String("a"), String("1"));
    list.AddAttribute(String("pos.x"), String("2.5"));
    EvaluatorVariables set(static_cast<const IAttributes*>(&list));
    ASSERT_EQ(3, set.GetCount()); // "pos" is an entry without value
    ASSERT_NE(nullptr, set.Find(String("pos.x")));
    EXPECT_EQ(2.5, set.Find(String("pos.x"))->GetDouble());
    EXPECT_EQ(nullptr, set.Find(String("x")));
    EXPECT_EQ(nullptr, set.Create(String("local")));

    list.SetAttributeValue(String("a"), String("5"));
    EXPECT_TRUE(set.Refresh());
    EXPECT_EQ(5, set.Find(String("a"))->GetSInt32());
    list.AddAttribute(String("b"), String("1"));
    list.SetAttributeValue(String("a"), String("6"));
    EXPECT_FALSE(set.Refresh());
    EXPECT_EQ(5, set.Find(String("a"))->GetSInt32());

    EvaluatorVariables locals;
    EvaluatorValue* created = locals.Create(String("t"));
    ASSERT_NE(nullptr, created);
    EXPECT_FALSE(created->HasValue());
    EXPECT_EQ(nullptr, locals.Create(String("t")));

    EvaluatorVariables empty(static_cast<const IAttributes*>(nullptr));
    EXPECT_EQ(0, empty.GetCount());
}

TEST(EvaluatorVariablesTest, BuiltInConstants)
{
    const EvaluatorVariables& constants = EvaluatorVariables::GetBuiltInConstants();
    EXPECT_EQ(45, constants.GetCount());
    const EvaluatorValue* pi = constants.Find(String("PI"));
    ASSERT_NE(nullptr, pi);
    EXPECT_EQ(EvaluatorValue::TYPE_DOUBLE, pi->GetType());
    EXPECT_EQ(3.141592653589793, pi->GetDouble());
    EXPECT_STREQ("3.141593", pi->GetString().Begin());
    EXPECT_EQ(pi->GetDouble(), constants.Find(String("Vesk::Math::PI"))->GetDouble());
    EXPECT_EQ(25.4, constants.Find(String("Math::INCHES_TO_MM"))->GetDouble());
}
// Every constant under its three names, against the closed form it stands for.
TEST(EvaluatorVariablesTest, BuiltInConstantsAgainstClosedForms)
{
    const double pi = std::acos(-1.0);
    const struct
    {
        const char* name;
        double value;
    } constants[] = {
        {"E", std::exp(1.0)},       {"PI", pi},
        {"TWO_PI", 2 * pi},         {"HALF_PI", pi / 2},
        {"INV_PI", 1 / pi},         {"INV_TWO_PI", 1 / (2 * pi)},
        {"INV_HALF_PI", 2 / pi},    {"DEG_TO_RAD", pi / 180},
        {"RAD_TO_DEG", 180 / pi},   {"MM_TO_CM", 0.1},
        {"CM_TO_MM", 10.0},         {"MM_TO_INCHES", 1 / 25.4},
        {"CM_TO_INCHES", 1 / 2.54}, {"INCHES_TO_MM", 25.4},
        {"INCHES_TO_CM", 2.54},
    };
    const EvaluatorVariables& set = EvaluatorVariables::GetBuiltInConstants();
    for (const auto& constant : constants)
    {
        for (const std::string prefix : {"Vesk::Math::", "Math::", ""})
        {
            const std::string name = prefix + constant.name;
            const EvaluatorValue* value = set.Find(String(name.c_str()));
            ASSERT_NE(nullptr, value) << name;
            EXPECT_EQ(EvaluatorValue::TYPE_DOUBLE, value->GetType()) << name;
            EXPECT_DOUBLE_EQ(constant.value, value->GetDouble()) << name;
        }
    }
}
} // namespace
} // namespace Vesk::Util
