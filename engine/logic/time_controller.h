// Vesk::Graph::TimeController: the abstract base of the controllers driven by timeline time. In every logic step
// it takes the timelines published on the timeline units it listens to (one unit, or a span of units), turns each
// timeline's time into controller time (time × scale + offset − shift), weights the timelines by their blend
// factors (normalised to a sum of 1 unless switched off) and hands the (clip index, time, weight) sets to its
// evaluators, which it owns. It evaluates only when its input changed since the last step.
#pragma once

#include "engine/base/array.h"
#include "engine/base/interface_access.h"
#include "engine/logic/controller.h"
#include "engine/logic/i_time_controller.h"

#include <limits>

namespace Vesk::Graph
{
class ITimeline;

class TimeController : public Controller, public ITimeController
{
public:
    // The most timelines one step gathers; further ones are ignored.
    static constexpr UInt32 kMaxGathered = 64;

    TimeController(const IFactory* factory, INode* owner) : Controller(factory, owner) {}
    ~TimeController() override;
    TimeController(const TimeController&) = delete;
    TimeController& operator=(const TimeController&) = delete;

    const ClassInfo& GetClassInfo() const override;
    // The attribute defaults; the unit selector, the evaluators and the caches stay.
    void ResetToDefaults() override;
    Bool DeserializeAttribute(IDeserializeAttributeTracker* tracker) override { return DeserializeByLevel(tracker); }
    Bool PreInit(IInitTracker* tracker) override;
    Bool PreProcessLogic(IProcessLogicTracker* tracker) override;

    VESK_INTERFACE_ACCESS_IS_THIS(Controller, Controller);
    ITimeController* GetTimeControllerInterface() { return this; }
    const ITimeController* GetTimeControllerInterface() const { return this; }

    Bool SetTimeShift(Double shift) override;
    Double GetTimeShift() const override { return mTimeShift; }
    Bool SetTimeOffset(Double offset) override;
    Double GetTimeOffset() const override { return mTimeOffset; }
    Bool SetTimeScale(Double scale) override;
    Double GetTimeScale() const override { return mTimeScale; }
    Bool SetTimelineUnitEnabled(UInt32 unit, Bool enabled) override;
    Bool IsTimelineUnitEnabled(UInt32 unit) const override;
    Bool SetBlendFactorNormalizationEnabled(Bool enabled) override;
    Bool IsBlendFactorNormalizationEnabled() const override { return (mFlags & 1u) != 0; }
    Bool SetResponseGroups(UInt32 groups) override;
    UInt32 GetResponseGroups() const override { return mResponseGroups; }
    UInt32 GetTimelineUnits() const { return mTimelineUnits; }
    // 0 to 15: the one unit listened to; negative: ~((span << 16) + first unit).
    SInt32 GetUnitSelector() const { return mUnitSelector; }

    // Takes ownership; false for null.
    Bool AddEvaluator(ITimeEvaluator* evaluator);
    UInt32 GetNumberOfEvaluators() const { return static_cast<UInt32>(mEvaluators.GetCount()); }
    // Null beyond the list.
    ITimeEvaluator* GetEvaluator(UInt32 index) const
    {
        return index < GetNumberOfEvaluators() ? mEvaluators[static_cast<SInt32>(index)] : nullptr;
    }
    // Every evaluator in order; the first false stops and is returned. The blended form skips the call when the
    // input equals the last input handed over.
    Bool EvaluateBlended(const UInt32* clipIndices, const Double* times, const Float* weights, UInt32 count);
    Bool EvaluateWeighted(UInt32 clipIndex, Double time, Float weight);
    virtual Bool Evaluate(UInt32 clipIndex, Double time);
    // Recomputes the unit selector from the unit bits; false, keeping it, for bits above 15.
    Bool UpdateTimelineUnits();

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    // Destroys every evaluator and empties the list.
    void DestroyEvaluators();

private:
    struct Gathered
    {
        UInt32 clipIndices[kMaxGathered];
        Double times[kMaxGathered];
        Float weights[kMaxGathered];
        UInt32 count = 0;
    };
    void Gather(ITimeline* timeline, UInt32 first, UInt32 count, Gathered& gathered) const;
    Double ToControllerTime(Double rawTime) const { return rawTime * mTimeScale + mTimeOffset - mTimeShift; }
    // A new or changed evaluator list has not seen the last input: the next step evaluates whatever it gathers
    // (a re-pointed animation or a re-initialised uniform with no timeline moving would keep its old values).
    void ForgetLastInput();
    Bool EvaluateGathered(Gathered& gathered);

    Double mTimeShift = 0.0;
    Double mTimeOffset = 0.0;
    Double mTimeScale = 1.0;
    UInt32 mTimelineUnits = 1;
    UInt32 mFlags = 1;
    UInt32 mResponseGroups = 0xFFFFFFFFu;
    SInt32 mUnitSelector = -1;
    Double mLastTime = -std::numeric_limits<Double>::infinity();
    SInt32 mLastClipIndex = 0;
    Array<ITimeEvaluator*> mEvaluators;
    Array<UInt32> mCachedClipIndices;
    Array<Double> mCachedTimes;
    Array<Float> mCachedWeights;
    // How many entries the last blended evaluation had; -1 once another path evaluated after it. A step with fewer
    // timelines (one stopped) or after a single evaluation is new input even when the entries it has are unchanged.
    SInt32 mCachedCount = -1;
};
} // namespace Vesk::Graph
