#include "platform/kesxtra/runout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace KesXtra;

// A car of 1400 kg, wheelbase 2.7 m with the centre of gravity 1.2 m behind the front axle, track 1.55 m.
AuslaufFahrzeug Pkw(RadZustand zustand, double mu, double bremsFaktor = 1.0)
{
    AuslaufFahrzeug f;
    f.mMasse = 1400.0;
    f.mTraegheit = 2200.0;
    const double lv = 1.2;
    const double lh = 1.5;
    const CDPoint hebel[4] = {{lv, 0.775}, {lv, -0.775}, {-lh, 0.775}, {-lh, -0.775}};
    for (int w = 0; w < 4; ++w)
    {
        f.mRad[w].mHebel = hebel[w];
        f.mRad[w].mLastAnteil = (w < 2 ? lh : lv) / 2.7 / 2.0;
        f.mRad[w].mMu = mu;
        f.mRad[w].mZustand = zustand;
        f.mRad[w].mBremsFaktor = bremsFaktor;
    }
    return f;
}

struct Lauf
{
    AuslaufZustand z;
    double zeit = 0.0;
    int schritte = 0;
};

Lauf BisZurRuhe(const AuslaufFahrzeug& f, const Gelaende& g, AuslaufZustand z, double d, double tMax = 60.0)
{
    Lauf l;
    l.z = z;
    while (!l.z.mInRuhe && l.zeit < tMax)
    {
        AuslaufSchritt(f, g, l.z, d);
        l.zeit += d;
        ++l.schritte;
    }
    return l;
}

AuslaufZustand Fahrend(double v, double richtung)
{
    AuslaufZustand z;
    z.mGierWinkel = richtung;
    z.mV = CDPoint(std::cos(richtung), std::sin(richtung)) * v;
    return z;
}

TEST(Runout, LockedWheelsOnLevelGroundStopAfterTheClosedFormDistance)
{
    struct Row
    {
        const char* what;
        double v, mu, richtung, d;
    };
    const Row rows[] = {
        {"50 km/h on dry asphalt", 50.0 / 3.6, 0.8, 0.0, 0.001},
        {"80 km/h on a wet road, heading 30 degrees", 80.0 / 3.6, 0.5, 0.5236, 0.001},
        {"30 km/h on snow, coarse step", 30.0 / 3.6, 0.2, -2.0, 0.01},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.what);
        const Lauf l = BisZurRuhe(Pkw(RadZustand::Blockiert, r.mu), Gelaende{}, Fahrend(r.v, r.richtung), r.d);
        ASSERT_TRUE(l.z.mInRuhe);
        const double s = r.v * r.v / (2.0 * r.mu * kG);
        EXPECT_NEAR(l.z.mWeg, s, 1e-6 * s);
        EXPECT_NEAR(l.z.mPos.Length(), s, 1e-6 * s);
        EXPECT_NEAR(std::atan2(l.z.mPos.y, l.z.mPos.x), r.richtung, 1e-9);
        EXPECT_NEAR(l.zeit, r.v / (r.mu * kG), 2.0 * r.d);
        EXPECT_NEAR(l.z.mGierWinkel, r.richtung, 1e-9) << "no yaw without a moment";
    }
}

TEST(Runout, OnASlopeTheDistanceFollowsTheSlopesFormula)
{
    struct Row
    {
        const char* what;
        double gradient; // along x
        double richtung; // of travel
        double v, mu;
        double vorzeichen; // +1 uphill, -1 downhill
    };
    const Row rows[] = {
        {"uphill 10 %", 0.10, 0.0, 15.0, 0.7, 1.0},
        {"downhill 10 %", 0.10, 3.14159265358979323846, 15.0, 0.7, -1.0},
        {"uphill 25 % on a wet road", 0.25, 0.0, 12.0, 0.45, 1.0},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.what);
        const Gelaende g{r.gradient, 0.0};
        const Lauf l = BisZurRuhe(Pkw(RadZustand::Blockiert, r.mu), g, Fahrend(r.v, r.richtung), 0.001);
        ASSERT_TRUE(l.z.mInRuhe);
        const double alpha = std::atan(r.gradient);
        const double s = r.v * r.v / (2.0 * kG * (r.mu * std::cos(alpha) + r.vorzeichen * std::sin(alpha)));
        EXPECT_NEAR(l.z.mWeg, s, 1e-6 * s);
    }
}

TEST(Runout, ASlopeSteeperThanTheFrictionPullsTheVehicleBack)
{
    const Gelaende g{0.30, 0.0};
    AuslaufZustand z = Fahrend(5.0, 0.0);
    const AuslaufFahrzeug f = Pkw(RadZustand::Blockiert, 0.2);
    EXPECT_FALSE(HaeltAmHang(f, g, 0.0));
    for (int i = 0; i < 3000; ++i)
        AuslaufSchritt(f, g, z, 0.001);
    EXPECT_FALSE(z.mInRuhe);
    EXPECT_LT(z.mV.x, 0.0) << "sliding back down";
}

TEST(Runout, RollingWheelsCoastOnTheRollingResistance)
{
    // Rolling straight ahead only the rolling resistance f_r g decelerates: s = v^2 / (2 f_r g).
    const double v = 10.0;
    const Lauf l = BisZurRuhe(Pkw(RadZustand::Rollend, 0.8), Gelaende{}, Fahrend(v, 0.0), 0.001, 200.0);
    ASSERT_TRUE(l.z.mInRuhe);
    EXPECT_NEAR(l.z.mWeg, v * v / (2.0 * 0.012 * kG), 1e-3);
    // A rolling car on a 5 % slope does not stand: it rolls off downhill.
    const AuslaufFahrzeug f = Pkw(RadZustand::Rollend, 0.8);
    EXPECT_FALSE(HaeltAmHang(f, Gelaende{0.05, 0.0}, 0.0));
    EXPECT_TRUE(HaeltAmHang(Pkw(RadZustand::Gebremst, 0.8, 0.5), Gelaende{0.05, 0.0}, 0.0));
    // Across the slope the tyres' lateral grip holds it.
    EXPECT_TRUE(HaeltAmHang(f, Gelaende{0.0, 0.05}, 0.0));
}

TEST(Runout, RollingTyresGuideTheVehicleAndBrakedOnesSlowItDown)
{
    // A car rolling at a slip angle: the lateral tyre forces turn its velocity toward its heading; braking at half
    // the friction decelerates it at about mu g / 2.
    AuslaufZustand z = Fahrend(15.0, 0.0);
    z.mGierWinkel = 0.1;
    const AuslaufFahrzeug rollend = Pkw(RadZustand::Rollend, 0.8);
    for (int i = 0; i < 500; ++i)
        AuslaufSchritt(rollend, Gelaende{}, z, 0.001);
    const double kurs = std::atan2(z.mV.y, z.mV.x);
    EXPECT_GT(kurs, 0.02);
    AuslaufZustand b = Fahrend(15.0, 0.0);
    const Lauf l = BisZurRuhe(Pkw(RadZustand::Gebremst, 0.8, 0.5), Gelaende{}, b, 0.001);
    EXPECT_NEAR(l.z.mWeg, 15.0 * 15.0 / (2.0 * 0.4 * kG), 0.01 * l.z.mWeg);
}

TEST(Runout, ASpinningSlidingVehicleComesToRest)
{
    AuslaufZustand z = Fahrend(12.0, 0.3);
    z.mGier = 4.0;
    const Lauf l = BisZurRuhe(Pkw(RadZustand::Blockiert, 0.7), Gelaende{}, z, 0.001);
    ASSERT_TRUE(l.z.mInRuhe);
    EXPECT_EQ(l.z.mV, CDPoint());
    EXPECT_EQ(l.z.mGier, 0.0);
    EXPECT_GT(std::fabs(l.z.mGierWinkel - 0.3), 0.5) << "it turned while sliding";
    // Turning, the wheels' friction no longer all acts against the motion of the centre of gravity: it slides at
    // least as far as a straight slide would.
    EXPECT_GT(l.z.mWeg, 12.0 * 12.0 / (2.0 * 0.7 * kG));
    EXPECT_LT(l.z.mWeg, 2.0 * 12.0 * 12.0 / (2.0 * 0.7 * kG));
    // At rest it stays.
    AuslaufZustand ruhig = l.z;
    AuslaufSchritt(Pkw(RadZustand::Blockiert, 0.7), Gelaende{}, ruhig, 0.001);
    EXPECT_EQ(ruhig.mPos, l.z.mPos);
}
} // namespace
