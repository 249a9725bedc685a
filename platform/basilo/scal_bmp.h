// A bitmap scaled into a button-style control of a dialog (the pictures of the vehicle dialogs). The dialog keeps
// the object and deletes it when it shuts down.
#pragma once

#include "platform/mfc/dc.h"
#include "platform/mfc/gdi_object.h"

#include <initializer_list>

class CWnd;

class CScalBmp
{
public:
    CScalBmp(CWnd* pParent, UINT nControlId, bool stretch);

    // Shows bitmap resource `id` in the control; FALSE when the resource is not there (the control stays empty).
    BOOL LoadBitmap(UINT id);
    UINT GetBitmapId() const { return mBitmapId; }
    UINT GetControlId() const { return mControlId; }
    // Draws the bitmap scaled into the control's rectangle of the parent's client area (a framed placeholder with
    // the bitmap number when the resource has no picture).
    void Paint(CDC& dc) const;

private:
    CWnd* mParent;
    UINT mControlId;
    bool mStretch;
    UINT mBitmapId = 0;
    CBitmap mBitmap;
    bool mLoaded = false;
};

// Paints `pictures` (null ones left out) into `wnd` after its default paint has run, over its erase: drawn before
// the default paint, the erase would cover them.
template <class Pictures> void PaintScalBmps(CWnd* wnd, const Pictures& pictures)
{
    CPaintDC dc(wnd);
    for (const auto& picture : pictures)
    {
        if (picture)
        {
            picture->Paint(dc);
        }
    }
}

inline void PaintScalBmps(CWnd* wnd, std::initializer_list<const CScalBmp*> pictures)
{
    PaintScalBmps<std::initializer_list<const CScalBmp*>>(wnd, pictures);
}
