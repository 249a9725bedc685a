#include "engine/input/game_controller_mapping.h"

#include <algorithm>
#include <cmath>

namespace Vesk::Input
{
class GameControllerMapping::Lock
{
public:
    explicit Lock(const System::Mutex& mutex) : mMutex(mutex) { mMutex.Lock(); }
    ~Lock() { mMutex.Unlock(); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    const System::Mutex& mMutex;
};

namespace
{
// An element copy of the array behind the pointer; an empty pointer copies as an empty array.
template <class T> SharedPointer<Array<T>> CopyOf(const SharedPointer<Array<T>>& source)
{
    return SharedPointer<Array<T>>(source ? new Array<T>(*source) : new Array<T>());
}

// Element copies of every array of the raw data or of the mappings.
IGameControllerMapping::RawData CopyOf(const IGameControllerMapping::RawData& source)
{
    return {CopyOf(source.axes), CopyOf(source.buttons), CopyOf(source.povAngles)};
}
IGameControllerMapping::Mappings CopyOf(const IGameControllerMapping::Mappings& source)
{
    return {CopyOf(source.axes), CopyOf(source.buttons), CopyOf(source.povs)};
}

template <class T> SInt32 CountOf(const SharedPointer<Array<T>>& array)
{
    return array ? array->GetCount() : 0;
}

Bool IsInsideRange(Float angle, Float from, Float to)
{
    if (from < to)
    {
        return from < angle && angle < to;
    }
    return angle > from || angle < to;
}
} // namespace

GameControllerMapping::GameControllerMapping(IGameController* owner) : mOwner(owner)
{
    mMappings.axes = SharedPointer<Array<AxisMapping>>(new Array<AxisMapping>());
    mMappings.buttons = SharedPointer<Array<ButtonMapping>>(new Array<ButtonMapping>());
    mMappings.povs = SharedPointer<Array<PovMapping>>(new Array<PovMapping>());
}

Bool GameControllerMapping::GetRawData(RawData& raw) const
{
    Lock lock(mMutex);
    raw = CopyOf(mRaw);
    return true;
}

Bool GameControllerMapping::SetRawData(const RawData& raw)
{
    Lock lock(mMutex);
    mPreviousRaw = mRaw;
    mRaw = CopyOf(raw);
    if (mHasRawData)
    {
        ApplyMappings();
    }
    else
    {
        mHasRawData = true;
    }
    return true;
}

Bool GameControllerMapping::GetMappings(Mappings& mappings) const
{
    Lock lock(mMutex);
    mappings = CopyOf(mMappings);
    return true;
}

Bool GameControllerMapping::SetMappings(const Mappings& mappings)
{
    Lock lock(mMutex);
    mMappings = CopyOf(mappings);
    ReportAvailability();
    return true;
}

void GameControllerMapping::DetachOwner()
{
    Lock lock(mMutex);
    mOwner = nullptr;
}

// The raw layout may change between two calls (a device that reconnects with other axes); a value with no
// counterpart in the previous data counts as changed.
void GameControllerMapping::ApplyMappings()
{
    if (mOwner == nullptr)
    {
        return;
    }
    const SInt32 axisCount = CountOf(mRaw.axes);
    const SInt32 previousAxisCount = CountOf(mPreviousRaw.axes);
    for (const AxisMapping& mapping : *mMappings.axes)
    {
        SInt32 position = 0;
        while (position < axisCount && (*mRaw.axes)[position].rawAxisId != mapping.rawAxisId)
        {
            ++position;
        }
        if (position == axisCount)
        {
            continue;
        }
        const Float value = (*mRaw.axes)[position].value;
        if (position < previousAxisCount && value == (*mPreviousRaw.axes)[position].value)
        {
            continue;
        }
        // A mapping whose two ends are equal has no direction to map along.
        if (mapping.axis < 1 || mapping.axis > 8 || mapping.fromValue == mapping.toValue)
        {
            continue;
        }
        const Float low = std::min(mapping.fromValue, mapping.toValue);
        const Float high = std::max(mapping.fromValue, mapping.toValue);
        Float w = (std::clamp(value, low, high) - mapping.fromValue) / (mapping.toValue - mapping.fromValue);
        if (mapping.axis <= 4)
        {
            w = 2.0f * w - 1.0f;
        }
        mOwner->SetAxis(mapping.axis, w);
    }
    const SInt32 buttonCount = CountOf(mRaw.buttons);
    const SInt32 previousButtonCount = CountOf(mPreviousRaw.buttons);
    for (const ButtonMapping& mapping : *mMappings.buttons)
    {
        const SInt32 index = mapping.rawButtonIndex;
        if (index < 0 || index >= buttonCount)
        {
            continue;
        }
        const Bool down = (*mRaw.buttons)[index];
        if (index < previousButtonCount && down == (*mPreviousRaw.buttons)[index])
        {
            continue;
        }
        mOwner->SetButton(static_cast<UInt32>(mapping.button), down);
    }
    const SInt32 angleCount = CountOf(mRaw.povAngles);
    const SInt32 previousAngleCount = CountOf(mPreviousRaw.povAngles);
    for (const PovMapping& mapping : *mMappings.povs)
    {
        const SInt32 index = mapping.rawPovIndex;
        if (index < 0 || index >= angleCount)
        {
            continue;
        }
        const Float angle = (*mRaw.povAngles)[index];
        const Float previous = index < previousAngleCount ? (*mPreviousRaw.povAngles)[index] : NAN;
        if (angle == previous)
        {
            continue;
        }
        if (angle >= 0.0f && IsInsideRange(angle, mapping.fromAngle, mapping.toAngle))
        {
            mOwner->SetButton(static_cast<UInt32>(mapping.button), true);
        }
        else if (previous >= 0.0f && IsInsideRange(previous, mapping.fromAngle, mapping.toAngle))
        {
            mOwner->SetButton(static_cast<UInt32>(mapping.button), false);
        }
    }
}

void GameControllerMapping::ReportAvailability()
{
    if (mOwner == nullptr)
    {
        return;
    }
    using Control = IEnums::GameControllerControl;
    static constexpr Control kControlOfAxis[9] = {
        Control::DPAD /* unused */, Control::LEFT_STICK,  Control::LEFT_STICK,
        Control::RIGHT_STICK,       Control::RIGHT_STICK, Control::SHOULDER_L1,
        Control::SHOULDER_R1,       Control::SHOULDER_L2, Control::SHOULDER_R2};
    Array<SInt32> controls;
    for (const AxisMapping& mapping : *mMappings.axes)
    {
        if (mapping.axis >= 1 && mapping.axis <= 8)
        {
            controls.Add(static_cast<SInt32>(kControlOfAxis[mapping.axis]));
        }
    }
    Array<SInt32> buttons;
    for (const ButtonMapping& mapping : *mMappings.buttons)
    {
        buttons.Add(static_cast<SInt32>(mapping.button));
    }
    for (const PovMapping& mapping : *mMappings.povs)
    {
        buttons.Add(static_cast<SInt32>(mapping.button));
    }
    mOwner->SetAvailableButtonsAndControls(buttons, controls);
}
} // namespace Vesk::Input
