#include "engine/resource/evaluator.h"
#include "engine/resource/evaluator_expression.h"
#include "engine/resource/evaluator_functions.h"

#include "engine/base/enum.h"
#include "engine/base/interpolate.h"
#include "engine/base/tt800.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace Vesk::Util
{
namespace
{
Bool EvaluateBare(const std::string& expression, String& result)
{
    Evaluator evaluator;
    return evaluator.Evaluate(String(expression.c_str()), result);
}

// The C library's "%f" text of a value: the reference for every numeric function.
std::string Fixed(double value)
{
    char text[512];
    std::snprintf(text, sizeof(text), "%f", value);
    return text;
}

struct BuiltinCase
{
    std::string expression;
    const char* result; // null: the evaluation fails
};

void ExpectBuiltinCases(std::initializer_list<BuiltinCase> cases)
{
    for (const BuiltinCase& c : cases)
    {
        String result;
        const Bool ok = EvaluateBare(c.expression, result);
        if (c.result == nullptr)
        {
            EXPECT_FALSE(ok) << c.expression << " gave " << result.Begin();
        }
        else
        {
            EXPECT_TRUE(ok) << c.expression;
            EXPECT_STREQ(c.result, result.Begin()) << c.expression;
        }
    }
}

TEST(EvaluatorBuiltinsTest, TableHoldsEveryScopedName)
{
    const EvaluatorFunctions& table = EvaluatorFunctions::GetBuiltIns();
    EXPECT_EQ(223, table.GetCount());
    for (const char* name : {"Vesk::Math::Sin", "Math::Sin", "Sin", "Vesk::Util::Rng::Seed", "Util::Rng::Seed",
                             "Rng::Seed", "Seed", "Vesk::Double", "Double", "if", "switch", "String::Trim"})
    {
        EXPECT_NE(nullptr, table.Find(String(name))) << name;
    }
    EXPECT_EQ(nullptr, table.Find(String("sin")));
    EXPECT_EQ(nullptr, table.Find(String("Math")));
}

TEST(EvaluatorBuiltinsTest, ConditionalsAndCasts)
{
    ExpectBuiltinCases({
        {"if(0, 1, 2)", "2"},
        {"if('yes', 1, 2)", "1"},
        {"if('abc', 1, 2)", nullptr},
        {"if(1, 5, undefined)", "5"},
        {"if(1 > 2, undefined, 5)", "5"},
        {"switch(-3, 'a', 'b', 'c')", "a"},
        {"switch(0, 'a', 'b', 'c')", "a"},
        {"switch(1, 'a', 'b', 'c')", "b"},
        {"switch(9, 'a', 'b', 'c')", "c"},
        {"switch(2147483647, 'a', 'b')", "b"},
        {"switch(1, 'a', 'b', undefined)", "b"},
        {"Double(3)", "3.000000"},
        {"SInt32(2.9)", "2"},
        {"SInt32(-2.9)", "-2"},
        {"SInt32(3e10)", nullptr}, // "3e10" is not a number token: 3 and e10
        {"SInt32(Pow(10, 10))", "-2147483648"},
        {"Bool(2)", "true"},
        {"Vesk::String(0.5)", "0.500000"},
        {"String('007')", "7"},
        {"Bool('abc')", nullptr},
    });
}

TEST(EvaluatorBuiltinsTest, MathematicsAgainstTheCLibrary)
{
    ExpectBuiltinCases({
        {"Abs(-3)", "3"},
        {"Abs(-2147483647 - 1)", "-2147483648"},
        {"Abs(-2.5)", "2.500000"},
        {"Abs('-4')", "4"},
        {"Sgn(-7)", "-1"},
        {"Sgn(0)", "0"},
        {"Sgn(2.5)", "1.000000"},
        {"Sgn(0.0 / 0.0)", "0.000000"},
        {"Vesk::Math::Max(1, 5, 3)", "5"},
        {"Vesk::Math::Min(4, 2, 3)", "2"},
        {"Max(1, 2.5)", "2.500000"},
        {"Min(1, 2, 3, 0.5)", "0.500000"},
        {"Max('a', 1)", nullptr},
        {"Clamp(15, 0, 10)", "10"},
        {"Clamp(-5, 0, 10)", "0"},
        {"Clamp(0.5, 0.0, 1.0)", "0.500000"},
        {"Clamp(5, 10, 0)", "0"},
        {"IsNaN(0.0 / 0.0)", "true"},
        {"IsNaN(1)", "false"},
        {"IsInfinite(1 / 0.0)", "true"},
        {"IsFinite(1 / 0.0)", "false"},
        {"IsFinite(0)", "true"},
        {"Round(2.5)", "3.000000"},
        {"Round(-2.5)", "-3.000000"},
        {"Round(2.4)", "2.000000"},
        {"IsEqual(0.1 + 0.2, 0.3)", "true"},
        {"IsEqual(1, 1.000001)", "false"},
        {"IsEqual(1, 1.000001, 0.001)", "true"},
        {"IsEqual(3, 3)", "true"},
        {"IsEqual(3, 4)", "false"},
        {"IsEqual(3, 5, 3)", "true"},
        {"MapAngle(Vesk::Math::PI)", "-3.141593"},
        {"MapAngle(-PI)", "-3.141593"},
        {"AddAngle(3, 1)", "-2.283185"},
        {"SubAngle(-3, 1)", "2.283185"},
        {"Lerp(2, 4, 1)", "4.000000"},
        {"Lerp(2, 4, 0.25)", "2.500000"},
        {"Interpolation('LINEAR', 0.25)", "0.250000"},
        {"Interpolation('CONSTANT', 0.25)", "0.000000"},
        {"Interpolation('EASE_IN', 0.5)", "0.125000"},
        {"Interpolation('HERMITE_EASE_IN_OUT', 0.5)", "0.500000"},
        {"Interpolation('linear', 0.25)", nullptr},
    });
    const double x = 0.3;
    ExpectBuiltinCases({
        {"Exp(0.3)", Fixed(std::exp(x)).c_str()},
        {"Log(0.3)", Fixed(std::log(x)).c_str()},
        {"Log2(8)", Fixed(std::log(8.0) / std::log(2.0)).c_str()},
        {"Log10(1000)", Fixed(std::log(1000.0) / std::log(10.0)).c_str()},
        {"Sqrt(2)", Fixed(std::sqrt(2.0)).c_str()},
        {"Sqrt(-1)", Fixed(std::sqrt(-1.0)).c_str()},
        {"Pow(2, 0.5)", Fixed(std::pow(2.0, 0.5)).c_str()},
        {"Fmod(-7.5, 2)", Fixed(std::fmod(-7.5, 2.0)).c_str()},
        {"Sin(0.3)", Fixed(std::sin(x)).c_str()},
        {"Cos(0.3)", Fixed(std::cos(x)).c_str()},
        {"Tan(0.3)", Fixed(std::tan(x)).c_str()},
        {"ArcSin(0.3)", Fixed(std::asin(x)).c_str()},
        {"ArcCos(0.3)", Fixed(std::acos(x)).c_str()},
        {"ArcTan(0.3)", Fixed(std::atan(x)).c_str()},
        {"ArcTan2(1, -1)", Fixed(std::atan2(1.0, -1.0)).c_str()},
        {"SinHyp(0.3)", Fixed(std::sinh(x)).c_str()},
        {"CosHyp(0.3)", Fixed(std::cosh(x)).c_str()},
        {"TanHyp(0.3)", Fixed(std::tanh(x)).c_str()},
        {"ArcSinHyp(0.3)", Fixed(std::asinh(x)).c_str()},
        {"ArcCosHyp(1.3)", Fixed(std::acosh(1.3)).c_str()},
        {"ArcTanHyp(0.3)", Fixed(std::atanh(x)).c_str()},
        {"Floor(-0.5)", Fixed(std::floor(-0.5)).c_str()},
        {"Ceil(-0.5)", Fixed(std::ceil(-0.5)).c_str()},
        {"DegToRad(180)", Fixed(M_PI).c_str()},
        {"RadToDeg(PI / 2)", Fixed(90.0).c_str()},
        {"Vesk::Math::Sin(30 * DEG_TO_RAD) * 2", Fixed(std::sin(30 * M_PI / 180) * 2).c_str()},
    });
}

TEST(EvaluatorBuiltinsTest, Texts)
{
    ExpectBuiltinCases({
        {"String::GetLength('hello')", "5"},
        {"String::GetLength('\xC3\xA4')", "2"},
        {"String::GetLengthUTF8('a\xC3\xA4')", "2"},
        {"String::Trim(' 42 ') + 1", "43"},
        {"String::TrimLeft(' a ')", "a "},
        {"String::TrimRight(' a ')", " a"},
        {"String::Left('hello', 2)", "he"},
        {"String::Left('hello', -1)", ""},
        {"String::Right('hello', 2)", "lo"},
        {"String::Right('hello', 9)", "hello"},
        {"String::Mid('hello', 1)", "ello"},
        {"String::Mid('hello', 1, 3)", "ell"},
        {"String::Mid('hello', -4, 2)", "he"},
        {"String::ToLowerUTF8('AbC\xC3\x84')", "abc\xC3\xA4"},
        {"String::ToUpperUTF8('abc\xC3\xA4')", "ABC\xC3\x84"},
        {"String::Replace('a-b-c', '-', '+')", "a+b+c"},
        {"String::Replace('aaa', 'aa', 'b')", "ba"},
        {"String::Replace('abc', '', 'x')", "abc"},
        {"String::Find('abcabc', 'c', 3)", "5"},
        {"String::Find('abc', 'x')", "-1"},
        {"String::Find('abc', 'a', 9)", "-1"},
        {"String::ReverseFind('abcabc', 'b')", "4"},
        {"String::ReverseFind('abcabc', 'b', 3)", "1"},
        {"String::FindFirstOf('hello', 'lo')", "2"},
        {"String::FindFirstNotOf('hello', 'he')", "2"},
        {"String::FindFirstOf('hello', 'xyz')", "-1"},
        {"String::StartsWith('hello', 'he')", "true"},
        {"String::StartsWith('he', 'hello')", "false"},
        {"String::EndsWith('hello', 'lo')", "true"},
        {"String::Compare('a', 'b')", "-1"},
        {"String::Compare('ab', 'a')", "1"},
        {"String::Compare('a', 'a')", "0"},
        {"Trim(5) + 1", "6"},
    });
}

TEST(EvaluatorBuiltinsTest, ConversionsAndCheckedFormats)
{
    ExpectBuiltinCases({
        {"Util::StringToSInt32('5.7')", "5"},
        {"Util::StringToSInt32('5x')", nullptr},
        {"Util::StringToDouble('1.5f') * 2", "3.000000"},
        {"Util::StringToDouble('x')", nullptr},
        {"Util::StringToBool('ON')", "true"},
        {"Util::StringToBool('maybe')", nullptr},
        {"Util::DoubleToString(1.5)", "1.500000"},
        {"Util::DoubleToString(1.5, '%.2f')", "1.50"},
        {"Util::DoubleToString(1.5, '[%+08.3e]')", "[+1.500e+00]"},
        {"Util::DoubleToString(255, '%%%g')", "%255"},
        {"Util::DoubleToString(1, '%s')", nullptr},
        {"Util::DoubleToString(1, '%n')", nullptr},
        {"Util::DoubleToString(1, '%d')", nullptr},
        {"Util::DoubleToString(1, '%f %f')", nullptr},
        {"Util::DoubleToString(1, 'none')", nullptr},
        {"Util::DoubleToString(1, '%*f')", nullptr},
        {"Util::DoubleToString(1, '%lf')", nullptr},
        {"Util::DoubleToString(1, '%999f')", nullptr},
        {"Util::DoubleToString(1, '%.100f')", nullptr},
        {"Util::DoubleToString(1, '%')", nullptr},
        {"Util::SInt32ToString(42)", "42"},
        {"Util::SInt32ToString(255, '%08x')", "000000ff"},
        {"Util::SInt32ToString(7, '#%-3d#')", "#7  #"},
        {"Util::SInt32ToString(7, '%f')", nullptr},
        {"Util::SInt32ToString(7, '%s%d')", nullptr},
        {"Util::SInt32ToString(7, '%lld')", nullptr},
        {"Util::BoolToString(0)", "false"},
        {"Util::BoolToString('abc')", nullptr},
        {"Util::DoubleToString(1.5) + 1", "1.500000"},
        {"Util::DoubleToString(1.5) + 'x'", "1.500000x"},
    });
}

TEST(EvaluatorBuiltinsTest, RandomFunctions)
{
    String first;
    String second;
    const std::string sequence = "Rng::Seed(42); a = Rng::Rand(); b = Rng::RandSInt(6, 1); c = Rng::RandBool(); "
                                 "d = Rng::RandReal(0, 1); e = Rng::RandDouble(-1, 1); a + ' ' + b + ' ' + c + ' ' + d"
                                 " + ' ' + e";
    ASSERT_TRUE(EvaluateBare(sequence, first));
    ASSERT_TRUE(EvaluateBare(sequence, second));
    EXPECT_STREQ(first.Begin(), second.Begin());
    EXPECT_TRUE(EvaluateBare("Rng::Seed()", first));
    EXPECT_STREQ("true", first.Begin());

    // The same draws as the generator itself gives from that seed.
    TT800 reference(42);
    const SInt32 draw = static_cast<SInt32>(reference.Rand());
    ASSERT_TRUE(EvaluateBare("Rng::Seed(42); Rng::Rand()", first));
    EXPECT_EQ(std::to_string(draw), first.Begin());

    for (int i = 0; i < 50; ++i)
    {
        String value;
        ASSERT_TRUE(EvaluateBare("Rng::RandSInt(6, 1)", value));
        const int n = std::atoi(value.Begin());
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 6);
        ASSERT_TRUE(EvaluateBare("Rng::RandDouble(2, 3)", value));
        EXPECT_GE(std::atof(value.Begin()), 2.0);
        EXPECT_LE(std::atof(value.Begin()), 3.0);
    }
}

// The easing curves: the closed forms at a few points, and the common end points.
TEST(EvaluatorBuiltinsTest, EasingCurves)
{
    struct
    {
        UInt32 curve;
        double x;
        double expected;
    } cases[] = {
        {0, 0.7, 0.0},
        {1, 0.7, 0.7},
        {2, 0.5, 0.125},
        {3, 0.5, 0.875},
        {5, 0.5, 0.5},
        {8, 0.25, 0.25 * 0.25 * (3 - 0.5)},
        {14, 0.5, 0.0625},
        {18, 0.5, 0.5 * std::pow(2.0, -4.0)},
        {22, 0.6, 1 - std::sqrt(1 - 0.36)},
        {26, 0.3, 0.027 - 0.3 * std::sin(M_PI * 0.3)},
        {35, 0.2, 121.0 / 16.0 * 0.04},
        {38, 0.3, 0.3},
        {99, 0.3, 0.3},
    };
    for (const auto& c : cases)
    {
        EXPECT_NEAR(c.expected, Math::Interpolate(c.curve, c.x), 1e-12) << c.curve;
    }
    for (UInt32 curve = 1; curve <= 38; ++curve)
    {
        EXPECT_NEAR(0.0, Math::Interpolate(curve, 0.0), 1e-9) << curve;
        EXPECT_NEAR(1.0, Math::Interpolate(curve, 1.0), 1e-9) << curve;
    }
    for (UInt32 curve : {4u, 9u, 13u, 16u, 17u, 20u, 21u, 24u, 25u, 28u, 29u, 32u, 33u, 36u, 37u})
    {
        EXPECT_NEAR(0.5, Math::Interpolate(curve, 0.5), 1e-9) << curve;
    }
    EXPECT_LT(Math::Interpolate(26, 0.3), 0.0);
}
// Every name of the Interpolation enum, aliases included, selects the curve of its value.
TEST(EvaluatorBuiltinsTest, InterpolationTakesEveryEnumName)
{
    const auto& curves = IEnums::GetInterpolationEnum();
    ASSERT_EQ(43u, curves.GetCount());
    for (UInt32 i = 0; i < curves.GetCount(); ++i)
    {
        const std::string name = curves.GetNameAt(i).Begin();
        String result;
        ASSERT_TRUE(EvaluateBare("Interpolation('" + name + "', 0.3)", result)) << name;
        EXPECT_EQ(Fixed(Math::Interpolate(curves.GetValueAt(i), 0.3)), result.Begin()) << name;
    }
    String result;
    EXPECT_FALSE(EvaluateBare("Interpolation('HERMITE', 0.3)", result));
    EXPECT_FALSE(EvaluateBare("Interpolation(' LINEAR', 0.3)", result));
}

// The argument handle evaluates exactly the arguments a function asks for, in order.
TEST(EvaluatorBuiltinsTest, HandleEvaluatesOnlyTheRequestedArguments)
{
    EvaluatorFunctions functions;
    EvaluatorFunctionEntry* entry = functions.Add(String("Middle"));
    ASSERT_NE(nullptr, entry);
    EXPECT_EQ(nullptr, functions.Add(String("Middle")));
    entry->minimum = 3;
    entry->maximum = 3;
    // Adds arguments 1 and 2; argument 0 must not be touched.
    entry->function = [](EvaluatorFunction::Handle& arguments, EvaluatorValue& result)
    {
        EvaluatorValue values[2];
        if (arguments.GetNumberOfArguments() != 3 || !arguments.EvaluateArguments(1, 2, values) ||
            !EvaluatorValue::ConvertAll(EvaluatorValue::TYPE_SINT32, values, 2))
        {
            return false;
        }
        result.SetSInt32(values[0].GetSInt32() + values[1].GetSInt32());
        return true;
    };

    struct
    {
        const char* text;
        const char* result; // null: the evaluation fails
    } cases[] = {
        {"n = 0; Middle(n = n + 1, 2, 3); n", "0"},
        {"Middle(undefined, 2, 3)", "5"},
        {"Middle(1, 2, undefined)", nullptr},
        {"n = 0; Middle(0, n = n + 10, n * 2)", "30"},
    };
    for (const auto& c : cases)
    {
        EvaluatorExpression expression;
        expression.AddFunctions(&functions);
        const std::string prepared = std::string(c.text) + ";";
        ASSERT_TRUE(expression.Parse(String(prepared.c_str()))) << c.text;
        String result;
        EXPECT_EQ(c.result != nullptr, expression.Evaluate(result)) << c.text;
        EXPECT_STREQ(c.result != nullptr ? c.result : "", result.Begin()) << c.text;
    }
}
} // namespace
} // namespace Vesk::Util
