// A bitmap scaled into a button-style control of a dialog (the pictures of the vehicle dialogs). The dialog keeps
// the object and deletes it when it shuts down.
#pragma once

#include "platform/mfc/gdi_object.h"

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
