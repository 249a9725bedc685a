#include "platform/kesmv/mv_path_object.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"

IMPLEMENT_SERIAL(CMvPathObject, CMvObject, VERSIONABLE_SCHEMA | 1)

void CMvPathObject::Paint(CMvDC& dc) const
{
    dc.SetPaint(GetPaintAttr(), GetDrawFgColor());
    dc.DrawPath(mPath);
}

void CMvPathObject::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    mPath.Serialize(ar);
}
