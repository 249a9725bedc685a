// The 3D view of the sample case in the program: opened from the movie view, it follows the movie's time through its
// play bar and exports its picture as the user and the serial-picture export do it, as JPEG and as PNG, at the start
// of the movie and at its end (t = 0). The pictures are left in the test's folder to be looked at.
#include "app/ids/kes_ids.h"
#include "app/kestrova/tests/kes_app_fixture.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_frame.h"
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/scene_anchor.h"
#include "app/views2d/export_views.h"
#include "app/views2d/movie_frame.h"
#include "app/views2d/movie_view.h"
#include "engine/base/data.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/image_file_functions.h"
#include "platform/egl/egl_context.h"
#include "platform/mfc/questions.h"
#include "testing/desktop/font_caches.h"
#include "testing/desktop/png_pixels.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace
{
using namespace KesAppTesting;

// A decoded JPEG file as 8-bit red, green, blue rows; null when it cannot be read.
std::unique_ptr<Vesk::IVideoSurface> ReadJpeg(const std::string& path)
{
    const std::vector<std::uint8_t> bytes = TestSupport::ReadWholeBytes(path);
    if (bytes.empty())
    {
        return nullptr;
    }
    return std::unique_ptr<Vesk::IVideoSurface>(
        Vesk::Util::DecodeJpgFile(Vesk::ConstData(bytes.data(), bytes.size()), 0, Vesk::IEnums::PixelFormat::R8_G8_B8));
}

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
        CAfxQuestions::Get().PushFileAnswer((mRoot + "/" + name + ".jpg").c_str());
        Command(ID_SAVE_3D_PICTURE);
        ASSERT_TRUE(View3DPictureExport().SavePicture(View(), (mRoot + "/" + name + ".png").c_str()));
    }
    // The exported pictures of `name`: sky at the top, ground at the bottom, the JPEG of the same size and colours.
    void ExpectSkyAndGround(const std::string& name)
    {
        const TestSupport::PngPixels png(mRoot + "/" + name + ".png");
        ASSERT_TRUE(png.IsValid());
        const std::unique_ptr<Vesk::IVideoSurface> jpeg = ReadJpeg(mRoot + "/" + name + "0.jpg");
        ASSERT_NE(jpeg, nullptr);
        ASSERT_EQ(static_cast<int>(jpeg->GetSizeX()), png.Width());
        ASSERT_EQ(static_cast<int>(jpeg->GetSizeY()), png.Height());
        const int w = png.Width();
        const int h = png.Height();
        const COLORREF sky = png.At(w / 2, 2);
        const COLORREF ground = png.At(w / 2, h - 3);
        EXPECT_GT(GetBValue(sky), GetRValue(sky)) << name << ": a blue sky at the top";
        EXPECT_FALSE(Near(sky, ground, 20)) << name << ": the ground below differs from the sky";
        for (const auto& [x, y] : {std::pair{w / 2, 2}, std::pair{w / 2, h - 3}, std::pair{5, h / 4}})
        {
            EXPECT_TRUE(Near(JpegAt(*jpeg, x, y), png.At(x, y), 12)) << name << " at " << x << ", " << y;
        }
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
    ExportPictures("view3d_start");

    // The 3D frame's play bar moves the movie it follows to its end, the moment of the collision.
    Command(IDC_PLAY_ENDE);
    mApp->PumpMessages();
    EXPECT_EQ(mMovie->GetTime(), 0.0);
    ExportPictures("view3d_end");

    ExpectSkyAndGround("view3d_start");
    ExpectSkyAndGround("view3d_end");
    DiscardChanges();
}
} // namespace
