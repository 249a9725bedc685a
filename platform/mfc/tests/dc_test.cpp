#include "platform/mfc/dc.h"

#include "testing/desktop/font_caches.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct MemoryDC
{
    MemoryDC(int width, int height)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        dc.SelectObject(&bitmap);
    }
    CDC dc;
    CBitmap bitmap;
};
} // namespace

TEST(CDC, MappingModesScaleAndFlipAsTheirUnitsSay)
{
    // 96 device pixels per inch: one inch in each mode's units maps to 96 pixels, y up except MM_TEXT.
    struct Case
    {
        int mode;
        int unitsPerInch;
        int ySign;
    };
    const Case cases[] = {{MM_TEXT, 96, 1},        {MM_LOMETRIC, 254, -1},   {MM_HIMETRIC, 2540, -1},
                          {MM_LOENGLISH, 100, -1}, {MM_HIENGLISH, 1000, -1}, {MM_TWIPS, 1440, -1}};
    for (const Case& c : cases)
    {
        MemoryDC m(10, 10);
        m.dc.SetMapMode(c.mode);
        CPoint p(c.unitsPerInch, c.unitsPerInch);
        m.dc.LPtoDP(&p);
        EXPECT_EQ(p, CPoint(96, 96 * c.ySign)) << c.mode;
        m.dc.DPtoLP(&p);
        EXPECT_EQ(p, CPoint(c.unitsPerInch, c.unitsPerInch)) << c.mode;
    }
}

TEST(CDC, OriginsAndExtentsCompose)
{
    MemoryDC m(10, 10);
    m.dc.SetMapMode(MM_ANISOTROPIC);
    m.dc.SetWindowOrg(100, 100);
    m.dc.SetWindowExt(1000, 1000);
    m.dc.SetViewportOrg(5, 5);
    m.dc.SetViewportExt(100, -50);
    CPoint p(1100, 1100);
    m.dc.LPtoDP(&p);
    EXPECT_EQ(p, CPoint(105, -45));
    // Isotropic keeps one scale: the larger viewport extent shrinks to the smaller scale.
    m.dc.SetMapMode(MM_ISOTROPIC);
    m.dc.SetWindowExt(100, 100);
    m.dc.SetViewportExt(200, -50);
    EXPECT_EQ(m.dc.GetViewportExt(), CSize(50, -50));
}

TEST(CDC, ShapesFillInsideAndExcludeRightAndBottomEdges)
{
    MemoryDC m(40, 40);
    CBrush green(RGB(0, 255, 0));
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    m.dc.SelectObject(&green);
    m.dc.SelectObject(&red);
    m.dc.Rectangle(5, 5, 15, 15);
    EXPECT_EQ(m.dc.GetPixel(5, 5), RGB(255, 0, 0));   // outline
    EXPECT_EQ(m.dc.GetPixel(14, 14), RGB(255, 0, 0)); // last pixel inside
    EXPECT_EQ(m.dc.GetPixel(10, 10), RGB(0, 255, 0)); // interior
    EXPECT_EQ(m.dc.GetPixel(15, 15), RGB(255, 255, 255));
    m.dc.SelectStockObject(NULL_PEN);
    m.dc.Ellipse(20, 20, 40, 40);
    EXPECT_EQ(m.dc.GetPixel(30, 30), RGB(0, 255, 0));
    EXPECT_EQ(m.dc.GetPixel(20, 20), RGB(255, 255, 255)); // outside the ellipse in the corner
    m.dc.SetPixel(1, 1, RGB(1, 2, 3));
    EXPECT_EQ(m.dc.GetPixel(1, 1), RGB(1, 2, 3));
    EXPECT_EQ(m.dc.GetPixel(40, 0), CLR_INVALID);
}

TEST(CDC, BitBltCopiesAndStretchBltScales)
{
    MemoryDC src(4, 4);
    src.dc.FillSolidRect(0, 0, 2, 2, RGB(10, 20, 30));
    MemoryDC dst(20, 20);
    dst.dc.BitBlt(10, 10, 4, 4, &src.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(dst.dc.GetPixel(11, 11), RGB(10, 20, 30));
    EXPECT_EQ(dst.dc.GetPixel(12, 12), RGB(255, 255, 255));
    dst.dc.StretchBlt(0, 0, 8, 8, &src.dc, 0, 0, 4, 4, SRCCOPY);
    EXPECT_EQ(dst.dc.GetPixel(3, 3), RGB(10, 20, 30));
    EXPECT_EQ(dst.dc.GetPixel(5, 5), RGB(255, 255, 255));
    dst.dc.PatBlt(0, 0, 20, 20, BLACKNESS);
    EXPECT_EQ(dst.dc.GetPixel(19, 19), RGB(0, 0, 0));
}

TEST(CDC, TextMeasuresAndCalcRectDoesNotDraw)
{
    MemoryDC m(200, 100);
    CSize one = m.dc.GetTextExtent("W", 1);
    CSize two = m.dc.GetTextExtent("WW", 2);
    EXPECT_GT(one.cy, 0);
    EXPECT_EQ(two.cx, 2 * one.cx);
    CRect r(10, 10, 10, 10);
    int height = m.dc.DrawText("a\nb", &r, DT_CALCRECT | DT_NOPREFIX);
    EXPECT_EQ(height, 2 * one.cy);
    EXPECT_EQ(r.Height(), height);
    EXPECT_EQ(m.dc.GetPixel(11, 11), RGB(255, 255, 255));
    // Mnemonic ampersands are stripped unless DT_NOPREFIX.
    CRect r2(0, 0, 100, 20);
    m.dc.DrawText("&&A&b", &r2, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(m.dc.GetCalls().back().text, "&Ab");
}

TEST(CDC, SaveAndRestoreBringBackObjectsAndMapping)
{
    MemoryDC m(10, 10);
    CPen pen(PS_DOT, 1, RGB(1, 1, 1));
    int saved = m.dc.SaveDC();
    m.dc.SelectObject(&pen);
    m.dc.SetMapMode(MM_LOMETRIC);
    m.dc.SetTextColor(RGB(9, 9, 9));
    EXPECT_TRUE(m.dc.RestoreDC(saved));
    EXPECT_NE(m.dc.GetCurrentPen(), &pen);
    EXPECT_EQ(m.dc.GetMapMode(), MM_TEXT);
    EXPECT_EQ(m.dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_FALSE(m.dc.RestoreDC(5));
}

TEST(CDC, CallsAreRecordedInLogicalUnits)
{
    MemoryDC m(10, 10);
    m.dc.SetMapMode(MM_LOMETRIC);
    m.dc.MoveTo(0, 0);
    m.dc.LineTo(100, -100);
    POINT tri[3] = {{0, 0}, {10, 0}, {0, 10}};
    m.dc.Polygon(tri, 3);
    const auto& calls = m.dc.GetCalls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[2], (AfxDrawCall{"LineTo", {100, -100}, ""}));
    EXPECT_EQ(calls[3], (AfxDrawCall{"Polygon", {0, 0, 10, 0, 0, 10}, ""}));
}

TEST(CBitmap, CreateBitmapTakesPaddedRows)
{
    // 3 x 1 pixels of 24 bits: 9 bytes padded to 10.
    const BYTE bits[10] = {0x30, 0x20, 0x10, 0xFF, 0, 0, 0, 0xFF, 0, 0};
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(3, 1, 1, 24, bits));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(dc.GetPixel(1, 0), RGB(0, 0, 0xFF));
    EXPECT_EQ(dc.GetPixel(2, 0), RGB(0, 0xFF, 0));
    EXPECT_EQ(bitmap.GetBitmapDimension(), CSize(3, 1));
    EXPECT_FALSE(bitmap.CreateBitmap(0, 1, 1, 24, nullptr));
    EXPECT_FALSE(CBitmap().LoadBitmap(4711));

    // A size no image can hold fails and keeps the bitmap it had.
    const std::vector<BYTE> wide(40000 * 4, 0x80);
    EXPECT_FALSE(bitmap.CreateBitmap(40000, 1, 1, 32, wide.data()));
    EXPECT_FALSE(bitmap.CreateCompatibleBitmap(nullptr, 1, 40000));
    EXPECT_EQ(bitmap.GetBitmapDimension(), CSize(3, 1));
}

TEST(CGdiObject, DetachHandsTheHandleOverAndAttachTakesItBack)
{
    CBitmap first;
    ASSERT_TRUE(first.CreateBitmap(2, 2, 1, 32, nullptr));
    HGDIOBJ handle = first.Detach();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(first.GetSafeHandle(), nullptr);
    EXPECT_FALSE(first.DeleteObject()) << "a detached object deletes nothing";

    CBitmap second;
    EXPECT_FALSE(second.Attach(nullptr));
    ASSERT_TRUE(second.Attach(handle));
    EXPECT_EQ(second.GetBitmapDimension(), CSize(2, 2));
    CBitmap holder;
    ASSERT_TRUE(holder.CreateBitmap(1, 1, 1, 32, nullptr));
    EXPECT_FALSE(holder.Attach(handle)) << "an object that holds a handle takes no other";
    EXPECT_EQ(holder.GetBitmapDimension(), CSize(1, 1));
}
