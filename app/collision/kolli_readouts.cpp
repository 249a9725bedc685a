#include "app/collision/kolli_readouts.h"

#include "app/collision/kolli_angles.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesxtra/kolli_dat.h"

#include <cmath>

namespace
{
constexpr double kMsZuKmh = 3.6;

bool Valid(int n)
{
    return n >= 0 && n < CKolliDat::kFzg;
}
} // namespace

KolliImpulsDreieck KolliImpulsDreieckVon(const CKolliDat& kd, const CKesData* data, int k)
{
    KolliImpulsDreieck d;
    const Kollisionsdaten* akt = kd.pAkt;
    if (!akt || k < 0 || k > 1)
    {
        return d;
    }
    const int n = k == 0 ? akt->mFzg1 : akt->mFzg2;
    if (!Valid(n))
    {
        return d;
    }
    const KolliTeilnehmer& t = akt->mTeil[k];
    const double m = data ? data->KfzDat(n).GesMasse() : t.mMasse;
    // A mass coupled to the vehicle (a load, a passenger thrown off) moves with it before the collision and with a
    // motion of its own after it: its momentum belongs to the vehicle's impulse on both sides.
    const double extraMasse = t.mZusatzMasse;
    d.P = Polar((m + extraMasse) * t.mV, t.mKurs);
    const MvPoint fzgNach = Polar(m * t.mVNach, t.mKursNach);
    const MvPoint extraNach = Polar(extraMasse * t.mZusatzVNach, t.mZusatzKursNach);
    d.PNach = MvPoint{fzgNach.x + extraNach.x, fzgNach.y + extraNach.y};
    d.S = MvPoint{d.PNach.x - d.P.x, d.PNach.y - d.P.y};
    d.gueltig = true;
    return d;
}

KolliSimuKoord KolliSimuKoordWerte(const CKolliDat& kd, const KolliRunLage& lage, int i, double t)
{
    KolliSimuKoord w;
    if (!Valid(i))
    {
        return w;
    }
    const SimFzgDaten& sim = kd.m_SimFzg[i];
    const SimFzgDaten& start = kd.m_SimFzgStart[i];
    w.werte[0] = (t == 0.0 && sim.mZeit > 0.0) ? kd.m_tSim : t;
    w.werte[1] = i;
    w.werte[2] = sim.mWeg;
    double b = start.mV * kMsZuKmh;
    for (const Kollisionsdaten& k : kd.m_Kollisionen)
    {
        if (k.mZeit > t)
        {
            break;
        }
        const int p = k.GetFzg_i(i);
        if (k.mBerechnet && p >= 0)
        {
            b = k.mTeil[p].mV * kMsZuKmh;
        }
    }
    const bool aktGueltig = lage.aktSK >= 0 && lage.aktSK < static_cast<int>(kd.m_Kollisionen.size());
    if (aktGueltig && lage.rechenweise23)
    {
        const Kollisionsdaten& akt = kd.m_Kollisionen[static_cast<size_t>(lage.aktSK)];
        if (lage.methode == 2 || (akt.mZeit > t && akt.mZeit > 0.0))
        {
            b = start.mV * kMsZuKmh;
        }
    }
    w.werte[3] = b;
    w.werte[4] = sim.mV * kMsZuKmh;
    w.werte[5] = sim.mAx;
    w.werte[6] = sim.mAy;
    w.werte[7] = start.mKurs * kRadZuGrad;
    if (aktGueltig && !lage.rechenweise23)
    {
        const Kollisionsdaten& akt = kd.m_Kollisionen[static_cast<size_t>(lage.aktSK)];
        const int p = akt.GetFzg_i(i);
        if (t == akt.mZeit && p >= 0)
        {
            const KolliTeilnehmer& teil = akt.mTeil[p];
            const double winkel = sim.mGierWinkel - teil.mImpulsWinkel;
            w.werte[5] = teil.mImpuls * std::cos(winkel);
            w.werte[6] = teil.mImpuls * std::sin(winkel);
            w.werte[7] = teil.mKursNach * kRadZuGrad;
        }
    }
    w.werte[8] = sim.mKurs * kRadZuGrad;
    w.werte[9] = sim.mGierWinkel * kRadZuGrad;
    w.werte[10] = sim.mGier * kRadZuGrad;
    w.werte[11] = sim.mGierBeschl * kRadZuGrad;
    w.werte[12] = (sim.mGierWinkel - sim.mKurs) * kRadZuGrad;
    return w;
}
