#include "test_program.h"

#include "platform/win32/win_screen.h"
#include "platform/win32/win_system.h"
#include "platform/win32/win_timer.h"
#include "testing/case_table.h"
#include "testing/desktop/png_pixels.h"
#include "testing/whole_file.h"

#include <algorithm>
#include <cairo.h>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

TEST_F(DocViewProgram, NewDocumentGetsFrameViewAndInitialUpdate)
{
    CTestDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetTitle(), "TestDoc1");
    CMDIChildWnd* child = mMain->MDIGetActive();
    auto* view = dynamic_cast<CTestView*>(child->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDocument(), doc);
    EXPECT_EQ(view->mInitialUpdates, 1);
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CView)));
    EXPECT_FALSE(view->IsKindOf(RUNTIME_CLASS(CFrameWnd)));
    EXPECT_EQ(view->GetParentFrame(), child);
    CString caption;
    child->GetWindowText(caption);
    EXPECT_EQ(caption, "TestDoc1");
    EXPECT_EQ(mApp->GetOpenDocumentCount(), 1);
}

TEST_F(DocViewProgram, CommandsRouteViewDocumentChildMainApplication)
{
    ASSERT_NE(NewDocument(), nullptr);
    struct Case
    {
        UINT id;
        const char* first;
    };
    const Case cases[] = {
        {ID_TO_VIEW, "view"}, {ID_TO_DOC, "doc"}, {ID_TO_CHILD, "child"}, {ID_TO_MAIN, "main"}, {ID_TO_APP, "app"},
    };
    for (const Case& c : cases)
    {
        Trace().clear();
        mMain->SendMessage(WM_COMMAND, c.id, 0);
        ASSERT_EQ(Trace().size(), 1u) << c.id;
        EXPECT_EQ(Trace()[0], c.first) << c.id;
    }
    Trace().clear();
    mMain->SendMessage(WM_COMMAND, ID_UNHANDLED, 0);
    EXPECT_TRUE(Trace().empty());
}

TEST_F(DocViewProgram, CommandsWithoutDocumentReachMainFrameAndApplication)
{
    Trace().clear();
    mMain->SendMessage(WM_COMMAND, ID_TO_VIEW, 0);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"main"}));
}

TEST_F(DocViewProgram, UpdateCommandUiAsksTheRoutingChain)
{
    ASSERT_NE(NewDocument(), nullptr);
    struct Case
    {
        UINT id;
        BOOL enabled;
        int check;
    };
    const Case cases[] = {
        {ID_TO_VIEW, TRUE, 0},    // a command handler enables
        {ID_UNHANDLED, FALSE, 0}, // nothing handles it: disabled
        {ID_CHECKED, FALSE, 1},   // the update handler decides
    };
    for (const Case& c : cases)
    {
        CCmdUIState state;
        state.m_nID = c.id;
        state.DoUpdate(mMain, TRUE);
        EXPECT_EQ(state.m_bEnabled, c.enabled) << c.id;
        EXPECT_EQ(state.m_nCheck, c.check) << c.id;
    }
    // Idle time writes the same answers into the tool bar and the status bar.
    mApp->PumpMessages();
    CToolBarCtrl& buttons = mMain->mToolBar.GetToolBarCtrl();
    EXPECT_TRUE(buttons.IsButtonEnabled(ID_TO_VIEW));
    EXPECT_FALSE(buttons.IsButtonEnabled(ID_UNHANDLED));
    EXPECT_FALSE(buttons.IsButtonEnabled(ID_CHECKED));
    EXPECT_TRUE(buttons.IsButtonChecked(ID_CHECKED));
    EXPECT_EQ(mMain->mStatusBar.GetPaneText(1), "ready");
    EXPECT_TRUE(mMain->mStatusBar.GetPaneStyle(2) & SBPS_DISABLED); // caps lock is off
}

TEST_F(DocViewProgram, AClickOnAToolBarButtonSendsItsCommandAsTheMenuItemDoes)
{
    ASSERT_NE(NewDocument(), nullptr);
    mApp->PumpMessages(); // idle time disables the buttons without a handler and the one the document disables
    CToolBar& bar = mMain->mToolBar;
    auto centre = [&](int index)
    {
        CRect r;
        bar.GetItemRect(index, &r);
        return r.CenterPoint();
    };
    const struct
    {
        const char* what;
        CPoint from;
        CPoint to;
        std::vector<std::string> trace;
    } rows[] = {
        {"an enabled button: its command through the view first", centre(0), centre(0), {"view"}},
        {"a separator is no button", centre(1), centre(1), {}},
        {"a button without a handler is disabled", centre(2), centre(2), {}},
        {"a button its document disables", centre(3), centre(3), {}},
        {"released over another button", centre(0), centre(2), {}},
        {"released off the bar", centre(0), CPoint(centre(0).x, 200), {}},
        {"pressed on a disabled button, released on an enabled one", centre(3), centre(0), {}},
    };
    ASSERT_EQ(bar.GetItemID(0), ID_TO_VIEW);
    ASSERT_EQ(bar.GetButtonStyle(1), TBBS_SEPARATOR);
    ASSERT_EQ(bar.GetItemID(2), ID_UNHANDLED);
    ASSERT_EQ(bar.GetItemID(3), ID_CHECKED);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        Trace().clear();
        if (row.from == row.to)
        {
            AfxUserClickAt(&bar, row.from);
        }
        else
        {
            AfxUserDrag(&bar, row.from, row.to);
        }
        EXPECT_EQ(Trace(), row.trace);
        EXPECT_EQ(::GetCapture(), nullptr);
        EXPECT_FALSE(bar.GetToolBarCtrl().IsButtonPressed(ID_TO_VIEW));
    }
}

TEST_F(DocViewProgram, AToolBarButtonShowsPressedWhileHeldOverIt)
{
    ASSERT_NE(NewDocument(), nullptr);
    mApp->PumpMessages();
    CToolBar& bar = mMain->mToolBar;
    CToolBarCtrl& buttons = bar.GetToolBarCtrl();
    CRect first;
    bar.GetItemRect(0, &first);
    const CPoint over = first.CenterPoint();
    const CPoint off(first.right + 40, first.CenterPoint().y);
    Trace().clear();
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(over.x, over.y));
    EXPECT_TRUE(buttons.IsButtonPressed(ID_TO_VIEW));
    EXPECT_EQ(::GetCapture(), bar.GetSafeHwnd()) << "the bar holds the mouse while the button is down";
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(off.x, off.y));
    EXPECT_FALSE(buttons.IsButtonPressed(ID_TO_VIEW)) << "raised while the mouse is off it";
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(over.x, over.y));
    EXPECT_TRUE(buttons.IsButtonPressed(ID_TO_VIEW)) << "pressed again when it comes back";
    EXPECT_TRUE(Trace().empty()) << "no command before the release";
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(over.x, over.y));
    EXPECT_FALSE(buttons.IsButtonPressed(ID_TO_VIEW));
    EXPECT_EQ(Trace(), (std::vector<std::string>{"view"}));

    // Another window taking the mouse ends the hold without the command.
    Trace().clear();
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(over.x, over.y));
    ::SetCapture(mMain->GetSafeHwnd());
    EXPECT_FALSE(buttons.IsButtonPressed(ID_TO_VIEW));
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(over.x, over.y));
    ::ReleaseCapture();
    EXPECT_TRUE(Trace().empty());
}

TEST_F(DocViewProgram, SaveAndReopenRoundTripsTheDocument)
{
    CTestDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    doc->mValue = 0x01020304;
    doc->mText = CString(std::string(300, 'x'));
    std::string path = TempPath("doc.tst");
    ASSERT_TRUE(doc->DoSave(path.c_str()));
    EXPECT_EQ(doc->GetPathName(), path.c_str());
    std::string bytes = TestSupport::ReadWholeFile(path);
    std::string expected = std::string("TEST") + "\x04\x03\x02\x01" + "\xFF\x2C\x01" + std::string(300, 'x');
    EXPECT_EQ(bytes, expected);

    // Opening the same path again only brings the open document forward.
    EXPECT_EQ(mApp->OpenDocumentFile(path.c_str()), doc);
    doc->OnCloseDocument();
    EXPECT_EQ(mApp->GetOpenDocumentCount(), 0);
    auto* reopened = dynamic_cast<CTestDoc*>(mApp->OpenDocumentFile(path.c_str()));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->mValue, 0x01020304);
    EXPECT_EQ(reopened->mText.GetLength(), 300);
    EXPECT_EQ(mApp->m_pRecentFileList, nullptr); // no recent list was asked for
    ::unlink(path.c_str());
}

TEST_F(DocViewProgram, OpeningABadFileFailsAndLeavesNothingOpen)
{
    std::string path = TempPath("bad.tst");
    std::ofstream(path) << "JUNK";
    CAfxQuestions::Get().TakeRecords();
    EXPECT_EQ(mApp->OpenDocumentFile(path.c_str()), nullptr);
    EXPECT_EQ(mApp->GetOpenDocumentCount(), 0);
    EXPECT_EQ(mMain->MDIGetActive(), nullptr);
    auto records = CAfxQuestions::Get().TakeRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, CAfxQuestions::MessageBox);
    ::unlink(path.c_str());
}

TEST_F(DocViewProgram, ClosingAModifiedDocumentAsksAndHonoursTheAnswer)
{
    struct Case
    {
        int answer;
        bool stillOpen;
        bool saved;
    };
    const Case cases[] = {{IDCANCEL, true, false}, {IDNO, false, false}, {IDYES, false, true}};
    for (const Case& c : cases)
    {
        CTestDoc* doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        doc->SetModifiedFlag(TRUE);
        std::string path = TempPath("asked.tst");
        ::unlink(path.c_str());
        CAfxQuestions::Get().PushMessageBoxAnswer(c.answer);
        CAfxQuestions::Get().PushFileAnswer(path.c_str()); // the save dialog of a new document
        mMain->MDIGetActive()->SendMessage(WM_CLOSE);
        EXPECT_EQ(mApp->GetOpenDocumentCount() == 1, c.stillOpen) << c.answer;
        EXPECT_EQ(::access(path.c_str(), F_OK) == 0, c.saved) << c.answer;
        if (c.stillOpen)
        {
            doc->SetModifiedFlag(FALSE);
            doc->OnCloseDocument();
        }
        CAfxQuestions::Get().Clear();
        ::unlink(path.c_str());
    }
}

TEST_F(DocViewProgram, FileOpenWithEmptyQueueCancels)
{
    mMain->SendMessage(WM_COMMAND, ID_FILE_OPEN, 0);
    EXPECT_EQ(mApp->GetOpenDocumentCount(), 0);
    auto records = CAfxQuestions::Get().TakeRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, CAfxQuestions::FileDialog);
    EXPECT_EQ(records[0].answer, "cancel");
    EXPECT_NE(records[0].text.find("Test Files (*.tst)|*.tst|All Files (*.*)|*.*||"), std::string::npos);
}

TEST_F(DocViewProgram, TimerFiresOnTheVirtualClock)
{
    mMain->SetTimer(22, 60000);
    mApp->PumpMessages();
    EXPECT_TRUE(mMain->mTimerTicks.empty());
    mClock.Advance(59999);
    mApp->PumpMessages();
    EXPECT_TRUE(mMain->mTimerTicks.empty());
    mClock.Advance(1);
    mApp->PumpMessages();
    EXPECT_EQ(mMain->mTimerTicks, (std::vector<UINT_PTR>{22}));
    mClock.Advance(60000);
    mApp->PumpMessages();
    EXPECT_EQ(mMain->mTimerTicks.size(), 2u);
    mMain->KillTimer(22);
    mClock.Advance(120000);
    mApp->PumpMessages();
    EXPECT_EQ(mMain->mTimerTicks.size(), 2u);
}

TEST_F(DocViewProgram, ViewDrawsRealPixelsIntoAPng)
{
    ASSERT_NE(NewDocument(), nullptr);
    CMDIChildWnd* child = mMain->MDIGetActive();
    child->MoveWindow(0, 0, 300, 200);
    auto* view = static_cast<CTestView*>(child->GetActiveView());
    std::string path = TempPath("view.png");
    ASSERT_TRUE(view->RenderToPng(path.c_str()));
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(cairo_image_surface_get_width(png), client.Width());
    struct Case
    {
        int x;
        int y;
        COLORREF color;
    };
    const Case cases[] = {
        {10, 10, RGB(255, 0, 0)},      {49, 49, RGB(255, 0, 0)},     {50, 50, RGB(255, 255, 255)}, // filled square
        {60, 10, RGB(0, 0, 255)},      {99, 30, RGB(0, 0, 255)},     {80, 30, RGB(255, 255, 255)}, // outline only
        {100, 30, RGB(255, 255, 255)},                                                             // right edge outside
        {50, 70, RGB(0, 0, 255)},      {50, 71, RGB(255, 255, 255)},                               // the line
        {5, 5, RGB(255, 255, 255)},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(TestSupport::SurfacePixel(png, c.x, c.y), c.color) << c.x << "," << c.y;
    }
    cairo_surface_destroy(png);
    ::unlink(path.c_str());
    const auto& calls = AfxGetPaintCalls(view);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0], (AfxDrawCall{"FillSolidRect", {10, 10, 50, 50, static_cast<int>(RGB(255, 0, 0))}, ""}));
}

TEST_F(DocViewProgram, ModalDialogExchangesDataWithScriptedAnswers)
{
    CAfxQuestions::Get().PushDialogScript(IDD_TEST,
                                          [](CDialog& dlg)
                                          {
                                              AfxUserType(dlg.GetDlgItem(IDC_NUMBER), "42");
                                              AfxUserClick(dlg.GetDlgItem(IDC_FLAG));
                                              AfxUserClick(dlg.GetDlgItem(IDC_RADIO2));
                                              AfxUserSelect(dlg.GetDlgItem(IDC_CHOICE), 1);
                                              AfxUserType(dlg.GetDlgItem(IDC_NAME), "typed");
                                              AfxUserClick(dlg.GetDlgItem(IDOK));
                                          });
    CTestDialog dlg(mMain);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.mNumber, 42);
    EXPECT_EQ(dlg.mFlag, 1);
    EXPECT_EQ(dlg.mRadio, 1);
    EXPECT_EQ(dlg.mChoice, 1);
    EXPECT_EQ(dlg.mName, "typed");
    EXPECT_GE(dlg.mNameChanges, 1);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_TRUE(mMain->IsWindowEnabled()); // the owner is enabled again
}

TEST_F(DocViewProgram, ModalDialogValidationKeepsItOpenUntilCancelled)
{
    CAfxQuestions::Get().PushDialogScript(IDD_TEST,
                                          [](CDialog& dlg)
                                          {
                                              AfxUserType(dlg.GetDlgItem(IDC_NUMBER), "500");
                                              AfxUserClick(dlg.GetDlgItem(IDOK));
                                              EXPECT_NE(dlg.m_hWnd, nullptr); // still open after the refused OK
                                          });
    CTestDialog dlg(mMain);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.mNumber, 500); // exchanged before it was found out of range, as callers expect
    auto records = CAfxQuestions::Get().TakeRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, CAfxQuestions::MessageBox);
    EXPECT_EQ(records[0].text, "Enter an integer between 0 and 100.");
    EXPECT_EQ(records[1].kind, CAfxQuestions::Dialog);
}

TEST_F(DocViewProgram, ModalDialogEndsFromPostedMessageOrCancelsWhenUnanswered)
{
    CTestDialog posted(mMain);
    posted.mPostOkOnInit = true;
    EXPECT_EQ(posted.DoModal(), IDOK);
    CTestDialog unanswered(mMain);
    EXPECT_EQ(unanswered.DoModal(), IDCANCEL);
}

TEST_F(DocViewProgram, ModelessDialogLivesBesideTheProgram)
{
    CTestDialog dlg(mMain);
    ASSERT_TRUE(dlg.Create(IDD_TEST, mMain));
    CString text;
    dlg.GetDlgItemText(IDC_NUMBER, text);
    EXPECT_EQ(text, "7");
    AfxUserType(dlg.GetDlgItem(IDC_NAME), "toolong123"); // the user cannot type more than the limit
    dlg.GetDlgItemText(IDC_NAME, text);
    EXPECT_EQ(text, "toolong1");
    dlg.SetDlgItemText(IDC_NAME, "toolong123"); // the program can
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    AfxUserType(dlg.GetDlgItem(IDC_NAME), "ok");
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.mName, "ok");
    EXPECT_EQ(dlg.mCombo.GetCount(), 2);
    dlg.DestroyWindow();
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

// Dialogs whose template gives no place open in the middle of their owner, as the desktop's dialogs do: over the main
// window where it shows, over the work area while it is hidden, never beyond the work area's edge; a dialog that
// places itself in OnInitDialog stays there.
TEST_F(DocViewProgram, DialogsOpenInTheMiddleOfTheirOwner)
{
    class CPlacedDialog : public CTestDialog
    {
    public:
        using CTestDialog::CTestDialog;
        BOOL OnInitDialog() override
        {
            CTestDialog::OnInitDialog();
            SetWindowPos(nullptr, 7, 9, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            return TRUE;
        }
    };
    RECT work{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const CRect workArea(work);
    enum Where
    {
        kOwnersMiddle,
        kWorkAreasMiddle,
        kTopRightOfWorkArea,
        kWhereItPlacedItself,
    };
    struct Case
    {
        const char* what;
        CRect owner; // the main window's place
        bool shown;  // whether it shows
        int kind;    // 0 a modal dialog, 1 a modeless one, 2 a property sheet, 3 a dialog that places itself
        Where where;
    };
    const CRect middle(100, 50, 900, 650);
    const Case cases[] = {
        {"a modal dialog over the main window", middle, true, 0, kOwnersMiddle},
        {"a modeless dialog", middle, true, 1, kOwnersMiddle},
        {"a property sheet", middle, true, 2, kOwnersMiddle},
        {"over the work area while the main window is hidden", middle, false, 0, kWorkAreasMiddle},
        {"kept inside the work area", CRect(workArea.right - 120, workArea.top - 50, workArea.right + 80, 100), true, 0,
         kTopRightOfWorkArea},
        {"placed by its OnInitDialog", middle, true, 3, kWhereItPlacedItself},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            mMain->MoveWindow(&c.owner);
            mMain->ShowWindow(c.shown ? SW_SHOW : SW_HIDE);
            CRect seen;
            auto look = [&](CWnd& dlg) { dlg.GetWindowRect(&seen); };
            if (c.kind == 0 || c.kind == 3)
            {
                CAfxQuestions::Get().PushDialogScript(IDD_TEST, look);
                CPlacedDialog placed(mMain);
                CTestDialog plain(mMain);
                (c.kind == 3 ? static_cast<CDialog&>(placed) : plain).DoModal();
            }
            else if (c.kind == 1)
            {
                CTestDialog dlg(mMain);
                ASSERT_TRUE(dlg.Create(IDD_TEST, mMain));
                look(dlg);
                dlg.DestroyWindow();
            }
            else
            {
                CTestPage page(IDD_PAGE1);
                CPropertySheet sheet("Settings", mMain);
                sheet.AddPage(&page);
                CAfxQuestions::Get().PushDialogScript(0, [&](CDialog&) { look(sheet); });
                sheet.DoModal();
            }
            ASSERT_FALSE(seen.IsRectEmpty());
            switch (c.where)
            {
            case kOwnersMiddle:
            case kWorkAreasMiddle:
            {
                const CPoint expected = c.where == kOwnersMiddle ? c.owner.CenterPoint() : workArea.CenterPoint();
                EXPECT_LE(std::abs(seen.CenterPoint().x - expected.x), 1) << seen.left << "," << seen.top;
                EXPECT_LE(std::abs(seen.CenterPoint().y - expected.y), 1) << seen.left << "," << seen.top;
                break;
            }
            case kTopRightOfWorkArea:
                EXPECT_EQ(seen.right, workArea.right);
                EXPECT_EQ(seen.top, workArea.top);
                break;
            case kWhereItPlacedItself:
                EXPECT_EQ(seen.TopLeft(), CPoint(7, 9));
                break;
            }
        });
    mMain->ShowWindow(SW_SHOW);
}

TEST_F(DocViewProgram, PropertySheetAppliesModifiedPages)
{
    CTestPage first(IDD_PAGE1);
    CTestPage second(IDD_PAGE2);
    CPropertySheet sheet("Settings", mMain);
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    CAfxQuestions::Get().PushDialogScript(0,
                                          [&](CDialog& page)
                                          {
                                              EXPECT_EQ(&page, &first);
                                              EXPECT_FALSE(sheet.IsApplyEnabled());
                                              AfxUserType(page.GetDlgItem(IDC_NAME), "changed");
                                              first.SetModified();
                                              EXPECT_TRUE(sheet.IsApplyEnabled());
                                              sheet.PressButton(PSBTN_APPLYNOW);
                                              EXPECT_FALSE(sheet.IsApplyEnabled());
                                              EXPECT_TRUE(sheet.SetActivePage(1));
                                              sheet.PressButton(PSBTN_OK);
                                          });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(first.mName, "changed");
    EXPECT_EQ(first.mApplied, 2);  // Apply, then OK
    EXPECT_EQ(second.mApplied, 1); // created when shown, applied on OK
}

// A number in a damaged settings file whose bytes are fewer or more than a number's is no number: the default
// comes back, not a value pieced together from the bytes there are.
TEST_F(DocViewProgram, AProfileNumberOfTheWrongSizeGivesTheDefault)
{
    mApp->WriteProfileInt("Sizes", "Whole", 0x01020304);
    CString path;
    path.Format("Software\\%s\\%s\\Sizes",
                mApp->m_pszRegistryKey.IsEmpty() ? "Local Applications" : mApp->m_pszRegistryKey.GetString(),
                (mApp->m_pszProfileName.IsEmpty() ? mApp->m_pszAppName : mApp->m_pszProfileName).GetString());
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    const BYTE bytes[8] = {0x78, 0x56, 0x34, 0x12, 0x11, 0x22, 0x33, 0x44};
    ASSERT_EQ(RegSetValueExA(key, "Short", 0, REG_DWORD, bytes, 2), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, "Long", 0, REG_DWORD, bytes, 8), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(mApp->GetProfileInt("Sizes", "Whole", 7), 0x01020304u);
    EXPECT_EQ(mApp->GetProfileInt("Sizes", "Short", 7), 7u);
    EXPECT_EQ(mApp->GetProfileInt("Sizes", "Long", 7), 7u);
}

TEST_F(DocViewProgram, BarsToggleAndKeepTheirStateInTheProfile)
{
    mApp->SetRegistryKey("KestrovaTests");
    EXPECT_TRUE(mMain->mToolBar.IsVisible());
    mMain->SendMessage(WM_COMMAND, IDW_TOOLS, 0); // the bar's own id toggles it only through OnBarCheck
    EXPECT_TRUE(mMain->mToolBar.IsVisible());
    EXPECT_TRUE(mMain->OnBarCheck(IDW_TOOLS));
    EXPECT_FALSE(mMain->mToolBar.IsVisible());
    mMain->SaveBarState("Bars");
    EXPECT_TRUE(mMain->OnBarCheck(IDW_TOOLS));
    EXPECT_TRUE(mMain->mToolBar.IsVisible());
    mMain->LoadBarState("Bars");
    EXPECT_FALSE(mMain->mToolBar.IsVisible());

    // Reading stops at the first missing bar section, whatever count the summary claims.
    EXPECT_TRUE(mMain->OnBarCheck(IDW_TOOLS));
    mApp->WriteProfileInt("Gap-Summary", "Bars", 2);
    mApp->WriteProfileInt("Gap-Bar1", "BarID", IDW_TOOLS);
    mApp->WriteProfileInt("Gap-Bar1", "Visible", 0);
    mMain->LoadBarState("Gap");
    ASSERT_TRUE(mMain->mToolBar.IsVisible());
    mApp->WriteProfileInt("Bars-Summary", "Bars", 0x7FFFFFFF);
    mMain->LoadBarState("Bars");
    EXPECT_FALSE(mMain->mToolBar.IsVisible());
}

namespace
{
class CTestScrollView : public CScrollView
{
public:
    void OnDraw(CDC* pDC) override { pDC->FillSolidRect(95, 65, 10, 10, RGB(0, 128, 0)); }
    void Attach(CWnd* parent) { Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 40), parent, 77); }
    void PostNcDestroy() override {}
};
} // namespace

TEST_F(DocViewProgram, ScrollViewClampsPositionAndShiftsDrawing)
{
    CTestScrollView view;
    view.Attach(mMain);
    view.SetScrollSizes(MM_TEXT, CSize(200, 100), CSize(40, 30), CSize(5, 5));
    struct Case
    {
        UINT code;
        UINT pos;
        CPoint expected;
    };
    const Case cases[] = {
        {SB_LINEDOWN, 0, CPoint(5, 0)}, {SB_PAGEDOWN, 0, CPoint(45, 0)}, {SB_THUMBPOSITION, 500, CPoint(150, 0)},
        {SB_LINEUP, 0, CPoint(145, 0)}, {SB_TOP, 0, CPoint(0, 0)},       {SB_BOTTOM, 0, CPoint(150, 0)},
    };
    for (const Case& c : cases)
    {
        view.SendMessage(WM_HSCROLL, MAKEWPARAM(c.code, c.pos), 0);
        EXPECT_EQ(view.GetScrollPosition(), c.expected) << c.code;
    }
    view.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 90), 0);
    view.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 90), 0);
    EXPECT_EQ(view.GetScrollPosition(), CPoint(90, 60)); // vertical limit: 100 - 40 shown
    CClientDC dc(&view);
    view.OnPrepareDC(&dc);
    EXPECT_EQ(dc.GetPixel(100, 70), RGB(255, 255, 255));
    view.Invalidate();
    view.UpdateWindow();
    EXPECT_EQ(dc.GetPixel(100, 70), RGB(0, 128, 0)); // logical (100, 70) is device (10, 10)
    EXPECT_EQ(dc.GetPixel(90, 60), RGB(255, 255, 255));
    view.DestroyWindow();
}

TEST_F(DocViewProgram, SecondFrameOfADocumentClosesWithoutAsking)
{
    CTestDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    CDocTemplate* tmpl = doc->GetDocTemplate();
    CFrameWnd* second = tmpl->CreateNewFrame(doc, nullptr);
    ASSERT_NE(second, nullptr);
    tmpl->InitialUpdateFrame(second, doc);
    CString caption;
    second->GetWindowText(caption);
    EXPECT_EQ(caption, "TestDoc1:2");
    doc->SetModifiedFlag(TRUE);
    second->SendMessage(WM_CLOSE);
    EXPECT_TRUE(CAfxQuestions::Get().TakeRecords().empty());
    EXPECT_EQ(mApp->GetOpenDocumentCount(), 1);
    doc->SetModifiedFlag(FALSE);
}

TEST_F(DocViewProgram, MdiChildrenActivateAndTile)
{
    NewDocument();
    CMDIChildWnd* first = mMain->MDIGetActive();
    NewDocument();
    CMDIChildWnd* second = mMain->MDIGetActive();
    ASSERT_NE(first, second);
    mMain->MDIActivate(first);
    EXPECT_EQ(mMain->MDIGetActive(), first);
    EXPECT_EQ(mMain->GetActiveFrame(), first);
    CRect client;
    ::GetClientRect(mMain->m_hWndMDIClient, &client);
    struct Case
    {
        int type;
        bool sideBySide;
    };
    for (const Case& c : {Case{MDITILE_VERTICAL, true}, Case{MDITILE_HORIZONTAL, false}})
    {
        mMain->MDITile(c.type);
        CRect a;
        CRect b;
        first->GetWindowRect(&a);
        second->GetWindowRect(&b);
        if (c.sideBySide)
        {
            EXPECT_EQ(a.Width() + b.Width(), client.Width());
            EXPECT_EQ(a.Height(), client.Height());
        }
        else
        {
            EXPECT_EQ(a.Height() + b.Height(), client.Height());
            EXPECT_EQ(a.Width(), client.Width());
        }
    }
    first->SendMessage(WM_CLOSE);
    EXPECT_EQ(mMain->MDIGetActive(), second);
}

TEST_F(DocViewProgram, AcceleratorsTurnKeysIntoCommands)
{
    AfxSetAcceleratorResource(IDR_TEST + 1, {{FVIRTKEY | FCONTROL, 'T', ID_TO_APP}});
    auto* frame = new CTestMain;
    ASSERT_TRUE(frame->LoadFrame(IDR_TEST + 1));
    Trace().clear();
    MSG plain{frame->m_hWnd, WM_KEYDOWN, 'T', 0, 0, {0, 0}};
    EXPECT_FALSE(frame->PreTranslateMessage(&plain));
    KesWin32::SetKeyDown(VK_CONTROL, true);
    EXPECT_TRUE(frame->PreTranslateMessage(&plain));
    KesWin32::SetKeyDown(VK_CONTROL, false);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"app"}));
    frame->DestroyWindow();
}

namespace
{
// Registers a template of 400 x 30 with these controls and creates the bar from it at the bottom of the frame.
bool CreateBottomBar(CDialogBar& bar, CFrameWnd* frame, UINT templateId, std::vector<AfxDlgItem> items, UINT barId)
{
    AfxDlgTemplate dialog;
    dialog.rect = CRect(0, 0, 400, 30);
    dialog.items = std::move(items);
    AfxSetDialogTemplate(templateId, dialog);
    return bar.Create(frame, templateId, CBRS_BOTTOM, barId) != FALSE;
}
} // namespace

TEST_F(DocViewProgram, DialogBarControlsFollowCommandHandlers)
{
    CDialogBar dialogBar;
    ASSERT_TRUE(CreateBottomBar(dialogBar, mMain, 593,
                                {{ID_TO_MAIN, WC_BUTTON, BS_PUSHBUTTON, "main", CRect(0, 0, 40, 20)},
                                 {ID_UNHANDLED, WC_BUTTON, BS_PUSHBUTTON, "none", CRect(50, 0, 90, 20)},
                                 {IDC_NAME, WC_EDIT, 0, "", CRect(100, 0, 200, 20)}},
                                598));
    mApp->PumpMessages();
    EXPECT_TRUE(dialogBar.GetDlgItem(ID_TO_MAIN)->IsWindowEnabled());
    EXPECT_FALSE(dialogBar.GetDlgItem(ID_UNHANDLED)->IsWindowEnabled());
    EXPECT_TRUE(dialogBar.GetDlgItem(IDC_NAME)->IsWindowEnabled());
    Trace().clear();
    AfxUserClick(dialogBar.GetDlgItem(ID_TO_MAIN)); // the click reaches the frame
    EXPECT_EQ(Trace(), (std::vector<std::string>{"main"}));
    CRect barRect;
    CRect client;
    dialogBar.GetWindowRect(&barRect);
    mMain->GetClientRect(&client);
    mMain->ScreenToClient(&barRect);
    EXPECT_EQ(barRect.Height(), 30);
    EXPECT_LE(barRect.bottom, client.bottom);
    dialogBar.DestroyWindow();
}

namespace
{
// A screen that shows nothing: installed, it makes the layer keep its marks of the windows that look different.
class CMarksOnlyScreen : public KesWin32::IScreen
{
public:
    void Poll(bool) override {}
    int AskMessageBox(HWND, const char*, const char*, UINT) override { return IDCANCEL; }
};

bool Marked(const std::vector<HWND>& changes, HWND hwnd)
{
    return std::find(changes.begin(), changes.end(), hwnd) != changes.end();
}
} // namespace

// The screen shows a window anew only when it looks different: the idle update of the bars' commands that changes no
// state marks nothing, while a changed text, state, size or an invalidated window is marked.
TEST_F(DocViewProgram, OnlyWindowsThatLookDifferentAreMarkedForTheScreen)
{
    CDialogBar dialogBar;
    ASSERT_TRUE(CreateBottomBar(dialogBar, mMain, 594,
                                {{ID_TO_MAIN, WC_BUTTON, BS_PUSHBUTTON, "main", CRect(0, 0, 40, 20)},
                                 {ID_CHECKED, WC_BUTTON, BS_AUTOCHECKBOX, "checked", CRect(50, 0, 90, 20)},
                                 {IDC_NAME, WC_EDIT, 0, "", CRect(100, 0, 200, 20)}},
                                599));
    ASSERT_NE(NewDocument(), nullptr);
    mApp->PumpMessages();
    CMarksOnlyScreen screen;
    KesWin32::SetScreen(&screen);
    mApp->OnIdle(0);
    KesWin32::TakeScreenChanges();
    mApp->OnIdle(0); // the same states again
    const std::vector<HWND> idle = KesWin32::TakeScreenChanges();
    EXPECT_TRUE(idle.empty()) << idle.size() << " windows marked";
    CWnd* edit = dialogBar.GetDlgItem(IDC_NAME);
    CWnd* view = mMain->MDIGetActive()->GetActiveView();
    const HWND checkBox = dialogBar.GetDlgItem(ID_CHECKED)->m_hWnd;
    CToolBar& toolBar = mMain->mToolBar;
    CStatusBar& statusBar = mMain->mStatusBar;
    const int checkedButton = toolBar.CommandToIndex(ID_CHECKED);
    ASSERT_GE(checkedButton, 0);
    ASSERT_EQ(dialogBar.IsDlgButtonChecked(ID_CHECKED), BST_CHECKED); // the document's command checks it
    struct Case
    {
        const char* what;
        std::function<void()> act;
        HWND window; // the window that must be marked (null: none may be)
    };
    const Case cases[] = {
        {"a text set", [&] { edit->SetWindowText("typed"); }, edit->m_hWnd},
        {"a window disabled", [&] { edit->EnableWindow(FALSE); }, edit->m_hWnd},
        {"disabled again changes nothing", [&] { edit->EnableWindow(FALSE); }, nullptr},
        {"a check box cleared", [&] { dialogBar.CheckDlgButton(ID_CHECKED, BST_UNCHECKED); }, checkBox},
        {"the idle update checks it again", [&] { mApp->OnIdle(0); }, checkBox},
        {"a window moved", [&] { edit->MoveWindow(110, 0, 100, 20); }, edit->m_hWnd},
        {"the same place again", [&] { edit->MoveWindow(110, 0, 100, 20); }, nullptr},
        {"a window hidden", [&] { edit->ShowWindow(SW_HIDE); }, edit->m_hWnd},
        {"a view invalidated", [&] { view->Invalidate(); }, view->m_hWnd},
        {"a text asked for",
         [&]
         {
             CString text;
             edit->GetWindowText(text);
         },
         nullptr},
        {"the idle update", [&] { mApp->OnIdle(0); }, nullptr},
        {"a tool bar button's state changed", [&] { toolBar.SetButtonStyle(checkedButton, 0); }, toolBar.m_hWnd},
        {"the idle update sets it back", [&] { mApp->OnIdle(0); }, toolBar.m_hWnd},
        {"a status pane's new text", [&] { statusBar.SetPaneText(1, "new"); }, statusBar.m_hWnd},
        {"the idle update sets it back", [&] { mApp->OnIdle(0); }, statusBar.m_hWnd},
        {"the same text again", [&] { statusBar.SetPaneText(1, "ready"); }, nullptr},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 c.act();
                                 const std::vector<HWND> changes = KesWin32::TakeScreenChanges();
                                 if (c.window)
                                 {
                                     EXPECT_TRUE(Marked(changes, c.window));
                                 }
                                 else
                                 {
                                     EXPECT_TRUE(changes.empty()) << changes.size() << " windows marked";
                                 }
                             });
    KesWin32::SetScreen(nullptr);
    dialogBar.DestroyWindow();
}

TEST(CMutex, NamedMutexLocksWithTimeout)
{
    CMutex first(TRUE, "KestrovaMfcTestMutex");
    EXPECT_TRUE(first.Lock(0)); // the owner may lock again
    first.Unlock();
    {
        CSingleLock lock(&first, TRUE);
        EXPECT_TRUE(lock.IsLocked());
    }
    first.Unlock();
    CMutex other(FALSE, "KestrovaMfcTestMutex");
    EXPECT_TRUE(other.Lock(100));
    other.Unlock();
}

TEST_F(DocViewProgram, ClosingTheMainWindowAsksForModifiedDocuments)
{
    CTestDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    doc->SetModifiedFlag(TRUE);
    CAfxQuestions::Get().PushMessageBoxAnswer(IDCANCEL);
    mMain->SendMessage(WM_CLOSE);
    EXPECT_EQ(mApp->m_pMainWnd, mMain); // cancelled: everything stays
    EXPECT_EQ(mApp->GetOpenDocumentCount(), 1);
    CAfxQuestions::Get().PushMessageBoxAnswer(IDNO);
    mMain->SendMessage(WM_CLOSE);
    EXPECT_EQ(mApp->m_pMainWnd, nullptr);
    EXPECT_EQ(mApp->GetOpenDocumentCount(), 0);
    mApp->PumpMessages();
    EXPECT_TRUE(mApp->QuitReceived());
}

TEST_F(DocViewProgram, ToolBarButtonsBeyondTheTemplateExtendTheBar)
{
    CToolBar& bar = mMain->mToolBar;
    ASSERT_EQ(bar.GetCount(), 4); // the template has four entries
    bar.SetButtonInfo(5, ID_TO_APP, TBBS_BUTTON, 3);
    ASSERT_EQ(bar.GetCount(), 6);
    EXPECT_EQ(bar.GetButtonStyle(4), TBBS_SEPARATOR);
    UINT id = 0;
    UINT style = 0;
    int image = 0;
    bar.GetButtonInfo(5, id, style, image);
    EXPECT_EQ(id, static_cast<UINT>(ID_TO_APP));
    EXPECT_EQ(image, 3);
    EXPECT_EQ(bar.CommandToIndex(ID_TO_APP), 5);
    mApp->PumpMessages();
    EXPECT_TRUE(bar.GetToolBarCtrl().IsButtonEnabled(ID_TO_APP));
}

TEST_F(DocViewProgram, AFailedSaveKeepsThePreviousFile)
{
    CTestDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    std::string path = TempPath("keep.tst");
    doc->mValue = 1;
    ASSERT_TRUE(doc->DoSave(path.c_str()));
    std::string before = TestSupport::ReadWholeFile(path);
    doc->mValue = 2;
    doc->mFailWhileStoring = true;
    doc->SetModifiedFlag(TRUE);
    EXPECT_FALSE(doc->OnSaveDocument(path.c_str()));
    EXPECT_EQ(TestSupport::ReadWholeFile(path), before);
    EXPECT_NE(::access((path + ".~save").c_str(), F_OK), 0);
    EXPECT_TRUE(doc->IsModified());
    auto records = CAfxQuestions::Get().TakeRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].text, path + " could not be written: the disk is full.") << "the file and the reason";
    doc->SetModifiedFlag(FALSE);
    ::unlink(path.c_str());
}
