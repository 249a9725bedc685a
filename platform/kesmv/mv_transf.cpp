#include "platform/kesmv/mv_transf.h"

#include "platform/kesmv/mv_archive.h"

#include <algorithm>
#include <cmath>

MvPoint Rotated(MvPoint p, double radians)
{
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return MvPoint{p.x * c - p.y * s, p.x * s + p.y * c};
}

MvPoint Polar(double length, double radians)
{
    return MvPoint{length * std::cos(radians), length * std::sin(radians)};
}

void MvRect::Include(MvPoint p)
{
    if (IsEmpty())
    {
        *this = MvRect{p.x, p.y, p.x, p.y};
        return;
    }
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
}

void MvRect::Include(const MvRect& r)
{
    if (!r.IsEmpty())
    {
        Include(MvPoint{r.left, r.bottom});
        Include(MvPoint{r.right, r.top});
    }
}

CMvTransf::CMvTransf(MvPoint origin, double rotation, double scaleX, double scaleY)
    : mOrigin(origin), mRotation(rotation), mScaleX(scaleX), mScaleY(scaleY)
{
}

MvPoint CMvTransf::DirectTransf(MvPoint p) const
{
    const double x = p.x * mScaleX;
    const double y = p.y * mScaleY;
    const double c = std::cos(mRotation);
    const double s = std::sin(mRotation);
    return MvPoint{mOrigin.x + c * x - s * y, mOrigin.y + s * x + c * y};
}

MvPoint CMvTransf::InverseTransf(MvPoint p) const
{
    const double dx = p.x - mOrigin.x;
    const double dy = p.y - mOrigin.y;
    const double c = std::cos(mRotation);
    const double s = std::sin(mRotation);
    const double x = c * dx + s * dy;
    const double y = -s * dx + c * dy;
    return MvPoint{mScaleX != 0.0 ? x / mScaleX : 0.0, mScaleY != 0.0 ? y / mScaleY : 0.0};
}

MvRect CMvTransf::MapRects(const MvRect& local) const
{
    MvRect out;
    if (local.IsEmpty())
    {
        return out;
    }
    out.Include(DirectTransf(MvPoint{local.left, local.top}));
    out.Include(DirectTransf(MvPoint{local.right, local.top}));
    out.Include(DirectTransf(MvPoint{local.right, local.bottom}));
    out.Include(DirectTransf(MvPoint{local.left, local.bottom}));
    return out;
}

CMvTransf CMvTransf::Combined(const CMvTransf& parent) const
{
    // A mirrored parent turns the child the other way round.
    const double sign = (parent.mScaleX < 0.0) != (parent.mScaleY < 0.0) ? -1.0 : 1.0;
    return CMvTransf(parent.DirectTransf(mOrigin), parent.mRotation + sign * mRotation, mScaleX * parent.mScaleX,
                     mScaleY * parent.mScaleY);
}

void CMvTransf::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << mOrigin.x << mOrigin.y << mRotation << mScaleX << mScaleY;
    }
    else
    {
        ar >> mOrigin.x >> mOrigin.y >> mRotation >> mScaleX >> mScaleY;
        MvArchive::RequireFinite(ar, {mOrigin.x, mOrigin.y, mRotation, mScaleX, mScaleY});
    }
}

bool CMvTransf::operator==(const CMvTransf& o) const
{
    return mOrigin == o.mOrigin && mRotation == o.mRotation && mScaleX == o.mScaleX && mScaleY == o.mScaleY;
}
