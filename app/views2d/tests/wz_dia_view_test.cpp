// Construction of the path-time diagram, its curves and their placement, and the navigation of its range.
#include "wz_dia_fixture.h"

#include "app/views2d/wz_ampel.h"
#include "app/views2d/wz_axis.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/kesmv/mv_curve.h"
#include "platform/kesmv/mv_fzg_nr.h"
#include "platform/kesmv/mv_label.h"
#include "platform/kesmv/mv_ruler.h"
#include "platform/win32/win_timer.h"
#include "testing/desktop/questions.h"
#include "testing/desktop/stored_bytes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <set>
#include <vector>

namespace
{
using namespace DiaTest;

struct Snapshot
{
    int tag;
    const CRuntimeClass* cls;
    double left, top, right, bottom;
    bool operator==(const Snapshot&) const = default;
};

std::vector<Snapshot> TaggedObjects(const CMvList& list)
{
    std::vector<Snapshot> out;
    for (int i = 0; i < list.GetCount(); ++i)
    {
        const CMvObject* o = list.GetAt(i);
        Snapshot s{o->GetObjId(), o->GetRuntimeClass(), 0, 0, 0, 0};
        if (const auto* r = dynamic_cast<const CMvRectangle*>(o))
        {
            s.left = r->GetLeft(), s.top = r->GetTop(), s.right = r->GetRight(), s.bottom = r->GetBottom();
        }
        out.push_back(s);
    }
    return out;
}

using DiaConstruction = DiaFixture;

TEST_F(DiaConstruction, NewDiagramHasItsObjectsTaggedAndPlaced)
{
    KesCfg.mDiagrammFont.Empty();
    CWZDiaView& view = Open(CWZDiaView::kWegZeit);
    EXPECT_EQ(KesCfg.mDiagrammFont, CString(CWZDiaView::kDefaultFont)) << "the empty font is replaced and written back";
    EXPECT_EQ(view.GetTitel(), CString("WEG - ZEIT - DIAGRAMM"));

    const CMvList& list = mLists[CWZDiaView::kWegZeit];
    struct Row
    {
        const char* what;
        int tag;
        const CRuntimeClass* cls;
    };
    const Row rows[] = {
        {"grid", 110, RUNTIME_CLASS(CWZGrid)},         {"axes", 2060, RUNTIME_CLASS(CWZAxis)},
        {"ruler", 2070, RUNTIME_CLASS(CMvRuler)},      {"title", 2010, RUNTIME_CLASS(CMvLabel)},
        {"frame", 2020, RUNTIME_CLASS(CMvRectangle)},  {"report label", 2030, RUNTIME_CLASS(CMvLabel)},
        {"curve 1", 1000, RUNTIME_CLASS(CMvCurve)},    {"curve 16", 1015, RUNTIME_CLASS(CMvCurve)},
        {"number 1", 1050, RUNTIME_CLASS(CMvFzgNr)},   {"number 9", 4008, RUNTIME_CLASS(CMvFzgNr)},
        {"label 1", 2050, RUNTIME_CLASS(CMvFzgLabel)}, {"label 16", 5565, RUNTIME_CLASS(CMvFzgLabel)},
        {"light A", 2080, RUNTIME_CLASS(CWZAmpel)},    {"light J", 2089, RUNTIME_CLASS(CWZAmpel)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        const CMvObject* o = list.FindByObjId(row.tag);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->GetRuntimeClass(), row.cls);
    }
    const CMvFzgLabel* last = view.GetFzgLabel(15);
    EXPECT_DOUBLE_EQ(last->GetLeft(), 81.625);
    EXPECT_DOUBLE_EQ(last->GetRight(), 92.0);
    EXPECT_DOUBLE_EQ(last->GetTop(), 6.0);
    EXPECT_DOUBLE_EQ(last->GetBottom(), 3.0);
    EXPECT_EQ(view.GetAxes()->GetClipRect(), (CDRect{8, 22, 92, 90}));
    EXPECT_EQ(view.GetAxes()->GetLegendX(), CString("WEG [m]"));
    EXPECT_EQ(view.GetAxes()->GetLegendY(), CString("ZEIT [s]"));
    EXPECT_TRUE(view.IsRasterVisible()) << "a new diagram starts with grid lines";
    EXPECT_EQ(view.GetAmpel(1)->GetLeft(), 99.5) << "light B stands at the right edge";
    EXPECT_EQ(view.GetAmpel(1)->GetRight(), 97.5);
}

TEST_F(DiaConstruction, TakingOverRestoresTheSameSceneAndTheLightColumns)
{
    Open(CWZDiaView::kZeitGeschw);
    const CMvList& list = mLists[CWZDiaView::kZeitGeschw];
    const auto built = TaggedObjects(list);
    mView->GetAmpel(3)->MoveBy(MvPoint{40.0, 0.0}, mView.get());
    mView->GetGutachten()->SetText("Gutachten 12/26", true);
    EXPECT_EQ(mView->GetDruckFeldGutachten(), CString()) << "the view is not in a document: no view takes the text";
    mView.reset();

    // Stored and read back, then taken over by a new view.
    CMvList loaded(1);
    TestSupport::RoundTrip(mLists[CWZDiaView::kZeitGeschw], loaded);
    mLists[CWZDiaView::kZeitGeschw].RemoveAll();
    mData.mListen[CWZDiaView::kZeitGeschw] = &loaded;
    g_nNewDiaTyp = CWZDiaView::kZeitGeschw;
    mView = std::make_unique<CWZDiaView>();
    g_nNewDiaTyp = 0;
    mView->SetKesData(&mData);
    mView->InitialUpdate();
    EXPECT_EQ(TaggedObjects(loaded), built) << "same objects, tags, classes and rectangles";
    EXPECT_EQ(mView->GetAmpel(3)->GetOrigin(), MvPoint{}) << "a moved light is back in its column";
    EXPECT_EQ(mView->GetDruckFeldGutachten(), CString("Gutachten 12/26")) << "the report field comes from its label";
    EXPECT_EQ(mView->GetAxes()->GetRuntimeClass(), RUNTIME_CLASS(CWZAxis)) << "the axes keep their class in files";
}

// The range the axes dialog (or a pan, a zoom, a curve moved by hand) left is the range of the diagram when it is
// stored and opened again; a diagram that follows its curves still does.
TEST_F(DiaConstruction, ARangeSetByHandStaysWhenTheDiagramOpensAgain)
{
    struct Case
    {
        const char* what;
        bool automatic;
    };
    const Case cases[] = {{"a range set by hand", false}, {"a range that follows the curves", true}};
    const CDRect byHand{-20.0, 0.0, 150.0, 12.0};
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        GiveTwoPhases(0);
        Open(CWZDiaView::kWegZeit);
        mView->SetAutoScale(row.automatic);
        mView->GetAxes()->CalcBestSteps(byHand, 0);
        const CDRect set = mView->GetAxes()->GetRange();
        mView.reset();

        CMvList loaded(1);
        TestSupport::RoundTrip(mLists[CWZDiaView::kWegZeit], loaded);
        mLists[CWZDiaView::kWegZeit].RemoveAll();
        mData.mListen[CWZDiaView::kWegZeit] = &loaded;
        g_nNewDiaTyp = CWZDiaView::kWegZeit;
        mView = std::make_unique<CWZDiaView>();
        g_nNewDiaTyp = 0;
        mView->SetKesData(&mData);
        mView->InitialUpdate();
        EXPECT_EQ(mView->GetAutoScale(), row.automatic);
        if (row.automatic)
        {
            // The curve spans 0 to 40 m and 0 to 3 s.
            EXPECT_LT(mView->GetAxes()->GetRange().right, 100.0) << "fitted to the curve again";
        }
        else
        {
            EXPECT_EQ(mView->GetAxes()->GetRange(), set);
        }
        mView.reset();
        mData.mListen[CWZDiaView::kWegZeit] = &mLists[CWZDiaView::kWegZeit];
    }
}

TEST_F(DiaConstruction, MissingReportLabelAndNumbersAreRebuilt)
{
    Open(CWZDiaView::kWegZeit);
    mView->SetDruckFeldGutachten("Akte 7");
    CMvList& list = mLists[CWZDiaView::kWegZeit];
    list.Remove(list.FindByObjId(2030), true);
    list.Remove(list.FindByObjId(1052), true);
    mView->InitObjects(0);
    ASSERT_NE(list.FindByObjId(2030), nullptr);
    EXPECT_EQ(mView->GetGutachten()->GetText(), CString("Akte 7"));
    EXPECT_NE(list.FindByObjId(1052), nullptr);
}

using DiaCurves = DiaFixture;

// Samples of a curve against s = s0 + v0 t + a t^2 / 2 of the phase they lie in.
TEST_F(DiaCurves, SamplesFollowThePhasesClosedForm)
{
    GiveTwoPhases(0);
    mData.UPa(0).mSichtbar = 1;
    CWZDiaView& view = Open(CWZDiaView::kWegZeit);
    const CMvCurve* curve = view.GetKurve(0);
    ASSERT_TRUE(curve->GetHasData());
    const CPath& path = curve->GetPath();
    // Start point, 20 samples of phase 0 (step 0.05 s), its end, the samples of phase 1 (step 0.1 s), its end.
    ASSERT_GE(path.GetNodeCount(), 1 + 20 + 1 + 20 + 1);
    EXPECT_EQ(path.GetNode(0).x, 0.0);
    EXPECT_EQ(path.GetNode(0).y, 0.0);
    EXPECT_NEAR(path.GetNode(20).y, 0.95, 1e-9) << "the 20th sample of the 1 s phase";
    EXPECT_NEAR(path.GetNode(21).y, 1.0, 1e-12) << "the phase's end point follows the 20 samples";
    EXPECT_NEAR(path.GetNode(23).y - path.GetNode(22).y, 0.1, 1e-9) << "a 2 s phase is sampled every 0.1 s";
    const double v0 = 10.0, a0 = 4.0;
    const double s1 = v0 * 1.0 + a0 / 2.0; // 12 m at the end of phase 0
    const double v1 = 14.0;                // 50.4 km/h
    for (int i = 1; i < path.GetNodeCount(); ++i)
    {
        const double t = path.GetNode(i).y;
        const double expected = t <= 1.0 ? v0 * t + a0 * t * t / 2.0 : s1 + v1 * (t - 1.0);
        SCOPED_TRACE(t);
        EXPECT_NEAR(path.GetNode(i).x, expected, 1e-9);
    }
    ASSERT_EQ(curve->GetMarks().size(), 3u);
    EXPECT_EQ(curve->GetMarks()[0].phase, 0) << "the start is marked with kind 0";
    EXPECT_EQ(curve->GetMarks()[1].phase, 1);
    EXPECT_EQ(curve->GetMarks()[2].phase, 2);
    EXPECT_NEAR(curve->GetMarks()[2].pt.x, s1 + 2.0 * v1, 1e-9);
    EXPECT_NEAR(curve->GetMarks()[2].pt.y, 3.0, 1e-12);
}

TEST_F(DiaCurves, PointMappingAndEmptyFirstPhase)
{
    CWegZeitDat& wz = mData.WZDat(2);
    wz.SetPhase(0, 3, 0.0, 0.0, 0.0);
    wz.SetPhase(1, 2, 36.0, 0.0, 2.0);
    CWZDiaView& view = Open(CWZDiaView::kZeitGeschw);
    const CMvCurve* curve = view.GetKurve(2);
    ASSERT_TRUE(curve->GetHasData());
    // A zero phase adds its start mark and one sample, but no end point: the curve goes on with phase 1.
    ASSERT_EQ(curve->GetMarks().size(), 2u);
    const CPath& path = curve->GetPath();
    EXPECT_EQ(path.GetNode(2).x, 0.0) << "time on x";
    EXPECT_NEAR(path.GetNode(2).y, 36.0, 1e-9) << "speed on y, km/h";
    EXPECT_NEAR(path.GetNode(path.GetNodeCount() - 1).x, 2.0, 1e-12);
}

// Data that start at a time and path of their own give the same curve: it counts both from the start of phase 0.
TEST_F(DiaCurves, CurveCountsFromTheStartOfItsData)
{
    GiveTwoPhases(0);
    GiveTwoPhases(1);
    CWegZeitDat& shifted = mData.WZDat(1);
    shifted.mStartZeit = 2.0;
    shifted.mStartWeg = 10.0;
    shifted.BerechneSummen();
    GiveTwoPhases(2);
    mData.WZDat(2).mStartWeg = 10.0;
    mData.WZDat(2).BerechneSummen();
    CWZDiaView& view = Open(CWZDiaView::kWegZeit);
    const CMvCurve* reference = view.GetKurve(0);
    const CMvCurve* curve = view.GetKurve(1);
    ASSERT_EQ(curve->GetPath().GetNodeCount(), reference->GetPath().GetNodeCount());
    for (int i = 0; i < reference->GetPath().GetNodeCount(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR(curve->GetPath().GetNode(i).x, reference->GetPath().GetNode(i).x, 1e-9);
        EXPECT_NEAR(curve->GetPath().GetNode(i).y, reference->GetPath().GetNode(i).y, 1e-9);
    }
    ASSERT_EQ(curve->GetMarks().size(), reference->GetMarks().size());
    for (size_t i = 0; i < reference->GetMarks().size(); ++i)
    {
        EXPECT_NEAR(curve->GetMarks()[i].pt.x, reference->GetMarks()[i].pt.x, 1e-9) << "mark " << i;
    }

    // Shifted to the zero point at 1 s, the curve of data from 10 m has its point of that moment (the end of phase 0)
    // at 0, 0.
    mData.m_dAktZeit = 1.0;
    mData.WZDat(2).CalcWZPos(mData, 2);
    view.OnKurvenNullpunkt();
    const CMvCurve* fromTen = view.GetKurve(2);
    const MvPoint atZero = fromTen->GetTransf().DirectTransf(fromTen->GetMarks()[1].pt);
    EXPECT_NEAR(atZero.x, 0.0, 1e-9);
    EXPECT_NEAR(atZero.y, 0.0, 1e-9);
}

// Durations from a damaged or hand-made document: the curve is built in bounded time, every point is finite, and a
// negative duration counts as 0 as it does in the data.
TEST_F(DiaCurves, BrokenDurationsGiveABoundedFiniteCurve)
{
    struct Case
    {
        const char* name;
        double duration;
        double lastTime; // time of the last point, NaN: not checked
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"negative", -5.0, 1.0},
        {"very long", 1e12, 1e12 + 1.0},
        {"infinite", inf, nan},
        {"undefined", nan, nan},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CKesData data;
        CMvList list;
        data.mListen[CWZDiaView::kWegZeit] = &list;
        CWegZeitDat& wz = data.WZDat(0);
        wz.SetPhase(0, 1, 36.0, 0.0, c.duration);
        wz.SetPhase(1, 2, 36.0, 0.0, 1.0);
        g_nNewDiaTyp = CWZDiaView::kWegZeit;
        CWZDiaView view;
        g_nNewDiaTyp = 0;
        view.SetKesData(&data);
        view.SetClientSize(kWidth, kHeight);
        view.InitialUpdate();
        const CPath& path = view.GetKurve(0)->GetPath();
        ASSERT_GT(path.GetNodeCount(), 0);
        EXPECT_LE(path.GetNodeCount(), 2 * 10002 + 2);
        double lowest = 0.0;
        for (int i = 0; i < path.GetNodeCount(); ++i)
        {
            ASSERT_TRUE(std::isfinite(path.GetNode(i).x) && std::isfinite(path.GetNode(i).y)) << i;
            lowest = std::min(lowest, path.GetNode(i).y);
        }
        EXPECT_EQ(lowest, 0.0) << "no point before the start of the data";
        if (!std::isnan(c.lastTime))
        {
            EXPECT_NEAR(path.GetNode(path.GetNodeCount() - 1).y, c.lastTime, 1e-6);
        }
    }
}

TEST_F(DiaCurves, PlacementMirrorsAndIsStoredBack)
{
    GiveTwoPhases(0);
    CUBEParameter& upa = mData.UPa(0);
    upa.mLinksRechts = 5;
    upa.mWegOffset = 20.0;
    upa.mZeitOffset = 1.5;
    CWZDiaView& view = Open(CWZDiaView::kWegZeit);
    CMvCurve* curve = view.GetKurve(0);
    EXPECT_EQ(curve->GetTransf().GetScale(), (MvPoint{-1.0, 1.0})) << "any value but 1 draws to the left";
    EXPECT_EQ(curve->GetOrigin(), (MvPoint{-20.0, 1.5}));
    curve->SetOrigin(MvPoint{-30.0, 2.5});
    view.StoreCurvePlacement(0, 0);
    EXPECT_DOUBLE_EQ(upa.mWegOffset, 30.0);
    EXPECT_DOUBLE_EQ(upa.mZeitOffset, 2.5);
    EXPECT_EQ(upa.mLinksRechts, 0) << "the direction flag is normalised";

    CWZDiaView& speed = Open(CWZDiaView::kWegGeschw);
    CMvCurve* speedCurve = speed.GetKurve(0);
    speed.MoveObject(speedCurve, MvPoint{0.0, 0.0});
    speedCurve->SetOrigin(MvPoint{-40.0, 7.0});
    CWZDiaView::OnCurveMoved(&speed, speedCurve);
    EXPECT_EQ(speedCurve->GetOrigin().y, 0.0) << "a speed curve is put back on the speed axis";
    EXPECT_DOUBLE_EQ(upa.mWegOffset, 40.0);
    EXPECT_DOUBLE_EQ(upa.mZeitOffset, 2.5) << "only the distance shift is stored";
    EXPECT_FALSE(speed.GetAutoScale()) << "moving a curve by hand ends the automatic fitting";
}

TEST_F(DiaCurves, DraggingACurveStoresItsShiftInDataUnits)
{
    GiveTwoPhases(0);
    CWZDiaView& view = Open(CWZDiaView::kWegZeit);
    view.GetAxes()->CalcBestSteps(CDRect{0.0, 0.0, 84.0, 68.0}, 0.0);
    view.MapPageToDevice(kWidth, kHeight);
    view.GetAxes()->SetTransf(view.GetAxes()->RangeToClipTransf());
    mData.SetModifiedFlag(FALSE);
    // 10 pixels are 1 m and 7 pixels 1 s on this range; the drag fires the curve's moved event.
    EXPECT_TRUE(view.MoveObject(view.GetKurve(0), MvPoint{10.0, 7.0}));
    EXPECT_NEAR(mData.UPa(0).mWegOffset, 1.0, 1e-9);
    EXPECT_NEAR(mData.UPa(0).mZeitOffset, 1.0, 1e-9);
    EXPECT_TRUE(mData.IsModified()) << "the shift is saved with the document";
}

TEST_F(DiaCurves, ShiftingToTheZeroPointRaisesTheReferenceTime)
{
    GiveTwoPhases(0);
    GiveTwoPhases(1);
    mData.UPa(0).mZeitOffset = 3.0;
    mData.UPa(1).mZeitOffset = 5.0;
    mData.UPa(1).mWegOffset = 8.0;
    mData.m_dAktZeit = 4.0;
    CWZDiaView& view = Open(CWZDiaView::kWegZeit);
    mData.SetModifiedFlag(FALSE);
    view.OnKurvenNullpunkt();
    EXPECT_DOUBLE_EQ(mData.UPa(0).mZeitOffset, -1.0);
    EXPECT_DOUBLE_EQ(mData.UPa(1).mZeitOffset, 0.0);
    EXPECT_DOUBLE_EQ(mData.UPa(1).mWegOffset, 0.0);
    EXPECT_EQ(mData.m_dAktZeit, 0.0);
    EXPECT_TRUE(mData.IsModified()) << "the offsets are saved with the document";
    mData.SetModifiedFlag(FALSE);
    view.OnKurvenNullpunkt();
    EXPECT_FALSE(mData.IsModified()) << "already at the zero point: nothing changes";
}

TEST_F(DiaCurves, DeletingACurveHidesItAndSwitchesTheVehicleOff)
{
    GiveTwoPhases(0);
    CWZDiaView& view = Open(CWZDiaView::kWegZeit);
    CMvCurve* curve = view.GetKurve(0);
    ASSERT_TRUE(curve->IsVisible());
    mData.SetModifiedFlag(FALSE);
    EXPECT_TRUE(view.DeleteRequest(curve));
    EXPECT_TRUE(mLists[CWZDiaView::kWegZeit].Contains(curve)) << "the curve stays in the list";
    EXPECT_FALSE(curve->IsVisible());
    EXPECT_EQ(mData.UPa(0).mSichtbar, 0);
    EXPECT_EQ(mData.UPa(0).mEin, 0);
    EXPECT_TRUE(mData.IsModified()) << "the switches are saved with the document";
}

using DiaNavigation = DiaFixture;

TEST_F(DiaNavigation, ZoomStepsMoveEveryEdgeByOneTick)
{
    CWZDiaView& view = Open(CWZDiaView::kWegZeit);
    struct Row
    {
        const char* what;
        double factor;
        CDRect expected;
    };
    const Row rows[] = {
        {"in", 1.0, {10, 5, 90, 45}},
        {"in, large factor", 2.0, {10, 5, 90, 45}},
        {"out", 0.5, {-10, -5, 110, 55}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        view.GetAxes()->CalcBestSteps(CDRect{0, 0, 100, 50}, 0.0);
        view.GetAxes()->SetStep(10, 5);
        view.ExecZoom(row.factor, 0);
        EXPECT_EQ(view.GetAxes()->GetRange(), row.expected);
    }
}

TEST_F(DiaNavigation, AutomaticFittingFallsBackWithoutCurves)
{
    CWZDiaView& view = Open(CWZDiaView::kWegZeit);
    view.SetAutoScale(true);
    view.RepaintData(0, 0);
    EXPECT_EQ(view.GetAxes()->GetRange(), (CDRect{-10, -5, 10, 5})) << "no visible curve";

    GiveTwoPhases(0);
    mData.UPa(0).mZeitOffset = 1.0;
    view.GlobalWZDatChanged(-1);
    view.GlobalUPaChanged(0);
    view.SetKurvenfreierRand(0.1);
    view.RepaintData(0, 0);
    // The curve spans 0 to 40 m and 1 to 4 s; 10 % of each side is kept free.
    const CDRect r = view.GetAxes()->GetRange();
    EXPECT_NEAR(r.left, -4.0, 1e-9);
    EXPECT_NEAR(r.right, 44.0, 1e-9);
    EXPECT_NEAR(r.top, 0.7, 1e-9);
    EXPECT_NEAR(r.bottom, 4.3, 1e-9);
}

TEST_F(DiaNavigation, PanMovesTheRangeAgainstTheMouse)
{
    CWZDiaView& view = Open(CWZDiaView::kWegZeit);
    view.GetAxes()->CalcBestSteps(CDRect{0, 0, 84, 68}, 0.0);
    // The middle-button drag begins the pan; the next move is applied.
    view.OnMouseMove(MK_MBUTTON, CPoint(500, 300));
    EXPECT_EQ(view.GetAxes()->GetRange(), (CDRect{0, 0, 84, 68})) << "the first move only begins the pan";
    view.OnMouseMove(MK_MBUTTON, CPoint(510, 307));
    // The axes span 84 % of 1000 pixels for 84 m and 68 % of 700 pixels for 68 s: 10 px = 1 m, 7 px = 1 s.
    const CDRect r = view.GetAxes()->GetRange();
    EXPECT_NEAR(r.left, -1.0, 1e-9);
    EXPECT_NEAR(r.top, 1.0, 1e-9) << "dragging down shows later times (time grows upwards)";
    view.OnMouseMove(0, CPoint(510, 307));
}

// Outside a pan the diagram does what every scene view does with the mouse: dragging the rotation handle of the
// selected object turns it.
TEST_F(DiaNavigation, TheRotationHandleTurnsAnObject)
{
    CWZDiaView& view = Open(CWZDiaView::kWegZeit);
    auto* object = new CMvObject(&mData, "Objekt");
    ASSERT_TRUE(view.Add(object));
    view.Select(object);
    view.RepositionRotationHandle();
    MvPoint grip;
    ASSERT_TRUE(view.GetRotationHandle(grip));
    const MvPoint origin = object->DirectWorldTransf(MvPoint{});
    // The client pixel of a scene point: the view's mapping is affine.
    const MvPoint o = view.ClientToDoc(CPoint(0, 0));
    const MvPoint ex = view.ClientToDoc(CPoint(1000, 0));
    const MvPoint ey = view.ClientToDoc(CPoint(0, 1000));
    const auto pixel = [&](MvPoint p)
    {
        const double ax = (ex.x - o.x) / 1000.0;
        const double by = (ey.y - o.y) / 1000.0;
        return CPoint(static_cast<int>(std::lround((p.x - o.x) / ax)), static_cast<int>(std::lround((p.y - o.y) / by)));
    };
    const CPoint from = pixel(grip);
    const CPoint right = pixel(origin);
    const double before = object->GetWorldRotation();
    view.OnLButtonDown(MK_LBUTTON, from);
    view.OnMouseMove(MK_LBUTTON, CPoint(right.x + 100, right.y));
    EXPECT_GT(std::abs(std::remainder(object->GetWorldRotation() - before, 2 * std::numbers::pi)), 1.0)
        << "turned toward the mouse";
    view.OnLButtonUp(0, CPoint(right.x + 100, right.y));
}

TEST_F(DiaNavigation, RulerFollowsTheCurrentTime)
{
    CWZDiaView& view = Open(CWZDiaView::kWegZeit);
    mData.m_dAktZeit = 2.25;
    view.MoveRulerToTime();
    EXPECT_EQ(view.GetLineal()->GetOrigin().y, 2.25);
    CWZDiaView& speed = Open(CWZDiaView::kWegGeschw);
    speed.MoveRulerToTime();
    EXPECT_EQ(speed.GetLineal()->GetOrigin(), MvPoint{}) << "the path-speed diagram has no time axis";
}

// The document takes the start of its working time from the 32-bit tick count (at its opening and by its reset
// command), on a machine just started or up for longer than the count's 49.7 days.
TEST_F(DiaNavigation, WorkingTimeIsShownInWholeMinutes)
{
    struct Row
    {
        const char* what;
        std::uint64_t clockMs;
    };
    const Row rows[] = {
        {"just started", 5000},
        {"up for longer than the count", (std::uint64_t{1} << 32) + 5000},
        {"the count wraps within the minute", (std::uint64_t{1} << 32) - 30000},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        TestSupport::ScopedDesktopClock clock(row.clockMs);
        const CKesData opened;
        EXPECT_EQ(CWZDiaView::ArbeitszeitText(opened), CString("AZ:  0 min")) << "counted from the opening";
        mData.mArbeitszeit = 0;
        mData.mArbeitszeitStart = static_cast<double>(::GetTickCount());
        EXPECT_EQ(CWZDiaView::ArbeitszeitText(mData), CString("AZ:  0 min"));
        mData.mArbeitszeit = 179 * 60000 + 59999;
        EXPECT_EQ(CWZDiaView::ArbeitszeitText(mData), CString("AZ:  179 min"));
        clock.Advance(1);
        EXPECT_EQ(CWZDiaView::ArbeitszeitText(mData), CString("AZ:  180 min"));
        clock.Advance(60000);
        EXPECT_EQ(CWZDiaView::ArbeitszeitText(mData), CString("AZ:  181 min"));
    }
}

TEST(WZAxis, LabelsDistancesWithoutSignAndCouplesTheRaster)
{
    CWZGrid grid(nullptr, "Hintergrund");
    CWZAxis axes(nullptr, "Achsen");
    axes.SetParent(&grid);
    axes.SetObjId(CWZGrid::kAchseTag);
    axes.SetStep(2.5, 1.0);
    CString text;
    axes.FormatAxisCoordX(text, -12.5);
    EXPECT_EQ(text, CString("12.5"));
    axes.SetShowGitter(TRUE);
    EXPECT_TRUE(axes.GetShowGitter());
    grid.SetRasterFlag(0);
    EXPECT_FALSE(axes.GetShowGitter()) << "the grid's raster switched off by other means";
    EXPECT_EQ(grid.GetRasterDx(), 2.5);
    grid.SetRaster(4.0, 0.5);
    EXPECT_EQ(axes.GetStep(), (MvPoint{4.0, 0.5}));
    axes.Unlink();
    EXPECT_EQ(grid.GetRasterDy(), 0.0) << "without its axes the grid has no raster";
}
} // namespace
