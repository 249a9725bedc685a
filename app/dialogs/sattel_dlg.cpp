#include "app/dialogs/sattel_dlg.h"

#include "app/ids/kes_ids.h"
#include "platform/basilo/datenbank_dlg.h"
#include "platform/basilo/edit_double.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/scal_bmp.h"
#include "platform/kesmv/open_graphic_dlg.h"
#include "platform/mfc/dc.h"

#include <cmath>
#include <memory>
#include <string>

namespace
{
// The moment of inertia of the body as a plate of its length and width.
constexpr double kSattelPlatte = 0.083333;
// A tandem record whose towing-vehicle distance still holds the semi-trailer default gets the tandem's.
constexpr double kSattelZugVorgabe = 1.5;
constexpr double kTandemZugVorgabe = -0.1;

// clang-format off
constexpr CSattelDlg::Ids kSattelIds = {IDD_SATTEL, IDC_SATTEL_BILD, IDC_SATTEL_HERSTELLER, IDC_SATTEL_LEERMASSE,
    13084, 13086, 13085, 13087, IDC_SATTEL_LAENGE, 13079, 13229, IDC_SATTEL_FRONT, IDC_SATTEL_ZUG,
    IDC_SATTEL_MITTELACHSE, IDC_SATTEL_ACHSE12, 13095, 13082, 13096, 13097, IDC_SATTEL_DREHPUNKT,
    {IDC_SATTEL_ACHSE1, IDC_SATTEL_ACHSE2, IDC_SATTEL_ACHSE3}, {20212, 20211, 20213}};
constexpr CSattelDlg::Ids kTandemIds = {IDD_TANDEM, IDC_TANDEM_BILD, IDC_TANDEM_HERSTELLER, 13118, 13119, 13121,
    13120, 13122, IDC_TANDEM_LAENGE, 13114, 13228, IDC_TANDEM_FRONT, IDC_TANDEM_ZUG, 13116, 13115, 13130, 13117, 13131,
    13158, IDC_TANDEM_DREHPUNKT, {IDC_TANDEM_ACHSE1, 13128, 13129}, {20214, 20216, 20215}};
// clang-format on
} // namespace

CSattelDlg::CSattelDlg(CWnd* pParent, CKesData* pData, int n, int mode)
    : CSattelDlg(kSattelIds, false, pParent, pData, n, mode)
{
}

CSattelDlg::CSattelDlg(const Ids& ids, bool tandem, CWnd* pParent, CKesData* pData, int n, int mode)
    : CTrailerDialog(ids.dialog, pParent, pData, n, mode), mIds(ids), mTandem(tandem)
{
}

CTandemDlg::CTandemDlg(CWnd* pParent, CKesData* pData, int n, int mode)
    : CSattelDlg(kTandemIds, true, pParent, pData, n, mode)
{
}

void CSattelDlg::BuildObjects()
{
    CSattelDaten& s = mSpiegel;
    AddDoubleEdit(mIds.leer, &s.mLeerMasse, 0, 9999999, 0, 1);
    AddDoubleEdit(mIds.ist, &s.mIstMasse, 0, 9999999, 0, 1);
    AddDoubleEdit(mIds.ees, &s.mEesMasse, 0, 9999999, 0, 1);
    AddDoubleEdit(mIds.beladung, &s.mBeladung, 0, 9999999, 0, 1);
    AddDoubleEdit(mIds.traegheit, &s.mTraegheitsmoment, 0, 99999999, 0, 11);
    AddDoubleEdit(mIds.laenge, &s.mLaenge, 0, 50, 3, 6);
    AddDoubleEdit(mIds.breite, &s.mBreite, 0, 10, 3, 6);
    AddDoubleEdit(mIds.hoehe, &s.mHoehe, 0, 50, 3, 6);
    if (mTandem)
    {
        AddDoubleEdit(mIds.front, &mFrontAnzeige, -50, 50, 3, 6);
        AddDoubleEdit(mIds.zug, &mZugAnzeige, -50, 50, 3, 6);
    }
    else
    {
        AddDoubleEdit(mIds.front, &s.mFrontAbstand, 0, 50, 3, 6);
        // The kingpin distance stands apart in the second colour set, without the vehicle's colours.
        new CEditDouble(this, mIds.zug, &s.mZugAbstand, 0, 50, 3, 0.0, &KesCfg.mEditFarben2, nullptr, UnitType(6));
    }
    AddDoubleEdit(mIds.mittelachse, &s.mFrontMittelachse, 0, 50, 3, 6);
    AddDoubleEdit(mIds.achse12, &s.mAchse12, 0, 50, 3, 6);
    AddDoubleEdit(mIds.achse23, &s.mAchse23, 0, 50, 3, 6);
    AddDoubleEdit(mIds.spur, &s.mSpur, 0, 50, 3, 6);
    AddDoubleEdit(IDC_RAD_RADIUS_VORN, &s.mRadRadius, 0, 5, 3, 6);
    AddDoubleEdit(IDC_RAD_BREITE_VORN, &s.mRadBreite, 0, 5, 3, 6);
    AddDoubleEdit(mIds.winkel, &s.mWinkel, -360, 360, 1, 0);
    AddDoubleEdit(mIds.schwerpunkt, &s.mSchwerpunkt, 0, 100, 2, 6);
    AddDoubleEdit(mIds.drehpunkt, &s.mDrehpunkt, 0, 100, 2, 6);
}

void CSattelDlg::LoadTrailer()
{
    CSattelDaten& record = Record();
    if (mTandem)
    {
        record.mFrontAbstand = -std::fabs(record.mFrontAbstand);
        if (record.mZugAbstand == kSattelZugVorgabe)
        {
            record.mZugAbstand = kTandemZugVorgabe;
        }
        mFrontAnzeige = -record.mFrontAbstand;
        mZugAnzeige = -record.mZugAbstand;
    }
    else
    {
        record.mFrontAbstand = std::fabs(record.mFrontAbstand);
        record.mZugAbstand = std::fabs(record.mZugAbstand);
    }
    mSpiegel = record;
    for (int axle = 0; axle < 3; ++axle)
    {
        SetCheck(mIds.achse[axle], mSpiegel.mAchse[axle]);
        SetCheck(mIds.zwilling[axle], mSpiegel.mZwilling[axle]);
        Enable(static_cast<int>(mIds.zwilling[axle]), mSpiegel.mAchse[axle]);
    }
}

void CSattelDlg::StoreTrailer()
{
    Record() = mSpiegel;
    if (mData != nullptr)
    {
        mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 0);
    }
}

void CSattelDlg::CalcMasses()
{
    CSattelDaten& s = mSpiegel;
    s.mIstMasse = s.mLeerMasse + s.mBeladung;
    s.mTraegheitsmoment = (s.mBreite * s.mBreite * kSattelPlatte + s.mLaenge * s.mLaenge * kSattelPlatte) * s.mIstMasse;
    if (s.mLeerMasse > s.mEesMasse)
    {
        s.mEesMasse = s.mLeerMasse;
    }
    for (UINT id : {mIds.ees, mIds.ist, mIds.traegheit})
    {
        Update(static_cast<int>(id));
    }
    if (mTandem)
    {
        s.mFrontAbstand = -mFrontAnzeige;
        s.mZugAbstand = -mZugAnzeige;
    }
}

void CSattelDlg::CalcPivot()
{
    // The middle of the axles present, measured from the kingpin (coupling).
    CSattelDaten& s = mSpiegel;
    const double l = s.mFrontMittelachse - s.mFrontAbstand;
    const bool a1 = s.mAchse[0] != 0, a2 = s.mAchse[1] != 0, a3 = s.mAchse[2] != 0;
    if (a1 && !a3)
    {
        s.mDrehpunkt = l - s.mAchse12 * (a2 ? 0.5 : 1.0);
    }
    else if (!a1 && a3)
    {
        s.mDrehpunkt = l + s.mAchse23 * (a2 ? 0.5 : 1.0);
    }
    else
    {
        s.mDrehpunkt = l;
    }
}

void CSattelDlg::SetupWindow()
{
    CString caption;
    GetWindowText(caption);
    caption.Replace("%i", VehicleNumber(mFzg));
    SetWindowText(caption);
    LoadTrailer();
    mSpiegel.mIstMasse = mSpiegel.mLeerMasse + mSpiegel.mBeladung;
    if (mModus == 0)
    {
        SetCheck(IDC_ANHAENGER, mKfz.mZweiterSattel);
    }
    for (UINT id = mIds.texte; id < mIds.texte + 3; ++id)
    {
        Item(id, EM_LIMITTEXT, 20);
    }
    Enable(static_cast<int>(mIds.ist), FALSE);
    mBild = new CScalBmp(this, mIds.bild, true);
    mBild->LoadBitmap(mIds.bild);
    Show(IDC_ANHAENGER, mModus == 0);
    Show(IDC_ANHAENGER_DLG, mModus == 0);
    SetFzgFarben();
    OnUpdateDialog();
}

void CSattelDlg::OnUpdateDialog()
{
    CSattelDaten& s = mSpiegel;
    if (s.mEesMasse < s.mLeerMasse)
    {
        s.mEesMasse = s.mLeerMasse;
    }
    const CString* texts[] = {&s.mHersteller, &s.mTyp, &s.mKennzeichen};
    for (UINT i = 0; i < 3; ++i)
    {
        SetText(static_cast<int>(mIds.texte + i), *texts[i]);
    }
    for (int axle = 0; axle < 3; ++axle)
    {
        SetCheck(mIds.achse[axle], s.mAchse[axle]);
        SetCheck(mIds.zwilling[axle], s.mZwilling[axle]);
    }
    s.mIstMasse = s.mLeerMasse + s.mBeladung;
    if (mModus == 0)
    {
        SetCheck(IDC_ANHAENGER, mKfz.mZweiterSattel);
    }
    UpdateModelButtons();
    UpdateDialog();
}

void CSattelDlg::ReadTexts()
{
    CString* texts[] = {&mSpiegel.mHersteller, &mSpiegel.mTyp, &mSpiegel.mKennzeichen};
    for (UINT i = 0; i < 3; ++i)
    {
        GetText(static_cast<int>(mIds.texte + i), *texts[i]);
    }
}

void CSattelDlg::OnReadDialog(int /*id*/)
{
    for (int axle = 0; axle < 3; ++axle)
    {
        mSpiegel.mAchse[axle] = GetCheck(mIds.achse[axle]);
        mSpiegel.mZwilling[axle] = GetCheck(mIds.zwilling[axle]);
    }
    CalcPivot();
    PostMessage(UM_UPDATE_DIALOG, 0, 0);
}

void CSattelDlg::OnValueChanged(int id, LPARAM /*flag*/)
{
    if (id != static_cast<int>(mIds.traegheit))
    {
        CalcMasses();
    }
    // Stored before the broadcast, so that the views draw what was typed, and with the pivot that a distance moves.
    const bool pivot = id == static_cast<int>(mIds.mittelachse) || id == static_cast<int>(mIds.achse12) ||
                       id == static_cast<int>(mIds.achse23);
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

void CSattelDlg::IncValue(int id)
{
    OnValueChanged(id, 0);
}

BOOL CSattelDlg::OnDlgCommand(UINT id, UINT code)
{
    if (code != BN_CLICKED)
    {
        return FALSE;
    }
    for (int axle = 0; axle < 3; ++axle)
    {
        if (id == mIds.achse[axle])
        {
            mSpiegel.mAchse[axle] = GetCheck(id);
            Enable(static_cast<int>(mIds.zwilling[axle]), mSpiegel.mAchse[axle]);
            CalcPivot();
        }
        else if (id == mIds.zwilling[axle])
        {
            mSpiegel.mZwilling[axle] = GetCheck(id);
        }
        else
        {
            continue;
        }
        SendMessage(UM_READ_DIALOG, 0, 0);
        SendMessage(UM_UPDATE_DIALOG, 0, 0);
        StoreTrailer();
        mData->SendBroadcastMessage(UM_GEODAT_CHANGED, static_cast<WPARAM>(mFzg), 0, HWND(nullptr));
        return FALSE;
    }
    if (OnTrailerButton(id, mTandem ? 2 : 1))
    {
        return TRUE;
    }
    if (id == IDC_ANHAENGER)
    {
        mKfz.mZweiterSattel = GetCheck(IDC_ANHAENGER);
    }
    return FALSE;
}

void CSattelDlg::OnOkCommand()
{
    ReadTexts();
    StoreTrailer();
    if (!mTandem && mModus == 0)
    {
        mData->SendBroadcastMessage(UM_GEODAT_CHANGED, static_cast<WPARAM>(mFzg), 0, HWND(nullptr));
    }
    OnOK();
}

void CSattelDlg::CopyTrailers(const CKfzDaten& from, CKfzDaten& to, bool withFlags)
{
    to.mSattel[0] = from.mSattel[0];
    to.mSattel[1] = from.mSattel[1];
    to.mZweiterSattel = from.mZweiterSattel;
    if (withFlags)
    {
        to.mSattelFlag = from.mSattelFlag;
        to.mTandemFlag = from.mTandemFlag;
    }
}

void CSattelDlg::OnModel(bool model3D)
{
    ReadTexts();
    StoreTrailer();
    const CKfzDaten backup = mKfz;
    CString& path = model3D ? mSpiegel.mModellDatei : mSpiegel.mDxfDatei;
    COpenGraphicDlg dialog(model3D ? COpenGraphicDlg::TypeModel3D : COpenGraphicDlg::TypeOutline2D, "SAT", path, this,
                           mData, static_cast<int>(mFzg), 0, mTandem ? 0 : mModus);
    mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 0);
    SendMessage(UM_READ_DIALOG, 0, 0);
    if (dialog.DoModal() != IDOK)
    {
        mKfz = backup;
        return;
    }
    path = dialog.GetPathName();
    Record() = mSpiegel;
    mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 1);
    if (model3D && (mTandem || KesCfg.mGeoDlg != nullptr))
    {
        OnUpdateDialog();
        if (mData->m3DAktiv != 0)
        {
            mData->SendBroadcastMessage(UM_FZG_GEOMETRY_CHANGED, static_cast<WPARAM>(mFzg), 0, HWND(nullptr));
        }
        mData->m3DNeuAufbau[mFzg] = 1;
    }
    UpdateModelButtons();
}

void CSattelDlg::OnSecondTrailer()
{
    StoreTrailer();
    std::unique_ptr<CSattelDlg> second;
    if (mTandem)
    {
        second = std::make_unique<CTandemDlg>(this, mData, static_cast<int>(mFzg), 1);
    }
    else
    {
        second = std::make_unique<CSattelDlg>(this, mData, static_cast<int>(mFzg), 1);
    }
    second->SetArbeitskopie(mKfz);
    if (second->DoModal() != IDOK)
    {
        return;
    }
    mKfz = second->GetArbeitskopie();
    CalcMasses();
}
