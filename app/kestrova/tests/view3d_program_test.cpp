// The 3D view of the sample case in the program: opened from the movie view, it follows the movie's time through its
// play bar and exports its picture as the user and the serial-picture export do it, as JPEG and as PNG, at the start
// of the movie and at its end (t = 0), with both cars where the movie puts them. The pictures are left in the test's
// folder to be looked at.
#include "app/collision/kolli_frame.h"
#include "app/ids/kes_ids.h"
#include "app/kestrova/tests/kes_app_fixture.h"
#include "app/shell/cfg_property_sheet.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_frame.h"
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/item_data.h"
#include "app/view3d/scene_anchor.h"
#include "app/views2d/export_views.h"
#include "app/views2d/movie_frame.h"
#include "app/views2d/movie_view.h"
#include "engine/base/data.h"
#include "engine/core/i_app_configuration.h"
#include "engine/host/engine.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/image_file_functions.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/egl/egl_context.h"
#include "platform/kesmv/kompass_2d.h"
#include "platform/kesmv/mv_list.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/questions.h"
#include "platform/win32/win_drop.h"
#include "testing/desktop/font_caches.h"
#include "testing/desktop/png_pixels.h"
#include "testing/vesk/jpeg_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace KesAppTesting;

using Vesk::Testing::ReadJpeg;

COLORREF JpegAt(Vesk::IVideoSurface& picture, int x, int y)
{
    const Vesk::UInt8* row =
        picture.GetPixels().GetData() + static_cast<size_t>(y) * picture.GetBytesPerRow() + static_cast<size_t>(x) * 3;
    return RGB(row[0], row[1], row[2]);
}

bool Near(COLORREF a, COLORREF b, int tolerance)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

class View3DProgramTest : public RunningAppTest
{
protected:
    void SetUp() override
    {
        if (!Vesk::Platform::EglContext::HasFormat(Vesk::Platform::EglFrameBufferFormat{}))
        {
            GTEST_SKIP() << "No EGL device; the Debian packages libegl-mesa0 and libgl1-mesa-dri bring Mesa's llvmpipe";
        }
        // Fontconfig, loading its configuration at the first text under the test's own settings folder, loses a
        // little memory in its parser (Debian's fontconfig 2.14): loaded once before, under the process's own
        // settings, the leak checker reports only what the program leaves behind.
        FcInit();
        RunningAppTest::SetUp();
        // The program's standard 3D packages, as the installation holds them beside the program.
        std::filesystem::create_directory_symlink(kBin + "/Standard3D", mRoot + "/program/Standard3D");
        ASSERT_NE(mApp->OpenDocumentFile(kSample.c_str()), nullptr);
        mMovie = dynamic_cast<CMovieView*>(CMainFrame::GetActiveMovieView(mFrame));
        ASSERT_NE(mMovie, nullptr);
        CAfxQuestions::Get().TakeRecords(); // the welcome dialog of the start
    }
    void Command(UINT id) { mFrame->SendMessage(WM_COMMAND, id, 0); }
    C3D_View* View() { return dynamic_cast<C3D_View*>(CMainFrame::GetActive3DView(mFrame)); }
    // The picture of the open 3D view as the 3D view's save command writes it (JPEG, index 0) and as the
    // serial-picture export writes it (PNG): `name`0.jpg and `name`.png in the test's folder.
    void ExportPictures(const std::string& name)
    {
        // The engine's debug overlay shows the frame rate of the real clock in the picture's corner: the pictures
        // compared here (with and without a car) hide it, so that only the car tells them apart.
        Vesk::IAppConfiguration* configuration =
            static_cast<Vesk::Core::Engine*>(Get3DScene()->Host->GetEngine())->GetAppConfiguration();
        configuration->SetSystemDebugLayerShown(false);
        configuration->SetUserDebugLayerShown(false);
        Update3DView();
        CAfxQuestions::Get().PushFileAnswer((mRoot + "/" + name + ".jpg").c_str());
        Command(ID_SAVE_3D_PICTURE);
        ASSERT_TRUE(View3DPictureExport().SavePicture(View(), (mRoot + "/" + name + ".png").c_str()));
    }
    // The exported pictures of `name`: the case's camera looks down on the crossing, so the sunlit matt green
    // ground fills the picture from its top to its bottom; the JPEG of the same size and colours.
    void ExpectGroundAndJpeg(const std::string& name)
    {
        const TestSupport::PngPixels png(mRoot + "/" + name + ".png");
        ASSERT_TRUE(png.IsValid());
        const std::unique_ptr<Vesk::IVideoSurface> jpeg = ReadJpeg(mRoot + "/" + name + "0.jpg");
        ASSERT_NE(jpeg, nullptr);
        ASSERT_EQ(static_cast<int>(jpeg->GetSizeX()), png.Width());
        ASSERT_EQ(static_cast<int>(jpeg->GetSizeY()), png.Height());
        const int w = png.Width();
        const int h = png.Height();
        const COLORREF ground = RGB(129, 144, 110);
        EXPECT_TRUE(Near(png.At(w / 2, 2), ground, 6)) << name << ": the ground at the top";
        EXPECT_TRUE(Near(png.At(w / 2, h - 3), ground, 6)) << name << ": the ground at the bottom";
        for (const auto& [x, y] : {std::pair{w / 2, 2}, std::pair{w / 2, h - 3}, std::pair{5, h / 4}})
        {
            EXPECT_TRUE(Near(JpegAt(*jpeg, x, y), png.At(x, y), 12)) << name << " at " << x << ", " << y;
        }
    }
    // Where vehicle n shows in the picture `name`: the box of the pixels that change when its body and wheels are
    // hidden (the picture then taken again as `name`_without`n`.png).
    struct Region
    {
        int count = 0;
        int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
        int CentreX() const { return (left + right) / 2; }
        int CentreY() const { return (top + bottom) / 2; }
    };
    // Whether some pixel of the region shows the colour, lit or shaded: the same shares of red, green and blue
    // (within 0.05), in a pixel that is not dark.
    static bool ShowsColour(const TestSupport::PngPixels& picture, const Region& region, COLORREF colour)
    {
        const auto shares = [](COLORREF c, double& r, double& g)
        {
            const double sum = GetRValue(c) + GetGValue(c) + GetBValue(c);
            r = sum > 0 ? GetRValue(c) / sum : 0;
            g = sum > 0 ? GetGValue(c) / sum : 0;
            return sum;
        };
        double wantR = 0;
        double wantG = 0;
        shares(colour, wantR, wantG);
        for (int y = region.top; y <= region.bottom; ++y)
        {
            for (int x = region.left; x <= region.right; ++x)
            {
                double r = 0;
                double g = 0;
                if (shares(picture.At(x, y), r, g) > 60 && std::abs(r - wantR) < 0.05 && std::abs(g - wantG) < 0.05)
                {
                    return true;
                }
            }
        }
        return false;
    }
    Region VehicleRegion(const std::string& name, int n)
    {
        C3D_Engine* scene = Get3DScene();
        std::vector<std::pair<ItemData*, Vesk::SInt32>> kept;
        for (ItemData* item : {scene->BodyItems[static_cast<size_t>(n)]})
        {
            kept.emplace_back(item, item != nullptr ? item->flags : 0);
        }
        for (int k = 0; k < 10; ++k)
        {
            ItemData* wheel = scene->WheelItems[static_cast<size_t>(n * 10 + k)];
            kept.emplace_back(wheel, wheel != nullptr ? wheel->flags : 0);
        }
        for (auto& [item, flags] : kept)
        {
            if (item != nullptr)
            {
                item->flags = flags | ItemData::kHidden;
            }
        }
        Update3DView();
        const std::string without = name + "_without" + std::to_string(n);
        EXPECT_TRUE(View3DPictureExport().SavePicture(View(), (mRoot + "/" + without + ".png").c_str()));
        for (auto& [item, flags] : kept)
        {
            if (item != nullptr)
            {
                item->flags = flags;
            }
        }
        Update3DView();
        const TestSupport::PngPixels shown(mRoot + "/" + name + ".png");
        const TestSupport::PngPixels hidden(mRoot + "/" + without + ".png");
        Region region;
        for (int y = 0; y < shown.Height(); ++y)
        {
            for (int x = 0; x < shown.Width(); ++x)
            {
                if (!Near(shown.At(x, y), hidden.At(x, y), 8))
                {
                    ++region.count;
                    region.left = std::min(region.left, x);
                    region.right = std::max(region.right, x);
                    region.top = std::min(region.top, y);
                    region.bottom = std::max(region.bottom, y);
                }
            }
        }
        return region;
    }
    CMovieView* mMovie = nullptr;
};

TEST_F(View3DProgramTest, TheSampleCasesThreeDViewFollowsTheMovieAndExportsItsPictureAtTheStartAndAtTheEnd)
{
    Command(IDC_PLAY_BEGINN);
    const double start = mMovie->GetTime();
    EXPECT_GT(start, 0.0) << "the sample's movie starts before the collision";
    Command(ID_3D_VIEW);
    mApp->PumpMessages();
    C3D_View* view = View();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsEngineStarted());
    ASSERT_NE(Get3DScene(), nullptr);
    ASSERT_NE(Get3DScene()->Host, nullptr);
    EXPECT_EQ(view->GetSourceView(), mMovie) << "opened beside the movie, the 3D view follows it";
    C3D_Engine* scene = Get3DScene();
    for (size_t n = 0; n < 2; ++n)
    {
        ASSERT_NE(scene->BodyItems[n], nullptr) << "car " << n;
        EXPECT_EQ(scene->BodyItems[n]->flags & ItemData::kHidden, 0) << "car " << n << " is shown";
        EXPECT_NE(scene->WheelItems[n * 10], nullptr) << "car " << n << " has its wheels";
    }
    // The body stands on the pose that the movie handed over for the time: the last vehicle's is still in the movie.
    const MovieFzg3D& pose = mMovie->GetFzg3D();
    EXPECT_DOUBLE_EQ(scene->VehicleRecords[1].Pos[0], pose.X);
    EXPECT_DOUBLE_EQ(scene->VehicleRecords[1].Pos[1], pose.Y);
    EXPECT_NEAR(scene->VehicleRecords[1].Angles[2], pose.heading * 57.29577951308232, 1e-9);
    EXPECT_NEAR(std::hypot(scene->BodyItems[1]->x - pose.X, scene->BodyItems[1]->y - pose.Y), 0, 50)
        << "the body's middle lies on the car's reference point, give or take the model's fit";
    ExportPictures("view3d_start");
    // At the start the cars are apart, each in its own street: the first farther away on the left, the second nearer.
    const Region first = VehicleRegion("view3d_start", 0);
    const Region second = VehicleRegion("view3d_start", 1);
    EXPECT_GT(first.count, 100) << "the first car shows";
    EXPECT_GT(second.count, 100) << "the second car shows";
    EXPECT_LT(first.right, second.left) << "the first car is left of the second";
    EXPECT_LT(first.CentreY(), second.CentreY()) << "the first car is farther away";
    const TestSupport::PngPixels picture(mRoot + "/view3d_start.png");
    const CKesData& data = *mMovie->GetKesData();
    EXPECT_TRUE(ShowsColour(picture, first, data.GetColor(KES_COLOR_FZG_FIRST))) << "the first car in its 2D colour";
    EXPECT_TRUE(ShowsColour(picture, second, data.GetColor(KES_COLOR_FZG_FIRST + 1)))
        << "the second car in its 2D colour";

    // The 3D frame's play bar moves the movie it follows to its end, the moment of the collision.
    Command(IDC_PLAY_ENDE);
    mApp->PumpMessages();
    EXPECT_EQ(mMovie->GetTime(), 0.0);
    ExportPictures("view3d_end");
    // At the moment of the collision the two cars meet.
    const Region firstAtEnd = VehicleRegion("view3d_end", 0);
    const Region secondAtEnd = VehicleRegion("view3d_end", 1);
    EXPECT_GT(firstAtEnd.count, 100);
    EXPECT_GT(secondAtEnd.count, 100);
    EXPECT_LT(std::abs(firstAtEnd.CentreX() - secondAtEnd.CentreX()), 60) << "the cars meet";
    EXPECT_LT(std::abs(firstAtEnd.CentreY() - secondAtEnd.CentreY()), 60) << "the cars meet";

    ExpectGroundAndJpeg("view3d_start");
    ExpectGroundAndJpeg("view3d_end");
    DiscardChanges();
}

// The 3D frame in the program: its slider moves the movie frame it follows, "D" takes the movie to its defined point
// with the 3D frame, its tool bar takes the icon size the settings set, and it goes when the movie frame closes.
TEST_F(View3DProgramTest, TheThreeDFrameDrivesTheMovieFrameItFollowsAndGoesWithIt)
{
    Command(ID_3D_VIEW);
    mApp->PumpMessages();
    ASSERT_NE(View(), nullptr);
    auto* frame = DYNAMIC_DOWNCAST(C3D_Frame, View()->GetParentFrame());
    ASSERT_NE(frame, nullptr);
    auto* movieFrame = DYNAMIC_DOWNCAST(CMovieFrame, mMovie->GetParentFrame());
    ASSERT_NE(movieFrame, nullptr);
    EXPECT_EQ(frame->GetOwnerFrame(), movieFrame);

    AfxUserScroll(frame->GetSlider(), SB_THUMBPOSITION, 500);
    EXPECT_EQ(movieFrame->GetSliderPos(), 500.0) << "the movie's slider follows";
    EXPECT_DOUBLE_EQ(mMovie->GetTime(), movieFrame->SliderPosToTime(500.0));
    EXPECT_STREQ(frame->GetTimeText().GetString(), movieFrame->GetTimeText().GetString());

    CKesData& data = *mMovie->GetKesData();
    data.mSonderPunkt.mDefiniert = 1;
    data.mSonderPunkt.mModus = 12599;
    data.mSonderPunkt.mZeit = 0.0;
    frame->SendMessage(WM_COMMAND, IDC_3D_DEFINIERT, 0);
    EXPECT_NEAR(mMovie->GetTime(), 0.0, 1e-9) << "the defined point at t = 0";
    EXPECT_EQ(frame->GetSliderPos(), movieFrame->GetSliderPos()) << "the 3D frame went there with the movie";

    const CKesCfg saved = KesCfg;
    KesCfg.mIcongroesseGross = true;
    CCfgPropertySheet sheet;
    sheet.RefreshToolbars(IDOK);
    EXPECT_EQ(frame->GetToolBar().GetImageSize(), CSize(40, 36)) << "the large icons now set";
    KesCfg = saved;

    DiscardChanges();
    movieFrame->SendMessage(WM_CLOSE);
    mApp->PumpMessages();
    EXPECT_EQ(Live3DScene(), nullptr) << "the 3D frame went with the movie frame";
}

// The 3D frame goes with the movie frame it follows: that movie frame is the document's last frame that stays, so
// closing it asks to save a changed document.
TEST_F(View3DProgramTest, ClosingTheMovieFrameTheThreeDFrameFollowsAsksToSave)
{
    Command(ID_3D_VIEW);
    mApp->PumpMessages();
    ASSERT_NE(View(), nullptr);
    CFrameWnd* movieFrame = mMovie->GetParentFrame();
    mMovie->GetKesData()->SetModifiedFlag(TRUE);
    CAfxQuestions::Get().TakeRecords();
    CAfxQuestions::Get().PushMessageBoxAnswer(IDCANCEL);
    movieFrame->SendMessage(WM_CLOSE);
    mApp->PumpMessages();
    EXPECT_EQ(CAfxQuestions::Get().TakeRecords().size(), 1u) << "the save question";
    EXPECT_EQ(CMainFrame::GetActiveMovieView(mFrame), mMovie) << "cancelled: the case stays open";
    DiscardChanges();
}

// A picture dropped on the main window while the 3D view is active goes into the movie view whose scene the 3D view
// shows, as a drop on the movie view itself would put it there.
TEST_F(View3DProgramTest, ADroppedPictureGoesIntoTheMovieViewTheThreeDViewShows)
{
    Command(ID_3D_VIEW);
    mApp->PumpMessages();
    ASSERT_NE(View(), nullptr);
    ASSERT_EQ(View()->GetSourceView(), mMovie);
    ASSERT_EQ(mFrame->MDIGetActive()->GetActiveView(), View());

    const int before = mMovie->GetMvList()->GetCount();
    const int documents = CountDocuments(*mApp);
    const std::string picture = mRoot + "/Skizze.PNG";
    std::filesystem::copy_file(std::string(KESTROVA_TEST_PICTURES) + "/welcome.png", picture);
    mFrame->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(KesWin32::MakeDrop({picture}, POINT{40, 30})), 0);
    EXPECT_EQ(mMovie->GetMvList()->GetCount(), before + 1);
    EXPECT_EQ(CountDocuments(*mApp), documents) << "a picture is no document";

    DiscardChanges();
}

// Opening the 3D view hands the source view's north compass and sun marker to the scene: the sun's direction becomes
// the sun azimuth and the data's sun rotation.
TEST_F(View3DProgramTest, TheMovieViewsCompassesGoToTheThreeDScene)
{
    auto* north = new C2D_Kompass(mMovie->GetKesData(), "Kompass");
    north->SetNorth(true);
    north->SetRotation(0.3);
    mMovie->GetMvList()->Add(north);
    auto* sun = new C2D_Kompass(mMovie->GetKesData(), "Richtung der Sonne");
    sun->SetSun(true);
    sun->SetRotation(1.0);
    mMovie->GetMvList()->Add(sun);
    // A rose marked as both is neither.
    auto* both = new C2D_Kompass(mMovie->GetKesData(), "both");
    both->SetNorth(true);
    both->SetSun(true);
    mMovie->GetMvList()->Add(both);
    C3D_Engine& scene = *Get3DScene(mMovie->GetKesData());
    scene.ShowNorth = 0;
    scene.ShowSunIn2D = 0;

    Command(ID_3D_VIEW);
    mApp->PumpMessages();
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(scene.Compass, north);
    EXPECT_EQ(scene.ShowNorth, 1);
    EXPECT_EQ(scene.SunObject2D, sun);
    EXPECT_EQ(scene.ShowSunIn2D, 1);
    EXPECT_EQ(scene.SunAzimuth, -32) << "57.3 - 90, truncated toward zero";
    EXPECT_DOUBLE_EQ(mMovie->GetKesData()->mSonnenRotation, 1.0);
    DiscardChanges();
}

// Opened beside the collision view, the 3D view follows it: a compass of the movie view is not taken (the scene's
// compass and sun marker are cleared), and the collision run goes back to its start.
TEST_F(View3DProgramTest, OpenedFromTheCollisionViewTheRunGoesBackToItsStart)
{
    auto* north = new C2D_Kompass(mMovie->GetKesData(), "Kompass");
    north->SetNorth(true);
    mMovie->GetMvList()->Add(north);
    C3D_Engine& scene = *Get3DScene(mMovie->GetKesData());
    scene.Compass = north;
    scene.SunObject2D = north;
    scene.ShowSunIn2D = 1;
    scene.NorthRotation = 12.0;

    Command(ID_KOLLI_DIA);
    CView* kolli = CMainFrame::GetActiveKolliView(mFrame);
    ASSERT_NE(kolli, nullptr);
    auto* kolliFrame = DYNAMIC_DOWNCAST(CKolliFrame, kolli->GetParentFrame());
    ASSERT_NE(kolliFrame, nullptr);
    kolliFrame->SetTimeRange(0, 500);
    kolliFrame->ShowTime(300.0);
    ASSERT_STREQ(kolliFrame->GetTimeText(), "  0.300 s ");
    kolliFrame->Play();
    ASSERT_TRUE(kolliFrame->IsPlaying());

    Command(ID_3D_VIEW);
    mApp->PumpMessages();
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(mMovie->GetKesData()->m3DQuelle, 1);
    EXPECT_STREQ(kolliFrame->GetTimeText(), "  0.000 s ") << "the play bar shows the start of the run";
    EXPECT_FALSE(kolliFrame->IsPlaying()) << "the run stopped at its start";
    EXPECT_EQ(scene.Compass, nullptr);
    EXPECT_EQ(scene.NorthRotation, 0.0);
    EXPECT_EQ(scene.SunObject2D, nullptr);
    EXPECT_EQ(scene.ShowSunIn2D, 0);
    DiscardChanges();
}
// While a 3D view is open the 3D camera goes into the view of its 3D source; without that view it is not made.
TEST_F(View3DProgramTest, TheThreeDCameraNeedsTheViewOfTheThreeDSource)
{
    Command(ID_3D_VIEW);
    mApp->PumpMessages();
    ASSERT_NE(View(), nullptr);
    CKesData& data = *mMovie->GetKesData();
    ASSERT_EQ(data.m3DQuelle, 0);
    data.m3DQuelle = 1;
    const int before = mMovie->GetMvList()->GetCount();
    Command(ID_3D_KAMERA);
    const std::vector<std::string> records = LogRecords();
    EXPECT_NE(std::find(records.begin(), records.end(),
                        "CKesDoc::On3DCAMERA: 2D View not found for 3D. Camera could not be created."),
              records.end());
    EXPECT_EQ(mMovie->GetMvList()->GetCount(), before);
    EXPECT_EQ(data.mKameraGezeigt, 0);
    data.m3DQuelle = 0;
    DiscardChanges();
}

// Each case owns its 3D scene and one 3D view exists at a time: File New with the 3D view open gives the new case a
// scene of its own and leaves the open view drawing with its running host; the 3D view command of the new case brings
// the open 3D view forward instead of making a second one.
TEST_F(View3DProgramTest, FileNewLeavesTheOpenThreeDViewDrawingAndTheThreeDCommandBringsItForward)
{
    auto* sample = dynamic_cast<CKesDoc*>(mMovie->GetDocument());
    ASSERT_NE(sample, nullptr);
    Command(ID_3D_VIEW);
    mApp->PumpMessages();
    C3D_View* view = View();
    ASSERT_NE(view, nullptr);
    C3D_Engine& scene = sample->Scene3D();
    EXPECT_EQ(Live3DScene(), &scene) << "the view shows its own case's scene";
    C3D_Vesk* const host = scene.Host;
    ASSERT_NE(host, nullptr);
    const double cameraX = scene.CameraX;
    const int documents = CountDocuments(*mApp);

    Command(ID_FILE_NEW);
    mApp->PumpMessages();
    ASSERT_EQ(CountDocuments(*mApp), documents + 1);
    auto* fresh = dynamic_cast<CKesDoc*>(mFrame->MDIGetActive()->GetActiveDocument());
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh, sample);
    EXPECT_NE(&fresh->Scene3D(), &scene);
    EXPECT_EQ(fresh->Scene3D().Host, nullptr);
    EXPECT_EQ(scene.Host, host) << "the running host stays with its view";
    EXPECT_EQ(scene.View, view);
    EXPECT_EQ(scene.CameraX, cameraX) << "the new case's defaults went to its own scene";

    // The open view still draws and exports its picture: the ground of the crossing at the top.
    const std::string path = mRoot + "/after_new.png";
    ASSERT_TRUE(View3DPictureExport().SavePicture(view, path.c_str()));
    const TestSupport::PngPixels picture(path);
    ASSERT_TRUE(picture.IsValid());
    EXPECT_TRUE(Near(picture.At(picture.Width() / 2, 2), RGB(129, 144, 110), 6)) << "the ground at the top";

    // The new case's 3D command: no second 3D view, the open one comes forward.
    Command(ID_3D_VIEW);
    mApp->PumpMessages();
    int views3D = 0;
    for (CDocument* doc : {static_cast<CDocument*>(sample), static_cast<CDocument*>(fresh)})
    {
        for (POSITION pos = doc->GetFirstViewPosition(); pos != nullptr;)
        {
            views3D += dynamic_cast<C3D_View*>(doc->GetNextView(pos)) != nullptr ? 1 : 0;
        }
    }
    EXPECT_EQ(views3D, 1);
    EXPECT_EQ(mFrame->MDIGetActive(), view->GetParentFrame()) << "the open 3D view came forward";
    DiscardChanges();
}
} // namespace
