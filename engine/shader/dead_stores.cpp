// Removal of dead stores by a backward walk over the structured code: the locals whose current value something may
// still read are "live"; an assignment to a local that is not live at that point is dropped.
#include "engine/shader/shader_passes.h"

#include <unordered_set>

namespace Vesk::ShaderKit
{
namespace
{
using LiveSet = std::unordered_set<const Variable*>;

bool IsTracked(const Variable* variable)
{
    return variable != nullptr && (variable->mode == VariableMode::Auto || variable->mode == VariableMode::Temporary);
}

void AddReads(const Expr& expr, LiveSet& live)
{
    ForEachExpr(expr,
                [&](const Expr& node)
                {
                    if (node.variable != nullptr)
                    {
                        live.insert(node.variable);
                    }
                });
}

// An assignment's target reads its indices; a partial write also keeps the rest of the variable.
void AddTargetReads(const Expr& target, LiveSet& live)
{
    if (target.kind == ExprKind::Index)
    {
        AddReads(*target.operands[1], live);
    }
    if (target.kind == ExprKind::Index || target.kind == ExprKind::Field || target.kind == ExprKind::Swizzle)
    {
        AddTargetReads(*target.operands[0], live);
    }
}

void AddAllReads(const Block& block, LiveSet& live)
{
    ForEachStmt(block,
                [&](const Stmt& stmt) { ForEachStmtExpr(stmt, [&](const Expr& expr) { AddReads(expr, live); }); });
}

struct LoopSets
{
    const LiveSet* afterLoop;
    const LiveSet* loopTop;
};

class DeadStores
{
public:
    bool changed = false;

    // Walks the block backwards; live holds what is live after it on entry and before it on return.
    void Walk(Block& block, LiveSet& live, const LoopSets* loop)
    {
        for (size_t index = block.size(); index-- > 0;)
        {
            Stmt& stmt = *block[index];
            switch (stmt.kind)
            {
            case StmtKind::Assign:
            {
                Variable* root = RootVariable(*stmt.target);
                if (IsTracked(root) && !live.count(root))
                {
                    block.erase(block.begin() + static_cast<std::ptrdiff_t>(index));
                    changed = true;
                    break;
                }
                if (stmt.target->kind == ExprKind::Variable)
                {
                    live.erase(root);
                }
                AddTargetReads(*stmt.target, live);
                AddReads(*stmt.value, live);
                break;
            }
            case StmtKind::If:
            {
                LiveSet elseLive = live;
                Walk(stmt.body, live, loop);
                Walk(stmt.elseBody, elseLive, loop);
                live.insert(elseLive.begin(), elseLive.end());
                AddReads(*stmt.condition, live);
                break;
            }
            case StmtKind::Loop:
            {
                // What the loop reads anywhere stays live throughout it: the end of its body flows back to its top.
                LiveSet after = live;
                LiveSet top = live;
                AddAllReads(stmt.body, top);
                LoopSets sets{&after, &top};
                LiveSet inner = top;
                Walk(stmt.body, inner, &sets);
                live = top;
                break;
            }
            case StmtKind::Break:
                live = loop != nullptr ? *loop->afterLoop : LiveSet();
                break;
            case StmtKind::Continue:
                live = loop != nullptr ? *loop->loopTop : LiveSet();
                break;
            case StmtKind::Return:
            case StmtKind::Discard:
                live.clear();
                if (stmt.value)
                {
                    AddReads(*stmt.value, live);
                }
                break;
            case StmtKind::Call:
                if (stmt.target && stmt.target->kind == ExprKind::Variable)
                {
                    live.erase(stmt.target->variable);
                }
                for (const ExprPtr& argument : stmt.arguments)
                {
                    AddReads(*argument, live);
                }
                break;
            case StmtKind::Declare:
            case StmtKind::Precision:
                break;
            }
        }
    }
};
} // namespace

bool RemoveDeadStores(Program& program)
{
    DeadStores pass;
    for (const std::unique_ptr<Function>& function : program.functions)
    {
        LiveSet live;
        pass.Walk(function->body, live, nullptr);
    }
    return pass.changed;
}
} // namespace Vesk::ShaderKit
