#include "platform/mfc/mdi_frame_wnd.h"

#include "platform/mfc/doc_template.h"
#include "platform/mfc/document.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/view.h"
#include "platform/mfc/win_app.h"
#include "platform/win32/win_system.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
ON_COMMAND(ID_WINDOW_TILE_HORZ, &CMDIFrameWnd::OnWindowTileHorz)
ON_COMMAND(ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnWindowTileVert)
ON_COMMAND(ID_WINDOW_CASCADE, &CMDIFrameWnd::OnWindowCascade)
ON_COMMAND(ID_WINDOW_ARRANGE, &CMDIFrameWnd::OnWindowArrange)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
ON_WM_DESTROY()
ON_WM_SIZE()
END_MESSAGE_MAP()

CMDIFrameWnd::CMDIFrameWnd() = default;

CMDIFrameWnd::~CMDIFrameWnd()
{
    for (CMDIChildWnd* child : mChildren)
    {
        child->mMDIFrame = nullptr;
    }
}

BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    return CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*)
{
    if (!mClient.CreateEx(0, AfxDefaultWndClass(), "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this,
                          AFX_IDW_PANE_FIRST))
    {
        return FALSE;
    }
    m_hWndMDIClient = mClient.m_hWnd;
    return TRUE;
}

void CMDIFrameWnd::RecalcLayout(BOOL bNotify)
{
    CFrameWnd::RecalcLayout(bNotify);
    // Maximised children follow the client area.
    if (!m_hWndMDIClient)
    {
        return;
    }
    CRect client;
    ::GetClientRect(m_hWndMDIClient, &client);
    for (CMDIChildWnd* child : mChildren)
    {
        if (child->m_hWnd && child->IsZoomed())
        {
            child->MoveWindow(&client);
        }
    }
}

void CMDIFrameWnd::AddChild(CMDIChildWnd* pChild)
{
    mChildren.insert(mChildren.begin(), pChild);
}

void CMDIFrameWnd::RemoveChild(CMDIChildWnd* pChild)
{
    mChildren.erase(std::remove(mChildren.begin(), mChildren.end(), pChild), mChildren.end());
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    CMDIChildWnd* active = nullptr;
    for (CMDIChildWnd* child : mChildren)
    {
        if (child->m_hWnd && child->IsWindowVisible())
        {
            active = child;
            break;
        }
    }
    if (pbMaximized)
    {
        *pbMaximized = active && active->IsZoomed();
    }
    return active;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    auto* child = dynamic_cast<CMDIChildWnd*>(pWndActivate);
    if (!child)
    {
        return;
    }
    CMDIChildWnd* old = MDIGetActive();
    auto it = std::find(mChildren.begin(), mChildren.end(), child);
    if (it == mChildren.end())
    {
        return;
    }
    mChildren.erase(it);
    mChildren.insert(mChildren.begin(), child);
    child->BringWindowToTop();
    if (old != child)
    {
        if (old && old->GetActiveView())
        {
            old->GetActiveView()->OnActivateView(FALSE, child->GetActiveView(), old->GetActiveView());
        }
        if (child->GetActiveView())
        {
            child->GetActiveView()->OnActivateView(TRUE, child->GetActiveView(), old ? old->GetActiveView() : nullptr);
        }
        if (old)
        {
            old->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(old->m_hWnd),
                             reinterpret_cast<LPARAM>(child->m_hWnd));
        }
        child->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(old ? old->m_hWnd : nullptr),
                           reinterpret_cast<LPARAM>(child->m_hWnd));
    }
    ShowActiveMenu();
}

void CMDIFrameWnd::ShowActiveMenu()
{
    CMDIChildWnd* active = MDIGetActive();
    CDocument* doc = active != nullptr ? active->GetActiveDocument() : nullptr;
    CDocTemplate* tmpl = doc != nullptr ? doc->GetDocTemplate() : nullptr;
    const auto* multi = dynamic_cast<CMultiDocTemplate*>(tmpl);
    const HMENU wanted = multi != nullptr && multi->m_hMenuShared != nullptr ? multi->m_hMenuShared : m_hMenuDefault;
    CMenu* menu = wanted != nullptr ? CMenu::FromHandle(wanted) : nullptr;
    if (menu != nullptr && menu != GetMenu())
    {
        SetMenu(menu);
    }
}

void CMDIFrameWnd::MDINext()
{
    if (mChildren.size() > 1)
    {
        MDIActivate(mChildren.back());
    }
}

void CMDIFrameWnd::MDIMaximize(CWnd* pWnd)
{
    if (pWnd)
    {
        pWnd->ShowWindow(SW_MAXIMIZE);
        RecalcLayout();
    }
}

void CMDIFrameWnd::MDIRestore(CWnd* pWnd)
{
    if (pWnd)
    {
        pWnd->ShowWindow(SW_RESTORE);
    }
}

void CMDIFrameWnd::MDITile(int nType)
{
    std::vector<CMDIChildWnd*> tiled;
    for (CMDIChildWnd* child : mChildren)
    {
        if (child->m_hWnd && child->IsWindowVisible() && !child->IsIconic())
        {
            tiled.push_back(child);
        }
    }
    if (tiled.empty() || !m_hWndMDIClient)
    {
        return;
    }
    CRect client;
    ::GetClientRect(m_hWndMDIClient, &client);
    // Leave a strip for minimised children when there are any.
    for (CMDIChildWnd* child : mChildren)
    {
        if (child->m_hWnd && child->IsIconic())
        {
            client.bottom -= ::GetSystemMetrics(SM_CYMIN);
            break;
        }
    }
    auto n = static_cast<int>(tiled.size());
    for (int i = 0; i < n; ++i)
    {
        CRect r;
        if (nType & MDITILE_HORIZONTAL)
        {
            r = CRect(client.left, client.top + client.Height() * i / n, client.right,
                      client.top + client.Height() * (i + 1) / n);
        }
        else
        {
            r = CRect(client.left + client.Width() * i / n, client.top, client.left + client.Width() * (i + 1) / n,
                      client.bottom);
        }
        if (tiled[static_cast<size_t>(i)]->IsZoomed())
        {
            tiled[static_cast<size_t>(i)]->ShowWindow(SW_RESTORE);
        }
        tiled[static_cast<size_t>(i)]->MoveWindow(&r);
    }
}

void CMDIFrameWnd::MDICascade()
{
    CRect client;
    ::GetClientRect(m_hWndMDIClient, &client);
    int step = 26;
    int i = 0;
    for (auto it = mChildren.rbegin(); it != mChildren.rend(); ++it)
    {
        CMDIChildWnd* child = *it;
        if (!child->m_hWnd || !child->IsWindowVisible() || child->IsIconic())
        {
            continue;
        }
        if (child->IsZoomed())
        {
            child->ShowWindow(SW_RESTORE);
        }
        child->MoveWindow(client.left + step * i, client.top + step * i, client.Width() * 3 / 4,
                          client.Height() * 3 / 4);
        ++i;
    }
}

void CMDIFrameWnd::MDIIconArrange()
{
    CRect client;
    ::GetClientRect(m_hWndMDIClient, &client);
    int width = ::GetSystemMetrics(SM_CXMIN);
    int height = ::GetSystemMetrics(SM_CYMIN);
    int x = client.left;
    for (auto it = mChildren.rbegin(); it != mChildren.rend(); ++it)
    {
        if ((*it)->m_hWnd && (*it)->IsIconic())
        {
            (*it)->SetWindowPos(nullptr, x, client.bottom - height, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            x += width;
        }
    }
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* child = MDIGetActive();
    return child ? static_cast<CFrameWnd*>(child) : this;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CMDIChildWnd* child = MDIGetActive(); child && child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
    {
        return TRUE;
    }
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

CMDIChildWnd::~CMDIChildWnd()
{
    if (mMDIFrame)
    {
        mMDIFrame->RemoveChild(this);
    }
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    LoadResourceTitle(nIDResource);
    // A child frame's keys come from its own table, tried before the main frame's.
    m_hAccelTable = AfxFindAcceleratorResource(nIDResource);
    auto* main = dynamic_cast<CMDIFrameWnd*>(pParentWnd ? pParentWnd : AfxGetMainWnd());
    return Create(nullptr, m_strTitle, dwDefaultStyle | WS_CHILD, rectDefault, main, pContext);
}

BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    auto* main = pParentWnd ? pParentWnd : dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (!main || !main->m_hWndMDIClient)
    {
        PostNcDestroy();
        return FALSE;
    }
    CRect r(rect);
    if (r == rectDefault)
    {
        // New children cascade from the top-left corner of the client area.
        CRect client;
        ::GetClientRect(main->m_hWndMDIClient, &client);
        int offset = 26 * static_cast<int>(main->mChildren.size() % 8);
        r = CRect(offset, offset, offset + client.Width() * 3 / 4, offset + client.Height() * 3 / 4);
    }
    mMDIFrame = main;
    main->AddChild(this);
    m_strTitle = lpszWindowName;
    // The child starts hidden; ActivateFrame shows it.
    BOOL ok = CFrameWnd::Create(lpszClassName, lpszWindowName, (dwStyle | WS_CHILD) & ~static_cast<DWORD>(WS_VISIBLE),
                                r, CWnd::FromHandle(main->m_hWndMDIClient), nullptr, 0, pContext);
    return ok;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    return mMDIFrame;
}

CWnd* CMDIChildWnd::GetMessageBar()
{
    return mMDIFrame ? mMDIFrame->GetMessageBar() : CFrameWnd::GetMessageBar();
}

void CMDIChildWnd::MDIActivate()
{
    if (mMDIFrame)
    {
        mMDIFrame->MDIActivate(this);
    }
}

void CMDIChildWnd::MDIDestroy()
{
    DestroyWindow();
}

void CMDIChildWnd::MDIMaximize()
{
    if (mMDIFrame)
    {
        mMDIFrame->MDIMaximize(this);
    }
}

void CMDIChildWnd::MDIRestore()
{
    if (mMDIFrame)
    {
        mMDIFrame->MDIRestore(this);
    }
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    ShowWindow(nCmdShow == -1 ? SW_SHOW : nCmdShow);
    MDIActivate();
    if (nCmdShow == SW_SHOWMAXIMIZED || nCmdShow == SW_MAXIMIZE)
    {
        MDIMaximize();
    }
}

BOOL CMDIChildWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CView* view = GetActiveView(); view && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
    {
        return TRUE;
    }
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMDIChildWnd::OnDestroy()
{
    CMDIFrameWnd* main = mMDIFrame;
    bool wasActive = main && main->MDIGetActive() == this;
    if (main)
    {
        main->RemoveChild(this);
        mMDIFrame = nullptr;
    }
    CFrameWnd::OnDestroy();
    if (main && wasActive)
    {
        if (CMDIChildWnd* next = main->MDIGetActive())
        {
            main->MDIActivate(next);
        }
        else
        {
            main->ShowActiveMenu();
        }
    }
}

void CMDIChildWnd::OnSize(UINT nType, int cx, int cy)
{
    CFrameWnd::OnSize(nType, cx, cy);
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument* doc = GetActiveDocument();
    CString title = m_strTitle;
    if (bAddToTitle && doc)
    {
        title = doc->GetTitle();
        if (m_nWindow > 0)
        {
            title.AppendFormat(":%d", m_nWindow);
        }
    }
    if (m_hWnd)
    {
        SetWindowText(title);
    }
}
