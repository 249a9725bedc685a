// The hooks through which an on-screen back end shows the desktop model on a real screen. While none is installed
// (the headless desktop: tests, scripts) nothing here changes what the layer does.
#pragma once

#include "platform/win32/win_types.h"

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
};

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
