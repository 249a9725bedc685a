#include "platform/basilo/scal_bmp.h"

#include "platform/mfc/controls.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/wnd.h"

#include <string>

CScalBmp::CScalBmp(CWnd* pParent, UINT nControlId, bool stretch)
    : mParent(pParent), mControlId(nControlId), mStretch(stretch)
{
}

BOOL CScalBmp::LoadBitmap(UINT id)
{
    mBitmapId = id;
    mBitmap.DeleteObject();
    mLoaded = mBitmap.LoadBitmap(id) != FALSE;
    // On a push button the picture is the button's face; a picture frame is painted by Paint.
    CWnd* control =
        mParent != nullptr && mParent->m_hWnd != nullptr ? mParent->GetDlgItem(static_cast<int>(mControlId)) : nullptr;
    char cls[16] = {};
    if (control != nullptr && ::GetClassNameA(control->m_hWnd, cls, sizeof cls) > 0 && std::string(cls) == "Button" &&
        (control->GetStyle() & BS_TYPEMASK) <= BS_DEFPUSHBUTTON)
    {
        control->ModifyStyle(0, BS_BITMAP);
        control->SendMessage(BM_SETIMAGE, IMAGE_BITMAP,
                             mLoaded ? reinterpret_cast<LPARAM>(mBitmap.GetSafeHandle()) : LPARAM(0));
    }
    if (mParent != nullptr && mParent->m_hWnd != nullptr)
    {
        mParent->Invalidate();
    }
    return mLoaded ? TRUE : FALSE;
}

void CScalBmp::Paint(CDC& dc) const
{
    CWnd* control = mParent != nullptr ? mParent->GetDlgItem(static_cast<int>(mControlId)) : nullptr;
    if (control == nullptr || !control->IsWindowVisible())
    {
        return;
    }
    CRect rect;
    control->GetWindowRect(&rect);
    mParent->ScreenToClient(&rect);
    if (mLoaded)
    {
        const CSize size = mBitmap.GetBitmapDimension();
        CDC memory;
        memory.CreateCompatibleDC(&dc);
        CBitmap* old = memory.SelectObject(const_cast<CBitmap*>(&mBitmap));
        if (mStretch)
        {
            dc.StretchBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memory, 0, 0, size.cx, size.cy, SRCCOPY);
        }
        else
        {
            dc.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memory, 0, 0, SRCCOPY);
        }
        memory.SelectObject(old);
        return;
    }
    dc.FillSolidRect(&rect, 0x00F4F4F4);
    dc.Draw3dRect(&rect, 0x00A0A0A0, 0x00A0A0A0);
    if (mBitmapId != 0)
    {
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(0x00808080);
        dc.DrawText(CString(("Bild " + std::to_string(mBitmapId)).c_str()), &rect,
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}
