#include "platform/basilo/color_btn.h"

#include "platform/basilo/kes_cfg.h"
#include "platform/mfc/dc.h"

IMPLEMENT_DYNAMIC(CColorBtn, CButton)

BEGIN_MESSAGE_MAP(CColorBtn, CButton)
ON_WM_PAINT()
ON_MESSAGE(WM_ENABLE, &CColorBtn::OnEnable)
END_MESSAGE_MAP()

BOOL CColorBtn::Create(CWnd* pParent, UINT nID, COLORREF color)
{
    if (pParent == nullptr || m_hWnd != nullptr || !SubclassDlgItem(nID, pParent))
    {
        return FALSE;
    }
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    SetWindowText("");
    mColor = color;
    mIndex = -1;
    Invalidate();
    return TRUE;
}

void CColorBtn::SetColor(COLORREF color)
{
    mColor = color;
    if (m_hWnd)
    {
        Invalidate();
    }
}

void CColorBtn::SetIndex(int index)
{
    if (index < 0 || index >= CKesCfg::kPalette)
    {
        return;
    }
    mIndex = index;
    SetColor(KesCfg.mPalette[index]);
}

void CColorBtn::OnPaint()
{
    CPaintDC dc(this);
    CRect r;
    GetClientRect(&r);
    const bool enabled = IsWindowEnabled() != FALSE;
    const bool pressed = (GetState() & BST_PUSHED) != 0;
    dc.FillSolidRect(&r, 0x00F0F0F0);
    // Raised like a button, sunk while pressed.
    dc.Draw3dRect(&r, pressed ? 0x00707070 : 0x00FFFFFF, pressed ? 0x00FFFFFF : 0x00707070);
    CRect well = r;
    well.DeflateRect(3, 3);
    if (mColor == kNoColor || well.IsRectEmpty())
    {
        return;
    }
    dc.FillSolidRect(&well, enabled ? (mColor & 0x00FFFFFF) : 0x00C0C0C0);
    dc.Draw3dRect(&well, 0x00404040, 0x00404040);
}

LRESULT CColorBtn::OnEnable(WPARAM, LPARAM)
{
    Invalidate();
    return 0;
}
