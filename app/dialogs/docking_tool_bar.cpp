#include "app/dialogs/docking_tool_bar.h"

#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/tool_bar.h"

bool CreateDockingToolBar(CToolBar& bar, CFrameWnd* frame, UINT id, UINT resource, const CString& title)
{
    const DWORD style =
        WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
    if (!bar.CreateEx(frame, TBSTYLE_FLAT | TBSTYLE_WRAPABLE, style, CRect(0, 0, 0, 0), id) ||
        !bar.LoadToolBar(resource))
    {
        return false;
    }
    bar.SetWindowText(title);
    bar.EnableDocking(CBRS_ALIGN_ANY);
    return true;
}
