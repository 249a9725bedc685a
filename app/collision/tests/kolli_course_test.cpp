// The course lines on their own: lines of the scene library laid, moved and asked, no view.
#include "app/collision/kolli_course.h"

#include "platform/kesmv/mv_poly.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{

constexpr double kHalbkreis = std::numbers::pi;

void ExpectPoints(const CMvPoly& line, const std::vector<MvPoint>& points)
{
    ASSERT_EQ(line.GetPointCount(), static_cast<int>(points.size()));
    for (size_t p = 0; p < points.size(); ++p)
    {
        SCOPED_TRACE(p);
        EXPECT_NEAR(line.GetPoint(static_cast<int>(p)).x, points[p].x, 1e-9);
        EXPECT_NEAR(line.GetPoint(static_cast<int>(p)).y, points[p].y, 1e-9);
    }
}

class CourseLine : public ::testing::Test
{
protected:
    void SetUp() override { mCourse.Attach(3, &mLine); }

    CMvPoly mLine;
    CKolliCourse mCourse;
};

TEST_F(CourseLine, IsLaidAlongTheDrivingLineOrTenMetresStraight)
{
    const MvPoint ref{50, 10};
    struct Case
    {
        const char* name;
        std::vector<MvPoint> fahrlinie;
        double drehung;
        MvPoint ursprung;
        std::vector<MvPoint> points;
        double winkel;
        MvPoint koerper;
    };
    const Case cases[] = {
        {"no driving line", {}, 0.0, {7, 7}, {{0, 0}, {50, 0}, {100, 0}, {1000, 0}}, 0.0, ref},
        {"a single point is no line", {{5, 5}}, 0.0, {7, 7}, {{0, 0}, {50, 0}, {100, 0}, {1000, 0}}, 0.0, ref},
        // Northward from (100, 0) of the driving line placed at (10, 20); its last point is left out.
        {"driving line",
         {{100, 0}, {100, 200}, {100, 400}, {100, 600}},
         0.0,
         {10, 20},
         {{0, 0}, {0, 200}, {0, 400}},
         kHalbkreis / 2.0,
         {110, 20}},
        // An eastward driving line turned a quarter to the left: northward from its origin.
        {"turned driving line",
         {{0, 0}, {200, 0}, {400, 0}},
         kHalbkreis / 2.0,
         {5, 5},
         {{0, 0}, {0, 200}},
         kHalbkreis / 2.0,
         {5, 5}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        mCourse.Leeren(3);
        EXPECT_TRUE(mCourse.IsNeu(3));
        const KolliKursStart start = mCourse.Legen(3, c.fahrlinie, c.drehung, c.ursprung, ref);
        ExpectPoints(mLine, c.points);
        EXPECT_NEAR(start.winkel, c.winkel, 1e-9);
        EXPECT_NEAR(mCourse.Winkel(3), c.winkel, 1e-9);
        EXPECT_NEAR(start.koerper.x, c.koerper.x, 1e-9);
        EXPECT_NEAR(start.koerper.y, c.koerper.y, 1e-9);
        // The start is the body's origin shifted by the turned reference offset; the line begins there.
        const MvPoint r{ref.x * std::cos(c.winkel) - ref.y * std::sin(c.winkel),
                        ref.x * std::sin(c.winkel) + ref.y * std::cos(c.winkel)};
        EXPECT_NEAR(start.start.x, c.koerper.x + r.x, 1e-9);
        EXPECT_NEAR(start.start.y, c.koerper.y + r.y, 1e-9);
        EXPECT_TRUE(mLine.GetOrigin() == start.start);
        EXPECT_FALSE(mCourse.IsNeu(3));
    }
}

TEST_F(CourseLine, MovesAndTurnsWithAChangedStart)
{
    mCourse.Legen(3, {}, 0.0, {}, MvPoint{});
    // A quarter turn to the left and a new start: the points turn about the first one.
    mCourse.Verschieben(3, MvPoint{300, -100}, kHalbkreis / 2.0);
    ExpectPoints(mLine, {{0, 0}, {0, 50}, {0, 100}, {0, 1000}});
    EXPECT_TRUE(mLine.GetOrigin() == (MvPoint{300, -100}));
    EXPECT_NEAR(mCourse.Winkel(3), kHalbkreis / 2.0, 1e-12);
    // The same heading again only moves the line.
    mCourse.Verschieben(3, MvPoint{0, 0}, kHalbkreis / 2.0);
    ExpectPoints(mLine, {{0, 0}, {0, 50}, {0, 100}, {0, 1000}});
    EXPECT_TRUE(mLine.GetOrigin() == (MvPoint{0, 0}));
}

TEST_F(CourseLine, AnswersTheNearestPointAndTheSideOfAQuery)
{
    mCourse.Legen(3, {}, 0.0, {}, MvPoint{100, 0});
    const MvPoint o = mLine.GetOrigin();
    CKolliDat::KursAbfrage q;
    q.Q = CDPoint((o.x + 300.0) / 100.0, (o.y + 50.0) / 100.0);
    q.R = CDPoint((o.x + 600.0) / 100.0, (o.y - 20.0) / 100.0);
    int index1 = 0;
    int index2 = 0;
    EXPECT_FALSE(mCourse.Abfrage(3, q, index1, index2)) << "not active yet";
    mCourse.SetAktiv(3, true);
    ASSERT_TRUE(mCourse.Abfrage(3, q, index1, index2));
    EXPECT_NEAR(q.M.x, (o.x + 300.0) / 100.0, 1e-9);
    EXPECT_NEAR(q.M.y, o.y / 100.0, 1e-9);
    EXPECT_GT(q.A.x, q.M.x) << "the look-ahead point lies further along";
    EXPECT_NEAR(q.e, -50.0, 1e-9) << "left of the line";
    EXPECT_NEAR(q.W.x, (o.x + 600.0) / 100.0, 1e-9);
    EXPECT_NEAR(q.f, 20.0, 1e-9) << "right of the line";
    EXPECT_EQ(index1, 4) << "the last segment, as the search hands it out";

    // Beyond the line's end: no answer, the query and the indices stay.
    q.Q = CDPoint((o.x + 2000.0) / 100.0, o.y / 100.0);
    int again1 = index1;
    int again2 = index2;
    EXPECT_FALSE(mCourse.Abfrage(3, q, again1, again2));
    EXPECT_NEAR(q.e, -50.0, 1e-9);
    EXPECT_EQ(again1, index1);
    EXPECT_EQ(again2, index2);

    for (int other : {-1, 2, 16})
    {
        EXPECT_FALSE(mCourse.Abfrage(other, q, again1, again2));
        EXPECT_EQ(mCourse.Line(other), nullptr);
    }
}

} // namespace
