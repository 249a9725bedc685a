// Erasing a window's background with its class brush. The window layer keeps no pixels: the drawing layer that owns
// the windows' pixels installs the filler, and DefWindowProc's WM_ERASEBKGND calls it for a class that has a brush.
#pragma once

#include "platform/win32/win_types.h"

namespace KesWin32
{
// Fills `area` (client coordinates) of what `dc` draws on with `brush`: a brush handle of the drawing layer, or a
// system colour index plus one (COLOR_3DFACE + 1) as window classes give it.
using BackgroundFiller = void (*)(HDC dc, HBRUSH brush, const RECT& area);

// Null removes the filler; the erase is then still reported as done but paints nothing.
void SetBackgroundFiller(BackgroundFiller filler);

// The part of the window's client area that an erase through `dc` covers: the update rectangle of the paint that
// BeginPaint handed out with `dc`, else the whole client area.
RECT EraseAreaOf(HWND hwnd, HDC dc);
} // namespace KesWin32
