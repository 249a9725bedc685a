#include "app/dialogs/mask_scroller.h"
#include "platform/win32/win_system.h"

#include <gtest/gtest.h>

namespace
{
// A window whose client area is `height` pixels high, set up as a mask is at its creation.
struct Mask
{
    explicit Mask(int height)
    {
        wnd.CreateEx(0, "Static", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, height), nullptr, 0);
        scroller.Init(wnd);
    }
    ~Mask() { wnd.DestroyWindow(); }
    CWnd wnd;
    CMaskScroller scroller;
};
} // namespace

TEST(MaskScroller, AMaskTallerThanTheWorkAreaScrollsInStepsWithinItsRange)
{
    RECT work{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int workHeight = work.bottom - work.top;
    Mask tall(workHeight + 100);
    ASSERT_TRUE(tall.scroller.FitToWorkArea(tall.wnd));
    tall.scroller.SetRanges(tall.wnd);
    CRect client;
    tall.wnd.GetClientRect(&client);
    EXPECT_EQ(client.Height(), static_cast<int>(0.8 * workHeight));
    const int range = (workHeight + 100 - client.Height()) / CMaskScroller::kStepY;
    EXPECT_EQ(tall.scroller.GetRange(SB_VERT), range);
    EXPECT_EQ(tall.scroller.GetRange(SB_HORZ), 0) << "the mask became wider";

    struct Step
    {
        const char* what;
        UINT code;
        int thumb;
        int expected;
    };
    const Step steps[] = {
        {"a line down", SB_LINEDOWN, 0, 1},
        {"a page of 10 down", SB_PAGEDOWN, 0, 11},
        {"the thumb", SB_THUMBTRACK, 20, 20},
        {"a line up", SB_LINEUP, 0, 19},
        {"the bottom", SB_BOTTOM, 0, range},
        {"past the bottom stays", SB_LINEDOWN, 0, range},
        {"the thumb beyond the range is clamped", SB_THUMBPOSITION, range + 50, range},
        {"the top", SB_TOP, 0, 0},
        {"above the top stays", SB_PAGEUP, 0, 0},
    };
    for (const Step& s : steps)
    {
        SCOPED_TRACE(s.what);
        tall.scroller.Scroll(tall.wnd, SB_VERT, s.code, s.thumb, 10);
        EXPECT_EQ(tall.scroller.GetPos().y, s.expected);
        EXPECT_EQ(tall.wnd.GetScrollPos(SB_VERT), s.expected);
    }

    tall.scroller.Scroll(tall.wnd, SB_VERT, SB_BOTTOM, 0, 10);
    tall.wnd.MoveWindow(0, 0, 450, workHeight + 100);
    tall.scroller.Reset(tall.wnd);
    tall.scroller.SetRanges(tall.wnd);
    EXPECT_EQ(tall.scroller.GetRange(SB_VERT), 0) << "large enough again: nothing to scroll";
    EXPECT_EQ(tall.scroller.GetPos(), CPoint(0, 0));
}

TEST(MaskScroller, AMaskThatFitsHidesTheBarAndShowsItsGrip)
{
    Mask small(600);
    EXPECT_FALSE(small.scroller.FitToWorkArea(small.wnd));
    small.scroller.CreateGrip(small.wnd);
    small.scroller.SetRanges(small.wnd);
    small.scroller.PlaceGrip(small.wnd);
    ASSERT_NE(small.scroller.GetGrip(), nullptr);
    EXPECT_TRUE(small.scroller.GetGrip()->IsWindowVisible());
    CRect grip;
    small.scroller.GetGrip()->GetWindowRect(&grip);
    small.wnd.ScreenToClient(&grip);
    EXPECT_EQ(grip.right, 400);
    EXPECT_EQ(grip.bottom, 600);

    small.wnd.MoveWindow(0, 0, 300, 500);
    small.scroller.SetRanges(small.wnd);
    small.scroller.PlaceGrip(small.wnd);
    EXPECT_FALSE(small.scroller.GetGrip()->IsWindowVisible()) << "while the mask scrolls the grip is hidden";
    EXPECT_EQ(small.scroller.GetRange(SB_HORZ), 100 / CMaskScroller::kStepX);
    EXPECT_EQ(small.scroller.GetRange(SB_VERT), 100 / CMaskScroller::kStepY);
}
