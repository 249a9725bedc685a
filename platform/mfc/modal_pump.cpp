#include "platform/mfc/modal_pump.h"

ModalPumpResult PumpModalMessage(CWinApp* app)
{
    MSG msg{};
    if (!::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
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
