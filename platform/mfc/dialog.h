// Dialogs: modeless ones live beside the application; a modal one runs its own message loop until
// EndDialog. Without a screen, a modal dialog's answers come from a script in the question queue, from
// code in OnInitDialog or from posted messages; one that nothing ends closes with IDCANCEL once its
// queue is empty.
#pragma once

#include "platform/mfc/wnd.h"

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

    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    DECLARE_MESSAGE_MAP()
    // Creates the dialog window (hidden) with its template's controls and sends WM_INITDIALOG.
    BOOL CreateDlg(CWnd* pParentWnd, DWORD dwExtraStyle);
    int RunModalLoop();

    BOOL mModal = FALSE;
    BOOL mContinueModal = FALSE;
    int mModalResult = -1;
    UINT mDefID = IDOK;
};
