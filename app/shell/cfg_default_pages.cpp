#include "app/shell/cfg_default_pages.h"

#include "app/dialogs/kes_pictures.h"
#include "app/ids/kes_ids.h"
#include "platform/basilo/edit_double.h"
#include "platform/basilo/edit_int.h"
#include "platform/mfc/afx.h"
#include "platform/mfc/dc.h"

namespace
{
const CEditColors* Colors()
{
    return &KesCfg.mEditFarben;
}

void AddDouble(CBoundControlHost* page, UINT id, double* value, double min, double max, BYTE decimals,
               UnitType unit = UnitNone)
{
    new CEditDouble(page, id, value, min, max, decimals, 0, Colors(), nullptr, unit);
}

constexpr UINT kSpinIds[CCfgAmpelPg::kSpins] = {IDC_AMPEL_SPIN_1, IDC_AMPEL_SPIN_2, IDC_AMPEL_SPIN_3, IDC_AMPEL_SPIN_4,
                                                IDC_AMPEL_SPIN_5, IDC_AMPEL_SPIN_6, IDC_AMPEL_SPIN_7};
constexpr UINT kAmpelHidden[] = {IDC_AMPEL_HIDDEN_1, IDC_AMPEL_HIDDEN_2};
constexpr int kVollSet = IDC_AMPEL_VOLL;
constexpr int kVollCleared = IDC_AMPEL_NUR_GELB_BLINK;
} // namespace

// Occupant load.

CCfgInsbelPg::CCfgInsbelPg()
    : CKesPropertyPg(IDD_CFG_INSASSENBELASTUNG), mMassenanteilOberkoerper(KesCfg.mMassenanteilOberkoerper),
      mAbstandSitzflaeche(KesCfg.mAbstandSitzflaeche), mIntegrationsschrittweite(KesCfg.mIntegrationsschrittweite),
      mZahlenlauf(KesCfg.mZahlenlauf)
{
}

void CCfgInsbelPg::BuildObjects()
{
    AddDouble(this, IDC_INTEGRATIONSSCHRITTWEITE, &mIntegrationsschrittweite, 0.00001, 1, 5);
    AddDouble(this, IDC_MASSENANTEIL_OBERKOERPER, &mMassenanteilOberkoerper, 0, 100, 2);
    AddDouble(this, IDC_ABSTAND_SITZFLAECHE, &mAbstandSitzflaeche, 0, 1000, 1, UnitLengthCM);
}

void CCfgInsbelPg::DoDataExchange(CDataExchange* pDX)
{
    CKesPropertyPg::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_ZAHLENLAUF, mZahlenlauf);
}

BOOL CCfgInsbelPg::OnInitDialog()
{
    CKesPropertyPg::OnInitDialog();
    UpdateDialog();
    return TRUE;
}

void CCfgInsbelPg::Apply(CCfgKeyWriter& w)
{
    const char* s = "Insassenbelastung";
    w.Put(s, "MassenanteilOberkoerper", KesCfg.mMassenanteilOberkoerper = mMassenanteilOberkoerper);
    w.Put(s, "AbstandSitzflaeche", KesCfg.mAbstandSitzflaeche = mAbstandSitzflaeche);
    w.Put(s, "Integrationsschrittweite", KesCfg.mIntegrationsschrittweite = mIntegrationsschrittweite);
    w.Put(s, "Zahlenlauf", KesCfg.mZahlenlauf = mZahlenlauf != 0);
    SetModified(FALSE);
}

// Collision analysis.

CCfgKollisionPg::CCfgKollisionPg()
    : CKesPropertyPg(IDD_CFG_KOLLISION), mEindringdauerFzfFzg(KesCfg.mEindringdauerFzfFzg),
      mEindringdauerHindernis(KesCfg.mEindringdauerHindernis), mFederverstaerkung(KesCfg.mFederverstaerkung),
      mDaempfungsverstaerkung(KesCfg.mDaempfungsverstaerkung), mMittelpunktkoordinaten(KesCfg.mMittelpunktkoordinaten),
      mStandardMaskengroesse(KesCfg.mStandardMaskengroesse)
{
}

void CCfgKollisionPg::BuildObjects()
{
    new CEditInt(this, IDC_STANDARD_MASKENGROESSE, &mStandardMaskengroesse, 0, 2, 0, Colors(), nullptr);
    AddDouble(this, IDC_FEDERVERSTAERKUNG, &mFederverstaerkung, 0, 1000, 2);
    AddDouble(this, IDC_DAEMPFUNGSVERSTAERKUNG, &mDaempfungsverstaerkung, 0, 1000, 2);
    AddDouble(this, IDC_EINDRINGDAUER_FZG_FZG, &mEindringdauerFzfFzg, 0, 1000, 2);
    AddDouble(this, IDC_EINDRINGDAUER_HINDERNIS, &mEindringdauerHindernis, 0, 1000, 2);
}

void CCfgKollisionPg::DoDataExchange(CDataExchange* pDX)
{
    CKesPropertyPg::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_MITTELPUNKTKOORDINATEN, mMittelpunktkoordinaten);
}

BOOL CCfgKollisionPg::OnInitDialog()
{
    CKesPropertyPg::OnInitDialog();
    UpdateDialog();
    return TRUE;
}

void CCfgKollisionPg::Apply(CCfgKeyWriter& w)
{
    const char* s = "Kollisionsanalyse";
    w.Put(s, "EindringdauerFzfFzg", KesCfg.mEindringdauerFzfFzg = mEindringdauerFzfFzg);
    w.Put(s, "EindringdauerHindernis", KesCfg.mEindringdauerHindernis = mEindringdauerHindernis);
    w.Put(s, "Federverstaerkung", KesCfg.mFederverstaerkung = mFederverstaerkung);
    w.Put(s, "Daempfungsverstaerkung", KesCfg.mDaempfungsverstaerkung = mDaempfungsverstaerkung);
    w.Put(s, "Mittelpunktkoordinaten", KesCfg.mMittelpunktkoordinaten = mMittelpunktkoordinaten != 0);
    w.Put(s, "StandardMaskengroesse", KesCfg.mStandardMaskengroesse = static_cast<int>(mStandardMaskengroesse));
    SetModified(FALSE);
}

// View angles.

CCfgSichtWinkelPg::CCfgSichtWinkelPg()
    : CKesPropertyPg(IDD_CFG_SICHTWINKEL), mObergrenze(KesCfg.mObergrenze), mUntergrenze(KesCfg.mUntergrenze),
      mPraxisfaktor(KesCfg.mPraxisfaktor)
{
}

void CCfgSichtWinkelPg::BuildObjects()
{
    AddDouble(this, IDC_OBERGRENZE, &mObergrenze, 0, 100, 5);
    AddDouble(this, IDC_PRAXISFAKTOR, &mPraxisfaktor, 0, 1000, 2);
    AddDouble(this, IDC_UNTERGRENZE, &mUntergrenze, 0, 100, 5);
}

BOOL CCfgSichtWinkelPg::OnInitDialog()
{
    CKesPropertyPg::OnInitDialog();
    UpdateDialog();
    return TRUE;
}

void CCfgSichtWinkelPg::Apply(CCfgKeyWriter& w)
{
    const char* s = "Sichtwinkel";
    w.Put(s, "Obergrenze", KesCfg.mObergrenze = mObergrenze);
    w.Put(s, "Untergrenze", KesCfg.mUntergrenze = mUntergrenze);
    w.Put(s, "Praxisfaktor", KesCfg.mPraxisfaktor = mPraxisfaktor);
    SetModified(FALSE);
}

// Mirrors.

CCfgSpiegelPg::CCfgSpiegelPg()
    : CKesPropertyPg(IDD_CFG_SPIEGEL), mInnenbreite(KesCfg.mInnenbreite), mInnenabstand(KesCfg.mInnenabstand),
      mAussenbreite(KesCfg.mAussenbreite), mAussenabstand(KesCfg.mAussenabstand)
{
}

void CCfgSpiegelPg::BuildObjects()
{
    AddDouble(this, IDC_AUSSENABSTAND, &mAussenabstand, 0, 1000, 2, UnitLengthCM);
    AddDouble(this, IDC_INNENBREITE, &mInnenbreite, 0, 100, 2, UnitLengthCM);
    AddDouble(this, IDC_AUSSENBREITE, &mAussenbreite, 0, 100, 2, UnitLengthCM);
    AddDouble(this, IDC_INNENABSTAND, &mInnenabstand, 0, 1000, 2, UnitLengthCM);
}

BOOL CCfgSpiegelPg::OnInitDialog()
{
    CKesPropertyPg::OnInitDialog();
    UpdateDialog();
    return TRUE;
}

void CCfgSpiegelPg::Apply(CCfgKeyWriter& w)
{
    const char* s = "Spiegel";
    w.Put(s, "Innenbreite", KesCfg.mInnenbreite = mInnenbreite);
    w.Put(s, "Innenabstand", KesCfg.mInnenabstand = mInnenabstand);
    w.Put(s, "Aussenbreite", KesCfg.mAussenbreite = mAussenbreite);
    w.Put(s, "Aussenabstand", KesCfg.mAussenabstand = mAussenabstand);
    SetModified(FALSE);
}

// Traffic lights.

CCfgAmpelPg::CCfgAmpelPg()
    : CKesPropertyPg(IDD_CFG_AMPEL), mGruen(static_cast<UINT>(KesCfg.mGruen)),
      mGruenBlink(static_cast<UINT>(KesCfg.mGruenBlink)), mAus(static_cast<UINT>(KesCfg.mAus)),
      mGelb(static_cast<UINT>(KesCfg.mGelb)), mRot(static_cast<UINT>(KesCfg.mRot)),
      mRotGelb(static_cast<UINT>(KesCfg.mRotGelb)), mGelbBlink(static_cast<UINT>(KesCfg.mGelbBlink)),
      mVoll(KesCfg.mVoll)
{
}

void CCfgAmpelPg::DoDataExchange(CDataExchange* pDX)
{
    CKesPropertyPg::DoDataExchange(pDX);
    for (int i = 0; i < kSpins; ++i)
    {
        DDX_Control(pDX, static_cast<int>(kSpinIds[i]), mSpins[i]);
    }
    struct Duration
    {
        int id;
        UINT* value;
        UINT max;
    };
    const Duration durations[] = {{IDC_AMPEL_GELB, &mGelb, 9},
                                  {IDC_AMPEL_GRUEN, &mGruen, 99},
                                  {IDC_AMPEL_AUS, &mAus, 9},
                                  {IDC_AMPEL_ROT, &mRot, 99},
                                  {IDC_AMPEL_ROT_GELB, &mRotGelb, 9},
                                  {IDC_AMPEL_GRUEN_BLINK, &mGruenBlink, 9},
                                  {IDC_AMPEL_GELB_BLINK, &mGelbBlink, 999}};
    for (const Duration& d : durations)
    {
        DDX_Text(pDX, d.id, *d.value);
        DDV_MinMaxUInt(pDX, *d.value, 0, d.max);
    }
    if (pDX->m_bSaveAndValidate)
    {
        mVoll = IsDlgButtonChecked(kVollSet) == BST_CHECKED ? 1 : 0;
    }
    else
    {
        CheckRadioButton(kVollSet, kVollCleared, mVoll ? kVollSet : kVollCleared);
    }
}

BOOL CCfgAmpelPg::OnInitDialog()
{
    CKesPropertyPg::OnInitDialog();
    for (CSpinButtonCtrl& spin : mSpins)
    {
        spin.SetRange32(0, 99);
    }
    for (UINT id : kAmpelHidden)
    {
        if (CWnd* control = GetDlgItem(id))
        {
            control->ShowWindow(SW_HIDE);
        }
    }
    RegisterKesPictures();
    for (size_t i = 0; i < std::size(kBildIds); ++i)
    {
        mBilder[i] = std::make_unique<CScalBmp>(this, kBildIds[i], true);
        mBilder[i]->LoadBitmap(kBildIds[i]);
    }
    return TRUE;
}

BOOL CCfgAmpelPg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const BOOL handled = CKesPropertyPg::OnWndMsg(message, wParam, lParam, pResult);
    if (message == WM_PAINT)
    {
        PaintScalBmps(this, mBilder);
    }
    return handled;
}

void CCfgAmpelPg::Apply(CCfgKeyWriter& w)
{
    const char* s = "Ampel";
    w.Put(s, "Gruen", KesCfg.mGruen = static_cast<int>(mGruen));
    w.Put(s, "GruenBlink", KesCfg.mGruenBlink = static_cast<int>(mGruenBlink));
    w.Put(s, "Aus", KesCfg.mAus = static_cast<int>(mAus));
    w.Put(s, "Gelb", KesCfg.mGelb = static_cast<int>(mGelb));
    w.Put(s, "Rot", KesCfg.mRot = static_cast<int>(mRot));
    w.Put(s, "RotGelb", KesCfg.mRotGelb = static_cast<int>(mRotGelb));
    w.Put(s, "GelbBlink", KesCfg.mGelbBlink = static_cast<int>(mGelbBlink));
    w.Put(s, "Voll", KesCfg.mVoll = mVoll != 0);
    SetModified(FALSE);
}
