#include "engine/core/graph_tracker.h"

#include "engine/base/c_runtime.h"
#include "engine/base/error_output.h"
#include "engine/base/string_utils.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_clock.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/graph/i_controller.h"
#include "engine/graph/i_node.h"
#include "engine/graph/i_tracker_result.h"

namespace Vesk::Core
{
GraphTracker::GraphTracker(const IClock* clock, const IAppConfiguration* appConfiguration)
    : mClock(clock), mAppConfiguration(appConfiguration)
{
    if (mAppConfiguration != nullptr)
    {
        mEngineConfiguration = mAppConfiguration->GetEngineConfiguration();
        mPlatformConfiguration = mAppConfiguration->GetPlatformConfiguration();
    }
}

GraphTracker::~GraphTracker()
{
    ClearResults();
}

Bool GraphTracker::Init()
{
    mTime = 0.0;
    return true;
}

Bool GraphTracker::DeInit()
{
    ClearResults();
    return true;
}

Bool GraphTracker::SetGraphRoot(Graph::IRoot* root)
{
    mRoot = root;
    return root != nullptr;
}

Bool GraphTracker::SetRecursive(Bool recursive)
{
    mRecursive = recursive;
    return true;
}

Bool GraphTracker::Begin()
{
    ClearCurrentNode();
    if (mClock != nullptr)
    {
        mFrameCount = mClock->GetFrameCount();
        mNumberOfTicks = mClock->GetNumberOfTicks();
        mTime = mClock->GetRealTotalSeconds();
        mFrameDuration = mClock->GetFrameDeltaSeconds();
    }
    for (Array<void*>& stack : mUserData)
    {
        stack.Clear();
    }
    ClearResults();
    return true;
}

Bool GraphTracker::MatchesEngineMask(UInt32 bits) const
{
    const UInt32 suspendable = mEngineConfiguration == nullptr
                                   ? 0xFFFFFFFFu
                                   : static_cast<UInt32>(mEngineConfiguration->GetSuspendableResources());
    return (bits & suspendable) != 0;
}

void GraphTracker::PushUserData(SInt32 id, void* value)
{
    if (id < 0)
    {
        return;
    }
    while (mUserData.GetCount() <= id)
    {
        mUserData.Add(Array<void*>());
    }
    mUserData[id].Add(value);
}

void GraphTracker::PopUserData(SInt32 id)
{
    if (id < 0 || id >= mUserData.GetCount() || mUserData[id].GetCount() == 0)
    {
        return;
    }
    mUserData[id].Truncate(mUserData[id].GetCount() - 1);
}

void* GraphTracker::GetUserData(SInt32 id) const
{
    if (id < 0 || id >= mUserData.GetCount() || mUserData[id].GetCount() == 0)
    {
        return nullptr;
    }
    const Array<void*>& stack = mUserData[id];
    return stack[stack.GetCount() - 1];
}

void GraphTracker::ClearResults()
{
    for (SInt32 i = mResults.GetCount(); i-- > 0;)
    {
        delete mResults[i];
    }
    mResults.Clear();
}

String GraphTracker::ComposeResult(const Graph::ITrackerResult& result)
{
    String text;
    if (const Graph::INode* node = result.GetNode(); node != nullptr)
    {
        text.Append("ID='").Append(node->GetId()).Append("'");
    }
    if (const Graph::IController* controller = result.GetController(); controller != nullptr)
    {
        if (const Graph::INode* owner = controller->GetNode(); owner != nullptr)
        {
            text.Append(System::PrintToString("Index=%d", static_cast<int>(owner->GetControllerIndex(controller))));
        }
    }
    if (result.GetMessage().GetLength() != 0)
    {
        text.Append(", ").Append(Util::ExpandPlaceholders(result.GetMessage(), result.GetArguments()));
    }
    return text;
}

void GraphTracker::AddResult(const Graph::ITrackerResult& result)
{
    Graph::ITrackerResult* copy = result.Clone();
    if (copy != nullptr)
    {
        mResults.Add(copy);
    }
    const UInt32 level = mAppConfiguration == nullptr ? 1 : mAppConfiguration->GetTrackerResultLevel();
    const SInt32 type = result.GetType();
    const Bool printed = (type == Graph::ITrackerResult::kError && level >= 1) ||
                         (type == Graph::ITrackerResult::kWarning && level >= 2);
    if (printed)
    {
        const String text = ComposeResult(result);
        System::PrintError(result.GetSignature().Begin(), static_cast<UInt32>(result.GetLine()), "%s", text.Begin());
    }
}

void GraphTickTime::Take(const IClock* clock)
{
    if (clock != nullptr)
    {
        mTickCount = clock->GetTotalTickCount();
        mLogicTime = clock->GetLogicTotalSeconds();
        mTickDuration = clock->GetTickDuration();
    }
}
} // namespace Vesk::Core
