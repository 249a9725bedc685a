// A window object bound to a window of the headless desktop. Messages reach the object through the
// framework's window procedure and its message maps; what no entry handles goes to the default
// procedure (or to the procedure the window had before it was subclassed).
#pragma once

#include "platform/mfc/cmd_target.h"
#include "platform/mfc/cstring.h"
#include "platform/mfc/rect.h"
#include "platform/win32/win_controls.h"
#include "platform/win32/win_message_queue.h"
#include "platform/win32/win_timer.h"
#include "platform/win32/win_window.h"

#include <memory>

class CDC;
class CDataExchange;
class CFont;
class CFrameWnd;
class CMenu;
class CScrollBar;
class CDocument;
class CView;
class CDocTemplate;
class CWnd;

// Creation context handed from templates to frames and views.
struct CCreateContext
{
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

struct SCROLLINFO
{
    UINT cbSize;
    UINT fMask;
    int nMin;
    int nMax;
    UINT nPage;
    int nPos;
    int nTrackPos;
};
using LPSCROLLINFO = SCROLLINFO*;
#define SIF_RANGE 0x0001
#define SIF_PAGE 0x0002
#define SIF_POS 0x0004
#define SIF_DISABLENOSCROLL 0x0008
#define SIF_TRACKPOS 0x0010
#define SIF_ALL (SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS)
#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2
#define SB_BOTH 3

// Private messages of the framework.
#define WM_REFLECT_BASE 0xBC00
#define WM_INITIALUPDATE 0x0364
// WM_IDLEUPDATECMDUI stands in platform/win32/win_controls.h, where the window layer recognises it.
#define WM_SETMESSAGESTRING 0x0362
#define WM_KICKIDLE 0x036A

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

// Registers (once) a window class on the framework's window procedure and returns its name.
const char* AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                                HICON hIcon = nullptr);
// The name of the class every framework window uses when none is given.
const char* AfxDefaultWndClass();

class CWnd : public CCmdTarget
{
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The object of a window: the permanent one bound to it, else a temporary one kept until the next idle time.
    static CWnd* FromHandle(HWND hWnd);
    static CWnd* FromHandlePermanent(HWND hWnd);
    static void DeleteTempMap();
    BOOL Attach(HWND hWndNew);
    HWND Detach();
    // Routes an existing window (a dialog control, say) through this object; unhandled messages go to its old
    // procedure.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();

    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    virtual BOOL DestroyWindow();
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Called after the window is gone; objects that own themselves delete themselves here.
    virtual void PostNcDestroy() {}

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A control's chance to handle a notification it sent to its parent (reflection); TRUE stops the parent.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual void DoDataExchange(CDataExchange* pDX) {}
    // Moves data between members and controls (FALSE: into the controls). FALSE when validation failed.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    // Runs the default procedure on the message being handled.
    LRESULT Default();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE);

    void SetWindowText(LPCTSTR lpszString);
    void GetWindowText(CString& rString) const;
    int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
    int GetWindowTextLength() const;
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int nID);
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const;

    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void GetWindowRect(LPRECT lpRect) const;
    void GetClientRect(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);
    // A child in the middle of its parent; a popup in the middle of its owner (of the work area while the owner is
    // hidden or minimised), kept inside the work area.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);

    CWnd* SetFocus();
    static CWnd* GetFocus();
    static CWnd* GetActiveWindow();
    CWnd* SetActiveWindow();
    BOOL SetForegroundWindow();
    void BringWindowToTop();
    CWnd* GetLastActivePopup() const;

    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, HRGN hrgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);

    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);

    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd) { m_hWndOwner = pOwnerWnd ? pOwnerWnd->m_hWnd : nullptr; }
    CWnd* GetWindow(UINT nCmd) const;
    CWnd* GetTopWindow() const;
    CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const;
    CWnd* GetDescendantWindow(int nID, BOOL bOnlyPerm = FALSE) const;
    // The nearest frame window above this one (optionally only a top-level one).
    CFrameWnd* GetParentFrame() const;
    CFrameWnd* GetTopLevelFrame() const;
    CWnd* GetTopLevelParent() const;
    BOOL IsChild(const CWnd* pWnd) const;
    BOOL IsWindow() const { return m_hWnd && ::IsWindow(m_hWnd); }

    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);

    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;
    void DragAcceptFiles(BOOL bAccept = TRUE);
    BOOL SetMenu(CMenu* pMenu);
    CMenu* GetMenu() const;
    // The menu bar shows its menu anew.
    void DrawMenuBar();
    BOOL EnableToolTips(BOOL bEnable = TRUE);
    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = 0);

    // Scroll bars of the window itself, kept as state.
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    int GetScrollPos(int nBar) const;
    void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const;
    BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL) const;
    int GetScrollLimit(int nBar) const;
    void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);
    void ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect = nullptr, LPCRECT lpClipRect = nullptr);

    CDC* GetDC();
    int ReleaseDC(CDC* pDC);

    // The window's pixels as last painted (BGRA, rows top-down); created at the client size on first use.
    struct Surface;
    Surface& GetSurface();
    // Paints what is invalid and writes the window's pixels to a PNG file.
    BOOL SaveToPng(const char* lpszPath);

    // Default message handlers; most only run the default procedure.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnNcDestroy();
    void OnClose();
    void OnSize(UINT nType, int cx, int cy);
    void OnMove(int x, int y);
    void OnTimer(UINT_PTR nIDEvent);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnSizing(UINT fwSide, LPRECT pRect);
    void OnDropFiles(HDROP hDropInfo);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnContextMenu(CWnd* pWnd, CPoint pos);
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);

protected:
    DECLARE_MESSAGE_MAP()
protected:
    WNDPROC m_pfnSuper = nullptr;
    HWND m_hWndOwner = nullptr;
    CFont* m_pFont = nullptr;
    HMENU mMenu = nullptr; // the menu bar's menu, found by its handle (the object that set it may be gone)
    std::unique_ptr<Surface> mSurface;
    struct ScrollState
    {
        int nMin = 0;
        int nMax = 100;
        UINT nPage = 0;
        int nPos = 0;
        bool bVisible = true;
    } mScroll[2];

    friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
};

// The message being handled on this thread (what Default() passes on).
const MSG* AfxGetCurrentMessage();

// Cracking of the standard window messages into the handler's parameters.
#define AFX_WM_ENTRY(msg, body) {msg, 0, 0, 0, AfxSig_msg, [](CCmdTarget* t, AFX_DISPATCH& d) -> LRESULT { body }},

#define ON_WM_CREATE()                                                                                                 \
    AFX_WM_ENTRY(WM_CREATE, return AFX_THIS(t)->OnCreate(reinterpret_cast<LPCREATESTRUCT>(d.lParam));)
#define ON_WM_DESTROY() AFX_WM_ENTRY(WM_DESTROY, AFX_THIS(t)->OnDestroy(); return 0;)
#define ON_WM_CLOSE() AFX_WM_ENTRY(WM_CLOSE, AFX_THIS(t)->OnClose(); return 0;)
#define ON_WM_SIZE()                                                                                                   \
    AFX_WM_ENTRY(WM_SIZE,                                                                                              \
                 AFX_THIS(t)->OnSize(static_cast<UINT>(d.wParam), GET_X_LPARAM(d.lParam), GET_Y_LPARAM(d.lParam));     \
                 return 0;)
#define ON_WM_MOVE()                                                                                                   \
    AFX_WM_ENTRY(WM_MOVE, AFX_THIS(t)->OnMove(GET_X_LPARAM(d.lParam), GET_Y_LPARAM(d.lParam)); return 0;)
#define ON_WM_TIMER() AFX_WM_ENTRY(WM_TIMER, AFX_THIS(t)->OnTimer(static_cast<UINT_PTR>(d.wParam)); return 0;)
#define ON_WM_PAINT() AFX_WM_ENTRY(WM_PAINT, AFX_THIS(t)->OnPaint(); return 0;)
#define ON_WM_ERASEBKGND()                                                                                             \
    AFX_WM_ENTRY(WM_ERASEBKGND, return AFX_THIS(t)->OnEraseBkgnd(AfxDCFromHandle(reinterpret_cast<HDC>(d.wParam)));)
#define ON_WM_HSCROLL()                                                                                                \
    AFX_WM_ENTRY(WM_HSCROLL, AFX_THIS(t)->OnHScroll(LOWORD(d.wParam), HIWORD(d.wParam),                                \
                                                    AfxScrollBarFromHandle(reinterpret_cast<HWND>(d.lParam)));         \
                 return 0;)
#define ON_WM_VSCROLL()                                                                                                \
    AFX_WM_ENTRY(WM_VSCROLL, AFX_THIS(t)->OnVScroll(LOWORD(d.wParam), HIWORD(d.wParam),                                \
                                                    AfxScrollBarFromHandle(reinterpret_cast<HWND>(d.lParam)));         \
                 return 0;)
#define AFX_MOUSE_ENTRY(msg, fn)                                                                                       \
    AFX_WM_ENTRY(msg,                                                                                                  \
                 AFX_THIS(t)->fn(static_cast<UINT>(d.wParam), CPoint(GET_X_LPARAM(d.lParam), GET_Y_LPARAM(d.lParam))); \
                 return 0;)
#define ON_WM_MOUSEMOVE() AFX_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_LBUTTONDOWN() AFX_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_MOUSE_ENTRY(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_MOUSEWHEEL()                                                                                             \
    AFX_WM_ENTRY(WM_MOUSEWHEEL,                                                                                        \
                 return AFX_THIS(t)->OnMouseWheel(LOWORD(d.wParam), GET_WHEEL_DELTA_WPARAM(d.wParam),                  \
                                                  CPoint(GET_X_LPARAM(d.lParam), GET_Y_LPARAM(d.lParam)));)
#define ON_WM_SIZING()                                                                                                 \
    AFX_WM_ENTRY(WM_SIZING, AFX_THIS(t)->OnSizing(static_cast<UINT>(d.wParam), reinterpret_cast<LPRECT>(d.lParam));    \
                 return TRUE;)
#define ON_WM_DROPFILES()                                                                                              \
    AFX_WM_ENTRY(WM_DROPFILES, AFX_THIS(t)->OnDropFiles(reinterpret_cast<HDROP>(d.wParam)); return 0;)
#define ON_WM_SETFOCUS()                                                                                               \
    AFX_WM_ENTRY(WM_SETFOCUS, AFX_THIS(t)->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(d.wParam))); return 0;)
#define ON_WM_KILLFOCUS()                                                                                              \
    AFX_WM_ENTRY(WM_KILLFOCUS, AFX_THIS(t)->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(d.wParam))); return 0;)
#define AFX_KEY_ENTRY(msg, fn)                                                                                         \
    AFX_WM_ENTRY(msg, AFX_THIS(t)->fn(static_cast<UINT>(d.wParam), LOWORD(d.lParam), HIWORD(d.lParam)); return 0;)
#define ON_WM_KEYDOWN() AFX_KEY_ENTRY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() AFX_KEY_ENTRY(WM_KEYUP, OnKeyUp)
#define ON_WM_CHAR() AFX_KEY_ENTRY(WM_CHAR, OnChar)
#define ON_WM_SHOWWINDOW()                                                                                             \
    AFX_WM_ENTRY(WM_SHOWWINDOW, AFX_THIS(t)->OnShowWindow(static_cast<BOOL>(d.wParam), static_cast<UINT>(d.lParam));   \
                 return 0;)
#define ON_WM_CONTEXTMENU()                                                                                            \
    AFX_WM_ENTRY(WM_CONTEXTMENU, AFX_THIS(t)->OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(d.wParam)),        \
                                                            CPoint(GET_X_LPARAM(d.lParam), GET_Y_LPARAM(d.lParam)));   \
                 return 0;)
#define ON_WM_SYSCOMMAND()                                                                                             \
    AFX_WM_ENTRY(WM_SYSCOMMAND, AFX_THIS(t)->OnSysCommand(static_cast<UINT>(d.wParam), d.lParam); return 0;)
#define ON_WM_GETMINMAXINFO()                                                                                          \
    AFX_WM_ENTRY(WM_GETMINMAXINFO, AFX_THIS(t)->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(d.lParam)); return 0;)
#define ON_WM_ACTIVATE()                                                                                               \
    AFX_WM_ENTRY(WM_ACTIVATE,                                                                                          \
                 AFX_THIS(t)->OnActivate(LOWORD(d.wParam), CWnd::FromHandle(reinterpret_cast<HWND>(d.lParam)),         \
                                         HIWORD(d.wParam) != 0);                                                       \
                 return 0;)

// Control notifications handled by the control itself. The _EX form returns FALSE to let the parent see it too.
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn)                                                                     \
    {WM_REFLECT_BASE + WM_COMMAND,                                                                                     \
     static_cast<UINT>(wNotifyCode),                                                                                   \
     0,                                                                                                                \
     0,                                                                                                                \
     AfxSig_msg,                                                                                                       \
     [](CCmdTarget* t, AFX_DISPATCH&) -> LRESULT                                                                       \
     {                                                                                                                 \
         (AFX_THIS(t)->*(memberFxn))();                                                                                \
         return TRUE;                                                                                                  \
     }},
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn)                                                                  \
    {WM_REFLECT_BASE + WM_COMMAND,                                                                                     \
     static_cast<UINT>(wNotifyCode),                                                                                   \
     0,                                                                                                                \
     0,                                                                                                                \
     AfxSig_msg,                                                                                                       \
     [](CCmdTarget* t, AFX_DISPATCH&) -> LRESULT { return (AFX_THIS(t)->*(memberFxn))(); }},
#define ON_EN_CHANGE_REFLECT(memberFxn) ON_CONTROL_REFLECT(EN_CHANGE, memberFxn)

CDC* AfxDCFromHandle(HDC hDC);
// The window of the control that sent a scroll message, whatever its class; null for a window's own scroll bar.
CScrollBar* AfxScrollBarFromHandle(HWND hWnd);
