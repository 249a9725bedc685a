// What the movie view adds around its scene on a printed page and in exported pictures: nothing on the screen, the
// page frame and title block in the preview, the floating windows in pictures.
#include "movie_fixture.h"

#include "app/ids/kes_ids.h"
#include "app/views2d/koord_sicht_wi_dlg.h"
#include "platform/basilo/koord_dlg.h"
#include "platform/kesmv/mv_prt_opt_dlg.h"
#include "testing/scoped_environment.h"
#include "testing/temporary_folder.h"

#include <cairo.h>

#include <string>
#include <unistd.h>

namespace
{
using namespace MovieTest;

TEST(MoviePage, LegendCellsStayInsideTheLegend)
{
    const CMovieView::PageBox area{100, 10, 500, 90};
    const struct
    {
        const char* what;
        int shown;
        int layout;
        int columns;
        int rows;
    } rows[] = {
        {"no vehicle: no legend", 0, 1, 0, 0},
        {"five in four rows: two columns", 5, 1, 2, 4},
        {"five in two rows: three columns", 5, 2, 3, 2},
        {"sixteen in four rows", 16, 0, 4, 4},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        const auto cells = CMovieView::LegendLayout(row.shown, row.layout, area, 4.0);
        ASSERT_EQ(static_cast<int>(cells.size()), row.shown);
        for (const auto& cell : cells)
        {
            EXPECT_GE(cell.left, area.left);
            EXPECT_LE(cell.right, area.right + 1e-9) << "never into the notes beside the legend";
            EXPECT_GE(cell.top, area.top);
            EXPECT_LE(cell.bottom, area.bottom + 1e-9);
        }
        if (row.shown > 0)
        {
            EXPECT_NEAR(cells[0].right - cells[0].left + 4.0, area.Width() / row.columns, 1e-9);
            EXPECT_NEAR(cells[0].bottom - cells[0].top, area.Height() / row.rows, 1e-9);
            EXPECT_EQ(cells[1].left, cells[0].left) << "a column is filled row by row";
            EXPECT_NEAR(cells[0].bottom, area.bottom, 1e-9) << "from the bottom row up";
            EXPECT_NEAR(cells[1].bottom, cells[0].top, 1e-9);
        }
    }
}

// The printed scale is the one the page is printed at, as the print-scale dialog set it.
TEST(MoviePage, ScaleLine)
{
    const struct
    {
        const char* what;
        double scale;
        const char* text;
    } rows[] = {
        {"enlarged", 2.5, "Ma\xC3\x9Fstab\n3 : 1"},
        {"1:250", 0.004, "Ma\xC3\x9Fstab\n1 : 250"},
        {"1:200 from the dialog", 1.0 / 200.0, "Ma\xC3\x9Fstab\n1 : 200"},
        {"one to one", 1.0, "Ma\xC3\x9Fstab\n1 : 1"},
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(std::string(CMovieView::MassstabZeile(row.scale)), row.text) << row.what;
    }
}

class MoviePrint : public MovieProgram
{
protected:
    void SetUp() override
    {
        MovieProgram::SetUp();
        OpenCrossingRuns(
            [](CKesData& data)
            {
                data.KfzDat(0).mName = "Pkw";
                data.KfzDat(1).mName = "Lkw";
            },
            false);
        mView->GetFzg(0)->GetPaintAttr().SetFgRGBColor(RGB(200, 0, 0));
        mView->GetFzg(1)->GetPaintAttr().SetFgRGBColor(RGB(0, 0, 200));
        mOptions.SetDruckFeldGutachten("Gutachten 42");
        mOptions.SetDruckNotizen("Notiz");
        mView->SetPrtOptDlg(&mOptions);
        KesCfg.mDruckRandFarbe = RGB(224, 232, 240);
        KesCfg.mDruckRahmenFarbe = RGB(0, 0, 0);
        KesCfg.mDruckRand = 5.0;
    }
    void TearDown() override
    {
        mView->SetPrtOptDlg(nullptr);
        MovieProgram::TearDown();
    }
    struct Picture
    {
        cairo_surface_t* png = nullptr;
        ~Picture() { cairo_surface_destroy(png); }
        COLORREF At(int x, int y) const
        {
            const auto v = *reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(png) +
                                                              y * cairo_image_surface_get_stride(png) + x * 4);
            return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
        }
        // Pixels of colour c in the rectangle (with `other`, pixels of any other colour).
        int Count(int x0, int y0, int x1, int y1, COLORREF c, bool other = false) const
        {
            int n = 0;
            for (int y = y0; y < y1; ++y)
            {
                for (int x = x0; x < x1; ++x)
                {
                    n += (At(x, y) == c) != other ? 1 : 0;
                }
            }
            return n;
        }
    };
    std::string File(const char* what) const
    {
        return testing::TempDir() + "movie_page_" + what + "_" + std::to_string(::getpid()) + ".png";
    }
    // Opens the view-angle evaluation, takes a picture of the view and checks that the evaluation is pasted in above
    // the vehicles, where nothing of the scene is drawn: its picture fills a good part of the upper third. Returns
    // the colour of the picture's corner.
    COLORREF PictureWithTheViewAngleEvaluation()
    {
        mView->SendMessage(WM_COMMAND, ID_MV_VIEWANGLE);
        EXPECT_TRUE(CKoordSichtWiDlg::IsOpen());
        // The dialog opens in the middle of the main window; the person moves it to the view's top left corner.
        if (CKoordSichtWiDlg::IsOpen())
        {
            CRect view;
            mView->GetWindowRect(&view);
            CKoordSichtWiDlg::GetInstance()->SetWindowPos(nullptr, view.left, view.top, 0, 0,
                                                          SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        const std::string file = File("bitmap");
        EXPECT_TRUE(mView->SaveRenderTargetAsPng(file.c_str()));
        Picture picture{cairo_image_surface_create_from_png(file.c_str())};
        ::unlink(file.c_str());
        const int w = cairo_image_surface_get_width(picture.png);
        const int h = cairo_image_surface_get_height(picture.png);
        EXPECT_GT(picture.Count(0, 0, w, h / 3, RGB(255, 255, 255), true), w * h / 30) << "the pasted dialog";
        if (CKoordSichtWiDlg::IsOpen())
        {
            CKoordSichtWiDlg::GetInstance()->DestroyWindow();
        }
        return picture.At(2, 2);
    }
    CMvPrtOptDlg mOptions;
};

TEST_F(MoviePrint, PreviewHasFrameMarginsTitleStripsAndLegend)
{
    const std::string file = File("preview");
    ASSERT_TRUE(mView->SavePrintPreviewAsPng(file.c_str(), 1000, 750));
    Picture page{cairo_image_surface_create_from_png(file.c_str())};
    ::unlink(file.c_str());
    const COLORREF margin = RGB(224, 232, 240);
    // Frame at 5 % of the page: x 50 to 950, y 37 to 712.
    EXPECT_EQ(page.At(10, 10), margin) << "the margin outside the frame";
    EXPECT_EQ(page.At(990, 740), margin);
    EXPECT_EQ(page.At(50, 300), RGB(0, 0, 0)) << "the frame's left edge";
    // Title strips of a fifteenth of the frame's height (45 pixels) at its top and bottom, in the margin colour.
    EXPECT_EQ(page.At(60, 700), margin) << "the bottom strip, left of its texts";
    EXPECT_EQ(page.At(500, 300), RGB(255, 255, 255)) << "the scene between the strips";
    // The legend of the two vehicles in their colours, in the top strip left of the notes and the scale cell.
    EXPECT_GT(page.Count(60, 38, 700, 82, RGB(200, 0, 0)), 10);
    EXPECT_GT(page.Count(60, 38, 700, 82, RGB(0, 0, 200)), 10);
    // The report number at the right of the bottom strip.
    EXPECT_GT(page.Count(700, 668, 930, 711, RGB(0, 0, 0)), 10);
}

TEST_F(MoviePrint, ScreenShowsNothingExtraAndPicturesOnlyTheFloatingWindows)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 640, 480);
    cairo_t* cr = cairo_create(surface);
    mView->SetClientSize(640, 480);
    mView->Render(cr);
    cairo_destroy(cr);
    Picture screen{surface};
    EXPECT_EQ(screen.At(5, 5), RGB(255, 255, 255)) << "no margin on the screen";

    // A picture of the view with the view-angle evaluation open: the evaluation is pasted in, with no frame.
    EXPECT_EQ(PictureWithTheViewAngleEvaluation(), RGB(255, 255, 255)) << "no frame in a picture";
}

// The document's coordinates readout, the time-coordinate window, is pasted into a picture of the view too, where
// it lies over the view and wholly inside the picture: laid over the view's bottom right corner, its face fills
// the picture's bottom right corner.
TEST_F(MoviePrint, PicturesCarryTheCoordinatesReadout)
{
    mView->SendMessage(WM_COMMAND, ID_KOORDINATENANZEIGE);
    CWnd* readout = Data().m_pKoordDlg;
    ASSERT_NE(readout, nullptr);
    CRect view;
    mView->GetWindowRect(&view);
    CRect placed;
    readout->GetWindowRect(&placed);
    readout->SetWindowPos(nullptr, view.right - placed.Width() / 2, view.bottom - placed.Height() / 2, 0, 0,
                          SWP_NOSIZE | SWP_NOZORDER);
    const std::string file = File("readout");
    ASSERT_TRUE(mView->SaveRenderTargetAsPng(file.c_str()));
    Picture picture{cairo_image_surface_create_from_png(file.c_str())};
    ::unlink(file.c_str());
    const int w = cairo_image_surface_get_width(picture.png);
    const int h = cairo_image_surface_get_height(picture.png);
    const COLORREF face = RGB(240, 240, 240);
    EXPECT_GT(picture.Count(w - 40, h - 30, w - 10, h - 10, face), 300) << "the readout's face";
    EXPECT_EQ(picture.Count(w - 9, h - 9, w, h, face), 0) << "inside the picture's margin";
    mView->SendMessage(WM_COMMAND, ID_KOORDINATENANZEIGE);
    EXPECT_EQ(Data().m_pKoordDlg, nullptr);
}

// The floating window's picture does not go through a file of a guessable name in the shared temporary folder:
// whatever stands there (another user's file, a folder) neither takes the picture nor keeps it off the page.
TEST_F(MoviePrint, AFileInTheTemporaryFolderDoesNotKeepTheFloatingWindowOffThePicture)
{
    const TestSupport::TemporaryFolder tmp;
    const TestSupport::ScopedEnvironment tmpdir("TMPDIR", tmp.Path());
    tmp.MakeFolder("kes_paste_" + std::to_string(::getpid()) + ".png");
    PictureWithTheViewAngleEvaluation();
}
} // namespace
