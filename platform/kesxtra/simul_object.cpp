#include "platform/kesxtra/simul_object.h"

#include "platform/basilo/kes_data.h"
#include "platform/kesxtra/kolli_dat.h"
#include "platform/kesxtra/outline.h"
#include "platform/kesxtra/simul_kurven.h"

#include <algorithm>

namespace
{
KesXtra::Umriss UmrissVon(const CKolliDat& k, int i)
{
    const SimFzgDaten& s = k.m_SimFzg[i];
    return KesXtra::PlatziereUmriss(k.m_KonturPts[i], CKolliDat::kKonturPunkte, k.Schwerpunkt(i), CDPoint(s.mX, s.mY),
                                    s.mGierWinkel);
}
} // namespace

SimulObject::SimulObject(CKolliDat& kolli) : mKolli(kolli) {}

SimulObject::~SimulObject()
{
    if (SimulKurven.GetDatenQuelle() == this)
    {
        SimulKurven.SetDatenQuelle(nullptr);
        SimulKurven.RepaintSimulDia();
    }
}

void SimulObject::ResetKontakte()
{
    for (int a = 0; a < kFzg; ++a)
    {
        std::fill(std::begin(mKontakt[a]), std::end(mKontakt[a]), false);
        std::fill(std::begin(mGeprueft[a]), std::end(mGeprueft[a]), false);
    }
}

void SimulObject::SetKontakt(int a, int b, bool kontakt)
{
    if (a < 0 || b < 0 || a >= kFzg || b >= kFzg)
        return;
    mKontakt[a][b] = mKontakt[b][a] = kontakt;
    mGeprueft[a][b] = mGeprueft[b][a] = true;
}

bool SimulObject::IsKontakt(int a, int b) const
{
    return a >= 0 && b >= 0 && a < kFzg && b < kFzg && mKontakt[a][b];
}

bool SimulObject::DoNewCollisionDetection(double t)
{
    CKolliDat& k = mKolli;
    k.m_bNeueKollision = false;
    KesXtra::Umriss umriss[kFzg];
    for (int i = 0; i < kFzg; ++i)
    {
        if (k.m_bFzgAktiv[i])
            umriss[i] = UmrissVon(k, i);
    }
    int gefundenA = -1;
    int gefundenB = -1;
    for (int a = 0; a < kFzg; ++a)
    {
        for (int b = a + 1; b < kFzg; ++b)
        {
            if (!k.m_bFzgAktiv[a] || !k.m_bFzgAktiv[b] || (k.m_bFestHindernis[a] && k.m_bFestHindernis[b]))
                continue;
            const bool ueber = KesXtra::UmrisseUeberlappen(umriss[a], umriss[b]);
            const bool erstePruefung = !mGeprueft[a][b];
            mGeprueft[a][b] = mGeprueft[b][a] = true;
            if (!ueber)
            {
                mKontakt[a][b] = mKontakt[b][a] = false;
                continue;
            }
            if (mKontakt[a][b])
                continue;
            mKontakt[a][b] = mKontakt[b][a] = true;
            // Outlines that already overlap when the pair is first looked at stand in contact; no collision.
            if (!erstePruefung && gefundenA < 0)
            {
                gefundenA = a;
                gefundenB = b;
            }
        }
    }
    if (gefundenA < 0)
        return false;
    k.m_bNeueKollision = true;
    k.m_nNeuFzg1 = gefundenA;
    k.m_nNeuFzg2 = gefundenB;
    k.m_nLetzteKolliFzg[0] = gefundenA;
    k.m_nLetzteKolliFzg[1] = gefundenB;
    // A collision already in the list (the same pair within the tolerance time) is not added again.
    for (const Kollisionsdaten& r : k.m_Kollisionen)
    {
        if (r.GetFzg_i(gefundenA) >= 0 && r.GetFzg_i(gefundenB) >= 0 && std::abs(r.mZeit - t) <= k.m_dToleranzZeit)
            return true;
    }
    // In methods 2 and 3 the first collision found is the primary collision itself.
    const Kollisionsdaten& primaer = k.m_Kollisionen.front();
    if (k.m_bRechenweise23 && k.GetAktIndex() == 0 && !primaer.mBerechnet)
    {
        k.Simu_to_Kolli(0, true, gefundenA, gefundenB);
        k.m_Kollisionen.front().mZeit = t;
        return true;
    }
    k.NeueKollision(t, gefundenA, gefundenB);
    return true;
}

void SimulObject::Init_Sim_for_Fzg(int i)
{
    if (i < 0 || i >= kFzg)
        return;
    mKolli.InitMasse(i);
    mKolli.Init_FzgUmrissVorKolli(i);
}

void SimulObject::InitBeg(int i)
{
    mKolli.Init_Simu_BasisDaten(i);
}

void SimulObject::InitUmg()
{
    // The slope is read from the document data at every step (CKolliDat::AuslaufPosition); nothing is cached.
}

bool SimulObject::Wird_Beschleunigen(int i, double t) const
{
    const CKesData* data = mKolli.GetKesData();
    if (data == nullptr || i < 0 || i >= kFzg)
        return false;
    const CKfzDaten& kfz = data->KfzDat(i);
    for (int p = 0; p < CKfzDaten::kLenkPhasen; ++p)
    {
        const bool aktiv = kfz.mPedalBeginn[p] <= t && (p == 0 || kfz.mPedalBeginn[p] > kfz.mPedalBeginn[p - 1]);
        if (aktiv && kfz.mGaspedal[p] > 0.0 && kfz.mBremspedal[p] <= 0.0)
            return true;
        if (p > 0 && kfz.mPedalBeginn[p] <= kfz.mPedalBeginn[p - 1])
            break;
    }
    return false;
}

void SimulObject::PrepareRecording(int i, double t)
{
    if (i < 0 || i >= kFzg)
        return;
    auto& kurve = mAufzeichnung[i];
    kurve.erase(std::remove_if(kurve.begin(), kurve.end(), [t](const SimFzgDaten& s) { return s.mZeit > t; }),
                kurve.end());
}

void SimulObject::Aufzeichnen(int i, const SimFzgDaten& record)
{
    if (i < 0 || i >= kFzg)
        return;
    auto& kurve = mAufzeichnung[i];
    // A step back replaces what was recorded after it.
    while (!kurve.empty() && kurve.back().mZeit >= record.mZeit)
        kurve.pop_back();
    kurve.push_back(record);
}

void SimulObject::PostProcessRecording(int i)
{
    if (i < 0 || i >= kFzg)
        return;
    auto& kurve = mAufzeichnung[i];
    // A vehicle at rest repeats its last record: keep only the first of a run of equal places.
    const auto gleich = [](const SimFzgDaten& a, const SimFzgDaten& b)
    { return a.mX == b.mX && a.mY == b.mY && a.mGierWinkel == b.mGierWinkel && a.mV == 0.0 && b.mV == 0.0; };
    kurve.erase(std::unique(kurve.begin(), kurve.end(), gleich), kurve.end());
}

const std::vector<SimFzgDaten>& SimulObject::GetAufzeichnung(int i) const
{
    static const std::vector<SimFzgDaten> leer;
    return i >= 0 && i < kFzg ? mAufzeichnung[i] : leer;
}
