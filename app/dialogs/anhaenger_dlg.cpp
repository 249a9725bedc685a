#include "app/dialogs/anhaenger_dlg.h"

#include "app/ids/kes_ids.h"
#include "platform/basilo/datenbank_dlg.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/scal_bmp.h"
#include "platform/kesmv/open_graphic_dlg.h"
#include "platform/mfc/dc.h"

#include <cmath>
#include <string>

namespace
{
// The moment of inertia of the trailer as a plate of its length and width.
constexpr double kAnhaengerPlatte = 0.08333;
} // namespace

CAnhaengerDlg::CAnhaengerDlg(CWnd* pParent, CKesData* pData, int n, int mode)
    : CTrailerDialog(IDD_ANHAENGER, pParent, pData, n, mode)
{
}

void CAnhaengerDlg::BuildObjects()
{
    CAnhaengerDaten& a = mSpiegel;
    AddDoubleEdit(IDC_ANH_LEERMASSE, &a.mLeerMasse, 0, 9999999, 0, 1);
    AddDoubleEdit(IDC_ANH_ISTMASSE, &a.mIstMasse, 0, 9999999, 0, 1);
    AddDoubleEdit(IDC_ANH_EESMASSE, &a.mEesMasse, 0, 9999999, 0, 1);
    AddDoubleEdit(IDC_ANH_BELADUNG, &a.mBeladung, 0, 9999999, 0, 1);
    AddDoubleEdit(IDC_ANH_TRAEGHEIT, &a.mTraegheitsmoment, 0, 99999999, 0, 11);
    AddDoubleEdit(IDC_ANH_LAENGE, &a.mLaenge, 0, 50, 3, 6);
    AddDoubleEdit(IDC_ANH_BREITE, &a.mBreite, 0, 10, 3, 6);
    AddDoubleEdit(IDC_ANH_HOEHE, &a.mHoehe, 0, 50, 3, 6);
    AddDoubleEdit(IDC_ANH_SPUR_VORN, &a.mSpurVorn, 0, 10, 3, 6);
    AddDoubleEdit(IDC_ANH_SPUR_HINTEN, &a.mSpurHinten, 0, 10, 3, 6);
    AddDoubleEdit(IDC_ANH_UEBERHANG, &a.mUeberhangVorn, 0, 10, 3, 6);
    AddDoubleEdit(IDC_ANH_DEICHSEL, &a.mDeichsel, 0, 50, 3, 6);
    AddDoubleEdit(IDC_ANH_KUPPLUNG, &a.mKupplungAbstand, -10, 50, 3, 6);
    AddDoubleEdit(IDC_ANH_RADSTAND12, &a.mRadstand12, 0, 30, 3, 6);
    AddDoubleEdit(IDC_ANH_RADSTAND13, &a.mRadstand13, 0, 30, 3, 6);
    AddDoubleEdit(IDC_ANH_RADIUS_VORN, &a.mRadRadiusVorn, 0, 5, 3, 6);
    AddDoubleEdit(IDC_ANH_RADIUS_HINTEN, &a.mRadRadiusHinten, 0, 5, 3, 6);
    AddDoubleEdit(IDC_ANH_BREITE_VORN, &a.mRadBreiteVorn, 0, 5, 3, 6);
    AddDoubleEdit(IDC_ANH_BREITE_HINTEN, &a.mRadBreiteHinten, 0, 5, 3, 6);
    AddDoubleEdit(IDC_ANH_WINKEL_DEICHSEL, &a.mWinkelDeichsel, -360, 360, 1, 0);
    AddDoubleEdit(IDC_ANH_WINKEL_HAENGER, &a.mWinkelHaenger, -360, 360, 1, 0);
    AddDoubleEdit(IDC_ANH_SCHWERPUNKT, &a.mSchwerpunktRueck, -10, 100, 2, 6);
    AddDoubleEdit(IDC_ANH_DREHPUNKT, &a.mDrehpunktRueck, -10, 100, 2, 6);
}

void CAnhaengerDlg::LoadTrailer()
{
    mSpiegel = Record();
    mAchsenGelesen = mSpiegel.mAchse2 | (mSpiegel.mAchse3 << 1);
    SetCheck(IDC_ANH_ACHSE2, mSpiegel.mAchse2);
    SetCheck(IDC_ANH_ACHSE3, mSpiegel.mAchse3);
    for (UINT axle = 0; axle < 3; ++axle)
    {
        SetCheck(IDC_ANH_ZWILLING1 + axle, mSpiegel.mZwilling[axle]);
    }
    Enable(IDC_ANH_ACHSE3, mSpiegel.mAchse2);
    Enable(IDC_ANH_ZWILLING1 + 1, mSpiegel.mAchse2);
    Enable(IDC_ANH_ZWILLING1 + 2, mSpiegel.mAchse3);
}

void CAnhaengerDlg::StoreTrailer()
{
    Record() = mSpiegel;
    mKfz.m3DFitDone[mModus] = 0;
    if (mData != nullptr)
    {
        mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 0);
    }
}

void CAnhaengerDlg::CalcMasses()
{
    CAnhaengerDaten& a = mSpiegel;
    a.mIstMasse = a.mLeerMasse + a.mBeladung;
    a.mTraegheitsmoment =
        (a.mBreite * a.mBreite * kAnhaengerPlatte + a.mLaenge * a.mLaenge * kAnhaengerPlatte) * a.mIstMasse;
    if (a.mLeerMasse > a.mEesMasse)
    {
        a.mEesMasse = a.mLeerMasse;
    }
    for (UINT id : {IDC_ANH_EESMASSE, IDC_ANH_ISTMASSE, IDC_ANH_TRAEGHEIT})
    {
        Update(static_cast<int>(id));
    }
}

void CAnhaengerDlg::CalcPivot()
{
    CAnhaengerDaten& a = mSpiegel;
    if (!a.mAchse2)
    {
        a.mDrehpunktRueck = a.mAchse3 ? a.mRadstand13 : a.mDeichsel;
    }
    else if (a.mAchse3)
    {
        a.mDrehpunktRueck = a.mRadstand12 + (a.mRadstand13 - a.mRadstand12) * 0.5;
    }
    else
    {
        a.mDrehpunktRueck = a.mRadstand12;
    }
}

void CAnhaengerDlg::SetupWindow()
{
    CString caption;
    GetWindowText(caption);
    caption.Replace("%i", VehicleNumber(mFzg));
    SetWindowText(caption);
    LoadTrailer();
    for (UINT id = IDC_ANH_HERSTELLER; id < IDC_ANH_HERSTELLER + 3; ++id)
    {
        Item(id, EM_LIMITTEXT, 20);
    }
    Enable(IDC_ANH_ISTMASSE, FALSE);
    mSpiegel.mIstMasse = mSpiegel.mLeerMasse + mSpiegel.mBeladung;
    if (mModus == 0)
    {
        SetCheck(IDC_ANHAENGER, mKfz.mZweiterAnhaenger);
    }
    mBild = new CScalBmp(this, IDC_ANH_BILD, true);
    mBild->LoadBitmap(IDC_ANH_BILD);
    Show(IDC_ANHAENGER, mModus == 0);
    Show(IDC_ANHAENGER_DLG, mModus == 0);
    SetFzgFarben();
    OnUpdateDialog();
}

void CAnhaengerDlg::ShutDownWindow()
{
    CFzgDialog::ShutDownWindow();
}

void CAnhaengerDlg::OnUpdateDialog()
{
    CAnhaengerDaten& a = mSpiegel;
    if (a.mEesMasse < a.mLeerMasse)
    {
        a.mEesMasse = a.mLeerMasse;
    }
    const CString* texts[] = {&a.mHersteller, &a.mTyp, &a.mKennzeichen};
    for (UINT i = 0; i < 3; ++i)
    {
        SetText(static_cast<int>(IDC_ANH_HERSTELLER + i), *texts[i]);
    }
    SetCheck(IDC_ANH_ACHSE2, a.mAchse2);
    SetCheck(IDC_ANH_ACHSE3, a.mAchse3);
    for (UINT axle = 0; axle < 3; ++axle)
    {
        SetCheck(IDC_ANH_ZWILLING1 + axle, a.mZwilling[axle]);
    }
    a.mIstMasse = a.mLeerMasse + a.mBeladung;
    if (mModus == 0)
    {
        SetCheck(IDC_ANHAENGER, mKfz.mZweiterAnhaenger);
    }
    UpdateModelButtons();
    UpdateDialog();
}

void CAnhaengerDlg::ReadTexts()
{
    CString* texts[] = {&mSpiegel.mHersteller, &mSpiegel.mTyp, &mSpiegel.mKennzeichen};
    for (UINT i = 0; i < 3; ++i)
    {
        GetText(static_cast<int>(IDC_ANH_HERSTELLER + i), *texts[i]);
    }
}

void CAnhaengerDlg::OnReadDialog(int /*id*/)
{
    CAnhaengerDaten& a = mSpiegel;
    a.mAchse2 = GetCheck(IDC_ANH_ACHSE2);
    a.mAchse3 = GetCheck(IDC_ANH_ACHSE3);
    for (UINT axle = 0; axle < 3; ++axle)
    {
        a.mZwilling[axle] = GetCheck(IDC_ANH_ZWILLING1 + axle);
    }
    // The centre of gravity follows the axles when they change; a value typed for the same axles stays.
    const int axles = a.mAchse2 | (a.mAchse3 << 1);
    if (axles != mAchsenGelesen)
    {
        if (!a.mAchse2 && !a.mAchse3)
        {
            a.mSchwerpunktRueck = a.mDeichsel;
        }
        else if (a.mAchse2 && !a.mAchse3)
        {
            a.mSchwerpunktRueck = a.mRadstand12 / 2.0;
        }
        else
        {
            a.mSchwerpunktRueck = a.mRadstand12;
        }
        mAchsenGelesen = axles;
    }
    CalcPivot();
    PostMessage(UM_UPDATE_DIALOG, 0, 0);
}

void CAnhaengerDlg::OnValueChanged(int id, LPARAM /*flag*/)
{
    if (id != static_cast<int>(IDC_ANH_TRAEGHEIT))
    {
        CalcMasses();
    }
    // The pivot that a distance moves is stored with it, so that the document never holds one without the other.
    const bool pivot = id == static_cast<int>(IDC_ANH_RADSTAND12) || id == static_cast<int>(IDC_ANH_DEICHSEL) ||
                       id == static_cast<int>(IDC_ANH_RADSTAND13);
    if (pivot)
    {
        CalcPivot();
    }
    StoreTrailer();
    mData->SendBroadcastMessage(UM_GEODAT_CHANGED, static_cast<WPARAM>(mFzg), 0, HWND(nullptr));
    if (pivot)
    {
        OnUpdateDialog();
    }
}

void CAnhaengerDlg::AxleBox(UINT id)
{
    CAnhaengerDaten& a = mSpiegel;
    const int on = GetCheck(id);
    if (id == IDC_ANH_ACHSE2)
    {
        a.mAchse2 = on;
        if (on && a.mRadstand12 == 0.0)
        {
            a.mRadstand12 = a.mLaenge - 2.0 * a.mUeberhangVorn;
            if (a.mRadstand12 <= 0.0)
            {
                a.mRadstand12 = a.mRadRadiusHinten + a.mRadRadiusVorn + 0.1;
            }
        }
        else if (!on)
        {
            a.mRadstand12 = 0.0;
        }
        CalcPivot();
        Enable(IDC_ANH_ACHSE3, on);
        Enable(IDC_ANH_ZWILLING1 + 1, on);
        if (!on)
        {
            a.mAchse3 = 0;
        }
        SetCheck(IDC_ANH_ACHSE3, a.mAchse3);
    }
    else if (id == IDC_ANH_ACHSE3)
    {
        a.mAchse3 = on;
        if (on && a.mRadstand13 == 0.0)
        {
            a.mRadstand13 = 2.0 * a.mRadRadiusHinten + a.mRadstand12 + 0.1;
        }
        else if (!on)
        {
            a.mRadstand13 = 0.0;
        }
        CalcPivot();
        Enable(IDC_ANH_ZWILLING1 + 2, on);
    }
    else
    {
        a.mZwilling[id - IDC_ANH_ZWILLING1] = on;
    }
    SendMessage(UM_READ_DIALOG, 0, 0);
    SendMessage(UM_UPDATE_DIALOG, 0, 0);
}

BOOL CAnhaengerDlg::OnDlgCommand(UINT id, UINT code)
{
    if (code != BN_CLICKED)
    {
        return FALSE;
    }
    if (OnTrailerButton(id, 0))
    {
        return TRUE;
    }
    switch (id)
    {
    case IDC_ANH_ACHSE2:
    case IDC_ANH_ACHSE3:
    case IDC_ANH_ZWILLING1:
    case IDC_ANH_ZWILLING1 + 1:
    case IDC_ANH_ZWILLING1 + 2:
        AxleBox(id);
        break;
    case IDC_ANHAENGER:
        mKfz.mZweiterAnhaenger = GetCheck(IDC_ANHAENGER);
        break;
    default:
        return FALSE;
    }
    StoreTrailer();
    mData->SendBroadcastMessage(UM_GEODAT_CHANGED, static_cast<WPARAM>(mFzg), 0, HWND(nullptr));
    return FALSE; // the base sees every id
}

void CAnhaengerDlg::OnOkCommand()
{
    ReadTexts();
    StoreTrailer();
    if (mModus == 0)
    {
        mData->SendBroadcastMessage(UM_GEODAT_CHANGED, static_cast<WPARAM>(mFzg), 0, HWND(nullptr));
    }
    OnOK();
}

void CAnhaengerDlg::CopyTrailers(const CKfzDaten& from, CKfzDaten& to, bool withFlags)
{
    to.mAnhaenger[0] = from.mAnhaenger[0];
    to.mAnhaenger[1] = from.mAnhaenger[1];
    to.mZweiterAnhaenger = from.mZweiterAnhaenger;
    if (withFlags)
    {
        to.mAnhaengerFlag = from.mAnhaengerFlag;
    }
}

void CAnhaengerDlg::OnModel(bool model3D)
{
    ReadTexts();
    StoreTrailer();
    const CKfzDaten backup = mKfz;
    CString& path = model3D ? mSpiegel.mModellDatei : mSpiegel.mDxfDatei;
    COpenGraphicDlg dialog(model3D ? COpenGraphicDlg::TypeModel3D : COpenGraphicDlg::TypeOutline2D, "ANH", path, this,
                           mData, static_cast<int>(mFzg), 0, mModus);
    if (model3D)
    {
        OnReadDialog(0);
    }
    else
    {
        SendMessage(UM_READ_DIALOG, 0, 0);
    }
    mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 1);
    if (dialog.DoModal() != IDOK)
    {
        mKfz = backup;
        return;
    }
    path = dialog.GetPathName();
    Record() = mSpiegel;
    if (model3D)
    {
        mKfz.m3DFitDone[0] = mData->KfzDat(static_cast<int>(mFzg)).m3DFitDone[0];
        mKfz.m3DFitDone[1] = mData->KfzDat(static_cast<int>(mFzg)).m3DFitDone[1];
        mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 1);
        OnUpdateDialog();
        if (mData->m3DAktiv != 0)
        {
            mData->SendBroadcastMessage(UM_FZG_GEOMETRY_CHANGED, static_cast<WPARAM>(mFzg), 0, HWND(nullptr));
        }
    }
    else
    {
        mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 1); // the drawing, then the broadcast
    }
    UpdateModelButtons();
}

void CAnhaengerDlg::OnSecondTrailer()
{
    StoreTrailer();
    CAnhaengerDlg second(this, mData, static_cast<int>(mFzg), 1);
    second.SetArbeitskopie(mKfz);
    if (second.DoModal() != IDOK)
    {
        return;
    }
    mKfz = second.GetArbeitskopie();
    CalcMasses();
}
