#include "engine/logic/variable_operation.h"

#include "engine/graph/tracker_result.h"

#include <cmath>
#include <limits>

namespace Vesk::Graph
{
namespace
{
using Op = IEnums::AluOperation;
using Type = IEnums::VariableType;

SInt32 Number(Op operation)
{
    return static_cast<SInt32>(operation);
}

Bool Fail(VariableCheckFailure& failure, const Char* message, Array<String> arguments)
{
    failure.message = String(message);
    failure.arguments = std::move(arguments);
    return false;
}

// The first variable below count whose output type is not the input type.
Bool CheckInputVariables(Op operation, Type inputType, const Type* variableTypes, UInt32 first, UInt32 count,
                         VariableCheckFailure& failure, Bool withPosition)
{
    for (UInt32 i = first; i < count; ++i)
    {
        const Type type = variableTypes == nullptr ? Type::UNDEFINED : variableTypes[i];
        if (type != Type::UNDEFINED && type != inputType)
        {
            if (!withPosition)
            {
                return Fail(
                    failure, "Output type {0} of input variable does not match data type for operation {1}.",
                    ResultArguments(SInt32ToArgument(static_cast<SInt32>(type)), SInt32ToArgument(Number(operation))));
            }
            return Fail(failure, "Output type {0} of input variable {1} does not match data type for operation {2}.",
                        ResultArguments(SInt32ToArgument(static_cast<SInt32>(type)),
                                        SInt32ToArgument(static_cast<SInt32>(i)), SInt32ToArgument(Number(operation))));
        }
    }
    return true;
}

Bool CheckUnary(Op op, Type in, Type out, const Type* vars, UInt32 n, UInt32 m, Bool allowReal, Bool allowBool,
                VariableCheckFailure& failure)
{
    const auto args = ResultArguments(SInt32ToArgument(Number(op)));
    if (in != out)
    {
        return Fail(failure, "Unary operator {0} must have identical input/output types.", args);
    }
    if (!allowReal && in == Type::REAL)
    {
        return Fail(failure, "Data type REAL not allowed for unary operator {0}.", args);
    }
    if (!allowBool && in == Type::BOOL)
    {
        return Fail(failure, "Data type BOOL not allowed for unary operator {0}.", args);
    }
    if (n != 1)
    {
        return Fail(failure, "Unary operator {0} must have exactly one input.", args);
    }
    if (m != 0)
    {
        return Fail(failure, "Unary operator {0} cannot have any outputs.", args);
    }
    return CheckInputVariables(op, in, vars, 0, 1, failure, false);
}

Bool CheckBinary(Op op, Type in, Type out, const Type* vars, UInt32 n, UInt32 m, Bool allowReal, Bool allowBool,
                 VariableCheckFailure& failure)
{
    const auto args = ResultArguments(SInt32ToArgument(Number(op)));
    if (in != out)
    {
        return Fail(failure, "Binary operator {0} must have identical input/output types.", args);
    }
    if (!allowReal && in == Type::REAL)
    {
        return Fail(failure, "Data type REAL not allowed for logical binary operator {0}.", args);
    }
    if (!allowBool && in == Type::BOOL)
    {
        return Fail(failure, "Data type BOOL not allowed for arithmetic operator {0}.", args);
    }
    if (n < 2)
    {
        return Fail(failure, "Binary operator {0} must have at least two inputs.", args);
    }
    if (m != 0)
    {
        return Fail(failure, "Binary operator {0} cannot have any outputs.", args);
    }
    return CheckInputVariables(op, in, vars, 0, n, failure, true);
}

Bool CheckComparison(Op op, Type in, Type out, const Type* vars, UInt32 n, UInt32 m, Bool allowBool,
                     VariableCheckFailure& failure)
{
    const auto args = ResultArguments(SInt32ToArgument(Number(op)));
    if (out != Type::BOOL)
    {
        return Fail(failure, "Comparison operator {0} must have output type BOOL.", args);
    }
    if (!allowBool && in == Type::BOOL)
    {
        return Fail(failure, "Data type BOOL not allowed for comparison operator {0}.", args);
    }
    if (n != 2)
    {
        return Fail(failure, "Comparison operator {0} must have exactly two inputs.", args);
    }
    if (m != 0)
    {
        return Fail(failure, "Comparison operator {0} cannot have any outputs.", args);
    }
    return CheckInputVariables(op, in, vars, 0, 2, failure, true);
}

Bool CheckMap(Op op, Type in, const Type* vars, UInt32 n, UInt32 m, VariableCheckFailure& failure)
{
    const auto args = ResultArguments(SInt32ToArgument(Number(op)));
    if (n != m)
    {
        return Fail(failure, "Map operator {0} must have identical number of inputs and outputs.", args);
    }
    if (n < 3)
    {
        return Fail(failure, "Map operator {0} must have at least three inputs.", args);
    }
    if (in != Type::REAL)
    {
        return Fail(failure, "Data type BOOL or SINT32 not allowed for map operator {0}.", args);
    }
    return CheckInputVariables(op, in, vars, 0, n, failure, true);
}

// Integer arithmetic wraps around in 32 bits, as unsigned arithmetic does.
SInt32 Wrap(UInt32 value)
{
    return static_cast<SInt32>(value);
}

// Division that cannot trap: by zero gives 0, the smallest value by -1 wraps to itself.
SInt32 Divide(SInt32 a, SInt32 b)
{
    if (b == 0)
    {
        return 0;
    }
    if (b == -1)
    {
        return Wrap(0u - static_cast<UInt32>(a));
    }
    return a / b;
}

template <class T, class F> T Fold(const VariableValue* in, UInt32 n, Bool reverse, T VariableValue::*member, F f)
{
    if (!reverse)
    {
        T value = in[0].*member;
        for (UInt32 i = 1; i < n; ++i)
        {
            value = f(value, in[i].*member);
        }
        return value;
    }
    T value = in[n - 1].*member;
    for (UInt32 i = n - 1; i-- > 0;)
    {
        value = f(value, in[i].*member);
    }
    return value;
}

Float Segment(Float x, Float x0, Float x1, Float y0, Float y1)
{
    return y0 + (x - x0) / (x1 - x0) * (y1 - y0);
}

Float Map(const VariableValue* in, const VariableValue* out, UInt32 n, Bool clamped)
{
    const Float x = in[0].f;
    if (clamped && x < in[1].f)
    {
        return out[1].f;
    }
    for (UInt32 i = 2; i < n; ++i)
    {
        if (in[i].f > x)
        {
            return Segment(x, in[i - 1].f, in[i].f, out[i - 1].f, out[i].f);
        }
    }
    if (clamped)
    {
        return out[n - 1].f;
    }
    return Segment(x, in[n - 2].f, in[n - 1].f, out[n - 2].f, out[n - 1].f);
}

Bool EvaluateReal(Op op, const VariableValue* in, UInt32 n, const VariableValue* out, UInt32 m, VariableValue& r)
{
    using M = Float VariableValue::*;
    const M f = &VariableValue::f;
    switch (op)
    {
    case Op::COPY:
    case Op::REPLACE:
        r.f = in[0].f;
        return true;
    case Op::ADD:
        r.f = Fold(in, n, false, f, [](Float a, Float b) { return a + b; });
        return true;
    case Op::SUBTRACT:
        r.f = Fold(in, n, false, f, [](Float a, Float b) { return a - b; });
        return true;
    case Op::SUBTRACT_REVERSE:
        r.f = Fold(in, n, true, f, [](Float a, Float b) { return a - b; });
        return true;
    case Op::MULTIPLY:
        r.f = Fold(in, n, false, f, [](Float a, Float b) { return a * b; });
        return true;
    case Op::DIVIDE:
        r.f = Fold(in, n, false, f, [](Float a, Float b) { return a / b; });
        return true;
    case Op::DIVIDE_REVERSE:
        r.f = Fold(in, n, true, f, [](Float a, Float b) { return a / b; });
        return true;
    case Op::MAP:
    case Op::MAP_CLAMPED:
        if (n < 3 || m < n)
        {
            return false;
        }
        r.f = Map(in, out, n, op == Op::MAP_CLAMPED);
        return true;
    case Op::LESS:
        r.b = in[0].f < in[1].f;
        return true;
    case Op::LESS_OR_EQUAL:
        r.b = in[0].f <= in[1].f;
        return true;
    case Op::GREATER:
        r.b = in[0].f > in[1].f;
        return true;
    case Op::GREATER_OR_EQUAL:
        r.b = in[0].f >= in[1].f;
        return true;
    case Op::EQUAL:
        r.b = in[0].f == in[1].f;
        return true;
    case Op::NOT_EQUAL:
        r.b = in[0].f != in[1].f;
        return true;
    case Op::NEGATE:
        r.bits = in[0].bits ^ 0x80000000u;
        return true;
    default:
        return false;
    }
}

Bool EvaluateSInt32(Op op, const VariableValue* in, UInt32 n, VariableValue& r)
{
    using M = UInt32 VariableValue::*;
    const M u = &VariableValue::bits;
    switch (op)
    {
    case Op::COPY:
    case Op::REPLACE:
        r.i = in[0].i;
        return true;
    case Op::ADD:
        r.i = Wrap(Fold(in, n, false, u, [](UInt32 a, UInt32 b) { return a + b; }));
        return true;
    case Op::SUBTRACT:
        r.i = Wrap(Fold(in, n, false, u, [](UInt32 a, UInt32 b) { return a - b; }));
        return true;
    case Op::SUBTRACT_REVERSE:
        r.i = Wrap(Fold(in, n, true, u, [](UInt32 a, UInt32 b) { return a - b; }));
        return true;
    case Op::MULTIPLY:
        r.i = Wrap(Fold(in, n, false, u, [](UInt32 a, UInt32 b) { return a * b; }));
        return true;
    case Op::DIVIDE:
        r.i = Fold(in, n, false, &VariableValue::i, Divide);
        return true;
    case Op::DIVIDE_REVERSE:
        r.i = Fold(in, n, true, &VariableValue::i, Divide);
        return true;
    case Op::LESS:
        r.b = in[0].i < in[1].i;
        return true;
    case Op::LESS_OR_EQUAL:
        r.b = in[0].i <= in[1].i;
        return true;
    case Op::GREATER:
        r.b = in[0].i > in[1].i;
        return true;
    case Op::GREATER_OR_EQUAL:
        r.b = in[0].i >= in[1].i;
        return true;
    case Op::EQUAL:
        r.b = in[0].i == in[1].i;
        return true;
    case Op::NOT_EQUAL:
        r.b = in[0].i != in[1].i;
        return true;
    case Op::NEGATE:
        r.i = Wrap(0u - in[0].bits);
        return true;
    case Op::INVERT:
        r.bits = ~in[0].bits;
        return true;
    case Op::AND:
        r.bits = Fold(in, n, false, u, [](UInt32 a, UInt32 b) { return a & b; });
        return true;
    case Op::OR:
        r.bits = Fold(in, n, false, u, [](UInt32 a, UInt32 b) { return a | b; });
        return true;
    case Op::XOR:
        r.bits = Fold(in, n, false, u, [](UInt32 a, UInt32 b) { return a ^ b; });
        return true;
    default:
        return false;
    }
}

Bool EvaluateBool(Op op, const VariableValue* in, UInt32 n, VariableValue& r)
{
    using M = Bool VariableValue::*;
    const M b = &VariableValue::b;
    switch (op)
    {
    case Op::COPY:
    case Op::REPLACE:
        r.b = in[0].b;
        return true;
    case Op::EQUAL:
        r.b = in[0].b == in[1].b;
        return true;
    case Op::NOT_EQUAL:
        r.b = in[0].b != in[1].b;
        return true;
    case Op::INVERT:
        r.b = !in[0].b;
        return true;
    case Op::AND:
        r.b = Fold(in, n, false, b, [](Bool x, Bool y) { return x && y; });
        return true;
    case Op::OR:
        r.b = Fold(in, n, false, b, [](Bool x, Bool y) { return x || y; });
        return true;
    case Op::XOR:
        r.b = Fold(in, n, false, b, [](Bool x, Bool y) { return x != y; });
        return true;
    default:
        return false;
    }
}
} // namespace

Bool VariableOperation::Check(Op operation, Type inputType, Type outputType, const Type* inputVariableTypes,
                              UInt32 inputs, UInt32 outputs, VariableCheckFailure& failure)
{
    const Type* vars = inputVariableTypes;
    switch (operation)
    {
    case Op::COPY:
    case Op::REPLACE:
        return CheckUnary(operation, inputType, outputType, vars, inputs, outputs, true, true, failure);
    case Op::ADD:
    case Op::SUBTRACT:
    case Op::SUBTRACT_REVERSE:
    case Op::MULTIPLY:
    case Op::DIVIDE:
    case Op::DIVIDE_REVERSE:
        return CheckBinary(operation, inputType, outputType, vars, inputs, outputs, true, false, failure);
    case Op::MAP:
    case Op::MAP_CLAMPED:
        return CheckMap(operation, inputType, vars, inputs, outputs, failure);
    case Op::LESS:
    case Op::LESS_OR_EQUAL:
    case Op::GREATER:
    case Op::GREATER_OR_EQUAL:
        return CheckComparison(operation, inputType, outputType, vars, inputs, outputs, false, failure);
    case Op::EQUAL:
    case Op::NOT_EQUAL:
        return CheckComparison(operation, inputType, outputType, vars, inputs, outputs, true, failure);
    case Op::NEGATE:
        return CheckUnary(operation, inputType, outputType, vars, inputs, outputs, true, false, failure);
    case Op::INVERT:
        return CheckUnary(operation, inputType, outputType, vars, inputs, outputs, false, true, failure);
    case Op::AND:
    case Op::OR:
    case Op::XOR:
        return CheckBinary(operation, inputType, outputType, vars, inputs, outputs, false, true, failure);
    default:
        return Fail(failure, "Unsupported operation {0}.", ResultArguments(SInt32ToArgument(Number(operation))));
    }
}

Bool VariableOperation::Evaluate(Op operation, Type inputType, const VariableValue* inputs, UInt32 inputCount,
                                 const VariableValue* outputs, UInt32 outputCount, VariableValue& result)
{
    const UInt32 needed = operation >= Op::LESS && operation <= Op::NOT_EQUAL ? 2u : 1u;
    if (inputCount < needed)
    {
        return false;
    }
    switch (inputType)
    {
    case Type::BOOL:
        return EvaluateBool(operation, inputs, inputCount, result);
    case Type::REAL:
        return EvaluateReal(operation, inputs, inputCount, outputs, outputCount, result);
    case Type::SINT32:
        return EvaluateSInt32(operation, inputs, inputCount, result);
    default:
        return false;
    }
}
} // namespace Vesk::Graph
