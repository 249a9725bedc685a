#include "platform/kesmv/mv_flash_lights.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_fzg.h"

IMPLEMENT_SERIAL(CMvFlashLights, CMvVehicleLamps, VERSIONABLE_SCHEMA | 1)

CMvFlashLights::CMvFlashLights(CKesData* pData, int nFzg, int nSide, const char* name)
    : CMvVehicleLamps(pData, nFzg, name, kSize, RGB(200, 120, 0), RGB(255, 170, 0)), mSide(nSide == 0 ? 0 : 1)
{
}

void CMvFlashLights::PlaceLamps(const CMvFzg& fzg, double size, MvPoint (&lamps)[2]) const
{
    const double x = fzg.GetLength() / 2.0 - size / 2.0;
    // Left is +y with x pointing forward.
    const double y = (mSide == 0 ? 1.0 : -1.0) * (fzg.GetWidth() / 2.0 - size / 2.0);
    lamps[0] = MvPoint{x, y};
    lamps[1] = MvPoint{-x, y};
}

// A diamond.
CPath CMvFlashLights::LampOutline(MvPoint c, double half) const
{
    CPath p;
    p.MoveTo(c.x - half, c.y);
    p.LineTo(c.x, c.y - half);
    p.LineTo(c.x + half, c.y);
    p.LineTo(c.x, c.y + half);
    p.CloseFigure();
    return p;
}

void CMvFlashLights::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(mFzg) << static_cast<LONG>(mSide) << mOn;
        return;
    }
    LONG n = 0, side = 0;
    ar >> n >> side >> mOn;
    if (n < 0 || n > 15 || side < 0 || side > 1)
    {
        MvArchive::Fail(ar);
    }
    mFzg = static_cast<int>(n);
    mSide = static_cast<int>(side);
}
