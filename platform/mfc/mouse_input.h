// The mouse and keyboard of the headless desktop, for tests and the desktop driver. A move places the cursor and gives
// the window under it a WM_MOUSEMOVE through the application's message pump, so that PreTranslateMessage sees the move
// before the window does, as it sees real input (control bars take their fly-by prompts and tool tips from there). A
// window that asked for it hears WM_MOUSELEAVE once the cursor is no longer over its rectangle.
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

// A real mouse (the screen's) is now at `screen` (screen coordinates): every window waiting for WM_MOUSELEAVE that the
// cursor is no longer over gets it. The screen calls this before it posts the move itself.
void AfxNoteMouseAt(POINT screen);

// The real mouse has left the top-level window hTop: hTop and its children waiting for WM_MOUSELEAVE get it.
void AfxNoteMouseLeft(HWND hTop);

// Modifier keys held during a key press or a click.
enum : UINT
{
    AFX_KEY_SHIFT = 0x1,
    AFX_KEY_CONTROL = 0x2,
    AFX_KEY_ALT = 0x4,
};

// A key pressed and released as a person does, with the modifiers held meanwhile: WM_KEYDOWN and WM_KEYUP (with Alt
// or for F10, WM_SYSKEYDOWN and WM_SYSKEYUP) go to the window with the focus (or, when none has it, the active
// window) through the message pump, so that PreTranslateMessage (dialog navigation, accelerators) sees them and
// TranslateMessage makes their characters.
void AfxUserPressKey(UINT nVirtKey, UINT nModifiers = 0);

// Text typed as an input method delivers it: one WM_CHAR per character (its Unicode code, so umlauts and ß arrive as
// themselves) to the window with the focus, through the message pump.
void AfxUserTypeText(LPCTSTR lpszText);

// The left button pressed and released at `point` in the client coordinates of pWnd (twice, the second press a
// double click, when bDouble), with the modifiers held. The press goes to the window under the point, the release
// to the window that captured the mouse (or the one under the point). A window that is disabled, or whose top-level
// window is (the owner of a modal dialog), gets nothing.
void AfxUserClickAt(CWnd* pWnd, CPoint point, BOOL bDouble = FALSE, UINT nModifiers = 0);

// The left button pressed at `from`, the mouse moved to `to` and the button released there (client coordinates of
// pWnd): a drag.
void AfxUserDrag(CWnd* pWnd, CPoint from, CPoint to);

// Delivers what is queued: through the application's pump when there is one, else straight to the windows.
void AfxPumpUserInput();
