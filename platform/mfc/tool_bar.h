// Tool bars as state: buttons with command ids, styles, images and check/enable states.
#pragma once

#include "platform/mfc/control_bar.h"

#include <vector>

#define TBSTYLE_TOOLTIPS 0x0100
#define TBSTYLE_WRAPABLE 0x0200
#define TBSTYLE_FLAT 0x0800
#define TBSTYLE_LIST 0x1000
#define TBSTYLE_TRANSPARENT 0x8000
#define TBBS_BUTTON 0x0000u
#define TBBS_SEPARATOR 0x0001u
#define TBBS_CHECKBOX 0x0002u
#define TBBS_GROUP 0x0004u
#define TBBS_CHECKGROUP (TBBS_GROUP | TBBS_CHECKBOX)
#define TBBS_DROPDOWN 0x0008u
#define TBBS_CHECKED 0x0100u
#define TBBS_PRESSED 0x0200u
#define TBBS_DISABLED 0x0400u
#define TBBS_HIDDEN 0x0800u
// The row of buttons ends after this one (a bar laid out in several rows).
#define TBBS_WRAPPED 0x8000u
#define TBBS_INDETERMINATE 0x1000u
#define TB_ENABLEBUTTON (WM_USER + 1)
#define TB_CHECKBUTTON (WM_USER + 2)
#define TB_PRESSBUTTON (WM_USER + 3)
#define TB_HIDEBUTTON (WM_USER + 4)
#define TB_ISBUTTONENABLED (WM_USER + 9)
#define TB_ISBUTTONCHECKED (WM_USER + 10)
#define TB_ISBUTTONPRESSED (WM_USER + 11)
#define TB_ISBUTTONHIDDEN (WM_USER + 12)
#define TB_BUTTONCOUNT (WM_USER + 24)
#define TB_COMMANDTOINDEX (WM_USER + 25)
#define TB_SETBUTTONSIZE (WM_USER + 31)
#define TB_SETBITMAPSIZE (WM_USER + 32)

// The tool bar's common-control face: messages by command id.
class CToolBarCtrl : public CWnd
{
    DECLARE_DYNAMIC(CToolBarCtrl)
public:
    BOOL EnableButton(int nID, BOOL bEnable = TRUE)
    {
        return static_cast<BOOL>(SendMessage(TB_ENABLEBUTTON, nID, bEnable));
    }
    BOOL CheckButton(int nID, BOOL bCheck = TRUE)
    {
        return static_cast<BOOL>(SendMessage(TB_CHECKBUTTON, nID, bCheck));
    }
    BOOL PressButton(int nID, BOOL bPress = TRUE)
    {
        return static_cast<BOOL>(SendMessage(TB_PRESSBUTTON, nID, bPress));
    }
    BOOL HideButton(int nID, BOOL bHide = TRUE) { return static_cast<BOOL>(SendMessage(TB_HIDEBUTTON, nID, bHide)); }
    BOOL IsButtonEnabled(int nID) const { return static_cast<BOOL>(SendMessage(TB_ISBUTTONENABLED, nID)); }
    BOOL IsButtonChecked(int nID) const { return static_cast<BOOL>(SendMessage(TB_ISBUTTONCHECKED, nID)); }
    BOOL IsButtonPressed(int nID) const { return static_cast<BOOL>(SendMessage(TB_ISBUTTONPRESSED, nID)); }
    BOOL IsButtonHidden(int nID) const { return static_cast<BOOL>(SendMessage(TB_ISBUTTONHIDDEN, nID)); }
    int GetButtonCount() const { return static_cast<int>(SendMessage(TB_BUTTONCOUNT)); }
    int CommandToIndex(UINT nID) const { return static_cast<int>(SendMessage(TB_COMMANDTOINDEX, nID)); }
};

class CToolBar : public CControlBar
{
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                  UINT nID = AFX_IDW_TOOLBAR);
    // Takes the buttons (ids, separators as 0) and image size of a registered tool bar resource.
    BOOL LoadToolBar(UINT nIDResource);
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    void SetHeight(int cyHeight) { mHeight = cyHeight; }
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    BOOL SetButtonText(int nIndex, LPCTSTR lpszText);
    CString GetButtonText(int nIndex) const;
    int GetCount() const override { return static_cast<int>(mButtons.size()); }
    CToolBarCtrl& GetToolBarCtrl() const;
    CSize GetButtonSize() const { return m_sizeButton; }
    CSize GetImageSize() const { return m_sizeImage; }

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    // The command of the button at `point`; separators and hidden buttons are no items.
    INT_PTR OnToolHitTest(CPoint point) const override;
    // The left button pressed over an enabled button captures the mouse and shows the button pressed while the mouse
    // is over it; released over the same button, the bar's owner gets the button's command, as from a menu item.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // Registers a tool bar resource: the image size and the button ids (0 for a separator).
    static void SetResource(UINT nIDResource, SIZE sizeImage, std::vector<UINT> buttons);

    CSize m_sizeButton{23, 22};
    CSize m_sizeImage{16, 15};

private:
    // A button's state, style or text changed: the bar is drawn again.
    void ShowChange();
    // The index of the button at `point` (client coordinates), -1 for none.
    int ButtonAt(CPoint point) const;
    // Shows the held button pressed or raised.
    void ShowHeld(bool bPressed);
    // Ends holding a button: raised again, the capture released.
    void EndHold();
    BOOL OnMouseMessage(UINT message, LPARAM lParam);

    struct Button
    {
        UINT nID = 0;
        UINT nStyle = 0;
        int iImage = 0;
        CString strText;
    };
    std::vector<Button> mButtons;
    mutable CToolBarCtrl mCtrl;
    int mHeight = 0;
    // The button the left mouse button went down on, -1 while none is held.
    int mHeld = -1;
};
