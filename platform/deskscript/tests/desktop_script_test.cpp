#include "platform/deskscript/desktop_script.h"

#include "platform/mfc/afx.h"

#include "testing/captured_output.h"
#include "testing/temporary_folder.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

using KesDesktop::CDesktopScript;

namespace
{
constexpr UINT kCmdAsk = 4001;
constexpr UINT kCmdOpen = 4002;
constexpr UINT kCmdBusy = 4003;
constexpr UINT kCmdDialog = 4004;
constexpr UINT kCmdSheet = 4005;
constexpr UINT kPageId = 4101;
constexpr UINT kDialogId = 4100;
constexpr UINT kIdName = 1001;
constexpr UINT kIdMass = 1002;
constexpr UINT kIdKind = 1003;
constexpr UINT kIdLocked = 1004;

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

// Controls that answer a person's input the way the standard controls do, so that the steps can be shown to reach
// them as messages: the edit field takes characters (code points, kept as UTF-8) over its selection and Delete, the
// button clicks when the mouse button goes up on it, the combo box moves its selection with Home and Down. Every
// key that goes down is logged with the modifiers held.
class CAnsweringEdit : public CEdit
{
public:
    void OnChar(UINT ch, UINT, UINT)
    {
        // Control characters (Tab, Enter) and characters while Ctrl is held are no text.
        if (ch < 0x20 || ::GetKeyState(VK_CONTROL) < 0)
        {
            return;
        }
        std::string utf8;
        if (ch < 0x80)
        {
            utf8 = static_cast<char>(ch);
        }
        else if (ch < 0x800)
        {
            utf8 = {static_cast<char>(0xC0 | (ch >> 6)), static_cast<char>(0x80 | (ch & 0x3F))};
        }
        else
        {
            utf8 = {static_cast<char>(0xE0 | (ch >> 12)), static_cast<char>(0x80 | ((ch >> 6) & 0x3F)),
                    static_cast<char>(0x80 | (ch & 0x3F))};
        }
        SendMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(utf8.c_str()));
    }
    void OnKeyDown(UINT key, UINT, UINT flags)
    {
        if (key == VK_DELETE)
        {
            SendMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(""));
        }
        Events().push_back("edit " + std::to_string(GetDlgCtrlID()) + " key " + std::to_string(key) +
                           (::GetKeyState(VK_CONTROL) < 0 ? " ctrl" : "") +
                           (::GetKeyState(VK_SHIFT) < 0 ? " shift" : "") + ((flags & 0x2000) != 0 ? " alt" : ""));
    }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAnsweringEdit, CEdit)
ON_WM_CHAR()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

class CAnsweringButton : public CButton
{
public:
    void OnLButtonUp(UINT, CPoint point)
    {
        CRect client;
        GetClientRect(&client);
        if (client.PtInRect(point))
        {
            SendMessage(BM_CLICK);
        }
    }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAnsweringButton, CButton)
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

class CAnsweringCombo : public CComboBox
{
public:
    void OnKeyDown(UINT key, UINT, UINT)
    {
        SetCurSel(key == VK_HOME ? 0 : key == VK_DOWN ? GetCurSel() + 1 : GetCurSel());
    }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAnsweringCombo, CComboBox)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

// A data dialog: a name, a mass that must be a number (else a message and the dialog stays open), a kind from a list
// and a field the person cannot change.
class CScriptedDialog : public CDialog
{
public:
    CScriptedDialog() : CDialog(kDialogId) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        mName.SubclassDlgItem(kIdName, this);
        mMass.SubclassDlgItem(kIdMass, this);
        mKind.SubclassDlgItem(kIdKind, this);
        mOk.SubclassDlgItem(IDOK, this);
        for (const char* kind : {"Pkw", "Lkw", "Lkw mit Anhänger"})
        {
            mKind.AddString(kind);
        }
        GetDlgItem(kIdLocked)->EnableWindow(FALSE);
        mName.SetFocus();
        return FALSE;
    }
    // The name asks once, when the focus first leaves it, whether it is right, and takes the focus back (as the
    // data dialogs do after a question about a value).
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == kIdName && HIWORD(wParam) == EN_KILLFOCUS && !mAsked && ContinueModal())
        {
            mAsked = true;
            Events().push_back("name asked " + std::to_string(AfxMessageBox("Name richtig?", MB_YESNO)));
            mName.SetFocus();
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }
    void OnOK() override
    {
        CString name;
        CString mass;
        CString kind;
        mName.GetWindowText(name);
        mMass.GetWindowText(mass);
        mKind.GetWindowText(kind);
        char* end = nullptr;
        std::strtod(mass, &end);
        if (mass.IsEmpty() || *end != '\0')
        {
            AfxMessageBox(("Keine Zahl: " + std::string(mass.GetString())).c_str(), MB_OK);
            mMass.SetFocus();
            return;
        }
        Events().push_back("ok " + std::string(name.GetString()) + "|" + mass.GetString() + "|" + kind.GetString());
        EndDialog(IDOK);
    }

private:
    CAnsweringEdit mName;
    CAnsweringEdit mMass;
    CAnsweringCombo mKind;
    CAnsweringButton mOk;
    bool mAsked = false;
};

void SetDialogTemplate()
{
    AfxDlgTemplate dialog;
    dialog.strCaption = "Fahrzeug";
    dialog.rect = CRect(0, 0, 200, 150);
    dialog.items = {
        {kIdName, WC_EDIT, WS_TABSTOP, "", CRect(10, 10, 90, 30)},
        {kIdMass, WC_EDIT, WS_TABSTOP, "", CRect(10, 40, 90, 60)},
        {kIdKind, WC_COMBOBOX, CBS_DROPDOWNLIST | WS_TABSTOP, "", CRect(10, 70, 90, 90)},
        {kIdLocked, WC_EDIT, WS_TABSTOP, "", CRect(100, 10, 190, 30)},
        {IDOK, WC_BUTTON, BS_DEFPUSHBUTTON, "OK", CRect(100, 120, 140, 140)},
        {IDCANCEL, WC_BUTTON, BS_PUSHBUTTON, "Abbrechen", CRect(150, 120, 190, 140)},
    };
    AfxSetDialogTemplate(kDialogId, dialog);
}

// A settings page whose name the sheet's OK applies.
class CScriptedPage : public CPropertyPage
{
public:
    CScriptedPage() : CPropertyPage(kPageId) {}
    BOOL OnApply() override
    {
        CString name;
        GetDlgItemText(kIdName, name);
        Events().push_back("applied " + std::string(name.GetString()));
        return CPropertyPage::OnApply();
    }
};

void SetPageTemplate()
{
    AfxDlgTemplate page;
    page.dwStyle = WS_CHILD;
    page.strCaption = "Allgemein";
    page.items = {{kIdName, WC_EDIT, WS_TABSTOP, "", CRect(10, 10, 100, 30)}};
    AfxSetDialogTemplate(kPageId, page);
}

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
    void OnDialog()
    {
        CScriptedDialog dialog;
        Events().push_back("dialog " + std::to_string(dialog.DoModal()));
    }
    void OnSheet()
    {
        CPropertySheet sheet("Einstellungen", this);
        CScriptedPage page;
        sheet.AddPage(&page);
        Events().push_back("sheet " + std::to_string(sheet.DoModal()));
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
ON_COMMAND(kCmdDialog, &CScriptedMain::OnDialog)
ON_COMMAND(kCmdSheet, &CScriptedMain::OnSheet)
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

// Parses `text` (a parse error fails the test) and runs it on a new program whose settings are this process's own,
// from an empty list of events; `names` are the command names the script knows. Gives what the run returns, -1 for
// a text that did not parse.
int RunScript(const char* text, const CDesktopScript::CommandNames* names = nullptr)
{
    ::setenv("XDG_CONFIG_HOME", TestSupport::ProcessSettingsFolder().c_str(), 1);
    Events().clear();
    CDesktopScript script;
    if (names != nullptr)
    {
        script.SetCommandNames(names);
    }
    std::string error;
    if (!script.Parse(text, &error))
    {
        ADD_FAILURE() << error;
        return -1;
    }
    CScriptedApp app;
    return script.Run(app);
}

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
    // The program's main window is no MDI frame: there is no document window whose view could be pictured.
    int code = 0;
    const std::string printed = TestSupport::PrintedToStderr(
        [&] { code = RunScript("answer yes\npicture /tmp/kes-no-view.png\nanswer no\ncommand 4001\n"); });
    EXPECT_EQ(code, CDesktopScript::kScriptFailed);
    EXPECT_NE(printed.find("desktop script line 2: no view to take a picture of\n"), std::string::npos) << printed;
    const std::vector<std::string> expected = {"start 6", "asked 7", "close", "exit"};
    EXPECT_EQ(Events(), expected);
}

TEST(DesktopScript, PointerAndKeyStepsReachTheWindowAsMessages)
{
    EXPECT_EQ(RunScript("answer yes\npress left 10 20\nmove 30 40\nrelease left 30 40\nkeydown rctrl\n"
                        "wheel -2 5 6\nkeyup rctrl\npress right 1 2\nkeydown space\nkeyup 65\n"),
              0);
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
    EXPECT_EQ(RunScript("answer yes\npress left 110 120\nmove 150 140\nmove 250 140\nrelease left 250 140\n"), 0);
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
    // The answer and the wait happen during the long operation; `busy` lets it run to its end in 40 ms turns;
    // the question after it is asked once the operation has ended.
    EXPECT_EQ(RunScript("answer yes\ncommand 4003\nwait 500\nbusy\nanswer no\ncommand 4001\n"), 0);
    const std::vector<std::string> expected = {"start 6", "busy 2020 ms", "asked 7", "close", "exit"};
    EXPECT_EQ(Events(), expected);
}
TEST(DesktopScript, ReadsTheStepsToTheActiveWindow)
{
    const CDesktopScript::CommandNames names = {{"IDOK", IDOK}, {"IDC_MASS", kIdMass}};
    CDesktopScript script;
    script.SetCommandNames(&names);
    std::string error;
    ASSERT_TRUE(script.Parse("type Hallo Welt\ntype \"12 34\"\ntype 1500\ntype IDC_MASS 1 200,5 kg\n"
                             "type 1001 \" Straße \"\ntype IDC_MASS \"\"\n"
                             "key Ctrl+S tab Shift+Alt+F1 enter\nclick 10 20\nclick IDOK\nclick 1003\n"
                             "choose 1003 Lkw mit Anhänger\n",
                             &error))
        << error;
    const auto& steps = script.GetSteps();
    ASSERT_EQ(steps.size(), 11u);
    using Op = CDesktopScript::Op;
    const struct
    {
        Op op;
        long long control;
        const char* text;
    } expected[] = {
        {Op::Type, -1, "Hallo Welt"},
        {Op::Type, -1, "12 34"},
        {Op::Type, -1, "1500"},
        {Op::Type, kIdMass, "1 200,5 kg"},
        {Op::Type, 1001, " Straße "},
        {Op::Type, kIdMass, ""},
        {Op::Key, -1, ""},
        {Op::Click, -1, ""},
        {Op::Click, IDOK, ""},
        {Op::Click, 1003, ""},
        {Op::Choose, 1003, "Lkw mit Anhänger"},
    };
    for (size_t i = 0; i < steps.size(); ++i)
    {
        EXPECT_EQ(steps[i].op, expected[i].op) << i;
        EXPECT_EQ(steps[i].control, expected[i].control) << i;
        EXPECT_EQ(steps[i].text, expected[i].text) << i;
    }
    ASSERT_EQ(steps[6].keys.size(), 4u);
    EXPECT_EQ(steps[6].keys[0].key, static_cast<unsigned>('S'));
    EXPECT_TRUE(steps[6].keys[0].control && !steps[6].keys[0].shift && !steps[6].keys[0].alt);
    EXPECT_EQ(steps[6].keys[1].key, static_cast<unsigned>(VK_TAB));
    EXPECT_EQ(steps[6].keys[2].key, static_cast<unsigned>(VK_F1));
    EXPECT_TRUE(!steps[6].keys[2].control && steps[6].keys[2].shift && steps[6].keys[2].alt);
    EXPECT_EQ(steps[6].keys[3].key, static_cast<unsigned>(VK_RETURN));
    EXPECT_EQ(steps[7].x, 10);
    EXPECT_EQ(steps[7].y, 20);

    const struct
    {
        const char* text;
        const char* error;
    } bad[] = {
        {"type\n", "line 1: 'type' needs a text (UTF-8), or a control and a text"},
        {"type \"\"\n", "line 1: 'type' needs a text (UTF-8), or a control and a text"},
        {"type \xC3(\n", "line 1: 'type' needs a text (UTF-8), or a control and a text"},
        {"type IDC_NAME Otto\n", "line 1: unknown control 'IDC_NAME'"},
        {"key\n", "line 1: 'key' needs keys such as Tab, Enter or Ctrl+S"},
        {"key Tab Hyper+S\n", "line 1: unknown key 'Hyper+S'"},
        {"key Ctrl+\n", "line 1: unknown key 'Ctrl+'"},
        {"key F13\n", "line 1: unknown key 'F13'"},
        {"click\n", "line 1: 'click' needs a client point or a control"},
        {"click 5 6 7\n", "line 1: 'click' needs a client point or a control"},
        {"click 40000 6\n", "line 1: 'click' needs a client point or a control"},
        {"click IDCANCEL\n", "line 1: unknown control 'IDCANCEL'"},
        {"click 70000\n", "line 1: unknown control '70000'"},
        {"choose 1003\n", "line 1: 'choose' needs a control and the text of an item"},
        {"choose IDC_KIND Pkw\n", "line 1: unknown control 'IDC_KIND'"},
    };
    for (const auto& c : bad)
    {
        EXPECT_FALSE(script.Parse(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

// The person fills in a modal dialog: a refused value gives the dialog's message and the dialog stays open; the
// corrected value closes it with OK; the steps after it go to the main window again.
TEST(DesktopScript, AModalDialogTakesTheStepsUntilItEnds)
{
    SetDialogTemplate();
    CAfxQuestions::Get().TakeRecords();
    const CDesktopScript::CommandNames names = {{"IDOK", IDOK}, {"IDC_MASS", kIdMass}};
    EXPECT_EQ(RunScript("answer yes\ncommand 4004\n"
                        "type Stra\xC3\x9F\x65\nanswer yes\ntype IDC_MASS 1,5t\nchoose 1003 Lkw mit Anhänger\n"
                        "answer ok\nclick IDOK\n"
                        "type IDC_MASS 14\ntype 50\nkey Ctrl+S Shift+Tab Alt+F\n"
                        "click 120 130\n"
                        "answer no\ncommand 4001\n",
                        &names),
              0);
    const std::vector<std::string> expected = {
        "start 6",
        "name asked 6",
        "edit 1002 key 17 ctrl",
        "edit 1002 key 83 ctrl",
        "edit 1002 key 16 shift",
        // Shift+Tab is the dialog's own key (it moves the focus): the field does not see it.
        "ok Straße|1450|Lkw mit Anhänger",
        "dialog 1",
        "asked 7",
        "close",
        "exit",
    };
    EXPECT_EQ(Events(), expected);
    std::vector<std::string> boxes;
    for (const auto& record : CAfxQuestions::Get().TakeRecords())
    {
        if (record.kind == CAfxQuestions::MessageBox)
        {
            boxes.push_back(record.text + " -> " + record.answer);
        }
    }
    const std::vector<std::string> expectedBoxes = {"Sicherung laden? -> 6", "Name richtig? -> 6",
                                                    "Keine Zahl: 1,5t -> 1", "Weiter? -> 7"};
    EXPECT_EQ(boxes, expectedBoxes);
}

// Steps that cannot be done name themselves and fail the run; the dialog whose steps run out ends as cancelled, and a
// `quit` in it is left to the main window.
TEST(DesktopScript, StepsToMissingOrDisabledControlsFailTheRunNamingTheStep)
{
    SetDialogTemplate();
    int code = 0;
    const std::string printed = TestSupport::PrintedToStderr(
        [&]
        {
            code = RunScript("answer yes\ncommand 4004\nclick 1099\ntype 1004 x\nchoose 1001 Pkw\n"
                             "choose 1003 Bus\nquit\n");
        });
    EXPECT_EQ(code, CDesktopScript::kScriptFailed);
    for (const char* line : {
             "desktop script line 3 (click 1099): no control 1099 in the active window \"Fahrzeug\"\n",
             "desktop script line 4 (type 1004 x): control 1004 is disabled\n",
             "desktop script line 5 (choose 1001 Pkw): control 1001 is no combo box\n",
             "desktop script line 6 (choose 1003 Bus): combo box 1003 has no item \"Bus\"\n",
         })
    {
        EXPECT_NE(printed.find(line), std::string::npos) << line << printed;
    }
    const std::vector<std::string> expected = {"start 6", "dialog 2", "close", "exit"};
    EXPECT_EQ(Events(), expected);
}
// A property sheet runs the steps on its pages and buttons until its OK ends it.
TEST(DesktopScript, APropertySheetTakesTheStepsUntilItEnds)
{
    SetPageTemplate();
    EXPECT_EQ(RunScript("answer yes\ncommand 4005\ntype 1001 Kanzlei Ost\nclick 1\nanswer no\ncommand 4001\n"), 0);
    const std::vector<std::string> expected = {"start 6", "applied Kanzlei Ost", "sheet 1", "asked 7", "close", "exit"};
    EXPECT_EQ(Events(), expected);
}
} // namespace
