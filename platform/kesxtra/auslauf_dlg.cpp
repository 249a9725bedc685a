#include "platform/kesxtra/auslauf_dlg.h"

#include "platform/basilo/kes_data.h"
#include "platform/basilo/kolli_zustand.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/kesmv/mv_view.h"
#include "platform/kesxtra/auslauf_kolli_dlg.h"
#include "platform/mfc/dialog_template.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
struct Phase
{
    int art = 0;
    double v0Kmh = 0.0; // at the phase's latest moment
    double a = 0.0;     // m/s^2, change of speed per second toward the past
    double dauer = 0.0; // s
};

Phase Verzoegerung(double vSpaet, double vFrueh, double dauer)
{
    Phase p;
    p.art = CAuslaufDlg::kNachKolliPhase;
    p.v0Kmh = std::max(vSpaet, 0.0) * 3.6;
    p.dauer = std::max(dauer, 0.0);
    p.a = p.dauer > 0.0 ? (std::max(vFrueh, 0.0) - std::max(vSpaet, 0.0)) / p.dauer : 0.0;
    return p;
}
} // namespace

bool CAuslaufDlg::Import(int v, CKesData& data, const CKolliZustand& zustand)
{
    if (v < 0 || v >= CKesData::kFahrzeuge)
        return false;
    struct Ereignis
    {
        double zeit, vVor, vNach;
    };
    std::vector<Ereignis> ereignisse;
    for (const Kollisionsdaten& k : zustand.mKollisionen)
    {
        const int j = k.GetFzg_i(v);
        if (j >= 0 && k.mBerechnet)
            ereignisse.push_back({k.mZeit, k.mTeil[j].mV, k.mTeil[j].mVNach});
    }
    if (ereignisse.empty())
        return false;
    std::sort(ereignisse.begin(), ereignisse.end(),
              [](const Ereignis& a, const Ereignis& b) { return a.zeit < b.zeit; });
    const CKolliZustand::Auslauf& auslauf = zustand.mAuslauf[v];
    const double ende = std::max(auslauf.mEnde, ereignisse.back().zeit);

    // From the last moment back to the first collision.
    std::vector<Phase> neu;
    double vSpaet = auslauf.mVEnde;
    double tSpaet = ende;
    for (size_t e = ereignisse.size(); e-- > 0;)
    {
        const Ereignis& ev = ereignisse[e];
        neu.push_back(Verzoegerung(vSpaet, ev.vNach, tSpaet - ev.zeit));
        Phase stoss;
        stoss.art = kKolliPhase;
        stoss.v0Kmh = std::max(ev.vNach, 0.0) * 3.6;
        neu.push_back(stoss);
        vSpaet = ev.vVor;
        tSpaet = ev.zeit;
    }
    CWegZeitDat& wz = data.WZDat(v);
    // The phases up to the collision, as they were (an earlier import's run-out left out).
    for (int k = 0; k < CWegZeitDat::kPhasen && neu.size() < static_cast<size_t>(CWegZeitDat::kPhasen); ++k)
    {
        const int art = wz.m_nArt[k];
        if (art != 0 && art != kKolliPhase && art != kNachKolliPhase)
            neu.push_back({art, wz.mV0[k], wz.mA[k], wz.mDauer[k]});
    }
    const double startWeg = wz.mStartWeg;
    wz.Loeschen();
    wz.mStartWeg = startWeg;
    for (size_t k = 0; k < neu.size() && k < static_cast<size_t>(CWegZeitDat::kPhasen); ++k)
    {
        const Phase& p = neu[k];
        wz.SetPhase(static_cast<int>(k), p.art, p.v0Kmh, p.a, p.dauer);
    }
    wz.BerechneSummen();
    // The first collision lies at the end of the run-out phases: the document's time 0 and path 0.
    const int bisStoss = std::min(static_cast<int>(2 * ereignisse.size()), CWegZeitDat::kPhasen);
    const double dauer = wz.mZeitPunkt[bisStoss] - wz.mZeitPunkt[0];
    const double weg = wz.mWegPunkt[bisStoss];
    CUBEParameter& upa = data.UPa(v);
    upa.mZeitOffset = -dauer;
    upa.mWegOffset = -weg;
    return true;
}

// --- The run-out dialog ---

namespace
{
AfxDlgTemplate AuslaufVorlage()
{
    AfxDlgTemplate t;
    t.strCaption = "Auslauf";
    t.rect = CRect(0, 0, 240, 80);
    t.items.push_back({CAuslaufDlg::kIdPositionen, "Static", 0, "", CRect(10, 10, 230, 30)});
    return t;
}

void RegistriereAuslaufVorlage()
{
    AfxRegisterDialogTemplateOnce(CAuslaufDlg::kMaske, AuslaufVorlage);
}

bool GueltigesFzg(long long n)
{
    return n >= 0 && n < CKesData::kFahrzeuge;
}

// The path line of vehicle n in the view's list.
CFahrlinie* FahrlinieVon(CMvView* view, int n)
{
    CMvList* list = view ? view->GetMvList() : nullptr;
    if (list == nullptr)
        return nullptr;
    int pos = 0;
    while (CMvObject* o = list->GetNextKindOf(pos, RUNTIME_CLASS(CFahrlinie)))
    {
        auto* line = static_cast<CFahrlinie*>(o);
        if (line->GetFzg() == n)
            return line;
    }
    return nullptr;
}

// Where the vehicle on the path line stands at distance `weg`, in the coordinates of `bezug` (the scene without it).
CMvChain::Position PositionAuf(const CFahrlinie& line, double weg, const CMvObject* bezug)
{
    // Beyond its line the vehicle stands at the line's end, as in the movie.
    const CMvTransf t = line.GetTransfAtWeg(std::clamp(weg, 0.0, line.GetMaxWeg()));
    MvPoint p = line.DirectWorldTransf(t.GetOrigin());
    double rot = line.GetWorldRotation() + t.GetRotation();
    if (bezug != nullptr)
    {
        p = bezug->InverseWorldTransf(p);
        rot -= bezug->GetWorldRotation();
    }
    return CMvChain::Position{p, rot};
}
} // namespace

CAuslaufDlg::CAuslaufDlg(CKesData* pData, CMvView* pMovieView, CWnd* pParent)
    : CMDIRechDialog(kMaske, pParent), mMovieView(pMovieView)
{
    RegistriereAuslaufVorlage();
    SetKesData(pData);
}

CAuslaufDlg::~CAuslaufDlg()
{
    CKesData* data = GetKesData();
    if (data != nullptr && GueltigesFzg(mSpV.mFzg) && data->m_pAuslaufDlg[mSpV.mFzg] == this)
        data->m_pAuslaufDlg[mSpV.mFzg] = nullptr;
}

CAuslaufDlg* CAuslaufDlg::Of(CKesData* pData, int a)
{
    return pData != nullptr && GueltigesFzg(a) ? pData->m_pAuslaufDlg[a] : nullptr;
}

void CAuslaufDlg::SetMovieView(CMvView* pMovieView)
{
    if (pMovieView != mMovieView)
        mChain = nullptr;
    mMovieView = pMovieView;
}

CMvChain* CAuslaufDlg::GetChain() const
{
    // The chain lives in the movie's list; one that left it (deleted by the user) is no longer this dialog's.
    CMvList* list = mMovieView != nullptr ? mMovieView->GetMvList() : nullptr;
    return mChain != nullptr && list != nullptr && list->Contains(mChain) ? mChain : nullptr;
}

bool CAuslaufDlg::__Rechnen()
{
    CKesData* data = GetKesData();
    CFahrlinie* line =
        data != nullptr && GueltigesFzg(mSpV.mFzg) ? FahrlinieVon(mMovieView, static_cast<int>(mSpV.mFzg)) : nullptr;
    if (line == nullptr)
        return false;
    const CMvObject* bezug = mMovieView->GetBackgroundObj();
    // From the collision toward the end of the vehicle's data (times grow toward the past, so the run-out is below
    // 0 on the document's time axis).
    const int n = static_cast<int>(mSpV.mFzg);
    const CWegZeitDat& wz = data->WZDat(n);
    const double ende = wz.DatenVorhanden(-1) ? std::min(wz.ZeitMinPos() + data->UPa(n).mZeitOffset, 0.0) : 0.0;
    const double schritt = data->mStroboIntervall > 0.0 ? data->mStroboIntervall : 0.5;
    mSpV.mPositionen.clear();
    mSpV.mZeiten.clear();
    const int anzahl = std::min(static_cast<int>(std::floor(-ende / schritt + 1e-9)), 1000);
    for (int i = 0; i <= anzahl; ++i)
    {
        mSpV.mPositionen.push_back(PositionAuf(*line, line->WegAtTime(-i * schritt), bezug));
        mSpV.mZeiten.push_back(-i * schritt);
    }
    if (-anzahl * schritt > ende + 1e-9)
    {
        mSpV.mPositionen.push_back(PositionAuf(*line, line->WegAtTime(ende), bezug));
        mSpV.mZeiten.push_back(ende);
    }
    ChainAktualisieren();
    return true;
}

bool CAuslaufDlg::ReadPosFromMovie(int v, bool redraw)
{
    CFahrlinie* line = GueltigesFzg(mSpV.mFzg) ? FahrlinieVon(mMovieView, static_cast<int>(mSpV.mFzg)) : nullptr;
    if (line == nullptr || v < 0 || v >= static_cast<int>(mSpV.mPositionen.size()))
        return false;
    mSpV.mPositionen[static_cast<size_t>(v)] =
        PositionAuf(*line, line->GetWegRelative(), mMovieView->GetBackgroundObj());
    mSpV.mZeiten.resize(mSpV.mPositionen.size());
    mSpV.mZeiten[static_cast<size_t>(v)] = GetKesData() != nullptr ? GetKesData()->m_dAktZeit : 0.0;
    ChainAktualisieren();
    if (redraw && mMovieView->GetSafeHwnd() != nullptr)
        mMovieView->Invalidate();
    return true;
}

bool CAuslaufDlg::__KollianalyseRW()
{
    CKesData* data = GetKesData();
    if (data == nullptr || !GueltigesFzg(mSpV.mFzg))
        return false;
    const int n = static_cast<int>(mSpV.mFzg);
    for (int i = 0; i < CKesData::kFahrzeuge; ++i)
    {
        if (i != n && data->UPa(i).mEin != 0)
            return CAuslaufKolliDlg::Open(data, mMovieView, n, i) != nullptr;
    }
    return false;
}

void CAuslaufDlg::ChainAktualisieren()
{
    SpurdatenSchreiben();
    if (mSpV.mSchalter == 0 || mMovieView == nullptr)
        return;
    CMvChain* chain = GetChain();
    if (chain == nullptr)
    {
        char name[64];
        std::snprintf(name, sizeof name, "Auslauf Fzg %d", static_cast<int>(mSpV.mFzg) + 1);
        chain = new CMvChain(GetKesData(), static_cast<int>(mSpV.mFzg), name);
        chain->SetParent(mMovieView->GetBackgroundObj());
        chain->SetShowIn3D(false);
        mMovieView->Add(chain);
        mChain = chain;
    }
    chain->SetPositions(mSpV.mPositionen);
    mMovieView->InvalObj(chain);
    if (GetSafeHwnd() != nullptr)
        UpdateDialog();
}

void CAuslaufDlg::SpurdatenSchreiben()
{
    CKesData* data = GetKesData();
    if (data == nullptr || !GueltigesFzg(mSpV.mFzg))
        return;
    const int n = static_cast<int>(mSpV.mFzg);
    CSpV& spv = data->SpV(n);
    for (int k = 0; k < CSpV::kPositionen; ++k)
        spv.At(k, 0) = CSpV::Position{};
    const auto& p = mSpV.mPositionen;
    if (p.empty())
        return;
    std::vector<double> zeiten = mSpV.mZeiten;
    zeiten.resize(p.size(), zeiten.empty() ? 0.0 : zeiten.back());
    CFahrlinie* line = mMovieView != nullptr ? FahrlinieVon(mMovieView, n) : nullptr;
    // Paths in metres along the movie's line; speeds from the path covered in the following moment (time runs
    // toward the past, so later moments have smaller times).
    const auto weg = [line](double t) { return line != nullptr ? line->WegAtTime(t) / 100.0 : 0.0; };
    constexpr double h = 0.01;
    const auto speed = [&weg](double t) { return std::fabs(weg(t - h) - weg(t)) / h; };
    const CKfzDaten& kfz = data->KfzDat(n);
    const auto teilbremsung = [&kfz](double seitKollision)
    {
        int k = 0;
        for (int i = 1; i < CKfzDaten::kRadPhasen && kfz.mTeilbremsBeginn[i] > kfz.mTeilbremsBeginn[i - 1] &&
                        kfz.mTeilbremsBeginn[i] <= seitKollision;
             ++i)
            k = i;
        return (kfz.mTeilbremsfaktor[0][k] + kfz.mTeilbremsfaktor[1][k] + kfz.mTeilbremsfaktor[2][k] +
                kfz.mTeilbremsfaktor[3][k]) /
               4.0;
    };
    constexpr double kGrad = 180.0 / 3.14159265358979323846;
    // Chain order: the rest position, then the positions from the collision on.
    std::vector<size_t> order{p.size() - 1};
    for (size_t i = 0; i + 1 < p.size() && order.size() < static_cast<size_t>(CSpV::kPositionen); ++i)
        order.push_back(i);
    for (size_t k = 0; k < order.size(); ++k)
    {
        const size_t i = order[k];
        // The next place toward rest: the following position, the rest position itself for the last.
        const size_t j = std::min(i + 1, p.size() - 1);
        const double t = zeiten[i];
        const double dt = std::fabs(zeiten[i] - zeiten[j]);
        const double v = speed(t); // m/s
        const double vNext = i == j ? 0.0 : speed(zeiten[j]);
        const double dx = (p[j].pos.x - p[i].pos.x) / 100.0;
        const double dy = (p[j].pos.y - p[i].pos.y) / 100.0;
        CSpV::Position& out = spv.At(static_cast<int>(k), 0);
        out.mDaten = 1;
        out.mX = p[i].pos.x / 100.0;
        out.mY = p[i].pos.y / 100.0;
        out.mGierWinkel = p[i].rot * kGrad;
        out.mGeschw = v * 3.6;
        out.mGeschwStufe = (v - vNext) * 3.6;
        out.mVerzoegerung = std::max((v - speed(t - 0.05)) / 0.05, 0.0);
        out.mTeilbremsFaktor = teilbremsung(-t);
        out.mAbstand = std::fabs(weg(zeiten[j]) - weg(t));
        out.mZeit = -t;
        out.mKurs = dx != 0.0 || dy != 0.0 ? std::atan2(dy, dx) * kGrad : out.mGierWinkel;
        out.mWinkelGeschw =
            dt > 0.0 ? std::remainder(p[j].rot - p[i].rot, 2.0 * 3.14159265358979323846) * kGrad / dt : 0.0;
        out.mSchwimmWinkel = std::remainder(out.mKurs - out.mGierWinkel, 360.0);
        out.mMittlereVerzoegerung = dt > 0.0 ? (v - vNext) / dt : 0.0;
    }
}

bool CAuslaufDlg::InsertPosition(int a, int b, CKesData* pData)
{
    CAuslaufDlg* dlg = Of(pData, a);
    if (dlg == nullptr)
        return false;
    auto& p = dlg->mSpV.mPositionen;
    if (b < 0 || b >= static_cast<int>(p.size()))
        return false;
    CMvChain::Position neu = p[static_cast<size_t>(b)];
    if (b + 1 < static_cast<int>(p.size()))
    {
        const CMvChain::Position& naechste = p[static_cast<size_t>(b) + 1];
        neu.pos = MvPoint{(neu.pos.x + naechste.pos.x) / 2.0, (neu.pos.y + naechste.pos.y) / 2.0};
        // Halfway between the headings the short way round.
        const double d = std::remainder(naechste.rot - neu.rot, 2.0 * 3.14159265358979323846);
        neu.rot += d / 2.0;
    }
    p.insert(p.begin() + b + 1, neu);
    auto& zeiten = dlg->mSpV.mZeiten;
    zeiten.resize(p.size() - 1);
    const double zeit = b + 1 < static_cast<int>(zeiten.size())
                            ? (zeiten[static_cast<size_t>(b)] + zeiten[static_cast<size_t>(b) + 1]) / 2.0
                            : zeiten[static_cast<size_t>(b)];
    zeiten.insert(zeiten.begin() + b + 1, zeit);
    dlg->ChainAktualisieren();
    return true;
}

bool CAuslaufDlg::DeletePosition(int a, int b, CKesData* pData)
{
    CAuslaufDlg* dlg = Of(pData, a);
    if (dlg == nullptr)
        return false;
    auto& p = dlg->mSpV.mPositionen;
    if (b < 0 || b >= static_cast<int>(p.size()))
        return false;
    p.erase(p.begin() + b);
    auto& zeiten = dlg->mSpV.mZeiten;
    zeiten.resize(p.size() + 1);
    zeiten.erase(zeiten.begin() + b);
    dlg->ChainAktualisieren();
    return true;
}

bool CAuslaufDlg::Positionieren(MvPoint point, CKesData* pData)
{
    if (pData == nullptr)
        return false;
    CAuslaufDlg* dlg = Of(pData, pData->mAusgewaehltesFzg);
    for (int i = 0; dlg == nullptr && i < CKesData::kFahrzeuge; ++i)
        dlg = Of(pData, i);
    if (dlg == nullptr || dlg->mSpV.mPositionen.empty())
        return false;
    dlg->mSpV.mPositionen.back().pos = point;
    dlg->ChainAktualisieren();
    return true;
}

void CAuslaufDlg::SetupWindow()
{
    // Registered with the document data: the movie view finds the dialog's chain among the data's windows.
    if (CKesData* data = GetKesData())
        data->RegisterBroadcastWnd(this);
    UpdateDialog();
}

void CAuslaufDlg::UpdateDialog()
{
    CMDIRechDialog::UpdateDialog();
    char text[64];
    std::snprintf(text, sizeof text, "Fzg %d: %d Positionen", static_cast<int>(mSpV.mFzg) + 1,
                  static_cast<int>(mSpV.mPositionen.size()));
    SetText(kIdPositionen, text);
}

BOOL CAuslaufDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_DESTROY)
    {
        CKesData* data = GetKesData();
        if (data != nullptr)
        {
            data->UnregisterBroadcastWnd(this);
            if (GueltigesFzg(mSpV.mFzg) && data->m_pAuslaufDlg[mSpV.mFzg] == this)
                data->m_pAuslaufDlg[mSpV.mFzg] = nullptr;
        }
    }
    return CMDIRechDialog::OnWndMsg(message, wParam, lParam, pResult);
}
