// The 3D frame and its play bar: the bar that follows the movie or the collision run, the time display and the
// slider's range and positions, step commands forwarded to the owner frame, and a picture of the play bar.
#include "app/dialogs/kes_pictures.h"
#include "app/ids/kes_ids.h"
#include "app/view3d/adapter_dlg.h"
#include "app/view3d/c3d_frame.h"
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/geometry_helpers.h"
#include "app/view3d/options_dlg.h"
#include "app/view3d/source_views.h"
#include "app/view3d/tests/view_program.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/window_render.h"
#include "platform/win32/win_registry.h"
#include "platform/win32/win_system.h"
#include "testing/desktop/font_caches.h"
#include "testing/desktop/questions.h"
#include "testing/temporary_folder.h"

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using ViewTest::ViewProgram;

// The owner frame of a 2D view: a frame window that records the commands it gets, with a scene view inside.
class RecordingOwnerFrame : public CFrameWnd
{
public:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        mCommands.push_back(LOWORD(wParam));
        if (mOnCommand)
        {
            mOnCommand(LOWORD(wParam));
        }
        return TRUE;
    }
    std::vector<UINT> mCommands;
    // What the person does while the command runs (the movie's play loop lets the person go on).
    std::function<void(UINT)> mOnCommand;
};

// A frame and its view delete themselves when their windows are destroyed.
class OwnerViews final : public ISourceViews
{
public:
    OwnerViews()
    {
        for (Owner* owner : {&mMovie, &mKolli})
        {
            owner->frame = new RecordingOwnerFrame;
            owner->frame->Create(nullptr, "owner");
            owner->view = new CMvView;
            owner->view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), owner->frame, 1);
        }
    }
    ~OwnerViews() override
    {
        for (Owner* owner : {&mMovie, &mKolli})
        {
            if (owner->frame != nullptr)
            {
                owner->frame->DestroyWindow();
            }
        }
    }
    CMvView* GetActiveMovieView() override { return mMovie.view; }
    CMvView* GetActiveKolliView() override { return mKolliShown ? mKolli.view : nullptr; }
    void SetMovieTime(CMvView*, double, int) override {}
    void ResetSimulation(CMvView*) override {}
    void GotoSliderPos(CFrameWnd* movieFrame, int button, double sliderPos, int release) override
    {
        mCalls.push_back({movieFrame == mMovie.frame ? "movie GotoSliderPos" : "GotoSliderPos elsewhere", button,
                          sliderPos, release});
        if (mOnGoto)
        {
            mOnGoto();
        }
    }
    void DefinierterPunkt(CFrameWnd* movieFrame, int mode) override
    {
        mCalls.push_back({movieFrame == mMovie.frame ? "movie DefinierterPunkt" : "elsewhere", mode, 0.0, 0});
    }
    double GetSensorTime(CMvView*) override { return mSensorTime; }
    void BroadcastSimulationTime(CMvView* view, double t) override
    {
        mCalls.push_back({view == mKolli.view ? "kolli BroadcastSimulationTime" : "elsewhere", 0, t, 0});
    }
    void SetSimulationTime(CMvView* view, double t) override
    {
        mCalls.push_back({view == mKolli.view ? "kolli SetSimulationTime" : "elsewhere", 0, t, 0});
    }
    bool SimulationAvailable(CMvView*) override { return mSimulationAvailable; }

    // One call to the owner side: what, and the numbers it took.
    struct Call
    {
        std::string what;
        int number = 0;
        double value = 0.0;
        int release = 0;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> mCalls;
    // Runs inside the movie frame's GotoSliderPos (where the movie moves the slider back).
    std::function<void()> mOnGoto;
    double mSensorTime = 0.0;
    bool mSimulationAvailable = false;
    bool mKolliShown = true;

    struct Owner
    {
        RecordingOwnerFrame* frame = nullptr;
        CMvView* view = nullptr;
    };
    Owner mMovie;
    Owner mKolli;

    // Closes the owner's frame, which frees it and its view.
    void Close(Owner& owner)
    {
        owner.frame->DestroyWindow();
        owner.frame = nullptr;
        owner.view = nullptr;
    }
};

// A pixel inside the rectangle (its border left out) whose channels all lie below 100.
bool HasDarkPixel(cairo_surface_t* image, const CRect& rect)
{
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = rect.top + 2; y < rect.bottom - 2; ++y)
    {
        for (int x = rect.left + 2; x < rect.right - 2; ++x)
        {
            const unsigned char* p = data + y * stride + x * 4;
            if (p[0] < 100 && p[1] < 100 && p[2] < 100)
            {
                return true;
            }
        }
    }
    return false;
}

class C3dFrameTest : public ViewProgram
{
protected:
    void OpenFollowing(int source, double startTime = 2.5, double endTime = -1.0)
    {
        SetSourceViews(&mOwners);
        Open(
            [=](CKesData& data)
            {
                data.m3DQuelle = source;
                data.mStartZeit = startTime;
                data.mEndZeit = endTime;
            });
    }
    void TearDown() override
    {
        ViewProgram::TearDown();
        SetSourceViews(nullptr);
    }

    OwnerViews mOwners;
};

TEST_F(C3dFrameTest, TheFrameBindsToTheOwnerThatTheDocumentNames)
{
    const struct
    {
        const char* what;
        int source;
        int mode;
        bool movieOwner, kolliOwner;
        UINT playBar;
    } rows[] = {
        {"the movie", 0, 0, true, false, IDD_3D_PLAYBAR_MOVIE},
        {"the collision run", 1, 1, false, true, IDD_3D_PLAYBAR_KOLLI},
        {"no driving view", 2, 0, false, false, IDD_3D_PLAYBAR_KOLLI},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        OpenFollowing(row.source);
        EXPECT_EQ(mFrame->GetSourceMode(), row.mode);
        EXPECT_EQ(mFrame->GetOwnerFrame() == mOwners.mMovie.frame, row.movieOwner);
        EXPECT_EQ(mFrame->GetOwnerKolliFrame() == mOwners.mKolli.frame, row.kolliOwner);
        EXPECT_EQ(mFrame->GetPlayBar().GetDlgCtrlID(), static_cast<int>(row.playBar));
        CloseDocument();
    }
}

TEST_F(C3dFrameTest, FollowingTheMovieTheSliderCountsMillisecondsFromItsStart)
{
    OpenFollowing(0, 2.5, -1.0);
    CSliderCtrl* slider = mFrame->GetSlider();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetRangeMin(), 0);
    EXPECT_EQ(slider->GetRangeMax(), 3500) << "from the start 2.5 s down to the end -1 s";
    const struct
    {
        const char* what;
        double pos;
        const char* text;
    } rows[] = {
        {"position 0 is the movie's start", 0.0, "  2.500 s "},
        {"1250 ms later", 1250.0, "  1.250 s "},
        {"past t = 0, the position rounded", 3499.4, " -0.999 s "},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        mFrame->ShowTime(row.pos);
        EXPECT_STREQ(mFrame->GetTimeText().GetString(), row.text);
        EXPECT_EQ(mFrame->GetSliderPos(), static_cast<double>(RoundToInt(row.pos)));
    }
    EXPECT_DOUBLE_EQ(mFrame->TimeToSliderPos(1.0), 1500.0);
    EXPECT_DOUBLE_EQ(mFrame->SliderPosToTime(1500.0), 1.0);
}

TEST_F(C3dFrameTest, FollowingTheCollisionRunTheSliderCountsMillisecondsOfTheRun)
{
    OpenFollowing(1);
    EXPECT_STREQ(mFrame->GetTimeText().GetString(), "  0.000 s ") << "the creation shows position 0";
    mFrame->SetTimeRange(0.0, 5000.0);
    mFrame->ShowTime(4007.0);
    EXPECT_STREQ(mFrame->GetTimeText().GetString(), "  4.007 s ") << "4007 x 0.001 x 1000 must not cut to 4006";
    EXPECT_DOUBLE_EQ(mFrame->TimeToSliderPos(1.25), 1250.0);
    EXPECT_DOUBLE_EQ(mFrame->SliderPosToTime(1250.0), 1.25);
}

TEST_F(C3dFrameTest, WithoutADrivingViewTheFrameCountsAsTheMovieButHasNoOwner)
{
    OpenFollowing(2, 2.5);
    EXPECT_EQ(mFrame->GetSourceMode(), 0);
    EXPECT_DOUBLE_EQ(mFrame->TimeToSliderPos(1.0), 1500.0);
    for (UINT id : {IDC_3D_BEGINN, IDC_3D_ENDE, ID_3D_VOR100, IDC_3D_STOP})
    {
        mFrame->SendMessage(WM_COMMAND, id, 0);
    }
    EXPECT_TRUE(mOwners.mMovie.frame->mCommands.empty());
    EXPECT_TRUE(mOwners.mKolli.frame->mCommands.empty());
}

TEST_F(C3dFrameTest, StepCommandsGoToTheOwnerFrameOfTheMode)
{
    const std::vector<UINT> commands{IDC_3D_BEGINN,     IDC_3D_VOR,       ID_3D_ZURUECK100,    ID_3D_VOR1000,
                                     ID_3D_ZURUECK2000, IDC_3D_ERKENNUNG, IDC_3D_SCHWELLPHASE, IDC_3D_ENDE};
    const struct
    {
        const char* what;
        int source;
        std::vector<UINT> movie, kolli;
    } rows[] = {
        {"the movie takes all of them", 0, commands, {}},
        {"the collision frame takes no long steps and no marked points",
         1,
         {},
         {IDC_3D_BEGINN, IDC_3D_VOR, ID_3D_ZURUECK100, IDC_3D_ENDE}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        mOwners.mMovie.frame->mCommands.clear();
        mOwners.mKolli.frame->mCommands.clear();
        OpenFollowing(row.source);
        for (UINT id : commands)
        {
            mFrame->SendMessage(WM_COMMAND, id, 0);
        }
        EXPECT_EQ(mOwners.mMovie.frame->mCommands, row.movie);
        EXPECT_EQ(mOwners.mKolli.frame->mCommands, row.kolli);
        CloseDocument();
    }
}

// Play, t = 0 and the play toggle (key X): the owner frame of the mode plays; t = 0 shows the time 0 and the movie
// goes to its zero point, while the collision run only stops; the toggle is the movie's alone.
TEST_F(C3dFrameTest, PlayZeroPointAndToggleGoToTheOwnerOfTheMode)
{
    const struct
    {
        const char* what;
        int source;
        std::vector<UINT> movie, kolli;
    } rows[] = {
        {"the movie", 0, {IDC_3D_PLAY, IDC_3D_NULLPUNKT, ID_PLAY_TOGGLE}, {}},
        {"the collision run", 1, {}, {IDC_3D_PLAY, IDC_3D_STOP}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        mOwners.mMovie.frame->mCommands.clear();
        mOwners.mKolli.frame->mCommands.clear();
        OpenFollowing(row.source);
        mFrame->SetTimeRange(0.0, 5000.0);
        mFrame->ShowTime(1200.0);
        mFrame->GetPlayBar().CheckDlgButton(IDC_3D_PLAY, BST_CHECKED);
        mFrame->SendMessage(WM_COMMAND, IDC_3D_PLAY, 0);
        EXPECT_EQ(mFrame->GetPlayBar().IsDlgButtonChecked(IDC_3D_PLAY),
                  static_cast<UINT>(row.source == 0 ? BST_UNCHECKED : BST_CHECKED))
            << "the movie's play loop has ended when the command returns";
        mFrame->SendMessage(WM_COMMAND, IDC_3D_NULLPUNKT, 0);
        EXPECT_STREQ(mFrame->GetTimeText().GetString(), "  0.000 s ");
        mFrame->SendMessage(WM_COMMAND, ID_PLAY_TOGGLE, 0);
        EXPECT_EQ(mOwners.mMovie.frame->mCommands, row.movie);
        EXPECT_EQ(mOwners.mKolli.frame->mCommands, row.kolli);
        CloseDocument();
    }
}

// The movie plays inside the play command; the case may be closed meanwhile, and with it the 3D frame, which must
// not be touched when the command returns.
TEST_F(C3dFrameTest, ACaseClosedWhileTheMoviePlaysLeavesTheGoneFrameAlone)
{
    OpenFollowing(0);
    mOwners.mMovie.frame->mOnCommand = [this](UINT id)
    {
        if (id == IDC_3D_PLAY)
        {
            CloseDocument();
        }
    };
    C3D_Frame* frame = mFrame;
    const HWND window = frame->GetSafeHwnd();
    frame->SendMessage(WM_COMMAND, IDC_3D_PLAY, 0);
    mOwners.mMovie.frame->mOnCommand = nullptr;
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(mOwners.mMovie.frame->mCommands, std::vector<UINT>{IDC_3D_PLAY});
}

// The owner frame closes before the 3D frame: the play bar's commands then go nowhere, and the 3D view looks for
// its driving view again.
TEST_F(C3dFrameTest, AfterItsOwnerClosedTheFramesCommandsGoNowhere)
{
    for (int source : {0, 1})
    {
        SCOPED_TRACE(source);
        OpenFollowing(source);
        mOwners.Close(source == 0 ? mOwners.mMovie : mOwners.mKolli);
        for (UINT id : {IDC_3D_BEGINN, IDC_3D_VOR, ID_3D_VOR100, IDC_3D_STOP})
        {
            mFrame->SendMessage(WM_COMMAND, id, 0);
        }
        mFrame->SetPlayTime(IDC_3D_BEGINN, 0.0, 1);
        EXPECT_STREQ(mFrame->GetTimeText().GetString(), source == 0 ? "  2.500 s " : "  0.000 s ");
        EXPECT_EQ(mView->SendMessage(UM_3D_OBJECT_ADDED, 0, 7), -1) << "the 3D view finds no driving view";
        CloseDocument();
    }
}

TEST_F(C3dFrameTest, SetPlayTimeReleasesTheButtonShowsTheTimeAndStops)
{
    OpenFollowing(1);
    mFrame->SetTimeRange(0.0, 5000.0);
    mFrame->GetPlayBar().CheckDlgButton(IDC_3D_BEGINN, BST_CHECKED);
    mFrame->GetPlayBar().CheckDlgButton(IDC_3D_STOP, BST_CHECKED);
    mFrame->SetPlayTime(IDC_3D_BEGINN, 2000.0, 1);
    EXPECT_EQ(mFrame->GetPlayBar().IsDlgButtonChecked(IDC_3D_BEGINN), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(mFrame->GetPlayBar().IsDlgButtonChecked(IDC_3D_STOP), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_STREQ(mFrame->GetTimeText().GetString(), "  2.000 s ");
    EXPECT_EQ(mOwners.mKolli.frame->mCommands, std::vector<UINT>{IDC_3D_STOP}) << "the collision run stops";
}

// Moving the slider while the frame follows the movie takes the movie frame there, its Play button released; the
// movie moving the slider back on the way is not handled a second time.
TEST_F(C3dFrameTest, TheSliderFollowingTheMovieTakesTheMovieFrameToItsPosition)
{
    OpenFollowing(0, 2.5, -1.0);
    CSliderCtrl* slider = mFrame->GetSlider();
    ASSERT_NE(slider, nullptr);
    mOwners.mOnGoto = [&] { AfxUserScroll(slider, SB_THUMBPOSITION, 300); };
    AfxUserScroll(slider, SB_THUMBPOSITION, 1250);
    using Call = OwnerViews::Call;
    EXPECT_EQ(mOwners.mCalls, (std::vector<Call>{{"movie GotoSliderPos", IDC_3D_PLAY, 1250.0, 1}}));
    EXPECT_STREQ(mFrame->GetTimeText().GetString(), "  1.250 s ") << "the movie view stood at its start";

    // The movie view's time is that of the slider already: the frame's time text is left alone.
    mOwners.mOnGoto = nullptr;
    mOwners.mCalls.clear();
    mFrame->ShowTime(500.0);
    AfxUserScroll(slider, SB_THUMBPOSITION, 2500);
    EXPECT_EQ(mOwners.mCalls, (std::vector<Call>{{"movie GotoSliderPos", IDC_3D_PLAY, 2500.0, 1}}));
    EXPECT_STREQ(mFrame->GetTimeText().GetString(), "  2.000 s ");
    EXPECT_TRUE(mOwners.mMovie.frame->mCommands.empty());
}

// The 3D frame closing while the movie frame takes the slider's time (its pending close carried out) leaves the
// slider's message without touching the gone bar.
TEST_F(C3dFrameTest, TheFrameMayCloseWhileTheMovieTakesTheSlidersTime)
{
    OpenFollowing(0, 2.5, -1.0);
    mDoc->m_bAutoDelete = FALSE;
    mOwners.mOnGoto = [this] { mFrame->DestroyWindow(); };
    AfxUserScroll(mFrame->GetSlider(), SB_THUMBPOSITION, 1250);
    mApp->PumpMessages();
    EXPECT_EQ(mScene.View, nullptr);
    EXPECT_EQ(mOwners.mCalls.size(), 1u);
    mOwners.mOnGoto = nullptr;
    mDoc->m_bAutoDelete = TRUE;
    CloseDocument();
}

// Following the collision run the slider shows and simulates the run at its time: a playing run stops first, the
// range becomes the run's length; the slider standing at the run's sensor time does nothing.
TEST_F(C3dFrameTest, TheSliderFollowingTheCollisionRunSimulatesItAtItsTime)
{
    SetSourceViews(&mOwners);
    Open(
        [](CKesData& data)
        {
            data.m3DQuelle = 1;
            data.m_dKolliLaufEnde = 4.0;
        });
    // The collision frame's Play button, pressed while its run plays.
    CButton play;
    ASSERT_TRUE(play.Create("", BS_AUTORADIOBUTTON | WS_CHILD, CRect(0, 0, 10, 10), mOwners.mKolli.frame, IDC_3D_PLAY));
    play.SetCheck(BST_CHECKED);
    mFrame->GetPlayBar().CheckDlgButton(IDC_3D_PLAY, BST_CHECKED);
    mFrame->GetPlayBar().CheckDlgButton(IDC_3D_STOP, BST_CHECKED);
    mFrame->SetTimeRange(0.0, 10000.0);
    mOwners.mSensorTime = 1.5;
    CSliderCtrl* slider = mFrame->GetSlider();
    AfxUserScroll(slider, SB_THUMBPOSITION, 1500);
    EXPECT_TRUE(mOwners.mCalls.empty()) << "the run stands at that time";
    EXPECT_TRUE(mOwners.mKolli.frame->mCommands.empty());

    AfxUserScroll(slider, SB_THUMBPOSITION, 2500);
    using Call = OwnerViews::Call;
    EXPECT_EQ(mOwners.mCalls, (std::vector<Call>{{"kolli BroadcastSimulationTime", 0, 2.5, 0},
                                                 {"kolli SetSimulationTime", 0, 2.5, 0}}));
    EXPECT_EQ(mOwners.mKolli.frame->mCommands, std::vector<UINT>{IDC_3D_STOP}) << "the playing run stopped";
    EXPECT_EQ(slider->GetRangeMax(), 4000) << "the run's length";
    EXPECT_STREQ(mFrame->GetTimeText().GetString(), "  2.500 s ");
    EXPECT_EQ(mFrame->GetPlayBar().IsDlgButtonChecked(IDC_3D_PLAY), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(mFrame->GetPlayBar().IsDlgButtonChecked(IDC_3D_STOP), static_cast<UINT>(BST_UNCHECKED));

    // No collision view: nothing.
    mOwners.mCalls.clear();
    mOwners.mKolliShown = false;
    AfxUserScroll(slider, SB_THUMBPOSITION, 3000);
    EXPECT_TRUE(mOwners.mCalls.empty());
    play.DestroyWindow();
}

// "D" takes the movie to its user-defined point, with this frame; following the collision run it does nothing.
TEST_F(C3dFrameTest, TheDefinedPointGoesToTheMovieFrameWithTheFrame)
{
    using Call = OwnerViews::Call;
    for (int source : {0, 1})
    {
        SCOPED_TRACE(source);
        mOwners.mCalls.clear();
        OpenFollowing(source);
        mFrame->SendMessage(WM_COMMAND, IDC_3D_DEFINIERT, 0);
        const std::vector<Call> expected =
            source == 0 ? std::vector<Call>{{"movie DefinierterPunkt", 1, 0.0, 0}} : std::vector<Call>{};
        EXPECT_EQ(mOwners.mCalls, expected);
        EXPECT_TRUE(mOwners.mMovie.frame->mCommands.empty()) << "not the movie's own button";
        CloseDocument();
    }
}

// The step buttons' states: following the movie "<" and ">" are enabled away from the slider's ends and never
// shown pressed; following the collision run "<" and the slider are there only while the run can be shown.
TEST_F(C3dFrameTest, TheStepButtonsFollowTheSliderOrTheCollisionRun)
{
    OpenFollowing(0, 2.5, -1.0);
    C3D_PlayBar& bar = mFrame->GetPlayBar();
    const struct
    {
        const char* what;
        double pos;
        bool back, forward;
    } rows[] = {
        {"at the start", 0.0, false, true},
        {"in between", 1000.0, true, true},
        {"at the end", 3500.0, true, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        mFrame->ShowTime(row.pos);
        bar.CheckDlgButton(IDC_3D_ZURUECK, BST_CHECKED);
        mFrame->OnIdleUpdateCmdUI();
        EXPECT_EQ(bar.GetDlgItem(IDC_3D_ZURUECK)->IsWindowEnabled() != FALSE, row.back);
        EXPECT_EQ(bar.GetDlgItem(IDC_3D_VOR)->IsWindowEnabled() != FALSE, row.forward);
        EXPECT_EQ(bar.IsDlgButtonChecked(IDC_3D_ZURUECK), static_cast<UINT>(BST_UNCHECKED));
    }
    EXPECT_TRUE(bar.GetDlgItem(IDC_3D_DEFINIERT)->IsWindowEnabled()) << "D has its command";
    CloseDocument();

    OpenFollowing(1);
    C3D_PlayBar& kolliBar = mFrame->GetPlayBar();
    for (bool available : {true, false})
    {
        SCOPED_TRACE(available);
        mOwners.mSimulationAvailable = available;
        mFrame->OnIdleUpdateCmdUI();
        EXPECT_EQ(kolliBar.GetDlgItem(IDC_3D_ZURUECK)->IsWindowVisible() != FALSE, available);
        EXPECT_EQ(mFrame->GetSlider()->IsWindowVisible() != FALSE, available);
        EXPECT_EQ(mFrame->GetSlider()->IsWindowEnabled() != FALSE, available);
    }
    mOwners.mKolliShown = false;
    mOwners.mSimulationAvailable = true;
    mFrame->OnIdleUpdateCmdUI();
    EXPECT_FALSE(kolliBar.GetDlgItem(IDC_3D_ZURUECK)->IsWindowVisible()) << "no collision view: no change";
    EXPECT_FALSE(mFrame->GetSlider()->IsWindowVisible());
}

// The movie frame that the 3D frame follows goes: the 3D frame goes with it. Another frame going leaves it.
TEST_F(C3dFrameTest, TheFrameGoesWithTheMovieFrameItFollows)
{
    for (int source : {1, 0})
    {
        SCOPED_TRACE(source);
        OpenFollowing(source);
        C3D_Frame::DestroyFrameFollowing(mOwners.mKolli.frame);
        EXPECT_NE(mScene.View, nullptr) << "a collision frame takes the 3D frame down by its own message";
        C3D_Frame::DestroyFrameFollowing(nullptr);
        EXPECT_NE(mScene.View, nullptr);
        // The document outlives its 3D view, as it does beside its movie view in the program.
        mDoc->m_bAutoDelete = FALSE;
        C3D_Frame::DestroyFrameFollowing(mOwners.mMovie.frame);
        mApp->PumpMessages();
        EXPECT_EQ(mScene.View == nullptr, source == 0);
        mDoc->m_bAutoDelete = TRUE;
        CloseDocument();
    }
}

// The bars' places and visibility that the program saved come back with the next 3D frame, unless Shift is held
// while it opens: then the bars keep their default places.
TEST_F(C3dFrameTest, TheNextFrameTakesTheSavedBarStateUnlessShiftIsHeld)
{
    // The saved state goes into a registry of this test's own: the tests beside it, in this program or another one
    // running at the same time, never see a hidden tool bar.
    TestSupport::TemporaryFolder config("kes-bar-state");
    ::setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    KesWin32::ReloadRegistry();
    OpenFollowing(0);
    mFrame->SendMessage(WM_COMMAND, ID_3D_TOOLBAR, 0);
    ASSERT_FALSE(mFrame->GetToolBar().IsVisible());
    mFrame->SaveToolbarPosition();
    CloseDocument();

    OpenFollowing(0);
    EXPECT_FALSE(mFrame->GetToolBar().IsVisible()) << "the saved state: the tool bar hidden";
    CloseDocument();

    KesWin32::SetKeyDown(VK_SHIFT, true);
    OpenFollowing(0);
    KesWin32::SetKeyDown(VK_SHIFT, false);
    EXPECT_TRUE(mFrame->GetToolBar().IsVisible()) << "Shift: the default places";
    CloseDocument();
    ::setenv("XDG_CONFIG_HOME", TestSupport::ProcessSettingsFolder().c_str(), 1);
    KesWin32::ReloadRegistry();
}

// The 3D tool bar: docked at the top with its title, 20 buttons with the camera, dialog, preset, options and close
// commands, the pictures and sizes of the configured icon size; its command shows and hides it.
TEST_F(C3dFrameTest, TheToolBarCarriesTheCameraCommandsInTheConfiguredIconSize)
{
    RegisterKesPictures();
    const CKesCfg saved = KesCfg;
    OpenFollowing(0);
    CXTrueColorToolBar& bar = mFrame->GetToolBar();
    ASSERT_NE(bar.GetSafeHwnd(), nullptr);
    EXPECT_EQ(bar.GetDlgCtrlID(), static_cast<int>(ID_3D_TOOLBAR));
    CString title;
    bar.GetWindowText(title);
    EXPECT_STREQ(title.GetString(), "Darstellung");
    const std::vector<UINT> commands{ID_3D_NARROW_VIEW,   ID_3D_WIDEN_VIEW,   ID_3D_PAN_UP,         ID_3D_PAN_DOWN,
                                     ID_3D_MOVE_FORWARD,  ID_3D_MOVE_BACK,    ID_3D_PAN_LEFT,       ID_3D_PAN_RIGHT,
                                     ID_3D_TURN_RIGHT,    ID_3D_TURN_LEFT,    ID_3D_TURN_UP,        ID_3D_TURN_DOWN,
                                     ID_3D_CAMERA_DIALOG, ID_3D_LIGHT_DIALOG, ID_3D_VIEW_ZX,        ID_3D_VIEW_ZY,
                                     ID_3D_VIEW_TOP,      ID_3D_VIEW_3D,      ID_3D_OPTIONS_DIALOG, IDCLOSE};
    const struct
    {
        const char* what;
        bool gross, mittel, klein;
        CSize image;
        bool pictures;
    } rows[] = {
        {"large wins over the others", true, true, true, CSize(40, 36), true},
        {"medium-large", false, true, true, CSize(30, 27), true},
        {"medium", false, false, true, CSize(20, 18), true},
        {"none set: the medium-large layout without pictures", false, false, false, CSize(30, 27), false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        KesCfg.mIcongroesseGross = row.gross;
        KesCfg.mIcongroesseMittel = row.mittel;
        KesCfg.mIcongroesseKlein = row.klein;
        mFrame->SetupToolBarImages();
        EXPECT_EQ(bar.GetImageSize(), row.image);
        EXPECT_EQ(bar.HasImages(), row.pictures);
        std::vector<UINT> ids;
        for (int i = 0; i < bar.GetCount(); ++i)
        {
            UINT id = 0, style = 0;
            int image = -1;
            bar.GetButtonInfo(i, id, style, image);
            ids.push_back(id);
            EXPECT_EQ(image, i);
        }
        EXPECT_EQ(ids, commands);
    }
    KesCfg = saved;
    mFrame->SetupToolBarImages();

    std::vector<UINT> bars;
    mFrame->GetToolbarList(bars);
    EXPECT_EQ(bars, std::vector<UINT>{ID_3D_TOOLBAR});
    EXPECT_TRUE(bar.IsVisible());
    mFrame->SendMessage(WM_COMMAND, ID_3D_TOOLBAR, 0);
    EXPECT_FALSE(bar.IsVisible());
    mFrame->SendMessage(WM_COMMAND, ID_3D_TOOLBAR, 0);
    EXPECT_TRUE(bar.IsVisible());

    // The frame with both bars, and the tool bar's own pixels, kept as c3d_frame.png and c3d_tool_bar.png in the
    // test's temporary folder: the first button shows its black magnifier, the last one its red cross.
    mFrame->ShowTime(1250.0);
    mApp->PumpMessages();
    ASSERT_TRUE(AfxRenderWindowToPng(mFrame, (testing::TempDir() + "c3d_frame.png").c_str()));
    const std::string path = testing::TempDir() + "c3d_tool_bar.png";
    ASSERT_TRUE(AfxRenderWindowToPng(&bar, path.c_str()));
    cairo_surface_t* image = AfxRenderWindow(&bar, false);
    ASSERT_NE(image, nullptr);
    CRect first, last;
    bar.GetItemRect(0, &first);
    bar.GetItemRect(19, &last);
    EXPECT_TRUE(HasDarkPixel(image, first)) << path;
    cairo_surface_flush(image);
    const unsigned char* cross = cairo_image_surface_get_data(image) +
                                 last.CenterPoint().y * cairo_image_surface_get_stride(image) +
                                 last.CenterPoint().x * 4;
    EXPECT_GT(cross[2], 150) << "red in the middle of the close button: " << path;
    EXPECT_LT(cross[1], 60);
    cairo_surface_destroy(image);
}

// The keys of the 3D template, pressed in the engine's window: each does what its tool-bar command does, and X plays
// or stops the movie.
TEST_F(C3dFrameTest, TheTemplatesKeysMoveTheCameraAndToggleTheMovie)
{
    OpenFollowing(0);
    ASSERT_NE(mScene.Host, nullptr);
    const HWND engineWindow = mScene.Host->GetWindowHandle();
    struct Camera
    {
        double x, y, z, heading, roll, tilt, viewAngle;
        bool operator==(const Camera&) const = default;
    };
    const auto start = [this]
    {
        PlaceCamera({.x = 10, .y = 20, .z = 1.5, .rotY = -10, .rotZ = 30});
        mScene.CameraOnVehicle = 0;
        mScene.ViewAngle = 50;
    };
    const auto camera = [this]
    {
        return Camera{mScene.CameraX,    mScene.CameraY,    mScene.CameraZ,  mScene.CameraRotZ,
                      mScene.CameraRotX, mScene.CameraRotY, mScene.ViewAngle};
    };
    const struct
    {
        const char* what;
        UINT key;
        bool ctrl;
        UINT command;
    } rows[] = {
        {"Page Up narrows the view", VK_PRIOR, false, ID_3D_NARROW_VIEW},
        {"Page Down widens it", VK_NEXT, false, ID_3D_WIDEN_VIEW},
        {"keypad + moves forward", VK_ADD, false, ID_3D_MOVE_FORWARD},
        {"keypad - moves back", VK_SUBTRACT, false, ID_3D_MOVE_BACK},
        {"keypad 2 shifts the picture up", VK_NUMPAD2, false, ID_3D_PAN_UP},
        {"keypad 8 shifts it down", VK_NUMPAD8, false, ID_3D_PAN_DOWN},
        {"keypad 4 shifts it left", VK_NUMPAD4, false, ID_3D_PAN_LEFT},
        {"keypad 6 shifts it right", VK_NUMPAD6, false, ID_3D_PAN_RIGHT},
        {"Ctrl keypad 2 turns up", VK_NUMPAD2, true, ID_3D_TURN_UP},
        {"Ctrl keypad 8 turns down", VK_NUMPAD8, true, ID_3D_TURN_DOWN},
        {"Ctrl keypad 4 turns left", VK_NUMPAD4, true, ID_3D_TURN_LEFT},
        {"Ctrl keypad 6 turns right", VK_NUMPAD6, true, ID_3D_TURN_RIGHT},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        start();
        mFrame->SendMessage(WM_COMMAND, row.command, 0);
        const Camera byCommand = camera();
        start();
        const Camera before = camera();
        KesWin32::SetKeyDown(VK_CONTROL, row.ctrl);
        MSG press{engineWindow, WM_KEYDOWN, row.key, 0, 0, {}};
        EXPECT_TRUE(mApp->PreTranslateMessage(&press));
        KesWin32::SetKeyDown(VK_CONTROL, false);
        EXPECT_EQ(camera(), byCommand);
        EXPECT_FALSE(camera() == before) << "the key moved nothing";
    }

    MSG x{engineWindow, WM_KEYDOWN, 'X', 0, 0, {}};
    EXPECT_TRUE(mApp->PreTranslateMessage(&x));
    EXPECT_EQ(mOwners.mMovie.frame->mCommands, std::vector<UINT>{ID_PLAY_TOGGLE});
}

// The options and the graphics adapter dialogs open from their commands, which reach the view through the frame.
TEST_F(C3dFrameTest, TheOptionsAndAdapterCommandsOpenTheirDialogs)
{
    OpenFollowing(0);
    std::vector<UINT> opened;
    for (UINT id : {COptionsDlg::kIDD, CAdapterDlg::kIDD})
    {
        CAfxQuestions::Get().PushDialogScript(id,
                                              [&opened, id](CDialog& dialog)
                                              {
                                                  opened.push_back(id);
                                                  dialog.EndDialog(IDCANCEL);
                                              });
    }
    mFrame->SendMessage(WM_COMMAND, ID_3D_OPTIONS_DIALOG, 0);
    mFrame->SendMessage(WM_COMMAND, ID_3D_ADAPTER_DIALOG, 0);
    EXPECT_EQ(opened, (std::vector<UINT>{COptionsDlg::kIDD, CAdapterDlg::kIDD}));
    TestSupport::ResetQuestions();
}

// The picture of the movie's play bar: the picture buttons show the program's pictures, the time and the label
// are written, the letter buttons follow.
TEST_F(C3dFrameTest, ThePlayBarIsDrawnWithItsPicturesTimeAndLabel)
{
    // Dark pictures of the four buttons, as the program registers its own.
    const std::string picture = testing::TempDir() + "c3d_play_picture.png";
    cairo_surface_t* dark = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 16, 12);
    ASSERT_EQ(cairo_surface_write_to_png(dark, picture.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(dark);
    for (UINT id : {IDB_PLAY_BEGINN, IDB_PLAY_ENDE, IDB_PLAY_PLAY, IDB_PLAY_STOP})
    {
        CBitmap::SetResource(id, picture.c_str());
    }
    OpenFollowing(0);
    mFrame->ShowTime(1250.0);
    const std::string path = testing::TempDir() + "c3d_play_bar.png";
    ASSERT_TRUE(AfxRenderWindowToPng(&mFrame->GetPlayBar(), path.c_str()));
    cairo_surface_t* image = AfxRenderWindow(&mFrame->GetPlayBar(), false);
    ASSERT_NE(image, nullptr);
    CRect bar;
    mFrame->GetPlayBar().GetClientRect(&bar);
    EXPECT_EQ(cairo_image_surface_get_width(image), bar.Width());
    // The picture buttons that act hold the dark pixels of their pictures on the plain button face.
    for (UINT id : {IDC_3D_BEGINN, IDC_3D_ENDE, IDC_3D_STOP})
    {
        SCOPED_TRACE(id);
        CRect button;
        mFrame->GetPlayBar().GetDlgItem(static_cast<int>(id))->GetWindowRect(&button);
        mFrame->GetPlayBar().ScreenToClient(&button);
        EXPECT_TRUE(HasDarkPixel(image, button)) << path;
    }
    // The slider's thumb stands at 1250 of 0..3500 along its white channel.
    CRect slider;
    mFrame->GetSlider()->GetWindowRect(&slider);
    mFrame->GetPlayBar().ScreenToClient(&slider);
    const auto grey = [&](int x)
    {
        cairo_surface_flush(image);
        return *(cairo_image_surface_get_data(image) + slider.CenterPoint().y * cairo_image_surface_get_stride(image) +
                 x * 4);
    };
    constexpr int kThumb = 10;
    const int channel = slider.Width() - kThumb;
    EXPECT_EQ(grey(slider.left + kThumb / 2 + channel * 1250 / 3500), 240) << "the thumb's face";
    EXPECT_EQ(grey(slider.left + kThumb / 2 + channel * 3 / 4), 255) << "the channel";
    cairo_surface_destroy(image);
}
} // namespace
