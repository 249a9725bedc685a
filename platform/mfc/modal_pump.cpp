#include "platform/mfc/modal_pump.h"

namespace
{
AfxModalWait gWait = nullptr;
void* gWaitContext = nullptr;
} // namespace

void AfxSetModalWait(AfxModalWait wait, void* context)
{
    gWait = wait;
    gWaitContext = context;
}

bool AfxHasModalWait()
{
    return gWait != nullptr;
}

bool AfxWaitForInput()
{
    return gWait && gWait(gWaitContext);
}

ModalPumpResult PumpModalMessage(CWinApp* app)
{
    MSG msg{};
    while (!::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (!gWait || !gWait(gWaitContext))
        {
            return ModalPumpResult::QueueEmpty;
        }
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
