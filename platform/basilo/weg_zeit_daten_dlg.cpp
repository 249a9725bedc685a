#include "platform/basilo/weg_zeit_daten_dlg.h"

#include "platform/basilo/edit_double.h"
#include "platform/basilo/edit_int.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/win_app.h"

#include <algorithm>
#include <string>

namespace
{
constexpr int kZeilen = 16; // phases per column of the mask
constexpr int kZeile = 24;

void AddItem(AfxDlgTemplate& t, UINT id, const char* cls, DWORD style, const std::string& text, int x, int y, int w)
{
    t.items.push_back({id, cls, static_cast<DWORD>(WS_CHILD | style), text.c_str(), CRect(x, y, x + w, y + 20)});
}

AfxDlgTemplate WegZeitDatenTemplate()
{
    AfxDlgTemplate t;
    t.strCaption = "Weg-Zeit-Daten";
    t.rect = CRect(0, 0, 930, 520);
    const char* const heads[4] = {"Art", "v [km/h]", "a [m/s²]", "t [s]"};
    const UINT rows[4] = {IDC_WZ_ART, IDC_WZ_V0, IDC_WZ_A, IDC_WZ_DAUER};
    for (int column = 0; column < CWegZeitDat::kPhasen / kZeilen; ++column)
    {
        const int x = 8 + column * 306;
        for (int c = 0; c < 4; ++c)
        {
            AddItem(t, 0, "Static", 0, heads[c], x + 50 + c * 62, 8, 60);
        }
        for (int row = 0; row < kZeilen; ++row)
        {
            const int k = column * kZeilen + row;
            const int y = 32 + row * kZeile;
            AddItem(t, 0, "Static", 0, "Phase " + std::to_string(k + 1), x, y, 50);
            for (int c = 0; c < 4; ++c)
            {
                AddItem(t, rows[c] + static_cast<UINT>(k), "Edit", WS_TABSTOP | ES_AUTOHSCROLL, "", x + 50 + c * 62, y,
                        58);
            }
        }
    }
    const int bottom = 32 + kZeilen * kZeile + 16;
    AddItem(t, 0, "Static", 0, "Startzeit [s]:", 8, bottom, 100);
    AddItem(t, IDC_WZ_START_ZEIT, "Edit", WS_TABSTOP | ES_AUTOHSCROLL, "", 110, bottom, 80);
    AddItem(t, 0, "Static", 0, "Startweg [m]:", 210, bottom, 100);
    AddItem(t, IDC_WZ_START_WEG, "Edit", WS_TABSTOP | ES_AUTOHSCROLL, "", 312, bottom, 80);
    t.items.push_back({IDC_WZ_UMKEHREN, "Button", WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, "&Umkehren",
                       CRect(420, bottom - 2, 540, bottom + 22)});
    t.items.push_back(
        {IDOK, "Button", WS_CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON, "&OK", CRect(700, bottom - 2, 810, bottom + 22)});
    t.items.push_back({IDCANCEL, "Button", WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, "&Abbrechen",
                       CRect(816, bottom - 2, 922, bottom + 22)});
    return t;
}

UINT RegisteredWegZeitDaten()
{
    return AfxRegisterDialogTemplateOnce(IDD_WEG_ZEIT_DATEN, WegZeitDatenTemplate);
}

void Anmelden(int number)
{
    int& count = KesCfg.mAnzahlOffeneWZMasken;
    if (count < CKesCfg::kOffenePfadZeitMasken)
    {
        KesCfg.mOffeneWZMasken[count++] = number;
    }
}

void Abmelden(int number)
{
    int& count = KesCfg.mAnzahlOffeneWZMasken;
    int* first = KesCfg.mOffeneWZMasken;
    int* last = std::remove(first, first + std::clamp(count, 0, CKesCfg::kOffenePfadZeitMasken), number);
    std::fill(last, first + CKesCfg::kOffenePfadZeitMasken, 0);
    count = static_cast<int>(last - first);
}
} // namespace

CWegZeitDatenDlg::CWegZeitDatenDlg(CKesData* pData, int n)
    : CMDIDialog(RegisteredWegZeitDaten(), AfxGetMainWnd()), mData(pData), mFzg(n)
{
    SetKesData(pData);
}

CWegZeitDatenDlg* CWegZeitDatenDlg::Find(const CKesData* pData, int n)
{
    for (CMDIDialog* dialog : LiveDialogs())
    {
        auto* mask = dynamic_cast<CWegZeitDatenDlg*>(dialog);
        if (mask != nullptr && mask->mFzg == n && (pData == nullptr || mask->mData == pData) && mask->IsWindow())
        {
            return mask;
        }
    }
    return nullptr;
}

void CWegZeitDatenDlg::BuildObjects()
{
    const CEditColors* colors = &KesCfg.mEditFarben;
    for (int k = 0; k < CWegZeitDat::kPhasen; ++k)
    {
        const auto phase = static_cast<UINT>(k);
        new CEditInt(this, IDC_WZ_ART + phase, &mArt[k], 0, 99, 0, colors, nullptr);
        new CEditDouble(this, IDC_WZ_V0 + phase, &mWZ.mV0[k], 0, 500, 1, 0.0, colors, nullptr);
        new CEditDouble(this, IDC_WZ_A + phase, &mWZ.mA[k], -50, 50, 2, 0.0, colors, nullptr);
        new CEditDouble(this, IDC_WZ_DAUER + phase, &mWZ.mDauer[k], 0, 1000, 3, 0.0, colors, nullptr);
    }
    new CEditDouble(this, IDC_WZ_START_ZEIT, &mWZ.mStartZeit, -1000, 1000, 3, 0.0, colors, nullptr);
    new CEditDouble(this, IDC_WZ_START_WEG, &mWZ.mStartWeg, -100000, 100000, 2, 0.0, colors, nullptr);
}

void CWegZeitDatenDlg::SetupWindow()
{
    mWZ = mData->WZDat(mFzg);
    std::copy(std::begin(mWZ.m_nArt), std::end(mWZ.m_nArt), mArt);
    CString caption;
    caption.Format("Weg-Zeit-Daten - [ Fahrzeug %d ]", mFzg + 1);
    SetWindowText(caption);
    Anmelden(mFzg + 1);
    mData->RegisterBroadcastWnd(this);
}

void CWegZeitDatenDlg::ShutDownWindow()
{
    mData->UnregisterBroadcastWnd(this);
    Abmelden(mFzg + 1);
}

void CWegZeitDatenDlg::OnOK()
{
    ReadData();
    std::copy(std::begin(mArt), std::end(mArt), mWZ.m_nArt);
    mWZ.BerechneSummen();
    mWZ.Uebertragen(*mData, mFzg, GetSafeHwnd(), 1);
    mData->WZDat(mFzg).CalcWZPos(*mData, mFzg);
    CMDIDialog::OnOK();
}

BOOL CWegZeitDatenDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_WZ_UMKEHREN && HIWORD(wParam) == BN_CLICKED)
    {
        ReadData();
        std::copy(std::begin(mArt), std::end(mArt), mWZ.m_nArt);
        mWZ.Invertieren();
        std::copy(std::begin(mWZ.m_nArt), std::end(mWZ.m_nArt), mArt);
        UpdateDialog();
        return TRUE;
    }
    return CMDIDialog::OnCommand(wParam, lParam);
}

BOOL CWegZeitDatenDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == UM_WZDAT_CHANGED && static_cast<int>(wParam) == mFzg)
    {
        // Another window changed this vehicle's data: show what the document holds now.
        mWZ = mData->WZDat(mFzg);
        std::copy(std::begin(mWZ.m_nArt), std::end(mWZ.m_nArt), mArt);
        UpdateDialog();
        if (pResult != nullptr)
        {
            *pResult = 0;
        }
        return TRUE;
    }
    return CMDIDialog::OnWndMsg(message, wParam, lParam, pResult);
}

void ExecuteWegZeitDatenDlg(int n, CKesData* pData)
{
    if (pData == nullptr || n < 0 || n >= CKesData::kFahrzeuge)
    {
        return;
    }
    if (CWegZeitDatenDlg* open = CWegZeitDatenDlg::Find(pData, n))
    {
        open->ShowWindow(SW_SHOW);
        open->SetFocus();
        return;
    }
    if (KesCfg.mAnzahlOffeneWZMasken >= CKesCfg::kOffenePfadZeitMasken)
    {
        ::MessageBeep(0);
        return;
    }
    auto* mask = new CWegZeitDatenDlg(pData, n);
    if (!mask->DoModeless(AfxGetMainWnd()))
    {
        delete mask;
    }
}
