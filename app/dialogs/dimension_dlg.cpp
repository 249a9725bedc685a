#include "app/dialogs/dimension_dlg.h"

#include "app/dialogs/dialog_angles.h"
#include "app/dialogs/fzg_geometrie.h"
#include "app/dialogs/vehicle_views.h"
#include "app/ids/kes_ids.h"
#include "platform/basilo/edit_double.h"
#include "platform/basilo/edit_int.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/scal_bmp.h"
#include "platform/mfc/dc.h"

namespace
{
constexpr UINT kSkizze = 20139;
} // namespace

CDimensionDlg::CDimensionDlg(CWnd* pParent, CKesData* pData, int n)
    : CFzgDialog(kIDD, pParent, pData, n), mFzgDlg(dynamic_cast<CFzgGeometrie*>(pParent))
{
    mOption = 1;
}

CDimensionDlg::~CDimensionDlg()
{
    delete mBild;
}

void CDimensionDlg::BuildObjects()
{
    const CEditColors* colors = &KesCfg.mEditFarben;
    for (int i = 0; i < 3; ++i)
    {
        const UINT base = IDC_REIFEN_BREITE + 3 * static_cast<UINT>(i);
        new CEditInt(this, base, &mBreite[i], 0, 1000, 0, colors, &mMapColors);
        new CEditInt(this, base + 1, &mVerh[i], 0, 1000, 0, colors, &mMapColors);
        new CEditDouble(this, base + 2, &mFelge[i], 0, 1000, 1, 0.0, colors, &mMapColors);
        double* results[5] = {&mErgebnis[i].breite, &mErgebnis[i].flanke, &mErgebnis[i].felge,
                              &mErgebnis[i].durchmesser, &mErgebnis[i].umfang};
        for (int r = 0; r < 5; ++r)
        {
            new CEditDouble(this, IDC_REIFEN_ERGEBNIS + static_cast<UINT>(3 * r + i), results[r], 0, 1000, 1, 0.0,
                            colors, &mMapColors, UnitLengthCM);
        }
    }
}

void CDimensionDlg::Compute()
{
    for (int i = 0; i < 3; ++i)
    {
        Ergebnis& e = mErgebnis[i];
        e.breite = static_cast<double>(mBreite[i]) * 0.1;
        e.flanke = static_cast<double>(mBreite[i]) * 0.1 * static_cast<double>(mVerh[i]) * 0.01;
        e.felge = mFelge[i] * 2.54;
        e.durchmesser = 2.0 * e.flanke + e.felge;
        e.umfang = e.durchmesser * kPi;
    }
    SetCheck(IDC_REIFEN_GLEICH, mGleich ? 1 : 0);
    UpdateDialog();
}

void CDimensionDlg::ToMetres()
{
    for (int i = 0; i < 3; ++i)
    {
        mMetrisch[i][0] = static_cast<double>(mBreite[i]) / 1000.0;
        mMetrisch[i][1] = static_cast<double>(mBreite[i] * mVerh[i]) / 100.0 / 1000.0;
        mMetrisch[i][2] = mFelge[i] * 0.0254;
    }
}

void CDimensionDlg::Store()
{
    double* widths[3] = {&mKfz.mRadBreiteVorn, &mKfz.mRadBreiteHinten, &mKfz.mRadBreite3};
    double* radii[3] = {&mKfz.mRadRadiusVorn, &mKfz.mRadRadiusHinten, &mKfz.mRadRadius3};
    for (int i = 0; i < 3; ++i)
    {
        if (mMetrisch[i][0] != 0.0)
        {
            *widths[i] = mMetrisch[i][0];
        }
        if (mMetrisch[i][1] != 0.0)
        {
            *radii[i] = mMetrisch[i][2] / 2.0 + mMetrisch[i][1];
        }
        mKfz.mReifenBreite[i] = static_cast<int>(mBreite[i]);
        mKfz.mReifenVerh[i] = static_cast<int>(mVerh[i]);
        mKfz.mFelge[i] = mFelge[i];
    }
    Zurueckschreiben();
    if (mFzgDlg != nullptr)
    {
        // The 3D view takes a two-wheeler's geometry from its wheels.
        if (mKfz.IsZweirad())
        {
            VehicleViews().Update3DTwoWheeler(static_cast<int>(mFzg));
        }
        mFzgDlg->SetArbeitskopie(mKfz);
        mFzgDlg->AxleValuesFromData();
        mFzgDlg->SendMessage(UM_UPDATE_DIALOG, 0, 0);
    }
}

void CDimensionDlg::SetupWindow()
{
    mBild = new CScalBmp(this, IDC_REIFEN_BILD, true);
    mBild->LoadBitmap(kSkizze);
    for (UINT id = IDC_REIFEN_ERGEBNIS; id <= IDC_REIFEN_ERGEBNIS_LETZTES; ++id)
    {
        Enable(static_cast<int>(id), FALSE);
        ChangeProtection(static_cast<int>(id), TRUE);
    }
    for (int i = 0; i < 3; ++i)
    {
        mBreite[i] = mKfz.mReifenBreite[i];
        mVerh[i] = mKfz.mReifenVerh[i];
        mFelge[i] = mKfz.mFelge[i];
        mErgebnis[i] = Ergebnis{};
    }
    mGleich = true;
    Compute();
    SetFzgFarben();
    SetFzgCaption(LoadText(0, "Reifen-Berechnung"));
}

void CDimensionDlg::OnUpdateDialog()
{
    SetCheck(IDC_REIFEN_GLEICH, mGleich ? 1 : 0);
    UpdateDialog();
}

void CDimensionDlg::OnValueChanged(int id, LPARAM /*flag*/)
{
    if (mGleich && id >= static_cast<int>(IDC_REIFEN_BREITE) && id < static_cast<int>(IDC_REIFEN_ERGEBNIS))
    {
        const int axle = (id - static_cast<int>(IDC_REIFEN_BREITE)) / 3;
        const int field = (id - static_cast<int>(IDC_REIFEN_BREITE)) % 3;
        for (int i = 0; i < 3; ++i)
        {
            if (field == 0)
            {
                mBreite[i] = mBreite[axle];
            }
            else if (field == 1)
            {
                mVerh[i] = mVerh[axle];
            }
            else
            {
                mFelge[i] = mFelge[axle];
            }
        }
    }
    Compute();
    ToMetres();
    Store();
}

BOOL CDimensionDlg::OnDlgCommand(UINT id, UINT code)
{
    if (id == IDC_REIFEN_GLEICH)
    {
        mGleich = GetCheck(IDC_REIFEN_GLEICH) != 0;
        PostMessage(UM_UPDATE_DIALOG, 0, 0);
        return TRUE;
    }
    if (id == IDC_REIFEN_RECHNEN)
    {
        Compute();
        return TRUE;
    }
    if (id == IDC_FZG_LOESCHEN)
    {
        for (int i = 0; i < 3; ++i)
        {
            mBreite[i] = 185;
            mVerh[i] = 70;
            mFelge[i] = 14.0;
            mErgebnis[i] = Ergebnis{};
        }
        OnUpdateDialog();
        ToMetres();
        Store();
        return TRUE;
    }
    return FALSE;
}

void CDimensionDlg::OnOkCommand()
{
    ToMetres();
    Store();
    OnOK();
}

BOOL CDimensionDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const BOOL handled = CFzgDialog::OnWndMsg(message, wParam, lParam, pResult);
    if (message == WM_PAINT && mBild != nullptr)
    {
        PaintScalBmps(this, {mBild});
    }
    return handled;
}
