#include "platform/mfc/dialog.h"

#include "platform/mfc/controls.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/modal_pump.h"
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
    SendMessage(WM_INITDIALOG, 0, 0);
    return m_hWnd != nullptr;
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
    mModal = FALSE;
    CAfxQuestions::Get().Log(CAfxQuestions::Dialog, "dialog " + std::to_string(m_nIDHelp),
                             std::to_string(mModalResult));
    return mModalResult;
}

void CDialog::NextDlgCtrl() const
{
    CWnd* focus = GetFocus();
    HWND next = focus ? ::GetWindow(focus->m_hWnd, GW_HWNDNEXT) : nullptr;
    if (!next)
    {
        next = ::GetWindow(m_hWnd, GW_CHILD);
    }
    if (next)
    {
        ::SetFocus(next);
    }
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl)
    {
        pWndCtrl->SetFocus();
    }
}
