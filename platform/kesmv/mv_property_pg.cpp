#include "platform/kesmv/mv_property_pg.h"

#include "platform/basilo/kes_messages.h"

CMvPropertyPg::CMvPropertyPg(UINT nIDTemplate, CMvView* pView, CMvList* pList, CMvObject* pObj)
    : CPropertyPage(nIDTemplate), m_pView(pView), m_pList(pList), m_pObj(pObj)
{
}

void CMvPropertyPg::UpdateDialog(WPARAM, LPARAM)
{
    if (GetSafeHwnd())
    {
        UpdateData(FALSE);
    }
}

bool CMvPropertyPg::ReadData(WPARAM, LPARAM)
{
    return !GetSafeHwnd() || UpdateData(TRUE) != FALSE;
}

BOOL CMvPropertyPg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message)
    {
    case UM_UPDATE_DIALOG:
        UpdateDialog(wParam, lParam);
        break;
    case UM_READ_DIALOG:
        ReadData(wParam, lParam);
        break;
    default:
        return CPropertyPage::OnWndMsg(message, wParam, lParam, pResult);
    }
    if (pResult)
    {
        *pResult = 0;
    }
    return TRUE;
}
