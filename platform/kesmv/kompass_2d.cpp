#include "platform/kesmv/kompass_2d.h"

#include "platform/kesmv/mv_archive.h"

IMPLEMENT_SERIAL(C2D_Kompass, CMvBitmap, VERSIONABLE_SCHEMA | 1)

C2D_Kompass::C2D_Kompass(CKesData* pData, const char* name, const char* picture, int kind)
    : CMvBitmap(pData, name), mNorth(kind == KindNorth), mSun(kind != KindNorth)
{
    if (Open(picture))
    {
        SetRect(MvRect::Make(0.0, GetPixelHeight(), GetPixelWidth(), 0.0));
    }
}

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
