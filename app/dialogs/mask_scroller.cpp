#include "app/dialogs/mask_scroller.h"

#include "app/dialogs/scroll_position.h"
#include "platform/win32/win_system.h"

#include <algorithm>

namespace
{
// Scroll-bar styles of a size box.
constexpr DWORD kSbsSizeBoxBottomRightAlign = 0x0004;
constexpr DWORD kSbsSizeBox = 0x0008;
constexpr DWORD kSbsSizeGrip = 0x0010;
constexpr DWORD kDsModalFrame = 0x80; // the dialog style of the modal frame

CRect GripRect(CWnd& wnd)
{
    CRect client;
    wnd.GetClientRect(&client);
    const int cx = ::GetSystemMetrics(SM_CXVSCROLL);
    const int cy = ::GetSystemMetrics(SM_CYHSCROLL);
    return CRect(client.right - cx, client.bottom - cy, client.right, client.bottom);
}
} // namespace

void CMaskScroller::MakeResizable(CWnd& wnd)
{
    wnd.ModifyStyle(WS_BORDER | kDsModalFrame, WS_OVERLAPPEDWINDOW, SWP_FRAMECHANGED);
}

void CMaskScroller::Init(CWnd& wnd)
{
    wnd.GetClientRect(&mClientStart);
    mPos = CPoint(0, 0);
    mRange = CSize(0, 0);
    mInit = true;
}

bool CMaskScroller::FitToWorkArea(CWnd& wnd, bool allowed)
{
    RECT work{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    CRect client;
    wnd.GetClientRect(&client);
    const int workHeight = work.bottom - work.top;
    const bool shown = allowed && workHeight < client.Height() + 10;
    if (shown)
    {
        wnd.MoveWindow(0, 0, client.Width() + 50, static_cast<int>(0.8 * workHeight));
    }
    wnd.ShowScrollBar(SB_VERT, shown ? TRUE : FALSE);
    return shown;
}

void CMaskScroller::SetRanges(CWnd& wnd)
{
    CRect client;
    wnd.GetClientRect(&client);
    mRange.cx = std::max(0, (mClientStart.Width() - client.Width()) / kStepX);
    mRange.cy = std::max(0, (mClientStart.Height() - client.Height()) / kStepY);
    wnd.SetScrollRange(SB_HORZ, 0, mRange.cx, FALSE);
    wnd.SetScrollRange(SB_VERT, 0, mRange.cy, FALSE);
    const CPoint kept(std::min(mPos.x, mRange.cx), std::min(mPos.y, mRange.cy));
    if (kept != mPos)
    {
        wnd.ScrollWindow((mPos.x - kept.x) * kStepX, (mPos.y - kept.y) * kStepY);
        mPos = kept;
    }
    wnd.SetScrollPos(SB_HORZ, mPos.x);
    wnd.SetScrollPos(SB_VERT, mPos.y);
}

void CMaskScroller::Scroll(CWnd& wnd, int bar, UINT code, int thumb, int verticalPage)
{
    const bool vertical = bar == SB_VERT;
    int& pos = vertical ? mPos.y : mPos.x;
    const int range = vertical ? mRange.cy : mRange.cx;
    // The thumb's end position moves the mask as its drag does.
    const UINT request = code == SB_THUMBPOSITION ? SB_THUMBTRACK : code;
    const int next = ScrolledPosition(request, thumb, pos, range, vertical ? verticalPage : 8);
    if (next == pos)
    {
        return;
    }
    if (vertical)
    {
        wnd.ScrollWindow(0, (pos - next) * kStepY);
    }
    else
    {
        wnd.ScrollWindow((pos - next) * kStepX, 0);
    }
    pos = next;
    wnd.SetScrollPos(bar, pos);
}

void CMaskScroller::Reset(CWnd& wnd)
{
    if (mPos != CPoint(0, 0))
    {
        wnd.ScrollWindow(mPos.x * kStepX, mPos.y * kStepY);
    }
    mPos = CPoint(0, 0);
    wnd.SetScrollPos(SB_HORZ, 0);
    wnd.SetScrollPos(SB_VERT, 0);
}

void CMaskScroller::CreateGrip(CWnd& wnd)
{
    mGrip = std::make_unique<CScrollBar>();
    mGrip->Create(WS_CHILD | WS_VISIBLE | kSbsSizeBox | kSbsSizeGrip | kSbsSizeBoxBottomRightAlign, GripRect(wnd), &wnd,
                  kIdGrip);
}

void CMaskScroller::PlaceGrip(CWnd& wnd)
{
    if (!mGrip || mGrip->GetSafeHwnd() == nullptr)
    {
        return;
    }
    const bool shown = mRange.cx == 0 && mRange.cy == 0 && !::IsZoomed(wnd.GetSafeHwnd());
    mGrip->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    if (shown)
    {
        const CRect corner = GripRect(wnd);
        mGrip->MoveWindow(corner.left, corner.top, corner.Width(), corner.Height());
    }
}
