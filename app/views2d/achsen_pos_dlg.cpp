#include "app/views2d/achsen_pos_dlg.h"

#include "app/dialogs/dialog_layout.h"
#include "app/views2d/movie_dialog_ids.h"
#include "app/views2d/wz_axis.h"
#include "app/views2d/wz_dia_view.h"
#include "platform/basilo/edit_double.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/mfc/controls.h"

#include <cmath>
#include <vector>

namespace
{
constexpr double kGrenze = 10000.0;
// A margin of the whole diagram or more leaves no room for the curves.
constexpr double kRandErsatz = 0.9;
} // namespace

void RegisterAchsenPosTemplate()
{
    CDlgLayout d("Positionierung der Achsen", 460, 330);
    d.Group(12, 8, 436, 80, " Achsenskalierung");
    d.Check(IDC_AP_AUTO, 24, 28, 220, "Automatische &Skalierung");
    d.Row(24, 56, "&Kurvenfreier Rand:", IDC_AP_RAND, "%", 150, 70, IDC_AP_RAND_LABEL);
    d.Group(12, 96, 214, 90, " Zeitachse");
    d.Row(24, 120, "O&ben:", IDC_AP_OBEN, "s", 70, 80);
    d.Row(24, 150, "&Unten:", IDC_AP_UNTEN, "s", 70, 80);
    d.Group(234, 96, 214, 90, " Wegachse");
    d.Row(246, 120, "&Links:", IDC_AP_LINKS, "m", 70, 80);
    d.Row(246, 150, "Rechts:", IDC_AP_RECHTS, "m", 70, 80);
    // Part of the template but never shown.
    d.Group(12, 194, 436, 60, " Wegachsen-Aufteilung", 52990);
    d.Check(IDC_AP_MASSSTABSGLEICH, 24, 214, 200, "Automatisch maßstabsgleich");
    d.Row(230, 214, "&Platzbedarf Weg-Links:", IDC_AP_PLATZBEDARF, "%", 140, 40);
    d.Button(IDOK, 12, 290, 100, "OK");
    d.Button(IDCANCEL, 122, 290, 100, "&Abbrechen");
    d.Button(IDC_AP_ANSEHEN, 232, 290, 100, "A&nsehen");
    d.Button(IDC_DLG_HILFE, 342, 290, 100, "&Hilfe");
    d.Register(IDD_ACHSEN_POS);
}

CAchsenPosDlg::CAchsenPosDlg(CWZDiaView* pView) : CMDIDialog(IDD_ACHSEN_POS, pView), mView(pView)
{
    CDlgLayout::RegisterOnce(IDD_ACHSEN_POS, RegisterAchsenPosTemplate);
    mSavedAutoScale = mView->GetAutoScale() ? 1 : 0;
    mSavedRand = mView->GetKurvenfreierRand();
    if (const CWZAxis* axes = mView->GetAxes())
    {
        mSavedRect = axes->GetRange();
    }
    mOption = 1;
    SetKesData(mView->GetKesData());
    FromView();
}

void CAchsenPosDlg::FromView()
{
    mRand = mView->GetKurvenfreierRand() * 100.0;
    const CDRect r = mView->GetAxes() ? mView->GetAxes()->GetRange() : mSavedRect;
    mOben = -r.top;
    mUnten = r.bottom;
    mRechts = r.right;
    mLinks = -r.left;
}

void CAchsenPosDlg::BuildObjects()
{
    // The margin counts by its size (ReadData), so a negative entry is let through rather than set to 0.
    new CEditDouble(this, IDC_AP_RAND, &mRand, -100.0, 100.0, 1, 0.0, nullptr, nullptr);
    new CEditDouble(this, IDC_AP_OBEN, &mOben, -kGrenze, kGrenze, 2, 0.0, nullptr, nullptr);
    new CEditDouble(this, IDC_AP_UNTEN, &mUnten, -kGrenze, kGrenze, 2, 0.0, nullptr, nullptr);
    new CEditDouble(this, IDC_AP_LINKS, &mLinks, -kGrenze, kGrenze, 2, 0.0, nullptr, nullptr);
    new CEditDouble(this, IDC_AP_RECHTS, &mRechts, -kGrenze, kGrenze, 2, 0.0, nullptr, nullptr);
}

void CAchsenPosDlg::SetupWindow()
{
    mInSetup = 1;
    for (UINT id : {52990u, IDC_AP_MASSSTABSGLEICH, IDC_AP_PLATZBEDARF})
    {
        if (CWnd* item = GetDlgItem(static_cast<int>(id)))
        {
            item->ShowWindow(SW_HIDE);
        }
        for (UINT label : CDlgLayout::LabelsOf(IDD_ACHSEN_POS, id))
        {
            if (CWnd* item = GetDlgItem(static_cast<int>(label)))
            {
                item->ShowWindow(SW_HIDE);
            }
        }
    }
    CMDIDialog::SetupWindow();
    CheckDlgButton(static_cast<int>(IDC_AP_AUTO), mView->GetAutoScale() ? BST_CHECKED : BST_UNCHECKED);
    UpdateAutoScaling();
    mInSetup = 0;
}

void CAchsenPosDlg::OnUpdateDialog()
{
    FromView();
    CheckDlgButton(static_cast<int>(IDC_AP_AUTO), mView->GetAutoScale() ? BST_CHECKED : BST_UNCHECKED);
    UpdateAutoScaling();
    CMDIDialog::UpdateDialog();
}

void CAchsenPosDlg::UpdateAutoScaling()
{
    const bool automatic = IsDlgButtonChecked(static_cast<int>(IDC_AP_AUTO)) != 0;
    std::vector<UINT> margin = CDlgLayout::LabelsOf(IDD_ACHSEN_POS, IDC_AP_RAND);
    margin.push_back(IDC_AP_RAND);
    for (UINT id : margin)
    {
        if (CWnd* item = GetDlgItem(static_cast<int>(id)))
        {
            item->ShowWindow(automatic ? SW_SHOW : SW_HIDE);
        }
    }
    for (UINT id : {IDC_AP_OBEN, IDC_AP_UNTEN, IDC_AP_LINKS, IDC_AP_RECHTS})
    {
        Enable(static_cast<int>(id), automatic ? FALSE : TRUE);
    }
}

BOOL CAchsenPosDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT code = HIWORD(wParam);
    if (!mInSetup && LOWORD(wParam) == IDC_AP_AUTO && (code == 0 || code == 0x100 || code == 0x200))
    {
        UpdateAutoScaling();
    }
    if (LOWORD(wParam) == IDC_AP_ANSEHEN && code == BN_CLICKED)
    {
        OnAnsehen();
        return TRUE;
    }
    return CMDIDialog::OnCommand(wParam, lParam);
}

BOOL CAchsenPosDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == UM_UPDATE_DIALOG)
    {
        OnUpdateDialog();
        if (pResult)
        {
            *pResult = 0;
        }
        return TRUE;
    }
    return CMDIDialog::OnWndMsg(message, wParam, lParam, pResult);
}

void CAchsenPosDlg::ReadData()
{
    CMDIDialog::ReadData();
    mView->SetAutoScale(IsDlgButtonChecked(static_cast<int>(IDC_AP_AUTO)) != 0);
    double rand = std::fabs(mRand) * 0.01;
    if (rand >= 1.0)
    {
        rand = kRandErsatz;
    }
    mView->SetKurvenfreierRand(rand);
    if (CWZAxis* axes = mView->GetAxes())
    {
        axes->CalcBestSteps(CDRect{-mLinks, -mOben, mRechts, mUnten}, 0.0);
    }
}

void CAchsenPosDlg::OnAnsehen()
{
    ReadData();
    mView->RepaintData(0, 0);
    OnUpdateDialog();
}

void CAchsenPosDlg::OnOK()
{
    ReadData();
    mView->RepaintData(0, 0);
    if (CKesData* data = mView->GetKesData())
    {
        data->SetModifiedFlag(TRUE);
    }
    // The values are read already: close without reading them a second time.
    if (IsModeless())
    {
        DestroyWindow();
        return;
    }
    CDialog::OnOK();
}

void CAchsenPosDlg::OnCancel()
{
    mView->SetAutoScale(mSavedAutoScale != 0);
    mView->SetKurvenfreierRand(mSavedRand);
    if (CWZAxis* axes = mView->GetAxes())
    {
        axes->CalcBestSteps(mSavedRect, 0.0);
    }
    mView->RepaintData(0, 0);
    CMDIDialog::OnCancel();
}
