#include "app/views2d/start_werte_dlg.h"

#include "app/dialogs/dialog_layout.h"
#include "app/ids/kes_ids.h"
#include "platform/basilo/edit_double.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/mfc/win_app.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{
// Limits of the two target edits.
constexpr double kZielGrenze = 100000000.0;
} // namespace

void RegisterStartWerteTemplate()
{
    CDlgLayout d("Kurvenpositionierung", 520, 300);
    d.Combo(16, 16, "&Fahrzeug:", IDC_SW_FZG, 90, 80);
    d.Combo(220, 16, "&Punkt:", IDC_SW_PUNKT, 60, 80);
    d.Radio(IDC_SW_WERTE, 16, 56, 200, "Werte e&ingeben");
    d.Row(32, 84, "&Weg:", IDC_SW_WEG, "m", 80, 90);
    d.Row(32, 112, "&Zeit:", IDC_SW_ZEIT, "s", 80, 90);
    d.Radio(IDC_SW_REFERENZ, 260, 56, 200, "Referenz&punkt");
    d.Combo(276, 84, "Fahrz&eug:", IDC_SW_REF_FZG, 80, 80);
    d.Combo(276, 112, "Punk&t:", IDC_SW_REF_PUNKT, 80, 80);
    d.Check(IDC_SW_KURVE, 16, 160, 200, "&Kurve darstellen");
    d.Group(260, 150, 240, 60, " Zeichenrichtung:");
    d.Radio(IDC_SW_LINKS, 276, 174, 90, "Links");
    d.Radio(IDC_SW_RECHTS, 380, 174, 90, "Rechts");
    d.Button(IDOK, 16, 250, 110, "&OK");
    d.Button(IDCANCEL, 136, 250, 110, "&Abbrechen");
    d.Button(IDC_SW_ANSEHEN, 256, 250, 110, "A&nsehen");
    d.Button(9, 376, 250, 110, "&Hilfe");
    d.Register(IDD_START_WERTE);
}

CStartWerteDlg::CStartWerteDlg(CKesData* pData, int n, int point)
    : CMDIDialog(IDD_START_WERTE, AfxGetMainWnd()), mData(pData), mFzg(n), mPunkt(point)
{
    CDlgLayout::RegisterOnce(IDD_START_WERTE, RegisterStartWerteTemplate);
    mOption = 1;
    SetKesData(pData);
}

void CStartWerteDlg::BuildObjects()
{
    new CEditDouble(this, IDC_SW_WEG, &mZielWeg, -kZielGrenze, kZielGrenze, 2, 0.0, nullptr, nullptr, UnitLength);
    new CEditDouble(this, IDC_SW_ZEIT, &mZielZeit, -kZielGrenze, kZielGrenze, 2, 0.0, nullptr, nullptr);
}

int CStartWerteDlg::FirstShownVehicle(int excluded) const
{
    for (int n = 0; n < kFzg; ++n)
    {
        if (n != excluded && mData->UPa(n).mSichtbar)
        {
            return n;
        }
    }
    return -1;
}

void CStartWerteDlg::PositionOf(int n, int p, double& path, double& time) const
{
    const CUBEParameter& upa = mData->UPa(n);
    const CWegZeitDat& wz = mData->WZDat(n);
    path = upa.mWegOffset;
    time = upa.mZeitOffset;
    // Point p lies after the first p phase slots (slot 0 is the first phase). As in the data and the curve, empty
    // slots count for nothing and a negative duration as 0, so the point is the one the curve marks.
    for (int k = 0; k < p && k < CWegZeitDat::kPhasen; ++k)
    {
        if (!wz.DatenVorhanden(k))
        {
            continue;
        }
        path += wz.mWeg[k];
        time += std::max(wz.mDauer[k], 0.0);
    }
}

LRESULT CStartWerteDlg::SendItemMessage(UINT id, UINT message, WPARAM wParam, LPARAM lParam) const
{
    CWnd* item = GetDlgItem(static_cast<int>(id));
    return item ? item->SendMessage(message, wParam, lParam) : CB_ERR;
}

int CStartWerteDlg::SelectedNumber(UINT comboId) const
{
    const int item = static_cast<int>(SendItemMessage(comboId, CB_GETCURSEL));
    if (item < 0)
    {
        return -1;
    }
    char text[32] = {};
    SendItemMessage(comboId, CB_GETLBTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text));
    return std::atoi(text);
}

int CStartWerteDlg::FillVehicleCombo(UINT id, int selected, int excluded)
{
    SendItemMessage(id, CB_RESETCONTENT);
    int item = 0;
    for (int n = 0; n < kFzg; ++n)
    {
        if (n == excluded || !mData->WZDat(n).DatenVorhanden(-1))
        {
            continue;
        }
        if (selected == -1)
        {
            selected = n;
        }
        char text[8];
        std::snprintf(text, sizeof text, "%d", n + 1);
        SendItemMessage(id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        if (n == selected)
        {
            SendItemMessage(id, CB_SETCURSEL, static_cast<WPARAM>(item));
        }
        ++item;
    }
    return selected < kFzg ? selected : -1;
}

int CStartWerteDlg::FillPointCombo(UINT id, std::array<int, kPunkte>& map, int n, int point)
{
    SendItemMessage(id, CB_RESETCONTENT);
    map.fill(0);
    SendItemMessage(id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("0"));
    int selectedItem = 0;
    int count = 0;
    const CWegZeitDat& wz = mData->WZDat(n < 0 ? 0 : n);
    // Point k lies after phase slot k - 1.
    for (int slot = 1; slot < kPunkte && n >= 0; ++slot)
    {
        if (!wz.DatenVorhanden(slot - 1))
        {
            continue;
        }
        ++count;
        map[static_cast<size_t>(count)] = slot;
        char text[16]; // room for any int, sign included
        std::snprintf(text, sizeof text, "%d", count);
        SendItemMessage(id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        if (slot == point)
        {
            selectedItem = count;
        }
    }
    SendItemMessage(id, CB_SETCURSEL, static_cast<WPARAM>(point <= 0 ? 0 : selectedItem));
    if (n < 0 || !mData->WZDat(n).DatenVorhanden(-1))
    {
        return -1;
    }
    return point == -1 ? 0 : point;
}

void CStartWerteDlg::SetupWindow()
{
    for (int n = 0; n < kFzg; ++n)
    {
        const CUBEParameter& upa = mData->UPa(n);
        mSaved[static_cast<size_t>(n)] = Saved{upa.mWegOffset, upa.mZeitOffset, upa.mLinksRechts};
    }
    mMode = 1;
    mRefMoeglich = mRefFzg != -1 ? (mRefPunkt != -1 ? 1 : 0) : 0;
    if (mFzg == -1)
    {
        mFzg = FirstShownVehicle(-1);
        if (mFzg == -1)
        {
            mClosing = true;
            // Nothing to place: the dialog goes at once (a modeless one once its creation is over).
            if (IsModeless())
            {
                PostMessage(WM_CLOSE);
            }
            else
            {
                EndDialog(IDCANCEL);
            }
            return;
        }
    }
    if (FirstShownVehicle(mFzg) != -1)
    {
        mRefMoeglich = 1;
    }
    mZielWeg = mData->UPa(mFzg).mWegOffset;
    mZielZeit = mData->UPa(mFzg).mZeitOffset;
    UpdateDialog();
}

void CStartWerteDlg::UpdateDialog()
{
    if (!GetSafeHwnd() || mClosing)
    {
        return;
    }
    mFzg = FillVehicleCombo(IDC_SW_FZG, mFzg, -1);
    mPunkt = FillPointCombo(IDC_SW_PUNKT, mMap1, mFzg, mPunkt);
    Enable(IDC_SW_WEG, mMode == 1);
    Enable(IDC_SW_ZEIT, mMode == 1);
    GetDlgItem(IDC_SW_REF_FZG)->EnableWindow(mMode == 0);
    GetDlgItem(IDC_SW_REF_PUNKT)->EnableWindow(mMode == 0);
    if (mMode == 1)
    {
        SendItemMessage(IDC_SW_REF_FZG, CB_RESETCONTENT);
        SendItemMessage(IDC_SW_REF_PUNKT, CB_RESETCONTENT);
        mRefFzg = -1;
        mRefPunkt = -1;
    }
    else
    {
        if (mRefFzg == -1)
        {
            mRefFzg = FillVehicleCombo(IDC_SW_REF_FZG, -1, mFzg);
        }
        else
        {
            FillVehicleCombo(IDC_SW_REF_FZG, mRefFzg, mFzg);
        }
        mRefMoeglich = mRefFzg != -1 ? 1 : 0;
        if (mRefFzg != -1)
        {
            if (mRefPunkt == -1)
            {
                mRefPunkt = FillPointCombo(IDC_SW_REF_PUNKT, mMap2, mRefFzg, -1);
            }
            else
            {
                FillPointCombo(IDC_SW_REF_PUNKT, mMap2, mRefFzg, mRefPunkt);
            }
            PositionOf(mRefFzg, mRefPunkt < 0 ? 0 : mRefPunkt, mZielWeg, mZielZeit);
        }
    }
    GetDlgItem(IDC_SW_REFERENZ)->EnableWindow(mRefMoeglich != 0);
    CheckDlgButton(IDC_SW_WERTE, mMode == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SW_REFERENZ, mMode == 0 ? BST_CHECKED : BST_UNCHECKED);
    const bool hasVehicle = mFzg >= 0;
    GetDlgItem(IDC_SW_KURVE)->EnableWindow(hasVehicle);
    const bool shown = hasVehicle && mData->UPa(mFzg).mSichtbar;
    GetDlgItem(IDC_SW_LINKS)->EnableWindow(shown);
    GetDlgItem(IDC_SW_RECHTS)->EnableWindow(shown);
    CheckDlgButton(IDC_SW_KURVE, shown ? BST_CHECKED : BST_UNCHECKED);
    const int side = hasVehicle ? mData->UPa(mFzg).mLinksRechts : 0;
    CheckDlgButton(IDC_SW_LINKS, side == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SW_RECHTS, side == 0 ? BST_UNCHECKED : BST_CHECKED);
    CMDIDialog::UpdateDialog();
}

void CStartWerteDlg::OnVehicleChanged()
{
    const int number = SelectedNumber(IDC_SW_FZG);
    if (number < 1 || number - 1 == mFzg)
    {
        return;
    }
    mFzg = number - 1;
    mPunkt = -1;
    mRefFzg = -1;
    mRefPunkt = -1;
    mData->WZDat(mFzg).CalcWZPos(*mData, mFzg);
    SendMessage(UM_UPDATE_DIALOG);
}

void CStartWerteDlg::OnPointChanged()
{
    const int item = static_cast<int>(SendItemMessage(IDC_SW_PUNKT, CB_GETCURSEL));
    if (item < 0 || item >= kPunkte || mFzg < 0)
    {
        return;
    }
    mPunkt = mMap1[static_cast<size_t>(item)];
    CWegZeitDat& wz = mData->WZDat(mFzg);
    wz.CalcWZPos(*mData, mFzg);
    // The target starts at the point's values in the path-time data.
    mZielWeg = wz.mWegPunkt[mPunkt];
    mZielZeit = wz.mZeitPunkt[mPunkt];
    SendMessage(UM_UPDATE_DIALOG);
}

void CStartWerteDlg::OnRefVehicleChanged()
{
    const int number = SelectedNumber(IDC_SW_REF_FZG);
    if (number >= 1 && number != mRefFzg + 1)
    {
        mRefPunkt = -1;
        mRefFzg = number - 1;
    }
    SendMessage(UM_UPDATE_DIALOG);
}

void CStartWerteDlg::OnRefPointChanged()
{
    const int item = static_cast<int>(SendItemMessage(IDC_SW_REF_PUNKT, CB_GETCURSEL));
    if (item >= 0 && item < kPunkte)
    {
        mRefPunkt = mMap2[static_cast<size_t>(item)];
    }
    SendMessage(UM_UPDATE_DIALOG);
}

void CStartWerteDlg::ApplyPosition()
{
    if (mFzg < 0 || mPunkt < 0)
    {
        return;
    }
    ReadData();
    double path = 0.0;
    double time = 0.0;
    PositionOf(mFzg, mPunkt, path, time);
    CUBEParameter& upa = mData->UPa(mFzg);
    if (path != mZielWeg || time != mZielZeit)
    {
        upa.mWegOffset += mZielWeg - path;
        upa.mZeitOffset += mZielZeit - time;
    }
    mData->BroadcastMessage(UM_UPA_CHANGED, static_cast<WPARAM>(mFzg), 0, HWND(nullptr));
}

BOOL CStartWerteDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (code == CBN_SELCHANGE)
    {
        switch (id)
        {
        case IDC_SW_FZG:
            OnVehicleChanged();
            return TRUE;
        case IDC_SW_PUNKT:
            OnPointChanged();
            return TRUE;
        case IDC_SW_REF_FZG:
            OnRefVehicleChanged();
            return TRUE;
        case IDC_SW_REF_PUNKT:
            OnRefPointChanged();
            return TRUE;
        default:
            break;
        }
    }
    if (code == BN_CLICKED && mFzg >= 0)
    {
        CUBEParameter& upa = mData->UPa(mFzg);
        switch (id)
        {
        case IDC_SW_ANSEHEN:
            ApplyPosition();
            return TRUE;
        case IDC_SW_LINKS:
            upa.mLinksRechts = 0;
            break;
        case IDC_SW_RECHTS:
            upa.mLinksRechts = 1;
            break;
        case IDC_SW_REFERENZ:
            mMode = 0;
            mRefFzg = -1;
            mRefPunkt = -1;
            SendMessage(UM_UPDATE_DIALOG);
            break;
        case IDC_SW_WERTE:
            mMode = 1;
            SendMessage(UM_UPDATE_DIALOG);
            break;
        case IDC_SW_KURVE:
            upa.mSichtbar = IsDlgButtonChecked(IDC_SW_KURVE) ? 1 : 0;
            upa.mEin = upa.mSichtbar;
            break;
        default:
            break;
        }
    }
    return CMDIDialog::OnCommand(wParam, lParam);
}

BOOL CStartWerteDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == UM_UPDATE_DIALOG)
    {
        UpdateDialog();
        if (pResult)
        {
            *pResult = 0;
        }
        return TRUE;
    }
    return CMDIDialog::OnWndMsg(message, wParam, lParam, pResult);
}

void CStartWerteDlg::OnOK()
{
    ApplyPosition();
    mData->SetModifiedFlag(TRUE);
    CMDIDialog::OnOK();
}

void CStartWerteDlg::OnCancel()
{
    for (int n = 0; n < kFzg; ++n)
    {
        CUBEParameter& upa = mData->UPa(n);
        const Saved& saved = mSaved[static_cast<size_t>(n)];
        upa.mWegOffset = saved.weg;
        upa.mZeitOffset = saved.zeit;
        upa.mLinksRechts = saved.richtung;
        mData->BroadcastMessage(UM_UPA_CHANGED, static_cast<WPARAM>(n), 0, HWND(nullptr));
    }
    CMDIDialog::OnCancel();
}
