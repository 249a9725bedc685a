#include "engine/input/raw_button_device.h"

namespace Vesk::Input
{
void RawButtonDevice::SetRawButtonEvent(SInt32 event, UInt32 index)
{
    if (index >= kNumberOfButtons)
    {
        return;
    }
    Lock lock(*this);
    MarkChanged();
    if (event == kButtonDown)
    {
        if (mButtons[index].down == 0)
        {
            PressButtonState(mButtons[index]);
        }
    }
    else if (event == kButtonUp)
    {
        ReleaseButtonState(mButtons[index]);
    }
    else if (event == kClearAll)
    {
        for (ButtonStateRecord& record : mButtons)
        {
            ClearButtonState(record);
        }
    }
}

void RawButtonDevice::Update()
{
    Lock lock(*this);
    TakeChanged();
    for (ButtonStateRecord& record : mButtons)
    {
        UpdateButtonState(record);
    }
}
} // namespace Vesk::Input
