// The float time evaluators of the wave uniform controller: each writes one function of time into the chosen
// components of a uniform's float values. FloatTimeEvaluator holds the target and the component mask (cut to the
// uniform's component count) and writes; each wave class computes its value. A blend of several timelines writes
// the weighted sum of the wave at each time; clip indices are ignored. Fractions of a period use the floating
// remainder, so times before the phase give fractions in (-1, 0].
#pragma once

#include "engine/logic/i_time_controller.h"

namespace Vesk::Graph
{
class FloatTimeEvaluator : public ITimeEvaluator
{
public:
    // target: the uniform's values (not owned), count of them; components: the bits of the components to write.
    FloatTimeEvaluator(Float* target, UInt32 count, UInt32 components);

    Bool EvaluateBlended(const UInt32* clipIndices, const Double* times, const Float* weights, UInt32 count) override;
    Bool Evaluate(UInt32 clipIndex, Double time) override;
    // Writes the value into every component whose mask bit is set; true.
    Bool SetValue(Float value);
    virtual Float Compute(Double time) = 0;
    UInt32 GetComponentMask() const { return mMask; }

private:
    Float* mTarget;
    UInt32 mMask;
};

class SineWaveFloatTimeEvaluator : public FloatTimeEvaluator
{
public:
    SineWaveFloatTimeEvaluator(Float* target, UInt32 count, UInt32 components, Float offset, Float amplitude,
                               Float phase, Float frequency);
    Float Compute(Double time) override;

private:
    Float mOffset, mAmplitude, mPhase, mFrequency;
};

class TriangleWaveFloatTimeEvaluator : public FloatTimeEvaluator
{
public:
    TriangleWaveFloatTimeEvaluator(Float* target, UInt32 count, UInt32 components, Float offset, Float amplitude,
                                   Float phase, Float frequency, Float dutyCycle);
    Float Compute(Double time) override;

private:
    Float mOffset, mAmplitude, mPhase, mFrequency, mDutyCycle;
};

class SawtoothWaveFloatTimeEvaluator : public FloatTimeEvaluator
{
public:
    SawtoothWaveFloatTimeEvaluator(Float* target, UInt32 count, UInt32 components, Float offset, Float amplitude,
                                   Float phase, Float frequency);
    Float Compute(Double time) override;

private:
    Float mOffset, mAmplitude, mPhase, mFrequency;
};

class RectangleWaveFloatTimeEvaluator : public FloatTimeEvaluator
{
public:
    RectangleWaveFloatTimeEvaluator(Float* target, UInt32 count, UInt32 components, Float offset, Float amplitude,
                                    Float phase, Float frequency, Float dutyCycle);
    Float Compute(Double time) override;

private:
    Float mOffset, mAmplitude, mPhase, mFrequency, mDutyCycle;
};

// Uniform noise in [offset, offset + amplitude] from one generator that all noise evaluators share (logic pass
// only); the time is ignored.
class NoiseWaveFloatTimeEvaluator : public FloatTimeEvaluator
{
public:
    NoiseWaveFloatTimeEvaluator(Float* target, UInt32 count, UInt32 components, Float offset, Float amplitude);
    Float Compute(Double time) override;

private:
    Float mOffset, mAmplitude;
};
} // namespace Vesk::Graph
