// Vesk::Input::RawKeyboardDevice: 238 keys by scan code (set 1, extended keys + 128). A key-down while the key is
// down (as of the last step) is a repeat and ignored; event 3 releases every key.
#pragma once

#include "engine/input/button_state_record.h"
#include "engine/input/device_base.h"
#include "engine/input/i_key_devices.h"

namespace Vesk::Input
{
class RawKeyboardDevice final : public DeviceBase<IRawKeyboardDevice>, public IRawKeyboard
{
public:
    RawKeyboardDevice(const String& name, SInt32 id) : DeviceBase(name, id) {}

    void Update() override;
    void ConfigChanged(const IAppConfiguration*) override {}

    Bool IsKeyDown(UInt32 code) const override { return code < kNumberOfKeys && mKeys[code].down; }
    Bool WasKeyPressed(UInt32 code) const override { return code < kNumberOfKeys && mKeys[code].pressed; }
    Bool WasKeyReleased(UInt32 code) const override { return code < kNumberOfKeys && mKeys[code].released; }

    void SetRawKeyEvent(SInt32 event, UInt32 code) override;

private:
    ButtonStateRecord mKeys[kNumberOfKeys];
};
} // namespace Vesk::Input
