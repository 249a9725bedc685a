// The movie frame's and view's commands around the picture: printing through the print preview, the print options,
// panning, showing and hiding the tool bars with their check marks, the on/off switch, and the commands whose
// library functions this build does not have.
#include "movie_fixture.h"

#include "app/ids/kes_ids.h"
#include "platform/kesmv/mv_preview_view.h"
#include "platform/kesmv/mv_prt_opt_dlg.h"
#include "platform/mfc/cmd_ui.h"
#include "testing/desktop/png_pixels.h"
#include "testing/temporary_folder.h"

#include <string>

namespace
{
using namespace MovieTest;

class MovieFrameCommands : public MovieProgram
{
protected:
    void SetUp() override
    {
        MovieProgram::SetUp();
        Open(GiveTwoStraightRuns);
    }
    void Command(UINT id)
    {
        mFrame->SendMessage(WM_COMMAND, id, 0);
        mApp->PumpMessages();
    }
    CCmdUIState State(UINT id)
    {
        CCmdUIState state;
        state.m_nID = id;
        state.DoUpdate(mFrame, TRUE);
        return state;
    }
    std::string Picture(const std::string& name)
    {
        const std::string path = mFolder.Path(name);
        EXPECT_TRUE(mView->SavePictureToPng(path.c_str()));
        return path;
    }
    CRect ViewRect()
    {
        CRect rect;
        mView->GetWindowRect(&rect);
        mFrame->ScreenToClient(&rect);
        return rect;
    }
    TestSupport::TemporaryFolder mFolder{"movie-frame-commands"};
};

// Print (Ctrl+P) and the standard bar's print button open the print preview in the view's place; the preview's page
// is the printed one.
TEST_F(MovieFrameCommands, PrintOpensThePrintPreviewOfTheView)
{
    for (UINT id : {static_cast<UINT>(ID_FILE_PRINT), ID_MV_DRUCKEN})
    {
        SCOPED_TRACE(id);
        Command(id);
        auto* preview = DYNAMIC_DOWNCAST(CMvPreviewView, mFrame->GetActiveView());
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->GetPreviewedView(), mView);
        const std::string page = mFolder.Path("page.png");
        ASSERT_TRUE(preview->SavePageAsPng(page.c_str()));
        TestSupport::PngPixels pixels(page);
        EXPECT_TRUE(pixels.IsValid());
        EXPECT_GT(pixels.Width(), pixels.Height()) << "A4 landscape";
        preview->ExternShutDown();
        mApp->PumpMessages();
        EXPECT_EQ(mFrame->GetActiveView(), mView);
    }
}

// 2075 to 2078 move the picture by a quarter of the view: after "left" the scene point that was under a pixel lies a
// quarter of the width further right, after "up" a quarter of the height further down.
TEST_F(MovieFrameCommands, PanningMovesThePictureByAQuarterOfTheView)
{
    const CSize size = mView->GetClientSize();
    ASSERT_GT(size.cx, 40);
    ASSERT_GT(size.cy, 40);
    const CPoint probe(size.cx / 2, size.cy / 2);
    const struct
    {
        UINT id;
        int dx, dy; // where the scene point under the probe goes, in quarters of the view
    } cases[] = {{ID_MV_PAN_LINKS, 1, 0}, {ID_MV_PAN_OBEN, 0, 1}, {ID_MV_PAN_RECHTS, -1, 0}, {ID_MV_PAN_UNTEN, 0, -1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        const MvPoint seen = mView->ClientToDoc(probe);
        const std::string before = Picture("before.png");
        Command(c.id);
        const MvPoint moved = mView->ClientToDoc(CPoint(probe.x + c.dx * size.cx / 4, probe.y + c.dy * size.cy / 4));
        EXPECT_NEAR(moved.x, seen.x, 1.0 / mView->GetViewScale());
        EXPECT_NEAR(moved.y, seen.y, 1.0 / mView->GetViewScale());
        EXPECT_GT(TestSupport::DifferingShare(before, Picture("after.png")), 0.0);
    }
    // The previous-zoom key takes the view back one pan.
    const MvPoint centre = mView->GetViewCentre();
    Command(ID_MV_PAN_LINKS);
    Command(ID_PREVIOUS_ZOOM);
    EXPECT_DOUBLE_EQ(mView->GetViewCentre().x, centre.x);
    EXPECT_DOUBLE_EQ(mView->GetViewCentre().y, centre.y);
}

// The bar commands hide and show the movie tool bar and the two display tool bars, checked while shown; the view
// takes the place of a hidden bar.
TEST_F(MovieFrameCommands, BarCommandsHideAndShowTheBarsWithTheirCheckMarks)
{
    const struct
    {
        UINT id;
        CControlBar* bar;
    } cases[] = {{ID_MV_BAR_MOVIE, &mFrame->GetMovieToolBar()},
                 {ID_MV_BAR_DARST, &mFrame->GetDarstToolBar()},
                 {ID_MV_BAR_DARST_2, &mFrame->GetDarstToolBar2()}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(c.bar->IsVisible());
        EXPECT_EQ(State(c.id).m_nCheck, 1);
        const CRect shown = ViewRect();
        const std::string before = Picture("shown.png");
        Command(c.id);
        EXPECT_FALSE(c.bar->IsVisible());
        EXPECT_EQ(State(c.id).m_nCheck, 0);
        EXPECT_TRUE(State(c.id).m_bEnabled);
        EXPECT_LT(ViewRect().top, shown.top) << "the view grows into the bar's row";
        EXPECT_GT(TestSupport::DifferingShare(before, Picture("hidden.png")), 0.0);
        Command(c.id);
        EXPECT_TRUE(c.bar->IsVisible());
        EXPECT_EQ(State(c.id).m_nCheck, 1);
        EXPECT_EQ(ViewRect(), shown);
        EXPECT_EQ(TestSupport::DifferingShare(before, Picture("shown_again.png")), 0.0);
    }
}

// 2006 gives the view the frame's print options (the printed page then shows the scale and the notes box) and takes
// them back; checked while the view has them.
TEST_F(MovieFrameCommands, PrintOptionsAreSwitchedOnAndOffForThePage)
{
    ASSERT_EQ(mView->GetPrtOptDlg(), nullptr);
    EXPECT_EQ(State(ID_MV_PRT_OPT).m_nCheck, 0);
    EXPECT_TRUE(State(ID_MV_PRT_OPT).m_bEnabled);
    const std::string plain = mFolder.Path("plain.png");
    ASSERT_TRUE(mView->SavePrintPreviewAsPng(plain.c_str(), 842, 595));
    mView->SetPrinterScale(0.004);
    Command(ID_MV_PRT_OPT);
    ASSERT_EQ(mView->GetPrtOptDlg(), &mFrame->GetPrtOpt());
    EXPECT_EQ(mFrame->GetPrtOpt().GetMassstabNenner(), 250);
    EXPECT_EQ(State(ID_MV_PRT_OPT).m_nCheck, 1);
    const std::string withOptions = mFolder.Path("options.png");
    ASSERT_TRUE(mView->SavePrintPreviewAsPng(withOptions.c_str(), 842, 595));
    EXPECT_GT(TestSupport::DifferingShare(plain, withOptions), 0.0);
    Command(ID_MV_PRT_OPT);
    EXPECT_EQ(mView->GetPrtOptDlg(), nullptr);
    EXPECT_EQ(State(ID_MV_PRT_OPT).m_nCheck, 0);
}

// 14268 toggles the configuration's switch and shows it as its check mark; the commands whose library functions
// this build lacks are disabled, the two with menu items keep their prompts.
TEST_F(MovieFrameCommands, TheSwitchTogglesAndTheLibraryCommandsAreDisabled)
{
    KesCfg.mMovieSchalter = false;
    EXPECT_EQ(mView->OnSchalter(), 1);
    EXPECT_TRUE(KesCfg.mMovieSchalter);
    EXPECT_EQ(State(ID_MV_SCHALTER).m_nCheck, 1);
    Command(ID_MV_SCHALTER);
    EXPECT_FALSE(KesCfg.mMovieSchalter);
    EXPECT_EQ(State(ID_MV_SCHALTER).m_nCheck, 0);
    EXPECT_TRUE(State(ID_MV_SCHALTER).m_bEnabled);
    for (UINT id : {static_cast<UINT>(ID_MV_MENTOVIS), static_cast<UINT>(ID_MV_LENKEN), ID_MV_SCALE_BKG_OBJ,
                    ID_MV_BMP_PRINT, ID_MV_BMP_RECTIFICATION, ID_MV_MAKE_MESH})
    {
        SCOPED_TRACE(id);
        EXPECT_FALSE(State(id).m_bEnabled);
    }
    CString prompt;
    ASSERT_TRUE(prompt.LoadString(ID_MV_MENTOVIS));
    EXPECT_EQ(std::string(prompt), "Visualisierung Fahrerverhalten\nVisualisierung Fahrerverhalten");
    ASSERT_TRUE(prompt.LoadString(ID_MV_LENKEN));
    EXPECT_EQ(std::string(prompt), "Fahrlinie editieren (Lenkman\xC3\xB6ver)\n Lenkwinkel-Eingabe ");
}
} // namespace
