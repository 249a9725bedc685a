#include "platform/kesmv/mv_tangente.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CMvTangente, CMvObject, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr double kMaxLengthCm = 100000.0;
}

void CMvTangente::SetShape(double length, double normal, double halfOpening)
{
    mLength = std::isfinite(length) ? std::clamp(std::fabs(length), 1.0, kMaxLengthCm) : 200.0;
    mNormal = std::isfinite(normal) ? normal : 0.0;
    mHalfOpening = std::isfinite(halfOpening) ? halfOpening : 0.0;
    Invalidate();
}

MvRect CMvTangente::GetMaxRect() const
{
    const double h = mLength / 2.0;
    return MvRect::Make(-h, h, h, -h);
}

void CMvTangente::Paint(CMvDC& dc) const
{
    CMvPaintAttr attr = GetPaintAttr();
    if (mReminder)
    {
        attr.SetPenStyle(CMvPaintAttr::PenDash);
    }
    dc.SetPaint(attr, GetDrawFgColor());
    const double h = mLength / 2.0;
    dc.DrawLine(MvPoint{-h, 0.0}, MvPoint{h, 0.0});
    const MvPoint o;
    auto ray = [&](double angle, double length) {
        dc.DrawLine(o, MvPoint{length * std::cos(angle), length * std::sin(angle)});
    };
    for (double side : {0.0, 3.14159265358979323846})
    {
        ray(mNormal + side, h);
        if (mHalfOpening != 0.0)
        {
            ray(mNormal + side + mHalfOpening, h * 0.8);
            ray(mNormal + side - mHalfOpening, h * 0.8);
        }
    }
}

void CMvTangente::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << mLength << mNormal << mHalfOpening << mReminder;
        return;
    }
    double length = 0.0, normal = 0.0, half = 0.0;
    ar >> length >> normal >> half >> mReminder;
    MvArchive::RequireFinite(ar, {length, normal, half});
    SetShape(length, normal, half);
}
