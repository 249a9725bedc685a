#include "engine/logic/time_controller.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_node.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/i_timeline.h"
#include "engine/logic/controller_class.h"
#include "engine/reflection/graph_class_tree.h"

#include <bit>
#include <cstring>

namespace Vesk::Graph
{
namespace
{
// Attribute ids of TimeController's table.
namespace TimeControllerAttribute
{
enum : UInt32
{
    kTimeShift = 0,
    kTimeOffset = 1,
    kTimeScale = 2,
    kTimelineUnits = 3,
    kNormalizeBlendFactors = 4,
    kResponseGroups = 5,
};
} // namespace TimeControllerAttribute

constexpr UInt32 kUnitCount = 16;

struct TimelineInput
{
    UInt32 groups = 0xFFFFFFFFu;
    UInt32 clipIndex = 0;
    Float blendFactor = 1.0f;
};

TimelineInput InputOf(const ITimeline* timeline)
{
    TimelineInput input;
    input.groups = timeline->GetTriggerGroups();
    input.clipIndex = timeline->GetClipIndex();
    input.blendFactor = timeline->GetBlendFactor(0);
    return input;
}

ITimeline* TimelineOfUnit(const IProcessLogicTracker* tracker, UInt32 unit)
{
    return dynamic_cast<ITimeline*>(tracker->GetTimeline(static_cast<SInt32>(unit)));
}

// A list of bit numbers replaces the whole set.
Bool ReadBitList(UInt32& bits, IDeserializeAttributeTracker* tracker)
{
    if (tracker->HasValue())
    {
        UInt32 read = 0;
        if (tracker->GetBitsToSet(read, true))
        {
            bits = read;
        }
    }
    return true;
}
} // namespace

TimeController::~TimeController()
{
    DestroyEvaluators();
}

void TimeController::DestroyEvaluators()
{
    for (ITimeEvaluator* evaluator : mEvaluators)
    {
        delete evaluator;
    }
    mEvaluators.SetCount(0);
    ForgetLastInput();
}

void TimeController::ForgetLastInput()
{
    mLastTime = -std::numeric_limits<Double>::infinity();
    mCachedCount = -1;
}

VESK_GRAPH_DEFINE_ABSTRACT_CONTROLLER_CLASS_INFO(TimeController)

void TimeController::ResetToDefaults()
{
    mTimeShift = 0.0;
    mTimeOffset = 0.0;
    mTimeScale = 1.0;
    mTimelineUnits = 1;
    mFlags = 1;
    mResponseGroups = 0xFFFFFFFFu;
}

Bool TimeController::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::TimeController>::GetAttributeInfoTable()))
    {
    case TimeControllerAttribute::kTimeShift:
        return DeserializeValue(mTimeShift, tracker);
    case TimeControllerAttribute::kTimeOffset:
        return DeserializeValue(mTimeOffset, tracker);
    case TimeControllerAttribute::kTimeScale:
        return DeserializeValue(mTimeScale, tracker);
    case TimeControllerAttribute::kTimelineUnits:
        return ReadBitList(mTimelineUnits, tracker);
    case TimeControllerAttribute::kNormalizeBlendFactors:
        return DeserializeBitValue(mFlags, 1u, tracker);
    case TimeControllerAttribute::kResponseGroups:
        return ReadBitList(mResponseGroups, tracker);
    default:
        return false;
    }
}

Bool TimeController::PreInit(IInitTracker* tracker)
{
    // Only the setter refuses negative scales; a description may run time backwards.
    if (mTimeScale == 0.0)
    {
        ReportError(TrackerOf(tracker), __PRETTY_FUNCTION__, __LINE__, "Time scale cannot be zero");
        return false;
    }
    return UpdateTimelineUnits();
}

Bool TimeController::UpdateTimelineUnits()
{
    if (mTimelineUnits > 0xFFFFu)
    {
        return false;
    }
    if ((mTimelineUnits & (mTimelineUnits - 1)) == 0 && mTimelineUnits != 0)
    {
        mUnitSelector = std::countr_zero(mTimelineUnits);
        return true;
    }
    const SInt32 first = mTimelineUnits == 0 ? -1 : std::countr_zero(mTimelineUnits);
    const SInt32 last = mTimelineUnits == 0 ? -1 : 31 - std::countl_zero(mTimelineUnits);
    mUnitSelector = ~(((last - first + 1) << 16) + first);
    return true;
}

Bool TimeController::SetTimeShift(Double shift)
{
    mTimeShift = shift;
    return true;
}

Bool TimeController::SetTimeOffset(Double offset)
{
    mTimeOffset = offset;
    return true;
}

Bool TimeController::SetTimeScale(Double scale)
{
    if (!(scale > 0.0))
    {
        return false;
    }
    mTimeScale = scale;
    return true;
}

Bool TimeController::SetTimelineUnitEnabled(UInt32 unit, Bool enabled)
{
    if (unit >= kUnitCount)
    {
        return false;
    }
    if (IsTimelineUnitEnabled(unit) == enabled)
    {
        return true;
    }
    mTimelineUnits ^= 1u << unit;
    return UpdateTimelineUnits();
}

Bool TimeController::IsTimelineUnitEnabled(UInt32 unit) const
{
    return unit < kUnitCount && (mTimelineUnits & (1u << unit)) != 0;
}

Bool TimeController::SetBlendFactorNormalizationEnabled(Bool enabled)
{
    mFlags = enabled ? (mFlags | 1u) : (mFlags & ~1u);
    return true;
}

Bool TimeController::SetResponseGroups(UInt32 groups)
{
    mResponseGroups = groups;
    return true;
}

Bool TimeController::AddEvaluator(ITimeEvaluator* evaluator)
{
    if (evaluator == nullptr)
    {
        return false;
    }
    mEvaluators.Add(evaluator);
    ForgetLastInput();
    return true;
}

Bool TimeController::EvaluateBlended(const UInt32* clipIndices, const Double* times, const Float* weights, UInt32 count)
{
    const SInt32 n = static_cast<SInt32>(count);
    if (n > mCachedTimes.GetCount())
    {
        mCachedClipIndices.SetCount(n);
        mCachedTimes.SetCount(n);
        mCachedWeights.SetCount(n);
    }
    else if (n == mCachedCount)
    {
        Bool same = true;
        for (SInt32 i = 0; i < n && same; ++i)
        {
            // Weights compare as their bits, so a changed zero sign or a NaN counts as a change.
            same = mCachedClipIndices[i] == clipIndices[i] && mCachedTimes[i] == times[i] &&
                   std::memcmp(&mCachedWeights[i], &weights[i], sizeof(Float)) == 0;
        }
        if (same)
        {
            return true;
        }
    }
    mCachedCount = n;
    mLastTime = -std::numeric_limits<Double>::infinity();
    for (SInt32 i = 0; i < n; ++i)
    {
        mCachedClipIndices[i] = clipIndices[i];
        mCachedTimes[i] = times[i];
        mCachedWeights[i] = weights[i];
    }
    for (ITimeEvaluator* evaluator : mEvaluators)
    {
        if (!evaluator->EvaluateBlended(clipIndices, times, weights, count))
        {
            return false;
        }
    }
    return true;
}

Bool TimeController::EvaluateWeighted(UInt32 clipIndex, Double time, Float weight)
{
    for (ITimeEvaluator* evaluator : mEvaluators)
    {
        if (!evaluator->EvaluateBlended(&clipIndex, &time, &weight, 1))
        {
            return false;
        }
    }
    return true;
}

Bool TimeController::Evaluate(UInt32 clipIndex, Double time)
{
    for (ITimeEvaluator* evaluator : mEvaluators)
    {
        if (!evaluator->Evaluate(clipIndex, time))
        {
            return false;
        }
    }
    return true;
}

void TimeController::Gather(ITimeline* timeline, UInt32 first, UInt32 count, Gathered& gathered) const
{
    for (UInt32 i = first; i < first + count && gathered.count < kMaxGathered; ++i)
    {
        const ITimeline* member = timeline->GetTimeline(i);
        if (member == nullptr)
        {
            continue;
        }
        const TimelineInput input = InputOf(member);
        if ((input.groups & mResponseGroups) == 0)
        {
            continue;
        }
        gathered.clipIndices[gathered.count] = input.clipIndex;
        gathered.times[gathered.count] = ToControllerTime(member->GetCurrentTime());
        gathered.weights[gathered.count] = input.blendFactor;
        ++gathered.count;
    }
}

Bool TimeController::EvaluateGathered(Gathered& gathered)
{
    if (gathered.count == 0)
    {
        return true;
    }
    if (IsBlendFactorNormalizationEnabled())
    {
        Float sum = 0.0f;
        for (UInt32 i = 0; i < gathered.count; ++i)
        {
            sum += gathered.weights[i];
        }
        if (sum == 0.0f)
        {
            return true;
        }
        const Float inverse = 1.0f / sum;
        for (UInt32 i = 0; i < gathered.count; ++i)
        {
            gathered.weights[i] *= inverse;
        }
    }
    return EvaluateBlended(gathered.clipIndices, gathered.times, gathered.weights, gathered.count);
}

Bool TimeController::PreProcessLogic(IProcessLogicTracker* tracker)
{
    Gathered gathered;
    if (mUnitSelector >= 0 && mUnitSelector < static_cast<SInt32>(kUnitCount))
    {
        ITimeline* timeline = TimelineOfUnit(tracker, static_cast<UInt32>(mUnitSelector));
        if (timeline == nullptr)
        {
            const Double time = mTimeOffset - mTimeShift;
            if (mLastClipIndex == 0 && mLastTime == time)
            {
                return true;
            }
            mLastClipIndex = 0;
            mLastTime = time;
            mCachedCount = -1;
            return Evaluate(0, time);
        }
        const UInt32 n = timeline->GetNumberOfTimelines();
        if (n == 0)
        {
            return true;
        }
        if (n > 1)
        {
            Gather(timeline, 0, n, gathered);
            return EvaluateGathered(gathered);
        }
        const ITimeline* single = timeline->GetTimeline(0);
        if (single == nullptr)
        {
            return true;
        }
        const TimelineInput input = InputOf(single);
        const Bool listens = (input.groups & mResponseGroups) != 0;
        const UInt32 clip = listens ? input.clipIndex : 0;
        const Double time = ToControllerTime(listens ? single->GetCurrentTime() : 0.0);
        if (static_cast<SInt32>(clip) == mLastClipIndex && time == mLastTime)
        {
            return true;
        }
        mLastClipIndex = static_cast<SInt32>(clip);
        mLastTime = time;
        mCachedCount = -1;
        if (IsBlendFactorNormalizationEnabled() || input.blendFactor == 1.0f)
        {
            return Evaluate(clip, time);
        }
        return EvaluateWeighted(clip, time, input.blendFactor);
    }
    const UInt32 complement = ~static_cast<UInt32>(mUnitSelector);
    const UInt32 first = complement & 0xFFFFu;
    const UInt32 span = (complement >> 16) & 0xFFFFu;
    if (span == 0)
    {
        return true;
    }
    for (UInt32 unit = first; unit < first + span && unit < kUnitCount; ++unit)
    {
        ITimeline* timeline = TimelineOfUnit(tracker, unit);
        if (timeline == nullptr)
        {
            continue;
        }
        const UInt32 n = timeline->GetNumberOfTimelines();
        Gather(timeline, 0, n == 1 ? 1 : n, gathered);
    }
    return EvaluateGathered(gathered);
}
} // namespace Vesk::Graph
