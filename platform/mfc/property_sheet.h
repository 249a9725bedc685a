// A sheet of property pages with OK, Cancel and Apply (id 12321). Pages are created when first shown.
#pragma once

#include "platform/mfc/controls.h"
#include "platform/mfc/property_page.h"

#include <vector>

struct PROPSHEETHEADER
{
    DWORD dwSize = 0;
    DWORD dwFlags = 0;
    UINT nStartPage = 0;
};
#define PSH_NOAPPLYNOW 0x00000080
#define PSH_HASHELP 0x00000200
#define PSBTN_BACK 0
#define PSBTN_NEXT 1
#define PSBTN_FINISH 2
#define PSBTN_OK 3
#define PSBTN_APPLYNOW 4
#define PSBTN_CANCEL 5
#define PSBTN_HELP 6

class CPropertySheet : public CWnd
{
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet() = default;
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const { return static_cast<int>(mPages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return mActive; }
    int GetPageIndex(CPropertyPage* pPage) const;
    // Deactivates the current page (which may refuse) and activates the given one.
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }
    void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);
    CString GetTitle() const { return mTitle; }

    virtual INT_PTR DoModal();
    BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = static_cast<DWORD>(-1), DWORD dwExStyle = 0);
    BOOL PressButton(int nButton);
    void EndDialog(int nEndID);
    // Enables the Apply button when any page is modified.
    void UpdateApplyButton();
    BOOL IsApplyEnabled() const;
    virtual BOOL OnInitDialog();
    // The keyboard of the sheet and its active page as of a dialog (Enter is OK, Escape is Cancel).
    BOOL PreTranslateMessage(MSG* pMsg) override;

    PROPSHEETHEADER m_psh;
    CWnd* m_pParentWnd = nullptr;

    void OnOK();
    void OnCancel();
    void OnApplyNow();

protected:
    DECLARE_MESSAGE_MAP()
    BOOL CreateSheet(CWnd* pParentWnd, bool modal);
    BOOL ApplyAll();

    std::vector<CPropertyPage*> mPages;
    int mActive = -1;
    CString mTitle;
    BOOL mModal = FALSE;
    BOOL mContinueModal = FALSE;
    int mModalResult = -1;
    CButton* mButtons[3] = {nullptr, nullptr, nullptr};
};
