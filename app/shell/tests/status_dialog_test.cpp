#include "app/shell/status_dialog.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class StatusDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mTemp = testing::TempDir() + "status_dialog_" + std::to_string(::getpid());
        ::mkdir(mTemp.c_str(), 0700);
        ::setenv("TMPDIR", mTemp.c_str(), 1);
    }
    std::string mTemp;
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
    EXPECT_EQ(ReadAll(StatusDialog::GetLogPath()), "Punkte lesen\r\nPunkte lesen\r\nNetz bauen\n");
}

TEST_F(StatusDialogTest, ANewDialogTruncatesTheLogAndTextsWithoutThreadAreOnlyLogged)
{
    {
        StatusDialog first(100, 50);
        first.SetText("alt");
    }
    StatusDialog dialog(100, 50);
    EXPECT_EQ(ReadAll(StatusDialog::GetLogPath()), "");
    EXPECT_FALSE(dialog.SetText("ohne Fenster"));
    EXPECT_EQ(ReadAll(StatusDialog::GetLogPath()), "ohne Fenster\r\n");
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
} // namespace
