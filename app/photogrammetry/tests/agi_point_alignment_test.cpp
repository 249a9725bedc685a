#include "app/photogrammetry/agi_point_alignment.h"
#include "app/photogrammetry/three_point_solver.h"

#include "engine/base/matrix.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using Vector = ThreePointSolver::Vector;
constexpr double kDegree = 0.017453292519943295;

double Length(const Vector& v)
{
    return std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z);
}

double Dot(const Vector& a, const Vector& b)
{
    return double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
}

TEST(ThreePointSolverTest, InPlanePointMeetsItsDefiningDistancesAndAngle)
{
    struct Case
    {
        const char* what;
        Vector u, v;
        double a, b; // degrees
    };
    const Case cases[] = {
        {"the other point level", Vector(800, 60, 0, 0), Vector(100, -20, 500, 0), 4, 0},
        {"both raised", Vector(700, 90, 200, 0), Vector(-300, 40, 600, 0), 7, 3},
        {"seen downwards", Vector(500, -40, -300, 0), Vector(200, 10, 650, 0), -5, 2},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 ThreePointSolver solver;
                                 const Vector x =
                                     solver.SolveInPlanePoint(c.u, c.v, float(c.a * kDegree), float(c.b * kDegree));
                                 const double lu = Length(c.u), lv = Length(c.v);
                                 const double f = std::sin(c.a * kDegree) * lu, h = std::sin(c.b * kDegree) * lv;
                                 const double o = Length(c.v - c.u);
                                 const double r = std::sqrt(o * o - (f - h) * (f - h) + h * h);
                                 const double tolerance = 1e-3 * lu;
                                 EXPECT_NEAR(Length(x), lu * std::cos(c.a * kDegree), tolerance);
                                 EXPECT_NEAR(Dot(x, c.u) / (Length(x) * lu), std::cos(c.a * kDegree), 1e-4);
                                 EXPECT_NEAR(Length(x - c.u), std::fabs(f), tolerance);
                                 EXPECT_NEAR(Length(x - c.v), r, tolerance);
                             });
}

TEST(ThreePointSolverTest, SolvesByReferenceAndFailsWhereTheValuesDoNotFit)
{
    ThreePointSolver solver;
    solver.SetPickedPoint(0, Vector(0, 0, 0, 0));
    solver.SetPickedPoint(1, Vector(1000, 50, 0, 0));
    solver.SetPickedPoint(2, Vector(0, 30, 800, 0));
    // All angles 0: the solved points are the picked ones, in role order and by number.
    solver.SolvePoints(1, 0, 2);
    ASSERT_TRUE(solver.ArePointsSolved());
    const int roles[3] = {1, 0, 2};
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_EQ(Length(solver.GetSolvedPoint(k) - solver.GetPickedPoint(roles[k])), 0.0);
        EXPECT_EQ(Length(solver.GetSolvedPointByNumber(k) - solver.GetPickedPoint(k)), 0.0);
    }
    // A point 1000 away cannot be seen 60 degrees up when the other lies only 1 away from it.
    solver.SetPickedPoint(2, Vector(1001, 50, 0, 0));
    solver.SetPointAngle(1, 60);
    solver.SolvePoints(0, 1, 2);
    EXPECT_FALSE(solver.ArePointsSolved());
    EXPECT_EQ(Length(solver.GetSolvedPoint(1) - solver.GetPickedPoint(0)), 0.0) << "the failed solve adds zero";
    solver.SetPointAngle(1, 0);
    solver.SolvePoints(0, 1, 2);
    EXPECT_TRUE(solver.ArePointsSolved());
    // The other way round (the other point's height exceeds the solved one's by more than the gap between them):
    // no level distance exists either; the answer is the zero vector, not a point of undefined numbers.
    const Vector none =
        solver.SolveInPlanePoint(Vector(999, 0, 0, 0), Vector(1000, 0, 0, 0), float(1 * kDegree), float(60 * kDegree));
    EXPECT_FALSE(solver.ArePointsSolved());
    EXPECT_EQ(Length(none), 0.0);
    solver.SolvePoints(0, 1, 2);
    EXPECT_TRUE(solver.ArePointsSolved());
    solver.InvalidateSolvedPoints();
    EXPECT_FALSE(solver.ArePointsSolved());
}

// Three points of a terrain tilted about three axes, as the viewer picks them in the mesh's coordinates. Answers
// the terrain's upward direction.
Vector PickTiltedTerrain(ThreePointSolver& solver)
{
    Vesk::Math::Matrix<float> tilt;
    tilt.SetRotation(float(8 * kDegree), float(25 * kDegree), float(-12 * kDegree), 0);
    const Vector level[3] = {Vector(-500, 0, -300, 0), Vector(700, 0, -200, 0), Vector(100, 0, 600, 0)};
    for (int i = 0; i < 3; ++i)
    {
        solver.SetPickedPoint(i, tilt * level[i]);
    }
    return tilt * Vector(0, 1, 0, 0);
}

TEST(AgiPointAlignmentTest, LevelsATiltedTerrain)
{
    ThreePointSolver solver;
    const Vector up = PickTiltedTerrain(solver);
    solver.SolvePoints(0, 1, 2);
    CAgiPointAlignment alignment;
    alignment.mReference[0] = 1;
    alignment.Calculate3PointTransform(&solver);
    // The viewer turns the model by the dialog's rotation X, Y, Z as the engine rotation (X, Z, -Y), x first, then
    // y, then z: so turned, the three points lie level, with the terrain's upper side up.
    Vesk::Math::Matrix<float> model;
    model.SetRotation(float(alignment.mRotate[0] * kDegree), float(alignment.mRotate[2] * kDegree),
                      float(-alignment.mRotate[1] * kDegree), 0);
    const Vector a = model * solver.GetPickedPoint(0);
    const Vector b = model * solver.GetPickedPoint(1);
    const Vector c = model * solver.GetPickedPoint(2);
    EXPECT_NEAR(b.y - a.y, 0, 0.5);
    EXPECT_NEAR(c.y - a.y, 0, 0.5);
    EXPECT_GT((model * up).y, 0.9999);
    for (double rotation : alignment.mRotate)
    {
        EXPECT_LE(std::fabs(rotation), 180);
    }
}

TEST(AgiPointAlignmentTest, ScaleFromTheLongerTypedDistance)
{
    struct Case
    {
        const char* what;
        double dB, dC;
        double scale;
        std::string errorB, errorC;
    };
    const Case cases[] = {
        {"B longer: matched exactly, C off by 5%", 10, 5, 125, "0.0", "5.0"},
        {"C longer: matched exactly, B off by 150%", 4, 5.25, 125, "150.0", "0.0"},
        {"equal distances: no factor", 5, 5, 100, "-", "-"},
        {"nothing typed", 0, 0, 100, "-", "-"},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 // Document units: |B - A| = 800, |C - A| = 420.
                                 CAgiPointAlignment alignment;
                                 alignment.SetMeasuringPoint(0, {0, 0, 0}, false);
                                 alignment.SetMeasuringPoint(1, {800, 0, 0}, false);
                                 alignment.SetMeasuringPoint(2, {0, 420, 0}, false);
                                 alignment.mReference[0] = 1;
                                 alignment.mDistance[1] = c.dB;
                                 alignment.mDistance[2] = c.dC;
                                 ThreePointSolver solver;
                                 PickTiltedTerrain(solver);
                                 solver.SolvePoints(0, 1, 2);
                                 alignment.Calculate3PointTransform(&solver);
                                 EXPECT_NEAR(alignment.mLandscapeScale, c.scale, 1e-9);
                                 EXPECT_EQ(alignment.mErrorText[0], "-");
                                 EXPECT_EQ(alignment.mErrorText[1], c.errorB);
                                 EXPECT_EQ(alignment.mErrorText[2], c.errorC);
                                 EXPECT_NE(alignment.mRotate[0], 0.0) << "the rotation is applied in every case";
                             });
}

TEST(AgiPointAlignmentTest, WithoutASolveOnlyTheScaleErrorsAreShown)
{
    CAgiPointAlignment alignment;
    alignment.SetMeasuringPoint(0, {0, 0, 0}, false);
    alignment.SetMeasuringPoint(1, {800, 0, 0}, false);
    alignment.SetMeasuringPoint(2, {0, 420, 0}, false);
    alignment.mReference[0] = 1;
    alignment.mDistance[1] = 10;
    alignment.mDistance[2] = 5;
    ThreePointSolver unsolved;
    alignment.Calculate3PointTransform(&unsolved);
    EXPECT_EQ(alignment.mLandscapeScale, 100);
    EXPECT_EQ(alignment.mRotate[0], 0);
    EXPECT_EQ(alignment.mErrorText[2], "5.0");
    alignment.Calculate3PointTransform(nullptr); // no viewer: nothing happens
    EXPECT_EQ(alignment.mErrorText[2], "5.0");
}

TEST(AgiPointAlignmentTest, SelectionNeedsThreePointsSpanningMoreThanTheMinimumArea)
{
    struct Case
    {
        const char* what;
        AgiPoint c;
        bool set;
        bool valid;
    };
    const Case cases[] = {
        {"a triangle of area 60", {0, 12, 0}, true, true},
        {"a triangle of area 50", {0, 10, 0}, true, false},
        {"three points in a line", {20, 0, 0}, true, false},
        {"C not picked", {0, 12, 0}, false, false},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 CAgiPointAlignment alignment;
                                 alignment.SetMeasuringPoint(0, {0, 0, 0}, false);
                                 alignment.SetMeasuringPoint(1, {10, 0, 0}, false);
                                 alignment.SetMeasuringPoint(2, c.c, !c.set);
                                 EXPECT_EQ(alignment.mSelectionValid, c.valid);
                             });
}

TEST(AgiPointAlignmentTest, RotationsComeBackIntoOneTurn)
{
    CAgiPointAlignment alignment;
    alignment.mRotate[0] = 190;
    alignment.mRotate[1] = -200;
    alignment.mRotate[2] = 180;
    alignment.NormalizeRotation();
    EXPECT_EQ(alignment.mRotate[0], -170);
    EXPECT_EQ(alignment.mRotate[1], 160);
    EXPECT_EQ(alignment.mRotate[2], 180);
}
} // namespace
