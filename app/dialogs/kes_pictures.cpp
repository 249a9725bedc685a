#include "app/dialogs/kes_pictures.h"

#include "app/ids/kes_ids.h"
#include "platform/basilo/kes_data.h"
#include "platform/mfc/gdi_object.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace
{
using Glyph = std::function<void(cairo_t* cr, double size)>;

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
        const COLORREF colour = defaults.GetColor(17270 + static_cast<UINT>(n));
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
        Rgb(cr, RGB(255, 255, 255));
        cairo_fill_preserve(cr);
        Rgb(cr, RGB(0, 0, 0));
        cairo_stroke(cr);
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
}
