// Vesk::Graph::ITimeEvaluator and Vesk::Graph::ITimeController: the two faces of the controllers whose effect is a
// function of timeline time. A time controller turns the times of the timelines it listens to into controller
// times and hands them, with the clip index of each timeline and its weight, to its evaluators, which write values
// into the owner node or a uniform. Evaluators that do not use clips ignore the clip index.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/types.h"

namespace Vesk::Graph
{
class Controller;

class ITimeEvaluator
{
public:
    virtual ~ITimeEvaluator() = default;
    ITimeEvaluator* GetTimeEvaluatorInterface() { return this; }
    const ITimeEvaluator* GetTimeEvaluatorInterface() const { return this; }
    // count entries of clip index, time and weight; false stops the controller's evaluation.
    virtual Bool EvaluateBlended(const UInt32* clipIndices, const Double* times, const Float* weights,
                                 UInt32 count) = 0;
    virtual Bool Evaluate(UInt32 clipIndex, Double time) = 0;
};

class ITimeController
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(Controller, Controller);
    virtual Bool SetTimeShift(Double shift) = 0;
    virtual Double GetTimeShift() const = 0;
    virtual Bool SetTimeOffset(Double offset) = 0;
    virtual Double GetTimeOffset() const = 0;
    // False, keeping the scale, unless the value is greater than 0.
    virtual Bool SetTimeScale(Double scale) = 0;
    virtual Double GetTimeScale() const = 0;
    // False for units above 15.
    virtual Bool SetTimelineUnitEnabled(UInt32 unit, Bool enabled) = 0;
    virtual Bool IsTimelineUnitEnabled(UInt32 unit) const = 0;
    virtual Bool SetBlendFactorNormalizationEnabled(Bool enabled) = 0;
    virtual Bool IsBlendFactorNormalizationEnabled() const = 0;
    virtual Bool SetResponseGroups(UInt32 groups) = 0;
    virtual UInt32 GetResponseGroups() const = 0;
    virtual ~ITimeController() = default;
};
} // namespace Vesk::Graph
