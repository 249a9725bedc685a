// Pictures of dialogs without a screen: a window and its visible child controls drawn the way the standard
// controls look (push buttons, check boxes, radio buttons, group boxes, texts, edits, combo boxes, spin
// buttons), with the caption bar of a popup and the tabs of a property sheet. The controls keep no pixels of their
// own in the desktop model, so the picture is made from their state (class, style, text, check and selection).
#pragma once

#include "platform/win32/windows.h"

class CWnd;

// Writes the picture of `pWnd` to a PNG file; FALSE when the window has no size or the file cannot be written.
BOOL AfxRenderWindowToPng(CWnd* pWnd, const char* lpszPath);
