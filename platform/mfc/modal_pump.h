// One turn of the message loop a modal window runs while it is open.
#pragma once

#include "platform/mfc/win_app.h"

enum class ModalPumpResult
{
    Dispatched,
    QueueEmpty, // nothing will ever answer: the modal window must end
    Quit,
};

// Takes the next message and, unless the application's PreTranslateMessage consumes it, translates and
// dispatches it. A WM_QUIT is posted again so that the loop outside the modal one ends too.
ModalPumpResult PumpModalMessage(CWinApp* app);

// The on-screen back end's wait for the person, called when a modal window finds its queue empty: it returns true once
// a message is queued, false when none will ever come (the screen went away). Without one (headless) an empty queue
// ends the modal window. Null removes it.
using AfxModalWait = bool (*)(void* context);
void AfxSetModalWait(AfxModalWait wait, void* context);

// Waits through the installed wait for the person's next input: true once a message is queued, false when there is
// no wait (headless) or nothing will come.
bool AfxWaitForInput();
// True while a wait is installed (the program is on screen).
bool AfxHasModalWait();
