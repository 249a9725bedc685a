#include "app/photogrammetry/agi_view.h"

#include "app/photogrammetry/agi_frame.h"
#include "app/photogrammetry/agi_ids.h"
#include "app/photogrammetry/agi_import_dlg.h"
#include "app/photogrammetry/agi_steuer_paneel.h"
#include "app/photogrammetry/vesk_logic.h"
#include "app/photogrammetry/vesk_main.h"
#include "app/view3d/c3d_picture_export.h"
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/c3d_vesk_video_interface.h"
#include "platform/mfc/afx.h"

#include <cstdint>

IMPLEMENT_DYNCREATE(CAgiView, CMvView)

BEGIN_MESSAGE_MAP(CAgiView, CMvView)
ON_WM_SIZE()
ON_COMMAND(ID_AGI_ZOOM_IN, &CAgiView::OnZoomIn)
ON_COMMAND(ID_AGI_ZOOM_OUT, &CAgiView::OnZoomOut)
ON_COMMAND(ID_AGI_TURN_UP, &CAgiView::OnTurnUp)
ON_COMMAND(ID_AGI_TURN_DOWN, &CAgiView::OnTurnDown)
ON_COMMAND(ID_AGI_TURN_RIGHT, &CAgiView::OnTurnRight)
ON_COMMAND(ID_AGI_TURN_LEFT, &CAgiView::OnTurnLeft)
ON_COMMAND(ID_AGI_VIEW_FRONT, &CAgiView::OnViewFront)
ON_COMMAND(ID_AGI_VIEW_SIDE, &CAgiView::OnViewSide)
ON_COMMAND(ID_AGI_VIEW_TOP, &CAgiView::OnViewTop)
ON_COMMAND(ID_AGI_PROJECTION, &CAgiView::OnToggleProjection)
END_MESSAGE_MAP()

namespace
{
constexpr float kKeyTurnDegrees = 3.0f;
constexpr int kZoomPerFactor = 10;
// One wheel notch moves the camera by the logic's zoom step times this.
constexpr float kWheelZoomPerStep = 40.0f;
constexpr int kWheelDelta = 120;
} // namespace

CAgiView::CAgiView()
{
    SetMvList(&mObjects);
}

CAgiView::~CAgiView() = default;

ObjViewer::VeskLogic* CAgiView::Logic() const
{
    return mApp != nullptr ? mApp->GetLogic() : nullptr;
}

void CAgiView::UpdateZoomFactor()
{
    mZoomFactor = mViewMode == kViewVehicle ? 1 : mViewMode == kViewSketch ? 10 : 0;
}

void CAgiView::StartEngine()
{
    mApp = new ObjViewer::VeskMain;
    mHost = new C3D_Vesk(this, mApp);
    // A host that did not start draws nothing; the import goes on without a picture.
    mHost->Init(nullptr, GetSafeHwnd());
    CRect client;
    GetClientRect(&client);
    mHost->Resize(static_cast<Vesk::UInt32>(client.Width() > 0 ? client.Width() : 0),
                  static_cast<Vesk::UInt32>(client.Height() > 0 ? client.Height() : 0));
}

void CAgiView::ShutDownEngine()
{
    if (mHost != nullptr)
    {
        mHost->DeInit();
        delete mHost;
        mHost = nullptr;
    }
    if (mApp != nullptr)
    {
        delete mApp;
        mApp = nullptr;
    }
}

bool CAgiView::ActivateRenderContext()
{
    return mHost != nullptr && mHost->GetVideoInterface() != nullptr &&
           mHost->GetVideoInterface()->ActivateRenderContext();
}

void CAgiView::Refresh()
{
    if (mHost == nullptr)
    {
        return;
    }
    mHost->Redraw();
    ObjViewer::VeskLogic* logic = Logic();
    if (logic == nullptr || mImportDlg == nullptr)
    {
        return;
    }
    const bool picked = logic->TakePointPicked();
    for (int i = 0; i < 3; ++i)
    {
        const bool justPicked = picked && i == logic->GetPickIndex();
        const ObjViewer::VeskLogic::Vector p = logic->GetDisplayPoint(i);
        // Engine axes (x, y up, z) back to document axes (x, -z, y).
        mImportDlg->SetMeasuringPoint(i, AgiPoint{p.x, -p.z, p.y}, !justPicked);
    }
}

BOOL CAgiView::SavePictureToPng(const char* lpszPath)
{
    if (mHost == nullptr)
    {
        return FALSE;
    }
    mHost->Redraw();
    return SaveHostPictureAsPng(*mHost, lpszPath);
}

bool CAgiView::OnWindowMessage(HWND, UINT message, WPARAM, LPARAM)
{
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        mLeftButton = message == WM_LBUTTONDOWN;
        Refresh();
        break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        mRightButton = message == WM_RBUTTONDOWN;
        Refresh();
        break;
    case WM_MOUSEMOVE:
        if (mLeftButton || mRightButton)
        {
            Refresh();
        }
        break;
    default:
        break;
    }
    return false;
}

void CAgiView::OnSize(UINT nType, int cx, int cy)
{
    CMvView::OnSize(nType, cx, cy);
    if (mHost != nullptr)
    {
        mHost->Resize(static_cast<Vesk::UInt32>(cx > 0 ? cx : 0), static_cast<Vesk::UInt32>(cy > 0 ? cy : 0));
        Refresh();
    }
}

BOOL CAgiView::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_MOUSEWHEEL)
    {
        if (ObjViewer::VeskLogic* logic = Logic())
        {
            const int steps = static_cast<short>(HIWORD(pMsg->wParam)) / kWheelDelta;
            logic->SetCameraDistance(logic->GetCameraDistance() -
                                     static_cast<float>(steps) * (logic->GetZoomStep() * kWheelZoomPerStep));
            Refresh();
        }
        return FALSE;
    }
    if (pMsg->message == WM_KEYDOWN)
    {
        switch (pMsg->wParam)
        {
        case VK_NUMPAD1:
            SendMessage(WM_COMMAND, ID_AGI_VIEW_FRONT);
            return FALSE;
        case VK_NUMPAD3:
            SendMessage(WM_COMMAND, ID_AGI_VIEW_SIDE);
            return FALSE;
        case VK_NUMPAD5:
            SendMessage(WM_COMMAND, ID_AGI_PROJECTION);
            return FALSE;
        case VK_NUMPAD7:
            SendMessage(WM_COMMAND, ID_AGI_VIEW_TOP);
            return FALSE;
        default:
            break;
        }
    }
    return CMvView::PreTranslateMessage(pMsg);
}

int CAgiView::GetFocusedControlId() const
{
    if (mImportDlg == nullptr)
    {
        return -1;
    }
    // Only a control of the import dialog counts: the view and the engine's window have IDs of their own too.
    const CWnd* focus = CWnd::GetFocus();
    if (focus == nullptr || mImportDlg->GetSafeHwnd() == nullptr || !mImportDlg->IsChild(focus))
    {
        return -1;
    }
    const int id = focus->GetDlgCtrlID();
    return id != 0 ? id : -1;
}

bool CAgiView::ForwardToFocusedControl(UINT message, WPARAM key) const
{
    if (GetFocusedControlId() == -1)
    {
        return false;
    }
    if (CWnd* focus = CWnd::GetFocus())
    {
        focus->SendMessage(message, key, 0);
    }
    return true;
}

void CAgiView::SetView(float elevation, float azimuth)
{
    ObjViewer::VeskLogic* logic = Logic();
    logic->SetCameraElevation(elevation);
    logic->SetCameraAzimuth(azimuth);
    Refresh();
}

void CAgiView::OnZoomIn()
{
    ObjViewer::VeskLogic* logic = Logic();
    if (logic == nullptr || ForwardToFocusedControl(WM_CHAR, '+'))
    {
        return;
    }
    logic->SetCameraDistance(logic->GetCameraDistance() - static_cast<float>(mZoomFactor * kZoomPerFactor));
    Refresh();
}

void CAgiView::OnZoomOut()
{
    ObjViewer::VeskLogic* logic = Logic();
    if (logic == nullptr || ForwardToFocusedControl(WM_CHAR, '-'))
    {
        return;
    }
    logic->SetCameraDistance(logic->GetCameraDistance() + static_cast<float>(mZoomFactor * kZoomPerFactor));
    Refresh();
}

void CAgiView::OnTurnUp()
{
    ObjViewer::VeskLogic* logic = Logic();
    if (logic == nullptr || ForwardToFocusedControl(WM_KEYDOWN, VK_UP))
    {
        return;
    }
    logic->SetCameraElevation(logic->GetCameraElevation() - kKeyTurnDegrees);
    Refresh();
}

void CAgiView::OnTurnDown()
{
    ObjViewer::VeskLogic* logic = Logic();
    if (logic == nullptr || ForwardToFocusedControl(WM_KEYDOWN, VK_DOWN))
    {
        return;
    }
    logic->SetCameraElevation(logic->GetCameraElevation() + kKeyTurnDegrees);
    Refresh();
}

void CAgiView::OnTurnLeft()
{
    ObjViewer::VeskLogic* logic = Logic();
    if (logic == nullptr || ForwardToFocusedControl(WM_KEYDOWN, VK_LEFT))
    {
        return;
    }
    logic->SetCameraAzimuth(logic->GetCameraAzimuth() - kKeyTurnDegrees);
    Refresh();
}

void CAgiView::OnTurnRight()
{
    ObjViewer::VeskLogic* logic = Logic();
    if (logic == nullptr || ForwardToFocusedControl(WM_KEYDOWN, VK_RIGHT))
    {
        return;
    }
    logic->SetCameraAzimuth(logic->GetCameraAzimuth() + kKeyTurnDegrees);
    Refresh();
}

void CAgiView::OnViewFront()
{
    if (Logic() != nullptr && GetFocusedControlId() == -1)
    {
        SetView(0, 90);
    }
}

void CAgiView::OnViewSide()
{
    if (Logic() != nullptr && GetFocusedControlId() == -1)
    {
        SetView(0, 0);
    }
}

void CAgiView::OnViewTop()
{
    if (Logic() != nullptr && GetFocusedControlId() == -1)
    {
        SetView(-90, 0);
    }
}

void CAgiView::OnToggleProjection()
{
    ObjViewer::VeskLogic* logic = Logic();
    auto* frame = dynamic_cast<CAgiFrame*>(GetParentFrame());
    CAgiImportDlg* dialog = frame != nullptr ? frame->GetImportDialog() : nullptr;
    CAgiSteuerPaneel* panel = dialog != nullptr ? dialog->GetPanel() : nullptr;
    if (logic == nullptr || panel == nullptr || panel->GetSafeHwnd() == nullptr)
    {
        return;
    }
    const bool orthographic = panel->IsDlgButtonChecked(IDC_AGI_ORTHO) != 0;
    panel->CheckDlgButton(IDC_AGI_ORTHO, orthographic ? 0 : 1);
    panel->CheckDlgButton(IDC_AGI_PERSPEKTIVE, orthographic ? 1 : 0);
    logic->SetOrthographic(!orthographic);
    Refresh();
}
