#include "platform/kesmv/baum.h"

#include "platform/kesmv/mv_archive.h"

IMPLEMENT_SERIAL(CBaum, CMvDxf, VERSIONABLE_SCHEMA | 1)

void CBaum::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvDxf::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(mKind) << mCentre.x << mCentre.y;
        return;
    }
    LONG kind = 0;
    ar >> kind >> mCentre.x >> mCentre.y;
    MvArchive::RequireFinite(ar, {mCentre.x, mCentre.y});
    mKind = static_cast<int>(kind);
}
