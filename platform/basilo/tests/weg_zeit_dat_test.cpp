#include "platform/basilo/kes_data.h"
#include "platform/basilo/weg_zeit_dat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double kKmh = 3.6;

// Three phases, starting at t = 5 s at path 0:
//   0: 50 km/h constant for 2 s
//   1: braking at -7 m/s^2 from 50 km/h for 1.5 s (does not stop)
//   2: braking at -7 m/s^2 from the speed reached, for 2 s (stops after about 0.48 s and stands)
struct Reference
{
    static constexpr double v0 = 50.0 / kKmh;
    static constexpr double v1 = v0 - 7.0 * 1.5;
    static constexpr double s1 = v0 * 2.0;
    static constexpr double s2 = s1 + v0 * 1.5 - 3.5 * 1.5 * 1.5;
    static constexpr double sEnd = s2 + v1 * v1 / 14.0;
};

CWegZeitDat MakeData()
{
    CWegZeitDat data;
    data.mStartZeit = 5.0;
    data.SetPhase(0, 1, 50.0, 0.0, 2.0);
    data.SetPhase(1, 2, 50.0, -7.0, 1.5);
    data.SetPhase(2, 2, Reference::v1 * kKmh, -7.0, 2.0);
    return data;
}

double ClosedForm(double s0, double v0, double a, double tau)
{
    return s0 + v0 * tau + a * tau * tau / 2.0;
}

TEST(WegZeitDat, AgreesWithTheClosedFormAcrossPhasesStopsAndEnds)
{
    using R = Reference;
    struct Case
    {
        const char* what;
        double t;
        int inside;
        int phase;
        double s;
        double v; // m/s
        double a;
    };
    const double tStop = R::v1 / 7.0;
    const Case cases[] = {
        {"before the data", 6.0, 0, -1, 0.0, R::v0, 0.0},
        {"start of the data", 5.0, 1, 0, 0.0, R::v0, 0.0},
        {"inside phase 0", 4.0, 1, 0, ClosedForm(0.0, R::v0, 0.0, 1.0), R::v0, 0.0},
        {"boundary 0/1 belongs to phase 1", 3.0, 1, 1, R::s1, R::v0, -7.0},
        {"inside phase 1", 2.25, 1, 1, ClosedForm(R::s1, R::v0, -7.0, 0.75), R::v0 - 7.0 * 0.75, -7.0},
        {"boundary 1/2", 1.5, 1, 2, R::s2, R::v1, -7.0},
        {"phase 2 before the stop", 1.2, 1, 2, ClosedForm(R::s2, R::v1, -7.0, 0.3), R::v1 - 2.1, -7.0},
        {"phase 2 at the stop", 1.5 - tStop, 1, 2, R::sEnd, 0.0, 0.0},
        {"phase 2 standing", 0.5, 1, 2, R::sEnd, 0.0, 0.0},
        {"end of the data", -0.5, 1, 2, R::sEnd, 0.0, 0.0},
        {"after the data", -3.0, 0, -1, R::sEnd, 0.0, 0.0},
    };
    CWegZeitDat data = MakeData();
    EXPECT_DOUBLE_EQ(data.ZeitMaxPos(), 5.0);
    EXPECT_DOUBLE_EQ(data.ZeitMinPos(), -0.5);
    for (const Case& c : cases)
    {
        double s = -99.0;
        double v = -99.0;
        double a = -99.0;
        int phase = -99;
        EXPECT_EQ(data.WegGeschwRechnen(c.t, s, v, a, phase, 0), c.inside) << c.what;
        EXPECT_EQ(phase, c.phase) << c.what;
        EXPECT_EQ(data.mAktPhase, c.phase) << c.what;
        EXPECT_NEAR(s, c.s, 1e-9) << c.what;
        EXPECT_NEAR(v, c.v * kKmh, 1e-9) << c.what;
        EXPECT_NEAR(a, c.a, 1e-12) << c.what;
        EXPECT_GE(v, 0.0) << c.what;
    }
}

TEST(WegZeitDat, PathIsContinuousAndSpeedNeverNegative)
{
    CWegZeitDat data = MakeData();
    double previous = 0.0; // the start path
    for (double t = 5.0; t >= -0.5; t -= 0.01)
    {
        double s = 0.0;
        double v = 0.0;
        ASSERT_EQ(data.WegGeschwRechnen(t, s, v, 0), 1) << t;
        EXPECT_GE(v, 0.0);
        EXPECT_GE(s, previous - 1e-12) << "a vehicle never drives backwards, t = " << t;
        EXPECT_LT(s - previous, 0.01 * 50.0 / kKmh + 1e-9) << "no jump at a boundary, t = " << t;
        previous = s;
    }
}

TEST(WegZeitDat, EmptySlotsAreSkippedAndCountAsNoData)
{
    CWegZeitDat data;
    EXPECT_EQ(data.DatenVorhanden(-1), 0);
    double s = 1.0;
    double v = 1.0;
    EXPECT_EQ(data.WegGeschwRechnen(0.0, s, v, 0), 0);
    EXPECT_EQ(v, 0.0);

    data.mStartZeit = 2.0;
    data.mStartWeg = 10.0;
    data.SetPhase(0, 1, 36.0, 0.0, 1.0); // 10 m/s
    data.SetPhase(2, 3, 36.0, 2.0, 1.0); // slot 1 stays empty
    EXPECT_EQ(data.DatenVorhanden(-1), 1);
    EXPECT_EQ(data.DatenVorhanden(1), 0);
    EXPECT_EQ(data.DatenVorhanden(48), 0);
    EXPECT_EQ(data.HasPhase(3), 1);
    EXPECT_EQ(data.HasPhase(2), 0);
    EXPECT_DOUBLE_EQ(data.ZeitMinPos(), 0.0);
    double a = 0.0;
    int phase = -1;
    EXPECT_EQ(data.WegGeschwRechnen(0.5, s, v, a, phase, 0), 1);
    EXPECT_EQ(phase, 2);
    EXPECT_NEAR(s, ClosedForm(20.0, 10.0, 2.0, 0.5), 1e-12);
    EXPECT_NEAR(v, (10.0 + 2.0 * 0.5) * kKmh, 1e-12);
}

TEST(WegZeitDat, PhaseFormClampsIntoItsPhase)
{
    CWegZeitDat data = MakeData();
    double s = 0.0;
    double v = 0.0;
    EXPECT_EQ(data.WegGeschwRechnen(2.25, s, v, 1, 0), 1);
    EXPECT_NEAR(s, ClosedForm(Reference::s1, Reference::v0, -7.0, 0.75), 1e-9);
    EXPECT_EQ(data.WegGeschwRechnen(4.0, s, v, 1, 0), 0); // before phase 1: its start
    EXPECT_NEAR(s, Reference::s1, 1e-9);
    EXPECT_EQ(data.WegGeschwRechnen(2.0, s, v, 5, 0), 0); // empty slot
}

TEST(WegZeitDat, AlignmentToALaterStartKeepsThePath)
{
    CKesData doc;
    CWegZeitDat data = MakeData();
    data.AbstimmeMaxZeit(doc, 8.0, 0);
    EXPECT_DOUBLE_EQ(data.ZeitMaxPos(), 8.0);
    EXPECT_EQ(data.m_nArt[0], 1);
    EXPECT_EQ(data.m_nArt[3], 2);
    for (double t : {5.0, 3.0, 2.25, 1.2, -0.5})
    {
        double s = 0.0, v = 0.0, sRef = 0.0, vRef = 0.0;
        CWegZeitDat reference = MakeData();
        data.WegGeschwRechnen(t, s, v, 0);
        reference.WegGeschwRechnen(t, sRef, vRef, 0);
        EXPECT_NEAR(s, sRef, 1e-9) << t;
        EXPECT_NEAR(v, vRef, 1e-9) << t;
    }
    double s = 0.0, v = 0.0;
    EXPECT_EQ(data.WegGeschwRechnen(7.0, s, v, 0), 1);
    EXPECT_NEAR(s, -50.0 / kKmh * 2.0, 1e-9);
}

TEST(WegZeitDat, CalcWZPosGivesTheCurrentPathWithTheDisplayOffsets)
{
    CKesData doc;
    doc.m_dAktZeit = 4.5;
    doc.UPa(3).mZeitOffset = 0.5; // the curve is shifted: document time 4.5 is data time 4.0
    doc.UPa(3).mWegOffset = 2.0;
    CWegZeitDat data = MakeData();
    data.CalcWZPos(doc, 3);
    EXPECT_NEAR(doc.m_dAktWeg[3], 50.0 / kKmh + 2.0, 1e-9);
}
} // namespace
