#include "platform/kesxtra/outline.h"

#include <gtest/gtest.h>

namespace
{
using namespace KesXtra;

Umriss Rechteck(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

TEST(Outline, OverlapOfPolygons)
{
    struct Row
    {
        const char* what;
        Umriss a, b;
        bool ueberlappen;
    };
    const Row rows[] = {
        {"apart", Rechteck(0, 0, 1, 1), Rechteck(2, 0, 3, 1), false},
        {"edges cross", Rechteck(0, 0, 2, 2), Rechteck(1, 1, 3, 3), true},
        {"one inside the other", Rechteck(0, 0, 4, 4), Rechteck(1, 1, 2, 2), true},
        {"the other inside the one", Rechteck(1, 1, 2, 2), Rechteck(0, 0, 4, 4), true},
        {"boxes overlap, the polygons do not (an L and a square in its notch)",
         Umriss{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, Rechteck(1.5, 1.5, 2.5, 2.5), false},
        {"too few points", Umriss{{0, 0}, {1, 1}}, Rechteck(0, 0, 1, 1), false},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(UmrisseUeberlappen(r.a, r.b), r.ueberlappen);
        EXPECT_EQ(UmrisseUeberlappen(r.b, r.a), r.ueberlappen);
    }
}

TEST(Outline, MiddleOfTheOverlap)
{
    // The overlap is the square 1..2 x 0..1: two crossings and one corner of each inside the other.
    const CDPoint m = UeberlappungsMitte(Rechteck(0, 0, 2, 2), Rechteck(1, -1, 3, 1));
    EXPECT_NEAR(m.x, 1.5, 1e-12);
    EXPECT_NEAR(m.y, 0.5, 1e-12);
    const CDPoint n = UeberlappungsMitte(Rechteck(0, 0, 1, 1), Rechteck(3, 0, 4, 1));
    EXPECT_NEAR(n.x, 2.0, 1e-12) << "apart: between the middles";
}

TEST(Outline, PlacingTurnsAboutTheReferencePoint)
{
    const double kontur[4][3] = {{100, 0, 0}, {0, 100, 0}, {-100, 0, 0}, {0, -100, 0}}; // cm
    const Umriss u = PlatziereUmriss(kontur, 4, CDPoint(1.0, 0.0), CDPoint(10.0, 5.0), 3.14159265358979323846 / 2);
    // The point (1 m, 0) of the vehicle lies at (10, 5); the vehicle's x axis points along +y.
    EXPECT_NEAR(u[0].x, 10.0, 1e-12);
    EXPECT_NEAR(u[0].y, 5.0, 1e-12);
    EXPECT_NEAR(u[2].x, 10.0, 1e-12);
    EXPECT_NEAR(u[2].y, 3.0, 1e-12);
}
} // namespace
