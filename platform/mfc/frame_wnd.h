// A frame window: hosts a view (or the MDI client), control bars docked along its edges, and routes
// commands to its active view (and so the document) before handling them itself.
#pragma once

#include "platform/mfc/afx_ids.h"
#include "platform/mfc/list.h"
#include "platform/mfc/wnd.h"

#include <vector>

class CControlBar;
class CView;
class CDocument;
class CCmdUI;

#define FWS_ADDTOTITLE 0x00008000L
#define FWS_PREFIXTITLE 0x00004000L
#define FWS_SNAPTOBARS 0x00002000L

// Alignment and border styles of control bars.
#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_RIGHT 0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY 0xF000L
#define CBRS_BORDER_LEFT 0x0100L
#define CBRS_BORDER_TOP 0x0200L
#define CBRS_BORDER_RIGHT 0x0400L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_BORDER_ANY 0x0F00L
#define CBRS_TOOLTIPS 0x0010L
#define CBRS_FLYBY 0x0020L
#define CBRS_FLOAT_MULTI 0x0040L
#define CBRS_BORDER_3D 0x0080L
#define CBRS_HIDE_INPLACE 0x0008L
#define CBRS_SIZE_DYNAMIC 0x0004L
#define CBRS_SIZE_FIXED 0x0002L
#define CBRS_FLOATING 0x0001L
#define CBRS_GRIPPER 0x00400000L
#define CBRS_NOALIGN 0x00000000L
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)

class CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd() = default;
    ~CFrameWnd() override;
    static const CRect rectDefault;

    // Creates the frame with the title, menu and accelerators of resource nIDResource (when registered).
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCTSTR lpszMenuName = nullptr,
                DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);

    virtual CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // This frame, or for an MDI frame its active child.
    virtual CFrameWnd* GetActiveFrame() { return this; }
    virtual void ActivateFrame(int nCmdShow = -1);
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    BOOL IsFrameWnd() const { return TRUE; }

    // Places the docked bars along the edges, row by row, and the view (or MDI client) in the rest.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    void EnableDocking(DWORD dwDockStyle);
    DWORD GetDockingSides() const { return m_dwDockStyle; }
    // nDockBarID: AFX_IDW_DOCKBAR_TOP/BOTTOM/LEFT/RIGHT or 0 for the first side the bar allows. With a
    // rectangle (in screen coordinates) the bar joins the row at the rectangle's top edge, at its left edge.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    CControlBar* GetControlBar(UINT nID);
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);
    const std::vector<CControlBar*>& GetControlBars() const { return mBars; }
    // Bar layout kept in the application profile under sections "<name>-Bar<n>" and "<name>-Summary".
    void LoadBarState(LPCTSTR lpszProfileName);
    void SaveBarState(LPCTSTR lpszProfileName) const;
    BOOL OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // Turns key presses that match the frame's accelerators into commands.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Asks every control bar of the frame to update its items (what idle time does).
    void OnIdleUpdateCmdUI();
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle; }
    CString GetTitle() const { return m_strTitle; }
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);
    // The status bar that shows this frame's prompts.
    virtual CWnd* GetMessageBar();
    void BeginModalState() { ++mModalDepth; }
    void EndModalState() { mModalDepth = mModalDepth > 0 ? mModalDepth - 1 : 0; }
    BOOL InModalState() const { return mModalDepth > 0; }

    UINT m_nIDTracking = 0;
    UINT m_nIDLastMessage = 0;
    BOOL m_bAutoMenuEnable = TRUE;
    HMENU m_hMenuDefault = nullptr;
    HACCEL m_hAccelTable = nullptr;
    int m_nWindow = -1;
    CString m_strTitle;
    UINT m_nIDHelp = 0;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    void OnDropFiles(HDROP hDropInfo);
    void OnUpdateKeyIndicator(CCmdUI* pCmdUI);
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    // A click on the menu bar (SC_MOUSEMENU, the x of the click in lParam) opens the bar item under it.
    LRESULT OnSysCommandMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnIdleUpdateCmdUIMessage(WPARAM wParam, LPARAM lParam);

protected:
    void PostNcDestroy() override;
    // Takes the frame's resource id; the title is the text of that string resource up to its first line end.
    void LoadResourceTitle(UINT nIDResource);
    DECLARE_MESSAGE_MAP()

    CView* m_pViewActive = nullptr;
    DWORD m_dwDockStyle = 0;
    std::vector<CControlBar*> mBars;
    int mModalDepth = 0;
    CCreateContext* mCreateContext = nullptr;
    UINT mIDResource = 0;
};

// Frames' resources: the title string and the menu id of a frame resource come from the string and
// menu resources of that id; accelerators are registered here.
struct AfxAccel
{
    BYTE fVirt;
    WORD key;
    WORD cmd;
};
#define FVIRTKEY 0x01
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10
void AfxSetAcceleratorResource(UINT nIDResource, std::vector<AfxAccel> table);
const std::vector<AfxAccel>* AfxFindAccelerators(HACCEL hAccel);
// The accelerator table registered under the resource id; null when there is none.
HACCEL AfxFindAcceleratorResource(UINT nIDResource);
