#include "platform/basilo/color_btn.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/window_render.h"
#include "testing/desktop/font_caches.h"
#include "testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <vector>

namespace
{
constexpr UINT kDialogId = 4712;
constexpr UINT kPalette = 1001;
constexpr UINT kWell = 1002;
constexpr UINT kPlain = 1003;

// The colour (0x00BBGGRR) of the picture of `dialog` at the centre of its control `control`.
COLORREF PixelAt(const std::string& png, CWnd& dialog, CWnd& control)
{
    CRect r;
    control.GetWindowRect(&r);
    dialog.ScreenToClient(&r);
    CRect client;
    dialog.GetClientRect(&client);
    cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
    COLORREF color = 0xFFFFFFFF;
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_flush(image);
        // The picture adds the caption bar above the client area.
        const int x = r.CenterPoint().x;
        const int y = r.CenterPoint().y + cairo_image_surface_get_height(image) - client.Height();
        const auto* row = cairo_image_surface_get_data(image) + y * cairo_image_surface_get_stride(image);
        const uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
        color = RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
    }
    cairo_surface_destroy(image);
    return color;
}

// Keeps the ids of the buttons clicked.
class ClickDialog : public CDialog
{
public:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (HIWORD(wParam) == BN_CLICKED)
        {
            mClicked.push_back(LOWORD(wParam));
        }
        return CDialog::OnCommand(wParam, lParam);
    }
    std::vector<UINT> mClicked;
};

class ColorBtnTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AfxDlgTemplate dlg;
        dlg.strCaption = "Farben";
        dlg.items.push_back({kPalette, "Button", WS_CHILD | WS_VISIBLE, "P", CRect(10, 10, 40, 40)});
        dlg.items.push_back({kWell, "Button", WS_CHILD | WS_VISIBLE, "W", CRect(50, 10, 110, 40)});
        dlg.items.push_back({kPlain, "Button", WS_CHILD | WS_VISIBLE, "OK", CRect(120, 10, 180, 40)});
        AfxSetDialogTemplate(kDialogId, dlg);
        ASSERT_TRUE(mDialog.Create(kDialogId, nullptr));
        mDialog.ShowWindow(SW_SHOW);
    }
    void TearDown() override { mDialog.DestroyWindow(); }

    ClickDialog mDialog;
    TestSupport::TemporaryFolder mFolder;
};

TEST_F(ColorBtnTest, ShowsItsColourAndAPaletteEntryAndStillClicks)
{
    KesCfg.mPalette[3] = RGB(0, 160, 40);
    CColorBtn palette;
    CColorBtn well;
    ASSERT_TRUE(palette.Create(&mDialog, kPalette, RGB(200, 30, 30)));
    ASSERT_TRUE(well.Create(&mDialog, kWell, CColorBtn::kNoColor));
    EXPECT_FALSE(well.Create(&mDialog, kWell, 0)) << "a button is taken over once";
    CColorBtn missing;
    EXPECT_FALSE(missing.Create(&mDialog, 4711, 0));

    well.SetIndex(3);
    EXPECT_EQ(well.GetColor(), RGB(0, 160, 40));
    EXPECT_EQ(well.GetIndex(), 3);
    well.SetIndex(CKesCfg::kPalette);
    EXPECT_EQ(well.GetColor(), RGB(0, 160, 40)) << "an index beyond the palette changes nothing";

    const std::string png = mFolder.Path("color_buttons.png");
    ASSERT_TRUE(AfxRenderWindowToPng(&mDialog, png.c_str()));
    EXPECT_EQ(PixelAt(png, mDialog, palette), RGB(200, 30, 30));
    EXPECT_EQ(PixelAt(png, mDialog, well), RGB(0, 160, 40));

    palette.SendMessage(BM_CLICK);
    EXPECT_EQ(mDialog.mClicked, std::vector<UINT>{kPalette});
    palette.EnableWindow(FALSE);
    ASSERT_TRUE(AfxRenderWindowToPng(&mDialog, png.c_str()));
    EXPECT_EQ(PixelAt(png, mDialog, palette), RGB(192, 192, 192)) << "a disabled button greys its colour";
}
} // namespace
