// A page of a property sheet: a child dialog shown while its tab is active.
#pragma once

#include "platform/mfc/dialog.h"

class CPropertySheet;

struct PROPSHEETPAGE
{
    DWORD dwSize = 0;
    DWORD dwFlags = 0;
    CString pszTitle;
};
#define PSP_USETITLE 0x00000008
#define PSP_HASHELP 0x00000020

class CPropertyPage : public CDialog
{
    DECLARE_DYNAMIC(CPropertyPage)
public:
    CPropertyPage() = default;
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);

    // Marks the page changed; the sheet's Apply button is enabled while any page is changed.
    void SetModified(BOOL bChanged = TRUE);
    BOOL IsModified() const { return mModified; }
    CPropertySheet* GetSheet() const { return mSheet; }
    // Reloads the controls on every activation but the first.
    virtual BOOL OnSetActive();
    // Validates and stores the controls; FALSE keeps the page active.
    virtual BOOL OnKillActive();
    virtual BOOL OnApply();
    void OnOK() override;
    void OnCancel() override;
    virtual void OnReset();
    virtual BOOL OnQueryCancel() { return TRUE; }
    LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam);
    void CancelToClose();

    PROPSHEETPAGE m_psp;

protected:
    friend class CPropertySheet;
    CPropertySheet* mSheet = nullptr;
    BOOL mModified = FALSE;
    BOOL mFirstSetActive = TRUE;
};
