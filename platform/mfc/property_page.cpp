#include "platform/mfc/property_page.h"

#include "platform/mfc/property_sheet.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate)
{
    if (nIDCaption)
    {
        m_psp.pszTitle.LoadString(nIDCaption);
        m_psp.dwFlags |= PSP_USETITLE;
    }
}

void CPropertyPage::SetModified(BOOL bChanged)
{
    mModified = bChanged;
    if (mSheet)
    {
        mSheet->UpdateApplyButton();
    }
}

BOOL CPropertyPage::OnSetActive()
{
    if (mFirstSetActive)
    {
        mFirstSetActive = FALSE;
        return TRUE;
    }
    UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnOK()
{
    mModified = FALSE;
}

void CPropertyPage::OnCancel()
{
    OnReset();
}

void CPropertyPage::OnReset() {}

LRESULT CPropertyPage::QuerySiblings(WPARAM wParam, LPARAM lParam)
{
    if (!mSheet)
    {
        return 0;
    }
    for (int i = 0; i < mSheet->GetPageCount(); ++i)
    {
        CPropertyPage* page = mSheet->GetPage(i);
        if (page != this && page->m_hWnd)
        {
            if (LRESULT r = page->SendMessage(WM_USER + 0x6C, wParam, lParam))
            {
                return r;
            }
        }
    }
    return 0;
}

void CPropertyPage::CancelToClose() {}
