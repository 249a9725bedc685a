#include "engine/resource/evaluator.h"

#include "engine/base/attributes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace Vesk::Util
{
namespace
{
struct Case
{
    const char* expression;
    const char* result; // null: the evaluation fails
};

// Evaluates one text with a fresh evaluator over a small attribute list.
Bool Evaluate(const char* expression, String& result)
{
    const char* pairs[] = {"width", "10", "half", "0.5", "name", "box", "PI", "3", nullptr};
    Attributes list(pairs);
    Evaluator evaluator;
    evaluator.AddConstants(&list);
    return evaluator.Evaluate(String(expression), result);
}

void ExpectCases(const Case* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        String result("untouched");
        const Bool ok = Evaluate(cases[i].expression, result);
        if (cases[i].result == nullptr)
        {
            EXPECT_FALSE(ok) << cases[i].expression << " gave " << result.Begin();
        }
        else
        {
            EXPECT_TRUE(ok) << cases[i].expression;
            EXPECT_STREQ(cases[i].result, result.Begin()) << cases[i].expression;
        }
    }
}

TEST(EvaluatorTest, LiteralsAreTypedByContent)
{
    const Case cases[] = {
        {"7", "7"},
        {"'7'", "7"},
        {"' 7'", "7"},
        {"'007'", "7"},
        {"1.5", "1.500000"},
        {"'1.50'", "1.500000"},
        {".5", "0.500000"},
        {"5.", "5.000000"},
        {"'Yes'", "true"},
        {"'true'", "true"},
        {"'abc'", "abc"},
        {"''", ""},
        {"'a' + 1", "a1"},
        {"'1' + 'a'", "1a"},
        {"'1' + '2'", "3"},
        {"'5 apples' + 1", "6"},
        {"2147483647", "2147483647"},
        {"2147483648", "2147483648.000000"},
    };
    ExpectCases(cases, std::size(cases));
}

TEST(EvaluatorTest, OperatorsAndPrecedence)
{
    const Case cases[] = {
        {"1 + 2", "3"},
        {"7 / 2", "3"},
        {"7 / 2.0", "3.500000"},
        {"-7 % 2", "-1"},
        {"7.5 % 2", "1.500000"},
        {"2 * PI", "6.283185"},
        {"1 + 2 * 3", "7"},
        {"(1 + 2) * 3", "9"},
        {"((1))", "1"},
        {"8 / 4 / 2", "1"},
        {"2 - 3 * -4", "14"},
        {"-3 - 2", "-5"},
        {"1 - -2", "3"},
        {"--2", "2"},
        {"+2", "2"},
        {"1 < 2", "true"},
        {"2 <= 1", "false"},
        {"3 > 2 > 1", "false"},
        {"1 < 2 == 1", "true"},
        {"(1 < 2) == (1 < 2)", "true"},
        {"'10' < '9'", "false"},
        {"'abc' < 'abd'", "true"},
        {"'a' < 'B'", "false"},
        {"'ab' > 'a'", "true"},
        {"0.0 / 0.0 != 0.0 / 0.0", "true"},
        {"0.0 / 0.0 == 0.0 / 0.0", "false"},
        {"(1 < 2) + (1 < 2)", "2.000000"},
        {"-(1 < 2)", "-1.000000"},
        {"~1", "-2"},
        {"!0", "true"},
        {"!!2", "true"},
        {"!-1", "false"},
        {"~-1", "0"},
        {"6 & 3", "2"},
        {"6 | 3", "7"},
        {"6 ^ 3", "5"},
        {"1 << 33", "2"},
        {"-8 >> 1", "-4"},
        {"1 && 0", "false"},
        {"1 || 0", "true"},
        {"1 ^^ 1", "false"},
        {"0 || 1 && 0", "false"},
        {"2147483647 + 1", "-2147483648"},
        {"-2147483647 - 2", "2147483647"},
        {"65536 * 65536", "0"},
        {"-(-2147483647 - 1)", "-2147483648"},
        {"x = 5; x * 2", "10"},
        {"a = b = 3; a + b", "6"},
        {"(a = 2) * a", "4"},
        {"1; 2; 3", "3"},
        {"width * half", "5.000000"},
        {"name + '.png'", "box.png"},
        {"1 # comment\n + 1", "2"},
    };
    ExpectCases(cases, std::size(cases));
}

TEST(EvaluatorTest, EvaluationFailures)
{
    const Case cases[] = {
        {"7 / 0", nullptr},
        {"7 % 0", nullptr},
        {"(-2147483647 - 1) / -1", nullptr},
        {"(-2147483647 - 1) % -1", nullptr},
        {"true", nullptr},
        {"undefined + 1", nullptr},
        // A variable without a value compares with nothing, Booleans included.
        {"undefined == (1 > 2)", nullptr},
        {"(1 < 2) != undefined", nullptr},
        {"undefined < (1 < 2)", nullptr},
        {"'abc' * 2", nullptr},
        {"'abc' & 1", nullptr},
        {"!'abc'", nullptr},
        // Texts may not grow without bound.
        {"t = 'xxxxxxxxxxxxxxxx'; t = t + t; t = t + t; t = t + t; t = t + t; t = t + t; t = t + t; t = t + t; "
         "t = t + t; t = t + t; t = t + t; t = t + t; t = t + t; t = t + t; t = t + t; t = t + t; t = t + t; "
         "t = t + t",
         nullptr},
        {"t = 'xxxxxxxxxxxxxxxx'; t = t + t; t = t + t; t = t + t; t = t + t; t = t + t; t = t + t; t = t + t; "
         "t = t + t; t = t + t; t = t + t; t = t + t; t = t + t; t = t + t; t = t + t; t = t + t; t = t + t; "
         "String::GetLength(t)",
         "1048576"},
        {"String::Replace(String::Replace(String::Replace(String::Replace(String::Replace('xxxxxxxx', 'x', "
         "'xxxxxxxxxxxxxxxx'), 'x', 'xxxxxxxxxxxxxxxx'), 'x', 'xxxxxxxxxxxxxxxx'), 'x', 'xxxxxxxxxxxxxxxx'), 'x', "
         "'xxxxxxxxxxxxxxxx')",
         nullptr},
    };
    ExpectCases(cases, std::size(cases));

    // A failed evaluation empties the result; a failed parse leaves it alone.
    String result("kept");
    EXPECT_FALSE(Evaluate("7 / 0", result));
    EXPECT_STREQ("", result.Begin());
    result = "kept";
    EXPECT_FALSE(Evaluate("7 /", result));
    EXPECT_STREQ("kept", result.Begin());

    ASSERT_TRUE(Evaluate("1 / 0.0", result));
    char expected[32];
    std::snprintf(expected, sizeof(expected), "%f", HUGE_VAL);
    EXPECT_STREQ(expected, result.Begin());
}

TEST(EvaluatorTest, ConstantsHideAttributesAndCannotBeAssigned)
{
    const Case cases[] = {
        {"Vesk::Math::PI", "3.141593"},
        {"Math::PI", "3.141593"},
        {"PI", "3.141593"},
        {"E", "2.718282"},
        {"RAD_TO_DEG * HALF_PI", "90.000000"},
        {"Math::INCHES_TO_MM", "25.400000"},
        {"PI = 3", nullptr},
        {"width = 3", nullptr},
    };
    ExpectCases(cases, std::size(cases));
}

TEST(EvaluatorTest, LocalVariablesBelongToTheirText)
{
    Evaluator evaluator;
    String result;
    ASSERT_TRUE(evaluator.Evaluate(String("t = 3"), result));
    EXPECT_STREQ("3", result.Begin());
    EXPECT_FALSE(evaluator.Evaluate(String("t"), result));
    EXPECT_FALSE(evaluator.Evaluate(String("u = u + 1"), result));
    EXPECT_EQ(3, evaluator.GetNumberOfCachedExpressions());
}

TEST(EvaluatorTest, CachedTextsSeeChangesAfterInvalidate)
{
    Attributes list;
    list.AddAttribute(String("a"), String("2"));
    Evaluator evaluator;
    evaluator.AddConstants(&list);
    String result;
    ASSERT_TRUE(evaluator.Evaluate(String(" a * 3 "), result));
    EXPECT_STREQ("6", result.Begin());
    list.SetAttributeValue(String("a"), String("4"));
    ASSERT_TRUE(evaluator.Evaluate(String("a * 3;"), result));
    EXPECT_STREQ("6", result.Begin()); // not invalidated yet
    evaluator.Invalidate();
    ASSERT_TRUE(evaluator.Evaluate(String("a * 3"), result));
    EXPECT_STREQ("12", result.Begin());
    EXPECT_EQ(1, evaluator.GetNumberOfCachedExpressions());

    // An attribute added after the set was built stays invisible, and the set is no longer refreshed.
    list.AddAttribute(String("b"), String("1"));
    list.SetAttributeValue(String("a"), String("5"));
    evaluator.Invalidate();
    EXPECT_FALSE(evaluator.Evaluate(String("b + 1"), result));
    ASSERT_TRUE(evaluator.Evaluate(String("a * 3"), result));
    EXPECT_STREQ("12", result.Begin());
}

TEST(EvaluatorTest, LaterSourcesAreSearchedFirst)
{
    Attributes first;
    first.AddAttribute(String("v"), String("1"));
    Attributes second;
    second.AddAttribute(String("v"), String("2"));
    Evaluator evaluator;
    evaluator.AddConstants(&first);
    evaluator.AddConstants(&second);
    String result;
    ASSERT_TRUE(evaluator.Evaluate(String("v"), result));
    EXPECT_STREQ("2", result.Begin());
}

TEST(EvaluatorTest, VariablesWriteBackToTheirList)
{
    Attributes list;
    list.AddAttribute(String("count"), String("1"));
    Evaluator evaluator;
    evaluator.AddVariables(&list);
    String result;
    ASSERT_TRUE(evaluator.Evaluate(String("count = count + 1"), result));
    EXPECT_STREQ("2", result.Begin());
    EXPECT_STREQ("2", list.GetFullAttributeValue(0));
}
} // namespace
} // namespace Vesk::Util
