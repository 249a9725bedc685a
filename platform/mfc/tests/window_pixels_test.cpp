// Windows whose pixels another renderer makes (a pixel source) in the pictures of the windows that hold them, and
// overlapping children drawn in their z-order.
#include "platform/mfc/afx.h"
#include "platform/mfc/window_render.h"
#include "testing/desktop/png_pixels.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr COLORREF kSourceRed = RGB(200, 20, 10);
constexpr COLORREF kSourceGreen = RGB(10, 180, 30);

// BGRX pixels of one colour.
std::vector<unsigned char> SolidPixels(COLORREF colour, int width, int height)
{
    std::vector<unsigned char> pixels;
    for (int i = 0; i < width * height; ++i)
    {
        pixels.insert(pixels.end(), {GetBValue(colour), GetGValue(colour), GetRValue(colour), 0});
    }
    return pixels;
}

AfxPixelSource PixelSourceOf(const std::vector<unsigned char>& pixels, int width, int height)
{
    return [&pixels, width, height](AfxWindowPixels& shown)
    {
        shown = AfxWindowPixels{pixels.data(), width, height, width * 4};
        return true;
    };
}

COLORREF PictureColourAt(CWnd& window, int x, int y)
{
    cairo_surface_t* picture = AfxRenderWindow(&window, false);
    const COLORREF colour = TestSupport::SurfacePixel(picture, x, y);
    cairo_surface_destroy(picture);
    return colour;
}

class WindowPixels : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mParent.CreateEx(0, AfxDefaultWndClass(), "parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100),
                                     nullptr, 0));
    }
    void TearDown() override { mParent.DestroyWindow(); }
    CWnd mParent;
};

// The source's pixels show in the window's place, cut to the window's size; without the source the window shows as
// the layer draws it.
TEST_F(WindowPixels, AWindowShowsWhatItsSourceGivesInItsPlace)
{
    CWnd child;
    ASSERT_TRUE(child.CreateEx(0, AfxDefaultWndClass(), "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 40, 25), &mParent, 1));
    const std::vector<unsigned char> red = SolidPixels(kSourceRed, 60, 30);
    AfxSetWindowPixelSource(child.GetSafeHwnd(), PixelSourceOf(red, 60, 30));
    EXPECT_EQ(PictureColourAt(mParent, 10, 10), kSourceRed);
    EXPECT_EQ(PictureColourAt(mParent, 39, 24), kSourceRed);
    EXPECT_NE(PictureColourAt(mParent, 45, 12), kSourceRed) << "beyond the window's right edge";
    EXPECT_NE(PictureColourAt(mParent, 20, 27), kSourceRed) << "below the window";
    AfxSetWindowPixelSource(child.GetSafeHwnd(), nullptr);
    EXPECT_NE(PictureColourAt(mParent, 20, 15), kSourceRed);
    child.DestroyWindow();
}

// Where two children overlap, the one above shows.
TEST_F(WindowPixels, TheChildAboveItsSiblingShowsWhereTheyOverlap)
{
    CWnd first;
    CWnd second;
    ASSERT_TRUE(first.CreateEx(0, AfxDefaultWndClass(), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 60), &mParent, 1));
    ASSERT_TRUE(
        second.CreateEx(0, AfxDefaultWndClass(), "", WS_CHILD | WS_VISIBLE, CRect(30, 30, 90, 90), &mParent, 2));
    const std::vector<unsigned char> red = SolidPixels(kSourceRed, 60, 60);
    const std::vector<unsigned char> green = SolidPixels(kSourceGreen, 60, 60);
    AfxSetWindowPixelSource(first.GetSafeHwnd(), PixelSourceOf(red, 60, 60));
    AfxSetWindowPixelSource(second.GetSafeHwnd(), PixelSourceOf(green, 60, 60));
    for (CWnd* top : {&first, &second, &first})
    {
        ::SetWindowPos(top->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        EXPECT_EQ(PictureColourAt(mParent, 45, 45), top == &first ? kSourceRed : kSourceGreen);
        EXPECT_EQ(PictureColourAt(mParent, 10, 10), kSourceRed);
        EXPECT_EQ(PictureColourAt(mParent, 80, 80), kSourceGreen);
    }
    AfxSetWindowPixelSource(first.GetSafeHwnd(), nullptr);
    AfxSetWindowPixelSource(second.GetSafeHwnd(), nullptr);
    first.DestroyWindow();
    second.DestroyWindow();
}
} // namespace
