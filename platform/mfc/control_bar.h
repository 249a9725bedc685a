// Bars docked along a frame's edges. A bar keeps where it is docked (side, row, position in the row)
// and whether it shows; the frame lays the bars out. At idle time each bar asks the command targets
// for the state of its items.
//
// The mouse over a bar's item (a control of a dialog bar, a tool-bar button): with CBRS_FLYBY the owner frame's
// status line shows the item's prompt, the text of the string resource of its id before the first "\n", and the
// idle prompt again once the mouse has left the item; with CBRS_TOOLTIPS a tool tip window shows the text after the
// "\n" (the whole text when it has none) below the mouse, until the mouse leaves the item. The bar sees the mouse
// in PreTranslateMessage, so the moves must come through the application's message pump (AfxUserMoveMouse).
#pragma once

#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/frame_wnd.h"

class CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar() = default;
    ~CControlBar() override;

    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;
    // Size the bar wants when docked along a horizontal (top/bottom) or vertical edge.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);

    void EnableDocking(DWORD dwDockStyle);
    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    BOOL IsVisible() const;
    BOOL IsFloating() const { return FALSE; }
    CFrameWnd* GetDockingFrame() const;
    void SetBorders(int cxLeft = 0, int cyTop = 0, int cxRight = 0, int cyBottom = 0);
    virtual int GetCount() const { return 0; }
    // The id of the item at `point` (client coordinates): here the visible child control with an id there; -1 for
    // none.
    virtual INT_PTR OnToolHitTest(CPoint point) const;
    // The tool tip window the bar shows, null while it has never shown one.
    HWND GetToolTipWindow() const { return mToolTip; }

    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;
    CFrameWnd* m_pDockSite = nullptr;
    // Where the bar is docked: an AFX_IDW_DOCKBAR_* side (0 when not docked), its row on that side and
    // its position along the row.
    UINT m_nDockSide = 0;
    int m_nDockRow = 0;
    int m_nDockPos = 0;
    CRect m_rectBorders;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // Creates the bar's window as a child of the frame and registers it with the frame.
    BOOL CreateBar(CWnd* pParentWnd, DWORD dwStyle, UINT nID, DWORD dwCtrlStyle = 0);
    void PostNcDestroy() override;

private:
    // The mouse is now over item nHit (-1: over none of them, or off the bar).
    void TrackTool(INT_PTR nHit);
    void ShowToolTip(INT_PTR nHit);
    void DestroyToolTip();

    INT_PTR mToolHit = -1;
    HWND mToolTip = nullptr;
};
