// Vesk::Input::GameControllerDevice: a game pad or remote. The platform reports connection, player index, a
// description, which buttons and controls exist, axes, button edges and two acceleration vectors, or feeds raw
// data through the controller's mapping; logic reads them and sets the outputs (vibration, two touch-pad
// switches) that the platform polls. A controller that disconnects shows no buttons, axes or controls.
#pragma once

#include "engine/input/button_state_record.h"
#include "engine/input/device_base.h"
#include "engine/input/i_game_controller.h"

namespace Vesk::Input
{
class GameControllerMapping;

class GameControllerDevice final : public DeviceBase<IGameControllerDevice>, public IGameController
{
public:
    static constexpr UInt32 kNumberOfButtons = 32;
    static constexpr UInt32 kNumberOfControls = 12;
    static constexpr UInt32 kNumberOfAxes = 9;

    GameControllerDevice(const String& name, SInt32 id) : DeviceBase(name, id) {}
    ~GameControllerDevice() override;

    void Update() override;
    void ConfigChanged(const IAppConfiguration*) override {}

    Bool IsConnected() const override { return mConnected; }
    SInt32 GetPlayerIndex() const override { return mPlayerIndex; }
    const GameControllerInfo& GetInfo() const override { return mInfo; }
    Bool IsButtonAvailable(UInt32 button) const override
    {
        return button < kNumberOfButtons && mAvailableButtons[button];
    }
    Bool IsButtonDown(UInt32 button) const override { return button < kNumberOfButtons && mButtons[button].down; }
    Bool WasButtonPressed(UInt32 button) const override
    {
        return button < kNumberOfButtons && mButtons[button].pressed;
    }
    Bool WasButtonReleased(UInt32 button) const override
    {
        return button < kNumberOfButtons && mButtons[button].released;
    }
    Bool IsControlAvailable(UInt32 control) const override
    {
        return control < kNumberOfControls && mAvailableControls[control];
    }
    Bool GetShoulderValue(Float& value, UInt32 control) const override;
    Bool GetAcceleration(Math::Vector<Double>& acceleration) const override;
    Bool GetAcceleration2(Math::Vector<Double>& acceleration) const override;
    Bool GetStickValues(Float& x, Float& y, UInt32 control) const override;
    Bool SetTouchOrientation(Bool value) override;
    Bool GetTouchOrientation(Bool& value) const override;
    Bool SetTouchAbsRel(Bool value) override;
    Bool GetTouchAbsRel(Bool& value) const override;
    Bool SetVibration(Float value, UInt32 control) override;
    SharedPointer<IGameControllerMapping> GetMapping() const override;

    void SetConnected(Bool connected) override;
    void SetPlayerIndex(SInt32 index) override;
    void SetInfo(const GameControllerInfo& info) override;
    void SetAvailableButtonsAndControls(const Array<SInt32>& buttons, const Array<SInt32>& controls) override;
    void SetAxis(SInt32 axis, Float value) override;
    void SetButton(UInt32 button, Bool down) override;
    void SetAcceleration(Float x, Float y, Float z) override;
    void SetAcceleration2(Float x, Float y, Float z) override;
    Bool PollTouchOrientation(Bool& value) override;
    Bool PollTouchAbsRel(Bool& value) override;
    Bool PollVibration(Float& value, UInt32 control) override;
    SharedPointer<IGameControllerMapping> GetMapping() override;

private:
    Bool PollSwitch(UInt32 control, Bool& reported, Bool logic, Bool& value);

    SharedPointer<GameControllerMapping> mMapping;
    Bool mAvailableButtons[kNumberOfButtons] = {};
    Bool mAvailableControls[kNumberOfControls] = {};
    Bool mConnected = true;
    Bool mPendingConnected = true;
    SInt32 mPlayerIndex = -1;
    SInt32 mPendingPlayerIndex = -1;
    GameControllerInfo mInfo;
    GameControllerInfo mPendingInfo;
    Bool mInfoChanged = false;
    ButtonStateRecord mButtons[kNumberOfButtons];
    Float mAxes[kNumberOfAxes] = {};
    Float mPendingAxes[kNumberOfAxes] = {};
    Math::Vector<Double> mAcceleration{0.0, 0.0, 0.0, 0.0};
    Math::Vector<Double> mPendingAcceleration{0.0, 0.0, 0.0, 0.0};
    Math::Vector<Double> mAcceleration2{0.0, 0.0, 0.0, 0.0};
    Math::Vector<Double> mPendingAcceleration2{0.0, 0.0, 0.0, 0.0};
    Bool mReportedTouchOrientation = false;
    Bool mTouchOrientation = false;
    Bool mReportedTouchAbsRel = false;
    Bool mTouchAbsRel = false;
    Float mReportedVibrationLow = 0.0f;
    Float mVibrationLow = 0.0f;
    Float mReportedVibrationHigh = 0.0f;
    Float mVibrationHigh = 0.0f;
};
} // namespace Vesk::Input
