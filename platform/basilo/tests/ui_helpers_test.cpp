#include "platform/basilo/colors.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/mfc/doc_template.h"
#include "platform/mfc/document.h"
#include "platform/mfc/mdi_frame_wnd.h"
#include "platform/mfc/view.h"
#include "platform/mfc/win_app.h"
#include "testing/scoped_environment.h"
#include "testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <unistd.h>

namespace
{
TEST(Colors, HsvAgreesWithTheTextbookValuesAndRoundTrips)
{
    struct Case
    {
        Point3d rgb;
        Point3d hsv;
    };
    const Case cases[] = {
        {{255, 0, 0}, {0, 1, 255}},     {{0, 255, 0}, {120, 1, 255}},   {{0, 0, 255}, {240, 1, 255}},
        {{255, 255, 0}, {60, 1, 255}},  {{255, 0, 255}, {300, 1, 255}}, {{128, 64, 32}, {20, 0.75, 128}},
        {{100, 100, 100}, {0, 0, 100}}, {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        const Point3d hsv = RGB_to_HSV(c.rgb);
        EXPECT_NEAR(hsv.x, c.hsv.x, 1e-9);
        EXPECT_NEAR(hsv.y, c.hsv.y, 1e-9);
        EXPECT_NEAR(hsv.z, c.hsv.z, 1e-9);
    }
    for (int r = 0; r < 256; r += 15)
    {
        for (int g = 0; g < 256; g += 17)
        {
            for (int b = 0; b < 256; b += 51)
            {
                const Point3d back = HSV_to_RGB(RGB_to_HSV({double(r), double(g), double(b)}));
                ASSERT_NEAR(back.x, r, 1e-9);
                ASSERT_NEAR(back.y, g, 1e-9);
                ASSERT_NEAR(back.z, b, 1e-9);
            }
        }
    }
}

TEST(Colors, GlobalTableKeepsWhatWasSet)
{
    EXPECT_EQ(GetGlobalColor(99999), 0u);
    SetGlobalColor(17275, 0x00123456);
    EXPECT_EQ(GetGlobalColor(17275), 0x00123456u);
}

int gDispatched = 0;
LRESULT CALLBACK CountProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_USER + 7)
    {
        ++gDispatched;
        return 0;
    }
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

TEST(ProcessEvents, DispatchesWaitingMessagesAndLeavesQuitForTheLoop)
{
    WNDCLASSA cls{};
    cls.lpfnWndProc = CountProc;
    cls.lpszClassName = "ProcessEventsTest";
    RegisterClassA(&cls);
    HWND wnd = CreateWindowExA(0, "ProcessEventsTest", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    PostMessageA(wnd, WM_USER + 7, 0, 0);
    PostMessageA(wnd, WM_USER + 7, 0, 0);
    PostQuitMessage(3);
    ProcessEvents();
    EXPECT_EQ(gDispatched, 2);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 3u);
    DestroyWindow(wnd);
}

class TestDoc : public CDocument
{
    DECLARE_DYNCREATE(TestDoc)
};
IMPLEMENT_DYNCREATE(TestDoc, CDocument)

class ViewA : public CView
{
    DECLARE_DYNCREATE(ViewA)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(ViewA, CView)

class ViewB : public CView
{
    DECLARE_DYNCREATE(ViewB)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(ViewB, CView)

class ChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(ChildFrame)
};
IMPLEMENT_DYNCREATE(ChildFrame, CMDIChildWnd)

TEST(UiHelpers, FramesAreActivatedOrCreatedAndPlacementsKept)
{
    const TestSupport::TemporaryFolder folder("basilo-ui");
    const TestSupport::ScopedEnvironment settings("XDG_CONFIG_HOME", folder.Path());
    CWinApp app("BasiloTest");
    app.SetRegistryKey("KestrovaTest");

    CMDIFrameWnd* main = new CMDIFrameWnd;
    ASSERT_TRUE(main->LoadFrame(1));
    app.m_pMainWnd = main;
    main->ShowWindow(SW_SHOW);
    EXPECT_EQ(CreateOrActivateFrame(main, nullptr, RUNTIME_CLASS(ViewA)), nullptr) << "no active document";

    auto* templA = new CMultiDocTemplate(2, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(ChildFrame), RUNTIME_CLASS(ViewA));
    auto* templB = new CMultiDocTemplate(3, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(ChildFrame), RUNTIME_CLASS(ViewB));
    app.AddDocTemplate(templA);
    app.AddDocTemplate(templB);
    CDocument* doc = templA->OpenDocumentFile(nullptr);
    ASSERT_NE(doc, nullptr);
    CMDIChildWnd* first = main->MDIGetActive();
    ASSERT_NE(first, nullptr);

    CFrameWnd* second = CreateOrActivateFrame(main, templB, RUNTIME_CLASS(ViewB));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->GetActiveView() != nullptr && second->GetActiveView()->IsKindOf(RUNTIME_CLASS(ViewB)));
    EXPECT_EQ(CreateOrActivateFrame(main, templB, RUNTIME_CLASS(ViewB)), second) << "found, not made again";
    EXPECT_EQ(CreateOrActivateFrame(main, templA, RUNTIME_CLASS(ViewA)), first);
    EXPECT_EQ(main->MDIGetActive(), first);

    WINDOWPLACEMENT placement{};
    EXPECT_FALSE(ReadWindowPlacement("MainFrame", placement));
    placement.showCmd = SW_SHOWMAXIMIZED;
    placement.rcNormalPosition = {10, 20, 810, 620};
    ASSERT_TRUE(WriteWindowPlacement("MainFrame", placement));
    WINDOWPLACEMENT read{};
    ASSERT_TRUE(ReadWindowPlacement("MainFrame", read));
    EXPECT_EQ(read.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    EXPECT_EQ(read.rcNormalPosition.right, 810);
    app.WriteProfileBinary("Fensterpositionen", "Kaputt", reinterpret_cast<const BYTE*>("abc"), 3);
    EXPECT_FALSE(ReadWindowPlacement("Kaputt", read));

    app.CloseAllDocuments(TRUE);
    main->DestroyWindow();
}
} // namespace

#include "platform/basilo/edit_double.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_file_dialog.h"
#include "platform/basilo/kes_property_pg.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/questions.h"

namespace
{
class TestPage : public CKesPropertyPg
{
public:
    TestPage() : CKesPropertyPg(4800) {}
    void BuildObjects() override
    {
        new CEditDouble(this, 11600, &mReaktion, 0.0, 10.0, 2, 0.0, &KesCfg.mEditFarben, nullptr);
    }
    double mReaktion = 1.0;
};

TEST(KesPropertyPg, DataExchangeMovesTheBoundValues)
{
    AfxDlgTemplate dlg;
    dlg.items.push_back({11600, "Edit", WS_CHILD, "", CRect(0, 0, 40, 12)});
    AfxSetDialogTemplate(4800, dlg);
    KesCfg.mDezimalTrennzeichen = '.';
    TestPage page;
    ASSERT_TRUE(page.Create(4800, nullptr));
    CString text;
    page.GetDlgItemText(11600, text);
    EXPECT_EQ(text, "1.00");
    page.SetDlgItemText(11600, "12");
    ASSERT_TRUE(page.UpdateData(TRUE));
    EXPECT_DOUBLE_EQ(page.mReaktion, 10.0) << "limit of the edit";
    page.mReaktion = 0.25;
    page.UpdateData(FALSE);
    page.GetDlgItemText(11600, text);
    EXPECT_EQ(text, "0.25");
    KesCfg.mDezimalTrennzeichen = ',';
}

TEST(KesFileDialog, TakesItsAnswerFromTheQuestionQueue)
{
    CAfxQuestions::Get().Clear();
    CAfxQuestions::Get().PushFileAnswer("/akten/editor.exe");
    CKesFileDialog dialog(TRUE, "exe", "", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Anwendungen (*.exe)|*.exe||");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), "/akten/editor.exe");
    CKesFileDialog cancelled(TRUE, "ini", "Lines.ini", OFN_HIDEREADONLY, "Lines (*.ini)|*.ini||");
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
}

TEST(RegistryColorsAndHelp, ColoursSurviveAWriteAndAReadHelpGoesToTheFramework)
{
    const TestSupport::TemporaryFolder folder("basilo-reg");
    const TestSupport::ScopedEnvironment settings("XDG_CONFIG_HOME", folder.Path());
    CWinApp app("BasiloRegistryTest");
    app.SetRegistryKey("KestrovaTest");
    const CEditColors defaults;
    ReadRegistryColors(); // nothing stored yet: the colours stay
    EXPECT_EQ(KesCfg.mEditFarben.mHintergrund, defaults.mHintergrund);
    KesCfg.mEditFarben.mHintergrund = 0x00FFEEDD;
    KesCfg.mGitterFarbe = 0x00010203;
    WriteRegistryColors();
    KesCfg.mEditFarben.mHintergrund = 0;
    KesCfg.mGitterFarbe = 0;
    ReadRegistryColors();
    EXPECT_EQ(KesCfg.mEditFarben.mHintergrund, 0x00FFEEDDu);
    EXPECT_EQ(KesCfg.mGitterFarbe, 0x00010203u);
    KesCfg.mEditFarben = defaults;

    KesCfg.ShowHtmlMainHelp(3, 1);
    KesCfg.DestroyHelp();
    ASSERT_EQ(app.m_helpRequests.size(), 2u);
    EXPECT_EQ(app.m_helpRequests[0], (std::pair<DWORD_PTR, UINT>(3, 1)));
    EXPECT_EQ(app.m_helpRequests[1].second, 0x12u);
}
} // namespace
