// IView: what a 3D view (the document's 3D view, the photogrammetry import view) offers the engine host window:
// the window messages of the host's child window that the view wants to see first.
#pragma once

#include "platform/win32/windows.h"

class IView
{
public:
    // True when the view handled the message.
    virtual bool OnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual ~IView() = default;
};
