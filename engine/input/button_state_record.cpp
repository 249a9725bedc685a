#include "engine/input/button_state_record.h"

namespace Vesk::Input
{
void PressButtonState(ButtonStateRecord& record)
{
    record.pendingPress = 1;
    record.pendingRelease = 0;
}

void ReleaseButtonState(ButtonStateRecord& record)
{
    record.pendingRelease = 1;
}

void ReleaseAllButtonState(ButtonStateRecord& record)
{
    record.pendingPress = 0;
    if (record.down != 0)
    {
        record.pendingRelease = 1;
    }
}

void ClearButtonState(ButtonStateRecord& record)
{
    record = ButtonStateRecord();
}

void UpdateButtonState(ButtonStateRecord& record)
{
    record.pressed = 0;
    record.released = 0;
    if (record.pendingPress != 0)
    {
        record.pendingPress = 0;
        record.down = 1;
        record.pressed = 1;
        // A release in the same step as the press is told in the next step, so that the press is seen.
        record.deferredRelease = record.pendingRelease;
        record.pendingRelease = 0;
    }
    else if (record.pendingRelease != 0 || record.deferredRelease != 0)
    {
        record.pendingRelease = 0;
        record.deferredRelease = 0;
        record.down = 0;
        record.released = 1;
    }
}
} // namespace Vesk::Input
