#include "app/views2d/kurven_darst_dlg.h"

#include "app/dialogs/dialog_layout.h"
#include "app/views2d/active_views.h"
#include "app/views2d/movie_dialog_ids.h"
#include "app/views2d/movie_view.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/mfc/controls.h"

#include <string>

void RegisterKurvenDarstTemplate()
{
    CDlgLayout d("Darstellmodus", 640, 330);
    d.Group(12, 8, 616, 120, "Fahrzeuge");
    d.Group(12, 136, 616, 140, "Positionierung");
    for (int n = 0; n < CKurvenDarstDlg::kFzg; ++n)
    {
        const int column = n % 8;
        const int row = n / 8;
        const std::string text = "Fzg &" + std::to_string(n + 1);
        d.Check(CKurvenDarstDlg::FzgId(n), 24 + 74 * column, 30 + 40 * row, 70, text.c_str());
        d.Radio(CKurvenDarstDlg::LinksId(n), 24 + 74 * column, 156 + 58 * row, 70, "Links", true);
        d.Radio(CKurvenDarstDlg::RechtsId(n), 24 + 74 * column, 180 + 58 * row, 70, "Rechts");
    }
    d.Button(IDOK, 12, 290, 140, "&OK");
    d.Button(IDC_DLG_HILFE, 488, 290, 140, "&Hilfe");
    d.Register(IDD_KURVEN_DARST);
}

BEGIN_MESSAGE_MAP(CKurvenDarstDlg, CDialog)
ON_COMMAND_RANGE(IDC_KD_FZG_FIRST, IDC_KD_FZG_FIRST + CKurvenDarstDlg::kFzg - 1, &CKurvenDarstDlg::OnFzg)
ON_COMMAND_RANGE(IDC_KD_LINKS_FIRST, IDC_KD_LINKS_FIRST + CKurvenDarstDlg::kFzg - 1, &CKurvenDarstDlg::OnLinks)
ON_COMMAND_RANGE(IDC_KD_RECHTS_FIRST, IDC_KD_RECHTS_FIRST + CKurvenDarstDlg::kFzg - 1, &CKurvenDarstDlg::OnRechts)
END_MESSAGE_MAP()

CKurvenDarstDlg::CKurvenDarstDlg(CKesData* pData, CWnd* pParent) : CDialog(IDD_KURVEN_DARST, pParent), mData(pData)
{
    CDlgLayout::RegisterOnce(IDD_KURVEN_DARST, RegisterKurvenDarstTemplate);
}

BOOL CKurvenDarstDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!mData)
    {
        return TRUE;
    }
    for (int n = 0; n < kFzg; ++n)
    {
        const bool hasData = mData->WZDat(n).DatenVorhanden(-1) != 0;
        if (CWnd* box = GetDlgItem(static_cast<int>(FzgId(n))))
        {
            box->EnableWindow(hasData ? TRUE : FALSE);
        }
        if (hasData)
        {
            CheckDlgButton(static_cast<int>(FzgId(n)), mData->UPa(n).mEin ? BST_CHECKED : BST_UNCHECKED);
        }
        // Each vehicle's pair of side buttons is a group of its own.
        const bool right = mData->UPa(n).mLinksRechts == 1;
        CheckDlgButton(static_cast<int>(LinksId(n)), right ? BST_UNCHECKED : BST_CHECKED);
        CheckDlgButton(static_cast<int>(RechtsId(n)), right ? BST_CHECKED : BST_UNCHECKED);
    }
    return TRUE;
}

void CKurvenDarstDlg::OnFzg(UINT nID)
{
    const int n = static_cast<int>(nID - FzgId(0));
    if (!mData || n < 0 || n >= kFzg)
    {
        return;
    }
    CUBEParameter& upa = mData->UPa(n);
    const int on = IsDlgButtonChecked(static_cast<int>(nID)) != 0 ? 1 : 0;
    // The display switches are saved with the document.
    if (upa.mEin != on || upa.mSichtbar != on)
    {
        mData->SetModifiedFlag(TRUE);
    }
    upa.mEin = on;
    upa.mSichtbar = upa.mEin;
    mData->SendBroadcastMessage(UM_UPA_CHANGED, static_cast<WPARAM>(n), 0, HWND(nullptr));
    upa.mFahrauftrag = 1;
}

void CKurvenDarstDlg::OnLinks(UINT nID)
{
    OnSeite(static_cast<int>(nID - LinksId(0)), 0);
}

void CKurvenDarstDlg::OnRechts(UINT nID)
{
    OnSeite(static_cast<int>(nID - RechtsId(0)), 1);
}

void CKurvenDarstDlg::OnSeite(int n, int side)
{
    if (!mData || n < 0 || n >= kFzg)
    {
        return;
    }
    // The buttons of one vehicle exclude each other.
    CheckDlgButton(static_cast<int>(LinksId(n)), side == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(static_cast<int>(RechtsId(n)), side == 1 ? BST_CHECKED : BST_UNCHECKED);
    CUBEParameter& upa = mData->UPa(n);
    if (upa.mLinksRechts == side)
    {
        return;
    }
    upa.mLinksRechts = side;
    mData->SetModifiedFlag(TRUE);
    if (upa.mEin == 0)
    {
        return;
    }
    mData->SendBroadcastMessage(UM_UPA_CHANGED, static_cast<WPARAM>(n), 0, HWND(nullptr));
    upa.mFahrauftragAngewendet = 0;
    upa.mFahrauftrag = 1;
    ResetFahrlinie(n);
    mData->SendBroadcastMessage(UM_WZDAT_CHANGED, static_cast<WPARAM>(n), 0, HWND(nullptr));
}

void CKurvenDarstDlg::ResetFahrlinie(int n)
{
    CMovieView* view = ActiveMovieView();
    if (view && view->GetFahrlinie(n))
    {
        view->GetFahrlinie(n)->ExecuteFormResetDlg();
    }
}
