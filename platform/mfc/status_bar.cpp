#include "platform/mfc/status_bar.h"

#include "platform/mfc/dc.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace
{
class CStatusCmdUI : public CCmdUI
{
public:
    explicit CStatusCmdUI(CStatusBar* bar) : mBar(bar) {}
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        UINT style = mBar->GetPaneStyle(static_cast<int>(m_nIndex)) & ~SBPS_DISABLED;
        mBar->SetPaneStyle(static_cast<int>(m_nIndex), bOn ? style : (style | SBPS_DISABLED));
    }
    void SetCheck(int nCheck) override
    {
        UINT style = mBar->GetPaneStyle(static_cast<int>(m_nIndex)) & ~SBPS_POPOUT;
        mBar->SetPaneStyle(static_cast<int>(m_nIndex), nCheck ? (style | SBPS_POPOUT) : style);
    }
    void SetText(LPCTSTR lpszText) override { mBar->SetPaneText(static_cast<int>(m_nIndex), lpszText); }

private:
    CStatusBar* mBar;
};
} // namespace

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, nID);
}

BOOL CStatusBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, UINT nID)
{
    return CreateBar(pParentWnd, dwStyle, nID);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    mPanes.clear();
    BOOL ok = TRUE;
    for (int i = 0; i < nIDCount; ++i)
    {
        Pane p;
        p.nID = lpIDArray ? lpIDArray[i] : 0;
        if (p.nID == ID_SEPARATOR)
        {
            p.nStyle = i == 0 ? (SBPS_NOBORDERS | SBPS_STRETCH) : SBPS_NORMAL;
        }
        else if (!p.strText.LoadString(p.nID))
        {
            ok = FALSE;
        }
        // A pane is as wide as its text in the default font (about 7 pixels a character).
        p.cxWidth = p.strText.GetLength() * 7;
        mPanes.push_back(p);
    }
    return ok;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (nIndex < 0 || nIndex >= GetCount())
    {
        return;
    }
    Pane& p = mPanes[static_cast<size_t>(nIndex)];
    if (p.nID != nID || p.nStyle != nStyle || p.cxWidth != cxWidth)
    {
        p.nID = nID;
        p.nStyle = nStyle;
        p.cxWidth = cxWidth;
        ShowChange();
    }
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    if (nIndex < 0 || nIndex >= GetCount())
    {
        nID = nStyle = 0;
        cxWidth = 0;
        return;
    }
    const Pane& p = mPanes[static_cast<size_t>(nIndex)];
    nID = p.nID;
    nStyle = p.nStyle;
    cxWidth = p.cxWidth;
}

UINT CStatusBar::GetPaneStyle(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? mPanes[static_cast<size_t>(nIndex)].nStyle : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    if (nIndex >= 0 && nIndex < GetCount() && mPanes[static_cast<size_t>(nIndex)].nStyle != nStyle)
    {
        mPanes[static_cast<size_t>(nIndex)].nStyle = nStyle;
        ShowChange();
    }
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    if (nIndex < 0 || nIndex >= GetCount())
    {
        return FALSE;
    }
    CString& text = mPanes[static_cast<size_t>(nIndex)].strText;
    if (text != (lpszNewText ? lpszNewText : ""))
    {
        text = lpszNewText;
        if (bUpdate)
        {
            ShowChange();
        }
    }
    return TRUE;
}

void CStatusBar::ShowChange()
{
    if (m_hWnd)
    {
        Invalidate(FALSE);
    }
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? mPanes[static_cast<size_t>(nIndex)].strText : CString();
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (size_t i = 0; i < mPanes.size(); ++i)
    {
        if (mPanes[i].nID == nIDFind)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? mPanes[static_cast<size_t>(nIndex)].nID : 0;
}

CSize CStatusBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    CRect parent;
    if (CWnd* p = GetParent())
    {
        p->GetClientRect(&parent);
    }
    return bHorz ? CSize(parent.Width(), 22) : CSize(22, parent.Height());
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CStatusCmdUI state(this);
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (int i = 0; i < GetCount(); ++i)
    {
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = mPanes[static_cast<size_t>(i)].nID;
        // Panes are shown whether or not a command handles them.
        state.DoUpdate(pTarget, FALSE);
    }
}
