// An item embedded in a document. Only one item of a document is active in place in a view at a time.
#pragma once

#include "platform/mfc/ole_document.h"

class CKesDoc;

class CKesCntrItem : public COleClientItem
{
    DECLARE_SERIAL(CKesCntrItem)
public:
    explicit CKesCntrItem(CKesDoc* pContainer = nullptr);
    CKesDoc* GetDocument() const;

    void OnChange(int nCode, DWORD dwParam) override;
    void OnGetItemPosition(CRect& rPosition) override;
    void OnDeactivateUI(BOOL bUndoable) override;
    BOOL CanActivate() override;
    void OnActivate() override;
    BOOL OnChangeItemPosition(const CRect& rectPos) override;
};
