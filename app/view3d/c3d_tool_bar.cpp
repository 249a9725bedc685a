// The 3D frame's tool bar: its buttons (the camera moves and turns, the camera and light dialogs, the four preset
// views, the options and close), their pictures drawn by the program in three sizes, and the set-up for the
// configured icon size.
#include "app/dialogs/kes_pictures.h"
#include "app/ids/kes_ids.h"
#include "app/view3d/c3d_frame.h"
#include "platform/basilo/kes_cfg.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace
{
// The commands of the 20 buttons, button n showing image n.
constexpr std::array<UINT, 20> kButtons = {
    ID_3D_NARROW_VIEW, ID_3D_WIDEN_VIEW, ID_3D_PAN_UP,        ID_3D_PAN_DOWN,       ID_3D_MOVE_FORWARD,
    ID_3D_MOVE_BACK,   ID_3D_PAN_LEFT,   ID_3D_PAN_RIGHT,     ID_3D_TURN_RIGHT,     ID_3D_TURN_LEFT,
    ID_3D_TURN_UP,     ID_3D_TURN_DOWN,  ID_3D_CAMERA_DIALOG, ID_3D_LIGHT_DIALOG,   ID_3D_VIEW_ZX,
    ID_3D_VIEW_ZY,     ID_3D_VIEW_TOP,   ID_3D_VIEW_3D,       ID_3D_OPTIONS_DIALOG, IDCLOSE,
};

constexpr double kPi = std::numbers::pi;

void Ink(cairo_t* cr, double r, double g, double b)
{
    cairo_set_source_rgb(cr, r, g, b);
}

// A filled arrow from the middle towards `angle` (0 right, counter-clockwise on screen).
KesGlyph Arrow(double angle)
{
    return [angle](cairo_t* cr, double s)
    {
        cairo_translate(cr, s / 2.0, s / 2.0);
        cairo_rotate(cr, -angle);
        Ink(cr, 0.05, 0.25, 0.6);
        cairo_move_to(cr, s * 0.45, 0.0);
        cairo_line_to(cr, s * 0.05, -s * 0.36);
        cairo_line_to(cr, s * 0.05, -s * 0.14);
        cairo_line_to(cr, -s * 0.42, -s * 0.14);
        cairo_line_to(cr, -s * 0.42, s * 0.14);
        cairo_line_to(cr, s * 0.05, s * 0.14);
        cairo_line_to(cr, s * 0.05, s * 0.36);
        cairo_close_path(cr);
        cairo_fill(cr);
    };
}

// A magnifier with a plus (closer) or a minus.
KesGlyph Magnifier(bool plus)
{
    return [plus](cairo_t* cr, double s)
    {
        cairo_set_line_width(cr, std::max(1.0, s / 12.0));
        Ink(cr, 0.0, 0.0, 0.0);
        cairo_arc(cr, s * 0.4, s * 0.4, s * 0.3, 0.0, 2.0 * kPi);
        cairo_stroke(cr);
        cairo_set_line_width(cr, std::max(2.0, s / 7.0));
        cairo_move_to(cr, s * 0.62, s * 0.62);
        cairo_line_to(cr, s * 0.95, s * 0.95);
        cairo_stroke(cr);
        cairo_set_line_width(cr, std::max(1.0, s / 12.0));
        cairo_move_to(cr, s * 0.25, s * 0.4);
        cairo_line_to(cr, s * 0.55, s * 0.4);
        if (plus)
        {
            cairo_move_to(cr, s * 0.4, s * 0.25);
            cairo_line_to(cr, s * 0.4, s * 0.55);
        }
        cairo_stroke(cr);
    };
}

// A curved arrow: over the top towards the right or left (a turn about the vertical axis), or along the right side
// upwards or downwards (a turn about the horizontal axis).
KesGlyph Turn(bool vertical, bool positive)
{
    return [vertical, positive](cairo_t* cr, double s)
    {
        cairo_translate(cr, s / 2.0, s / 2.0);
        if (!vertical)
        {
            cairo_rotate(cr, -kPi / 2.0);
        }
        if (!positive)
        {
            cairo_scale(cr, -1.0, 1.0);
        }
        Ink(cr, 0.6, 0.15, 0.0);
        const double radius = s * 0.36;
        const double centreY = s * 0.2;
        const double from = -kPi * 0.92;
        const double to = -kPi * 0.22;
        cairo_set_line_width(cr, std::max(1.5, s / 9.0));
        cairo_arc(cr, 0.0, centreY, radius, from, to);
        cairo_stroke(cr);
        // The head at the arc's end, along its tangent.
        const double x = std::cos(to) * radius;
        const double y = centreY + std::sin(to) * radius;
        const double tx = -std::sin(to);
        const double ty = std::cos(to);
        const double nx = std::cos(to);
        const double ny = std::sin(to);
        cairo_move_to(cr, x + tx * s * 0.22, y + ty * s * 0.22);
        cairo_line_to(cr, x + nx * s * 0.17, y + ny * s * 0.17);
        cairo_line_to(cr, x - nx * s * 0.17, y - ny * s * 0.17);
        cairo_close_path(cr);
        cairo_fill(cr);
    };
}

KesGlyph Camera()
{
    return [](cairo_t* cr, double s)
    {
        Ink(cr, 0.15, 0.15, 0.15);
        cairo_rectangle(cr, s * 0.05, s * 0.3, s * 0.65, s * 0.45);
        cairo_fill(cr);
        cairo_move_to(cr, s * 0.7, s * 0.45);
        cairo_line_to(cr, s * 0.95, s * 0.3);
        cairo_line_to(cr, s * 0.95, s * 0.75);
        cairo_line_to(cr, s * 0.7, s * 0.6);
        cairo_close_path(cr);
        cairo_fill(cr);
        Ink(cr, 0.7, 0.8, 1.0);
        cairo_arc(cr, s * 0.37, s * 0.52, s * 0.13, 0.0, 2.0 * kPi);
        cairo_fill(cr);
    };
}

// `count` rays round the middle of a glyph of size s, evenly apart and the first to the right, each from `inner`
// to 0.46 of the size out.
void Rays(cairo_t* cr, double s, int count, double inner, double width)
{
    cairo_set_line_width(cr, width);
    for (int i = 0; i < count; ++i)
    {
        const double a = i * 2.0 * kPi / count;
        cairo_move_to(cr, s / 2.0 + std::cos(a) * s * inner, s / 2.0 + std::sin(a) * s * inner);
        cairo_line_to(cr, s / 2.0 + std::cos(a) * s * 0.46, s / 2.0 + std::sin(a) * s * 0.46);
    }
    cairo_stroke(cr);
}

KesGlyph Sun()
{
    return [](cairo_t* cr, double s)
    {
        Ink(cr, 0.95, 0.65, 0.0);
        cairo_arc(cr, s / 2.0, s / 2.0, s * 0.22, 0.0, 2.0 * kPi);
        cairo_fill(cr);
        Rays(cr, s, 8, 0.3, std::max(1.0, s / 14.0));
    };
}

// The plane of a preset view named by its two axes, on a frame.
KesGlyph Plane(std::string name)
{
    return [name = std::move(name)](cairo_t* cr, double s)
    {
        Ink(cr, 0.25, 0.45, 0.25);
        cairo_set_line_width(cr, std::max(1.0, s / 16.0));
        cairo_rectangle(cr, s * 0.06, s * 0.06, s * 0.88, s * 0.88);
        cairo_stroke(cr);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, s * 0.42);
        cairo_text_extents_t e;
        cairo_text_extents(cr, name.c_str(), &e);
        cairo_move_to(cr, s / 2.0 - e.width / 2.0 - e.x_bearing, s / 2.0 - e.height / 2.0 - e.y_bearing);
        Ink(cr, 0.0, 0.0, 0.0);
        cairo_show_text(cr, name.c_str());
    };
}

// A cog wheel: the options.
KesGlyph Cog()
{
    return [](cairo_t* cr, double s)
    {
        Ink(cr, 0.35, 0.35, 0.4);
        Rays(cr, s, 6, 0.2, std::max(2.0, s / 6.0));
        cairo_arc(cr, s / 2.0, s / 2.0, s * 0.3, 0.0, 2.0 * kPi);
        cairo_fill(cr);
        Ink(cr, 1.0, 1.0, 1.0);
        cairo_arc(cr, s / 2.0, s / 2.0, s * 0.1, 0.0, 2.0 * kPi);
        cairo_fill(cr);
    };
}

KesGlyph Cross()
{
    return [](cairo_t* cr, double s)
    {
        Ink(cr, 0.75, 0.0, 0.0);
        cairo_set_line_width(cr, std::max(2.0, s / 7.0));
        cairo_move_to(cr, s * 0.15, s * 0.15);
        cairo_line_to(cr, s * 0.85, s * 0.85);
        cairo_move_to(cr, s * 0.85, s * 0.15);
        cairo_line_to(cr, s * 0.15, s * 0.85);
        cairo_stroke(cr);
    };
}

std::vector<KesGlyph> Glyphs()
{
    // Forward and back point into the picture (up and to the right) and out of it.
    return {Magnifier(true),
            Magnifier(false),
            Arrow(kPi / 2.0),
            Arrow(-kPi / 2.0),
            Arrow(kPi / 4.0),
            Arrow(-3 * kPi / 4),
            Arrow(kPi),
            Arrow(0.0),
            Turn(true, true),
            Turn(true, false),
            Turn(false, true),
            Turn(false, false),
            Camera(),
            Sun(),
            Plane("ZX"),
            Plane("ZY"),
            Plane("YX"),
            Plane("3D"),
            Cog(),
            Cross()};
}

struct IconSize
{
    UINT bitmap;
    int w, h;
    UINT resource;
};

// The configured icon size: large, then medium-large, then medium is tested; none set gives the small images and
// no picture strip.
IconSize ConfiguredIconSize()
{
    if (KesCfg.mIcongroesseGross)
    {
        return {IDB_3D_TOOLBAR_GROSS, 40, 36, IDR_3D_TOOLBAR};
    }
    if (KesCfg.mIcongroesseMittel)
    {
        return {IDB_3D_TOOLBAR_MITTEL, 30, 27, IDR_3D_TOOLBAR_MITTEL};
    }
    if (KesCfg.mIcongroesseKlein)
    {
        return {IDB_3D_TOOLBAR_KLEIN, 20, 18, IDR_3D_TOOLBAR_KLEIN};
    }
    return {0, 16, 15, IDR_3D_TOOLBAR_MITTEL};
}
} // namespace

void C3D_Frame::RegisterToolBarResources()
{
    static bool done = false;
    if (done)
    {
        return;
    }
    done = true;
    const std::vector<UINT> buttons(kButtons.begin(), kButtons.end());
    CToolBar::SetResource(IDR_3D_TOOLBAR, CSize(40, 36), buttons);
    CToolBar::SetResource(IDR_3D_TOOLBAR_MITTEL, CSize(30, 27), buttons);
    CToolBar::SetResource(IDR_3D_TOOLBAR_KLEIN, CSize(20, 18), buttons);
    RegisterPictureStrip(IDB_3D_TOOLBAR_GROSS, 40, 36, Glyphs());
    RegisterPictureStrip(IDB_3D_TOOLBAR_MITTEL, 30, 27, Glyphs());
    RegisterPictureStrip(IDB_3D_TOOLBAR_KLEIN, 20, 18, Glyphs());
}

void C3D_Frame::SetupToolBarImages()
{
    if (mToolBar.GetSafeHwnd() == nullptr)
    {
        return;
    }
    const IconSize size = ConfiguredIconSize();
    mToolBar.SetFullColorImage(size.bitmap, kPictureTransparent, size.w, size.h);
    mToolBar.SetImageDimensions(size.w, size.h);
    mToolBar.SetBorders(0, 0, 0, 0);
    mToolBar.Brighten_Disabled_LayerBar(102);
    mToolBar.Brighten_Hot_Images(240, 255);
    mToolBar.AttachImages(static_cast<int>(kButtons.size()));
    if (mToolBar.LoadToolBar(size.resource))
    {
        for (int i = 0; i < static_cast<int>(kButtons.size()); ++i)
        {
            mToolBar.SetButtonInfo(i, kButtons[static_cast<size_t>(i)], TBBS_BUTTON, i);
        }
    }
    if (GetSafeHwnd() != nullptr)
    {
        RecalcLayout(TRUE);
    }
}
