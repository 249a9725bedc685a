// The program as a person starts it: on a real X display (Xvfb) with real X input (xdotool, the window manager's
// close request), and the start rules without a display.
#include "platform/mfc/menu_track.h"
#include "platform/win32/win_types.h"
#include "testing/desktop/x_display.h"
#include "testing/run_program.h"
#include "testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utime.h>
#include <vector>

extern char** environ;

namespace
{
const std::string kBin = KESTROVA_BIN_DIR;
const std::string kSample = kBin + "/sample/Kreuzung.kes";
// The height of the menu bar the main window shows above its client area: one menu item.
constexpr int kMenuBar = kAfxMenuItemHeight;

bool WaitFor(const std::function<bool()>& done, int seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end)
    {
        if (done())
        {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

class ProgramOnScreenTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mCase = mFolder.Path() + "/Kreuzung.kes";
        std::ofstream(mCase, std::ios::binary) << std::ifstream(kSample, std::ios::binary).rdbuf();
        for (const char* sub : {"/config", "/runtime", "/temp"})
        {
            ::mkdir((mFolder.Path() + sub).c_str(), 0700);
        }
    }

    void TearDown() override
    {
        if (mPid > 0)
        {
            ::kill(mPid, SIGKILL);
            ::waitpid(mPid, nullptr, 0);
        }
    }

    // Waits for the main window and closes the welcome message that the program shows in front of it on its first
    // start (with the window's close button, as a person may), until the main window has the keyboard again; false
    // when the main window does not come.
    bool WaitForMainWindow()
    {
        if (!WaitFor([&] { return TestSupport::XFindWindow(mServer.Name(), "Kestrova", &mPlace); }, 60))
        {
            return false;
        }
        if (!WaitFor([&] { return TestSupport::XRequestClose(mServer.Name(), "Information"); }, 30))
        {
            return false;
        }
        if (!WaitFor([&] { return !TestSupport::XFindWindow(mServer.Name(), "Information", nullptr); }, 30))
        {
            return false;
        }
        return WaitFor([&] { return TestSupport::XHasKeyboardFocus(mServer.Name(), "Kestrova"); }, 30);
    }

    // Starts the program with the arguments, in folders of its own, with DISPLAY as given (none: unset); its
    // standard error goes to a file.
    void Start(const std::vector<std::string>& arguments, const std::string& display)
    {
        std::vector<std::string> environment;
        for (char** e = environ; *e != nullptr; ++e)
        {
            const std::string entry = *e;
            for (const char* drop : {"DISPLAY=", "WAYLAND_DISPLAY=", "KES_DESKTOP_SCRIPT=", "XDG_CONFIG_HOME=",
                                     "XDG_STATE_HOME=", "XDG_RUNTIME_DIR=", "TMPDIR=", "ASAN_OPTIONS="})
            {
                if (entry.rfind(drop, 0) == 0)
                {
                    goto skip;
                }
            }
            environment.push_back(entry);
        skip:;
        }
        if (!display.empty())
        {
            environment.push_back("DISPLAY=" + display);
        }
        environment.push_back("XDG_CONFIG_HOME=" + mFolder.Path() + "/config");
        environment.push_back("XDG_STATE_HOME=" + mFolder.Path() + "/state");
        environment.push_back("XDG_RUNTIME_DIR=" + mFolder.Path() + "/runtime");
        environment.push_back("TMPDIR=" + mFolder.Path() + "/temp");
        // The program's own leaks are the in-process tests' business (the font library never frees its cache).
        environment.push_back("ASAN_OPTIONS=detect_leaks=0");
        const std::vector<char*> envp = TestSupport::NullTerminatedPointers(environment);
        std::vector<std::string> argv{kBin + "/kestrova"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        const std::vector<char*> args = TestSupport::NullTerminatedPointers(argv);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, (mFolder.Path() + "/stderr.txt").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        ASSERT_EQ(posix_spawn(&mPid, args[0], &actions, nullptr, args.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
    }

    // The program's exit code, or -1 when it did not end in time.
    int WaitForExit(int seconds)
    {
        int status = 0;
        const bool ended = WaitFor([&] { return ::waitpid(mPid, &status, WNOHANG) == mPid; }, seconds);
        if (!ended)
        {
            return -1;
        }
        mPid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Errors() const
    {
        std::ifstream in(mFolder.Path() + "/stderr.txt");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    int XDoTool(const std::vector<std::string>& arguments)
    {
        std::vector<std::string> command{"env", "DISPLAY=" + mServer.Name(), "xdotool"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return TestSupport::RunProgram(command);
    }

    TestSupport::TemporaryFolder mFolder;
    TestSupport::XvfbServer mServer;
    std::string mCase;
    pid_t mPid = -1;
    RECT mPlace{};
};

// Without a display and without a script the program says what it needs and ends with 1.
TEST_F(ProgramOnScreenTest, WithoutDisplayOrScriptTheProgramSaysWhatItNeeds)
{
    Start({mCase}, "");
    EXPECT_EQ(WaitForExit(60), 1);
    const std::string errors = Errors();
    EXPECT_NE(errors.find("needs a display"), std::string::npos) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

// With a display the program opens the case in a window of the screen, showing its views; the close button ends
// it when nothing changed.
TEST_F(ProgramOnScreenTest, TheCaseOpensOnScreenAndTheCloseButtonEndsTheProgram)
{
    std::string error;
    if (!mServer.Start(1920, 1080, &error))
    {
        GTEST_SKIP() << "needs Xvfb (package xvfb): " << error;
    }
    Start({mCase}, mServer.Name());
    ASSERT_TRUE(WaitForMainWindow()) << Errors();
    EXPECT_GT(mPlace.right - mPlace.left, 400);
    EXPECT_GT(mPlace.bottom - mPlace.top, 300);
    // The main window shows its bars and the case's views: many colours, not one empty face.
    std::set<COLORREF> colours;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            colours.clear();
            for (int y = mPlace.top + 5; y < mPlace.bottom; y += 37)
            {
                for (int x = mPlace.left + 5; x < mPlace.right; x += 41)
                {
                    colours.insert(TestSupport::XScreenPixel(mServer.Name(), x, y));
                }
            }
            return colours.size() >= 4;
        },
        30))
        << colours.size() << " colours";
    ASSERT_TRUE(TestSupport::XRequestClose(mServer.Name(), "Kestrova")) << Errors();
    EXPECT_EQ(WaitForExit(60), 0) << Errors();
}

// Ctrl+S, typed on the X keyboard, saves the case.
TEST_F(ProgramOnScreenTest, ControlSSavesTheCase)
{
    std::string error;
    if (!mServer.Start(1920, 1080, &error))
    {
        GTEST_SKIP() << "needs Xvfb (package xvfb): " << error;
    }
    const utimbuf old{1000000000, 1000000000};
    ASSERT_EQ(::utime(mCase.c_str(), &old), 0);
    Start({mCase}, mServer.Name());
    ASSERT_TRUE(WaitForMainWindow()) << Errors();
    // Without a window manager the keyboard goes to the window under the pointer.
    const int x = (mPlace.left + mPlace.right) / 2;
    const int y = (mPlace.top + mPlace.bottom) / 2;
    ASSERT_EQ(XDoTool({"mousemove", std::to_string(x), std::to_string(y)}), 0);
    ASSERT_EQ(XDoTool({"key", "ctrl+s"}), 0);
    struct stat info
    {
    };
    EXPECT_TRUE(WaitFor([&] { return ::stat(mCase.c_str(), &info) == 0 && info.st_mtime != old.modtime; }, 30))
        << Errors();
    ASSERT_TRUE(TestSupport::XRequestClose(mServer.Name(), "Kestrova")) << Errors();
    EXPECT_EQ(WaitForExit(60), 0) << Errors();
}
// The movie plays on the real clock: the movie bar's buttons, clicked with the X mouse, take the movie to its start
// (the first vehicle leaves the place where it stands at the end) and play it to the end (it comes back there).
TEST_F(ProgramOnScreenTest, TheMoviePlaysFromItsBarOnTheRealClock)
{
    std::string error;
    if (!mServer.Start(1920, 1080, &error))
    {
        GTEST_SKIP() << "needs Xvfb (package xvfb): " << error;
    }
    Start({mCase}, mServer.Name());
    ASSERT_TRUE(WaitForMainWindow()) << Errors();
    // Places in the main window as the sample case lays it out on a screen of this size (all of it usable: Xvfb has
    // no panels; below the menu bar): the first vehicle (red) at the movie's end, and the bar's "to the start" and
    // "play" buttons.
    const POINT vehicle{mPlace.left + 719, mPlace.top + kMenuBar + 464};
    const POINT toStart{mPlace.left + 27, mPlace.top + kMenuBar + 786};
    const POINT play{mPlace.left + 367, mPlace.top + kMenuBar + 786};
    auto isRed = [&]
    {
        const COLORREF c = TestSupport::XScreenPixel(mServer.Name(), vehicle.x, vehicle.y);
        return GetRValue(c) > 180 && GetGValue(c) < 80 && GetBValue(c) < 80;
    };
    auto click = [&](POINT p) {
        return XDoTool({"mousemove", std::to_string(p.x), std::to_string(p.y), "click", "1"});
    };
    ASSERT_TRUE(WaitFor(isRed, 30)) << "the first vehicle at the movie's end";
    ASSERT_EQ(click(toStart), 0);
    EXPECT_TRUE(WaitFor([&] { return !isRed(); }, 30)) << "the movie at its start";
    ASSERT_EQ(click(play), 0);
    EXPECT_TRUE(WaitFor(isRed, 60)) << "the movie played to its end";
    ASSERT_TRUE(TestSupport::XRequestClose(mServer.Name(), "Kestrova")) << Errors();
    EXPECT_EQ(WaitForExit(60), 0) << Errors();
}
} // namespace

// The menu bar above the main window's client area opens its menus under it: a click on "Datei" shows the menu (its
// first item highlighted) as a window of the screen, Escape closes it again.
TEST_F(ProgramOnScreenTest, AClickOnTheMenuBarOpensItsMenuOnScreen)
{
    std::string error;
    if (!mServer.Start(1920, 1080, &error))
    {
        GTEST_SKIP() << "needs Xvfb (package xvfb): " << error;
    }
    Start({mCase}, mServer.Name());
    ASSERT_TRUE(WaitForMainWindow()) << Errors();
    // A point of the menu's first item, on the tool bar while the menu is closed.
    const POINT firstItem{mPlace.left + 100, mPlace.top + kMenuBar + 11};
    const COLORREF highlight = RGB(0, 120, 215);
    ASSERT_TRUE(
        WaitFor([&] { return TestSupport::XScreenPixel(mServer.Name(), firstItem.x, firstItem.y) != highlight; }, 30));
    ASSERT_EQ(XDoTool({"mousemove", std::to_string(mPlace.left + 20), std::to_string(mPlace.top + 10), "click", "1"}),
              0);
    EXPECT_TRUE(
        WaitFor([&] { return TestSupport::XScreenPixel(mServer.Name(), firstItem.x, firstItem.y) == highlight; }, 30))
        << "the menu under the bar";
    ASSERT_EQ(XDoTool({"key", "Escape", "Escape"}), 0); // the menu, then the bar
    EXPECT_TRUE(
        WaitFor([&] { return TestSupport::XScreenPixel(mServer.Name(), firstItem.x, firstItem.y) != highlight; }, 30))
        << "the menu closed";
    ASSERT_TRUE(TestSupport::XRequestClose(mServer.Name(), "Kestrova")) << Errors();
    EXPECT_EQ(WaitForExit(60), 0) << Errors();
}

// File > Open through the menu with the keyboard (Alt+D, down to "Öffnen", Enter), a path typed into the file
// dialog on screen and Enter: the case opens.
TEST_F(ProgramOnScreenTest, FileOpenThroughTheMenuWithTheKeyboardOpensATypedPath)
{
    std::string error;
    if (!mServer.Start(1920, 1080, &error))
    {
        GTEST_SKIP() << "needs Xvfb (package xvfb): " << error;
    }
    const std::string second = mFolder.Path() + "/Zweiter Fall.kes";
    std::ofstream(second, std::ios::binary) << std::ifstream(kSample, std::ios::binary).rdbuf();
    Start({mCase}, mServer.Name());
    ASSERT_TRUE(WaitForMainWindow()) << Errors();
    const int x = (mPlace.left + mPlace.right) / 2;
    const int y = (mPlace.top + mPlace.bottom) / 2;
    ASSERT_EQ(XDoTool({"mousemove", std::to_string(x), std::to_string(y)}), 0);
    ASSERT_EQ(XDoTool({"key", "--delay", "150", "alt+d", "Down", "Down", "Return"}), 0);
    ASSERT_TRUE(WaitFor([&] { return TestSupport::XFindWindow(mServer.Name(), "ffnen", nullptr); }, 30))
        << "the file dialog";
    ASSERT_EQ(XDoTool({"type", "--delay", "20", second}), 0);
    ASSERT_EQ(XDoTool({"key", "Return"}), 0);
    EXPECT_TRUE(WaitFor([&] { return !TestSupport::XFindWindow(mServer.Name(), "ffnen", nullptr); }, 30));
    EXPECT_TRUE(WaitFor([&] { return Errors().find("-> " + second) != std::string::npos; }, 30)) << Errors();
    ASSERT_TRUE(TestSupport::XRequestClose(mServer.Name(), "Kestrova")) << Errors();
    EXPECT_EQ(WaitForExit(60), 0) << Errors();
    // The program keeps the opened case in its list of recent files (the registry file holds the values' bytes in
    // hexadecimal).
    std::ifstream registry(mFolder.Path() + "/config/kestrova/registry");
    const std::string kept((std::istreambuf_iterator<char>(registry)), std::istreambuf_iterator<char>());
    std::string hex;
    for (const unsigned char c : second)
    {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        hex += kDigits[c >> 4];
        hex += kDigits[c & 15];
    }
    EXPECT_NE(kept.find("File1 " + hex), std::string::npos) << kept;
}

// The vehicle data dialog of vehicle 1 opens through the menu bar (Fahrzeugdaten > Fzg 1); a name with an umlaut typed
// into its first field is stored with OK; the close button then asks the save question, which Y answers: the case
// is saved with the name.
TEST_F(ProgramOnScreenTest, AVehicleNameTypedIntoItsDialogIsStoredAndSavedOnClose)
{
    std::string error;
    if (!mServer.Start(1920, 1080, &error))
    {
        GTEST_SKIP() << "needs Xvfb (package xvfb): " << error;
    }
    Start({mCase}, mServer.Name());
    ASSERT_TRUE(WaitForMainWindow()) << Errors();
    // "Fahrzeugdaten" on the menu bar of the movie's document; its menu opens with "Fzg 1" highlighted.
    ASSERT_EQ(XDoTool({"mousemove", std::to_string(mPlace.left + 290), std::to_string(mPlace.top + 10), "click", "1"}),
              0);
    ASSERT_EQ(XDoTool({"sleep", "0.5", "key", "Return"}), 0);
    RECT dialog{};
    ASSERT_TRUE(WaitFor([&] { return TestSupport::XFindWindow(mServer.Name(), "Unfallbeteiligter", &dialog); }, 30))
        << "the vehicle dialog";
    // The dialog opens in the middle of the main window; without a window manager the keyboard goes to the window
    // under the pointer. The name field has the keyboard, its caret before the name.
    ASSERT_EQ(XDoTool({"mousemove", std::to_string((dialog.left + dialog.right) / 2),
                       std::to_string((dialog.top + dialog.bottom) / 2), "sleep", "0.5"}),
              0);
    ASSERT_EQ(XDoTool({"type", "--delay", "100", "Jürgen "}), 0);
    ASSERT_EQ(XDoTool({"key", "Return"}), 0);
    ASSERT_TRUE(WaitFor([&] { return !TestSupport::XFindWindow(mServer.Name(), "Unfallbeteiligter", nullptr); }, 30))
        << "OK closed the dialog";
    ASSERT_TRUE(TestSupport::XRequestClose(mServer.Name(), "Kestrova")) << Errors();
    // The question's caption is the program's name with its version.
    ASSERT_TRUE(WaitFor([&] { return TestSupport::XFindWindow(mServer.Name(), "Kestrova Version", nullptr); }, 30))
        << "the save question; " << Errors();
    ASSERT_EQ(XDoTool({"key", "y"}), 0);
    EXPECT_EQ(WaitForExit(60), 0) << Errors();
    std::ifstream saved(mCase, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(bytes.find("J\xC3\xBCrgen Meier") != std::string::npos ||
                bytes.find("J\xFCrgen Meier") != std::string::npos)
        << "the name in the saved case";
}

// Alt+G, typed on the X keyboard over the sample case's movie view, opens "Grafik", the bar menu only the movie's
// document has: the bar item and the menu's first item show highlighted.
TEST_F(ProgramOnScreenTest, AltGOpensTheGraphicsMenuOfTheMovie)
{
    std::string error;
    if (!mServer.Start(1920, 1080, &error))
    {
        GTEST_SKIP() << "needs Xvfb (package xvfb): " << error;
    }
    Start({mCase}, mServer.Name());
    ASSERT_TRUE(WaitForMainWindow()) << Errors();
    // The left edge of "Grafik" on the menu bar (third item), and a point of the first item of its menu.
    const POINT barItem{mPlace.left + 131, mPlace.top + 3};
    const POINT firstItem{mPlace.left + 300, mPlace.top + kMenuBar + 11};
    const COLORREF highlight = RGB(0, 120, 215);
    auto shown = [&](POINT p) { return TestSupport::XScreenPixel(mServer.Name(), p.x, p.y) == highlight; };
    ASSERT_EQ(XDoTool({"mousemove", std::to_string(mPlace.left + 700), std::to_string(mPlace.top + 400)}), 0);
    ASSERT_TRUE(WaitFor([&] { return !shown(barItem) && !shown(firstItem); }, 30));
    ASSERT_EQ(XDoTool({"key", "alt+g"}), 0);
    EXPECT_TRUE(WaitFor([&] { return shown(barItem) && shown(firstItem); }, 30)) << "the Grafik menu";
    ASSERT_EQ(XDoTool({"key", "Escape", "Escape"}), 0);
    EXPECT_TRUE(WaitFor([&] { return !shown(barItem); }, 30)) << "the menu closed";
    ASSERT_TRUE(TestSupport::XRequestClose(mServer.Name(), "Kestrova")) << Errors();
    EXPECT_EQ(WaitForExit(60), 0) << Errors();
}
