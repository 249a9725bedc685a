// The drop-down list of an auto-complete field (CACEdit): every suggestion the owner added (the search list), the
// ones that match the typed text (the display list, sorted without regard to case), which of them is selected and
// which is the first one visible. The list window is borderless, sits under its field and hides itself when the
// dialog around the field moves.
#pragma once

#include "platform/basilo/kes_messages.h"
#include "platform/mfc/afx.h"

class CACEdit;

// What UM_AC_UPDATE (between the field, its list and the field's dialog) says happened.
inline constexpr WPARAM kAcTextChanged = 0x400;
inline constexpr WPARAM kAcSuggestionTaken = 0x100;
// Flag of the list: a suggestion matches when it holds the text anywhere, not only at its start.
inline constexpr int AC_MODE_SUBSTRING = 0x20;

class CACListWnd : public CWnd
{
public:
    static constexpr UINT kListId = 1000;
    static constexpr UINT_PTR kWatchTimer = 10;
    static constexpr UINT kWatchMs = 200;
    // At most this many rows are shown; more need the scroll bar.
    static constexpr int kMaxRows = 8;
    // Lists longer than this jump instead of scrolling row by row.
    static constexpr int kSmoothLimit = 50;

    CACListWnd() = default;
    ~CACListWnd() override;

    void Init(CACEdit* pOwner);
    // Filters the search list from entry start + 1 on by `text` and shows the matches under the owner; hides the
    // list when nothing matches. -1 when there is nothing to filter, else 1.
    int FilterAndShow(int start, const CString& text, bool displayOnly);
    void SortList();
    // Moves the selection for a navigation key, wrapping at both ends, and returns the selected suggestion.
    CString Navigate(UINT key);
    CString GetSelectedString() const;
    // Scrolls until `index` is visible; TRUE when it had to scroll.
    BOOL EnsureVisible(int index, bool smooth);
    BOOL SelectItem(int index);
    void UpdateScrollBar();
    void Hide();
    // Forgets every suggestion, the shown ones too, and hides the list.
    void RemoveAll();

    CStringArray& SearchList() { return mSearchList; }
    const CStringArray& DisplayList() const { return mDisplayList; }
    int GetSelection() const { return mSelected; }
    int GetTopIndex() const { return mTopIndex; }
    int GetVisibleRows() const { return mVisibleItems; }
    bool IsScrollBarShown() const { return mScrollBarShown; }
    CScrollBar& GetScrollBar() { return mScrollBar; }
    // The size the user gave the list by dragging its grip (empty until then); the list keeps it when shown again.
    const CRect& GetUserRect() const { return mUserRect; }

    char mPrefixChar = 0;
    int mListFlags = 0;

protected:
    DECLARE_MESSAGE_MAP()
    void OnPaint();
    void OnTimer(UINT_PTR nIDEvent);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnSize(UINT nType, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    LRESULT OnNcLButtonDown(WPARAM wParam, LPARAM lParam);

private:
    int HitItem(CPoint point) const;
    CRect ParentRect() const;
    // The bottom-right square of the client area where the size grip is drawn.
    CRect GripRect() const;
    // The scroll bar fills the client area's right strip above the grip and shows the top row.
    void PlaceScrollBar();
    void ScrollTo(int top);

    CStringArray mSearchList;
    CStringArray mDisplayList;
    CScrollBar mScrollBar;
    CRect mUserRect{0, 0, 0, 0};
    CRect mParentRect{0, 0, 0, 0};
    CACEdit* mOwner = nullptr;
    UINT_PTR mTimer = 0;
    int mTopIndex = 0;
    int mItemCount = 0;
    int mItemHeight = 16;
    int mVisibleItems = 0;
    int mSelected = -1;
    bool mScrollBarShown = false;
};
