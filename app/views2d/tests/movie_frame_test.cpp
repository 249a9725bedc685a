// The movie frame's play bar on the virtual clock: playing to the end, the stop at zero, stepping, the time text,
// the display toolbars and a close that arrives while the movie plays; the prompts and tool tips of its controls.
#include "movie_fixture.h"

#include "platform/mfc/gdi_object.h"
#include "testing/desktop/bar_item_texts.h"

#include <cairo.h>

#include <string>
#include <unistd.h>

namespace
{
using namespace MovieTest;

class MoviePlay : public MovieProgram
{
protected:
    void SetUp() override
    {
        MovieProgram::SetUp();
        Open(GiveTwoStraightRuns);
    }
    int SliderMax() { return mFrame->GetSlider()->GetRangeMax(); }

    // Plays from the beginning and runs the action on the frame at the fifth turn of the play loop (it may note what
    // it saw); the number of turns the loop made.
    int PlayWithActionAtTheFifthTurn(void (*action)(CMovieFrame* frame, int& seen), int& seen)
    {
        struct Context
        {
            TestSupport::ScopedDesktopClock* clock;
            CMovieFrame* frame;
            void (*action)(CMovieFrame*, int&);
            int* seen;
            int turns = 0;
        } context{&mClock, mFrame, action, &seen};
        KesWin32::SetBusyTurnHook(
            [](void* c)
            {
                auto* ctx = static_cast<Context*>(c);
                ctx->clock->Advance(kTurnMs);
                if (++ctx->turns == 5)
                {
                    ctx->action(ctx->frame, *ctx->seen);
                }
            },
            &context);
        mDoc->SetModifiedFlag(FALSE);
        mFrame->OnBeginn();
        mFrame->OnPlay();
        KesWin32::SetBusyTurnHook(nullptr, nullptr);
        return context.turns;
    }
};

TEST_F(MoviePlay, PlayRunsToTheEndTimeWithTheSliderAtItsMaximum)
{
    mFrame->OnBeginn();
    EXPECT_EQ(mFrame->GetSlider()->GetPos(), 0);
    EXPECT_DOUBLE_EQ(mView->GetTime(), 3.0);
    mFrame->OnPlay();
    EXPECT_FALSE(mFrame->IsPlaying());
    EXPECT_FALSE(mFrame->IsPlayLoopActive());
    EXPECT_EQ(SliderMax(), 3500);
    EXPECT_EQ(mFrame->GetSlider()->GetPos(), SliderMax());
    EXPECT_DOUBLE_EQ(mView->GetTime(), -0.5);
    EXPECT_EQ(std::string(mFrame->GetTimeText()), " -0.500 s ");
    // A finished movie plays again from the start.
    KesCfg.mStopinNull = true;
    mFrame->OnPlay();
    EXPECT_NEAR(mView->GetTime(), 0.0, kTurnMs * 0.001);
}

TEST_F(MoviePlay, StopInNullStopsOnceAndTheSecondPlayRunsOnPastZero)
{
    KesCfg.mStopinNull = true;
    mFrame->OnBeginn();
    mFrame->OnPlay();
    EXPECT_FALSE(mFrame->IsPlaying());
    EXPECT_LE(mView->GetTime(), 0.0);
    EXPECT_GT(mView->GetTime(), -(kTurnMs * 0.001) - 1e-9);
    mFrame->OnPlay();
    EXPECT_DOUBLE_EQ(mView->GetTime(), -0.5);
    // Back above zero, it stops at zero again.
    mFrame->GotoSliderPos(IDC_PLAY_BEGINN, 1000, 1);
    mFrame->OnPlay();
    EXPECT_NEAR(mView->GetTime(), 0.0, kTurnMs * 0.001);
}

TEST_F(MoviePlay, AutoRepeatJumpsBackToTheStart)
{
    KesCfg.mAutoRepeat = true;
    int turns = 0;
    struct Context
    {
        TestSupport::ScopedDesktopClock* clock;
        CMovieFrame* frame;
        int* turns;
        double lowest = 10.0;
        bool wrapped = false;
        CMovieView* view;
    } context{&mClock, mFrame, &turns, 10.0, false, mView};
    KesWin32::SetBusyTurnHook(
        [](void* c)
        {
            auto* ctx = static_cast<Context*>(c);
            ctx->clock->Advance(kTurnMs);
            const double t = ctx->view->GetTime();
            ctx->wrapped = ctx->wrapped || t > ctx->lowest + 1.0;
            ctx->lowest = std::min(ctx->lowest, t);
            if (++*ctx->turns == 200)
            {
                ctx->frame->StopPlayback();
            }
        },
        &context);
    mFrame->OnBeginn();
    mFrame->OnPlay();
    EXPECT_EQ(turns, 200);
    EXPECT_TRUE(context.wrapped);
    EXPECT_GE(context.lowest, -0.5);
}

TEST_F(MoviePlay, SteppingStopsAtTheEndsAndDisablesTheButtonThere)
{
    mFrame->OnBeginn();
    mFrame->OnZurueck();
    EXPECT_EQ(mFrame->GetSlider()->GetPos(), 0);
    CCmdUIState state;
    state.m_nID = IDC_PLAY_ZURUECK;
    mFrame->OnUpdateZurueck(&state);
    EXPECT_FALSE(state.m_bEnabled);
    mFrame->OnVor2000();
    mFrame->OnVor1000();
    EXPECT_EQ(mFrame->GetSlider()->GetPos(), 3000);
    mFrame->OnVor1000();
    EXPECT_EQ(mFrame->GetSlider()->GetPos(), SliderMax());
    state.m_nID = IDC_PLAY_VOR;
    mFrame->OnUpdateVor(&state);
    EXPECT_FALSE(state.m_bEnabled);
    mFrame->OnZurueck100();
    EXPECT_EQ(mFrame->GetSlider()->GetPos(), SliderMax() - 100);
    EXPECT_DOUBLE_EQ(mView->GetTime(), -0.4);
    mFrame->OnNullpunkt();
    EXPECT_DOUBLE_EQ(mView->GetTime(), 0.0);
    EXPECT_EQ(mFrame->GetSlider()->GetPos(), 3000);
}

TEST_F(MoviePlay, TimeTextShowsTheRoundedSliderPosition)
{
    // Start time 3 s: t = 1.2345 is position 1765.5, shown as position 1766.
    mFrame->ShowTime(mFrame->TimeToSliderPos(1.2345));
    EXPECT_EQ(mFrame->GetSlider()->GetPos(), 1766);
    EXPECT_EQ(std::string(mFrame->GetTimeText()), "  1.234 s ");
    EXPECT_DOUBLE_EQ(mFrame->SliderPosToTime(1766), 1.234);
}

TEST_F(MoviePlay, ABroadcastOfTheTimeOnTheSliderChangesNothing)
{
    mFrame->GotoSliderPos(IDC_PLAY_BEGINN, 1000, 1);
    EXPECT_DOUBLE_EQ(mView->GetTime(), 2.0);
    Data().m_Koord.FillData(-1, 0.0, 2.0, HWND(nullptr));
    EXPECT_EQ(mFrame->GetSlider()->GetPos(), 1000);
    Data().m_Koord.FillData(-1, 0.0, 1.0, HWND(nullptr));
    EXPECT_EQ(mFrame->GetSlider()->GetPos(), 2000);
    EXPECT_DOUBLE_EQ(mView->GetTime(), 1.0);
}

TEST_F(MoviePlay, DraggingTheSliderMovesTheMovieAndAnnouncesTheTime)
{
    mFrame->GetSlider()->SetPos(2500);
    mFrame->OnSliderMoved();
    EXPECT_DOUBLE_EQ(mView->GetTime(), 0.5);
    EXPECT_DOUBLE_EQ(Data().m_Koord.GetTime(), 0.5);
}

TEST_F(MoviePlay, ACloseDuringPlayWaitsForTheLoopToEnd)
{
    int pendingSeen = 0;
    const int turns = PlayWithActionAtTheFifthTurn(
        [](CMovieFrame* frame, int& seen)
        {
            frame->SendMessage(WM_CLOSE);
            seen = frame->GetPendingClose();
        },
        pendingSeen);
    EXPECT_EQ(pendingSeen, 1);
    EXPECT_EQ(turns, 5);
    auto* main = static_cast<CMDIFrameWnd*>(mApp->m_pMainWnd);
    mApp->PumpMessages();
    EXPECT_EQ(main->MDIGetActive(), nullptr);
    mDoc = nullptr;
}

TEST_F(MoviePlay, DestroyingTheFrameDuringPlayEndsTheLoopWithoutTouchingIt)
{
    int unused = 0;
    const int turns = PlayWithActionAtTheFifthTurn([](CMovieFrame* frame, int&) { frame->DestroyWindow(); }, unused);
    // The loop ended at the turn after the destruction; a further turn would have touched the gone frame.
    EXPECT_EQ(turns, 5);
    mApp->PumpMessages();
    EXPECT_EQ(static_cast<CMDIFrameWnd*>(mApp->m_pMainWnd)->MDIGetActive(), nullptr);
    mDoc = nullptr;
}

TEST_F(MoviePlay, DisplayToolbarsFollowTheDataOfTheirVehicles)
{
    CDarstToolBar& first = mFrame->GetDarstToolBar();
    CDarstToolBar2& second = mFrame->GetDarstToolBar2();
    auto enabled = [](CToolBar& bar, int n)
    { return bar.SendMessage(TB_ISBUTTONENABLED, ID_FZG_EIN_AUS_FIRST + static_cast<UINT>(n)) != 0; };
    EXPECT_TRUE(enabled(first, 0));
    EXPECT_TRUE(enabled(first, 1));
    EXPECT_FALSE(enabled(first, 3));
    EXPECT_FALSE(enabled(second, 12));
    GiveStraightRun(Data(), 3, 20.0, 1.0);
    GiveStraightRun(Data(), 12, 20.0, 1.0);
    Data().SendBroadcastMessage(UM_WZDAT_CHANGED, 3, 0, HWND(nullptr));
    EXPECT_TRUE(enabled(first, 3));
    EXPECT_FALSE(enabled(second, 12));
    Data().SendBroadcastMessage(UM_WZDAT_CHANGED, static_cast<WPARAM>(-1), 0, HWND(nullptr));
    EXPECT_TRUE(enabled(second, 12));
    // The button of a vehicle with data shows pressed while either display switch is on.
    Data().UPa(3).mEin = 0;
    Data().UPa(3).mSichtbar = 1;
    first.OnUpdateCmdUI(mFrame, FALSE);
    EXPECT_NE(first.SendMessage(TB_ISBUTTONCHECKED, ID_FZG_EIN_AUS_FIRST + 3), 0);
    Data().UPa(3).mSichtbar = 0;
    first.OnUpdateCmdUI(mFrame, FALSE);
    EXPECT_EQ(first.SendMessage(TB_ISBUTTONCHECKED, ID_FZG_EIN_AUS_FIRST + 3), 0);
}

TEST_F(MoviePlay, IconSizeSwitchReloadsTheBarsWithTheirImagesAndKeepsTheCommands)
{
    // Image strips of the small icon size: 8 images of 20 x 18 (the movie toolbar takes the first 4).
    const std::string strip = testing::TempDir() + "strip_" + std::to_string(::getpid()) + ".png";
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 8 * 20, 18);
    ASSERT_EQ(cairo_surface_write_to_png(image, strip.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(image);
    for (const UINT bitmap : {636u, 630u, 632u})
    {
        CBitmap::SetResource(bitmap, strip.c_str());
    }
    const bool gross = KesCfg.mIcongroesseGross, mittel = KesCfg.mIcongroesseMittel, klein = KesCfg.mIcongroesseKlein;
    KesCfg.mIcongroesseGross = false;
    KesCfg.mIcongroesseMittel = false;
    KesCfg.mIcongroesseKlein = true;
    mFrame->SetToolbarImages();
    EXPECT_TRUE(mFrame->GetMovieToolBar().HasImages());
    EXPECT_TRUE(mFrame->GetDarstToolBar().HasImages());
    EXPECT_TRUE(mFrame->GetDarstToolBar2().HasImages());
    EXPECT_EQ(mFrame->GetMovieToolBar().GetItemID(1), 2219u);
    EXPECT_EQ(mFrame->GetDarstToolBar().GetItemID(7), ID_FZG_EIN_AUS_FIRST + 7);
    EXPECT_EQ(mFrame->GetDarstToolBar2().GetItemID(0), ID_FZG_EIN_AUS_FIRST + 8);

    // Without any icon size the bars have no images, only their buttons.
    KesCfg.mIcongroesseKlein = false;
    mFrame->SetToolbarImages();
    EXPECT_FALSE(mFrame->GetMovieToolBar().HasImages());
    EXPECT_EQ(mFrame->GetDarstToolBar2().GetItemID(7), ID_FZG_EIN_AUS_FIRST + 15);
    KesCfg.mIcongroesseGross = gross;
    KesCfg.mIcongroesseMittel = mittel;
    KesCfg.mIcongroesseKlein = klein;
    ::unlink(strip.c_str());
}

TEST_F(MoviePlay, EachPlayBarControlShowsItsPromptInTheStatusLineAndItsToolTip)
{
    CStatusBar status;
    static const UINT panes[] = {ID_SEPARATOR};
    ASSERT_TRUE(status.Create(mApp->m_pMainWnd));
    ASSERT_TRUE(status.SetIndicators(panes, 1));
    const struct
    {
        const char* what;
        UINT id;
        const char* status;
        const char* tip;
    } rows[] = {
        {"perception point", IDC_PLAY_ERKENNUNG, "Fahrzeuge in den Punkt des Erkennbeginn positionieren",
         " Erkennunspunkt"},
        {"reaction point", IDC_PLAY_REAKTION, "Fahrzeuge in den Reaktionsbeginn positionieren", " Reaktionspunkt"},
        {"braking point", IDC_PLAY_BREMSPUNKT, "Fahrzeuge in den 1. Bremspunkt positionieren", " Bremspunkt"},
        {"threshold phase", IDC_PLAY_SCHWELLPHASE, "Fahrzeuge an den Beginn der Schwellphase positionieren",
         " Schwellphase"},
        {"defined point", IDC_PLAY_DEFINIERT,
         "Fahrzeuge zu einem selbst definierten Zeitpunkt positionieren - Rechtsklick f\xC3\xBCr Einstellungen",
         "Definierter Punkt"},
        {"to the beginning", IDC_PLAY_BEGINN, "Fahrzeuge an den Beginn positionieren", "Beginn"},
        {"one step back", IDC_PLAY_ZURUECK,
         "Fahrzeuge 1 ms zur\xC3\xBC"
         "ck positionieren",
         "zur\xC3\xBC"
         "ck"},
        {"one step forward", IDC_PLAY_VOR, "Fahrzeuge 1 ms vorw\xC3\xA4rts positionieren", "vor"},
        {"to the end", IDC_PLAY_ENDE, "Fahrzeuge an das Ende positionieren", "Ende"},
        {"play", IDC_PLAY_PLAY, "Ablauf einschalten", "Play"},
        {"stop", IDC_PLAY_STOP, "Ablauf anhalten", "Stop"},
        {"t = 0, with its doubled blank", IDC_PLAY_NULLPUNKT, "Fahrzeuge in  t = 0 positionieren", "Nullpunkt"},
        {"the time: one text without a line break", IDC_PLAY_ZEIT, "Zeitpunkt des Ablaufes - Linksklick: Zeit eingeben",
         "Zeitpunkt des Ablaufes - Linksklick: Zeit eingeben"},
        {"the slider", IDC_PLAY_SLIDER,
         "<-- R\xC3\xBC"
         "ckw\xC3\xA4rts Vorw\xC3\xA4rts -->",
         "<-- R\xC3\xBC"
         "ckw\xC3\xA4rts Vorw\xC3\xA4rts -->"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        const TestSupport::BarItemTexts shown = TestSupport::HoverBarItem(mFrame->GetPlayBar(), row.id);
        EXPECT_EQ(shown.status, row.status);
        EXPECT_EQ(shown.tip, row.tip);
    }
    status.DestroyWindow();
}

TEST_F(MoviePlay, TheMovieAndDisplayToolBarButtonsShowTheirPromptsAndToolTips)
{
    CStatusBar status;
    static const UINT panes[] = {ID_SEPARATOR};
    ASSERT_TRUE(status.Create(mApp->m_pMainWnd));
    ASSERT_TRUE(status.SetIndicators(panes, 1));
    mFrame->SetToolbarImages();
    const struct
    {
        const char* what;
        CControlBar& bar;
        UINT id;
        const char* status;
        const char* tip;
    } rows[] = {
        {"view-angle change", mFrame->GetMovieToolBar(), ID_MV_VIEWANGLE, "Berechnung der Blickwinkel\xC3\xA4nderung",
         "Blickwinkel\xC3\xA4nderung"},
        {"triangle method", mFrame->GetMovieToolBar(), ID_MV_DREIECKSVERFAHREN,
         "Linienobjekt mittels Dreiecksverfahren zeichnen", "Dreiecksverfahren-Objekt"},
        {"vehicle 1", mFrame->GetDarstToolBar(), ID_FZG_EIN_AUS_FIRST, "Fzg  EIN-AUS", "Fzg  EIN-AUS"},
        {"vehicle 16", mFrame->GetDarstToolBar2(), ID_FZG_EIN_AUS_FIRST + 15, "Fzg  EIN-AUS", "Fzg  EIN-AUS"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        const TestSupport::BarItemTexts shown = TestSupport::HoverBarItem(row.bar, row.id);
        EXPECT_EQ(shown.status, row.status);
        EXPECT_EQ(shown.tip, row.tip);
    }
    status.DestroyWindow();
}
} // namespace
