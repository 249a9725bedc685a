// Settings pages of calculation defaults: occupant load, collision analysis, view-angle limits, mirrors and the
// default traffic-light cycle. Plain value pages: copies of the configuration edited and written back on Apply.
#pragma once

#include "app/dialogs/kes_pictures.h"
#include "app/shell/cfg_key_writer.h"
#include "platform/basilo/kes_property_pg.h"
#include "platform/basilo/scal_bmp.h"
#include "platform/mfc/controls.h"

#include <memory>

class CCfgInsbelPg : public CKesPropertyPg
{
public:
    CCfgInsbelPg();
    void BuildObjects() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void Apply(CCfgKeyWriter& writer);

    double mMassenanteilOberkoerper;
    double mAbstandSitzflaeche;
    double mIntegrationsschrittweite;
    int mZahlenlauf;
};

class CCfgKollisionPg : public CKesPropertyPg
{
public:
    CCfgKollisionPg();
    void BuildObjects() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void Apply(CCfgKeyWriter& writer);

    double mEindringdauerFzfFzg;
    double mEindringdauerHindernis;
    double mFederverstaerkung;
    double mDaempfungsverstaerkung;
    int mMittelpunktkoordinaten;
    LONGLONG mStandardMaskengroesse;
};

class CCfgSichtWinkelPg : public CKesPropertyPg
{
public:
    CCfgSichtWinkelPg();
    void BuildObjects() override;
    BOOL OnInitDialog() override;
    void Apply(CCfgKeyWriter& writer);

    double mObergrenze;
    double mUntergrenze;
    double mPraxisfaktor;
};

class CCfgSpiegelPg : public CKesPropertyPg
{
public:
    CCfgSpiegelPg();
    void BuildObjects() override;
    BOOL OnInitDialog() override;
    void Apply(CCfgKeyWriter& writer);

    double mInnenbreite;
    double mInnenabstand;
    double mAussenbreite;
    double mAussenabstand;
};

class CCfgAmpelPg : public CKesPropertyPg
{
public:
    static constexpr int kSpins = 7;
    // The phase pictures and the cycle's, each showing the bitmap of its own number.
    static constexpr UINT kBildIds[8] = {IDB_AMPEL_GRUEN,      IDB_AMPEL_GRUEN_BLINK, IDB_AMPEL_ROT_GELB,
                                         IDB_AMPEL_AUS,        IDB_AMPEL_GELB,        IDB_AMPEL_ROT,
                                         IDB_AMPEL_GELB_BLINK, IDB_AMPEL_UMLAUF};

    CCfgAmpelPg();
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void Apply(CCfgKeyWriter& writer);

    UINT mGruen;
    UINT mGruenBlink;
    UINT mAus;
    UINT mGelb;
    UINT mRot;
    UINT mRotGelb;
    UINT mGelbBlink;
    int mVoll;
    CSpinButtonCtrl mSpins[kSpins];
    std::unique_ptr<CScalBmp> mBilder[8];

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
