#include "app/dialogs/fzg_dialog.h"

#include "app/ids/kes_ids.h"
#include "platform/basilo/datenbank_dlg.h"
#include "platform/basilo/edit_double.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/mfc/controls.h"

#include <cmath>
#include <cstdio>

namespace
{
constexpr WPARAM kVkNumpad1 = 0x61;
constexpr WPARAM kVkNumpad9 = 0x69;
} // namespace

bool IsInRange(LONGLONG value, LONGLONG bound1, LONGLONG bound2)
{
    return bound1 <= bound2 ? value >= bound1 && value <= bound2 : value >= bound2 && value <= bound1;
}

bool DoubleEquals(double a, double b)
{
    return std::fabs(a - b) < 1e-10;
}

CFzgDialog::CFzgDialog(UINT nIDTemplate, CWnd* pParent, CKesData* pData, int n)
    : CMDIDialog(nIDTemplate, pParent), mData(pData), mFzg(n), mMapColors(pData)
{
    SetKesData(pData);
}

CString CFzgDialog::LoadText(UINT id, const char* fallback) const
{
    CString text = LoadStringA(id);
    return text.IsEmpty() ? CString(fallback) : text;
}

LRESULT CFzgDialog::Item(UINT id, UINT message, WPARAM wParam, LPARAM lParam) const
{
    HWND item = ::GetDlgItem(GetSafeHwnd(), static_cast<int>(id));
    return item != nullptr ? ::SendMessageA(item, message, wParam, lParam) : 0;
}

void CFzgDialog::SetFzgFarben()
{
    EnableUseFzgColors(1);
    const int color = mFzg >= 0 && mFzg < CKesData::kFahrzeuge ? static_cast<int>(KES_COLOR_FZG_FIRST + mFzg) : -1;
    mMapColors.SetColorIds(color, -1, color, -1);
    SetUseFzgColors(KesCfg.mFzgFarbenMasken ? TRUE : FALSE);
}

void CFzgDialog::AddDoubleEdit(UINT id, double* value, double min, double max, int decimals, int unit, double step)
{
    new CEditDouble(this, id, value, min, max, static_cast<BYTE>(decimals), step, &KesCfg.mEditFarben, &mMapColors,
                    UnitType(unit));
}

void CFzgDialog::SetFzgCaption(const CString& text)
{
    char caption[256];
    std::snprintf(caption, sizeof(caption), "%s - [ %s %d ]", text.GetString(),
                  LoadText(IDS_FAHRZEUG, "Fahrzeug").GetString(), static_cast<int>(mFzg + 1));
    SetWindowText(caption);
}

void CFzgDialog::UpdateNachbarButtons()
{
    const CString fzg = LoadText(16740, "Fzg");
    const LONGLONG neighbours[2] = {mFzg - 1, mFzg + 1};
    const UINT ids[2] = {kIdVorher, kIdNachher};
    for (int i = 0; i < 2; ++i)
    {
        const bool exists = IsInRange(neighbours[i], 0, CKesData::kFahrzeuge - 1);
        char text[64];
        if (exists)
        {
            std::snprintf(text, sizeof(text), "%s &%d", fzg.GetString(), static_cast<int>(neighbours[i] + 1));
        }
        else
        {
            std::snprintf(text, sizeof(text), "-");
        }
        SetText(static_cast<int>(ids[i]), text);
        Enable(static_cast<int>(ids[i]), exists ? TRUE : FALSE);
    }
}

void CFzgDialog::Zurueckschreiben()
{
    if (mData == nullptr)
    {
        return;
    }
    mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 0);
    mData->SendBroadcastMessage(UM_GEODAT_CHANGED, static_cast<WPARAM>(mFzg), 0, HWND(nullptr));
}

void CFzgDialog::SetCheck(UINT id, int check)
{
    CheckDlgButton(static_cast<int>(id), static_cast<UINT>(check));
}

int CFzgDialog::GetCheck(UINT id) const
{
    return static_cast<int>(IsDlgButtonChecked(static_cast<int>(id)));
}

void CFzgDialog::Show(UINT id, bool show)
{
    if (CWnd* item = GetDlgItem(static_cast<int>(id)))
    {
        item->ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
}

BOOL CFzgDialog::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYUP)
    {
        return CMDIDialog::PreTranslateMessage(pMsg);
    }
    const WPARAM key = pMsg->wParam;
    const bool control = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    if (key == VK_PRIOR)
    {
        PostMessage(UM_NEXT_FZG, 0, 0);
        return TRUE;
    }
    if (key == VK_NEXT)
    {
        PostMessage(UM_PREV_FZG, 0, 0);
        return TRUE;
    }
    if (key >= '0' && key <= '9')
    {
        if (control)
        {
            PostMessage(UM_SELECT_FZG, static_cast<WPARAM>(static_cast<LONG_PTR>(key) - 49), 0);
            if (shift)
            {
                PostMessage(UM_SELECT_FZG, static_cast<WPARAM>(static_cast<LONG_PTR>(key) - 39), 0);
            }
        }
        return TRUE;
    }
    if (key >= kVkNumpad1 && key <= kVkNumpad9)
    {
        if (control)
        {
            PostMessage(UM_SELECT_FZG, static_cast<WPARAM>(static_cast<LONG_PTR>(key) - 97), 0);
        }
        if (shift)
        {
            PostMessage(UM_SELECT_FZG, static_cast<WPARAM>(static_cast<LONG_PTR>(key) - 87), 0);
        }
        return TRUE;
    }
    return CMDIDialog::PreTranslateMessage(pMsg);
}

void CFzgDialog::SchalteZu(int m, bool /*select*/)
{
    OnReadDialog(0);
    if (mData != nullptr)
    {
        mKfz.Uebertragen(*mData, static_cast<int>(mFzg), nullptr, 1);
    }
    mFzg = m;
    if (mData != nullptr)
    {
        mKfz = mData->KfzDat(m);
    }
    SetFzgFarben();
    PostMessage(UM_UPDATE_DIALOG, 0, 0);
}

void CFzgDialog::OnGeoDatChanged(int n)
{
    if (n == mFzg && mData != nullptr)
    {
        mKfz = mData->KfzDat(n);
        PostMessage(UM_UPDATE_DIALOG, 0, 0);
    }
}

void CFzgDialog::OnOkCommand()
{
    OnReadDialog(0);
    Zurueckschreiben();
    OnOK();
}

BOOL CFzgDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kIdOk && code == BN_CLICKED)
    {
        OnOkCommand();
        return TRUE;
    }
    if ((id == kIdVorher || id == kIdNachher) && code == BN_CLICKED)
    {
        SendMessage(id == kIdNachher ? UM_NEXT_FZG : UM_PREV_FZG, 0, 0);
        return TRUE;
    }
    if (OnDlgCommand(id, code))
    {
        return TRUE;
    }
    return CMDIDialog::OnCommand(wParam, lParam);
}

BOOL CFzgDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message)
    {
    case UM_NEXT_FZG:
        if (IsInRange(mFzg, 0, CKesData::kFahrzeuge - 2))
        {
            SchalteZu(static_cast<int>(mFzg + 1), false);
        }
        else
        {
            ::MessageBeep(0);
        }
        break;
    case UM_PREV_FZG:
        if (IsInRange(mFzg, 1, CKesData::kFahrzeuge - 1))
        {
            SchalteZu(static_cast<int>(mFzg - 1), false);
        }
        else
        {
            ::MessageBeep(0);
        }
        break;
    case UM_SELECT_FZG:
    {
        const auto m = static_cast<ULONG_PTR>(wParam);
        if (m == static_cast<ULONG_PTR>(mFzg) || m > CKesData::kFahrzeuge - 1)
        {
            ::MessageBeep(0);
        }
        else
        {
            SchalteZu(static_cast<int>(m), true);
        }
        break;
    }
    case UM_VALUE_CHANGED:
        OnValueChanged(static_cast<int>(wParam), lParam);
        break;
    case UM_UPDATE_DIALOG:
        OnUpdateDialog();
        break;
    case UM_READ_DIALOG:
        OnReadDialog(static_cast<int>(wParam));
        break;
    case UM_GEODAT_CHANGED:
        OnGeoDatChanged(static_cast<int>(wParam));
        break;
    default:
        return CMDIDialog::OnWndMsg(message, wParam, lParam, pResult);
    }
    if (pResult != nullptr)
    {
        *pResult = 0;
    }
    return TRUE;
}

void CFzgDialog::ShutDownWindow()
{
    // The member first: the next vehicle dialog takes the switch from it; the settings file keeps it for the next
    // start.
    KesCfg.mFzgFarbenMasken = GetUseFzgColors() != 0;
    KesCfg.ChangeVariablen("Farben", "FzgFarbenMasken", KesCfg.mFzgFarbenMasken);
}

bool CFzgDialog::ChooseCopy(LONGLONG& source, LONGLONG& target)
{
    target = mFzg;
    source = mFzg % 2;
    if (source == mFzg)
    {
        source = mFzg == 1 ? 0 : 1;
    }
    CKopierDlg copy(this, &source, &target);
    if (copy.DoModal() != IDOK)
    {
        return false;
    }
    if (source < 0 || target < 0)
    {
        ::MessageBeep(MB_OK);
        return false;
    }
    return source != target;
}
