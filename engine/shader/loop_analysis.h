// Finds the counted loops of a function: an endless loop whose body starts with "if (test) break;" and ends with
// "i = i + c;", right after "i = start;", where the counter i is a local scalar that nothing else in the loop
// writes, no continue of this loop skips the step, and nothing outside the loop and its start reads. The printers
// write such a loop as a for loop; the unroller repeats its body when start, step and limit are constants.
#pragma once

#include "engine/shader/shader_ir.h"

#include <optional>
#include <unordered_map>

namespace Vesk::ShaderKit
{
struct CountedLoop
{
    Variable* counter = nullptr;
    const Stmt* start = nullptr;     // "i = start;" just before the loop
    const Stmt* test = nullptr;      // "if (test) break;", the first statement of the body
    const Stmt* step = nullptr;      // "i = i + c;", the last statement of the body
    const Expr* stepValue = nullptr; // c
    bool decrement = false;          // "i = i - c;"
};

class LoopAnalysis
{
public:
    // Analyses every loop of the block and of the blocks nested in it.
    explicit LoopAnalysis(const Block& functionBody);

    const CountedLoop* Find(const Stmt* loop) const;
    // Whether the statement is the start assignment or the declaration of a counted loop's counter.
    bool IsCounterStart(const Stmt* stmt) const;
    bool IsCounter(const Variable* variable) const;
    bool Empty() const { return mLoops.empty(); }

    // The number of rounds of a counted loop whose start, step and test are constants, or nothing when it
    // cannot be known or exceeds the limit.
    static std::optional<UInt32> CountRounds(const CountedLoop& loop, UInt32 limit);

private:
    void Analyse(const Block& block, const Block& functionBody);

    std::unordered_map<const Stmt*, CountedLoop> mLoops;
    std::unordered_map<const Stmt*, const Stmt*> mStarts;
    std::unordered_map<const Variable*, const Stmt*> mCounters;
};

// Evaluates a comparison or logic operation on scalar constants; nothing when it is not one.
std::optional<bool> EvaluateCondition(const Expr& condition, const Variable* counter, const Component& counterValue);
} // namespace Vesk::ShaderKit
