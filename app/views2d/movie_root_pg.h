// The movie settings page ("Movie") of the movie scene's root object: the speed ratio T1 : T2 of the movie against
// real time (the factor fields and the slider "schnell - langsam"), auto-repeat, the playback priority, phase limits,
// dashed intermediate positions and the stop at t = 0, which live in the configuration (section "View"); and the
// document's strobe images (shown, interval, where they begin, only up to t = 0). The values reach the
// configuration and the document when the sheet reads the page; a change that alters the strobe images is
// announced to the views.
#pragma once

#include "platform/basilo/kes_property_pg.h"
#include "platform/mfc/controls.h"

class CKesData;

inline constexpr UINT IDD_MOVIE_ROOT_PG = 14021;
inline constexpr UINT IDC_MR_T1 = 11000;
inline constexpr UINT IDC_MR_T2 = 11001;
inline constexpr UINT IDC_MR_SLIDER = 11002;
inline constexpr UINT IDC_MR_STROBOS = 11006;
inline constexpr UINT IDC_MR_STROBO_INTERVALL = 11007;
inline constexpr UINT IDC_MR_PHASENGRENZEN = 11008;
inline constexpr UINT IDC_MR_AUTOREPEAT = 11012;
inline constexpr UINT IDC_MR_STRICHLIERT = 11013;
inline constexpr UINT IDC_MR_BEGINN_ANFANG = 11015;
inline constexpr UINT IDC_MR_BEGINN_NULL = 11016;
inline constexpr UINT IDC_MR_BEGINN_ENDE = 11017;
inline constexpr UINT IDC_MR_STOP_NULL = 11022;
inline constexpr UINT IDC_MR_STROBO_BIS_NULL = 11023;
inline constexpr UINT IDC_MR_PRIORITAET = 12237;

class CMvMovieRootPg : public CKesPropertyPg
{
public:
    static constexpr int kSliderMin = -10;
    static constexpr int kSliderMax = 10;

    explicit CMvMovieRootPg(CKesData* pData);

    // The slider position of the ratio T1 : T2: -(int)r on the fast side (r = T1 / T2 >= 1), (int)(1 / r) on the
    // slow side; 0 for a ratio of 0.
    static int SliderPosFromRatio(double t1, double t2);

    void BuildObjects() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateDialog() override;
    void ReadData() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSpeedSlider();
    void OnSpeedEditKillFocus();

    int mAutoRepeat = 0;
    double mT1 = 1.0;
    double mT2 = 1.0;
    int mPrioritaet = 1;
    int mPhasengrenzen = 0;
    int mStrichliert = 0;
    int mStopNull = 0;
    // The strobe settings of the document.
    int mStrobos = 0;
    double mStroboIntervall = 0.5;
    int mStroboBeginn = 0;
    int mStroboNurBisNull = 0;
    CSliderCtrl& GetSlider() { return mSlider; }

private:
    CKesData* mData;
    CSliderCtrl mSlider;
};

void RegisterMovieRootPgTemplate();
// Makes the settings sheet of a movie root show this page (once).
void RegisterMovieRootPage();
