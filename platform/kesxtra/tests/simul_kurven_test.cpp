#include "platform/kesxtra/simul_kurven.h"

#include <gtest/gtest.h>

#include <numbers>

namespace
{
constexpr double kRad = std::numbers::pi / 180.0;

TEST(SimulKurven, EachDiagramShowsItsQuantityInItsUnit)
{
    SimFzgDaten s;
    s.mV = 10.0;
    s.mGierWinkel = 190.0 * kRad;
    s.mSchwimm = -20.0 * kRad;
    s.mRadKraft[0] = 100.0;
    s.mRadKraft[1] = 200.0;
    s.mRadKraft[2] = 300.0;
    s.mRadKraft[3] = 400.0;
    s.mWeg = 12.5;
    const struct
    {
        const char* what;
        int k;
        double wert;
    } rows[] = {
        {"speed in km/h", 0, 36.0},
        {"heading wrapped into -180..180", 1, -170.0},
        {"sideslip", 2, -20.0},
        {"front axle: both front wheels", 3, 300.0},
        {"rear axle: both rear wheels", 4, 700.0},
        {"path in cm", 5, 1250.0},
        {"no such diagram", 6, 0.0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        EXPECT_NEAR(CSimulKurven::Wert(row.k, s), row.wert, 1e-9);
    }
    // Sliding backwards (sideslip beyond 90 degrees) makes the speed negative.
    s.mSchwimm = 170.0 * kRad;
    EXPECT_NEAR(CSimulKurven::Wert(0, s), -36.0, 1e-9);
    s.mSchwimm = -540.0 * kRad;
    EXPECT_NEAR(CSimulKurven::Wert(2, s), -180.0, 1e-9);
}

TEST(SimulKurven, AxisLimitsTakeOnlyARealRange)
{
    CSimulKurven kurven;
    EXPECT_EQ(kurven.GetAchse(0).mMax, 1.0);
    EXPECT_EQ(kurven.GetAchse(0).mMin, 0.0);
    kurven.SetAchse(1, 180.0, -180.0);
    kurven.SetAchse(1, 5.0, 5.0);
    kurven.SetAchse(1, -1.0, 1.0);
    kurven.SetAchse(6, 10.0, 0.0);
    kurven.SetAchse(-1, 10.0, 0.0);
    EXPECT_EQ(kurven.GetAchse(1).mMax, 180.0);
    EXPECT_EQ(kurven.GetAchse(1).mMin, -180.0);
    EXPECT_EQ(kurven.GetAchse(6).mMax, 1.0) << "outside the six diagrams: the default";
    EXPECT_FALSE(kurven.IsOpen());
}
} // namespace
