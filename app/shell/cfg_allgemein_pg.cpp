#include "app/shell/cfg_allgemein_pg.h"

#include "app/shell/kes_app.h"
#include "platform/basilo/edit_double.h"
#include "platform/basilo/edit_int.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/units_system_configuration.h"
#include "platform/mfc/afx.h"

namespace
{
struct Language
{
    const char* name;
    const char* code;
};
constexpr Language kLanguageList[CCfgAllgemeinPg::kLanguages] = {
    {"<Windows Default>", ""}, {"German", "DE"},    {"English", "GB"},   {"Italian", "IT"},   {"Spanish", "ES"},
    {"Croatian", "CR"},        {"Hungarian", "HU"}, {"Czech", "CZ"},     {"Slovenian", "SL"}, {"Greek", "GR"},
    {"French", "FR"},          {"Russian", "RU"},   {"Bulgarian", "BG"},
};

bool AnyDocumentWindowOpen()
{
    auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    return frame && frame->MDIGetActive() != nullptr;
}
} // namespace

CCfgAllgemeinPg::CCfgAllgemeinPg()
    : CKesPropertyPg(kIdTemplate), mSprache(KesCfg.GetLanguage()), mReaktionsdauer(KesCfg.mReaktionsdauer),
      mSchwelldauer(KesCfg.mSchwelldauer), mReibungskoeffizient(KesCfg.mReibungskoeffizient),
      mVerzoegerungAuswahl(KesCfg.mVerzoegerungAuswahl), mAnzeigedauer(KesCfg.mAnzeigedauer),
      mTextGutachten(KesCfg.mTextGutachten), mPixelfaktor(KesCfg.mPixelfaktor),
      mMassstabdrucken(KesCfg.mMassstabdrucken), mMausradFunktion(KesCfg.mMausradFunktion),
      mZoomMausposition(KesCfg.mZoomMausposition), mMeshweite(KesCfg.mMeshweite),
      mDoppelklickEigenschaften(KesCfg.mDoppelklickEigenschaften),
      mVoreingestellteVerzeichnisse(KesCfg.mVoreingestellteVerzeichnisse), mIcongroesseKlein(KesCfg.mIcongroesseKlein),
      mIcongroesseMittel(KesCfg.mIcongroesseMittel), mIcongroesseGross(KesCfg.mIcongroesseGross),
      mAutoUpdate(KesCfg.mAutoUpdate != 0 ? 1 : 0)
{
}

const char* CCfgAllgemeinPg::LanguageName(int index)
{
    return index >= 0 && index < kLanguages ? kLanguageList[index].name : "";
}

const char* CCfgAllgemeinPg::LanguageCode(int index)
{
    return index >= 0 && index < kLanguages ? kLanguageList[index].code : "";
}

void CCfgAllgemeinPg::BuildObjects()
{
    const CEditColors* colors = &KesCfg.mEditFarben;
    new CEditDouble(this, IDC_REIBUNGSKOEFFIZIENT, &mReibungskoeffizient, 0, 20, 2, 0, colors, nullptr);
    new CEditDouble(this, IDC_REAKTIONSDAUER, &mReaktionsdauer, 0, 10, 2, 0, colors, nullptr);
    new CEditDouble(this, IDC_SCHWELLDAUER, &mSchwelldauer, 0, 10, 2, 0, colors, nullptr);
    new CEditDouble(this, IDC_MESHWEITE, &mMeshweite, 0, 100, 2, 0, colors, nullptr, UnitLengthCM);
    new CEditDouble(this, IDC_PIXELFAKTOR, &mPixelfaktor, 0, 1000, 1, 0, colors, nullptr);
    new CEditInt(this, IDC_ANZEIGEDAUER, &mAnzeigedauer, 0, 1000000, 0, colors, nullptr);
    new CEditInt(this, IDC_MAUSRAD_FUNKTION, &mMausradFunktion, 0, 2, 1, colors, nullptr);
}

void CCfgAllgemeinPg::DoDataExchange(CDataExchange* pDX)
{
    CKesPropertyPg::DoDataExchange(pDX);
    DDX_Control(pDX, kIdLanguage, mLanguageCombo);
    DDX_Check(pDX, IDC_VERZOEGERUNG_AUSWAHL, mVerzoegerungAuswahl);
    DDX_Check(pDX, IDC_MASSSTAB_DRUCKEN, mMassstabdrucken);
    DDX_Check(pDX, IDC_ZOOM_MAUSPOSITION, mZoomMausposition);
    DDX_Check(pDX, IDC_DOPPELKLICK_EIGENSCHAFTEN, mDoppelklickEigenschaften);
    DDX_Check(pDX, IDC_VOREINGESTELLTE_VERZEICHNISSE, mVoreingestellteVerzeichnisse);
    DDX_Check(pDX, IDC_ICON_KLEIN, mIcongroesseKlein);
    DDX_Check(pDX, IDC_ICON_MITTEL, mIcongroesseMittel);
    DDX_Check(pDX, IDC_ICON_GROSS, mIcongroesseGross);
    DDX_Check(pDX, IDC_AUTO_UPDATE, mAutoUpdate);
    const int previousIndex = mLanguageIndex;
    DDX_CBIndex(pDX, kIdLanguage, mLanguageIndex);
    DDX_Text(pDX, IDC_TEXT_GUTACHTEN, mTextGutachten);
    ExchangeLanguage(pDX, previousIndex);
}

void CCfgAllgemeinPg::ExchangeLanguage(CDataExchange* pDX, int previousIndex)
{
    if (!pDX->m_bSaveAndValidate)
    {
        mSprache = LanguageCode(mLanguageIndex);
        return;
    }
    const CString chosen = LanguageCode(mLanguageIndex);
    if (chosen == mSprache)
    {
        return;
    }
    auto goBack = [&]
    {
        mLanguageIndex = previousIndex;
        mLanguageCombo.SetCurSel(previousIndex);
    };
    if (AnyDocumentWindowOpen())
    {
        FehlerMeldung(this, kMsgLanguageRefused);
        goBack();
        return;
    }
    const CString saved = KesCfg.mSprache;
    KesCfg.mSprache = chosen;
    auto* app = dynamic_cast<CKesApp*>(AfxGetApp());
    if (app && app->LoadLanguageResource(KesCfg.GetLanguage()))
    {
        mSprache = chosen;
        return;
    }
    AfxMessageBox(CString("Resource for Language <<") + LanguageName(mLanguageIndex) + ">> not found", MB_OK);
    KesCfg.mSprache = saved;
    goBack();
}

BOOL CCfgAllgemeinPg::OnInitDialog()
{
    for (int i = 0; i < kLanguages; ++i)
    {
        if (mSprache.CompareNoCase(kLanguageList[i].code) == 0)
        {
            mLanguageIndex = i;
            break;
        }
    }
    CKesPropertyPg::OnInitDialog();
    mLanguageCombo.ResetContent();
    for (const Language& language : kLanguageList)
    {
        mLanguageCombo.AddString(language.name);
    }
    mLanguageCombo.SetCurSel(mLanguageIndex);
    ShowUnitsInLabels();
    UpdateDialog();
    return TRUE;
}

// Labels that name centimetres show the length unit of the configured units system.
void CCfgAllgemeinPg::ShowUnitsInLabels()
{
    UnitsSystemConfiguration& units = UnitsSystemConfiguration::GetInstance();
    if (units.GetUnitsSystem() == 0)
    {
        return;
    }
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetNextWindow())
    {
        CString text;
        child->GetWindowText(text);
        if (units.ConvertStringWithUnitSubstring_DistanceCM(text))
        {
            child->SetWindowText(text);
        }
    }
}

void CCfgAllgemeinPg::Apply(CCfgKeyWriter& w)
{
    KesCfg.mSprache = mSprache;
    const char* s = "Allgemein";
    w.Put(s, "Reaktionsdauer", KesCfg.mReaktionsdauer = mReaktionsdauer);
    w.Put(s, "Schwelldauer", KesCfg.mSchwelldauer = mSchwelldauer);
    w.Put(s, "Reibungskoeffizient", KesCfg.mReibungskoeffizient = mReibungskoeffizient);
    w.Put(s, "VerzoegerungAuswahl", KesCfg.mVerzoegerungAuswahl = mVerzoegerungAuswahl != 0);
    w.Put(s, "Anzeigedauer", KesCfg.mAnzeigedauer = static_cast<int>(mAnzeigedauer));
    w.Put(s, "TextGutachten", KesCfg.mTextGutachten = mTextGutachten);
    w.Put(s, "Pixelfaktor", KesCfg.mPixelfaktor = mPixelfaktor);
    w.Put(s, "Massstabdrucken", KesCfg.mMassstabdrucken = mMassstabdrucken != 0);
    w.Put(s, "MausradFunktion", KesCfg.mMausradFunktion = static_cast<int>(mMausradFunktion));
    w.Put(s, "ZoomMausposition", KesCfg.mZoomMausposition = mZoomMausposition != 0);
    w.Put(s, "Meshweite", KesCfg.mMeshweite = mMeshweite);
    w.Put(s, "DoppelklickEigenschaften", KesCfg.mDoppelklickEigenschaften = mDoppelklickEigenschaften != 0);
    w.Put(s, "VoreingestellteVerzeichnisse", KesCfg.mVoreingestellteVerzeichnisse = mVoreingestellteVerzeichnisse != 0);
    w.Put(s, "IcongroesseKlein", KesCfg.mIcongroesseKlein = mIcongroesseKlein != 0);
    w.Put(s, "IcongroesseMittel", KesCfg.mIcongroesseMittel = mIcongroesseMittel != 0);
    w.Put(s, "IcongroesseGross", KesCfg.mIcongroesseGross = mIcongroesseGross != 0);
    w.Put(s, "AutoUpdate", KesCfg.mAutoUpdate = mAutoUpdate);
    SetModified(FALSE);
}
