// The tool bars that the program's view frames make: flat buttons that wrap, with tool tips and prompts, at the top
// of the frame until the user docks them at another side.
#pragma once

#include "platform/mfc/cstring.h"

class CFrameWnd;
class CToolBar;

// Makes `bar` (window id `id`) in `frame`, loads its buttons from `resource`, gives it `title` and lets it dock at
// any side; false when the bar cannot be made or its buttons cannot be loaded.
bool CreateDockingToolBar(CToolBar& bar, CFrameWnd* frame, UINT id, UINT resource, const CString& title);
