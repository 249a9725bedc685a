// The driving-dynamics data of a vehicle (modal, opened from the vehicle geometry dialog): springs and dampers per
// wheel, tyre data (load capacity, load index, largest slip angle, hardness), wheel offsets, drive, ABS, the
// brake-force distribution, air and rolling resistance, engine power and braking, the motion sensor and the options of
// the wheel-mark display. A change reaches the document at once only while the configuration's transfer on every
// change is on; otherwise with OK or a vehicle switch.
#pragma once

#include "app/dialogs/fzg_dialog.h"
#include "app/dialogs/mask_scroller.h"

class CScalBmp;

class CFDynDatDlg : public CFzgDialog
{
public:
    CFDynDatDlg(CWnd* pParent, CKesData* pData, int n);
    ~CFDynDatDlg() override;

    void BuildObjects() override;
    void SetupWindow() override;
    BOOL OnInitDialog() override;
    void IncValue(int id) override { OnValueChanged(id, 0); }
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // The tyre stiffness factor from the hardness chosen in the combo (hard 10, medium 20/3, soft 5).
    virtual void TyreFactorFromHardness();
    // The load index from the rear-left load capacity.
    virtual void LoadIndexFromCapacity();

    // The sensor position relative to the loaded vehicle's centre of gravity, as the dialog shows it.
    const double* GetSensorAbstand() const { return mSensorAbstand; }
    const CMaskScroller& GetScroller() const { return mScroller; }

protected:
    void OnValueChanged(int id, LPARAM flag) override;
    void OnUpdateDialog() override;
    void OnReadDialog(int id) override;
    BOOL OnDlgCommand(UINT id, UINT code) override;
    void OnOkCommand() override;
    void SchalteZu(int m, bool select) override;

private:
    void BrakeDialog();
    void Pairs(int changed);

    bool mGleichSchraeglauf = false;
    bool mGleichTragfaehigkeit = false;
    bool mPaarVorn = false;
    bool mPaarHinten = false;
    bool mUntereVerteilung = true;
    double mSensorAbstand[3] = {};
    CScalBmp* mBilder[5] = {};
    CMaskScroller mScroller;
};
