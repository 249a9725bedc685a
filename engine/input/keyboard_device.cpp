#include "engine/input/keyboard_device.h"

namespace Vesk::Input
{
const String& KeyboardDevice::GetKey(UInt32 index) const
{
    static const String empty;
    return index < static_cast<UInt32>(mKeys.GetCount()) ? mKeys[static_cast<SInt32>(index)] : empty;
}

void KeyboardDevice::AddKey(const String& key)
{
    Lock lock(*this);
    MarkChanged();
    mPendingKeys.Add(key);
}

void KeyboardDevice::Update()
{
    Lock lock(*this);
    TakeChanged();
    mKeys = mPendingKeys;
    mPendingKeys.Clear();
}
} // namespace Vesk::Input
