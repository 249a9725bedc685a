// Vesk::Input::RawButtonDevice: eleven plain buttons (0 to 10). A down while the button is down is ignored;
// event 3 puts every button up without reporting releases.
#pragma once

#include "engine/input/button_state_record.h"
#include "engine/input/device_base.h"
#include "engine/input/i_key_devices.h"

namespace Vesk::Input
{
class RawButtonDevice final : public DeviceBase<IRawButtonDevice>, public IRawButton
{
public:
    RawButtonDevice(const String& name, SInt32 id) : DeviceBase(name, id) {}

    void Update() override;
    void ConfigChanged(const IAppConfiguration*) override {}

    Bool IsButtonDown(UInt32 index) const override { return index < kNumberOfButtons && mButtons[index].down; }
    Bool WasButtonPressed(UInt32 index) const override { return index < kNumberOfButtons && mButtons[index].pressed; }
    Bool WasButtonReleased(UInt32 index) const override { return index < kNumberOfButtons && mButtons[index].released; }

    void SetRawButtonEvent(SInt32 event, UInt32 index) override;

private:
    ButtonStateRecord mButtons[kNumberOfButtons];
};
} // namespace Vesk::Input
