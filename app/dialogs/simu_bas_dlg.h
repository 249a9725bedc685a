// The simulation basics (modeless, one instance): the start values of one vehicle's motion in the simulation (start
// time, speed, course angle, yaw rate, position and yaw angle of the centre of gravity), kept in the document data.
// It switches between vehicles like a vehicle dialog and stores every change at once.
#pragma once

#include "app/dialogs/fzg_dialog.h"
#include "platform/basilo/kes_data.h"

class CSimuBasDlg : public CFzgDialog
{
public:
    CSimuBasDlg(CKesData* pData, int n);
    ~CSimuBasDlg() override;

    static void Open(int n, CKesData* pData) { CreateOrShow(pData, n); }
    static CSimuBasDlg* CreateOrShow(CKesData* pData, int n);
    static CSimuBasDlg* GetInstance() { return sInstance; }

    // The seven values of the current vehicle from the document data into the dialog.
    void BindVehicleData();
    // And back into the document data.
    void StoreVehicleData();

    void BuildObjects() override;
    void SetupWindow() override;
    void ShutDownWindow() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    const double* GetWerte() const { return mWerte; }

protected:
    void OnValueChanged(int id, LPARAM flag) override;
    void OnUpdateDialog() override;
    void OnReadDialog(int) override { ReadData(); }
    void OnOkCommand() override;
    void SchalteZu(int m, bool select) override;
    void OnGeoDatChanged(int) override {}

private:
    static CSimuBasDlg* sInstance;
    LONGLONG mComboFzg = 0;
    double mWerte[CKesData::SimuBasisWerte] = {};
};
