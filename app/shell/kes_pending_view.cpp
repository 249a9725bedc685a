#include "app/shell/kes_pending_view.h"

#include "platform/plog/log.h"

IMPLEMENT_DYNCREATE(CKesPendingView, CView)

void CKesPendingView::OnInitialUpdate()
{
    CString title;
    if (CDocument* doc = GetDocument())
    {
        title = doc->GetTitle();
    }
    PLOG_INFO_("CKesPendingView::OnInitialUpdate")
        << "View opened on " << title.GetString() << "; it shows nothing yet.";
    CView::OnInitialUpdate();
}
