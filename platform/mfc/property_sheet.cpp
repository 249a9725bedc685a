#include "platform/mfc/property_sheet.h"

#include "platform/mfc/afx_ids.h"
#include "platform/mfc/dialog_keys.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/modal_pump.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/win_app.h"
#include "platform/win32/background_fill.h"
#include "platform/win32/win_system.h"

#include <algorithm>
#include <string>

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
ON_COMMAND(IDOK, &CPropertySheet::OnOK)
ON_COMMAND(IDCANCEL, &CPropertySheet::OnCancel)
ON_COMMAND(ID_APPLY_NOW, &CPropertySheet::OnApplyNow)
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) : m_pParentWnd(pParentWnd)
{
    mTitle.LoadString(nIDCaption);
    m_psh.nStartPage = iSelectPage;
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_pParentWnd(pParentWnd), mTitle(pszCaption)
{
    m_psh.nStartPage = iSelectPage;
}

CPropertySheet::~CPropertySheet()
{
    if (m_hWnd)
    {
        // The pages may die before the sheet; their windows go first, without calling back into them.
        for (CPropertyPage* page : mPages)
        {
            page->mSheet = nullptr;
        }
    }
    for (CButton* b : mButtons)
    {
        delete b;
    }
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    pPage->mSheet = this;
    mPages.push_back(pPage);
}

void CPropertySheet::RemovePage(CPropertyPage* pPage)
{
    RemovePage(GetPageIndex(pPage));
}

void CPropertySheet::RemovePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
    {
        return;
    }
    CPropertyPage* page = mPages[static_cast<size_t>(nPage)];
    if (page->m_hWnd)
    {
        page->DestroyWindow();
    }
    page->mSheet = nullptr;
    mPages.erase(mPages.begin() + nPage);
    if (mActive == nPage)
    {
        mActive = -1;
        if (m_hWnd && !mPages.empty())
        {
            SetActivePage(std::min(nPage, GetPageCount() - 1));
        }
    }
    else if (mActive > nPage)
    {
        --mActive;
    }
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? mPages[static_cast<size_t>(nPage)] : nullptr;
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return GetPage(mActive);
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const
{
    auto it = std::find(mPages.begin(), mPages.end(), pPage);
    return it == mPages.end() ? -1 : static_cast<int>(it - mPages.begin());
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    CPropertyPage* next = GetPage(nPage);
    if (!next)
    {
        return FALSE;
    }
    if (!m_hWnd)
    {
        m_psh.nStartPage = static_cast<UINT>(nPage);
        return TRUE;
    }
    if (CPropertyPage* current = GetActivePage())
    {
        if (current == next)
        {
            return TRUE;
        }
        if (!current->OnKillActive())
        {
            return FALSE;
        }
        current->ShowWindow(SW_HIDE);
    }
    if (!next->m_hWnd && !next->CreateDlg(this, WS_CHILD))
    {
        return FALSE;
    }
    mActive = nPage;
    next->OnSetActive();
    next->ShowWindow(SW_SHOW);
    return TRUE;
}

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT)
{
    mTitle = lpszText;
    if (m_hWnd)
    {
        SetWindowText(mTitle);
    }
}

BOOL CPropertySheet::CreateSheet(CWnd* pParentWnd, bool modal)
{
    mModal = modal;
    CRect area(0, 0, 0, 0);
    for (CPropertyPage* page : mPages)
    {
        if (const AfxDlgTemplate* t = AfxFindDialogTemplate(page->m_nIDHelp))
        {
            area.right = std::max(area.right, static_cast<LONG>(t->rect.Width()));
            area.bottom = std::max(area.bottom, static_cast<LONG>(t->rect.Height()));
        }
    }
    CRect rect(0, 0, std::max(300, area.Width()) + 20, std::max(200, area.Height()) + 60);
    CWnd* parent = pParentWnd ? pParentWnd : AfxGetMainWnd();
    const HBRUSH face = KesWin32::SysColorClassBrush(COLOR_3DFACE);
    if (!CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS, nullptr, face), mTitle, WS_POPUP | WS_CAPTION | WS_SYSMENU, rect,
                  parent, 0))
    {
        return FALSE;
    }
    const UINT ids[3] = {IDOK, IDCANCEL, ID_APPLY_NOW};
    const char* texts[3] = {"OK", "Cancel", "Apply"};
    for (int i = 0; i < 3; ++i)
    {
        if (i == 2 && (m_psh.dwFlags & PSH_NOAPPLYNOW))
        {
            break;
        }
        mButtons[i] = new CButton;
        CRect r(rect.right - 90 * (3 - i), rect.bottom - 34, rect.right - 90 * (3 - i) + 80, rect.bottom - 10);
        mButtons[i]->Create(texts[i], WS_VISIBLE | BS_PUSHBUTTON, r, this, ids[i]);
    }
    if (mButtons[2])
    {
        mButtons[2]->EnableWindow(FALSE);
    }
    OnInitDialog();
    // In the middle of its owner, as a dialog opens, unless OnInitDialog placed it.
    CRect now;
    GetWindowRect(&now);
    if (now.TopLeft() == rect.TopLeft())
    {
        CenterWindow();
    }
    return TRUE;
}

BOOL CPropertySheet::OnInitDialog()
{
    if (!mPages.empty())
    {
        int start = std::min(static_cast<int>(m_psh.nStartPage), GetPageCount() - 1);
        SetActivePage(start);
    }
    return TRUE;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD, DWORD)
{
    m_pParentWnd = pParentWnd;
    if (!CreateSheet(pParentWnd, false))
    {
        return FALSE;
    }
    ShowWindow(SW_SHOW);
    return TRUE;
}

void CPropertySheet::UpdateApplyButton()
{
    if (!mButtons[2] || !mButtons[2]->m_hWnd)
    {
        return;
    }
    bool any = std::any_of(mPages.begin(), mPages.end(), [](CPropertyPage* p) { return p->IsModified(); });
    mButtons[2]->EnableWindow(any);
}

BOOL CPropertySheet::IsApplyEnabled() const
{
    return mButtons[2] && mButtons[2]->m_hWnd && mButtons[2]->IsWindowEnabled();
}

BOOL CPropertySheet::ApplyAll()
{
    if (CPropertyPage* current = GetActivePage(); current && !current->OnKillActive())
    {
        return FALSE;
    }
    for (size_t i = 0; i < mPages.size(); ++i)
    {
        CPropertyPage* page = mPages[i];
        if (page->m_hWnd && !page->OnApply())
        {
            SetActivePage(static_cast<int>(i));
            return FALSE;
        }
    }
    UpdateApplyButton();
    return TRUE;
}

void CPropertySheet::OnOK()
{
    if (ApplyAll())
    {
        EndDialog(IDOK);
    }
}

void CPropertySheet::OnApplyNow()
{
    ApplyAll();
}

void CPropertySheet::OnCancel()
{
    for (CPropertyPage* page : mPages)
    {
        if (page->m_hWnd && !page->OnQueryCancel())
        {
            return;
        }
    }
    for (CPropertyPage* page : mPages)
    {
        if (page->m_hWnd)
        {
            page->OnReset();
        }
    }
    EndDialog(IDCANCEL);
}

BOOL CPropertySheet::PressButton(int nButton)
{
    switch (nButton)
    {
    case PSBTN_OK:
    case PSBTN_FINISH:
        OnOK();
        return TRUE;
    case PSBTN_CANCEL:
        OnCancel();
        return TRUE;
    case PSBTN_APPLYNOW:
        OnApplyNow();
        return TRUE;
    default:
        return FALSE;
    }
}

void CPropertySheet::EndDialog(int nEndID)
{
    if (mModal)
    {
        mModalResult = nEndID;
        mContinueModal = FALSE;
    }
    else if (m_hWnd)
    {
        DestroyWindow();
    }
}

INT_PTR CPropertySheet::DoModal()
{
    CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    HWND hParent = parent ? parent->GetTopLevelParent()->m_hWnd : nullptr;
    bool reenable = hParent && ::IsWindowEnabled(hParent);
    if (reenable)
    {
        ::EnableWindow(hParent, FALSE);
    }
    mModalResult = -1;
    mContinueModal = TRUE;
    if (CreateSheet(parent, true))
    {
        ShowWindow(SW_SHOW);
        const HWND focus = ::GetFocus();
        if (!(focus && ::IsChild(m_hWnd, focus)))
        {
            AfxFocusDlgItem(AfxFirstDlgTabItem(m_hWnd));
        }
        CAfxQuestions::DialogScript script;
        // Scripts for a sheet are queued under id 0; they get the active page.
        if (CAfxQuestions::Get().TakeDialogScript(0, script) && GetActivePage())
        {
            script(*GetActivePage());
        }
        CWinApp* app = AfxGetApp();
        while (mContinueModal && m_hWnd)
        {
            if (PumpModalMessage(app) != ModalPumpResult::Dispatched)
            {
                mModalResult = IDCANCEL;
                break;
            }
        }
    }
    if (reenable)
    {
        ::EnableWindow(hParent, TRUE);
    }
    for (CPropertyPage* page : mPages)
    {
        if (page->m_hWnd)
        {
            page->DestroyWindow();
        }
    }
    if (m_hWnd)
    {
        DestroyWindow();
    }
    for (CButton*& b : mButtons)
    {
        delete b;
        b = nullptr;
    }
    mActive = -1;
    mModal = FALSE;
    CAfxQuestions::Get().Log(CAfxQuestions::Dialog, "property sheet " + mTitle.Str(), std::to_string(mModalResult));
    return mModalResult;
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    return AfxDialogKey(m_hWnd, pMsg, IDOK, FALSE);
}
