// Vesk::Input::VirtualMouse: the device handler's built-in configuration record of a virtual mouse ("BuiltIn",
// id 0): eleven entries that each name a mouse button (5: none; by default entry 2 RIGHT, 3 LEFT, 4 MIDDLE) and
// two scales (1). The setters store pending values without the lock; they become current at Update. Its changed
// flag is never set.
#pragma once

#include "engine/input/device_base.h"
#include "engine/input/i_pointer_devices.h"

namespace Vesk::Input
{
class VirtualMouse final : public DeviceBase<IDevice>, public IVirtualMouse
{
public:
    static constexpr UInt32 kNumberOfEntries = 11;
    static constexpr SInt32 kNoButton = 5;

    VirtualMouse();

    void Update() override;
    void ConfigChanged(const IAppConfiguration*) override {}

    Bool SetButtonMapping(SInt32 button, UInt32 entry) override;
    SInt32 GetButtonMapping(UInt32 entry) const override { return entry < kNumberOfEntries ? mMapping[entry] : 5; }
    Bool SetScaleX(Float scale) override;
    Float GetScaleX() const override { return mScaleX; }
    Bool SetScaleY(Float scale) override;
    Float GetScaleY() const override { return mScaleY; }

private:
    Float mScaleX = 1.0f;
    Float mPendingScaleX = 1.0f;
    Float mScaleY = 1.0f;
    Float mPendingScaleY = 1.0f;
    SInt32 mMapping[kNumberOfEntries];
    SInt32 mPendingMapping[kNumberOfEntries];
};
} // namespace Vesk::Input
