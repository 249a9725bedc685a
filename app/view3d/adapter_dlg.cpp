#include "app/view3d/adapter_dlg.h"

#include "app/view3d/c3d_engine.h"
#include "app/view3d/scene_anchor.h"
#include "platform/basilo/kes_messages.h"
#include "platform/mfc/controls.h"

#include <algorithm>
#include <string>

CAdapterDlg::CAdapterDlg(CWnd* parent)
    : C3DSceneDialog(kIDD, parent), mScene(Get3DScene()),
      mHighest(mScene != nullptr ? static_cast<std::uint64_t>(std::max(0, mScene->AdapterIndex)) : 0)
{
}

void CAdapterDlg::FillList()
{
    HWND list = ::GetDlgItem(GetSafeHwnd(), static_cast<int>(kAdapter));
    ::SendMessageA(list, CB_RESETCONTENT, 0, 0);
    for (std::uint64_t n = 0; n <= mHighest; ++n)
    {
        ::SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(n).c_str()));
    }
    ::SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(mChosen), 0);
}

void CAdapterDlg::SetupWindow()
{
    if (mScene == nullptr)
    {
        EndDialog(IDCANCEL);
        return;
    }
    FillList();
    OnUpdateDialog();
}

BOOL CAdapterDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The list reports a chosen number like a bound edit reports a typed value.
    if (LOWORD(wParam) == kAdapter && HIWORD(wParam) == CBN_SELCHANGE)
    {
        const LRESULT chosen =
            ::SendMessageA(::GetDlgItem(GetSafeHwnd(), static_cast<int>(kAdapter)), CB_GETCURSEL, 0, 0);
        if (chosen >= 0)
        {
            mChosen = static_cast<std::uint64_t>(chosen);
            OnValueChanged(kAdapter);
        }
        return TRUE;
    }
    return C3DSceneDialog::OnCommand(wParam, lParam);
}

void CAdapterDlg::OnValueChanged(UINT id)
{
    std::uint64_t highest = mHighest;
    mScene->QueryAdapter(static_cast<unsigned>(mChosen), highest);
    if (highest != mHighest)
    {
        mHighest = highest;
        FillList();
    }
    OnUpdateDialog();
}

void CAdapterDlg::OnUpdateDialog()
{
    const C3D_Engine& e = *mScene;
    SetText(static_cast<int>(kDriver), e.AdapterDriver);
    SetText(static_cast<int>(kDeviceName), e.AdapterDeviceName);
    SetText(static_cast<int>(kDescription), e.AdapterDescription);
    const char* report[] = {e.ModeWidth,       e.ModeHeight,      e.ModeRefreshRate,  e.ModeFormat,
                            e.HardwareSupport, e.MaxTextureWidth, e.MaxTextureHeight, e.Anisotropic};
    int id = static_cast<int>(kModeWidth);
    for (const char* text : report)
    {
        SetText(id++, text);
    }
    UpdateDialog();
}
