// The photogrammetry import's frame, view and control panel: they open and close together, the view and panel
// steer the viewer's camera (keys, wheel, buttons), keys meant for a dialog edit reach it instead, and pictures of
// the view (also as the desktop script takes it), the dialog and the panel.
#include "app/photogrammetry/agi_ids.h"
#include "app/photogrammetry/tests/agi_program.h"
#include "app/photogrammetry/vesk_logic.h"
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/tests/host_fixture.h"
#include "platform/basilo/kes_messages.h"
#include "platform/mfc/window_render.h"
#include "testing/desktop/font_caches.h"
#include "testing/desktop/png_pixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AgiFrameTests
{
using AgiTest::AgiProgram;

MSG Message(HWND window, UINT message, WPARAM wParam)
{
    MSG msg{};
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    return msg;
}

class AgiFrameTest : public AgiProgram
{
protected:
    void Command(UINT id) { mView->SendMessage(WM_COMMAND, id); }
    void PanelCommand(UINT id) { mPanel->SendMessage(WM_COMMAND, id); }

    // A window procedure put in front of the panel's: it notes the keys that reach the panel's window.
    static LRESULT SpyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_KEYDOWN)
        {
            sKeysReached.push_back(wParam);
        }
        return ::CallWindowProc(sPanelProc, window, message, wParam, lParam);
    }
    static inline WNDPROC sPanelProc = nullptr;
    static inline std::vector<WPARAM> sKeysReached;
};

TEST_F(AgiFrameTest, OpensWithDialogBesideTheFrameAndPanelByTheDialog)
{
    const struct
    {
        const char* what;
        int importMode;
        int viewMode;
        int zoomFactor;
        UINT dialog;
    } rows[] = {
        {"a vehicle model", 1, CAgiView::kViewVehicle, 1, IDD_AGI_FAHRZEUG},
        {"an accident sketch", 0, CAgiView::kViewSketch, 10, IDD_AGI_SKIZZE},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        Open(row.importMode);
        EXPECT_EQ(mView->GetViewKind(), 4);
        EXPECT_EQ(mView->GetViewMode(), row.viewMode);
        EXPECT_EQ(mView->GetZoomFactor(), row.zoomFactor);
        EXPECT_EQ(mDialog->GetDialogId(), row.dialog);
        EXPECT_EQ(mDialog->GetImportMode(), row.importMode);
        ASSERT_NE(Logic(), nullptr) << "the engine runs the viewer";
        EXPECT_EQ(Logic()->vehicleMode, row.importMode == 1) << "the dialog pushed its values";
        CRect frame, dialog, panel;
        mFrame->GetWindowRect(&frame);
        mDialog->GetWindowRect(&dialog);
        mPanel->GetWindowRect(&panel);
        EXPECT_EQ(dialog.left, frame.right);
        EXPECT_EQ(dialog.top, frame.top);
        if (frame.Height() - dialog.Height() > panel.Height())
        {
            EXPECT_EQ(panel.left, dialog.left);
            EXPECT_EQ(panel.top, dialog.bottom);
        }
        else
        {
            EXPECT_EQ(panel.right, dialog.left) << "left of the dialog";
            EXPECT_EQ(panel.bottom, dialog.bottom);
        }
        EXPECT_TRUE(mPanel->IsDlgButtonChecked(IDC_AGI_PERSPEKTIVE));
        EXPECT_FALSE(Logic()->orthographic);
        mFrame->DestroyWindow();
        Pump();
    }
}

TEST_F(AgiFrameTest, ClosingEitherTheFrameOrTheDialogLeavesNoWindowOfTheFour)
{
    for (const bool byDialog : {false, true})
    {
        SCOPED_TRACE(byDialog ? "the dialog's Cancel" : "the frame's close box");
        Open(1);
        const HWND windows[] = {mFrame->GetSafeHwnd(), mView->GetSafeHwnd(), mDialog->GetSafeHwnd(),
                                mPanel->GetSafeHwnd()};
        if (byDialog)
        {
            mDialog->SendMessage(WM_COMMAND, IDCANCEL);
        }
        else
        {
            mFrame->SendMessage(WM_CLOSE);
        }
        Pump();
        for (HWND window : windows)
        {
            EXPECT_FALSE(::IsWindow(window));
        }
        EXPECT_EQ(CAgiImportDlg::LastMode(), 1);
    }
}

// The main window going with the import open (the program quitting) takes the dialog and its panel down in
// whichever order it owns them; the dialog never reaches a panel that has gone before it.
TEST_F(AgiFrameTest, TheMainWindowGoingTakesTheImportDownWithIt)
{
    Open(1);
    const HWND windows[] = {mFrame->GetSafeHwnd(), mView->GetSafeHwnd(), mDialog->GetSafeHwnd(), mPanel->GetSafeHwnd()};
    mDoc->SetModifiedFlag(FALSE);
    mApp->m_pMainWnd->DestroyWindow();
    // The document went with its last view.
    mDoc = nullptr;
    Pump();
    for (HWND window : windows)
    {
        EXPECT_FALSE(::IsWindow(window));
    }
    EXPECT_EQ(mApp->m_pMainWnd, nullptr);
    EXPECT_EQ(CAgiImportDlg::LastMode(), 1);
}

TEST_F(AgiFrameTest, ViewCommandsKeysAndWheelMoveTheCamera)
{
    Open(1);
    ObjViewer::VeskLogic* logic = Logic();
    mView->SetFocus();
    logic->SetCameraDistance(800);
    Command(ID_AGI_ZOOM_IN);
    EXPECT_FLOAT_EQ(logic->GetCameraDistance(), 790) << "a vehicle zooms by 10";
    Command(ID_AGI_ZOOM_OUT);
    EXPECT_FLOAT_EQ(logic->GetCameraDistance(), 800);
    logic->SetCameraElevation(-30);
    logic->SetCameraAzimuth(10);
    Command(ID_AGI_TURN_UP);
    EXPECT_FLOAT_EQ(logic->GetCameraElevation(), -33);
    Command(ID_AGI_TURN_DOWN);
    Command(ID_AGI_TURN_DOWN);
    EXPECT_FLOAT_EQ(logic->GetCameraElevation(), -27);
    Command(ID_AGI_TURN_RIGHT);
    EXPECT_FLOAT_EQ(logic->GetCameraAzimuth(), 13);
    Command(ID_AGI_TURN_LEFT);
    Command(ID_AGI_TURN_LEFT);
    EXPECT_FLOAT_EQ(logic->GetCameraAzimuth(), 7);

    // The accelerators of the import frame: PageDown zooms out.
    MSG pageDown = Message(mView->GetSafeHwnd(), WM_KEYDOWN, VK_NEXT);
    EXPECT_TRUE(mApp->PreTranslateMessage(&pageDown));
    EXPECT_FLOAT_EQ(logic->GetCameraDistance(), 810);

    const struct
    {
        const char* what;
        short delta;
        float distance;
    } wheels[] = {
        {"two notches in: 2 x 40 x zoom step 1", 240, 730},
        {"less than a notch changes nothing", 60, 810},
        {"one notch out", -120, 850},
    };
    for (const auto& wheel : wheels)
    {
        SCOPED_TRACE(wheel.what);
        logic->SetCameraDistance(810);
        MSG msg = Message(mView->GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(wheel.delta)));
        EXPECT_FALSE(mView->PreTranslateMessage(&msg)) << "dispatched as usual afterwards";
        EXPECT_FLOAT_EQ(logic->GetCameraDistance(), wheel.distance);
    }

    const struct
    {
        const char* what;
        UINT key;
        float elevation, azimuth;
    } keypad[] = {
        {"keypad 1: front", VK_NUMPAD1, -0.01f, 90},
        {"keypad 3: side", VK_NUMPAD3, -0.01f, 0},
        {"keypad 7: top", VK_NUMPAD7, -90, 0},
    };
    for (const auto& key : keypad)
    {
        SCOPED_TRACE(key.what);
        MSG msg = Message(mView->GetSafeHwnd(), WM_KEYDOWN, key.key);
        EXPECT_FALSE(mView->PreTranslateMessage(&msg));
        EXPECT_FLOAT_EQ(logic->GetCameraElevation(), key.elevation);
        EXPECT_FLOAT_EQ(logic->GetCameraAzimuth(), key.azimuth);
    }
    MSG five = Message(mView->GetSafeHwnd(), WM_KEYDOWN, VK_NUMPAD5);
    mView->PreTranslateMessage(&five);
    EXPECT_TRUE(logic->orthographic);
    EXPECT_TRUE(mPanel->IsDlgButtonChecked(IDC_AGI_ORTHO));
    EXPECT_FALSE(mPanel->IsDlgButtonChecked(IDC_AGI_PERSPEKTIVE));
    mView->PreTranslateMessage(&five);
    EXPECT_FALSE(logic->orthographic);
    EXPECT_TRUE(mPanel->IsDlgButtonChecked(IDC_AGI_PERSPEKTIVE));
}

TEST_F(AgiFrameTest, ASketchZoomsTenTimesFurther)
{
    Open(0);
    ObjViewer::VeskLogic* logic = Logic();
    mView->SetFocus();
    logic->SetCameraDistance(2000);
    Command(ID_AGI_ZOOM_IN);
    EXPECT_FLOAT_EQ(logic->GetCameraDistance(), 1900);
    MSG msg = Message(mView->GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, 240));
    mView->PreTranslateMessage(&msg);
    EXPECT_FLOAT_EQ(logic->GetCameraDistance(), 1500) << "two notches of 5 x 40";
}

TEST_F(AgiFrameTest, WithAnEditFocusedTheKeysGoToTheEdit)
{
    Open(1);
    ObjViewer::VeskLogic* logic = Logic();
    logic->SetCameraElevation(-30);
    logic->SetCameraAzimuth(10);
    logic->SetCameraDistance(800);
    CAgiImportDlg::Values().move[0] = 0;
    mDialog->SendMessage(UM_UPDATE_DIALOG);
    mDialog->GetDlgItem(IDC_AGI_MOVE_X)->SetFocus();
    EXPECT_EQ(mView->GetFocusedControlId(), static_cast<int>(IDC_AGI_MOVE_X));
    Command(ID_AGI_TURN_UP);
    EXPECT_DOUBLE_EQ(CAgiImportDlg::Values().move[0], 1.0) << "the edit stepped up";
    for (UINT id : {ID_AGI_TURN_DOWN, ID_AGI_TURN_LEFT, ID_AGI_TURN_RIGHT, ID_AGI_VIEW_FRONT, ID_AGI_VIEW_SIDE,
                    ID_AGI_VIEW_TOP, ID_AGI_ZOOM_IN, ID_AGI_ZOOM_OUT})
    {
        Command(id);
    }
    EXPECT_FLOAT_EQ(logic->GetCameraElevation(), -30) << "the camera stays";
    EXPECT_FLOAT_EQ(logic->GetCameraAzimuth(), 10);
    EXPECT_FLOAT_EQ(logic->GetCameraDistance(), 800);
}

TEST_F(AgiFrameTest, OnlyMovesWithAButtonHeldRedraw)
{
    Open(1);
    const HWND host = mView->GetHost()->GetWindowHandle();
    EXPECT_FALSE(mView->OnWindowMessage(host, WM_LBUTTONDOWN, MK_LBUTTON, 0));
    EXPECT_TRUE(mView->IsLeftButtonDown());
    EXPECT_FALSE(mView->OnWindowMessage(host, WM_LBUTTONUP, 0, 0));
    EXPECT_FALSE(mView->IsLeftButtonDown());
    EXPECT_FALSE(mView->OnWindowMessage(host, WM_RBUTTONDOWN, MK_RBUTTON, 0));
    EXPECT_TRUE(mView->IsRightButtonDown());
    EXPECT_FALSE(mView->OnWindowMessage(host, WM_RBUTTONUP, 0, 0));
    EXPECT_FALSE(mView->IsRightButtonDown());
}

TEST_F(AgiFrameTest, PanelButtonsTurnAndZoomWithinTheLogicsLimits)
{
    const struct
    {
        const char* what;
        int importMode;
        UINT button;
        float elevation, azimuth, distance;
        float expectedElevation, expectedAzimuth, expectedDistance;
    } rows[] = {
        {"DOWN at -5 stops just above the horizon", 1, IDC_AGI_DOWN, -5, 0, 800, -0.01f, 0, 800},
        {"UP at -90 stays straight down", 1, IDC_AGI_UP, -90, 0, 800, -90, 0, 800},
        {"LEFT turns by 10", 1, IDC_AGI_LEFT, -30, 0, 800, -30, -10, 800},
        {"RIGHT turns by 10", 1, IDC_AGI_RIGHT, -30, 0, 800, -30, 10, 800},
        {"+ for a vehicle: 5", 1, IDC_AGI_PLUS, -30, 0, 800, -30, 0, 795},
        {"- for a vehicle: 5", 1, IDC_AGI_MINUS, -30, 0, 800, -30, 0, 805},
        {"+ for a sketch: 250", 0, IDC_AGI_PLUS, -30, 0, 2000, -30, 0, 1750},
        {"XY looks down", 1, IDC_AGI_VIEW_XY, -30, 7, 800, -90, 0, 800},
        {"YZ is level", 1, IDC_AGI_VIEW_YZ, -30, 7, 800, -0.01f, 0, 800},
        {"XZ is level from the side", 1, IDC_AGI_VIEW_XZ, -30, 7, 800, -0.01f, 90, 800},
        {"XYZ from above at an angle", 1, IDC_AGI_VIEW_XYZ, -10, 7, 800, -30, 45, 800},
    };
    int openMode = -1;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        if (row.importMode != openMode)
        {
            if (mFrame != nullptr)
            {
                mFrame->DestroyWindow();
                Pump();
            }
            Open(row.importMode);
            openMode = row.importMode;
        }
        ObjViewer::VeskLogic* logic = Logic();
        logic->SetCameraElevation(row.elevation);
        logic->SetCameraAzimuth(row.azimuth);
        logic->SetCameraDistance(row.distance);
        PanelCommand(row.button);
        EXPECT_FLOAT_EQ(logic->GetCameraElevation(), row.expectedElevation);
        EXPECT_FLOAT_EQ(logic->GetCameraAzimuth(), row.expectedAzimuth);
        EXPECT_FLOAT_EQ(logic->GetCameraDistance(), row.expectedDistance);
    }
    PanelCommand(IDC_AGI_ORTHO);
    EXPECT_TRUE(Logic()->orthographic);
    PanelCommand(IDC_AGI_PERSPEKTIVE);
    EXPECT_FALSE(Logic()->orthographic);
    // Return and Escape go through the program's message loop and never reach the panel's window (where a dialog's
    // keyboard handling would close it); other keys do.
    const HWND panel = mPanel->GetSafeHwnd();
    sPanelProc =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtr(panel, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SpyProc)));
    for (UINT key : {VK_RETURN, VK_ESCAPE, VK_SPACE})
    {
        sKeysReached.clear();
        ::PostMessage(panel, WM_KEYDOWN, key, 0);
        Pump();
        EXPECT_EQ(sKeysReached, key == VK_SPACE ? std::vector<WPARAM>{key} : std::vector<WPARAM>{}) << key;
        EXPECT_TRUE(mPanel->IsWindowVisible());
    }
    ::SetWindowLongPtr(panel, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(sPanelProc));
    for (int i = 0; i < CAgiSteuerPaneel::kPictureButtons; ++i)
    {
        ASSERT_NE(mPanel->GetButtonBitmap(i), nullptr);
        EXPECT_NE(mPanel->GetButtonBitmap(i)->GetBitmapId(), 0u);
    }
}

TEST_F(AgiFrameTest, PicturesOfTheViewTheDialogAndThePanel)
{
    Open(1);
    Frames(3);
    C3D_Vesk* host = mView->GetHost();
    ASSERT_TRUE(host->CaptureFrame());
    HostTest::WriteCaptureToPng(*host, "agi_view_vehicle.png");
    // The empty viewer shows the vehicle frame of the default dimensions from behind, translucent blue, on its light
    // background.
    HostTest::ExpectCapturePixels(*host, {{"top left corner is background", 2, 2, 237, 237, 237}});
    const std::array<Vesk::UInt8, 4> frame =
        HostTest::PixelAt(host->GetCaptureData(), host->GetCapturePitch(), host->GetCaptureWidth() / 2, 350);
    EXPECT_GT(frame[0], frame[2] + 60) << "blue over red in the middle of the frame";
    EXPECT_TRUE(AfxRenderWindowToPng(mDialog, (testing::TempDir() + "agi_dialog_vehicle.png").c_str()));
    EXPECT_TRUE(AfxRenderWindowToPng(mPanel, (testing::TempDir() + "agi_panel.png").c_str()));
    mFrame->DestroyWindow();
    Pump();
    Open(0);
    EXPECT_TRUE(AfxRenderWindowToPng(mDialog, (testing::TempDir() + "agi_dialog_sketch.png").c_str()));
}
// The view's picture as the desktop script takes it is the viewer's picture: the view's own window, which nothing
// draws into, would give a white page. It is kept as agi_view_script.png in the test's temporary folder.
TEST_F(AgiFrameTest, TheScriptsPictureOfTheViewIsTheViewersPicture)
{
    Open(1);
    Frames(3);
    const std::string path = testing::TempDir() + "agi_view_script.png";
    ASSERT_TRUE(mView->SavePictureToPng(path.c_str()));
    const TestSupport::PngPixels picture(path);
    ASSERT_TRUE(picture.IsValid());
    EXPECT_EQ(picture.At(2, 2), RGB(237, 237, 237)) << "top left corner is background";
    const COLORREF frame = picture.At(picture.Width() / 2, 350);
    EXPECT_GT(GetBValue(frame), GetRValue(frame) + 60) << "blue over red in the middle of the frame";
}
} // namespace AgiFrameTests
