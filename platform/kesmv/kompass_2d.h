// A compass picture in the scene: marks north or the sun's direction by its rotation.
#pragma once

#include "platform/kesmv/mv_bitmap.h"

class C2D_Kompass : public CMvBitmap
{
    DECLARE_SERIAL(C2D_Kompass)
public:
    // What a rose made from a picture marks: the sun's direction or north.
    enum Kind : int
    {
        KindSun = 0,
        KindNorth = 1,
    };

    C2D_Kompass() = default;
    C2D_Kompass(CKesData* pData, const char* name) : CMvBitmap(pData, name) {}
    // A rose of the picture file, marking north (KindNorth) or the sun (any other kind). Its picture covers one
    // centimetre per pixel from the origin on (the origin is its lower left corner), so that a placement by origin
    // and scale reaches its middle at the origin plus half its scaled size. Without a readable picture it is not
    // valid.
    C2D_Kompass(CKesData* pData, const char* name, const char* picture, int kind);
    bool IsValid() const { return HasPicture(); }

    void SetNorth(bool on) { mNorth = on; }
    bool IsNorth() const { return mNorth; }
    void SetSun(bool on) { mSun = on; }
    bool IsSun() const { return mSun; }

    void Serialize(CArchive& ar) override;

private:
    bool mNorth = false;
    bool mSun = false;
};
