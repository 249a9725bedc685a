#include "platform/mfc/wnd.h"

#include "platform/mfc/controls.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/scroll_limits.h"
#include "platform/mfc/window_surface.h"
#include "platform/win32/background_fill.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace
{
std::unordered_map<HWND, CWnd*>& PermanentMap()
{
    static std::unordered_map<HWND, CWnd*> map;
    return map;
}

std::unordered_map<HWND, std::unique_ptr<CWnd>>& TempMap()
{
    static std::unordered_map<HWND, std::unique_ptr<CWnd>> map;
    return map;
}

thread_local CWnd* tCreating = nullptr;
thread_local MSG tCurrentMsg{};
} // namespace

const MSG* AfxGetCurrentMessage()
{
    return &tCurrentMsg;
}

CWnd::Surface::~Surface()
{
    if (mImage)
    {
        cairo_surface_destroy(mImage);
    }
}

void CWnd::Surface::EnsureSize(int width, int height)
{
    width = width < 1 ? 1 : width;
    height = height < 1 ? 1 : height;
    if (mImage && width == mWidth && height == mHeight)
    {
        return;
    }
    if (mImage)
    {
        cairo_surface_destroy(mImage);
    }
    mImage = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    mWidth = width;
    mHeight = height;
    cairo_t* cr = cairo_create(mImage);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pWnd && tCreating)
    {
        pWnd = tCreating;
        tCreating = nullptr;
        pWnd->Attach(hWnd);
    }
    if (!pWnd)
    {
        return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
    }
    MSG saved = tCurrentMsg;
    tCurrentMsg = MSG{hWnd, nMsg, wParam, lParam, 0, {0, 0}};
    LRESULT result = pWnd->WindowProc(nMsg, wParam, lParam);
    tCurrentMsg = saved;
    if (nMsg == WM_NCDESTROY && CWnd::FromHandlePermanent(hWnd) == pWnd)
    {
        pWnd->OnNcDestroy();
    }
    return result;
}

const char* AfxDefaultWndClass()
{
    return AfxRegisterWndClass(CS_DBLCLKS);
}

const char* AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    static std::unordered_map<std::string, std::string> registered;
    char key[128];
    std::snprintf(key, sizeof key, "Afx:%x:%p:%p:%p", nClassStyle, static_cast<void*>(hCursor),
                  static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
    auto it = registered.find(key);
    if (it != registered.end())
    {
        return it->second.c_str();
    }
    WNDCLASSA wc{};
    wc.style = nClassStyle;
    wc.lpfnWndProc = AfxWndProc;
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.hIcon = hIcon;
    wc.lpszClassName = key;
    ::RegisterClassA(&wc);
    return registered.emplace(key, key).first->second.c_str();
}

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if (m_hWnd && PermanentMap().count(m_hWnd) && PermanentMap()[m_hWnd] == this)
    {
        // An object that dies before its window: the window goes too, without calling back into this object.
        HWND h = m_hWnd;
        Detach();
        if (::IsWindow(h))
        {
            ::DestroyWindow(h);
        }
    }
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    auto it = PermanentMap().find(hWnd);
    return it == PermanentMap().end() ? nullptr : it->second;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd)
    {
        return nullptr;
    }
    if (CWnd* p = FromHandlePermanent(hWnd))
    {
        return p;
    }
    auto& temp = TempMap();
    auto it = temp.find(hWnd);
    if (it == temp.end())
    {
        auto wnd = std::make_unique<CWnd>();
        wnd->m_hWnd = hWnd;
        it = temp.emplace(hWnd, std::move(wnd)).first;
    }
    return it->second.get();
}

void CWnd::DeleteTempMap()
{
    for (auto& [h, w] : TempMap())
    {
        w->m_hWnd = nullptr;
    }
    TempMap().clear();
}

BOOL CWnd::Attach(HWND hWndNew)
{
    if (!hWndNew || m_hWnd)
    {
        return FALSE;
    }
    // Windows of this layer keep their pixels here, so class brushes erase through this layer's drawing.
    static const bool kFillerInstalled = (KesWin32::SetBackgroundFiller(&AfxFillBackground), true);
    (void)kFillerInstalled;
    m_hWnd = hWndNew;
    PermanentMap()[hWndNew] = this;
    auto it = TempMap().find(hWndNew);
    if (it != TempMap().end())
    {
        it->second->m_hWnd = nullptr;
        TempMap().erase(it);
    }
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND h = m_hWnd;
    if (h)
    {
        auto it = PermanentMap().find(h);
        if (it != PermanentMap().end() && it->second == this)
        {
            PermanentMap().erase(it);
        }
    }
    m_hWnd = nullptr;
    return h;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!Attach(hWnd))
    {
        return FALSE;
    }
    auto old = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(hWnd, GWLP_WNDPROC));
    if (old != AfxWndProc)
    {
        m_pfnSuper = old;
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc));
    }
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND h = ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID));
    if (!h)
    {
        return FALSE;
    }
    // A control already bound to another object (one made with the dialog) hands its window over.
    if (CWnd* other = FromHandlePermanent(h); other && other != this)
    {
        WNDPROC super = other->m_pfnSuper;
        other->Detach();
        Attach(h);
        m_pfnSuper = super;
        return TRUE;
    }
    return SubclassWindow(h);
}

HWND CWnd::UnsubclassWindow()
{
    if (m_pfnSuper && m_hWnd)
    {
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
        m_pfnSuper = nullptr;
    }
    return Detach();
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    return TRUE;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    CREATESTRUCT cs{};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs))
    {
        PostNcDestroy();
        return FALSE;
    }
    const char* className = cs.lpszClass ? cs.lpszClass : AfxDefaultWndClass();
    WNDCLASSA info{};
    bool ownProc = !::GetClassInfoA(nullptr, className, &info) || info.lpfnWndProc == AfxWndProc;
    CWnd* savedCreating = tCreating;
    tCreating = ownProc ? this : nullptr;
    HWND h = ::CreateWindowExA(cs.dwExStyle, className, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y, cs.cx,
                               cs.cy, cs.hwndParent, cs.hMenu, nullptr, cs.lpCreateParams);
    tCreating = savedCreating;
    if (!h)
    {
        if (m_hWnd)
        {
            Detach();
        }
        PostNcDestroy();
        return FALSE;
    }
    if (!m_hWnd)
    {
        SubclassWindow(h);
    }
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
    {
        return FALSE;
    }
    return ::DestroyWindow(m_hWnd);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
    {
        result = DefWindowProc(message, wParam, lParam);
    }
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT result = 0;
    if (message == WM_COMMAND)
    {
        if (!OnCommand(wParam, lParam))
        {
            return FALSE;
        }
        result = 1;
    }
    else if (message == WM_NOTIFY)
    {
        if (!OnNotify(wParam, lParam, &result))
        {
            return FALSE;
        }
    }
    else
    {
        const AFX_MSGMAP_ENTRY* e = FindMessageEntry(message, 0, 0);
        AFX_DISPATCH d{message, wParam, lParam, 0, nullptr};
        if (e)
        {
            result = e->pfn(this, d);
        }
        else if (message >= 0xC000 && message <= 0xFFFF)
        {
            bool found = false;
            for (const AFX_MSGMAP* map = GetMessageMap(); map && !found;
                 map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
            {
                for (const AFX_MSGMAP_ENTRY* r = map->lpEntries; r->nSig != AfxSig_end; ++r)
                {
                    if (r->nMessage == 0xC000u)
                    {
                        LRESULT v = r->pfn(this, d);
                        if (v != AfxMessageNotHandled())
                        {
                            result = v;
                            found = true;
                            break;
                        }
                    }
                }
            }
            if (!found)
            {
                return FALSE;
            }
        }
        else
        {
            return FALSE;
        }
    }
    if (pResult)
    {
        *pResult = result;
    }
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper)
    {
        return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    }
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    return DefWindowProc(tCurrentMsg.message, tCurrentMsg.wParam, tCurrentMsg.lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    auto hWndCtrl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    if (!hWndCtrl)
    {
        // Menus and accelerators both deliver plain commands.
        nCode = CN_COMMAND;
    }
    else if (CWnd* pCtrl = FromHandlePermanent(hWndCtrl);
             pCtrl && pCtrl->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
    {
        return TRUE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return FALSE;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_COMMAND)
    {
        return FALSE;
    }
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0);
    if (!e)
    {
        return FALSE;
    }
    AFX_DISPATCH d{message, wParam, lParam, 0, nullptr};
    return e->pfn(this, d) != 0;
}

BOOL CWnd::PreTranslateMessage(MSG* pMsg)
{
    return FALSE;
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    try
    {
        DoDataExchange(&dx);
    }
    catch (CUserException* e)
    {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        ::SendMessageA(child, message, wParam, lParam);
        if (bDeep)
        {
            FromHandle(child)->SendMessageToDescendants(message, wParam, lParam, bDeep);
        }
    }
}

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    ::SetWindowTextA(m_hWnd, lpszString);
}

void CWnd::GetWindowText(CString& rString) const
{
    int n = ::GetWindowTextLengthA(m_hWnd);
    std::vector<char> buffer(static_cast<size_t>(n) + 1, '\0');
    ::GetWindowTextA(m_hWnd, buffer.data(), n + 1);
    rString = buffer.data();
}

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const
{
    return ::GetWindowTextA(m_hWnd, lpszStringBuf, nMaxCount);
}

int CWnd::GetWindowTextLength() const
{
    return ::GetWindowTextLengthA(m_hWnd);
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}

int CWnd::GetDlgCtrlID() const
{
    return ::GetDlgCtrlID(m_hWnd);
}

int CWnd::SetDlgCtrlID(int nID)
{
    return static_cast<int>(::SetWindowLongPtrA(m_hWnd, GWLP_ID, nID));
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    if (CWnd* p = GetDlgItem(nID))
    {
        p->SetWindowText(lpszString);
    }
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    rString.Empty();
    if (CWnd* p = GetDlgItem(nID))
    {
        p->GetWindowText(rString);
    }
    return rString.GetLength();
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    CString s;
    if (bSigned)
    {
        s.Format("%d", static_cast<int>(nValue));
    }
    else
    {
        s.Format("%u", nValue);
    }
    SetDlgItemText(nID, s);
}

UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    CString s;
    GetDlgItemText(nID, s);
    s.Trim();
    char* end = nullptr;
    long long v = std::strtoll(s.GetString(), &end, 10);
    bool ok = !s.IsEmpty() && end && *end == '\0' && (bSigned || v >= 0);
    if (lpTrans)
    {
        *lpTrans = ok ? TRUE : FALSE;
    }
    return ok ? static_cast<UINT>(v) : 0;
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck)
{
    if (CWnd* p = GetDlgItem(nIDButton))
    {
        p->SendMessage(BM_SETCHECK, nCheck, 0);
    }
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
    CWnd* p = GetDlgItem(nIDButton);
    return p ? static_cast<UINT>(p->SendMessage(BM_GETCHECK, 0, 0)) : 0;
}

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
    {
        CheckDlgButton(id, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
    }
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
    {
        if (IsDlgButtonChecked(id))
        {
            return id;
        }
    }
    return 0;
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    return ::EnableWindow(m_hWnd, bEnable);
}

BOOL CWnd::IsWindowEnabled() const
{
    return ::IsWindowEnabled(m_hWnd);
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    return ::ShowWindow(m_hWnd, nCmdShow);
}

BOOL CWnd::IsWindowVisible() const
{
    return ::IsWindowVisible(m_hWnd);
}

BOOL CWnd::IsIconic() const
{
    return ::IsIconic(m_hWnd);
}

BOOL CWnd::IsZoomed() const
{
    return ::IsZoomed(m_hWnd);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy, nFlags);
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    ::GetWindowRect(m_hWnd, lpRect);
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    ::GetClientRect(m_hWnd, lpRect);
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const
{
    ::ClientToScreen(m_hWnd, lpPoint);
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const
{
    ::ScreenToClient(m_hWnd, lpPoint);
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const
{
    return ::GetWindowPlacement(m_hWnd, lpwndpl);
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl)
{
    return ::SetWindowPlacement(m_hWnd, lpwndpl);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    CRect mine;
    GetWindowRect(&mine);
    CWnd* owner = pAlternateOwner ? pAlternateOwner : GetParent();
    if (GetStyle() & WS_CHILD)
    {
        CRect area(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
        if (owner)
        {
            owner->GetWindowRect(&area);
        }
        CPoint p(area.left + (area.Width() - mine.Width()) / 2, area.top + (area.Height() - mine.Height()) / 2);
        GetParent()->ScreenToClient(&p);
        SetWindowPos(nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    // A popup: over its owner while the owner shows, else over the work area; kept inside the work area.
    RECT work{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    CRect area(work);
    if (owner && owner->IsWindowVisible() && !owner->IsIconic())
    {
        owner->GetWindowRect(&area);
    }
    int x = area.left + (area.Width() - mine.Width()) / 2;
    int y = area.top + (area.Height() - mine.Height()) / 2;
    x = std::max(static_cast<int>(work.left), std::min(x, static_cast<int>(work.right) - mine.Width()));
    y = std::max(static_cast<int>(work.top), std::min(y, static_cast<int>(work.bottom) - mine.Height()));
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CWnd* CWnd::SetFocus()
{
    return FromHandle(::SetFocus(m_hWnd));
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(::GetFocus());
}

CWnd* CWnd::GetActiveWindow()
{
    return FromHandle(::GetActiveWindow());
}

CWnd* CWnd::SetActiveWindow()
{
    return FromHandle(::SetActiveWindow(m_hWnd));
}

BOOL CWnd::SetForegroundWindow()
{
    return ::SetForegroundWindow(m_hWnd);
}

void CWnd::BringWindowToTop()
{
    ::BringWindowToTop(m_hWnd);
}

CWnd* CWnd::GetLastActivePopup() const
{
    return FromHandle(::GetLastActivePopup(m_hWnd));
}

void CWnd::Invalidate(BOOL bErase)
{
    ::InvalidateRect(m_hWnd, nullptr, bErase);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase)
{
    ::InvalidateRect(m_hWnd, lpRect, bErase);
}

void CWnd::ValidateRect(LPCRECT lpRect)
{
    ::ValidateRect(m_hWnd, lpRect);
}

void CWnd::UpdateWindow()
{
    ::UpdateWindow(m_hWnd);
}

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, HRGN hrgnUpdate, UINT flags)
{
    return ::RedrawWindow(m_hWnd, lpRectUpdate, hrgnUpdate, flags);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    return ::KillTimer(m_hWnd, nIDEvent);
}

CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    return FromHandle(::SetParent(m_hWnd, pWndNewParent ? pWndNewParent->m_hWnd : nullptr));
}

CWnd* CWnd::GetOwner() const
{
    return m_hWndOwner ? FromHandle(m_hWndOwner) : GetParent();
}

CWnd* CWnd::GetWindow(UINT nCmd) const
{
    return FromHandle(::GetWindow(m_hWnd, nCmd));
}

CWnd* CWnd::GetTopWindow() const
{
    return FromHandle(::GetTopWindow(m_hWnd));
}

CWnd* CWnd::GetNextWindow(UINT nFlag) const
{
    return FromHandle(::GetWindow(m_hWnd, nFlag));
}

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const
{
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        if (::GetDlgCtrlID(child) == nID)
        {
            CWnd* p = bOnlyPerm ? FromHandlePermanent(child) : FromHandle(child);
            if (p)
            {
                return p;
            }
        }
        if (CWnd* deeper = FromHandle(child)->GetDescendantWindow(nID, bOnlyPerm))
        {
            return deeper;
        }
    }
    return nullptr;
}

CFrameWnd* CWnd::GetParentFrame() const
{
    for (HWND h = ::GetParent(m_hWnd); h; h = ::GetParent(h))
    {
        CWnd* p = FromHandlePermanent(h);
        if (p && p->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        {
            return static_cast<CFrameWnd*>(p);
        }
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    CFrameWnd* frame = IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? const_cast<CFrameWnd*>(static_cast<const CFrameWnd*>(this))
                                                          : GetParentFrame();
    while (frame)
    {
        CFrameWnd* up = frame->GetParentFrame();
        if (!up)
        {
            break;
        }
        frame = up;
    }
    return frame;
}

CWnd* CWnd::GetTopLevelParent() const
{
    HWND h = m_hWnd;
    while (::GetParent(h))
    {
        h = ::GetParent(h);
    }
    return FromHandle(h);
}

BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    return pWnd && ::IsChild(m_hWnd, pWnd->m_hWnd);
}

DWORD CWnd::GetStyle() const
{
    return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE));
}

DWORD CWnd::GetExStyle() const
{
    return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE));
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD style = GetStyle();
    DWORD next = (style & ~dwRemove) | dwAdd;
    if (style == next)
    {
        return FALSE;
    }
    ::SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(next));
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD style = GetExStyle();
    DWORD next = (style & ~dwRemove) | dwAdd;
    if (style == next)
    {
        return FALSE;
    }
    ::SetWindowLongA(m_hWnd, GWL_EXSTYLE, static_cast<LONG>(next));
    return TRUE;
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    m_pFont = pFont;
    if (bRedraw && m_hWnd)
    {
        Invalidate();
    }
}

CFont* CWnd::GetFont() const
{
    if (m_pFont || !m_hWnd)
    {
        return m_pFont;
    }
    // A control made from a dialog template holds the template's font itself.
    return AfxFindDlgTemplateFont(reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0)));
}

void CWnd::DragAcceptFiles(BOOL bAccept)
{
    ModifyStyleEx(bAccept ? 0 : WS_EX_ACCEPTFILES, bAccept ? WS_EX_ACCEPTFILES : 0);
}

BOOL CWnd::SetMenu(CMenu* pMenu)
{
    mMenu = pMenu != nullptr ? pMenu->m_hMenu : nullptr;
    DrawMenuBar();
    return TRUE;
}

CMenu* CWnd::GetMenu() const
{
    return mMenu != nullptr ? CMenu::FromHandle(mMenu) : nullptr;
}

void CWnd::DrawMenuBar()
{
    if (m_hWnd != nullptr)
    {
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
    }
}

BOOL CWnd::EnableToolTips(BOOL bEnable)
{
    return TRUE;
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    return AfxAskMessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw)
{
    ScrollState& s = mScroll[nBar == SB_VERT ? 1 : 0];
    int old = s.nPos;
    s.nPos = ClampScrollPos(nPos, s.nMin, s.nMax, static_cast<int>(s.nPage));
    return old;
}

int CWnd::GetScrollPos(int nBar) const
{
    return mScroll[nBar == SB_VERT ? 1 : 0].nPos;
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    ScrollState& s = mScroll[nBar == SB_VERT ? 1 : 0];
    s.nMin = nMinPos;
    s.nMax = nMaxPos;
    SetScrollPos(nBar, s.nPos, FALSE);
}

void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const
{
    const ScrollState& s = mScroll[nBar == SB_VERT ? 1 : 0];
    *lpMinPos = s.nMin;
    *lpMaxPos = s.nMax;
}

BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    ScrollState& s = mScroll[nBar == SB_VERT ? 1 : 0];
    if (lpScrollInfo->fMask & SIF_RANGE)
    {
        s.nMin = lpScrollInfo->nMin;
        s.nMax = lpScrollInfo->nMax;
    }
    if (lpScrollInfo->fMask & SIF_PAGE)
    {
        s.nPage = lpScrollInfo->nPage;
    }
    SetScrollPos(nBar, (lpScrollInfo->fMask & SIF_POS) ? lpScrollInfo->nPos : s.nPos, FALSE);
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask) const
{
    const ScrollState& s = mScroll[nBar == SB_VERT ? 1 : 0];
    lpScrollInfo->nMin = s.nMin;
    lpScrollInfo->nMax = s.nMax;
    lpScrollInfo->nPage = s.nPage;
    lpScrollInfo->nPos = s.nPos;
    lpScrollInfo->nTrackPos = s.nPos;
    return TRUE;
}

int CWnd::GetScrollLimit(int nBar) const
{
    const ScrollState& s = mScroll[nBar == SB_VERT ? 1 : 0];
    return ScrollLimit(s.nMin, s.nMax, static_cast<int>(s.nPage));
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow)
{
    if (nBar == SB_HORZ || nBar == SB_BOTH)
    {
        mScroll[0].bVisible = bShow != 0;
    }
    if (nBar == SB_VERT || nBar == SB_BOTH)
    {
        mScroll[1].bVisible = bShow != 0;
    }
}

void CWnd::ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect, LPCRECT lpClipRect)
{
    ::ScrollWindow(m_hWnd, xAmount, yAmount, lpRect, lpClipRect);
}

CDC* CWnd::GetDC()
{
    return new CClientDC(this);
}

int CWnd::ReleaseDC(CDC* pDC)
{
    delete pDC;
    return 1;
}

CWnd::Surface& CWnd::GetSurface()
{
    if (!mSurface)
    {
        mSurface = std::make_unique<Surface>();
    }
    CRect client;
    if (m_hWnd)
    {
        GetClientRect(&client);
    }
    mSurface->EnsureSize(client.Width(), client.Height());
    return *mSurface;
}

BOOL CWnd::SaveToPng(const char* lpszPath)
{
    UpdateWindow();
    Surface& s = GetSurface();
    cairo_surface_flush(s.mImage);
    return cairo_surface_write_to_png(s.mImage, AfxPosixPath(lpszPath)) == CAIRO_STATUS_SUCCESS;
}

int CWnd::OnCreate(LPCREATESTRUCT)
{
    return static_cast<int>(Default());
}

void CWnd::OnDestroy()
{
    Default();
}

void CWnd::OnNcDestroy()
{
    HWND h = m_hWnd;
    if (m_pfnSuper)
    {
        m_pfnSuper = nullptr;
    }
    Detach();
    (void)h;
    PostNcDestroy();
}

void CWnd::OnClose()
{
    Default();
}

void CWnd::OnSize(UINT, int, int)
{
    Default();
}

void CWnd::OnMove(int, int)
{
    Default();
}

void CWnd::OnTimer(UINT_PTR)
{
    Default();
}

void CWnd::OnPaint()
{
    Default();
}

BOOL CWnd::OnEraseBkgnd(CDC*)
{
    return static_cast<BOOL>(Default());
}

void CWnd::OnHScroll(UINT, UINT, CScrollBar*)
{
    Default();
}

void CWnd::OnVScroll(UINT, UINT, CScrollBar*)
{
    Default();
}

void CWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}

void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnLButtonUp(UINT, CPoint)
{
    Default();
}

void CWnd::OnLButtonDblClk(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonUp(UINT, CPoint)
{
    Default();
}

BOOL CWnd::OnMouseWheel(UINT, short, CPoint)
{
    return static_cast<BOOL>(Default());
}

void CWnd::OnSizing(UINT, LPRECT)
{
    Default();
}

void CWnd::OnDropFiles(HDROP)
{
    Default();
}

void CWnd::OnSetFocus(CWnd*)
{
    Default();
}

void CWnd::OnKillFocus(CWnd*)
{
    Default();
}

void CWnd::OnKeyDown(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnKeyUp(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnChar(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnShowWindow(BOOL, UINT)
{
    Default();
}

void CWnd::OnContextMenu(CWnd*, CPoint)
{
    Default();
}

void CWnd::OnSysCommand(UINT, LPARAM)
{
    Default();
}

void CWnd::OnGetMinMaxInfo(MINMAXINFO*)
{
    Default();
}

void CWnd::OnActivate(UINT, CWnd*, BOOL)
{
    Default();
}

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CScrollBar* AfxScrollBarFromHandle(HWND hWnd)
{
    // The control that sent the scroll message, of whatever class (a slider or a spin button as much as a scroll
    // bar): handlers tell their controls apart by it, so a slider must not arrive as null. They use it only as the
    // window it is.
    return hWnd != nullptr ? reinterpret_cast<CScrollBar*>(CWnd::FromHandle(hWnd)) : nullptr;
}
