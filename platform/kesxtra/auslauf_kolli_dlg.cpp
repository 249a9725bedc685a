#include "platform/kesxtra/auslauf_kolli_dlg.h"

#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_view.h"
#include "platform/kesxtra/kolli_dat.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/win_app.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

CAuslaufKolliDlg* CAuslaufKolliDlg::SpurKolliDlg = nullptr;

namespace
{
AfxDlgTemplate AuslaufKolliVorlage()
{
    AfxDlgTemplate t;
    t.strCaption = "Auslauf - Kollisionsanalyse";
    t.rect = CRect(0, 0, 320, 200);
    t.items.push_back({CAuslaufKolliDlg::kIdAusMovie, "Button", WS_TABSTOP | BS_AUTOCHECKBOX, "Aus Movie rechnen",
                       CRect(10, 10, 200, 28)});
    t.items.push_back({CAuslaufKolliDlg::kIdVektoren, "Button", WS_TABSTOP | BS_AUTOCHECKBOX, "Vektoren zeigen",
                       CRect(10, 34, 200, 52)});
    t.items.push_back({CAuslaufKolliDlg::kIdRechnen, "Button", WS_TABSTOP, "Berechnen", CRect(10, 60, 110, 85)});
    t.items.push_back({CAuslaufKolliDlg::kIdErgebnis, "Static", 0, "", CRect(10, 95, 310, 190)});
    return t;
}

void RegistriereAuslaufKolliVorlage()
{
    AfxRegisterDialogTemplateOnce(CAuslaufKolliDlg::kMaske, AuslaufKolliVorlage);
}

bool GueltigesPaar(int a, int b)
{
    return a >= 0 && a < CKolliDat::kFzg && b >= 0 && b < CKolliDat::kFzg && a != b;
}
} // namespace

CAuslaufKolliDlg::CAuslaufKolliDlg(CKesData* pData, CMvView* pMovieView, CWnd* pParent)
    : CMDIRechDialog(kMaske, pParent), mKolli(std::make_unique<CKolliDat>(pData, pMovieView)), mMovieView(pMovieView)
{
    RegistriereAuslaufKolliVorlage();
    SetKesData(pData);
}

CAuslaufKolliDlg::~CAuslaufKolliDlg()
{
    if (SpurKolliDlg == this)
        SpurKolliDlg = nullptr;
}

CAuslaufKolliDlg* CAuslaufKolliDlg::Open(CKesData* pData, CMvView* pMovieView, int a, int b)
{
    if (pData == nullptr || !GueltigesPaar(a, b))
        return nullptr;
    CAuslaufKolliDlg* dlg = SpurKolliDlg;
    if (dlg != nullptr && (dlg->GetKesData() != pData || dlg->mMovieView != pMovieView))
    {
        // One analysis at a time: the one of another document or view gives way.
        dlg->DestroyWindow();
        dlg = nullptr;
    }
    if (dlg == nullptr)
    {
        dlg = new CAuslaufKolliDlg(pData, pMovieView, AfxGetMainWnd());
        if (!dlg->DoModeless(AfxGetMainWnd()))
        {
            delete dlg;
            return nullptr;
        }
        SpurKolliDlg = dlg;
    }
    CKolliDat& kd = *dlg->mKolli;
    kd.Loeschen(true);
    kd.InitFromKesData();
    kd.Set_pAkt(0);
    kd.pAkt->mFzg1 = a;
    kd.pAkt->mFzg2 = b;
    if (dlg->mAusMovie)
        dlg->_GetKolliDatFromMovie();
    dlg->_Rechnen(1, 1);
    return dlg;
}

void CAuslaufKolliDlg::ForgetMovieView()
{
    mMovieView = nullptr;
    mKolli->SetView(nullptr);
}

void CAuslaufKolliDlg::SetAusMovie(bool on)
{
    mAusMovie = on;
    if (GetSafeHwnd() != nullptr)
        CheckDlgButton(kIdAusMovie, on ? BST_CHECKED : BST_UNCHECKED);
}

void CAuslaufKolliDlg::SetZeigeVektoren(bool on)
{
    mZeigeVektoren = on;
    if (GetSafeHwnd() != nullptr)
        CheckDlgButton(kIdVektoren, on ? BST_CHECKED : BST_UNCHECKED);
}

bool CAuslaufKolliDlg::LastCalcCheck() const
{
    const Kollisionsdaten* k = mKolli->pAkt;
    return k != nullptr && k->mBerechnet && !k->mNeuBerechnen;
}

void CAuslaufKolliDlg::HebelSetzen()
{
    Kollisionsdaten* k = mKolli->pAkt;
    if (k == nullptr)
        return;
    const CDPoint stoss(k->mStossX, k->mStossY);
    for (KolliTeilnehmer& t : k->mTeil)
    {
        const CDPoint hebel = (stoss - CDPoint(t.mX, t.mY)).Rotated(-t.mGierWinkel);
        t.mHebelX = hebel.x;
        t.mHebelY = hebel.y;
    }
    k->mNeuBerechnen = true;
}

void CAuslaufKolliDlg::_GetKolliDatFromMovie()
{
    mKolli->GetKolliDatFromMovie(-1);
}

bool CAuslaufKolliDlg::_Rechnen(int nMovie, int nDialog)
{
    const bool ok = mKolli->DatBerechnung();
    if (ok)
    {
        // The impact point found or kept is where the tangent stands from now on.
        mKolli->m_TangentePos = CDPoint(mKolli->pAkt->mStossX * 100.0, mKolli->pAkt->mStossY * 100.0);
        UebertrageInZustand();
    }
    if (nMovie > 0)
        TangenteInsMovie(true);
    if (nDialog > 0 && GetSafeHwnd() != nullptr)
        UpdateDialog();
    return ok;
}

void CAuslaufKolliDlg::UebertrageInZustand()
{
    CKesData* data = GetKesData();
    const Kollisionsdaten* berechnet = mKolli->pAkt;
    if (data == nullptr || berechnet == nullptr || !berechnet->mBerechnet)
        return;
    const auto samePair = [berechnet](const Kollisionsdaten& k)
    {
        return (k.mFzg1 == berechnet->mFzg1 && k.mFzg2 == berechnet->mFzg2) ||
               (k.mFzg1 == berechnet->mFzg2 && k.mFzg2 == berechnet->mFzg1);
    };
    Kollisionsdaten record = *berechnet;
    // The collision keeps the number the forward run gave the same pair, so the two states' records of one collision
    // can be compared.
    const std::vector<Kollisionsdaten>& vorwaerts = data->mKolliZustand[0].mKollisionen;
    const auto forward = std::find_if(vorwaerts.begin(), vorwaerts.end(), samePair);
    record.mNummer = forward != vorwaerts.end() ? forward->mNummer : 1;
    std::vector<Kollisionsdaten>& rueckwaerts = data->mKolliZustand[1].mKollisionen;
    const auto known = std::find_if(rueckwaerts.begin(), rueckwaerts.end(), samePair);
    if (known != rueckwaerts.end())
        *known = record;
    else
        rueckwaerts.push_back(record);
}

void CAuslaufKolliDlg::TangenteInsMovie(bool zeigen)
{
    if (mMovieView == nullptr || mKolli->pAkt == nullptr)
        return;
    const Kollisionsdaten& k = *mKolli->pAkt;
    mMovieView->Set_AuslKolliTangente(MvPoint{k.mStossX * 100.0, k.mStossY * 100.0}, k.mTangentenWinkel,
                                      zeigen ? 1 : 0);
}

void CAuslaufKolliDlg::SetupWindow()
{
    if (CKesData* data = GetKesData())
        data->RegisterBroadcastWnd(this);
    CheckDlgButton(kIdAusMovie, mAusMovie ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kIdVektoren, mZeigeVektoren ? BST_CHECKED : BST_UNCHECKED);
    UpdateDialog();
}

CString CAuslaufKolliDlg::ErgebnisText() const
{
    const Kollisionsdaten* k = mKolli->pAkt;
    if (k == nullptr || !k->mBerechnet)
        return "-";
    char text[256];
    std::snprintf(text, sizeof text, "Fzg %d: %.1f -> %.1f km/h\nFzg %d: %.1f -> %.1f km/h\nE %.1f kJ", k->mFzg1 + 1,
                  k->mTeil[0].mV * 3.6, k->mTeil[0].mVNach * 3.6, k->mFzg2 + 1, k->mTeil[1].mV * 3.6,
                  k->mTeil[1].mVNach * 3.6, k->mEnergieVerlust / 1000.0);
    return text;
}

void CAuslaufKolliDlg::UpdateDialog()
{
    CMDIRechDialog::UpdateDialog();
    SetText(kIdErgebnis, ErgebnisText());
}

BOOL CAuslaufKolliDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED)
    {
        switch (LOWORD(wParam))
        {
        case kIdRechnen:
            if (mAusMovie)
                _GetKolliDatFromMovie();
            _Rechnen(1, 1);
            return TRUE;
        case kIdAusMovie:
            mAusMovie = IsDlgButtonChecked(kIdAusMovie) == BST_CHECKED;
            return TRUE;
        case kIdVektoren:
            mZeigeVektoren = IsDlgButtonChecked(kIdVektoren) == BST_CHECKED;
            TangenteInsMovie(true);
            return TRUE;
        default:
            break;
        }
    }
    return CMDIRechDialog::OnCommand(wParam, lParam);
}

void CAuslaufKolliDlg::Release()
{
    // The tangent and vectors belong to the open analysis: they leave the movie with it (while SpurKolliDlg still
    // points here, so that the view hides the vectors too).
    TangenteInsMovie(false);
    mMovieView = nullptr;
    if (SpurKolliDlg == this)
        SpurKolliDlg = nullptr;
    if (CKesData* data = GetKesData())
        data->UnregisterBroadcastWnd(this);
}

BOOL CAuslaufKolliDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_DESTROY)
        Release();
    return CMDIRechDialog::OnWndMsg(message, wParam, lParam, pResult);
}

void CAuslaufKolliDlg::PostNcDestroy()
{
    if (SpurKolliDlg == this)
        SpurKolliDlg = nullptr;
    CMDIRechDialog::PostNcDestroy();
}
