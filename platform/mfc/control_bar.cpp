#include "platform/mfc/control_bar.h"

#include "platform/mfc/controls.h"
#include "platform/mfc/mouse_input.h"
#include "platform/mfc/tool_bar.h"
#include "platform/mfc/window_render.h"
#include "platform/win32/background_fill.h"
#include "platform/win32/win_system.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

namespace
{
// How far below the mouse a tool tip starts: the height of the arrow cursor, which it must not hide.
constexpr int kCursorHeight = 20;

// The item's text after the first line break (its short form), else the whole text.
CString ToolTipText(UINT nID)
{
    CString text;
    if (!text.LoadString(nID))
    {
        return CString();
    }
    const int nl = text.Find('\n');
    return nl >= 0 ? text.Mid(nl + 1) : text;
}
} // namespace

CControlBar::~CControlBar()
{
    DestroyToolTip();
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
    // A bar's background is the face colour, erased before each paint: a bar that paints a moving mark (the play
    // bar's highlight) leaves none of it behind.
    const HBRUSH face = KesWin32::SysColorClassBrush(COLOR_3DFACE);
    if (!CreateEx(0, AfxRegisterWndClass(0, nullptr, face), "", windowStyle, CRect(0, 0, 0, 0), pParentWnd, nID))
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
    DestroyToolTip();
    mToolHit = -1;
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

INT_PTR CControlBar::OnToolHitTest(CPoint point) const
{
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        const int id = ::GetDlgCtrlID(child);
        if (id <= 0 || id == 0xFFFF || !::IsWindowVisible(child))
        {
            continue;
        }
        RECT r{};
        ::GetWindowRect(child, &r);
        POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
        ::MapWindowPoints(nullptr, m_hWnd, corners, 2);
        if (CRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y).PtInRect(point))
        {
            return id;
        }
    }
    return -1;
}

BOOL CControlBar::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_MOUSEMOVE && (m_dwStyle & (CBRS_TOOLTIPS | CBRS_FLYBY)) != 0 && m_hWnd &&
        (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd)))
    {
        POINT point{GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)};
        ::MapWindowPoints(pMsg->hwnd, m_hWnd, &point, 1);
        TrackTool(OnToolHitTest(CPoint(point.x, point.y)));
        AfxTrackMouseLeave(m_hWnd);
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CControlBar::TrackTool(INT_PTR nHit)
{
    if (nHit == mToolHit)
    {
        return;
    }
    mToolHit = nHit;
    if (m_dwStyle & CBRS_FLYBY)
    {
        if (CWnd* owner = GetOwner())
        {
            owner->SendMessage(WM_SETMESSAGESTRING, nHit >= 0 ? static_cast<WPARAM>(nHit) : AFX_IDS_IDLEMESSAGE);
        }
    }
    if (m_dwStyle & CBRS_TOOLTIPS)
    {
        ShowToolTip(nHit);
    }
}

void CControlBar::ShowToolTip(INT_PTR nHit)
{
    const CString text = nHit >= 0 ? ToolTipText(static_cast<UINT>(nHit)) : CString();
    if (text.IsEmpty())
    {
        if (mToolTip && ::IsWindow(mToolTip))
        {
            ::ShowWindow(mToolTip, SW_HIDE);
        }
        return;
    }
    if (!mToolTip || !::IsWindow(mToolTip))
    {
        AfxRegisterControlClasses();
        mToolTip = ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASS, "", WS_POPUP, 0, 0, 0, 0, m_hWnd, nullptr, nullptr,
                                     nullptr);
        if (!mToolTip)
        {
            return;
        }
        // The renderer finds the tip of a window it draws through the bar that shows it.
        ::SetWindowLongPtrA(mToolTip, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_hWnd));
    }
    ::SetWindowTextA(mToolTip, text);
    const CSize size = AfxToolTipSize(text);
    POINT cursor{};
    ::GetCursorPos(&cursor);
    // Below the mouse; above it when the screen ends first, and kept inside the screen sideways.
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    int x = std::max(0, std::min(static_cast<int>(cursor.x), screenWidth - size.cx));
    int y = cursor.y + kCursorHeight;
    if (y + size.cy > screenHeight)
    {
        y = cursor.y - size.cy;
    }
    ::SetWindowPos(mToolTip, HWND_TOPMOST, x, y, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CControlBar::DestroyToolTip()
{
    if (mToolTip && ::IsWindow(mToolTip))
    {
        ::DestroyWindow(mToolTip);
    }
    mToolTip = nullptr;
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSELEAVE)
    {
        TrackTool(-1);
    }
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
