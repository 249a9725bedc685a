#include "platform/kesmv/mv_vector.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"

#include <cmath>

IMPLEMENT_SERIAL(CMvVector, CMvObject, VERSIONABLE_SCHEMA | 1)

namespace
{
// Arrow head: length and half width in device pixels.
constexpr double kHeadPixels = 12.0;
constexpr double kHeadHalfPixels = 5.0;
constexpr double kTextPixels = 13.0;
} // namespace

CMvVector::CMvVector(CKesData* pData, const char* name, double length) : CMvObject(pData, name), mVector{length, 0.0} {}

void CMvVector::SetVector(MvPoint start, MvPoint vector)
{
    mStart = start;
    mVector = vector;
    Invalidate();
}

void CMvVector::SetShape(double length, double angle, const char* text)
{
    mVector = MvPoint{length * std::cos(angle), length * std::sin(angle)};
    mText = text ? text : "";
    Invalidate();
}

MvRect CMvVector::GetMaxRect() const
{
    MvRect r;
    r.Include(mStart);
    r.Include(GetEnd());
    return r;
}

void CMvVector::Paint(CMvDC& dc) const
{
    dc.SetPaint(GetPaintAttr(), GetDrawFgColor());
    const MvPoint end = GetEnd();
    dc.DrawLine(mStart, end);
    // The head is drawn on the device so that it keeps its size at every zoom and vector scale.
    const MvPoint a = dc.UserToDevice(mStart);
    const MvPoint b = dc.UserToDevice(end);
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (len >= 1.0)
    {
        const double ux = (b.x - a.x) / len;
        const double uy = (b.y - a.y) / len;
        const double head = std::min(kHeadPixels, len * 0.5);
        const double half = kHeadHalfPixels * head / kHeadPixels;
        const MvPoint base{b.x - ux * head, b.y - uy * head};
        dc.DrawDeviceLine(b, MvPoint{base.x - uy * half, base.y + ux * half});
        dc.DrawDeviceLine(b, MvPoint{base.x + uy * half, base.y - ux * half});
    }
    if (!mText.IsEmpty() && HasWorkMode(kWorkModeText))
    {
        const MvPoint mid{(a.x + b.x) / 2.0 + 8.0, (a.y + b.y) / 2.0 - 8.0};
        dc.DrawTextAtDevice(mid, mText, kTextPixels, "", false, 0);
    }
}

void CMvVector::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << mStart.x << mStart.y << mVector.x << mVector.y << mText;
        return;
    }
    ar >> mStart.x >> mStart.y >> mVector.x >> mVector.y >> mText;
    MvArchive::RequireFinite(ar, {mStart.x, mStart.y, mVector.x, mVector.y});
}
