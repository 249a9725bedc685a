#include "app/photogrammetry/agi_steuer_paneel.h"

#include "app/photogrammetry/agi_frame.h"
#include "app/photogrammetry/agi_ids.h"
#include "app/photogrammetry/agi_import_dlg.h"
#include "app/photogrammetry/agi_view.h"
#include "app/photogrammetry/vesk_logic.h"
#include "app/photogrammetry/vesk_main.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/gdi_object.h"

#include <cairo.h>

#include <cmath>
#include <numbers>

namespace
{
constexpr float kTurnDegrees = 10.0f;
constexpr float kZoomPerStep = 5.0f;
constexpr float kSketchZoomFactor = 10.0f;
constexpr int kBitmapSize = 100;

// Dialog units in the desktop's pixels (6 x 13 pixels per 4 x 8 units).
CRect Dlu(int x, int y, int w, int h)
{
    return CRect(x * 3 / 2, y * 13 / 8, (x + w) * 3 / 2, (y + h) * 13 / 8);
}

struct PictureButton
{
    UINT control;
    UINT bitmap;
    const char* text;
    int x, y;
};

// In the order CreateButtonBitmaps makes their pictures.
constexpr PictureButton kPictures[CAgiSteuerPaneel::kPictureButtons] = {
    {IDC_AGI_VIEW_XY, IDB_AGI_XY, "XY", 3, 41},   {IDC_AGI_VIEW_XZ, IDB_AGI_XZ, "XZ", 57, 41},
    {IDC_AGI_VIEW_YZ, IDB_AGI_YZ, "YZ", 30, 41},  {IDC_AGI_VIEW_XYZ, IDB_AGI_XYZ, "XYZ", 84, 41},
    {IDC_AGI_UP, IDB_AGI_UP, "UP", 3, 14},        {IDC_AGI_DOWN, IDB_AGI_DOWN, "DOWN", 30, 14},
    {IDC_AGI_LEFT, IDB_AGI_LEFT, "LEFT", 57, 14}, {IDC_AGI_RIGHT, IDB_AGI_RIGHT, "RIGHT", 84, 14},
};

void Line(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

// A turning arrow: a bent shaft towards `angle` (0 right, counter-clockwise in degrees on the screen).
void TurnArrow(cairo_t* cr, double angle)
{
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -angle * std::numbers::pi / 180);
    cairo_set_source_rgb(cr, 0.15, 0.35, 0.7);
    cairo_set_line_width(cr, 9);
    cairo_arc(cr, -10, 0, 30, -std::numbers::pi / 2.5, std::numbers::pi / 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 38, 0);
    cairo_line_to(cr, 14, -20);
    cairo_line_to(cr, 14, 20);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Two or three coordinate axes seen along the remaining one, with their letters.
void Axes(cairo_t* cr, const char* first, const char* second, bool third)
{
    cairo_set_line_width(cr, 6);
    cairo_set_source_rgb(cr, 0.8, 0.1, 0.1);
    Line(cr, 25, 75, 85, 75);
    cairo_set_source_rgb(cr, 0.1, 0.6, 0.1);
    Line(cr, 25, 75, 25, 15);
    if (third)
    {
        cairo_set_source_rgb(cr, 0.1, 0.2, 0.8);
        Line(cr, 25, 75, 60, 40);
    }
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 22);
    cairo_move_to(cr, 70, 97);
    cairo_show_text(cr, first);
    cairo_move_to(cr, 2, 25);
    cairo_show_text(cr, second);
}

void RegisterPicture(UINT id, CBitmap::Painter paint)
{
    CBitmap::SetResource(id, CSize(kBitmapSize, kBitmapSize),
                         [paint = std::move(paint)](cairo_t* cr, int, int)
                         {
                             cairo_set_source_rgb(cr, 0.94, 0.94, 0.94);
                             cairo_paint(cr);
                             paint(cr, kBitmapSize, kBitmapSize);
                         });
}
} // namespace

void RegisterAgiPanelResources()
{
    if (AfxFindDialogTemplate(IDD_AGI_STEUERPANEEL) != nullptr)
    {
        return;
    }
    AfxDlgTemplate panel;
    panel.dwStyle = WS_POPUP | WS_CAPTION;
    panel.rect = Dlu(0, 0, 150, 88);
    const UINT label = static_cast<UINT>(-1);
    constexpr DWORD kPush = WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON;
    panel.items = {
        {label, "Static", WS_CHILD, "Ansicht rotieren:", Dlu(3, 4, 73, 10)},
        {label, "Static", WS_CHILD, "Zoom:", Dlu(115, 12, 26, 10)},
        {IDC_AGI_PLUS, "Button", kPush, "+", Dlu(124, 23, 21, 17)},
        {IDC_AGI_MINUS, "Button", kPush, "-", Dlu(124, 42, 21, 17)},
        {IDC_AGI_PERSPEKTIVE, "Button", WS_CHILD | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, "Perspektivisch",
         Dlu(6, 72, 63, 10)},
        {IDC_AGI_ORTHO, "Button", WS_CHILD | WS_TABSTOP | BS_AUTORADIOBUTTON, "Orthografisch", Dlu(82, 72, 61, 10)},
    };
    // The picture buttons show their bitmaps fitted to the button as their face.
    for (const PictureButton& button : kPictures)
    {
        panel.items.push_back({button.control, "Button", kPush, button.text, Dlu(button.x, button.y, 25, 25)});
    }
    AfxSetDialogTemplate(IDD_AGI_STEUERPANEEL, panel);

    RegisterPicture(IDB_AGI_XY, [](cairo_t* cr, int, int) { Axes(cr, "X", "Y", false); });
    RegisterPicture(IDB_AGI_XZ, [](cairo_t* cr, int, int) { Axes(cr, "X", "Z", false); });
    RegisterPicture(IDB_AGI_YZ, [](cairo_t* cr, int, int) { Axes(cr, "Y", "Z", false); });
    RegisterPicture(IDB_AGI_XYZ, [](cairo_t* cr, int, int) { Axes(cr, "X", "Z", true); });
    RegisterPicture(IDB_AGI_UP, [](cairo_t* cr, int, int) { TurnArrow(cr, 90); });
    RegisterPicture(IDB_AGI_DOWN, [](cairo_t* cr, int, int) { TurnArrow(cr, -90); });
    RegisterPicture(IDB_AGI_LEFT, [](cairo_t* cr, int, int) { TurnArrow(cr, 180); });
    RegisterPicture(IDB_AGI_RIGHT, [](cairo_t* cr, int, int) { TurnArrow(cr, 0); });
}

CAgiSteuerPaneel::CAgiSteuerPaneel(CWnd* parent, int importMode)
    : CMDIDialog(IDD_AGI_STEUERPANEEL, parent), mImportMode(importMode)
{
    RegisterAgiPanelResources();
}

CAgiSteuerPaneel::~CAgiSteuerPaneel()
{
    if (mOwner != nullptr)
    {
        mOwner->ClearPanel();
    }
}

ObjViewer::VeskLogic* CAgiSteuerPaneel::GetLogic() const
{
    auto* view = mFrame != nullptr ? dynamic_cast<CAgiView*>(mFrame->GetView()) : nullptr;
    ObjViewer::VeskMain* app = view != nullptr ? view->GetApp() : nullptr;
    return app != nullptr ? app->GetLogic() : nullptr;
}

void CAgiSteuerPaneel::CreateButtonBitmaps()
{
    for (int i = 0; i < kPictureButtons; ++i)
    {
        mBitmaps[i] = std::make_unique<CScalBmp>(this, kPictures[i].control, false);
        mBitmaps[i]->LoadBitmap(kPictures[i].bitmap);
    }
}

BOOL CAgiSteuerPaneel::OnCommand(WPARAM wParam, LPARAM lParam)
{
    auto* view = mFrame != nullptr ? dynamic_cast<CAgiView*>(mFrame->GetView()) : nullptr;
    ObjViewer::VeskLogic* logic = GetLogic();
    if (view != nullptr && logic != nullptr)
    {
        float zoomStep = logic->GetZoomStep() * kZoomPerStep;
        if (mImportMode == 0)
        {
            zoomStep *= kSketchZoomFactor;
        }
        switch (LOWORD(wParam))
        {
        case IDC_AGI_ORTHO:
            logic->SetOrthographic(true);
            break;
        case IDC_AGI_PERSPEKTIVE:
            logic->SetOrthographic(false);
            break;
        case IDC_AGI_VIEW_XY:
            logic->SetCameraElevation(-90);
            logic->SetCameraAzimuth(0);
            break;
        case IDC_AGI_VIEW_YZ:
            logic->SetCameraElevation(0);
            logic->SetCameraAzimuth(0);
            break;
        case IDC_AGI_VIEW_XZ:
            logic->SetCameraElevation(0);
            logic->SetCameraAzimuth(90);
            break;
        case IDC_AGI_VIEW_XYZ:
            logic->SetCameraElevation(-30);
            logic->SetCameraAzimuth(45);
            break;
        case IDC_AGI_UP:
            logic->SetCameraElevation(logic->GetCameraElevation() - kTurnDegrees);
            break;
        case IDC_AGI_DOWN:
            logic->SetCameraElevation(logic->GetCameraElevation() + kTurnDegrees);
            break;
        case IDC_AGI_LEFT:
            logic->SetCameraAzimuth(logic->GetCameraAzimuth() - kTurnDegrees);
            break;
        case IDC_AGI_RIGHT:
            logic->SetCameraAzimuth(logic->GetCameraAzimuth() + kTurnDegrees);
            break;
        case IDC_AGI_PLUS:
            logic->SetCameraDistance(logic->GetCameraDistance() - zoomStep);
            break;
        case IDC_AGI_MINUS:
            logic->SetCameraDistance(logic->GetCameraDistance() + zoomStep);
            break;
        default:
            break;
        }
        view->Refresh();
    }
    return CMDIDialog::OnCommand(wParam, lParam);
}

BOOL CAgiSteuerPaneel::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
    {
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CAgiSteuerPaneel::SetupWindow()
{
    CheckDlgButton(IDC_AGI_PERSPEKTIVE, 1);
    CheckDlgButton(IDC_AGI_ORTHO, 0);
    CreateButtonBitmaps();
    CMDIDialog::SetupWindow();
}

void CAgiSteuerPaneel::ShutDownWindow()
{
    for (auto& bitmap : mBitmaps)
    {
        bitmap.reset();
    }
    CMDIDialog::ShutDownWindow();
}
