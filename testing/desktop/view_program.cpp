#include "testing/desktop/view_program.h"

#include "platform/win32/win_timer.h"
#include "testing/temporary_folder.h"

#include <cstdlib>
#include <string>

namespace TestSupport
{
namespace
{
UINT gTemplateId = 0;
std::string gTemplateText;
UINT gTurnMs = 0;

BOOL LoadTemplateText(UINT id, CString& text)
{
    if (id != gTemplateId)
    {
        return FALSE;
    }
    text = gTemplateText.c_str();
    return TRUE;
}

void Turn(void* context)
{
    static_cast<ScopedDesktopClock*>(context)->Advance(gTurnMs);
}
} // namespace

void UseProgramSettings(UINT templateId, const char* text)
{
    ::setenv("XDG_CONFIG_HOME", ProcessSettingsFolder().c_str(), 1);
    gTemplateId = templateId;
    gTemplateText = text;
    AfxSetStringLoader(&LoadTemplateText);
}

bool StartViewProgram(CWinApp& app, UINT resourceId, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                      const CRuntimeClass* viewClass, CFrameWnd* main)
{
    app.AddDocTemplate(new CMultiDocTemplate(resourceId, docClass, frameClass, viewClass));
    if (!main->LoadFrame(resourceId))
    {
        return false;
    }
    app.m_pMainWnd = main;
    main->ShowWindow(SW_SHOW);
    return true;
}

void TurnClockWhileBusy(ScopedDesktopClock* clock, UINT ms)
{
    gTurnMs = ms;
    KesWin32::SetBusyTurnHook(clock != nullptr ? &Turn : nullptr, clock);
}

CMDIChildWnd* OpenNewDocument(CWinApp& app)
{
    app.OnFileNew();
    app.PumpMessages();
    auto* main = static_cast<CMDIFrameWnd*>(app.m_pMainWnd);
    return main != nullptr ? main->MDIGetActive() : nullptr;
}

void CloseDocument(CWinApp& app, CDocument* doc, CWnd* frame)
{
    doc->SetModifiedFlag(FALSE);
    frame->SendMessage(WM_CLOSE);
    app.PumpMessages();
}

void CloseProgram(CWinApp* app, CDocument* doc)
{
    if (doc != nullptr)
    {
        doc->SetModifiedFlag(FALSE);
    }
    if (app != nullptr && app->m_pMainWnd != nullptr)
    {
        app->m_pMainWnd->SendMessage(WM_CLOSE);
        app->PumpMessages();
    }
}
} // namespace TestSupport
