// Settings page "Allgemein": language, braking defaults, messages, report text, printing, mouse wheel, mesh width,
// double-click, preset folders, update check and tool bar icon size. The language takes effect as soon as the page
// saves its controls; everything else when the sheet applies.
#pragma once

#include "app/ids/kes_ids.h"
#include "app/shell/cfg_key_writer.h"
#include "platform/basilo/kes_property_pg.h"

class CCfgAllgemeinPg : public CKesPropertyPg
{
public:
    static constexpr UINT kIdTemplate = IDD_CFG_ALLGEMEIN;
    static constexpr UINT kIdLanguage = IDC_SPRACHE;
    static constexpr int kLanguages = 13;
    static constexpr int kMsgLanguageRefused = 1949;

    CCfgAllgemeinPg();

    void BuildObjects() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Copies the members into the configuration and writes section "Allgemein".
    void Apply(CCfgKeyWriter& writer);

    static const char* LanguageName(int index);
    static const char* LanguageCode(int index);

    CString mSprache;
    double mReaktionsdauer;
    double mSchwelldauer;
    double mReibungskoeffizient;
    int mVerzoegerungAuswahl;
    LONGLONG mAnzeigedauer;
    CString mTextGutachten;
    double mPixelfaktor;
    int mMassstabdrucken;
    LONGLONG mMausradFunktion;
    int mZoomMausposition;
    double mMeshweite;
    int mDoppelklickEigenschaften;
    int mVoreingestellteVerzeichnisse;
    int mIcongroesseKlein;
    int mIcongroesseMittel;
    int mIcongroesseGross;
    int mAutoUpdate;
    CComboBox mLanguageCombo;
    int mLanguageIndex = 0;

private:
    void ExchangeLanguage(CDataExchange* pDX, int previousIndex);
    void ShowUnitsInLabels();
};
