// Vesk::Graph::UniformTimeController: the abstract base of the time controllers that drive a uniform.
// Vesk::Graph::WaveUniformTimeController: drives the float values of its constant-buffer parameter node with up to
// 32 periodic waves, each written into a chosen set of the uniform's components. The waves are kept as seven
// parallel lists (evened out at PostInit), filled by attributes or AddWave before Init; PostInit makes one wave
// evaluator per wave that has a function, PreDeInit destroys them again.
#pragma once

#include "engine/base/enums.h"
#include "engine/logic/time_controller.h"

namespace Vesk::Graph
{
class IConstantBufferParameter;

class UniformTimeController : public TimeController
{
public:
    using TimeController::TimeController;
    const ClassInfo& GetClassInfo() const override;
};

class WaveUniformTimeController : public UniformTimeController
{
public:
    // The most waves one controller drives.
    static constexpr UInt32 kMaxWaves = 32;

    using UniformTimeController::UniformTimeController;
    static IController* Create(const IFactory* factory, INode* owner);

    const ClassInfo& GetClassInfo() const override;
    // TimeController's defaults; the wave lists emptied.
    void ResetToDefaults() override;
    Bool PreInit(IInitTracker* tracker) override;
    Bool PostInit(IInitTracker* tracker) override;
    Bool PreDeInit(IDeInitTracker* tracker) override;

    // Refused while initialised.
    Bool AddWave(UInt32 components, IEnums::Waveform function, Float offset, Float amplitude, Float phase,
                 Float frequency, Float dutyCycle);
    UInt32 GetNumberOfWaves() const { return static_cast<UInt32>(mComponents.GetCount()); }
    // 0 beyond a list; CONSTANT for a function beyond its list.
    UInt32 GetComponents(UInt32 index) const;
    IEnums::Waveform GetFunction(UInt32 index) const;
    Float GetOffset(UInt32 index) const { return At(mOffsets, index); }
    Float GetAmplitude(UInt32 index) const { return At(mAmplitudes, index); }
    Float GetPhase(UInt32 index) const { return At(mPhases, index); }
    Float GetFrequency(UInt32 index) const { return At(mFrequencies, index); }
    Float GetDutyCycle(UInt32 index) const { return At(mDutyCycles, index); }

    // Every evaluator; when all succeed, the parameter's values are marked changed.
    Bool Evaluate(UInt32 clipIndex, Double time) override;

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker) override;

private:
    static Float At(const Array<Float>& list, UInt32 index)
    {
        return index < static_cast<UInt32>(list.GetCount()) ? list[static_cast<SInt32>(index)] : 0.0f;
    }
    Bool ReadEntry(UInt32 id, UInt32 index, IDeserializeAttributeTracker* tracker);
    void EvenOut();

    Array<UInt32> mComponents;
    Array<IEnums::Waveform> mFunctions;
    Array<Float> mOffsets;
    Array<Float> mAmplitudes;
    Array<Float> mPhases;
    Array<Float> mFrequencies;
    Array<Float> mDutyCycles;
    IConstantBufferParameter* mParameter = nullptr;
};
} // namespace Vesk::Graph
