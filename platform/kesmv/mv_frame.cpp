#include "platform/kesmv/mv_frame.h"

#include "platform/kesmv/mv_view.h"
#include "platform/mfc/control_bar.h"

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
        LoadBarState(GetToolbarProfileName());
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
    SaveBarState(GetToolbarProfileName());
}

CString CMvFrame::GetToolbarProfileName() const
{
    CString name("MvBars-");
    name += GetRuntimeClass()->m_lpszClassName;
    return name;
}
