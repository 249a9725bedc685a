#include "platform/kesmv/mv_tangente.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"

#include <cmath>

IMPLEMENT_SERIAL(CMvTangente, CMvObject, VERSIONABLE_SCHEMA | 1)

void CMvTangente::SetShape(double length, double normalAngle, double opening)
{
    mLength = length;
    mNormal = normalAngle;
    mOpening = opening;
    Invalidate();
}

void CMvTangente::SetModulo(double length)
{
    mLength = length;
    Invalidate();
}

void CMvTangente::SetOpening(double opening)
{
    mOpening = opening;
    Invalidate();
}

MvRect CMvTangente::GetMaxRect() const
{
    const double h = mLength / 2.0;
    return MvRect::Make(-h, h, h, -h);
}

void CMvTangente::Paint(CMvDC& dc) const
{
    dc.SetPaint(GetPaintAttr(), GetDrawFgColor());
    const double h = mLength / 2.0;
    dc.DrawLine(MvPoint{-h, 0.0}, MvPoint{h, 0.0});
    // The normal both ways, and the cone's edges on both sides of the contact plane.
    const MvPoint n{std::cos(mNormal) * h, std::sin(mNormal) * h};
    dc.DrawLine(MvPoint{-n.x * 0.5, -n.y * 0.5}, MvPoint{n.x * 0.5, n.y * 0.5});
    for (double side : {-1.0, 1.0})
    {
        for (double edge : {-mOpening, mOpening})
        {
            const double a = mNormal + edge;
            dc.DrawLine(MvPoint{}, MvPoint{side * std::cos(a) * h * 0.6, side * std::sin(a) * h * 0.6});
        }
    }
}

void CMvTangente::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << mLength << mNormal << mOpening;
        return;
    }
    ar >> mLength >> mNormal >> mOpening;
    MvArchive::RequireFinite(ar, {mLength, mNormal, mOpening});
}
