// Evaluation of a parsed expression's tree. Operands are evaluated into fresh values, the first child before the
// second; a failed operand fails its node at once. Integer arithmetic wraps, and the integer divisions that do
// not fit (a zero divisor, the smallest integer by -1) fail instead of trapping.
#include "engine/resource/evaluator_expression.h"
#include "engine/resource/evaluator_expression_node.h"

#include <cmath>

namespace Vesk::Util
{
namespace
{
using Value = EvaluatorValue;
constexpr SInt32 kMinSInt32 = -2147483647 - 1;

SInt32 Wrap(UInt32 value)
{
    return static_cast<SInt32>(value);
}

// Sign of a comparison between two values already of the common type.
template <typename T> SInt32 Order(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

Bool Compare(SInt32 kind, Double a, Double b)
{
    switch (kind)
    {
    case NODE_LESS:
        return a < b;
    case NODE_LESS_EQUAL:
        return a <= b;
    case NODE_GREATER:
        return a > b;
    case NODE_GREATER_EQUAL:
        return a >= b;
    case NODE_EQUAL:
        return a == b;
    default:
        return a != b;
    }
}

Bool CompareOrder(SInt32 kind, SInt32 order)
{
    return Compare(kind, order, 0.0);
}
} // namespace

class EvaluatorExpression::FunctionHandle : public EvaluatorFunction::Handle
{
public:
    FunctionHandle(EvaluatorExpression& expression, const Node& call) : mExpression(expression), mCall(call) {}

    SInt32 GetNumberOfArguments() const override { return mCall.children.GetCount(); }

    Bool EvaluateArgument(SInt32 index, EvaluatorValue& out) override
    {
        return index >= 0 && index < mCall.children.GetCount() && mExpression.EvaluateNode(*mCall.children[index], out);
    }

    Bool EvaluateArguments(SInt32 first, SInt32 count, EvaluatorValue* out) override
    {
        for (SInt32 i = 0; i < count; ++i)
        {
            if (!EvaluateArgument(first + i, out[i]))
            {
                return false;
            }
        }
        return true;
    }

private:
    EvaluatorExpression& mExpression;
    const Node& mCall;
};

Bool EvaluatorExpression::EvaluateNode(const Node& node, EvaluatorValue& out)
{
    const Array<Node*>& children = node.children;
    switch (node.kind)
    {
    case NODE_SEQUENCE:
        for (const Node* child : children)
        {
            Value statement;
            if (!EvaluateNode(*child, statement))
            {
                return false;
            }
            out = statement;
        }
        return true;
    case NODE_LITERAL:
        out.Assign(*node.literal);
        return true;
    case NODE_VARIABLE:
    case NODE_CONSTANT:
        out.Assign(*node.value);
        return true;
    case NODE_ASSIGN:
        if (!EvaluateNode(*children[0], out))
        {
            return false;
        }
        node.value->Assign(out);
        return true;
    case NODE_CALL:
    {
        FunctionHandle arguments(*this, node);
        return node.entry->Call(arguments, out);
    }
    case NODE_NEGATE:
    case NODE_BIT_NOT:
    case NODE_NOT:
    {
        Value a;
        if (!EvaluateNode(*children[0], a))
        {
            return false;
        }
        if (node.kind == NODE_BIT_NOT)
        {
            return Value::ConvertIfNeeded(Value::TYPE_SINT32, a) && out.SetSInt32(~a.GetSInt32());
        }
        if (node.kind == NODE_NOT)
        {
            return Value::ConvertIfNeeded(Value::TYPE_BOOL, a) && out.SetBool(!a.GetBool());
        }
        if (a.GetType() == Value::TYPE_SINT32)
        {
            return out.SetSInt32(Wrap(0u - static_cast<UInt32>(a.GetSInt32())));
        }
        return (a.GetType() == Value::TYPE_DOUBLE || a.ConvertTo(Value::TYPE_DOUBLE)) && out.SetDouble(-a.GetDouble());
    }
    default:
        break;
    }

    if (node.kind < NODE_ADD || node.kind > NODE_SHIFT_RIGHT || children.GetCount() != 2)
    {
        return false;
    }
    Value a;
    Value b;
    if (!EvaluateNode(*children[0], a) || !EvaluateNode(*children[1], b))
    {
        return false;
    }
    switch (node.kind)
    {
    case NODE_BIT_AND:
    case NODE_BIT_OR:
    case NODE_BIT_XOR:
    case NODE_SHIFT_LEFT:
    case NODE_SHIFT_RIGHT:
    {
        if (!Value::ConvertPair(Value::TYPE_SINT32, a, b))
        {
            return false;
        }
        const SInt32 x = a.GetSInt32();
        const SInt32 y = b.GetSInt32();
        const UInt32 count = static_cast<UInt32>(y) & 31u;
        switch (node.kind)
        {
        case NODE_BIT_AND:
            return out.SetSInt32(x & y);
        case NODE_BIT_OR:
            return out.SetSInt32(x | y);
        case NODE_BIT_XOR:
            return out.SetSInt32(x ^ y);
        case NODE_SHIFT_LEFT:
            return out.SetSInt32(Wrap(static_cast<UInt32>(x) << count));
        default:
            return out.SetSInt32(x >> count);
        }
    }
    case NODE_AND:
    case NODE_OR:
    case NODE_XOR:
    {
        if (!Value::ConvertPair(Value::TYPE_BOOL, a, b))
        {
            return false;
        }
        const Bool x = a.GetBool();
        const Bool y = b.GetBool();
        return out.SetBool(node.kind == NODE_AND ? x && y : node.kind == NODE_OR ? x || y : x != y);
    }
    default:
        break;
    }

    const UInt32 type = Value::GetCommonType(a, b);
    if (node.kind >= NODE_LESS && node.kind <= NODE_NOT_EQUAL)
    {
        // The common type of a Boolean and a value without value is Boolean, without a conversion that would
        // fail: the missing value must not compare as false.
        if (!a.HasValue() || !b.HasValue())
        {
            return false;
        }
        switch (type)
        {
        case Value::TYPE_DOUBLE:
            return out.SetBool(Compare(node.kind, a.GetDouble(), b.GetDouble()));
        case Value::TYPE_SINT32:
            return out.SetBool(CompareOrder(node.kind, Order(a.GetSInt32(), b.GetSInt32())));
        case Value::TYPE_BOOL:
            return out.SetBool(CompareOrder(node.kind, Order<SInt32>(a.GetBool(), b.GetBool())));
        case Value::TYPE_STRING:
        {
            const SInt32 order = a.GetString().Compare(b.GetString());
            return out.SetBool(CompareOrder(node.kind, order < 0 ? -1 : (order > 0 ? 1 : 0)));
        }
        default:
            return Value::ConvertPair(Value::TYPE_DOUBLE, a, b) &&
                   out.SetBool(Compare(node.kind, a.GetDouble(), b.GetDouble()));
        }
    }
    if (type == Value::TYPE_SINT32)
    {
        const SInt32 x = a.GetSInt32();
        const SInt32 y = b.GetSInt32();
        const UInt32 ux = static_cast<UInt32>(x);
        const UInt32 uy = static_cast<UInt32>(y);
        switch (node.kind)
        {
        case NODE_ADD:
            return out.SetSInt32(Wrap(ux + uy));
        case NODE_SUBTRACT:
            return out.SetSInt32(Wrap(ux - uy));
        case NODE_MULTIPLY:
            return out.SetSInt32(Wrap(ux * uy));
        default:
            if (y == 0 || (x == kMinSInt32 && y == -1))
            {
                return false;
            }
            return out.SetSInt32(node.kind == NODE_DIVIDE ? x / y : x % y);
        }
    }
    if (type == Value::TYPE_STRING && node.kind == NODE_ADD)
    {
        if (static_cast<SInt64>(a.GetString().GetLength()) + b.GetString().GetLength() > Value::kMaxTextLength)
        {
            return false;
        }
        return out.SetString(a.GetString() + b.GetString(), false);
    }
    if (type != Value::TYPE_DOUBLE && !Value::ConvertPair(Value::TYPE_DOUBLE, a, b))
    {
        return false;
    }
    const Double x = a.GetDouble();
    const Double y = b.GetDouble();
    switch (node.kind)
    {
    case NODE_ADD:
        return out.SetDouble(x + y);
    case NODE_SUBTRACT:
        return out.SetDouble(x - y);
    case NODE_MULTIPLY:
        return out.SetDouble(x * y);
    case NODE_DIVIDE:
        return out.SetDouble(x / y);
    default:
        return out.SetDouble(std::fmod(x, y));
    }
}
} // namespace Vesk::Util
