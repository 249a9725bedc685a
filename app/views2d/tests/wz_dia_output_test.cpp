// What the path-time diagram shows: its picture, its printed page (PDF read back with poppler) and its DXF export
// (read back with ezdxf).
#include "wz_dia_fixture.h"

#include "app/views2d/wz_ampel.h"
#include "app/views2d/wz_axis.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/d2d_print_preview_dlg.h"
#include "platform/kesmv/mv_curve.h"
#include "platform/mfc/questions.h"
#include "platform/win32/win_system.h"
#include "testing/desktop/font_caches.h"
#include "testing/desktop/png_pixels.h"
#include "testing/temporary_folder.h"

#include <cairo.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace DiaTest;

// The output of a command (stdout), or empty when it cannot run.
std::string RunCommand(const std::string& command)
{
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
    {
        return out;
    }
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe.get()))
    {
        out.append(buffer.data(), n);
    }
    return out;
}

class DiaOutput : public DiaFixture
{
protected:
    // Two vehicles drawn to the right, the second shifted by 10 m and 0.5 s; the range 0 to 84 m and 0 to 6.8 s.
    void SetUp() override
    {
        GiveTwoPhases(0);
        GiveTwoPhases(1);
        mData.UPa(1).mWegOffset = 10.0;
        mData.UPa(1).mZeitOffset = 0.5;
        mData.mAmpelSchalter[0] = 1;
        mData.mAmpelBezugsZeit[0] = 2.0;
        Open(CWZDiaView::kWegZeit);
        mView->SetAutoScale(false);
        mView->GetAxes()->CalcBestSteps(CDRect{0.0, 0.0, 84.0, 6.8}, 0.0);
    }

    // Device pixel of a data point: the axes fill 8 to 92 % of the width and 22 to 90 % of the height.
    static CPoint DataToPixel(double s, double t)
    {
        const double x = kWidth * (0.08 + 0.84 * s / 84.0);
        const double y = kHeight * (1.0 - (0.22 + 0.68 * t / 6.8));
        return CPoint(static_cast<int>(x), static_cast<int>(y));
    }

    TestSupport::TemporaryFolder mFolder;
};

TEST_F(DiaOutput, PictureShowsCurvesInVehicleColoursInsideTheAxes)
{
    const char* keep = std::getenv("KES_DIA_PNG");
    const std::string file = keep ? std::string(keep) : mFolder.Path("diagram.png");
    ASSERT_TRUE(mView->SaveRenderTargetAsPng(file.c_str()));
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    struct Row
    {
        const char* what;
        double s, t;
        COLORREF colour;
    };
    // Vehicle 1 at 1 s is 12 m along; vehicle 2 at 2.5 s (2 s of its data) 10 + 26 m along.
    const Row rows[] = {
        {"vehicle 1 at its phase boundary", 12.0, 1.0, mData.GetColor(KES_COLOR_FZG_FIRST)},
        {"vehicle 1 at 2 s", 26.0, 2.0, mData.GetColor(KES_COLOR_FZG_FIRST)},
        {"vehicle 2 at 2.5 s", 36.0, 2.5, mData.GetColor(KES_COLOR_FZG_FIRST + 1)},
        {"empty diagram area", 70.0, 1.3, RGB(255, 255, 255)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        const CPoint p = DataToPixel(row.s, row.t);
        bool found = false;
        // The line is a pixel or two wide: one of the neighbouring pixels has the colour.
        for (int dx = -2; dx <= 2 && !found; ++dx)
        {
            for (int dy = -2; dy <= 2 && !found; ++dy)
            {
                // Lines are drawn antialiased: a pixel near the colour (closer than to white) counts.
                const COLORREF c = TestSupport::SurfacePixel(png, p.x + dx, p.y + dy);
                const int dr = GetRValue(c) - GetRValue(row.colour);
                const int dg = GetGValue(c) - GetGValue(row.colour);
                const int db = GetBValue(c) - GetBValue(row.colour);
                found = dr * dr + dg * dg + db * db < 3 * 60 * 60;
            }
        }
        EXPECT_TRUE(found) << "at " << p.x << ", " << p.y;
    }
    EXPECT_EQ(TestSupport::SurfacePixel(png, DataToPixel(90.0, 3.0).x, DataToPixel(90.0, 3.0).y), RGB(255, 255, 255))
        << "a curve beyond the range is clipped at the axes";
    cairo_surface_destroy(png);
}

// Only vehicles with path-time data carry a number at the start of their curve: the empty curves of the other 14
// vehicles, which are shown by default, draw no numbers piled up in black at the zero point.
TEST_F(DiaOutput, OnlyVehiclesWithDataDrawTheirNumbers)
{
    // A range with the zero point in the middle of the axes, where vehicle 1's curve and number start.
    mView->GetAxes()->CalcBestSteps(CDRect{-42.0, -3.4, 42.0, 3.4}, 0.0);
    const char* keep = std::getenv("KES_DIA_NUMBERS_PNG");
    const std::string file = keep ? std::string(keep) : mFolder.Path("numbers.png");
    ASSERT_TRUE(mView->SaveRenderTargetAsPng(file.c_str()));
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    const int x0 = static_cast<int>(kWidth * 0.5);
    const int y0 = static_cast<int>(kHeight * (1.0 - 0.56));
    int dark = 0;
    for (int dx = -25; dx <= 25; ++dx)
    {
        for (int dy = -25; dy <= 25; ++dy)
        {
            const COLORREF c = TestSupport::SurfacePixel(png, x0 + dx, y0 + dy);
            dark += GetRValue(c) < 90 && GetGValue(c) < 90 && GetBValue(c) < 90 ? 1 : 0;
        }
    }
    cairo_surface_destroy(png);
    EXPECT_EQ(dark, 0) << "black numbers around the zero point " << x0 << ", " << y0;
    const CMvList& list = mLists[CWZDiaView::kWegZeit];
    for (int n = 0; n < CWZDiaView::kFzg; ++n)
    {
        SCOPED_TRACE(n);
        const CMvObject* number = list.FindByObjId(CWZDiaView::GetFzgNrObjId(n));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->IsVisible(), n < 2);
    }
}

TEST_F(DiaOutput, PrintedPageCarriesTheAxisLegendsAndTheHeader)
{
    const std::string pdf = mFolder.Path("diagram.pdf");
    EXPECT_FALSE(mView->D2DPrint(pdf.c_str())) << "the page is printed from its preview";
    CD2DPrintPreviewDlg preview(mView.get());
    ASSERT_TRUE(mView->D2DPrint(pdf.c_str()));
    const std::string text = RunCommand("pdftotext -layout '" + pdf + "' -");
    if (text.empty())
    {
        GTEST_SKIP() << "pdftotext is not installed (scripts/install-deps.sh)";
    }
    EXPECT_NE(text.find("WEG [m]"), std::string::npos);
    EXPECT_NE(text.find("ZEIT [s]"), std::string::npos) << text;
    EXPECT_NE(text.find("WEG - ZEIT - DIAGRAMM"), std::string::npos) << "the title as the page header";
    RunCommand("pdftoppm -png -r 40 -singlefile '" + pdf + "' '" + mFolder.Path("page") + "'");
    cairo_surface_t* page = cairo_image_surface_create_from_png(mFolder.Path("page.png").c_str());
    ASSERT_EQ(cairo_surface_status(page), CAIRO_STATUS_SUCCESS);
    EXPECT_GT(cairo_image_surface_get_width(page), cairo_image_surface_get_height(page)) << "landscape";
    cairo_surface_destroy(page);
}

// At the default print margin (5 % of the page's height) the page frame stands 29.75 points inside the edge: the
// diagram is drawn inside it, its traffic-light columns and its vehicle legend's second row as well. At 60 dots per
// inch the 842 x 595 point page is 702 x 496 pixels and the frame 25 pixels inside.
TEST_F(DiaOutput, ThePrintedDiagramStaysInsideThePageFrame)
{
    const std::string pdf = mFolder.Path("framed.pdf");
    CD2DPrintPreviewDlg preview(mView.get());
    ASSERT_TRUE(mView->D2DPrint(pdf.c_str()));
    RunCommand("pdftoppm -png -r 60 -singlefile '" + pdf + "' '" + mFolder.Path("framed") + "'");
    cairo_surface_t* page = cairo_image_surface_create_from_png(mFolder.Path("framed.png").c_str());
    if (cairo_surface_status(page) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(page);
        GTEST_SKIP() << "pdftoppm is not installed (scripts/install-deps.sh)";
    }
    const int w = cairo_image_surface_get_width(page);
    const int h = cairo_image_surface_get_height(page);
    ASSERT_EQ(w, 702);
    ASSERT_EQ(h, 496);
    const auto marks = [&](int x0, int y0, int x1, int y1)
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
        {
            for (int x = x0; x < x1; ++x)
            {
                const COLORREF c = TestSupport::SurfacePixel(page, x, y);
                n += GetRValue(c) < 200 || GetGValue(c) < 200 || GetBValue(c) < 200 ? 1 : 0;
            }
        }
        return n;
    };
    EXPECT_EQ(marks(0, 0, 22, h), 0) << "nothing left of the frame";
    EXPECT_EQ(marks(w - 22, 0, w, h), 0) << "nothing right of the frame";
    EXPECT_EQ(marks(0, h - 22, w, h), 0) << "nothing below the frame";
    EXPECT_GT(marks(26, 60, 60, 400), 100) << "the traffic light inside the frame";
    cairo_surface_destroy(page);
}

TEST_F(DiaOutput, PrintRefusesWithoutItsPage)
{
    CWZDiaView bare;
    CD2DPrintPreviewDlg preview(&bare);
    EXPECT_FALSE(bare.D2DPrint(mFolder.Path("none.pdf").c_str())) << "a view without grid prints nothing";
}

// Rows of the preview page between top and bottom that hold dark ink.
int InkRows(cairo_surface_t* page, int top, int bottom)
{
    int rows = 0;
    for (int y = top; y < bottom; ++y)
    {
        for (int x = 0; x < cairo_image_surface_get_width(page); ++x)
        {
            if (GetGValue(TestSupport::SurfacePixel(page, x, y)) < 128)
            {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

std::vector<unsigned char> BytesOf(cairo_surface_t* page)
{
    const unsigned char* bytes = cairo_image_surface_get_data(page);
    return {bytes, bytes + cairo_image_surface_get_stride(page) * cairo_image_surface_get_height(page)};
}

TEST_F(DiaOutput, PreviewShowsThePrintedPageWithItsHeader)
{
    {
        CD2DPrintPreviewDlg preview(mView.get());
        EXPECT_EQ(mView->GetDruckDialog(), &preview);
        EXPECT_TRUE(mView->IsPrintPreview());
        cairo_surface_t* page = preview.GetPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(cairo_image_surface_get_width(page), 1123) << "A4 landscape at 96 pixels per inch";
        EXPECT_EQ(cairo_image_surface_get_height(page), 793);
        const std::string file = testing::TempDir() + "wz_dia_preview.png";
        EXPECT_TRUE(preview.SavePageAsPng(file.c_str()));
        // The header stands above the page frame, which runs at the print margin of the shorter side.
        const int margin = static_cast<int>(793 * KesCfg.mDiagrammDruckRand / 100.0);
        const int small = InkRows(page, 0, margin - 2);
        EXPECT_GT(small, 0) << "the title as the page header";
        // Below the page frame only the title block's labels remain: its frame is not drawn in the preview.
        for (int y = 760; y < 793; ++y)
        {
            int dark = 0;
            for (int x = 0; x < 1123; ++x)
            {
                dark += GetGValue(TestSupport::SurfacePixel(page, x, y)) < 128 ? 1 : 0;
            }
            EXPECT_LT(dark, 300) << "a long line at row " << y;
        }
        preview.SetTitleFontSize(preview.GetTitleFontSize() / 2);
        preview.Ansehen();
        EXPECT_LT(InkRows(preview.GetPage(), 0, margin - 2), small) << "the preview's title size sets the header";
    }
    EXPECT_EQ(mView->GetDruckDialog(), nullptr) << "closing the preview leaves the view";
    EXPECT_FALSE(mView->IsPrintPreview());
}

TEST_F(DiaOutput, PanningAndFittingInThePreviewDrawTheNewPage)
{
    CD2DPrintPreviewDlg preview(mView.get());
    const std::vector<unsigned char> before = BytesOf(preview.GetPage());
    const CDRect range = mView->GetAxes()->GetRange();
    mView->BeginPan(CPoint(100, 100));
    mView->Pan_D2D_Print_Preview(CPoint(-40, 0));
    mView->EndPan(CPoint(60, 100));
    EXPECT_GT(mView->GetAxes()->GetRange().left, range.left) << "dragging to the left shows later distances";
    const std::vector<unsigned char> panned = BytesOf(preview.GetPage());
    EXPECT_NE(panned, before) << "the preview drew the moved range";

    mData.UPa(1).mWegOffset = 40.0;
    mView->GlobalUPaChanged(1);
    preview.Ansehen();
    const std::vector<unsigned char> moved = BytesOf(preview.GetPage());
    mView->SetAutoScale(true);
    mView->RepaintData(0, 0);
    EXPECT_NE(BytesOf(preview.GetPage()), moved) << "fitting the range to the curves draws the preview again";
}

TEST_F(DiaOutput, TheDxfCommandReportsAFileItCannotWrite)
{
    KesWin32::TakeMessageBoxes();
    CAfxQuestions::Get().PushFileAnswer(mFolder.Path("saved.dxf").c_str());
    mView->OnDxfSave();
    EXPECT_TRUE(std::filesystem::exists(mFolder.Path("saved.dxf")));
    EXPECT_TRUE(KesWin32::TakeMessageBoxes().empty()) << "a written file is not reported";

    mFolder.MakeFolder("taken.dxf");
    const std::string refused[] = {
        mFolder.Path("missing/diagram.dxf"), // a folder that does not exist
        mFolder.Path("taken.dxf"),           // a folder in place of the file
    };
    for (const std::string& path : refused)
    {
        CAfxQuestions::Get().PushFileAnswer(path.c_str());
        mView->OnDxfSave();
        const std::vector<KesWin32::MessageBoxRecord> boxes = KesWin32::TakeMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u) << path;
        EXPECT_EQ(boxes[0].text, "Die Datei\n" + path + "\nkann nicht geschrieben werden.");
        EXPECT_EQ(boxes[0].type, UINT(MB_OK | MB_ICONERROR));
        EXPECT_TRUE(mView->GetSelection().empty()) << "the selection is empty again";
    }
}

TEST_F(DiaOutput, DxfExportHoldsAxesAndCurvesButNoLights)
{
    const std::string dxf = mFolder.Path("diagram.dxf");
    ASSERT_TRUE(mView->ExportDxf(dxf.c_str()));
    EXPECT_TRUE(mView->GetSelection().empty()) << "the selection is empty again";
    const std::string script = "import ezdxf, collections\n"
                               "doc = ezdxf.readfile('" +
                               dxf +
                               "')\n"
                               "c = collections.Counter(e.dxf.layer for e in doc.modelspace())\n"
                               "print(' '.join('%s=%d' % (k, v) for k, v in sorted(c.items())))\n"
                               "print('TEXT', ' | '.join(e.dxf.text for e in doc.modelspace().query('TEXT')))\n";
    const std::string out = RunCommand("/usr/bin/python3 -c \"" + script + "\" 2>&1");
    if (out.find("No module named") != std::string::npos || out.empty())
    {
        GTEST_SKIP() << "python3-ezdxf is not installed (scripts/install-deps.sh)";
    }
    EXPECT_NE(out.find("Curve="), std::string::npos) << out;
    EXPECT_NE(out.find("Achsen="), std::string::npos) << out;
    EXPECT_EQ(out.find("Ampel"), std::string::npos) << "traffic lights are left out: " << out;
    EXPECT_NE(out.find("WEG [m]"), std::string::npos) << out;
}
} // namespace
