#include "engine/logic/clip.h"

#include "engine/base/error_output.h"
#include "engine/base/text_conversions.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/i_timeline.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"

#include <cmath>
#include <limits>
#include <new>
#include <optional>

namespace Vesk::Graph
{
namespace
{
// Attribute ids of Clip's table.
namespace ClipAttribute
{
enum : UInt32
{
    kTimelineIds = 0,
    kTimelineId = 1,
    kBlendableIds = 2,
    kBlendableId = 3,
};
} // namespace ClipAttribute

template <class Target> void Empty(Target& target)
{
    target.SetNumberOfNodes(0);
    target.SetChanged(false);
}

struct LoopState
{
    Double numberOfLoops;
    SInt32 loops;
    SInt32 loop;
    Double current;
    Double loopStart;
    Double loopEnd;
    Double end;
    Double remaining;
    Double scale;
};

LoopState LoopStateOf(const ITimeline& timeline)
{
    return LoopState{static_cast<Double>(timeline.GetNumberOfLoops()),
                     timeline.GetNumberOfLoops(),
                     timeline.GetCurrentLoop(),
                     timeline.GetCurrentTime(),
                     static_cast<Double>(timeline.GetLoopStartTime()),
                     static_cast<Double>(timeline.GetLoopEndTime()),
                     static_cast<Double>(timeline.GetEndTime()),
                     timeline.GetRemainingTime(),
                     static_cast<Double>(timeline.GetTimeScale())};
}

// The longest time left of the timelines, in real time (each timeline's own measure divided by its time scale); 0
// without timelines. measure gives the time left in a timeline's own time, or nothing for a timeline that never
// ends, which makes the answer infinite.
template <class Timelines, class Measure> Double LongestRemaining(const Timelines& timelines, Measure measure)
{
    Double longest = 0.0;
    for (UInt32 i = 0; i < timelines.GetNumberOfNodes(); ++i)
    {
        const ITimeline* timeline = timelines.GetNode(i);
        if (timeline == nullptr)
        {
            continue;
        }
        const LoopState s = LoopStateOf(*timeline);
        const std::optional<Double> left = measure(s);
        if (!left.has_value())
        {
            return std::numeric_limits<Double>::infinity();
        }
        const Double remaining = *left / s.scale;
        longest = remaining > longest ? remaining : longest;
    }
    return longest;
}
} // namespace

Clip::~Clip()
{
    for (Ramp* ramp : mRamps)
    {
        delete ramp;
    }
    for (Ramp* ramp : mSpareRamps)
    {
        delete ramp;
    }
}

VESK_GRAPH_DEFINE_CREATE(Clip)

void Clip::ResetToDefaults()
{
    Node::ResetToDefaults();
    Empty(mTimelines);
    Empty(mBlendables);
}

Bool Clip::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::Clip>::GetAttributeInfoTable()))
    {
    case ClipAttribute::kTimelineIds:
        return DeserializeNodeTargetIds(mTimelines, tracker);
    case ClipAttribute::kTimelineId:
        return DeserializeNodeTargetIdAt(mTimelines, 0, tracker);
    case ClipAttribute::kBlendableIds:
        return DeserializeNodeTargetIds(mBlendables, tracker);
    case ClipAttribute::kBlendableId:
        return DeserializeNodeTargetIdAt(mBlendables, 0, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

Bool Clip::DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetParentAttributeId(ClassRecord<ClassId::Clip>::GetAttributeInfoTable());
    if (id != ClipAttribute::kTimelineId && id != ClipAttribute::kBlendableId)
    {
        return Node::DeserializeIndexedAttribute(tracker);
    }
    UInt32 index = 0;
    if (!Util::StringToUInt32(tracker->GetAttributeName(), index) || index >= kMaxNodes)
    {
        return false;
    }
    return id == ClipAttribute::kTimelineId ? DeserializeNodeTargetIdAt(mTimelines, index, tracker)
                                            : DeserializeNodeTargetIdAt(mBlendables, index, tracker);
}

Bool Clip::InitSelf(IInitTracker* tracker)
{
    return VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), tracker->GetTracker());
}

Bool Clip::InitChildren(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(Node::InitChildren(tracker), common, "InitChildren() of superclass failed"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mTimelines.Init(tracker), common, "Failed to init timeline node target"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mBlendables.Init(tracker), common, "Failed to init blendable node target"))
    {
        return false;
    }
    return ApplyBlendFactor(0.0f);
}

Bool Clip::DeInitChildren(IDeInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK(mTimelines.DeInit(tracker), common, "Failed to de-init timeline node target"))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mBlendables.DeInit(tracker), common, "Failed to de-init blendable node target"))
    {
        return false;
    }
    return Node::DeInitChildren(tracker);
}

Bool Clip::ProcessLogicSelf(IProcessLogicTracker* tracker)
{
    if (!VESK_GRAPH_CHECK(Node::ProcessLogicSelf(tracker), tracker->GetTracker(),
                          "ProcessLogicSelf() of superclass failed"))
    {
        return false;
    }
    if (!HasBlendables())
    {
        return true;
    }
    const Double time = tracker->GetLogicTime();
    Float weight = mBaseWeight;
    for (SInt32 i = 0; i < mRamps.GetCount();)
    {
        Ramp* ramp = mRamps[i];
        if (time >= ramp->endTime)
        {
            mBaseWeight += ramp->to;
            weight += ramp->to;
            mRamps.RemoveItems(i, 1);
            ReleaseRamp(ramp);
            continue;
        }
        if (time >= ramp->startTime)
        {
            const Double fraction = (time - ramp->startTime) / (ramp->endTime - ramp->startTime);
            weight += ramp->from + static_cast<Float>((ramp->to - ramp->from) * fraction);
        }
        else
        {
            weight += ramp->from;
        }
        ++i;
    }
    return ApplyBlendFactor(weight);
}

Bool Clip::ProcessLogicChildren(IProcessLogicTracker* tracker)
{
    if (!VESK_GRAPH_CHECK(Node::ProcessLogicChildren(tracker), tracker->GetTracker(),
                          "ProcessLogicChildren() of superclass failed"))
    {
        return false;
    }
    if (IsOutTransitionFinished())
    {
        StopTimelines();
    }
    return true;
}

Bool Clip::StartTimelines()
{
    for (UInt32 i = 0; i < mTimelines.GetNumberOfNodes(); ++i)
    {
        ITimeline* timeline = mTimelines.GetNode(i);
        if (timeline != nullptr && !timeline->IsRunning())
        {
            timeline->Rewind();
            timeline->Start();
        }
    }
    return true;
}

Bool Clip::StopTimelines()
{
    for (UInt32 i = 0; i < mTimelines.GetNumberOfNodes(); ++i)
    {
        ITimeline* timeline = mTimelines.GetNode(i);
        if (timeline != nullptr && timeline->IsRunning())
        {
            timeline->Stop();
        }
    }
    return true;
}

Bool Clip::ApplyBlendFactor(Float weight)
{
    const Float clamped = weight < 0.0f ? 0.0f : (weight > 1.0f ? 1.0f : weight);
    for (UInt32 i = 0; i < mBlendables.GetNumberOfNodes(); ++i)
    {
        if (IBlendable* blendable = mBlendables.GetNode(i); blendable != nullptr)
        {
            blendable->SetBlendFactor(0, clamped);
        }
    }
    return true;
}

Clip::Ramp* Clip::AcquireRamp()
{
    if (mSpareRamps.GetCount() != 0)
    {
        Ramp* ramp = mSpareRamps[mSpareRamps.GetCount() - 1];
        mSpareRamps.RemoveItems(mSpareRamps.GetCount() - 1, 1);
        *ramp = Ramp();
        return ramp;
    }
    return new (std::nothrow) Ramp();
}

void Clip::ReleaseRamp(Ramp* ramp)
{
    mSpareRamps.Add(ramp);
}

Bool Clip::Reset()
{
    StopTimelines();
    mBaseWeight = 0.0f;
    mDirection = 0.0f;
    ApplyBlendFactor(0.0f);
    while (mRamps.GetCount() != 0)
    {
        Ramp* ramp = mRamps[mRamps.GetCount() - 1];
        mRamps.RemoveItems(mRamps.GetCount() - 1, 1);
        ReleaseRamp(ramp);
    }
    return true;
}

Bool Clip::Trigger(Float direction, Double time, Double duration)
{
    mDirection = direction == 1.0f ? 1.0f : 0.0f;
    if (!HasBlendables())
    {
        return true;
    }
    if (duration <= 0.0 && mRamps.GetCount() == 0)
    {
        mBaseWeight = mDirection;
        return true;
    }
    Ramp* ramp = AcquireRamp();
    if (ramp == nullptr)
    {
        return false;
    }
    ramp->startTime = time;
    ramp->endTime = time + duration;
    ramp->from = 0.0f;
    ramp->to = direction;
    mRamps.Add(ramp);
    return true;
}

Bool Clip::TriggerInTransition(Double time, Double duration)
{
    if (mDirection == 1.0f)
    {
        VESK_PRINT_ERROR("ID=%s, Already triggered in transition", GetId().Begin());
        return false;
    }
    mDirection = 1.0f;
    StartTimelines();
    return Trigger(1.0f, time, duration);
}

Bool Clip::TriggerOutTransition(Double time, Double duration)
{
    if (mDirection == 0.0f)
    {
        VESK_PRINT_ERROR("ID=%s, Already triggered out transition", GetId().Begin());
        return false;
    }
    return Trigger(-1.0f, time, duration);
}

Double Clip::GetRemainingDuration() const
{
    return LongestRemaining(mTimelines,
                            [](const LoopState& s) -> std::optional<Double>
                            {
                                if (s.loops < 0)
                                {
                                    return std::nullopt;
                                }
                                if (s.loops == 0 || s.loop > s.loops)
                                {
                                    return std::fabs(s.remaining);
                                }
                                if (s.loop == 0)
                                {
                                    return std::fabs(s.end - s.loopEnd) +
                                           std::fabs(s.loopEnd - s.loopStart) * s.numberOfLoops +
                                           std::fabs(s.loopStart - s.current);
                                }
                                return std::fabs(s.end - s.loopEnd) +
                                       std::fabs(s.loopEnd - s.loopStart) * (s.numberOfLoops - s.loop) +
                                       std::fabs(s.loopEnd - s.current);
                            });
}

Double Clip::GetRemainingLoopDuration() const
{
    return LongestRemaining(mTimelines,
                            [](const LoopState& s) -> std::optional<Double>
                            {
                                if (s.loops == 0)
                                {
                                    return std::fabs(s.remaining);
                                }
                                if (s.loop == 0)
                                {
                                    return std::fabs(s.loopEnd - s.loopStart) + std::fabs(s.loopStart - s.current);
                                }
                                if (s.loop > s.loops)
                                {
                                    return 0.0;
                                }
                                return std::fabs(s.loopEnd - s.current);
                            });
}
} // namespace Vesk::Graph
