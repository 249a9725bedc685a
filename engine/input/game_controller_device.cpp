#include "engine/input/game_controller_device.h"

#include "engine/input/game_controller_mapping.h"

#include <algorithm>
#include <cmath>

namespace Vesk::Input
{
namespace
{
using Control = IEnums::GameControllerControl;

constexpr UInt32 ControlIndex(Control control)
{
    return static_cast<UInt32>(control);
}
} // namespace

GameControllerDevice::~GameControllerDevice()
{
    // The platform may keep the mapping after the device is gone; it must not report into a deleted device.
    if (mMapping)
    {
        mMapping->DetachOwner();
    }
}

void GameControllerDevice::SetConnected(Bool connected)
{
    Lock lock(*this);
    MarkChanged();
    mPendingConnected = connected;
}

void GameControllerDevice::SetPlayerIndex(SInt32 index)
{
    Lock lock(*this);
    MarkChanged();
    mPendingPlayerIndex = index;
}

void GameControllerDevice::SetInfo(const GameControllerInfo& info)
{
    Lock lock(*this);
    MarkChanged();
    mPendingInfo = info;
    mInfoChanged = true;
}

void GameControllerDevice::SetAvailableButtonsAndControls(const Array<SInt32>& buttons, const Array<SInt32>& controls)
{
    Lock lock(*this);
    MarkChanged();
    std::fill(std::begin(mAvailableButtons), std::end(mAvailableButtons), false);
    std::fill(std::begin(mAvailableControls), std::end(mAvailableControls), false);
    for (const SInt32 button : buttons)
    {
        if (static_cast<UInt32>(button) < kNumberOfButtons)
        {
            mAvailableButtons[button] = true;
        }
    }
    for (const SInt32 control : controls)
    {
        if (static_cast<UInt32>(control) < kNumberOfControls)
        {
            mAvailableControls[control] = true;
        }
    }
    using Button = IEnums::GameControllerButton;
    for (const Button direction : {Button::DPAD_LEFT, Button::DPAD_RIGHT, Button::DPAD_UP, Button::DPAD_DOWN})
    {
        if (mAvailableButtons[static_cast<UInt32>(direction)])
        {
            mAvailableControls[ControlIndex(Control::DPAD)] = true;
        }
    }
}

void GameControllerDevice::SetAxis(SInt32 axis, Float value)
{
    if (axis < 1 || axis > 8)
    {
        return;
    }
    Lock lock(*this);
    MarkChanged();
    mPendingAxes[axis] = axis <= 4 ? std::clamp(value, -1.0f, 1.0f) : std::clamp(value, 0.0f, 1.0f);
}

void GameControllerDevice::SetButton(UInt32 button, Bool down)
{
    if (button >= kNumberOfButtons)
    {
        return;
    }
    Lock lock(*this);
    MarkChanged();
    if (down)
    {
        PressButtonState(mButtons[button]);
    }
    else
    {
        ReleaseButtonState(mButtons[button]);
    }
}

void GameControllerDevice::SetAcceleration(Float x, Float y, Float z)
{
    Lock lock(*this);
    MarkChanged();
    mPendingAcceleration = Math::Vector<Double>(x, y, z, 0.0);
}

void GameControllerDevice::SetAcceleration2(Float x, Float y, Float z)
{
    Lock lock(*this);
    MarkChanged();
    mPendingAcceleration2 = Math::Vector<Double>(x, y, z, 0.0);
}

void GameControllerDevice::Update()
{
    Lock lock(*this);
    TakeChanged();
    if (mConnected != mPendingConnected)
    {
        mConnected = mPendingConnected;
        if (!mConnected)
        {
            mPendingPlayerIndex = -1;
            mInfo = GameControllerInfo();
            mPendingInfo = GameControllerInfo();
            std::fill(std::begin(mAvailableButtons), std::end(mAvailableButtons), false);
            std::fill(std::begin(mAvailableControls), std::end(mAvailableControls), false);
            for (ButtonStateRecord& record : mButtons)
            {
                ClearButtonState(record);
            }
            std::fill(std::begin(mAxes), std::end(mAxes), 0.0f);
            std::fill(std::begin(mPendingAxes), std::end(mPendingAxes), 0.0f);
            mAcceleration = Math::Vector<Double>(0.0, 0.0, 0.0, 0.0);
            mAcceleration2 = Math::Vector<Double>(0.0, 0.0, 0.0, 0.0);
        }
    }
    if (!mConnected)
    {
        return;
    }
    mPlayerIndex = mPendingPlayerIndex;
    if (mInfoChanged)
    {
        mInfoChanged = false;
        mInfo = mPendingInfo;
    }
    for (ButtonStateRecord& record : mButtons)
    {
        UpdateButtonState(record);
    }
    std::copy(std::begin(mPendingAxes), std::end(mPendingAxes), std::begin(mAxes));
    mAcceleration = mPendingAcceleration;
    mAcceleration2 = mPendingAcceleration2;
}

Bool GameControllerDevice::GetShoulderValue(Float& value, UInt32 control) const
{
    if (control < ControlIndex(Control::SHOULDER_L1) || control > ControlIndex(Control::SHOULDER_R2) ||
        !mAvailableControls[control])
    {
        return false;
    }
    // SHOULDER_L1 ... SHOULDER_R2 read axes 5 ... 8.
    value = mAxes[control - ControlIndex(Control::SHOULDER_L1) + 5];
    return true;
}

Bool GameControllerDevice::GetAcceleration(Math::Vector<Double>& acceleration) const
{
    acceleration = mAcceleration;
    return mAvailableControls[ControlIndex(Control::ACCELERATION)];
}

Bool GameControllerDevice::GetAcceleration2(Math::Vector<Double>& acceleration) const
{
    acceleration = mAcceleration2;
    return mAvailableControls[ControlIndex(Control::ACCELERATION)];
}

Bool GameControllerDevice::GetStickValues(Float& x, Float& y, UInt32 control) const
{
    UInt32 firstAxis = 0;
    if (control == ControlIndex(Control::LEFT_STICK))
    {
        firstAxis = 1;
    }
    else if (control == ControlIndex(Control::RIGHT_STICK))
    {
        firstAxis = 3;
    }
    if (firstAxis == 0 || !mAvailableControls[control])
    {
        return false;
    }
    x = mAxes[firstAxis];
    y = mAxes[firstAxis + 1];
    return true;
}

Bool GameControllerDevice::SetTouchOrientation(Bool value)
{
    if (!mAvailableControls[ControlIndex(Control::TOUCH_ORIENTATION)])
    {
        return false;
    }
    mTouchOrientation = value;
    return true;
}

Bool GameControllerDevice::GetTouchOrientation(Bool& value) const
{
    if (!mAvailableControls[ControlIndex(Control::TOUCH_ORIENTATION)])
    {
        return false;
    }
    value = mTouchOrientation;
    return true;
}

Bool GameControllerDevice::SetTouchAbsRel(Bool value)
{
    if (!mAvailableControls[ControlIndex(Control::TOUCH_ABS_REL)])
    {
        return false;
    }
    mTouchAbsRel = value;
    return true;
}

Bool GameControllerDevice::GetTouchAbsRel(Bool& value) const
{
    if (!mAvailableControls[ControlIndex(Control::TOUCH_ABS_REL)])
    {
        return false;
    }
    value = mTouchAbsRel;
    return true;
}

Bool GameControllerDevice::SetVibration(Float value, UInt32 control)
{
    Lock lock(*this);
    if (!(value >= 0.0f))
    {
        return false;
    }
    Float* target = nullptr;
    if (control == ControlIndex(Control::VIBRATE_LOW))
    {
        target = &mVibrationLow;
    }
    else if (control == ControlIndex(Control::VIBRATE_HIGH))
    {
        target = &mVibrationHigh;
    }
    if (target == nullptr || !mAvailableControls[control])
    {
        return false;
    }
    *target = std::min(value, 1.0f);
    return true;
}

Bool GameControllerDevice::PollSwitch(UInt32 control, Bool& reported, Bool logic, Bool& value)
{
    Lock lock(*this);
    if (!mAvailableControls[control] || logic == reported)
    {
        return false;
    }
    reported = logic;
    value = logic;
    return true;
}

Bool GameControllerDevice::PollTouchOrientation(Bool& value)
{
    return PollSwitch(ControlIndex(Control::TOUCH_ORIENTATION), mReportedTouchOrientation, mTouchOrientation, value);
}

Bool GameControllerDevice::PollTouchAbsRel(Bool& value)
{
    return PollSwitch(ControlIndex(Control::TOUCH_ABS_REL), mReportedTouchAbsRel, mTouchAbsRel, value);
}

Bool GameControllerDevice::PollVibration(Float& value, UInt32 control)
{
    Lock lock(*this);
    Float* reported = nullptr;
    Float logic = 0.0f;
    if (control == ControlIndex(Control::VIBRATE_LOW))
    {
        reported = &mReportedVibrationLow;
        logic = mVibrationLow;
    }
    else if (control == ControlIndex(Control::VIBRATE_HIGH))
    {
        reported = &mReportedVibrationHigh;
        logic = mVibrationHigh;
    }
    if (reported == nullptr)
    {
        return false;
    }
    // Asking for a vibration says the controller has it.
    mAvailableControls[control] = true;
    if (logic == *reported && !std::isnan(logic) && !std::isnan(*reported))
    {
        return false;
    }
    *reported = logic;
    value = logic;
    return true;
}

SharedPointer<IGameControllerMapping> GameControllerDevice::GetMapping() const
{
    return SharedPointer<IGameControllerMapping>(mMapping);
}

SharedPointer<IGameControllerMapping> GameControllerDevice::GetMapping()
{
    Lock lock(*this);
    if (!mMapping)
    {
        mMapping = SharedPointer<GameControllerMapping>(new GameControllerMapping(this));
    }
    return SharedPointer<IGameControllerMapping>(mMapping);
}
} // namespace Vesk::Input
