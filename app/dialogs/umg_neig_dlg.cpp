#include "app/dialogs/umg_neig_dlg.h"

#include "app/dialogs/single_dialog.h"
#include "platform/basilo/edit_double.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/scal_bmp.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/win_app.h"

#include <cmath>

CUmgNeigDlg* CUmgNeigDlg::sInstance = nullptr;

namespace
{
constexpr double kGrad = 180.0 / 3.14159265358979323846;

double Snap(double v)
{
    return std::fabs(v) < 1e-9 ? 0.0 : v;
}
} // namespace

void NeigungAusKomponenten(double& x, double& y, double& gradient, double& direction)
{
    x = Snap(x);
    y = Snap(y);
    if (x == 0.0)
    {
        direction = y == 0.0 ? 0.0 : (y > 0.0 ? 90.0 : -90.0);
        gradient = std::fabs(y);
        return;
    }
    const double angle = std::atan(y / x);
    direction = angle * kGrad;
    gradient = std::fabs(std::cos(angle)) < 1e-9 ? y / std::sin(angle) : x / std::cos(angle);
}

void KomponentenAusNeigung(double& gradient, double direction, double& x, double& y)
{
    gradient = Snap(gradient);
    if (gradient == 0.0)
    {
        x = y = 0.0;
        return;
    }
    x = std::cos(direction / kGrad) * gradient * 0.01 * 100.0;
    y = std::sin(direction / kGrad) * gradient * 0.01 * 100.0;
}

CUmgNeigDlg::CUmgNeigDlg(CKesData* pData) : CMDIDialog(kIDD, AfxGetMainWnd()), mData(pData)
{
    mOption = 1;
    SetKesData(pData);
}

CUmgNeigDlg::~CUmgNeigDlg()
{
    if (sInstance == this)
    {
        sInstance = nullptr;
    }
    delete mBild;
}

CUmgNeigDlg* CUmgNeigDlg::CreateOrShow(CKesData* pData)
{
    return OpenSingleDialog(sInstance, pData);
}

void CUmgNeigDlg::BuildObjects()
{
    // Bound to the document's scene values: X is the gradient along the scene's x axis, Y across it.
    new CEditDouble(this, IDC_NEIG_X, &mData->mSteigung, -999, 999, 1, 0.0, nullptr, nullptr);
    new CEditDouble(this, IDC_NEIG_Y, &mData->mQuerneigung, -999, 999, 1, 0.0, nullptr, nullptr);
    new CEditDouble(this, IDC_NEIG_BETRAG, &mData->mNeigung, -999, 999, 1, 0.0, nullptr, nullptr);
    new CEditDouble(this, IDC_NEIG_RICHTUNG, &mData->mNeigungRichtung, -180, 360, 1, 0.0, nullptr, nullptr);
    new CEditDouble(this, IDC_NEIG_LUFTDICHTE, &mData->mLuftdichte, 0, 100, 3, 0.0, nullptr, nullptr);
}

void CUmgNeigDlg::SetupWindow()
{
    mBild = new CScalBmp(this, IDC_NEIG_BILD, true);
    mBild->LoadBitmap(IDC_NEIG_BILD);
    NeigungAusKomponenten(mData->mSteigung, mData->mQuerneigung, mData->mNeigung, mData->mNeigungRichtung);
    KomponentenAusNeigung(mData->mNeigung, mData->mNeigungRichtung, mData->mSteigung, mData->mQuerneigung);
    UpdateDialog();
    // The first entry is the gradient along x.
    for (int id : {100, static_cast<int>(IDC_NEIG_X)})
    {
        if (CWnd* item = GetDlgItem(id))
        {
            item->SetFocus();
        }
    }
}

void CUmgNeigDlg::OnValueChanged(int id)
{
    // The edits write into the document's scene values: a change there changes the document.
    mData->SetModifiedFlag(TRUE);
    if (id == static_cast<int>(IDC_NEIG_X) || id == static_cast<int>(IDC_NEIG_Y))
    {
        NeigungAusKomponenten(mData->mSteigung, mData->mQuerneigung, mData->mNeigung, mData->mNeigungRichtung);
    }
    else if (id == static_cast<int>(IDC_NEIG_BETRAG) || id == static_cast<int>(IDC_NEIG_RICHTUNG))
    {
        KomponentenAusNeigung(mData->mNeigung, mData->mNeigungRichtung, mData->mSteigung, mData->mQuerneigung);
    }
    SendMessage(UM_UPDATE_DIALOG, 0, 0);
    mData->SendBroadcastMessage(UM_GEODAT_CHANGED, static_cast<WPARAM>(-1), 1, HWND(nullptr));
}

BOOL CUmgNeigDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_PAINT)
    {
        const BOOL handled = CMDIDialog::OnWndMsg(message, wParam, lParam, pResult);
        if (mBild != nullptr)
        {
            PaintScalBmps(this, {mBild});
        }
        return handled;
    }
    if (message == UM_VALUE_CHANGED)
    {
        OnValueChanged(static_cast<int>(wParam));
        if (pResult != nullptr)
        {
            *pResult = 0;
        }
        return TRUE;
    }
    return CMDIDialog::OnWndMsg(message, wParam, lParam, pResult);
}

BOOL CUmgNeigDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == 100 && HIWORD(wParam) == BN_CLICKED)
    {
        SendMessage(UM_READ_DIALOG, 0, 0);
        mData->SendBroadcastMessage(UM_GEODAT_CHANGED, static_cast<WPARAM>(-1), 1, HWND(nullptr));
        OnOK();
        return TRUE;
    }
    return CMDIDialog::OnCommand(wParam, lParam);
}
