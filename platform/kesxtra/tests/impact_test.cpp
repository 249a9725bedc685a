#include "platform/kesxtra/impact.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace KesXtra;

constexpr double kPi = 3.14159265358979323846;

CDPoint Impuls(const StossKoerper& b, const CDPoint& v)
{
    return v * b.mMasse;
}

// Angular momentum of a body about the point P: J w + m (r - P) x v.
double DrallUm(const StossKoerper& b, const CDPoint& v, double gier, const CDPoint& p)
{
    return b.mTraegheit * gier + b.mMasse * Cross(b.mSchwerpunkt - p, v);
}

StossEingabe Zentral(double m1, double m2, double v1, double v2, double k)
{
    // Body 1 left of the impact point moving right, body 2 to its right; the contact plane is the y axis.
    StossEingabe e;
    e.mKoerper[0] = {m1, 1500.0, CDPoint(-2.0, 0.0), CDPoint(v1, 0.0), 0.0};
    e.mKoerper[1] = {m2, 1500.0, CDPoint(2.0, 0.0), CDPoint(v2, 0.0), 0.0};
    e.mStossPunkt = CDPoint(0.0, 0.0);
    e.mTangentenWinkel = kPi / 2.0;
    e.mK = k;
    e.mMu = 0.5;
    return e;
}

TEST(Impact, CentralStraightImpactKeepsMomentumAndLosesTheRestitutionsEnergy)
{
    struct Row
    {
        const char* what;
        double m1, m2, v1, v2, k;
    };
    const Row rows[] = {
        {"fully plastic, equal masses, one at rest", 1400.0, 1400.0, 15.0, 0.0, 0.0},
        {"fully elastic, equal masses, one at rest", 1400.0, 1400.0, 15.0, 0.0, 1.0},
        {"fully plastic, head-on, unequal masses", 1200.0, 1800.0, 14.0, -9.0, 0.0},
        {"fully elastic, head-on, unequal masses", 1200.0, 1800.0, 14.0, -9.0, 1.0},
        {"partly elastic, rear-end", 1500.0, 1100.0, 20.0, 8.0, 0.3},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.what);
        const StossEingabe e = Zentral(r.m1, r.m2, r.v1, r.v2, r.k);
        const StossErgebnis s = BerechneStoss(e);
        ASSERT_TRUE(s.mGueltig);
        const double p0 = r.m1 * r.v1 + r.m2 * r.v2;
        const double p1 = r.m1 * s.mVNach[0].x + r.m2 * s.mVNach[1].x;
        EXPECT_NEAR(p1, p0, 1e-9 * std::fabs(p0) + 1e-9);
        EXPECT_NEAR(s.mVNach[0].y, 0.0, 1e-12);
        EXPECT_NEAR(s.mGierNach[0], 0.0, 1e-12);
        const double reduziert = r.m1 * r.m2 / (r.m1 + r.m2);
        const double verlust = (1.0 - r.k * r.k) / 2.0 * reduziert * (r.v1 - r.v2) * (r.v1 - r.v2);
        EXPECT_NEAR(s.mEnergieVerlust, verlust, 1e-6 * (verlust + 1.0));
        // Newton's rule on the separation speed.
        EXPECT_NEAR(s.mVNach[1].x - s.mVNach[0].x, r.k * (r.v1 - r.v2), 1e-9);
        EXPECT_FALSE(s.mGleiten);
    }
}

TEST(Impact, TheTangentsSignDoesNotMatter)
{
    StossEingabe e = Zentral(1400.0, 1000.0, 12.0, 0.0, 0.2);
    const StossErgebnis a = BerechneStoss(e);
    e.mTangentenWinkel = -kPi / 2.0;
    const StossErgebnis b = BerechneStoss(e);
    EXPECT_NEAR(a.mVNach[0].x, b.mVNach[0].x, 1e-12);
    EXPECT_NEAR(a.mVNach[1].x, b.mVNach[1].x, 1e-12);
}

TEST(Impact, SeparatingBodiesGetNoImpulse)
{
    const StossErgebnis s = BerechneStoss(Zentral(1400.0, 1400.0, -3.0, 4.0, 0.5));
    EXPECT_TRUE(s.mGueltig);
    EXPECT_EQ(s.mImpuls, CDPoint());
    EXPECT_EQ(s.mVNach[0], CDPoint(-3.0, 0.0));
}

TEST(Impact, FixedObstacleReflectsWithTheRestitution)
{
    StossEingabe e = Zentral(1400.0, kFesteMasse, 10.0, 0.0, 0.25);
    const StossErgebnis s = BerechneStoss(e);
    ASSERT_TRUE(s.mGueltig);
    EXPECT_NEAR(s.mVNach[0].x, -2.5, 1e-9);
    EXPECT_EQ(s.mVNach[1], CDPoint());
    EXPECT_NEAR(s.mEnergieVerlust, 0.5 * 1400.0 * (100.0 - 6.25), 1e-6);
}

TEST(Impact, EccentricImpactKeepsLinearAndEachBodysAngularMomentumAboutTheContact)
{
    struct Row
    {
        const char* what;
        double mu;
        double k;
        bool gleitet;
    };
    const Row rows[] = {
        {"adhesion: the contact points end with one tangential velocity", 8.0, 0.1, false},
        {"sliding: the friction cone limits the tangential impulse", 0.1, 0.1, true},
        {"frictionless", 0.0, 0.4, true},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.what);
        // A car hits the rear quarter of a crossing car: the impact point lies well off both centres of gravity.
        StossEingabe e;
        e.mKoerper[0] = {1450.0, 2300.0, CDPoint(-2.6, -0.4), CDPoint(13.0, 1.0), 0.2};
        e.mKoerper[1] = {1100.0, 1600.0, CDPoint(0.3, 1.5), CDPoint(0.5, -8.0), -0.4};
        e.mStossPunkt = CDPoint(-0.4, 0.2);
        e.mTangentenWinkel = 0.35;
        e.mK = r.k;
        e.mMu = r.mu;
        const StossErgebnis s = BerechneStoss(e);
        ASSERT_TRUE(s.mGueltig);
        EXPECT_EQ(s.mGleiten, r.gleitet);
        const CDPoint vorher = Impuls(e.mKoerper[0], e.mKoerper[0].mV) + Impuls(e.mKoerper[1], e.mKoerper[1].mV);
        const CDPoint nachher = Impuls(e.mKoerper[0], s.mVNach[0]) + Impuls(e.mKoerper[1], s.mVNach[1]);
        EXPECT_NEAR(nachher.x, vorher.x, 1e-8);
        EXPECT_NEAR(nachher.y, vorher.y, 1e-8);
        for (int i = 0; i < 2; ++i)
        {
            const StossKoerper& b = e.mKoerper[i];
            EXPECT_NEAR(DrallUm(b, s.mVNach[i], s.mGierNach[i], e.mStossPunkt),
                        DrallUm(b, b.mV, b.mGier, e.mStossPunkt), 1e-7)
                << "body " << i;
        }
        // The normal relative velocity of the contact points follows the restitution.
        CDPoint t(std::cos(e.mTangentenWinkel), std::sin(e.mTangentenWinkel));
        CDPoint n(-t.y, t.x);
        if (Dot(n, e.mKoerper[0].mSchwerpunkt - e.mKoerper[1].mSchwerpunkt) < 0.0)
        {
            n = n * -1.0;
            t = t * -1.0;
        }
        const auto relativ = [&](const CDPoint& v1, double w1, const CDPoint& v2, double w2)
        {
            const CDPoint p1 = e.mStossPunkt - e.mKoerper[0].mSchwerpunkt;
            const CDPoint p2 = e.mStossPunkt - e.mKoerper[1].mSchwerpunkt;
            return (v1 + CDPoint(-p1.y, p1.x) * w1) - (v2 + CDPoint(-p2.y, p2.x) * w2);
        };
        const CDPoint u = relativ(e.mKoerper[0].mV, e.mKoerper[0].mGier, e.mKoerper[1].mV, e.mKoerper[1].mGier);
        const CDPoint u2 = relativ(s.mVNach[0], s.mGierNach[0], s.mVNach[1], s.mGierNach[1]);
        ASSERT_LT(Dot(u, n), 0.0);
        EXPECT_NEAR(Dot(u2, n), -r.k * Dot(u, n), 1e-9);
        if (!r.gleitet)
            EXPECT_NEAR(Dot(u2, t), 0.0, 1e-9);
        else
            EXPECT_NEAR(std::fabs(s.mImpulsT), r.mu * s.mImpulsN, 1e-6);
        EXPECT_GE(s.mEnergieVerlust, 0.0);
    }
}

TEST(Impact, AnEccentricImpactNeverCreatesKineticEnergy)
{
    // A car standing still is hit at its right front corner by a car coming from the right at an angle. With an
    // elastic contact, Newton's rule on the normal velocity asks for more impulse than the energy the moving car
    // brings: before the limit the cars left with 5 % (adhesion) and 30 % (sliding) more kinetic energy.
    struct Row
    {
        const char* what;
        double tangente;
        double vy;
        double gier;
        bool gleitet;
    };
    const Row rows[] = {
        {"adhesion", -1.5, -8.0, 0.0, false},
        {"sliding", -1.0, -4.0, 2.0, true},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.what);
        StossEingabe e;
        e.mKoerper[0] = {1400.0, 2100.0, CDPoint(0.0, 0.0), CDPoint(0.0, 0.0), 0.0};
        e.mKoerper[1] = {1400.0, 2100.0, CDPoint(3.5, -2.0), CDPoint(-8.0, r.vy), r.gier};
        e.mStossPunkt = CDPoint(2.2, -0.9);
        e.mTangentenWinkel = r.tangente;
        e.mK = 1.0;
        e.mMu = 0.6;
        const StossErgebnis s = BerechneStoss(e);
        ASSERT_TRUE(s.mGueltig);
        EXPECT_EQ(s.mGleiten, r.gleitet);
        const double vorher = KinetischeEnergie(e.mKoerper[1], e.mKoerper[1].mV, r.gier);
        EXPECT_GE(s.mEnergieVerlust, -1e-6 * vorher);
        EXPECT_LT(s.mEnergieVerlust, 0.05 * vorher) << "only the rebound the energy allows is taken away";
        EXPECT_GT(s.mKWirksam, 0.0);
        EXPECT_LT(s.mKWirksam, 1.0);
        const CDPoint p0 = Impuls(e.mKoerper[0], e.mKoerper[0].mV) + Impuls(e.mKoerper[1], e.mKoerper[1].mV);
        const CDPoint p1 = Impuls(e.mKoerper[0], s.mVNach[0]) + Impuls(e.mKoerper[1], s.mVNach[1]);
        EXPECT_NEAR(p1.x, p0.x, 1e-8);
        EXPECT_NEAR(p1.y, p0.y, 1e-8);
        // A plastic contact loses energy as it is; its restitution is kept.
        e.mK = 0.0;
        const StossErgebnis plastisch = BerechneStoss(e);
        EXPECT_GT(plastisch.mEnergieVerlust, 0.0);
        EXPECT_EQ(plastisch.mKWirksam, 0.0);
    }
    // An elastic central impact keeps its energy: the restitution is not touched.
    EXPECT_EQ(BerechneStoss(Zentral(1200.0, 1800.0, 14.0, -9.0, 1.0)).mKWirksam, 1.0);
    // A body heavy enough to count as fixed that moves (a train) hands the car the energy it needs: the work of
    // the train is counted, the restitution stays.
    const StossErgebnis zug = BerechneStoss(Zentral(1400.0, 120000.0, 0.0, -10.0, 0.3));
    EXPECT_EQ(zug.mKWirksam, 0.3);
    EXPECT_NEAR(zug.mVNach[0].x, -13.0, 1e-9);
}
} // namespace
