// The inclination of the surroundings (modeless, one instance): the road gradient as X and Y components or as
// gradient and direction, kept in step with each other, and the air density. Gradients in percent, the direction in
// degrees.
#pragma once

#include "app/ids/kes_ids.h"
#include "platform/basilo/mdi_dialog.h"

class CKesData;
class CScalBmp;

// Gradient and direction from the components, and back.
void NeigungAusKomponenten(double& x, double& y, double& gradient, double& direction);
void KomponentenAusNeigung(double& gradient, double direction, double& x, double& y);

class CUmgNeigDlg : public CMDIDialog
{
public:
    static constexpr UINT kIDD = IDD_UMGEBUNGSNEIGUNG;

    explicit CUmgNeigDlg(CKesData* pData);
    ~CUmgNeigDlg() override;

    static void Open(CKesData* pData) { CreateOrShow(pData); }
    static CUmgNeigDlg* CreateOrShow(CKesData* pData);
    static CUmgNeigDlg* GetInstance() { return sInstance; }

    void BuildObjects() override;
    void SetupWindow() override;
    void IncValue(int id) override { OnValueChanged(id); }
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnValueChanged(int id);

    static CUmgNeigDlg* sInstance;
    CKesData* mData;
    // The picture of the gradient's components and direction (bitmap 230).
    CScalBmp* mBild = nullptr;
};
