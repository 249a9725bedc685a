#include "app/dialogs/status_dialog.h"
#include "testing/scoped_environment.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
class StatusDialogTest : public testing::Test
{
protected:
    TestSupport::TemporaryFolder mFolder{"status-dialog"};
    TestSupport::ScopedEnvironment mTmpDir{"TMPDIR", mFolder.Path()};
};

TEST_F(StatusDialogTest, TextsAreLoggedWithLineEndsAndRepaintOnlyWhenChanged)
{
    {
        StatusDialog dialog(300, 80);
        dialog.Start();
        ASSERT_NE(dialog.GetWindow(), nullptr);
        dialog.SetHeadline("Import");
        // Paint what showing the window left invalid (on the status thread), so that only texts paint from here on.
        ::SendMessageA(dialog.GetWindow(), WM_PAINT, 0, 0);
        const int before = dialog.GetPaintCount();
        EXPECT_TRUE(dialog.SetText("Punkte lesen"));
        EXPECT_TRUE(dialog.SetText("Punkte lesen"));
        EXPECT_TRUE(dialog.SetText("Netz bauen\n"));
        EXPECT_TRUE(dialog.SetText(""));
        dialog.Stop();                                 // the quit comes after every text already posted
        EXPECT_EQ(dialog.GetPaintCount(), before + 3); // the repeated text does not repaint
        EXPECT_EQ(dialog.GetStatusText(), "");
        EXPECT_EQ(dialog.GetHeadline(), "Import");
        EXPECT_EQ(dialog.GetWindow(), nullptr);
    }
    EXPECT_EQ(TestSupport::ReadWholeFile(StatusDialog::GetLogPath()), "Punkte lesen\r\nPunkte lesen\r\nNetz bauen\n");
}

TEST_F(StatusDialogTest, ANewDialogTruncatesTheLogAndTextsWithoutThreadAreOnlyLogged)
{
    {
        StatusDialog first(100, 50);
        first.SetText("alt");
    }
    StatusDialog dialog(100, 50);
    EXPECT_EQ(TestSupport::ReadWholeFile(StatusDialog::GetLogPath()), "");
    EXPECT_FALSE(dialog.SetText("ohne Fenster"));
    EXPECT_EQ(TestSupport::ReadWholeFile(StatusDialog::GetLogPath()), "ohne Fenster\r\n");
    dialog.Stop(); // without Start: nothing to end
    dialog.Stop();
}

TEST_F(StatusDialogTest, StartingTwiceKeepsOneThread)
{
    StatusDialog dialog(200, 60);
    dialog.Start();
    const DWORD thread = dialog.GetThreadId();
    HWND window = dialog.GetWindow();
    dialog.Start();
    EXPECT_EQ(dialog.GetThreadId(), thread);
    EXPECT_EQ(dialog.GetWindow(), window);
    dialog.Stop();
    dialog.Start(); // a stopped dialog starts a new thread
    EXPECT_NE(dialog.GetWindow(), nullptr);
}

TEST_F(StatusDialogTest, ClosingOrEscapeRunsTheCancelActionAndTheWindowStays)
{
    StatusDialog dialog(200, 60);
    dialog.Start();
    ASSERT_NE(dialog.GetWindow(), nullptr);
    ::SendMessageA(dialog.GetWindow(), WM_CLOSE, 0, 0);
    EXPECT_NE(dialog.GetWindow(), nullptr) << "without an action a close does nothing";
    int cancels = 0;
    dialog.SetCancelAction([&cancels] { ++cancels; });
    ::SendMessageA(dialog.GetWindow(), WM_CLOSE, 0, 0);
    ::SendMessageA(dialog.GetWindow(), WM_KEYDOWN, VK_ESCAPE, 0);
    ::SendMessageA(dialog.GetWindow(), WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(cancels, 2);
    EXPECT_NE(dialog.GetWindow(), nullptr) << "the window stays until the operation stops it";
    dialog.Stop();
    EXPECT_EQ(dialog.GetWindow(), nullptr);
}
} // namespace
