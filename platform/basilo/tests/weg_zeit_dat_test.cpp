#include "platform/basilo/kes_data.h"
#include "platform/basilo/weg_zeit_dat.h"

#include <gtest/gtest.h>

#include <string>

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kKmh = 3.6;

// Three phases, starting at t = 5 s at path 0 and reaching back to 10.5 s:
//   0: 50 km/h constant for 2 s
//   1: braking at -7 m/s^2 from 50 km/h for 1.5 s (does not stop)
//   2: braking at -7 m/s^2 from the speed reached, for 2 s (stops after about 0.48 s and stands)
struct Reference
{
    static constexpr double kV0 = 50.0 / kKmh;
    static constexpr double kV1 = kV0 - 7.0 * 1.5;
    static constexpr double kS1 = kV0 * 2.0;
    static constexpr double kS2 = kS1 + kV0 * 1.5 - 3.5 * 1.5 * 1.5;
    static constexpr double kSEnd = kS2 + kV1 * kV1 / 14.0;
};

CWegZeitDat MakeData()
{
    CWegZeitDat data;
    data.mStartZeit = 5.0;
    data.SetPhase(0, 1, 50.0, 0.0, 2.0);
    data.SetPhase(1, 2, 50.0, -7.0, 1.5);
    data.SetPhase(2, 2, Reference::kV1 * kKmh, -7.0, 2.0);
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
    const double tStop = R::kV1 / 7.0;
    const Case cases[] = {
        {"below the start time", 4.0, 0, -1, 0.0, R::kV0, 0.0},
        {"start of the data", 5.0, 1, 0, 0.0, R::kV0, 0.0},
        {"inside phase 0", 6.0, 1, 0, ClosedForm(0.0, R::kV0, 0.0, 1.0), R::kV0, 0.0},
        {"boundary 0/1 belongs to phase 1", 7.0, 1, 1, R::kS1, R::kV0, -7.0},
        {"inside phase 1", 7.75, 1, 1, ClosedForm(R::kS1, R::kV0, -7.0, 0.75), R::kV0 - 7.0 * 0.75, -7.0},
        {"boundary 1/2", 8.5, 1, 2, R::kS2, R::kV1, -7.0},
        {"phase 2 before the stop", 8.8, 1, 2, ClosedForm(R::kS2, R::kV1, -7.0, 0.3), R::kV1 - 2.1, -7.0},
        {"phase 2 at the stop", 8.5 + tStop, 1, 2, R::kSEnd, 0.0, 0.0},
        {"phase 2 standing", 9.5, 1, 2, R::kSEnd, 0.0, 0.0},
        {"largest time of the data", 10.5, 1, 2, R::kSEnd, 0.0, 0.0},
        {"above the data", 13.0, 0, -1, R::kSEnd, 0.0, 0.0},
    };
    CWegZeitDat data = MakeData();
    EXPECT_DOUBLE_EQ(data.ZeitMaxPos(), 10.5);
    EXPECT_DOUBLE_EQ(data.ZeitMinPos(), 5.0);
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
    for (double t = 5.0; t <= 10.5; t += 0.01)
    {
        double s = 0.0;
        double v = 0.0;
        ASSERT_EQ(data.WegGeschwRechnen(t, s, v, 0), 1) << t;
        EXPECT_GE(v, 0.0);
        EXPECT_GE(s, previous - 1e-12) << "paths grow with time, t = " << t;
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
    EXPECT_DOUBLE_EQ(data.ZeitMinPos(), 2.0);
    EXPECT_DOUBLE_EQ(data.ZeitMaxPos(), 4.0);
    double a = 0.0;
    int phase = -1;
    EXPECT_EQ(data.WegGeschwRechnen(3.5, s, v, a, phase, 0), 1);
    EXPECT_EQ(phase, 2);
    EXPECT_NEAR(s, ClosedForm(20.0, 10.0, 2.0, 0.5), 1e-12);
    EXPECT_NEAR(v, (10.0 + 2.0 * 0.5) * kKmh, 1e-12);
}

TEST(WegZeitDat, PhaseFormClampsIntoItsPhase)
{
    CWegZeitDat data = MakeData();
    double s = 0.0;
    double v = 0.0;
    EXPECT_EQ(data.WegGeschwRechnen(7.75, s, v, 1, 0), 1);
    EXPECT_NEAR(s, ClosedForm(Reference::kS1, Reference::kV0, -7.0, 0.75), 1e-9);
    EXPECT_EQ(data.WegGeschwRechnen(6.0, s, v, 1, 0), 0); // below phase 1: its start
    EXPECT_NEAR(s, Reference::kS1, 1e-9);
    EXPECT_EQ(data.WegGeschwRechnen(8.0, s, v, 5, 0), 0); // empty slot
}

// Phase kinds of driving at a constant speed and of standing still.
constexpr int kArtKonstant = 7;
constexpr int kArtStand = 9;

TEST(WegZeitDat, AlignmentToALargerTimeExtendsTheDataIntoThePast)
{
    CKesData doc;
    CWegZeitDat data;
    data.SetPhase(0, 2, 36.0, 5.0, 1.0);
    data.AbstimmeMaxZeit(doc, 0.5, 0);
    EXPECT_EQ(data.DatenVorhanden(1), 0) << "data that reach the time already stay as they are";
    CWegZeitDat full = data;
    for (int k = 1; k < CWegZeitDat::kPhasen; ++k)
    {
        full.SetPhase(k, 1, 36.0, 0.0, 0.1);
    }
    const CWegZeitDat before = full;
    full.AbstimmeMaxZeit(doc, 100.0, 0);
    EXPECT_TRUE(full == before) << "no free slot after the last phase";

    data.AbstimmeMaxZeit(doc, 4.0, 0);
    EXPECT_DOUBLE_EQ(data.ZeitMinPos(), 0.0);
    EXPECT_DOUBLE_EQ(data.ZeitMaxPos(), 4.0);
    EXPECT_EQ(data.m_nArt[1], kArtKonstant) << "a constant speed, not a braking nobody entered";
    EXPECT_EQ(data.mA[1], 0.0);
    EXPECT_NEAR(data.mV0[1], 54.0, 1e-9);
    double s = 0.0, v = 0.0;
    EXPECT_EQ(data.WegGeschwRechnen(0.5, s, v, 0), 1);
    EXPECT_NEAR(s, ClosedForm(0.0, 10.0, 5.0, 0.5), 1e-9) << "the path up to the old end is unchanged";
    EXPECT_EQ(data.WegGeschwRechnen(4.0, s, v, 0), 1);
    EXPECT_NEAR(s, 12.5 + 15.0 * 3.0, 1e-9);
    EXPECT_NEAR(v, 54.0, 1e-9);
}

// Data that begin at rest are extended back by standing still.
TEST(WegZeitDat, AlignmentOfDataThatBeginAtRestStandsStill)
{
    CKesData doc;
    CWegZeitDat data;
    data.SetPhase(0, 11, 14.4, -2.0, 2.0); // moving off: 4 m/s at its end, at rest 2 s before
    data.AbstimmeMaxZeit(doc, 3.0, 0);
    EXPECT_EQ(data.m_nArt[1], kArtStand);
    EXPECT_DOUBLE_EQ(data.ZeitMaxPos(), 3.0);
}

// The movie's worked example of the class header: the largest phase time of the vehicles is where the movie and the
// serial-image export start, and aligning every vehicle to it lets all of them begin there.
TEST(WegZeitDat, WorkedExampleOfTheMovie)
{
    CKesData doc;
    CWegZeitDat a;
    a.SetPhase(0, 2, 36.0, 5.0, 1.0); // braking into the collision: 36 km/h at time 0
    a.SetPhase(1, 5, 54.0, 0.0, 1.0); // reaction at 54 km/h
    CWegZeitDat b;
    b.SetPhase(0, 1, 36.0, 0.0, 3.0);

    EXPECT_DOUBLE_EQ(a.mZeitPunkt[0], 0.0);
    EXPECT_DOUBLE_EQ(a.mZeitPunkt[1], 1.0);
    EXPECT_DOUBLE_EQ(a.mZeitPunkt[2], 2.0);
    EXPECT_DOUBLE_EQ(a.mWegPunkt[1], 12.5);
    EXPECT_DOUBLE_EQ(a.mWegPunkt[2], 27.5);
    double largest = 0.0;
    for (const CWegZeitDat* data : {&a, &b})
    {
        largest = std::max(largest, *std::max_element(data->mZeitPunkt, data->mZeitPunkt + CWegZeitDat::kPhasen));
    }
    EXPECT_DOUBLE_EQ(largest, 3.0);

    a.AbstimmeMaxZeit(doc, largest, 0);
    b.AbstimmeMaxZeit(doc, largest, 1);
    struct Case
    {
        const char* what;
        const CWegZeitDat* data;
        double t;
        double s;
        double v;
    };
    const Case cases[] = {
        {"A at the collision", &a, 0.0, 0.0, 36.0},
        {"A where its braking begins", &a, 1.0, 12.5, 54.0},
        {"A half a second earlier, braking", &a, 0.5, 10.0 * 0.5 + 2.5 * 0.25, 36.0 + 2.5 * 3.6},
        {"A where its reaction begins", &a, 2.0, 27.5, 54.0},
        {"A at the first moment of the movie", &a, 3.0, 42.5, 54.0},
        {"B at the first moment of the movie", &b, 3.0, 30.0, 36.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CWegZeitDat data = *c.data;
        EXPECT_DOUBLE_EQ(data.ZeitMaxPos(), 3.0);
        double s = 0.0, v = 0.0;
        EXPECT_EQ(data.WegGeschwRechnen(c.t, s, v, 0), 1);
        EXPECT_NEAR(s, c.s, 1e-9);
        EXPECT_NEAR(v, c.v, 1e-9);
    }

    // Data spanning 0.2 to 3.0 s: 3.5 s lies before the vehicle appears, 0.1 s after its last moment, where a
    // vehicle that ends at rest stays at rest.
    CWegZeitDat standing;
    standing.mStartZeit = 0.2;
    standing.SetPhase(0, 2, 0.0, 2.0, 2.8);
    EXPECT_DOUBLE_EQ(standing.ZeitMinPos(), 0.2);
    EXPECT_DOUBLE_EQ(standing.ZeitMaxPos(), 3.0);
    double s = -1.0, v = -1.0;
    EXPECT_EQ(standing.WegGeschwRechnen(3.5, s, v, 0), 0);
    EXPECT_NEAR(v, 2.0 * 2.8 * 3.6, 1e-9);
    EXPECT_EQ(standing.WegGeschwRechnen(0.1, s, v, 0), 0);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(v, 0.0);
}

// The diagram's worked example of the class header: a curve sampled phase by phase from the start of phase 0 with
// the sampling step of the path-time diagram, and the end times the ".gut" records and the data lists use.
TEST(WegZeitDat, WorkedExampleOfTheDiagramAndTheLists)
{
    CWegZeitDat data;
    data.SetPhase(0, 2, 36.0, 4.0, 1.0);
    data.SetPhase(1, 1, 50.4, 0.0, 2.0);
    EXPECT_DOUBLE_EQ(data.m_dZeitEnde[0], 1.0);
    EXPECT_DOUBLE_EQ(data.m_dZeitEnde[1], 3.0);
    EXPECT_DOUBLE_EQ(data.mZeitPunkt[2], 3.0);

    double sum = 0.0;
    double time = 0.0;
    for (int k = 0; k < 2; ++k)
    {
        SCOPED_TRACE(k);
        // At least 20 samples a phase: 0.1 s, halved while that gives fewer.
        double step = 0.1;
        while (data.mDauer[k] / step < 20.0)
        {
            step /= 2.0;
        }
        int samples = 0;
        double s = sum;
        double v = 0.0;
        for (double a = time; a <= data.m_dZeitEnde[k]; a += step)
        {
            EXPECT_EQ(data.WegGeschwRechnen(a, s, v, k, 0), 1) << a;
            ++samples;
        }
        if (k == 0)
        {
            EXPECT_EQ(step, 0.05);
            EXPECT_EQ(samples, 20) << "0 to 0.95 s; the 21st sum passes 1 s";
        }
        sum += data.mWeg[k];
        time += data.mDauer[k];
        EXPECT_EQ(data.WegGeschwRechnen(time, s, v, 0), 1);
        EXPECT_NEAR(s, sum, 1e-9) << "the marked end point of the phase";
    }
    EXPECT_NEAR(sum, 12.0 + 28.0, 1e-9);

    // A list forward in movie time starts at the largest time, 3 s, and finds phase 1 beginning at 1 s.
    double s = 0.0, v = 0.0, a = 0.0;
    int phase = -1;
    EXPECT_DOUBLE_EQ(data.ZeitMaxPos(), 3.0);
    EXPECT_EQ(data.WegGeschwRechnen(2.5, s, v, a, phase, 0), 1);
    EXPECT_EQ(phase, 1);
    EXPECT_DOUBLE_EQ(data.mZeitPunkt[phase], 1.0);
}

TEST(WegZeitDat, CalcWZPosGivesTheCurrentPathWithTheDisplayOffsets)
{
    CKesData doc;
    doc.m_dAktZeit = 6.5;
    doc.UPa(3).mZeitOffset = 0.5; // the curve is shifted: document time 6.5 is data time 6.0
    doc.UPa(3).mWegOffset = 2.0;
    CWegZeitDat data = MakeData();
    data.CalcWZPos(doc, 3);
    EXPECT_NEAR(doc.m_dAktWeg[3], 50.0 / kKmh + 2.0, 1e-9);
}
} // namespace

// Reversed data run the same motion from the other end: the speed at time t of the reversed data is the speed at
// (total - t) of the original, the total path and time stay, and reversing twice gives the data back.
TEST(WegZeitDat, InvertingRunsTheMotionFromTheOtherEnd)
{
    CWegZeitDat wz;
    wz.SetPhase(2, 1, 36.0, 5.0, 1.0);  // braking into the collision
    wz.SetPhase(3, 2, 54.0, 0.0, 1.0);  // reaction at constant speed
    wz.SetPhase(4, 3, 54.0, -2.0, 2.0); // slower still before
    const CWegZeitDat original = wz;
    wz.Invertieren();
    EXPECT_EQ(wz.m_nArt[2], 3);
    EXPECT_EQ(wz.m_nArt[4], 1);
    EXPECT_EQ(wz.DatenVorhanden(0), 0) << "empty slots stay where they were";
    const double start = original.ZeitMinPos();
    const double total = original.ZeitMaxPos() - start;
    EXPECT_NEAR(wz.ZeitMaxPos() - wz.ZeitMinPos(), total, 1e-12);
    CWegZeitDat reference = original;
    double sEnd = 0.0, vEnd = 0.0, sStart = 0.0, vStart = 0.0;
    reference.WegGeschwRechnen(start + total, sEnd, vEnd, 0);
    reference.WegGeschwRechnen(start, sStart, vStart, 0);
    for (int i = 1; i < 40; ++i)
    {
        const double tau = total * i / 40.0;
        SCOPED_TRACE("tau = " + std::to_string(tau));
        double s = 0.0, v = 0.0, sRef = 0.0, vRef = 0.0;
        wz.WegGeschwRechnen(start + tau, s, v, 0);
        reference.WegGeschwRechnen(start + total - tau, sRef, vRef, 0);
        EXPECT_NEAR(v, vRef, 1e-9);
        EXPECT_NEAR(s - sStart, sEnd - sRef, 1e-9) << "the path covered from the other end";
    }
    wz.Invertieren();
    for (int k = 0; k < CWegZeitDat::kPhasen; ++k)
    {
        EXPECT_EQ(wz.m_nArt[k], original.m_nArt[k]) << k;
        EXPECT_EQ(wz.mA[k], original.mA[k]) << k;
        EXPECT_EQ(wz.mDauer[k], original.mDauer[k]) << k;
        EXPECT_NEAR(wz.mV0[k], original.mV0[k], 1e-12) << k;
    }
}
