#include "platform/mfc/afx.h"
#include "platform/mfc/window_render.h"
#include "testing/case_table.h"
#include "testing/desktop/png_pixels.h"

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

constexpr COLORREF kFace = RGB(240, 240, 240); // the system's face colour (COLOR_3DFACE)
constexpr COLORREF kOwnBackground = RGB(200, 40, 40);
constexpr UINT kSquareDialog = 9301;

// A dialog that paints a square at its top left and nothing else, as a dialog paints a diagram beside its controls;
// one of them erases its background itself.
class CSquareDialog : public CDialog
{
public:
    explicit CSquareDialog(bool erasesItself) : CDialog(kSquareDialog), mErasesItself(erasesItself) {}
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_ERASEBKGND && mErasesItself)
        {
            CRect client;
            GetClientRect(&client);
            CDC::FromHandle(reinterpret_cast<HDC>(wParam))->FillSolidRect(&client, kOwnBackground);
            *pResult = 1;
            return TRUE;
        }
        if (message != WM_PAINT)
        {
            return CDialog::OnWndMsg(message, wParam, lParam, pResult);
        }
        CPaintDC dc(this);
        dc.FillSolidRect(10, 10, 20, 20, kPainted);
        *pResult = 0;
        return TRUE;
    }

private:
    bool mErasesItself;
};

// A bar that paints a mark where it is told, as the play bar paints its highlight.
class CMarkBar : public CControlBar
{
public:
    BOOL Create(CWnd* parent) { return CreateBar(parent, WS_VISIBLE, 9302); }
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
    int mMarkX = 10;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message != WM_PAINT)
        {
            return CControlBar::OnWndMsg(message, wParam, lParam, pResult);
        }
        CPaintDC dc(this);
        dc.FillSolidRect(mMarkX, 5, 20, 10, kPainted);
        *pResult = 0;
        return TRUE;
    }
};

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
    TestSupport::ForEachCase(cases, [&](const Case& c)
                             { EXPECT_EQ(TestSupport::SurfacePixel(picture, c.x, c.y), c.expected); });
    cairo_surface_destroy(picture);
    parent.DestroyWindow();
}

// A dialog that paints itself shows the face colour where it paints nothing, also after it was painted again: its
// paint erases with the dialog's class brush. A dialog that erases its background itself keeps its own colour.
TEST(WindowRender, SelfPaintingDialogsShowTheFaceColourWhereTheyPaintNothing)
{
    AfxDlgTemplate square;
    square.rect = CRect(0, 0, 200, 120);
    AfxSetDialogTemplate(kSquareDialog, square);
    struct Case
    {
        const char* what;
        bool erasesItself;
        COLORREF background;
    };
    const Case cases[] = {
        {"erased by the class brush", false, kFace},
        {"erased by the dialog itself", true, kOwnBackground},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 CSquareDialog dialog(c.erasesItself);
                                 ASSERT_TRUE(dialog.Create(kSquareDialog, nullptr));
                                 dialog.ShowWindow(SW_SHOW);
                                 for (const char* paint : {"first paint", "painted again"})
                                 {
                                     SCOPED_TRACE(paint);
                                     dialog.Invalidate();
                                     cairo_surface_t* picture = AfxRenderWindow(&dialog, false);
                                     ASSERT_NE(picture, nullptr);
                                     EXPECT_EQ(TestSupport::SurfacePixel(picture, 15, 15), kPainted);
                                     EXPECT_EQ(TestSupport::SurfacePixel(picture, 100, 60), c.background);
                                     CRect client;
                                     dialog.GetClientRect(&client);
                                     EXPECT_EQ(TestSupport::SurfacePixel(picture, client.right - 1, client.bottom - 1),
                                               c.background);
                                     cairo_surface_destroy(picture);
                                 }
                                 dialog.DestroyWindow();
                             });
}

// A bar erases with the face colour before each paint: a mark it moved leaves nothing at its old place.
TEST(WindowRender, AControlBarErasesWithTheFaceColourBeforeEachPaint)
{
    CWnd parent;
    ASSERT_TRUE(
        parent.CreateEx(0, AfxDefaultWndClass(), "parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 240, 60), nullptr, 0));
    CMarkBar bar;
    ASSERT_TRUE(bar.Create(&parent));
    bar.MoveWindow(0, 0, 200, 20);
    for (const int markX : {10, 100})
    {
        SCOPED_TRACE(markX);
        bar.mMarkX = markX;
        bar.Invalidate();
        cairo_surface_t* picture = AfxRenderWindow(&bar, false);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(TestSupport::SurfacePixel(picture, markX + 5, 10), kPainted);
        EXPECT_EQ(TestSupport::SurfacePixel(picture, markX == 10 ? 105 : 15, 10), kFace) << "the mark's other place";
        cairo_surface_destroy(picture);
    }
    bar.DestroyWindow();
    parent.DestroyWindow();
}
