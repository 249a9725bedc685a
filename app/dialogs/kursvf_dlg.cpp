#include "app/dialogs/kursvf_dlg.h"

#include "app/dialogs/dialog_angles.h"
#include "app/dialogs/start_focus.h"
#include "app/ids/kes_ids.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"

#include <cmath>

bool MaxRadLenkWinkel(const CKfzDaten& kfz, double& degrees)
{
    // The outer front corner runs on the turning circle; the inner front wheel turns about the pivot on the rear
    // axle line: tan(delta) = l / (inner wheel's radius).
    const double l = kfz.mRadstand;
    const double outer = kfz.mWendekreis / 2.0 + kfz.mEckKorrektur;
    const double front = l + kfz.mUeberhangVorn;
    const double radicand = outer * outer - front * front;
    if (radicand <= 0.0 || l <= 0.0)
    {
        return false;
    }
    const double inner = std::sqrt(radicand) - kfz.mBreite / 2.0;
    if (inner <= 0.0)
    {
        return false;
    }
    degrees = std::atan(l / inner) * kGradProRad;
    return true;
}

CKURSVFDlg::CKURSVFDlg(CWnd* pParent, CKesData* pData, int n) : CFzgDialog(IDD_KURSVERFOLGUNG, pParent, pData, n) {}

void CKURSVFDlg::BuildObjects()
{
    auto edit = [this](UINT id, double* value, double min, double max, int decimals, double step)
    { AddDoubleEdit(id, value, min, max, decimals, UnitNone, step); };
    edit(IDC_KURS_VORSCHAU, &mKfz.mKursVorschau, 0, 100, 1, 0);
    edit(IDC_KURS_KORR_WINKEL, &mKfz.mKursKorrWinkel, 0, 900, 0, 0);
    edit(IDC_KURS_KORR_QUER, &mKfz.mKursKorrQuer, -100, 100, 1, 0);
    edit(IDC_KURS_KORR_BESCHL, &mKfz.mKursKorrBeschl, 0, 1000, 0, 0);
    edit(IDC_KURS_LENKRAD_MAX, &mKfz.mLenkradMax, 0, 10000, 0, 10);
    edit(IDC_KURS_RAD_MAX, &mRadLenkMax, 0, 10000, 0, 0);
    edit(IDC_KURS_LENKRAD_RATE, &mKfz.mLenkradRateMax, 0, 10000, 0, 10);
    edit(IDC_KURS_LENKRAD_BESCHL, &mKfz.mLenkradBeschlMax, 0, 10000000, 0, 100);
}

void CKURSVFDlg::SetupWindow()
{
    SetFzgFarben();
    CString caption;
    GetWindowText(caption);
    caption.Replace("%i", std::to_string(mFzg + 1).c_str());
    SetWindowText(caption);
    // A geometry without a turning circle keeps the stored limit instead of an undefined one.
    if (MaxRadLenkWinkel(mKfz, mRadLenkMax))
    {
        mKfz.mLenkradMax = mRadLenkMax * mKfz.mLenkuebersetzung;
    }
    else
    {
        mRadLenkMax = mKfz.mLenkuebersetzung > 0.0 ? mKfz.mLenkradMax / mKfz.mLenkuebersetzung : 0.0;
    }
    FocusStartField(*this, IDC_FZG_OK, IDC_KURS_VORSCHAU);
    UpdateDialog();
}

void CKURSVFDlg::Kopplung(int id)
{
    const double ratio = mKfz.mLenkuebersetzung;
    if (id == static_cast<int>(IDC_KURS_LENKRAD_MAX) && ratio > 0.0)
    {
        mRadLenkMax = mKfz.mLenkradMax / ratio;
    }
    else if (id == static_cast<int>(IDC_KURS_RAD_MAX))
    {
        mKfz.mLenkradMax = mRadLenkMax * ratio;
    }
}

void CKURSVFDlg::UebertragenWennGewuenscht()
{
    if (!KesCfg.mUebertragenBeiAenderung || mData == nullptr)
    {
        return;
    }
    mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 0);
    mData->SendBroadcastMessage(UM_GEODAT_CHANGED, static_cast<WPARAM>(mFzg), 1, HWND(nullptr));
}

void CKURSVFDlg::OnValueChanged(int id, LPARAM /*flag*/)
{
    Kopplung(id);
    UpdateDialog();
    UebertragenWennGewuenscht();
}

void CKURSVFDlg::IncValue(int id)
{
    Kopplung(id);
    UebertragenWennGewuenscht();
}

void CKURSVFDlg::OnOkCommand()
{
    UebertragenWennGewuenscht();
    OnOK();
}
