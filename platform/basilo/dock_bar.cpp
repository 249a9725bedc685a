#include "platform/basilo/dock_bar.h"

#include "platform/mfc/control_bar.h"
#include "platform/mfc/frame_wnd.h"

void DockControlBarLeftOf(CFrameWnd* pFrame, CControlBar* pBar, CControlBar* pNeighbour)
{
    if (!pFrame || !pBar || !pNeighbour || !pBar->GetSafeHwnd() || !pNeighbour->GetSafeHwnd())
    {
        return;
    }
    // The neighbour's place is known once the frame has laid its bars out.
    pFrame->RecalcLayout(TRUE);
    CRect rect;
    pNeighbour->GetWindowRect(&rect);
    rect.OffsetRect(1, 0);
    const DWORD style = pNeighbour->GetBarStyle();
    const UINT dock = (style & CBRS_ALIGN_TOP)      ? AFX_IDW_DOCKBAR_TOP
                      : (style & CBRS_ALIGN_BOTTOM) ? AFX_IDW_DOCKBAR_BOTTOM
                      : (style & CBRS_ALIGN_LEFT)   ? AFX_IDW_DOCKBAR_LEFT
                      : (style & CBRS_ALIGN_RIGHT)  ? AFX_IDW_DOCKBAR_RIGHT
                                                    : AFX_IDW_DOCKBAR_TOP;
    pFrame->DockControlBar(pBar, dock, &rect);
}
