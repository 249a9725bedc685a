// A scripted stand-in for the optimiser front end: every translation answers with the reply set here and records
// what it was asked. The builder and the shader resources are tested against it for what they do around a
// translation (which text they hand over, for which target, and what they make of the answer); the real front end
// is tested, and used end to end, in the module's own test binary.
#pragma once

#include <string>
#include <vector>

namespace TestSupport
{
struct FrontEndReply
{
    bool status = true;
    std::string output;
    std::string log;
    int math = 1;
    int texture = 0;
    int flow = 0;
    int inputs = 0;
};

struct FrontEndCall
{
    int contextKind;
    int shaderKind;
    int target;
    std::string source;
};

struct ScriptedFrontEnd
{
    // Replies in order; the last one repeats.
    std::vector<FrontEndReply> replies{FrontEndReply{}};
    std::vector<FrontEndCall> calls;
    int openContexts = 0;
    int openShaders = 0;
};

// Reset at the start of every test that translates.
ScriptedFrontEnd& FrontEnd();
} // namespace TestSupport
