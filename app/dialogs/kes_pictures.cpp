#include "app/dialogs/kes_pictures.h"

#include "app/ids/kes_ids.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/mfc/gdi_object.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace
{
using Glyph = KesGlyph;

void Rgb(cairo_t* cr, COLORREF c)
{
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

void Circle(cairo_t* cr, double x, double y, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0.0, 2.0 * std::numbers::pi);
}

void RoundedBox(cairo_t* cr, double x, double y, double w, double h, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -std::numbers::pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, std::numbers::pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 1.5 * std::numbers::pi);
    cairo_close_path(cr);
}

// The current path filled with `fill` and outlined in black with the current line width.
void FillAndOutline(cairo_t* cr, COLORREF fill)
{
    Rgb(cr, fill);
    cairo_fill_preserve(cr);
    Rgb(cr, RGB(0, 0, 0));
    cairo_stroke(cr);
}

void Text(cairo_t* cr, const std::string& text, double cx, double cy, double height, COLORREF colour)
{
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, height);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, cx - e.width / 2.0 - e.x_bearing, cy - e.height / 2.0 - e.y_bearing);
    Rgb(cr, colour);
    cairo_show_text(cr, text.c_str());
}

// A strip of square-ish images side by side on the see-through colour; each glyph draws into a unit square.
void RegisterStrip(UINT id, int w, int h, std::vector<Glyph> glyphs)
{
    const auto count = static_cast<int>(glyphs.size());
    CBitmap::SetResource(id, CSize(w * count, h),
                         [w, h, glyphs = std::move(glyphs)](cairo_t* cr, int, int)
                         {
                             Rgb(cr, kPictureTransparent);
                             cairo_paint(cr);
                             const double size = std::min(w, h) - 2.0;
                             for (size_t i = 0; i < glyphs.size(); ++i)
                             {
                                 cairo_save(cr);
                                 cairo_translate(cr, static_cast<double>(i) * w + (w - size) / 2.0, (h - size) / 2.0);
                                 glyphs[i](cr, size);
                                 cairo_restore(cr);
                             }
                         });
}

void RegisterPicture(UINT id, int w, int h, Glyph glyph)
{
    CBitmap::SetResource(id, CSize(w, h),
                         [w, h, glyph = std::move(glyph)](cairo_t* cr, int, int)
                         {
                             Rgb(cr, RGB(240, 240, 240));
                             cairo_paint(cr);
                             const double size = std::min(w, h);
                             cairo_translate(cr, (w - size) / 2.0, (h - size) / 2.0);
                             glyph(cr, size);
                         });
}

// The vehicle's button: its number on a disc of its colour.
Glyph Fahrzeug(int n)
{
    return [n](cairo_t* cr, double s)
    {
        static const CKesData defaults;
        const COLORREF colour = defaults.GetColor(KES_COLOR_FZG_FIRST + static_cast<UINT>(n));
        Circle(cr, s / 2.0, s / 2.0, s * 0.46);
        Rgb(cr, colour);
        cairo_fill_preserve(cr);
        Rgb(cr, RGB(0, 0, 0));
        cairo_set_line_width(cr, std::max(1.0, s / 20.0));
        cairo_stroke(cr);
        const int lightness = GetRValue(colour) * 3 + GetGValue(colour) * 6 + GetBValue(colour);
        Text(cr, std::to_string(n + 1), s / 2.0, s / 2.0, s * (n >= 9 ? 0.42 : 0.55),
             lightness > 1300 ? RGB(0, 0, 0) : RGB(255, 255, 255));
    };
}

// Axes with a curve through them; `kind` 0 path-time (rising line), 1 time-speed (falling), 2 path-speed (arc).
Glyph Diagramm(int kind)
{
    return [kind](cairo_t* cr, double s)
    {
        cairo_set_line_width(cr, std::max(1.0, s / 16.0));
        Rgb(cr, RGB(0, 0, 0));
        cairo_move_to(cr, s * 0.15, s * 0.1);
        cairo_line_to(cr, s * 0.15, s * 0.85);
        cairo_line_to(cr, s * 0.92, s * 0.85);
        cairo_stroke(cr);
        Rgb(cr, kind == 0 ? RGB(200, 0, 0) : kind == 1 ? RGB(0, 0, 200) : RGB(0, 140, 0));
        cairo_move_to(cr, s * 0.18, kind == 1 ? s * 0.2 : s * 0.8);
        if (kind == 2)
        {
            cairo_curve_to(cr, s * 0.4, s * 0.1, s * 0.7, s * 0.15, s * 0.9, s * 0.6);
        }
        else
        {
            cairo_curve_to(cr, s * 0.45, s * (kind == 1 ? 0.3 : 0.7), s * 0.65, s * 0.5, s * 0.9,
                           kind == 1 ? s * 0.75 : s * 0.15);
        }
        cairo_stroke(cr);
    };
}

Glyph Achsen()
{
    return [](cairo_t* cr, double s)
    {
        cairo_set_line_width(cr, std::max(1.0, s / 14.0));
        Rgb(cr, RGB(0, 0, 0));
        cairo_move_to(cr, s * 0.2, s * 0.05);
        cairo_line_to(cr, s * 0.2, s * 0.8);
        cairo_line_to(cr, s * 0.95, s * 0.8);
        cairo_stroke(cr);
        for (int i = 1; i <= 3; ++i)
        {
            cairo_move_to(cr, s * (0.2 + 0.2 * i), s * 0.8);
            cairo_line_to(cr, s * (0.2 + 0.2 * i), s * 0.9);
            cairo_move_to(cr, s * 0.1, s * (0.8 - 0.2 * i));
            cairo_line_to(cr, s * 0.2, s * (0.8 - 0.2 * i));
        }
        cairo_stroke(cr);
    };
}

// A curve with a four-way arrow: placing it.
Glyph Positionieren()
{
    return [](cairo_t* cr, double s)
    {
        cairo_set_line_width(cr, std::max(1.0, s / 16.0));
        Rgb(cr, RGB(200, 0, 0));
        cairo_move_to(cr, s * 0.05, s * 0.9);
        cairo_curve_to(cr, s * 0.3, s * 0.8, s * 0.4, s * 0.5, s * 0.55, s * 0.1);
        cairo_stroke(cr);
        Rgb(cr, RGB(0, 0, 0));
        const double c = s * 0.65;
        const double r = s * 0.28;
        cairo_move_to(cr, c - r, c);
        cairo_line_to(cr, c + r, c);
        cairo_move_to(cr, c, c - r);
        cairo_line_to(cr, c, c + r);
        cairo_stroke(cr);
        for (int d = 0; d < 4; ++d)
        {
            const double a = d * std::numbers::pi / 2.0;
            const double tx = c + r * std::cos(a);
            const double ty = c + r * std::sin(a);
            cairo_move_to(cr, tx, ty);
            cairo_line_to(cr, tx - s * 0.1 * std::cos(a) - s * 0.07 * std::sin(a),
                          ty - s * 0.1 * std::sin(a) + s * 0.07 * std::cos(a));
            cairo_line_to(cr, tx - s * 0.1 * std::cos(a) + s * 0.07 * std::sin(a),
                          ty - s * 0.1 * std::sin(a) - s * 0.07 * std::cos(a));
            cairo_close_path(cr);
            cairo_fill(cr);
        }
    };
}

// A sheet with a printer-like frame: the diagram settings page.
Glyph Einstellungen()
{
    return [](cairo_t* cr, double s)
    {
        cairo_set_line_width(cr, std::max(1.0, s / 16.0));
        cairo_rectangle(cr, s * 0.15, s * 0.08, s * 0.7, s * 0.84);
        FillAndOutline(cr, RGB(255, 255, 255));
        for (int i = 0; i < 4; ++i)
        {
            cairo_move_to(cr, s * 0.27, s * (0.25 + 0.17 * i));
            cairo_line_to(cr, s * 0.73, s * (0.25 + 0.17 * i));
        }
        cairo_stroke(cr);
    };
}

Glyph Schliessen()
{
    return [](cairo_t* cr, double s)
    {
        cairo_set_line_width(cr, std::max(1.5, s / 8.0));
        Rgb(cr, RGB(180, 0, 0));
        cairo_move_to(cr, s * 0.2, s * 0.2);
        cairo_line_to(cr, s * 0.8, s * 0.8);
        cairo_move_to(cr, s * 0.8, s * 0.2);
        cairo_line_to(cr, s * 0.2, s * 0.8);
        cairo_stroke(cr);
    };
}

// An eye looking to the right; with `winkel` the two rays of a view angle, else one sight line.
Glyph Auge(bool winkel)
{
    return [winkel](cairo_t* cr, double s)
    {
        cairo_set_line_width(cr, std::max(1.0, s / 16.0));
        Rgb(cr, RGB(0, 0, 0));
        cairo_move_to(cr, s * 0.05, s * 0.5);
        cairo_curve_to(cr, s * 0.15, s * 0.3, s * 0.35, s * 0.3, s * 0.45, s * 0.5);
        cairo_curve_to(cr, s * 0.35, s * 0.7, s * 0.15, s * 0.7, s * 0.05, s * 0.5);
        cairo_stroke(cr);
        Circle(cr, s * 0.25, s * 0.5, s * 0.07);
        cairo_fill(cr);
        Rgb(cr, RGB(200, 0, 0));
        cairo_move_to(cr, s * 0.5, s * 0.5);
        cairo_line_to(cr, s * 0.95, winkel ? s * 0.15 : s * 0.5);
        if (winkel)
        {
            cairo_move_to(cr, s * 0.5, s * 0.5);
            cairo_line_to(cr, s * 0.95, s * 0.85);
        }
        cairo_stroke(cr);
    };
}

// Corner points joined by a polygon: the four-point (4) or triangle (3) street measurement.
Glyph Vermessung(int corners)
{
    return [corners](cairo_t* cr, double s)
    {
        const double xs[4] = {0.15, 0.85, 0.75, 0.2};
        const double ys[4] = {0.8, 0.75, 0.2, 0.3};
        cairo_set_line_width(cr, std::max(1.0, s / 16.0));
        Rgb(cr, RGB(0, 0, 160));
        for (int i = 0; i < corners; ++i)
        {
            const int k = corners == 3 && i == 2 ? 3 : i;
            if (i == 0)
            {
                cairo_move_to(cr, s * xs[k], s * ys[k]);
            }
            else
            {
                cairo_line_to(cr, s * xs[k], s * ys[k]);
            }
        }
        cairo_close_path(cr);
        cairo_stroke(cr);
        Rgb(cr, RGB(200, 0, 0));
        for (int i = 0; i < corners; ++i)
        {
            const int k = corners == 3 && i == 2 ? 3 : i;
            Circle(cr, s * xs[k], s * ys[k], s * 0.07);
        }
        cairo_fill(cr);
    };
}

// A traffic light's lamps with `lamps` lit (bits 1 red, 2 yellow, 4 green); flashing draws rays around the lit one.
Glyph Ampel(int lamps, bool flashing)
{
    return [lamps, flashing](cairo_t* cr, double s)
    {
        RoundedBox(cr, s * 0.3, s * 0.04, s * 0.4, s * 0.92, s * 0.08);
        Rgb(cr, RGB(50, 50, 50));
        cairo_fill(cr);
        const struct
        {
            int bit;
            double y;
            COLORREF on;
            COLORREF off;
        } lamp[] = {{1, 0.2, RGB(230, 0, 0), RGB(90, 40, 40)},
                    {2, 0.5, RGB(255, 200, 0), RGB(90, 80, 40)},
                    {4, 0.8, RGB(0, 200, 60), RGB(40, 80, 50)}};
        for (const auto& l : lamp)
        {
            Circle(cr, s * 0.5, s * l.y, s * 0.12);
            Rgb(cr, (lamps & l.bit) ? l.on : l.off);
            cairo_fill(cr);
            if (flashing && (lamps & l.bit))
            {
                cairo_set_line_width(cr, std::max(1.0, s / 20.0));
                Rgb(cr, l.on);
                for (int side : {-1, 1})
                {
                    cairo_move_to(cr, s * (0.5 + side * 0.25), s * l.y);
                    cairo_line_to(cr, s * (0.5 + side * 0.42), s * l.y);
                    cairo_move_to(cr, s * (0.5 + side * 0.24), s * (l.y - 0.1));
                    cairo_line_to(cr, s * (0.5 + side * 0.36), s * (l.y - 0.18));
                }
                cairo_stroke(cr);
            }
        }
    };
}

// A band of the diagram's traffic light, solid or hatched.
Glyph Band(bool solid)
{
    return [solid](cairo_t* cr, double s)
    {
        cairo_rectangle(cr, s * 0.3, s * 0.05, s * 0.4, s * 0.9);
        if (solid)
        {
            Rgb(cr, RGB(0, 176, 0));
            cairo_fill(cr);
            return;
        }
        cairo_save(cr);
        cairo_clip_preserve(cr);
        Rgb(cr, RGB(0, 96, 0));
        cairo_set_line_width(cr, std::max(1.0, s / 20.0));
        for (double d = -s; d < s; d += s * 0.15)
        {
            cairo_move_to(cr, s * 0.3 + d, s);
            cairo_line_to(cr, s * 0.3 + d + s, 0);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
        cairo_rectangle(cr, s * 0.3, s * 0.05, s * 0.4, s * 0.9);
        Rgb(cr, RGB(0, 176, 0));
        cairo_stroke(cr);
    };
}

// A time arrow to a mark: down to the end of green, or on to the end of the cycle.
Glyph Zeitmarke(bool gruenEnde)
{
    return [gruenEnde](cairo_t* cr, double s)
    {
        cairo_set_line_width(cr, std::max(1.0, s / 12.0));
        Rgb(cr, gruenEnde ? RGB(0, 160, 0) : RGB(200, 0, 0));
        cairo_move_to(cr, s * 0.1, s * 0.8);
        cairo_line_to(cr, s * 0.9, s * 0.8);
        cairo_stroke(cr);
        Rgb(cr, RGB(0, 0, 0));
        const double x = gruenEnde ? s * 0.35 : s * 0.75;
        cairo_move_to(cr, x, s * 0.1);
        cairo_line_to(cr, x, s * 0.62);
        cairo_stroke(cr);
        cairo_move_to(cr, x - s * 0.12, s * 0.55);
        cairo_line_to(cr, x + s * 0.12, s * 0.55);
        cairo_line_to(cr, x, s * 0.75);
        cairo_close_path(cr);
        cairo_fill(cr);
    };
}

Glyph Umlauf()
{
    return [](cairo_t* cr, double s)
    {
        cairo_set_line_width(cr, std::max(1.0, s / 12.0));
        Rgb(cr, RGB(0, 0, 0));
        cairo_new_path(cr);
        cairo_arc(cr, s * 0.5, s * 0.5, s * 0.32, 0.3, 2.0 * std::numbers::pi - 0.3);
        cairo_stroke(cr);
        const double ax = s * 0.5 + s * 0.32 * std::cos(-0.3);
        const double ay = s * 0.5 + s * 0.32 * std::sin(-0.3);
        cairo_move_to(cr, ax - s * 0.12, ay - s * 0.02);
        cairo_line_to(cr, ax + s * 0.12, ay - s * 0.02);
        cairo_line_to(cr, ax, ay + s * 0.15);
        cairo_close_path(cr);
        cairo_fill(cr);
    };
}

Glyph Ordner()
{
    return [](cairo_t* cr, double s)
    {
        cairo_move_to(cr, s * 0.08, s * 0.25);
        cairo_line_to(cr, s * 0.38, s * 0.25);
        cairo_line_to(cr, s * 0.45, s * 0.33);
        cairo_line_to(cr, s * 0.92, s * 0.33);
        cairo_line_to(cr, s * 0.92, s * 0.82);
        cairo_line_to(cr, s * 0.08, s * 0.82);
        cairo_close_path(cr);
        Rgb(cr, RGB(240, 200, 80));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, std::max(1.0, s / 16.0));
        Rgb(cr, RGB(150, 110, 20));
        cairo_stroke(cr);
    };
}

// Play bar: `kind` 0 to the beginning, 1 to the end, 2 play, 3 stop.
Glyph Abspielen(int kind)
{
    return [kind](cairo_t* cr, double s)
    {
        Rgb(cr, RGB(0, 0, 0));
        const double m = s / 2.0;
        const double h = s * 0.3;
        switch (kind)
        {
        case 0:
        case 1:
        {
            const double dir = kind == 0 ? -1.0 : 1.0;
            for (int i = 0; i < 2; ++i)
            {
                const double base = m - dir * s * 0.3 + dir * i * s * 0.25;
                cairo_move_to(cr, base, m - h);
                cairo_line_to(cr, base + dir * s * 0.25, m);
                cairo_line_to(cr, base, m + h);
                cairo_close_path(cr);
            }
            cairo_rectangle(cr, kind == 0 ? m - s * 0.38 : m + s * 0.3, m - h, s * 0.08, 2 * h);
            cairo_fill(cr);
            break;
        }
        case 2:
            cairo_move_to(cr, m - h * 0.8, m - h);
            cairo_line_to(cr, m + h, m);
            cairo_line_to(cr, m - h * 0.8, m + h);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        default:
            cairo_rectangle(cr, m - h * 0.8, m - h * 0.8, 1.6 * h, 1.6 * h);
            cairo_fill(cr);
            break;
        }
    };
}
// A sheet with a folded corner; `mark` 0 blank (new), 1 crossed out (close), 2 written on with a pencil (editor).
Glyph Blatt(int mark)
{
    return [mark](cairo_t* cr, double s)
    {
        cairo_set_line_width(cr, std::max(1.0, s / 16.0));
        cairo_move_to(cr, s * 0.18, s * 0.05);
        cairo_line_to(cr, s * 0.6, s * 0.05);
        cairo_line_to(cr, s * 0.82, s * 0.27);
        cairo_line_to(cr, s * 0.82, s * 0.95);
        cairo_line_to(cr, s * 0.18, s * 0.95);
        cairo_close_path(cr);
        FillAndOutline(cr, RGB(255, 255, 255));
        cairo_move_to(cr, s * 0.6, s * 0.05);
        cairo_line_to(cr, s * 0.6, s * 0.27);
        cairo_line_to(cr, s * 0.82, s * 0.27);
        cairo_stroke(cr);
        if (mark == 1)
        {
            cairo_set_line_width(cr, std::max(1.5, s / 10.0));
            Rgb(cr, RGB(180, 0, 0));
            cairo_move_to(cr, s * 0.3, s * 0.45);
            cairo_line_to(cr, s * 0.7, s * 0.85);
            cairo_move_to(cr, s * 0.7, s * 0.45);
            cairo_line_to(cr, s * 0.3, s * 0.85);
            cairo_stroke(cr);
        }
        else if (mark == 2)
        {
            for (int i = 0; i < 3; ++i)
            {
                cairo_move_to(cr, s * 0.28, s * (0.42 + 0.15 * i));
                cairo_line_to(cr, s * 0.55, s * (0.42 + 0.15 * i));
            }
            cairo_stroke(cr);
            cairo_set_line_width(cr, std::max(1.5, s / 8.0));
            Rgb(cr, RGB(230, 160, 0));
            cairo_move_to(cr, s * 0.92, s * 0.35);
            cairo_line_to(cr, s * 0.55, s * 0.85);
            cairo_stroke(cr);
        }
    };
}

Glyph Diskette()
{
    return [](cairo_t* cr, double s)
    {
        cairo_rectangle(cr, s * 0.1, s * 0.1, s * 0.8, s * 0.8);
        Rgb(cr, RGB(40, 60, 140));
        cairo_fill(cr);
        cairo_rectangle(cr, s * 0.28, s * 0.1, s * 0.44, s * 0.28);
        Rgb(cr, RGB(220, 220, 220));
        cairo_fill(cr);
        cairo_rectangle(cr, s * 0.22, s * 0.55, s * 0.56, s * 0.35);
        Rgb(cr, RGB(255, 255, 255));
        cairo_fill(cr);
    };
}

Glyph Drucker()
{
    return [](cairo_t* cr, double s)
    {
        cairo_set_line_width(cr, std::max(1.0, s / 16.0));
        cairo_rectangle(cr, s * 0.28, s * 0.08, s * 0.44, s * 0.35);
        FillAndOutline(cr, RGB(255, 255, 255));
        RoundedBox(cr, s * 0.08, s * 0.38, s * 0.84, s * 0.38, s * 0.06);
        Rgb(cr, RGB(110, 110, 110));
        cairo_fill(cr);
        cairo_rectangle(cr, s * 0.28, s * 0.65, s * 0.44, s * 0.27);
        FillAndOutline(cr, RGB(255, 255, 255));
    };
}

// Two windows one below the other or side by side.
Glyph Fenster(bool nebeneinander)
{
    return [nebeneinander](cairo_t* cr, double s)
    {
        cairo_set_line_width(cr, std::max(1.0, s / 16.0));
        for (int i = 0; i < 2; ++i)
        {
            const double x = nebeneinander ? s * (0.06 + 0.46 * i) : s * 0.08;
            const double y = nebeneinander ? s * 0.1 : s * (0.06 + 0.46 * i);
            const double w = nebeneinander ? s * 0.42 : s * 0.84;
            const double h = nebeneinander ? s * 0.8 : s * 0.42;
            cairo_rectangle(cr, x, y, w, h);
            FillAndOutline(cr, RGB(255, 255, 255));
            cairo_rectangle(cr, x, y, w, s * 0.1);
            Rgb(cr, RGB(0, 60, 160));
            cairo_fill(cr);
        }
    };
}

Glyph Schere()
{
    return [](cairo_t* cr, double s)
    {
        cairo_set_line_width(cr, std::max(1.0, s / 12.0));
        Rgb(cr, RGB(60, 60, 60));
        cairo_move_to(cr, s * 0.3, s * 0.05);
        cairo_line_to(cr, s * 0.62, s * 0.62);
        cairo_move_to(cr, s * 0.7, s * 0.05);
        cairo_line_to(cr, s * 0.38, s * 0.62);
        cairo_stroke(cr);
        Rgb(cr, RGB(200, 0, 0));
        Circle(cr, s * 0.3, s * 0.78, s * 0.15);
        cairo_stroke(cr);
        Circle(cr, s * 0.7, s * 0.78, s * 0.15);
        cairo_stroke(cr);
    };
}

// Two sheets (copy) or a sheet on a clipboard (paste).
Glyph Ablage(bool einfuegen)
{
    return [einfuegen](cairo_t* cr, double s)
    {
        cairo_set_line_width(cr, std::max(1.0, s / 16.0));
        if (einfuegen)
        {
            cairo_rectangle(cr, s * 0.12, s * 0.12, s * 0.6, s * 0.8);
            Rgb(cr, RGB(170, 120, 60));
            cairo_fill(cr);
            cairo_rectangle(cr, s * 0.3, s * 0.05, s * 0.24, s * 0.12);
            Rgb(cr, RGB(90, 90, 90));
            cairo_fill(cr);
        }
        for (int i = einfuegen ? 1 : 0; i < 2; ++i)
        {
            cairo_rectangle(cr, s * (0.12 + 0.28 * i), s * (0.08 + 0.3 * i), s * 0.5, s * 0.56);
            FillAndOutline(cr, RGB(255, 255, 255));
        }
    };
}

// A car seen from the side in `colour`.
Glyph Auto(COLORREF colour)
{
    return [colour](cairo_t* cr, double s)
    {
        cairo_move_to(cr, s * 0.05, s * 0.7);
        cairo_line_to(cr, s * 0.05, s * 0.5);
        cairo_line_to(cr, s * 0.25, s * 0.45);
        cairo_line_to(cr, s * 0.38, s * 0.25);
        cairo_line_to(cr, s * 0.72, s * 0.25);
        cairo_line_to(cr, s * 0.85, s * 0.45);
        cairo_line_to(cr, s * 0.95, s * 0.5);
        cairo_line_to(cr, s * 0.95, s * 0.7);
        cairo_close_path(cr);
        Rgb(cr, colour);
        cairo_fill(cr);
        Rgb(cr, RGB(30, 30, 30));
        Circle(cr, s * 0.27, s * 0.72, s * 0.12);
        Circle(cr, s * 0.73, s * 0.72, s * 0.12);
        cairo_fill(cr);
    };
}

// A road between green verges with a tree: the surroundings.
Glyph Umgebung()
{
    return [](cairo_t* cr, double s)
    {
        cairo_rectangle(cr, 0, s * 0.55, s, s * 0.45);
        Rgb(cr, RGB(60, 170, 60));
        cairo_fill(cr);
        cairo_move_to(cr, s * 0.4, s * 0.55);
        cairo_line_to(cr, s * 0.6, s * 0.55);
        cairo_line_to(cr, s * 0.85, s);
        cairo_line_to(cr, s * 0.15, s);
        cairo_close_path(cr);
        Rgb(cr, RGB(100, 100, 100));
        cairo_fill(cr);
        cairo_rectangle(cr, s * 0.16, s * 0.3, s * 0.06, s * 0.3);
        Rgb(cr, RGB(120, 80, 30));
        cairo_fill(cr);
        Circle(cr, s * 0.19, s * 0.25, s * 0.15);
        Rgb(cr, RGB(0, 120, 0));
        cairo_fill(cr);
    };
}

// A steering wheel: simulation data (blue) or driving dynamics (red).
Glyph Lenkrad(COLORREF colour)
{
    return [colour](cairo_t* cr, double s)
    {
        cairo_set_line_width(cr, std::max(1.5, s / 9.0));
        Rgb(cr, colour);
        Circle(cr, s * 0.5, s * 0.5, s * 0.38);
        cairo_stroke(cr);
        cairo_move_to(cr, s * 0.12, s * 0.5);
        cairo_line_to(cr, s * 0.88, s * 0.5);
        cairo_move_to(cr, s * 0.5, s * 0.5);
        cairo_line_to(cr, s * 0.5, s * 0.88);
        cairo_stroke(cr);
    };
}

// A strip of film: the movie; with `stapel` two more frames behind it: serial images.
Glyph Film(bool stapel)
{
    return [stapel](cairo_t* cr, double s)
    {
        const double top = stapel ? s * 0.3 : s * 0.2;
        const double w = stapel ? s * 0.7 : s * 0.84;
        if (stapel)
        {
            for (int i = 2; i >= 1; --i)
            {
                cairo_rectangle(cr, s * (0.05 + 0.1 * i), top - s * 0.1 * i, w, s * 0.6);
                Rgb(cr, i == 2 ? RGB(170, 170, 170) : RGB(110, 110, 110));
                cairo_fill(cr);
            }
        }
        cairo_rectangle(cr, s * 0.05, top, w, s * 0.6);
        Rgb(cr, RGB(40, 40, 40));
        cairo_fill(cr);
        Rgb(cr, RGB(255, 255, 255));
        for (int i = 0; i < 4; ++i)
        {
            cairo_rectangle(cr, s * 0.05 + w * (0.08 + 0.23 * i), top + s * 0.04, w * 0.1, s * 0.07);
            cairo_rectangle(cr, s * 0.05 + w * (0.08 + 0.23 * i), top + s * 0.49, w * 0.1, s * 0.07);
        }
        cairo_fill(cr);
        cairo_rectangle(cr, s * 0.05 + w * 0.2, top + s * 0.16, w * 0.6, s * 0.28);
        Rgb(cr, RGB(120, 180, 255));
        cairo_fill(cr);
    };
}

Glyph Wuerfel()
{
    return [](cairo_t* cr, double s)
    {
        const double front[4][2] = {{0.1, 0.35}, {0.65, 0.35}, {0.65, 0.9}, {0.1, 0.9}};
        const double top[4][2] = {{0.1, 0.35}, {0.35, 0.1}, {0.9, 0.1}, {0.65, 0.35}};
        const double side[4][2] = {{0.65, 0.35}, {0.9, 0.1}, {0.9, 0.65}, {0.65, 0.9}};
        const COLORREF colours[3] = {RGB(60, 120, 220), RGB(150, 190, 250), RGB(30, 70, 160)};
        const double(*faces[3])[2] = {front, top, side};
        for (int f = 0; f < 3; ++f)
        {
            cairo_move_to(cr, s * faces[f][0][0], s * faces[f][0][1]);
            for (int i = 1; i < 4; ++i)
            {
                cairo_line_to(cr, s * faces[f][i][0], s * faces[f][i][1]);
            }
            cairo_close_path(cr);
            Rgb(cr, colours[f]);
            cairo_fill(cr);
        }
    };
}

Glyph Uhr()
{
    return [](cairo_t* cr, double s)
    {
        cairo_set_line_width(cr, std::max(1.0, s / 12.0));
        Circle(cr, s * 0.5, s * 0.5, s * 0.42);
        FillAndOutline(cr, RGB(255, 255, 255));
        cairo_move_to(cr, s * 0.5, s * 0.5);
        cairo_line_to(cr, s * 0.5, s * 0.18);
        cairo_move_to(cr, s * 0.5, s * 0.5);
        cairo_line_to(cr, s * 0.72, s * 0.62);
        cairo_stroke(cr);
    };
}

// The diagram's axes with its zero point marked.
Glyph Nullpunkt()
{
    return [](cairo_t* cr, double s)
    {
        Achsen()(cr, s);
        Rgb(cr, RGB(200, 0, 0));
        Circle(cr, s * 0.2, s * 0.8, s * 0.12);
        cairo_fill(cr);
    };
}

// A calculation module: its short name on a tile.
Glyph Modul(const char* name)
{
    const std::string text = name;
    return [text](cairo_t* cr, double s)
    {
        RoundedBox(cr, s * 0.04, s * 0.14, s * 0.92, s * 0.72, s * 0.1);
        Rgb(cr, RGB(255, 250, 220));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, std::max(1.0, s / 20.0));
        Rgb(cr, RGB(120, 90, 0));
        cairo_stroke(cr);
        Text(cr, text, s * 0.5, s * 0.5, s * (text.size() > 3 ? 0.26 : 0.34), RGB(0, 0, 0));
    };
}

// A walking pedestrian; `mit` 0 alone, 1 with oncoming traffic, 2 beside a parked vehicle, 3 with the barriers.
Glyph Fussgaenger(int mit)
{
    return [mit](cairo_t* cr, double s)
    {
        const double x = mit == 0 ? 0.5 : 0.3;
        cairo_set_line_width(cr, std::max(1.0, s / 12.0));
        Rgb(cr, RGB(0, 0, 0));
        Circle(cr, s * x, s * 0.15, s * 0.09);
        cairo_fill(cr);
        cairo_move_to(cr, s * x, s * 0.25);
        cairo_line_to(cr, s * x, s * 0.6);
        cairo_line_to(cr, s * (x - 0.15), s * 0.92);
        cairo_move_to(cr, s * x, s * 0.6);
        cairo_line_to(cr, s * (x + 0.15), s * 0.92);
        cairo_move_to(cr, s * (x - 0.17), s * 0.45);
        cairo_line_to(cr, s * x, s * 0.33);
        cairo_line_to(cr, s * (x + 0.17), s * 0.45);
        cairo_stroke(cr);
        if (mit == 1)
        {
            Rgb(cr, RGB(200, 0, 0));
            cairo_move_to(cr, s * 0.95, s * 0.3);
            cairo_line_to(cr, s * 0.58, s * 0.3);
            cairo_stroke(cr);
            cairo_move_to(cr, s * 0.55, s * 0.3);
            cairo_line_to(cr, s * 0.68, s * 0.2);
            cairo_line_to(cr, s * 0.68, s * 0.4);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        else if (mit == 2)
        {
            RoundedBox(cr, s * 0.55, s * 0.2, s * 0.38, s * 0.75, s * 0.08);
            Rgb(cr, RGB(0, 90, 200));
            cairo_fill(cr);
        }
        else if (mit == 3)
        {
            Rgb(cr, RGB(200, 0, 0));
            for (int i = 0; i < 2; ++i)
            {
                cairo_rectangle(cr, s * (0.55 + 0.25 * i), s * 0.1, s * 0.1, s * 0.85);
            }
            cairo_fill(cr);
        }
    };
}

// Two vehicles meeting at a spark; `art` 0 tracking (with the run-out tracks), 1 forward (with an arrow), 2 serial
// (stacked outlines), 3 automatic (with a target).
Glyph Kollision(int art)
{
    return [art](cairo_t* cr, double s)
    {
        cairo_save(cr);
        cairo_translate(cr, s * 0.32, s * 0.5);
        cairo_rotate(cr, -0.5);
        const int copies = art == 2 ? 3 : 1;
        for (int i = copies - 1; i >= 0; --i)
        {
            cairo_rectangle(cr, -s * (0.28 + 0.06 * i), -s * (0.12 + 0.06 * i), s * 0.3, s * 0.24);
            Rgb(cr, i == 0 ? RGB(220, 0, 0) : RGB(240, 150, 150));
            cairo_fill(cr);
        }
        cairo_restore(cr);
        cairo_rectangle(cr, s * 0.5, s * 0.32, s * 0.24, s * 0.4);
        Rgb(cr, RGB(0, 80, 220));
        cairo_fill(cr);
        Rgb(cr, RGB(255, 200, 0));
        Circle(cr, s * 0.47, s * 0.45, s * 0.08);
        cairo_fill(cr);
        cairo_set_line_width(cr, std::max(1.0, s / 14.0));
        Rgb(cr, RGB(0, 0, 0));
        if (art == 0)
        {
            cairo_move_to(cr, s * 0.62, s * 0.75);
            cairo_curve_to(cr, s * 0.65, s * 0.9, s * 0.8, s * 0.92, s * 0.95, s * 0.95);
            cairo_stroke(cr);
        }
        else if (art == 1)
        {
            cairo_move_to(cr, s * 0.05, s * 0.12);
            cairo_line_to(cr, s * 0.7, s * 0.12);
            cairo_stroke(cr);
            cairo_move_to(cr, s * 0.82, s * 0.12);
            cairo_line_to(cr, s * 0.66, s * 0.03);
            cairo_line_to(cr, s * 0.66, s * 0.21);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        else if (art == 3)
        {
            Circle(cr, s * 0.8, s * 0.2, s * 0.15);
            cairo_stroke(cr);
            Circle(cr, s * 0.8, s * 0.2, s * 0.05);
            cairo_fill(cr);
        }
    };
}
} // namespace

namespace
{
// The main frame's bars, one image per button in the bar's order.
void RegisterMainFrameStrips()
{
    static const CKesData defaults;
    const COLORREF first = defaults.GetColor(KES_COLOR_FZG_FIRST);
    const struct
    {
        UINT gross, mittel, klein;
        std::vector<Glyph> glyphs;
    } bars[] = {
        // New, open, close, save, print, one below the other, side by side, editor.
        {IDB_TB_STANDARD_GROSS,
         IDB_TB_STANDARD_MITTEL,
         IDB_TB_STANDARD_KLEIN,
         {Blatt(0), Ordner(), Blatt(1), Diskette(), Drucker(), Fenster(false), Fenster(true), Blatt(2)}},
        // Cut, copy, paste.
        {IDB_TB_BEARBEITEN_GROSS,
         IDB_TB_BEARBEITEN_MITTEL,
         IDB_TB_BEARBEITEN_KLEIN,
         {Schere(), Ablage(false), Ablage(true)}},
        // Vehicle data, surroundings, simulation data, path-time diagram, movie, 3D view, time adjustment, curves'
        // zero point, serial images.
        {IDB_TB_TOOLS_GROSS,
         IDB_TB_TOOLS_MITTEL,
         IDB_TB_TOOLS_KLEIN,
         {Auto(first), Umgebung(), Lenkrad(RGB(0, 60, 160)), Diagramm(0), Film(false), Wuerfel(), Uhr(), Nullpunkt(),
          Film(true)}},
        {IDB_TB_WZ_1_BIS_8_GROSS, IDB_TB_WZ_1_BIS_8_MITTEL, IDB_TB_WZ_1_BIS_8_KLEIN, {}},
        {IDB_TB_WZ_9_BIS_16_GROSS, IDB_TB_WZ_9_BIS_16_MITTEL, IDB_TB_WZ_9_BIS_16_KLEIN, {}},
        // Path-time calculation, calculator, v = const., react and brake, lane change, turning, moving off and
        // braking, avoidability, overtaking, turning-in and rear-end accidents, the RPN calculator.
        {IDB_TB_MODULE_GROSS,
         IDB_TB_MODULE_MITTEL,
         IDB_TB_MODULE_KLEIN,
         {Modul("s-t"), Modul("Calc"), Modul("v=k"), Modul("R+B"), Modul("Spur"), Modul("Abb"), Modul("Los"),
          Modul("Verm"), Modul("Ueb"), Modul("Einb"), Modul("Auff"), Modul("UPN")}},
        // Pedestrian accident, with oncoming traffic, with a parked vehicle, the barrier method.
        {IDB_TB_FUSSGAENGER_GROSS,
         IDB_TB_FUSSGAENGER_MITTEL,
         IDB_TB_FUSSGAENGER_KLEIN,
         {Fussgaenger(0), Fussgaenger(1), Fussgaenger(2), Fussgaenger(3)}},
        // Tracking and collision analysis, forward analysis, serial collision, driving dynamics, automatic analysis.
        {IDB_TB_KOLLISION_GROSS,
         IDB_TB_KOLLISION_MITTEL,
         IDB_TB_KOLLISION_KLEIN,
         {Kollision(0), Kollision(1), Kollision(2), Lenkrad(RGB(200, 0, 0)), Kollision(3)}},
    };
    for (const auto& bar : bars)
    {
        std::vector<Glyph> glyphs = bar.glyphs;
        if (glyphs.empty())
        {
            // The path-time data of eight vehicles: 1 - 8 or 9 - 16.
            const int from = bar.gross == IDB_TB_WZ_1_BIS_8_GROSS ? 0 : 8;
            for (int n = 0; n < 8; ++n)
            {
                glyphs.push_back(Fahrzeug(from + n));
            }
        }
        RegisterStrip(bar.gross, 40, 36, glyphs);
        RegisterStrip(bar.mittel, 30, 27, glyphs);
        RegisterStrip(bar.klein, 20, 18, glyphs);
    }
}
} // namespace

void RegisterKesPictures()
{
    static bool registered = false;
    if (registered)
    {
        return;
    }
    registered = true;
    RegisterPicture(IDB_ORDNER, 24, 20, Ordner());
    const struct
    {
        UINT id;
        Glyph glyph;
    } pictures[] = {
        {IDB_AMPEL_GRUEN, Ampel(4, false)},
        {IDB_AMPEL_GRUEN_BLINK, Ampel(4, true)},
        {IDB_AMPEL_AUS, Ampel(0, false)},
        {IDB_AMPEL_GELB, Ampel(2, false)},
        {IDB_AMPEL_ROT, Ampel(1, false)},
        {IDB_AMPEL_ROT_GELB, Ampel(3, false)},
        {IDB_AMPEL_GELB_BLINK, Ampel(2, true)},
        {IDB_AMPEL_UMLAUF, Umlauf()},
        {IDB_AMPEL_VOLL, Band(true)},
        {IDB_AMPEL_SCHRAFFIERT, Band(false)},
        {IDB_AMPEL_GRUEN_ENDE, Zeitmarke(true)},
        {IDB_AMPEL_REST, Zeitmarke(false)},
        {IDB_PLAY_BEGINN, Abspielen(0)},
        {IDB_PLAY_ENDE, Abspielen(1)},
        {IDB_PLAY_PLAY, Abspielen(2)},
        {IDB_PLAY_STOP, Abspielen(3)},
    };
    for (const auto& p : pictures)
    {
        RegisterPicture(p.id, 32, 32, p.glyph);
    }
    const struct
    {
        int w, h;
        UINT fzg18, fzg916, dia, movie;
    } sizes[] = {{40, 36, IDB_DIA_FZG_1_8_GROSS, IDB_DIA_FZG_9_16_GROSS, IDB_DIA_TB_GROSS, IDB_MOVIE_GROSS},
                 {30, 27, IDB_DIA_FZG_1_8_MITTEL, IDB_DIA_FZG_9_16_MITTEL, IDB_DIA_TB_MITTEL, IDB_MOVIE_MITTEL},
                 {20, 18, IDB_DIA_FZG_1_8_KLEIN, IDB_DIA_FZG_9_16_KLEIN, IDB_DIA_TB_KLEIN, IDB_MOVIE_KLEIN}};
    for (const auto& size : sizes)
    {
        std::vector<Glyph> first, second;
        for (int n = 0; n < 8; ++n)
        {
            first.push_back(Fahrzeug(n));
            second.push_back(Fahrzeug(8 + n));
        }
        RegisterStrip(size.fzg18, size.w, size.h, std::move(first));
        RegisterStrip(size.fzg916, size.w, size.h, std::move(second));
        // Path-time, time-speed and path-speed diagram, axes, curve positioning, settings, close.
        RegisterStrip(
            size.dia, size.w, size.h,
            {Diagramm(0), Diagramm(1), Diagramm(2), Achsen(), Positionieren(), Einstellungen(), Schliessen()});
        // View-angle change, sight lines, four-point and triangle street measurement.
        RegisterStrip(size.movie, size.w, size.h, {Auge(true), Auge(false), Vermessung(4), Vermessung(3)});
    }
    RegisterMainFrameStrips();
}

void RegisterPictureStrip(UINT id, int w, int h, std::vector<KesGlyph> glyphs)
{
    RegisterStrip(id, w, h, std::move(glyphs));
}
