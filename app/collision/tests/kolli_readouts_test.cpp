// The collision view's readouts on collision data made for the purpose: no view, no run.
#include "app/collision/kolli_readouts.h"

#include "platform/basilo/kes_data.h"
#include "platform/kesxtra/kolli_dat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{

constexpr double kViertel = std::numbers::pi / 2.0;

class KolliReadouts : public ::testing::Test
{
protected:
    // One calculated collision at 0.5 s of vehicles 2 and 5: vehicle 2 at 15 m/s eastward before, 5 m/s northward
    // after it, with 100 kg of load that leaves westward at 2 m/s.
    void SetUp() override
    {
        mKd.m_Kollisionen.resize(1);
        Kollisionsdaten& k = mKd.m_Kollisionen[0];
        k.mZeit = 0.5;
        k.mFzg1 = 2;
        k.mFzg2 = 5;
        k.mBerechnet = true;
        KolliTeilnehmer& t = k.mTeil[0];
        t.mMasse = 1000.0;
        t.mV = 15.0;
        t.mKurs = 0.0;
        t.mVNach = 5.0;
        t.mKursNach = kViertel;
        t.mZusatzMasse = 100.0;
        t.mZusatzVNach = 2.0;
        t.mZusatzKursNach = 2.0 * kViertel;
        t.mImpuls = 4000.0;
        t.mImpulsWinkel = 0.25;
        mKd.pAkt = &k;
        mKd.m_SimFzgStart[2].mV = 20.0;
        SimFzgDaten& sim = mKd.m_SimFzg[2];
        sim.mV = 8.0;
        sim.mZeit = 0.9;
        sim.mKurs = 0.1;
        sim.mGierWinkel = 0.4;
        mKd.m_tSim = 0.9;
    }

    CKesData mData;
    CKolliDat mKd{&mData, nullptr};
};

TEST_F(KolliReadouts, TheImpulseTriangleClosesWithTheCollisionImpulse)
{
    const KolliImpulsDreieck d = KolliImpulsDreieckVon(mKd, nullptr, 0);
    ASSERT_TRUE(d.gueltig);
    // P = (m + load) v; P' = m v' + load v'_load; S = P' - P.
    EXPECT_NEAR(d.P.x, 1100.0 * 15.0, 1e-9);
    EXPECT_NEAR(d.P.y, 0.0, 1e-9);
    EXPECT_NEAR(d.PNach.x, -200.0, 1e-9);
    EXPECT_NEAR(d.PNach.y, 5000.0, 1e-9);
    EXPECT_NEAR(d.S.x, -200.0 - 16500.0, 1e-9);
    EXPECT_NEAR(d.S.y, 5000.0, 1e-9);
    // With a document the vehicle's mass is its vehicle data's.
    const double m = mData.KfzDat(2).GesMasse();
    EXPECT_NEAR(KolliImpulsDreieckVon(mKd, &mData, 0).P.x, (m + 100.0) * 15.0, 1e-9);

    EXPECT_FALSE(KolliImpulsDreieckVon(mKd, nullptr, 2).gueltig);
    EXPECT_FALSE(KolliImpulsDreieckVon(mKd, nullptr, -1).gueltig);
    mKd.m_Kollisionen[0].mFzg2 = -1;
    EXPECT_FALSE(KolliImpulsDreieckVon(mKd, nullptr, 1).gueltig) << "no second vehicle";
    mKd.pAkt = nullptr;
    EXPECT_FALSE(KolliImpulsDreieckVon(mKd, nullptr, 0).gueltig);
}

TEST_F(KolliReadouts, TheSpeedBeforeTheCollisionFollowsTheCollisionsMetAndTheMethod)
{
    struct Row
    {
        const char* what;
        KolliRunLage lage;
        double t;
        double kmh;
    };
    const Row rows[] = {
        {"before the collision: the start speed", {0, false, 1}, 0.2, 72.0},
        {"at the collision: its speed", {0, false, 1}, 0.5, 54.0},
        {"after it", {0, false, 1}, 1.0, 54.0},
        {"driving into it, method 2: always the start speed", {0, true, 2}, 1.0, 72.0},
        {"driving into it, method 3, before it", {0, true, 3}, 0.2, 72.0},
        {"driving into it, method 3, after it", {0, true, 3}, 1.0, 54.0},
        {"no current collision", {-1, true, 2}, 1.0, 54.0},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.what);
        const KolliSimuKoord w = KolliSimuKoordWerte(mKd, r.lage, 2, r.t);
        EXPECT_NEAR(w.werte[3], r.kmh, 1e-9);
        EXPECT_NEAR(w.werte[4], 8.0 * 3.6, 1e-9);
        EXPECT_EQ(w.werte[1], 2.0);
        EXPECT_NEAR(w.werte[12], (0.4 - 0.1) * 180.0 / std::numbers::pi, 1e-9) << "slip";
    }
    // A collision that is not calculated leaves the start speed.
    mKd.m_Kollisionen[0].mBerechnet = false;
    EXPECT_NEAR(KolliSimuKoordWerte(mKd, {0, false, 1}, 2, 1.0).werte[3], 72.0, 1e-9);
}

TEST_F(KolliReadouts, AtTheCollisionTheVectorIsItsImpulseInTheVehiclesFrame)
{
    const KolliSimuKoord at = KolliSimuKoordWerte(mKd, {0, false, 1}, 2, 0.5);
    EXPECT_NEAR(at.werte[5], 4000.0 * std::cos(0.4 - 0.25), 1e-9);
    EXPECT_NEAR(at.werte[6], 4000.0 * std::sin(0.4 - 0.25), 1e-9);
    EXPECT_NEAR(at.werte[7], 90.0, 1e-9) << "the direction after the collision";
    // Time 0 of a run that has moved on reads the run's time; a vehicle out of range reads nothing.
    EXPECT_EQ(KolliSimuKoordWerte(mKd, {0, false, 1}, 2, 0.0).werte[0], 0.9);
    for (int i : {-1, 16})
    {
        const KolliSimuKoord none = KolliSimuKoordWerte(mKd, {0, false, 1}, i, 0.5);
        for (double v : none.werte)
        {
            EXPECT_EQ(v, 0.0);
        }
    }
}

} // namespace
