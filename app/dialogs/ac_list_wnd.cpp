#include "app/dialogs/ac_list_wnd.h"

#include "app/dialogs/ac_edit.h"
#include "platform/basilo/kes_messages.h"

#include <algorithm>
#include <strings.h>

BEGIN_MESSAGE_MAP(CACListWnd, CWnd)
ON_WM_PAINT()
ON_WM_TIMER()
ON_WM_KEYDOWN()
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_WM_VSCROLL()
ON_MESSAGE(WM_NCLBUTTONDOWN, &CACListWnd::OnNcLButtonDown)
END_MESSAGE_MAP()

CACListWnd::~CACListWnd()
{
    mSearchList.RemoveAll();
    mDisplayList.RemoveAll();
    if (m_hWnd)
    {
        DestroyWindow();
    }
}

void CACListWnd::Init(CACEdit* pOwner)
{
    mScrollBar.Create(WS_VISIBLE | SBS_VERT, CRect(0, 0, ::GetSystemMetrics(SM_CYVSCROLL), 100), this, 0);
    PlaceScrollBar();
    mOwner = pOwner;
    mItemCount = static_cast<int>(mDisplayList.GetSize());
    mTopIndex = 0;
    UpdateScrollBar();
    if (CDC* dc = GetDC())
    {
        dc->SelectStockObject(DEFAULT_GUI_FONT);
        mItemHeight = std::max(1, static_cast<int>(dc->GetTextExtent("Hg").cy));
        ReleaseDC(dc);
    }
}

CRect CACListWnd::ParentRect() const
{
    CRect rect(0, 0, 0, 0);
    if (CWnd* parent = mOwner ? mOwner->GetParent() : nullptr)
    {
        parent->GetWindowRect(&rect);
    }
    return rect;
}

int CACListWnd::FilterAndShow(int start, const CString& text, bool displayOnly)
{
    const int before = static_cast<int>(mDisplayList.GetSize());
    if (!displayOnly)
    {
        if (!mOwner || mSearchList.GetSize() < start || text.IsEmpty())
        {
            Hide();
            return -1;
        }
        mDisplayList.RemoveAll();
        CString wanted = text;
        wanted.MakeUpper();
        for (INT_PTR i = start + 1; i < mSearchList.GetSize(); ++i)
        {
            CString candidate = mPrefixChar ? CString(mPrefixChar, 1) + mSearchList[i] : mSearchList[i];
            candidate.MakeUpper();
            const int at = candidate.Find(wanted);
            if (at == 0 || (at > 0 && (mListFlags & AC_MODE_SUBSTRING)))
            {
                mDisplayList.Add(mSearchList[i]);
            }
        }
    }
    mItemCount = static_cast<int>(mDisplayList.GetSize());
    if (mItemCount == 0)
    {
        Hide();
        return 1;
    }
    CRect owner;
    mOwner->GetWindowRect(&owner);
    const int border = 2 * ::GetSystemMetrics(SM_CYBORDER);
    const int height = border + std::min(mItemCount, kMaxRows) * mItemHeight;
    const bool userSized = !mUserRect.IsRectEmpty();
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, owner.left, owner.bottom, userSized ? mUserRect.Width() : owner.Width(),
                   userSized ? mUserRect.Height() : height, SWP_SHOWWINDOW);
    if (!mTimer)
    {
        mTimer = SetTimer(kWatchTimer, kWatchMs);
        mParentRect = ParentRect();
    }
    UpdateScrollBar();
    Invalidate();
    if (mItemCount != before)
    {
        mSelected = -1;
    }
    SortList();
    return 1;
}

void CACListWnd::SortList()
{
    std::vector<CString> items(mDisplayList.GetData(), mDisplayList.GetData() + mDisplayList.GetSize());
    std::stable_sort(items.begin(), items.end(),
                     [](const CString& a, const CString& b) { return ::strcasecmp(a, b) < 0; });
    for (size_t i = 0; i < items.size(); ++i)
    {
        mDisplayList[static_cast<INT_PTR>(i)] = items[i];
    }
}

void CACListWnd::UpdateScrollBar()
{
    if (mItemCount == 0)
    {
        return;
    }
    CRect client(0, 0, 0, 0);
    if (m_hWnd)
    {
        GetClientRect(&client);
    }
    mVisibleItems = client.Height() / mItemHeight;
    mScrollBarShown = mItemCount - 1 >= mVisibleItems;
    if (mItemCount < mTopIndex + mVisibleItems)
    {
        mTopIndex = std::max(0, mItemCount - mVisibleItems);
    }
    if (mScrollBar.GetSafeHwnd())
    {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        info.nMax = mItemCount - 1;
        info.nPage = static_cast<UINT>(mVisibleItems);
        info.nPos = mTopIndex;
        mScrollBar.SetScrollInfo(&info);
        mScrollBar.ShowWindow(mScrollBarShown ? SW_SHOW : SW_HIDE);
    }
}

void CACListWnd::PlaceScrollBar()
{
    if (!mScrollBar.GetSafeHwnd())
    {
        return;
    }
    CRect client;
    GetClientRect(&client);
    const int width = ::GetSystemMetrics(SM_CYVSCROLL);
    const int bottom = client.bottom - ::GetSystemMetrics(SM_CYHSCROLL);
    mScrollBar.MoveWindow(client.right - width, -1, width, std::max(0, bottom + 1));
    mScrollBar.SetScrollPos(mTopIndex);
}

void CACListWnd::Hide()
{
    if (mTimer && m_hWnd)
    {
        KillTimer(mTimer);
    }
    mTimer = 0;
    mSelected = -1;
    mTopIndex = 0;
    if (mScrollBar.GetSafeHwnd())
    {
        mScrollBar.SetScrollPos(0);
    }
    if (m_hWnd)
    {
        ShowWindow(SW_HIDE);
    }
}

void CACListWnd::RemoveAll()
{
    mSearchList.RemoveAll();
    mDisplayList.RemoveAll();
    FilterAndShow(-1, CString(), true);
}

CString CACListWnd::GetSelectedString() const
{
    if (mDisplayList.GetSize() == 0)
    {
        return CString();
    }
    const bool valid = mSelected >= 0 && mSelected < mDisplayList.GetSize();
    return mDisplayList[valid ? mSelected : 0];
}

BOOL CACListWnd::EnsureVisible(int index, bool /*smooth*/)
{
    // Long lists jump; short ones would scroll row by row with a pause per row, which a headless desktop does not
    // show, so both move straight to the final top row.
    const int before = mTopIndex;
    while (index >= mTopIndex + mVisibleItems && mTopIndex < mItemCount - mVisibleItems)
    {
        ++mTopIndex;
    }
    while (index < mTopIndex && mTopIndex > 0)
    {
        --mTopIndex;
    }
    if (mTopIndex == before)
    {
        return FALSE;
    }
    mScrollBar.SetScrollPos(mTopIndex);
    Invalidate();
    return TRUE;
}

BOOL CACListWnd::SelectItem(int index)
{
    if (index > mItemCount)
    {
        return FALSE;
    }
    if (index == -1)
    {
        EnsureVisible(mSelected, false);
        Invalidate();
        return FALSE;
    }
    mSelected = index;
    if (!EnsureVisible(index, true))
    {
        Invalidate();
    }
    return TRUE;
}

CString CACListWnd::Navigate(UINT key)
{
    switch (key)
    {
    case VK_PRIOR:
        mSelected = std::max(mSelected - mVisibleItems, 0);
        break;
    case VK_HOME:
        mSelected = 0;
        break;
    case VK_NEXT:
        mSelected = std::min(mSelected + mVisibleItems, mItemCount - 1);
        break;
    case VK_END:
        mSelected = mItemCount - 1;
        break;
    case VK_UP:
        --mSelected;
        break;
    case VK_DOWN:
        ++mSelected;
        break;
    default:
        break;
    }
    if (mSelected < 0)
    {
        mSelected = mItemCount - 1;
    }
    if (mSelected >= mItemCount)
    {
        mSelected = 0;
    }
    EnsureVisible(mSelected, mItemCount <= kSmoothLimit);
    return GetSelectedString();
}

int CACListWnd::HitItem(CPoint point) const
{
    const int row = point.y / mItemHeight;
    const int index = mTopIndex + row;
    return point.y >= 0 && row < mVisibleItems && index < mItemCount ? index : -1;
}

void CACListWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_WINDOW));
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    dc.SetBkMode(TRANSPARENT);
    const int right = client.right - (mScrollBarShown ? ::GetSystemMetrics(SM_CYVSCROLL) : 0);
    for (int i = mTopIndex; i < mItemCount; ++i)
    {
        const int top = (i - mTopIndex) * mItemHeight;
        CRect row(2, top, right, top + mItemHeight);
        if (i == mSelected)
        {
            dc.FillSolidRect(CRect(0, top, right, top + mItemHeight), ::GetSysColor(COLOR_HIGHLIGHT));
            dc.SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
        }
        else
        {
            dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
        }
        const CString text = mPrefixChar ? CString(mPrefixChar, 1) + mDisplayList[i] : mDisplayList[i];
        dc.DrawText(text, &row, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    if (!mScrollBarShown)
    {
        return;
    }
    // The size grip: diagonal lines in the colours of a raised edge.
    const CRect grip = GripRect();
    dc.FillSolidRect(&grip, ::GetSysColor(COLOR_BTNFACE));
    const int colors[4] = {COLOR_WINDOW, COLOR_BTNFACE, COLOR_BTNSHADOW, COLOR_BTNSHADOW};
    for (int i = 0; i < 20; ++i)
    {
        CPen pen(PS_SOLID, 1, ::GetSysColor(colors[i % 4]));
        CPen* old = dc.SelectObject(&pen);
        const int d = grip.Width() - 1 - i;
        if (d >= 0)
        {
            dc.MoveTo(grip.left + d, grip.bottom - 1);
            dc.LineTo(grip.right, grip.top + d - 1);
        }
        dc.SelectObject(old);
    }
}

CRect CACListWnd::GripRect() const
{
    CRect client(0, 0, 0, 0);
    if (m_hWnd)
    {
        GetClientRect(&client);
    }
    return CRect(client.right - ::GetSystemMetrics(SM_CYVSCROLL), client.bottom - ::GetSystemMetrics(SM_CYHSCROLL),
                 client.right, client.bottom);
}

LRESULT CACListWnd::OnNcLButtonDown(WPARAM, LPARAM lParam)
{
    CRect window;
    GetWindowRect(&window);
    const CRect grip(window.right - ::GetSystemMetrics(SM_CYVSCROLL), window.bottom - ::GetSystemMetrics(SM_CXVSCROLL),
                     window.right, window.bottom);
    if (grip.PtInRect(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))))
    {
        mUserRect = window;
    }
    return Default();
}

void CACListWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (!mUserRect.IsRectEmpty())
    {
        GetWindowRect(&mUserRect);
    }
    PlaceScrollBar();
    UpdateScrollBar();
    Invalidate();
}

void CACListWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    const int border = 2 * ::GetSystemMetrics(SM_CYBORDER);
    const int allRows = border + mItemCount * mItemHeight;
    const int least =
        ::GetSystemMetrics(SM_CXHTHUMB) + 2 * ::GetSystemMetrics(SM_CYHSCROLL) + ::GetSystemMetrics(SM_CYFRAME);
    lpMMI->ptMinTrackSize.y = allRows < least ? allRows : least;
    CRect owner(0, 0, 4 * ::GetSystemMetrics(SM_CXHSCROLL), 0);
    if (mOwner && mOwner->GetSafeHwnd())
    {
        mOwner->GetWindowRect(&owner);
    }
    lpMMI->ptMinTrackSize.x = owner.Width();
}

void CACListWnd::ScrollTo(int top)
{
    if (top != mTopIndex)
    {
        mTopIndex = top;
        mScrollBar.SetScrollPos(mTopIndex);
        Invalidate();
    }
}

void CACListWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    const int last = std::max(0, mItemCount - mVisibleItems);
    switch (nSBCode)
    {
    case SB_LINEUP:
        ScrollTo(std::max(0, mTopIndex - 1));
        break;
    case SB_LINEDOWN:
        ScrollTo(std::min(last, mTopIndex + 1));
        break;
    case SB_PAGEUP:
        ScrollTo(std::max(0, mTopIndex - mVisibleItems));
        break;
    case SB_PAGEDOWN:
        ScrollTo(std::min(last, mTopIndex + mVisibleItems));
        break;
    case SB_THUMBTRACK:
        ScrollTo(std::clamp(static_cast<int>(nPos), 0, last));
        break;
    default:
        break;
    }
}

void CACListWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kWatchTimer && ParentRect() != mParentRect)
    {
        Hide();
    }
}

void CACListWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (nChar == VK_ESCAPE)
    {
        Hide();
    }
}

void CACListWnd::OnLButtonDown(UINT, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point))
    {
        Hide();
        return;
    }
    const int index = HitItem(point);
    if (index < 0)
    {
        return;
    }
    EnsureVisible(index, true);
    mSelected = index;
    if (mOwner)
    {
        mOwner->SendMessage(UM_AC_UPDATE, kAcSuggestionTaken, kListId);
    }
    Hide();
}

void CACListWnd::OnRButtonDown(UINT, CPoint)
{
    Hide();
}

void CACListWnd::OnMouseMove(UINT, CPoint point)
{
    const int index = HitItem(point);
    if (index >= 0 && index != mSelected)
    {
        mSelected = index;
        Invalidate();
    }
}
