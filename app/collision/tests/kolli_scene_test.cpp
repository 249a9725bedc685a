// The scene the collision view builds: its objects, their ids and names, the vehicles at their start, the wheels
// that exist, the course lines and the skid marks.
#include "kolli_fixture.h"

#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_dummy_fzg.h"
#include "platform/kesmv/mv_fzg_nr.h"
#include "platform/kesmv/mv_grid.h"
#include "platform/kesmv/mv_path_object.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_sensor.h"
#include "platform/kesmv/mv_tangente.h"
#include "platform/kesmv/mv_wheel.h"
#include "platform/kesxtra/kolli_dat.h"

#include <cmath>

namespace
{
using namespace KolliTest;

constexpr double kPi = 3.14159265358979323846;

TEST_F(KolliProgram, SceneHoldsEveryVehiclesObjectsUnderTheirIds)
{
    Open(GiveSideImpact);
    CMvList& list = mDoc->mKolli;
    auto* grid = DYNAMIC_DOWNCAST(CMvGrid, list.FindByObjId(CKolliView::kGridId));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(mView->GetGrid(), grid);
    const struct
    {
        const char* what;
        int id;
        const CRuntimeClass* cls;
        const char* name;
    } rows[] = {
        {"body of vehicle 1", 1000, RUNTIME_CLASS(CMvDummyFzg), "Fahrzeug  1"},
        {"body of vehicle 16", 1015, RUNTIME_CLASS(CMvDummyFzg), "Fahrzeug 16"},
        {"label of vehicle 8 (index 7)", 1057, RUNTIME_CLASS(CMvFzgNr), "FzgNr"},
        {"label of vehicle 9 (index 8)", 4008, RUNTIME_CLASS(CMvFzgNr), "FzgNr"},
        {"sensor of vehicle 3", 4542, RUNTIME_CLASS(CMvSensor), "Sensor Fzg 3"},
        {"course line of vehicle 2", 6001, RUNTIME_CLASS(CMvPoly), "Kursverfolgung 2"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        CMvObject* obj = list.FindByObjId(row.id);
        ASSERT_NE(obj, nullptr);
        EXPECT_TRUE(obj->IsKindOf(row.cls));
        EXPECT_STREQ(obj->GetName(), row.name);
    }
    EXPECT_STREQ(mView->GetAuslaufFzg(3)->GetName(), "Auslaufposition 4");
    EXPECT_STREQ(mView->GetRutschspur(4, 2)->GetName(), "Rutschspur 5");
    EXPECT_STREQ(mView->GetMvTangente()->GetName(), "Tangente");
    EXPECT_EQ(mView->GetMvTangente()->GetPaintAttr().GetFgRGBColor(), RGB(0, 0x80, 0));
    EXPECT_STREQ(CKolliView::WheelName(0, 0), "Reifen 1 (vorne links)");
    EXPECT_STREQ(CKolliView::WheelName(2, 12), "Reifen 3") << "a type outside 0 to 9 has no position text";
    EXPECT_EQ(mView->GetFzg(0)->GetPaintAttr().GetFgRGBColor(), Data().GetColor(CKolliView::kFzgColorIdx));
    // Only the two vehicles of the case take part; their bodies are shown.
    EXPECT_TRUE(mView->GetFzg(0)->IsVisible());
    EXPECT_TRUE(mView->GetFzg(1)->IsVisible());
    EXPECT_FALSE(mView->GetFzg(2)->IsVisible());
}

// A new case's vehicles have no data: none is drawn (with its number) and none takes part, and no tangent or friction
// cone stands for a collision between them; a vehicle given start values is drawn.
TEST_F(KolliProgram, ANewCaseShowsOnlyVehiclesWithData)
{
    Open([](CKesData&) {});
    for (int i = 0; i < 16; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_FALSE(mView->GetFzg(i)->IsVisible());
        EXPECT_FALSE(Kolli().m_bFzgAktiv[i]);
    }
    mView->UpdateOverlayVisibility(true);
    EXPECT_FALSE(mView->GetMvTangente()->IsVisible());

    Open([](CKesData& data) { GiveVehicle(data, 2, 5.0, 1.0, 90.0, 10.0); });
    EXPECT_TRUE(mView->GetFzg(2)->IsVisible());
    EXPECT_FALSE(mView->GetFzg(0)->IsVisible());
}

TEST_F(KolliProgram, BuildingAgainKeepsOneSetOfObjects)
{
    Open(GiveSideImpact);
    const int count = mDoc->mKolli.GetCount();
    // A loaded document may carry a second course line of a vehicle: the first one stays.
    auto* extra = new CMvPoly(&Data(), "Kursverfolgung 1");
    extra->SetObjId(CKolliView::kKursBaseId);
    mDoc->mKolli.Add(extra);
    CMvPoly* first = mView->GetKurs(0);
    mView->InitObjects(0);
    EXPECT_EQ(mDoc->mKolli.GetCount(), count);
    EXPECT_EQ(mView->GetKurs(0), first);
    // Told by id: a new object may take the memory of the removed one.
    int courseLines = 0;
    for (int i = 0; i < mDoc->mKolli.GetCount(); ++i)
    {
        courseLines += mDoc->mKolli.GetAt(i)->GetObjId() == CKolliView::kKursBaseId ? 1 : 0;
    }
    EXPECT_EQ(courseLines, 1);
}

TEST_F(KolliProgram, FixedObstacleNeedsAMassOf99999)
{
    const struct
    {
        const char* what;
        double mass;
        bool fixed;
    } rows[] = {{"99999 kg", 99999.0, true}, {"99998 kg", 99998.0, false}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        Open(
            [&](CKesData& data)
            {
                GiveSideImpact(data);
                CKfzDaten& obstacle = data.KfzDat(2);
                obstacle.mFzgArt = CKfzDaten::FestesHindernis;
                obstacle.mLeerMasse = row.mass;
                obstacle.mZuladung[0] = 0.0;
            });
        EXPECT_EQ(Kolli().m_bFestHindernis[2], row.fixed);
        CloseDocument();
    }
}

TEST_F(KolliProgram, BodiesStandAtTheirStartWithTheReferencePointOnTheStartValues)
{
    Open(GiveSideImpact);
    for (int n = 0; n < 2; ++n)
    {
        SCOPED_TRACE(n);
        const CMvDummyFzg* body = mView->GetFzg(n);
        const double heading = Data().mSimuBasis[CKesData::SimuGierWinkel][n] * kPi / 180.0;
        EXPECT_NEAR(body->GetRotation(), heading, 1e-12);
        // The reference point (the centre of gravity) seen from the body's middle, turned with the body.
        const MvPoint world = body->DirectWorldTransf(mView->GetRefOffset(n));
        EXPECT_NEAR(world.x, Data().mSimuBasis[CKesData::SimuX][n] * 100.0, 1e-9);
        EXPECT_NEAR(world.y, Data().mSimuBasis[CKesData::SimuY][n] * 100.0, 1e-9);
    }
    // The default car: 4.5 m long, front overhang 0.9 m, loaded centre of gravity 1.2 m behind the front axle,
    // so 0.15 m ahead of the body's middle.
    EXPECT_NEAR(mView->GetRefOffset(0).x, 15.0, 1e-9);
}

TEST_F(KolliProgram, WheelsExistByTheAxlesAndTurnWithTheirRecordAngles)
{
    const struct
    {
        const char* what;
        double thirdAxle;
        double extraPair;
        int visible;
    } rows[] = {
        {"two axles", 0.0, 0.0, 4},
        {"third axle", 1.3, 0.0, 6},
        {"extra pair and third axle", 1.3, 1.2, 8},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        Open(
            [&](CKesData& data)
            {
                GiveSideImpact(data);
                data.KfzDat(0).mAchsabstand3 = row.thirdAxle;
                data.KfzDat(0).mAchsabstand2 = row.extraPair;
            });
        mView->ShowWheels(0, true);
        int visible = 0;
        for (int t = 0; t < CKolliView::kRaeder; ++t)
        {
            visible += mView->GetRad(0, t)->IsVisible() ? 1 : 0;
        }
        EXPECT_EQ(visible, row.visible);
        SimFzgDaten& sim = Kolli().m_SimFzg[0];
        sim.mLenkWinkel[0] = 0.3;
        sim.mLenkWinkel[3] = -0.2;
        mView->SetWheelAngles(0);
        EXPECT_DOUBLE_EQ(mView->GetRad(0, 0)->GetRotation(), 0.3);
        EXPECT_DOUBLE_EQ(mView->GetRad(0, 3)->GetRotation(), -0.2);
        if (row.thirdAxle > 0.0)
        {
            EXPECT_DOUBLE_EQ(mView->GetRad(0, 8)->GetRotation(), 0.3) << "wheel 8 turns with the first angle";
            EXPECT_DOUBLE_EQ(mView->GetRad(0, 9)->GetRotation(), -0.2) << "wheel 9 turns with the fourth angle";
        }
        CloseDocument();
    }
}

TEST_F(KolliProgram, CourseLineWithoutAMovieDrivingLineRunsTenMetresStraight)
{
    Open(
        [](CKesData& data)
        {
            GiveSideImpact(data);
            data.KfzDat(0).mKursverfolgung = 1;
        });
    mView->ResetCourseLine(0, false);
    mView->BuildCourseLine(0);
    CMvPoly* line = mView->GetKurs(0);
    ASSERT_EQ(line->GetPointCount(), 4);
    EXPECT_EQ(line->GetPoint(3).x, 1000.0);
    EXPECT_EQ(line->GetPoint(3).y, 0.0);
    EXPECT_DOUBLE_EQ(mView->GetFzg(0)->GetRotation(), 0.0);
    EXPECT_TRUE(mView->m_Kurs.IsAktiv(0));

    // A query beside the line: the nearest point, the look-ahead point and the side (left of the line negative).
    CKolliDat::KursAbfrage& q = Kolli().m_Kurs[0];
    const MvPoint o = line->GetOrigin();
    q.Q = CDPoint((o.x + 300.0) / 100.0, (o.y + 50.0) / 100.0);
    q.R = CDPoint((o.x + 600.0) / 100.0, (o.y - 20.0) / 100.0);
    EXPECT_EQ(mView->SendMessage(UM_KOLLI_KURSPUNKT, 0, 0), 1);
    EXPECT_NEAR(q.M.x, (o.x + 300.0) / 100.0, 1e-9);
    EXPECT_NEAR(q.M.y, o.y / 100.0, 1e-9);
    EXPECT_NEAR(q.e, -50.0, 1e-9);
    EXPECT_NEAR(q.f, 20.0, 1e-9);
    // Beyond the line's end the query has no answer and leaves the outputs.
    q.Q = CDPoint((o.x + 2000.0) / 100.0, o.y / 100.0);
    EXPECT_EQ(mView->SendMessage(UM_KOLLI_KURSPUNKT, 0, 0), 0);
    EXPECT_NEAR(q.e, -50.0, 1e-9);
}

TEST_F(KolliProgram, SkidMarksGatherDuringASilentRunAndDrawAtOnceDuringPlay)
{
    Open(GiveSideImpact);
    mView->RestartSkidMarks();
    CMvPoly* spur = mView->GetRutschspur(0, 1);
    const MvPoint grid = mView->GetGrid()->GetOrigin();
    MvBremsSpurPunkt p{0, 1, 1.0, 2.0};
    // Silent: the first point starts a segment, the next ones wait in the spline until the run ends.
    mView->HandleBremsSpurPunkt(true, &p);
    p.x = 1.5;
    mView->HandleBremsSpurPunkt(true, &p);
    EXPECT_EQ(spur->GetPointCount(), 1);
    mView->FlushSkidMarkSplines();
    ASSERT_EQ(spur->GetPointCount(), 2);
    EXPECT_NEAR(spur->GetPoint(1).x, 150.0 - grid.x, 1e-9);
    // A lifted wheel ends the segment; while playing, points go straight into the line.
    mView->HandleBremsSpurPunkt(false, &p);
    mView->m_bRunning = true;
    p.x = 3.0;
    mView->HandleBremsSpurPunkt(true, &p);
    p.x = 3.5;
    mView->HandleBremsSpurPunkt(true, &p);
    mView->m_bRunning = false;
    EXPECT_EQ(spur->GetPointCount(), 4);
    EXPECT_EQ(spur->GetPath().GetNode(2).kind, CPath::MOVETO);
    // A vehicle that takes no part leaves no marks.
    MvBremsSpurPunkt other{5, 0, 1.0, 1.0};
    mView->HandleBremsSpurPunkt(true, &other);
    EXPECT_EQ(mView->GetRutschspur(5, 0)->GetPointCount(), 0);
    mView->RestartSkidMarks();
    EXPECT_EQ(spur->GetPointCount(), 0);
}

TEST_F(KolliProgram, SkidMarkSwitchIsSavedWithTheDocument)
{
    Open(GiveSideImpact);
    const int before = Data().m_bKolliSpuren;
    Data().SetModifiedFlag(FALSE);
    mView->SendMessage(WM_COMMAND, ID_KOLLI_RUTSCHSPUREN, 0);
    EXPECT_EQ(Data().m_bKolliSpuren, before ? 0 : 1);
    EXPECT_TRUE(Data().IsModified()) << "the document asks to be saved";
}

TEST_F(KolliProgram, MovieBackgroundObjectsAreTakenOverOnce)
{
    // The movie's grid holds a drawing marked as background and, under a hidden group that is not taken over, a
    // second one: the second waits for a parent that never comes and ends under the movie-objects node.
    constexpr DWORD kBackground = 0x100000;
    Open(
        [](CKesData& data)
        {
            GiveSideImpact(data);
            CMvList& movie = *data.mListen[0];
            auto* grid = new CMvGrid(&data, "Hintergrund");
            grid->SetObjId(110);
            grid->SetWorkMode(kBackground);
            auto* drawing = new CMvPathObject(&data, "Kreuzung");
            drawing->GetPath().MoveTo(-500, 0);
            drawing->GetPath().LineTo(500, 0);
            drawing->SetParent(grid);
            drawing->SetWorkMode(kBackground);
            auto* group = new CMvPathObject(&data, "Gruppe");
            group->SetParent(grid);
            group->SetVisible(FALSE);
            auto* inner = new CMvPathObject(&data, "Baum");
            inner->SetParent(group);
            inner->SetWorkMode(kBackground);
            for (CMvObject* obj : std::initializer_list<CMvObject*>{grid, drawing, group, inner})
            {
                movie.Add(obj);
            }
        });
    auto count = [&](const char* name)
    {
        int n = 0;
        for (int k = 0; k < mDoc->mKolli.GetCount(); ++k)
        {
            n += mDoc->mKolli.GetAt(k)->GetName() == name ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(count("Kreuzung"), 1);
    EXPECT_EQ(count("Gruppe"), 0) << "a hidden object is not taken over";
    EXPECT_EQ(count("Baum"), 1);
    EXPECT_EQ(mView->GetGrid()->GetObjId(), CKolliView::kGridId) << "the view keeps its own grid";
    mView->InitObjects(0);
    EXPECT_EQ(count("Kreuzung"), 1) << "building again replaces the copies";
    EXPECT_EQ(count("Baum"), 1);
}

TEST_F(KolliProgram, SurfacesOfTheSceneFillTheDocumentsGlobalMesh)
{
    // A surface drawn in the movie (taken over into the collision scene) with its friction, placed by its grid; one
    // of the collision scene without friction; a plain line that is no surface.
    constexpr DWORD kBackground = 0x100000;
    auto square = [](CMvPoly& poly, double x0, double y0, double side)
    {
        poly.AppendPoints({{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}});
        poly.ClosePoly(nullptr, 0);
    };
    Open(
        [&](CKesData& data)
        {
            GiveSideImpact(data);
            ASSERT_EQ(data.mGesMesh.GetSubMeshCount(), 0);
            CMvList& movie = *data.mListen[0];
            auto* grid = new CMvGrid(&data, "Hintergrund");
            grid->SetObjId(110);
            grid->SetWorkMode(kBackground);
            grid->SetOrigin(MvPoint{1000, 0});
            auto* ice = new CMvPoly(&data, "Glatteis");
            ice->SetObjId(4711);
            square(*ice, 0, 0, 500);
            ice->SetSurface(true);
            ice->SetFriction(0.15);
            ice->SetParent(grid);
            ice->SetWorkMode(kBackground);
            movie.Add(grid);
            movie.Add(ice);
            CMvList& kolli = *data.mListen[CKolliView::kKolliListe];
            auto* gravel = new CMvPoly(&data, "Schotter");
            gravel->SetObjId(4712);
            square(*gravel, -800, -300, 200);
            gravel->SetSurface(true);
            kolli.Add(gravel);
            auto* line = new CMvPoly(&data, "Linie");
            line->SetObjId(4713);
            square(*line, -5000, -5000, 100);
            kolli.Add(line);
        });
    const CGesMesh& mesh = Data().mGesMesh;
    ASSERT_EQ(mesh.GetSubMeshCount(), 2) << "a document without surfaces gets one sub-mesh per surface";
    ASSERT_NE(mesh.FindSubMesh(4711), nullptr);
    EXPECT_DOUBLE_EQ(mesh.FindSubMesh(4711)->mFriction, 0.15);
    ASSERT_NE(mesh.FindSubMesh(4712), nullptr);
    EXPECT_DOUBLE_EQ(mesh.FindSubMesh(4712)->mFriction, -1.0) << "no friction given";
    EXPECT_EQ(mesh.FindSubMesh(4713), nullptr) << "a line that is no surface";
    EXPECT_DOUBLE_EQ(mesh.GetFriction(1250, 250), 0.15) << "the outline lies where the grid places it";
    EXPECT_DOUBLE_EQ(mesh.GetFriction(250, 250), -1.0);
    const CGesMesh::Bounds& b = mesh.GetBounds();
    ASSERT_TRUE(b.mValid);
    EXPECT_DOUBLE_EQ(b.mMinX, -800);
    EXPECT_DOUBLE_EQ(b.mMinY, -300);
    EXPECT_DOUBLE_EQ(b.mMaxX, 1500);
    EXPECT_DOUBLE_EQ(b.mMaxY, 500);

    // Building again with a friction now given replaces the sub-mesh.
    for (int k = 0; k < mDoc->mKolli.GetCount(); ++k)
    {
        if (auto* poly = DYNAMIC_DOWNCAST(CMvPoly, mDoc->mKolli.GetAt(k)); poly && poly->GetObjId() == 4712)
        {
            poly->SetFriction(0.55);
        }
    }
    mView->InitObjects(0);
    EXPECT_EQ(mesh.GetSubMeshCount(), 2);
    EXPECT_DOUBLE_EQ(mesh.FindSubMesh(4712)->mFriction, 0.55);
    EXPECT_DOUBLE_EQ(mesh.FindSubMesh(4711)->mFriction, 0.15);

    // A surface deleted from the movie and one that is a surface no more leave the mesh with the next building: no
    // friction of a surface the scene no longer has stays at its place.
    CMvList& movie = *Data().mListen[0];
    CMvObject* ice = movie.FindByObjId(4711);
    ASSERT_NE(ice, nullptr);
    ASSERT_TRUE(movie.OwnsObjects());
    ASSERT_TRUE(movie.Remove(ice, true));
    for (int k = 0; k < mDoc->mKolli.GetCount(); ++k)
    {
        if (auto* poly = DYNAMIC_DOWNCAST(CMvPoly, mDoc->mKolli.GetAt(k)); poly && poly->GetObjId() == 4712)
        {
            poly->SetSurface(false);
        }
    }
    mView->InitObjects(0);
    EXPECT_EQ(mesh.GetSubMeshCount(), 0);
    EXPECT_DOUBLE_EQ(mesh.GetFriction(1250, 250), -1.0);
    EXPECT_FALSE(mesh.GetBounds().mValid);
}
} // namespace
