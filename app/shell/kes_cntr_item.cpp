#include "app/shell/kes_cntr_item.h"

#include "app/shell/kes_doc.h"
#include "platform/mfc/view.h"

IMPLEMENT_SERIAL(CKesCntrItem, COleClientItem, 1)

CKesCntrItem::CKesCntrItem(CKesDoc* pContainer) : COleClientItem(pContainer) {}

CKesDoc* CKesCntrItem::GetDocument() const
{
    return static_cast<CKesDoc*>(m_pDocument);
}

void CKesCntrItem::OnChange(int nCode, DWORD dwParam)
{
    COleClientItem::OnChange(nCode, dwParam);
    if (CKesDoc* doc = GetDocument())
    {
        doc->UpdateAllViews(nullptr);
    }
}

void CKesCntrItem::OnGetItemPosition(CRect& rPosition)
{
    rPosition = CRect(10, 10, 210, 210);
}

void CKesCntrItem::OnDeactivateUI(BOOL bUndoable)
{
    COleClientItem::OnDeactivateUI(bUndoable);
    if (GetMiscStatus() & OLEMISC_INSIDEOUT)
    {
        DoVerb(OLEIVERB_HIDE, nullptr);
    }
}

BOOL CKesCntrItem::CanActivate()
{
    CKesDoc* doc = GetDocument();
    if (doc && doc->IsInPlaceActive())
    {
        return FALSE;
    }
    return COleClientItem::CanActivate();
}

void CKesCntrItem::OnActivate()
{
    if (CKesDoc* doc = GetDocument())
    {
        COleClientItem* active = doc->GetInPlaceActiveItem(static_cast<CWnd*>(m_pView));
        if (active && active != this)
        {
            active->Close();
        }
    }
    COleClientItem::OnActivate();
}

BOOL CKesCntrItem::OnChangeItemPosition(const CRect& rectPos)
{
    return COleClientItem::OnChangeItemPosition(rectPos);
}
