#include "platform/kesxtra/kolli_dlg.h"

#include "platform/basilo/edit_double.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_view.h"
#include "platform/kesxtra/kolli_dat.h"
#include "platform/mfc/dialog_template.h"

#include <cstdio>

namespace
{
AfxDlgTemplate Vorlage(UINT nMaske)
{
    AfxDlgTemplate t;
    t.strCaption = "Kollision";
    const int breite = nMaske == CKolliDlg::kMaskeGross ? 420 : (nMaske == CKolliDlg::kMaskeKlein ? 240 : 320);
    t.rect = CRect(0, 0, breite, 220);
    t.items.push_back({CKolliDlg::kIdK, "Edit", 0, "", CRect(120, 10, 200, 30)});
    t.items.push_back({CKolliDlg::kIdMu, "Edit", 0, "", CRect(120, 40, 200, 60)});
    t.items.push_back({CKolliDlg::kIdBerechnen, "Button", 0, "Berechnen", CRect(10, 70, 110, 95)});
    t.items.push_back({CKolliDlg::kIdErgebnis, "Static", 0, "", CRect(10, 105, breite - 10, 210)});
    return t;
}

void RegistriereVorlage(UINT nMaske)
{
    AfxRegisterDialogTemplateOnce(nMaske, [nMaske] { return Vorlage(nMaske); });
}
} // namespace

void CKolDlgDat::UpdateDataFromKollisionsdaten(const Kollisionsdaten& k)
{
    mK = k.mK;
    mMu = k.mMu;
    mFzg1 = k.mFzg1;
    mFzg2 = k.mFzg2;
    mBerechnet = k.mBerechnet;
    for (int j = 0; j < 2; ++j)
    {
        mVVor[j] = k.mTeil[j].mV * 3.6;
        mVNach[j] = k.mTeil[j].mVNach * 3.6;
        mDeltaV[j] = k.mTeil[j].mDeltaV * 3.6;
    }
    mEnergieVerlust = k.mEnergieVerlust / 1000.0;
}

CKolliDlg::CKolliDlg(CKesData* pData, UINT nMaske, CWnd* pParent) : CMDIRechDialog(nMaske, pParent)
{
    RegistriereVorlage(nMaske);
    SetKesData(pData);
}

CKolliDlg::~CKolliDlg()
{
    mClosing = true;
    if (mKolli != nullptr && mKolli->m_pKolliDlg == this)
        mKolli->m_pKolliDlg = nullptr;
}

void CKolliDlg::PostNcDestroy()
{
    mClosing = true;
    if (mKolli != nullptr && mKolli->m_pKolliDlg == this)
        mKolli->m_pKolliDlg = nullptr;
    mKolli = nullptr;
    CMDIRechDialog::PostNcDestroy();
}

void CKolliDlg::SetKolliDat(CKolliDat* pKolli)
{
    if (mKolli != nullptr && mKolli != pKolli && mKolli->m_pKolliDlg == this)
        mKolli->m_pKolliDlg = nullptr;
    mKolli = pKolli;
    if (mKolli != nullptr)
    {
        mKolli->m_pKolliDlg = this;
        if (mKolli->pAkt != nullptr)
            mDat.UpdateDataFromKollisionsdaten(*mKolli->pAkt);
    }
    if (GetSafeHwnd() != nullptr)
        UpdateDialog();
}

void CKolliDlg::CheckRechenWeise()
{
    CKesData* data = GetKesData();
    if (data == nullptr)
        return;
    if (mKolli != nullptr)
        mKolli->m_bRechenweise23 = data->m_nRechenweise == 2 || data->m_nRechenweise == 3;
}

bool CKolliDlg::Rechnen()
{
    if (mKolli == nullptr || mKolli->pAkt == nullptr)
        return false;
    if (GetSafeHwnd() != nullptr)
        ReadData();
    Kollisionsdaten& k = *mKolli->pAkt;
    k.mK = mDat.mK;
    k.mMu = mDat.mMu;
    const bool ok = mKolli->DatBerechnung(true, true);
    mDat.UpdateDataFromKollisionsdaten(*mKolli->pAkt);
    if (GetSafeHwnd() != nullptr)
        UpdateDialog();
    return ok;
}

void CKolliDlg::BuildObjects()
{
    new CEditDouble(this, kIdK, &mDat.mK, 0.0, 1.0, 2, 0.0, nullptr, nullptr);
    new CEditDouble(this, kIdMu, &mDat.mMu, 0.0, 2.0, 2, 0.0, nullptr, nullptr);
}

void CKolliDlg::SetupWindow()
{
    // Registered with the document data, the dialog closes with its document.
    if (CKesData* data = GetKesData())
        data->RegisterBroadcastWnd(this);
    CheckRechenWeise();
    UpdateDialog();
}

BOOL CKolliDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_DESTROY)
    {
        if (CKesData* data = GetKesData())
            data->UnregisterBroadcastWnd(this);
    }
    return CMDIRechDialog::OnWndMsg(message, wParam, lParam, pResult);
}

CString CKolliDlg::ErgebnisText() const
{
    if (!mDat.mBerechnet)
        return "-";
    char text[256];
    std::snprintf(text, sizeof text,
                  "Fzg %d: %.1f -> %.1f km/h, dv %.1f km/h\nFzg %d: %.1f -> %.1f km/h, dv %.1f km/h\n"
                  "E %.1f kJ",
                  mDat.mFzg1 + 1, mDat.mVVor[0], mDat.mVNach[0], mDat.mDeltaV[0], mDat.mFzg2 + 1, mDat.mVVor[1],
                  mDat.mVNach[1], mDat.mDeltaV[1], mDat.mEnergieVerlust);
    return text;
}

void CKolliDlg::UpdateDialog()
{
    CMDIRechDialog::UpdateDialog();
    SetText(kIdErgebnis, ErgebnisText());
}

BOOL CKolliDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kIdBerechnen && HIWORD(wParam) == BN_CLICKED)
    {
        Rechnen();
        return TRUE;
    }
    return CMDIRechDialog::OnCommand(wParam, lParam);
}
