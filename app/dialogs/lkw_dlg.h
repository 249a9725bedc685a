// The truck dialog (modal, on the vehicle geometry dialog's working copy): a second front axle, up to three rear
// axles with their distances and twin tyres, and a first rear axle steered with the front axle. It writes only its
// working copy; the opener takes it on OK.
#pragma once

#include "app/dialogs/fzg_dialog.h"

class CLKWDlg : public CFzgDialog
{
public:
    CLKWDlg(CWnd* pParent, CKesData* pData, int n);

    void BuildObjects() override;
    void SetupWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override { return CMDIDialog::PreTranslateMessage(pMsg); }
    void IncValue(int) override {}

protected:
    void OnUpdateDialog() override;
    void OnReadDialog(int id) override;
    BOOL OnDlgCommand(UINT id, UINT code) override;
    void OnOkCommand() override { OnOK(); }
    void SchalteZu(int, bool) override {}

private:
    // Presence of the second front axle and of the second and third rear axle; the first rear axle steered.
    bool mVorderachse2 = false;
    bool mGelenkt = false;
    bool mHinterachse2 = false;
    bool mHinterachse3 = false;
};
