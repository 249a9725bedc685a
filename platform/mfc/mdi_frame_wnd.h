// The main frame of a multi-document application: its client area holds the child frames; the active
// child gets commands first, then the main frame, then the application.
#pragma once

#include "platform/mfc/frame_wnd.h"

#include <vector>

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIActivate(CWnd* pWndActivate);
    // The menu bar shows the menu of the active frame's document template, or the frame's own without one.
    void ShowActiveMenu();
    void MDINext();
    void MDIMaximize(CWnd* pWnd);
    void MDIRestore(CWnd* pWnd);
    // MDITILE_HORIZONTAL: the children one below the other; MDITILE_VERTICAL: side by side.
    void MDITile(int nType = MDITILE_VERTICAL);
    void MDICascade();
    // Minimised children in a row along the bottom edge.
    void MDIIconArrange();
    CFrameWnd* GetActiveFrame() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void RecalcLayout(BOOL bNotify = TRUE) override;
    // The children, most recently activated first.
    const std::vector<CMDIChildWnd*>& GetChildren() const { return mChildren; }

    void OnWindowTileHorz() { MDITile(MDITILE_HORIZONTAL); }
    void OnWindowTileVert() { MDITile(MDITILE_VERTICAL); }
    void OnWindowCascade() { MDICascade(); }
    void OnWindowArrange() { MDIIconArrange(); }

    HWND m_hWndMDIClient = nullptr;

protected:
    DECLARE_MESSAGE_MAP()
    friend class CMDIChildWnd;
    void AddChild(CMDIChildWnd* pChild);
    void RemoveChild(CMDIChildWnd* pChild);

    CWnd mClient;
    std::vector<CMDIChildWnd*> mChildren;
};

class CMDIChildWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    CMDIChildWnd() = default;
    ~CMDIChildWnd() override;

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                CMDIFrameWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    CMDIFrameWnd* GetMDIFrame() const;
    void MDIActivate();
    void MDIDestroy();
    void MDIMaximize();
    void MDIRestore();
    void ActivateFrame(int nCmdShow = -1) override;
    // The child's view, then the child itself; the main frame routes on to itself and the application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // A child shows its document's title, with the window number when the document has several frames.
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    // A child's prompts go to the main frame's status bar.
    CWnd* GetMessageBar() override;

    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);

    HMENU m_hMenuShared = nullptr;

protected:
    DECLARE_MESSAGE_MAP()
    friend class CMDIFrameWnd;
    CMDIFrameWnd* mMDIFrame = nullptr;
};
