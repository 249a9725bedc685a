#include "engine/logic/wave_evaluators.h"

#include "engine/base/tt800.h"

#include <cmath>
#include <numbers>

namespace Vesk::Graph
{
namespace
{
Double Fraction(Float frequency, Float phase, Double time)
{
    return std::fmod(static_cast<Double>(frequency) * (time - static_cast<Double>(phase)), 1.0);
}

// One generator for all noise waves of a logic thread: the logic threads of two engines would otherwise race on it.
Util::TT800& SharedNoise()
{
    thread_local Util::TT800 generator;
    return generator;
}
} // namespace

FloatTimeEvaluator::FloatTimeEvaluator(Float* target, UInt32 count, UInt32 components)
    : mTarget(target), mMask(count >= 32 ? components : components & ((1u << count) - 1u))
{
}

Bool FloatTimeEvaluator::SetValue(Float value)
{
    for (UInt32 bits = mMask, i = 0; bits != 0; bits >>= 1, ++i)
    {
        if ((bits & 1u) != 0)
        {
            mTarget[i] = value;
        }
    }
    return true;
}

Bool FloatTimeEvaluator::Evaluate(UInt32, Double time)
{
    return SetValue(Compute(time));
}

Bool FloatTimeEvaluator::EvaluateBlended(const UInt32*, const Double* times, const Float* weights, UInt32 count)
{
    Float sum = 0.0f;
    for (UInt32 i = 0; i < count; ++i)
    {
        sum += Compute(times[i]) * weights[i];
    }
    return SetValue(sum);
}

SineWaveFloatTimeEvaluator::SineWaveFloatTimeEvaluator(Float* target, UInt32 count, UInt32 components, Float offset,
                                                       Float amplitude, Float phase, Float frequency)
    : FloatTimeEvaluator(target, count, components), mOffset(offset), mAmplitude(amplitude), mPhase(phase),
      mFrequency(frequency)
{
}

Float SineWaveFloatTimeEvaluator::Compute(Double time)
{
    return static_cast<Float>(static_cast<Double>(mOffset) +
                              static_cast<Double>(mAmplitude) *
                                  std::sin((time - mPhase) * 2.0 * std::numbers::pi * static_cast<Double>(mFrequency)));
}

TriangleWaveFloatTimeEvaluator::TriangleWaveFloatTimeEvaluator(Float* target, UInt32 count, UInt32 components,
                                                               Float offset, Float amplitude, Float phase,
                                                               Float frequency, Float dutyCycle)
    : FloatTimeEvaluator(target, count, components), mOffset(offset), mAmplitude(amplitude), mPhase(phase),
      mFrequency(frequency), mDutyCycle(dutyCycle)
{
}

Float TriangleWaveFloatTimeEvaluator::Compute(Double time)
{
    const Double f = Fraction(mFrequency, mPhase, time);
    const Double duty = mDutyCycle;
    // A duty cycle of 0 has no rising part; times before the phase (f < 0) would otherwise divide by it.
    const Double v = f < duty && duty != 0.0 ? f / duty : 1.0 - (f - duty) / (1.0 - duty);
    return static_cast<Float>(v) * mAmplitude + mOffset;
}

SawtoothWaveFloatTimeEvaluator::SawtoothWaveFloatTimeEvaluator(Float* target, UInt32 count, UInt32 components,
                                                               Float offset, Float amplitude, Float phase,
                                                               Float frequency)
    : FloatTimeEvaluator(target, count, components), mOffset(offset), mAmplitude(amplitude), mPhase(phase),
      mFrequency(frequency)
{
}

Float SawtoothWaveFloatTimeEvaluator::Compute(Double time)
{
    return static_cast<Float>(Fraction(mFrequency, mPhase, time)) * mAmplitude + mOffset;
}

RectangleWaveFloatTimeEvaluator::RectangleWaveFloatTimeEvaluator(Float* target, UInt32 count, UInt32 components,
                                                                 Float offset, Float amplitude, Float phase,
                                                                 Float frequency, Float dutyCycle)
    : FloatTimeEvaluator(target, count, components), mOffset(offset), mAmplitude(amplitude), mPhase(phase),
      mFrequency(frequency), mDutyCycle(dutyCycle)
{
}

Float RectangleWaveFloatTimeEvaluator::Compute(Double time)
{
    return Fraction(mFrequency, mPhase, time) < static_cast<Double>(mDutyCycle) ? mOffset + mAmplitude : mOffset;
}

NoiseWaveFloatTimeEvaluator::NoiseWaveFloatTimeEvaluator(Float* target, UInt32 count, UInt32 components, Float offset,
                                                         Float amplitude)
    : FloatTimeEvaluator(target, count, components), mOffset(offset), mAmplitude(amplitude)
{
}

Float NoiseWaveFloatTimeEvaluator::Compute(Double)
{
    return SharedNoise().RandReal(0.0f, 1.0f) * mAmplitude + mOffset;
}
} // namespace Vesk::Graph
