// Dialogs: modeless ones live beside the application; a modal one runs its own message loop until
// EndDialog. Without a screen, a modal dialog's answers come from a script in the question queue, from
// code in OnInitDialog or from posted messages; one that nothing ends closes with IDCANCEL once its
// queue is empty.
#pragma once

#include "platform/mfc/wnd.h"

// The default button of a dialog: DM_GETDEFID answers MAKELRESULT(id, DC_HASDEFID).
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B

class CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    virtual INT_PTR DoModal();
    // Modeless: creates the dialog and its controls and runs OnInitDialog.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    void EndDialog(int nResult);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void NextDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID) { mDefID = nID; }
    DWORD GetDefID() const { return mDefID; }
    BOOL IsModal() const { return mModal; }
    // True while the dialog's modal loop runs and nothing has ended it yet.
    BOOL ContinueModal() const { return mModal && mContinueModal; }
    UINT GetTemplateID() const { return m_nIDHelp; }
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The dialog's keyboard: Tab order, arrows in groups, Enter, Escape and mnemonics (AfxDialogKey).
    BOOL PreTranslateMessage(MSG* pMsg) override;

    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    DECLARE_MESSAGE_MAP()
    // Creates the dialog window (hidden) with its template's controls and sends WM_INITDIALOG.
    BOOL CreateDlg(CWnd* pParentWnd, DWORD dwExtraStyle);
    int RunModalLoop();
    // Gives the focus where OnInitDialog asked for it, once: the first tab stop when it returned TRUE, else the
    // control it chose. Done when the dialog is shown or activated.
    void TakeInitialFocus();
    // A dialog inside a dialog or property sheet (a page) whose keys and focus the outer one manages.
    bool IsNested() const;
    // The top-level window a modal dialog of this one stands over: its parent's, else the main window.
    HWND OwnerHandle() const;

    BOOL mModal = FALSE;
    BOOL mContinueModal = FALSE;
    int mModalResult = -1;
    UINT mDefID = IDOK;
    bool mFocusPending = false;    // the initial focus is still to be given
    bool mInitialFirstTab = false; // OnInitDialog returned TRUE: the first tab stop takes it
    HWND mInitialFocus = nullptr;
    HWND mSavedFocus = nullptr; // the control that had the focus when the dialog was last deactivated
};
