#include "platform/kesmv/mv_property_sheet.h"

CMvPropertySheet::CMvPropertySheet(const char* title, CWnd* pParent, CMvView* pView, CMvList* pList,
                                   CMvObject* pSelected)
    : CPropertySheet(title, pParent), mColorPage(pView, pList, pSelected)
{
    AddPage(&mColorPage);
}
