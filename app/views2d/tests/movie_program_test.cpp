// The movie view in its frame on the headless desktop: the scene a new document gets, the time range, the time
// span of a vehicle, the play clock, and the vehicles moving along their path lines.
#include "movie_fixture.h"
#include "movie_peer.h"

#include "app/views2d/view3d_services.h"
#include "platform/kesmv/mv_brake_lights.h"
#include "platform/kesmv/mv_dxf.h"
#include "platform/kesmv/mv_flash_lights.h"
#include "platform/kesmv/mv_fzg_nr.h"
#include "platform/kesmv/mv_grid.h"
#include "platform/kesmv/mv_movie_root.h"
#include "platform/kesmv/mv_prt_opt_dlg.h"
#include "platform/kesmv/mv_wheel.h"

#include "testing/desktop/view_program.h"
#include <cmath>
#include <numbers>
#include <string>

namespace MovieTest
{
using TestSupport::CCaseDoc;
IMPLEMENT_DYNCREATE(CMovieDoc, CCaseDoc)

BOOL CMovieApp::InitInstance()
{
    return TestSupport::StartViewProgram(*this, IDR_MOVIE_FRAME, RUNTIME_CLASS(CMovieDoc), CMovieFrame::GetThisClass(),
                                         CMovieView::GetThisClass(), new TestSupport::CCaseMain);
}

void GiveStraightRun(CKesData& data, int n, double kmh, double duration, double offset)
{
    CWegZeitDat& wz = data.WZDat(n);
    wz.Loeschen();
    wz.SetPhase(0, 1, kmh, 0.0, duration);
    data.UPa(n).mEin = 1;
    data.UPa(n).mSichtbar = 1;
    data.UPa(n).mZeitOffset = offset;
}

void GiveTwoStraightRuns(CKesData& data)
{
    GiveStraightRun(data, 0, 36.0, 3.0);
    GiveStraightRun(data, 1, 54.0, 2.0, -0.5);
}

void MovieProgram::SetUp()
{
    TestSupport::UseProgramSettings(IDR_MOVIE_FRAME, "Movie\nKesvol\nKestrova\n\n\nKestro.Gutachte\nKesvol Gutachten");
    KesCfg.mAutoRepeat = false;
    KesCfg.mStopinNull = false;
    KesCfg.mTimeScale1 = 1.0;
    KesCfg.mTimeScale2 = 1.0;
    TestSupport::TurnClockWhileBusy(&mClock, kTurnMs);
    mApp = std::make_unique<CMovieApp>();
    ASSERT_TRUE(mApp->InitInstance());
}

void MovieProgram::OpenDocument()
{
    mFrame = DYNAMIC_DOWNCAST(CMovieFrame, TestSupport::OpenNewCase(*mApp, mSetup));
    ASSERT_NE(mFrame, nullptr);
    mView = mFrame->GetMovieView();
    ASSERT_NE(mView, nullptr);
    mDoc = static_cast<CMovieDoc*>(mView->GetDocument());
}

void MovieProgram::OpenCrossingRuns(const std::function<void(CKesData&)>& more, bool layLines)
{
    Open(
        [more](CKesData& data)
        {
            GiveStraightRun(data, 0, 36.0, 3.0);
            GiveStraightRun(data, 1, 18.0, 3.0);
            more(data);
        });
    if (!layLines || mView == nullptr)
    {
        return;
    }
    LayPath(0, {-3000, 0}, {0, 0});
    LayPath(1, {0, -2500}, {0, -1000});
}

void MovieProgram::LayPath(int n, MvPoint from, MvPoint to)
{
    CPath path;
    path.MoveTo(from.x, from.y);
    path.LineTo(to.x, to.y);
    mView->GetFahrlinie(n)->SetPath(path);
}

void MovieProgram::TearDown()
{
    TestSupport::EndProgram(mApp, mDoc);
    View3D::SetObserver(nullptr);
}
} // namespace MovieTest

namespace
{
using namespace MovieTest;

int CountOf(const CMvList& list, const CRuntimeClass* cls)
{
    int count = 0;
    int pos = 0;
    while (list.GetNextKindOf(pos, cls))
    {
        ++count;
    }
    return count;
}

TEST_F(MovieProgram, NewSceneHoldsTheTabledObjectsWithTheirIdsAndNames)
{
    Open([](CKesData&) {});
    const CMvList& list = mDoc->mMovie;
    EXPECT_EQ(CountOf(list, RUNTIME_CLASS(CMvGrid)), 1);
    EXPECT_EQ(CountOf(list, RUNTIME_CLASS(CFahrlinie)), 16);
    EXPECT_EQ(CountOf(list, RUNTIME_CLASS(CMvFzg)), 16);
    EXPECT_EQ(CountOf(list, RUNTIME_CLASS(CMvFzgNr)), 16);
    EXPECT_EQ(CountOf(list, RUNTIME_CLASS(CMvWheel)), 160);
    EXPECT_EQ(CountOf(list, RUNTIME_CLASS(CMvBrakeLights)), 16);
    EXPECT_EQ(CountOf(list, RUNTIME_CLASS(CMvFlashLights)), 32);
    EXPECT_EQ(list.GetCount(), 1 + 16 * (1 + 1 + 1 + 10 + 1 + 2));
    ASSERT_NE(list.GetRoot(), nullptr);
    EXPECT_EQ(std::string(list.GetRoot()->GetName()), "Movieablauf (Einstellungen)");
    EXPECT_TRUE(list.GetRoot()->IsKindOf(RUNTIME_CLASS(CMvMovieRoot)));
    EXPECT_EQ(std::string(list.FindByObjId(110)->GetName()), "Hintergrund");

    const struct
    {
        const char* what;
        int id;
        const char* name;
    } rows[] = {
        {"vehicle 1", 1000, "Fahrzeug  1"},
        {"vehicle 9 keeps two blanks", 1008, "Fahrzeug  9"},
        {"vehicle 10 has one blank", 1009, "Fahrzeug 10"},
        {"path line 1", 1800, "Fahrlinie  1"},
        {"path line 16", 1815, "Fahrlinie 16"},
        {"label of vehicle 8", 1057, "FzgNr"},
        {"label of vehicle 9", 4008, "FzgNr"},
        {"label of vehicle 10", 4009, "FzgNr"},
        {"wheel 1 of vehicle 1", 1061, "Reifen 1 (hinten links)"},
        {"wheel 3 of vehicle 1", 1063, "Reifen 1 (vorne rechts)"},
        {"wheel 0 of vehicle 9", 4020, "Reifen 9 (vorne links)"},
        {"wheel 9 of vehicle 16", 4306 + 90, "Reifen 16 (4. Achse rechts)"},
        {"brake lights of vehicle 3", 4402, "Bremslichter Fzg 3"},
        {"right indicator of vehicle 2", 4503, "Blinker Fzg 2 (rechts)"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        const CMvObject* obj = list.FindByObjId(row.id);
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(std::string(obj->GetName()), row.name);
    }
    // The tree: grid, path line, vehicle, then the vehicle's parts.
    CMvObject* fzg = list.FindByObjId(1003);
    EXPECT_EQ(fzg->GetParent(), list.FindByObjId(1803));
    EXPECT_EQ(list.FindByObjId(1803)->GetParent(), list.FindByObjId(110));
    EXPECT_EQ(list.FindByObjId(1053)->GetParent(), fzg);
    EXPECT_EQ(list.FindByObjId(4403)->GetParent(), fzg);
    EXPECT_EQ(list.FindByObjId(CMovieView::GetVehiclePartItemId(3, 7))->GetParent(), fzg);
    // The number label is locked and fixed to its vehicle, yet drawn.
    const CMvObject* label = list.FindByObjId(1053);
    EXPECT_TRUE(label->HasWorkMode(CMvObject::WorkModeNoMove | CMvObject::WorkModeNoSelect));
    EXPECT_TRUE(label->IsVisible());
    EXPECT_EQ(CMovieView::FindDiagramObject(mView, 4), nullptr);
}

TEST_F(MovieProgram, RebuildingALoadedSceneCreatesNothingAndDropsAWheelHeldTwice)
{
    Open([](CKesData&) {});
    CMvList& list = mDoc->mMovie;
    const int before = list.GetCount();
    mView->InitObjects(0);
    EXPECT_EQ(list.GetCount(), before);

    auto* twice = new CMvWheel(&Data(), 4, 2, "Reifen 5 (hinten rechts)");
    twice->SetObjId(99999);
    twice->SetParent(mView->GetFzg(4));
    list.Add(twice);
    mView->InitObjects(0);
    EXPECT_EQ(list.GetCount(), before);
    EXPECT_EQ(list.FindByObjId(99999), nullptr);
    EXPECT_NE(list.FindByObjId(CMovieView::GetVehiclePartItemId(4, 2)), nullptr);
}

// Objects the user deletes leave the view's slots: the movie moves on and the reactions to changed data skip them.
TEST_F(MovieProgram, ObjectsDeletedFromTheSceneLeaveTheViewsSlots)
{
    Open(
        [](CKesData& data)
        {
            for (int n = 0; n < 4; ++n)
            {
                GiveStraightRun(data, n, 36.0, 3.0);
            }
        });
    ASSERT_TRUE(mView->DeleteRequest(mView->GetReifen(0, 0)));
    ASSERT_TRUE(mView->DeleteRequest(mView->GetFzg(1)));
    ASSERT_TRUE(mView->DeleteRequest(mView->GetFahrlinie(2)));
    ASSERT_TRUE(mView->DeleteRequest(mView->GetBremslichter(3)));
    ASSERT_TRUE(mView->DeleteRequest(mView->GetBlinker(3, 1)));
    EXPECT_EQ(mView->GetReifen(0, 0), nullptr);
    EXPECT_NE(mView->GetReifen(0, 1), nullptr);
    EXPECT_EQ(mView->GetFzg(1), nullptr);
    EXPECT_EQ(mView->GetFahrlinie(2), nullptr);
    EXPECT_EQ(mView->GetBremslichter(3), nullptr);
    EXPECT_EQ(mView->GetBlinker(3, 1), nullptr);
    EXPECT_NE(mView->GetBlinker(3, 0), nullptr);
    // Vehicle 0 keeps playing with a wheel less; the others' data changes find no object.
    Data().UPa(1).mEin = 1;
    Data().UPa(2).mEin = 1;
    for (double t : {2.0, 1.0, 0.0})
    {
        mView->SetMovieTime(t, 1);
    }
    mView->ComputeTimeRange();
    mView->GlobalUPaChanged(-1);
    mView->OnGlobalGeoDatChanged(-1, false);
    for (int n = 0; n < 4; ++n)
    {
        mView->GlobalWZDatChanged(n);
        mView->OnGlobalGeoDatChanged(n, true);
    }
    EXPECT_DOUBLE_EQ(mView->GetTime(), 0.0);

    // Rebuilding the scene gives vehicle 1 a new vehicle on its old path line, with its old label, wheels and
    // lights: every id stays unique.
    mView->InitObjects(0);
    CMvFzg* fzg = mView->GetFzg(1);
    ASSERT_NE(fzg, nullptr);
    EXPECT_EQ(fzg->GetParent(), mView->GetFahrlinie(1));
    const auto countOf = [&](int id)
    {
        int count = 0;
        for (int i = 0; i < mDoc->mMovie.GetCount(); ++i)
        {
            count += mDoc->mMovie.GetAt(i)->GetObjId() == id ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(countOf(1001), 1);
    EXPECT_EQ(countOf(1801), 1);
    EXPECT_EQ(mView->GetFahrlinie(1)->GetParent(), mView->GetGrid());
    for (int id : {1051, CMovieView::GetVehiclePartItemId(1, 3), 4401, 4502, 4503})
    {
        SCOPED_TRACE(id);
        EXPECT_EQ(countOf(id), 1);
        EXPECT_EQ(mDoc->mMovie.FindByObjId(id)->GetParent(), fzg);
    }
    EXPECT_NE(mView->GetReifen(0, 0), nullptr);
    EXPECT_NE(mView->GetBremslichter(3), nullptr);
}

TEST_F(MovieProgram, TimeRangeFollowsTheVehiclesAndAlwaysHoldsZero)
{
    Open(GiveTwoStraightRuns);
    EXPECT_DOUBLE_EQ(Data().m_Koord.GetStartTime(), 3.0);
    EXPECT_DOUBLE_EQ(Data().m_Koord.GetEndTime(), -0.5);
    mView->ComputeTimeRange();
    EXPECT_DOUBLE_EQ(mView->GetTimeMax(), 3.0);
    EXPECT_EQ(mFrame->GetSlider()->GetRangeMax(), 3500);

    // With every vehicle hidden the range is 0 and the time 0.
    for (int n = 0; n < CMovieView::kFzg; ++n)
    {
        mView->GetFzg(n)->SetVisible(0);
    }
    mView->ComputeTimeRange();
    EXPECT_EQ(mFrame->GetSlider()->GetRangeMax(), 0);
    EXPECT_DOUBLE_EQ(mView->GetTime(), 0.0);
}

// Of a case's sixteen vehicles only those with path-time data are drawn (with their numbers and in the printed legend):
// a new case's vehicles would lie on each other with their numbers overprinted.
TEST_F(MovieProgram, OnlyVehiclesWithDataAreDrawn)
{
    Open([](CKesData& data) { GiveStraightRun(data, 1, 36.0, 3.0); });
    mView->SetMovieTime(1.0, 1);
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        SCOPED_TRACE(n);
        ASSERT_NE(mView->GetFzg(n), nullptr);
        EXPECT_EQ(Data().UPa(n).mEin, 1) << "every vehicle takes part";
        EXPECT_EQ(mView->GetFzg(n)->IsVisible(), n == 1);
    }
}

TEST_F(MovieProgram, TimeSpanShowsAVehicleOnlyWithinItsData)
{
    // Data from 0.2 to 3.0 s: one phase of 2.8 s put 0.2 s into the past.
    const struct
    {
        const char* what;
        double kmh; // speed at the vehicle's last moment: 0 means it ends standing
        double t;
        bool visible;
    } rows[] = {
        {"before its data", 30.0, 3.5, false},
        {"inside its data", 30.0, 1.0, true},
        {"on its first moment", 30.0, 3.0, true},
        {"after its last moment", 30.0, 0.1, false},
        {"after its last moment, standing", 0.0, 0.1, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        Open(
            [&](CKesData& data)
            {
                GiveStraightRun(data, 2, 30.0, 2.8, 0.2);
                data.WZDat(2).SetPhase(0, 1, row.kmh, row.kmh > 0 ? 0.0 : 3.0, 2.8);
                data.UPa(2).mZeitspanne = 1;
            });
        mView->SetMovieTime(row.t, 1);
        EXPECT_EQ(mView->GetFzg(2)->IsVisible(), row.visible);
        CloseDocument();
    }
}

// The lie of a vehicle follows the drawing it shows once its drawing switch is set or its first two wheels are
// hidden: lying on the named side with its second drawing (a two-wheeler by 0.8 of a right angle), upright with
// its first; the wheels go with the second drawing.
TEST_F(MovieProgram, TiltAndWheelsFollowTheDrawingTheVehicleShows)
{
    Open([](CKesData& data) { GiveStraightRun(data, 0, 36.0, 3.0); });
    constexpr double kEarlier = 0.3; // the tilt before the time is set
    constexpr double kRight = std::numbers::pi / 2.0;
    enum Drawing
    {
        None,
        First,
        Second
    };
    const struct
    {
        const char* what;
        int schalter;
        int liegeSeite;
        bool zweirad;
        Drawing drawing;
        bool wheel1Hidden;
        double tilt;
        bool wheelsShown;
    } rows[] = {
        {"switch 0 with both first wheels: untouched", 0, 1, false, Second, false, kEarlier, true},
        {"second drawing on side 1", 1, 1, false, Second, false, -kRight, false},
        {"second drawing, two-wheeler on side 2", 1, 2, true, Second, false, 0.8 * kRight, false},
        {"second drawing, side 0", 1, 0, false, Second, false, 0.0, false},
        {"second drawing, other side value keeps the tilt", 1, 3, false, Second, false, kEarlier, false},
        {"switch 0 but wheel 1 hidden", 0, 2, false, Second, true, kRight, false},
        {"first drawing stands upright", 1, 1, false, First, false, 0.0, true},
        {"no drawing, other side value", 1, 7, false, None, false, kEarlier, true},
    };
    const CString first = "/nonexistent/erste.dxf";
    const CString second = "/nonexistent/zweite.dxf";
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        CKfzDaten& kfz = Data().KfzDat(0);
        kfz.mZeichnungsSchalter = row.schalter;
        kfz.mLiegeSeite = row.liegeSeite;
        kfz.mFzgArt = row.zweirad ? CKfzDaten::Motorrad : CKfzDaten::Pkw;
        kfz.mDxfDatei = first;
        kfz.mDxfDatei2 = second;
        CMvFzg* fzg = mView->GetFzg(0);
        fzg->SetDxf(row.drawing == None ? nullptr
                                        : new CMvDxf(&Data(), "Zeichnung", row.drawing == First ? first : second));
        for (int w = 0; w < CMovieView::kWheels; ++w)
        {
            mView->GetReifen(0, w)->SetVisible(w == 1 && row.wheel1Hidden ? 0 : 1);
        }
        MovieViewPeer::Kippwinkel(*mView, 0) = kEarlier;
        mView->SetMovieTime(1.0, 0);
        EXPECT_DOUBLE_EQ(MovieViewPeer::Kippwinkel(*mView, 0), row.tilt);
        EXPECT_EQ(fzg->GetUmrissArt(), row.drawing == Second ? 2 : 1);
        for (int w : {0, 9})
        {
            EXPECT_EQ(mView->GetReifen(0, w)->IsVisible(), row.wheelsShown) << "wheel " << w;
        }
    }
}

// An older document's path object (id 1100 + n) becomes the path line; its phase-start node marks the node after
// it with the phase before the vehicle's first reversal, which then lies where that phase ends on the line. Nodes
// within 5 of the marked one are dropped, each counting the phase mark's y down by one.
TEST_F(MovieProgram, ConvertingAnOldPathMarksThePhaseBeforeTheFirstReversal)
{
    enum Run
    {
        Reverses,      // 10 m forward, then back
        ReversesLater, // forward twice, then standing
        NeverReverses, // forward only
        StandsAtFirst, // no distance in the first phase
        NoData,        // no path-time data
    };
    const struct
    {
        const char* what;
        Run run;
        int startNode; // the old object's phase-start node index
        int phase;     // the phase marked
        int fix;       // the fix location afterwards
    } rows[] = {
        {"reversal after phase 0", Reverses, 0, 0, 0},
        {"reversal after phase 1", ReversesLater, 0, 1, 0},
        {"no reversal", NeverReverses, 0, -1, 0},
        {"standing first", StandsAtFirst, 0, -1, 0},
        {"no data: fix location 0 with a phase-start node", NoData, 0, -1, 0},
        {"no phase-start node: nothing marked", NoData, -1, -1, 1},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        Open(
            [&](CKesData& data)
            {
                CWegZeitDat& wz = data.WZDat(1);
                wz.Loeschen();
                data.UPa(1).mEin = 1;
                switch (row.run)
                {
                case Reverses:
                    wz.SetPhase(0, 1, 36.0, 0.0, 1.0);
                    wz.SetPhase(1, 1, -18.0, 0.0, 1.0);
                    break;
                case ReversesLater:
                    wz.SetPhase(0, 1, 36.0, 0.0, 1.0);
                    wz.SetPhase(1, 1, 18.0, 0.0, 1.0);
                    wz.SetPhase(2, 1, 0.0, 0.0, 1.0);
                    break;
                case NeverReverses:
                    wz.SetPhase(0, 1, 36.0, 0.0, 1.0);
                    wz.SetPhase(1, 1, 18.0, 0.0, 1.0);
                    break;
                case StandsAtFirst:
                    wz.SetPhase(0, 1, 0.0, 0.0, 1.0);
                    wz.SetPhase(1, 1, 18.0, 0.0, 1.0);
                    break;
                case NoData:
                    break;
                }
            });
        // The path line the new scene made steps aside (another id), as in a document from before path lines.
        mView->GetFahrlinie(1)->SetObjId(9901);

        auto* old = new CFahrlinie(&Data(), 1, "Fahrweg 2");
        old->SetObjId(CMovieView::kLegacyPathBaseId + 1);
        CPath path;
        path.MoveTo(-3000, 0);                               // 0
        path.AddNode(CPath::Node{0, 10, CPath::PHASE_MARK}); // 1: m
        path.LineTo(-2500, 0);                               // 2: m + k, 500 away: kept
        path.LineTo(-2000, 0);                               // 3: m + k + 1, marked
        path.LineTo(-1997, 4);                               // 4: m + k + 2, 5 away: dropped
        path.LineTo(0, 0);                                   // 5
        old->SetPath(path);
        old->SetPhasenStartKnoten(row.startNode);
        mView->GetMvList()->Add(old);

        ASSERT_TRUE(mView->ConvertLegacyPath(1));
        CFahrlinie* line = mView->GetFahrlinie(1);
        ASSERT_NE(line, old);
        EXPECT_EQ(line->GetFixOrt(), row.fix);
        EXPECT_EQ(Data().UPa(1).mFixOrt, row.fix);
        EXPECT_TRUE(old->HasWorkMode(CMvObject::WorkModeHidden));
        const CPath& converted = line->GetPath();
        if (row.startNode < 0)
        {
            EXPECT_TRUE(converted == path) << "an old path without phase marking is taken as it is";
        }
        else
        {
            ASSERT_EQ(converted.GetNodeCount(), 5);
            EXPECT_EQ(converted.GetNode(1).y, 9.0) << "one drop";
            EXPECT_EQ(converted.GetNode(2).x, -2500.0);
            EXPECT_EQ(converted.GetNode(3).phase, row.phase);
            EXPECT_EQ(converted.GetNode(4).x, 0.0);
        }
        if (row.phase >= 0)
        {
            // The marked node lies where the vehicle stands at the end of its phase.
            const CWegZeitDat& wz = Data().WZDat(1);
            const MvPoint at = line->GetTransfAtWeg(line->WegAtTime(wz.mZeitPunkt[row.phase + 1])).GetOrigin();
            EXPECT_NEAR(converted.GetNode(3).x, at.x, 1e-9);
            EXPECT_NEAR(converted.GetNode(3).y, at.y, 1e-9);
            EXPECT_NE(converted.GetNode(3).x, -2000.0) << "moved";
        }
        CloseDocument();
    }
}

TEST_F(MovieProgram, SettingTheSameTimeAgainRefreshesNoObject)
{
    Open([](CKesData& data) { GiveStraightRun(data, 0, 36.0, 3.0); });
    mView->SetMovieTime(1.0, 0);
    CFahrlinie* line = mView->GetFahrlinie(0);
    line->GetPath().Clear();
    line->GetPath().MoveTo(-3000, 0);
    line->GetPath().LineTo(0, 0);
    const MvPoint before = mView->GetFzg(0)->GetOrigin();
    mView->SetMovieTime(1.0, 0);
    EXPECT_EQ(mView->GetFzg(0)->GetOrigin(), before);
    mView->SetMovieTime(1.5, 0);
    EXPECT_NE(mView->GetFzg(0)->GetOrigin(), before);
}

TEST_F(MovieProgram, PrintOptionsFollowTheMovieTime)
{
    Open([](CKesData& data) { GiveStraightRun(data, 0, 36.0, 3.0); });
    CMvPrtOptDlg options;
    mView->SetPrtOptDlg(&options);
    mView->SetPrinterScale(0.004);
    mView->SetMovieTime(1.0, 0);
    EXPECT_EQ(options.GetMassstabNenner(), 250);
    mView->SetPrinterScale(0.002);
    mView->SetMovieTime(1.0, 0);
    EXPECT_EQ(options.GetMassstabNenner(), 500) << "also when the time stays";
    mView->SetPrtOptDlg(nullptr);
}

TEST_F(MovieProgram, PlayClockCountsAcrossATickWrap)
{
    Open([](CKesData& data) { GiveStraightRun(data, 0, 36.0, 3.0); });
    mView->SetMovieTime(2.0, 0);
    const std::uint64_t wrap = 0x100000000ull;
    mClock.Get().Set(wrap - 200);
    mView->RestartPlayClock();
    mClock.Advance(500);
    ASSERT_LT(::GetTickCount(), 1000u);
    EXPECT_NEAR(mView->NextPlayTime(), 1.5, 1e-12);

    // Movie time per wall-clock time follows the two time-scale settings.
    KesCfg.mTimeScale1 = 1.0;
    KesCfg.mTimeScale2 = 4.0;
    mView->RestartPlayClock();
    mClock.Advance(1000);
    EXPECT_NEAR(mView->NextPlayTime(), 2.0 - 0.25, 1e-12);
}

TEST_F(MovieProgram, VehicleDrivesAlongItsPathLineToItsEnd)
{
    // 36 km/h for 3 s: 30 m; the line runs 30 m along x and ends at the origin.
    Open([](CKesData& data) { GiveStraightRun(data, 0, 36.0, 3.0); });
    CFahrlinie* line = mView->GetFahrlinie(0);
    CPath path;
    path.MoveTo(-3000, 0);
    path.LineTo(0, 0);
    line->SetPath(path);
    const struct
    {
        const char* what;
        double t;
        double x;
    } rows[] = {
        {"start", 3.0, -3000},
        {"half way", 1.5, -1500},
        {"last moment", 0.0, 0},
        {"beyond the data stays at the end", -1.0, 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        mView->SetMovieTime(row.t, 0);
        const MvPoint at = mView->GetFzg(0)->DirectWorldTransf(MvPoint{});
        EXPECT_NEAR(at.x, row.x, 1e-6);
        EXPECT_NEAR(at.y, 0.0, 1e-6);
    }
}
} // namespace
