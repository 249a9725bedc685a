// The simulation data of one vehicle (modeless, one window per vehicle): the phase tables of tyre condition, friction
// coefficient and partial braking per wheel, the table of steering, brake and throttle inputs over time, the wheel
// steer angles of the selected steering phase and a few flags, with which the collision and run-out simulation
// moves the vehicle. It comes as a large mask (every phase) and a small one (the first phases only); the
// configuration remembers which. A second window opened on a vehicle already shown moves on to the next free one.
#pragma once

#include "app/dialogs/fzg_dialog.h"
#include "app/dialogs/mask_scroller.h"

class CScalBmp;

class CSimuDatDlg : public CFzgDialog
{
public:
    static constexpr double kG = 9.81;                // m/s^2
    static constexpr double kV50 = 13.88888888888889; // m/s, the speed of the derived values (50 km/h)
    static constexpr int kRadPhasenKlein = 2;         // wheel-table phases of the small mask
    static constexpr int kLenkPhasenKlein = 3;        // steering phases of the small mask
    static constexpr WPARAM kVkF4 = 0x73;             // the key that switches the mask size

    // `klein`: the small mask; `umgeschaltet`: made by a mask switch, which keeps the vehicle n.
    CSimuDatDlg(CKesData* pData, int n, bool klein, bool umgeschaltet);
    ~CSimuDatDlg() override;

    // Opens a window on vehicle n in the configured mask size (the document commands and the movie view).
    static CSimuDatDlg* Open(int n, CKesData* pData);
    // The open windows, in the order they opened.
    static const std::vector<CSimuDatDlg*>& OpenDialogs();

    // The steering rate from phase k - 1 to phase k against the largest rate (k from 1).
    virtual void CheckSteeringRate(int k);
    // The steering-wheel angle of phase k against the largest angle.
    virtual void CheckSteeringMax(int k);
    // Closes this window and opens the other mask size on the same vehicle; returns the new window.
    virtual CSimuDatDlg* SwitchMask();

    // Deceleration (m/s^2) of the first phase of the wheel tables, with or without the brake pedal's share.
    static double CalcDeceleration(const CKfzDaten& kfz, bool pedal);
    // The largest steering-wheel angle (degrees) from the geometry; false when the geometry gives none.
    static bool MaxLenkradWinkel(const CKfzDaten& kfz, double& degrees);

    void BuildObjects() override;
    void SetupWindow() override;
    void ShutDownWindow() override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void IncValue(int id) override { OnValueChanged(id, 1); }
    void OnOK() override;
    void OnCancel() override;

    bool IsKlein() const { return mKlein; }
    int GetPhase() const { return mPhase; }
    double GetBeschleunigung() const { return mBeschleunigung; }
    double GetVerzoegerung() const { return mVerzoegerung; }
    const double* GetRadWinkel() const { return mRadWinkel; }
    // The vertical scroll bar was shown at the opening (a mask taller than the work area).
    bool HasVScroll() const { return mVScroll; }

protected:
    void OnValueChanged(int id, LPARAM flag) override;
    void OnUpdateDialog() override;
    BOOL OnDlgCommand(UINT id, UINT code) override;
    void OnOkCommand() override { OnOK(); }
    void SchalteZu(int m, bool select) override;
    void OnGeoDatChanged(int n) override;

private:
    int RadPhasen() const { return mKlein ? kRadPhasenKlein : CKfzDaten::kRadPhasen; }
    int LenkPhasen() const { return mKlein ? kLenkPhasenKlein : CKfzDaten::kLenkPhasen; }
    void Widerstaende();
    // Phase k's start and angle pushed into phase k + 1 when phase k's rise time reaches past its start.
    void PhaseSchieben(int k);
    void GleicheRaeder(int id);
    void RadWinkelLaden();
    void SelectPhase(int k);
    void UebertragenWennGewuenscht();
    // The working copy into the document's vehicle, announced to the other windows (which reload it).
    void InsDokument();
    void KursverfolgungsDialog();
    void Loeschen();
    void AusListe();

    bool mKlein;
    bool mUmgeschaltet;
    int mGeladen = -1; // the vehicle the working copy last came from
    int mPhase = 1;    // selected steering phase, 1 to 10
    int mZaehler = 0;  // notifications of the tenth phase in a row
    double mRadWinkel[4] = {};
    LONGLONG mPhaseWert = 1; // the selected phase as the large mask shows it
    bool mGleich[3] = {};    // same value for all wheels: tyre condition, braking, friction
    double mLuftwiderstand = 0.0;
    double mRollwiderstand = 0.0;
    double mAntriebProProzent = 0.0;
    double mVerzoegerung = 0.0;
    double mBeschleunigung = 0.0;
    CScalBmp* mBild = nullptr;
    CMaskScroller mScroller;
    bool mVScroll = false;
    bool mGroesseAbgefragt = false; // this dialog answered its first size query
};
