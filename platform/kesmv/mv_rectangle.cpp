#include "platform/kesmv/mv_rectangle.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"

IMPLEMENT_SERIAL(CMvRectangle, CMvObject, VERSIONABLE_SCHEMA | 1)

void CMvRectangle::SetRect(double left, double top, double right, double bottom)
{
    mLeft = left, mTop = top, mRight = right, mBottom = bottom;
    mPath.Clear();
    mPath.MoveTo(left, top);
    mPath.LineTo(right, top);
    mPath.LineTo(right, bottom);
    mPath.LineTo(left, bottom);
    mPath.CloseFigure();
    Invalidate();
}

void CMvRectangle::ClearPath()
{
    mPath.Clear();
    Invalidate();
}

void CMvRectangle::Paint(CMvDC& dc) const
{
    dc.SetPaint(GetPaintAttr(), GetDrawFgColor());
    dc.DrawPath(mPath);
}

void CMvRectangle::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << mLeft << mTop << mRight << mBottom;
    }
    else
    {
        ar >> mLeft >> mTop >> mRight >> mBottom;
        MvArchive::RequireFinite(ar, {mLeft, mTop, mRight, mBottom});
    }
    mPath.Serialize(ar);
}
