#include "platform/mfc/window_render.h"

#include "platform/mfc/controls.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/file.h"
#include "platform/mfc/gdi_object.h"
#include "platform/mfc/list_box.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/menu_track.h"
#include "platform/mfc/modal_pump.h"
#include "platform/mfc/property_sheet.h"
#include "platform/mfc/tool_bar.h"
#include "platform/mfc/window_surface.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int kCaptionHeight = 24;
constexpr int kTabHeight = 24;
constexpr double kFontSize = 12.0;
constexpr double kEditPad = 4; // the space between an edit field's edge and its text

struct Rgb
{
    double r, g, b;
};
constexpr Rgb kFace{0.94, 0.94, 0.94};
constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kText{0, 0, 0};
constexpr Rgb kGreyText{0.55, 0.55, 0.55};
constexpr Rgb kEdge{0.48, 0.48, 0.48};
constexpr Rgb kCaption{0.16, 0.35, 0.62};
constexpr Rgb kHighlight{0.0, 120.0 / 255, 215.0 / 255}; // the selection's background, RGB (0, 120, 215)
constexpr Rgb kToolTipFace{1.0, 1.0, 225.0 / 255};       // the system's tool tip colour, RGB (255, 255, 225)
constexpr double kToolTipPadX = 4;
constexpr double kToolTipPadY = 3;

void SelectDefaultFont(cairo_t* cr)
{
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kFontSize);
}

// The font a control was given with WM_SETFONT, if any; the size is the font's character height in pixels.
void SelectControlFont(cairo_t* cr, HWND h)
{
    const auto* font = static_cast<const AfxGdiData*>(reinterpret_cast<HGDIOBJ>(::SendMessageA(h, WM_GETFONT, 0, 0)));
    if (!font || font->kind != AfxGdiData::Font || !font->font.lfFaceName[0])
    {
        return;
    }
    const LOGFONT& lf = font->font;
    cairo_select_font_face(cr, lf.lfFaceName, lf.lfItalic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           lf.lfWeight >= FW_BOLD ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    if (lf.lfHeight != 0)
    {
        cairo_set_font_size(cr, std::abs(lf.lfHeight));
    }
}

void SetColor(cairo_t* cr, Rgb c)
{
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

// The one-pixel edge of a box whose inside is left as it is.
void Frame(cairo_t* cr, double x, double y, double w, double h, Rgb edge)
{
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    SetColor(cr, edge);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void Box(cairo_t* cr, double x, double y, double w, double h, Rgb fill, Rgb edge)
{
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    SetColor(cr, fill);
    cairo_fill(cr);
    Frame(cr, x, y, w, h, edge);
}

// Draws text from (x, top) within width w, wrapping at blanks and at line breaks; returns the height used.
double Text(cairo_t* cr, const std::string& text, double x, double top, double w, Rgb color, bool wrap = true)
{
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    SetColor(cr, color);
    double y = top + font.ascent;
    std::string line;
    auto flush = [&]
    {
        cairo_move_to(cr, x, y);
        cairo_show_text(cr, line.c_str());
        line.clear();
        y += font.height;
    };
    size_t pos = 0;
    while (pos <= text.size())
    {
        const size_t end = text.find_first_of(" \n", pos);
        const std::string word = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        const std::string candidate = line.empty() ? word : line + " " + word;
        cairo_text_extents_t extents;
        cairo_text_extents(cr, candidate.c_str(), &extents);
        if (wrap && !line.empty() && extents.x_advance > w)
        {
            flush();
            line = word;
        }
        else
        {
            line = candidate;
        }
        if (end == std::string::npos)
        {
            break;
        }
        if (text[end] == '\n')
        {
            flush();
        }
        pos = end + 1;
    }
    if (!line.empty())
    {
        flush();
    }
    return y - top;
}

double TextWidth(cairo_t* cr, const std::string& text)
{
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

// The text of a control without the '&' that marks its mnemonic.
std::string Label(HWND h)
{
    char buffer[2048] = {};
    ::GetWindowTextA(h, buffer, sizeof buffer);
    std::string text;
    for (const char* p = buffer; *p; ++p)
    {
        if (*p == '&' && p[1] != '&')
        {
            continue;
        }
        text += *p;
    }
    return text;
}

std::string ClassOf(HWND h)
{
    char name[64] = {};
    ::GetClassNameA(h, name, sizeof name);
    return name;
}

// How an edit field shows its text: what is shown (stars for a password, one per character), where each character
// starts, and how far the text is moved left so that the caret stays inside the field.
struct EditLayout
{
    std::string text;            // the field's own text
    std::string shown;           // what is drawn
    std::vector<size_t> starts;  // byte offsets in `text` of each character start, and the end
    std::vector<double> offsets; // the x of each of them from the text's left edge
    double shift = 0;
    int caret = 0;
    int selFrom = 0;
    int selTo = 0;
    bool focused = false;

    double XOf(int pos) const
    {
        for (size_t i = 0; i < starts.size(); ++i)
        {
            if (static_cast<int>(starts[i]) >= pos)
            {
                return offsets[i];
            }
        }
        return offsets.empty() ? 0.0 : offsets.back();
    }
};

EditLayout LayOutEdit(cairo_t* cr, HWND h, double width)
{
    EditLayout layout;
    const int n = ::GetWindowTextLengthA(h);
    std::vector<char> buffer(static_cast<size_t>(n) + 1);
    ::GetWindowTextA(h, buffer.data(), n + 1);
    layout.text = buffer.data();
    const bool password = (::GetWindowLongA(h, GWL_STYLE) & ES_PASSWORD) != 0;
    for (size_t i = 0; i <= layout.text.size(); ++i)
    {
        if (i == layout.text.size() || (static_cast<unsigned char>(layout.text[i]) & 0xC0) != 0x80)
        {
            layout.starts.push_back(i);
        }
    }
    for (size_t k = 0; k < layout.starts.size(); ++k)
    {
        const std::string prefix = password ? std::string(k, '*') : layout.text.substr(0, layout.starts[k]);
        layout.offsets.push_back(TextWidth(cr, prefix));
    }
    layout.shown = password ? std::string(layout.starts.size() - 1, '*') : layout.text;
    DWORD from = 0;
    DWORD to = 0;
    ::SendMessageA(h, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    layout.selFrom = static_cast<int>(from);
    layout.selTo = static_cast<int>(to);
    // The caret is at the end the user moved last; EM_GETSEL gives the ends in order, so ask the field where it is.
    layout.caret = static_cast<int>(::SendMessageA(h, EM_GETCARETINDEX, 0, 0));
    layout.focused = ::GetFocus() == h;
    const double room = width - 2 * kEditPad;
    layout.shift = std::max(0.0, layout.XOf(layout.caret) - room);
    return layout;
}

// A push button whose window procedure paints over it after its own paint (a subclassed painter) shows those
// pixels inside its frame; the frame stays the button's own.
void DrawPaintedOver(cairo_t* cr, HWND h, const RECT& r)
{
    CWnd* control = CWnd::FromHandle(h);
    if (!control)
    {
        return;
    }
    control->UpdateWindow();
    if (control->GetSurface().mCalls.empty())
    {
        return;
    }
    cairo_save(cr);
    cairo_rectangle(cr, r.left + 1, r.top + 1, r.right - r.left - 2, r.bottom - r.top - 2);
    cairo_clip(cr);
    AfxDrawOwnPixels(h, cr, r.left, r.top);
    cairo_restore(cr);
}

void DrawButton(cairo_t* cr, HWND h, const RECT& r, bool enabled)
{
    const DWORD style = static_cast<DWORD>(::GetWindowLongA(h, GWL_STYLE));
    const DWORD kind = style & BS_TYPEMASK;
    const double x = r.left, y = r.top, w = r.right - r.left, hgt = r.bottom - r.top;
    const std::string text = Label(h);
    const Rgb color = enabled ? kText : kGreyText;
    const bool checked = ::SendMessageA(h, BM_GETCHECK, 0, 0) == BST_CHECKED;
    if (kind == BS_OWNERDRAW)
    {
        AfxDrawOwnPixels(h, cr, x, y);
        return;
    }
    if (kind == BS_GROUPBOX)
    {
        // A group box is a frame and a caption only: what its dialog paints inside it and behind the caption stays
        // visible. The caption sits in a gap of the frame's top edge.
        cairo_save(cr);
        if (!text.empty())
        {
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_rectangle(cr, x, y, w, hgt);
            cairo_rectangle(cr, x + 6, y, TextWidth(cr, text) + 6, 14);
            cairo_clip(cr);
        }
        Frame(cr, x, y + 7, w, hgt - 7, kEdge);
        cairo_restore(cr);
        Text(cr, text, x + 9, y, w, color, false);
        return;
    }
    // A push-like check or radio button looks like a push button, sunk while checked.
    const bool pushLike = (style & BS_PUSHLIKE) != 0;
    if (!pushLike && (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE))
    {
        const double top = y + (hgt - 13) / 2;
        Box(cr, x, top, 13, 13, kWhite, kEdge);
        if (checked)
        {
            SetColor(cr, kText);
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, x + 3, top + 6.5);
            cairo_line_to(cr, x + 5.5, top + 9.5);
            cairo_line_to(cr, x + 10, top + 3);
            cairo_stroke(cr);
        }
        Text(cr, text, x + 18, y + (hgt - 15) / 2, w - 18, color, false);
        return;
    }
    if (!pushLike && (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON))
    {
        const double cy = y + hgt / 2;
        cairo_new_path(cr);
        cairo_arc(cr, x + 6.5, cy, 6, 0, 6.2832);
        SetColor(cr, kWhite);
        cairo_fill_preserve(cr);
        SetColor(cr, kEdge);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        if (checked)
        {
            cairo_new_path(cr);
            cairo_arc(cr, x + 6.5, cy, 3, 0, 6.2832);
            SetColor(cr, kText);
            cairo_fill(cr);
        }
        Text(cr, text, x + 18, y + (hgt - 15) / 2, w - 18, color, false);
        return;
    }
    const Rgb face = pushLike && checked ? Rgb{0.78, 0.78, 0.78} : Rgb{0.88, 0.88, 0.88};
    Box(cr, x, y, w, hgt, face, kind == BS_DEFPUSHBUTTON ? Rgb{0.0, 0.47, 0.84} : kEdge);
    // A picture button shows its bitmap scaled into its face, keeping the picture's proportions.
    const auto* picture =
        (style & BS_BITMAP)
            ? static_cast<const AfxGdiData*>(reinterpret_cast<HGDIOBJ>(::SendMessageA(h, BM_GETIMAGE, IMAGE_BITMAP, 0)))
            : nullptr;
    if (picture && picture->kind == AfxGdiData::Bitmap && picture->image)
    {
        const double pw = cairo_image_surface_get_width(picture->image);
        const double ph = cairo_image_surface_get_height(picture->image);
        const double scale = std::min((w - 4) / pw, (hgt - 4) / ph);
        if (scale > 0)
        {
            cairo_save(cr);
            cairo_translate(cr, x + (w - pw * scale) / 2, y + (hgt - ph * scale) / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, picture->image, 0, 0);
            cairo_paint_with_alpha(cr, enabled ? 1.0 : 0.4);
            cairo_restore(cr);
            return;
        }
    }
    Text(cr, text, x + (w - TextWidth(cr, text)) / 2, y + (hgt - 15) / 2, w, color, false);
    DrawPaintedOver(cr, h, r);
}

// True for a window object of this layer that drew something in its paint (after painting what is invalid).
bool PaintedItself(HWND h)
{
    CWnd* wnd = CWnd::FromHandlePermanent(h);
    if (!wnd)
    {
        return false;
    }
    wnd->UpdateWindow();
    return !wnd->GetSurface().mCalls.empty();
}

// A list box: its items from the first shown one, the selected one in the highlight colours (grey while the list
// has no focus), and a bar on the right that shows which part of a longer list is in view.
void DrawListBox(cairo_t* cr, HWND h, double x, double y, double w, double hgt, bool enabled)
{
    Box(cr, x, y, w, hgt, enabled ? kWhite : kFace, kEdge);
    cairo_save(cr);
    cairo_rectangle(cr, x + 1, y + 1, w - 2, hgt - 2);
    cairo_clip(cr);
    SelectControlFont(cr, h);
    const auto count = static_cast<int>(::SendMessageA(h, LB_GETCOUNT, 0, 0));
    const auto top = static_cast<int>(::SendMessageA(h, LB_GETTOPINDEX, 0, 0));
    const auto selected = static_cast<int>(::SendMessageA(h, LB_GETCURSEL, 0, 0));
    const int shown = std::max(1, static_cast<int>(hgt - 2) / kAfxListItemHeight);
    const bool scrolls = count > shown;
    const double textWidth = w - 8 - (scrolls ? 6 : 0);
    const bool focused = ::GetFocus() == h;
    for (int i = top; i < count && i < top + shown + 1; ++i)
    {
        const double iy = y + 1 + (i - top) * kAfxListItemHeight;
        if (i == selected)
        {
            cairo_rectangle(cr, x + 1, iy, w - 2, kAfxListItemHeight);
            SetColor(cr, focused ? kHighlight : Rgb{0.85, 0.85, 0.85});
            cairo_fill(cr);
        }
        const auto length = static_cast<int>(::SendMessageA(h, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0));
        std::vector<char> text(static_cast<size_t>(std::max(length, 0)) + 1);
        ::SendMessageA(h, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        Text(cr, text.data(), x + 4, iy + (kAfxListItemHeight - 15) / 2.0, textWidth,
             i == selected && focused ? kWhite : kText, false);
    }
    if (scrolls)
    {
        const double track = hgt - 4;
        Box(cr, x + w - 6, y + 2 + track * top / count, 4, std::max(4.0, track * shown / count), kEdge, kEdge);
    }
    cairo_restore(cr);
}

void DrawControl(cairo_t* cr, HWND h, const RECT& r)
{
    const std::string kind = ClassOf(h);
    const bool enabled = ::IsWindowEnabled(h) != FALSE;
    const double x = r.left, y = r.top, w = r.right - r.left, hgt = r.bottom - r.top;
    if (kind == "Button")
    {
        DrawButton(cr, h, r, enabled);
    }
    else if (kind == "Static")
    {
        Text(cr, Label(h), x, y, w, enabled ? kText : kGreyText);
    }
    else if (kind == "Edit")
    {
        Box(cr, x, y, w, hgt, enabled ? kWhite : kFace, kEdge);
        const EditLayout layout = LayOutEdit(cr, h, w);
        const double left = x + kEditPad - layout.shift;
        const double top = y + (hgt - 15) / 2;
        cairo_save(cr);
        cairo_rectangle(cr, x + 1, y + 1, w - 2, hgt - 2);
        cairo_clip(cr);
        Text(cr, layout.shown, left, top, w + layout.shift, enabled ? kText : kGreyText, false);
        if (layout.focused && layout.selFrom != layout.selTo)
        {
            // The selection: highlight colour behind, highlight text over it.
            const double from = layout.XOf(layout.selFrom);
            const double to = layout.XOf(layout.selTo);
            cairo_save(cr);
            cairo_rectangle(cr, left + from, y + 3, to - from, hgt - 6);
            SetColor(cr, kHighlight);
            cairo_fill_preserve(cr);
            cairo_clip(cr);
            Text(cr, layout.shown, left, top, w + layout.shift, kWhite, false);
            cairo_restore(cr);
        }
        if (layout.focused)
        {
            // The caret: a one-pixel line at the caret's position, the field's height less its margins.
            const double cx = std::floor(left + layout.XOf(layout.caret)) + 0.5;
            cairo_move_to(cr, cx, y + 3);
            cairo_line_to(cr, cx, y + hgt - 3);
            SetColor(cr, kText);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
    else if (kind == "ComboBox")
    {
        // A closed combo box shows its selection field only; its window height includes the drop-down list.
        const double box = static_cast<double>(std::min(r.bottom - r.top, static_cast<LONG>(kAfxClosedComboHeight)));
        Box(cr, x, y, w, box, kWhite, kEdge);
        char buffer[512] = {};
        const LRESULT selected = ::SendMessageA(h, CB_GETCURSEL, 0, 0);
        if (selected >= 0)
        {
            ::SendMessageA(h, CB_GETLBTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(buffer));
        }
        else
        {
            ::GetWindowTextA(h, buffer, sizeof buffer);
        }
        Text(cr, buffer, x + 4, y + (box - 15) / 2, w - 20, kText, false);
        SetColor(cr, kText);
        cairo_move_to(cr, x + w - 13, y + box / 2 - 2);
        cairo_line_to(cr, x + w - 5, y + box / 2 - 2);
        cairo_line_to(cr, x + w - 9, y + box / 2 + 3);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    else if (kind == WC_LISTBOX)
    {
        DrawListBox(cr, h, x, y, w, hgt, enabled);
    }
    else if (kind == "msctls_updown32")
    {
        Box(cr, x, y, 16, hgt / 2, {0.88, 0.88, 0.88}, kEdge);
        Box(cr, x, y + hgt / 2, 16, hgt / 2, {0.88, 0.88, 0.88}, kEdge);
    }
    else if (kind == "msctls_trackbar32")
    {
        // The channel across the middle and the thumb at the position within the range.
        const auto lo = static_cast<double>(::SendMessageA(h, TBM_GETRANGEMIN, 0, 0));
        const auto hi = static_cast<double>(::SendMessageA(h, TBM_GETRANGEMAX, 0, 0));
        const auto pos = static_cast<double>(::SendMessageA(h, TBM_GETPOS, 0, 0));
        constexpr double kThumb = 10.0;
        const double channel = std::max(0.0, w - kThumb);
        Box(cr, x + kThumb / 2, y + hgt / 2 - 2, channel, 4, kWhite, kEdge);
        const double at = hi > lo ? (pos - lo) / (hi - lo) : 0.0;
        Box(cr, x + at * channel, y + 2, kThumb, std::max(0.0, hgt - 4), enabled ? kFace : kWhite, kEdge);
    }
    else if (CWnd* bar = CWnd::FromHandle(h); bar != nullptr && bar->IsKindOf(RUNTIME_CLASS(CToolBar)))
    {
        // A tool bar paints its buttons itself.
        AfxDrawOwnPixels(h, cr, x, y);
    }
    else if (PaintedItself(h))
    {
        // A window of the program's own (a view, a bar) shows what its painting drew.
        AfxDrawOwnPixels(h, cr, x, y);
    }
    else
    {
        Box(cr, x, y, w, hgt, kFace, kEdge);
    }
}

// A combo box's open list: its items from the first shown one, the highlighted one in the highlight colours.
void DrawComboList(cairo_t* cr, HWND list, double width, double height)
{
    const auto combo = reinterpret_cast<HWND>(::GetWindowLongPtrA(list, GWLP_USERDATA));
    Box(cr, 0, 0, width, height, kWhite, kText);
    cairo_save(cr);
    SelectControlFont(cr, combo);
    const auto count = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    const auto top = static_cast<int>(::SendMessageA(list, LB_GETTOPINDEX, 0, 0));
    const auto hot = static_cast<int>(::SendMessageA(list, LB_GETCURSEL, 0, 0));
    for (int i = top; i < count && i < top + kAfxComboListItems; ++i)
    {
        const double y = 1 + (i - top) * kAfxComboItemHeight;
        if (i == hot)
        {
            cairo_rectangle(cr, 1, y, width - 2, kAfxComboItemHeight);
            SetColor(cr, kHighlight);
            cairo_fill(cr);
        }
        const auto length = static_cast<int>(::SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0));
        std::vector<char> text(static_cast<size_t>(std::max(length, 0)) + 1);
        ::SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        Text(cr, text.data(), 4, y + (kAfxComboItemHeight - 15) / 2.0, width - 8, i == hot ? kWhite : kText, false);
    }
    cairo_restore(cr);
}

// A menu item's text without its '&' marks, split at the tab into the text and the accelerator's text.
std::pair<std::string, std::string> MenuTexts(CMenu* menu, int i)
{
    CString text;
    menu->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
    std::string plain;
    for (int k = 0; k < text.GetLength(); ++k)
    {
        if (text[k] == '&' && k + 1 < text.GetLength())
        {
            ++k;
        }
        plain += text[k];
    }
    const size_t tab = plain.find('\t');
    return tab == std::string::npos ? std::pair{plain, std::string()}
                                    : std::pair{plain.substr(0, tab), plain.substr(tab + 1)};
}

int MenuCount(CMenu* menu)
{
    const UINT n = menu ? menu->GetMenuItemCount() : 0;
    return n == static_cast<UINT>(-1) ? 0 : static_cast<int>(n);
}

// An open popup menu: its items, the highlighted one in the highlight colours, greyed ones grey, check marks and
// the arrows of sub-menus.
void DrawMenuPopup(cairo_t* cr, HWND window, double width, double height)
{
    int hot = -1;
    CMenu* menu = AfxMenuOfWindow(window, &hot);
    Box(cr, 0, 0, width, height, kWhite, kEdge);
    if (!menu)
    {
        return;
    }
    double y = 1;
    for (int i = 0; i < MenuCount(menu); ++i)
    {
        const UINT state = menu->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION);
        if (state & MF_SEPARATOR)
        {
            SetColor(cr, kEdge);
            cairo_rectangle(cr, 4, y + kAfxMenuSeparatorHeight / 2.0, width - 8, 1);
            cairo_fill(cr);
            y += kAfxMenuSeparatorHeight;
            continue;
        }
        const bool grey = (state & (MF_GRAYED | MF_DISABLED)) != 0;
        if (i == hot)
        {
            cairo_rectangle(cr, 1, y, width - 2, kAfxMenuItemHeight);
            SetColor(cr, kHighlight);
            cairo_fill(cr);
        }
        const Rgb color = grey ? kGreyText : (i == hot ? kWhite : kText);
        const auto [text, accel] = MenuTexts(menu, i);
        const double top = y + (kAfxMenuItemHeight - 15) / 2.0;
        Text(cr, text, 22, top, width, color, false);
        if (!accel.empty())
        {
            Text(cr, accel, width - 20 - TextWidth(cr, accel), top, width, color, false);
        }
        if (state & MF_CHECKED)
        {
            SetColor(cr, color);
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, 6, y + 10);
            cairo_line_to(cr, 9, y + 13);
            cairo_line_to(cr, 15, y + 6);
            cairo_stroke(cr);
        }
        if (menu->GetSubMenu(i))
        {
            SetColor(cr, color);
            cairo_move_to(cr, width - 12, y + 6);
            cairo_line_to(cr, width - 7, y + 10);
            cairo_line_to(cr, width - 12, y + 14);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        y += kAfxMenuItemHeight;
    }
}

std::mutex gPixelSourcesMutex;
std::map<HWND, AfxPixelSource> gPixelSources;

// Draws the pixels of a window with a pixel source in its place `r`; false when it has none to show.
bool DrawSourcePixels(cairo_t* cr, HWND h, const RECT& r)
{
    AfxWindowPixels pixels;
    if (!AfxGetWindowPixels(h, pixels))
    {
        return false;
    }
    // BGRX bytes are Cairo's RGB24 pixels on this (little-endian) machine.
    cairo_surface_t* image = cairo_image_surface_create_for_data(
        const_cast<unsigned char*>(pixels.data), CAIRO_FORMAT_RGB24, pixels.width, pixels.height, pixels.pitch);
    cairo_save(cr);
    cairo_set_source_surface(cr, image, r.left, r.top);
    cairo_rectangle(cr, r.left, r.top, std::min<LONG>(pixels.width, r.right - r.left),
                    std::min<LONG>(pixels.height, r.bottom - r.top));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(image);
    return true;
}

// Draws the visible children of `parent`, depth first, at their places relative to `origin`'s client area: the
// bottom-most first, so that a window over another (the active document window over the others) shows whole.
void DrawChildren(cairo_t* cr, HWND parent, HWND origin, double dy)
{
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        children.insert(children.begin(), child);
    }
    for (HWND child : children)
    {
        if (!::IsWindowVisible(child))
        {
            continue;
        }
        RECT r{};
        ::GetWindowRect(child, &r);
        POINT corner{r.left, r.top};
        ::ScreenToClient(origin, &corner);
        const RECT local{corner.x, static_cast<LONG>(corner.y + dy), corner.x + (r.right - r.left),
                         static_cast<LONG>(corner.y + dy + (r.bottom - r.top))};
        if (DrawSourcePixels(cr, child, local))
        {
            continue;
        }
        if (::GetWindow(child, GW_CHILD) && ClassOf(child) != "ComboBox")
        {
            // A window with children (a frame, a view holding controls) shows its own painting under them.
            if (PaintedItself(child))
            {
                AfxDrawOwnPixels(child, cr, local.left, local.top);
            }
            DrawChildren(cr, child, origin, dy);
            continue;
        }
        cairo_save(cr);
        SelectControlFont(cr, child);
        DrawControl(cr, child, local);
        cairo_restore(cr);
    }
}

void DrawToolTip(cairo_t* cr, HWND tip, double x, double y)
{
    RECT r{};
    ::GetWindowRect(tip, &r);
    Box(cr, x, y, r.right - r.left, r.bottom - r.top, kToolTipFace, kText);
    Text(cr, Label(tip), x + kToolTipPadX, y + kToolTipPadY, r.right - r.left, kText, false);
}

// The visible tool tips that bars inside `h` (or `h` itself) show.
std::vector<HWND> ToolTipsOf(HWND h)
{
    std::vector<HWND> tips;
    for (HWND top = ::GetTopWindow(nullptr); top; top = ::GetWindow(top, GW_HWNDNEXT))
    {
        if (!::IsWindowVisible(top) || ClassOf(top) != TOOLTIPS_CLASS)
        {
            continue;
        }
        const auto bar = reinterpret_cast<HWND>(::GetWindowLongPtrA(top, GWLP_USERDATA));
        if (bar == h || ::IsChild(h, bar))
        {
            tips.push_back(top);
        }
    }
    return tips;
}

void DrawTabs(cairo_t* cr, CPropertySheet* sheet, double top, double width)
{
    Box(cr, 0, top, width, kTabHeight, kFace, kFace);
    double x = 4;
    for (int i = 0; i < sheet->GetPageCount(); ++i)
    {
        const AfxDlgTemplate* t = AfxFindDialogTemplate(sheet->GetPage(i)->m_nIDHelp);
        const std::string caption = t ? t->strCaption.GetString() : "";
        const double w = TextWidth(cr, caption) + 12;
        const bool active = i == sheet->GetActiveIndex();
        Box(cr, x, top + (active ? 1 : 4), w, kTabHeight - (active ? 1 : 4), active ? kWhite : Rgb{0.86, 0.86, 0.86},
            kEdge);
        Text(cr, caption, x + 6, top + 6, w, kText, false);
        x += w + 1;
    }
}
} // namespace

void AfxSetWindowPixelSource(HWND hWnd, AfxPixelSource source)
{
    std::lock_guard<std::mutex> lock(gPixelSourcesMutex);
    if (source)
    {
        gPixelSources[hWnd] = std::move(source);
    }
    else
    {
        gPixelSources.erase(hWnd);
    }
}

bool AfxGetWindowPixels(HWND hWnd, AfxWindowPixels& pixels)
{
    AfxPixelSource source;
    {
        std::lock_guard<std::mutex> lock(gPixelSourcesMutex);
        auto it = gPixelSources.find(hWnd);
        if (it == gPixelSources.end())
        {
            return false;
        }
        source = it->second;
    }
    pixels = AfxWindowPixels{};
    return source(pixels) && pixels.data != nullptr && pixels.width > 0 && pixels.height > 0 &&
           pixels.pitch >= 4 * pixels.width;
}

void AfxDrawOwnPixels(HWND hWnd, cairo_t* cr, double x, double y)
{
    CWnd* control = CWnd::FromHandle(hWnd);
    if (!control || !cr)
    {
        return;
    }
    control->UpdateWindow();
    CWnd::Surface& surface = control->GetSurface();
    cairo_surface_flush(surface.mImage);
    cairo_save(cr);
    cairo_set_source_surface(cr, surface.mImage, x, y);
    cairo_rectangle(cr, x, y, surface.mWidth, surface.mHeight);
    cairo_fill(cr);
    cairo_restore(cr);
}

cairo_surface_t* AfxRenderWindow(CWnd* pWnd, bool withCaption)
{
    const HWND h = pWnd ? pWnd->GetSafeHwnd() : nullptr;
    if (!h)
    {
        return nullptr;
    }
    pWnd->UpdateWindow();
    RECT client{};
    ::GetClientRect(h, &client);
    const DWORD style = static_cast<DWORD>(::GetWindowLongA(h, GWL_STYLE));
    auto* sheet = dynamic_cast<CPropertySheet*>(pWnd);
    const int captionHeight = withCaption && (style & WS_CAPTION) == WS_CAPTION ? kCaptionHeight : 0;
    const int tabHeight = sheet ? kTabHeight : 0;
    const int width = client.right;
    const int height = client.bottom + captionHeight + tabHeight;
    if (width <= 0 || client.bottom <= 0)
    {
        return nullptr;
    }
    // Tool tips in the picture's coordinates (its top left is the client's, less the caption and the tabs); the
    // picture grows to hold them, and its own parts move by `shift` when one sticks out left or above.
    POINT origin{0, 0};
    ::ClientToScreen(h, &origin);
    origin.y -= captionHeight + tabHeight;
    const std::vector<HWND> tips = ToolTipsOf(h);
    CRect extent(0, 0, width, height);
    for (HWND tip : tips)
    {
        RECT r{};
        ::GetWindowRect(tip, &r);
        const CRect tipRect(r.left - origin.x, r.top - origin.y, r.right - origin.x, r.bottom - origin.y);
        extent.UnionRect(&extent, &tipRect);
    }
    const CPoint shift(-extent.left, -extent.top);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, extent.Width(), extent.Height());
    cairo_t* cr = cairo_create(surface);
    SelectDefaultFont(cr);
    SetColor(cr, kFace);
    cairo_paint(cr);
    cairo_translate(cr, shift.x, shift.y);
    if (captionHeight)
    {
        SetColor(cr, kCaption);
        cairo_rectangle(cr, 0, 0, width, captionHeight);
        cairo_fill(cr);
        Text(cr, Label(h), 8, 5, width, kWhite, false);
    }
    if (sheet)
    {
        DrawTabs(cr, sheet, captionHeight, width);
    }
    // The window's own painting under its controls; a window that never drew keeps the dialog face (its pixels
    // would show white).
    if (!pWnd->GetSurface().mCalls.empty())
    {
        AfxDrawOwnPixels(h, cr, 0, captionHeight + tabHeight);
    }
    DrawChildren(cr, h, h, captionHeight + tabHeight);
    if (ClassOf(h) == "ComboLBox")
    {
        DrawComboList(cr, h, width, height);
    }
    else if (ClassOf(h) == AFX_MENU_WINDOW_CLASS)
    {
        DrawMenuPopup(cr, h, width, height);
    }
    for (HWND tip : tips)
    {
        RECT r{};
        ::GetWindowRect(tip, &r);
        DrawToolTip(cr, tip, r.left - origin.x, r.top - origin.y);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

CSize AfxToolTipSize(LPCTSTR lpszText)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(surface);
    SelectDefaultFont(cr);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    const double width = TextWidth(cr, lpszText ? lpszText : "");
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return CSize(static_cast<int>(std::ceil(width + 2 * kToolTipPadX)),
                 static_cast<int>(std::ceil(font.height + 2 * kToolTipPadY)));
}

BOOL AfxRenderWindowToPng(CWnd* pWnd, const char* lpszPath)
{
    cairo_surface_t* surface = AfxRenderWindow(pWnd, true);
    if (!surface)
    {
        return FALSE;
    }
    const bool written = cairo_surface_write_to_png(surface, AfxPosixPath(lpszPath)) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written ? TRUE : FALSE;
}

int AfxEditCharFromPoint(HWND hEdit, int x)
{
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    SelectDefaultFont(cr);
    SelectControlFont(cr, hEdit);
    RECT r{};
    ::GetClientRect(hEdit, &r);
    const EditLayout layout = LayOutEdit(cr, hEdit, r.right - r.left);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    const double at = x - kEditPad + layout.shift;
    size_t best = 0;
    for (size_t i = 1; i < layout.offsets.size(); ++i)
    {
        if (std::abs(layout.offsets[i] - at) < std::abs(layout.offsets[best] - at))
        {
            best = i;
        }
    }
    return layout.starts.empty() ? 0 : static_cast<int>(layout.starts[best]);
}

CSize AfxMenuPopupSize(CMenu* pMenu)
{
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    SelectDefaultFont(cr);
    double widest = 60;
    int height = 2;
    for (int i = 0; i < MenuCount(pMenu); ++i)
    {
        if (pMenu->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR)
        {
            height += kAfxMenuSeparatorHeight;
            continue;
        }
        const auto [text, accel] = MenuTexts(pMenu, i);
        widest = std::max(widest, TextWidth(cr, text) + (accel.empty() ? 0 : TextWidth(cr, accel) + 24));
        height += kAfxMenuItemHeight;
    }
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return CSize(static_cast<int>(std::ceil(widest)) + 22 + 24, height);
}

int AfxMenuBarHeight(CWnd* pWnd)
{
    const HWND h = pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr;
    if (h == nullptr || (::GetWindowLongA(h, GWL_STYLE) & WS_CHILD) != 0)
    {
        return 0;
    }
    return MenuCount(pWnd->GetMenu()) > 0 ? kAfxMenuItemHeight : 0;
}

cairo_surface_t* AfxRenderMenuBar(CWnd* pWnd, int width)
{
    const int height = AfxMenuBarHeight(pWnd);
    if (height == 0 || width <= 0)
    {
        return nullptr;
    }
    CMenu* bar = pWnd->GetMenu();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    SelectDefaultFont(cr);
    SetColor(cr, kFace);
    cairo_paint(cr);
    const int hot = AfxMenuBarHot(pWnd);
    double x = 0;
    for (int i = 0; i < MenuCount(bar); ++i)
    {
        const std::string text = MenuTexts(bar, i).first;
        const double w = std::ceil(TextWidth(cr, text)) + 16;
        if (i == hot)
        {
            cairo_rectangle(cr, x, 0, w, height);
            SetColor(cr, kHighlight);
            cairo_fill(cr);
        }
        const bool grey = (bar->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) != 0;
        Text(cr, text, x + 8, (height - 15) / 2.0, w, i == hot ? kWhite : grey ? kGreyText : kText, false);
        x += w;
    }
    SetColor(cr, kEdge);
    cairo_rectangle(cr, 0, height - 1, width, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

int AfxMenuBarItemAt(CWnd* pWnd, int x)
{
    CMenu* bar = AfxMenuBarHeight(pWnd) > 0 ? pWnd->GetMenu() : nullptr;
    for (int i = 0; i < MenuCount(bar); ++i)
    {
        const CRect item = AfxMenuBarItemRect(pWnd, bar, i);
        if (x >= item.left && x < item.right)
        {
            return i;
        }
    }
    return -1;
}

CRect AfxMenuBarItemRect(CWnd* pFrame, CMenu* pBar, int nIndex)
{
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    SelectDefaultFont(cr);
    double x = 0;
    CRect rect;
    for (int i = 0; i < MenuCount(pBar) && i <= nIndex; ++i)
    {
        const double w = std::ceil(TextWidth(cr, MenuTexts(pBar, i).first)) + 16;
        rect = CRect(static_cast<int>(x), 0, static_cast<int>(x + w), kAfxMenuItemHeight);
        if (AfxHasModalWait())
        {
            rect.OffsetRect(0, -kAfxMenuItemHeight);
        }
        x += w;
    }
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return rect;
}
