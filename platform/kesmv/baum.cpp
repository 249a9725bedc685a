#include "platform/kesmv/baum.h"

#include "platform/kesmv/mv_archive.h"

IMPLEMENT_SERIAL(CBaum, CMvDxf, VERSIONABLE_SCHEMA | 1)

void CBaum::Serialize(CArchive& ar)
{
    const WORD version = MvArchive::Version(ar, 2);
    CMvDxf::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(mKind) << mCentre.x << mCentre.y;
        ar << mLightOn << mLight.range << static_cast<LONG>(mLight.type) << mLight.direction[0] << mLight.direction[1]
           << mLight.direction[2] << mLight.spread;
        return;
    }
    LONG kind = 0;
    ar >> kind >> mCentre.x >> mCentre.y;
    MvArchive::RequireFinite(ar, {mCentre.x, mCentre.y});
    mKind = static_cast<int>(kind);
    if (version >= 2)
    {
        bool on = false;
        LampLight light;
        LONG type = 0;
        ar >> on >> light.range >> type >> light.direction[0] >> light.direction[1] >> light.direction[2] >>
            light.spread;
        MvArchive::RequireFinite(
            ar, {light.range, light.direction[0], light.direction[1], light.direction[2], light.spread});
        light.type = static_cast<int>(type);
        mLightOn = on;
        mLight = light;
    }
}
