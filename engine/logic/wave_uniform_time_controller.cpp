#include "engine/logic/wave_uniform_time_controller.h"

#include "engine/base/enum_sizes.h"
#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_constant_buffer_parameters.h"
#include "engine/graph/i_node.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/tracker_result.h"
#include "engine/logic/controller_class.h"
#include "engine/logic/wave_evaluators.h"
#include "engine/reflection/graph_class_tree.h"

#include <charconv>
#include <new>

namespace Vesk::Graph
{
namespace
{
// Attribute ids of WaveUniformTimeController's table.
enum : UInt32
{
    kComponents = 0,
    kFunction = 1,
    kOffset = 2,
    kAmplitude = 3,
    kPhase = 4,
    kFrequency = 5,
    kDutyCycle = 6,
};

template <class T> void GrowTo(Array<T>& list, SInt32 count, T fill)
{
    while (list.GetCount() < count)
    {
        list.Add(fill);
    }
}

// The element level of an indexed attribute: an integer below the wave limit, else -1.
SInt32 ParseWaveIndex(const String& text)
{
    UInt32 index = 0;
    const Char* begin = text.Begin();
    const Char* end = begin + text.GetLength();
    const auto [stop, error] = std::from_chars(begin, end, index);
    if (error != std::errc() || stop != end || begin == end || index >= WaveUniformTimeController::kMaxWaves)
    {
        return -1;
    }
    return static_cast<SInt32>(index);
}
} // namespace

VESK_GRAPH_DEFINE_ABSTRACT_CONTROLLER_CLASS_INFO(UniformTimeController)

VESK_GRAPH_DEFINE_CONTROLLER_CLASS_INFO(WaveUniformTimeController)

void WaveUniformTimeController::ResetToDefaults()
{
    TimeController::ResetToDefaults();
    mComponents.SetCount(0);
    mFunctions.SetCount(0);
    mOffsets.SetCount(0);
    mAmplitudes.SetCount(0);
    mPhases.SetCount(0);
    mFrequencies.SetCount(0);
    mDutyCycles.SetCount(0);
}

UInt32 WaveUniformTimeController::GetComponents(UInt32 index) const
{
    return index < GetNumberOfWaves() ? mComponents[static_cast<SInt32>(index)] : 0;
}

IEnums::Waveform WaveUniformTimeController::GetFunction(UInt32 index) const
{
    return index < static_cast<UInt32>(mFunctions.GetCount()) ? mFunctions[static_cast<SInt32>(index)]
                                                              : IEnums::Waveform::CONSTANT;
}

void WaveUniformTimeController::EvenOut()
{
    SInt32 longest = mComponents.GetCount();
    for (SInt32 count : {mFunctions.GetCount(), mOffsets.GetCount(), mAmplitudes.GetCount(), mPhases.GetCount(),
                         mFrequencies.GetCount(), mDutyCycles.GetCount()})
    {
        longest = count > longest ? count : longest;
    }
    GrowTo(mComponents, longest, 0u);
    GrowTo(mFunctions, longest, IEnums::Waveform::NONE);
    GrowTo(mOffsets, longest, 0.0f);
    GrowTo(mAmplitudes, longest, 0.0f);
    GrowTo(mPhases, longest, 0.0f);
    GrowTo(mFrequencies, longest, 0.0f);
    GrowTo(mDutyCycles, longest, 0.0f);
}

Bool WaveUniformTimeController::AddWave(UInt32 components, IEnums::Waveform function, Float offset, Float amplitude,
                                        Float phase, Float frequency, Float dutyCycle)
{
    if (IsInUse())
    {
        return false;
    }
    EvenOut();
    mComponents.Add(components);
    mFunctions.Add(function);
    mOffsets.Add(offset);
    mAmplitudes.Add(amplitude);
    mPhases.Add(phase);
    mFrequencies.Add(frequency);
    mDutyCycles.Add(dutyCycle);
    return true;
}

Bool WaveUniformTimeController::ReadEntry(UInt32 id, UInt32 index, IDeserializeAttributeTracker* tracker)
{
    const SInt32 count = static_cast<SInt32>(index) + 1;
    const SInt32 i = static_cast<SInt32>(index);
    switch (id)
    {
    case kComponents:
        GrowTo(mComponents, count, 0u);
        if (tracker->HasValue())
        {
            UInt32 bits = 0;
            if (tracker->GetBitsToSet(bits, true))
            {
                mComponents[i] = bits;
            }
        }
        return true;
    case kFunction:
        GrowTo(mFunctions, count, IEnums::Waveform(7));
        return DeserializeEnumValue<IEnums::Waveform>(mFunctions[i], tracker);
    case kOffset:
        GrowTo(mOffsets, count, 0.0f);
        return DeserializeValue(mOffsets[i], tracker);
    case kAmplitude:
        GrowTo(mAmplitudes, count, 0.0f);
        return DeserializeValue(mAmplitudes[i], tracker);
    case kPhase:
        GrowTo(mPhases, count, 0.0f);
        return DeserializeValue(mPhases[i], tracker);
    case kFrequency:
        GrowTo(mFrequencies, count, 0.0f);
        return DeserializeValue(mFrequencies[i], tracker);
    case kDutyCycle:
        GrowTo(mDutyCycles, count, 0.0f);
        return DeserializeValue(mDutyCycles[i], tracker);
    default:
        return false;
    }
}

Bool WaveUniformTimeController::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::WaveUniformTimeController>::GetAttributeInfoTable());
    if (id <= kDutyCycle)
    {
        return ReadEntry(id, 0, tracker);
    }
    return TimeController::DeserializeBaseAttribute(tracker);
}

Bool WaveUniformTimeController::DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id =
        tracker->GetParentAttributeId(ClassRecord<ClassId::WaveUniformTimeController>::GetAttributeInfoTable());
    const SInt32 index = ParseWaveIndex(tracker->GetAttributeName());
    if (id > kDutyCycle || index < 0)
    {
        return false;
    }
    return ReadEntry(id, static_cast<UInt32>(index), tracker);
}

Bool WaveUniformTimeController::PreInit(IInitTracker* tracker)
{
    if (!TimeController::PreInit(tracker))
    {
        return false;
    }
    auto* parameter = dynamic_cast<IConstantBufferParameter*>(GetOwnerNode());
    if (parameter == nullptr)
    {
        ReportError(TrackerOf(tracker), __PRETTY_FUNCTION__, __LINE__,
                    "Owner is not an IConstantBufferParameter node.");
        return false;
    }
    mParameter = parameter;
    return true;
}

Bool WaveUniformTimeController::PostInit(IInitTracker* tracker)
{
    ITracker* results = TrackerOf(tracker);
    EvenOut();
    if (mParameter == nullptr)
    {
        return false;
    }
    const IEnums::UniformType type = mParameter->GetType();
    if (type < IEnums::UniformType::FLOAT || type > IEnums::UniformType::FLOAT_MATRIX_4)
    {
        if (results != nullptr)
        {
            AddResult(results, GetOwnerNode(), this, ITrackerResult::kError, __PRETTY_FUNCTION__, __LINE__,
                      "Unsupported uniform type {0}", ResultArguments(SInt32ToArgument(static_cast<SInt32>(type))));
        }
        return false;
    }
    auto* data = static_cast<Float*>(mParameter->GetValues());
    if (data == nullptr)
    {
        ReportError(results, __PRETTY_FUNCTION__, __LINE__, "Uniform does not support direct data access");
        return false;
    }
    const UInt32 count = IEnums::GetUniformTypeComponentCount(type);
    for (SInt32 i = 0; i < mComponents.GetCount(); ++i)
    {
        const IEnums::Waveform function = mFunctions[i];
        if (function == IEnums::Waveform::NONE)
        {
            continue;
        }
        if (mComponents[i] == 0)
        {
            mComponents[i] = 0xFFFFFFFFu;
        }
        const UInt32 mask = mComponents[i];
        ITimeEvaluator* evaluator = nullptr;
        switch (function)
        {
        case IEnums::Waveform::SINE:
            evaluator = new (std::nothrow)
                SineWaveFloatTimeEvaluator(data, count, mask, mOffsets[i], mAmplitudes[i], mPhases[i], mFrequencies[i]);
            break;
        case IEnums::Waveform::TRIANGLE:
            evaluator = new (std::nothrow) TriangleWaveFloatTimeEvaluator(
                data, count, mask, mOffsets[i], mAmplitudes[i], mPhases[i], mFrequencies[i], mDutyCycles[i]);
            break;
        case IEnums::Waveform::SAWTOOTH:
            evaluator = new (std::nothrow) SawtoothWaveFloatTimeEvaluator(data, count, mask, mOffsets[i],
                                                                          mAmplitudes[i], mPhases[i], mFrequencies[i]);
            break;
        case IEnums::Waveform::RECTANGLE:
            evaluator = new (std::nothrow) RectangleWaveFloatTimeEvaluator(
                data, count, mask, mOffsets[i], mAmplitudes[i], mPhases[i], mFrequencies[i], mDutyCycles[i]);
            break;
        case IEnums::Waveform::NOISE:
            evaluator = new (std::nothrow) NoiseWaveFloatTimeEvaluator(data, count, mask, mOffsets[i], mAmplitudes[i]);
            break;
        default:
            // CONSTANT and the unknown name have no evaluator.
            return false;
        }
        if (!AddEvaluator(evaluator))
        {
            return false;
        }
    }
    return true;
}

Bool WaveUniformTimeController::PreDeInit(IDeInitTracker*)
{
    SetInitialized(false);
    DestroyEvaluators();
    return true;
}

Bool WaveUniformTimeController::Evaluate(UInt32 clipIndex, Double time)
{
    if (!TimeController::Evaluate(clipIndex, time))
    {
        return false;
    }
    return mParameter == nullptr || mParameter->SetChanged(true);
}
} // namespace Vesk::Graph
