// What the collision view shows: its picture with strobe images along the run-out (checked at known pixels and
// against a small reference picture beside this file; KES_UPDATE_PICTURES=1 rewrites it, look at it before
// committing), its printed page (PDF, read back with poppler) and its print preview.
#include "kolli_fixture.h"

#include "platform/basilo/kes_cfg.h"
#include "platform/kesmv/mv_dummy_fzg.h"
#include "platform/kesmv/mv_grid.h"
#include "platform/kesmv/mv_prt_opt_dlg.h"
#include "platform/kesxtra/kolli_dat.h"
#include "testing/desktop/font_caches.h"
#include "testing/desktop/png_pixels.h"
#include "testing/run_program.h"
#include "testing/scoped_environment.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
using namespace KolliTest;
using TestSupport::PngPixels;

constexpr double kPixelsPerCm = 0.4;
const std::string kPictures = KOLLI_TEST_PICTURES;

class KolliPicture : public KolliProgram
{
protected:
    // The side impact calculated, with its strobe images every 0.2 s up to the end of the run-out.
    void SetUp() override
    {
        KolliProgram::SetUp();
        Open(GiveSideImpact);
        Kolli().Set_pAkt(0);
        ASSERT_TRUE(Kolli().DatBerechnung());
        mView->UpdateCollisionVectors();
        mView->SendMessage(WM_COMMAND, ID_KOLLI_STROBOS, 0);
        mView->SetClientSize(640, 400);
        mView->SetScaleLimits(1e-4, 1e3);
        mView->SetViewScale(kPixelsPerCm);
        mView->SetViewCentre(MvPoint{300.0, 250.0});
    }

    CPoint ToPixel(MvPoint p) const
    {
        return CPoint(static_cast<int>(std::lround(320 + (p.x - 300.0) * kPixelsPerCm)),
                      static_cast<int>(std::lround(200 - (p.y - 250.0) * kPixelsPerCm)));
    }

    TestSupport::TemporaryFolder mFolder;
    // Print options the view may be given (they outlive the view, which lets go of them when it closes).
    CMvPrtOptDlg mOptions;
};

TEST_F(KolliPicture, StrobeImagesStandAtEveryRecordedPosition)
{
    int recorded = 0;
    for (int n = 0; n < CKolliView::kFzg; ++n)
    {
        recorded += static_cast<int>(mView->m_StroboListen[static_cast<size_t>(n)].size());
    }
    ASSERT_GT(recorded, 2);
    EXPECT_EQ(mView->GetStrobeCount(), recorded);
    // One image every 0.2 s while a vehicle moves: each image carries the recorded body placement.
    int k = 0;
    for (int n = 0; n < 2; ++n)
    {
        for (const CMvTransf& t : mView->m_StroboListen[static_cast<size_t>(n)])
        {
            SCOPED_TRACE(k);
            EXPECT_EQ(mView->GetStrobe(k)->GetTransf(), t);
            EXPECT_EQ(mView->GetStrobe(k)->GetFzgNr(), n);
            ++k;
        }
    }
    // Between drawing passes the images are not part of the scene list.
    EXPECT_FALSE(mDoc->mKolli.Contains(mView->GetStrobe(0)));
}

TEST_F(KolliPicture, PictureShowsTheStrobesInTheVehicleColours)
{
    const char* keep = std::getenv("KES_KOLLI_PNG");
    const std::string file = keep ? std::string(keep) : mFolder.Path("kolli.png");
    ASSERT_TRUE(mView->SaveRenderTargetAsPng(file.c_str()));
    EXPECT_FALSE(mView->AreStrobesInserted()) << "the pass took the images out again";
    EXPECT_FALSE(mDoc->mKolli.Contains(mView->GetStrobe(0)));
    const PngPixels png(file);
    ASSERT_TRUE(png.IsValid());
    for (int k = 0; k < mView->GetStrobeCount(); ++k)
    {
        SCOPED_TRACE(k);
        const CMvDummyFzg* image = mView->GetStrobe(k);
        // The foremost point of the image's outline: a corner of the drawn line.
        const CPath& outline = image->GetUmriss();
        MvPoint foremost{-1e9, 0.0};
        for (int n = 0; n < outline.GetNodeCount(); ++n)
        {
            if (outline.GetNode(n).x > foremost.x)
            {
                foremost = MvPoint{outline.GetNode(n).x, outline.GetNode(n).y};
            }
        }
        const MvPoint front = image->GetTransf().DirectTransf(foremost);
        const CPoint p = ToPixel(front);
        if (p.x < 3 || p.y < 3 || p.x > 636 || p.y > 396)
        {
            continue;
        }
        EXPECT_TRUE(png.ShowsNear(p.x, p.y, Data().GetColor(CKolliView::kFzgColorIdx + image->GetFzgNr())))
            << "at " << p.x << ", " << p.y;
    }
}

TEST_F(KolliPicture, PictureMatchesItsReference)
{
    mView->SetClientSize(320, 200);
    mView->SetViewScale(kPixelsPerCm / 2.0);
    const std::string rendered = mFolder.Path("kolli_small.png");
    ASSERT_TRUE(mView->SaveRenderTargetAsPng(rendered.c_str()));
    const std::string reference = kPictures + "/kolli_strobes.png";
    if (std::getenv("KES_UPDATE_PICTURES"))
    {
        TestSupport::WriteWholeBytes(reference, TestSupport::ReadWholeBytes(rendered));
    }
    EXPECT_LT(TestSupport::DifferingShare(rendered, reference), 0.01)
        << "compare " << rendered << " with " << reference;
}

TEST_F(KolliPicture, PrintedPageCarriesScaleAndVehicleLegend)
{
    Data().KfzDat(0).mName = "Meier";
    Data().KfzDat(1).mName = "Schulz";
    mView->SetPrinterScale(0.004);
    const std::string pdf = mFolder.Path("kolli.pdf");
    ASSERT_TRUE(mView->D2DPrint(pdf.c_str()));
    EXPECT_FALSE(mView->AreStrobesInserted());
    const std::string txt = mFolder.Path("kolli.txt");
    const std::string text = TestSupport::RunProgram({"pdftotext", "-layout", pdf, txt}) == 0
                                 ? TestSupport::ReadWholeFile(txt)
                                 : std::string();
    if (text.empty())
    {
        GTEST_SKIP() << "pdftotext is not installed (scripts/install-deps.sh)";
    }
    EXPECT_NE(text.find("1 : 250"), std::string::npos) << text;
    EXPECT_NE(text.find("1: Meier"), std::string::npos) << text;
    EXPECT_NE(text.find("2: Schulz"), std::string::npos) << text;
    EXPECT_EQ(text.find("3: "), std::string::npos) << "a vehicle that takes no part leaves its cell empty";
}

// The fields the user gives in the print options reach the title block; the scale is left out when they say so.
TEST_F(KolliPicture, PrintedPageCarriesThePrintOptionsFields)
{
    mOptions.SetDruckFeldMitte("Kreuzung Nordring");
    mOptions.SetDruckFeldGutachten("G-2024-117");
    mOptions.SetDruckNotizen("erste Notiz\nzweite Notiz");
    mOptions.SetMassstab(false);
    mView->SetPrtOptDlg(&mOptions);
    mView->SetPrinterScale(0.004);
    const std::string pdf = mFolder.Path("optionen.pdf");
    ASSERT_TRUE(mView->D2DPrint(pdf.c_str()));
    const std::string txt = mFolder.Path("optionen.txt");
    const std::string text = TestSupport::RunProgram({"pdftotext", "-layout", pdf, txt}) == 0
                                 ? TestSupport::ReadWholeFile(txt)
                                 : std::string();
    if (text.empty())
    {
        GTEST_SKIP() << "pdftotext is not installed (scripts/install-deps.sh)";
    }
    for (const char* field : {"Kreuzung Nordring", "G-2024-117", "erste Notiz", "zweite Notiz"})
    {
        EXPECT_NE(text.find(field), std::string::npos) << field << " in\n" << text;
    }
    EXPECT_EQ(text.find("1 : 250"), std::string::npos) << "no scale asked for";
    EXPECT_NE(text.find("1: "), std::string::npos) << "the legend stays";
}

TEST_F(KolliPicture, PrintPreviewDrawsThePageFrame)
{
    mView->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    const CString& file = mView->GetPrintPreviewPath();
    ASSERT_FALSE(file.IsEmpty()) << "file print opens the preview";
    const PngPixels png(file.GetString());
    ASSERT_TRUE(png.IsValid());
    EXPECT_GT(png.Width(), png.Height()) << "landscape";
    // The margin bars and the frame line take the configured print colours.
    EXPECT_EQ(png.At(2, png.Height() / 2), KesCfg.mDruckRandFarbe);
    bool frame = false;
    for (int x = 0; x < png.Width() / 4 && !frame; ++x)
    {
        frame = png.At(x, png.Height() / 3) == KesCfg.mDruckRahmenFarbe;
    }
    EXPECT_TRUE(frame);
}

TEST_F(KolliPicture, EachPrintPreviewDrawsIntoAFreshFileThatGoesWithIt)
{
    const TestSupport::ScopedEnvironment tmpdir("TMPDIR", mFolder.Path());
    // A file left under a guessable name (another user's preview, or a trap) is neither written nor removed.
    mFolder.WriteFile("kolli_preview.png", "not the view's");
    mView->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    const std::string first = mView->GetPrintPreviewPath().GetString();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.rfind(mFolder.Path() + "/", 0), 0u) << first;
    EXPECT_TRUE(PngPixels(first).IsValid());

    mView->SendMessage(WM_COMMAND, ID_KOLLI_PRINT_PREVIEW, 0);
    const std::string second = mView->GetPrintPreviewPath().GetString();
    EXPECT_NE(second, first);
    EXPECT_TRUE(PngPixels(second).IsValid());
    EXPECT_FALSE(std::filesystem::exists(first)) << "the earlier page goes with the next preview";
    EXPECT_EQ(mFolder.ReadFile("kolli_preview.png"), "not the view's");

    mDoc->SetModifiedFlag(FALSE);
    mApp->m_pMainWnd->SendMessage(WM_CLOSE);
    mApp->PumpMessages();
    mDoc = nullptr;
    mView = nullptr;
    EXPECT_FALSE(std::filesystem::exists(second)) << "the page goes with the view";
}

TEST(KolliPrintScale, PaneShowsTheRoundedPair)
{
    const struct
    {
        const char* what;
        double scale;
        const char* text;
    } rows[] = {
        {"enlarged", 2.5, "Ma\xC3\x9Fstab 3:1"},
        {"reduced", 0.004, "Ma\xC3\x9Fstab 1:250"},
        {"one to one", 1.0, "Ma\xC3\x9Fstab 1:1"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        EXPECT_STREQ(CKolliView::MassstabText(row.scale), row.text);
    }
}

TEST_F(KolliPicture, RasterSwitchesOffAndBackToItsStyle)
{
    CMvGrid* grid = mView->GetGrid();
    grid->SetGridStyle(CMvGrid::StyleNone);
    mView->ShowRaster(1);
    EXPECT_EQ(grid->GetGridStyle(), CMvGrid::StyleDots) << "the first switch-on without a remembered style";
    grid->SetGridStyle(CMvGrid::StyleLines);
    mView->ShowRaster(0);
    EXPECT_FALSE(mView->IsRasterVisible());
    mView->ShowRaster(1);
    EXPECT_EQ(grid->GetGridStyle(), CMvGrid::StyleLines);
}

TEST_F(KolliPicture, RemovingStrobesWhileDisabledOnlyClearsTheFlag)
{
    mView->InsertStrobes(&mDoc->mKolli);
    ASSERT_TRUE(mDoc->mKolli.Contains(mView->GetStrobe(0)));
    mView->m_bShowStrobes = false;
    mView->RemoveStrobes(&mDoc->mKolli);
    EXPECT_FALSE(mView->AreStrobesInserted());
    EXPECT_TRUE(mDoc->mKolli.Contains(mView->GetStrobe(0)));
    mView->m_bShowStrobes = true;
    mView->RemoveStrobes(&mDoc->mKolli);
}
} // namespace
