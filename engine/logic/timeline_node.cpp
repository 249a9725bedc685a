#include "engine/logic/timeline_node.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"

#include <limits>
#include <new>

namespace Vesk::Graph
{
namespace
{
// Attribute ids of the Timeline table.
namespace TimelineNodeAttribute
{
enum : UInt32
{
    kIsInfinite = 0,
    kStartTime = 1,
    kEndTime = 2,
    kLoopStartTime = 3,
    kLoopEndTime = 4,
    kStartLoop = 5,
    kNumberOfLoops = 6,
    kTimeShift = 7,
    kTimeOffset = 8,
    kTimeScale = 9,
    kAutoRewind = 10,
    kBlendFactor = 11,
    kStartOnActivate = 12,
    kStopOnDeactivate = 13,
    kTriggerGroups = 14,
    kParentTimelineId = 15,
    kAnimationResourceId = 16,
    kClipName = 17,
    kClipIndex = 18,
    kUnit = 19,
};
} // namespace TimelineNodeAttribute
} // namespace

Timeline::Timeline(const IFactory* factory) : Node(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(Timeline)

void Timeline::ResetToDefaults()
{
    Node::ResetToDefaults();
    mIsInfinite = false;
    mStartTime = 0.0f;
    mEndTime = 0.0f;
    mLoopStartTime = 0.0f;
    mLoopEndTime = 0.0f;
    mStartLoop = 0;
    mNumberOfLoops = 0;
    mTimeShift = 0.0f;
    mTimeOffset = 0.0f;
    mTimeScale = 1.0f;
    mAutoRewind = false;
    mBlendFactor = 1.0f;
    mStartOnActivate = false;
    mStopOnDeactivate = false;
    mTriggerGroups = 0xFFFFFFFFu;
    mParentTimeline.SetNumberOfNodes(0);
    mAnimation.SetResourceIdField(String());
    mAnimation.SetNumberOfResources(0);
    mClipName.Clear();
    mClipIndex = kNoClip;
    mClipFromName = false;
    mUnit = 0;
    mSkipNextTimeStep = false;
    mSavedTimeline = nullptr;
}

void Timeline::RequestLogicPass()
{
    if (mLogicActive)
    {
        return;
    }
    AddLogicMaskBits(1u);
    mLogicActive = true;
    PropagateLogicMask();
}

void Timeline::ReleaseLogicPass()
{
    mLogicActive = false;
    MarkLogicMaskDirty();
}

Bool Timeline::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::Timeline>::GetAttributeInfoTable()))
    {
    case TimelineNodeAttribute::kIsInfinite:
        return DeserializeValue(mIsInfinite, tracker);
    case TimelineNodeAttribute::kStartTime:
        return DeserializeValue(mStartTime, tracker);
    case TimelineNodeAttribute::kEndTime:
        return DeserializeValue(mEndTime, tracker);
    case TimelineNodeAttribute::kLoopStartTime:
        return DeserializeValue(mLoopStartTime, tracker);
    case TimelineNodeAttribute::kLoopEndTime:
        return DeserializeValue(mLoopEndTime, tracker);
    case TimelineNodeAttribute::kStartLoop:
        return DeserializeValue(mStartLoop, tracker);
    case TimelineNodeAttribute::kNumberOfLoops:
        return DeserializeValue(mNumberOfLoops, tracker);
    case TimelineNodeAttribute::kTimeShift:
        return DeserializeValue(mTimeShift, tracker);
    case TimelineNodeAttribute::kTimeOffset:
        return DeserializeValue(mTimeOffset, tracker);
    case TimelineNodeAttribute::kTimeScale:
        return DeserializeValue(mTimeScale, tracker);
    case TimelineNodeAttribute::kAutoRewind:
        return DeserializeValue(mAutoRewind, tracker);
    case TimelineNodeAttribute::kBlendFactor:
        return DeserializeValue(mBlendFactor, tracker);
    case TimelineNodeAttribute::kStartOnActivate:
        return DeserializeValue(mStartOnActivate, tracker);
    case TimelineNodeAttribute::kStopOnDeactivate:
        return DeserializeValue(mStopOnDeactivate, tracker);
    case TimelineNodeAttribute::kTriggerGroups:
        if (tracker->HasValue())
        {
            mTriggerGroups = 0;
            tracker->GetBitsToSet(mTriggerGroups, true);
        }
        return true;
    case TimelineNodeAttribute::kParentTimelineId:
        return DeserializeNodeTargetId(mParentTimeline, tracker);
    case TimelineNodeAttribute::kAnimationResourceId:
    {
        String id;
        if (!tracker->HasValue())
        {
            return true;
        }
        tracker->GetValue(id, true);
        const Bool qualified = tracker->ResolveNodeId(id);
        mAnimation.SetResourceIdField(id);
        return qualified;
    }
    case TimelineNodeAttribute::kClipName:
        return DeserializeValue(mClipName, tracker);
    case TimelineNodeAttribute::kClipIndex:
        mClipFromName = false;
        return DeserializeValue(mClipIndex, tracker);
    case TimelineNodeAttribute::kUnit:
        return DeserializeValue(mUnit, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

Bool Timeline::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(Node::InitSelf(tracker), common, "InitSelf() of superclass failed."))
    {
        return false;
    }
    Bool checked = true;
    if (mTimeScale <= 0.0f)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "timeScale must be greater than 0.");
        checked = false;
    }
    if (mUnit > kMaxUnit)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Unit {0} out of range (max {1}).",
                              ResultArguments(UInt32ToArgument(mUnit), UInt32ToArgument(kMaxUnit)));
        checked = false;
    }
    if (!mParentTimeline.Init(tracker))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to init parent timeline target.");
        checked = false;
    }
    else if (IsOwnAncestor())
    {
        // The combined getters ask the parents in turn; a chain back to this timeline would never end, so the
        // parent is let go again.
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Parent timeline chain leads back to this timeline.");
        mParentTimeline.DeInit(nullptr);
        checked = false;
    }
    if (!mAnimation.Init(tracker))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to init animation resource target.");
        checked = false;
    }

    if (mClipIndex == kNoClip || (mClipFromName && mClipName.GetLength() != 0))
    {
        if (mClipName.GetLength() == 0)
        {
            mClipIndex = 0;
        }
        else if (GetAnimation() == nullptr)
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Cannot use clip name '{0}': no animation given.",
                                  ResultArguments(mClipName));
            return false;
        }
        else if (!SetClipName(mClipName))
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Cannot find clip name '{0}' in given animation.",
                                  ResultArguments(mClipName));
            return false;
        }
        else
        {
            mClipFromName = true;
        }
    }
    else if (mClipName.GetLength() != 0)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Cannot set both clip name and index");
        return false;
    }
    if (!checked)
    {
        return false;
    }

    UpdateClockStartTime();
    mClock.SetEndTime(mEndTime);
    mClock.SetLoopStartTime(mLoopStartTime);
    mClock.SetLoopEndTime(mLoopEndTime);
    mClock.SetStartLoop(mStartLoop);
    mClock.SetNumberOfLoops(mNumberOfLoops);
    mClock.SetTimeScale(mTimeScale);
    mClock.SetAutoRewindEnabled(mAutoRewind);
    if (mIsInfinite)
    {
        // The endless loop begins where the clock starts: a loop start of 0 below a later start time would first
        // run the clock backward to 0.
        const Float infinity = std::numeric_limits<Float>::infinity();
        mClock.SetLoopStartTime(mClock.GetStartTime());
        mClock.SetEndTime(infinity);
        mClock.SetLoopEndTime(infinity);
        mClock.SetNumberOfLoops(-1);
    }
    if (const Resource::IAnimation* animation = GetAnimation(); animation != nullptr)
    {
        SetLoopStartTime(animation->GetClipStartTime(mClipIndex));
        SetLoopEndTime(animation->GetClipEndTime(mClipIndex));
        SetEndTime(animation->GetClipEndTime(mClipIndex));
        SetStartLoop(1);
    }
    Reset();
    if (IsActive() && mStartOnActivate)
    {
        Start();
    }
    return true;
}

Bool Timeline::DeInitSelf(IDeInitTracker* tracker)
{
    mSavedTimeline = nullptr;
    if (!VESK_GRAPH_CHECK(mParentTimeline.DeInit(tracker), tracker->GetTracker(),
                          "Failed to de-init parent timeline target."))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mAnimation.DeInit(tracker), tracker->GetTracker(),
                          "Failed to de-init animation resource target."))
    {
        return false;
    }
    return Node::DeInitSelf(tracker);
}

Bool Timeline::IsOwnAncestor() const
{
    const ITimeline* parent = GetParentTimeline();
    for (UInt32 depth = 0; parent != nullptr; ++depth)
    {
        if (parent == this || depth >= kMaxParentDepth)
        {
            return true;
        }
        const IGenericNodeTarget<ITimeline>* target = parent->GetParentTimelineNodeTarget();
        parent = target == nullptr ? nullptr : target->GetNode(0);
    }
    return false;
}

void Timeline::StepClock(Double timeStep)
{
    ITimeline* parent = GetParentTimeline();
    if (parent == nullptr)
    {
        mClock.Process(timeStep);
        return;
    }
    timeStep *= parent->GetTimeScale();
    if (parent->IsPaused() && !mClock.IsPaused())
    {
        mClock.Process(timeStep);
        mClock.Pause();
    }
    else if (!mClock.IsStopped() && parent->IsStopped())
    {
        mClock.Process(timeStep);
        mClock.Stop();
    }
    else if (parent->IsRunning() && parent->HasJustStarted())
    {
        mClock.Stop();
        mClock.Start();
        mClock.Process(timeStep);
    }
    else if (parent->IsRunning() && !mClock.IsRunning())
    {
        mClock.Start();
        mClock.Process(timeStep);
    }
    else
    {
        mClock.Process(timeStep);
    }
}

Bool Timeline::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    if (!VESK_GRAPH_CHECK(Node::ProcessLogicSelf(tracker), tracker->GetTracker(),
                          "ProcessLogicSelf() of superclass failed"))
    {
        return false;
    }
    // A time line reached along several paths in one pass steps once.
    if (!tracker->IsSameTick(mPassStamp))
    {
        Double timeStep = tracker->GetTickDuration();
        if (mSkipNextTimeStep)
        {
            timeStep = 0.0;
            mSkipNextTimeStep = false;
        }
        const Bool wasActive = mClock.IsOrWasRunning() || mClock.IsPaused();
        StepClock(timeStep);
        // A paused clock keeps its passes; a stopped one keeps the pass that clears its stop flag.
        if (mClock.IsOrWasRunning() || wasActive)
        {
            RequestLogicPass();
        }
        else if (mLogicActive)
        {
            ReleaseLogicPass();
        }
    }
    if (GetNumberOfChildren() > 0)
    {
        mSavedTimeline = tracker->GetTimeline(static_cast<SInt32>(mUnit));
        tracker->SetTimeline(this, static_cast<SInt32>(mUnit));
    }
    return true;
}

Bool Timeline::ProcessLogicChildren(IProcessLogicTracker* tracker)
{
    if (!Node::ProcessLogicChildren(tracker))
    {
        return false;
    }
    if (GetNumberOfChildren() > 0)
    {
        tracker->SetTimeline(mSavedTimeline, static_cast<SInt32>(mUnit));
    }
    return true;
}

Bool Timeline::SetActive(Bool active)
{
    if (active != IsActive())
    {
        if (active && mStartOnActivate)
        {
            Start();
        }
        else if (!active && mStopOnDeactivate)
        {
            Stop();
        }
    }
    return Node::SetActive(active);
}

Bool Timeline::SetActiveAndVisible(Bool activeAndVisible)
{
    if (activeAndVisible)
    {
        RequestLogicPass();
    }
    const Bool active = SetActive(activeAndVisible);
    return active ? SetVisible(activeAndVisible) : active;
}

Bool Timeline::SetUnit(UInt32 unit)
{
    if (unit > kMaxUnit)
    {
        return false;
    }
    mUnit = unit;
    RequestLogicPass();
    return true;
}

Bool Timeline::Reset()
{
    mClock.Reset();
    RequestLogicPass();
    return true;
}

Bool Timeline::Reset(Float startTime)
{
    mClock.Reset(startTime);
    RequestLogicPass();
    return true;
}

Bool Timeline::Start(Float startTime, Float endTime, Float loopStartTime, Float loopEndTime, SInt32 numberOfLoops)
{
    const Bool started = mClock.Start(startTime, endTime, loopStartTime, loopEndTime, numberOfLoops);
    RequestLogicPass();
    return started;
}

Bool Timeline::Start(Float startTime, Float endTime, SInt32 numberOfLoops)
{
    const Bool started = mClock.Start(startTime, endTime, numberOfLoops);
    RequestLogicPass();
    return started;
}

Bool Timeline::Start(Float startTime, Float endTime)
{
    const Bool started = mClock.Start(startTime, endTime);
    RequestLogicPass();
    return started;
}

Bool Timeline::Start()
{
    const Bool started = mClock.Start();
    RequestLogicPass();
    return started;
}

Bool Timeline::SkipNextTimeStep()
{
    mSkipNextTimeStep = true;
    return true;
}

Bool Timeline::SetClipIndex(UInt32 index)
{
    if (index == mClipIndex)
    {
        return true;
    }
    mClipIndex = index;
    if (const Resource::IAnimation* animation = GetAnimation(); animation != nullptr)
    {
        SetLoopStartTime(animation->GetClipStartTime(index));
        SetLoopEndTime(animation->GetClipEndTime(index));
        SetEndTime(animation->GetClipEndTime(index));
    }
    RequestLogicPass();
    return true;
}

Bool Timeline::SetClipName(const String& name)
{
    const Resource::IAnimation* animation = GetAnimation();
    if (name.GetLength() == 0 || animation == nullptr)
    {
        return false;
    }
    const SInt32 index = animation->GetClipIndex(name.Begin());
    return index >= 0 && SetClipIndex(static_cast<UInt32>(index));
}

String Timeline::GetClipName() const
{
    const Resource::IAnimation* animation = GetAnimation();
    if (animation == nullptr || mClipIndex >= animation->GetNumberOfClips())
    {
        return String();
    }
    const Char* name = animation->GetClipName(mClipIndex);
    return name == nullptr ? String() : String(name);
}

Bool Timeline::SetStartTime(Float time)
{
    mStartTime = time;
    UpdateClockStartTime();
    RequestLogicPass();
    return true;
}

Bool Timeline::SetEndTime(Float time)
{
    mEndTime = time;
    mClock.SetEndTime(time);
    RequestLogicPass();
    return true;
}

Bool Timeline::SetLoopStartTime(Float time)
{
    mLoopStartTime = time;
    mClock.SetLoopStartTime(time);
    RequestLogicPass();
    return true;
}

Bool Timeline::SetLoopEndTime(Float time)
{
    mLoopEndTime = time;
    mClock.SetLoopEndTime(time);
    RequestLogicPass();
    return true;
}

Bool Timeline::SetStartLoop(SInt32 loop)
{
    mStartLoop = loop;
    mClock.SetStartLoop(loop);
    RequestLogicPass();
    return true;
}

Bool Timeline::SetNumberOfLoops(SInt32 numberOfLoops)
{
    mNumberOfLoops = numberOfLoops;
    mClock.SetNumberOfLoops(numberOfLoops);
    RequestLogicPass();
    return true;
}

Bool Timeline::SetTimeShift(Double shift)
{
    mTimeShift = static_cast<Float>(shift);
    UpdateClockStartTime();
    RequestLogicPass();
    return true;
}

Double Timeline::GetTimeShift() const
{
    const ITimeline* parent = GetParentTimeline();
    return mTimeShift + (parent == nullptr ? 0.0 : parent->GetTimeShift());
}

Bool Timeline::SetTimeOffset(Double offset)
{
    mTimeOffset = static_cast<Float>(offset);
    UpdateClockStartTime();
    RequestLogicPass();
    return true;
}

Double Timeline::GetTimeOffset() const
{
    const ITimeline* parent = GetParentTimeline();
    return mTimeOffset + (parent == nullptr ? 0.0 : parent->GetTimeOffset());
}

Bool Timeline::SetTimeScale(Float scale)
{
    mTimeScale = scale;
    mClock.SetTimeScale(scale);
    RequestLogicPass();
    return true;
}

Float Timeline::GetTimeScale() const
{
    const ITimeline* parent = GetParentTimeline();
    return mClock.GetTimeScale() * (parent == nullptr ? 1.0f : parent->GetTimeScale());
}

Bool Timeline::SetTriggerGroups(UInt32 groups)
{
    mTriggerGroups = groups;
    RequestLogicPass();
    return true;
}

Bool Timeline::SetAutoRewindEnabled(Bool enabled)
{
    mAutoRewind = enabled;
    mClock.SetAutoRewindEnabled(enabled);
    RequestLogicPass();
    return true;
}

Bool Timeline::SetStartOnActivateEnabled(Bool enabled)
{
    mStartOnActivate = enabled;
    RequestLogicPass();
    return true;
}

Bool Timeline::SetStopOnDeactivateEnabled(Bool enabled)
{
    mStopOnDeactivate = enabled;
    RequestLogicPass();
    return true;
}

Bool Timeline::SetCurrentTime(Double time)
{
    mClock.SetCurrentTime(time);
    return true;
}

Bool Timeline::SetBlendFactor(UInt32 index, Float factor)
{
    if (index != 0)
    {
        return false;
    }
    mBlendFactor = factor;
    RequestLogicPass();
    return true;
}

Float Timeline::GetBlendFactor(UInt32 index) const
{
    if (index != 0)
    {
        return 0.0f;
    }
    const ITimeline* parent = GetParentTimeline();
    return mBlendFactor * (parent == nullptr ? 1.0f : parent->GetBlendFactor(0));
}
} // namespace Vesk::Graph
