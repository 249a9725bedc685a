#include "platform/kesxtra/impact.h"

#include <cmath>

namespace KesXtra
{
namespace
{
// p turned by +90 degrees: w x p for a yaw rate w is w * Perp(p).
CDPoint Perp(const CDPoint& p)
{
    return {-p.y, p.x};
}

struct Matrix2
{
    double tt = 0.0, tn = 0.0, nn = 0.0; // symmetric, in the contact frame
};
} // namespace

double KinetischeEnergie(const StossKoerper& koerper, const CDPoint& v, double gier)
{
    if (koerper.IsFest())
        return 0.0;
    return 0.5 * koerper.mMasse * Dot(v, v) + 0.5 * koerper.mTraegheit * gier * gier;
}

namespace
{
// The impulse for the restitution k (in place of e.mK); everything else as BerechneStoss says.
StossErgebnis Stoss(const StossEingabe& e, double restitution)
{
    StossErgebnis r;
    for (int i = 0; i < 2; ++i)
    {
        r.mVNach[i] = e.mKoerper[i].mV;
        r.mGierNach[i] = e.mKoerper[i].mGier;
    }
    const StossKoerper& b1 = e.mKoerper[0];
    const StossKoerper& b2 = e.mKoerper[1];
    if (b1.IsFest() && b2.IsFest())
        return r;
    const auto inverse = [](const StossKoerper& b, double value)
    { return b.IsFest() || value <= 0.0 ? 0.0 : 1.0 / value; };
    const double im1 = inverse(b1, b1.mMasse);
    const double im2 = inverse(b2, b2.mMasse);
    const double iJ1 = inverse(b1, b1.mTraegheit);
    const double iJ2 = inverse(b2, b2.mTraegheit);

    // The normal points from body 2 toward body 1, whichever way the tangent was drawn.
    CDPoint t(std::cos(e.mTangentenWinkel), std::sin(e.mTangentenWinkel));
    if (Dot(Perp(t), b1.mSchwerpunkt - b2.mSchwerpunkt) < 0.0)
        t = t * -1.0;
    const CDPoint n = Perp(t);
    const CDPoint p1 = e.mStossPunkt - b1.mSchwerpunkt;
    const CDPoint p2 = e.mStossPunkt - b2.mSchwerpunkt;
    const CDPoint q1 = Perp(p1);
    const CDPoint q2 = Perp(p2);

    // Relative velocity of the contact points and the collision matrix in the contact frame.
    const CDPoint u = (b1.mV + q1 * b1.mGier) - (b2.mV + q2 * b2.mGier);
    const double ut = Dot(u, t);
    const double un = Dot(u, n);
    Matrix2 K;
    const double im = im1 + im2;
    const auto add = [&](const CDPoint& q, double iJ)
    {
        const double qt = Dot(q, t);
        const double qn = Dot(q, n);
        K.tt += iJ * qt * qt;
        K.tn += iJ * qt * qn;
        K.nn += iJ * qn * qn;
    };
    K.tt = im;
    K.nn = im;
    add(q1, iJ1);
    add(q2, iJ2);

    r.mGueltig = true;
    double St = 0.0;
    double Sn = 0.0;
    if (un < 0.0)
    {
        // Adhesion: K S = (-u_t, -(1 + k) u_n).
        const double det = K.tt * K.nn - K.tn * K.tn;
        const double bt = -ut;
        const double bn = -(1.0 + restitution) * un;
        if (std::fabs(det) > 1e-300)
        {
            St = (K.nn * bt - K.tn * bn) / det;
            Sn = (K.tt * bn - K.tn * bt) / det;
        }
        if (std::fabs(det) <= 1e-300 || std::fabs(St) > e.mMu * Sn * (1.0 + 1e-12))
        {
            // Sliding: the tangential impulse stands at the friction limit against the tangential approach.
            const double s = ut != 0.0 ? (ut > 0.0 ? 1.0 : -1.0) : (St > 0.0 ? -1.0 : 1.0);
            const double denominator = K.nn - e.mMu * s * K.tn;
            if (denominator > 0.0)
            {
                Sn = -(1.0 + restitution) * un / denominator;
                St = -e.mMu * s * Sn;
                r.mGleiten = true;
            }
        }
    }
    r.mImpulsT = St;
    r.mImpulsN = Sn;
    r.mImpuls = t * St + n * Sn;
    const CDPoint S = r.mImpuls;
    r.mVNach[0] = b1.mV + S * im1;
    r.mGierNach[0] = b1.mGier + Cross(p1, S) * iJ1;
    r.mVNach[1] = b2.mV - S * im2;
    r.mGierNach[1] = b2.mGier - Cross(p2, S) * iJ2;
    r.mEnergieVerlust = KinetischeEnergie(b1, b1.mV, b1.mGier) + KinetischeEnergie(b2, b2.mV, b2.mGier) -
                        KinetischeEnergie(b1, r.mVNach[0], r.mGierNach[0]) -
                        KinetischeEnergie(b2, r.mVNach[1], r.mGierNach[1]);
    r.mKWirksam = restitution;
    return r;
}

// The change of the two bodies' kinetic energy by the impulse of the result. A fixed body (infinite mass) keeps
// its motion: its share is the work S . v it does, so a fixed obstacle that moves is counted too.
double EnergieZuwachs(const StossEingabe& e, const StossErgebnis& r)
{
    double zuwachs = 0.0;
    for (int i = 0; i < 2; ++i)
    {
        const StossKoerper& b = e.mKoerper[i];
        const CDPoint S = i == 0 ? r.mImpuls : r.mImpuls * -1.0;
        const double drall = Cross(e.mStossPunkt - b.mSchwerpunkt, S);
        zuwachs += Dot(S, b.mV) + b.mGier * drall;
        // As in the impulse, a body without a positive mass or inertia takes that part as infinite.
        if (!b.IsFest() && b.mMasse > 0.0)
            zuwachs += 0.5 * Dot(S, S) / b.mMasse;
        if (!b.IsFest() && b.mTraegheit > 0.0)
            zuwachs += 0.5 * drall * drall / b.mTraegheit;
    }
    return zuwachs;
}
} // namespace

StossErgebnis BerechneStoss(const StossEingabe& e)
{
    StossErgebnis r = Stoss(e, e.mK);
    const double vorher = KinetischeEnergie(e.mKoerper[0], e.mKoerper[0].mV, e.mKoerper[0].mGier) +
                          KinetischeEnergie(e.mKoerper[1], e.mKoerper[1].mV, e.mKoerper[1].mGier);
    const auto gewinnt = [&](const StossErgebnis& s) { return EnergieZuwachs(e, s) > 1e-9 * (vorher + 1.0); };
    if (!r.mGueltig || !gewinnt(r))
        return r;
    // An impact creates no kinetic energy: the largest restitution up to k that does not (k = 0 never does).
    double tief = 0.0;
    double hoch = e.mK;
    StossErgebnis best = Stoss(e, tief);
    for (int n = 0; n < 60 && hoch - tief > 1e-12; ++n)
    {
        const double mitte = 0.5 * (tief + hoch);
        const StossErgebnis s = Stoss(e, mitte);
        if (gewinnt(s))
        {
            hoch = mitte;
        }
        else
        {
            tief = mitte;
            best = s;
        }
    }
    return best;
}
} // namespace KesXtra
