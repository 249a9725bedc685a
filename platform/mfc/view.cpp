#include "platform/mfc/view.h"

#include "platform/mfc/dc.h"
#include "platform/mfc/document.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/win32/background_fill.h"
#include "platform/win32/win_system.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_MESSAGE(WM_INITIALUPDATE, &CView::OnInitialUpdateMessage)
AFX_WM_ENTRY(WM_MOUSEACTIVATE, return AFX_THIS(t)->OnMouseActivate(CWnd::FromHandle(reinterpret_cast<HWND>(d.wParam)),
                                                                   LOWORD(d.lParam), HIWORD(d.lParam));)
END_MESSAGE_MAP()

CView::~CView()
{
    if (m_pDocument)
    {
        m_pDocument->RemoveView(this);
    }
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass)
    {
        // A view's background is the window colour.
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, nullptr,
                                           KesWin32::SysColorClassBrush(COLOR_WINDOW));
    }
    return TRUE;
}

int CView::OnCreate(LPCREATESTRUCT lpcs)
{
    auto* context = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    if (context && context->m_pCurrentDoc)
    {
        context->m_pCurrentDoc->AddView(this);
    }
    return 0;
}

void CView::OnDestroy()
{
    if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetActiveView() == this)
    {
        frame->SetActiveView(nullptr, FALSE);
    }
    Default();
}

void CView::PostNcDestroy()
{
    if (m_pDocument)
    {
        m_pDocument->RemoveView(this);
    }
    delete this;
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

void CView::OnPrepareDC(CDC*, CPrintInfo*) {}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*)
{
    if (bActivate && pActivateView == this)
    {
        if (CFrameWnd* frame = GetParentFrame())
        {
            frame->SetActiveView(this, FALSE);
        }
    }
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

int CView::OnMouseActivate(CWnd*, UINT, UINT)
{
    if (CFrameWnd* frame = GetParentFrame())
    {
        frame->SetActiveView(this);
    }
    return MA_ACTIVATE;
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
    {
        return TRUE;
    }
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CView::RenderToPng(const char* lpszPath)
{
    Invalidate(TRUE);
    return SaveToPng(lpszPath);
}

BOOL CView::SavePictureToPng(const char* lpszPath)
{
    Invalidate(FALSE);
    return SaveToPng(lpszPath);
}
