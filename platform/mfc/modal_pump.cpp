#include "platform/mfc/modal_pump.h"

#include "platform/win32/win_screen.h"

ModalPumpResult PumpModalMessage(CWinApp* app)
{
    MSG msg{};
    if (KesWin32::IsScreenThread())
    {
        // On screen the person answers: the modal window waits for the next message.
        if (!::GetMessageA(&msg, nullptr, 0, 0))
        {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return ModalPumpResult::Quit;
        }
    }
    else if (!::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        return ModalPumpResult::QueueEmpty;
    }
    if (msg.message == WM_QUIT)
    {
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        return ModalPumpResult::Quit;
    }
    if (!(app && app->PreTranslateMessage(&msg)))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    return ModalPumpResult::Dispatched;
}
