#include "platform/mfc/window_render.h"
#include "test_program.h"
#include "testing/desktop/png_pixels.h"

#include <cairo.h>
#include <gtest/gtest.h>

namespace
{
enum : UINT
{
    IDD_TIP_BAR = 120,
    IDC_TIP_PLAY = 1101,  // prompt and tip
    IDC_TIP_TIME = 1102,  // one text without a line break
    IDC_TIP_PLAIN = 1103, // no string at all
    IDC_TIP_HIDDEN = 1104,
    IDW_TIP_TOOLS = 2401,
    IDS_TIP_UNUSED = 4100,
};

constexpr char kIdle[] = "Ready for input";

void RegisterBar(const CString& fontName, int pointSize)
{
    AfxDlgTemplate bar;
    bar.rect = CRect(0, 0, 400, 30);
    bar.strFontName = fontName;
    bar.nPointSize = pointSize;
    bar.items = {
        {IDC_TIP_PLAY, "Button", BS_PUSHBUTTON, "Play", CRect(10, 4, 70, 26)},
        {IDC_TIP_TIME, "Static", SS_RIGHT, "1,000 s", CRect(80, 4, 150, 26)},
        {IDC_TIP_PLAIN, "Button", BS_PUSHBUTTON, "x", CRect(160, 4, 190, 26)},
        {IDC_TIP_HIDDEN, "Button", BS_PUSHBUTTON, "h", CRect(200, 4, 230, 26)},
        {static_cast<UINT>(-1), "Static", 0, "Label", CRect(240, 4, 390, 26)},
    };
    AfxSetDialogTemplate(IDD_TIP_BAR, bar);
    AfxSetStringResources({
        {IDC_TIP_PLAY, "Starts the run\nPlay"},
        {IDC_TIP_TIME, "Time of the run"},
        {IDC_TIP_HIDDEN, "Never seen\nHidden"},
        {AFX_IDS_IDLEMESSAGE, kIdle},
        {ID_TO_VIEW, "Goes to the view\nView"},
        {ID_CHECKED, "Checked command"},
    });
}

// A child frame with a dialog bar at its bottom and a tool bar at its top, both with fly-by prompts and tool tips.
class ToolTips : public DocViewProgram
{
protected:
    void SetUp() override
    {
        DocViewProgram::SetUp();
        RegisterBar("DejaVu Serif", 10);
        CToolBar::SetResource(IDW_TIP_TOOLS, CSize(16, 15), {ID_TO_VIEW, ID_SEPARATOR, ID_UNHANDLED, ID_CHECKED});
        ASSERT_NE(NewDocument(), nullptr);
        mChild = mMain->MDIGetActive();
        ASSERT_TRUE(mBar.Create(mChild, IDD_TIP_BAR, CBRS_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY, IDD_TIP_BAR));
        mBar.GetDlgItem(IDC_TIP_HIDDEN)->ShowWindow(SW_HIDE);
        ASSERT_TRUE(mTools.CreateEx(mChild, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY,
                                    CRect(0, 0, 0, 0), IDW_TIP_TOOLS));
        ASSERT_TRUE(mTools.LoadToolBar(IDW_TIP_TOOLS));
        mChild->RecalcLayout();
        mMain->mStatusBar.SetPaneText(0, "before");
    }

    void TearDown() override
    {
        mBar.DestroyWindow();
        mTools.DestroyWindow();
        DocViewProgram::TearDown();
    }

    // The mouse over the middle of a control of the bar.
    void MoveOver(UINT id)
    {
        CWnd* control = mBar.GetDlgItem(static_cast<int>(id));
        ASSERT_NE(control, nullptr);
        CRect r;
        control->GetClientRect(&r);
        AfxUserMoveMouse(control, r.CenterPoint());
    }

    // The tip's text while it shows, else empty.
    static CString ShownTip(const CControlBar& bar)
    {
        const HWND tip = bar.GetToolTipWindow();
        char text[256] = {};
        if (tip && ::IsWindowVisible(tip))
        {
            ::GetWindowTextA(tip, text, sizeof text);
        }
        return text;
    }

    CString StatusLine() const { return mMain->mStatusBar.GetPaneText(0); }

    CMDIChildWnd* mChild = nullptr;
    CDialogBar mBar;
    CToolBar mTools;
};
} // namespace

TEST(StringResources, RegisteredTextsServeWhereTheLoaderHasNone)
{
    AfxSetStringLoader(
        [](UINT id, CString& text) -> BOOL
        {
            if (id != IDS_TIP_UNUSED + 1)
            {
                return FALSE;
            }
            text = "the loader's";
            return TRUE;
        });
    AfxSetStringResource(IDS_TIP_UNUSED, "first");
    AfxSetStringResource(IDS_TIP_UNUSED, "registered");
    AfxSetStringResource(IDS_TIP_UNUSED + 1, "registered too");
    const struct
    {
        const char* what;
        UINT id;
        BOOL found;
        const char* text;
    } rows[] = {
        {"only registered: the later registration", IDS_TIP_UNUSED, TRUE, "registered"},
        {"held by both: the loader wins", IDS_TIP_UNUSED + 1, TRUE, "the loader's"},
        {"held by neither", IDS_TIP_UNUSED + 2, FALSE, ""},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        CString text = "stale";
        EXPECT_EQ(text.LoadString(row.id), row.found);
        EXPECT_EQ(text, row.text);
    }
    AfxSetStringLoader(nullptr);
    CString text;
    EXPECT_TRUE(text.LoadString(IDS_TIP_UNUSED + 1));
    EXPECT_EQ(text, "registered too") << "without a loader";
    RegisterTestResources();
}

TEST_F(ToolTips, TheMouseOverADialogBarsControlsShowsTheirPromptAndTip)
{
    const struct
    {
        const char* what;
        UINT id;
        const char* status;
        const char* tip;
    } rows[] = {
        {"prompt before the line break, tip after it", IDC_TIP_PLAY, "Starts the run", "Play"},
        {"a text without a line break is both", IDC_TIP_TIME, "Time of the run", "Time of the run"},
        {"a control without a string: empty prompt, no tip", IDC_TIP_PLAIN, "", ""},
        {"back to a control with both", IDC_TIP_PLAY, "Starts the run", "Play"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        MoveOver(row.id);
        EXPECT_EQ(StatusLine(), row.status);
        EXPECT_EQ(ShownTip(mBar), row.tip);
    }
    EXPECT_EQ(mChild->m_nIDLastMessage, IDC_TIP_PLAY);
    EXPECT_EQ(mMain->m_nIDTracking, IDC_TIP_PLAY) << "the main frame tracks the prompt it shows";
}

TEST_F(ToolTips, LeavingTheItemsRestoresTheIdlePromptAndHidesTheTip)
{
    const struct
    {
        const char* what;
        CPoint point; // in the bar
    } rows[] = {
        {"over the bar between two controls", CPoint(75, 15)},
        {"over the hidden control's place", CPoint(215, 15)},
        {"over a label without an id", CPoint(300, 15)},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        MoveOver(IDC_TIP_PLAY);
        ASSERT_EQ(ShownTip(mBar), "Play");
        AfxUserMoveMouse(&mBar, row.point);
        EXPECT_EQ(StatusLine(), kIdle);
        EXPECT_EQ(ShownTip(mBar), "");
    }
    MoveOver(IDC_TIP_PLAY);
    CView* view = mChild->GetActiveView();
    ASSERT_NE(view, nullptr);
    AfxUserMoveMouse(view, CPoint(5, 5));
    EXPECT_EQ(StatusLine(), kIdle) << "off the bar, over the view";
    EXPECT_EQ(ShownTip(mBar), "");
}

TEST_F(ToolTips, ToolBarButtonsShowTheirCommandsPromptAndTip)
{
    const struct
    {
        const char* what;
        int index;
        const char* status;
        const char* tip;
    } rows[] = {
        {"a button with prompt and tip", 0, "Goes to the view", "View"},
        {"a separator is no item", 1, kIdle, ""},
        {"a button whose command has no string", 2, "", ""},
        {"a button with a text without a line break", 3, "Checked command", "Checked command"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        CRect r;
        mTools.GetItemRect(row.index, &r);
        AfxUserMoveMouse(&mTools, r.CenterPoint());
        EXPECT_EQ(StatusLine(), row.status);
        EXPECT_EQ(ShownTip(mTools), row.tip);
    }
    // From the tool bar straight onto the dialog bar: the one left behind lets go first.
    MoveOver(IDC_TIP_PLAY);
    EXPECT_EQ(StatusLine(), "Starts the run");
    EXPECT_EQ(ShownTip(mTools), "");
    EXPECT_EQ(ShownTip(mBar), "Play");
}

TEST_F(ToolTips, TheTipShowsBelowTheMouseAndTheBarsPictureGrowsToHoldIt)
{
    MoveOver(IDC_TIP_PLAY);
    const HWND tip = mBar.GetToolTipWindow();
    ASSERT_TRUE(tip && ::IsWindowVisible(tip));
    POINT cursor{};
    ::GetCursorPos(&cursor);
    CRect tipRect;
    ::GetWindowRect(tip, &tipRect);
    EXPECT_EQ(tipRect.left, cursor.x);
    EXPECT_EQ(tipRect.top, cursor.y + 20) << "clear of the arrow cursor";
    EXPECT_EQ(tipRect.Size(), AfxToolTipSize("Play"));
    EXPECT_EQ(::GetActiveWindow(), mMain->GetSafeHwnd()) << "the tip takes no activation";

    cairo_surface_t* picture = AfxRenderWindow(&mBar, false);
    ASSERT_NE(picture, nullptr);
    CRect bar;
    mBar.GetClientRect(&bar);
    CPoint corner = tipRect.TopLeft();
    mBar.ScreenToClient(&corner);
    EXPECT_EQ(cairo_image_surface_get_width(picture), bar.Width());
    EXPECT_EQ(cairo_image_surface_get_height(picture), corner.y + tipRect.Height());
    EXPECT_EQ(TestSupport::SurfacePixel(picture, corner.x, corner.y + 4), RGB(0, 0, 0)) << "the tip's edge";
    EXPECT_EQ(TestSupport::SurfacePixel(picture, corner.x + 2, corner.y + tipRect.Height() - 2), RGB(255, 255, 225))
        << "its face";
    EXPECT_EQ(TestSupport::SurfacePixel(picture, 2, bar.bottom - 2), RGB(240, 240, 240))
        << "the bar's own face above it";
    cairo_surface_destroy(picture);

    AfxUserMoveMouse(&mBar, CPoint(corner.x + 2, corner.y + 2));
    EXPECT_FALSE(::IsWindowVisible(tip)) << "a tip hides when the mouse reaches it";
    mBar.DestroyWindow();
    EXPECT_FALSE(::IsWindow(tip)) << "the tip goes with its bar";
}

TEST_F(ToolTips, ATemplatesFontGoesToTheBarAndEachOfItsControls)
{
    for (UINT id : {IDC_TIP_PLAY, IDC_TIP_TIME, IDC_TIP_PLAIN})
    {
        SCOPED_TRACE(id);
        CFont* font = mBar.GetDlgItem(static_cast<int>(id))->GetFont();
        ASSERT_NE(font, nullptr);
        LOGFONT lf{};
        font->GetLogFont(&lf);
        EXPECT_STREQ(lf.lfFaceName, "DejaVu Serif");
        EXPECT_EQ(lf.lfHeight, -13) << "10 points at 96 pixels per inch";
        EXPECT_EQ(font, mBar.GetFont());
    }
    EXPECT_EQ(AfxGetDlgTemplateFont("DejaVu Serif", 10), mBar.GetFont()) << "one font per face and size";

    RegisterBar("", 0);
    CDialogBar plain;
    ASSERT_TRUE(plain.Create(mChild, IDD_TIP_BAR, CBRS_BOTTOM, IDD_TIP_BAR + 1));
    EXPECT_EQ(plain.GetDlgItem(IDC_TIP_PLAY)->SendMessage(WM_GETFONT), 0) << "no template font: the system font";
    EXPECT_EQ(plain.GetDlgItem(IDC_TIP_PLAY)->GetFont(), nullptr);
    plain.DestroyWindow();
}
