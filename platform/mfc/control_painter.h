// Draws a dialog the way a screen would show it: the window's own painting, then each visible child control by its
// class and style (statics, group boxes, edits with their text, push buttons, check boxes and radio buttons with
// their state, combo boxes with the selected text), disabled controls greyed. Used to look at dialogs without a
// screen.
#pragma once

#include "platform/win32/windows.h"

class CDC;
class CWnd;

// Draws the children of `pWnd` into `dc` (client coordinates of `pWnd`).
void AfxPaintChildControls(CWnd* pWnd, CDC& dc);
// Paints the window, draws its controls over it and writes the pixels to a PNG file.
BOOL AfxRenderDialogToPng(CWnd* pWnd, const char* lpszPath);
