#include "engine/input/raw_keyboard_device.h"

namespace Vesk::Input
{
void RawKeyboardDevice::SetRawKeyEvent(SInt32 event, UInt32 code)
{
    if (code >= kNumberOfKeys)
    {
        return;
    }
    Lock lock(*this);
    MarkChanged();
    if (event == kKeyDown)
    {
        if (mKeys[code].down == 0)
        {
            PressButtonState(mKeys[code]);
        }
    }
    else if (event == kKeyUp)
    {
        ReleaseButtonState(mKeys[code]);
    }
    else if (event == kReleaseAll)
    {
        for (ButtonStateRecord& record : mKeys)
        {
            ReleaseAllButtonState(record);
        }
    }
}

void RawKeyboardDevice::Update()
{
    Lock lock(*this);
    TakeChanged();
    for (ButtonStateRecord& record : mKeys)
    {
        UpdateButtonState(record);
    }
}
} // namespace Vesk::Input
