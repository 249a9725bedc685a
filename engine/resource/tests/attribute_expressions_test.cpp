#include "engine/resource/evaluator.h"

#include "engine/base/attributes.h"
#include "testing/captured_output.h"
#include "testing/comma_locale.h"

#include <gtest/gtest.h>

#include <string>

namespace Vesk::Util
{
namespace
{
class AttributeExpressionsTest : public testing::Test
{
protected:
    void SetUp() override { Evaluator::Install(); }

    static std::string Errors(const Result& result)
    {
        std::string joined;
        for (UInt32 i = 0; i < result.GetNumberOfErrors(); ++i)
        {
            joined += (i > 0 ? " | " : "") + std::string(result.GetErrorText(i).Begin());
        }
        return joined;
    }
};

TEST_F(AttributeExpressionsTest, BracedPartsAreEvaluatedAgainstTheParameters)
{
    Attributes parameters;
    parameters.AddAttribute(String("a"), String("2"));
    parameters.AddAttribute(String("replication"), String("3"));
    struct
    {
        const char* value;
        const char* expanded;
    } cases[] = {
        {"x{a+1}y", "x3y"},
        {"{a}{a}", "22"},
        {"{{a}+1}", "3"},
        {"{replication * 2.5}, 0, {-replication}", "7.500000, 0, -3"},
        {"{Util::DoubleToString(replication * 0.5, '%.1f')}m", "1.5m"},
        {"{if(a > 1, 'big', 'small')}", "big"},
    };
    for (const auto& c : cases)
    {
        Attributes list;
        list.AddAttribute(String("v"), String(c.value));
        Result result;
        String value;
        EXPECT_TRUE(list.GetValue("v", &parameters, value, result)) << c.value << ": " << Errors(result);
        EXPECT_STREQ(c.expanded, value.Begin()) << c.value;
    }

    Attributes list;
    list.AddAttribute(String("position"), String("{replication * 90}deg"));
    list.AddAttribute(String("count"), String("{a * a}"));
    Result result;
    Double angle = 0.0;
    ASSERT_TRUE(list.GetAngleValue("position", &parameters, angle, result));
    EXPECT_DOUBLE_EQ(3 * 3.141592653589793 / 2, angle);
    SInt32 count = 0;
    ASSERT_TRUE(list.GetValue("count", &parameters, count, result));
    EXPECT_EQ(4, count);
    EXPECT_TRUE(result.IsClean());
}

TEST_F(AttributeExpressionsTest, FailuresAreReported)
{
    Attributes parameters;
    parameters.AddAttribute(String("a"), String("2"));
    Attributes list;
    list.AddAttribute(String("v"), String("x{a / 0}y"));
    Result result;
    String value;
    EXPECT_FALSE(list.GetValue("v", &parameters, value, result));
    EXPECT_STREQ("x{a / 0}y", value.Begin());
    EXPECT_EQ("Failed to evaluate expression 'a / 0' | Failed to evaluate \"a / 0\" in expression \"x{a / 0}y\".",
              Errors(result));
    EXPECT_EQ(3, result.GetErrorCode(1));

    Bool failed = false;
    const std::string printed =
        TestSupport::PrintedToStderr([&] { EXPECT_FALSE(list.GetValue("v", &parameters, value, failed)); });
    EXPECT_TRUE(failed);
    EXPECT_NE(std::string::npos, printed.find("Failed to evaluate \"a / 0\" in expression \"x{a / 0}y\"."));
}

// With an evaluator the names of the list are also its constants; a value that refers to itself must still fail
// at the nesting limit rather than come back as its own unexpanded text.
TEST_F(AttributeExpressionsTest, SelfReferencesFailEvenWhereTheEvaluatorKnowsTheName)
{
    Attributes parameters;
    parameters.AddAttribute(String("self"), String("{self}"));
    parameters.AddAttribute(String("ring1"), String("{ring2}"));
    parameters.AddAttribute(String("ring2"), String("{ring1}"));
    parameters.AddAttribute(String("deep"), String("{self} + 1"));
    for (const char* name : {"self", "ring1", "deep"})
    {
        SCOPED_TRACE(name);
        Result result;
        String value;
        EXPECT_FALSE(parameters.GetValue(name, &parameters, value, result)) << value.Begin();
        EXPECT_NE(std::string::npos, Errors(result).find("Expressions nested deeper than 64 levels"));
        Bool failed = false;
        TestSupport::PrintedToStderr([&] { EXPECT_FALSE(parameters.GetValue(name, &parameters, value, failed)); });
        EXPECT_TRUE(failed);
    }
}

// Values that name other values more than once double the work at every level: forty levels are far below the
// depth limit but would take 2^40 evaluations, and a long text named that way would need gigabytes. Both fail at
// the expansion budget, reported once.
TEST_F(AttributeExpressionsTest, ExpansionsThatMultiplyStopAtTheBudget)
{
    const auto doubling = [](Attributes& list, int levels, const String& leaf)
    {
        for (int i = 0; i < levels; ++i)
        {
            const std::string next = "a" + std::to_string(i + 1);
            list.AddAttribute(String(("a" + std::to_string(i)).c_str()),
                              String(("{" + next + "}{" + next + "}").c_str()));
        }
        list.AddAttribute(String(("a" + std::to_string(levels)).c_str()), leaf);
    };
    Attributes manyParts;
    doubling(manyParts, 40, String("x"));
    Attributes longText;
    doubling(longText, 7, String(std::string(1 << 20, 'y').c_str()));
    for (Attributes* list : {&manyParts, &longText})
    {
        Result result;
        String value;
        EXPECT_FALSE(list->GetValue("a0", list, value, result));
        EXPECT_STREQ("{a1}{a1}", value.Begin()); // the text as it stands
        ASSERT_EQ(1u, result.GetNumberOfErrors()) << Errors(result).substr(0, 300);
        EXPECT_NE(std::string::npos, Errors(result).find("expand beyond 16384 parts or 67108864 bytes"));

        Bool failed = false;
        const std::string printed =
            TestSupport::PrintedToStderr([&] { EXPECT_FALSE(list->GetValue("a0", list, value, failed)); });
        EXPECT_TRUE(failed);
        EXPECT_NE(std::string::npos, printed.find("expand beyond"));
    }

    // Below the budget the same shape expands in full: 2^12 leaves of 16 bytes each.
    Attributes fits;
    doubling(fits, 12, String("0123456789abcdef"));
    Result result;
    String value;
    ASSERT_TRUE(fits.GetValue("a0", &fits, value, result)) << Errors(result).substr(0, 300);
    EXPECT_EQ(16 << 12, value.GetLength());
}

// Numbers in expressions and in the values they produce keep the '.' whatever the process's numeric locale says.
TEST_F(AttributeExpressionsTest, NumbersKeepThePointUnderACommaLocale)
{
    const TestSupport::CommaLocale comma;
    if (!comma.Active())
    {
        GTEST_SKIP() << "no locale with a decimal comma";
    }
    Attributes parameters;
    parameters.AddAttribute(String("half"), String("0.5"));
    struct
    {
        const char* value;
        const char* expanded;
    } cases[] = {
        {"{half * 3}", "1.500000"},
        {"{Util::DoubleToString(half, '%.2f')}", "0.50"},
        {"{Util::StringToDouble('2.25') * 2}", "4.500000"},
        {"{'0,5' + 1}", "0,51"},
        {"{half * 180}deg", "90.000000deg"},
    };
    Attributes list;
    for (const auto& c : cases)
    {
        list.AddAttribute(String("v"), String(c.value));
        list.SetAttributeValue(String("v"), String(c.value));
        Result result;
        String value;
        EXPECT_TRUE(list.GetValue("v", &parameters, value, result)) << c.value << ": " << Errors(result);
        EXPECT_STREQ(c.expanded, value.Begin()) << c.value;
    }
    list.AddAttribute(String("number"), String("{half * 3}"));
    list.AddAttribute(String("angle"), String("{half * 180}deg"));
    Result result;
    Float number = 0.0f;
    ASSERT_TRUE(list.GetValue("number", &parameters, number, result));
    EXPECT_EQ(1.5f, number);
    Double angle = 0.0;
    ASSERT_TRUE(list.GetAngleValue("angle", &parameters, angle, result));
    EXPECT_DOUBLE_EQ(3.141592653589793 / 2, angle);
    EXPECT_TRUE(result.IsClean()) << Errors(result);
}

// The list's own evaluator sees its parameter sets and the list itself, and sees changes after they are made.
TEST_F(AttributeExpressionsTest, ListsEvaluateAgainstThemselves)
{
    Attributes defaults;
    defaults.AddAttribute(String("scale"), String("2"));
    Attributes list;
    list.AddAttribute(String("width"), String("10"));
    list.AddParameters(&defaults);
    String result;
    Result report;
    ASSERT_TRUE(list.Evaluate("width * scale", result, report));
    EXPECT_STREQ("20", result.Begin());
    list.SetAttributeValue(String("width"), String("11"));
    ASSERT_TRUE(list.Evaluate("width * scale", result, report));
    EXPECT_STREQ("22", result.Begin());
    EXPECT_TRUE(list.Evaluate(" scale ", result, report)); // a name: answered without the evaluator
    EXPECT_STREQ("2", result.Begin());

    Attributes copy(list, false);
    EXPECT_TRUE(copy.Evaluate("width + 1", result, report));
    EXPECT_STREQ("12", result.Begin());
}
} // namespace
} // namespace Vesk::Util
