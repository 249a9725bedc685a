// The fit of a vehicle's body to the terrain on its own: planes made for the purpose, no view.
#include "app/views2d/movie_pose.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{

// A car with its wheels 1.3 m ahead of and behind its reference point, 0.75 m to either side, the centre of gravity
// 0.5 m high, 1.8 m wide.
MovieBodyLie Pkw()
{
    MovieBodyLie lie;
    lie.radPos[0] = {130.0, 75.0, 0.0};
    lie.radPos[1] = {130.0, -75.0, 0.0};
    lie.radPos[2] = {-130.0, 75.0, 0.0};
    lie.radPos[3] = {-130.0, -75.0, 0.0};
    lie.schwerpunktHoehe = 0.5;
    lie.breite = 1.8;
    return lie;
}

MovieFzg3D Bei(double x, double y, double heading, double e = 0.0)
{
    MovieFzg3D f;
    f.X = x;
    f.Y = y;
    f.heading = heading;
    f.e = e;
    f.wheelAngles.fill(1.0);
    return f;
}

// On its wheels the body takes the slope of the ground under them: pitch along its heading, roll across it, each
// on the 0.001 rad grid of the fit; its height is that of its centre of gravity over the wheels' mean height.
TEST(MoviePose, OnItsWheelsTheBodyTakesTheSlopeOfThePlaneUnderIt)
{
    struct Row
    {
        const char* what;
        double gx, gy; // the plane's gradient along x and y
        double heading;
        double pitch, roll; // expected
    };
    const double a = std::atan(0.1);
    const Row rows[] = {
        {"level ground", 0.0, 0.0, 0.3, 0.0, 0.0},
        {"10 % uphill ahead", 0.1, 0.0, 0.0, a, 0.0},
        {"10 % downhill ahead", -0.1, 0.0, 0.0, -a, 0.0},
        {"the same plane across, rising to the left: rolled to the right", 0.0, 0.1, 0.0, 0.0, -a},
        {"heading north on ground rising to the north", 0.0, 0.1, std::numbers::pi / 2.0, a, 0.0},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.what);
        const auto ebene = [&](double x, double y) { return 200.0 + r.gx * x + r.gy * y; };
        MovieFzg3D f = Bei(1000.0, 500.0, r.heading);
        FitBodyToTerrain(f, Pkw(), ebene);
        EXPECT_NEAR(f.pitch, r.pitch, 0.0015);
        EXPECT_NEAR(f.roll, r.roll, 0.0015);
        EXPECT_NEAR(std::remainder(f.pitch * 1000.0, 1.0), 0.0, 1e-9) << "on the 0.001 rad grid";
        for (int w = 0; w < 4; ++w)
        {
            EXPECT_NEAR(f.wheels[w].z, ebene(f.wheels[w].x, f.wheels[w].y), 1e-9) << "wheel " << w << " on the ground";
        }
        double mittel = 0.0;
        for (const MovieVec3& w : f.wheels)
        {
            mittel += w.z;
        }
        EXPECT_NEAR(f.Z, 50.0 * std::cos(f.roll) * std::cos(f.pitch) + mittel / 10.0, 1e-9);
        EXPECT_NEAR(f.spacing1, 260.0 * std::cos(f.pitch), 0.01) << "the wheelbase in the plan";
        EXPECT_NEAR(f.spacing2, 150.0 * std::cos(f.roll), 0.01) << "the track in the plan";
        EXPECT_EQ(f.wheelAngles[0], 1.0) << "its wheels roll on";
    }
}

// A vehicle on its side does not stand on its wheels: its middle lies half its width above the ground and its
// wheels do not roll; a two-wheeler on the ground keeps its lean.
TEST(MoviePose, ALyingBodyIsNotFittedToTheGround)
{
    const auto ebene = [](double x, double) { return 100.0 + 0.2 * x; };
    MovieBodyLie lie = Pkw();
    lie.kippwinkel = std::numbers::pi / 2.0;
    MovieFzg3D seite = Bei(0.0, 0.0, 0.0, 1.0);
    FitBodyToTerrain(seite, lie, ebene);
    EXPECT_EQ(seite.roll, std::numbers::pi / 2.0);
    EXPECT_EQ(seite.pitch, 0.0) << "no fit to the slope";
    EXPECT_NEAR(seite.Z, 100.0 + 1.8 * 48.0, 1e-9) << "the centre of gravity's height turned away";
    EXPECT_EQ(seite.wheelAngles[0], 0.0);
    EXPECT_NEAR(seite.wheels[0].z, seite.Z - 75.0, 1e-9) << "the left wheels below, turned with the body";
    EXPECT_NEAR(seite.wheels[1].z, seite.Z + 75.0, 1e-9) << "the right wheels above";

    lie.kippwinkel = 0.8 * std::numbers::pi / 2.0;
    MovieFzg3D zweirad = Bei(0.0, 0.0, 0.0, 0.8);
    FitBodyToTerrain(zweirad, lie, [](double, double) { return 100.0; });
    EXPECT_NEAR(zweirad.roll, 0.8 * std::numbers::pi / 2.0, 1e-12);
    EXPECT_EQ(zweirad.pitch, 0.0);
    EXPECT_GT(zweirad.Z, 100.0) << "above the ground under its middle";
    EXPECT_LT(zweirad.Z, 100.0 + 50.0 * std::cos(zweirad.roll) + 1e-9) << "no higher than its leaned centre of gravity";
    EXPECT_EQ(zweirad.wheelAngles[0], 1.0) << "its wheels roll on";
}

} // namespace
