#include "platform/mfc/frame_wnd.h"

#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/control_bar.h"
#include "platform/mfc/document.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/menu_track.h"
#include "platform/mfc/status_bar.h"
#include "platform/mfc/view.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/window_render.h"
#include "platform/win32/win_system.h"

#include <algorithm>
#include <map>
#include <memory>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

namespace
{
std::map<UINT, std::vector<AfxAccel>>& Accelerators()
{
    static std::map<UINT, std::vector<AfxAccel>> table;
    return table;
}

std::map<CFrameWnd*, std::unique_ptr<CMenu>>& FrameMenus()
{
    static std::map<CFrameWnd*, std::unique_ptr<CMenu>> menus;
    return menus;
}
} // namespace

void AfxSetAcceleratorResource(UINT nIDResource, std::vector<AfxAccel> table)
{
    Accelerators()[nIDResource] = std::move(table);
}

HACCEL AfxFindAcceleratorResource(UINT nIDResource)
{
    auto accel = Accelerators().find(nIDResource);
    return accel != Accelerators().end() ? reinterpret_cast<HACCEL>(&accel->second) : nullptr;
}

const std::vector<AfxAccel>* AfxFindAccelerators(HACCEL hAccel)
{
    for (auto& [id, table] : Accelerators())
    {
        if (reinterpret_cast<HACCEL>(&table) == hAccel)
        {
            return &table;
        }
    }
    return nullptr;
}

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_DROPFILES()
ON_MESSAGE(WM_SETMESSAGESTRING, &CFrameWnd::OnSetMessageString)
ON_MESSAGE(WM_SYSCOMMAND, &CFrameWnd::OnSysCommandMessage)
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUIMessage)
ON_COMMAND_EX(ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck)
ON_COMMAND_EX(ID_VIEW_TOOLBAR, &CFrameWnd::OnBarCheck)
ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CFrameWnd::OnUpdateControlBarMenu)
ON_UPDATE_COMMAND_UI_RANGE(ID_INDICATOR_CAPS, ID_INDICATOR_SCRL, &CFrameWnd::OnUpdateKeyIndicator)
END_MESSAGE_MAP()

CFrameWnd::~CFrameWnd()
{
    FrameMenus().erase(this);
    for (CControlBar* bar : mBars)
    {
        bar->m_pDockSite = nullptr;
    }
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       LPCTSTR, DWORD dwExStyle, CCreateContext* pContext)
{
    m_strTitle = lpszWindowName;
    CRect r(rect);
    bool useDefault = r == rectDefault;
    HMENU menu = m_hMenuDefault;
    mCreateContext = pContext;
    BOOL ok = CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, useDefault ? CW_USEDEFAULT : r.left,
                       useDefault ? CW_USEDEFAULT : r.top, useDefault ? CW_USEDEFAULT : r.Width(),
                       useDefault ? CW_USEDEFAULT : r.Height(), pParentWnd ? pParentWnd->m_hWnd : nullptr,
                       (dwStyle & WS_CHILD) ? nullptr : menu, pContext);
    mCreateContext = nullptr;
    return ok;
}

void CFrameWnd::LoadResourceTitle(UINT nIDResource)
{
    mIDResource = nIDResource;
    m_nIDHelp = nIDResource;
    CString title;
    if (title.LoadString(nIDResource))
    {
        int nl = title.Find('\n');
        m_strTitle = nl >= 0 ? title.Left(nl) : title;
    }
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    LoadResourceTitle(nIDResource);
    auto menu = std::make_unique<CMenu>();
    if (menu->LoadMenu(nIDResource))
    {
        m_hMenuDefault = menu->m_hMenu;
        mMenu = menu->m_hMenu;
        FrameMenus()[this] = std::move(menu);
    }
    if (HACCEL accel = AfxFindAcceleratorResource(nIDResource))
    {
        m_hAccelTable = accel;
    }
    return Create(nullptr, m_strTitle, dwDefaultStyle, rectDefault, pParentWnd, nullptr, 0, pContext);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    auto* context = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    if (!OnCreateClient(lpcs, context))
    {
        return -1;
    }
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext && pContext->m_pNewViewClass)
    {
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    }
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    auto* view = dynamic_cast<CWnd*>(pContext->m_pNewViewClass->CreateObject());
    if (!view)
    {
        return nullptr;
    }
    // A view that fails to be created deletes itself.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, nID, pContext))
    {
        return nullptr;
    }
    return view;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* old = m_pViewActive;
    if (old == pViewNew)
    {
        return;
    }
    m_pViewActive = pViewNew;
    if (bNotify && old)
    {
        old->OnActivateView(FALSE, pViewNew, old);
    }
    if (bNotify && pViewNew)
    {
        pViewNew->OnActivateView(TRUE, pViewNew, old);
    }
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    ShowWindow(nCmdShow == -1 ? SW_SHOW : nCmdShow);
    BringWindowToTop();
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    if (!GetActiveView())
    {
        CWnd* pane = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
        if (pane && pane->IsKindOf(RUNTIME_CLASS(CView)))
        {
            SetActiveView(static_cast<CView*>(pane), FALSE);
        }
    }
    if (bMakeVisible)
    {
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
        ActivateFrame();
        if (CView* view = GetActiveView())
        {
            view->OnActivateView(TRUE, view, view);
        }
    }
    if (pDoc)
    {
        OnUpdateFrameTitle(TRUE);
    }
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CView* view = GetActiveView(); view && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
    {
        return TRUE;
    }
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
    {
        return TRUE;
    }
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT CFrameWnd::OnSysCommandMessage(WPARAM wParam, LPARAM lParam)
{
    if ((wParam & 0xFFF0) != SC_MOUSEMENU)
    {
        return Default();
    }
    const int item = AfxMenuBarItemAt(this, GET_X_LPARAM(lParam));
    if (item >= 0 && IsWindowEnabled())
    {
        AfxTrackMenuBar(this, item);
    }
    return 0;
}

namespace
{
// Alt went down and no other key since (the keyboard belongs to the UI thread).
bool gAltAlone = false;

// The menu bar of a top-level frame: Alt pressed and released alone, or F10, highlights it; Alt with a letter opens
// the bar menu the letter marks.
BOOL TranslateMenuKeys(CFrameWnd* frame, MSG* pMsg)
{
    CMenu* bar = (frame->GetStyle() & WS_CHILD) ? nullptr : frame->GetMenu();
    if (!bar || bar->GetMenuItemCount() == 0 || bar->GetMenuItemCount() == static_cast<UINT>(-1))
    {
        return FALSE;
    }
    const UINT message = pMsg->message;
    const auto key = static_cast<UINT>(pMsg->wParam);
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN)
    {
        const bool altAlone = message == WM_SYSKEYDOWN && key == VK_MENU;
        const bool wasAlone = gAltAlone;
        gAltAlone = altAlone;
        if (message == WM_SYSKEYDOWN && key == VK_F10 && ::GetKeyState(VK_SHIFT) >= 0)
        {
            AfxTrackMenuBar(frame, -1);
            return TRUE;
        }
        if (message == WM_SYSKEYDOWN && ::GetKeyState(VK_CONTROL) >= 0 &&
            ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')))
        {
            const int found = AfxFindMenuMnemonic(bar, static_cast<char>(key));
            if (found >= 0)
            {
                AfxTrackMenuBar(frame, found);
                return TRUE;
            }
        }
        return altAlone && wasAlone; // a held Alt repeats; nothing to do
    }
    if (message == WM_SYSKEYUP && key == VK_MENU && gAltAlone)
    {
        gAltAlone = false;
        AfxTrackMenuBar(frame, -1);
        return TRUE;
    }
    return FALSE;
}

BOOL TranslateAccelerators(CFrameWnd* frame, MSG* pMsg)
{
    if ((pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN) || !frame->m_hAccelTable)
    {
        return FALSE;
    }
    const std::vector<AfxAccel>* table = AfxFindAccelerators(frame->m_hAccelTable);
    if (!table)
    {
        return FALSE;
    }
    bool shift = ::GetKeyState(VK_SHIFT) < 0;
    bool control = ::GetKeyState(VK_CONTROL) < 0;
    bool alt = ::GetKeyState(VK_MENU) < 0 || pMsg->message == WM_SYSKEYDOWN;
    for (const AfxAccel& a : *table)
    {
        if ((a.fVirt & FVIRTKEY) && a.key == pMsg->wParam && ((a.fVirt & FSHIFT) != 0) == shift &&
            ((a.fVirt & FCONTROL) != 0) == control && ((a.fVirt & FALT) != 0) == alt)
        {
            frame->SendMessage(WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
            return TRUE;
        }
    }
    return FALSE;
}
} // namespace

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // A disabled frame (the owner of an open modal dialog) takes no keys. Accelerators first, then the menu bar's.
    if (!IsWindowEnabled())
    {
        return FALSE;
    }
    if (TranslateAccelerators(this, pMsg))
    {
        return TRUE;
    }
    return TranslateMenuKeys(this, pMsg);
}

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    if (std::find(mBars.begin(), mBars.end(), pBar) == mBars.end())
    {
        mBars.push_back(pBar);
    }
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    mBars.erase(std::remove(mBars.begin(), mBars.end(), pBar), mBars.end());
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    DWORD allowed = pBar->m_dwDockStyle & m_dwDockStyle;
    UINT side = nDockBarID;
    if (side == 0)
    {
        side = (allowed & CBRS_ALIGN_TOP)      ? AFX_IDW_DOCKBAR_TOP
               : (allowed & CBRS_ALIGN_BOTTOM) ? AFX_IDW_DOCKBAR_BOTTOM
               : (allowed & CBRS_ALIGN_LEFT)   ? AFX_IDW_DOCKBAR_LEFT
                                               : AFX_IDW_DOCKBAR_RIGHT;
    }
    bool horizontal = side == AFX_IDW_DOCKBAR_TOP || side == AFX_IDW_DOCKBAR_BOTTOM;
    int row = -1;
    int pos = 0;
    if (lpRect)
    {
        CRect rect(lpRect);
        ScreenToClient(&rect);
        pos = horizontal ? rect.left : rect.top;
        int across = horizontal ? rect.top : rect.left;
        for (CControlBar* other : mBars)
        {
            if (other == pBar || other->m_nDockSide != side || !other->m_hWnd)
            {
                continue;
            }
            CRect r;
            other->GetWindowRect(&r);
            ScreenToClient(&r);
            int lo = horizontal ? r.top : r.left;
            int hi = horizontal ? r.bottom : r.right;
            if (across >= lo && across < hi)
            {
                row = other->m_nDockRow;
                break;
            }
        }
    }
    if (row < 0)
    {
        row = 0;
        for (CControlBar* other : mBars)
        {
            if (other != pBar && other->m_nDockSide == side)
            {
                row = std::max(row, other->m_nDockRow + 1);
            }
        }
    }
    pBar->m_nDockSide = side;
    pBar->m_nDockRow = row;
    pBar->m_nDockPos = pos;
    pBar->m_pDockSite = this;
    DWORD align = side == AFX_IDW_DOCKBAR_TOP      ? CBRS_ALIGN_TOP
                  : side == AFX_IDW_DOCKBAR_BOTTOM ? CBRS_ALIGN_BOTTOM
                  : side == AFX_IDW_DOCKBAR_LEFT   ? CBRS_ALIGN_LEFT
                                                   : CBRS_ALIGN_RIGHT;
    pBar->m_dwStyle = (pBar->m_dwStyle & ~static_cast<DWORD>(CBRS_ALIGN_ANY)) | align;
    AddControlBar(pBar);
    RecalcLayout();
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL)
{
    pBar->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
    RecalcLayout();
}

CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    for (CControlBar* bar : mBars)
    {
        if (bar->m_hWnd && static_cast<UINT>(bar->GetDlgCtrlID()) == nID)
        {
            return bar;
        }
    }
    return nullptr;
}

void CFrameWnd::RecalcLayout(BOOL)
{
    if (!m_hWnd)
    {
        return;
    }
    CRect client;
    GetClientRect(&client);
    // Bars not docked anywhere (a status bar, say) keep to the side their style names.
    auto sideOf = [](CControlBar* bar) -> UINT
    {
        if (bar->m_nDockSide)
        {
            return bar->m_nDockSide;
        }
        DWORD s = bar->m_dwStyle;
        return (s & CBRS_ALIGN_BOTTOM)  ? AFX_IDW_DOCKBAR_BOTTOM
               : (s & CBRS_ALIGN_LEFT)  ? AFX_IDW_DOCKBAR_LEFT
               : (s & CBRS_ALIGN_RIGHT) ? AFX_IDW_DOCKBAR_RIGHT
                                        : AFX_IDW_DOCKBAR_TOP;
    };
    const UINT sides[] = {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_RIGHT};
    for (UINT side : sides)
    {
        bool horizontal = side == AFX_IDW_DOCKBAR_TOP || side == AFX_IDW_DOCKBAR_BOTTOM;
        std::map<int, std::vector<CControlBar*>> rows;
        for (CControlBar* bar : mBars)
        {
            if (bar->m_hWnd && bar->IsVisible() && sideOf(bar) == side)
            {
                rows[bar->m_nDockRow].push_back(bar);
            }
        }
        for (auto& [row, bars] : rows)
        {
            std::stable_sort(bars.begin(), bars.end(),
                             [](CControlBar* a, CControlBar* b) { return a->m_nDockPos < b->m_nDockPos; });
            int thickness = 0;
            for (CControlBar* bar : bars)
            {
                CSize size = bar->CalcFixedLayout(FALSE, horizontal);
                thickness = std::max(thickness, static_cast<int>(horizontal ? size.cy : size.cx));
            }
            int along = horizontal ? client.left : client.top;
            for (CControlBar* bar : bars)
            {
                CSize size = bar->CalcFixedLayout(FALSE, horizontal);
                int start = std::max(along, bar->m_nDockPos);
                CRect r;
                if (side == AFX_IDW_DOCKBAR_TOP)
                {
                    r = CRect(start, client.top, start + size.cx, client.top + thickness);
                }
                else if (side == AFX_IDW_DOCKBAR_BOTTOM)
                {
                    r = CRect(start, client.bottom - thickness, start + size.cx, client.bottom);
                }
                else if (side == AFX_IDW_DOCKBAR_LEFT)
                {
                    r = CRect(client.left, start, client.left + thickness, start + size.cy);
                }
                else
                {
                    r = CRect(client.right - thickness, start, client.right, start + size.cy);
                }
                bar->MoveWindow(&r, FALSE);
                along = horizontal ? r.right : r.bottom;
            }
            if (side == AFX_IDW_DOCKBAR_TOP)
            {
                client.top += thickness;
            }
            else if (side == AFX_IDW_DOCKBAR_BOTTOM)
            {
                client.bottom -= thickness;
            }
            else if (side == AFX_IDW_DOCKBAR_LEFT)
            {
                client.left += thickness;
            }
            else
            {
                client.right -= thickness;
            }
        }
    }
    if (client.right < client.left)
    {
        client.right = client.left;
    }
    if (client.bottom < client.top)
    {
        client.bottom = client.top;
    }
    if (HWND pane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST))
    {
        ::MoveWindow(pane, client.left, client.top, client.Width(), client.Height(), TRUE);
    }
}

void CFrameWnd::LoadBarState(LPCTSTR lpszProfileName)
{
    CWinApp* app = AfxGetApp();
    if (!app)
    {
        return;
    }
    CString summary = CString(lpszProfileName) + "-Summary";
    int count = static_cast<int>(app->GetProfileInt(summary, "Bars", 0));
    for (int i = 0; i < count; ++i)
    {
        CString section;
        section.Format("%s-Bar%d", lpszProfileName, i);
        auto id = app->GetProfileInt(section, "BarID", 0);
        if (id == 0)
        {
            // The sections are written without gaps; a missing one ends them, so a damaged count costs nothing.
            break;
        }
        CControlBar* bar = GetControlBar(id);
        if (!bar)
        {
            continue;
        }
        bar->m_nDockSide = app->GetProfileInt(section, "DockSide", static_cast<int>(bar->m_nDockSide));
        bar->m_nDockRow = static_cast<int>(app->GetProfileInt(section, "Row", bar->m_nDockRow));
        bar->m_nDockPos = static_cast<int>(app->GetProfileInt(section, "Pos", bar->m_nDockPos));
        bool visible = app->GetProfileInt(section, "Visible", bar->IsVisible()) != 0;
        bar->ShowWindow(visible ? SW_SHOWNOACTIVATE : SW_HIDE);
    }
    RecalcLayout();
}

void CFrameWnd::SaveBarState(LPCTSTR lpszProfileName) const
{
    CWinApp* app = AfxGetApp();
    if (!app)
    {
        return;
    }
    int i = 0;
    for (CControlBar* bar : mBars)
    {
        if (!bar->m_hWnd)
        {
            continue;
        }
        CString section;
        section.Format("%s-Bar%d", lpszProfileName, i++);
        app->WriteProfileInt(section, "BarID", bar->GetDlgCtrlID());
        app->WriteProfileInt(section, "Visible", bar->IsVisible() ? 1 : 0);
        app->WriteProfileInt(section, "DockSide", static_cast<int>(bar->m_nDockSide));
        app->WriteProfileInt(section, "Row", bar->m_nDockRow);
        app->WriteProfileInt(section, "Pos", bar->m_nDockPos);
    }
    app->WriteProfileInt(CString(lpszProfileName) + "-Summary", "Bars", i);
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* bar = GetControlBar(nID);
    if (!bar)
    {
        return FALSE;
    }
    ShowControlBar(bar, !bar->IsVisible(), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* bar = GetControlBar(pCmdUI->m_nID);
    if (!bar)
    {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(bar->IsVisible() ? 1 : 0);
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    int key = pCmdUI->m_nID == ID_INDICATOR_CAPS  ? VK_CAPITAL
              : pCmdUI->m_nID == ID_INDICATOR_NUM ? VK_NUMLOCK
                                                  : VK_SCROLL;
    pCmdUI->Enable((::GetKeyState(key) & 1) != 0);
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    for (CControlBar* bar : std::vector<CControlBar*>(mBars))
    {
        if (bar->m_hWnd && bar->IsVisible())
        {
            bar->OnUpdateCmdUI(this, TRUE);
        }
    }
}

LRESULT CFrameWnd::OnIdleUpdateCmdUIMessage(WPARAM, LPARAM)
{
    OnIdleUpdateCmdUI();
    return 0;
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument* doc = GetActiveDocument();
    CString title = m_strTitle;
    if (bAddToTitle && (GetStyle() & FWS_ADDTOTITLE) && doc)
    {
        CString docTitle = doc->GetTitle();
        if (m_nWindow > 0)
        {
            docTitle.AppendFormat(":%d", m_nWindow);
        }
        title = m_strTitle.IsEmpty() ? docTitle : docTitle + " - " + m_strTitle;
    }
    if (m_hWnd)
    {
        SetWindowText(title);
    }
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    rMessage.Empty();
    CString text;
    if (text.LoadString(nID))
    {
        int nl = text.Find('\n');
        rMessage = nl >= 0 ? text.Left(nl) : text;
    }
}

CWnd* CFrameWnd::GetMessageBar()
{
    return GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE);
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CFrameWnd::SetMessageText(UINT nID)
{
    SendMessage(WM_SETMESSAGESTRING, nID, 0);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    CString text;
    if (lParam)
    {
        text = reinterpret_cast<const char*>(lParam);
    }
    else if (wParam)
    {
        GetMessageString(static_cast<UINT>(wParam), text);
    }
    m_nIDLastMessage = static_cast<UINT>(wParam);
    m_nIDTracking = static_cast<UINT>(wParam);
    if (auto* bar = dynamic_cast<CStatusBar*>(GetMessageBar()))
    {
        bar->SetPaneText(0, text);
        // The frame that owns the status bar (the main frame, for a child's prompt) tracks the prompt too.
        if (CFrameWnd* owner = bar->GetParentFrame(); owner && owner != this)
        {
            owner->m_nIDLastMessage = static_cast<UINT>(wParam);
            owner->m_nIDTracking = static_cast<UINT>(wParam);
        }
    }
    return 0;
}

void CFrameWnd::OnClose()
{
    CDocument* doc = GetActiveDocument();
    if (doc && !doc->CanCloseFrame(this))
    {
        return;
    }
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this)
    {
        if (!doc && !app->SaveAllModified())
        {
            return;
        }
        app->CloseAllDocuments(FALSE);
        if (!m_hWnd)
        {
            return;
        }
    }
    if (doc && doc->m_bAutoDelete)
    {
        bool otherFrame = false;
        for (POSITION pos = doc->GetFirstViewPosition(); pos;)
        {
            CFrameWnd* frame = doc->GetNextView(pos)->GetParentFrame();
            if (frame && frame != this)
            {
                otherFrame = true;
                break;
            }
        }
        if (!otherFrame)
        {
            doc->OnCloseDocument();
            return;
        }
        doc->PreCloseFrame(this);
    }
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    for (CControlBar* bar : mBars)
    {
        bar->m_pDockSite = nullptr;
    }
    mBars.clear();
    Default();
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    Default();
    if (nType != SIZE_MINIMIZED)
    {
        RecalcLayout();
    }
}

void CFrameWnd::OnSetFocus(CWnd*)
{
    if (CView* view = GetActiveView())
    {
        view->SetFocus();
    }
}

void CFrameWnd::OnDropFiles(HDROP)
{
    Default();
}

void CFrameWnd::PostNcDestroy()
{
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this)
    {
        app->m_pMainWnd = nullptr;
        AfxPostQuitMessage(0);
    }
    delete this;
}
