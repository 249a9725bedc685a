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
#include <string>
#include <vector>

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
        Quit,
    };
    struct Step
    {
        Op op;
        long long number = 0; // command id, message box answer, milliseconds, button, wheel notches or virtual key
        std::string text;     // path of a file or folder answer
        int line = 0;
        int x = 0; // client point of a pointer step
        int y = 0;
        int scanCode = 0; // of a key step, with the flag of the keys right of the main block
        bool extended = false;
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
};

// The script named by KES_DESKTOP_SCRIPT, run on the application with the program's command names; -1 when no
// script is named (the caller runs the ordinary loop), kScriptFailed when the script cannot be read (the reason on
// stderr), else what Run returns.
int RunScriptFromEnvironment(CWinApp& app, const CDesktopScript::CommandNames* names = nullptr);
} // namespace KesDesktop
