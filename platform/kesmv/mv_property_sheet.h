// The property sheet of scene objects, shown for a list of objects with one of them selected first.
#pragma once

#include "platform/kesmv/mv_color_page.h"
#include "platform/mfc/property_sheet.h"

class CMvPropertySheet : public CPropertySheet
{
public:
    CMvPropertySheet(const char* title, CWnd* pParent, CMvView* pView, CMvList* pList, CMvObject* pSelected);
    CMvColorPage& GetColorPage() { return mColorPage; }

private:
    CMvColorPage mColorPage;
};
