#include "app/kestrova/tests/kes_app_fixture.h"

#include "app/ids/kes_ids.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/mdi_dialog.h"
#include "platform/basilo/toolbar_dlg.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/basilo/units_system_configuration.h"
#include "platform/kesmv/mv_color_page.h"
#include "platform/mfc/questions.h"
#include "platform/win32/win_drop.h"
#include "platform/win32/win_process.h"

#include <cairo.h>
#include <string>
#include <sys/stat.h>

namespace
{
using namespace KesAppTesting;

// The preview of the framework's print preview, as far as the backup timer sees it: a view of that class name.
class CPreviewView : public CView
{
    DECLARE_DYNCREATE(CPreviewView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CPreviewView, CView)

class RecordingCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn) override { mEnabled = bOn; }
    void SetText(LPCTSTR text) override { mText = text; }
    int mEnabled = -1;
    CString mText = "(unchanged)";
};

class MainFrameTest : public RunningAppTest
{
protected:
    void TearDown() override
    {
        KesWin32::SetKeyDown(VK_SHIFT, false);
        RunningAppTest::TearDown();
    }
    void Minute()
    {
        for (int s = 0; s < 60; ++s)
        {
            mClock.Advance(1000);
            mApp->PumpMessages();
        }
    }
    CKesDoc* ActiveDocument() const
    {
        CMDIChildWnd* child = mFrame->MDIGetActive();
        return child ? dynamic_cast<CKesDoc*>(child->GetActiveDocument()) : nullptr;
    }
    void SendName(const std::string& name)
    {
        for (unsigned char c : name)
        {
            mFrame->SendMessage(UM_OPEN_FILE_CHAR, c, 0);
        }
    }
    void CloseAllDocuments()
    {
        mApp->CloseAllDocuments(FALSE);
        mApp->PumpMessages();
    }
};

TEST_F(MainFrameTest, AcceleratorsAndMenuOfTheMainWindow)
{
    struct Accel
    {
        BYTE modifiers;
        WORD key;
        WORD command;
    };
    const BYTE ctrl = FCONTROL, alt = FALT, shift = FSHIFT;
    auto F = [](int n) { return static_cast<WORD>(VK_F1 + n - 1); };
    const Accel expected[] = {
        {ctrl, 'N', ID_FILE_NEW},
        {ctrl, 'O', ID_FILE_OPEN},
        {ctrl, 'W', ID_FILE_CLOSE},
        {ctrl, 'P', ID_FILE_PRINT},
        {ctrl, 'S', ID_FILE_SAVE},
        {static_cast<BYTE>(ctrl | shift), 'S', ID_FILE_SAVE_AS},
        {alt, 'S', ID_CREATE_BACKUP},
        {ctrl, 'C', ID_EDIT_COPY},
        {ctrl, VK_INSERT, ID_EDIT_COPY},
        {ctrl, 'X', ID_EDIT_CUT},
        {shift, VK_DELETE, ID_EDIT_CUT},
        {ctrl, 'V', ID_EDIT_PASTE},
        {shift, VK_INSERT, ID_EDIT_PASTE},
        {ctrl, 'Z', ID_EDIT_UNDO},
        {alt, VK_BACK, ID_EDIT_UNDO},
        {ctrl, 'Y', ID_EDIT_REDO},
        {static_cast<BYTE>(alt | shift), VK_BACK, ID_EDIT_REDO},
        {ctrl, 'D', ID_DIAGRAMME},
        {ctrl, 'M', ID_MOVIE},
        {ctrl, 'T', ID_ZEITANPASSUNG},
        {0, F(1), ID_HELP},
        {0, F(2), ID_ACCEL_F2},
        {0, F(3), ID_FIXIEREN},
        {alt, F(4), ID_APP_EXIT},
        {shift, F(4), ID_ACCEL_SHIFT_F4},
        {0, F(5), ID_MOD_V_KONST},
        {ctrl, F(5), ID_MOD_REAGIEREN_BREMSEN},
        {0, F(6), ID_MOD_WEG_ZEIT_RECHNEN},
        {alt, F(6), ID_MOD_CALCULATOR},
        {0, F(7), ID_MOD_UPN},
        {0, F(8), ID_WEG_ZEIT_DIAGRAMM},
        {0, F(9), ID_ACCEL_F9},
        {0, F(10), ID_ACCEL_F10},
        {0, F(11), ID_ACCEL_F11},
        {0, F(12), ID_ACCEL_F12},
        {alt, F(12), ID_ACCEL_F12},
        {0, 'Z', ID_ACCEL_Z},
        {0, 'X', ID_PLAY_TOGGLE},
        {0, 'M', ID_ACCEL_M},
        {0, 'L', ID_PREVIOUS_ZOOM},
        {0, 'P', ID_POSITION_AT_CURSOR},
        {shift, 'P', ID_POSITION_AT_CURSOR},
        {shift, 'F', ID_ACCEL_SHIFT_F},
        {0, VK_ESCAPE, ID_ACCEL_ESCAPE},
        {0, VK_NEXT, ID_ACCEL_PAGE_DOWN},
        {0, VK_PRIOR, ID_ACCEL_PAGE_UP},
        {0, VK_SNAPSHOT, ID_COPY_BITMAP},
        {alt, '0', ID_ACCEL_ALT_0},
        {alt, 'U', ID_UPGRADE},
    };
    const auto table = reinterpret_cast<HACCEL>(mFrame->SendMessage(UM_GET_ACCEL_TABLE));
    const std::vector<AfxAccel>* accels = AfxFindAccelerators(table);
    ASSERT_NE(accels, nullptr);
    ASSERT_EQ(accels->size(), std::size(expected));
    for (const Accel& e : expected)
    {
        const bool found =
            std::any_of(accels->begin(), accels->end(),
                        [&](const AfxAccel& a)
                        { return a.fVirt == (FVIRTKEY | e.modifiers) && a.key == e.key && a.cmd == e.command; });
        EXPECT_TRUE(found) << "key " << e.key << " modifiers " << int(e.modifiers) << " command " << e.command;
    }

    // The menu while no document is open.
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(CMainFrame::kIdResource));
    const std::vector<std::pair<std::string, std::vector<UINT>>> popups = {
        {"&Datei",
         {ID_FILE_NEW, ID_OPEN_NEW_TEMPLATE, ID_FILE_OPEN, ID_FILE_PRINT_SETUP, 0, ID_FILE_MRU_FILE1, ID_OPEN_BACKUP, 0,
          ID_APP_EXIT}},
        {"&Ansicht", {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}},
        {"&Optionen", {ID_EINSTELLUNGEN}},
        {"&?", {ID_HELP_FINDER, ID_APP_ABOUT}},
    };
    ASSERT_EQ(menu.GetMenuItemCount(), popups.size());
    for (size_t p = 0; p < popups.size(); ++p)
    {
        CString title;
        menu.GetMenuString(static_cast<UINT>(p), title, MF_BYPOSITION);
        EXPECT_EQ(std::string(title.GetString()), popups[p].first);
        CMenu* sub = menu.GetSubMenu(static_cast<int>(p));
        ASSERT_NE(sub, nullptr);
        std::vector<UINT> ids;
        for (UINT i = 0; i < sub->GetMenuItemCount(); ++i)
        {
            ids.push_back(sub->GetMenuItemID(static_cast<int>(i)));
        }
        EXPECT_EQ(ids, popups[p].second) << popups[p].first;
    }
    CString text;
    menu.GetMenuString(ID_APP_ABOUT, text, MF_BYCOMMAND);
    EXPECT_EQ(text, CString("Inf&o \xC3\xBC"
                            "ber Kestrova..."));
    menu.GetMenuString(ID_EINSTELLUNGEN, text, MF_BYCOMMAND);
    EXPECT_EQ(text, CString("&Eigenschaften"));
}

TEST_F(MainFrameTest, TheBackupWaitsForTheIntervalAndForAnOpenPrintPreview)
{
    ASSERT_NE(mApp->OpenDocumentFile(kSample.c_str()), nullptr);
    CKesDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    KesCfg.mBak = true;
    KesCfg.mSicherungszeit = 5;
    for (int tick = 1; tick <= 4; ++tick)
    {
        Minute();
        EXPECT_FALSE(CKesApp::BackupFileExists(0)) << tick;
    }
    CPreviewView preview;
    doc->AddView(&preview);
    Minute(); // the fifth tick: postponed
    Minute();
    EXPECT_FALSE(CKesApp::BackupFileExists(0));
    doc->RemoveView(&preview);
    Minute(); // the first tick after the preview closed
    EXPECT_TRUE(CKesApp::BackupFileExists(0));
}

TEST_F(MainFrameTest, BackupsGoOnAfterAClosingOfTheProgramWasCancelled)
{
    ASSERT_NE(mApp->OpenDocumentFile(kSample.c_str()), nullptr);
    CKesDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    doc->GetKesData()->SetModifiedFlag(TRUE);
    KesCfg.mBak = true;
    KesCfg.mSicherungszeit = 1;
    CAfxQuestions::Get().PushMessageBoxAnswer(IDCANCEL); // the save question of the close
    mFrame->SendMessage(WM_CLOSE);
    ASSERT_TRUE(::IsWindow(mFrame->GetSafeHwnd()));
    Minute();
    EXPECT_TRUE(CKesApp::BackupFileExists(0));
}

TEST_F(MainFrameTest, ANameFromASecondInstanceOpensAtItsFinalZero)
{
    CloseAllDocuments();
    const std::string first = mRoot + "/Erster Fall.kes";
    const std::string second = mRoot + "/Zweiter Fall.kes";
    Copy(kSample, first);
    Copy(kSample, second);
    SendName(first);
    EXPECT_EQ(CountDocuments(*mApp), 0);
    mFrame->SendMessage(UM_OPEN_FILE_CHAR, 0, 0);
    EXPECT_EQ(CountDocuments(*mApp), 1);
    SendName(second);
    mFrame->SendMessage(UM_OPEN_FILE_CHAR, 0, 0);
    ASSERT_EQ(CountDocuments(*mApp), 2);
    std::vector<std::string> paths;
    POSITION pos = mApp->GetTemplate(CKesApp::TemplateMovie)->GetFirstDocPosition();
    while (pos)
    {
        paths.push_back(mApp->GetTemplate(CKesApp::TemplateMovie)->GetNextDoc(pos)->GetPathName().GetString());
    }
    EXPECT_EQ(paths, (std::vector<std::string>{first, second}));
    mFrame->SendMessage(UM_OPEN_FILE_CHAR, 0, 0); // a lone 0 opens nothing
    EXPECT_EQ(CountDocuments(*mApp), 2);
}

TEST_F(MainFrameTest, LibrariesAskTheMainWindowForDataAndToolbars)
{
    CKesDoc* active = ActiveDocument();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(mFrame->SendMessage(UM_GET_KESDATA, 0, 0), reinterpret_cast<LRESULT>(active->GetKesData()));
    CDocument* other = mApp->OpenDocumentFile(kSample.c_str());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(mFrame->SendMessage(UM_GET_KESDATA, 0, reinterpret_cast<LPARAM>(active)),
              reinterpret_cast<LRESULT>(active->GetKesData()));
    std::vector<UINT> ids = {1};
    mFrame->SendMessage(UM_GET_TOOLBAR_IDS, 0, reinterpret_cast<LPARAM>(&ids));
    EXPECT_EQ(
        ids, (std::vector<UINT>{1, ID_TOOLBAR_STANDARD, ID_TOOLBAR_TOOLS, ID_TOOLBAR_WZ_1_BIS_8, ID_TOOLBAR_WZ_9_BIS_16,
                                ID_TOOLBAR_MODULE, ID_TOOLBAR_KOLLISION, ID_TOOLBAR_BEARBEITEN}));
    CloseAllDocuments();
    EXPECT_EQ(mFrame->SendMessage(UM_GET_KESDATA, 0, 0), 0);
}

TEST_F(MainFrameTest, MaskColoursAreEditedForDataDialogsOnly)
{
    const COLORREF before[4] = {KesCfg.mFeldfarben[0], KesCfg.mFeldfarben[1], KesCfg.mFeldfarben[2],
                                KesCfg.mFeldfarben[3]};
    int scripts = 0;
    auto pick = [&](bool ok)
    {
        CAfxQuestions::Get().PushDialogScript(0,
                                              [&, ok](CDialog& page)
                                              {
                                                  ++scripts;
                                                  // The input field is offered first; give it a new background.
                                                  CAfxQuestions::Get().PushColorAnswer(RGB(1, 2, 3));
                                                  AfxUserClick(page.GetDlgItem(CMvColorPage::IDC_BG_COLOR));
                                                  auto* sheet = dynamic_cast<CPropertySheet*>(page.GetParent());
                                                  sheet->PressButton(ok ? PSBTN_OK : PSBTN_CANCEL);
                                              });
    };
    // Not a data dialog: no sheet.
    pick(true);
    EXPECT_EQ(mFrame->SendMessage(UM_MASK_COLORS, 0, reinterpret_cast<LPARAM>(mFrame->GetSafeHwnd())), 0);
    EXPECT_EQ(scripts, 0);
    CAfxQuestions::Get().Clear();

    auto* dialog = new CMDIDialog(IDD_ABOUTBOX); // a modeless data dialog deletes itself with its window
    ASSERT_TRUE(dialog->DoModeless(mFrame));
    const auto caller = reinterpret_cast<LPARAM>(dialog->GetSafeHwnd());
    pick(false);
    EXPECT_EQ(mFrame->SendMessage(UM_MASK_COLORS, 0, caller), IDCANCEL);
    EXPECT_EQ(KesCfg.mFeldfarben[0], before[0]);
    pick(true);
    EXPECT_EQ(mFrame->SendMessage(UM_MASK_COLORS, 0, caller), IDOK);
    EXPECT_EQ(scripts, 2);
    EXPECT_EQ(KesCfg.mFeldfarben[0], RGB(1, 2, 3));
    // Stored at once, so that the settings file holds them even before the exit.
    KesCfg.mFeldfarben[0] = before[0];
    KesCfg.ReadConfig(1, 0, false);
    EXPECT_EQ(KesCfg.mFeldfarben[0], RGB(1, 2, 3));
    for (int i = 1; i < 4; ++i)
    {
        EXPECT_EQ(KesCfg.mFeldfarben[i], before[i]) << i;
    }
    dialog->DestroyWindow();
}

TEST(MainFrameHelp, ControlHelpShowsTheUnitsOfTheConfiguredSystem)
{
    struct Case
    {
        int system;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {0, "Abstand (m) bei 50 km/h", "Abstand (m) bei 50 km/h"},
        {1, "Abstand (m) bei 50 km/h", "Abstand (m) bei 50 mph"},
        {1, "Masse kg, Weg cm", "Masse kg, Weg cm"},
        {2, "L\xC3\xA4nge (m) und Breite (m) bei 50 km/h", "L\xC3\xA4nge (ft) und Breite (ft) bei 50 mph"},
        {2, "Masse kg, Weg cm, v m/s, Steifigkeit N/m", "Masse lb, Weg in, v ft/s, Steifigkeit lbf/ft"},
    };
    for (const Case& c : cases)
    {
        UnitsSystemConfiguration::GetInstance().SetUnitsSystem(c.system);
        CString text = c.text;
        CMainFrame::ConvertHelpTextUnits(text);
        EXPECT_EQ(std::string(text.GetString()), c.shown) << c.system << " " << c.text;
    }
    UnitsSystemConfiguration::GetInstance().SetUnitsSystem(0);
}

TEST_F(MainFrameTest, CopyBitmapItemNamesTheConfiguredWindow)
{
    struct Case
    {
        bool window;
        bool alt;
        int enabled;
        const char* text;
    };
    CWnd target;
    ASSERT_TRUE(target.CreateEx(0, "Static", "Movie: Kreuzung", WS_CHILD, CRect(0, 0, 10, 10), mFrame, 1));
    const Case cases[] = {
        {false, false, FALSE, "Als &Bitmap kopieren"},
        {true, false, TRUE, "Als &Bitmap kopieren <Movie>"},
        {true, true, -1, "(unchanged)"},
    };
    for (const Case& c : cases)
    {
        KesCfg.mBitmapCopyWnd = c.window ? &target : nullptr;
        KesCfg.mBitmapCopyWndAlt = c.alt ? &target : nullptr;
        RecordingCmdUI ui;
        mFrame->OnUpdateCopyBitmap(&ui);
        EXPECT_EQ(ui.mEnabled, c.enabled) << c.text;
        EXPECT_EQ(ui.mText, CString(c.text));
    }
    KesCfg.mBitmapCopyWnd = nullptr;
    KesCfg.mBitmapCopyWndAlt = nullptr;
    target.DestroyWindow();
}

TEST_F(MainFrameTest, TheManualOpensThroughTheShellElseEndsInTheReaderQuestion)
{
    RecordingLauncher launcher;
    KesWin32::SetProcessLauncher(&launcher);
    ::mkdir((mRoot + "/program/Manual").c_str(), 0700);
    const std::string english = mRoot + "/program/Manual/EN_Manual_22.pdf";
    std::ofstream(english) << "%PDF";
    KesCfg.mSprache = "gb ";
    mFrame->SendMessage(WM_COMMAND, ID_MANUAL, 0);
    ASSERT_EQ(launcher.mStarted.size(), 1u);
    EXPECT_EQ(launcher.mStarted[0].back(), english);
    EXPECT_TRUE(KesWin32::TakeMessageBoxes().empty());

    // The German manual is missing and no reader can be found: ten passes, then the question for the reader.
    launcher.mStarted.clear();
    KesCfg.mSprache = "DE";
    mFrame->SendMessage(WM_COMMAND, ID_MANUAL, 0);
    EXPECT_TRUE(launcher.mStarted.empty());
    const auto boxes = KesWin32::TakeMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.rfind("AcrobatReader", 0), 0u);
    const std::vector<std::string> records = LogRecords();
    EXPECT_EQ(std::count(records.begin(), records.end(),
                         "CMainFrame::OnMANUAL: Opening user manual, Shell Excecute open " + mRoot +
                             "/program/Manual/DE_Handbuch_23.pdf"),
              10);
}

TEST_F(MainFrameTest, SettingsAndToolbarCommandsAskNothingWithoutAnswers)
{
    struct Case
    {
        UINT command;
        const char* record;
    };
    const Case cases[] = {
        {ID_EINSTELLUNGEN, "CMainFrame::OnEinstellungen: Opening global Kestro settings."},
    };
    for (const Case& c : cases)
    {
        mFrame->SendMessage(WM_COMMAND, c.command, 0);
        const std::vector<std::string> records = LogRecords();
        EXPECT_NE(std::find(records.begin(), records.end(), c.record), records.end()) << c.command;
        EXPECT_TRUE(KesWin32::TakeMessageBoxes().empty()) << c.command;
        EXPECT_EQ(::GetLastActivePopup(mFrame->GetSafeHwnd()), mFrame->GetSafeHwnd()) << c.command;
    }
}

TEST_F(MainFrameTest, ToolbarConfigurationShowsAndHidesTheListedBars)
{
    CControlBar* standard = mFrame->GetControlBar(ID_TOOLBAR_STANDARD);
    CControlBar* module = mFrame->GetControlBar(ID_TOOLBAR_MODULE);
    ASSERT_TRUE(standard && module);
    mFrame->ShowControlBar(module, TRUE, FALSE);
    std::vector<std::pair<std::string, bool>> offered;
    CAfxQuestions::Get().PushDialogScript(
        CToolbarDlg::kIdTemplate,
        [&offered](CDialog& dialog)
        {
            for (UINT id = CToolbarDlg::kIdFirstBox; id < CToolbarDlg::kIdFirstBox + CToolbarDlg::kMaxBars; ++id)
            {
                CWnd* box = dialog.GetDlgItem(static_cast<int>(id));
                if (box && box->IsWindowVisible())
                {
                    CString text;
                    box->GetWindowText(text);
                    offered.emplace_back(text.GetString(),
                                         dialog.IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED);
                }
            }
            // The fifth bar of the list is "Module": switched off.
            dialog.CheckDlgButton(static_cast<int>(CToolbarDlg::kIdFirstBox + 4), BST_UNCHECKED);
            dialog.SendMessage(WM_COMMAND, IDOK, 0);
        });
    mFrame->SendMessage(WM_COMMAND, ID_TOOLBAR_CONFIG, 0);
    ASSERT_EQ(offered.size(), 7u) << "the seven bars of the toolbar id list";
    EXPECT_EQ(offered[0], (std::pair<std::string, bool>{"Standard", true}));
    EXPECT_EQ(offered[4], (std::pair<std::string, bool>{"Module", true}));
    EXPECT_FALSE(module->IsWindowVisible());
    EXPECT_TRUE(standard->IsWindowVisible());
}

TEST_F(MainFrameTest, ToolbarsShowTheirFullColourImagesAndTheHighlightedButton)
{
    // The Standard bitmap of the middle icon size: eight one-coloured 30 x 27 images, each with a corner in the
    // transparent colour.
    auto colorOf = [](int i) { return RGB(20 + 25 * i, 100, 220 - 20 * i); };
    const std::string png = mRoot + "/standard.png";
    cairo_surface_t* strip = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 8 * 30, 27);
    cairo_t* cr = cairo_create(strip);
    for (int i = 0; i < 8; ++i)
    {
        const COLORREF c = colorOf(i);
        cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
        cairo_rectangle(cr, i * 30, 0, 30, 27);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 140 / 255.0, 140 / 255.0, 140 / 255.0);
        cairo_rectangle(cr, i * 30, 0, 6, 6);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(strip, png.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(strip);
    CBitmap::SetResource(IDB_TB_STANDARD_MITTEL, png.c_str());
    KesCfg.mIcongroesseMittel = true;
    KesCfg.mIcongroesseKlein = KesCfg.mIcongroesseGross = false;
    mFrame->SetToolbarIcons();
    CXTrueColorToolBar& bar = mFrame->GetToolBar(CMainFrame::BarStandard);
    ASSERT_TRUE(bar.HasImages());
    bar.SetButtonStyle(3, TBBS_DISABLED);
    ASSERT_FALSE(bar.GetButtonStyle(2) & TBBS_SEPARATOR);
    bar.SetButtonStyle(2, bar.GetButtonStyle(2) | TBBS_PRESSED);
    CXTrueColorToolBar::GlobalTBHighlightedID_BAK = 0;
    CXTrueColorToolBar::GlobalTBHighlightedID = ID_FILE_OPEN;
    mFrame->SendMessage(UM_TOOLBAR_HIGHLIGHT);
    bar.Invalidate();
    ASSERT_TRUE(bar.SaveToPng((mRoot + "/standard_bar.png").c_str()));

    CClientDC dc(&bar);
    auto rectOf = [&bar](int i)
    {
        CRect r;
        bar.GetItemRect(i, &r);
        return r;
    };
    EXPECT_EQ(dc.GetPixel(rectOf(0).CenterPoint()), colorOf(0));
    const CRect first = rectOf(0);
    EXPECT_EQ(dc.GetPixel(first.left + 5, first.top + 5), 0x00F0F0F0u) << "the transparent corner shows the face";
    EXPECT_EQ(dc.GetPixel(rectOf(1).left, rectOf(1).CenterPoint().y), CXTrueColorToolBar::kHighlightColor)
        << "the assistant's button is framed";
    const CRect held = rectOf(2);
    EXPECT_EQ(dc.GetPixel(held.left, held.CenterPoint().y), CXTrueColorToolBar::kPressedShadow)
        << "a held button sits sunken";
    EXPECT_EQ(dc.GetPixel(held.right - 1, held.CenterPoint().y), 0x00FFFFFFu);
    EXPECT_EQ(dc.GetPixel(held.CenterPoint()), colorOf(2));
    EXPECT_EQ(dc.GetPixel(first.left, first.CenterPoint().y), 0x00F0F0F0u) << "a button not held has no edge";
    const COLORREF c = colorOf(3);
    auto bright = [](int v) { return v + (255 - v) * 102 / 255; };
    const COLORREF disabled = RGB(bright(GetRValue(c)), bright(GetGValue(c)), bright(GetBValue(c)));
    const COLORREF shown = dc.GetPixel(rectOf(3).CenterPoint());
    for (int shift : {0, 8, 16})
    {
        EXPECT_NEAR(static_cast<int>((shown >> shift) & 0xFF), static_cast<int>((disabled >> shift) & 0xFF), 1)
            << "a disabled button is brightened";
    }
    CXTrueColorToolBar::GlobalTBHighlightedID = 0;
}

TEST_F(MainFrameTest, UpdateCommandsOnlyTellAndOpenPages)
{
    RecordingLauncher launcher;
    KesWin32::SetProcessLauncher(&launcher);
    KesWin32::TakeMessageBoxes();
    // No update host is configured here: the check on demand says so, the weekly one stayed silent at the start.
    mFrame->SendMessage(WM_COMMAND, ID_UPDATE, 0);
    EXPECT_EQ(TestSupport::TakeMessageBoxTexts(),
              (std::vector<std::string>{"Keine Verbindung mit dem Internet m\xC3\xB6glich",
                                        "Kein neues Update Verf\xC3\xBCgbar"}));
    mFrame->SendMessage(WM_COMMAND, ID_UPGRADE, 0);
    ASSERT_EQ(launcher.mStarted.size(), 1u);
    EXPECT_EQ(launcher.mStarted[0].size(), 2u) << "the browser with the page, nothing else";
    EXPECT_EQ(launcher.mStarted[0].back(), "https://www.kestrova.example/upgrade24/");
    const std::vector<std::string> records = LogRecords();
    EXPECT_NE(std::find(records.begin(), records.end(), "CMainFrame::OnUpgrade: Starting upgrade process."),
              records.end());
}

// A prompt the frame tracks (a menu item's, or a bar item's under the mouse) shows in the status line without the
// tool tip that follows its line break, also at the idle update once no view has the focus.
TEST_F(MainFrameTest, TheTrackedPromptShowsWithoutItsToolTip)
{
    constexpr UINT kId = 16525;
    AfxSetStringResource(kId, "Ablauf einschalten\nPlay");
    mFrame->SendMessage(WM_SETMESSAGESTRING, kId, 0);
    mFrame->OnIdleUpdateCmdUI();
    EXPECT_EQ(std::string(mFrame->GetStatusBar().GetPaneText(0)), "Ablauf einschalten");
}

TEST_F(MainFrameTest, ShiftAtCloseKeepsTheStoredPlacement)
{
    WINDOWPLACEMENT stored{};
    stored.length = sizeof(stored);
    ASSERT_TRUE(mFrame->GetWindowPlacement(&stored));
    stored.rcNormalPosition = CRect(11, 22, 611, 522);
    ASSERT_TRUE(WriteWindowPlacement(CMainFrame::kPlacementName, stored));
    mFrame->MoveWindow(CRect(50, 60, 450, 360));
    KesWin32::SetKeyDown(VK_SHIFT, true);
    Shutdown();
    KesWin32::SetKeyDown(VK_SHIFT, false);
    WINDOWPLACEMENT after{};
    after.length = sizeof(after);
    ASSERT_TRUE(ReadWindowPlacement(CMainFrame::kPlacementName, after));
    EXPECT_EQ(CRect(after.rcNormalPosition), CRect(11, 22, 611, 522));
    mApp.reset();
}

TEST_F(MainFrameTest, DroppedDocumentsOpenAndDrawingsNeedAnOpenDocument)
{
    CloseAllDocuments();
    const std::string drawing = mRoot + "/PLAN.DXF";
    std::ofstream(drawing) << "0\nEOF\n";
    mFrame->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(KesWin32::MakeDrop({drawing}, POINT{5, 5})), 0);
    EXPECT_EQ(CountDocuments(*mApp), 0);
    EXPECT_TRUE(KesWin32::TakeMessageBoxes().empty());
    mFrame->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(KesWin32::MakeDrop({kSample}, POINT{5, 5})), 0);
    ASSERT_EQ(CountDocuments(*mApp), 1);
    EXPECT_EQ(FirstDocument(*mApp)->GetPathName(), CString(kSample.c_str()));
    CloseAllDocuments();
    // A case deep in folders: its name is longer than the 260 characters of the other desktop.
    std::string folder = mRoot;
    while (folder.size() < 300)
    {
        folder += "/Gutachten des Sachverstaendigen";
        ::mkdir(folder.c_str(), 0700);
    }
    const std::string deep = folder + "/Kreuzung.kes";
    Copy(kSample, deep);
    mFrame->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(KesWin32::MakeDrop({deep}, POINT{5, 5})), 0);
    ASSERT_EQ(CountDocuments(*mApp), 1);
    EXPECT_EQ(FirstDocument(*mApp)->GetPathName(), CString(deep.c_str()));
}
} // namespace
