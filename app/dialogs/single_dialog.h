// The dialogs of which at most one stands open: asked again, the open one comes to the front. Each keeps the open one
// in a static pointer that its destructor clears.
#pragma once

#include "platform/mfc/win_app.h"

#include <utility>

// Shows the open dialog, or opens a new one modeless on the main window; null where it cannot open.
template <class Dialog, class... Args> Dialog* OpenSingleDialog(Dialog*& open, Args&&... args)
{
    if (open != nullptr)
    {
        open->ShowWindow(SW_SHOW);
        return open;
    }
    auto* dialog = new Dialog(std::forward<Args>(args)...);
    open = dialog;
    if (!dialog->DoModeless(AfxGetMainWnd()))
    {
        open = nullptr;
        delete dialog;
        return nullptr;
    }
    return dialog;
}
