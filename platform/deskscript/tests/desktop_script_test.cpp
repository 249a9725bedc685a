#include "platform/deskscript/desktop_script.h"

#include "platform/mfc/afx.h"

#include "testing/captured_output.h"
#include "testing/temporary_folder.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using KesDesktop::CDesktopScript;

namespace
{
constexpr UINT kCmdAsk = 4001;
constexpr UINT kCmdOpen = 4002;
constexpr UINT kCmdBusy = 4003;

std::vector<std::string>& Events()
{
    static std::vector<std::string> events;
    return events;
}

// A child window over part of the main window, as a view's child covers the view.
class CScriptedPad : public CWnd
{
public:
    void OnLButtonDown(UINT flags, CPoint point) { Pointer("pad left down", flags, point); }
    void OnMouseMove(UINT flags, CPoint point) { Pointer("pad move", flags, point); }
    static void Pointer(const char* what, UINT flags, CPoint point)
    {
        Events().push_back(std::string(what) + " " + std::to_string(flags) + " at " + std::to_string(point.x) + "," +
                           std::to_string(point.y));
    }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CScriptedPad, CWnd)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

class CScriptedMain : public CFrameWnd
{
public:
    int OnCreate(LPCREATESTRUCT lpcs)
    {
        if (CFrameWnd::OnCreate(lpcs) == -1)
        {
            return -1;
        }
        SetTimer(22, 60000, nullptr);
        mPad.Create(nullptr, "pad", WS_CHILD | WS_VISIBLE, CRect(100, 100, 200, 150), this, 1);
        return 0;
    }
    CScriptedPad mPad;
    void OnTimer(UINT_PTR id) { Events().push_back("tick " + std::to_string(id)); }
    void OnAsk() { Events().push_back("asked " + std::to_string(AfxMessageBox("Weiter?", MB_YESNO))); }
    void OnOpen()
    {
        CFileDialog dialog(TRUE);
        Events().push_back(dialog.DoModal() == IDOK ? "file " + std::string(dialog.GetPathName().GetString())
                                                    : std::string("file cancelled"));
    }
    // A long operation: a loop that reads the clock until 2 s have passed, pumping after every turn.
    void OnBusy()
    {
        const DWORD start = ::GetTickCount();
        while (::GetTickCount() - start < 2000)
        {
            KesWin32::BusyTurn();
        }
        Events().push_back("busy " + std::to_string(::GetTickCount() - start) + " ms");
    }
    void OnClose()
    {
        Events().push_back("close");
        CFrameWnd::OnClose();
    }
    void OnLButtonDown(UINT flags, CPoint point) { Pointer("left down", flags, point); }
    void OnLButtonUp(UINT flags, CPoint point) { Pointer("left up", flags, point); }
    void OnRButtonDown(UINT flags, CPoint point) { Pointer("right down", flags, point); }
    void OnMouseMove(UINT flags, CPoint point) { Pointer("move", flags, point); }
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point)
    {
        CPoint client = point;
        ScreenToClient(&client);
        Pointer(("wheel " + std::to_string(delta)).c_str(), flags, client);
        return TRUE;
    }
    void OnKeyDown(UINT key, UINT repeats, UINT flags) { Key("key down", key, repeats, flags); }
    void OnKeyUp(UINT key, UINT repeats, UINT flags) { Key("key up", key, repeats, flags); }
    static void Pointer(const char* what, UINT flags, CPoint point)
    {
        Events().push_back(std::string(what) + " " + std::to_string(flags) + " at " + std::to_string(point.x) + "," +
                           std::to_string(point.y));
    }
    static void Key(const char* what, UINT key, UINT repeats, UINT flags)
    {
        char high[8];
        std::snprintf(high, sizeof(high), "%04X", flags);
        Events().push_back(std::string(what) + " " + std::to_string(key) + " x" + std::to_string(repeats) + " " + high);
    }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CScriptedMain, CFrameWnd)
ON_WM_CREATE()
ON_WM_TIMER()
ON_WM_CLOSE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_MOUSEWHEEL()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_COMMAND(kCmdAsk, &CScriptedMain::OnAsk)
ON_COMMAND(kCmdOpen, &CScriptedMain::OnOpen)
ON_COMMAND(kCmdBusy, &CScriptedMain::OnBusy)
END_MESSAGE_MAP()

class CScriptedApp : public CWinApp
{
public:
    CScriptedApp() : CWinApp("ScriptedApp") {}
    BOOL InitInstance() override
    {
        Events().push_back("start " + std::to_string(AfxMessageBox("Sicherung laden?", MB_YESNO)));
        auto* main = new CScriptedMain;
        if (!main->Create(nullptr, "Scripted"))
        {
            return FALSE;
        }
        m_pMainWnd = main;
        return TRUE;
    }
    int ExitInstance() override
    {
        Events().push_back("exit");
        return CWinApp::ExitInstance();
    }
};

TEST(DesktopScript, ParsesStepsAndNamesTheFirstBadLine)
{
    CDesktopScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("# Fall öffnen\n\nanswer no\ncommand 57601\nfile /tmp/a b.kes\nfile\n"
                             "folder /tmp\nwait 60000\nquit\n",
                             &error))
        << error;
    ASSERT_EQ(script.GetSteps().size(), 7u);
    EXPECT_EQ(script.GetSteps()[0].number, IDNO);
    EXPECT_EQ(script.GetSteps()[1].number, ID_FILE_OPEN);
    EXPECT_EQ(script.GetSteps()[2].text, "/tmp/a b.kes");
    EXPECT_EQ(script.GetSteps()[3].text, "");
    EXPECT_EQ(script.GetSteps()[5].op, CDesktopScript::Op::Wait);
    EXPECT_EQ(script.GetSteps()[6].line, 9);

    const struct
    {
        const char* text;
        const char* error;
    } bad[] = {
        {"command\n", "line 1: 'command' needs a number from 0 to 65535 or a command name"},
        {"command 70000\n", "line 1: 'command' needs a number from 0 to 65535 or a command name"},
        {"command ID_FILE_OPEN\n", "line 1: 'command' needs a number from 0 to 65535 or a command name"},
        {"\nwait -5\n", "line 2: 'wait' needs a number from 0 to 31536000000"},
        {"wait 5s\n", "line 1: 'wait' needs a number from 0 to 31536000000"},
        {"answer vielleicht\n", "line 1: unknown answer 'vielleicht'"},
        {"quit now\n", "line 1: unknown step 'quit now'"},
        {"klick 5\n", "line 1: unknown step 'klick 5'"},
        {"picture\n", "line 1: unknown step 'picture'"},
        {"busy now\n", "line 1: unknown step 'busy now'"},
        {"press left 5\n", "line 1: 'press' needs a button (left, right, middle) and a client point"},
        {"release thumb 5 5\n", "line 1: 'release' needs a button (left, right, middle) and a client point"},
        {"press left 5 5 5\n", "line 1: 'press' needs a button (left, right, middle) and a client point"},
        {"press left 40000 5\n", "line 1: 'press' needs a button (left, right, middle) and a client point"},
        {"move 1,2\n", "line 1: 'move' needs a client point"},
        {"wheel 300 1 2\n", "line 1: 'wheel' needs notches from -273 to 273 and a client point"},
        {"keydown alt\n", "line 1: 'keydown' needs ctrl, rctrl, space or a virtual key from 1 to 254"},
        {"keyup 255\n", "line 1: 'keyup' needs ctrl, rctrl, space or a virtual key from 1 to 254"},
    };
    for (const auto& c : bad)
    {
        EXPECT_FALSE(script.Parse(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(script.GetSteps().empty());
    }
}

TEST(DesktopScript, CommandsByTheNamesTheProgramGives)
{
    const CDesktopScript::CommandNames names = {{"ID_FILE_OPEN", ID_FILE_OPEN}, {"ID_OWN", 2335}};
    CDesktopScript script;
    script.SetCommandNames(&names);
    std::string error;
    ASSERT_TRUE(script.Parse("command ID_FILE_OPEN\ncommand ID_OWN\ncommand 7\n", &error)) << error;
    ASSERT_EQ(script.GetSteps().size(), 3u);
    EXPECT_EQ(script.GetSteps()[0].number, ID_FILE_OPEN);
    EXPECT_EQ(script.GetSteps()[1].number, 2335);
    EXPECT_EQ(script.GetSteps()[2].number, 7);
    EXPECT_FALSE(script.Parse("command ID_FILE_OPENED\n", &error));
    EXPECT_EQ(error, "line 1: 'command' needs a number from 0 to 65535 or a command name");
}

TEST(DesktopScript, DrivesAProgramFromStartToExit)
{
    ::setenv("XDG_CONFIG_HOME", TestSupport::ProcessSettingsFolder().c_str(), 1);
    Events().clear();
    CDesktopScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("answer yes\n"
                             "answer no\ncommand 4001\n"
                             "file /akten/fall.kes\ncommand 4002\ncommand 4002\n"
                             "wait 179999\nwait 1\n",
                             &error))
        << error;
    CScriptedApp app;
    EXPECT_EQ(script.Run(app), 0);
    const std::vector<std::string> expected = {
        "start 6", "asked 7", "file /akten/fall.kes", "file cancelled", "tick 22", "tick 22", "tick 22",
        "close",   "exit",
    };
    EXPECT_EQ(Events(), expected);
    EXPECT_EQ(&KesWin32::GetClock() == &script.GetClock(), false); // the system clock is back
}
TEST(DesktopScript, APictureThatCannotBeTakenFailsTheRunAfterTheOtherSteps)
{
    ::setenv("XDG_CONFIG_HOME", TestSupport::ProcessSettingsFolder().c_str(), 1);
    Events().clear();
    CDesktopScript script;
    std::string error;
    // The program's main window is no MDI frame: there is no document window whose view could be pictured.
    ASSERT_TRUE(script.Parse("answer yes\npicture /tmp/kes-no-view.png\nanswer no\ncommand 4001\n", &error)) << error;
    CScriptedApp app;
    int code = 0;
    const std::string printed = TestSupport::PrintedToStderr([&] { code = script.Run(app); });
    EXPECT_EQ(code, CDesktopScript::kScriptFailed);
    EXPECT_NE(printed.find("desktop script line 2: no view to take a picture of\n"), std::string::npos) << printed;
    const std::vector<std::string> expected = {"start 6", "asked 7", "close", "exit"};
    EXPECT_EQ(Events(), expected);
}

TEST(DesktopScript, PointerAndKeyStepsReachTheWindowAsMessages)
{
    ::setenv("XDG_CONFIG_HOME", TestSupport::ProcessSettingsFolder().c_str(), 1);
    Events().clear();
    CDesktopScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("answer yes\npress left 10 20\nmove 30 40\nrelease left 30 40\nkeydown rctrl\n"
                             "wheel -2 5 6\nkeyup rctrl\npress right 1 2\nkeydown space\nkeyup 65\n",
                             &error))
        << error;
    CScriptedApp app;
    EXPECT_EQ(script.Run(app), 0);
    // Flags: MK_LBUTTON 1, MK_RBUTTON 2, MK_CONTROL 8. Key flags (the high word of lParam): the scan code, 0x100
    // for the right Ctrl, 0xC000 for a key going up.
    const std::vector<std::string> expected = {
        "start 6",
        "left down 1 at 10,20",
        "move 1 at 30,40",
        "left up 0 at 30,40",
        "key down 17 x1 011D",
        "wheel -240 8 at 5,6",
        "key up 17 x1 C11D",
        "right down 2 at 1,2",
        "key down 32 x1 0039",
        "key up 65 x1 C000",
        "close",
        "exit",
    };
    EXPECT_EQ(Events(), expected);
}

TEST(DesktopScript, PointerStepsGoToTheChildWindowUnderThePoint)
{
    ::setenv("XDG_CONFIG_HOME", TestSupport::ProcessSettingsFolder().c_str(), 1);
    Events().clear();
    CDesktopScript script;
    std::string error;
    ASSERT_TRUE(
        script.Parse("answer yes\npress left 110 120\nmove 150 140\nmove 250 140\nrelease left 250 140\n", &error))
        << error;
    CScriptedApp app;
    EXPECT_EQ(script.Run(app), 0);
    // Inside the child its own client coordinates; outside it the main window's.
    const std::vector<std::string> expected = {
        "start 6",
        "pad left down 1 at 10,20",
        "pad move 1 at 50,40",
        "move 1 at 250,140",
        "left up 0 at 250,140",
        "close",
        "exit",
    };
    EXPECT_EQ(Events(), expected);
}

TEST(DesktopScript, ThePersonActsWhileTheProgramIsBusy)
{
    ::setenv("XDG_CONFIG_HOME", TestSupport::ProcessSettingsFolder().c_str(), 1);
    Events().clear();
    CDesktopScript script;
    std::string error;
    // The answer and the wait happen during the long operation; `busy` lets it run to its end in 40 ms turns;
    // the question after it is asked once the operation has ended.
    ASSERT_TRUE(script.Parse("answer yes\ncommand 4003\nwait 500\nbusy\nanswer no\ncommand 4001\n", &error)) << error;
    CScriptedApp app;
    EXPECT_EQ(script.Run(app), 0);
    const std::vector<std::string> expected = {"start 6", "busy 2020 ms", "asked 7", "close", "exit"};
    EXPECT_EQ(Events(), expected);
}
} // namespace
