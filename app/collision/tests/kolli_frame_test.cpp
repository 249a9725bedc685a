// The collision frame's play bar: the time display, the step buttons within the slider's range, the back-step
// buttons only in recording mode, the vehicle buttons, the assistant's highlight and closing; the prompts and tool
// tips of its controls and its font.
#include "kolli_fixture.h"

#include "app/view3d/c3d_engine.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/view3d_services.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_dummy_fzg.h"
#include "platform/kesxtra/kolli_dat.h"
#include "platform/mfc/window_render.h"
#include "testing/desktop/bar_item_texts.h"
#include "testing/desktop/png_pixels.h"
#include "testing/temporary_folder.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace
{
using namespace KolliTest;

class KolliFrameTest : public KolliProgram
{
protected:
    void SetUp() override
    {
        KolliProgram::SetUp();
        Open(GiveSideImpact);
    }
};

TEST_F(KolliFrameTest, TimeDisplayShowsWholeMilliseconds)
{
    const struct
    {
        const char* what;
        double ms;
        const char* text;
    } rows[] = {
        {"a time", 1234.0, "  1.234 s "},
        // Truncating 4007 x 0.001 x 1000 in floating point would show 4.006.
        {"a time whose product truncates one too low", 4007.0, "  4.007 s "},
        {"rounded half away from zero", 12.5, "  0.013 s "},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        mFrame->ShowTime(row.ms);
        EXPECT_STREQ(mFrame->GetTimeText(), row.text);
    }
}

TEST_F(KolliFrameTest, SecondaryCollisionNumberIsWrittenOnlyWhenItChanges)
{
    mFrame->ShowSKNumber(3);
    EXPECT_STREQ(mFrame->GetSKText(), "3");
    mFrame->ShowSKNumber(0);
    EXPECT_STREQ(mFrame->GetSKText(), "0");
}

TEST_F(KolliFrameTest, BackStepsNeedRecordingMode)
{
    mFrame->SetTimeRange(0, 500);
    mFrame->GetSlider()->SetPos(30);
    mView->m_bRecording = false;
    mFrame->SendMessage(WM_COMMAND, ID_KOLLI_ZURUECK100, 0);
    EXPECT_EQ(mFrame->GetSliderPos(), 30.0) << "without recording the back step does nothing";
    mFrame->OnIdleUpdateCmdUI();
    EXPECT_FALSE(mFrame->GetPlayBar().GetDlgItem(IDC_KOLLI_ZURUECK)->IsWindowVisible());
    EXPECT_FALSE(mFrame->GetSlider()->IsWindowVisible());
}

TEST_F(KolliFrameTest, VehicleButtonStoresTakingPartInTheDisplayParameters)
{
    ASSERT_TRUE(Kolli().m_bFzgAktiv[1]);
    Data().SetModifiedFlag(FALSE);
    mFrame->SendMessage(WM_COMMAND, IDC_KOLLI_FZG_FIRST + 1, 0);
    EXPECT_FALSE(Kolli().m_bFzgAktiv[1]);
    EXPECT_EQ(Data().UPa(1).mEin, 0);
    EXPECT_TRUE(Data().IsModified()) << "the on switch is saved with the document";
    EXPECT_FALSE(mView->GetFzg(1)->IsVisible());
    mFrame->SendMessage(WM_COMMAND, IDC_KOLLI_FZG_FIRST + 1, 0);
    EXPECT_EQ(Data().UPa(1).mEin, 1);
    EXPECT_TRUE(mView->GetFzg(1)->IsVisible());
    // A change made elsewhere is taken over by the button's update.
    Data().UPa(0).mEin = 0;
    mFrame->OnIdleUpdateCmdUI();
    EXPECT_FALSE(Kolli().m_bFzgAktiv[0]);
}

TEST_F(KolliFrameTest, VehicleButtonsAreLightBlueWhileTheirVehicleTakesPart)
{
    mFrame->SendMessage(WM_COMMAND, IDC_KOLLI_FZG_FIRST + 1, 0);
    mFrame->OnIdleUpdateCmdUI();
    TestSupport::TemporaryFolder folder;
    const char* keep = std::getenv("KES_KOLLI_PLAYBAR_PNG");
    const std::string file = keep ? std::string(keep) : folder.Path("playbar.png");
    ASSERT_TRUE(AfxRenderWindowToPng(&mFrame->GetPlayBar(), file.c_str()));
    const TestSupport::PngPixels png(file);
    ASSERT_TRUE(png.IsValid());
    const struct
    {
        const char* what;
        int vehicle;
        COLORREF face;
    } rows[] = {
        {"a vehicle taking part", 0, RGB(102, 178, 255)},
        {"a vehicle switched off", 1, ::GetSysColor(COLOR_BTNFACE)},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        CWnd* button = mFrame->GetPlayBar().GetDlgItem(IDC_KOLLI_FZG_FIRST + static_cast<UINT>(row.vehicle));
        ASSERT_NE(button, nullptr);
        CRect box;
        button->GetWindowRect(&box);
        mFrame->GetPlayBar().ScreenToClient(&box);
        // Inside the painted face, clear of the number in the middle.
        EXPECT_EQ(png.At(box.left + 2, box.top + 2), row.face);
        EXPECT_EQ(png.At(box.right - 3, box.bottom - 3), row.face);
    }
}

TEST_F(KolliFrameTest, OnlyTheExportButtonIsFramedForTheAssistant)
{
    mFrame->SendMessage(UM_TOOLBAR_HIGHLIGHT, 0, IDC_KOLLI_PLAY);
    EXPECT_EQ(mFrame->GetPlayBar().m_nHighlightId, -1);
    mFrame->SendMessage(UM_TOOLBAR_HIGHLIGHT, 0, IDC_KOLLI_EXPORT);
    EXPECT_EQ(mFrame->GetPlayBar().m_nHighlightId, static_cast<int>(IDC_KOLLI_EXPORT));
    mFrame->SendMessage(UM_TOOLBAR_HIGHLIGHT, 0, -1);
    EXPECT_EQ(mFrame->GetPlayBar().m_nHighlightId, -1);
}

TEST_F(KolliFrameTest, CloseDuringThePumpIsRecordedAndLeavesTheFrame)
{
    mView->m_bInPump = true;
    mFrame->SendMessage(WM_CLOSE);
    mApp->PumpMessages();
    EXPECT_TRUE(mView->m_bCloseRequested);
    EXPECT_TRUE(::IsWindow(mFrame->GetSafeHwnd()));
    mView->m_bInPump = false;
    EXPECT_TRUE(g_bKolliFrameOffen);
}

TEST_F(KolliFrameTest, StopPausesTheRunAfterItsStep)
{
    mView->m_bPause = false;
    mView->m_bLoopActive = true;
    mView->m_bStepN = true;
    mFrame->SendMessage(WM_COMMAND, IDC_KOLLI_STOP, 0);
    EXPECT_TRUE(mView->m_bPause);
    EXPECT_FALSE(mView->m_bLoopActive);
    EXPECT_FALSE(mView->m_bStepN);
    EXPECT_FALSE(mFrame->IsPlaying());
}

class Recorder : public View3D::IObserver
{
public:
    void Called(const View3D::Call& call) override { calls.push_back(call); }
    int Count(const char* what) const
    {
        int n = 0;
        for (const auto& c : calls)
        {
            n += c.what == what ? 1 : 0;
        }
        return n;
    }
    std::vector<View3D::Call> calls;
};

TEST_F(KolliFrameTest, WithoutA3DViewTheSynchronisationDoesNothing)
{
    Recorder recorder;
    View3D::SetObserver(&recorder);
    EXPECT_EQ(mView->Delete3DObject(1000), 0);
    mView->Update3DObjectVisibility(0);
    mView->Render3DView();
    mView->Update_3D_View();
    mView->UpdateVehicle3DItems(0);
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(KolliFrameTest, VehicleToggleBuildsAndDeletesIts3DItemsOnce)
{
    C3D_Engine scene;
    View3D::SetScene(&scene);
    View3D::SetSceneActive(true);
    Recorder recorder;
    View3D::SetObserver(&recorder);
    Data().m3DSchalter = 1;
    Data().m3DQuelle = 1;
    View3D::SetItemsCreated(1, true);
    mFrame->SendMessage(WM_COMMAND, IDC_KOLLI_FZG_FIRST + 1, 0);
    EXPECT_EQ(recorder.Count("C3D_View::DeleteVehicleItems"), 1);
    EXPECT_FALSE(View3D::ItemsCreated(1));
    mFrame->SendMessage(WM_COMMAND, IDC_KOLLI_FZG_FIRST + 1, 0);
    EXPECT_EQ(recorder.Count("C3D_View::LoadVehiclePackage"), 1);
    EXPECT_EQ(recorder.Count("C3D_View::CreateVehicleItem"), 1);
    // Ten wheels, first trailer and second trailer, whether the vehicle has them or not.
    EXPECT_EQ(recorder.Count("C3D_View::CreateWheelItem"), 10);
    EXPECT_EQ(recorder.Count("C3D_View::CreateFirstTrailerWheelItem"), 10);
    EXPECT_EQ(recorder.Count("C3D_View::CreateSecondTrailerWheelItem"), 10);
    EXPECT_TRUE(View3D::ItemsCreated(1));
    // Switching on a vehicle whose items exist builds nothing more.
    Kolli().m_bFzgAktiv[1] = false;
    Data().UPa(1).mEin = 0;
    mFrame->SendMessage(WM_COMMAND, IDC_KOLLI_FZG_FIRST + 1, 0);
    EXPECT_EQ(recorder.Count("C3D_View::CreateVehicleItem"), 1);
    View3D::SetObserver(nullptr);
    View3D::SetScene(nullptr);
    View3D::SetSceneActive(false);
}

// The 3D view following the collision view gets each body at its centre of gravity's height with its wheels on the
// ground under it, where the collision view shows them.
TEST_F(KolliFrameTest, The3DViewGetsTheBodyStandingOnItsWheels)
{
    class PoseRecorder : public View3D::IObserver
    {
    public:
        void Called(const View3D::Call&) override {}
        void VehiclePose(int n, double, const MovieFzg3D& p) override
        {
            if (n == 0)
            {
                pose = p;
                ++count;
            }
        }
        MovieFzg3D pose;
        int count = 0;
    };
    C3D_Engine scene;
    View3D::SetScene(&scene);
    View3D::SetSceneActive(true);
    PoseRecorder recorder;
    View3D::SetObserver(&recorder);
    Data().m3DSchalter = 1;
    Data().m3DQuelle = 1;
    mView->UpdateVehicleAtTime(0.0, 0);
    View3D::SetObserver(nullptr);
    View3D::SetScene(nullptr);
    View3D::SetSceneActive(false);
    ASSERT_EQ(recorder.count, 1);
    const MovieFzg3D& pose = recorder.pose;
    const CKfzDaten& kfz = Data().KfzDat(0);
    EXPECT_NEAR(pose.Z, kfz.mSchwerpunktBeladen[2] * 100.0, 1e-9);
    // The four wheels of the axles: distinct points on the ground within the body's reach, about its length axis.
    const double reach = std::hypot(kfz.mLaenge, kfz.mBreite) * 50.0;
    double meanY = 0.0;
    for (int s = 0; s < 4; ++s)
    {
        SCOPED_TRACE(s);
        const MovieVec3& w = pose.wheels[static_cast<size_t>(s)];
        EXPECT_LT(std::hypot(w.x - pose.X, w.y - pose.Y), reach);
        EXPECT_EQ(w.z, 0.0);
        for (int o = 0; o < s; ++o)
        {
            EXPECT_GT(
                std::hypot(w.x - pose.wheels[static_cast<size_t>(o)].x, w.y - pose.wheels[static_cast<size_t>(o)].y),
                10.0);
        }
        meanY += w.y / 4.0;
    }
    EXPECT_NEAR(meanY, pose.Y, 1e-6);
}

// The play bar in recording mode (every step control shows), with a status line in the main window.
class KolliPlayBarTips : public KolliFrameTest
{
protected:
    void SetUp() override
    {
        KolliFrameTest::SetUp();
        AfxSetStringResource(AFX_IDS_IDLEMESSAGE, kIdle);
        static const UINT panes[] = {ID_SEPARATOR};
        ASSERT_TRUE(mStatus.Create(mApp->m_pMainWnd));
        ASSERT_TRUE(mStatus.SetIndicators(panes, 1));
        mView->m_bRecording = true;
        mFrame->OnIdleUpdateCmdUI();
    }
    void TearDown() override
    {
        mStatus.DestroyWindow();
        KolliFrameTest::TearDown();
    }

    static constexpr char kIdle[] = "Dr\xC3\xBC"
                                    "cken Sie F1, um Hilfe zu erhalten.";
    CStatusBar mStatus;
};

TEST_F(KolliPlayBarTips, EachControlShowsItsPromptInTheStatusLineAndItsToolTip)
{
    const struct
    {
        const char* what;
        UINT id;
        const char* status;
        const char* tip;
    } rows[] = {
        {"to the beginning", IDC_KOLLI_BEGINN, "Fahrzeuge an den Beginn positionieren", "Beginn"},
        {"one step back", IDC_KOLLI_ZURUECK,
         "Fahrzeuge 1 ms zur\xC3\xBC"
         "ck positionieren",
         "zur\xC3\xBC"
         "ck"},
        {"the slider: one text without a line break", IDC_KOLLI_SLIDER,
         "<-- R\xC3\xBC"
         "ckw\xC3\xA4rts Vorw\xC3\xA4rts -->",
         "<-- R\xC3\xBC"
         "ckw\xC3\xA4rts Vorw\xC3\xA4rts -->"},
        {"one step forward", IDC_KOLLI_VOR, "Fahrzeuge 1 ms vorw\xC3\xA4rts positionieren", "vor"},
        {"play", IDC_KOLLI_PLAY, "Ablauf einschalten", "Play"},
        {"stop", IDC_KOLLI_STOP, "Ablauf anhalten", "Stop"},
        {"to the end", IDC_KOLLI_ENDE, "Fahrzeuge an das Ende positionieren", "Ende"},
        {"delete: one text without a line break", IDC_KOLLI_LOESCHEN, "L\xC3\xB6schen der Sekund\xC3\xA4rkollisionen",
         "L\xC3\xB6schen der Sekund\xC3\xA4rkollisionen"},
        {"export", IDC_KOLLI_EXPORT, "Export f\xC3\xBCr die Spurverfolgung", "Spurverfolgungsexport"},
        {"a vehicle button has no string", IDC_KOLLI_FZG_FIRST + 3, "", ""},
        {"the next collision has no string", IDC_KOLLI_NAECHSTE_SK, "", ""},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        const TestSupport::BarItemTexts shown = TestSupport::HoverBarItem(mFrame->GetPlayBar(), row.id);
        EXPECT_EQ(shown.status, row.status);
        EXPECT_EQ(shown.tip, row.tip);
    }
    // Off the controls, onto the view: the idle prompt, no tip.
    TestSupport::HoverBarItem(mFrame->GetPlayBar(), IDC_KOLLI_PLAY);
    AfxUserMoveMouse(mView, CPoint(10, 10));
    EXPECT_STREQ(mStatus.GetPaneText(0), kIdle);
    EXPECT_FALSE(::IsWindowVisible(mFrame->GetPlayBar().GetToolTipWindow()));
}

TEST_F(KolliPlayBarTips, ThePlayBarsControlsUseItsFont)
{
    int controls = 0;
    for (CWnd* child = mFrame->GetPlayBar().GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
    {
        SCOPED_TRACE(child->GetDlgCtrlID());
        CFont* font = child->GetFont();
        ASSERT_NE(font, nullptr);
        LOGFONT lf{};
        font->GetLogFont(&lf);
        EXPECT_STREQ(lf.lfFaceName, "Microsoft YaHei");
        EXPECT_EQ(lf.lfHeight, -11) << "8 points at 96 pixels per inch";
        ++controls;
    }
    EXPECT_EQ(controls, 32) << "every control of the bar, the vehicle buttons (their own painter) among them";
}

TEST_F(KolliPlayBarTips, ThePictureOfThePlayBarShowsTheToolTipBelowTheMouse)
{
    TestSupport::HoverBarItem(mFrame->GetPlayBar(), IDC_KOLLI_EXPORT);
    const HWND tip = mFrame->GetPlayBar().GetToolTipWindow();
    ASSERT_TRUE(::IsWindowVisible(tip));
    TestSupport::TemporaryFolder folder;
    const char* keep = std::getenv("KES_KOLLI_PLAYBAR_TIP_PNG");
    const std::string file = keep ? std::string(keep) : folder.Path("playbar_tip.png");
    ASSERT_TRUE(AfxRenderWindowToPng(&mFrame->GetPlayBar(), file.c_str()));
    const TestSupport::PngPixels png(file);
    ASSERT_TRUE(png.IsValid());
    CRect bar;
    mFrame->GetPlayBar().GetClientRect(&bar);
    CRect tipRect;
    ::GetWindowRect(tip, &tipRect);
    mFrame->GetPlayBar().ScreenToClient(&tipRect);
    EXPECT_EQ(png.Height(), tipRect.bottom) << "the picture grows to hold the tip under the bar";
    EXPECT_GT(tipRect.top, bar.bottom);
    EXPECT_EQ(png.At(tipRect.left, tipRect.top + 3), RGB(0, 0, 0)) << "the tip's edge";
    EXPECT_EQ(png.At(tipRect.left + 2, tipRect.bottom - 2), RGB(255, 255, 225)) << "its face";
    EXPECT_EQ(png.At(tipRect.left + 2, bar.bottom + 2), RGB(240, 240, 240)) << "between bar and tip: nothing drawn";
}
} // namespace
