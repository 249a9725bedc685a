// The hooks through which an on-screen back end shows the desktop model on a real screen. While none is installed
// (the headless desktop: tests, scripts) nothing here changes what the layer does.
#pragma once

#include "platform/win32/win_types.h"

#include <string>
#include <vector>

namespace KesWin32
{
// What the window layer asks of a screen. Every call comes on the screen's thread (the one that installed it),
// without the desktop lock held.
class IScreen
{
public:
    virtual ~IScreen() = default;
    // The message retrieval calls this at every turn: native input becomes the layer's messages. `idle` is set when
    // the queue holds nothing to retrieve: then the windows that changed are shown anew.
    virtual void Poll(bool idle) = 0;
    // A message box the person answers on screen (no queued answer was waiting); returns the button's id.
    virtual int AskMessageBox(HWND owner, const char* text, const char* caption, UINT type) = 0;
    // The desktop's clipboard text (UTF-8): the text the program copies goes to the desktop, and the desktop's text
    // is what the program pastes. Both are false when the screen keeps no clipboard of the desktop's (the program's
    // own serves); GetClipboardText gives an empty text when the desktop's clipboard holds none.
    virtual bool SetClipboardText(const std::string& /*text*/) { return false; }
    virtual bool GetClipboardText(std::string* /*text*/) { return false; }
    // The pointer's shape over the program's windows: the number of a standard cursor (IDC_ARROW, IDC_WAIT, ...).
    virtual void SetCursorShape(unsigned /*cursorId*/) {}
};

// The real screen's rectangle and its usable area (less the desktop's panels), which the system metrics, the work
// area and the monitor's information report from now on (a maximised window fills the usable area).
void SetScreenArea(const RECT& screen, const RECT& work);

// Installs the screen for the calling thread's windows (not owned; null uninstalls it).
void SetScreen(IScreen* screen);
// The installed screen, or null when the desktop is headless.
IScreen* GetScreen();
// True when a screen is installed and the calling thread is its thread.
bool IsScreenThread();

// Something in the window's tree may look different now (a message reached it, it was invalidated, moved, shown or
// hidden): the screen shows its top-level window anew. Nothing happens without a screen or while the screen itself
// draws (SuppressScreenChanges).
void MarkScreenChanged(HWND hwnd);
// Whether a message sent or dispatched to a window may make it look different: not one that only asks (a text, a
// state, a hit test), nor one whose real changes mark themselves (the framework's idle update of commands, a button's
// check set), nor a finished position change that changed nothing.
bool MessageMayChangeLook(UINT msg, WPARAM wParam, LPARAM lParam);
// The windows marked since the last call (the screen finds their top-level windows).
std::vector<HWND> TakeScreenChanges();

// While one lives on a thread, marks made on that thread are ignored (the screen drawing a window sends messages
// that change nothing).
class SuppressScreenChanges
{
public:
    SuppressScreenChanges();
    ~SuppressScreenChanges();
    SuppressScreenChanges(const SuppressScreenChanges&) = delete;
    SuppressScreenChanges& operator=(const SuppressScreenChanges&) = delete;
};
} // namespace KesWin32
