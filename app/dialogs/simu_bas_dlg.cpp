#include "app/dialogs/simu_bas_dlg.h"

#include "app/dialogs/single_dialog.h"
#include "app/dialogs/vehicle_views.h"
#include "app/ids/kes_ids.h"
#include "platform/basilo/fzg_combo.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/mfc/win_app.h"

#include <cstdio>

CSimuBasDlg* CSimuBasDlg::sInstance = nullptr;

CSimuBasDlg::CSimuBasDlg(CKesData* pData, int n) : CFzgDialog(IDD_SIMULATION_BASIS, AfxGetMainWnd(), pData, n)
{
    mOption = 1;
    mComboFzg = mFzg;
}

CSimuBasDlg::~CSimuBasDlg()
{
    if (sInstance == this)
    {
        sInstance = nullptr;
    }
}

CSimuBasDlg* CSimuBasDlg::CreateOrShow(CKesData* pData, int n)
{
    return OpenSingleDialog(sInstance, pData, n);
}

void CSimuBasDlg::BuildObjects()
{
    struct Feld
    {
        double min, max;
        int decimals, unit;
    };
    // In the order of CKesData::SimuBasis: start time, speed, course angle, yaw rate, X, Y, yaw angle.
    constexpr Feld kFelder[CKesData::SimuBasisWerte] = {{-10, 100, 3, 0},    {-1000, 1000, 1, 3}, {-180, 360, 1, 0},
                                                        {-1000, 1000, 1, 0}, {-1000, 1000, 3, 6}, {-1000, 1000, 3, 6},
                                                        {-180, 360, 1, 0}};
    new CFzgCombo(this, IDC_SIMUBAS_FZG, 1, &mComboFzg, 0, &KesCfg.mEditFarben, &mMapColors);
    for (int i = 0; i < CKesData::SimuBasisWerte; ++i)
    {
        const Feld& f = kFelder[i];
        AddDoubleEdit(IDC_SIMUBAS_ERSTER + static_cast<UINT>(i), &mWerte[i], f.min, f.max, f.decimals, f.unit);
    }
}

void CSimuBasDlg::BindVehicleData()
{
    const int n = static_cast<int>(mFzg);
    if (mData == nullptr || n < 0 || n >= CKesData::kFahrzeuge)
    {
        return;
    }
    for (int i = 0; i < CKesData::SimuBasisWerte; ++i)
    {
        mWerte[i] = mData->mSimuBasis[i][n];
    }
}

void CSimuBasDlg::StoreVehicleData()
{
    const int n = static_cast<int>(mFzg);
    if (mData == nullptr || n < 0 || n >= CKesData::kFahrzeuge)
    {
        return;
    }
    for (int i = 0; i < CKesData::SimuBasisWerte; ++i)
    {
        // A changed start value changes the document, which then asks to be saved.
        if (mData->mSimuBasis[i][n] != mWerte[i])
        {
            mData->SetModifiedFlag(TRUE);
        }
        mData->mSimuBasis[i][n] = mWerte[i];
    }
    CollisionViews().StartValuesChanged(n);
}

void CSimuBasDlg::SetupWindow()
{
    if (mFzg < 0 || mFzg >= CKesData::kFahrzeuge)
    {
        mFzg = 0;
    }
    mComboFzg = mFzg;
    BindVehicleData();
    Enable(static_cast<int>(IDC_SIMUBAS_ERSTER + CKesData::SimuStartZeit), FALSE);
    OnUpdateDialog();
    SetFzgFarben();
    mData->RegisterBroadcastWnd(this);
}

void CSimuBasDlg::ShutDownWindow()
{
    CFzgDialog::ShutDownWindow();
    mData->UnregisterBroadcastWnd(this);
}

void CSimuBasDlg::OnUpdateDialog()
{
    char caption[256];
    std::snprintf(caption, sizeof(caption), "%s - [ %d ]", LoadText(13109, "Basisdaten").GetString(),
                  static_cast<int>(mFzg + 1));
    SetWindowText(caption);
    UpdateNachbarButtons();
    SetFzgFarben();
    UpdateDialog();
}

void CSimuBasDlg::OnValueChanged(int /*id*/, LPARAM /*flag*/)
{
    StoreVehicleData();
    mData->SendBroadcastMessage(UM_GEODAT_CHANGED, static_cast<WPARAM>(mFzg), 0, HWND(nullptr));
    if (mComboFzg != mFzg)
    {
        // The combo chose another vehicle: the one left keeps what was typed, then the chosen one is shown.
        SchalteZu(static_cast<int>(mComboFzg), false);
    }
}

void CSimuBasDlg::SchalteZu(int m, bool select)
{
    if (!select)
    {
        SendMessage(UM_READ_DIALOG, 0, 0);
        StoreVehicleData();
    }
    mFzg = m;
    mComboFzg = m;
    BindVehicleData();
    PostMessage(UM_UPDATE_DIALOG, 0, 0);
}

void CSimuBasDlg::OnOkCommand()
{
    StoreVehicleData();
    mData->SendBroadcastMessage(UM_GEODAT_CHANGED, static_cast<WPARAM>(mFzg), 0, HWND(nullptr));
    OnOK();
}

BOOL CSimuBasDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == UM_SIMUBAS_SHOW_FZG)
    {
        const auto m = static_cast<LONGLONG>(wParam);
        if (m >= 0 && m < CKesData::kFahrzeuge)
        {
            mFzg = mComboFzg = m;
            BindVehicleData();
            OnUpdateDialog();
        }
        if (pResult != nullptr)
        {
            *pResult = 0;
        }
        return TRUE;
    }
    return CFzgDialog::OnWndMsg(message, wParam, lParam, pResult);
}
