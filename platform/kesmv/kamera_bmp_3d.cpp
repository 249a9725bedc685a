#include "platform/kesmv/kamera_bmp_3d.h"

#include "platform/kesmv/mv_archive.h"

IMPLEMENT_SERIAL(C3D_KameraBmp, CMvBitmap, VERSIONABLE_SCHEMA | 1)

void C3D_KameraBmp::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvBitmap::Serialize(ar);
}
