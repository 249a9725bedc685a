// The simulation tool dialog of the collision view (modeless, at most one): shows the run's time step and end time
// and each taking-part vehicle's simulated state (place, heading, speed, yaw rate, at rest) at the simulation
// time of the collision data, refreshed on UM_KOLLI_TIME_CHANGED.
#pragma once

#include "platform/basilo/mdi_dialog.h"

class CKolliDat;

class CKolliSimulToolDlg : public CMDIDialog
{
public:
    static constexpr UINT kIDD = 525;
    static constexpr UINT kIdDeltaT = 5201;
    static constexpr UINT kIdEndZeit = 5202;
    static constexpr UINT kIdZustand = 5203;

    CKolliSimulToolDlg(CKesData* pData, CKolliDat* pKolli);
    ~CKolliSimulToolDlg() override;

    // The open dialog, or null.
    static CKolliSimulToolDlg* KolliSimulToolDlg;

    // The state text (one line per taking-part vehicle).
    CString ZustandText() const;
    const CKolliDat* GetKolliDat() const { return mKolli; }
    // The collision data the dialog shows go away (their view closes): the dialog forgets them and closes.
    void KolliDatGeht();

    void BuildObjects() override;
    void SetupWindow() override;
    void UpdateDialog() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    CKolliDat* mKolli;
};
