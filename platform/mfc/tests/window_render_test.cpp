#include "platform/mfc/afx.h"
#include "platform/mfc/window_render.h"
#include "testing/case_table.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>

namespace
{
constexpr COLORREF kPainted = RGB(30, 60, 200);
constexpr COLORREF kEdgeGrey = RGB(122, 122, 122); // the edge of the desktop's frames and boxes

// A window that paints its whole client area in one colour, as a dialog paints its pictures under its controls.
class CPaintedParent : public CWnd
{
public:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message != WM_PAINT)
        {
            return CWnd::OnWndMsg(message, wParam, lParam, pResult);
        }
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, kPainted);
        if (pResult)
        {
            *pResult = 0;
        }
        return TRUE;
    }
};

COLORREF RenderedPixel(cairo_surface_t* picture, int x, int y)
{
    const unsigned char* data = cairo_image_surface_get_data(picture);
    const auto v = *reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(picture) + x * 4);
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}
} // namespace

// A group box draws its frame and its caption only: the parent's painting shows inside it and in the gap that the
// caption leaves in the top edge; a box without a caption has no gap.
TEST(WindowRender, GroupBoxesLeaveTheirInsideToTheParentsPainting)
{
    CPaintedParent parent;
    ASSERT_TRUE(
        parent.CreateEx(0, AfxDefaultWndClass(), "parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 240, 120), nullptr, 0));
    CButton captioned;
    CButton plain;
    ASSERT_TRUE(captioned.Create("Group", WS_VISIBLE | BS_GROUPBOX, CRect(10, 10, 110, 110), &parent, 10));
    ASSERT_TRUE(plain.Create("", WS_VISIBLE | BS_GROUPBOX, CRect(130, 10, 230, 110), &parent, 11));
    cairo_surface_t* picture = AfxRenderWindow(&parent, false);
    ASSERT_NE(picture, nullptr);
    struct Case
    {
        const char* what;
        int x, y;
        COLORREF expected;
    };
    // Each box's frame runs 7 pixels below its top, under the middle of the caption line.
    const Case cases[] = {
        {"inside the captioned box", 60, 60, kPainted},
        {"inside the box without caption", 180, 60, kPainted},
        {"left edge", 10, 60, kEdgeGrey},
        {"bottom edge", 60, 109, kEdgeGrey},
        {"top edge in the gap before the caption's text", 17, 17, kPainted},
        {"top edge past the caption", 100, 17, kEdgeGrey},
        {"top edge of the box without caption", 137, 17, kEdgeGrey},
    };
    TestSupport::ForEachCase(cases, [&](const Case& c) { EXPECT_EQ(RenderedPixel(picture, c.x, c.y), c.expected); });
    cairo_surface_destroy(picture);
    parent.DestroyWindow();
}
