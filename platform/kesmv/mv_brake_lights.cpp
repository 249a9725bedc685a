#include "platform/kesmv/mv_brake_lights.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_fzg.h"

IMPLEMENT_SERIAL(CMvBrakeLights, CMvVehicleLamps, VERSIONABLE_SCHEMA | 1)

CMvBrakeLights::CMvBrakeLights(CKesData* pData, int nFzg, const char* name)
    : CMvVehicleLamps(pData, nFzg, name, kSize, RGB(160, 0, 0), RGB(255, 0, 0))
{
}

void CMvBrakeLights::PlaceLamps(const CMvFzg& fzg, double size, MvPoint (&lamps)[2]) const
{
    const double x = -fzg.GetLength() / 2.0 + size / 2.0;
    const double y = fzg.GetWidth() / 2.0 - size / 2.0;
    lamps[0] = MvPoint{x, y};
    lamps[1] = MvPoint{x, -y};
}

// A square.
CPath CMvBrakeLights::LampOutline(MvPoint c, double half) const
{
    CPath p;
    p.MoveTo(c.x - half, c.y - half);
    p.LineTo(c.x + half, c.y - half);
    p.LineTo(c.x + half, c.y + half);
    p.LineTo(c.x - half, c.y + half);
    p.CloseFigure();
    return p;
}

void CMvBrakeLights::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(mFzg) << mOn;
        return;
    }
    LONG n = 0;
    ar >> n >> mOn;
    if (n < 0 || n > 15)
    {
        MvArchive::Fail(ar);
    }
    mFzg = static_cast<int>(n);
}
