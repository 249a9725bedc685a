// The trailer units a vehicle's data gives it and the towing model that turns them: the units' couplings and sizes
// from the data, and the steady turn on a circle against its closed form.
#include "platform/basilo/kfz_daten.h"
#include "platform/kesmv/path.h"
#include "platform/kesmv/trailer_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
const double kHalfTurn = std::acos(-1.0);

struct UnitRow
{
    bool deichsel;
    double couplingX;
    double front;
    double length;
    double axle;
};

TEST(TrailerUnits, EachKindOfTrailerGivesItsUnitsHitchedOneBehindTheOther)
{
    // A towing vehicle 4.5 m long: its rear at x = -225 cm. The records keep their defaults unless a row changes
    // them: drawbar 1.5 m, coupling 0.3 m behind the rear, front overhang 1 m, pivot 1.5 m behind the front axle,
    // 4 m long; semi-trailer kingpin 1.8 m ahead of the rear, body front 1.5 m ahead of the kingpin, pivot 7.82 m,
    // 13.62 m long.
    struct Case
    {
        const char* what;
        std::function<void(CKfzDaten&)> give;
        std::vector<UnitRow> units;
    };
    const Case cases[] = {
        {"no trailer", [](CKfzDaten&) {}, {}},
        {"a drawbar trailer: its drawbar with the front axle, then its body on the turntable",
         [](CKfzDaten& k) { k.mAnhaengerFlag = 1; },
         {{true, -255.0, 120.0, 60.0, 150.0}, {false, -150.0, 100.0, 400.0, 150.0}}},
        {"a semi-trailer on its kingpin",
         [](CKfzDaten& k) { k.mSattelFlag = 1; },
         {{false, -45.0, 150.0, 1362.0, 782.0}}},
        {"a tandem trailer: coupling behind the rear, body behind the coupling",
         [](CKfzDaten& k)
         {
             k.mTandemFlag = 1;
             k.mSattel[0].mZugAbstand = -1.0;
             k.mSattel[0].mFrontAbstand = -2.0;
             k.mSattel[0].mDrehpunkt = 5.0;
         },
         {{false, -325.0, -200.0, 1362.0, 500.0}}},
        {"a semi-trailer and a drawbar trailer behind its rear",
         [](CKfzDaten& k)
         {
             k.mSattelFlag = 1;
             k.mZweiterAnhaenger = 1;
         },
         {{false, -45.0, 150.0, 1362.0, 782.0},
          {true, 150.0 - 1362.0 - 30.0, 120.0, 60.0, 150.0},
          {false, -150.0, 100.0, 400.0, 150.0}}},
        {"a second trailer without a first is none", [](CKfzDaten& k) { k.mZweiterSattel = 1; }, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CKfzDaten kfz;
        c.give(kfz);
        const std::vector<TrailerUnit> units = TrailerUnits(kfz, 450.0);
        EXPECT_EQ(HasTrailer(kfz), !c.units.empty());
        ASSERT_EQ(units.size(), c.units.size());
        for (size_t u = 0; u < units.size(); ++u)
        {
            SCOPED_TRACE("unit " + std::to_string(u));
            EXPECT_EQ(units[u].deichsel, c.units[u].deichsel);
            EXPECT_NEAR(units[u].coupling.x, c.units[u].couplingX, 1e-9);
            EXPECT_EQ(units[u].coupling.y, 0.0);
            EXPECT_NEAR(units[u].front, c.units[u].front, 1e-9);
            EXPECT_NEAR(units[u].length, c.units[u].length, 1e-9);
            EXPECT_NEAR(units[u].axle, c.units[u].axle, 1e-9);
        }
    }
}

// A circle of radius r about the origin, driven anticlockwise from (r, 0) in steps of half a degree.
CPath Circle(double r, double degrees)
{
    CPath path;
    path.MoveTo(r, 0.0);
    for (double d = 0.5; d <= degrees + 1e-9; d += 0.5)
    {
        path.LineTo(r * std::cos(d * kHalfTurn / 180.0), r * std::sin(d * kHalfTurn / 180.0));
    }
    return path;
}

TEST(TrailerHeadings, OnAStraightLineEveryUnitRunsStraightBehind)
{
    CPath line;
    line.MoveTo(0.0, 0.0);
    line.LineTo(3000.0, 3000.0);
    CKfzDaten kfz;
    kfz.mAnhaengerFlag = 1;
    kfz.mZweiterAnhaenger = 1;
    for (double heading : TrailerHeadings(line, 2000.0, TrailerUnits(kfz, 450.0)))
    {
        EXPECT_NEAR(heading, kHalfTurn / 4.0, 1e-9);
    }
}

// A distance from a document may be anything: the towing model still ends, and a unit on a straight line still runs
// straight behind.
TEST(TrailerHeadings, AnyDistanceGivesHeadings)
{
    CPath line;
    line.MoveTo(0.0, 0.0);
    line.LineTo(3000.0, 0.0);
    CKfzDaten kfz;
    kfz.mAnhaengerFlag = 1;
    for (double weg : {1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
    {
        const std::vector<double> headings = TrailerHeadings(line, weg, TrailerUnits(kfz, 450.0));
        ASSERT_EQ(headings.size(), 2U) << weg;
        for (double heading : headings)
        {
            EXPECT_NEAR(heading, 0.0, 1e-9) << weg;
        }
    }
}

TEST(TrailerHeadings, OnACircleAUnitSettlesAtTheSteadyTurnsAngle)
{
    // Driving on a circle of radius R, the vehicle turns about the circle's centre; its coupling c behind the
    // middle moves on a circle of radius Rc = sqrt(R^2 + c^2), heading atan(c / R) less than the vehicle. A unit
    // turning about a point a behind the coupling settles where that point runs on a circle about the same
    // centre: a further asin(a / Rc) behind the coupling's heading.
    struct Case
    {
        const char* what;
        double radius;
        double couplingBehind;
        double axle;
    };
    const Case cases[] = {
        {"a semi-trailer on a wide turn", 2000.0, 45.0, 782.0},
        {"a long drawbar behind the rear", 1500.0, 300.0, 600.0},
        {"a tight turn", 900.0, 255.0, 500.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const CPath path = Circle(c.radius, 300.0);
        TrailerUnit unit;
        unit.coupling = MvPoint{-c.couplingBehind, 0.0};
        unit.axle = c.axle;
        const double weg = path.GetLength();
        MvPoint middle;
        double vehicle = 0.0;
        path.PointAt(weg, middle, vehicle);
        const double rc = std::hypot(c.radius, c.couplingBehind);
        const double expected = vehicle - std::atan(c.couplingBehind / c.radius) - std::asin(c.axle / rc);
        const std::vector<double> headings = TrailerHeadings(path, weg, {unit});
        ASSERT_EQ(headings.size(), 1u);
        EXPECT_NEAR(std::remainder(headings[0] - expected, 2.0 * kHalfTurn), 0.0, 0.01)
            << "articulation " << (vehicle - headings[0]) * 180.0 / kHalfTurn << " degrees";
    }
}
} // namespace
