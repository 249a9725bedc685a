// Vesk::Input::ButtonStateRecord: the press and release record of one button or key. The platform sets the pending
// flags; once per step UpdateButtonState turns them into the state logic reads (down, and the pressed or released
// edge of this step). A press and a release between two steps give one step with down and pressed and the next
// with released; a record never reports pressed and released in the same step. All flags start at zero. The
// owning device's mutex guards the record.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Input
{
struct ButtonStateRecord
{
    UInt8 pendingPress = 0;
    UInt8 pendingRelease = 0;
    UInt8 deferredRelease = 0;
    UInt8 down = 0;
    UInt8 pressed = 0;
    UInt8 released = 0;
};

// A press drops a release that arrived before it in the same step.
void PressButtonState(ButtonStateRecord& record);
void ReleaseButtonState(ButtonStateRecord& record);
// Drops a pending press; a button that is down reports released.
void ReleaseAllButtonState(ButtonStateRecord& record);
void ClearButtonState(ButtonStateRecord& record);
void UpdateButtonState(ButtonStateRecord& record);
} // namespace Vesk::Input
