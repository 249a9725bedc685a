#include "platform/kesxtra/kolli_simul_tool_dlg.h"

#include "platform/basilo/edit_double.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesxtra/kolli_dat.h"
#include "platform/mfc/dialog_template.h"

#include <cmath>
#include <cstdio>
#include <string>

CKolliSimulToolDlg* CKolliSimulToolDlg::KolliSimulToolDlg = nullptr;

namespace
{
AfxDlgTemplate SimulationVorlage()
{
    using C = CKolliSimulToolDlg;
    AfxDlgTemplate t;
    t.strCaption = "Simulation";
    t.rect = CRect(0, 0, 360, 300);
    t.items.push_back({C::kIdDeltaT, "Edit", 0, "", CRect(120, 10, 200, 30)});
    t.items.push_back({C::kIdEndZeit, "Edit", 0, "", CRect(120, 40, 200, 60)});
    t.items.push_back({C::kIdZustand, "Static", 0, "", CRect(10, 70, 350, 290)});
    return t;
}
} // namespace

CKolliSimulToolDlg::CKolliSimulToolDlg(CKesData* pData, CKolliDat* pKolli) : CMDIDialog(kIDD, nullptr), mKolli(pKolli)
{
    AfxRegisterDialogTemplateOnce(kIDD, SimulationVorlage);
    SetKesData(pData);
    KolliSimulToolDlg = this;
}

CKolliSimulToolDlg::~CKolliSimulToolDlg()
{
    if (KolliSimulToolDlg == this)
        KolliSimulToolDlg = nullptr;
}

void CKolliSimulToolDlg::KolliDatGeht()
{
    mKolli = nullptr;
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

CString CKolliSimulToolDlg::ZustandText() const
{
    std::string text;
    if (mKolli == nullptr)
        return "";
    char zeile[160];
    std::snprintf(zeile, sizeof zeile, "t = %.3f s\n", mKolli->m_tSim);
    text += zeile;
    for (int i = 0; i < CKolliDat::kFzg; ++i)
    {
        if (!mKolli->m_bFzgAktiv[i])
            continue;
        const SimFzgDaten& s = mKolli->m_SimFzg[i];
        std::snprintf(zeile, sizeof zeile, "Fzg %d: x %.2f m, y %.2f m, %.1f Grad, %.1f km/h, %.1f Grad/s%s\n", i + 1,
                      s.mX, s.mY, s.mGierWinkel * 180.0 / M_PI, s.mV * 3.6, s.mGier * 180.0 / M_PI,
                      mKolli->m_bInRuhe[i] ? ", in Ruhe" : "");
        text += zeile;
    }
    return text.c_str();
}

void CKolliSimulToolDlg::BuildObjects()
{
    CKesData* data = GetKesData();
    if (data == nullptr)
        return;
    new CEditDouble(this, kIdDeltaT, &data->m_dKolliDeltaT, 0.0001, 0.1, 4, 0.0, nullptr, nullptr);
    new CEditDouble(this, kIdEndZeit, &data->m_dKolliEndZeit, -100.0, 100.0, 2, 0.0, nullptr, nullptr);
}

void CKolliSimulToolDlg::SetupWindow()
{
    if (CKesData* data = GetKesData())
        data->RegisterBroadcastWnd(this);
    UpdateDialog();
}

void CKolliSimulToolDlg::UpdateDialog()
{
    CMDIDialog::UpdateDialog();
    SetText(kIdZustand, ZustandText());
}

BOOL CKolliSimulToolDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == UM_KOLLI_TIME_CHANGED)
    {
        SetText(kIdZustand, ZustandText());
        if (pResult != nullptr)
            *pResult = 0;
        return TRUE;
    }
    if (message == WM_DESTROY)
    {
        if (CKesData* data = GetKesData())
            data->UnregisterBroadcastWnd(this);
    }
    return CMDIDialog::OnWndMsg(message, wParam, lParam, pResult);
}
