#include "platform/kesmv/mv_document_data.h"

#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/afx.h"

CKesData* DocumentDataOf(CDocument* doc)
{
    CWnd* main = AfxGetMainWnd();
    if (!main || !main->GetSafeHwnd() || !doc)
    {
        return nullptr;
    }
    return reinterpret_cast<CKesData*>(main->SendMessage(UM_GET_KESDATA, 0, reinterpret_cast<LPARAM>(doc)));
}

CKesData* DocumentDataOf(CMvView& view)
{
    if (CKesData* data = view.CMvView::GetKesData())
    {
        return data;
    }
    CKesData* data = DocumentDataOf(view.GetDocument());
    if (data)
    {
        view.SetKesData(data);
    }
    return data;
}
