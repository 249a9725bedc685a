// The scene objects of the collision view: polylines with segments, nearest points and positions along them;
// arrows, the tangent, the sensor and simulated bodies, each stored and read back.
#include "scene_fixture.h"

#include "platform/kesmv/mv_dummy_fzg.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_sensor.h"
#include "platform/kesmv/mv_tangente.h"
#include "platform/kesmv/mv_vector.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace SceneFixture;

namespace
{
// An L: 0,0 to 100,0 to 100,100.
void Ell(CMvPoly& poly)
{
    poly.AppendPoint(MvPoint{0, 0});
    poly.AppendPoint(MvPoint{100, 0});
    poly.AppendPoint(MvPoint{100, 100});
}

TEST(CollisionObjects, PolylineNearestPointAndPositionAgree)
{
    CMvPoly poly;
    Ell(poly);
    const struct
    {
        const char* what;
        MvPoint q;
        int segment; // nearest segment, as handed out (+2)
        MvPoint m;
        double distance;
        double u;
    } rows[] = {
        {"beside the first segment", {30, 20}, 2, {30, 0}, 20.0, 0.3},
        {"beside the second segment", {120, 40}, 3, {100, 40}, 20.0, 0.4},
        {"beyond the end the fraction exceeds 1", {100, 150}, 3, {100, 100}, 50.0, 1.5},
        {"before the start the point is the start", {-10, 0}, 2, {0, 0}, 10.0, 0.0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        int index = 0;
        MvPoint m;
        double distance = 0.0;
        double u = 0.0;
        ASSERT_TRUE(poly.NearestPoint(row.q, index, m, distance, u));
        EXPECT_EQ(index, row.segment);
        EXPECT_NEAR(m.x, row.m.x, 1e-9);
        EXPECT_NEAR(m.y, row.m.y, 1e-9);
        EXPECT_NEAR(distance, row.distance, 1e-9);
        EXPECT_NEAR(u, row.u, 1e-9);
        if (u <= 1.0)
        {
            // The parameter the query hands back (index - 2 + u) leads to the same point.
            const MvPoint p = poly.GetPositionFromTime(index - 2 + u);
            EXPECT_NEAR(p.x, m.x, 1e-9);
            EXPECT_NEAR(p.y, m.y, 1e-9);
        }
    }
    // The search starts at the segment given, so a query that moves on does not fall back.
    int index = 3;
    MvPoint m;
    double distance = 0.0, u = 0.0;
    ASSERT_TRUE(poly.NearestPoint(MvPoint{50, -5}, index, m, distance, u));
    EXPECT_EQ(index, 3) << "index 3 searches from segment 1 on: the point beside segment 0 is not looked for there";
    CMvPoly single;
    single.AppendPoint(MvPoint{1, 1});
    EXPECT_FALSE(single.NearestPoint(MvPoint{}, index, m, distance, u));
    EXPECT_EQ(single.GetPositionFromTime(3.0), (MvPoint{1, 1}));
    EXPECT_EQ(CMvPoly().GetPositionFromTime(0.5), (MvPoint{0, 0}));
}

TEST(CollisionObjects, PolylineSegmentsStartWhereAsked)
{
    CMvPoly poly;
    Ell(poly);
    poly.StartSegment(MvPoint{500, 500});
    poly.AppendPoints({MvPoint{600, 500}, MvPoint{700, 500}});
    EXPECT_EQ(poly.GetPointCount(), 6);
    EXPECT_EQ(poly.GetPath().GetNode(3).kind, CPath::MOVETO);
    poly.RemoveAllPoints();
    EXPECT_EQ(poly.GetPointCount(), 0);
}

TEST(CollisionObjects, SurfaceAndFrictionAreStoredAndOlderPolylinesReadAsNoSurface)
{
    CMvPoly poly;
    EXPECT_FALSE(poly.IsSurface());
    EXPECT_EQ(poly.GetFriction(), -1.0);
    Ell(poly);
    poly.SetSurface(true);
    poly.SetFriction(0.45);
    std::vector<BYTE> bytes = Store(poly);
    CMvPoly loaded;
    ASSERT_TRUE(Load(loaded, bytes));
    EXPECT_TRUE(loaded.IsSurface());
    EXPECT_EQ(loaded.GetFriction(), 0.45);
    EXPECT_TRUE(loaded.GetPath() == poly.GetPath());

    // A polyline of an older file: version 1 and nothing after the points.
    bytes[0] = 1;
    bytes[1] = 0;
    bytes.resize(bytes.size() - sizeof(LONG) - sizeof(double));
    CMvPoly older;
    older.SetSurface(true);
    older.SetFriction(0.2);
    ASSERT_TRUE(Load(older, bytes));
    EXPECT_FALSE(older.IsSurface());
    EXPECT_EQ(older.GetFriction(), -1.0);
    EXPECT_TRUE(older.GetPath() == poly.GetPath());
}

TEST(CollisionObjects, EveryObjectRoundTrips)
{
    CMvList list(1);
    auto* poly = new CMvPoly(nullptr, "Rutschspur 1");
    poly->AppendPoint(MvPoint{1, 2});
    poly->AppendPoint(MvPoint{3, 4});
    auto* vector = new CMvVector(nullptr, "Stossantrieb Fzg 1");
    vector->SetVector(MvPoint{-10, 5}, MvPoint{20, -3});
    vector->SetText("s1");
    auto* tangente = new CMvTangente(nullptr, "Tangente");
    tangente->SetShape(300.0, 1.0, 0.4);
    auto* sensor = new CMvSensor(nullptr, "Sensor Fzg 1");
    sensor->SetHead(20.0, 5.0);
    auto* body = new CMvDummyFzg(nullptr, 3, "Fahrzeug  4");
    body->BuildKontur({MvPoint{-200, -90}, MvPoint{200, -90}, MvPoint{200, 90}, MvPoint{-200, 90}});
    body->ErzwingeUmriss(true, 2);
    for (CMvObject* obj : std::initializer_list<CMvObject*>{poly, vector, tangente, sensor, body})
    {
        list.Add(obj);
    }
    CMvList loaded(1);
    ASSERT_TRUE(Load(loaded, Store(list)));
    ASSERT_EQ(loaded.GetCount(), 5);
    EXPECT_TRUE(dynamic_cast<CMvPoly*>(loaded.GetAt(0))->GetPath() == poly->GetPath());
    const auto* v = dynamic_cast<CMvVector*>(loaded.GetAt(1));
    EXPECT_EQ(v->GetStart(), vector->GetStart());
    EXPECT_EQ(v->GetVector(), vector->GetVector());
    EXPECT_STREQ(v->GetText(), "s1");
    const auto* t = dynamic_cast<CMvTangente*>(loaded.GetAt(2));
    EXPECT_EQ(t->GetModulo(), 300.0);
    EXPECT_EQ(t->GetOpening(), 0.4);
    EXPECT_EQ(dynamic_cast<CMvSensor*>(loaded.GetAt(3))->GetHeadLength(), 20.0);
    const auto* b = dynamic_cast<CMvDummyFzg*>(loaded.GetAt(4));
    EXPECT_EQ(b->GetUmrissNr(), 2);
    EXPECT_TRUE(b->GetModellUmriss());
    EXPECT_TRUE(b->GetUmriss() == body->GetUmriss());
}

TEST(CollisionObjects, BodyWithTooFewContourPointsKeepsItsBox)
{
    CMvDummyFzg body(nullptr, 0, "Fahrzeug  1");
    const CPath box = body.GetUmriss();
    body.BuildKontur({MvPoint{0, 0}, MvPoint{NAN, 1}, MvPoint{1, 1}});
    EXPECT_TRUE(body.GetUmriss() == box);
}
} // namespace
