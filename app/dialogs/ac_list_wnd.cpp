#include "app/dialogs/ac_list_wnd.h"

#include "app/dialogs/ac_edit.h"

#include <algorithm>
#include <strings.h>

BEGIN_MESSAGE_MAP(CACListWnd, CWnd)
ON_WM_PAINT()
ON_WM_TIMER()
ON_WM_KEYDOWN()
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSEMOVE()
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
    if (m_hWnd)
    {
        ShowWindow(SW_HIDE);
    }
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
