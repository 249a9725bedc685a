// The layout of the scene frames' play bars: their templates are written in dialog units, which the desktop shows
// at 6 x 13 pixels per 4 x 8 units, and their step and play buttons are flat push-like radio buttons.
#pragma once

#include "platform/mfc/controls.h"
#include "platform/mfc/rect.h"

// The rectangle of a control at (x, y) of w x h dialog units, in pixels.
inline CRect PlayBarDlu(int x, int y, int w, int h)
{
    return CRect(x * 3 / 2, y * 13 / 8, (x + w) * 3 / 2, (y + h) * 13 / 8);
}

// The style of the play bars' step and play buttons.
inline constexpr DWORD kPlayBarPushRadio = BS_AUTORADIOBUTTON | BS_PUSHLIKE | BS_FLAT | WS_CHILD;
