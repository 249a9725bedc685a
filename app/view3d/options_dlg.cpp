#include "app/view3d/options_dlg.h"

#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/item_data.h"
#include "app/view3d/scene_anchor.h"
#include "platform/basilo/edit_int.h"
#include "platform/basilo/kes_messages.h"
#include "platform/mfc/cmd_target.h"

#include <algorithm>

COptionsDlg::COptionsDlg(CWnd* parent) : C3DSceneDialog(kIDD, parent), mScene(Get3DScene(GetKesData())) {}

void COptionsDlg::BuildObjects()
{
    new CEditInt(this, kAmbient, &mValues.Ambient, 0, 100, 1, nullptr, nullptr);
}

void COptionsDlg::SetupWindow()
{
    if (mScene == nullptr)
    {
        EndDialog(IDCANCEL);
        return;
    }
    mValues.Ambient = mScene->AmbientBrightness;
    mValues.DaySky = mScene->DrawSky;
    mValues.NightSky = mScene->DrawNightSky;
    mValues.Shadows = mScene->DrawShadows;
    mCancelCopy = mValues;
    mScroller.Init(*this);
    RECT work{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    CRect client;
    GetClientRect(&client);
    if (work.bottom - work.top < client.Height() + 10)
    {
        SetWindowPos(nullptr, 0, 0, client.Width() + 50, static_cast<int>(0.8 * (work.bottom - work.top)),
                     SWP_NOMOVE | SWP_NOZORDER);
    }
    else
    {
        ShowScrollBar(SB_VERT, FALSE);
    }
    mScrollReady = true;
    SetScrollRange();
    // The check boxes show the values even while no 3D view refreshes them.
    CheckDlgButton(static_cast<int>(kDaySky), mValues.DaySky != 0);
    CheckDlgButton(static_cast<int>(kNightSky), mValues.NightSky != 0);
    CheckDlgButton(static_cast<int>(kShadows), mValues.Shadows != 0);
}

void COptionsDlg::SetScrollRange()
{
    mScroller.SetRanges(*this);
    mPageSize = mScroller.GetRange(SB_VERT);
}

BOOL COptionsDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_VSCROLL)
    {
        OnVScroll(LOWORD(wParam), HIWORD(wParam));
    }
    return C3DSceneDialog::OnWndMsg(message, wParam, lParam, pResult);
}

void COptionsDlg::OnUpdateDialog()
{
    if (mScene->View == nullptr)
    {
        return;
    }
    CheckDlgButton(static_cast<int>(kDaySky), mValues.DaySky != 0);
    CheckDlgButton(static_cast<int>(kNightSky), mValues.NightSky != 0);
    CheckDlgButton(static_cast<int>(kShadows), mValues.Shadows != 0);
    Update3DView();
    UpdateDialog();
}

void COptionsDlg::OnValueChanged(UINT id)
{
    if (id != 0)
    {
        mScene->AmbientBrightness = static_cast<int>(mValues.Ambient);
    }
    OnUpdateDialog();
}

void COptionsDlg::IncValue(int id)
{
    CWaitCursor wait;
    if (static_cast<UINT>(id) == kAmbient)
    {
        mValues.Ambient = std::clamp<LONGLONG>(mValues.Ambient, 0, 100);
        mScene->AmbientBrightness = static_cast<int>(mValues.Ambient);
    }
    OnUpdateDialog();
}

void COptionsDlg::SetShadows(int on)
{
    mValues.Shadows = on;
    mScene->DrawShadows = on;
    for (int n = 0; n < C3D_Engine::kVehicles; ++n)
    {
        ItemData* body = mScene->BodyItems[static_cast<std::size_t>(n)];
        if (body == nullptr)
        {
            continue;
        }
        body->flags = on == 1 ? kShadowFlags : 0;
        if (mScene->VehicleItemsBuilt[static_cast<std::size_t>(n)] == 0)
        {
            body->flags |= ItemData::kHidden;
        }
    }
}

BOOL COptionsDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const int checked = IsDlgButtonChecked(static_cast<int>(id)) != 0 ? 1 : 0;
    switch (id)
    {
    case kDaySky:
        mValues.DaySky = checked;
        mScene->DrawSky = checked;
        if (mValues.DaySky == 1 && mValues.NightSky == 1)
        {
            mValues.NightSky = 0;
            mScene->DrawNightSky = 0;
            CheckDlgButton(static_cast<int>(kNightSky), 0);
        }
        OnUpdateDialog();
        break;
    case kNightSky:
        mValues.NightSky = checked;
        mScene->DrawNightSky = checked;
        if (mValues.DaySky == 1 && mValues.NightSky == 1)
        {
            mValues.DaySky = 0;
            mScene->DrawSky = 0;
            CheckDlgButton(static_cast<int>(kDaySky), 0);
        }
        OnUpdateDialog();
        break;
    case kShadows:
        SetShadows(checked);
        OnUpdateDialog();
        break;
    default:
        break;
    }
    return EndCommand(wParam, lParam, true);
}

void COptionsDlg::OnCancelButton()
{
    mScene->AmbientBrightness = static_cast<int>(mCancelCopy.Ambient);
    mScene->DrawSky = mCancelCopy.DaySky;
    mScene->DrawNightSky = mCancelCopy.NightSky;
    mScene->DrawShadows = mCancelCopy.Shadows;
    C3DSceneDialog::OnCancel();
}

void COptionsDlg::OnVScroll(UINT code, UINT position)
{
    if (mScrollReady)
    {
        mScroller.Scroll(*this, SB_VERT, code, static_cast<int>(position), mPageSize);
    }
}
