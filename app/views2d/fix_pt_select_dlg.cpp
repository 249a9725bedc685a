#include "app/views2d/fix_pt_select_dlg.h"

#include "app/dialogs/dialog_layout.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/fahrlinie.h"

#include <algorithm>

void RegisterFixPtSelectTemplate()
{
    CDlgLayout d("Fixpunkt der Fahrlinie", 260, 150);
    d.Radio(IDC_FPS_ORT0, 16, 14, 220, "Fixort &0", true);
    d.Radio(IDC_FPS_ORT1, 16, 38, 220, "Fixort &1");
    d.Radio(IDC_FPS_ORT2, 16, 62, 220, "Fixort &2");
    d.Button(IDOK, 16, 100, 104, "&OK");
    d.Button(IDCANCEL, 132, 100, 104, "&Abbrechen");
    d.Register(IDD_FIX_PT_SELECT);
}

CFixPtSelectDlg::CFixPtSelectDlg(CFahrlinie& line, CWnd* pParent) : CMDIDialog(IDD_FIX_PT_SELECT, pParent), mLine(line)
{
    CDlgLayout::RegisterOnce(IDD_FIX_PT_SELECT, RegisterFixPtSelectTemplate);
    SetKesData(line.GetKesData());
}

void CFixPtSelectDlg::SetupWindow()
{
    CMDIDialog::SetupWindow();
    // A location outside the three choices shows the first.
    const int fix = mLine.GetFixOrt() >= 0 && mLine.GetFixOrt() <= 2 ? mLine.GetFixOrt() : 0;
    CheckRadioButton(static_cast<int>(IDC_FPS_ORT0), static_cast<int>(IDC_FPS_ORT2),
                     static_cast<int>(IDC_FPS_ORT0) + fix);
}

void CFixPtSelectDlg::OnOK()
{
    int fix = 0;
    for (int k = 0; k < 3; ++k)
    {
        if (IsDlgButtonChecked(static_cast<int>(IDC_FPS_ORT0) + k))
        {
            fix = k;
        }
    }
    // Stored as a path line converted from an older document stores it: on the line and in the display parameters.
    mLine.SetFixOrt(fix);
    if (CKesData* data = mLine.GetKesData(); data && mLine.GetFzg() >= 0 && mLine.GetFzg() < CKesData::kFahrzeuge)
    {
        // The location is saved with the document.
        CUBEParameter& upa = data->UPa(mLine.GetFzg());
        if (upa.mFixOrt != fix)
        {
            upa.mFixOrt = fix;
            data->SetModifiedFlag(TRUE);
        }
    }
    mLine.ReBuild();
    CMDIDialog::OnOK();
}

bool ExecuteFixPtSelectDlg(CFahrlinie& line, CWnd* pParent)
{
    CFixPtSelectDlg dialog(line, pParent);
    return dialog.DoModal() == IDOK;
}
