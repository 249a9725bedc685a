#include "app/views2d/active_views.h"

#include "app/views2d/movie_view.h"
#include "app/views2d/wz_dia_view.h"
#include "platform/mfc/afx.h"

std::vector<CView*> ActiveDocumentViews()
{
    std::vector<CView*> views;
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* child = main ? main->MDIGetActive() : nullptr;
    CDocument* doc = child ? child->GetActiveDocument() : nullptr;
    if (!doc)
    {
        return views;
    }
    POSITION pos = doc->GetFirstViewPosition();
    while (pos)
    {
        views.push_back(doc->GetNextView(pos));
    }
    return views;
}

CWZDiaView* ActiveWZDiaView(int type)
{
    for (CView* view : ActiveDocumentViews())
    {
        if (auto* dia = dynamic_cast<CWZDiaView*>(view); dia && dia->GetDiaType() == type)
        {
            return dia;
        }
    }
    return nullptr;
}

CMovieView* ActiveMovieView()
{
    for (CView* view : ActiveDocumentViews())
    {
        if (auto* movie = dynamic_cast<CMovieView*>(view))
        {
            return movie;
        }
    }
    return nullptr;
}

void SwitchActiveDia(int type)
{
    // The main window's registered question that switches a diagram type of the active document on or off.
    static const UINT message = ::RegisterWindowMessageA("KesSwitchDia");
    if (CWnd* main = AfxGetMainWnd(); main && main->GetSafeHwnd())
    {
        main->SendMessage(message, static_cast<WPARAM>(type), 0);
    }
}
