// Scrolling of the vehicle data masks that may be taller than the desktop's work area. The client rectangle at
// creation is remembered; positions and ranges count units of 8 pixels across and 4 pixels down, and a range is how
// far the creation size exceeds the current client size.
#pragma once

#include "platform/mfc/controls.h"
#include "platform/mfc/wnd.h"

#include <memory>

class CMaskScroller
{
public:
    static constexpr int kStepX = 8; // pixels per horizontal unit
    static constexpr int kStepY = 4; // pixels per vertical unit

    // Turns a dialog frame into a resizable overlapped window.
    static void MakeResizable(CWnd& wnd);
    // Remembers the client rectangle of `wnd` and scrolls nothing.
    void Init(CWnd& wnd);
    bool IsInitialised() const { return mInit; }
    // A mask whose client area does not fit the work area (less than its height + 10 pixels high) is moved to the
    // origin, sized to its client width + 50 by 80 % of the work-area height and shows the vertical scroll bar;
    // otherwise the bar is hidden. `allowed` false always hides it. Returns whether the bar is shown.
    bool FitToWorkArea(CWnd& wnd, bool allowed = true);
    // Ranges from the creation size and the current client size, not below 0; positions kept within them.
    void SetRanges(CWnd& wnd);
    // A WM_HSCROLL or WM_VSCROLL (SB_HORZ or SB_VERT) with its code and thumb position: line 1, page 8 across and
    // `verticalPage` (at least 1) down, thumb, top, bottom.
    void Scroll(CWnd& wnd, int bar, UINT code, int thumb, int verticalPage);
    // Scrolls the contents back to the origin.
    void Reset(CWnd& wnd);
    CPoint GetPos() const { return mPos; }
    // The size grip in the bottom-right corner of the client area (a size-box scroll bar, id kIdGrip).
    static constexpr UINT kIdGrip = 59936;
    void CreateGrip(CWnd& wnd);
    // Shows the grip only while nothing scrolls and the window is not maximised, in the corner.
    void PlaceGrip(CWnd& wnd);
    CWnd* GetGrip() const { return mGrip.get(); }
    int GetRange(int bar) const { return bar == SB_VERT ? mRange.cy : mRange.cx; }

private:
    CRect mClientStart;
    CPoint mPos;
    CSize mRange;
    bool mInit = false;
    std::unique_ptr<CScrollBar> mGrip;
};
