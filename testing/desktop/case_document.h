// What the programs around one view of a case share: a document that holds the case data with its movie list, as the
// application's document does, and a main window that answers the document data (UM_GET_KESDATA) for it, as the
// application's main frame does. A test's document derives from the first to add what its view needs; a test opens
// it with the data its case needs through OpenNewCase.
#pragma once

#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_list.h"
#include "platform/mfc/afx.h"

#include <functional>

namespace TestSupport
{
class CCaseDoc : public CDocument
{
    DECLARE_DYNAMIC(CCaseDoc)
public:
    CCaseDoc();
    // A new document's data is filled as OpenNewCase was told, before its views build on it.
    BOOL OnNewDocument() override;
    CKesData mData;
    CMvList mMovie;
};

class CCaseMain : public CMDIFrameWnd
{
public:
    // The data of the case document `lParam`; 0 for another document.
    LRESULT OnGetKesData(WPARAM, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// Makes a new case document through the program's template as OpenNewDocument does, `fill` (when set) preparing its
// case data as the document is new; the MDI child frame that became active, placed at the main window's top left in
// 800 x 600 with the messages of its making handled, or null.
CMDIChildWnd* OpenNewCase(CWinApp& app, const std::function<void(CKesData&)>& fill);
} // namespace TestSupport
