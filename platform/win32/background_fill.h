// Erasing a window's background with its class brush. The window layer keeps no pixels: the drawing layer that owns
// the windows' pixels installs the filler, and DefWindowProc's WM_ERASEBKGND calls it for a class that has a brush.
#pragma once

#include "platform/win32/win_types.h"

namespace KesWin32
{
// Fills `area` (client coordinates) of what `dc` draws on with `brush`: a brush handle of the drawing layer, or a
// system colour index plus one (COLOR_3DFACE + 1) as window classes give it.
using BackgroundFiller = void (*)(HDC dc, HBRUSH brush, const RECT& area);

// The class brush that stands for a system colour (COLOR_3DFACE, ...): the colour's index plus one, as window classes
// give it. Brush handles up to kLastSysColorClassBrush are such colours; no brush handle is that small.
inline HBRUSH SysColorClassBrush(int colorIndex)
{
    return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(colorIndex + 1));
}
inline constexpr UINT_PTR kLastSysColorClassBrush = 31;

// Null removes the filler; the erase is then still reported as done but paints nothing.
void SetBackgroundFiller(BackgroundFiller filler);

// The part of the window's client area that an erase through `dc` covers: the update rectangle of the paint that
// BeginPaint handed out with `dc`, else the whole client area.
RECT EraseAreaOf(HWND hwnd, HDC dc);
} // namespace KesWin32
