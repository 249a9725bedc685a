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
