#include "platform/basilo/spiegel_dlg.h"

#include "platform/basilo/kes_data.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/dialog_template.h"

namespace
{
class CSpiegelDlg : public CDialog
{
public:
    CSpiegelDlg(CWnd* pParent, int& flag) : CDialog(Registered(), pParent), mFlag(flag) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        CheckDlgButton(static_cast<int>(IDC_SPIEGEL_ZEIGEN), mFlag ? BST_CHECKED : BST_UNCHECKED);
        return TRUE;
    }
    void OnOK() override
    {
        mFlag = IsDlgButtonChecked(static_cast<int>(IDC_SPIEGEL_ZEIGEN)) ? 1 : 0;
        CDialog::OnOK();
    }

private:
    static AfxDlgTemplate Template()
    {
        AfxDlgTemplate t;
        t.strCaption = "Spiegel";
        t.rect = CRect(0, 0, 300, 100);
        t.items = {
            {IDC_SPIEGEL_ZEIGEN, "Button", WS_TABSTOP | BS_AUTOCHECKBOX, "Sichtfeld anzeigen", CRect(16, 16, 284, 36)},
            {IDOK, "Button", WS_TABSTOP | BS_DEFPUSHBUTTON, "&OK", CRect(110, 60, 196, 86)},
            {IDCANCEL, "Button", WS_TABSTOP | BS_PUSHBUTTON, "&Abbrechen", CRect(202, 60, 290, 86)}};
        return t;
    }
    static UINT Registered() { return AfxRegisterDialogTemplateOnce(IDD_SPIEGEL_EINST, Template); }
    int& mFlag;
};

int Run(CWnd* pParent, CKesData& data, int mirror)
{
    CSpiegelDlg dialog(pParent, data.mSpiegel[mirror]);
    return static_cast<int>(dialog.DoModal());
}
} // namespace

int InnenSpiegelDialog(CWnd* pParent, CKesData& data)
{
    return Run(pParent, data, CKesData::InnenSpiegel);
}

int AussenSpiegelLinksDialog(CWnd* pParent, CKesData& data)
{
    return Run(pParent, data, CKesData::AussenLinks);
}

int AussenSpiegelRechtsDialog(CWnd* pParent, CKesData& data)
{
    return Run(pParent, data, CKesData::AussenRechts);
}
