#include "platform/kesmod/ab_vor_dlg.h"

#include "platform/basilo/kes_data.h"
#include "platform/basilo/weg_zeit_dat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Vehicle 0 (the record's second vehicle) entered its calculated collision at 10.5 m/s (37.8 km/h) and left it at
// 5 m/s. Its data: the collision phase (slot 0, no duration, the speed after it), then the braking phase of kind 13.
void Daten(CKesData& data, double v0Kmh, double a, double dauer)
{
    Kollisionsdaten k;
    k.mFzg1 = 1;
    k.mFzg2 = 0;
    k.mBerechnet = true;
    k.mTeil[1].mV = 10.5;
    k.mTeil[1].mVNach = 5.0;
    data.mKolliZustand[0].mKollisionen = {k};
    CWegZeitDat& wz = data.WZDat(0);
    wz.Loeschen();
    wz.SetPhase(0, 14, 18.0, 0.0, 0.0);
    wz.SetPhase(1, CAbVorDlg::kBremsAusweichPhase, v0Kmh, a, dauer);
    wz.SetPhase(2, 1, 80.0, 0.0, 2.0);
}

TEST(AbVorDlg, TheBrakingPhaseEndsAtTheCollisionSpeedAndKeepsItsDistanceAndDeceleration)
{
    const double eintritt = 10.5; // m/s, 37.8 km/h
    const struct
    {
        const char* what;
        double v0Kmh;
        double a;
        double dauer;
    } rows[] = {
        {"braking, speed too low before", 30.0, 7.0, 1.0},
        {"braking, speed too high before", 50.0, 7.0, 1.0},
        {"constant speed", 50.0, 0.0, 1.0},
        {"speeding up into the collision", 30.0, -2.0, 1.0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        CKesData data;
        Daten(data, row.v0Kmh, row.a, row.dauer);
        const double weg = data.WZDat(0).mWeg[1];
        ASSERT_GT(weg, 0.0);
        ASSERT_TRUE(CAbVorDlg::ChangeAbs(&data, 0, 1));
        const CWegZeitDat& wz = data.WZDat(0);
        EXPECT_NEAR(wz.mV0[1], eintritt * 3.6, 1e-9);
        EXPECT_EQ(wz.mA[1], row.a);
        EXPECT_NEAR(wz.mWeg[1], weg, 1e-9);
        EXPECT_NEAR(wz.mDauer[1] * eintritt + row.a * wz.mDauer[1] * wz.mDauer[1] / 2.0, weg, 1e-9);
        EXPECT_EQ(wz.m_nArt[1], CAbVorDlg::kBremsAusweichPhase);
        EXPECT_EQ(wz.mV0[2], 80.0) << "the phases further back stay";
    }
}

TEST(AbVorDlg, APhaseThatWouldComeToRestEndsWhereTheSpeedIsZero)
{
    CKesData data;
    // Speeding up at 10 m/s^2 toward the collision over 20 m: from 10.5 m/s it cannot have covered them.
    Daten(data, 0.0, -10.0, 0.0);
    data.WZDat(0).SetPhase(1, CAbVorDlg::kBremsAusweichPhase, 72.0, -10.0, 2.0);
    ASSERT_TRUE(CAbVorDlg::ChangeAbs(&data, 0, 1));
    EXPECT_NEAR(data.WZDat(0).mDauer[1], 1.05, 1e-9);
    EXPECT_NEAR(data.WZDat(0).mWeg[1], 10.5 * 10.5 / 20.0, 1e-9);
}

TEST(AbVorDlg, OnlyABrakingPhaseIntoACalculatedCollisionIsAdapted)
{
    CKesData data;
    Daten(data, 30.0, 7.0, 1.0);
    const CWegZeitDat vorher = data.WZDat(0);
    const struct
    {
        const char* what;
        CKesData* data;
        int fzg;
        int phase;
    } rows[] = {
        {"no data", nullptr, 0, 1}, {"vehicle below 0", &data, -1, 1}, {"vehicle 16", &data, 16, 1},
        {"phase 48", &data, 0, 48}, {"other kind", &data, 0, 2},       {"empty phase", &data, 0, 5},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        EXPECT_FALSE(CAbVorDlg::ChangeAbs(row.data, row.fzg, row.phase));
        EXPECT_TRUE(data.WZDat(0) == vorher);
    }
    data.mKolliZustand[0].mKollisionen.front().mBerechnet = false;
    EXPECT_FALSE(CAbVorDlg::ChangeAbs(&data, 0, 1)) << "an uncalculated collision gives no speed";
    data.mKolliZustand[0].mKollisionen.clear();
    EXPECT_FALSE(CAbVorDlg::ChangeAbs(&data, 0, 1)) << "no collision transferred";
    EXPECT_TRUE(data.WZDat(0) == vorher);
}
} // namespace
