// The item through which a container shows a whole document: it stores the document and draws the document's
// first embedded item.
#pragma once

#include "platform/mfc/ole_document.h"

class CKesDoc;

class CKesSrvrItem : public CDocObjectServerItem
{
    DECLARE_DYNAMIC(CKesSrvrItem)
public:
    // Extent of the content in HIMETRIC units.
    static constexpr int kExtent = 3000;

    explicit CKesSrvrItem(CKesDoc* pContainerDoc);
    CKesDoc* GetDocument() const;

    void Serialize(CArchive& ar) override;
    BOOL OnDraw(CDC* pDC, CSize& rSize) override;
    BOOL OnGetExtent(DWORD dwDrawAspect, CSize& rSize) override;
};
