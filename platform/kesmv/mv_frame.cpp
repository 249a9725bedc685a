#include "platform/kesmv/mv_frame.h"

#include "platform/kesmv/mv_view.h"
#include "platform/mfc/control_bar.h"
#include "platform/mfc/exception.h"
#include "platform/win32/win_system.h"

namespace
{
constexpr UINT kIdsToolbars = 16956;
}

IMPLEMENT_DYNCREATE(CMvFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CMvFrame, CMDIChildWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

CMvView* CMvFrame::GetView() const
{
    return DYNAMIC_DOWNCAST(CMvView, GetActiveView());
}

int CMvFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
    {
        return -1;
    }
    EnableDocking(CBRS_ALIGN_ANY);
    if (!BuildControlBars())
    {
        return -1;
    }
    if (!mToolbars.empty())
    {
        LoadToolbarPosition();
    }
    return 0;
}

void CMvFrame::AddToolbar(CControlBar* pBar)
{
    if (!pBar)
    {
        return;
    }
    pBar->EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(pBar);
    mToolbars.push_back(pBar);
}

void CMvFrame::SaveToolbarPosition() const
{
    SaveBarState(GetBarStateSection());
}

void CMvFrame::LoadToolbarPosition()
{
    if (::GetKeyState(VK_SHIFT) < 0)
    {
        return;
    }
    try
    {
        LoadBarState(GetBarStateSection());
    }
    catch (CException* e)
    {
        e->Delete();
    }
}

CString CMvFrame::GetBarStateSection() const
{
    CString toolbars;
    if (!toolbars.LoadString(kIdsToolbars))
    {
        toolbars = "Toolbars";
    }
    return GetToolbarProfileName() + "\\" + toolbars;
}

CString CMvFrame::GetToolbarProfileName() const
{
    CString name("MvBars-");
    name += GetRuntimeClass()->m_lpszClassName;
    return name;
}
