// The serial-picture and video export of the movie view: the pictures of a time span, the Motion-JPEG video made
// from them (read back with ffprobe and ffmpeg), the step and frame-rate rules and the player.
#include "movie_fixture.h"

#include "app/dialogs/tests/dialog_test_helpers.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_vesk.h"
#include "app/views2d/bmp_to_avi_dlg.h"
#include "app/views2d/export_views.h"
#include "app/views2d/movie_dialog_ids.h"
#include "app/views2d/view3d_services.h"
#include "platform/mfc/controls.h"
#include "platform/win32/win_process.h"
#include "testing/desktop/png_pixels.h"
#include "testing/desktop/recording_launcher.h"
#include "testing/temporary_folder.h"

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace MovieTest;

bool Exists(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f)
    {
        std::fclose(f);
    }
    return f != nullptr;
}

// The standard output of a command line (the tools are found on the path).
std::string Output(const std::string& command)
{
    std::string text;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    char buffer[256];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get()))
    {
        text += buffer;
    }
    return text;
}

// Mean difference per colour channel between two pictures of the same size; -1 when they cannot be compared.
double MeanDifference(const std::string& a, const std::string& b)
{
    cairo_surface_t* first = cairo_image_surface_create_from_png(a.c_str());
    cairo_surface_t* second = cairo_image_surface_create_from_png(b.c_str());
    double result = -1.0;
    const int w = cairo_image_surface_get_width(second);
    const int h = cairo_image_surface_get_height(second);
    if (cairo_surface_status(first) == CAIRO_STATUS_SUCCESS && cairo_surface_status(second) == CAIRO_STATUS_SUCCESS &&
        w > 0 && h > 0 && w <= cairo_image_surface_get_width(first) && h <= cairo_image_surface_get_height(first))
    {
        const unsigned char* p = cairo_image_surface_get_data(first);
        const unsigned char* q = cairo_image_surface_get_data(second);
        double sum = 0.0;
        for (int y = 0; y < h; ++y)
        {
            for (int x = 0; x < w; ++x)
            {
                for (int c = 0; c < 3; ++c)
                {
                    sum += std::abs(p[y * cairo_image_surface_get_stride(first) + 4 * x + c] -
                                    q[y * cairo_image_surface_get_stride(second) + 4 * x + c]);
                }
            }
        }
        result = sum / (3.0 * w * h);
    }
    cairo_surface_destroy(first);
    cairo_surface_destroy(second);
    return result;
}

// A view of the document that only stands for the 3D view.
class CStandIn3DView : public CView
{
public:
    void OnDraw(CDC*) override {}
};

// The 3D side: answers its stand-in view and records, for each picture asked for, its name and the movie's time.
class Recording3DExport final : public I3DPictureExport
{
public:
    explicit Recording3DExport(CMovieView* movie) : mMovie(movie) {}
    CView* ActiveView() override { return &mView; }
    bool SavePicture(CView*, const char* pngPath) override
    {
        mNames.emplace_back(pngPath);
        mTimes.push_back(mMovie->GetTime());
        return true;
    }
    CStandIn3DView mView;
    CMovieView* mMovie;
    std::vector<std::string> mNames;
    std::vector<double> mTimes;
};

// An engine host whose captured frame is a small picture: its left half red, its right half blue (BGRX rows).
class PaintedHost final : public C3D_Vesk
{
public:
    static constexpr int kWidth = 8;
    static constexpr int kHeight = 4;
    PaintedHost() : C3D_Vesk(nullptr, nullptr) {}
    bool CaptureFrame() override
    {
        ++mCaptures;
        mPixels.clear();
        for (int y = 0; mHasFrame && y < kHeight; ++y)
        {
            for (int x = 0; x < kWidth; ++x)
            {
                const bool left = x < kWidth / 2;
                mPixels.insert(mPixels.end(), {static_cast<Vesk::UInt8>(left ? 10 : 200), 20,
                                               static_cast<Vesk::UInt8>(left ? 200 : 10), 0});
            }
        }
        return mHasFrame;
    }
    bool FreeCapture() override
    {
        ++mFrees;
        mPixels.clear();
        return true;
    }
    Vesk::UInt32 GetCaptureWidth() override { return mPixels.empty() ? 0 : kWidth; }
    Vesk::UInt32 GetCaptureHeight() override { return mPixels.empty() ? 0 : kHeight; }
    Vesk::UInt32 GetCapturePitch() override { return mPixels.empty() ? 0 : 4 * kWidth; }
    const Vesk::UInt8* GetCaptureData() override { return mPixels.empty() ? nullptr : mPixels.data(); }

    bool mHasFrame = true;
    int mCaptures = 0;
    int mFrees = 0;
    std::vector<Vesk::UInt8> mPixels;
};

class MovieExport : public MovieProgram
{
protected:
    void SetUp() override
    {
        MovieProgram::SetUp();
        OpenCrossingRuns([](CKesData& data) { data.mDokName = "Fall"; }, true);
        mView->SetViewScale(0.1);
        mView->SetViewCentre(MvPoint{-1500, -1000});
        KesCfg.mPfadAvi = "";
        KesCfg.mPfadDirAusgabe = "";
        KesCfg.mPfadPlayer = "";
    }
    void TearDown() override
    {
        Set3DPictureExport(nullptr);
        KesWin32::SetProcessLauncher(nullptr);
        MovieProgram::TearDown();
    }
    CBmpToAviDlg& OpenDialog()
    {
        CBmpToAviDlg* dialog = CBmpToAviDlg::Open(&Data(), mView, mFolder.Path().c_str());
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    void Export(CBmpToAviDlg& dialog, const char* start, const char* end, bool keep)
    {
        DialogTesting::Type(&dialog, IDC_BA_START_ZEIT, start);
        DialogTesting::Type(&dialog, IDC_BA_END_ZEIT, end);
        if (dialog.IsDlgButtonChecked(IDC_BA_BILDER_BEHALTEN) != (keep ? 1u : 0u))
        {
            AfxUserClick(dialog.GetDlgItem(IDC_BA_BILDER_BEHALTEN));
        }
        AfxUserClick(dialog.GetDlgItem(IDC_BA_START));
    }
    std::string Base() const { return mFolder.Path() + "/Fall_M"; }

    TestSupport::TemporaryFolder mFolder;
};

TEST_F(MovieExport, SpanOfAFifthSecondGivesSixPicturesAndAMotionJpegVideoOfSixFrames)
{
    CBmpToAviDlg& dialog = OpenDialog();
    EXPECT_DOUBLE_EQ(dialog.mSchritt, 0.04);
    EXPECT_EQ(dialog.mBilderProS, 25);
    EXPECT_EQ(dialog.mZeitlupe, 1);
    EXPECT_EQ(dialog.mVideo, 1);
    EXPECT_EQ(dialog.mBilderBehalten, 0);
    Export(dialog, "0.2", "0", true);
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_TRUE(Exists(std::string(CBmpToAviDlg::PictureName(Base().c_str(), i)))) << i;
    }
    EXPECT_FALSE(Exists(std::string(CBmpToAviDlg::PictureName(Base().c_str(), 6))));
    EXPECT_NEAR(mView->GetTime(), 0.0, 1e-9) << "the last picture is the end time";
    const std::string video = Base() + ".avi";
    ASSERT_TRUE(Exists(video));
    EXPECT_EQ(std::string(dialog.mVideoName), video);
    EXPECT_EQ(Output("ffprobe -v error -select_streams v:0 -count_frames -show_entries "
                     "stream=codec_name,r_frame_rate,nb_read_frames -of csv=p=0 '" +
                     video + "'"),
              "mjpeg,25/1,6\n");
    const std::string frame = mFolder.Path() + "/frame0.png";
    Output("ffmpeg -v error -y -i '" + video + "' -frames:v 1 '" + frame + "'");
    const double difference = MeanDifference(std::string(CBmpToAviDlg::PictureName(Base().c_str(), 0)), frame);
    EXPECT_GE(difference, 0.0);
    EXPECT_LT(difference, 2.0) << "the first frame is the first picture within JPEG's loss";

    // The same export again: the pictures go, the video takes the next free name.
    Export(dialog, "0.2", "0", false);
    EXPECT_EQ(std::string(dialog.mVideoName), Base() + "0.avi");
    EXPECT_TRUE(Exists(Base() + "0.avi"));
    EXPECT_FALSE(Exists(std::string(CBmpToAviDlg::PictureName(Base().c_str(), 0)))) << "not kept";
}

// The movie's frame closed while the export pumps messages: the export ends there as if stopped, with the pictures
// taken so far and their video, and never reaches the gone view again.
TEST_F(MovieExport, ClosingTheMovieDuringAnExportEndsItWithThePicturesTaken)
{
    CBmpToAviDlg& dialog = OpenDialog();
    DialogTesting::Type(&dialog, IDC_BA_START_ZEIT, "0.2");
    DialogTesting::Type(&dialog, IDC_BA_END_ZEIT, "0");
    AfxUserClick(dialog.GetDlgItem(IDC_BA_BILDER_BEHALTEN));
    mFrame->PostMessage(WM_CLOSE);
    AfxUserClick(dialog.GetDlgItem(IDC_BA_START));
    mFrame = nullptr;
    mView = nullptr;
    mDoc = nullptr;
    EXPECT_TRUE(Exists(std::string(CBmpToAviDlg::PictureName(Base().c_str(), 0))));
    EXPECT_FALSE(Exists(std::string(CBmpToAviDlg::PictureName(Base().c_str(), 1)))) << "no picture after the close";
    EXPECT_TRUE(Exists(Base() + ".avi"));
    EXPECT_EQ(dialog.GetExporting(), 0);
}

// A picture of another size than the first (a view resized during the export) cannot be a frame of the video: it
// is left out, not read with the first picture's rows, and the video is not reported as complete.
TEST_F(MovieExport, APictureOfAnotherSizeIsLeftOutOfTheVideo)
{
    CBmpToAviDlg& dialog = OpenDialog();
    const std::string base = mFolder.Path() + "/Sizes";
    const int sizes[][2] = {{64, 48}, {32, 24}, {64, 48}};
    for (int i = 0; i < 3; ++i)
    {
        cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, sizes[i][0], sizes[i][1]);
        ASSERT_EQ(cairo_surface_write_to_png(picture, CBmpToAviDlg::PictureName(base.c_str(), i)),
                  CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(picture);
    }
    EXPECT_FALSE(dialog.MakeVideo(base.c_str(), 0.04, 3));
    EXPECT_EQ(Output("ffprobe -v error -select_streams v:0 -count_frames -show_entries "
                     "stream=width,height,nb_read_frames -of csv=p=0 '" +
                     base + ".avi'"),
              "64,48,2\n");
}

// The default span is the movie's on the document's time axis: the vehicles' time offsets count. Vehicle 1's 3 s of
// data shifted by -1 s and vehicle 2's by 0.5 s span 3.5 s down to -1 s.
TEST_F(MovieExport, TheDefaultSpanRunsFromTheMoviesStartToItsEndWithTheTimeOffsets)
{
    Data().UPa(0).mZeitOffset = -1.0;
    Data().UPa(1).mZeitOffset = 0.5;
    CBmpToAviDlg& dialog = OpenDialog();
    EXPECT_DOUBLE_EQ(dialog.mStartZeit, 3.5);
    EXPECT_DOUBLE_EQ(dialog.mEndZeit, -1.0);
}

TEST_F(MovieExport, StepAndFrameRateFollowEachOther)
{
    CBmpToAviDlg& dialog = OpenDialog();
    struct Case
    {
        const char* what;
        UINT id;
        const char* typed;
        double step;
        long long fps;
    };
    const Case cases[] = {
        {"a step above 1 s is 1 s", IDC_BA_SCHRITT, "2", 1.0, 1},
        {"a step of a tenth", IDC_BA_SCHRITT, "0.1", 0.1, 10},
        {"above 100 frames a second: 100", IDC_BA_BILDER_PRO_S, "150", 0.01, 100},
        {"no frames a second: 1", IDC_BA_BILDER_PRO_S, "0", 1.0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DialogTesting::Type(&dialog, c.id, c.typed);
        EXPECT_DOUBLE_EQ(dialog.mSchritt, c.step);
        EXPECT_EQ(dialog.mBilderProS, c.fps);
    }
}

TEST_F(MovieExport, ThePlayerStartsFromAnArgumentVectorWithTheVideoMade)
{
    TestSupport::RecordingLauncher launcher;
    launcher.mPid = 4242;
    KesWin32::SetProcessLauncher(&launcher);
    KesCfg.mPfadPlayer = "/opt/player dir/play";
    CBmpToAviDlg& dialog = OpenDialog();
    ASSERT_TRUE(Exists(mFolder.Path()));
    // An earlier video of the same name: the new one is numbered, and that one is shown.
    std::fclose(std::fopen((Base() + ".avi").c_str(), "wb"));
    Export(dialog, "0.08", "0", false);
    AfxUserClick(dialog.GetDlgItem(IDC_BA_ZEIGEN));
    ASSERT_EQ(launcher.mStarted.size(), 1u);
    EXPECT_EQ(launcher.mStarted[0], (std::vector<std::string>{"/opt/player dir/play", Base() + "0.avi"}));
}
TEST_F(MovieExport, The3DViewOfTheMovieIsSavedDownToTheFirstTimePastTheEnd)
{
    Recording3DExport view3d(mView);
    Set3DPictureExport(&view3d);
    Data().m3DQuelle = 0;
    CBmpToAviDlg& dialog = *CBmpToAviDlg::Open(&Data(), &view3d.mView, mFolder.Path().c_str());
    AfxUserClick(dialog.GetDlgItem(IDC_BA_VIDEO));
    Export(dialog, "0.2", "0", false);
    // The movie view follows the document's movie time; the last picture is the first one not above the end.
    const std::vector<double> expected{0.2, 0.16, 0.12, 0.08, 0.04, 0.0};
    ASSERT_EQ(view3d.mTimes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE("picture " + std::to_string(i));
        EXPECT_NEAR(view3d.mTimes[i], expected[i], 1e-9);
        EXPECT_EQ(view3d.mNames[i],
                  std::string(CBmpToAviDlg::PictureName((mFolder.Path() + "/Fall_3D_M").c_str(), static_cast<int>(i))));
    }
    const struct
    {
        const char* what;
        int source;
        const char* suffix;
    } suffixes[] = {{"the movie", 0, "_3D_M"},
                    {"the collision run", 1, "_3D_K"},
                    {"source 2", 2, "_3D_F"},
                    {"an unknown source", 3, ""}};
    for (const auto& row : suffixes)
    {
        SCOPED_TRACE(row.what);
        EXPECT_STREQ(CBmpToAviDlg::Suffix3D(row.source), row.suffix);
    }
}

TEST_F(MovieExport, The3DPictureIsTheHostsCapturedFrameAndTheCaptureIsFreed)
{
    C3D_Engine scene;
    C3D_Engine* before = View3D::Scene();
    View3D::SetScene(&scene);
    PaintedHost host;
    scene.Host = &host;
    CStandIn3DView view;
    I3DPictureExport& side = View3DPictureExport();
    EXPECT_EQ(side.ActiveView(), nullptr) << "the document has no 3D view";
    const std::string png = mFolder.Path() + "/frame.png";

    EXPECT_TRUE(side.SavePicture(&view, png.c_str()));
    const TestSupport::PngPixels picture(png);
    ASSERT_EQ(picture.Width(), PaintedHost::kWidth);
    ASSERT_EQ(picture.Height(), PaintedHost::kHeight);
    EXPECT_EQ(picture.At(1, 1), RGB(200, 20, 10)) << "left half";
    EXPECT_EQ(picture.At(PaintedHost::kWidth - 2, PaintedHost::kHeight - 1), RGB(10, 20, 200)) << "right half";
    EXPECT_EQ(host.mCaptures, 1);
    EXPECT_EQ(host.mFrees, 1) << "the capture is freed after the picture";

    // No frame to capture, or no 3D view: nothing is written.
    host.mHasFrame = false;
    const std::string none = mFolder.Path() + "/none.png";
    EXPECT_FALSE(side.SavePicture(&view, none.c_str()));
    EXPECT_EQ(host.mFrees, 2);
    EXPECT_FALSE(side.SavePicture(nullptr, none.c_str()));
    EXPECT_FALSE(Exists(none));
    scene.Host = nullptr;
    View3D::SetScene(before);

    // Nor is there a collision view to step without the collision view's side.
    EXPECT_EQ(CollisionExport().ActiveView(), nullptr);
    double reached = -1.0;
    EXPECT_FALSE(CollisionExport().ExportStep(&Data(), true, 0.0, reached));
    EXPECT_EQ(reached, -1.0);
}
} // namespace
