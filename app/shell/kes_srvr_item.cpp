#include "app/shell/kes_srvr_item.h"

#include "app/shell/kes_doc.h"
#include "platform/mfc/dc.h"

IMPLEMENT_DYNAMIC(CKesSrvrItem, CDocObjectServerItem)

CKesSrvrItem::CKesSrvrItem(CKesDoc* pContainerDoc) : CDocObjectServerItem(pContainerDoc, TRUE) {}

CKesDoc* CKesSrvrItem::GetDocument() const
{
    return static_cast<CKesDoc*>(m_pDocument);
}

void CKesSrvrItem::Serialize(CArchive& ar)
{
    // A linked item stores nothing of its own: its container refers to the document file.
    if (!IsLinkedItem() && GetDocument())
    {
        GetDocument()->Serialize(ar);
    }
}

BOOL CKesSrvrItem::OnDraw(CDC* pDC, CSize& rSize)
{
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowOrg(0, 0);
    pDC->SetWindowExt(kExtent, kExtent);
    if (CKesDoc* doc = GetDocument())
    {
        POSITION pos = doc->GetStartPosition();
        if (COleClientItem* item = doc->GetNextClientItem(pos))
        {
            CRect rect(10, 10, 1010, 1010);
            item->Draw(pDC, &rect);
        }
    }
    return TRUE;
}

BOOL CKesSrvrItem::OnGetExtent(DWORD dwDrawAspect, CSize& rSize)
{
    if (dwDrawAspect != DVASPECT_CONTENT)
    {
        return CDocObjectServerItem::OnGetExtent(dwDrawAspect, rSize);
    }
    rSize = CSize(kExtent, kExtent);
    return TRUE;
}
