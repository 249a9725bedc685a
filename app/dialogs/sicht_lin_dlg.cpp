#include "app/dialogs/sicht_lin_dlg.h"

#include "app/ids/kes_ids.h"
#include "platform/basilo/fzg_combo.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/spiegel_dlg.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/controls.h"

CSichtLinDlg::CSichtLinDlg(CKesData* pData, CMvView* pView)
    : CMDIDialog(IDD_SICHTLINIEN, pView), mData(pData), mView(pView), mSehstrahl(pData->mSehstrahlFzg)
{
    SetKesData(pData);
}

UINT CSichtLinDlg::BoxId(int i, int j)
{
    return IDC_SICHTLINIE + static_cast<UINT>(16 * i + j);
}

void CSichtLinDlg::BuildObjects()
{
    new CFzgCombo(this, IDC_SEHSTRAHL_FZG, 1, &mSehstrahl, 0, nullptr, nullptr);
}

void CSichtLinDlg::SetupWindow()
{
    for (int i = 0; i < CKesData::kFahrzeuge; ++i)
    {
        for (int j = 0; j < CKesData::kFahrzeuge; ++j)
        {
            if (i == j)
            {
                continue;
            }
            CheckDlgButton(static_cast<int>(BoxId(i, j)), mData->mSichtlinien[i][j] ? BST_CHECKED : BST_UNCHECKED);
            const bool on = mData->UPa(i).mEin && mData->UPa(j).mEin;
            if (CWnd* box = GetDlgItem(static_cast<int>(BoxId(i, j))))
            {
                box->EnableWindow(on ? TRUE : FALSE);
            }
        }
        double* eye = mData->mAugpunkt[i];
        if (eye[0] == 0.0 && eye[1] == 0.0)
        {
            const CKfzDaten& k = mData->KfzDat(i);
            CSichtLin::DefaultAugpunkt(k.mFzgArt, k.mRadstand, k.mBreite, eye);
        }
    }
    CheckDlgButton(static_cast<int>(IDC_SICHTLINIEN_ZEIGEN), mData->mSichtlinienAnzeigen ? BST_CHECKED : BST_UNCHECKED);
    for (UINT m = 0; m < 3; ++m)
    {
        CheckDlgButton(static_cast<int>(IDC_SPIEGEL + m), mData->mSpiegel[m] ? BST_CHECKED : BST_UNCHECKED);
    }
    SetText(static_cast<int>(IDC_SEHSTRAHL_NAME), mData->KfzDat(static_cast<int>(mSehstrahl)).mName);
    UpdateDialog();
}

void CSichtLinDlg::SetLine(int i, int j, int on)
{
    if (mData->mSichtlinien[i][j] == on)
    {
        return;
    }
    mData->mSichtlinien[i][j] = on;
    mData->BroadcastMessage(UM_SICHTLINIEN_CHANGED, static_cast<WPARAM>(on), static_cast<LPARAM>((j << 16) | i),
                            HWND(nullptr));
}

void CSichtLinDlg::OnSightLine(UINT id)
{
    const int index = static_cast<int>(id - IDC_SICHTLINIE);
    SetLine(index / 16, index % 16, IsDlgButtonChecked(static_cast<int>(id)) ? 1 : 0);
}

void CSichtLinDlg::ClearAll()
{
    for (UINT id = IDC_SICHTLINIE_ERSTE; id <= IDC_SICHTLINIE_LETZTE; ++id)
    {
        CheckDlgButton(static_cast<int>(id), BST_UNCHECKED);
    }
}

void CSichtLinDlg::MirrorSettings(int mirror)
{
    StoreSightLines(0);
    using Dialog = int (*)(CWnd*, CKesData&);
    constexpr Dialog kDialoge[3] = {&InnenSpiegelDialog, &AussenSpiegelLinksDialog, &AussenSpiegelRechtsDialog};
    kDialoge[mirror](this, *mData);
    CheckDlgButton(static_cast<int>(IDC_SPIEGEL + static_cast<UINT>(mirror)),
                   mData->mSpiegel[mirror] ? BST_CHECKED : BST_UNCHECKED);
}

void CSichtLinDlg::StoreSightLines(UINT id)
{
    ReadData();
    mData->mSehstrahlFzg = mSehstrahl;
    const bool one = id >= IDC_SICHTLINIE_ERSTE && id <= IDC_SICHTLINIE_LETZTE;
    for (int i = 0; i < CKesData::kFahrzeuge; ++i)
    {
        for (int j = 0; j < CKesData::kFahrzeuge; ++j)
        {
            if (i != j && (!one || BoxId(i, j) == id))
            {
                SetLine(i, j, IsDlgButtonChecked(static_cast<int>(BoxId(i, j))) ? 1 : 0);
            }
        }
    }
    mData->mSichtlinienAnzeigen = IsDlgButtonChecked(static_cast<int>(IDC_SICHTLINIEN_ZEIGEN)) ? 1 : 0;
    for (UINT m = 0; m < 3; ++m)
    {
        mData->mSpiegel[m] = IsDlgButtonChecked(static_cast<int>(IDC_SPIEGEL + m)) ? 1 : 0;
    }
    if (mSehstrahl >= 0 && mSehstrahl < CKesData::kFahrzeuge)
    {
        for (LPARAM mirror = 0; mirror < 3; ++mirror)
        {
            mData->BroadcastMessage(UM_SPIEGEL_CHANGED, static_cast<WPARAM>(mSehstrahl), mirror, HWND(nullptr));
        }
    }
    mData->SetModifiedFlag(TRUE);
}

void CSichtLinDlg::RedrawView()
{
    if (mView != nullptr && mView->GetSafeHwnd() != nullptr)
    {
        mView->Invalidate();
    }
}

BOOL CSichtLinDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    BOOL result = TRUE;
    if (id == IDOK)
    {
        StoreSightLines(0);
        OnOK();
        return TRUE;
    }
    if (id == IDC_FZG_LOESCHEN)
    {
        ClearAll();
    }
    else if (id >= IDC_SPIEGEL_EINST && id < IDC_SPIEGEL_EINST + 3)
    {
        MirrorSettings(static_cast<int>(id - IDC_SPIEGEL_EINST));
    }
    else if (id >= IDC_SICHTLINIE_ERSTE && id <= IDC_SICHTLINIE_LETZTE)
    {
        OnSightLine(id);
    }
    else
    {
        result = CMDIDialog::OnCommand(wParam, lParam);
    }
    const int shown = mData->mSichtlinienAnzeigen;
    StoreSightLines(id);
    if (id == IDC_SICHTLINIEN_ZEIGEN && shown && !mData->mSichtlinienAnzeigen &&
        mData->mSichtWinkel.mModus == CSichtWiDat::FixerPunkt && mView != nullptr && mView->GetMvList() != nullptr)
    {
        if (CMvObject* fixedPoint = mView->GetMvList()->FindByObjId(static_cast<int>(IDC_MV_FIXPUNKT_SICHT)))
        {
            fixedPoint->SetVisible(mData->mSichtlinienAnzeigen);
        }
    }
    if (id == IDC_SEHSTRAHL_FZG)
    {
        SetText(static_cast<int>(IDC_SEHSTRAHL_NAME), mData->KfzDat(static_cast<int>(mSehstrahl)).mName);
    }
    RedrawView();
    return result;
}

BOOL CSichtLinDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == UM_GET_KESDATA)
    {
        if (pResult != nullptr)
        {
            *pResult = reinterpret_cast<LRESULT>(mData);
        }
        return TRUE;
    }
    return CMDIDialog::OnWndMsg(message, wParam, lParam, pResult);
}
