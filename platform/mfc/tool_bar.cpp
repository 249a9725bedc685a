#include "platform/mfc/tool_bar.h"

#include <algorithm>
#include <map>

IMPLEMENT_DYNAMIC(CToolBarCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

namespace
{
struct ToolBarResource
{
    CSize sizeImage;
    std::vector<UINT> buttons;
};

std::map<UINT, ToolBarResource>& Resources()
{
    static std::map<UINT, ToolBarResource> resources;
    return resources;
}

// Writes what the command targets answer into one button's style bits.
class CToolCmdUI : public CCmdUI
{
public:
    explicit CToolCmdUI(CToolBar* bar) : mBar(bar) {}
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        UINT style = mBar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~TBBS_DISABLED;
        mBar->SetButtonStyle(static_cast<int>(m_nIndex), bOn ? style : (style | TBBS_DISABLED));
    }
    void SetCheck(int nCheck) override
    {
        UINT style = mBar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~(TBBS_CHECKED | TBBS_INDETERMINATE);
        if (nCheck == 1)
        {
            style |= TBBS_CHECKED;
        }
        else if (nCheck == 2)
        {
            style |= TBBS_INDETERMINATE;
        }
        mBar->SetButtonStyle(static_cast<int>(m_nIndex), style | TBBS_CHECKBOX);
    }
    void SetText(LPCTSTR) override {}

private:
    CToolBar* mBar;
};
} // namespace

void CToolBar::SetResource(UINT nIDResource, SIZE sizeImage, std::vector<UINT> buttons)
{
    Resources()[nIDResource] = ToolBarResource{CSize(sizeImage), std::move(buttons)};
}

CToolBar::CToolBar() = default;

CToolBar::~CToolBar()
{
    mCtrl.m_hWnd = nullptr;
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID)
{
    m_rectBorders = rcBorders;
    if (!CreateBar(pParentWnd, dwStyle, nID, dwCtrlStyle & 0xFFFF))
    {
        return FALSE;
    }
    mCtrl.m_hWnd = m_hWnd;
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    auto it = Resources().find(nIDResource);
    if (it == Resources().end())
    {
        return FALSE;
    }
    m_sizeImage = it->second.sizeImage;
    m_sizeButton = CSize(m_sizeImage.cx + 7, m_sizeImage.cy + 7);
    return SetButtons(it->second.buttons.data(), static_cast<int>(it->second.buttons.size()));
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    mButtons.clear();
    for (int i = 0; i < nIDCount; ++i)
    {
        Button b;
        b.nID = lpIDArray ? lpIDArray[i] : 0;
        b.nStyle = (lpIDArray && b.nID == ID_SEPARATOR) ? TBBS_SEPARATOR : TBBS_BUTTON;
        b.iImage = 0;
        mButtons.push_back(b);
    }
    // Images are numbered over the buttons only, separators skipped.
    int image = 0;
    for (Button& b : mButtons)
    {
        if (!(b.nStyle & TBBS_SEPARATOR))
        {
            b.iImage = image++;
        }
    }
    if (m_pDockSite)
    {
        m_pDockSite->RecalcLayout();
    }
    return TRUE;
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
}

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    for (size_t i = 0; i < mButtons.size(); ++i)
    {
        if (mButtons[i].nID == nIDFind && !(mButtons[i].nStyle & TBBS_SEPARATOR))
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

UINT CToolBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? mButtons[static_cast<size_t>(nIndex)].nID : 0;
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    int x = m_rectBorders.left;
    int y = m_rectBorders.top;
    for (int i = 0; i < nIndex && i < GetCount(); ++i)
    {
        const UINT style = mButtons[static_cast<size_t>(i)].nStyle;
        x += (style & TBBS_SEPARATOR) ? 8 : m_sizeButton.cx;
        if (style & TBBS_WRAPPED)
        {
            x = m_rectBorders.left;
            y += m_sizeButton.cy;
        }
    }
    int width =
        nIndex < GetCount() && (mButtons[static_cast<size_t>(nIndex)].nStyle & TBBS_SEPARATOR) ? 8 : m_sizeButton.cx;
    *lpRect = CRect(x, y, x + width, y + m_sizeButton.cy);
}

int CToolBar::ButtonAt(CPoint point) const
{
    for (int i = 0; i < GetCount(); ++i)
    {
        if (mButtons[static_cast<size_t>(i)].nStyle & (TBBS_SEPARATOR | TBBS_HIDDEN))
        {
            continue;
        }
        CRect r;
        GetItemRect(i, &r);
        if (r.PtInRect(point))
        {
            return i;
        }
    }
    return -1;
}

INT_PTR CToolBar::OnToolHitTest(CPoint point) const
{
    const int i = ButtonAt(point);
    return i >= 0 ? static_cast<INT_PTR>(mButtons[static_cast<size_t>(i)].nID) : -1;
}

void CToolBar::ShowHeld(bool bPressed)
{
    if (mHeld < 0 || mHeld >= GetCount())
    {
        return;
    }
    UINT& style = mButtons[static_cast<size_t>(mHeld)].nStyle;
    const UINT shown = bPressed ? (style | TBBS_PRESSED) : (style & ~TBBS_PRESSED);
    if (shown != style)
    {
        style = shown;
        CRect r;
        GetItemRect(mHeld, &r);
        InvalidateRect(&r);
    }
}

void CToolBar::EndHold()
{
    ShowHeld(false);
    mHeld = -1;
    if (::GetCapture() == m_hWnd)
    {
        ::ReleaseCapture();
    }
}

BOOL CToolBar::OnMouseMessage(UINT message, LPARAM lParam)
{
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    {
        const int i = ButtonAt(point);
        if (i < 0 || (mButtons[static_cast<size_t>(i)].nStyle & TBBS_DISABLED))
        {
            return FALSE;
        }
        mHeld = i;
        ShowHeld(true);
        ::SetCapture(m_hWnd);
        return TRUE;
    }
    case WM_MOUSEMOVE:
        if (mHeld >= 0)
        {
            ShowHeld(ButtonAt(point) == mHeld);
        }
        return FALSE;
    case WM_LBUTTONUP:
    {
        if (mHeld < 0)
        {
            return FALSE;
        }
        const int held = mHeld;
        EndHold();
        const Button& b = mButtons[static_cast<size_t>(held)];
        if (ButtonAt(point) == held && !(b.nStyle & TBBS_DISABLED))
        {
            if (CWnd* owner = GetOwner())
            {
                owner->SendMessage(WM_COMMAND, MAKEWPARAM(b.nID, BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
            }
        }
        return TRUE;
    }
    case WM_CAPTURECHANGED:
        // Another window took the mouse: the held button comes up without its command.
        if (mHeld >= 0 && reinterpret_cast<HWND>(lParam) != m_hWnd)
        {
            ShowHeld(false);
            mHeld = -1;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? mButtons[static_cast<size_t>(nIndex)].nStyle : 0;
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    if (nIndex >= 0 && nIndex < GetCount() && mButtons[static_cast<size_t>(nIndex)].nStyle != nStyle)
    {
        mButtons[static_cast<size_t>(nIndex)].nStyle = nStyle;
        ShowChange();
    }
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const
{
    if (nIndex < 0 || nIndex >= GetCount())
    {
        nID = nStyle = 0;
        iImage = 0;
        return;
    }
    const Button& b = mButtons[static_cast<size_t>(nIndex)];
    nID = b.nID;
    nStyle = b.nStyle;
    iImage = b.iImage;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    if (nIndex < 0)
    {
        return;
    }
    if (nIndex >= GetCount())
    {
        // A bar loaded from a template with fewer buttons grows instead of failing; the gap stays empty.
        Button gap;
        gap.nStyle = TBBS_SEPARATOR;
        mButtons.resize(static_cast<size_t>(nIndex) + 1, gap);
    }
    Button& b = mButtons[static_cast<size_t>(nIndex)];
    if (b.nID != nID || b.nStyle != nStyle || b.iImage != iImage)
    {
        b.nID = nID;
        b.nStyle = nStyle;
        b.iImage = iImage;
        ShowChange();
    }
}

BOOL CToolBar::SetButtonText(int nIndex, LPCTSTR lpszText)
{
    if (nIndex < 0 || nIndex >= GetCount())
    {
        return FALSE;
    }
    CString& text = mButtons[static_cast<size_t>(nIndex)].strText;
    if (text != (lpszText ? lpszText : ""))
    {
        text = lpszText;
        ShowChange();
    }
    return TRUE;
}

void CToolBar::ShowChange()
{
    if (m_hWnd)
    {
        Invalidate(FALSE);
    }
}

CString CToolBar::GetButtonText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? mButtons[static_cast<size_t>(nIndex)].strText : CString();
}

CToolBarCtrl& CToolBar::GetToolBarCtrl() const
{
    mCtrl.m_hWnd = m_hWnd;
    return mCtrl;
}

CSize CToolBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    // A horizontal bar may be laid out in rows (TBBS_WRAPPED ends one): its length is its longest row.
    int length = 0;
    int row = 0;
    int rows = 1;
    for (const Button& b : mButtons)
    {
        if (b.nStyle & TBBS_HIDDEN)
        {
            continue;
        }
        row += (b.nStyle & TBBS_SEPARATOR) ? 8 : (bHorz ? m_sizeButton.cx : m_sizeButton.cy);
        if (bHorz && (b.nStyle & TBBS_WRAPPED))
        {
            length = std::max(length, row);
            row = 0;
            ++rows;
        }
    }
    length = std::max(length, row);
    if (bHorz && row == 0 && rows > 1)
    {
        --rows;
    }
    int across = (bHorz ? m_sizeButton.cy * rows : m_sizeButton.cx) + 6;
    if (mHeight > 0 && bHorz)
    {
        across = rows > 1 ? std::max(mHeight, m_sizeButton.cy * rows + 6) : mHeight;
    }
    length += m_rectBorders.left + m_rectBorders.right + ((m_dwStyle & CBRS_GRIPPER) ? 8 : 0);
    return bHorz ? CSize(length, across) : CSize(across, length);
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CToolCmdUI state(this);
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (int i = 0; i < GetCount(); ++i)
    {
        const Button& b = mButtons[static_cast<size_t>(i)];
        if (b.nStyle & TBBS_SEPARATOR)
        {
            continue;
        }
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = b.nID;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

BOOL CToolBar::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message < TB_ENABLEBUTTON || message > TB_SETBITMAPSIZE)
    {
        // The bar's own handlers (a hot button's picture) see the mouse too.
        const BOOL tracked = OnMouseMessage(message, lParam);
        const BOOL handled = CControlBar::OnWndMsg(message, wParam, lParam, pResult);
        if (tracked && !handled && pResult)
        {
            *pResult = 0;
        }
        return tracked || handled;
    }
    int index = CommandToIndex(static_cast<UINT>(wParam));
    auto setBit = [&](UINT bit, bool on)
    {
        if (index < 0)
        {
            return FALSE;
        }
        UINT style = GetButtonStyle(index);
        SetButtonStyle(index, on ? (style | bit) : (style & ~bit));
        return TRUE;
    };
    auto hasBit = [&](UINT bit) { return index >= 0 && (GetButtonStyle(index) & bit) != 0; };
    LRESULT result = 0;
    switch (message)
    {
    case TB_ENABLEBUTTON:
        result = setBit(TBBS_DISABLED, LOWORD(lParam) == 0);
        break;
    case TB_CHECKBUTTON:
        result = setBit(TBBS_CHECKED, LOWORD(lParam) != 0);
        break;
    case TB_PRESSBUTTON:
        result = setBit(TBBS_PRESSED, LOWORD(lParam) != 0);
        break;
    case TB_HIDEBUTTON:
        result = setBit(TBBS_HIDDEN, LOWORD(lParam) != 0);
        break;
    case TB_ISBUTTONENABLED:
        result = index >= 0 && !hasBit(TBBS_DISABLED);
        break;
    case TB_ISBUTTONCHECKED:
        result = hasBit(TBBS_CHECKED);
        break;
    case TB_ISBUTTONPRESSED:
        result = hasBit(TBBS_PRESSED);
        break;
    case TB_ISBUTTONHIDDEN:
        result = hasBit(TBBS_HIDDEN);
        break;
    case TB_BUTTONCOUNT:
        result = GetCount();
        break;
    case TB_COMMANDTOINDEX:
        result = index;
        break;
    case TB_SETBUTTONSIZE:
        m_sizeButton = CSize(LOWORD(lParam), HIWORD(lParam));
        result = TRUE;
        break;
    case TB_SETBITMAPSIZE:
        m_sizeImage = CSize(LOWORD(lParam), HIWORD(lParam));
        result = TRUE;
        break;
    default:
        return CControlBar::OnWndMsg(message, wParam, lParam, pResult);
    }
    if (pResult)
    {
        *pResult = result;
    }
    return TRUE;
}
