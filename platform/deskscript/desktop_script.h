// The headless desktop's stand-in for a person: a small script of user actions that drives a program.
//
// One step per line; blank lines and lines starting with '#' are skipped:
//   command <id>       the person picks command <id> (a WM_COMMAND to the main window); the id is a number or a
//                      name the program gave the script (`command ID_FILE_OPEN`)
//   answer <button>    the answer to the next message box: yes, no, ok, cancel, retry, ignore, abort
//   file [<path>]      the path chosen in the next file dialog (none: the dialog is cancelled)
//   folder [<path>]    the folder chosen in the next folder dialog (none: cancelled)
//   wait <ms>          time passes on the desktop's virtual clock; due timers fire as it goes
//   picture <path>     the picture of the active document window's view (what it shows, also where the engine draws
//                      it) is written as PNG to <path>; a picture that cannot be taken fails the run (kScriptFailed)
//   busy               the person waits until the program's long operation (a playing movie) has ended
//   press <button> <x> <y>     the person presses a mouse button (left, right, middle) at the client point (pixels)
//   release <button> <x> <y>   ... and lets it go there
//   move <x> <y>               the pointer moves to the client point, with the buttons held as they are
//   wheel <notches> <x> <y>    the wheel turns by whole notches (positive: away from the person) at the point
//   keydown <key>, keyup <key> a key goes down or up: ctrl, rctrl (the right Ctrl), space, or a virtual key
//                              number from 1 to 254
//   quit               the person closes the main window
// Steps to the active window: they go to the active dialog (or popup) when one is open, else to the main window.
//   type <text>                the characters of the text (UTF-8; one WM_CHAR each, with the character's code
//                              point) go to the window with the keyboard focus in the active window, or to the active
//                              window itself; a text in double quotes is typed as it stands between them (blanks at
//                              its ends, or a first word that would name a control). Unquoted, a first word that is a
//                              number or a control name with more text after it makes the step `type <id> <text>`,
//                              and a first word beginning with "ID" that names no control is an error
//   type <id> <text>           the person puts the focus into control <id> of the active window (once more when the
//                              field it leaves takes it back, as a data dialog does after a question about a value),
//                              selects what it holds and types the text over it (an empty text "" deletes it); the
//                              field the focus leaves reads its value as it does when a person leaves it
//   key <keys>                 keys pressed one after the other and let go, each with the modifiers joined to it by
//                              '+': `key Ctrl+S`, `key Tab`, `key Shift+Tab`, `key Enter`, `key Alt+F`, `key F10`.
//                              Keys: A-Z, 0-9, F1-F12, Tab, Enter, Escape, Space, Backspace, Delete, Insert, Home,
//                              End, PageUp, PageDown, Left, Right, Up, Down; modifiers: Ctrl, Shift, Alt. They go as
//                              posted WM_KEYDOWN/WM_KEYUP (WM_SYSKEYDOWN/WM_SYSKEYUP with Alt, and for F10) to the
//                              window with the focus in the active window, so that the program's accelerators and
//                              the dialog's own keys (Tab, Enter, Escape) see them as they see a person's
//   click <x> <y>              a left click (the pointer moves there, the button goes down and up) at the client
//                              point of the active window, taken by the window under the point
//   click <id>                 a left click in the middle of control <id> of the active window
//   choose <id> <item text>    in combo box <id> of the active window the person picks the item of that text, with
//                              the keys a person uses in a closed list (Home, then Down to the item)
// Control ids are numbers or the names the program gave the script (those of its commands and dialog controls).
// Controls are looked for among all windows inside the active window (pages of a property sheet, bars of a frame);
// an unknown id, a control that is not there, is disabled, does not keep the focus or did not take the choice fails
// the run with a line naming the step (kScriptFailed). Input goes as the messages a person's input gives, never by
// setting a control's text.
// Modal dialogs: while a step runs, a modal dialog (or property sheet) that it opens takes the script's next steps in
// its own loop, one by one, until it ends; the steps after it then go on outside it. When the steps run out inside a
// dialog, the dialog ends as cancelled, and a `quit` step there is left to the main window once the dialog has ended
// (the dialog ends as cancelled). Message boxes and file and folder dialogs take the answers queued before them.
// `command` steps go to the main window also while a dialog is open. A dialog that the program opens while it starts
// (before the first step) takes no steps and ends as it did before.
// While the program runs a long operation inside a command (a loop that pumps its messages and reads the clock),
// the person goes on with the next steps at every turn of that loop, and a `busy` step (or the end of the script)
// lets kBusyTurnMs pass per turn until the operation ends; the step after `busy` follows it.
// Pointer steps go to the view of the active document window, or to the main window when there is none, and there to
// the window under the point (a child window covering the view takes them, in its own client coordinates); key steps
// go to the window with the keyboard focus, or where pointer steps go. Answers are queued when their line is reached,
// so answers to questions asked while the program starts stand before the first other step. When the steps run out the
// main window is closed as by "quit".
#pragma once

#include "platform/win32/win_timer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CDialog;
class CWinApp;

namespace KesDesktop
{
class CDesktopScript
{
public:
    enum class Op
    {
        Command,
        Answer,
        File,
        Folder,
        Wait,
        Picture,
        Busy,
        Press,
        Release,
        Move,
        Wheel,
        KeyDown,
        KeyUp,
        Type,
        Key,
        Click,
        Choose,
        Quit,
    };
    // A key of a `key` step with the modifiers held while it is pressed.
    struct KeyStroke
    {
        unsigned key = 0;
        bool control = false;
        bool shift = false;
        bool alt = false;
    };
    struct Step
    {
        Op op = Op::Quit;
        long long number = 0; // command id, message box answer, milliseconds, button, wheel notches or virtual key
        std::string text;     // path of a file or folder answer, text typed, item chosen
        int line = 0;
        int x = 0; // client point of a pointer step
        int y = 0;
        int scanCode = 0; // of a key step, with the flag of the keys right of the main block
        bool extended = false;
        // Of the steps to a control of the active window (type, click, choose): its id; -1 for none.
        long long control = -1;
        std::string controlName; // the id as the script wrote it
        std::vector<KeyStroke> keys;
        std::string source; // the line as written, for messages
    };

    // The environment variable that names the script file.
    static constexpr const char* kEnvironmentVariable = "KES_DESKTOP_SCRIPT";
    // Time steps in which waiting advances the clock, so that every timer period sees its message.
    static constexpr unsigned kWaitStepMs = 1000;
    // Time that passes per turn of the program's long operation while the person waits for it (25 turns a second).
    static constexpr unsigned kBusyTurnMs = 40;
    // The exit code of a script that cannot be read, and of a run one of whose steps failed (the reason on stderr)
    // where the program itself ended well.
    static constexpr int kScriptFailed = 2;

    // The command names the program's scripts may use in place of numbers (not owned; null: numbers only).
    using CommandNames = std::map<std::string, unsigned>;
    void SetCommandNames(const CommandNames* names) { mCommandNames = names; }

    // Reads the steps of a script text; false with a message naming the line on the first bad line.
    bool Parse(const std::string& text, std::string* error);
    bool Load(const std::string& path, std::string* error);
    const std::vector<Step>& GetSteps() const { return mSteps; }

    // Runs the application as the program entry does, with the script as the person: start-up, the steps, the
    // message loop until the program ends. Installs the virtual clock for the run. Returns the exit code: the
    // program's, or kScriptFailed when it is 0 and a step failed (the run goes on after a failed step).
    int Run(CWinApp& app);
    KesWin32::VirtualClock& GetClock() { return mClock; }

private:
    void Perform(CWinApp& app, const Step& step);
    static bool IsAnswer(const Step& step);
    // One turn of the program's long operation: the next step, or time passing (see the header comment).
    static void OnBusyTurn(void* context);

    bool ParseCommand(const std::string& text, long long& id) const;
    void Point(CWinApp& app, const Step& step);
    void Key(CWinApp& app, const Step& step);
    // A step that could not be done: the reason on stderr, naming the step; the run fails at its end.
    void Fail(const Step& step, const std::string& why);
    // The messages the step left: in the modal loop's way inside a dialog, else the application's.
    void Pump(CWinApp& app);
    void TypeText(CWinApp& app, const Step& step);
    void PressKeys(CWinApp& app, const Step& step);
    void ClickAt(CWinApp& app, const Step& step);
    void Choose(CWinApp& app, const Step& step);
    HWND FindStepControl(const Step& step);

    // A step as the person takes it: a modal dialog it opens runs the next steps (see the header comment).
    void Take(CWinApp& app, const Step& step);
    void Arm();
    void Disarm();
    void RunInDialog(CDialog& dialog);

    std::vector<Step> mSteps;
    size_t mNext = 0;
    CWinApp* mApp = nullptr;
    bool mInBusyTurn = false;
    bool mStepFailed = false;
    // The mouse buttons held (MK_ flags) and whether a Ctrl key is down, for the flags of pointer messages.
    unsigned mHeldButtons = 0;
    bool mControlDown = false;
    const CommandNames* mCommandNames = nullptr;
    KesWin32::VirtualClock mClock{1000000};
    // A dialog script of ours waits in the question queue for the next modal dialog; it checks that the script is
    // still alive when a dialog takes it.
    bool mArmed = false;
    int mDialogDepth = 0; // modal dialogs whose loop runs steps
    std::shared_ptr<CDesktopScript*> mAlive = std::make_shared<CDesktopScript*>(this);
};

// The script named by KES_DESKTOP_SCRIPT, run on the application with the program's command names; -1 when no
// script is named (the caller runs the ordinary loop), kScriptFailed when the script cannot be read (the reason on
// stderr), else what Run returns.
int RunScriptFromEnvironment(CWinApp& app, const CDesktopScript::CommandNames* names = nullptr);
} // namespace KesDesktop
