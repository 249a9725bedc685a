#include "platform/kesmv/mv_document_data.h"

#include "platform/basilo/kes_data.h"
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

CMvList* DocumentListOf(const CMvView& view, int list)
{
    if (CMvList* own = view.CMvView::GetMvList())
    {
        return own;
    }
    CKesData* data = view.GetKesData();
    return data != nullptr && list >= 0 ? data->mListen[list] : nullptr;
}
