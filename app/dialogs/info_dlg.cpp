#include "app/dialogs/info_dlg.h"

#include "app/dialogs/logic_dlg.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/mfc/afx.h"

namespace
{
constexpr const char* kWelcome =
    "Gesch\xC3\xA4tzte Damen und Herren!\nHerzlich willkommen bei Kestrova. Um Ihnen den Einstieg zu erleichtern "
    "haben wir den Kestro Assistenten entwickelt. Durch gezielte Fragen und das Hervorheben der entsprechenden "
    "Kn\xC3\xB6pfe hilft er Ihnen bei Ihrem Fall.\nWir freuen uns \xC3\xBC"
    "ber Ihr Feedback - viel Erfolg bei der Arbeit!";
} // namespace

BEGIN_MESSAGE_MAP(CInfoDlg, CMDIDialog)
ON_BN_CLICKED(IDOK, &CInfoDlg::OnOK)
ON_BN_CLICKED(CInfoDlg::kIdStartAssistant, &CInfoDlg::OnStartAssistant)
END_MESSAGE_MAP()

CInfoDlg::CInfoDlg() : CMDIDialog(kIdTemplate, nullptr) {}

BOOL CInfoDlg::OnInitDialog()
{
    CMDIDialog::OnInitDialog();
    const CString text = LoadStringA(kIdWelcomeText);
    SetDlgItemText(kIdText, text.IsEmpty() ? CString(kWelcome) : text);
    return TRUE;
}

void CInfoDlg::RememberChoice()
{
    if (IsDlgButtonChecked(kIdDontShow))
    {
        KesCfg.ChangeVariablen("Allgemein", "HideInfo", true);
    }
}

void CInfoDlg::OnOK()
{
    RememberChoice();
    CMDIDialog::OnOK();
}

void CInfoDlg::OnStartAssistant()
{
    RememberChoice();
    // The assistant deletes itself when it closes: only a live one is focused.
    if (mAssistant && CMDIDialog::FindMDIDialogByDlgId(nullptr, CLogicDlg::kIdTemplate) == mAssistant)
    {
        mAssistant->SetFocus();
        return;
    }
    CWnd* main = AfxGetMainWnd();
    auto* data = main ? reinterpret_cast<CKesData*>(main->SendMessage(UM_GET_KESDATA, 0, 0)) : nullptr;
    if (data)
    {
        auto* assistant = new CLogicDlg(main, data);
        if (assistant->DoModeless(main))
        {
            mAssistant = assistant;
        }
        else
        {
            delete assistant;
        }
    }
    CMDIDialog::OnOK();
}
