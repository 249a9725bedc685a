// The variable unit's operations: which wirings each operation refuses and with which text, the folds in both
// directions, integer wrap-around and division, comparisons with NaN, and the two maps against an interpolation
// over the same breakpoints computed here.
#include "engine/logic/variable_operation.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Vesk::Testing
{
namespace
{
using Graph::VariableCheckFailure;
using Graph::VariableOperation;
using Graph::VariableValue;
using Op = IEnums::AluOperation;
using Type = IEnums::VariableType;

std::vector<std::string> Texts(const VariableCheckFailure& failure)
{
    std::vector<std::string> texts{failure.message.Begin()};
    for (const String& argument : failure.arguments)
    {
        texts.emplace_back(argument.Begin());
    }
    return texts;
}

TEST(VariableOperationTest, ChecksRefuseWiringsWithTheirTexts)
{
    constexpr Type U = Type::UNDEFINED;
    struct Case
    {
        const char* what;
        Op op;
        Type in, out;
        UInt32 inputs, outputs;
        std::vector<Type> variables;       // output types of the variables at the inputs; UNDEFINED for a constant
        std::vector<std::string> expected; // empty: accepted
    };
    const Case cases[] = {
        {"copy of one real", Op::COPY, Type::REAL, Type::REAL, 1, 0, {U}, {}},
        {"replace with two types",
         Op::REPLACE,
         Type::REAL,
         Type::BOOL,
         1,
         0,
         {U},
         {"Unary operator {0} must have identical input/output types.", "1"}},
        {"invert of a real",
         Op::INVERT,
         Type::REAL,
         Type::REAL,
         1,
         0,
         {U},
         {"Data type REAL not allowed for unary operator {0}.", "17"}},
        {"negate of a bool",
         Op::NEGATE,
         Type::BOOL,
         Type::BOOL,
         1,
         0,
         {U},
         {"Data type BOOL not allowed for unary operator {0}.", "16"}},
        {"copy of two inputs",
         Op::COPY,
         Type::SINT32,
         Type::SINT32,
         2,
         0,
         {U, U},
         {"Unary operator {0} must have exactly one input.", "0"}},
        {"negate with an output",
         Op::NEGATE,
         Type::REAL,
         Type::REAL,
         1,
         1,
         {U},
         {"Unary operator {0} cannot have any outputs.", "16"}},
        {"copy from a variable of another type",
         Op::COPY,
         Type::REAL,
         Type::REAL,
         1,
         0,
         {Type::SINT32},
         {"Output type {0} of input variable does not match data type for operation {1}.", "3", "0"}},
        {"add with two types",
         Op::ADD,
         Type::REAL,
         Type::SINT32,
         2,
         0,
         {U, U},
         {"Binary operator {0} must have identical input/output types.", "2"}},
        {"or of reals",
         Op::OR,
         Type::REAL,
         Type::REAL,
         2,
         0,
         {U, U},
         {"Data type REAL not allowed for logical binary operator {0}.", "19"}},
        {"multiply of bools",
         Op::MULTIPLY,
         Type::BOOL,
         Type::BOOL,
         2,
         0,
         {U, U},
         {"Data type BOOL not allowed for arithmetic operator {0}.", "5"}},
        {"add of one input",
         Op::ADD,
         Type::SINT32,
         Type::SINT32,
         1,
         0,
         {U},
         {"Binary operator {0} must have at least two inputs.", "2"}},
        {"xor with an output",
         Op::XOR,
         Type::BOOL,
         Type::BOOL,
         2,
         1,
         {U, U},
         {"Binary operator {0} cannot have any outputs.", "20"}},
        {"subtract with a bool variable at input 2",
         Op::SUBTRACT,
         Type::SINT32,
         Type::SINT32,
         3,
         0,
         {U, Type::SINT32, Type::BOOL},
         {"Output type {0} of input variable {1} does not match data type for operation {2}.", "1", "2", "3"}},
        {"less into a real",
         Op::LESS,
         Type::REAL,
         Type::REAL,
         2,
         0,
         {U, U},
         {"Comparison operator {0} must have output type BOOL.", "10"}},
        {"greater of bools",
         Op::GREATER,
         Type::BOOL,
         Type::BOOL,
         2,
         0,
         {U, U},
         {"Data type BOOL not allowed for comparison operator {0}.", "12"}},
        {"equal of bools", Op::EQUAL, Type::BOOL, Type::BOOL, 2, 0, {U, U}, {}},
        {"equal of three",
         Op::EQUAL,
         Type::SINT32,
         Type::BOOL,
         3,
         0,
         {U, U, U},
         {"Comparison operator {0} must have exactly two inputs.", "14"}},
        {"not equal with an output",
         Op::NOT_EQUAL,
         Type::SINT32,
         Type::BOOL,
         2,
         1,
         {U, U},
         {"Comparison operator {0} cannot have any outputs.", "15"}},
        {"map with fewer outputs",
         Op::MAP,
         Type::REAL,
         Type::REAL,
         3,
         2,
         {U, U, U},
         {"Map operator {0} must have identical number of inputs and outputs.", "8"}},
        {"map of two",
         Op::MAP_CLAMPED,
         Type::REAL,
         Type::REAL,
         2,
         2,
         {U, U},
         {"Map operator {0} must have at least three inputs.", "9"}},
        {"map of integers",
         Op::MAP,
         Type::SINT32,
         Type::SINT32,
         3,
         3,
         {U, U, U},
         {"Data type BOOL or SINT32 not allowed for map operator {0}.", "8"}},
        {"map into another output type is fine", Op::MAP, Type::REAL, Type::SINT32, 3, 3, {U, U, U}, {}},
        {"the enum's end value",
         static_cast<Op>(21),
         Type::REAL,
         Type::REAL,
         1,
         0,
         {U},
         {"Unsupported operation {0}.", "21"}},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 VariableCheckFailure failure;
                                 const Bool accepted = VariableOperation::Check(c.op, c.in, c.out, c.variables.data(),
                                                                                c.inputs, c.outputs, failure);
                                 EXPECT_EQ(c.expected.empty(), accepted);
                                 if (!accepted)
                                 {
                                     EXPECT_EQ(c.expected, Texts(failure));
                                 }
                             });
}

VariableValue Int(SInt32 v)
{
    VariableValue value{};
    value.i = v;
    return value;
}
VariableValue Real(Float v)
{
    VariableValue value{};
    value.f = v;
    return value;
}
VariableValue Flag(Bool v)
{
    VariableValue value{};
    value.bits = 0;
    value.b = v;
    return value;
}

TEST(VariableOperationTest, IntegerAndBoolOperations)
{
    constexpr SInt32 kMin = std::numeric_limits<SInt32>::min();
    struct Case
    {
        const char* what;
        Op op;
        Type type;
        std::vector<VariableValue> inputs;
        SInt32 expected; // the SInt32 result, or 0/1 for a Bool one
        Bool boolResult;
    };
    const Case cases[] = {
        {"add folds all inputs", Op::ADD, Type::SINT32, {Int(2), Int(3), Int(4)}, 9, false},
        {"subtract from the front", Op::SUBTRACT, Type::SINT32, {Int(10), Int(3), Int(2)}, 5, false},
        {"subtract from the back", Op::SUBTRACT_REVERSE, Type::SINT32, {Int(10), Int(3), Int(2)}, -11, false},
        {"divide from the back", Op::DIVIDE_REVERSE, Type::SINT32, {Int(2), Int(3), Int(60)}, 10, false},
        {"division truncates", Op::DIVIDE, Type::SINT32, {Int(-7), Int(2)}, -3, false},
        {"division by zero does not trap", Op::DIVIDE, Type::SINT32, {Int(7), Int(0)}, 0, false},
        {"smallest by -1 does not trap", Op::DIVIDE, Type::SINT32, {Int(kMin), Int(-1)}, kMin, false},
        {"add wraps around", Op::ADD, Type::SINT32, {Int(0x7FFFFFFF), Int(1)}, kMin, false},
        {"negate of the smallest", Op::NEGATE, Type::SINT32, {Int(kMin)}, kMin, false},
        {"invert is bitwise", Op::INVERT, Type::SINT32, {Int(0)}, -1, false},
        {"xor folds", Op::XOR, Type::SINT32, {Int(6), Int(3), Int(1)}, 4, false},
        {"less", Op::LESS, Type::SINT32, {Int(-2), Int(1)}, 1, true},
        {"greater or equal", Op::GREATER_OR_EQUAL, Type::SINT32, {Int(1), Int(1)}, 1, true},
        {"bool xor of three", Op::XOR, Type::BOOL, {Flag(true), Flag(true), Flag(true)}, 1, true},
        {"bool and", Op::AND, Type::BOOL, {Flag(true), Flag(false)}, 0, true},
        {"bool invert", Op::INVERT, Type::BOOL, {Flag(false)}, 1, true},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 VariableValue result = Int(12345);
                                 ASSERT_TRUE(VariableOperation::Evaluate(c.op, c.type, c.inputs.data(),
                                                                         static_cast<UInt32>(c.inputs.size()), nullptr,
                                                                         0, result));
                                 if (c.boolResult)
                                 {
                                     EXPECT_EQ(c.expected != 0, result.b);
                                 }
                                 else
                                 {
                                     EXPECT_EQ(c.expected, result.i);
                                 }
                             });
    VariableValue untouched = Int(77);
    const VariableValue two[] = {Flag(true), Flag(false)};
    EXPECT_FALSE(VariableOperation::Evaluate(Op::ADD, Type::BOOL, two, 2, nullptr, 0, untouched));
    EXPECT_FALSE(VariableOperation::Evaluate(Op::ADD, Type::UNDEFINED, two, 2, nullptr, 0, untouched));
    EXPECT_EQ(77, untouched.i);
}

TEST(VariableOperationTest, RealOperationsAndNaN)
{
    const Float nan = std::numeric_limits<Float>::quiet_NaN();
    struct Case
    {
        const char* what;
        Op op;
        std::vector<VariableValue> inputs;
        Bool expected;
    };
    const Case cases[] = {
        {"less with NaN", Op::LESS, {Real(nan), Real(1.0f)}, false},
        {"greater or equal with NaN", Op::GREATER_OR_EQUAL, {Real(1.0f), Real(nan)}, false},
        {"equal with NaN", Op::EQUAL, {Real(nan), Real(nan)}, false},
        {"not equal with NaN", Op::NOT_EQUAL, {Real(nan), Real(nan)}, true},
        {"less or equal", Op::LESS_OR_EQUAL, {Real(0.5f), Real(0.5f)}, true},
    };
    TestSupport::ForEachCase(
        cases,
        [](const Case& c)
        {
            VariableValue result{};
            ASSERT_TRUE(VariableOperation::Evaluate(c.op, Type::REAL, c.inputs.data(), 2, nullptr, 0, result));
            EXPECT_EQ(c.expected, result.b);
        });
    VariableValue result{};
    const VariableValue zero[] = {Real(0.0f)};
    ASSERT_TRUE(VariableOperation::Evaluate(Op::NEGATE, Type::REAL, zero, 1, nullptr, 0, result));
    EXPECT_TRUE(std::signbit(result.f));
    const VariableValue quotient[] = {Real(1.0f), Real(4.0f), Real(2.0f)};
    ASSERT_TRUE(VariableOperation::Evaluate(Op::DIVIDE, Type::REAL, quotient, 3, nullptr, 0, result));
    EXPECT_EQ(0.125f, result.f);
}

// The reference: linear interpolation over (xs, ys), held at the end values or extended along the end segments.
Double Interp(Double x, const std::vector<Double>& xs, const std::vector<Double>& ys, Bool clamp)
{
    const size_t last = xs.size() - 1;
    if (x <= xs[0] && clamp)
    {
        return ys[0];
    }
    if (x >= xs[last] && clamp)
    {
        return ys[last];
    }
    size_t segment = 0;
    while (segment + 1 < last && x >= xs[segment + 1])
    {
        ++segment;
    }
    return ys[segment] + (x - xs[segment]) / (xs[segment + 1] - xs[segment]) * (ys[segment + 1] - ys[segment]);
}

TEST(VariableOperationTest, MapsFollowALinearInterpolationOverTheBreakpoints)
{
    const std::vector<Double> xs{1.0, 2.0, 3.0, 5.0};
    const std::vector<Double> ys{10.0, 20.0, 40.0, -8.0};
    std::vector<VariableValue> inputs{Real(0.0f)};
    std::vector<VariableValue> outputs{Real(999.0f)}; // position 0 is never read
    for (size_t i = 0; i < xs.size(); ++i)
    {
        inputs.push_back(Real(static_cast<Float>(xs[i])));
        outputs.push_back(Real(static_cast<Float>(ys[i])));
    }
    const UInt32 n = static_cast<UInt32>(inputs.size());
    for (const Double x : {-1.0, 0.5, 1.0, 1.5, 2.0, 2.25, 3.0, 4.5, 5.0, 7.0})
    {
        for (const Bool clamped : {false, true})
        {
            inputs[0] = Real(static_cast<Float>(x));
            VariableValue result{};
            ASSERT_TRUE(VariableOperation::Evaluate(clamped ? Op::MAP_CLAMPED : Op::MAP, Type::REAL, inputs.data(), n,
                                                    outputs.data(), n, result));
            EXPECT_NEAR(Interp(x, xs, ys, clamped), result.f, 1e-4) << "x " << x << (clamped ? " clamped" : "");
        }
    }
    // The three-breakpoint example: 15 inside, 5 and 80 extended, 10 and 40 held.
    const VariableValue in[] = {Real(1.5f), Real(1.0f), Real(2.0f), Real(3.0f)};
    const VariableValue out[] = {Real(0.0f), Real(10.0f), Real(20.0f), Real(40.0f)};
    struct Case
    {
        const char* what;
        Float x;
        Op op;
        Float expected;
    };
    const Case cases[] = {
        {"inside", 1.5f, Op::MAP, 15.0f},
        {"below, extended", 0.5f, Op::MAP, 5.0f},
        {"below, held", 0.5f, Op::MAP_CLAMPED, 10.0f},
        {"above, extended", 5.0f, Op::MAP, 80.0f},
        {"above, held", 5.0f, Op::MAP_CLAMPED, 40.0f},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 VariableValue inputsCopy[4] = {Real(c.x), in[1], in[2], in[3]};
                                 VariableValue result{};
                                 ASSERT_TRUE(
                                     VariableOperation::Evaluate(c.op, Type::REAL, inputsCopy, 4, out, 4, result));
                                 EXPECT_FLOAT_EQ(c.expected, result.f);
                             });
}
} // namespace
} // namespace Vesk::Testing
