// The course-following parameters (modal, on the simulation data dialog's working copy): preview time, the three
// steering corrections and the limits of the steering-wheel angle, rate and acceleration with which the simulation
// steers a vehicle along its course. The largest wheel steer angle is shown beside the largest steering-wheel angle;
// both follow the vehicle's geometry at every opening.
#pragma once

#include "app/dialogs/fzg_dialog.h"

// The largest wheel steer angle (degrees) of a vehicle from its turning circle, wheelbase, front overhang, corner
// correction and width; false when the geometry gives none (a turning circle too small for the vehicle).
bool MaxRadLenkWinkel(const CKfzDaten& kfz, double& degrees);

class CKURSVFDlg : public CFzgDialog
{
public:
    CKURSVFDlg(CWnd* pParent, CKesData* pData, int n);

    void BuildObjects() override;
    void SetupWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override { return CMDIDialog::PreTranslateMessage(pMsg); }
    void IncValue(int id) override;

    double GetRadLenkMax() const { return mRadLenkMax; }

protected:
    void OnValueChanged(int id, LPARAM flag) override;
    void OnReadDialog(int) override { PostMessage(UM_UPDATE_DIALOG, 0, 0); }
    void OnOkCommand() override;
    void SchalteZu(int, bool) override {}
    void OnGeoDatChanged(int) override {}

private:
    void Kopplung(int id);
    void UebertragenWennGewuenscht();

    double mRadLenkMax = 0.0; // degrees, the largest wheel steer angle
};
