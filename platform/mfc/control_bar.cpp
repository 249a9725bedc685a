#include "platform/mfc/control_bar.h"

#include "platform/mfc/tool_bar.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

CControlBar::~CControlBar()
{
    if (m_pDockSite)
    {
        m_pDockSite->RemoveControlBar(this);
    }
}

BOOL CControlBar::CreateBar(CWnd* pParentWnd, DWORD dwStyle, UINT nID, DWORD dwCtrlStyle)
{
    m_dwStyle = dwStyle & (CBRS_ALIGN_ANY | CBRS_BORDER_ANY | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC |
                           CBRS_SIZE_FIXED | CBRS_GRIPPER | CBRS_HIDE_INPLACE);
    DWORD windowStyle = (dwStyle & (WS_VISIBLE | WS_DISABLED)) | WS_CHILD | dwCtrlStyle;
    if (!CreateEx(0, AfxDefaultWndClass(), "", windowStyle, CRect(0, 0, 0, 0), pParentWnd, nID))
    {
        return FALSE;
    }
    if (auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd))
    {
        m_pDockSite = frame;
        frame->AddControlBar(this);
    }
    return TRUE;
}

void CControlBar::PostNcDestroy()
{
    if (m_pDockSite)
    {
        m_pDockSite->RemoveControlBar(this);
        m_pDockSite = nullptr;
    }
}

CSize CControlBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    CRect r;
    GetWindowRect(&r);
    return r.Size();
}

void CControlBar::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
}

BOOL CControlBar::IsVisible() const
{
    return m_hWnd && (GetStyle() & WS_VISIBLE) != 0;
}

CFrameWnd* CControlBar::GetDockingFrame() const
{
    return m_pDockSite ? m_pDockSite : GetParentFrame();
}

void CControlBar::SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom)
{
    m_rectBorders = CRect(cxLeft, cyTop, cxRight, cyBottom);
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (OnWndMsg(message, wParam, lParam, &result))
    {
        return result;
    }
    // Commands and notifications of a bar's controls belong to the frame that owns the bar.
    if (message == WM_COMMAND || message == WM_NOTIFY)
    {
        if (CWnd* owner = GetOwner())
        {
            return owner->SendMessage(message, wParam, lParam);
        }
    }
    if (message == WM_IDLEUPDATECMDUI)
    {
        if (CFrameWnd* frame = GetDockingFrame())
        {
            OnUpdateCmdUI(frame, static_cast<BOOL>(wParam));
        }
        return 0;
    }
    return DefWindowProc(message, wParam, lParam);
}
