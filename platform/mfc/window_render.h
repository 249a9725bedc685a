// Pictures of windows without a screen: the caption bar of a popup and the tabs of a property sheet, the window's
// own painting (what its OnPaint drew, such as a dialog's diagram), and over it each visible child control drawn
// the way the standard controls look (push buttons, check boxes, radio buttons, group boxes, texts, edits, combo
// boxes, spin buttons), disabled controls greyed. The controls keep no pixels of their own in the desktop model, so
// they are drawn from their state (class, style, text, check and selection), in the font a control was given
// (WM_SETFONT; fontconfig's nearest face when the named one is not installed). A tool tip that a control bar inside
// the window shows is drawn over the picture, which grows to hold it.
#pragma once

#include "platform/mfc/rect.h"
#include "platform/win32/windows.h"

#include <functional>

class CWnd;
using cairo_surface_t = struct _cairo_surface;

// The window's picture in a new image (the caller destroys it), with or without its caption bar; null when the
// window has no size.
cairo_surface_t* AfxRenderWindow(CWnd* pWnd, bool withCaption);

// The pixels of a window that another renderer draws (the 3D view's GL frames): BGRX rows, top row first, `pitch`
// bytes apart. They stay the source's until its next call.
struct AfxWindowPixels
{
    const unsigned char* data = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};
using AfxPixelSource = std::function<bool(AfxWindowPixels& pixels)>;

// Every picture of a window that holds `hWnd` shows what the source gives in its place, asked for when the picture
// is made; an empty source removes it (the window's owner does so before it destroys the window).
void AfxSetWindowPixelSource(HWND hWnd, AfxPixelSource source);
// The window's pixels from its source; false when it has no source or the source has nothing to show.
bool AfxGetWindowPixels(HWND hWnd, AfxWindowPixels& pixels);

// Paints what is invalid in `pWnd` and writes its picture to a PNG file; FALSE when the window has no size or the
// file cannot be written.
BOOL AfxRenderWindowToPng(CWnd* pWnd, const char* lpszPath);

// The position (a byte offset at a character's start) in an edit field's text nearest to x in its client
// coordinates, as the field's picture lays the text out.
int AfxEditCharFromPoint(HWND hEdit, int x);

class CMenu;
// The size of a popup menu's window: its items' texts (and accelerator texts after a tab) with room for a check mark
// and a sub-menu's arrow.
CSize AfxMenuPopupSize(CMenu* pMenu);
// Where a menu bar item of pFrame lies, in its client coordinates: headless the bar runs along the top of the client
// area; on screen (AfxHasModalWait) it stands above the client area, as the screen draws it (AfxRenderMenuBar).
CRect AfxMenuBarItemRect(CWnd* pFrame, CMenu* pBar, int nIndex);
// The height of the menu bar the screen draws above the client area of a top-level window with a menu (0: none).
int AfxMenuBarHeight(CWnd* pWnd);
// The picture of that menu bar, `width` pixels wide, with the item in use highlighted (null without a bar).
cairo_surface_t* AfxRenderMenuBar(CWnd* pWnd, int width);
// The bar item at x (-1: none).
int AfxMenuBarItemAt(CWnd* pWnd, int x);

// The size of a tool tip window that shows the text on one line.
CSize AfxToolTipSize(LPCTSTR lpszText);
