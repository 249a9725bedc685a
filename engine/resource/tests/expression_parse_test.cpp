#include "engine/resource/evaluator.h"
#include "engine/resource/evaluator_expression.h"

#include "engine/base/error_output.h"
#include "testing/vesk/temporary_folder.h"

#include <gtest/gtest.h>

namespace Vesk::Util
{
namespace
{
struct ParseCase
{
    const char* prepared;
    SInt32 code;
    SInt32 position;
    const char* errorText;
};

// Parse errors of prepared texts (as the evaluator hands them over: trimmed, ended by ';').
TEST(ExpressionParseTest, ErrorCodesSpansAndTexts)
{
    const ParseCase cases[] = {
        {"", EvaluatorExpression::ERROR_EXPRESSION_EMPTY, -1, ""},
        {"# only a comment;", EvaluatorExpression::ERROR_EXPRESSION_EMPTY, -1, ""},
        {";", EvaluatorExpression::ERROR_SYNTAX, 0, ";"},
        {"1;;", EvaluatorExpression::ERROR_SYNTAX, 2, ";"},
        {"(1;", EvaluatorExpression::ERROR_SYNTAX, 2, ";"},
        {"1);", EvaluatorExpression::ERROR_UNMATCHED_PARENTHESIS, 1, ")"},
        {"1 2;", EvaluatorExpression::ERROR_UNKNOWN, -1, ""},
        {"a b;", EvaluatorExpression::ERROR_UNKNOWN, -1, ""},
        {"-!x;", EvaluatorExpression::ERROR_SYNTAX, 1, "!"},
        {"~!x;", EvaluatorExpression::ERROR_SYNTAX, 1, "!"},
        {"-~x;", EvaluatorExpression::ERROR_SYNTAX, 1, "~"},
        {"2 $ 3;", EvaluatorExpression::ERROR_INVALID_CHARACTERS, 2, "$"},
        {"a[1];", EvaluatorExpression::ERROR_INVALID_CHARACTERS, 1, "["},
        {"\"x\";", EvaluatorExpression::ERROR_INVALID_CHARACTERS, 0, "\""},
        {"\xC3\xA4;", EvaluatorExpression::ERROR_INVALID_CHARACTERS, 0, "\xC3\xA4"},
        {"x # comment;", EvaluatorExpression::ERROR_MISSING_SEMICOLON, -1, ""},
        {"Vesk::Math::Abs(1, 2);", EvaluatorExpression::ERROR_BAD_NUMBER_OF_ARGUMENTS, 0, "Vesk::Math::Abs(1, 2)"},
        {"Sin(1, 2);", EvaluatorExpression::ERROR_BAD_NUMBER_OF_ARGUMENTS, 0, "Sin(1, 2)"},
        {"2 + Foo(1);", EvaluatorExpression::ERROR_UNKNOWN_FUNCTION, 4, "Foo"},
        {"PI = 3;", EvaluatorExpression::ERROR_ASSIGNMENT_TO_CONSTANT, 0, "PI ="},
        {"(1)(2);", EvaluatorExpression::ERROR_SYNTAX, -1, ""},
        {"Sin(1)(2);", EvaluatorExpression::ERROR_SYNTAX, -1, ""},
        {"();", EvaluatorExpression::ERROR_SYNTAX, 0, "()"},
        {"1 +;", EvaluatorExpression::ERROR_SYNTAX, 2, "+"},
        {"+;", EvaluatorExpression::ERROR_UNKNOWN, -1, ""},
        {"x = ,;", EvaluatorExpression::ERROR_UNKNOWN, 4, ","},
        {"x = ;", EvaluatorExpression::ERROR_SYNTAX, 2, "="},
        {"1 = 2;", EvaluatorExpression::ERROR_SYNTAX, 0, "1 ="},
        {"'abc;", EvaluatorExpression::ERROR_SYNTAX, 0, "'abc;"},
        {"Max(1,);", EvaluatorExpression::ERROR_UNKNOWN, -1, ""},
        {"Max(,);", EvaluatorExpression::ERROR_UNKNOWN, -1, ""},
        {"x Sin(0);", EvaluatorExpression::ERROR_SYNTAX, 0, "x"},
        {"1 Sin(0);", EvaluatorExpression::ERROR_SYNTAX, 0, "1"},
    };
    for (const ParseCase& c : cases)
    {
        EvaluatorExpression expression;
        expression.AddFunctions(&EvaluatorFunctions::GetBuiltIns());
        expression.AddConstants(const_cast<EvaluatorVariables*>(&EvaluatorVariables::GetBuiltInConstants()));
        const String text(c.prepared);
        EXPECT_FALSE(expression.Parse(text)) << c.prepared;
        EXPECT_EQ(c.code, expression.GetErrorCode()) << c.prepared;
        EXPECT_EQ(c.position, expression.GetErrorPosition()) << c.prepared;
        EXPECT_STREQ(c.errorText, expression.GetErrorText(text).Begin()) << c.prepared;
    }
}

TEST(ExpressionParseTest, ParsesOnlyOnce)
{
    EvaluatorExpression good;
    ASSERT_TRUE(good.Parse(String("1;")));
    EXPECT_FALSE(good.Parse(String("2;")));
    EXPECT_EQ(EvaluatorExpression::ERROR_ALREADY_PARSED_SUCCESSFULLY, good.GetErrorCode());
    String result;
    ASSERT_TRUE(good.Evaluate(result));
    EXPECT_STREQ("1", result.Begin());

    EvaluatorExpression bad;
    ASSERT_FALSE(bad.Parse(String("1 +;")));
    EXPECT_FALSE(bad.Parse(String("1;")));
    EXPECT_EQ(EvaluatorExpression::ERROR_ALREADY_PARSED_UNSUCCESSFULLY, bad.GetErrorCode());
    EXPECT_FALSE(bad.Evaluate(result));

    EvaluatorExpression noFunctions;
    EXPECT_FALSE(noFunctions.Parse(String("Sin(1);")));
    EXPECT_EQ(EvaluatorExpression::ERROR_UNKNOWN_FUNCTION, noFunctions.GetErrorCode());
    EXPECT_EQ(-1, noFunctions.GetErrorPosition());
}

// Deep nesting is refused with a parse error instead of recursing without bound.
TEST(ExpressionParseTest, NestingIsBounded)
{
    auto nested = [](int depth, const char* open, const char* inner, const char* close)
    {
        std::string text;
        for (int i = 0; i < depth; ++i)
        {
            text += open;
        }
        text += inner;
        for (int i = 0; i < depth; ++i)
        {
            text += close;
        }
        return text + ";";
    };
    struct
    {
        std::string text;
        Bool parses;
    } cases[] = {
        {nested(63, "(", "1", ")"), true},      {nested(200, "(", "1", ")"), false},
        {nested(300, "-", "1", ""), false},     {nested(300, "!", "1", ""), false},
        {nested(300, "Abs(", "1", ")"), false}, {nested(300, "a = ", "1", ""), false},
        {nested(100000, "(", "1", ")"), false},
    };
    for (const auto& c : cases)
    {
        EvaluatorExpression expression;
        expression.AddFunctions(&EvaluatorFunctions::GetBuiltIns());
        EXPECT_EQ(c.parses, expression.Parse(String(c.text.c_str()))) << c.text.substr(0, 20);
        if (!c.parses)
        {
            EXPECT_EQ(EvaluatorExpression::ERROR_NESTING_TOO_DEEP, expression.GetErrorCode());
        }
    }

    // Long flat chains are trees as deep as they are long; they are accepted up to the tree limit.
    std::string sum = "1";
    for (int i = 0; i < 500; ++i)
    {
        sum += "+1";
    }
    EvaluatorExpression chain;
    ASSERT_TRUE(chain.Parse(String((sum + ";").c_str())));
    String result;
    ASSERT_TRUE(chain.Evaluate(result));
    EXPECT_STREQ("501", result.Begin());
    for (int i = 0; i < 1000; ++i)
    {
        sum += "+1";
    }
    EvaluatorExpression tooLong;
    EXPECT_FALSE(tooLong.Parse(String((sum + ";").c_str())));
    EXPECT_EQ(EvaluatorExpression::ERROR_NESTING_TOO_DEEP, tooLong.GetErrorCode());
}

// The evaluator reports each failed parse as one error line, on every call.
TEST(ExpressionParseTest, ReportLines)
{
    const Testing::TemporaryFolder folder;
    System::SetLogFileName(folder.Get("report.log"));
    Evaluator evaluator;
    String result("kept");
    EXPECT_FALSE(evaluator.Evaluate(String("2 + Foo(1)"), result));
    EXPECT_FALSE(evaluator.Evaluate(String("2 + Foo(1)"), result));
    EXPECT_FALSE(evaluator.Evaluate(String("   "), result));
    EXPECT_FALSE(evaluator.Evaluate(String("1 2"), result));
    EXPECT_FALSE(evaluator.Evaluate(String("PI = 3"), result));
    EXPECT_STREQ("kept", result.Begin());
    EXPECT_EQ(0, evaluator.GetNumberOfCachedExpressions());
    System::SetLogFileName(String());

    const std::string log = folder.ReadFile("report.log");
    const std::string foo = "Expression error: Unknown function \"Foo\" at position: 4.";
    const size_t first = log.find(foo);
    ASSERT_NE(std::string::npos, first) << log;
    EXPECT_NE(std::string::npos, log.find(foo, first + 1));
    EXPECT_NE(std::string::npos, log.find("Expression error: Expression is empty.\n"));
    EXPECT_NE(std::string::npos, log.find("Expression error: Unknown.\n"));
    EXPECT_NE(std::string::npos, log.find("Expression error: Assignment to a constant \"PI =\" at position: 0."));
}
} // namespace
} // namespace Vesk::Util
