// What the person sees while the mouse rests on an item of a control bar: the prompt in the status line and the
// tool tip.
#pragma once

#include "platform/win32/windows.h"

#include <string>

class CControlBar;

namespace TestSupport
{
struct BarItemTexts
{
    std::string status; // the first pane of the status bar that shows the prompts of the bar's frame
    std::string tip;    // the bar's tool tip while it shows, else empty
};

// Moves the mouse, through the message pump, to the middle of item `id` of the bar (a control of a dialog bar, a
// button of a tool bar) and reads what shows. An item the bar lacks gives two empty texts.
BarItemTexts HoverBarItem(CControlBar& bar, UINT id);
} // namespace TestSupport
