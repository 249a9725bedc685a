// The path-time mask of one vehicle (modeless): the 48 phases of its path-time data (kind, start speed,
// acceleration, duration) and the start time and path, edited on a copy that OK stores in the document. At most
// eight masks are open at once, one per vehicle; the configuration lists their vehicle numbers, which the document's
// path-time commands show checked.
#pragma once

#include "platform/basilo/mdi_dialog.h"
#include "platform/basilo/weg_zeit_dat.h"

inline constexpr unsigned IDD_WEG_ZEIT_DATEN = 5320;
inline constexpr unsigned IDC_WZ_ART = 21000;   // phase kind of phase k: IDC_WZ_ART + k
inline constexpr unsigned IDC_WZ_V0 = 21100;    // start speed (km/h)
inline constexpr unsigned IDC_WZ_A = 21200;     // acceleration (m/s^2)
inline constexpr unsigned IDC_WZ_DAUER = 21300; // duration (s)
inline constexpr unsigned IDC_WZ_START_ZEIT = 21400;
inline constexpr unsigned IDC_WZ_START_WEG = 21401;
inline constexpr unsigned IDC_WZ_UMKEHREN = 21402;

class CWegZeitDatenDlg : public CMDIDialog
{
public:
    CWegZeitDatenDlg(CKesData* pData, int n);

    // The open mask of vehicle n of `pData`, or null.
    static CWegZeitDatenDlg* Find(const CKesData* pData, int n);

    int GetFzgIndex() const { return mFzg; }
    CWegZeitDat& GetDaten() { return mWZ; }

    void BuildObjects() override;
    void SetupWindow() override;
    void ShutDownWindow() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    CKesData* mData;
    int mFzg;
    CWegZeitDat mWZ;
    LONGLONG mArt[CWegZeitDat::kPhasen] = {};
};

// Opens the path-time mask of vehicle n (0 to 15), or shows it when it is open; with eight masks open, beeps.
void ExecuteWegZeitDatenDlg(int n, CKesData* pData);
