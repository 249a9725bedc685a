// Vesk::Input::KeyboardDevice: text input. Each step shows the strings that arrived since the step before, in
// arrival order.
#pragma once

#include "engine/input/device_base.h"
#include "engine/input/i_key_devices.h"

namespace Vesk::Input
{
class KeyboardDevice final : public DeviceBase<IKeyboardDevice>, public IKeyboard
{
public:
    KeyboardDevice(const String& name, SInt32 id) : DeviceBase(name, id) {}

    void Update() override;
    void ConfigChanged(const IAppConfiguration*) override {}

    UInt32 GetNumberOfKeys() const override { return static_cast<UInt32>(mKeys.GetCount()); }
    const String& GetKey(UInt32 index) const override;
    const Array<String>& GetKeys() const override { return mKeys; }

    void AddKey(const String& key) override;

private:
    Array<String> mKeys;
    Array<String> mPendingKeys;
};
} // namespace Vesk::Input
