// Constant folding and the propagation of constants and copies.
#include "engine/shader/shader_passes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace Vesk::ShaderKit
{
namespace
{
using Components = std::vector<Component>;

float AsFloat(BaseType base, const Component& c)
{
    switch (base)
    {
    case BaseType::Float:
        return c.f;
    case BaseType::Int:
        return static_cast<float>(c.i);
    case BaseType::Uint:
        return static_cast<float>(c.u);
    default:
        return c.b ? 1.0f : 0.0f;
    }
}

Component ConvertComponent(BaseType from, BaseType to, const Component& c)
{
    Component result;
    result.u = 0;
    switch (to)
    {
    case BaseType::Float:
        result.f = AsFloat(from, c);
        break;
    case BaseType::Int:
        if (from == BaseType::Float)
        {
            if (!(std::fabs(c.f) < 2147483520.0f))
            {
                return c; // out of range: the caller refuses to fold
            }
            result.i = static_cast<SInt32>(c.f);
        }
        else
        {
            result.i = from == BaseType::Bool ? (c.b ? 1 : 0) : c.i;
        }
        break;
    case BaseType::Uint:
        if (from == BaseType::Float)
        {
            if (!(c.f >= 0.0f && c.f < 4294967040.0f))
            {
                return c;
            }
            result.u = static_cast<UInt32>(c.f);
        }
        else
        {
            result.u = from == BaseType::Bool ? (c.b ? 1u : 0u) : c.u;
        }
        break;
    case BaseType::Bool:
        result.b = from == BaseType::Float ? c.f != 0.0f : from == BaseType::Bool ? c.b : c.u != 0;
        break;
    default:
        break;
    }
    return result;
}

bool ConversionInRange(BaseType from, BaseType to, const Component& c)
{
    if (from != BaseType::Float)
    {
        return true;
    }
    if (to == BaseType::Int)
    {
        return std::fabs(c.f) < 2147483520.0f;
    }
    if (to == BaseType::Uint)
    {
        return c.f >= 0.0f && c.f < 4294967040.0f;
    }
    return true;
}

// The component i of a constant operand, with scalars broadcast.
const Component& At(const Expr& operand, UInt32 i)
{
    return operand.values.size() == 1 ? operand.values[0] : operand.values[i];
}

std::optional<Components> FoldComponentWise(const Expr& expr)
{
    UInt32 count = expr.type.ComponentCount();
    const std::vector<ExprPtr>& operands = expr.operands;
    for (const ExprPtr& operand : operands)
    {
        if (operand->values.size() != 1 && operand->values.size() != count)
        {
            return std::nullopt;
        }
    }
    BaseType base = operands[0]->type.base;
    Components result(count);
    for (UInt32 i = 0; i < count; ++i)
    {
        Component& r = result[i];
        r.u = 0;
        const Component& a = At(*operands[0], i);
        const Component* b = operands.size() > 1 ? &At(*operands[1], i) : nullptr;
        const Component* c = operands.size() > 2 ? &At(*operands[2], i) : nullptr;
        switch (expr.op)
        {
        case Op::Negate:
            if (base == BaseType::Float)
            {
                r.f = -a.f;
            }
            else
            {
                r.u = 0u - a.u;
            }
            break;
        case Op::LogicNot:
        case Op::VectorNot:
            r.b = !a.b;
            break;
        case Op::Abs:
            if (base == BaseType::Float)
            {
                r.f = std::fabs(a.f);
            }
            else if (a.i == INT32_MIN)
            {
                return std::nullopt;
            }
            else
            {
                r.i = a.i < 0 ? -a.i : a.i;
            }
            break;
        case Op::Sqrt:
            r.f = std::sqrt(a.f);
            break;
        case Op::Rsq:
            r.f = 1.0f / std::sqrt(a.f);
            break;
        case Op::Floor:
            r.f = std::floor(a.f);
            break;
        case Op::Ceil:
            r.f = std::ceil(a.f);
            break;
        case Op::Fract:
            r.f = a.f - std::floor(a.f);
            break;
        case Op::Sin:
            r.f = std::sin(a.f);
            break;
        case Op::Cos:
            r.f = std::cos(a.f);
            break;
        case Op::Exp:
            r.f = std::exp(a.f);
            break;
        case Op::Exp2:
            r.f = std::exp2(a.f);
            break;
        case Op::Log:
            r.f = std::log(a.f);
            break;
        case Op::Log2:
            r.f = std::log2(a.f);
            break;
        case Op::Convert:
            if (!ConversionInRange(base, expr.type.base, a))
            {
                return std::nullopt;
            }
            r = ConvertComponent(base, expr.type.base, a);
            break;
        case Op::Add:
            if (base == BaseType::Float)
            {
                r.f = a.f + b->f;
            }
            else
            {
                r.u = a.u + b->u;
            }
            break;
        case Op::Sub:
            if (base == BaseType::Float)
            {
                r.f = a.f - b->f;
            }
            else
            {
                r.u = a.u - b->u;
            }
            break;
        case Op::Mul:
        case Op::MatrixCompMult:
            if (base == BaseType::Float)
            {
                r.f = a.f * b->f;
            }
            else
            {
                r.u = a.u * b->u;
            }
            break;
        case Op::Div:
            if (base == BaseType::Float)
            {
                r.f = a.f / b->f;
            }
            else if (b->u == 0 || (base == BaseType::Int && a.i == INT32_MIN && b->i == -1))
            {
                return std::nullopt;
            }
            else if (base == BaseType::Int)
            {
                r.i = a.i / b->i;
            }
            else
            {
                r.u = a.u / b->u;
            }
            break;
        case Op::Min:
            if (base == BaseType::Float)
            {
                r.f = std::fmin(a.f, b->f);
            }
            else if (base == BaseType::Int)
            {
                r.i = std::min(a.i, b->i);
            }
            else
            {
                r.u = std::min(a.u, b->u);
            }
            break;
        case Op::Max:
            if (base == BaseType::Float)
            {
                r.f = std::fmax(a.f, b->f);
            }
            else if (base == BaseType::Int)
            {
                r.i = std::max(a.i, b->i);
            }
            else
            {
                r.u = std::max(a.u, b->u);
            }
            break;
        case Op::Pow:
            r.f = std::pow(a.f, b->f);
            break;
        case Op::Step:
            r.f = b->f < a.f ? 0.0f : 1.0f;
            break;
        case Op::Clamp:
            if (base != BaseType::Float)
            {
                return std::nullopt;
            }
            r.f = std::fmin(std::fmax(a.f, b->f), c->f);
            break;
        case Op::Mix:
            if (base != BaseType::Float || operands[2]->type.base != BaseType::Float)
            {
                return std::nullopt;
            }
            r.f = a.f * (1.0f - c->f) + b->f * c->f;
            break;
        case Op::VectorLess:
        case Op::Less:
            r.b = AsFloat(base, a) < AsFloat(base, *b);
            if (base != BaseType::Float)
            {
                r.b = base == BaseType::Int ? a.i < b->i : a.u < b->u;
            }
            break;
        case Op::VectorGreater:
        case Op::Greater:
            r.b = base == BaseType::Float ? a.f > b->f : base == BaseType::Int ? a.i > b->i : a.u > b->u;
            break;
        case Op::VectorLessEqual:
        case Op::LessEqual:
            r.b = base == BaseType::Float ? a.f <= b->f : base == BaseType::Int ? a.i <= b->i : a.u <= b->u;
            break;
        case Op::VectorGreaterEqual:
        case Op::GreaterEqual:
            r.b = base == BaseType::Float ? a.f >= b->f : base == BaseType::Int ? a.i >= b->i : a.u >= b->u;
            break;
        case Op::VectorEqual:
            r.b = base == BaseType::Float ? a.f == b->f : base == BaseType::Bool ? a.b == b->b : a.u == b->u;
            break;
        case Op::VectorNotEqual:
            r.b = base == BaseType::Float ? a.f != b->f : base == BaseType::Bool ? a.b != b->b : a.u != b->u;
            break;
        case Op::LogicAnd:
            r.b = a.b && b->b;
            break;
        case Op::LogicOr:
            r.b = a.b || b->b;
            break;
        case Op::LogicXor:
            r.b = a.b != b->b;
            break;
        default:
            return std::nullopt;
        }
    }
    return result;
}

// Whole-value operations: equality of all components, dot products, constructors.
std::optional<Components> FoldWhole(const Expr& expr)
{
    const std::vector<ExprPtr>& operands = expr.operands;
    Components result;
    switch (expr.op)
    {
    case Op::AllEqual:
    case Op::AnyNotEqual:
    {
        const Expr& a = *operands[0];
        const Expr& b = *operands[1];
        if (a.values.size() != b.values.size() || a.type.base == BaseType::Struct)
        {
            return std::nullopt;
        }
        bool equal = true;
        for (size_t i = 0; i < a.values.size(); ++i)
        {
            bool same = a.type.base == BaseType::Float  ? a.values[i].f == b.values[i].f
                        : a.type.base == BaseType::Bool ? a.values[i].b == b.values[i].b
                                                        : a.values[i].u == b.values[i].u;
            equal = equal && same;
        }
        Component c;
        c.u = 0;
        c.b = expr.op == Op::AllEqual ? equal : !equal;
        return Components{c};
    }
    case Op::Dot:
    {
        const Expr& a = *operands[0];
        const Expr& b = *operands[1];
        if (a.values.size() != b.values.size())
        {
            return std::nullopt;
        }
        float sum = 0.0f;
        for (size_t i = 0; i < a.values.size(); ++i)
        {
            sum += a.values[i].f * b.values[i].f;
        }
        Component c;
        c.f = sum;
        return Components{c};
    }
    case Op::Any:
    case Op::All:
    {
        bool any = false;
        bool all = true;
        for (const Component& c : operands[0]->values)
        {
            any = any || c.b;
            all = all && c.b;
        }
        Component c;
        c.u = 0;
        c.b = expr.op == Op::Any ? any : all;
        return Components{c};
    }
    case Op::Construct:
    {
        if (expr.type.IsArray() || expr.type.base == BaseType::Struct)
        {
            for (const ExprPtr& operand : operands)
            {
                result.insert(result.end(), operand->values.begin(), operand->values.end());
            }
            if (result.size() != expr.type.TotalComponents())
            {
                return std::nullopt;
            }
            return result;
        }
        UInt32 count = expr.type.ComponentCount();
        if (operands.size() == 1 && operands[0]->type.IsScalar())
        {
            Component value = operands[0]->values[0];
            if (!ConversionInRange(operands[0]->type.base, expr.type.base, value))
            {
                return std::nullopt;
            }
            value = ConvertComponent(operands[0]->type.base, expr.type.base, value);
            if (expr.type.IsMatrix())
            {
                Component zero;
                zero.f = 0.0f;
                for (UInt32 column = 0; column < expr.type.columns; ++column)
                {
                    for (UInt32 row = 0; row < expr.type.rows; ++row)
                    {
                        result.push_back(column == row ? value : zero);
                    }
                }
                return result;
            }
            return Components(count, value);
        }
        if (expr.type.IsMatrix())
        {
            for (const ExprPtr& operand : operands)
            {
                if (operand->type.IsMatrix())
                {
                    return std::nullopt; // matrix from matrix: not folded
                }
            }
        }
        for (const ExprPtr& operand : operands)
        {
            for (const Component& value : operand->values)
            {
                if (result.size() == count)
                {
                    break;
                }
                if (!ConversionInRange(operand->type.base, expr.type.base, value))
                {
                    return std::nullopt;
                }
                result.push_back(ConvertComponent(operand->type.base, expr.type.base, value));
            }
        }
        if (result.size() != count)
        {
            return std::nullopt;
        }
        return result;
    }
    default:
        return std::nullopt;
    }
}

bool IsScalarConstant(const Expr& expr, float value)
{
    if (!IsConstant(expr) || !expr.type.IsScalar())
    {
        return false;
    }
    switch (expr.type.base)
    {
    case BaseType::Float:
        return expr.values[0].f == value && !std::signbit(expr.values[0].f);
    case BaseType::Int:
        return static_cast<float>(expr.values[0].i) == value;
    case BaseType::Uint:
        return static_cast<float>(expr.values[0].u) == value;
    default:
        return false;
    }
}

// Folds the expression in place, children first. Returns whether anything changed.
bool Fold(ExprPtr& expr)
{
    bool changed = false;
    for (ExprPtr& operand : expr->operands)
    {
        changed |= Fold(operand);
    }
    Expr& node = *expr;
    auto replace = [&](Components values)
    {
        Precision precision = node.precision;
        expr = MakeConstant(node.type, std::move(values));
        expr->precision = precision;
        return true;
    };
    auto allConstant = [&]
    {
        for (const ExprPtr& operand : node.operands)
        {
            if (!IsConstant(*operand))
            {
                return false;
            }
        }
        return !node.operands.empty();
    };
    switch (node.kind)
    {
    case ExprKind::Swizzle:
    {
        const Expr& value = *node.operands[0];
        if (!IsConstant(value))
        {
            return changed;
        }
        Components values;
        for (int i = 0; i < node.swizzleCount; ++i)
        {
            size_t index = value.values.size() == 1 ? 0 : node.swizzle[i];
            if (index >= value.values.size())
            {
                return changed;
            }
            values.push_back(value.values[index]);
        }
        return replace(std::move(values));
    }
    case ExprKind::Index:
    {
        const Expr& array = *node.operands[0];
        const Expr& index = *node.operands[1];
        if (!IsConstant(array) || !IsConstant(index))
        {
            return changed;
        }
        SInt32 i = index.values[0].i;
        UInt32 size = node.type.TotalComponents();
        UInt32 elements = array.type.IsArray()     ? array.type.arrayLength
                          : array.type.columns > 1 ? array.type.columns
                                                   : array.type.rows;
        if (i < 0 || static_cast<UInt32>(i) >= elements || (static_cast<size_t>(i) + 1) * size > array.values.size())
        {
            return changed;
        }
        return replace(Components(array.values.begin() + i * size, array.values.begin() + (i + 1) * size));
    }
    case ExprKind::Field:
    {
        const Expr& record = *node.operands[0];
        if (!IsConstant(record) || record.type.structure == nullptr)
        {
            return changed;
        }
        size_t offset = 0;
        for (UInt32 i = 0; i < node.field; ++i)
        {
            offset += record.type.structure->members[i].type.TotalComponents();
        }
        size_t size = node.type.TotalComponents();
        if (offset + size > record.values.size())
        {
            return changed;
        }
        return replace(Components(record.values.begin() + offset, record.values.begin() + offset + size));
    }
    case ExprKind::Operation:
        break;
    default:
        return changed;
    }
    if (node.op == Op::Select && IsConstant(*node.operands[0]))
    {
        ExprPtr chosen = std::move(node.operands[node.operands[0]->values[0].b ? 1 : 2]);
        expr = std::move(chosen);
        return true;
    }
    // x + 0, 0 + x, x - 0, x * 1, 1 * x, x / 1 keep x, when x already has the result's type.
    if (node.operands.size() == 2 && node.type.base == BaseType::Float)
    {
        int keep = -1;
        const Expr& a = *node.operands[0];
        const Expr& b = *node.operands[1];
        bool matrixProduct = node.op == Op::Mul && (a.type.IsMatrix() || b.type.IsMatrix());
        if ((node.op == Op::Add || node.op == Op::Sub) && IsScalarConstant(b, 0.0f))
        {
            keep = 0;
        }
        else if (node.op == Op::Add && IsScalarConstant(a, 0.0f))
        {
            keep = 1;
        }
        else if ((node.op == Op::Mul || node.op == Op::Div) && !matrixProduct && IsScalarConstant(b, 1.0f))
        {
            keep = 0;
        }
        else if (node.op == Op::Mul && !matrixProduct && IsScalarConstant(a, 1.0f))
        {
            keep = 1;
        }
        if (keep >= 0 && node.operands[static_cast<size_t>(keep)]->type == node.type)
        {
            ExprPtr kept = std::move(node.operands[static_cast<size_t>(keep)]);
            expr = std::move(kept);
            return true;
        }
    }
    if (!allConstant() || node.type.base == BaseType::Sampler)
    {
        return changed;
    }
    for (const ExprPtr& operand : node.operands)
    {
        if (operand->type.IsMatrix() && node.op == Op::Mul)
        {
            return changed; // matrix products are left to the GPU
        }
    }
    std::optional<Components> values = FoldWhole(node);
    if (!values && node.op != Op::Construct && node.op != Op::AllEqual && node.op != Op::AnyNotEqual &&
        node.op != Op::Dot)
    {
        values = FoldComponentWise(node);
    }
    if (!values || values->size() != node.type.TotalComponents())
    {
        return changed;
    }
    return replace(std::move(*values));
}

bool FoldBlock(Block& block)
{
    bool changed = false;
    for (StmtPtr& stmt : block)
    {
        for (ExprPtr* expr : {&stmt->value, &stmt->condition})
        {
            if (*expr)
            {
                changed |= Fold(*expr);
            }
        }
        if (stmt->target)
        {
            for (ExprPtr& operand : stmt->target->operands)
            {
                changed |= Fold(operand); // indices inside the target; the target itself stays a variable
            }
        }
        for (ExprPtr& argument : stmt->arguments)
        {
            changed |= Fold(argument);
        }
        changed |= FoldBlock(stmt->body);
        changed |= FoldBlock(stmt->elseBody);
    }
    return changed;
}

bool IsLocal(const Variable* variable)
{
    return variable->mode == VariableMode::Auto || variable->mode == VariableMode::Temporary;
}

// Replaces reads of the variables in the table with their values. Only reads: the variable at the root of an
// assignment's target stays, its indices are replaced.
using ValueTable = std::unordered_map<const Variable*, ExprPtr>;

bool Substitute(ExprPtr& expr, const ValueTable& values)
{
    if (expr->kind == ExprKind::Variable)
    {
        auto found = values.find(expr->variable);
        if (found == values.end())
        {
            return false;
        }
        Precision precision = expr->precision;
        expr = found->second->Clone();
        if (expr->precision == Precision::Undefined)
        {
            expr->precision = precision;
        }
        return true;
    }
    bool changed = false;
    for (ExprPtr& operand : expr->operands)
    {
        changed |= Substitute(operand, values);
    }
    return changed;
}

bool SubstituteTarget(Expr& target, const ValueTable& values)
{
    bool changed = false;
    if (target.kind == ExprKind::Index)
    {
        changed |= Substitute(target.operands[1], values);
    }
    if (target.kind == ExprKind::Index || target.kind == ExprKind::Field || target.kind == ExprKind::Swizzle)
    {
        changed |= SubstituteTarget(*target.operands[0], values);
    }
    return changed;
}

void WrittenVariables(const Block& block, std::unordered_set<const Variable*>& written)
{
    ForEachStmt(block,
                [&](const Stmt& stmt)
                {
                    if (stmt.target)
                    {
                        written.insert(RootVariable(*stmt.target));
                    }
                    if (stmt.kind == StmtKind::Declare)
                    {
                        written.insert(stmt.variable);
                    }
                    for (const ExprPtr& argument : stmt.arguments)
                    {
                        if (Variable* root = RootVariable(*argument))
                        {
                            written.insert(root);
                        }
                    }
                });
}

void Forget(ValueTable& values, const Variable* variable)
{
    if (variable == nullptr)
    {
        return;
    }
    values.erase(variable);
    std::erase_if(values, [&](const auto& entry) { return ReadsVariable(*entry.second, variable); });
}

bool PropagateBlock(Block& block, ValueTable& values)
{
    bool changed = false;
    for (StmtPtr& stmt : block)
    {
        switch (stmt->kind)
        {
        case StmtKind::Assign:
        {
            changed |= Substitute(stmt->value, values);
            changed |= SubstituteTarget(*stmt->target, values);
            Variable* root = RootVariable(*stmt->target);
            Forget(values, root);
            const Expr& value = *stmt->value;
            bool simple = IsConstant(value) || (value.kind == ExprKind::Variable && value.variable != root &&
                                                value.variable->mode != VariableMode::Output);
            if (stmt->target->kind == ExprKind::Variable && root != nullptr && IsLocal(root) && simple &&
                !root->type.IsArray() && root->type.base != BaseType::Struct)
            {
                values[root] = stmt->value->Clone();
            }
            break;
        }
        case StmtKind::If:
        {
            changed |= Substitute(stmt->condition, values);
            ValueTable thenValues;
            ValueTable elseValues;
            for (const auto& [variable, value] : values)
            {
                thenValues[variable] = value->Clone();
                elseValues[variable] = value->Clone();
            }
            changed |= PropagateBlock(stmt->body, thenValues);
            changed |= PropagateBlock(stmt->elseBody, elseValues);
            std::unordered_set<const Variable*> written;
            WrittenVariables(stmt->body, written);
            WrittenVariables(stmt->elseBody, written);
            for (const Variable* variable : written)
            {
                Forget(values, variable);
            }
            break;
        }
        case StmtKind::Loop:
        {
            std::unordered_set<const Variable*> written;
            WrittenVariables(stmt->body, written);
            for (const Variable* variable : written)
            {
                Forget(values, variable);
            }
            ValueTable inner;
            for (const auto& [variable, value] : values)
            {
                inner[variable] = value->Clone();
            }
            changed |= PropagateBlock(stmt->body, inner);
            break;
        }
        case StmtKind::Declare:
            Forget(values, stmt->variable);
            break;
        case StmtKind::Call:
        {
            for (ExprPtr& argument : stmt->arguments)
            {
                if (argument->kind != ExprKind::Variable)
                {
                    changed |= SubstituteTarget(*argument, values);
                }
            }
            if (stmt->target)
            {
                Forget(values, RootVariable(*stmt->target));
            }
            for (const ExprPtr& argument : stmt->arguments)
            {
                if (Variable* root = RootVariable(*argument))
                {
                    Forget(values, root);
                }
            }
            break;
        }
        case StmtKind::Return:
            if (stmt->value)
            {
                changed |= Substitute(stmt->value, values);
            }
            break;
        default:
            break;
        }
    }
    return changed;
}

void CollectAssignments(Block& block, std::unordered_map<const Variable*, std::vector<Stmt*>>& assignments,
                        std::unordered_set<const Variable*>& unsafe)
{
    for (StmtPtr& stmt : block)
    {
        if (stmt->kind == StmtKind::Assign)
        {
            Variable* root = RootVariable(*stmt->target);
            assignments[root].push_back(stmt.get());
            if (stmt->target->kind != ExprKind::Variable)
            {
                unsafe.insert(root);
            }
        }
        if (stmt->kind == StmtKind::Call)
        {
            if (stmt->target)
            {
                unsafe.insert(RootVariable(*stmt->target));
            }
            for (const ExprPtr& argument : stmt->arguments)
            {
                if (Variable* root = RootVariable(*argument))
                {
                    unsafe.insert(root);
                }
            }
        }
        CollectAssignments(stmt->body, assignments, unsafe);
        CollectAssignments(stmt->elseBody, assignments, unsafe);
    }
}
} // namespace

bool FoldConstants(Program& program)
{
    bool changed = FoldBlock(program.initialisers);
    for (const std::unique_ptr<Function>& function : program.functions)
    {
        changed |= FoldBlock(function->body);
    }
    return changed;
}

bool PropagateValues(Program& program)
{
    bool changed = false;
    for (const std::unique_ptr<Function>& function : program.functions)
    {
        ValueTable values;
        changed |= PropagateBlock(function->body, values);
    }
    return changed;
}

bool PropagateConstantVariables(Program& program)
{
    std::unordered_map<const Variable*, std::vector<Stmt*>> assignments;
    std::unordered_set<const Variable*> unsafe;
    CollectAssignments(program.initialisers, assignments, unsafe);
    for (const std::unique_ptr<Function>& function : program.functions)
    {
        CollectAssignments(function->body, assignments, unsafe);
    }
    ValueTable constants;
    for (const auto& [variable, statements] : assignments)
    {
        bool candidate = IsLocal(variable) || (variable->mode == VariableMode::Global && !variable->builtIn);
        if (!candidate || statements.size() != 1 || unsafe.count(variable) || !IsConstant(*statements[0]->value))
        {
            continue;
        }
        constants[variable] = statements[0]->value->Clone();
    }
    if (constants.empty())
    {
        return false;
    }
    bool changed = false;
    std::function<void(Block&)> visit = [&](Block& block)
    {
        for (StmtPtr& stmt : block)
        {
            for (ExprPtr* expr : {&stmt->value, &stmt->condition})
            {
                if (*expr)
                {
                    changed |= Substitute(*expr, constants);
                }
            }
            if (stmt->target)
            {
                changed |= SubstituteTarget(*stmt->target, constants);
            }
            for (ExprPtr& argument : stmt->arguments)
            {
                if (argument->kind != ExprKind::Variable)
                {
                    changed |= SubstituteTarget(*argument, constants);
                }
            }
            visit(stmt->body);
            visit(stmt->elseBody);
        }
    };
    visit(program.initialisers);
    for (const std::unique_ptr<Function>& function : program.functions)
    {
        visit(function->body);
    }
    return changed;
}
} // namespace Vesk::ShaderKit
