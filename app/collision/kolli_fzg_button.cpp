#include "app/collision/kolli_fzg_button.h"

#include "platform/mfc/dc.h"
#include "platform/mfc/gdi_object.h"
#include "platform/win32/win_system.h"

IMPLEMENT_DYNAMIC(CKolliFzgButton, CButton)

BEGIN_MESSAGE_MAP(CKolliFzgButton, CButton)
ON_WM_PAINT()
ON_MESSAGE(BM_SETCHECK, &CKolliFzgButton::OnSetCheck)
ON_MESSAGE(BM_SETSTATE, &CKolliFzgButton::OnSetState)
END_MESSAGE_MAP()

namespace
{
constexpr COLORREF kPressedFace = RGB(102, 178, 255);
}

void CKolliFzgButton::OnPaint()
{
    // The button's own paint first; its pixels are then painted over while the paint is still in progress.
    Default();
    Repaint();
}

LRESULT CKolliFzgButton::OnSetCheck(WPARAM, LPARAM)
{
    const LRESULT result = Default();
    Repaint();
    return result;
}

LRESULT CKolliFzgButton::OnSetState(WPARAM, LPARAM)
{
    const LRESULT result = Default();
    Repaint();
    return result;
}

void CKolliFzgButton::Repaint()
{
    CRect client;
    GetClientRect(&client);
    if (client.Width() <= 2 || client.Height() <= 2)
    {
        return;
    }
    CClientDC dc(this);
    CDC memory;
    CBitmap bitmap;
    if (!memory.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, client.Width() - 2, client.Height() - 2))
    {
        return;
    }
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    const bool pressed = GetCheck() == BST_CHECKED;
    memory.FillSolidRect(&client, pressed ? kPressedFace : ::GetSysColor(COLOR_BTNFACE));
    memory.SetTextColor(::GetSysColor(pressed ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
    if (GetFocus() == this && (GetStyle() & WS_TABSTOP) != 0)
    {
        CRect focus = client;
        focus.DeflateRect(2, 2);
        memory.DrawFocusRect(&focus);
    }
    CFont* oldFont = memory.SelectObject(GetFont());
    memory.SetBkMode(TRANSPARENT);
    CString text;
    GetWindowText(text);
    CRect textBox = client;
    textBox.DeflateRect(1, 1);
    memory.DrawText(text, &textBox, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.BitBlt(1, 1, client.Width() - 2, client.Height() - 2, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(oldFont);
    memory.SelectObject(oldBitmap);
}
