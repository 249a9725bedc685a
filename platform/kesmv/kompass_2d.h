// A compass picture in the scene: marks north or the sun's direction by its rotation.
#pragma once

#include "platform/kesmv/mv_bitmap.h"

class C2D_Kompass : public CMvBitmap
{
    DECLARE_SERIAL(C2D_Kompass)
public:
    C2D_Kompass() = default;
    C2D_Kompass(CKesData* pData, const char* name) : CMvBitmap(pData, name) {}

    void SetNorth(bool on) { mNorth = on; }
    bool IsNorth() const { return mNorth; }
    void SetSun(bool on) { mSun = on; }
    bool IsSun() const { return mSun; }

    void Serialize(CArchive& ar) override;

private:
    bool mNorth = false;
    bool mSun = false;
};
