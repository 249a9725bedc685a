#include "app/dialogs/fzg_geometrie.h"

#include "app/dialogs/anhaenger_dlg.h"
#include "app/dialogs/dialog_layout.h"
#include "app/dialogs/dimension_dlg.h"
#include "app/dialogs/dxf_contour_fit.h"
#include "app/dialogs/fdyn_dat_dlg.h"
#include "app/dialogs/lkw_dlg.h"
#include "app/dialogs/sattel_dlg.h"
#include "app/dialogs/single_dialog.h"
#include "app/dialogs/vehicle_views.h"
#include "app/ids/kes_ids.h"
#include "platform/basilo/datenbank_dlg.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/fzg_combo.h"
#include "platform/basilo/fzg_datenbank.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_file_dialog.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/scal_bmp.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/kesmv/mv_dxf.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_view.h"
#include "platform/kesmv/open_graphic_dlg.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/mdi_frame_wnd.h"
#include "platform/mfc/win_app.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <memory>

CFzgGeometrie* CFzgGeometrie::sInstance = nullptr;

namespace
{
constexpr UINT kKindCombo = IDC_GEO_ART;
constexpr UINT kTextIds[] = {IDC_GEO_NAME, IDC_GEO_HERSTELLER, IDC_GEO_TYP, IDC_GEO_KENNZEICHEN, IDC_GEO_FREITEXT};
constexpr int kTextLimits[] = {30, 20, 20, 20, 0};

// Controls whose visibility depends on the kind (shown first, then hidden per kind).
const std::initializer_list<UINT> kKindControls = {IDC_GEO_DREHPUNKT,
                                                   IDC_GEO_UEBERHANG,
                                                   IDC_GEO_FAHRER,
                                                   IDC_GEO_BEIFAHRER,
                                                   IDC_GEO_HINTEN_LINKS,
                                                   IDC_GEO_HINTEN_MITTE,
                                                   IDC_GEO_HINTEN_RECHTS,
                                                   IDC_GEO_BELADUNG,
                                                   IDC_GEO_LADUNG_ABSTAND,
                                                   IDC_GEO_SPUR_VORN,
                                                   IDC_GEO_SPUR_HINTEN,
                                                   IDC_RADSTAND,
                                                   IDC_RADSTAND2,
                                                   IDC_GEO_REIBUNG,
                                                   IDC_RAD_RADIUS_VORN,
                                                   IDC_RAD_BREITE_VORN,
                                                   IDC_GEO_RADIUS_ACHSE2,
                                                   IDC_GEO_BREITE_ACHSE2,
                                                   IDC_GEO_RADIUS_ACHSE3,
                                                   IDC_GEO_BREITE_ACHSE3,
                                                   IDC_GEO_LENKUEBERSETZUNG,
                                                   IDC_GEO_WENDEKREIS,
                                                   IDC_GEO_ECKKORREKTUR,
                                                   IDC_GEO_REIFEN,
                                                   IDC_GEO_LKW};
// Kind names when the language library has none.
const char* const kArtNamen[CKfzDaten::AnzahlArten] = {"Pkw",
                                                       "Lkw",
                                                       "Lkw-Zug",
                                                       "Sattelschlepper",
                                                       "Fußgänger",
                                                       "Fahrrad",
                                                       "Motorroller",
                                                       "Motorrad",
                                                       "Bus",
                                                       "Traktor",
                                                       "Nutzfahrzeug",
                                                       "Sonderfahrzeug",
                                                       "Straßenbahn",
                                                       "Kleinbus",
                                                       "Festes Hindernis",
                                                       "Fahrzeug",
                                                       "Gelenkbus",
                                                       "Baum",
                                                       "Gabelstapler",
                                                       "Leitplanke",
                                                       "Doppel-Gelenk-Bus",
                                                       "Doppel-Gelenk-Tram",
                                                       "Tier",
                                                       "Roller | Scooter",
                                                       "Seniorenmobil"};
} // namespace

CFzgGeometrie::CFzgGeometrie(CKesData* pData, int n) : CFzgDialog(kIDD, AfxGetMainWnd(), pData, n)
{
    mOption = 1;
}

CFzgGeometrie::~CFzgGeometrie()
{
    if (sInstance == this)
    {
        sInstance = nullptr;
    }
}

void CFzgGeometrie::Open(int n, CKesData* pData)
{
    CreateOrShow(pData, n);
}

CFzgGeometrie* CFzgGeometrie::CreateOrShow(CKesData* pData, int n)
{
    return OpenSingleDialog(sInstance, pData, n);
}

void CFzgGeometrie::BuildObjects()
{
    CKfzDaten& k = mKfz;
    new CFzgCombo(this, kIdFzgCombo, 1, &mFzg, 0, &KesCfg.mEditFarben, &mMapColors);
    AddDoubleEdit(IDC_GEO_LAENGE, &k.mLaenge, 0, 100, 3, 6);
    AddDoubleEdit(IDC_GEO_BREITE, &k.mBreite, 0, 100, 3, 6);
    AddDoubleEdit(IDC_RADSTAND, &k.mRadstand, 0, 100, 3, 6);
    AddDoubleEdit(IDC_GEO_DREHPUNKT, &k.mDrehpunktAbstand, 0, 100, 3, 6);
    AddDoubleEdit(IDC_RADSTAND2, &k.mAchsabstand2, 0, 100, 3, 6);
    AddDoubleEdit(IDC_GEO_UEBERHANG, &k.mUeberhangVorn, -10, 100, 3, 6);
    AddDoubleEdit(IDC_GEO_SPUR_VORN, &mAchsWerte[0], 0, 100, 3, 6);
    AddDoubleEdit(IDC_GEO_SPUR_HINTEN, &mAchsWerte[1], 0, 100, 3, 6);
    AddDoubleEdit(IDC_GEO_LEERMASSE, &k.mLeerMasse, 0, 99999999, 0, 1);
    AddDoubleEdit(IDC_GEO_EES_MASSE, &k.mEesMasse, 0, 99999999, 0, 1);
    AddDoubleEdit(IDC_GEO_ZUSATZMASSE, &k.mZusatzMasse, 0, 99999999, 0, 1);
    AddDoubleEdit(IDC_GEO_GESAMTMASSE, &k.mGesamtMasse, 0, 99999999, 0, 1);
    AddDoubleEdit(IDC_GEO_LENKUEBERSETZUNG, &k.mLenkuebersetzung, 0, 100, 0, 0);
    AddDoubleEdit(IDC_GEO_REIBUNG, &k.mReibVerhaeltnis, 0, 2, 2, 0);
    for (int i = 0; i < 5; ++i)
    {
        AddDoubleEdit(static_cast<UINT>(IDC_GEO_FAHRER + i), &k.mZuladung[i], 0, 9999999, 0, 1);
    }
    AddDoubleEdit(IDC_GEO_BELADUNG, &k.mZuladung[5], 0, 99999999, 0, 1);
    AddDoubleEdit(IDC_GEO_LADUNG_ABSTAND, &k.mLadungAbstand, 0, 100, 2, 6);
    AddDoubleEdit(IDC_GEO_DACHLAST, &k.mDachlast, 0, 9999999, 0, 1);
    AddDoubleEdit(IDC_GEO_DACHLAST_HOEHE, &k.mDachlastHoehe, 0, 10, 2, 6);
    AddDoubleEdit(IDC_GEO_SCHWERPUNKT, &k.mSchwerpunktAbstand, 0, 25, 3, 6);
    AddDoubleEdit(IDC_GEO_SCHWERPUNKT_HOEHE, &k.mSchwerpunktHoehe, 0, 10, 2, 6);
    AddDoubleEdit(IDC_GEO_WEITERE_LAENGE, &k.mWeitereLaenge, 0, 10, 3, 6);
    AddDoubleEdit(IDC_GEO_WENDEKREIS, &k.mWendekreis, 0, 100, 2, 6);
    AddDoubleEdit(IDC_GEO_ECKKORREKTUR, &k.mEckKorrektur, 0, 100, 2, 6);
    AddDoubleEdit(IDC_RAD_RADIUS_VORN, &mAchsWerte[2], 0, 10, 3, 6);
    AddDoubleEdit(IDC_RAD_BREITE_VORN, &mAchsWerte[4], 0, 10, 3, 6);
    AddDoubleEdit(IDC_GEO_RADIUS_ACHSE2, &mAchsWerte[3], 0, 10, 3, 6);
    AddDoubleEdit(IDC_GEO_BREITE_ACHSE2, &mAchsWerte[5], 0, 10, 3, 6);
    AddDoubleEdit(IDC_GEO_RADIUS_ACHSE3, &k.mRadRadius3, 0, 10, 3, 6);
    AddDoubleEdit(IDC_GEO_BREITE_ACHSE3, &k.mRadBreite3, 0, 10, 3, 6);
    AddDoubleEdit(IDC_GEO_MASSE_ZUG, &k.mGesMasseZug, 0, 99999999, 0, 1);
    for (int i = 0; i < 3; ++i)
    {
        AddDoubleEdit(static_cast<UINT>(IDC_GEO_SCHWERPUNKT_BELADEN + i), &k.mSchwerpunktBeladen[i], -100, 100, 2, 6);
    }
    AddDoubleEdit(IDC_GEO_TRAEGHEIT, &k.mTraegheitsmoment, 0, 9999999999.0, 0, 11);
    AddDoubleEdit(IDC_GEO_TRAEGHEIT_LAENGS, &k.mTraegheit2[0], 0, 9999999999.0, 0, 11);
    AddDoubleEdit(IDC_GEO_TRAEGHEIT_QUER, &k.mTraegheit2[1], 0, 9999999999.0, 0, 11);
}

void CFzgGeometrie::AxleValuesFromData()
{
    const bool forklift = mKfz.mFzgArt == CKfzDaten::Gabelstapler;
    const double front[3] = {mKfz.mSpurVorn, mKfz.mRadRadiusVorn, mKfz.mRadBreiteVorn};
    const double rear[3] = {mKfz.mSpurHinten, mKfz.mRadRadiusHinten, mKfz.mRadBreiteHinten};
    for (int i = 0; i < 3; ++i)
    {
        mAchsWerte[2 * i] = forklift ? rear[i] : front[i];
        mAchsWerte[2 * i + 1] = forklift ? front[i] : rear[i];
    }
}

void CFzgGeometrie::AxleValuesToData()
{
    const bool forklift = mKfz.mFzgArt == CKfzDaten::Gabelstapler;
    double* front[3] = {&mKfz.mSpurVorn, &mKfz.mRadRadiusVorn, &mKfz.mRadBreiteVorn};
    double* rear[3] = {&mKfz.mSpurHinten, &mKfz.mRadRadiusHinten, &mKfz.mRadBreiteHinten};
    for (int i = 0; i < 3; ++i)
    {
        *(forklift ? rear[i] : front[i]) = mAchsWerte[2 * i];
        *(forklift ? front[i] : rear[i]) = mAchsWerte[2 * i + 1];
    }
}

namespace
{
// The vehicle selected in the document's active scene view: a vehicle object gives its number, a path line the number
// of its first vehicle object; -1 without a scene view of this document or such a selection.
int SelectedVehicle(const CKesData* data)
{
    auto* main = DYNAMIC_DOWNCAST(CMDIFrameWnd, AfxGetMainWnd());
    CMDIChildWnd* child = main ? main->MDIGetActive() : nullptr;
    auto* view = child ? DYNAMIC_DOWNCAST(CMvView, child->GetActiveView()) : nullptr;
    if (!view || view->GetKesData() != data)
    {
        return -1;
    }
    CMvObject* selected = view->GetSingleSelection();
    if (const auto* line = DYNAMIC_DOWNCAST(CFahrlinie, selected))
    {
        selected = nullptr;
        for (int c = 0; c < line->GetChildCount() && !selected; ++c)
        {
            if (line->GetChild(c)->IsKindOf(RUNTIME_CLASS(CMvFzg)))
            {
                selected = line->GetChild(c);
            }
        }
    }
    const auto* fzg = DYNAMIC_DOWNCAST(CMvFzg, selected);
    return fzg ? fzg->GetFzgNr() : -1;
}
} // namespace

void CFzgGeometrie::SetupWindow()
{
    // Vehicle 1 (and an index out of range) is the vehicle selected in the scene, else vehicle 1.
    if (mFzg < 1 || mFzg >= CKesData::kFahrzeuge)
    {
        const int selected = SelectedVehicle(mData);
        mFzg = selected >= 0 && selected < CKesData::kFahrzeuge ? selected : 0;
    }
    mKfz = mData->KfzDat(static_cast<int>(mFzg));
    mSchnappschuss = mKfz;
    mGeladenVon = static_cast<int>(mFzg);
    mAntwort = -1;
    AxleValuesFromData();
    SetFzgFarben();
    for (int i = 0; i < 4; ++i)
    {
        Item(kTextIds[i], EM_LIMITTEXT, static_cast<WPARAM>(kTextLimits[i]));
    }
    mKfz.mEesMasse = std::max(mKfz.mEesMasse, mKfz.mLeerMasse);
    mKfz.mGesamtMasse = std::max(mKfz.mGesamtMasse, mKfz.mLeerMasse);
    mKfz.mHerstellerBekannt = mKfz.mHersteller.IsEmpty() ? 0 : 1;
    mBild = new CScalBmp(this, 203, true);
    mReifenBild = new CScalBmp(this, IDC_GEO_REIFEN, true);
    mReifenBild->LoadBitmap(370);
    if (!mKfz.mSchwerpunktGesetzt)
    {
        mKfz.CalcDefaultSchwerpunkt();
    }
    Item(kKindCombo, CB_RESETCONTENT);
    for (int kind = 0; kind < CKfzDaten::AnzahlArten; ++kind)
    {
        const CString name = LoadText(IDS_FZG_ART + static_cast<UINT>(kind), kArtNamen[kind]);
        Item(kKindCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.GetString()));
    }
    PostMessage(UM_UPDATE_DIALOG, 0, 0);
    KesCfg.mGeoDlg = this;
    mData->RegisterBroadcastWnd(this);
    if (mKfz != mSchnappschuss)
    {
        mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 0);
        mData->SendBroadcastMessage(UM_GEODAT_CHANGED, static_cast<WPARAM>(mFzg), 0, HWND(nullptr));
        mSchnappschuss = mKfz;
    }
    mScroller.Init(*this);
    mScroller.FitToWorkArea(*this);
    mScroller.SetRanges(*this);
    ShowKindControls();
}

void CFzgGeometrie::ShutDownWindow()
{
    mData->UnregisterBroadcastWnd(this);
    if (KesCfg.mGeoDlg == this)
    {
        KesCfg.mGeoDlg = nullptr;
    }
    CFzgDialog::ShutDownWindow();
    delete mBild;
    delete mReifenBild;
    mBild = mReifenBild = nullptr;
}

void CFzgGeometrie::ShowCtl(UINT id, bool show)
{
    Show(id, show);
    for (UINT label : CDlgLayout::LabelsOf(kIDD, id))
    {
        Show(label, show);
    }
}

void CFzgGeometrie::ShowKindControls()
{
    for (UINT id : kKindControls)
    {
        ShowCtl(id, true);
    }
    for (UINT id = IDC_GEO_LABEL_ERSTES; id <= IDC_GEO_LABEL_LETZTES; ++id)
    {
        Show(id, true);
    }
    for (UINT id : {IDC_GEO_LABEL_ZWEIRAD, IDC_GEO_LABEL_ZWEIRAD + 1, IDC_GEO_FUSSGAENGER, IDC_GEO_FUSSGAENGER + 1,
                    IDC_GEO_FUSSGAENGER + 2, IDC_GEO_TIER, IDC_GEO_TIER + 1, IDC_GEO_TIER + 2, IDC_GEO_TIER + 3})
    {
        Show(id, false);
    }
    ShowCtl(IDC_GEO_WEITERE_LAENGE, false);
    auto hide = [&](std::initializer_list<UINT> ids)
    {
        for (UINT id : ids)
        {
            ShowCtl(id, false);
        }
    };
    auto hideRange = [&](UINT first, UINT last)
    {
        for (UINT id = first; id <= last; ++id)
        {
            ShowCtl(id, false);
        }
    };
    auto carLike = [&]
    {
        hide({IDC_RADSTAND2, IDC_GEO_RADIUS_ACHSE3, IDC_GEO_BREITE_ACHSE3, IDC_GEO_LKW, IDC_GEO_LABEL_ERSTES + 4,
              IDC_GEO_LABEL_ERSTES + 5, IDC_GEO_LABEL_ERSTES + 16, IDC_GEO_LABEL_ERSTES + 17, IDC_GEO_LABEL_ERSTES + 18,
              IDC_GEO_LABEL_ERSTES + 19});
    };
    auto twoWheeler = [&](bool keepTrack)
    {
        hide({IDC_GEO_BEIFAHRER, IDC_GEO_HINTEN_MITTE, IDC_GEO_HINTEN_RECHTS, IDC_RADSTAND2, IDC_GEO_REIBUNG,
              IDC_GEO_RADIUS_ACHSE3, IDC_GEO_BREITE_ACHSE3, IDC_GEO_LENKUEBERSETZUNG, IDC_GEO_WENDEKREIS,
              IDC_GEO_ECKKORREKTUR, IDC_GEO_LKW, IDC_GEO_LABEL_ERSTES + 4, IDC_GEO_LABEL_ERSTES + 5});
        hideRange(IDC_GEO_LABEL_ERSTES + 16, IDC_GEO_LABEL_ERSTES + 19);
        hideRange(IDC_GEO_LABEL_ERSTES + 24, IDC_GEO_LABEL_ERSTES + 31);
        if (!keepTrack)
        {
            hide({IDC_GEO_SPUR_VORN, IDC_GEO_SPUR_HINTEN});
            hideRange(IDC_GEO_LABEL_ERSTES + 8, IDC_GEO_LABEL_ERSTES + 11);
        }
        ShowCtl(IDC_GEO_WEITERE_LAENGE, true);
        Show(IDC_GEO_LABEL_ZWEIRAD, true);
        Show(IDC_GEO_LABEL_ZWEIRAD + 1, true);
    };
    auto obstacle = [&]
    {
        for (UINT id : kKindControls)
        {
            ShowCtl(id, false);
        }
        hideRange(IDC_GEO_LABEL_ERSTES, IDC_GEO_LABEL_LETZTES);
    };
    UINT picture = 203;
    switch (mKfz.mFzgArt)
    {
    case CKfzDaten::Pkw:
    case CKfzDaten::Seniorenmobil:
        carLike();
        break;
    case CKfzDaten::Traktor:
        picture = 219;
        carLike();
        break;
    case CKfzDaten::Gabelstapler:
        picture = 221;
        carLike();
        hideRange(IDC_GEO_HINTEN_LINKS, IDC_GEO_HINTEN_RECHTS);
        break;
    case CKfzDaten::Lkw:
    case CKfzDaten::LkwZug:
    case CKfzDaten::Sattelschlepper:
    case CKfzDaten::Nutzfahrzeug:
    case CKfzDaten::Sonderfahrzeug:
    case CKfzDaten::Fahrzeug:
        picture = 215;
        hideRange(IDC_GEO_HINTEN_LINKS, IDC_GEO_HINTEN_RECHTS);
        break;
    case CKfzDaten::Bus:
    case CKfzDaten::Strassenbahn:
    case CKfzDaten::Gelenkbus:
    case CKfzDaten::DoppelGelenkBus:
    case CKfzDaten::DoppelGelenkTram:
        picture = 220;
        hideRange(IDC_GEO_HINTEN_LINKS, IDC_GEO_HINTEN_RECHTS);
        break;
    case CKfzDaten::Kleinbus:
        picture = 215;
        break;
    case CKfzDaten::Fahrrad:
    case CKfzDaten::Motorroller:
    case CKfzDaten::RollerScooter:
        picture = 217;
        twoWheeler(false);
        break;
    case CKfzDaten::Motorrad:
        picture = 217;
        twoWheeler(true);
        break;
    case CKfzDaten::FestesHindernis:
    case CKfzDaten::Baum:
    case CKfzDaten::Leitplanke:
        picture = 218;
        obstacle();
        break;
    case CKfzDaten::Fussgaenger:
        picture = 216;
        obstacle();
        for (UINT id = IDC_GEO_FUSSGAENGER; id <= IDC_GEO_FUSSGAENGER + 2; ++id)
        {
            Show(id, true);
        }
        break;
    case CKfzDaten::Tier:
        picture = 222;
        obstacle();
        for (UINT id = IDC_GEO_TIER; id <= IDC_GEO_TIER + 3; ++id)
        {
            Show(id, true);
        }
        break;
    default:
        return;
    }
    if (mBild != nullptr)
    {
        mBild->LoadBitmap(picture);
    }
}

void CFzgGeometrie::MassUpdate()
{
    mKfz.GesMasseUpdate();
    for (int id : {IDC_GEO_GESAMTMASSE, IDC_GEO_TRAEGHEIT, IDC_GEO_MASSE_ZUG, IDC_GEO_SCHWERPUNKT_BELADEN,
                   IDC_GEO_SCHWERPUNKT_BELADEN + 1, IDC_GEO_SCHWERPUNKT_BELADEN + 2})
    {
        Update(id);
    }
}

void CFzgGeometrie::OnUpdateDialog()
{
    mKfz.mEesMasse = std::max(mKfz.mEesMasse, mKfz.mLeerMasse);
    SetFzgCaption(LoadText(IDS_UNFALLBETEILIGTER, "Unfallbeteiligter"));
    const CString* texts[] = {&mKfz.mName, &mKfz.mHersteller, &mKfz.mTyp, &mKfz.mKennzeichen, &mKfz.mFreiText};
    for (int i = 0; i < 5; ++i)
    {
        SetText(static_cast<int>(kTextIds[i]), *texts[i]);
    }
    UpdateNachbarButtons();
    ChangeProtection(IDC_GEO_GESAMTMASSE, TRUE);
    Item(kKindCombo, CB_SETCURSEL, static_cast<WPARAM>(mKfz.mFzgArt));
    // Pedestrians, obstacles and animals have no axles to check.
    const int kind = mKfz.mFzgArt;
    if (kind != CKfzDaten::Fussgaenger && kind != CKfzDaten::Tier && !mKfz.IsHindernis())
    {
        if (!(mKfz.mSchwerpunktAbstand > 0.0))
        {
            FehlerMeldung(this, 1108);
        }
        if (!(mKfz.mRadstand > 0.0))
        {
            FehlerMeldung(this, 1107);
        }
        if (!(mKfz.mUeberhangVorn > 0.0) && !mKfz.IsZweirad())
        {
            FehlerMeldung(this, 1109);
        }
    }
    SetCheck(IDC_ANHAENGER, mKfz.mAnhaengerFlag);
    SetCheck(IDC_SATTEL, mKfz.mSattelFlag);
    SetCheck(IDC_TANDEM, mKfz.mTandemFlag);
    const bool towing = mKfz.mAnhaengerFlag || mKfz.mSattelFlag || mKfz.mTandemFlag;
    ShowCtl(IDC_GEO_MASSE_ZUG, towing);
    for (UINT id = IDC_GEO_FUSSGAENGER; id <= IDC_GEO_FUSSGAENGER + 2; ++id)
    {
        SetCheck(id, mKfz.mFussgaengerOption == static_cast<int>(id - IDC_GEO_FUSSGAENGER));
    }
    for (UINT id = IDC_GEO_TIER; id <= IDC_GEO_TIER + 3; ++id)
    {
        SetCheck(id, mKfz.mTierOption == static_cast<int>(id - IDC_GEO_TIER));
    }
    EnableModelButtons();
    UpdateDialog();
}

void CFzgGeometrie::OnReadDialog(int id)
{
    CString* texts[] = {&mKfz.mName, &mKfz.mHersteller, &mKfz.mTyp, &mKfz.mKennzeichen, &mKfz.mFreiText};
    for (int i = 0; i < 5; ++i)
    {
        if (id == 0 || id == static_cast<int>(kTextIds[i]))
        {
            GetText(static_cast<int>(kTextIds[i]), *texts[i]);
        }
    }
    // A kind chosen in the combo without its notification is a change of kind all the same (the change reads the
    // dialog again, when the kind already agrees).
    if ((id == 0 || id == static_cast<int>(kKindCombo)) && GetSafeHwnd())
    {
        const int kind = static_cast<int>(Item(kKindCombo, CB_GETCURSEL));
        if (kind >= 0 && kind != mKfz.mFzgArt)
        {
            KindChanged();
        }
    }
    if (id == 0 || id == IDC_ANHAENGER || id == IDC_SATTEL || id == IDC_TANDEM)
    {
        mKfz.mAnhaengerFlag = GetCheck(IDC_ANHAENGER);
        mKfz.mSattelFlag = GetCheck(IDC_SATTEL);
        mKfz.mTandemFlag = GetCheck(IDC_TANDEM);
        // The boxes exclude each other (the box handler clears the other two first).
        if (mKfz.mTandemFlag)
        {
            LoadTowedDefaults(true, false);
        }
        else if (mKfz.mSattelFlag)
        {
            LoadTowedDefaults(false, false);
        }
    }
    CFzgDialog::OnReadDialog(id);
}

void CFzgGeometrie::OnValueChanged(int changed, LPARAM flag)
{
    const UINT id = static_cast<UINT>(changed);
    mKfz.mGeaendert = flag != 0 ? 1 : 0;
    const CKfzDaten& k = mKfz;
    if (id == IDC_GEO_LAENGE)
    {
        if (k.IsHindernis())
        {
            mKfz.mDrehpunktAbstand = mKfz.mRadstand = mKfz.mLaenge;
            mKfz.mUeberhangVorn = 0.0;
            mKfz.mSchwerpunktAbstand = mKfz.mLaenge / 2.0;
            UpdateDialog();
            MassUpdate();
        }
        mKfz.mLaenge2 = mKfz.mLaenge;
        mKfz.mHerstellerBekannt = 0;
        mKfz.Init_KP_Umrisse(true, true);
    }
    else if (id == IDC_GEO_TRAEGHEIT)
    {
        mKfz.mTraegheitGegeben = mKfz.mTraegheitsmoment > 0.0 ? 1 : 0;
        if (!mKfz.mTraegheitGegeben)
        {
            MassUpdate();
        }
    }
    else if (id == IDC_GEO_LEERMASSE)
    {
        mKfz.mEesMasse = std::max(mKfz.mEesMasse, mKfz.mLeerMasse);
        Update(IDC_GEO_EES_MASSE);
        MassUpdate();
        mKfz.mHerstellerBekannt = 0;
        mKfz.Init_KP_Umrisse(true, true);
    }
    else if (id >= IDC_GEO_LAENGE && id <= IDC_GEO_SCHWERPUNKT_HOEHE)
    {
        MassUpdate();
        mKfz.mHerstellerBekannt = 0;
        if (id == IDC_GEO_BREITE)
        {
            mKfz.mBreite2 = mKfz.mBreite;
        }
        mKfz.Init_KP_Umrisse(true, true);
    }
    if (mKfz.mSchwerpunktGesetzt && ((id >= IDC_GEO_FAHRER && id <= IDC_GEO_BELADUNG) || id == IDC_GEO_SCHWERPUNKT ||
                                     id == IDC_GEO_DACHLAST || id == IDC_GEO_SCHWERPUNKT_HOEHE))
    {
        mKfz.CalcDefaultSchwerpunkt();
        UpdateDialog();
    }
    if (id == IDC_RADSTAND)
    {
        mKfz.mDrehpunktAbstand = mKfz.mRadstand;
        Update(IDC_GEO_DREHPUNKT);
    }
    if (id == IDC_RADSTAND || id == IDC_GEO_LEERMASSE || id == IDC_GEO_LAENGE || id >= IDC_GEO_SCHWERPUNKT)
    {
        bool zeroRate = false;
        for (double& rate : mKfz.mFeder)
        {
            if (std::fabs(rate) < 1e-9)
            {
                rate = 0.0;
                zeroRate = true;
            }
        }
        if (zeroRate)
        {
            mKfz.Reifen_RollRate_Init();
        }
        else
        {
            if (mAntwort == -1 || mAntwort == 6)
            {
                mAntwort = FehlerMeldung(this, 1105);
                // The question took the focus; the user goes on in the field they edited.
                if (CWnd* edited = GetDlgItem(static_cast<int>(id)))
                {
                    edited->SetFocus();
                }
            }
            if (mAntwort == 4 || mAntwort == 6)
            {
                mKfz.Reifen_RollRate_Init();
            }
        }
    }
    if (id == IDC_GEO_SPUR_VORN || id == IDC_GEO_SPUR_HINTEN ||
        (id >= IDC_RAD_RADIUS_VORN && id <= IDC_GEO_BREITE_ACHSE2))
    {
        AxleValuesToData();
    }
    if (id == static_cast<int>(kIdFzgCombo))
    {
        // The combo already holds the new index: store the vehicle left and load the chosen one.
        const int chosen = static_cast<int>(mFzg);
        mFzg = mGeladenVon;
        SchalteZu(chosen, false);
        return;
    }
    if (std::fabs(mKfz.mLeerMasse) < 1e-9)
    {
        const CString number = CString(std::to_string(mFzg + 1).c_str());
        FehlerMeldung(this, kMeldungKeineLeermasse, number);
    }
    if (id >= IDC_GEO_SCHWERPUNKT_BELADEN && id <= IDC_GEO_SCHWERPUNKT_BELADEN + 2)
    {
        mKfz.mSchwerpunktGesetzt = 1;
    }
    if (id == IDC_GEO_DREHPUNKT || id == IDC_RADSTAND)
    {
        for (int i = 0; i <= 3; ++i)
        {
            mKfz.mRadFlags[i] = 0;
        }
    }
    if (id == IDC_GEO_SPUR_VORN)
    {
        for (int i : {0, 3, 8, 9})
        {
            mKfz.mRadFlags[i] = 0;
        }
    }
    if (id == IDC_GEO_SPUR_HINTEN)
    {
        for (int i : {1, 2, 5, 6, 7, 8})
        {
            mKfz.mRadFlags[i] = 0;
        }
    }
    if (id == IDC_RADSTAND2)
    {
        for (int i = 4; i <= 7; ++i)
        {
            mKfz.mRadFlags[i] = 0;
        }
    }
    // Wheels not placed by hand follow their axles.
    mKfz.CalculateDefaultWheelPos(-1, false);
    Zurueckschreiben();
    if (mKfz.IsZweirad())
    {
        Update3D();
    }
}

void CFzgGeometrie::SchalteZu(int m, bool select)
{
    OnReadDialog(0);
    AxleValuesToData();
    mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 1);
    mKfz.Init_KP_Umrisse(true, true);
    if (mKfz.IsZweirad())
    {
        Update3D();
    }
    const int left = static_cast<int>(mFzg);
    mFzg = m;
    mKfz = mData->KfzDat(m);
    if (select)
    {
        if (mKfz.mRadstand == 0.0)
        {
            mKfz.mRadstand = mKfz.mDrehpunktAbstand;
        }
        if (mKfz.mDrehpunktAbstand == 0.0)
        {
            mKfz.mDrehpunktAbstand = mKfz.mRadstand;
        }
    }
    mKfz.mHerstellerBekannt = mKfz.mHersteller.IsEmpty() ? 0 : 1;
    if (mKfz.mHerstellerBekannt)
    {
        mData->mAssistent.ContinueExternIfCurrPageIs(KesAssist::StepManufacturer, left, -1);
    }
    SetFzgFarben();
    mGeladenVon = m;
    mAntwort = -1;
    AxleValuesFromData();
    ShowKindControls();
    PostMessage(UM_UPDATE_DIALOG, 0, 0);
}

void CFzgGeometrie::KindChanged()
{
    const int kind = static_cast<int>(Item(kKindCombo, CB_GETCURSEL));
    const int old = mKfz.mFzgArt;
    if (kind < 0 || kind == old)
    {
        return;
    }
    mKfz.mFzgArt = kind;
    if (kind == 10 || kind == 11 || kind == 15)
    {
        return;
    }
    mData->m3DNeuAufbau[mFzg] = 1;
    ShowKindControls();
    auto trailerKind = [](int k) { return k == 2 || k == 3 || k == 20 || k == 21; };
    if (trailerKind(old) || trailerKind(kind))
    {
        mKfz.Default_Trailer_Vars();
    }
    mKfz.mSchwerpunktGesetzt = 0;
    mKfz.SwitchKfzArt(kind, *mData, static_cast<int>(mFzg), true);
    // The read below takes the trailer flags from their boxes: they show the new kind's flags first, so that a
    // trailer the old kind towed does not come back.
    SetCheck(IDC_ANHAENGER, mKfz.mAnhaengerFlag);
    SetCheck(IDC_SATTEL, mKfz.mSattelFlag);
    SetCheck(IDC_TANDEM, mKfz.mTandemFlag);
    AxleValuesFromData();
    const bool hasAxles = kind != 4 && kind != 22;
    for (int id : {IDC_GEO_DREHPUNKT, IDC_RADSTAND, IDC_RADSTAND2, IDC_GEO_UEBERHANG})
    {
        Enable(id, hasAxles ? TRUE : FALSE);
    }
    MassUpdate();
    SendMessage(UM_READ_DIALOG, 0, 0);
    SendMessage(UM_UPDATE_DIALOG, 0, 0);
    if (trailerKind(old))
    {
        VehicleViews().RemoveMovieTrailers(static_cast<int>(mFzg));
    }
    Zurueckschreiben();
    mData->mSichtLin.Init3DKameraVars(mFzg);
    Update3D();
    mData->mAssistent.ContinueExternIfCurrPageIs(KesAssist::StepVehicleKind, static_cast<int>(mFzg), -1);
}

void CFzgGeometrie::LoadTowedDefaults(bool tandem, bool viaButton)
{
    // The first semi-trailer record holds a tandem trailer (coupling ahead of the body, negative distances) or a
    // semi-trailer; a record of the other kind gets the typical values of the kind wanted.
    CSattelDaten& s = mKfz.mSattel[0];
    const double oldFront = s.mFrontAbstand;
    // The tandem set names the dimensions and axles only: masses, names and models stay the record's own.
    auto tandemSet = [](CSattelDaten& r)
    {
        r.mLaenge = 3.15, r.mBreite = 1.8, r.mHoehe = 2.34, r.mFrontAbstand = -1.15, r.mZugAbstand = -0.1;
        r.mFrontMittelachse = 1.86, r.mAchse12 = r.mAchse23 = 0.6, r.mSpur = 1.61, r.mRadRadius = 0.275;
        r.mRadBreite = 0.178, r.mSchwerpunkt = r.mDrehpunkt = 3.01;
        r.mAchse[0] = r.mAchse[1] = 1, r.mAchse[2] = 0;
    };
    if (tandem && oldFront > 0.0)
    {
        tandemSet(s);
        CSattelDaten& second = mKfz.mSattel[1];
        if (second.mFrontAbstand > 0.0)
        {
            tandemSet(second);
            second.mSchwerpunkt = second.mDrehpunkt = s.mFrontMittelachse - second.mFrontAbstand;
        }
    }
    else if (!tandem && oldFront < 0.0)
    {
        s.mLaenge = 13.62, s.mBreite = 2.55, s.mHoehe = 4.0, s.mFrontMittelachse = 9.32;
        s.mAchse12 = s.mAchse23 = 1.3, s.mSpur = 2.05, s.mRadRadius = 0.5, s.mRadBreite = 0.33;
        s.mZugAbstand = viaButton ? 1.8 : 1.3;
        if (viaButton)
        {
            s.mFrontAbstand = 1.5;
        }
        s.mSchwerpunkt = s.mDrehpunkt = viaButton ? 7.82 : 9.32 - oldFront;
        s.mAchse[0] = s.mAchse[1] = s.mAchse[2] = 1;
    }
}

void CFzgGeometrie::TrailerBox(UINT id)
{
    // The three boxes exclude each other.
    const int on = GetCheck(id);
    for (UINT box : {IDC_ANHAENGER, IDC_SATTEL, IDC_TANDEM})
    {
        SetCheck(box, box == id ? on : 0);
    }
    SendMessage(UM_READ_DIALOG, id, 0);
    MassUpdate();
    SendMessage(UM_UPDATE_DIALOG, 0, 0);
    mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 0);
    IVehicleViews& views = VehicleViews();
    if (views.HasMovieView() && views.Has3DView())
    {
        // The 3D view fits the towed units' models anew.
        mKfz.m3DFitDone[0] = mKfz.m3DFitDone[1] = 0;
        mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 0);
        views.Update3DFzg(static_cast<int>(mFzg), 2);
        views.Update3DFzg(static_cast<int>(mFzg), 1);
    }
    mData->SendBroadcastMessage(UM_GEODAT_CHANGED, static_cast<WPARAM>(mFzg), 0, HWND(nullptr));
    mKfz.Init_KP_Umrisse(true, true);
}

template <class Dialog> void CFzgGeometrie::TowedDialog()
{
    Dialog towed(this, mData, static_cast<int>(mFzg), 0);
    towed.SetArbeitskopie(mKfz);
    if (towed.DoModal() != IDOK)
    {
        return;
    }
    mKfz = towed.GetArbeitskopie();
    MassUpdate();
}

void CFzgGeometrie::CopyDialog()
{
    LONGLONG source = 0;
    LONGLONG target = 0;
    if (!ChooseCopy(source, target))
    {
        return;
    }
    mData->KfzDat(static_cast<int>(source)).Uebertragen(*mData, static_cast<int>(target), nullptr, 1);
    if (target != mFzg)
    {
        return;
    }
    mKfz = mData->KfzDat(static_cast<int>(mFzg));
    AxleValuesFromData();
    ShowKindControls();
    PostMessage(UM_UPDATE_DIALOG, 0, 0);
}

void CFzgGeometrie::DatabaseDialog()
{
    const CKfzDaten before = mKfz;
    SendMessage(UM_READ_DIALOG, 0, 0);
    mKfz.mHerstellerBekannt = 0;
    CHerstDlg database(this, mKfz, mData);
    if (database.DoModal() != IDOK)
    {
        mData->mAssistent.ContinueExternIfCurrPageIs(KesAssist::StepVehicleData, -1, -1);
        return;
    }
    TakeImport(before);
}

void CFzgGeometrie::TyreDialog()
{
    const CKfzDaten saved = mKfz;
    CDimensionDlg tyres(this, mData, static_cast<int>(mFzg));
    tyres.SetArbeitskopie(mKfz);
    if (tyres.DoModal() == IDOK)
    {
        mKfz = tyres.GetArbeitskopie();
    }
    else
    {
        mKfz.mRadRadiusVorn = saved.mRadRadiusVorn, mKfz.mRadRadiusHinten = saved.mRadRadiusHinten;
        mKfz.mRadBreiteVorn = saved.mRadBreiteVorn, mKfz.mRadBreiteHinten = saved.mRadBreiteHinten;
        mKfz.mRadRadius3 = saved.mRadRadius3, mKfz.mRadBreite3 = saved.mRadBreite3;
        for (int i = 0; i < 3; ++i)
        {
            mKfz.mReifenBreite[i] = saved.mReifenBreite[i];
            mKfz.mReifenVerh[i] = saved.mReifenVerh[i];
            mKfz.mFelge[i] = saved.mFelge[i];
        }
    }
    mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 0);
    AxleValuesFromData();
    UpdateDialog();
    mData->SendBroadcastMessage(UM_GEODAT_CHANGED, static_cast<WPARAM>(mFzg), 0, HWND(nullptr));
    if (mKfz.IsZweirad())
    {
        Update3D();
    }
}

void CFzgGeometrie::TruckDialog()
{
    CLKWDlg truck(this, mData, static_cast<int>(mFzg));
    truck.SetArbeitskopie(mKfz);
    if (truck.DoModal() != IDOK)
    {
        return;
    }
    // Wheels placed by hand stay only where their axle kept its distance.
    CKfzDaten& result = truck.GetArbeitskopie();
    auto clear = [&](double before, double after, std::initializer_list<int> records)
    {
        if (before != after)
        {
            for (int i : records)
            {
                result.mRadFlags[i] = 0;
            }
        }
    };
    clear(mKfz.mRadstand, result.mRadstand, {0, 1, 2, 3});
    clear(mKfz.mAchsabstand2, result.mAchsabstand2, {4, 5});
    clear(mKfz.mAchsabstand3, result.mAchsabstand3, {6, 7});
    clear(mKfz.mAchsabstand4, result.mAchsabstand4, {8, 9});
    result.CalculateDefaultWheelPos(-1, false);
    mKfz = result;
    mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 0);
    AxleValuesFromData();
    UpdateDialog();
    mData->SendBroadcastMessage(UM_GEODAT_CHANGED, static_cast<WPARAM>(mFzg), 0, HWND(nullptr));
}

void CFzgGeometrie::Defaults()
{
    const int n = static_cast<int>(mFzg);
    mKfz.DefaultGrundeingaben();
    mKfz.SetDefaultsForKfzArt(*mData, n);
    mKfz.RemoveZuladung();
    mKfz.SetCommonFdynDefaults();
    mKfz.DefaultSimulationsDat();
    mKfz.DefaultDXFVars();
    mKfz.Default_Trailer_Vars();
    mKfz.mUmrissMarke = 0;
    mKfz.FillDefaultKarosserie(mKfz.mFzgArt, false);
    mKfz.DefaultSekKolUmrisse();
    mKfz.CalculateDefaultWheelPos(-1, false);
    mKfz.mModellNummer = 0;
    DeleteOutline();
    Delete3DModel();
    AxleValuesFromData();
    ShowKindControls();
    Zurueckschreiben();
    mData->mSichtLin.Init3DKameraVars(n);
    SendMessage(UM_UPDATE_DIALOG, 0, 0);
}

void CFzgGeometrie::ChooseOutline()
{
    const int n = static_cast<int>(mFzg);
    const CKfzDaten copy = mKfz;
    mKfz.Uebertragen(*mData, n, nullptr, 0);
    COpenGraphicDlg dialog(COpenGraphicDlg::TypeOutline2D, "FZG", mKfz.mDxfDatei, this, mData, n, 0, 0);
    if (dialog.DoModal() != IDOK)
    {
        mKfz = copy;
        mKfz.Uebertragen(*mData, n, nullptr, 1);
        return;
    }
    // The drawing is measured in metres: its extent gives length and width, then the contour is fitted to it. It is
    // measured as the fit measures it (without its leading stray lines, across the body where outside mirrors widen
    // it, less the length correction), so that the fit places the body on exactly that size.
    auto dxf = std::make_unique<CMvDxf>(mData, "", dialog.GetPathName(), 1, 0);
    CMvDxf measured(nullptr, "", dialog.GetPathName(), 1, 0);
    measured.GetPath().DeleteLeadingLines();
    const MvRect extent = measured.GetMaxRect();
    const double length = extent.Width() - mKfz.mLaengenKorrektur;
    const double width = extent.Height() + DxfContourFit::MirrorCorrection(measured, mKfz);
    mKfz.mDxfDatei = dialog.GetPathName();
    if (dxf->IsValid() && !extent.IsEmpty() && length > 0.0 && width > 0.0)
    {
        mKfz.mLaenge = mKfz.mLaenge2 = length;
        mKfz.mBreite = mKfz.mBreite2 = width;
        if (mKfz.mFzgArt == CKfzDaten::FestesHindernis || mKfz.mFzgArt == CKfzDaten::Baum ||
            mKfz.mFzgArt == CKfzDaten::Leitplanke)
        {
            mKfz.mDrehpunktAbstand = mKfz.mRadstand = mKfz.mLaenge;
            mKfz.mUeberhangVorn = 0.0;
            mKfz.mSchwerpunktAbstand = mKfz.mLaenge / 2.0;
        }
        if (mKfz.IsZweirad())
        {
            DxfContourFit::FitTwoWheeler(mKfz, mKfz.mDxfDatei);
        }
        else
        {
            DxfContourFit::FitVehicle(mKfz, mKfz.mDxfDatei);
        }
        PlaceDrawingOnMovieFzg(std::move(dxf));
    }
    mKfz.Uebertragen(*mData, n, nullptr, 1);
    mKfz.Init_KP_Umrisse(true, true);
    UpdateDialog();
    EnableModelButtons();
    VehicleViews().RefreshMovie();
}

void CFzgGeometrie::PlaceDrawingOnMovieFzg(std::unique_ptr<CMvDxf> dxf)
{
    CMvFzg* fzg = VehicleViews().GetMovieFzg(static_cast<int>(mFzg));
    if (fzg == nullptr)
    {
        return;
    }
    // The scene vehicle's origin is the middle of its body, the outline's the middle of the wheelbase; both in
    // centimetres there.
    const double bodyMiddle = mKfz.mRadstand / 2.0 + mKfz.mUeberhangVorn - mKfz.mLaenge / 2.0;
    dxf->SetScale(mKfz.mUmrissSkalaX * 100.0, mKfz.mUmrissSkalaY * 100.0);
    dxf->SetOrigin(MvPoint{(mKfz.mUmrissUrsprungX - bodyMiddle) * 100.0, mKfz.mUmrissUrsprungY * 100.0});
    fzg->SetDxf(dxf.release());
}

void CFzgGeometrie::Choose3DModel()
{
    const int n = static_cast<int>(mFzg);
    const CKfzDaten copy = mKfz;
    mKfz.Uebertragen(*mData, n, nullptr, 0);
    COpenGraphicDlg dialog(COpenGraphicDlg::TypeModel3D, "FZG", mKfz.mModellDatei, this, mData, n, 0, 0);
    SendMessage(UM_READ_DIALOG, 0, 0);
    if (dialog.DoModal() != IDOK)
    {
        mKfz = copy;
        return;
    }
    mKfz.mModellNummer = mData->KfzDat(n).mModellNummer;
    mKfz.mModellDatei = dialog.GetPathName();
    mKfz.Uebertragen(*mData, n, nullptr, 1);
    mKfz.Init_KP_Umrisse(true, true);
    if (KesCfg.mGeoDlg == nullptr)
    {
        return;
    }
    UpdateDialog();
    if (mData->m3DAktiv != 0)
    {
        mData->SendBroadcastMessage(UM_FZG_GEOMETRY_CHANGED, static_cast<WPARAM>(n), 0, HWND(nullptr));
    }
    mData->m3DNeuAufbau[n] = 1;
    EnableModelButtons();
    Update3D();
}

void CFzgGeometrie::DeleteOutline()
{
    // The contour fitted to the drawing goes with it.
    mKfz.mDxfDatei.Empty();
    mKfz.FillDefaultKarosserie(mKfz.mFzgArt, false);
    if (CMvFzg* fzg = VehicleViews().GetMovieFzg(static_cast<int>(mFzg)))
    {
        mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 1);
        fzg->SetDxf(nullptr);
        fzg->InvalidateUmriss(true);
        VehicleViews().RefreshMovie();
    }
    EnableModelButtons();
}

void CFzgGeometrie::Delete3DModel()
{
    mKfz.mModellDatei.Empty();
    mKfz.mModellNummer = 0;
    EnableModelButtons();
}

void CFzgGeometrie::EnableModelButtons()
{
    const CMvFzg* fzg = VehicleViews().GetMovieFzg(static_cast<int>(mFzg));
    const bool outline = !mKfz.mDxfDatei.IsEmpty() || (fzg != nullptr && fzg->GetDxf() != nullptr);
    Enable(IDC_MODELL_2D_LOESCHEN, outline ? TRUE : FALSE);
    Enable(IDC_MODELL_3D_LOESCHEN, mKfz.mModellDatei.IsEmpty() ? FALSE : TRUE);
}

void CFzgGeometrie::Update3D()
{
    VehicleViews().Update3DTwoWheeler(static_cast<int>(mFzg));
}

BOOL CFzgGeometrie::ImportFromDatabase(int index)
{
    CFzgDatenbank db;
    db.Laden(CFzgDatenbank::GetFahrzeugOrdner());
    const CKfzDaten before = mKfz;
    SendMessage(UM_READ_DIALOG, 0, 0);
    mKfz.mHerstellerBekannt = 0;
    if (!db.Uebernehmen(index, mKfz))
    {
        return FALSE;
    }
    TakeImport(before);
    return TRUE;
}

void CFzgGeometrie::TakeImport(const CKfzDaten& before)
{
    const int n = static_cast<int>(mFzg);
    AxleValuesFromData();
    UpdateDialog();
    mData->mAssistent.ContinueExternIfCurrPageIs(KesAssist::StepVehicleData, n, -1);
    if (mKfz.mModellDatei != before.mModellDatei)
    {
        mKfz.mModellNummer = 0;
        SendMessage(UM_READ_DIALOG, 0, 0);
        AxleValuesToData();
        mKfz.Uebertragen(*mData, n, nullptr, 1);
        mKfz.Init_KP_Umrisse(true, false);
        mData->m3DNeuAufbau[n] = 1;
    }
    if (mKfz.mLeerMasse != before.mLeerMasse)
    {
        mKfz.mEesMasse = mKfz.mLeerMasse;
    }
    if (std::fabs(mKfz.mLeerMasse) < 1e-9)
    {
        FehlerMeldung(this, kMeldungKeineLeermasse, CString(std::to_string(n + 1).c_str()));
    }
    mKfz.mSchwerpunktGesetzt = 0;
    mKfz.mDrehpunktAbstand = mKfz.mRadstand;
    std::fill(std::begin(mKfz.mTragfaehigkeit), std::end(mKfz.mTragfaehigkeit), mKfz.DefaultTragfaehigkeit());
    mKfz.mLadungAbstand = (mKfz.mLaenge + mKfz.mRadstand - mKfz.mUeberhangVorn) / 2.0;
    mKfz.mLaenge2 = mKfz.mLaenge;
    mKfz.mBreite2 = mKfz.mBreite;
    mKfz.mUmrissSkalaX = mKfz.mUmrissSkalaY = 1.0;
    mKfz.mUmrissUrsprungX = mKfz.mUmrissUrsprungY = 0.0;
    if (mKfz.IsZweirad())
    {
        mKfz.mBreite2 = mKfz.mWeitereLaenge;
    }
    mKfz.Reifen_RollRate_Init();
    AxleValuesFromData();
    MassUpdate();
    mKfz.Uebertragen(*mData, n, nullptr, 0);
    ShowKindControls();
    mKfz.FillDefaultKarosserie(mKfz.mFzgArt, false);
    mKfz.DefaultSekKolUmrisse();
    EnableModelButtons();
    if (!mKfz.mDxfDatei.IsEmpty() && std::filesystem::is_regular_file(mKfz.mDxfDatei.GetString()))
    {
        FitContourFromDxf();
    }
    mKfz.mLaengenKorrektur = 0.0;
    if (KesCfg.mLinksVerkehr && !mKfz.IsZweirad())
    {
        MirrorForLeftHandTraffic();
    }
    mKfz.Uebertragen(*mData, n, GetSafeHwnd(), 0);
    // The contour of a fitted drawing stays; without one the default body is built again.
    mKfz.Init_KP_Umrisse(true, true);
    mKfz.mUmrissMarke = 0;
    mKfz.Uebertragen(*mData, n, nullptr, 0);
    mData->SendBroadcastMessage(UM_GEODAT_CHANGED, static_cast<WPARAM>(n), 0, HWND(nullptr));
    mData->mSichtLin.Init3DKameraVars(n);
    // The wheels of the imported vehicle stand on its axles; the working copy and the document keep the same places.
    mKfz.CalculateDefaultWheelPos(-1, false);
    mKfz.Uebertragen(*mData, n, nullptr, 0);
    Update3D();
    SendMessage(UM_UPDATE_DIALOG, 0, 0);
}

void CFzgGeometrie::FitContourFromDxf()
{
    CMvFzg* fzg = VehicleViews().GetMovieFzg(static_cast<int>(mFzg));
    // A two-wheeler's shape radii come from the drawing alone; the contour of other vehicles is fitted to the
    // movie view's vehicle.
    if (mKfz.IsZweirad())
    {
        if (!DxfContourFit::FitTwoWheeler(mKfz, mKfz.mDxfDatei))
        {
            return;
        }
        mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 0);
        if (fzg != nullptr)
        {
            fzg->Build(0, 1, 0, 0);
        }
        return;
    }
    if (fzg == nullptr || !DxfContourFit::FitVehicle(mKfz, mKfz.mDxfDatei))
    {
        return;
    }
    mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 0);
    fzg->Build(0, 1, 1, 0);
}

void CFzgGeometrie::MirrorForLeftHandTraffic()
{
    CMvFzg* fzg = VehicleViews().GetMovieFzg(static_cast<int>(mFzg));
    if (fzg != nullptr && fzg->GetScale().y > 0.0)
    {
        VehicleViews().MirrorMovieObject(fzg, 0.0, -1.0);
    }
    if (mKfz.mUmrissSkalaY > 0.0)
    {
        mKfz.mUmrissSkalaY = -mKfz.mUmrissSkalaY;
    }
}

BOOL CFzgGeometrie::LoadVehicleFile(const CString& path)
{
    if (!mKfz.LoadFzgFile(path))
    {
        FehlerMeldung(this, 1110, path);
        return FALSE;
    }
    if (mKfz.mDxfDatei.IsEmpty())
    {
        mKfz.FillDefaultKarosserie(mKfz.mFzgArt, false);
    }
    // The file brings its own axles: wheels not placed by hand stand on them (the brake marks start there).
    mKfz.CalculateDefaultWheelPos(-1, false);
    return TRUE;
}

BOOL CFzgGeometrie::SaveVehicleFile(const CString& path)
{
    return mKfz.SaveFzgFile(path) ? TRUE : FALSE;
}

BOOL CFzgGeometrie::OnDlgCommand(UINT id, UINT code)
{
    switch (id)
    {
    case IDC_GEO_NAME:
    case IDC_GEO_HERSTELLER:
    case IDC_GEO_TYP:
    case IDC_GEO_KENNZEICHEN:
    case IDC_GEO_FREITEXT:
        if (code == EN_KILLFOCUS || code == EN_CHANGE)
        {
            SendMessage(UM_READ_DIALOG, id, 0);
        }
        // Like every typed value, a changed text reaches the document and the views once its field is left (the
        // broadcast of another window would otherwise reload the older text over it).
        if (code == EN_KILLFOCUS && mKfz != mData->KfzDat(static_cast<int>(mFzg)))
        {
            Zurueckschreiben();
        }
        return TRUE;
    case IDC_ANHAENGER:
    case IDC_SATTEL:
    case IDC_TANDEM:
        TrailerBox(id);
        return TRUE;
    case kKindCombo:
        if (code == CBN_SELCHANGE)
        {
            KindChanged();
        }
        return TRUE;
    case IDC_GEO_REIFEN:
        TyreDialog();
        return TRUE;
    case IDC_GEO_LKW:
        TruckDialog();
        return TRUE;
    case 107:
    {
        CFDynDatDlg dynamics(this, mData, static_cast<int>(mFzg));
        dynamics.SetArbeitskopie(mKfz);
        if (dynamics.DoModal() == IDOK)
        {
            mKfz = mData->KfzDat(static_cast<int>(mFzg));
        }
        return TRUE;
    }
    case IDC_ANHAENGER_DLG:
        TowedDialog<CAnhaengerDlg>();
        return TRUE;
    case IDC_SATTEL_DLG:
        LoadTowedDefaults(false, true);
        TowedDialog<CSattelDlg>();
        return TRUE;
    case IDC_TANDEM_DLG:
        LoadTowedDefaults(true, true);
        TowedDialog<CTandemDlg>();
        return TRUE;
    case 106:
        CopyDialog();
        return TRUE;
    case IDC_DATENBANK:
        DatabaseDialog();
        return TRUE;
    case IDC_GEO_STANDARD:
        Defaults();
        return TRUE;
    case IDC_MODELL_2D:
        ChooseOutline();
        return TRUE;
    case IDC_MODELL_3D:
        Choose3DModel();
        return TRUE;
    case IDC_MODELL_2D_LOESCHEN:
        DeleteOutline();
        return TRUE;
    case IDC_MODELL_3D_LOESCHEN:
        Delete3DModel();
        return TRUE;
    case 132:
    {
        CKesFileDialog dialog(TRUE, "*.dat", "Fzg.dat", OFN_HIDEREADONLY, IDS_FZG_DATEI_FILTER, this);
        dialog.m_ofn.lpstrTitle = LoadStringA(IDS_FZG_DATEI_LADEN);
        if (dialog.DoModal() == IDOK && LoadVehicleFile(dialog.GetPathName()))
        {
            Zurueckschreiben();
            AxleValuesFromData();
            PostMessage(UM_UPDATE_DIALOG, 0, 0);
        }
        return TRUE;
    }
    case 133:
    {
        const CString name = mKfz.mHersteller + "_" + mKfz.mTyp + "_" +
                             LoadText(IDS_FZG_ART + static_cast<UINT>(mKfz.mFzgArt), "Fzg") + ".dat";
        CKesFileDialog dialog(FALSE, "*.dat", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, IDS_FZG_DATEI_FILTER, this);
        dialog.m_ofn.lpstrTitle = LoadStringA(IDS_FZG_DATEI_SPEICHERN);
        if (dialog.DoModal() == IDOK)
        {
            SaveVehicleFile(dialog.GetPathName());
        }
        return TRUE;
    }
    default:
        break;
    }
    if (id >= IDC_GEO_FUSSGAENGER && id <= IDC_GEO_FUSSGAENGER + 2 &&
        mKfz.mFussgaengerOption != static_cast<int>(id - IDC_GEO_FUSSGAENGER))
    {
        mKfz.mFussgaengerOption = static_cast<int>(id - IDC_GEO_FUSSGAENGER);
        mKfz.mModellNummer = 0;
        Zurueckschreiben();
        PostMessage(UM_UPDATE_DIALOG, 0, 0);
        return TRUE;
    }
    if (id >= IDC_GEO_TIER && id <= IDC_GEO_TIER + 3 && mKfz.mTierOption != static_cast<int>(id - IDC_GEO_TIER))
    {
        mKfz.mTierOption = static_cast<int>(id - IDC_GEO_TIER);
        mKfz.SetDefaultsForKfzArt(*mData, static_cast<int>(mFzg));
        mKfz.mModellNummer = 0;
        Zurueckschreiben();
        PostMessage(UM_UPDATE_DIALOG, 0, 0);
        return TRUE;
    }
    return FALSE;
}

void CFzgGeometrie::OnOkCommand()
{
    mKfz.mEesMasse = std::max(mKfz.mEesMasse, mKfz.mLeerMasse);
    SendMessage(UM_READ_DIALOG, 0, 0);
    AxleValuesToData();
    mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 1);
    mKfz.Init_KP_Umrisse(true, true);
    if (CWnd* parent = GetParent())
    {
        parent->PostMessage(UM_GRAPHIC_OPENED, 10, 0);
    }
    Update3D();
    if (KesCfg.mGeoDlg != nullptr)
    {
        OnOK();
    }
    else
    {
        OnCancel();
    }
}

void CFzgGeometrie::OnPaintPictures()
{
    PaintScalBmps(this, {mBild, mReifenBild});
}

BOOL CFzgGeometrie::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_PAINT)
    {
        const BOOL handled = CFzgDialog::OnWndMsg(message, wParam, lParam, pResult);
        OnPaintPictures();
        return handled;
    }
    if (message == WM_VSCROLL && mScroller.IsInitialised())
    {
        // One page is the whole range of the set-up.
        mScroller.Scroll(*this, SB_VERT, LOWORD(wParam), static_cast<short>(HIWORD(wParam)),
                         mScroller.GetRange(SB_VERT));
        if (pResult != nullptr)
        {
            *pResult = 0;
        }
        return TRUE;
    }
    return CFzgDialog::OnWndMsg(message, wParam, lParam, pResult);
}
