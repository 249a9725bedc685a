#include "app/dialogs/sicht_winkel_dlg.h"

#include "app/ids/kes_ids.h"
#include "platform/basilo/edit_double.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/fzg_combo.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/scal_bmp.h"
#include "platform/kesmv/mv_draw_tool.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/dc.h"

namespace
{
constexpr int kMsgPunktAnklicken = 1048;
constexpr int kMsgBeobachterDoppelt = 1965;

LPARAM Pair(LONGLONG high, LONGLONG low)
{
    return static_cast<LPARAM>((high << 16) | low);
}
} // namespace

CSichtWinkelDlg::CSichtWinkelDlg(CMvView* pView, CKesData* pData)
    : CMDIDialog(IDD_SICHTWINKEL, pView), mData(pData), mRecord(pData->mSichtWinkel), mInGrad(CSichtWiDat::InGrad)
{
    SetKesData(pData);
}

CSichtWinkelDlg::~CSichtWinkelDlg()
{
    delete mBild;
}

INT_PTR CSichtWinkelDlg::RunModal(CMvView* pView, CKesData* pData)
{
    CSichtWinkelDlg dialog(pView, pData);
    const INT_PTR result = dialog.DoModal();
    if (result == IDC_SW_ANKLICKEN)
    {
        FehlerMeldung(pView, kMsgPunktAnklicken);
        CMvDrawTool::c_drawShape = CMvView::kShapePunkt;
    }
    else if (result == IDOK)
    {
        pData->SetModifiedFlag(TRUE);
        if (pView != nullptr && pView->GetSafeHwnd() != nullptr)
        {
            pView->Invalidate();
        }
    }
    return result;
}

void CSichtWinkelDlg::BuildObjects()
{
    new CFzgCombo(this, IDC_SW_BEOBACHTER, 1, &mRecord.mBeobachter, 0, nullptr, nullptr);
    // The peripheral and the foveal vehicle are never the observer: their lists leave it out.
    (new CFzgCombo(this, IDC_SW_PERIPHER, 1, &mRecord.mPeripher, 0, nullptr, nullptr))->Ausser(&mRecord.mBeobachter);
    (new CFzgCombo(this, IDC_SW_FOVEAL, 1, &mRecord.mFoveal, 0, nullptr, nullptr))->Ausser(&mRecord.mBeobachter);
    new CEditDouble(this, IDC_SW_WINKEL, &mRecord.mWinkel, -180, 180, 1, 0.0, nullptr, nullptr);
    new CEditDouble(this, IDC_SW_PUNKT_X, &mRecord.mPunktX, -10000, 10000, 2, 0.0, nullptr, nullptr, UnitType(6));
    new CEditDouble(this, IDC_SW_PUNKT_Y, &mRecord.mPunktY, -10000, 10000, 2, 0.0, nullptr, nullptr, UnitType(6));
}

void CSichtWinkelDlg::SetupWindow()
{
    mBild = new CScalBmp(this, IDC_SW_BILD, true);
    mBild->LoadBitmap(IDC_SW_BILD);
    for (UINT mode = 0; mode < 3; ++mode)
    {
        CheckDlgButton(static_cast<int>(IDC_SW_MODUS + mode), mRecord.mModus == static_cast<int>(mode));
    }
    CheckDlgButton(static_cast<int>(IDC_SW_GRAD), mInGrad != 0);
    CheckDlgButton(static_cast<int>(IDC_SW_RAD), mInGrad == 0);
    PostMessage(UM_UPDATE_DIALOG, 0, 0);
}

void CSichtWinkelDlg::OnUpdateDialog()
{
    const int mode = mRecord.mModus;
    Enable(static_cast<int>(IDC_SW_FOVEAL), mode == CSichtWiDat::FovealFzg);
    Enable(static_cast<int>(IDC_SW_WINKEL), mode == CSichtWiDat::FixerWinkel);
    for (UINT id : {IDC_SW_PUNKT_X, IDC_SW_PUNKT_Y, IDC_SW_ANKLICKEN})
    {
        Enable(static_cast<int>(id), mode == CSichtWiDat::FixerPunkt);
    }
    UpdateDialog();
}

void CSichtWinkelDlg::OnReadDialog()
{
    for (UINT mode = 0; mode < 3; ++mode)
    {
        if (IsDlgButtonChecked(static_cast<int>(IDC_SW_MODUS + mode)))
        {
            mRecord.mModus = static_cast<int>(mode);
        }
    }
    ReadData();
}

BOOL CSichtWinkelDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message)
    {
    case UM_UPDATE_DIALOG:
        OnUpdateDialog();
        break;
    case UM_READ_DIALOG:
        OnReadDialog();
        break;
    case UM_VALUE_CHANGED:
        // The combos report a vehicle only once it is chosen, so every report is a committed one.
        if (wParam >= IDC_SW_BEOBACHTER && wParam <= IDC_SW_FOVEAL)
        {
            for (UINT combo : {IDC_SW_BEOBACHTER, IDC_SW_FOVEAL, IDC_SW_PERIPHER})
            {
                if (CWnd* item = GetDlgItem(static_cast<int>(combo)))
                {
                    item->PostMessage(UM_REFILL_FZG_COMBO, 0, 0);
                }
            }
        }
        break;
    case WM_PAINT:
    {
        const BOOL handled = CMDIDialog::OnWndMsg(message, wParam, lParam, pResult);
        if (mBild != nullptr)
        {
            PaintScalBmps(this, {mBild});
        }
        return handled;
    }
    default:
        return CMDIDialog::OnWndMsg(message, wParam, lParam, pResult);
    }
    if (pResult != nullptr)
    {
        *pResult = 0;
    }
    return TRUE;
}

BOOL CSichtWinkelDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (id == IDC_SW_ANKLICKEN)
    {
        Leave(IDC_SW_ANKLICKEN);
        return TRUE;
    }
    const BOOL result = CMDIDialog::OnCommand(wParam, lParam);
    if (HIWORD(wParam) == BN_CLICKED && id >= IDC_SW_MODUS && id < IDC_SW_MODUS + 3)
    {
        PostMessage(UM_READ_DIALOG, 0, 0);
        PostMessage(UM_UPDATE_DIALOG, 0, 0);
    }
    return result;
}

bool CSichtWinkelDlg::CheckBeforeLeaving()
{
    SendMessage(UM_READ_DIALOG, 0, 0);
    if (mRecord.mModus == CSichtWiDat::FovealFzg &&
        (mRecord.mBeobachter == mRecord.mFoveal || mRecord.mBeobachter == mRecord.mPeripher))
    {
        FehlerMeldung(GetParent(), kMsgBeobachterDoppelt);
        return false;
    }
    return true;
}

void CSichtWinkelDlg::ApplyViewAngle()
{
    if (!mRecord.mAktiv)
    {
        return;
    }
    CKesData& data = *mData;
    const LONGLONG o = mRecord.mBeobachter, p = mRecord.mPeripher, f = mRecord.mFoveal;
    const int mode = mRecord.mModus;
    auto valid = [](LONGLONG n) { return n >= 0 && n < CKesData::kFahrzeuge; };
    data.mSichtlinienAnzeigen = 1;
    if (!valid(o))
    {
        return; // no observer: nothing to link
    }
    if (valid(p))
    {
        data.BroadcastMessage(UM_SICHTLINIEN_CHANGED, 1, Pair(p, o), HWND(nullptr));
        data.mSichtlinien[o][p] = 1;
        data.BroadcastMessage(UM_TIME_CHANGED, static_cast<WPARAM>(o), 1, HWND(nullptr));
        data.BroadcastMessage(UM_TIME_CHANGED, static_cast<WPARAM>(p), 1, HWND(nullptr));
    }
    if (valid(f))
    {
        const int toVehicle = mode == CSichtWiDat::FovealFzg ? 1 : 0;
        data.BroadcastMessage(UM_SICHTLINIEN_CHANGED, static_cast<WPARAM>(toVehicle),
                              Pair(f, IDC_MV_SICHTWINKEL_FZG + o), HWND(nullptr));
        int& entry = data.mSichtlinien[o][f];
        entry = f == p ? (entry | toVehicle) : 0;
        if (toVehicle)
        {
            data.BroadcastMessage(UM_TIME_CHANGED, static_cast<WPARAM>(f), 1, HWND(nullptr));
        }
    }
    data.BroadcastMessage(UM_SICHTLINIEN_CHANGED, mode == CSichtWiDat::FixerWinkel ? 1 : 0,
                          Pair(IDC_MV_SICHTWINKEL_WINKEL + o, o), HWND(nullptr));
    data.BroadcastMessage(UM_SICHTLINIEN_CHANGED, mode == CSichtWiDat::FixerPunkt ? 1 : 0,
                          Pair(IDC_MV_SICHTWINKEL_PUNKT + o, o), HWND(nullptr));
}

void CSichtWinkelDlg::Leave(int result)
{
    if (!CheckBeforeLeaving())
    {
        return;
    }
    ApplyViewAngle();
    mData->mSichtWinkel = mRecord;
    if (result == IDOK)
    {
        CSichtWiDat::InGrad = IsDlgButtonChecked(static_cast<int>(IDC_SW_GRAD)) ? 1 : 0;
        CMDIDialog::OnOK();
    }
    else
    {
        EndDialog(result);
    }
}

void CSichtWinkelDlg::OnOK()
{
    Leave(IDOK);
}
