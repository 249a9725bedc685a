// A picture dropped on the main window while the 3D view is active goes into the movie view whose scene the 3D view
// shows, as a drop on the movie view itself would put it there.
#include "app/ids/kes_ids.h"
#include "app/kestrova/tests/kes_app_fixture.h"
#include "app/view3d/c3d_view.h"
#include "app/views2d/movie_view.h"
#include "platform/egl/egl_context.h"
#include "platform/mfc/questions.h"
#include "platform/win32/win_drop.h"
#include "testing/desktop/font_caches.h"

#include <filesystem>

namespace
{
using namespace KesAppTesting;

class DropOn3DViewTest : public RunningAppTest
{
protected:
    void SetUp() override
    {
        if (!Vesk::Platform::EglContext::HasFormat(Vesk::Platform::EglFrameBufferFormat{}))
        {
            GTEST_SKIP() << "No EGL device; the Debian packages libegl-mesa0 and libgl1-mesa-dri bring Mesa's llvmpipe";
        }
        // Fontconfig's first load leaks a little in its parser; loaded before the test, only the program's leaks
        // are reported.
        FcInit();
        RunningAppTest::SetUp();
        std::filesystem::create_directory_symlink(kBin + "/Standard3D", mRoot + "/program/Standard3D");
        ASSERT_NE(mApp->OpenDocumentFile(kSample.c_str()), nullptr);
        CAfxQuestions::Get().TakeRecords();
    }
};

TEST_F(DropOn3DViewTest, APictureGoesIntoTheMovieViewTheThreeDViewShows)
{
    auto* movie = dynamic_cast<CMovieView*>(CMainFrame::GetActiveMovieView(mFrame));
    ASSERT_NE(movie, nullptr);
    mFrame->SendMessage(WM_COMMAND, ID_3D_VIEW, 0);
    mApp->PumpMessages();
    auto* view3D = dynamic_cast<C3D_View*>(CMainFrame::GetActive3DView(mFrame));
    ASSERT_NE(view3D, nullptr);
    ASSERT_EQ(view3D->GetSourceView(), movie);
    ASSERT_EQ(mFrame->MDIGetActive()->GetActiveView(), view3D);

    const int before = movie->GetMvList()->GetCount();
    const int documents = CountDocuments(*mApp);
    const std::string picture = mRoot + "/Skizze.PNG";
    std::filesystem::copy_file(std::string(KESTROVA_TEST_PICTURES) + "/welcome.png", picture);
    mFrame->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(KesWin32::MakeDrop({picture}, POINT{40, 30})), 0);
    EXPECT_EQ(movie->GetMvList()->GetCount(), before + 1);
    EXPECT_EQ(CountDocuments(*mApp), documents) << "a picture is no document";

    DiscardChanges();
}
} // namespace
