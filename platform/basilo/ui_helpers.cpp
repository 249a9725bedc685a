#include "platform/basilo/ui_helpers.h"

#include "platform/mfc/doc_template.h"
#include "platform/mfc/document.h"
#include "platform/mfc/mdi_frame_wnd.h"
#include "platform/mfc/view.h"
#include "platform/mfc/win_app.h"

#include <cstring>
#include <vector>

namespace
{
constexpr const char* kPlacementSection = "Fensterpositionen";
}

void ProcessEvents()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (msg.message == WM_QUIT)
        {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        CWinApp* app = AfxGetApp();
        if (app == nullptr || !app->PreTranslateMessage(&msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    KesWin32::BusyTurn();
}

CString LoadStringA(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

BOOL ReadWindowPlacement(const char* name, WINDOWPLACEMENT& placement)
{
    CWinApp* app = AfxGetApp();
    std::vector<BYTE> data;
    if (app == nullptr || name == nullptr || !app->GetProfileBinary(kPlacementSection, name, data) ||
        data.size() != sizeof(WINDOWPLACEMENT))
    {
        return FALSE;
    }
    WINDOWPLACEMENT read{};
    std::memcpy(&read, data.data(), sizeof(read));
    if (read.length != sizeof(WINDOWPLACEMENT))
    {
        return FALSE;
    }
    placement = read;
    return TRUE;
}

BOOL WriteWindowPlacement(const char* name, const WINDOWPLACEMENT& placement)
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr || name == nullptr)
    {
        return FALSE;
    }
    WINDOWPLACEMENT stored = placement;
    stored.length = sizeof(WINDOWPLACEMENT);
    return app->WriteProfileBinary(kPlacementSection, name, reinterpret_cast<const BYTE*>(&stored), sizeof(stored));
}

CFrameWnd* CreateOrActivateFrame(CMDIFrameWnd* pMainFrame, CDocTemplate* pTemplate, const CRuntimeClass* pViewClass)
{
    if (pMainFrame == nullptr)
    {
        return nullptr;
    }
    CMDIChildWnd* active = pMainFrame->MDIGetActive();
    CDocument* doc = active != nullptr ? active->GetActiveDocument() : nullptr;
    if (doc == nullptr)
    {
        return nullptr;
    }
    POSITION pos = doc->GetFirstViewPosition();
    while (pos != nullptr)
    {
        CView* view = doc->GetNextView(pos);
        if (view != nullptr && pViewClass != nullptr && view->IsKindOf(pViewClass))
        {
            CFrameWnd* frame = view->GetParentFrame();
            if (frame != nullptr)
            {
                pMainFrame->MDIActivate(frame);
                return frame;
            }
        }
    }
    if (pTemplate == nullptr)
    {
        return nullptr;
    }
    CFrameWnd* frame = pTemplate->CreateNewFrame(doc, nullptr);
    if (frame != nullptr)
    {
        pTemplate->InitialUpdateFrame(frame, doc);
    }
    return frame;
}
