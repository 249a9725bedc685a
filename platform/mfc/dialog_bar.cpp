#include "platform/mfc/dialog_bar.h"

#include "platform/mfc/dialog_template.h"

#include <string>

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID)
{
    const AfxDlgTemplate* tmpl = AfxFindDialogTemplate(nIDTemplate);
    if (!tmpl)
    {
        return FALSE;
    }
    m_sizeDefault = tmpl->rect.Size();
    // Dialog bars show from the start, as a frame's bars do.
    if (!CreateBar(pParentWnd, nStyle | WS_CHILD | WS_VISIBLE, nID))
    {
        return FALSE;
    }
    MoveWindow(0, 0, m_sizeDefault.cx, m_sizeDefault.cy, FALSE);
    if (!AfxCreateDlgItems(this, *tmpl))
    {
        DestroyWindow();
        return FALSE;
    }
    SendMessage(WM_INITDIALOG, 0, 0);
    if (m_pDockSite)
    {
        m_pDockSite->RecalcLayout();
    }
    return TRUE;
}

BOOL CDialogBar::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_INITDIALOG && !FindMessageEntry(WM_INITDIALOG, 0, 0))
    {
        UpdateData(FALSE);
        if (pResult)
        {
            *pResult = TRUE;
        }
        return TRUE;
    }
    return CControlBar::OnWndMsg(message, wParam, lParam, pResult);
}

CSize CDialogBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    CRect parent;
    if (CWnd* p = GetParent())
    {
        p->GetClientRect(&parent);
    }
    // Docked along an edge the bar stretches over the whole edge.
    return bHorz ? CSize(parent.Width(), m_sizeDefault.cy) : CSize(m_sizeDefault.cx, parent.Height());
}

void CDialogBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CCmdUI state;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        int id = ::GetDlgCtrlID(child);
        if (id <= 0 || id == 0xFFFF)
        {
            continue;
        }
        state.m_nID = static_cast<UINT>(id);
        state.m_pOther = CWnd::FromHandle(child);
        // Controls that send notifications of their own (edits, combo boxes, sliders) are left alone
        // when nothing handles their id; only buttons are disabled then.
        char cls[32] = {};
        ::GetClassNameA(child, cls, sizeof cls);
        state.DoUpdate(pTarget, bDisableIfNoHndler && std::string(cls) == "Button");
    }
}
