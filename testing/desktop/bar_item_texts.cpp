#include "testing/desktop/bar_item_texts.h"

#include "platform/mfc/afx.h"

namespace TestSupport
{
BarItemTexts HoverBarItem(CControlBar& bar, UINT id)
{
    CRect item;
    if (auto* tools = dynamic_cast<CToolBar*>(&bar))
    {
        const int index = tools->CommandToIndex(id);
        if (index < 0)
        {
            return {};
        }
        tools->GetItemRect(index, &item);
    }
    else
    {
        CWnd* control = bar.GetDlgItem(static_cast<int>(id));
        if (!control)
        {
            return {};
        }
        control->GetWindowRect(&item);
        bar.ScreenToClient(&item);
    }
    AfxUserMoveMouse(&bar, item.CenterPoint());
    BarItemTexts texts;
    CFrameWnd* frame = bar.GetDockingFrame();
    if (auto* status = frame ? dynamic_cast<CStatusBar*>(frame->GetMessageBar()) : nullptr)
    {
        texts.status = status->GetPaneText(0).GetString();
    }
    if (const HWND tip = bar.GetToolTipWindow(); tip && ::IsWindowVisible(tip))
    {
        char text[512] = {};
        ::GetWindowTextA(tip, text, sizeof text);
        texts.tip = text;
    }
    return texts;
}
} // namespace TestSupport
