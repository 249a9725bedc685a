// Unrolling of counted loops whose rounds are known: shader model 2 has no loops with a variable count, and a
// short fixed loop is faster written out on every target.
#include "engine/shader/loop_analysis.h"
#include "engine/shader/shader_passes.h"

namespace Vesk::ShaderKit
{
namespace
{
// A break or continue of this loop other than its test (the ones of nested loops belong to those).
bool LeavesEarly(const Block& block)
{
    for (const StmtPtr& stmt : block)
    {
        if (stmt->kind == StmtKind::Break || stmt->kind == StmtKind::Continue)
        {
            return true;
        }
        if (stmt->kind == StmtKind::If && (LeavesEarly(stmt->body) || LeavesEarly(stmt->elseBody)))
        {
            return true;
        }
    }
    return false;
}

size_t CountBlock(const Block& block)
{
    size_t count = 0;
    ForEachStmt(block, [&](const Stmt&) { ++count; });
    return count;
}

// Unrolls the first loop of the block tree that qualifies. Returns whether it did.
bool UnrollFirst(Block& block, const LoopAnalysis& analysis)
{
    for (size_t i = 0; i < block.size(); ++i)
    {
        Stmt& stmt = *block[i];
        if (UnrollFirst(stmt.body, analysis) || UnrollFirst(stmt.elseBody, analysis))
        {
            return true;
        }
        const CountedLoop* loop = stmt.kind == StmtKind::Loop ? analysis.Find(&stmt) : nullptr;
        if (loop == nullptr)
        {
            continue;
        }
        std::optional<UInt32> rounds = LoopAnalysis::CountRounds(*loop, kUnrollRoundLimit);
        if (!rounds)
        {
            continue;
        }
        Block round(stmt.body.size() - 1);
        for (size_t k = 1; k < stmt.body.size(); ++k)
        {
            round[k - 1] = std::move(stmt.body[k]);
        }
        if (LeavesEarly(round) || CountBlock(round) * *rounds > kUnrollStatementLimit)
        {
            for (size_t k = 1; k < stmt.body.size(); ++k)
            {
                stmt.body[k] = std::move(round[k - 1]);
            }
            continue;
        }
        Block unrolled;
        // The declarations of the body stay in the first copy only: the copies share one scope now.
        for (UInt32 r = 0; r < *rounds; ++r)
        {
            for (const StmtPtr& piece : round)
            {
                if (r == 0 || piece->kind != StmtKind::Declare)
                {
                    unrolled.push_back(piece->Clone());
                }
            }
        }
        block.erase(block.begin() + static_cast<std::ptrdiff_t>(i));
        block.insert(block.begin() + static_cast<std::ptrdiff_t>(i), std::make_move_iterator(unrolled.begin()),
                     std::make_move_iterator(unrolled.end()));
        return true;
    }
    return false;
}
} // namespace

bool UnrollLoops(Program& program)
{
    bool changed = false;
    for (const std::unique_ptr<Function>& function : program.functions)
    {
        // One loop at a time: the analysis points into the tree that unrolling rewrites.
        for (int guard = 0; guard < 64; ++guard)
        {
            LoopAnalysis analysis(function->body);
            if (analysis.Empty() || !UnrollFirst(function->body, analysis))
            {
                break;
            }
            changed = true;
        }
    }
    return changed;
}
} // namespace Vesk::ShaderKit
