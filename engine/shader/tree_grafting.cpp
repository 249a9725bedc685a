// Tree grafting: a compiler temporary that is assigned once and read once, by the very next statement, is replaced
// by the expression it holds.
#include "engine/shader/shader_passes.h"

#include <unordered_map>

namespace Vesk::ShaderKit
{
namespace
{
struct Uses
{
    int reads = 0;
    int writes = 0;
};

void Count(const Block& block, std::unordered_map<const Variable*, Uses>& uses)
{
    ForEachStmt(block,
                [&](const Stmt& stmt)
                {
                    ForEachStmtExpr(stmt,
                                    [&](const Expr& expr)
                                    {
                                        ForEachExpr(expr,
                                                    [&](const Expr& node)
                                                    {
                                                        if (node.variable != nullptr)
                                                        {
                                                            ++uses[node.variable].reads;
                                                        }
                                                    });
                                    });
                    if (stmt.target)
                    {
                        Variable* root = RootVariable(*stmt.target);
                        ++uses[root].writes;
                        --uses[root].reads; // the target itself is no read
                    }
                });
}

// Replaces the one read of the variable in the expression; true when it did.
bool Graft(ExprPtr& expr, const Variable* variable, ExprPtr& value)
{
    if (expr->kind == ExprKind::Variable && expr->variable == variable)
    {
        expr = std::move(value);
        return true;
    }
    for (ExprPtr& operand : expr->operands)
    {
        if (Graft(operand, variable, value))
        {
            return true;
        }
    }
    return false;
}

bool GraftInto(Stmt& next, const Variable* variable, ExprPtr& value)
{
    for (ExprPtr* expr : {&next.value, &next.condition})
    {
        if (*expr && Graft(*expr, variable, value))
        {
            return true;
        }
    }
    // Indices inside the target: never the written variable itself.
    if (next.target && next.target->kind != ExprKind::Variable)
    {
        for (ExprPtr& operand : next.target->operands)
        {
            if (Graft(operand, variable, value))
            {
                return true;
            }
        }
    }
    return false;
}

bool GraftBlock(Block& block, const std::unordered_map<const Variable*, Uses>& uses)
{
    bool changed = false;
    for (size_t i = 0; i + 1 < block.size(); ++i)
    {
        Stmt& stmt = *block[i];
        changed |= GraftBlock(stmt.body, uses);
        changed |= GraftBlock(stmt.elseBody, uses);
        if (stmt.kind != StmtKind::Assign || stmt.target->kind != ExprKind::Variable)
        {
            continue;
        }
        const Variable* variable = stmt.target->variable;
        auto found = uses.find(variable);
        if (variable->mode != VariableMode::Temporary || found == uses.end() || found->second.reads != 1 ||
            found->second.writes != 1)
        {
            continue;
        }
        Stmt& next = *block[i + 1];
        if (next.kind != StmtKind::Assign && next.kind != StmtKind::If && next.kind != StmtKind::Return)
        {
            continue;
        }
        ExprPtr value = std::move(stmt.value);
        if (GraftInto(next, variable, value))
        {
            block.erase(block.begin() + static_cast<std::ptrdiff_t>(i));
            changed = true;
            --i;
            continue;
        }
        stmt.value = std::move(value);
    }
    if (!block.empty())
    {
        changed |= GraftBlock(block.back()->body, uses);
        changed |= GraftBlock(block.back()->elseBody, uses);
    }
    return changed;
}
} // namespace

bool GraftTrees(Program& program)
{
    bool changed = false;
    for (const std::unique_ptr<Function>& function : program.functions)
    {
        std::unordered_map<const Variable*, Uses> uses;
        Count(function->body, uses);
        changed |= GraftBlock(function->body, uses);
    }
    return changed;
}
} // namespace Vesk::ShaderKit
