// The 3D view's camera shown in the 2D scene: a picture of a camera that stands where the 3D view looks from.
#pragma once

#include "platform/kesmv/mv_bitmap.h"

class C3D_KameraBmp : public CMvBitmap
{
    DECLARE_SERIAL(C3D_KameraBmp)
public:
    C3D_KameraBmp() = default;
    // Reads the camera's picture from the file; without it the object is not valid.
    C3D_KameraBmp(CKesData* pData, const char* picturePath) : CMvBitmap(pData, "") { Open(picturePath); }

    bool IsValid() const { return HasPicture(); }

    void Serialize(CArchive& ar) override;
};
