// The standard cursors: LoadCursor(nullptr, IDC_...) gives a handle that stands for the shape (null for any other
// name); SetCursor makes it the pointer's shape over the program's windows (on a screen; a null cursor hides the
// pointer) and returns the one before.
#pragma once

#include "platform/win32/win_types.h"

#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_NO MAKEINTRESOURCE(32648)
#define IDC_HAND MAKEINTRESOURCE(32649)
#define IDC_APPSTARTING MAKEINTRESOURCE(32650)

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
inline constexpr auto& LoadCursor = LoadCursorA;
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
