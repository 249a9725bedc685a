// Removal of dead code: unread variables and their assignments, unreachable statements, decided and empty ifs.
#include "engine/shader/shader_passes.h"

#include <unordered_set>

namespace Vesk::ShaderKit
{
namespace
{
bool IsJump(StmtKind kind)
{
    return kind == StmtKind::Break || kind == StmtKind::Continue || kind == StmtKind::Return ||
           kind == StmtKind::Discard;
}

ExprPtr Not(ExprPtr value)
{
    if (value->kind == ExprKind::Operation && value->op == Op::LogicNot)
    {
        return std::move(value->operands[0]);
    }
    std::vector<ExprPtr> operands;
    operands.push_back(std::move(value));
    return MakeOperation(Op::LogicNot, Type::Scalar(BaseType::Bool), std::move(operands));
}

bool Simplify(Block& block)
{
    bool changed = false;
    for (size_t i = 0; i < block.size(); ++i)
    {
        Stmt& stmt = *block[i];
        changed |= Simplify(stmt.body);
        changed |= Simplify(stmt.elseBody);
        if (stmt.kind == StmtKind::If && IsConstant(*stmt.condition))
        {
            Block chosen = std::move(stmt.condition->values[0].b ? stmt.body : stmt.elseBody);
            block.erase(block.begin() + static_cast<std::ptrdiff_t>(i));
            block.insert(block.begin() + static_cast<std::ptrdiff_t>(i), std::make_move_iterator(chosen.begin()),
                         std::make_move_iterator(chosen.end()));
            changed = true;
            --i;
            continue;
        }
        if (stmt.kind == StmtKind::If && stmt.body.empty() && stmt.elseBody.empty())
        {
            block.erase(block.begin() + static_cast<std::ptrdiff_t>(i));
            changed = true;
            --i;
            continue;
        }
        if (stmt.kind == StmtKind::If && stmt.body.empty())
        {
            stmt.condition = Not(std::move(stmt.condition));
            std::swap(stmt.body, stmt.elseBody);
            changed = true;
        }
        if (stmt.kind == StmtKind::Loop && !stmt.body.empty() && stmt.body.front()->kind == StmtKind::Break)
        {
            block.erase(block.begin() + static_cast<std::ptrdiff_t>(i));
            changed = true;
            --i;
            continue;
        }
        if (IsJump(stmt.kind) && i + 1 < block.size())
        {
            block.resize(i + 1);
            changed = true;
        }
    }
    return changed;
}

void CollectReads(const Expr& expr, std::unordered_set<const Variable*>& read)
{
    ForEachExpr(expr,
                [&](const Expr& node)
                {
                    if (node.variable != nullptr)
                    {
                        read.insert(node.variable);
                    }
                });
}

// The indices inside an assignment's target are read; the variable it writes is not.
void CollectTargetReads(const Expr& target, std::unordered_set<const Variable*>& read)
{
    if (target.kind == ExprKind::Index)
    {
        CollectReads(*target.operands[1], read);
    }
    if (target.kind == ExprKind::Index || target.kind == ExprKind::Field || target.kind == ExprKind::Swizzle)
    {
        CollectTargetReads(*target.operands[0], read);
    }
}

void CollectBlockReads(const Block& block, std::unordered_set<const Variable*>& read)
{
    ForEachStmt(block,
                [&](const Stmt& stmt)
                {
                    for (const Expr* expr : {stmt.value.get(), stmt.condition.get()})
                    {
                        if (expr != nullptr)
                        {
                            CollectReads(*expr, read);
                        }
                    }
                    if (stmt.target)
                    {
                        CollectTargetReads(*stmt.target, read);
                    }
                    for (const ExprPtr& argument : stmt.arguments)
                    {
                        CollectReads(*argument, read);
                    }
                });
}

bool Removable(const Variable* variable, const std::unordered_set<const Variable*>& read)
{
    if (variable == nullptr || read.count(variable))
    {
        return false;
    }
    return variable->mode == VariableMode::Auto || variable->mode == VariableMode::Temporary ||
           (variable->mode == VariableMode::Global && !variable->builtIn);
}

bool RemoveUnread(Block& block, const std::unordered_set<const Variable*>& read)
{
    bool changed = false;
    std::erase_if(block,
                  [&](const StmtPtr& stmt)
                  {
                      bool dead = (stmt->kind == StmtKind::Declare && Removable(stmt->variable, read)) ||
                                  (stmt->kind == StmtKind::Assign && Removable(RootVariable(*stmt->target), read));
                      changed |= dead;
                      return dead;
                  });
    for (StmtPtr& stmt : block)
    {
        if (stmt->kind == StmtKind::Call && stmt->target && Removable(RootVariable(*stmt->target), read))
        {
            stmt->target.reset();
            changed = true;
        }
        changed |= RemoveUnread(stmt->body, read);
        changed |= RemoveUnread(stmt->elseBody, read);
    }
    return changed;
}
} // namespace

bool RemoveDeadCode(Program& program)
{
    bool changed = Simplify(program.initialisers);
    for (const std::unique_ptr<Function>& function : program.functions)
    {
        changed |= Simplify(function->body);
    }

    std::unordered_set<const Variable*> read;
    CollectBlockReads(program.initialisers, read);
    for (const std::unique_ptr<Function>& function : program.functions)
    {
        CollectBlockReads(function->body, read);
    }
    changed |= RemoveUnread(program.initialisers, read);
    for (const std::unique_ptr<Function>& function : program.functions)
    {
        changed |= RemoveUnread(function->body, read);
    }
    size_t before = program.globals.size();
    std::erase_if(program.globals, [&](const Variable* variable) { return Removable(variable, read); });
    return changed || program.globals.size() != before;
}
} // namespace Vesk::ShaderKit
