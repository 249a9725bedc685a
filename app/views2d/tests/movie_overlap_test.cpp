// The overlap of two placed outlines on its own: rectangular outlines made for the purpose, no view.
#include "app/views2d/movie_overlap.h"

#include "platform/basilo/kfz_daten.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// A vehicle whose outline is the rectangle of 2 hl x 2 hw centimetres about its origin, 24 points a side,
// counter-clockwise from the rear right corner.
CKfzDaten Kasten(double hl, double hw)
{
    CKfzDaten kfz;
    kfz.mLaenge = 2.0 * hl / 100.0;
    const MvPoint corner[5] = {{-hl, -hw}, {hl, -hw}, {hl, hw}, {-hl, hw}, {-hl, -hw}};
    for (int side = 0; side < 4; ++side)
    {
        for (int k = 0; k < 24; ++k)
        {
            const double f = k / 24.0;
            const MvPoint a = corner[side];
            const MvPoint b = corner[side + 1];
            kfz.mKontur[24 * side + k][0] = a.x + f * (b.x - a.x);
            kfz.mKontur[24 * side + k][1] = a.y + f * (b.y - a.y);
        }
    }
    return kfz;
}

struct Box
{
    double left, bottom, right, top;
};

Box BoundsOf(const std::vector<MvPoint>& points)
{
    Box b{1e300, 1e300, -1e300, -1e300};
    for (const MvPoint& p : points)
    {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.bottom = std::min(b.bottom, p.y);
        b.top = std::max(b.top, p.y);
    }
    return b;
}

TEST(MovieOverlap, OutlinesApartShareNothing)
{
    const CKfzDaten car = Kasten(225, 90);
    for (bool grenzGeraden : {false, true})
    {
        const MovieUeberlapp u = BerechneUeberlapp(car, MvPoint{0, 0}, 0.0, car, MvPoint{1000, 0}, 0.0, grenzGeraden);
        EXPECT_FALSE(u.beruehren);
        EXPECT_TRUE(u.flaeche.empty());
    }
}

TEST(MovieOverlap, CrossingOutlinesShareTheAreaWhereTheyCross)
{
    // Two cars of 450 x 180 cm, the second 300 cm ahead and 100 cm to the left: they share x 75 to 225, y 10 to 90.
    const CKfzDaten car = Kasten(225, 90);
    const MovieUeberlapp u = BerechneUeberlapp(car, MvPoint{0, 0}, 0.0, car, MvPoint{300, 100}, 0.0, false);
    ASSERT_TRUE(u.beruehren);
    EXPECT_GE(u.fall, 0);
    ASSERT_FALSE(u.flaeche.empty());
    const Box b = BoundsOf(u.flaeche);
    EXPECT_NEAR(b.left, 75.0, 1e-6);
    EXPECT_NEAR(b.right, 225.0, 1e-6);
    EXPECT_NEAR(b.bottom, 10.0, 1e-6);
    EXPECT_NEAR(b.top, 90.0, 1e-6);
    EXPECT_TRUE(u.flaeche.front() == u.flaeche.back()) << "the area closes where it starts";
    // The point of contact lies in the shared area.
    EXPECT_GE(u.mitte.x, b.left - 1e-6);
    EXPECT_LE(u.mitte.x, b.right + 1e-6);
    EXPECT_GE(u.mitte.y, b.bottom - 1e-6);
    EXPECT_LE(u.mitte.y, b.top + 1e-6);
}

TEST(MovieOverlap, AnOutlineInsideTheOtherIsTheSharedArea)
{
    // A 100 x 60 cm outline in the middle of a car turned a quarter: it is the area; the contact lies half its length
    // behind its origin against the car's heading, the contact line across that heading.
    const CKfzDaten small = Kasten(50, 30);
    const CKfzDaten car = Kasten(225, 90);
    const double quarter = 1.5707963267948966;
    const MovieUeberlapp u = BerechneUeberlapp(small, MvPoint{10, 20}, 0.0, car, MvPoint{0, 0}, quarter, true);
    ASSERT_TRUE(u.beruehren);
    EXPECT_EQ(u.fall, 10);
    const Box b = BoundsOf(u.flaeche);
    EXPECT_NEAR(b.left, -40.0, 1e-6);
    EXPECT_NEAR(b.right, 60.0, 1e-6);
    EXPECT_NEAR(b.bottom, -10.0, 1e-6);
    EXPECT_NEAR(b.top, 50.0, 1e-6);
    EXPECT_NEAR(u.mitte.x, 10.0, 1e-9);
    EXPECT_NEAR(u.mitte.y, 20.0 - 50.0, 1e-9);
    EXPECT_NEAR(u.P.x, 110.0, 1e-9);
    EXPECT_NEAR(u.Q.x, -90.0, 1e-9);
    EXPECT_NEAR(u.P.y, u.Q.y, 1e-9);
}

} // namespace
