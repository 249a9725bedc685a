// The commands and private messages of the movie view, sent the way the frame and the libraries send them.
#include "movie_fixture.h"
#include "movie_peer.h"

#include "app/dialogs/sicht_lin_dlg.h"
#include "app/views2d/fix_pt_select_dlg.h"
#include "app/views2d/movie_dialog_ids.h"
#include "platform/basilo/clipboard_bitmap.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/koord_dlg.h"
#include "platform/kesmv/mv_ampel.h"
#include "platform/kesmv/mv_bitmap.h"
#include "platform/kesmv/mv_draw_tool.h"
#include "platform/kesmv/mv_grid.h"
#include "platform/kesmv/mv_sicht_lin.h"
#include "platform/kesmv/mv_text.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/gdi_object.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/status_bar.h"
#include "platform/mfc/window_render.h"
#include "platform/plog/appender.h"
#include "platform/plog/logger.h"
#include "testing/scoped_environment.h"
#include "testing/temporary_folder.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace
{
using namespace MovieTest;

class MovieCommands : public MovieProgram
{
protected:
    void Command(UINT id) { mView->SendMessage(WM_COMMAND, id, 0); }
    CCmdUIState State(UINT id)
    {
        CCmdUIState state;
        state.m_nID = id;
        state.DoUpdate(mView, FALSE);
        return state;
    }
    // A straight line along x ending at the origin, as long as the vehicle's run.
    void StraightLine(int n, double lengthCm, double y = 0.0) { LayPath(n, {-lengthCm, y}, {0, y}); }
    std::string Text(UINT id) { return std::string(State(id).m_strText); }
};

// Records every log line while it lives, verbose ones included.
class LogLines
{
public:
    LogLines() : mSeverity(plog::Logger::Get().GetMaxSeverity())
    {
        plog::Logger::Get().SetMaxSeverity(plog::verbose);
        plog::Logger::Get().AddAppender(&mAppender);
    }
    ~LogLines()
    {
        plog::Logger::Get().RemoveAppender(&mAppender);
        plog::Logger::Get().SetMaxSeverity(mSeverity);
    }
    bool Has(const std::string& text) const
    {
        const std::vector<std::string> lines = mAppender.Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

private:
    plog::Severity mSeverity;
    plog::MemoryAppender mAppender;
};

TEST(MovieStatusPanes, ScaleTextFollowsThePrintScale)
{
    const struct
    {
        const char* what;
        double scale;
        const char* text;
    } rows[] = {
        {"1:250", 0.004, "Ma\xC3\x9Fstab:  1:250"},
        {"below 1:10 keeps a decimal", 0.5, "Ma\xC3\x9Fstab:  1:2.0"},
        {"one to one", 1.0, "Ma\xC3\x9Fstab:  1:1.0"},
        {"enlarged below 10", 3.0, "Ma\xC3\x9Fstab:  3.0:1"},
        {"enlarged 40 times", 40.0, "Ma\xC3\x9Fstab:     40:1"},
        {"enlargement rounds half away", 12.5, "Ma\xC3\x9Fstab:     13:1"},
        {"five digits", 0.0001, "Ma\xC3\x9Fstab:  1:10000"},
        {"seven digits", 1e-7, "Ma\xC3\x9Fstab:  1:10000000"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(std::string(CMovieView::MassstabText(row.scale)), row.text);
    }
}

TEST_F(MovieCommands, StatusPanesShowScaleLayerAndWorkingTime)
{
    Open([](CKesData&) {});
    mView->SetPrinterScale(0.004);
    EXPECT_EQ(Text(ID_INDICATOR_MASSSTAB), "Ma\xC3\x9Fstab:  1:250");

    Data().mAktiverLayer = -1;
    EXPECT_EQ(Text(ID_INDICATOR_LAYER), "aktiver Layer:  -");
    Data().mAktiverLayer = 3;
    EXPECT_EQ(Text(ID_INDICATOR_LAYER), "aktiver Layer:  3");

    // Five stored minutes and 2 min 59 s since the count started, across the tick counter's wrap.
    Data().mArbeitszeit = 5 * 60000;
    mClock.Get().Set(0x100000000ull - 1000);
    Data().mArbeitszeitStart = ::GetTickCount();
    mClock.Advance(179000);
    EXPECT_EQ(Text(ID_INDICATOR_ARBEITSZEIT), "AZ:  7 min");
}

TEST_F(MovieCommands, StatusBarGetsTheFivePanesOfTheView)
{
    Open([](CKesData&) {});
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(mFrame));
    mView->OnSetStatusBar(&bar);
    ASSERT_EQ(bar.GetCount(), 5);
    const UINT ids[] = {704, ID_SEPARATOR, 700, 709, 701};
    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(bar.GetItemID(i), ids[i]);
    }
    EXPECT_EQ(bar.GetPaneStyle(2), SBPS_STRETCH | SBPS_NOBORDERS);
    EXPECT_EQ(std::string(bar.GetPaneText(3)), "AS");
    EXPECT_EQ(std::string(bar.GetPaneText(0)), "x = 1234,45 m   y = 1234,45 m");
}

TEST_F(MovieCommands, F3CopiesTheVisibleVehiclesWhereTheyStand)
{
    Open(
        [](CKesData& data)
        {
            GiveStraightRun(data, 1, 36.0, 3.0);
            GiveStraightRun(data, 4, 18.0, 3.0);
        });
    StraightLine(1, 3000);
    StraightLine(4, 1500, -800);
    mView->GetFahrlinie(4)->SetRotation(0.5);
    mView->SetMovieTime(1.0, 0);
    for (int n = 0; n < CMovieView::kFzg; ++n)
    {
        mView->GetFzg(n)->SetVisible(n == 1 || n == 4);
    }
    const MvPoint where1 = mView->GetFzg(1)->DirectWorldTransf(MvPoint{});
    const MvPoint where4 = mView->GetFzg(4)->DirectWorldTransf(MvPoint{100, 0});
    const CMvTransf before4 = mView->GetFzg(4)->GetTransf();
    const int count = mDoc->mMovie.GetCount();

    LogLines log;
    Command(ID_FIXIEREN);
    EXPECT_TRUE(log.Has("User pressed F3 to copy all visible vehicles."));
    EXPECT_TRUE(log.Has("Visible vehicles were: 2; 5; "));

    // The vehicles stay on their path lines where they were.
    EXPECT_EQ(mView->GetFzg(4)->GetParent(), mView->GetFahrlinie(4));
    EXPECT_EQ(mView->GetFzg(4)->GetTransf().GetOrigin(), before4.GetOrigin());
    EXPECT_DOUBLE_EQ(mView->GetFzg(4)->GetTransf().GetRotation(), before4.GetRotation());
    // Each copy (with its wheels, lamps and label) lies under the background at the vehicle's place.
    EXPECT_EQ(mDoc->mMovie.GetCount(), count + 2 * (1 + 10 + 1 + 2 + 1));
    std::vector<CMvFzg*> copies;
    for (int i = count; i < mDoc->mMovie.GetCount(); ++i)
    {
        if (auto* fzg = DYNAMIC_DOWNCAST(CMvFzg, mDoc->mMovie.GetAt(i)))
        {
            copies.push_back(fzg);
        }
    }
    ASSERT_EQ(copies.size(), 2u);
    for (CMvFzg* copy : copies)
    {
        EXPECT_EQ(copy->GetParent(), mView->GetGrid());
        EXPECT_EQ(copy->GetObjId(), 0);
        EXPECT_EQ(copy->GetChildCount(), mView->GetFzg(1)->GetChildCount());
    }
    const MvPoint at1 = copies[0]->DirectWorldTransf(MvPoint{});
    const MvPoint at4 = copies[1]->DirectWorldTransf(MvPoint{100, 0});
    EXPECT_NEAR(at1.x, where1.x, 1e-9);
    EXPECT_NEAR(at1.y, where1.y, 1e-9);
    EXPECT_NEAR(at4.x, where4.x, 1e-9);
    EXPECT_NEAR(at4.y, where4.y, 1e-9);
    EXPECT_EQ(mDoc->mMovie.FindByObjId(1001), mView->GetFzg(1));
    EXPECT_EQ(mView->GetRotationHandleObj(), nullptr) << "two copies selected: no rotation handle";

    // A single copy is the single selection and gets the rotation handle.
    mView->GetFzg(1)->SetVisible(0);
    Command(ID_FIXIEREN);
    CMvObject* copy = mView->GetSingleSelection();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsKindOf(RUNTIME_CLASS(CMvFzg)));
    EXPECT_EQ(copy->GetObjId(), 0);
    EXPECT_EQ(mView->GetRotationHandleObj(), copy);
}

TEST_F(MovieCommands, F3WithoutBackgroundOnlyWarns)
{
    CMovieView bare;
    LogLines log;
    bare.OnFixieren();
    EXPECT_TRUE(log.Has("Background object was not found! No F3 copies will be made!"));
}

TEST_F(MovieCommands, SwitchingAVehicleOnAndOff)
{
    // Data from 0.2 to 3.0 s with the time-span switch set.
    const struct
    {
        const char* what;
        int on;   // "on" before the command
        double t; // movie time
        int onAfter;
        bool visible;
    } rows[] = {
        {"off goes on", 0, 1.0, 1, true},
        {"on goes off", 1, 1.0, 0, false},
        {"on outside the span stays hidden", 0, 3.5, 1, false},
        {"on after the span stays hidden", 0, 0.1, 1, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        Open(
            [&](CKesData& data)
            {
                GiveStraightRun(data, 2, 30.0, 2.8, 0.2);
                data.UPa(2).mZeitspanne = 1;
                data.UPa(2).mEin = row.on;
            });
        // A vehicle with a drawn path line: switching it redraws nothing that would mark the document by itself.
        StraightLine(2, 2500.0);
        mView->SetMovieTime(row.t, 1);
        Data().SetModifiedFlag(FALSE);
        Command(ID_FZG_EIN_AUS_FIRST + 2);
        EXPECT_EQ(Data().UPa(2).mEin, row.onAfter);
        EXPECT_EQ(mView->GetFzg(2)->IsVisible(), row.visible);
        EXPECT_TRUE(Data().IsModified()) << "the on switch is saved with the document";
        Data().SetModifiedFlag(FALSE);
        CloseDocument();
    }
}

// The texts on a vehicle: switched off, each keeps its ratio and the view's scale and leaves the selection;
// switched on again, each is marked to be restored and keeps what it stored.
TEST_F(MovieCommands, SwitchingAVehicleKeepsWhatItsTextsNeedToBeRestored)
{
    Open([](CKesData& data) { GiveStraightRun(data, 2, 30.0, 3.0); });
    CMvFzg* fzg = mView->GetFzg(2);
    CMvText* texts[2] = {new CMvText(&Data(), "Text 1"), new CMvText(&Data(), "Text 2")};
    for (CMvText* text : texts)
    {
        mView->GetMvList()->Add(text);
        text->SetParent(fzg);
    }
    CMvTransf enlarged = texts[1]->GetTransf();
    enlarged.SetScale(1.5, 1.5);
    texts[1]->SetTransf(enlarged);
    mView->SetViewScale(2.0);
    const double scale = mView->GetViewScale();
    mView->Select(texts[1], 0);
    mView->Select(mView->GetFzg(0), 1);

    Command(ID_FZG_EIN_AUS_FIRST + 2); // off
    ASSERT_FALSE(fzg->IsVisible());
    EXPECT_EQ(texts[0]->m_dRestoreRatio, 1.0);
    EXPECT_EQ(texts[1]->m_dRestoreRatio, 1.5);
    for (CMvText* text : texts)
    {
        EXPECT_EQ(text->m_dRestoreScale, scale);
        EXPECT_EQ(text->m_bRestore, 0);
        EXPECT_FALSE(mView->IsSelected(text));
    }
    EXPECT_TRUE(mView->IsSelected(mView->GetFzg(0))) << "only the texts leave the selection";

    mView->SetViewScale(4.0);
    Command(ID_FZG_EIN_AUS_FIRST + 2); // on
    ASSERT_TRUE(fzg->IsVisible());
    for (CMvText* text : texts)
    {
        EXPECT_EQ(text->m_bRestore, 1);
        EXPECT_EQ(text->m_dRestoreScale, scale) << "showing keeps what hiding stored";
    }
}

TEST_F(MovieCommands, MarkedPointsMoveTheMovieToTheirTime)
{
    const struct
    {
        const char* what;
        UINT first;
        int kind;
        double a; // value of the phase's acceleration column
        bool found;
    } rows[] = {
        {"perception point", ID_PUNKT_ERKENNUNG_FIRST, 6, 0.0, true},
        {"reaction point", ID_PUNKT_REAKTION_FIRST, 5, 0.0, true},
        {"braking point", ID_PUNKT_BREMS_FIRST, 2, 0.0, true},
        {"braking by a deceleration phase above 1", ID_PUNKT_BREMS_FIRST, 10, 4.0, true},
        {"a weak deceleration is no braking point", ID_PUNKT_BREMS_FIRST, 13, 0.5, false},
        {"threshold phase", ID_PUNKT_SCHWELL_FIRST, 4, 0.0, true},
        {"another kind", ID_PUNKT_ERKENNUNG_FIRST, 5, 0.0, false},
    };
    Open([](CKesData& data) { GiveStraightRun(data, 3, 36.0, 3.0, 0.5); });
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        CWegZeitRechDat& rech = Data().WZRechDat(3);
        std::fill(std::begin(rech.m_nArt), std::end(rech.m_nArt), 0);
        rech.m_nArt[7] = row.kind;
        rech.mZeit[7] = 1.25;
        rech.mA[7] = row.a;
        mFrame->GotoSliderPos(IDC_PLAY_BEGINN, 0, 1);
        EXPECT_EQ(State(row.first + 3).m_bEnabled, row.found);
        Command(row.first + 3);
        const double expected = row.found ? 1.25 + 0.5 : Data().m_Koord.GetStartTime();
        EXPECT_NEAR(mView->GetTime(), expected, 1e-9);
        EXPECT_NEAR(mFrame->GetSliderPos(), mFrame->TimeToSliderPos(expected), 1e-9);
    }
}

TEST_F(MovieCommands, CurvesMoveToTheTimeOrigin)
{
    Open(
        [](CKesData& data)
        {
            GiveStraightRun(data, 0, 36.0, 3.0);
            GiveStraightRun(data, 1, 36.0, 3.0);
        });
    StraightLine(0, 3000);
    mView->GetFzg(1)->SetVisible(0);
    mFrame->GotoSliderPos(IDC_PLAY_NULLPUNKT, mFrame->TimeToSliderPos(1.0), 1);
    ASSERT_DOUBLE_EQ(Data().m_Koord.GetTime(), 1.0);
    Command(ID_KURVEN_NULLPUNKT);
    EXPECT_DOUBLE_EQ(Data().UPa(0).mZeitOffset, -1.0);
    EXPECT_DOUBLE_EQ(Data().UPa(1).mZeitOffset, 0.0) << "a hidden vehicle keeps its offset";
    EXPECT_DOUBLE_EQ(mView->GetTime(), 0.0);
    EXPECT_NEAR(mFrame->GetSliderPos(), mFrame->TimeToSliderPos(0.0), 1e-9);
}

TEST_F(MovieCommands, PathLineCopyTakesPathPlacementAndDrivingOrder)
{
    Open([](CKesData&) {});
    CPath path;
    path.MoveTo(0, 0);
    path.LineTo(500, 200);
    mView->GetFahrlinie(1)->SetPath(path);
    mView->GetFahrlinie(1)->SetOrigin(MvPoint{30, 40});
    Data().UPa(1).mFixOrt = 2;
    Data().UPa(1).mFahrauftragWert = 7;
    Data().UPa(4).mFahrauftragAngewendet = 1;

    const CPath empty = mView->GetFahrlinie(4)->GetPath();
    mView->SendMessage(UM_FAHRLINIE_KOPIEREN, 0, (4 << 16) | 16);
    EXPECT_EQ(mView->GetFahrlinie(4)->GetPath(), empty) << "a source of 16 does nothing";
    mView->SendMessage(UM_FAHRLINIE_KOPIEREN, 0, (16 << 16) | 1);
    EXPECT_EQ(mView->GetFahrlinie(4)->GetPath(), empty) << "nor a destination of 16";

    mView->SendMessage(UM_FAHRLINIE_KOPIEREN, 0, (4 << 16) | 1);
    EXPECT_EQ(mView->GetFahrlinie(4)->GetPath(), path);
    EXPECT_EQ(mView->GetFahrlinie(4)->GetOrigin(), (MvPoint{30, 40}));
    EXPECT_EQ(Data().UPa(4).mFixOrt, 2);
    EXPECT_EQ(Data().UPa(4).mFahrauftragWert, 7);
    EXPECT_EQ(Data().UPa(4).mFahrauftragAngewendet, 0);
}

TEST_F(MovieCommands, FixLocationMessageTakesOnlyTheKnownKinds)
{
    Open([](CKesData&) {});
    const struct
    {
        const char* what;
        LPARAM kind;
        int fix;
    } rows[] = {{"free", 0, 0}, {"fixed", 1, 1}, {"fixed at the end", 2, 2}, {"unknown", 5, 0}, {"negative", -1, 0}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        mView->GetFahrlinie(6)->SetFixOrt(9);
        EXPECT_EQ(mView->SendMessage(UM_FAHRLINIE_FIXORT, 6, row.kind), 0);
        EXPECT_EQ(mView->GetFahrlinie(6)->GetFixOrt(), row.fix);
    }
    mView->GetFahrlinie(6)->SetFixOrt(9);
    mView->SendMessage(UM_FAHRLINIE_FIXORT, 16, 1);
    EXPECT_EQ(mView->GetFahrlinie(6)->GetFixOrt(), 9) << "a vehicle of 16 has no path line";
}

TEST_F(MovieCommands, PoseAtAPhaseBoundary)
{
    // Two phases of 36 km/h, 1 s each: the boundary of phase 1 lies 10 m before the end of the line.
    Open(
        [](CKesData& data)
        {
            GiveStraightRun(data, 0, 36.0, 2.0);
            data.WZDat(0).SetPhase(0, 1, 36.0, 0.0, 1.0);
            data.WZDat(0).SetPhase(1, 1, 36.0, 0.0, 1.0);
        });
    StraightLine(0, 2000);
    mView->GetFahrlinie(0)->SetRotation(3.0);
    const double t1 = Data().WZDat(0).mZeitPunkt[1];
    const CMvTransf at = mView->GetFahrlinie(0)->GetTransfAtWeg(mView->GetFahrlinie(0)->WegAtTime(t1));
    const MvPoint expected = mView->GetFahrlinie(0)->GetTransf().DirectTransf(at.GetOrigin());

    const struct
    {
        const char* what;
        UINT msg;
        double angle;
    } rows[] = {
        {"plain angle", UM_FZG_POSE_AT_PHASE, 3.0},
        {"angle wrapped into (-pi, pi]", UM_FZG_POSE_AT_PHASE_NORM, 3.0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        FzgPoseRecord pose;
        pose.phase = 1;
        EXPECT_EQ(mView->SendMessage(row.msg, 0, reinterpret_cast<LPARAM>(&pose)), 0);
        EXPECT_NEAR(pose.x, expected.x, 1e-9);
        EXPECT_NEAR(pose.y, expected.y, 1e-9);
        EXPECT_NEAR(std::cos(pose.angle), std::cos(row.angle), 1e-12);
    }
    FzgPoseRecord wrapped;
    wrapped.phase = 1;
    mView->GetFahrlinie(0)->SetRotation(3.0 + 2.0 * std::numbers::pi);
    mView->SendMessage(UM_FZG_POSE_AT_PHASE_NORM, 0, reinterpret_cast<LPARAM>(&wrapped));
    EXPECT_NEAR(wrapped.angle, 3.0, 1e-9);
    FzgPoseRecord untouched;
    untouched.x = 77.0;
    mView->SendMessage(UM_FZG_POSE_AT_PHASE, 16, reinterpret_cast<LPARAM>(&untouched));
    EXPECT_EQ(untouched.x, 77.0) << "no vehicle 16";
}

TEST_F(MovieCommands, DrawingToolsAndCheckMarks)
{
    Open([](CKesData&) {});
    Command(ID_MV_AMPELN);
    EXPECT_EQ(CMvDrawTool::c_drawShape, kDrawShapeAmpel);
    Command(ID_MV_VIERECKVERFAHREN);
    EXPECT_EQ(CMvDrawTool::c_drawShape, kDrawShapeViereck);
    CMvDrawTool::c_drawShape = 0;

    EXPECT_EQ(State(ID_KOLLI_OPTIMIERER).m_nCheck, 0);
    mView->SetOptimiererDlgaktiv(1);
    EXPECT_EQ(State(ID_KOLLI_OPTIMIERER).m_nCheck, 1);
    EXPECT_EQ(State(ID_FG_SCHRANKENVERFAHREN).m_nCheck, 0);
    mView->SetSchrankenVerfahrenaktiv(1);
    EXPECT_EQ(State(ID_FG_SCHRANKENVERFAHREN).m_nCheck, 1);
}

TEST_F(MovieCommands, TrafficLightToolPlacesALightThatFollowsTheTable)
{
    Open(
        [](CKesData& data)
        {
            const int durations[CMvAmpel::PhaseCount] = {30, 4, 0, 3, 40, 2, 0};
            std::copy(std::begin(durations), std::end(durations), data.mAmpelDauer[0]);
        });
    Command(ID_MV_AMPELN);
    const CSize client = mView->GetClientSize();
    mView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.cx / 2, client.cy / 2));
    EXPECT_EQ(CMvDrawTool::c_drawShape, 0) << "the tool places one light";
    auto* light = dynamic_cast<CMvAmpel*>(mView->GetMvList()->FindByObjId(CMvAmpel::kObjIdFirst));
    ASSERT_NE(light, nullptr) << "light A";
    EXPECT_EQ(light->GetParent(), mView->GetBackgroundObj());
    mView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    EXPECT_EQ(mView->GetMvList()->FindByObjId(CMvAmpel::kObjIdFirst + 1), nullptr) << "no tool, no light";

    // The diagram's page changes light A's table: yellow begins just above the movie's time.
    const double t = mView->GetTime();
    Data().mAmpelBezugsZeit[0] = t + 1.0;
    Data().SendBroadcastMessage(UM_AMPEL_CHANGED, 0, 0, HWND(nullptr));
    EXPECT_EQ(light->GetLamps(), CMvAmpel::LampGelb);
    Data().mAmpelBezugsZeit[0] = t + 10.0;
    mView->SendMessage(UM_AMPEL_CHANGED, 0, 5);
    EXPECT_EQ(light->GetLamps(), CMvAmpel::LampGelb) << "another light's change leaves A alone";
    mView->SendMessage(UM_AMPEL_CHANGED, 0, 0);
    EXPECT_EQ(light->GetLamps(), CMvAmpel::LampRot);
}

TEST_F(MovieCommands, CoordinatesReadoutOpensAndClosesForTheDocument)
{
    Open([](CKesData& data) { data.UPa(0).mEin = 0; });
    EXPECT_FALSE(State(ID_KOORDINATENANZEIGE).m_bEnabled) << "no vehicle with data switched on";
    Data().WZDat(0).SetPhase(0, 1, 36.0, 0.0, 2.0);
    Data().WZDat(0).BerechneSummen();
    Data().UPa(0).mEin = 1;
    EXPECT_TRUE(State(ID_KOORDINATENANZEIGE).m_bEnabled);
    EXPECT_EQ(State(ID_KOORDINATENANZEIGE).m_nCheck, 0);
    Command(ID_KOORDINATENANZEIGE);
    ASSERT_NE(Data().m_pKoordDlg, nullptr);
    EXPECT_EQ(State(ID_KOORDINATENANZEIGE).m_nCheck, 1);
    Command(ID_KOORDINATENANZEIGE);
    EXPECT_EQ(Data().m_pKoordDlg, nullptr);
    EXPECT_EQ(State(ID_KOORDINATENANZEIGE).m_nCheck, 0);
}

TEST_F(MovieCommands, PreviousZoomAndFilledVehiclesOfTheSceneBase)
{
    Open([](CKesData&) {});
    const double scale = mView->GetViewScale();
    mView->Zoom(2.0, mView->GetViewCentre());
    Command(ID_PREVIOUS_ZOOM);
    EXPECT_DOUBLE_EQ(mView->GetViewScale(), scale) << "key L: the zoom before";
    const bool filled = KesCfg.mFzgAusgefuellt;
    Command(ID_FZG_FILLED);
    EXPECT_NE(KesCfg.mFzgAusgefuellt, filled);
    ASSERT_NE(mView->GetFzg(0), nullptr);
    EXPECT_EQ(mView->GetFzg(0)->HasWorkMode(CMvObject::WorkModeFilled), KesCfg.mFzgAusgefuellt);
    Command(ID_FZG_FILLED);
    EXPECT_EQ(KesCfg.mFzgAusgefuellt, filled);
}

// Brake marks: vehicles 2 and 3 brake to rest in their last second; the marks follow the messages that announce
// new marks, new vehicle data and new path-time data.
TEST_F(MovieCommands, BrakeMarksFollowTheirMessagesAndTheVehicleData)
{
    const auto brake = [](CKesData& data, int n, double a)
    {
        CWegZeitDat& wz = data.WZDat(n);
        wz.Loeschen();
        wz.SetPhase(0, 2, 0.0, a, 1.0);
        wz.SetPhase(1, 1, a * 3.6, 0.0, 2.0);
        data.KfzDat(n).mSpurOptionen[0] = 1;
    };
    Open(
        [&](CKesData& data)
        {
            brake(data, 1, 8.0);
            brake(data, 2, 8.0);
        });
    StraightLine(1, 3000);
    StraightLine(2, 3000, 500);
    const auto marks = [this](int n) { return mView->GetFahrlinie(n)->GetBremsSpuren().size(); };
    EXPECT_EQ(marks(1), 0U) << "the path lines were empty when the scene was built";
    const struct
    {
        const char* what;
        UINT message;
        WPARAM wParam;
        size_t marks1, marks2;
    } cases[] = {
        {"0x579 for vehicle 2 alone", UM_BREMSSPUREN_CHANGED, 1, 4, 0},
        {"0x579 for all", UM_BREMSSPUREN_CHANGED, static_cast<WPARAM>(-1), 4, 4},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(mView->SendMessage(c.message, c.wParam, 0), 0);
        EXPECT_EQ(marks(1), c.marks1);
        EXPECT_EQ(marks(2), c.marks2);
    }
    // Vehicle 3's data no longer ask for wheel marks: the marks go with the change of its data.
    Data().KfzDat(2).mSpurOptionen[0] = 0;
    EXPECT_EQ(mView->SendMessage(UM_GEODAT_CHANGED, 2, 0), 0);
    EXPECT_EQ(marks(2), 0U);
    // New path-time data move the marks at once: vehicle 2 now only rolls to rest.
    brake(Data(), 1, 2.0);
    EXPECT_EQ(mView->SendMessage(UM_WZDAT_CHANGED, 1, 0), 0);
    EXPECT_EQ(marks(1), 0U);
    brake(Data(), 1, 6.0);
    EXPECT_EQ(mView->SendMessage(UM_WZDAT_CHANGED, 1, 0), 0);
    EXPECT_EQ(marks(1), 4U);
}

// A map program puts a street map on the clipboard and tells the scale as x / y metres per pixel.
TEST_F(MovieCommands, AStreetMapFromTheClipboardLiesInTheBackgroundAtItsScale)
{
    const TestSupport::TemporaryFolder temp{"kes-movie-map"};
    const TestSupport::ScopedEnvironment tmpDir{"TMPDIR", temp.Path()};
    Open([](CKesData&) {});
    const auto maps = [this]
    {
        std::vector<CMvBitmap*> found;
        CMvList* list = mView->GetMvList();
        for (int i = 0; i < list->GetCount(); ++i)
        {
            if (auto* map = DYNAMIC_DOWNCAST(CMvBitmap, list->GetAt(i)))
            {
                found.push_back(map);
            }
        }
        return found;
    };
    const auto putMap = []
    {
        CBitmap bitmap;
        const std::vector<BYTE> bits(8 * 4 * 4, 128);
        ASSERT_TRUE(bitmap.CreateBitmap(8, 4, 1, 32, bits.data()));
        ASSERT_TRUE(CopyBmpInClipboard(static_cast<HBITMAP>(bitmap.Detach())));
    };
    putMap();
    POINT scale{0, 0};
    EXPECT_EQ(mView->SendMessage(UM_STREETMAP_CLIPBOARD, 0, reinterpret_cast<LPARAM>(&scale)), 0);
    EXPECT_TRUE(maps().empty()) << "a y of 0 gives no scale";
    scale = {5, 2};
    EXPECT_EQ(mView->SendMessage(UM_STREETMAP_CLIPBOARD, 0, reinterpret_cast<LPARAM>(&scale)), 0);
    ASSERT_EQ(maps().size(), 1U);
    EXPECT_DOUBLE_EQ(maps()[0]->GetRect().Width(), 8 * 2.5 * 100.0) << "8 pixels of 2.5 m";
    EXPECT_EQ(maps()[0]->GetParent(), mView->GetBackgroundObj());
}

// The form reset of the selected vehicle's path line: a bent line becomes straight, the vehicle keeps its end place.
TEST_F(MovieCommands, FormResetStraightensTheSelectedVehiclesPathLine)
{
    Open([](CKesData& data) { GiveStraightRun(data, 1, 36.0, 3.0); });
    CPath bent;
    bent.MoveTo(-2000, -1000);
    bent.LineTo(-2000, 0);
    bent.LineTo(0, 0);
    CFahrlinie* line = mView->GetFahrlinie(1);
    line->SetPath(bent);
    mView->SetMovieTime(0.0, 0);
    const MvPoint endBefore = mView->GetFzg(1)->GetWorldTransf().DirectTransf(MvPoint{0, 0});
    mView->Select(nullptr, 0);
    EXPECT_FALSE(State(ID_FAHRLINIE_FORM_RESET).m_bEnabled) << "nothing selected";
    mView->Select(mView->GetFzg(1), 0);
    EXPECT_TRUE(State(ID_FAHRLINIE_FORM_RESET).m_bEnabled);
    CAfxQuestions::Get().PushMessageBoxAnswer(IDYES);
    Command(ID_FAHRLINIE_FORM_RESET);
    ASSERT_EQ(line->GetPath().GetNodeCount(), 2);
    EXPECT_NEAR(line->GetPath().GetNode(0).x, -3000.0, 1e-9) << "as long as before, in the end direction";
    EXPECT_NEAR(line->GetPath().GetNode(0).y, 0.0, 1e-9);
    const MvPoint endAfter = mView->GetFzg(1)->GetWorldTransf().DirectTransf(MvPoint{0, 0});
    EXPECT_NEAR(endAfter.x, endBefore.x, 1e-6);
    EXPECT_NEAR(endAfter.y, endBefore.y, 1e-6);
}

// The fix location of the selected vehicle's path line: OK gives the chosen one to the line and the display
// parameters, Cancel keeps both.
TEST_F(MovieCommands, FixLocationDialogSetsTheSelectedPathLineOnOKOnly)
{
    Open([](CKesData& data) { GiveStraightRun(data, 1, 36.0, 3.0); });
    CFahrlinie* line = mView->GetFahrlinie(1);
    line->SetFixOrt(1);
    Data().UPa(1).mFixOrt = 1;
    mView->Select(nullptr, 0);
    EXPECT_FALSE(State(ID_FAHRLINIE_FIX_PT_SELECT).m_bEnabled) << "nothing selected";
    mView->Select(line, 0);
    EXPECT_TRUE(State(ID_FAHRLINIE_FIX_PT_SELECT).m_bEnabled);
    const struct
    {
        const char* what;
        UINT button;   // the choice clicked
        UINT close;    // IDOK or IDCANCEL
        int fix;       // the location afterwards
        bool modified; // the document is to be saved
    } rows[] = {
        {"cancel keeps the location", IDC_FPS_ORT2, IDCANCEL, 1, false},
        {"OK on the location it has", IDC_FPS_ORT1, IDOK, 1, false},
        {"OK takes the third choice", IDC_FPS_ORT2, IDOK, 2, true},
        {"OK takes the first choice", IDC_FPS_ORT0, IDOK, 0, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        const int before = line->GetFixOrt();
        Data().SetModifiedFlag(FALSE);
        CAfxQuestions::Get().PushDialogScript(
            IDD_FIX_PT_SELECT,
            [&](CDialog& d)
            {
                EXPECT_TRUE(d.IsDlgButtonChecked(static_cast<int>(IDC_FPS_ORT0) + before))
                    << "the line's location is chosen when it opens";
                if (row.close == IDOK && row.fix == 2)
                {
                    const std::string picture = testing::TempDir() + "fixort.png";
                    EXPECT_TRUE(AfxRenderWindowToPng(&d, picture.c_str()));
                    // The picture with its caption: the dot of the chosen second button, none in the others.
                    cairo_surface_t* image = AfxRenderWindow(&d, true);
                    ASSERT_NE(image, nullptr);
                    const auto dark = [&](int x, int y)
                    {
                        const unsigned char* px =
                            cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image) + x * 4;
                        return px[0] + px[1] + px[2] < 250;
                    };
                    EXPECT_FALSE(dark(22, 47));
                    EXPECT_TRUE(dark(22, 71));
                    EXPECT_FALSE(dark(22, 95));
                    cairo_surface_destroy(image);
                }
                AfxUserClick(d.GetDlgItem(static_cast<int>(row.button)));
                AfxUserClick(d.GetDlgItem(static_cast<int>(row.close)));
            });
        Command(ID_FAHRLINIE_FIX_PT_SELECT);
        mApp->PumpMessages();
        EXPECT_EQ(line->GetFixOrt(), row.fix);
        EXPECT_EQ(Data().UPa(1).mFixOrt, row.fix);
        EXPECT_EQ(Data().IsModified() != FALSE, row.modified);
    }
    mView->Select(mView->GetFzg(1), 0);
    CAfxQuestions::Get().PushDialogScript(IDD_FIX_PT_SELECT,
                                          [&](CDialog& d)
                                          {
                                              AfxUserClick(d.GetDlgItem(static_cast<int>(IDC_FPS_ORT1)));
                                              AfxUserClick(d.GetDlgItem(IDOK));
                                          });
    Command(ID_FAHRLINIE_FIX_PT_SELECT);
    mApp->PumpMessages();
    EXPECT_EQ(line->GetFixOrt(), 1) << "the selected vehicle's path line";
}

TEST_F(MovieCommands, StrobeMessagesRebuildTheImagesOfTheirVehicles)
{
    Open(
        [](CKesData& data)
        {
            GiveStraightRun(data, 1, 36.0, 3.0);
            GiveStraightRun(data, 2, 36.0, 3.0);
            data.mStrobos = 1;
            data.mStroboIntervall = 1.0;
        });
    StraightLine(1, 3000);
    StraightLine(2, 3000, 500);
    const auto images = [this](int n) { return mView->GetFahrlinie(n)->GetStrobos().size(); };
    EXPECT_EQ(images(1), 0U) << "the path lines were empty when the scene was built";
    const struct
    {
        const char* what;
        UINT message;
        WPARAM wParam;
        double interval;
        size_t images1;
        size_t images2;
    } cases[] = {
        {"0x574 for vehicle 2 alone", UM_STROBOS_CHANGED, 1, 1.0, 4, 0},
        {"0x574 for all", UM_STROBOS_CHANGED, static_cast<WPARAM>(-1), 1.0, 4, 4},
        {"changed display parameters of vehicle 3", UM_UPA_CHANGED, 2, 0.5, 4, 7},
        {"changed vehicle data of vehicle 2", UM_GEODAT_CHANGED, 1, 0.5, 7, 7},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Data().mStroboIntervall = c.interval;
        EXPECT_EQ(mView->SendMessage(c.message, c.wParam, 0), 0);
        EXPECT_EQ(images(1), c.images1);
        EXPECT_EQ(images(2), c.images2);
    }
    // New path-time data move the images at once (no data dialog announces strobes).
    GiveStraightRun(Data(), 2, 36.0, 2.0);
    EXPECT_EQ(mView->SendMessage(UM_WZDAT_CHANGED, 2, 0), 0);
    EXPECT_EQ(images(2), 5U) << "2, 1.5, 1, 0.5 and 0 s";

    // The sight lines of the images follow a change of the vehicle's sight lines once 0x57B says so.
    auto* look = new CMvSichtLin(&Data(), "2->3", 1, 2);
    look->SetParent(mView->GetFzg(1));
    look->SetObjects(nullptr, mView->GetFzg(2));
    mDoc->mMovie.Add(look);
    EXPECT_TRUE(mView->GetFahrlinie(1)->GetSichtLinStrobos().empty());
    EXPECT_EQ(mView->SendMessage(UM_SL_STROBOS_CHANGED, 1, 1), 0);
    EXPECT_EQ(mView->GetFahrlinie(1)->GetSichtLinStrobos().size(), 7U);
    look->SetVisible(0);
    EXPECT_EQ(mView->SendMessage(UM_SL_STROBOS_CHANGED, static_cast<WPARAM>(-1), 0), 0);
    EXPECT_EQ(mView->GetFahrlinie(1)->GetSichtLinStrobos().size(), 7U) << "not marked as changed: kept";
    EXPECT_EQ(mView->SendMessage(UM_SL_STROBOS_CHANGED, static_cast<WPARAM>(-1), 1), 0);
    EXPECT_TRUE(mView->GetFahrlinie(1)->GetSichtLinStrobos().empty());
    mApp->PumpMessages();
}

TEST_F(MovieCommands, ChangedVehicleDataBringTheConfigurationsFilledSwitch)
{
    Open([](CKesData& data) { GiveStraightRun(data, 1, 36.0, 3.0); });
    const bool saved = KesCfg.mFzgAusgefuellt;
    for (const bool filled : {true, false})
    {
        SCOPED_TRACE(filled);
        KesCfg.mFzgAusgefuellt = filled;
        EXPECT_EQ(mView->SendMessage(UM_GEODAT_CHANGED, 1, 0), 0);
        EXPECT_EQ(mView->GetFzg(1)->HasWorkMode(CMvObject::WorkModeFilled), filled);
    }
    KesCfg.mFzgAusgefuellt = saved;
}

TEST_F(MovieCommands, MessagesOfTheLibrariesAreAnsweredWithZero)
{
    Open([](CKesData&) {});
    for (const UINT msg : {UM_STROBOS_CHANGED, UM_BREMSSPUREN_CHANGED, UM_SL_STROBOS_CHANGED, UM_LIB_582, UM_LIB_583,
                           UM_LIB_586, UM_FAHRLINIE_REBUILD})
    {
        SCOPED_TRACE(msg);
        EXPECT_EQ(mView->SendMessage(msg, 3, 1), 0);
        EXPECT_EQ(mView->SendMessage(msg, 99, 0), 0);
    }
}

TEST_F(MovieCommands, SightLineAndSettingsDialogsRunModallyOnTheView)
{
    Open([](CKesData&) {});
    CAfxQuestions::Get().TakeRecords();
    bool sightLines = false;
    CAfxQuestions::Get().PushDialogScript(IDD_SICHTLINIEN, [&](CDialog&) { sightLines = true; });
    Command(ID_MV_SICHTLINIEN);
    EXPECT_TRUE(sightLines);

    Command(ID_MV_EINSTELLUNGEN);
    bool sheetAsked = false;
    std::string sheetTitle;
    for (const CAfxQuestions::Record& record : CAfxQuestions::Get().TakeRecords())
    {
        if (record.text.rfind("property sheet Movie-Einstellungen - ", 0) == 0)
        {
            sheetAsked = true;
            sheetTitle = record.text.substr(std::string("property sheet ").size());
        }
    }
    EXPECT_TRUE(sheetAsked);
    // The title names the window the view is shown in, as the view's frame is titled.
    CString frameTitle;
    ASSERT_NE(mView->GetParentFrame(), nullptr);
    mView->GetParentFrame()->GetWindowText(frameTitle);
    EXPECT_FALSE(frameTitle.IsEmpty());
    EXPECT_EQ(sheetTitle, "Movie-Einstellungen - " + std::string(frameTitle.GetString()));
}

TEST_F(MovieCommands, RunOutObjectsAreAllDropped)
{
    Open([](CKesData&) {});
    CMvList& list = mDoc->mMovie;
    const int count = list.GetCount();
    mView->Set_AuslKolliTangente(MvPoint{100.0, 50.0}, 0.3, 1);
    ASSERT_NE(MovieViewPeer::Tangente(*mView), nullptr);
    EXPECT_EQ(list.GetCount(), count + 1 + 1 + 2 + 6 + 2 + 4) << "tangent, anchor, two run-out, six momentum vectors, "
                                                                 "two anchors and four speed vectors";
    mView->Select(MovieViewPeer::Tangente(*mView));
    mView->Delete_all_Auslaufkolli_Obj();
    EXPECT_EQ(list.GetCount(), count) << "the vectors below the anchor go with it";
    EXPECT_EQ(MovieViewPeer::Tangente(*mView), nullptr);
    EXPECT_EQ(MovieViewPeer::ImpulsAnker(*mView), nullptr);
    EXPECT_EQ(MovieViewPeer::AuslVektor(*mView, 1), nullptr);
    EXPECT_EQ(MovieViewPeer::GeschwVektor(*mView, 1, 1), nullptr);
    EXPECT_EQ(mView->GetSingleSelection(), nullptr);
    mView->Delete_all_Auslaufkolli_Obj();
    EXPECT_EQ(list.GetCount(), count) << "nothing left to drop";
    EXPECT_EQ(mView->OnMoveKolliAuslaufFzg(2, 17), 17);
}
} // namespace
