#include "engine/shader/loop_analysis.h"

namespace Vesk::ShaderKit
{
namespace
{
bool IsScalarCounterType(const Type& type)
{
    return type.IsScalar() &&
           (type.base == BaseType::Int || type.base == BaseType::Uint || type.base == BaseType::Float);
}

bool WritesVariable(const Stmt& stmt, const Variable* variable)
{
    if (stmt.kind == StmtKind::Assign && RootVariable(*stmt.target) == variable)
    {
        return true;
    }
    if (stmt.kind == StmtKind::Call)
    {
        if (stmt.target && RootVariable(*stmt.target) == variable)
        {
            return true;
        }
        for (const ExprPtr& argument : stmt.arguments)
        {
            if (ReadsVariable(*argument, variable))
            {
                return true; // it may be an out argument
            }
        }
    }
    return false;
}

// A continue that belongs to this loop (not to a loop nested in it).
bool HasOwnContinue(const Block& block)
{
    for (const StmtPtr& stmt : block)
    {
        if (stmt->kind == StmtKind::Continue)
        {
            return true;
        }
        if (stmt->kind == StmtKind::If && (HasOwnContinue(stmt->body) || HasOwnContinue(stmt->elseBody)))
        {
            return true;
        }
    }
    return false;
}

size_t StatementsReading(const Block& block, const Variable* variable)
{
    size_t count = 0;
    ForEachStmt(block,
                [&](const Stmt& stmt)
                {
                    bool reads = false;
                    ForEachStmtExpr(stmt, [&](const Expr& expr) { reads = reads || ReadsVariable(expr, variable); });
                    if (reads)
                    {
                        ++count;
                    }
                });
    return count;
}

struct Scalar
{
    BaseType base;
    Component value;
};

std::optional<Scalar> EvaluateScalar(const Expr& expr, const Variable* counter, const Component& counterValue)
{
    if (!expr.type.IsScalar())
    {
        return std::nullopt;
    }
    if (expr.kind == ExprKind::Constant)
    {
        return Scalar{expr.type.base, expr.values[0]};
    }
    if (expr.kind == ExprKind::Variable && expr.variable == counter)
    {
        return Scalar{expr.type.base, counterValue};
    }
    if (expr.kind != ExprKind::Operation)
    {
        return std::nullopt;
    }
    std::vector<Scalar> operands;
    for (const ExprPtr& operand : expr.operands)
    {
        std::optional<Scalar> value = EvaluateScalar(*operand, counter, counterValue);
        if (!value)
        {
            return std::nullopt;
        }
        operands.push_back(*value);
    }
    auto number = [](const Scalar& s) -> double
    {
        switch (s.base)
        {
        case BaseType::Float:
            return s.value.f;
        case BaseType::Int:
            return s.value.i;
        case BaseType::Uint:
            return s.value.u;
        default:
            return s.value.b ? 1.0 : 0.0;
        }
    };
    Scalar result{expr.type.base, {}};
    result.value.u = 0;
    auto boolean = [&](bool value)
    {
        result.value.b = value;
        return result;
    };
    if (operands.size() == 2)
    {
        double a = number(operands[0]);
        double b = number(operands[1]);
        switch (expr.op)
        {
        case Op::Less:
            return boolean(a < b);
        case Op::Greater:
            return boolean(a > b);
        case Op::LessEqual:
            return boolean(a <= b);
        case Op::GreaterEqual:
            return boolean(a >= b);
        case Op::AllEqual:
            return boolean(a == b);
        case Op::AnyNotEqual:
            return boolean(a != b);
        case Op::LogicAnd:
            return boolean(a != 0 && b != 0);
        case Op::LogicOr:
            return boolean(a != 0 || b != 0);
        default:
            return std::nullopt;
        }
    }
    if (operands.size() == 1 && expr.op == Op::LogicNot)
    {
        return boolean(!operands[0].value.b);
    }
    return std::nullopt;
}
} // namespace

std::optional<bool> EvaluateCondition(const Expr& condition, const Variable* counter, const Component& counterValue)
{
    if (condition.type.base != BaseType::Bool)
    {
        return std::nullopt;
    }
    std::optional<Scalar> value = EvaluateScalar(condition, counter, counterValue);
    if (!value)
    {
        return std::nullopt;
    }
    return value->value.b;
}

LoopAnalysis::LoopAnalysis(const Block& functionBody)
{
    Analyse(functionBody, functionBody);
}

void LoopAnalysis::Analyse(const Block& block, const Block& functionBody)
{
    for (size_t k = 0; k < block.size(); ++k)
    {
        const Stmt& stmt = *block[k];
        Analyse(stmt.body, functionBody);
        Analyse(stmt.elseBody, functionBody);
        if (stmt.kind != StmtKind::Loop || k == 0)
        {
            continue;
        }
        const Stmt& start = *block[k - 1];
        if (start.kind != StmtKind::Assign || start.target->kind != ExprKind::Variable)
        {
            continue;
        }
        Variable* counter = start.target->variable;
        if ((counter->mode != VariableMode::Auto && counter->mode != VariableMode::Temporary) ||
            !IsScalarCounterType(counter->type) || ReadsVariable(*start.value, counter) || mCounters.count(counter))
        {
            continue;
        }
        const Block& body = stmt.body;
        if (body.size() < 2)
        {
            continue;
        }
        const Stmt& test = *body.front();
        if (test.kind != StmtKind::If || !test.elseBody.empty() || test.body.size() != 1 ||
            test.body[0]->kind != StmtKind::Break)
        {
            continue;
        }
        const Stmt& step = *body.back();
        if (step.kind != StmtKind::Assign || step.target->kind != ExprKind::Variable ||
            step.target->variable != counter || step.value->kind != ExprKind::Operation)
        {
            continue;
        }
        const Expr& value = *step.value;
        if (value.op != Op::Add && value.op != Op::Sub)
        {
            continue;
        }
        const Expr* stepValue = nullptr;
        auto isCounter = [&](const Expr& e) { return e.kind == ExprKind::Variable && e.variable == counter; };
        if (isCounter(*value.operands[0]) && IsConstant(*value.operands[1]) && value.operands[1]->type.IsScalar())
        {
            stepValue = value.operands[1].get();
        }
        else if (value.op == Op::Add && isCounter(*value.operands[1]) && IsConstant(*value.operands[0]) &&
                 value.operands[0]->type.IsScalar())
        {
            stepValue = value.operands[0].get();
        }
        if (stepValue == nullptr || stepValue->type.base != counter->type.base)
        {
            continue;
        }
        bool writtenInside = false;
        for (size_t i = 1; i + 1 < body.size(); ++i)
        {
            if (WritesVariable(*body[i], counter))
            {
                writtenInside = true;
            }
            const Stmt& inner = *body[i];
            ForEachStmt(inner.body,
                        [&](const Stmt& s) { writtenInside = writtenInside || WritesVariable(s, counter); });
            ForEachStmt(inner.elseBody,
                        [&](const Stmt& s) { writtenInside = writtenInside || WritesVariable(s, counter); });
        }
        if (writtenInside || WritesVariable(test, counter) || HasOwnContinue(body))
        {
            continue;
        }
        // Nothing but the start and the loop may touch the counter: the for loop's header scopes it.
        size_t inside = StatementsReading(body, counter);
        size_t everywhere = StatementsReading(functionBody, counter);
        bool startReads = false;
        ForEachStmtExpr(start, [&](const Expr& e) { startReads = startReads || ReadsVariable(e, counter); });
        if (everywhere != inside + (startReads ? 1 : 0))
        {
            continue;
        }
        bool writtenElsewhere = false;
        ForEachStmt(functionBody,
                    [&](const Stmt& s)
                    {
                        if (&s != &start && &s != &step && WritesVariable(s, counter))
                        {
                            writtenElsewhere = true;
                        }
                    });
        if (writtenElsewhere)
        {
            continue;
        }
        CountedLoop counted;
        counted.counter = counter;
        counted.start = &start;
        counted.test = &test;
        counted.step = &step;
        counted.stepValue = stepValue;
        counted.decrement = value.op == Op::Sub;
        mLoops[&stmt] = counted;
        mStarts[&start] = &stmt;
        mCounters[counter] = &stmt;
    }
}

const CountedLoop* LoopAnalysis::Find(const Stmt* loop) const
{
    auto found = mLoops.find(loop);
    return found != mLoops.end() ? &found->second : nullptr;
}

bool LoopAnalysis::IsCounterStart(const Stmt* stmt) const
{
    if (mStarts.count(stmt))
    {
        return true;
    }
    return stmt->kind == StmtKind::Declare && mCounters.count(stmt->variable);
}

bool LoopAnalysis::IsCounter(const Variable* variable) const
{
    return mCounters.count(variable) != 0;
}

std::optional<UInt32> LoopAnalysis::CountRounds(const CountedLoop& loop, UInt32 limit)
{
    if (!IsConstant(*loop.start->value) || !loop.start->value->type.IsScalar())
    {
        return std::nullopt;
    }
    Component value = loop.start->value->values[0];
    const Component step = loop.stepValue->values[0];
    BaseType base = loop.counter->type.base;
    for (UInt32 rounds = 0; rounds <= limit; ++rounds)
    {
        std::optional<bool> leave = EvaluateCondition(*loop.test->condition, loop.counter, value);
        if (!leave)
        {
            return std::nullopt;
        }
        if (*leave)
        {
            return rounds;
        }
        switch (base)
        {
        case BaseType::Float:
            value.f = loop.decrement ? value.f - step.f : value.f + step.f;
            break;
        case BaseType::Int:
            value.i = static_cast<SInt32>(loop.decrement ? static_cast<UInt32>(value.i) - static_cast<UInt32>(step.i)
                                                         : static_cast<UInt32>(value.i) + static_cast<UInt32>(step.i));
            break;
        default:
            value.u = loop.decrement ? value.u - step.u : value.u + step.u;
            break;
        }
    }
    return std::nullopt;
}
} // namespace Vesk::ShaderKit
