#include "platform/kesmv/kompass_2d.h"

#include "platform/kesmv/mv_archive.h"

IMPLEMENT_SERIAL(C2D_Kompass, CMvBitmap, VERSIONABLE_SCHEMA | 1)

void C2D_Kompass::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvBitmap::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << mNorth << mSun;
    }
    else
    {
        ar >> mNorth >> mSun;
    }
}
