#include "platform/kesxtra/kolli_dat.h"

#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_view.h"
#include "platform/kesxtra/impact.h"
#include "platform/kesxtra/kolli_dlg.h"
#include "platform/kesxtra/kolli_simul_tool_dlg.h"
#include "platform/kesxtra/outline.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace
{
constexpr double kPi = 3.14159265358979323846;
constexpr double kGrad = kPi / 180.0;
constexpr size_t kMaxKollisionen = 64;

CDPoint Richtung(double winkel)
{
    return {std::cos(winkel), std::sin(winkel)};
}

// Index of the phase of a table of phases (start times `beginn`) that holds at time t: the phases follow each
// other while their start times grow.
int PhaseBei(const double* beginn, int anzahl, double t)
{
    int p = 0;
    for (int q = 1; q < anzahl; ++q)
    {
        if (beginn[q] <= beginn[q - 1])
            break;
        if (beginn[q] <= t)
            p = q;
    }
    return p;
}

// A participant of a collision as the vehicle moved into it, with its mass and moment of inertia.
void SetzeTeilnehmer(KolliTeilnehmer& t, const SimFzgDaten& s, double masse, double traegheit)
{
    t.mX = s.mX;
    t.mY = s.mY;
    t.mGierWinkel = s.mGierWinkel;
    t.mV = s.mV;
    t.mKurs = s.mKurs;
    t.mGier = s.mGier;
    t.mMasse = masse;
    t.mTraegheit = traegheit;
}
} // namespace

CKolliDat::CKolliDat(CKesData* pDaten, CMvView* pView) : mSim(*this), m_pDaten(pDaten), m_pView(pView)
{
    m_Kollisionen.reserve(kMaxKollisionen);
    Loeschen(false);
    for (int i = 0; i < kFzg; ++i)
    {
        InitMasse(i);
        Init_FzgUmrissVorKolli(i);
    }
}

CKolliDat::~CKolliDat()
{
    if (m_pKolliDlg != nullptr)
        m_pKolliDlg->SetKolliDat(nullptr);
    if (CKolliSimulToolDlg* tool = CKolliSimulToolDlg::KolliSimulToolDlg;
        tool != nullptr && tool->GetKolliDat() == this)
        tool->KolliDatGeht();
}

void CKolliDat::ZeigeAufAkt()
{
    if (m_Kollisionen.empty())
        m_Kollisionen.emplace_back();
    m_nAkt = std::clamp(m_nAkt, 0, static_cast<int>(m_Kollisionen.size()) - 1);
    pAkt = &m_Kollisionen[static_cast<size_t>(m_nAkt)];
}

void CKolliDat::Loeschen(bool keepSettings)
{
    Kollisionsdaten primaer;
    if (keepSettings && !m_Kollisionen.empty())
    {
        const Kollisionsdaten& alt = m_Kollisionen.front();
        primaer.mK = alt.mK;
        primaer.mMu = alt.mMu;
        primaer.mFzg1 = alt.mFzg1;
        primaer.mFzg2 = alt.mFzg2;
        primaer.mTangenteGesetzt = alt.mTangenteGesetzt;
        primaer.mTangentenWinkel = alt.mTangentenWinkel;
        primaer.mStossX = alt.mStossX;
        primaer.mStossY = alt.mStossY;
        primaer.m_nRechenVariante = alt.m_nRechenVariante;
    }
    m_Kollisionen.clear();
    m_Kollisionen.push_back(primaer);
    m_nAkt = 0;
    ZeigeAufAkt();
    m_tSim = 0.0;
    m_tSimStart[0] = m_tSimStart[1] = 0.0;
    m_bNeueKollision = false;
    m_nNeuFzg1 = m_nNeuFzg2 = -1;
    m_bLaufFertig = false;
    m_bStopRequest = false;
    mSim.ResetKontakte();
}

void CKolliDat::LoescheBereich(bool /*keepSettings*/)
{
    for (int i = 0; i < kFzg; ++i)
    {
        Reset_Export_Vars(i);
        std::fill(std::begin(m_dBlock[i]), std::end(m_dBlock[i]), 0.0);
        m_tLetzteKolli[i] = 0.0;
        m_nKolliArt[i] = 0;
        mSim.PrepareRecording(i, -1.0);
    }
    m_nSKMin = m_nSKMax = 0;
}

void CKolliDat::InitGlobaleSettings()
{
    if (m_pDaten == nullptr)
        return;
    m_dDeltaT = m_pDaten->m_dKolliDeltaT > 0.0 ? m_pDaten->m_dKolliDeltaT : 0.001;
    m_bAutoSK = m_pDaten->m_bKolliAutoSK != 0;
}

void CKolliDat::InitMasse(int i)
{
    if (i < 0 || i >= kFzg)
        return;
    if (m_pDaten == nullptr)
    {
        m_dMasse[i] = 1400.0;
        m_dTraegheit[i] = 2200.0;
        return;
    }
    const CKfzDaten& kfz = m_pDaten->KfzDat(i);
    m_dMasse[i] = std::max(kfz.GesMasse(), 1.0);
    // Without a given moment of inertia: the rule of thumb J = m (L^2 + B^2) / 12 * 0.8 of a box of the vehicle's
    // size with the mass drawn toward its middle.
    const double box = m_dMasse[i] * (kfz.mLaenge * kfz.mLaenge + kfz.mBreite * kfz.mBreite) / 12.0 * 0.8;
    m_dTraegheit[i] = kfz.mTraegheitsmoment > 0.0 ? kfz.mTraegheitsmoment : std::max(box, 1.0);
    m_bFestHindernis[i] = kfz.IsHindernis() && m_dMasse[i] >= KesXtra::kFesteMasse;
    m_dSchwerpunktX[i] = kfz.mRadstand / 2.0 - kfz.mSchwerpunktBeladen[0];
    m_dSchwerpunktY[i] = kfz.mSchwerpunktBeladen[1];
}

KesXtra::AuslaufFahrzeug CKolliDat::AuslaufModell(int i, double t) const
{
    KesXtra::AuslaufFahrzeug fzg;
    if (i < 0 || i >= kFzg)
        return fzg;
    fzg.mMasse = m_dMasse[i];
    fzg.mTraegheit = m_dTraegheit[i];
    if (m_pDaten == nullptr)
        return fzg;
    const CKfzDaten& kfz = m_pDaten->KfzDat(i);
    const double radstand = std::max(kfz.mRadstand, 0.1);
    const double lv = std::clamp(kfz.mSchwerpunktBeladen[0], 0.0, radstand);
    const double lh = radstand - lv;
    const double quer = kfz.mSchwerpunktBeladen[1];
    const int reibPhase = PhaseBei(kfz.mReibwertBeginn, CKfzDaten::kRadPhasen, t);
    const int zustandPhase = PhaseBei(kfz.mReifenzustandBeginn, CKfzDaten::kRadPhasen, t);
    const int bremsPhase = PhaseBei(kfz.mTeilbremsBeginn, CKfzDaten::kRadPhasen, t);
    for (int w = 0; w < 4; ++w)
    {
        KesXtra::RadParameter& rad = fzg.mRad[w];
        const bool vorn = w == CKfzDaten::VL || w == CKfzDaten::VR;
        const bool links = w == CKfzDaten::VL || w == CKfzDaten::HL;
        const double spur = vorn ? kfz.mSpurVorn : kfz.mSpurHinten;
        rad.mHebel = CDPoint(vorn ? lv : -lh, (links ? spur / 2.0 : -spur / 2.0) - quer);
        rad.mLastAnteil = (vorn ? lh : lv) / radstand / 2.0;
        rad.mMu =
            std::max(kfz.mReibwert[w][reibPhase], 0.0) * std::clamp(kfz.mReifenzustand[w][zustandPhase], 0.0, 1.0);
        const double b = kfz.mTeilbremsfaktor[w][bremsPhase];
        if (b >= 0.999 && kfz.mAbs != 2)
            rad.mZustand = KesXtra::RadZustand::Blockiert;
        else if (b > 0.0)
            rad.mZustand = KesXtra::RadZustand::Gebremst;
        else
            rad.mZustand = KesXtra::RadZustand::Rollend;
        rad.mBremsFaktor = std::clamp(b, 0.0, 1.0);
        rad.mSchraeglaufMax = std::max(kfz.mSchraeglaufMax[w], 0.5) * kGrad;
        rad.mRollWiderstand = std::max(kfz.mRollWid10, 0.0);
    }
    return fzg;
}

KesXtra::Gelaende CKolliDat::GetGelaende() const
{
    KesXtra::Gelaende g;
    if (m_pDaten != nullptr)
    {
        g.mGradientX = m_pDaten->mSteigung / 100.0;
        g.mGradientY = m_pDaten->mQuerneigung / 100.0;
    }
    return g;
}

void CKolliDat::ZustandAusStart(int i)
{
    SimFzgDaten s;
    if (m_pDaten != nullptr)
    {
        const auto& b = m_pDaten->mSimuBasis;
        s.mX = b[CKesData::SimuX][i];
        s.mY = b[CKesData::SimuY][i];
        s.mGierWinkel = b[CKesData::SimuGierWinkel][i] * kGrad;
        s.mV = std::max(b[CKesData::SimuGeschw][i], 0.0);
        s.mKurs = b[CKesData::SimuKurs][i] * kGrad;
        s.mGier = b[CKesData::SimuGier][i] * kGrad;
        s.mSchwimm = s.mGierWinkel - s.mKurs;
    }
    m_SimFzgStart[i] = s;
}

void CKolliDat::Init_Simu_BasisDaten(int i)
{
    const int von = i < 0 ? 0 : i;
    const int bis = i < 0 ? kFzg - 1 : i;
    for (int n = von; n <= bis && n < kFzg; ++n)
    {
        ZustandAusStart(n);
        m_SimFzg[n] = m_SimFzgStart[n];
        m_bInRuhe[n] = !m_bFzgAktiv[n];
        m_tAuslaufEnde[n] = -1.0;
        m_dAuslaufWeg[n] = 0.0;
    }
}

void CKolliDat::InitFromKesData()
{
    if (m_pDaten == nullptr)
        return;
    InitGlobaleSettings();
    for (int i = 0; i < kFzg; ++i)
    {
        m_bFzgAktiv[i] = m_pDaten->UPa(i).mEin != 0;
        InitMasse(i);
        Init_FzgUmrissVorKolli(i);
    }
    Init_Simu_BasisDaten(-1);
    // The primary collision: its vehicles stay when they still take part, else the first two that do.
    Kollisionsdaten& primaer = m_Kollisionen.front();
    const auto gueltig = [&](int n) { return n >= 0 && n < kFzg && m_bFzgAktiv[n]; };
    if (!gueltig(primaer.mFzg1) || !gueltig(primaer.mFzg2) || primaer.mFzg1 == primaer.mFzg2)
    {
        primaer.mFzg1 = primaer.mFzg2 = -1;
        for (int i = 0; i < kFzg; ++i)
        {
            if (!m_bFzgAktiv[i])
                continue;
            if (primaer.mFzg1 < 0)
                primaer.mFzg1 = i;
            else if (primaer.mFzg2 < 0)
                primaer.mFzg2 = i;
        }
    }
    primaer.mSKNr = 0;
    primaer.mNummer = 1;
    Calc_Dxf12_ChangeTimes();
}

void CKolliDat::Calc_Dxf12_ChangeTimes()
{
    for (int i = 0; i < kFzg; ++i)
    {
        m_tUmrissWechsel[i] = -1.0;
        for (const Kollisionsdaten& k : m_Kollisionen)
        {
            if (k.mBerechnet && k.GetFzg_i(i) >= 0)
            {
                m_tUmrissWechsel[i] = k.mZeit;
                break;
            }
        }
    }
}

void CKolliDat::Set_pAkt(int n)
{
    m_nAkt = n;
    ZeigeAufAkt();
}

void CKolliDat::NachStossInSim(const Kollisionsdaten& k)
{
    const int fzg[2] = {k.mFzg1, k.mFzg2};
    for (int j = 0; j < 2; ++j)
    {
        const int i = fzg[j];
        if (i < 0 || i >= kFzg)
            continue;
        SimFzgDaten& s = m_SimFzg[i];
        const KolliTeilnehmer& t = k.mTeil[j];
        s.mX = t.mX;
        s.mY = t.mY;
        s.mGierWinkel = t.mGierWinkel;
        s.mV = t.mVNach;
        s.mKurs = t.mKursNach;
        s.mGier = t.mGierNach;
        s.mSchwimm = s.mGierWinkel - s.mKurs;
        m_bInRuhe[i] = false;
        m_tAuslaufEnde[i] = -1.0;
        m_dAuslaufWeg[i] = 0.0;
    }
    mSim.SetKontakt(k.mFzg1, k.mFzg2, true);
}

void CKolliDat::pAktSED_to_Sim()
{
    ZeigeAufAkt();
    mSim.ResetKontakte();
    const Kollisionsdaten& k = *pAkt;
    const bool vonStart = !k.mZustandGueltig || (m_nAkt == 0 && k.mZeit > 1e-9);
    if (vonStart)
    {
        Init_Simu_BasisDaten(-1);
        m_tSim = 0.0;
        // At time 0 the primary collision (method 1) is where the vehicles stand.
        if (k.mBerechnet && k.mZeit <= 1e-9)
            NachStossInSim(k);
        return;
    }
    for (int i = 0; i < kFzg; ++i)
    {
        m_SimFzg[i] = k.mZustand[i];
        m_bInRuhe[i] = k.mInRuhe[i] || !m_bFzgAktiv[i];
    }
    m_tSim = k.mZeit;
    if (k.mBerechnet)
        NachStossInSim(k);
    else
        mSim.SetKontakt(k.mFzg1, k.mFzg2, true);
}

void CKolliDat::Set_mSim_to_pAkt(bool vorKolli)
{
    if (vorKolli)
    {
        mSim.ResetKontakte();
        Init_Simu_BasisDaten(-1);
        m_tSim = 0.0;
        m_bNeueKollision = false;
        m_nNeuFzg1 = m_nNeuFzg2 = -1;
        return;
    }
    pAktSED_to_Sim();
}

void CKolliDat::Set_mSim_to_pAktSED()
{
    pAktSED_to_Sim();
}

void CKolliDat::Simu_to_Kolli(int index, bool mitZustand, int a, int b)
{
    if (index < 0 || index >= static_cast<int>(m_Kollisionen.size()))
        return;
    Kollisionsdaten& k = m_Kollisionen[static_cast<size_t>(index)];
    k.mFzg1 = a;
    k.mFzg2 = b;
    const int fzg[2] = {a, b};
    for (int j = 0; j < 2; ++j)
    {
        const int i = fzg[j];
        if (i < 0 || i >= kFzg)
            continue;
        const SimFzgDaten& s = m_SimFzg[i];
        SetzeTeilnehmer(k.mTeil[j], s, m_dMasse[i], m_dTraegheit[i]);
        k.mEndWert[j] = std::max(s.mV, 1e-3);
    }
    if (mitZustand)
    {
        std::copy(std::begin(m_SimFzg), std::end(m_SimFzg), std::begin(k.mZustand));
        std::copy(std::begin(m_bInRuhe), std::end(m_bInRuhe), std::begin(k.mInRuhe));
        k.mZustandGueltig = true;
    }
    ZeigeAufAkt();
}

void CKolliDat::AuslaufPosition(int i, double t, double dt, bool record)
{
    if (i < 0 || i >= kFzg || !m_bFzgAktiv[i] || m_bFestHindernis[i] || dt <= 0.0)
        return;
    SimFzgDaten& s = m_SimFzg[i];
    if (t < s.mZeit - dt * 1e-6)
        ZustandVor(i, t);
    if (t > s.mZeit + dt * 1e-6)
    {
        KesXtra::AuslaufZustand z;
        z.mPos = CDPoint(s.mX, s.mY);
        z.mGierWinkel = s.mGierWinkel;
        z.mV = Richtung(s.mKurs) * s.mV;
        z.mGier = s.mGier;
        z.mInRuhe = false;
        const KesXtra::AuslaufFahrzeug fzg = AuslaufModell(i, t);
        const KesXtra::Gelaende gelaende = GetGelaende();
        // Normally one step; a record that lags (after a jump) catches up in whole steps.
        const int schritte = std::clamp(static_cast<int>(std::lround((t - s.mZeit) / dt)), 1, 1000000);
        for (int n = 0; n < schritte && !z.mInRuhe; ++n)
            KesXtra::AuslaufSchritt(fzg, gelaende, z, dt);
        const double weg = z.mWeg;
        s.mX = z.mPos.x;
        s.mY = z.mPos.y;
        s.mGierWinkel = z.mGierWinkel;
        s.mV = z.mV.Length();
        if (s.mV > 0.0)
            s.mKurs = std::atan2(z.mV.y, z.mV.x);
        s.mGier = z.mGier;
        const CDPoint ex = Richtung(s.mGierWinkel);
        s.mAx = Dot(z.mBeschl, ex);
        s.mAy = Cross(ex, z.mBeschl);
        s.mGierBeschl = z.mGierBeschl;
        s.mSchwimm = s.mGierWinkel - s.mKurs;
        s.mWeg += weg;
        m_dAuslaufWeg[i] += weg;
        if (z.mInRuhe && !m_bInRuhe[i])
            m_tAuslaufEnde[i] = t;
        m_bInRuhe[i] = z.mInRuhe;
        SetzeRadKraefte(s, fzg, gelaende, z.mInRuhe);
    }
    else if (record)
    {
        // A record without a step (the moment of a collision) shows the forces of the state it starts from.
        SetzeRadKraefte(s, AuslaufModell(i, t), GetGelaende(), m_bInRuhe[i]);
    }
    s.mZeit = t;
    if (record)
        mSim.Aufzeichnen(i, s);
}

void CKolliDat::SetzeRadKraefte(SimFzgDaten& s, const KesXtra::AuslaufFahrzeug& fzg, const KesXtra::Gelaende& gelaende,
                                bool ruht)
{
    // What the simulation curves show of each wheel; a vehicle at rest has no tyre force.
    KesXtra::AuslaufZustand z;
    z.mPos = CDPoint(s.mX, s.mY);
    z.mGierWinkel = s.mGierWinkel;
    z.mV = Richtung(s.mKurs) * s.mV;
    z.mGier = s.mGier;
    CDPoint kraft;
    double moment = 0.0;
    CDPoint radKraefte[4];
    KesXtra::AuslaufKraefte(fzg, gelaende, z, kraft, moment, radKraefte);
    for (int w = 0; w < 4; ++w)
    {
        s.mRadZustand[w] = static_cast<int>(fzg.mRad[w].mZustand);
        s.mRadKraft[w] = ruht ? 0.0 : radKraefte[w].Length();
    }
}

void CKolliDat::ZustandVor(int i, double t)
{
    // The last collision at or before t that fixes the vehicle's state: a calculated one with its recorded state,
    // else the start.
    const Kollisionsdaten* quelle = nullptr;
    for (const Kollisionsdaten& k : m_Kollisionen)
    {
        if (k.mZeit <= t + 1e-9 && k.mBerechnet && (k.mZustandGueltig || k.mZeit <= 1e-9))
            quelle = &k;
    }
    ZustandAusStart(i);
    SimFzgDaten s = m_SimFzgStart[i];
    bool ruht = !m_bFzgAktiv[i];
    if (quelle != nullptr)
    {
        if (quelle->mZustandGueltig)
        {
            s = quelle->mZustand[i];
            ruht = quelle->mInRuhe[i];
        }
        const int j = quelle->GetFzg_i(i);
        if (j >= 0)
        {
            const KolliTeilnehmer& teil = quelle->mTeil[j];
            s.mX = teil.mX;
            s.mY = teil.mY;
            s.mGierWinkel = teil.mGierWinkel;
            s.mV = teil.mVNach;
            s.mKurs = teil.mKursNach;
            s.mGier = teil.mGierNach;
            ruht = false;
        }
        s.mZeit = quelle->mZeit;
    }
    m_SimFzg[i] = s;
    m_bInRuhe[i] = ruht;
    m_tAuslaufEnde[i] = -1.0;
    m_dAuslaufWeg[i] = 0.0;
}

void CKolliDat::BerechnetTangetenPos(int fzg1, int fzg2, bool setzen)
{
    if (fzg1 < 0 || fzg1 >= kFzg || fzg2 < 0 || fzg2 >= kFzg || fzg1 == fzg2)
        return;
    ZeigeAufAkt();
    Kollisionsdaten& k = *pAkt;
    const int fzg[2] = {fzg1, fzg2};
    KesXtra::Umriss umriss[2];
    CDPoint pos[2];
    double psi[2];
    for (int j = 0; j < 2; ++j)
    {
        const int jj = k.GetFzg_i(fzg[j]);
        const KolliTeilnehmer* t = jj >= 0 ? &k.mTeil[jj] : nullptr;
        const SimFzgDaten& s = m_SimFzg[fzg[j]];
        pos[j] = t != nullptr && (t->mX != 0.0 || t->mY != 0.0 || k.mZustandGueltig) ? CDPoint(t->mX, t->mY)
                                                                                     : CDPoint(s.mX, s.mY);
        psi[j] = t != nullptr ? t->mGierWinkel : s.mGierWinkel;
        umriss[j] = KesXtra::PlatziereUmriss(m_KonturPts[fzg[j]], kKonturPunkte, Schwerpunkt(fzg[j]), pos[j], psi[j]);
    }
    const CDPoint p = KesXtra::UeberlappungsMitte(umriss[0], umriss[1]);
    // The contact plane: the side of either vehicle's outline box that lies nearest to the impact point.
    double besterAbstand = 1e300;
    CDPoint normale(1.0, 0.0);
    for (int j = 0; j < 2; ++j)
    {
        const int n = fzg[j];
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (const CDPoint& q : m_KonturPts[n])
        {
            x0 = std::min(x0, q.x * 0.01);
            x1 = std::max(x1, q.x * 0.01);
            y0 = std::min(y0, q.y * 0.01);
            y1 = std::max(y1, q.y * 0.01);
        }
        const CDPoint lokal = (p - pos[j]).Rotated(-psi[j]) + Schwerpunkt(n);
        const double abstand[4] = {std::fabs(x1 - lokal.x), std::fabs(lokal.x - x0), std::fabs(y1 - lokal.y),
                                   std::fabs(lokal.y - y0)};
        const CDPoint seite[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (int s = 0; s < 4; ++s)
        {
            if (abstand[s] < besterAbstand)
            {
                besterAbstand = abstand[s];
                normale = seite[s].Rotated(psi[j]);
            }
        }
    }
    if (setzen)
    {
        k.mStossX = p.x;
        k.mStossY = p.y;
        k.mTangentenWinkel = std::atan2(normale.y, normale.x) - kPi / 2.0;
        m_TangentePos = p * 100.0;
    }
}

bool CKolliDat::GetCenterOfCollision(int fzg1, double x1, double y1, double psi1, int fzg2, double x2, double y2,
                                     double psi2, bool setzen)
{
    if (fzg1 < 0 || fzg1 >= kFzg || fzg2 < 0 || fzg2 >= kFzg)
        return false;
    const KesXtra::Umriss a =
        KesXtra::PlatziereUmriss(m_KonturPts[fzg1], kKonturPunkte, Schwerpunkt(fzg1), CDPoint(x1, y1) * 0.01, psi1);
    const KesXtra::Umriss b =
        KesXtra::PlatziereUmriss(m_KonturPts[fzg2], kKonturPunkte, Schwerpunkt(fzg2), CDPoint(x2, y2) * 0.01, psi2);
    const CDPoint p = KesXtra::UeberlappungsMitte(a, b);
    m_TangentePos = p * 100.0;
    if (setzen)
    {
        ZeigeAufAkt();
        pAkt->mStossX = p.x;
        pAkt->mStossY = p.y;
    }
    return KesXtra::UmrisseUeberlappen(a, b);
}

bool CKolliDat::DatBerechnung(bool neuZeichnen, bool /*mitAuslauf*/)
{
    const bool ok = DatBerechnung();
    if (neuZeichnen && m_pView != nullptr && m_pView->GetSafeHwnd() != nullptr)
        m_pView->PostMessage(UM_REPAINT_DATA, 0, 0);
    return ok;
}

bool CKolliDat::DatBerechnung()
{
    ZeigeAufAkt();
    Kollisionsdaten& k = *pAkt;
    const int fzg[2] = {k.mFzg1, k.mFzg2};
    if (fzg[0] < 0 || fzg[0] >= kFzg || fzg[1] < 0 || fzg[1] >= kFzg || fzg[0] == fzg[1])
        return false;
    // A vehicle without mass (the vehicle dialog takes an empty mass of 0) would collide as a body of the smallest
    // mass the run allows: it is named, and nothing is calculated.
    for (const int i : fzg)
    {
        if (m_pDaten != nullptr && !m_pDaten->KfzDat(i).IsHindernis() && !(m_pDaten->KfzDat(i).GesMasse() > 0.0))
        {
            if (!m_bSilent)
                FehlerMeldung(nullptr, kMeldungKeineLeermasse, CString(std::to_string(i + 1).c_str()));
            return false;
        }
    }
    // The state before the impact: what the run recorded, else the start values.
    for (int j = 0; j < 2; ++j)
    {
        const int i = fzg[j];
        const SimFzgDaten& s = k.mZustandGueltig ? k.mZustand[i] : m_SimFzgStart[i];
        SetzeTeilnehmer(k.mTeil[j], s, m_dMasse[i], m_dTraegheit[i]);
    }
    if (!k.mTangenteGesetzt)
        BerechnetTangetenPos(fzg[0], fzg[1], true);
    KesXtra::StossEingabe e;
    for (int j = 0; j < 2; ++j)
    {
        const KolliTeilnehmer& t = k.mTeil[j];
        e.mKoerper[j].mMasse = m_bFestHindernis[fzg[j]] ? KesXtra::kFesteMasse : t.mMasse;
        e.mKoerper[j].mTraegheit = t.mTraegheit;
        e.mKoerper[j].mSchwerpunkt = CDPoint(t.mX, t.mY);
        e.mKoerper[j].mV = m_bFestHindernis[fzg[j]] ? CDPoint() : Richtung(t.mKurs) * t.mV;
        e.mKoerper[j].mGier = m_bFestHindernis[fzg[j]] ? 0.0 : t.mGier;
    }
    e.mStossPunkt = CDPoint(k.mStossX, k.mStossY);
    e.mTangentenWinkel = k.mTangentenWinkel;
    e.mK = std::clamp(k.mK, 0.0, 1.0);
    e.mMu = std::max(k.mMu, 0.0);
    const KesXtra::StossErgebnis r = KesXtra::BerechneStoss(e);
    if (!r.mGueltig)
        return false;
    const double masseSumme = e.mKoerper[0].mMasse + e.mKoerper[1].mMasse;
    for (int j = 0; j < 2; ++j)
    {
        KolliTeilnehmer& t = k.mTeil[j];
        const CDPoint v = r.mVNach[j];
        t.mVNach = v.Length();
        t.mKursNach = t.mVNach > 1e-9 ? std::atan2(v.y, v.x) : t.mKurs;
        t.mGierNach = r.mGierNach[j];
        t.mDeltaV = (v - e.mKoerper[j].mV).Length();
        const CDPoint impuls = j == 0 ? r.mImpuls : r.mImpuls * -1.0;
        t.mImpuls = impuls.Length();
        t.mImpulsWinkel = std::atan2(impuls.y, impuls.x);
        const CDPoint hebel = (e.mStossPunkt - e.mKoerper[j].mSchwerpunkt).Rotated(-t.mGierWinkel);
        t.mHebelX = hebel.x;
        t.mHebelY = hebel.y;
        // Equal stiffness of both vehicles: each absorbs the share of the energy loss that the other's mass has in
        // the pair (the same deformation work per crush, the lighter vehicle moves more).
        const double anteil = masseSumme > 0.0 ? e.mKoerper[1 - j].mMasse / masseSumme : 0.5;
        t.mEES = m_bFestHindernis[fzg[j]] ? 0.0 : std::sqrt(std::max(2.0 * r.mEnergieVerlust * anteil, 0.0) / t.mMasse);
        if (t.mHauptKolNr < 2 && m_nAkt == 0)
            t.mHauptKolNr = 2;
        const bool ruht = m_bFestHindernis[fzg[j]] || (t.mVNach < 1e-3 && std::fabs(t.mGierNach) < 1e-3);
        k.mEndWert[j] = ruht ? 0.0 : t.mVNach;
        m_tLetzteKolli[fzg[j]] = k.mZeit;
    }
    k.mEnergieVerlust = r.mEnergieVerlust;
    k.mGleiten = r.mGleiten;
    k.mBerechnet = true;
    k.mNeuBerechnen = false;
    for (int j = 0; j < 2; ++j)
        DeformContur(fzg[j], false);
    Calc_Dxf12_ChangeTimes();
    mSim.SetKontakt(fzg[0], fzg[1], true);
    return true;
}

void CKolliDat::SetHebelFromPos(int j, double lx, double ly, double rot, bool neu)
{
    ZeigeAufAkt();
    const int i = GetFzgNr(j);
    if (i < 0)
        return;
    Kollisionsdaten& k = *pAkt;
    const CDPoint schwerpunkt = (m_TangentePos + CDPoint(lx, ly)) * 0.01;
    KolliTeilnehmer& t = k.mTeil[j];
    t.mX = schwerpunkt.x;
    t.mY = schwerpunkt.y;
    t.mGierWinkel = rot;
    const CDPoint hebel = (m_TangentePos * 0.01 - schwerpunkt).Rotated(-rot);
    t.mHebelX = hebel.x;
    t.mHebelY = hebel.y;
    SimFzgDaten& s = k.mZustandGueltig ? k.mZustand[i] : m_SimFzgStart[i];
    s.mX = schwerpunkt.x;
    s.mY = schwerpunkt.y;
    s.mGierWinkel = rot;
    if (neu)
        k.mNeuBerechnen = true;
}

int CKolliDat::GetFzgNr(int j) const
{
    if (pAkt == nullptr || (j != 0 && j != 1))
        return -1;
    const int n = j == 0 ? pAkt->mFzg1 : pAkt->mFzg2;
    return n >= 0 && n < kFzg ? n : -1;
}

void CKolliDat::GetKolliDatFromMovie(int n)
{
    if (m_pDaten == nullptr)
        return;
    const Kollisionsdaten& primaer = m_Kollisionen.front();
    for (const int i : {primaer.mFzg1, primaer.mFzg2})
    {
        if (i < 0 || i >= kFzg || (n >= 0 && n != i))
            continue;
        CWegZeitDat& wz = m_pDaten->WZDat(i);
        if (!wz.DatenVorhanden(-1))
            continue;
        // The collision lies at the document's time 0, which is the time 0 - offset of the vehicle's own data.
        double s = 0.0;
        double vKmh = 0.0;
        wz.WegGeschwRechnen(-m_pDaten->UPa(i).mZeitOffset, s, vKmh, 0);
        m_SimFzgStart[i].mV = std::max(vKmh, 0.0) / 3.6;
        m_SimFzg[i].mV = m_SimFzgStart[i].mV;
    }
}

bool CKolliDat::Check_if_SpVCtrlRech_possible(int a, int b)
{
    if (m_pDaten == nullptr || a < 0 || a >= kFzg || b < 0 || b >= kFzg)
        return false;
    if (!m_pDaten->WZDat(a).DatenVorhanden(-1) || !m_pDaten->WZDat(b).DatenVorhanden(-1))
        return false;
    GetKolliDatFromMovie(a);
    GetKolliDatFromMovie(b);
    return true;
}

void CKolliDat::DatCancel()
{
    CKolliDlg* dlg = m_pKolliDlg;
    m_pKolliDlg = nullptr;
    if (dlg != nullptr && dlg->GetSafeHwnd() != nullptr)
        dlg->DestroyWindow();
}

int CKolliDat::LoescheSekKoll(int n)
{
    const size_t ab = static_cast<size_t>(std::max(n, 1));
    if (m_Kollisionen.size() <= ab)
        return 0;
    const int anzahl = static_cast<int>(m_Kollisionen.size() - ab);
    m_Kollisionen.erase(m_Kollisionen.begin() + static_cast<std::ptrdiff_t>(ab), m_Kollisionen.end());
    ZeigeAufAkt();
    Calc_Dxf12_ChangeTimes();
    Determine_SKMIN_SKMAX();
    return anzahl;
}

bool CKolliDat::Loesche_Ungerechnete_SKs()
{
    bool geloescht = false;
    for (size_t i = m_Kollisionen.size(); i-- > 1;)
    {
        if (!m_Kollisionen[i].mBerechnet)
        {
            m_Kollisionen.erase(m_Kollisionen.begin() + static_cast<std::ptrdiff_t>(i));
            if (m_nAkt >= static_cast<int>(i))
                --m_nAkt;
            geloescht = true;
        }
    }
    for (size_t i = 0; i < m_Kollisionen.size(); ++i)
        m_Kollisionen[i].mSKNr = static_cast<int>(i);
    ZeigeAufAkt();
    Determine_SKMIN_SKMAX();
    return geloescht;
}

void CKolliDat::DeleteWrongSecondaryCollisions(double t, int n)
{
    for (size_t i = m_Kollisionen.size(); i-- > 1;)
    {
        if (static_cast<int>(i) > n && m_Kollisionen[i].mZeit > t + 1e-9)
            m_Kollisionen.erase(m_Kollisionen.begin() + static_cast<std::ptrdiff_t>(i));
    }
    ZeigeAufAkt();
    Determine_SKMIN_SKMAX();
}

void CKolliDat::Determine_SKMIN_SKMAX()
{
    m_nSKMin = m_nSKMax = 0;
    for (size_t i = 1; i < m_Kollisionen.size(); ++i)
    {
        const int nr = m_Kollisionen[i].mSKNr;
        m_nSKMin = m_nSKMin == 0 ? nr : std::min(m_nSKMin, nr);
        m_nSKMax = std::max(m_nSKMax, nr);
    }
}

int CKolliDat::NeueKollision(double t, int a, int b)
{
    if (m_Kollisionen.size() >= kMaxKollisionen)
        return -1;
    Kollisionsdaten k;
    const Kollisionsdaten& vorher = m_Kollisionen.back();
    k.mZeit = t;
    k.mNummer = vorher.mNummer;
    k.mSKNr = static_cast<int>(m_Kollisionen.size());
    k.mK = m_Kollisionen.front().mK;
    k.mMu = m_Kollisionen.front().mMu;
    k.m_nRechenVariante = m_Kollisionen.front().m_nRechenVariante;
    m_Kollisionen.push_back(k);
    const int index = static_cast<int>(m_Kollisionen.size()) - 1;
    Simu_to_Kolli(index, true, a, b);
    Determine_SKMIN_SKMAX();
    return index;
}

void CKolliDat::Init_FzgUmrissVorKolli(int i)
{
    if (i < 0 || i >= kFzg)
        return;
    for (int p = 0; p < kKonturPunkte; ++p)
    {
        m_KonturPts[i][p] = m_pDaten != nullptr
                                ? CDPoint(m_pDaten->KfzDat(i).mKontur[p][0], m_pDaten->KfzDat(i).mKontur[p][1])
                                : CDPoint(225.0 * std::cos(2.0 * kPi * p / kKonturPunkte),
                                          90.0 * std::sin(2.0 * kPi * p / kKonturPunkte));
        m_AuslaufKonturPts[i][p] = m_KonturPts[i][p];
    }
    m_nUmriss[i] = 1;
}

void CKolliDat::Init_FzgUmriss(int i, int n)
{
    if (i < 0 || i >= kFzg)
        return;
    if (n != 2)
    {
        Init_FzgUmrissVorKolli(i);
        return;
    }
    // The deformed outline of the vehicle's last calculated collision up to the simulation time.
    const KolliTeilnehmer* letzter = nullptr;
    for (const Kollisionsdaten& k : m_Kollisionen)
    {
        const int j = k.GetFzg_i(i);
        if (j >= 0 && k.mBerechnet && k.mTeil[j].mKonturNachGueltig && (letzter == nullptr || k.mZeit <= m_tSim))
            letzter = &k.mTeil[j];
    }
    if (letzter == nullptr)
    {
        Init_FzgUmrissVorKolli(i);
        m_nUmriss[i] = 2;
        return;
    }
    for (int p = 0; p < kKonturPunkte; ++p)
        m_KonturPts[i][p] = CDPoint(letzter->mKonturNach[p][0], letzter->mKonturNach[p][1]);
    m_nUmriss[i] = 2;
}

int CKolliDat::FzgUmrissNeeded(int i, double t) const
{
    for (const Kollisionsdaten& k : m_Kollisionen)
    {
        if (k.mBerechnet && k.GetFzg_i(i) >= 0 && k.mZeit < t - 1e-9)
            return 2;
    }
    return 1;
}

void CKolliDat::Calc_Norm_KP_from_KonturPts(int i, int /*n*/)
{
    if (i < 0 || i >= kFzg)
        return;
    std::copy(std::begin(m_KonturPts[i]), std::end(m_KonturPts[i]), std::begin(m_AuslaufKonturPts[i]));
}

void CKolliDat::DeformContur(int i, bool marken)
{
    ZeigeAufAkt();
    Kollisionsdaten& k = *pAkt;
    const int j = k.GetFzg_i(i);
    if (j < 0)
        return;
    const int anderer = j == 0 ? k.mFzg2 : k.mFzg1;
    KolliTeilnehmer& t = k.mTeil[j];
    const CDPoint bezug = Schwerpunkt(i);
    const KesXtra::Umriss eigen =
        KesXtra::PlatziereUmriss(m_KonturPts[i], kKonturPunkte, bezug, CDPoint(t.mX, t.mY), t.mGierWinkel);
    KesXtra::Umriss fremd;
    if (anderer >= 0 && anderer < kFzg)
    {
        const KolliTeilnehmer& o = k.mTeil[1 - j];
        fremd = KesXtra::PlatziereUmriss(m_KonturPts[anderer], kKonturPunkte, Schwerpunkt(anderer), CDPoint(o.mX, o.mY),
                                         o.mGierWinkel);
    }
    // Points inside the other vehicle are pushed back onto the contact plane (the tangent line through the
    // impact point): the crush that the overlap stands for.
    const CDPoint p0(k.mStossX, k.mStossY);
    const CDPoint tangente = Richtung(k.mTangentenWinkel);
    for (int p = 0; p < kKonturPunkte; ++p)
    {
        CDPoint welt = eigen[static_cast<size_t>(p)];
        if (fremd.size() >= 3 && KesXtra::PunktInUmriss(fremd, welt))
            welt = p0 + tangente * Dot(welt - p0, tangente);
        const CDPoint lokal = ((welt - CDPoint(t.mX, t.mY)).Rotated(-t.mGierWinkel) + bezug) * 100.0;
        t.mKonturNach[p][0] = lokal.x;
        t.mKonturNach[p][1] = lokal.y;
        if (marken && m_bDeformiert)
            m_KonturPts[i][p] = lokal;
    }
    t.mKonturNachGueltig = true;
}

void CKolliDat::Reset_Export_Vars(int i)
{
    if (i < 0 || i >= kFzg)
        return;
    m_bExportiert[i] = false;
    m_nExportAnzahl[i] = 0;
    std::fill(std::begin(m_ExportZeit[i]), std::end(m_ExportZeit[i]), 0.0);
    std::fill(std::begin(m_ExportWert[i]), std::end(m_ExportWert[i]), 0.0);
    std::fill(std::begin(m_ExportLage[i]), std::end(m_ExportLage[i]), SimFzgDaten{});
    m_tAuslaufEnde[i] = -1.0;
    m_dAuslaufWeg[i] = 0.0;
}

void CKolliDat::AuslaufAbschliessen()
{
    for (int i = 0; i < kFzg; ++i)
    {
        AuslaufErgebnis& e = m_AuslaufErgebnis[i];
        // A vehicle still moving at the end of the run ends its run-out there.
        e.mEnde = m_bFzgAktiv[i] ? (m_tAuslaufEnde[i] >= 0.0 ? m_tAuslaufEnde[i] : m_tSim) : -1.0;
        e.mWeg = m_dAuslaufWeg[i];
        e.mVEnde = m_bInRuhe[i] ? 0.0 : m_SimFzg[i].mV;
    }
}

void CKolliDat::Correct_Abschnitte(int i)
{
    if (i < 0 || i >= kFzg || m_AuslaufErgebnis[i].mEnde >= 0.0 || !m_bFzgAktiv[i])
        return;
    AuslaufErgebnis& e = m_AuslaufErgebnis[i];
    e.mEnde = m_tAuslaufEnde[i] >= 0.0 ? m_tAuslaufEnde[i] : m_tSim;
    e.mWeg = m_dAuslaufWeg[i];
    e.mVEnde = m_bInRuhe[i] ? 0.0 : m_SimFzg[i].mV;
}

void CKolliDat::GlobalUebertrag()
{
    if (m_pDaten == nullptr)
        return;
    CKolliZustand& zustand = m_pDaten->mKolliZustand[0];
    zustand.mKollisionen = m_Kollisionen;
    for (int i = 0; i < kFzg; ++i)
    {
        Correct_Abschnitte(i);
        zustand.mAuslauf[i].mEnde = m_AuslaufErgebnis[i].mEnde;
        zustand.mAuslauf[i].mWeg = m_AuslaufErgebnis[i].mWeg;
        zustand.mAuslauf[i].mVEnde = m_AuslaufErgebnis[i].mVEnde;
    }
    for (int i = 0; i < kFzg; ++i)
    {
        const int n = std::min(m_nExportAnzahl[i], kExportWerte);
        if (!m_bExportiert[i] || n <= 0)
            continue;
        m_ExportLage[i][n - 1] = m_SimFzg[i];
        for (int j = 0; j < n && j < CKesData::kSpurSaetze; ++j)
        {
            if (m_pDaten->mSpurArt[i][j] != CKesData::SpurAuslaufEnde)
                SchreibeSpurSatz(i, j, CKesData::SpurUebertragen);
        }
    }
    m_pDaten->SetModifiedFlag();
}

const CKolliZustand& CKolliDat::Uebertragen() const
{
    static const CKolliZustand leer;
    return m_pDaten ? m_pDaten->mKolliZustand[0] : leer;
}

void CKolliDat::SchreibeSpurSatz(int v, int j, int art)
{
    if (m_pDaten == nullptr || v < 0 || v >= kFzg || j < 0 || j >= kExportWerte || j >= CKesData::kSpurSaetze)
        return;
    const SimFzgDaten& lage = m_ExportLage[v][j];
    // The record holds the vehicle's reference point, as the view places its body.
    const CDPoint bezug = CDPoint(lage.mX, lage.mY) - m_RefOffsetM[v].Rotated(lage.mGierWinkel);
    double* w = m_pDaten->mSpurWerte[v][j];
    std::fill(w, w + CKesData::kSpurWerte, 0.0);
    w[CKesData::SpurX] = bezug.x;
    w[CKesData::SpurY] = bezug.y;
    w[CKesData::SpurKurs] = lage.mKurs / kGrad;
    w[CKesData::SpurEreignis] = m_ExportWert[v][j];
    w[CKesData::SpurGierWinkel] = lage.mGierWinkel / kGrad;
    // The phase that ends here began at the previous record (the first one at itself).
    const double* vorher = j > 0 ? m_pDaten->mSpurWerte[v][j - 1] : w;
    w[CKesData::SpurEreignisVorher] = vorher[CKesData::SpurEreignis];
    w[CKesData::SpurGierWinkelVorher] = vorher[CKesData::SpurGierWinkel];
    m_pDaten->mSpurBelegt[v][j] = 1;
    m_pDaten->mSpurArt[v][j] = art;
}

std::vector<Kollisionsdaten*> CKolliDat::KolliEreignisse(int v)
{
    std::vector<Kollisionsdaten*> liste;
    std::set<int> nummern;
    for (Kollisionsdaten& k : m_Kollisionen)
    {
        if (k.GetFzg_i(v) >= 0 && nummern.insert(k.mNummer).second)
            liste.push_back(&k);
    }
    std::stable_sort(liste.begin(), liste.end(),
                     [](const Kollisionsdaten* a, const Kollisionsdaten* b) { return a->mZeit < b->mZeit; });
    return liste;
}

int CKolliDat::DetermineGesamtKolZahlForFzg(int i) const
{
    std::set<int> ereignisse;
    for (const Kollisionsdaten& k : m_Kollisionen)
    {
        if (k.GetFzg_i(i) >= 0)
            ereignisse.insert(k.mNummer);
    }
    return static_cast<int>(ereignisse.size());
}

int CKolliDat::GetFzgHauptKolNr_Until_SK(int i, int sk) const
{
    int nr = -1;
    for (size_t n = 0; n < m_Kollisionen.size() && static_cast<int>(n) <= sk; ++n)
    {
        const int j = m_Kollisionen[n].GetFzg_i(i);
        if (j >= 0)
            nr = m_Kollisionen[n].mTeil[j].mHauptKolNr;
    }
    return nr;
}

const Kollisionsdaten* CKolliDat::GetFirstKolForFzg(int i) const
{
    for (const Kollisionsdaten& k : m_Kollisionen)
    {
        if (k.GetFzg_i(i) >= 0)
            return &k;
    }
    return nullptr;
}
