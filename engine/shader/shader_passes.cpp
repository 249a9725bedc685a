#include "engine/shader/shader_passes.h"

namespace Vesk::ShaderKit
{
bool RunPasses(Program& program, bool wholeShader, std::string& error, PassStatistics* statistics)
{
    int sequences = 0;
    bool progress = true;
    while (progress && sequences < kPassSequenceLimit)
    {
        ++sequences;
        progress = false;
        if (wholeShader)
        {
            bool inlined = false;
            if (!InlineFunctions(program, inlined, error))
            {
                return false;
            }
            progress |= inlined;
            progress |= RemoveDeadFunctions(program);
        }
        progress |= PropagateValues(program);
        progress |= GraftTrees(program);
        progress |= PropagateConstantVariables(program);
        progress |= FoldConstants(program);
        progress |= RemoveDeadCode(program);
        progress |= RemoveDeadStores(program);
        if (wholeShader)
        {
            progress |= UnrollLoops(program);
        }
        if (CountStatements(program) > kProgramStatementLimit)
        {
            error = "the shader grows too large while it is optimised";
            return false;
        }
    }
    if (statistics != nullptr)
    {
        statistics->sequences = sequences;
    }
    return true;
}
} // namespace Vesk::ShaderKit
