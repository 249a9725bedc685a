// The collision run's stepping on its own: a run over collision data, no view and no window.
#include "app/collision/collision_run.h"

#include "platform/basilo/kes_data.h"
#include "platform/kesxtra/kolli_dat.h"
#include "platform/kesxtra/runout.h"
#include "testing/desktop/case_vehicles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{

// Locked wheels on mu 0.8: the cars decelerate at mu g.
constexpr double kMu = 0.8;
constexpr double kVerzoegerung = kMu * KesXtra::kG;

// Cars of the default size (4.5 m long) braking on locked wheels, started from the document's start values.
class CollisionRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 16; ++i)
        {
            mData.UPa(i).mEin = 0;
        }
    }

    // Vehicle i at (x, y) m heading `grad` degrees at v m/s.
    void Fahrzeug(int i, double x, double y, double grad, double v)
    {
        TestSupport::GiveVehicle(mData, i, x, y, grad, v);
    }

    // Collision data of the vehicles set so far, and a run over it.
    void Aufbauen()
    {
        mKolli = std::make_unique<CKolliDat>(&mData, nullptr);
        mKolli->InitFromKesData();
        mRun = std::make_unique<CKolliRun>(*mKolli);
    }

    // Two cars 20 m apart side by side, both running out without meeting.
    void ZweiGetrennte(double v0, double v1)
    {
        Fahrzeug(0, 0.0, 0.0, 0.0, v0);
        Fahrzeug(1, 0.0, 20.0, 90.0, v1);
        Aufbauen();
    }

    CKesData mData;
    std::unique_ptr<CKolliDat> mKolli;
    std::unique_ptr<CKolliRun> mRun;
};

// A car braking at constant deceleration a from v stops after v^2 / (2 a), v / a after the start; the run stops
// with it (every taking-part vehicle at rest) at the first step after that time.
TEST_F(CollisionRun, TheRunOutStopsAtTheClosedFormDistanceAndTime)
{
    struct Row
    {
        const char* what;
        double v0, v1, d;
    };
    const Row rows[] = {
        {"50 and 30 km/h, 1 ms steps", 50.0 / 3.6, 30.0 / 3.6, 0.001},
        {"80 km/h and a car standing, 1 ms steps", 80.0 / 3.6, 0.0, 0.001},
        {"20 and 10 m/s, 10 ms steps", 20.0, 10.0, 0.01},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.what);
        ZweiGetrennte(r.v0, r.v1);
        CKolliRun::Strecke strecke = mRun->Beginne(KolliRegel::Still, 0.0, r.d);
        ASSERT_EQ(strecke.Advance(30.0), KolliHalt::Ruhe);
        EXPECT_TRUE(mRun->AlleInRuhe());
        const double weg0 = r.v0 * r.v0 / (2.0 * kVerzoegerung);
        const double weg1 = r.v1 * r.v1 / (2.0 * kVerzoegerung);
        EXPECT_NEAR(mKolli->m_SimFzg[0].mX, weg0, 1e-6 * (1.0 + weg0)) << "eastward";
        EXPECT_NEAR(mKolli->m_SimFzg[0].mY, 0.0, 1e-9);
        EXPECT_NEAR(mKolli->m_SimFzg[1].mY, 20.0 + weg1, 1e-6 * (1.0 + weg1)) << "northward";
        EXPECT_NEAR(mKolli->m_SimFzg[1].mX, 0.0, 1e-9);
        EXPECT_EQ(mKolli->m_SimFzg[0].mV, 0.0);
        // At rest v / a after the start, on the step grid.
        const double tRuhe = r.v0 / kVerzoegerung;
        EXPECT_NEAR(mKolli->m_tAuslaufEnde[0], tRuhe, 1.5 * r.d);
        EXPECT_GE(mRun->m_tAkt, mKolli->m_tAuslaufEnde[0]);
        EXPECT_NEAR(mRun->m_tAkt, std::max(tRuhe, r.v1 / kVerzoegerung), 1.5 * r.d) << "the run stops with the last";
        EXPECT_EQ(mRun->m_tAkt, strecke.Zeit(strecke.Schritte() - 1)) << "the time of the step evaluated last";
        EXPECT_EQ(mKolli->m_tSim, mRun->m_tAkt);
        EXPECT_EQ(mRun->m_tSim, mRun->m_tAkt);
    }
}

// Advancing to a time in several calls evaluates the same steps as one call: the same states, bit for bit.
TEST_F(CollisionRun, AdvancingInSeveralCallsEqualsOneCall)
{
    ZweiGetrennte(15.0, 9.0);
    CKolliRun::Strecke ganz = mRun->Beginne(KolliRegel::Still, 0.0, 0.001);
    ASSERT_EQ(ganz.Advance(0.7), KolliHalt::Erreicht);
    const SimFzgDaten a0 = mKolli->m_SimFzg[0];
    const SimFzgDaten a1 = mKolli->m_SimFzg[1];
    const double tGanz = mRun->m_tAkt;

    ZweiGetrennte(15.0, 9.0);
    CKolliRun::Strecke teile = mRun->Beginne(KolliRegel::Still, 0.0, 0.001);
    for (const double bis : {0.0, 0.1234, 0.25, 0.25, 0.5, 0.7})
    {
        ASSERT_EQ(teile.Advance(bis), KolliHalt::Erreicht) << bis;
    }
    EXPECT_EQ(teile.Schritte(), ganz.Schritte());
    EXPECT_EQ(teile.Schritte(), 700) << "the steps at 0, 1, ..., 699 ms lie before 0.7 s";
    EXPECT_EQ(mRun->m_tAkt, tGanz);
    EXPECT_NEAR(tGanz, 0.7, 1e-12) << "the time of the first step not evaluated";
    EXPECT_EQ(mKolli->m_SimFzg[0].mX, a0.mX);
    EXPECT_EQ(mKolli->m_SimFzg[0].mV, a0.mV);
    EXPECT_EQ(mKolli->m_SimFzg[1].mY, a1.mY);
    EXPECT_EQ(mKolli->m_SimFzg[1].mV, a1.mV);
    // Between the two: the closed form of constant deceleration at the last evaluated step, 0.699 s.
    const double t = 0.699;
    EXPECT_NEAR(a0.mX, 15.0 * t - kVerzoegerung * t * t / 2.0, 1e-6);
    EXPECT_NEAR(a0.mV, 15.0 - kVerzoegerung * t, 1e-6);
}

// Two cars braking towards each other: the run halts at the step in which their outlines first overlap, with the
// two vehicles named, and goes on from the next step when asked again.
TEST_F(CollisionRun, AFoundCollisionHaltsTheRunAtItsStep)
{
    // Fronts 2 m apart (each car reaches 2.1 m ahead of its centre of gravity).
    Fahrzeug(0, -3.1, 0.0, 0.0, 12.0);
    Fahrzeug(1, 3.1, 0.0, 180.0, 8.0);
    Aufbauen();
    CKolliRun::Strecke strecke = mRun->Beginne(KolliRegel::Still, 0.0, 0.001);
    ASSERT_EQ(strecke.Advance(5.0), KolliHalt::Kollision);
    EXPECT_TRUE(mKolli->m_bNeueKollision);
    EXPECT_EQ(mKolli->m_nNeuFzg1, 0);
    EXPECT_EQ(mKolli->m_nNeuFzg2, 1);
    // The gap of 2 m closes when 20 t - a t^2 = 2 (both decelerating).
    const double tZu = (20.0 - std::sqrt(400.0 - 4.0 * kVerzoegerung * 2.0)) / (2.0 * kVerzoegerung);
    EXPECT_GE(mRun->m_tAkt, tZu - 1e-9);
    EXPECT_LT(mRun->m_tAkt, tZu + 0.001 + 1e-9) << "the first step at which they overlap";
    EXPECT_EQ(mRun->m_tAkt, strecke.Zeit(strecke.Schritte() - 1));
    const int schritte = strecke.Schritte();
    mKolli->m_bNeueKollision = false;
    strecke.Advance(mRun->m_tAkt + 0.0025);
    EXPECT_EQ(strecke.Schritte(), schritte + 2) << "the next call goes on after the collision's step";
}

// What each kind of vehicle does in a step, and the hooks: the one before each moving vehicle, the one after each
// step that may stop the run.
TEST_F(CollisionRun, WhoMovesAndTheHooks)
{
    Fahrzeug(0, 0.0, 0.0, 0.0, 10.0);
    Fahrzeug(1, 0.0, 20.0, 0.0, 0.0);
    Fahrzeug(2, 0.0, 40.0, 0.0, 0.0);
    mData.KfzDat(2).mFzgArt = CKfzDaten::FestesHindernis;
    mData.KfzDat(2).mLeerMasse = 100000.0;
    Aufbauen();
    ASSERT_TRUE(mKolli->m_bFestHindernis[2]);
    mKolli->m_bInRuhe[1] = true;
    // Who moves in the animated run and in the silent run.
    struct Row
    {
        const char* what;
        int i;
        double t;
        bool pending;
        bool animiert;
        bool still;
    };
    const Row rows[] = {
        {"a moving car", 0, 0.5, false, true, true},
        {"a car at rest", 1, 0.5, false, false, false},
        {"a car at rest at the start", 1, 0.0, false, true, true},
        {"a car at rest before the start", 1, -0.1, false, false, true},
        {"a car at rest while a found collision is pending", 1, 0.5, true, true, false},
        {"a fixed obstacle at the start", 2, 0.0, false, true, false},
        {"a fixed obstacle while a found collision is pending", 2, 0.5, true, false, false},
        {"a vehicle that takes no part", 3, 0.0, false, false, false},
        {"no vehicle", 16, 0.0, false, false, false},
    };
    for (const Row& r : rows)
    {
        mKolli->m_bNeueKollision = r.pending;
        EXPECT_EQ(mRun->Bewegt(r.i, r.t, KolliRegel::Animiert), r.animiert) << r.what << " (animated run)";
        EXPECT_EQ(mRun->Bewegt(r.i, r.t, KolliRegel::Still), r.still) << r.what << " (silent run)";
    }
    mKolli->m_bNeueKollision = false;

    std::vector<int> bewegt;
    std::vector<double> nach;
    CKolliRun::Strecke strecke = mRun->Beginne(KolliRegel::Still, 0.0, 0.01);
    strecke.m_VorFahrzeug = [&](int i, double) { bewegt.push_back(i); };
    strecke.m_NachSchritt = [&](double t)
    {
        nach.push_back(t);
        return nach.size() < 3;
    };
    EXPECT_EQ(strecke.Advance(1.0), KolliHalt::Angehalten);
    EXPECT_EQ(strecke.Schritte(), 3);
    ASSERT_EQ(nach.size(), 3u);
    EXPECT_NEAR(nach[2], 0.02, 1e-12);
    EXPECT_EQ(mRun->m_tAkt, nach[2]) << "the stopped step's time";
    // At 0 both cars move; the standing one comes to rest in its first step, at 0.01 s; then only the moving one.
    EXPECT_EQ(bewegt, (std::vector<int>{0, 1, 0, 1, 0}));
    EXPECT_EQ(mKolli->m_SimFzg[2].mY, 40.0) << "the obstacle stays";
    EXPECT_TRUE(strecke.WarInRuhe(1));
    EXPECT_FALSE(strecke.WarInRuhe(0));
}

// A stretch ends after its step limit (a million steps for the view's runs) even when nothing else ends it: here a
// fixed obstacle, which never moves and is never at rest, is the one vehicle that takes part.
TEST_F(CollisionRun, AStretchEndsAtItsStepLimit)
{
    Fahrzeug(2, 0.0, 40.0, 0.0, 0.0);
    mData.KfzDat(2).mFzgArt = CKfzDaten::FestesHindernis;
    mData.KfzDat(2).mLeerMasse = 100000.0;
    Aufbauen();
    CKolliRun::Strecke strecke = mRun->Beginne(KolliRegel::Still, 0.0, 0.001, 2500);
    EXPECT_EQ(strecke.Advance(1.0), KolliHalt::Erreicht);
    EXPECT_EQ(strecke.Advance(10.0), KolliHalt::Schrittgrenze);
    EXPECT_EQ(strecke.Schritte(), 2500);
    EXPECT_FALSE(mRun->AlleInRuhe());
    EXPECT_EQ(mRun->m_tAkt, strecke.Zeit(2499)) << "the time of the step evaluated last";
    EXPECT_EQ(strecke.Advance(10.0), KolliHalt::Schrittgrenze) << "and it stays ended";
    EXPECT_EQ(strecke.Schritte(), 2500);
}

} // namespace
