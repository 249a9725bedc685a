// The optimisation passes over the intermediate form. Each returns whether it changed anything; RunPasses repeats
// the whole sequence until nothing changes, at most 1000 times.
#pragma once

#include "engine/shader/shader_ir.h"

#include <string>

namespace Vesk::ShaderKit
{
// Statements a program may grow to while functions are inlined and loops unrolled: inlining is exponential in the
// depth of calls, and outside text must not be able to exhaust memory through it.
constexpr size_t kProgramStatementLimit = 16384;
// Loops run at most this many rounds to be unrolled, and the unrolled copies hold at most kUnrollStatementLimit
// statements.
constexpr UInt32 kUnrollRoundLimit = 32;
constexpr size_t kUnrollStatementLimit = 512;
constexpr int kPassSequenceLimit = 1000;

// Replaces every call of a function of the shader by the function's body. False (and the error) when the program
// would grow beyond kProgramStatementLimit.
bool InlineFunctions(Program& program, bool& changed, std::string& error);
// Drops the functions other than main that nothing calls.
bool RemoveDeadFunctions(Program& program);
// A variable that is assigned exactly once, a constant, takes that constant everywhere it is read.
bool PropagateConstantVariables(Program& program);
// Within straight-line code, reads of a local that holds a constant or a copy of another variable read that
// value instead.
bool PropagateValues(Program& program);
// A compiler temporary assigned once and read once by the next statement is replaced by its expression.
bool GraftTrees(Program& program);
// Evaluates operations whose operands are constants, and drops additions of zero and products with one.
bool FoldConstants(Program& program);
// Drops assignments to and declarations of variables that nothing reads, code after a jump, ifs whose condition
// is a constant and empty branches.
bool RemoveDeadCode(Program& program);
// Drops assignments to locals whose value nothing reads before the next assignment or the end of the function.
bool RemoveDeadStores(Program& program);
// Repeats the body of a counted loop (loop_analysis.h) whose rounds are known and few.
bool UnrollLoops(Program& program);

struct PassStatistics
{
    int sequences = 0; // how many times the whole sequence ran
};

// Runs the passes until nothing changes (at most kPassSequenceLimit times). wholeShader false: a piece of a shader,
// so no inlining, no removal of functions and no loop passes. False (with the error) when the program grew too
// large.
bool RunPasses(Program& program, bool wholeShader, std::string& error, PassStatistics* statistics = nullptr);

size_t CountStatements(const Program& program);
} // namespace Vesk::ShaderKit
