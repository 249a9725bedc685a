#include "platform/mfc/dialog.h"

#include "platform/mfc/controls.h"
#include "platform/mfc/dialog_keys.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/modal_pump.h"
#include "platform/mfc/property_sheet.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/win_app.h"
#include "platform/win32/background_fill.h"
#include "platform/win32/win_system.h"

#include <string>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd) {}

// A dialog object that dies before its window lets the window base take the window down without calling back.
CDialog::~CDialog() = default;

BOOL CDialog::CreateDlg(CWnd* pParentWnd, DWORD dwExtraStyle)
{
    const AfxDlgTemplate* tmpl = AfxFindDialogTemplate(m_nIDHelp);
    AfxDlgTemplate empty;
    if (!tmpl)
    {
        tmpl = &empty;
    }
    DWORD style = (tmpl->dwStyle & ~static_cast<DWORD>(WS_VISIBLE)) | dwExtraStyle;
    if (!(style & WS_CHILD))
    {
        style |= WS_POPUP | WS_CAPTION | WS_SYSMENU;
    }
    CWnd* parent = pParentWnd ? pParentWnd : AfxGetMainWnd();
    // A dialog's background is the face colour.
    const HBRUSH face = KesWin32::SysColorClassBrush(COLOR_3DFACE);
    if (!CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS, nullptr, face), tmpl->strCaption, style, tmpl->rect, parent, 0))
    {
        return FALSE;
    }
    if (!AfxCreateDlgItems(this, *tmpl))
    {
        DestroyWindow();
        return FALSE;
    }
    const HWND focusBefore = ::GetFocus();
    CRect placed;
    GetWindowRect(&placed);
    const LRESULT firstTab = SendMessage(WM_INITDIALOG, 0, 0);
    // A dialog of its own whose template gives no place opens in the middle of its owner, unless OnInitDialog placed
    // or showed it.
    if (m_hWnd && !(GetStyle() & (WS_CHILD | WS_VISIBLE)) && tmpl->rect.TopLeft() == CPoint(0, 0))
    {
        CRect now;
        GetWindowRect(&now);
        if (now.TopLeft() == placed.TopLeft())
        {
            CenterWindow();
        }
    }
    if (m_hWnd && !IsNested())
    {
        // Where the focus goes when the dialog comes up: the first tab stop, or the control OnInitDialog chose.
        const HWND focus = ::GetFocus();
        mInitialFirstTab = firstTab != 0;
        mInitialFocus = firstTab                                             ? AfxFirstDlgTabItem(m_hWnd)
                        : (focus != focusBefore && ::IsChild(m_hWnd, focus)) ? focus
                                                                             : nullptr;
        mFocusPending = mInitialFocus != nullptr;
    }
    return m_hWnd != nullptr;
}

bool CDialog::IsNested() const
{
    if (!(GetStyle() & WS_CHILD))
    {
        return false;
    }
    CWnd* parent = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
    return parent && (parent->IsKindOf(RUNTIME_CLASS(CDialog)) || parent->IsKindOf(RUNTIME_CLASS(CPropertySheet)));
}

HWND CDialog::OwnerHandle() const
{
    CWnd* parent = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    return parent != nullptr && parent->GetSafeHwnd() != nullptr ? parent->GetTopLevelParent()->GetSafeHwnd() : nullptr;
}

void CDialog::TakeInitialFocus()
{
    if (!mFocusPending || !m_hWnd)
    {
        return;
    }
    mFocusPending = false;
    if (!::IsWindow(mInitialFocus) || !::IsChild(m_hWnd, mInitialFocus))
    {
        return;
    }
    if (mInitialFirstTab)
    {
        AfxFocusDlgItem(mInitialFocus);
    }
    else
    {
        ::SetFocus(mInitialFocus);
    }
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (IsNested())
    {
        return FALSE;
    }
    return AfxDialogKey(m_hWnd, pMsg, GetDefID(), FALSE);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDHelp = nIDTemplate;
    m_pParentWnd = pParentWnd;
    mModal = FALSE;
    const AfxDlgTemplate* tmpl = AfxFindDialogTemplate(nIDTemplate);
    if (!CreateDlg(pParentWnd, 0))
    {
        return FALSE;
    }
    if (tmpl && (tmpl->dwStyle & WS_VISIBLE))
    {
        ShowWindow(SW_SHOW);
    }
    return TRUE;
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_INITDIALOG)
    {
        BOOL focus = OnInitDialog();
        if (pResult)
        {
            *pResult = focus;
        }
        return TRUE;
    }
    if (message == WM_CLOSE && !FindMessageEntry(WM_CLOSE, 0, 0))
    {
        OnCancel();
        return TRUE;
    }
    if ((message == DM_GETDEFID || message == DM_SETDEFID) && !FindMessageEntry(message, 0, 0))
    {
        if (message == DM_SETDEFID)
        {
            mDefID = static_cast<UINT>(wParam);
        }
        if (pResult)
        {
            *pResult = message == DM_SETDEFID ? TRUE : MAKELRESULT(mDefID, DC_HASDEFID);
        }
        return TRUE;
    }
    if (message == WM_SHOWWINDOW && wParam && mFocusPending && !FindMessageEntry(WM_SHOWWINDOW, 0, 0))
    {
        const LRESULT result = Default();
        TakeInitialFocus();
        if (pResult)
        {
            *pResult = result;
        }
        return TRUE;
    }
    if (message == WM_ACTIVATE && !IsNested() && !FindMessageEntry(WM_ACTIVATE, 0, 0))
    {
        // An active dialog gives the focus to a control of its own: the initial one, the one that had it when the
        // dialog was left, or its first tab stop; the dialog window itself keeps it only when it has no control.
        const HWND focus = ::GetFocus();
        if (LOWORD(wParam) == WA_INACTIVE)
        {
            if (focus && ::IsChild(m_hWnd, focus))
            {
                mSavedFocus = focus;
            }
            return CWnd::OnWndMsg(message, wParam, lParam, pResult);
        }
        if (mFocusPending)
        {
            TakeInitialFocus();
        }
        else if (!(focus && ::IsChild(m_hWnd, focus)))
        {
            HWND target = mSavedFocus && ::IsWindow(mSavedFocus) && ::IsChild(m_hWnd, mSavedFocus) &&
                                  ::IsWindowEnabled(mSavedFocus) && ::IsWindowVisible(mSavedFocus)
                              ? mSavedFocus
                              : AfxFirstDlgTabItem(m_hWnd);
            if (!target)
            {
                return CWnd::OnWndMsg(message, wParam, lParam, pResult);
            }
            ::SetFocus(target);
        }
        if (pResult)
        {
            *pResult = 0;
        }
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, pResult);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
    {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int nResult)
{
    if (mModal)
    {
        mModalResult = nResult;
        mContinueModal = FALSE;
    }
    else if (m_hWnd)
    {
        ShowWindow(SW_HIDE);
    }
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
    {
        return TRUE;
    }
    // Plain commands and their updates may be handled by the application.
    if (nCode != CN_COMMAND && nCode != CN_UPDATE_COMMAND_UI)
    {
        return FALSE;
    }
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

int CDialog::RunModalLoop()
{
    CWinApp* app = AfxGetApp();
    while (mContinueModal && m_hWnd)
    {
        const ModalPumpResult pumped = PumpModalMessage(app);
        if (pumped == ModalPumpResult::QueueEmpty)
        {
            // Nobody is left to answer: the dialog ends as if cancelled.
            std::fprintf(stderr, "dialog %u: no answer left, ending with cancel\n", m_nIDHelp);
            mModalResult = IDCANCEL;
            mContinueModal = FALSE;
            break;
        }
        if (pumped == ModalPumpResult::Quit)
        {
            mModalResult = IDCANCEL;
            break;
        }
    }
    return mModalResult;
}

INT_PTR CDialog::DoModal()
{
    CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    HWND hParent = parent ? parent->GetTopLevelParent()->m_hWnd : nullptr;
    // The focus goes back where it was when the dialog is over.
    const HWND focusBefore = ::GetFocus();
    bool reenable = false;
    if (hParent && ::IsWindowEnabled(hParent))
    {
        ::EnableWindow(hParent, FALSE);
        reenable = true;
    }
    mModal = TRUE;
    mContinueModal = TRUE;
    mModalResult = -1;
    CAfxQuestions::DialogScript script;
    bool scripted = CAfxQuestions::Get().TakeDialogScript(m_nIDHelp, script);
    if (CreateDlg(parent, 0))
    {
        if (mContinueModal)
        {
            ShowWindow(SW_SHOW);
            TakeInitialFocus();
            if (scripted)
            {
                script(*this);
            }
        }
        if (mContinueModal)
        {
            RunModalLoop();
        }
        if (m_hWnd)
        {
            ShowWindow(SW_HIDE);
        }
    }
    if (reenable)
    {
        ::EnableWindow(hParent, TRUE);
    }
    if (m_hWnd)
    {
        DestroyWindow();
    }
    if (focusBefore && ::IsWindow(focusBefore) && ::IsWindowVisible(focusBefore) && ::IsWindowEnabled(focusBefore))
    {
        ::SetFocus(focusBefore);
    }
    mModal = FALSE;
    CAfxQuestions::Get().Log(CAfxQuestions::Dialog, "dialog " + std::to_string(m_nIDHelp),
                             std::to_string(mModalResult));
    return mModalResult;
}

void CDialog::NextDlgCtrl() const
{
    CWnd* focus = GetFocus();
    AfxFocusDlgItem(AfxNextDlgTabItem(m_hWnd, focus ? focus->m_hWnd : nullptr, FALSE));
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl)
    {
        AfxFocusDlgItem(pWndCtrl->m_hWnd);
    }
}
