// Menus used as a person uses them: a popup menu opens as a window of its own (class "#32768") under the owner, the
// mouse captured, and a loop of its own takes the keys and the mouse until a command is chosen or the menu is left.
// Up and Down move the highlight, Right opens a sub-menu (or, from the menu bar, the next bar menu), Left closes it
// (or goes to the bar menu before), Enter chooses, Escape closes one level, a letter chooses the item it marks with
// '&'; a move highlights the item under the mouse, a release on an item chooses it and a press outside leaves the
// menu. Other messages are dispatched meanwhile. Before a menu opens its owner gets WM_INITMENUPOPUP, and a frame
// owner answers for the state of each command (enabled, checked) through its command routing.
#pragma once

#include "platform/mfc/rect.h"
#include "platform/win32/windows.h"

class CMenu;
class CWnd;

// The class name of popup menu windows.
#define AFX_MENU_WINDOW_CLASS "#32768"

// Heights of a menu item and of a separator in a popup menu's window.
constexpr int kAfxMenuItemHeight = 20;
constexpr int kAfxMenuSeparatorHeight = 8;

// Shows pMenu at the screen point and returns the chosen command (0: none). When the queue runs dry the loop waits
// for the person (the on-screen back end's wait, AfxSetModalWait) or, headless, ends with no choice.
UINT AfxTrackMenu(CMenu* pMenu, CPoint screen, CWnd* pOwner);

// The menu bar of a frame from the keyboard (Alt, F10, Alt with a letter): the bar item nOpen is opened at once, or
// with -1 the first bar item is highlighted and waits for Down, Enter or a letter. The chosen command is sent to the
// frame as WM_COMMAND. FALSE when the frame has no menu.
BOOL AfxTrackMenuBar(CWnd* pFrame, int nOpen);

// The bar item of pFrame's menu bar that is highlighted while the person uses the bar (-1: the bar is not in use).
int AfxMenuBarHot(CWnd* pFrame);

// The bar item whose text marks the letter with '&' (-1: none).
int AfxFindMenuMnemonic(CMenu* pMenu, char letter);

// For the window pictures: the menu an open popup window shows and its highlighted item (-1: none).
CMenu* AfxMenuOfWindow(HWND hWnd, int* pHot);
