// The mouse of the headless desktop, for tests and the desktop driver. A move places the cursor and gives the window
// under it a WM_MOUSEMOVE through the application's message pump, so that PreTranslateMessage sees the move before
// the window does, as it sees real input (control bars take their fly-by prompts and tool tips from there). A window
// that asked for it hears WM_MOUSELEAVE once the cursor is no longer over its rectangle.
#pragma once

#include "platform/mfc/rect.h"
#include "platform/win32/windows.h"

class CWnd;

// Moves the mouse to `point` in the client coordinates of pWnd and pumps the messages that follow (without idle
// processing). A tool tip window under the cursor hides, as tool tips do when the mouse reaches them.
void AfxUserMoveMouse(CWnd* pWnd, CPoint point);

// hWnd gets one WM_MOUSELEAVE when a later move puts the cursor outside its window rectangle (its children are
// inside it), or finds the window hidden.
void AfxTrackMouseLeave(HWND hWnd);
