#include "platform/mfc/control_painter.h"

#include "platform/mfc/controls.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/gdi_object.h"
#include "platform/mfc/window_surface.h"
#include "platform/mfc/wnd.h"

#include <string>

namespace
{
constexpr COLORREF kFace = 0x00F0F0F0;
constexpr COLORREF kShadow = 0x00A0A0A0;
constexpr COLORREF kText = 0x00000000;
constexpr COLORREF kGrey = 0x00909090;

std::string ClassOf(HWND hwnd)
{
    char name[64] = {};
    ::GetClassNameA(hwnd, name, sizeof(name));
    std::string s = name;
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The text without the '&' of its access key ("&&" shows one '&').
CString Label(const CString& text)
{
    std::string out;
    const std::string in = text.GetString();
    for (size_t i = 0; i < in.size(); ++i)
    {
        if (in[i] == '&' && i + 1 < in.size())
            ++i;
        out.push_back(in[i]);
    }
    return CString(out.c_str());
}

void PaintControl(CWnd* parent, CWnd* control, CDC& dc)
{
    CRect r;
    control->GetWindowRect(&r);
    parent->ScreenToClient(&r);
    const DWORD style = control->GetStyle();
    const bool enabled = control->IsWindowEnabled() != FALSE;
    CString text;
    control->GetWindowText(text);
    const std::string cls = ClassOf(control->m_hWnd);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(enabled ? kText : kGrey);
    if (cls == "edit")
    {
        const bool readOnly = (style & ES_READONLY) != 0;
        dc.FillSolidRect(&r, readOnly || !enabled ? 0x00E8E8E8 : 0x00FFFFFF);
        dc.Draw3dRect(&r, kShadow, 0x00E0E0E0);
        CRect inner = r;
        inner.DeflateRect(3, 0);
        dc.DrawText(text, &inner, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    }
    else if (cls == "combobox")
    {
        const int sel = static_cast<int>(control->SendMessage(CB_GETCURSEL));
        CString shown = text;
        if (sel >= 0)
        {
            const int length = static_cast<int>(control->SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(sel)));
            if (length >= 0)
            {
                std::string buffer(static_cast<size_t>(length) + 1, '\0');
                control->SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(buffer.data()));
                shown = CString(buffer.c_str());
            }
        }
        CRect box = r;
        box.bottom = box.top + std::min<LONG>(r.Height(), 22);
        dc.FillSolidRect(&box, 0x00FFFFFF);
        dc.Draw3dRect(&box, kShadow, kShadow);
        CRect inner = box;
        inner.DeflateRect(3, 0);
        inner.right -= 16;
        dc.DrawText(shown, &inner, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
        // the drop-down arrow
        const POINT arrow[3] = {{box.right - 13, box.top + box.Height() / 2 - 2},
                                {box.right - 5, box.top + box.Height() / 2 - 2},
                                {box.right - 9, box.top + box.Height() / 2 + 2}};
        CBrush brush(kText);
        CBrush* old = dc.SelectObject(&brush);
        dc.Polygon(arrow, 3);
        dc.SelectObject(old);
    }
    else if (cls == "button")
    {
        const DWORD type = style & BS_TYPEMASK;
        const int check = static_cast<int>(control->SendMessage(BM_GETCHECK));
        if (type == BS_OWNERDRAW)
        {
            CPoint corner = r.TopLeft();
            dc.LPtoDP(&corner);
            AfxDrawOwnPixels(control->m_hWnd, dc.GetCairoContext(), corner.x, corner.y);
        }
        else if (type == BS_GROUPBOX)
        {
            CRect frame = r;
            frame.top += 7;
            dc.Draw3dRect(&frame, kShadow, kShadow);
            if (!text.IsEmpty())
            {
                CRect t(r.left + 6, r.top, r.right, r.top + 14);
                const CSize extent = dc.GetTextExtent(Label(text));
                dc.FillSolidRect(r.left + 5, r.top, extent.cx + 4, 14, kFace);
                t.left += 2;
                dc.DrawText(Label(text), &t, DT_SINGLELINE | DT_LEFT);
            }
        }
        else if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE ||
                 type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON)
        {
            const bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
            const int y = r.top + r.Height() / 2;
            CRect box(r.left, y - 6, r.left + 12, y + 6);
            CBrush white(0x00FFFFFF);
            CBrush* oldBrush = dc.SelectObject(&white);
            if (radio)
                dc.Ellipse(&box);
            else
                dc.Rectangle(&box);
            dc.SelectObject(oldBrush);
            if (check == BST_CHECKED)
            {
                if (radio)
                {
                    CRect dot = box;
                    dot.DeflateRect(3, 3);
                    CBrush black(kText);
                    oldBrush = dc.SelectObject(&black);
                    dc.Ellipse(&dot);
                    dc.SelectObject(oldBrush);
                }
                else
                {
                    dc.MoveTo(box.left + 2, y);
                    dc.LineTo(box.left + 5, y + 3);
                    dc.LineTo(box.left + 10, y - 4);
                }
            }
            CRect t = r;
            t.left += 16;
            dc.DrawText(Label(text), &t, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
        }
        else
        {
            dc.FillSolidRect(&r, 0x00E1E1E1);
            dc.Draw3dRect(&r, 0x00FFFFFF, 0x00707070);
            dc.DrawText(Label(text), &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        }
    }
    else if (cls == "static")
    {
        dc.DrawText(Label(text), &r, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    }
    else
    {
        dc.Draw3dRect(&r, kShadow, kShadow);
    }
}
} // namespace

void AfxPaintChildControls(CWnd* pWnd, CDC& dc)
{
    if (pWnd == nullptr || pWnd->m_hWnd == nullptr)
        return;
    CFont font;
    font.CreatePointFont(80, "DejaVu Sans");
    CFont* oldFont = dc.SelectObject(&font);
    // Group boxes first, so that the controls inside them are drawn over their frames.
    for (int pass = 0; pass < 2; ++pass)
    {
        for (HWND child = ::GetWindow(pWnd->m_hWnd, GW_CHILD); child != nullptr;
             child = ::GetWindow(child, GW_HWNDNEXT))
        {
            CWnd* control = CWnd::FromHandle(child);
            if (control == nullptr || !control->IsWindowVisible())
                continue;
            const bool group = ClassOf(child) == "button" && (control->GetStyle() & BS_TYPEMASK) == BS_GROUPBOX;
            if (group == (pass == 0))
                PaintControl(pWnd, control, dc);
        }
    }
    dc.SelectObject(oldFont);
}

BOOL AfxRenderDialogToPng(CWnd* pWnd, const char* lpszPath)
{
    if (pWnd == nullptr || pWnd->m_hWnd == nullptr)
        return FALSE;
    pWnd->UpdateWindow();
    CClientDC dc(pWnd);
    CRect client;
    pWnd->GetClientRect(&client);
    AfxPaintChildControls(pWnd, dc);
    return dc.SaveToPng(lpszPath);
}
