#include "platform/kesmv/mv_poly.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"

IMPLEMENT_SERIAL(CMvPoly, CMvObject, VERSIONABLE_SCHEMA | 1)

void CMvPoly::ClosePoly(CMvView*, int)
{
    mPath.CloseFigure();
    Invalidate();
}

void CMvPoly::Paint(CMvDC& dc) const
{
    dc.SetPaint(GetPaintAttr(), GetDrawFgColor());
    dc.DrawPath(mPath);
}

void CMvPoly::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    mPath.Serialize(ar);
}
