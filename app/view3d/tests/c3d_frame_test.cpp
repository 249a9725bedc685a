// The 3D frame and its play bar: the bar that follows the movie or the collision run, the time display and the
// slider's range and positions, step commands forwarded to the owner frame, and a picture of the play bar.
#include "app/ids/kes_ids.h"
#include "app/view3d/c3d_frame.h"
#include "app/view3d/geometry_helpers.h"
#include "app/view3d/source_views.h"
#include "app/view3d/tests/view_program.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/window_render.h"
#include "testing/desktop/font_caches.h"

#include <cairo.h>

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
        return TRUE;
    }
    std::vector<UINT> mCommands;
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
    CMvView* GetActiveKolliView() override { return mKolli.view; }
    void SetMovieTime(CMvView*, double, int) override {}
    void ResetSimulation(CMvView*) override {}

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
    cairo_surface_destroy(image);
}
} // namespace
