#include "platform/kesmv/mv_rectangle.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"

#include <cmath>

IMPLEMENT_SERIAL(CMvRectangle, CMvObject, VERSIONABLE_SCHEMA | 2)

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

void CMvRectangle::SetShape(int shape, double sx, double sy)
{
    if (shape != ShapeBox && shape != ShapeEllipse)
    {
        mDrawShape = ShapeCorners;
        SetRect(mLeft, mTop, mRight, mBottom);
        return;
    }
    mDrawShape = shape;
    mPath.Clear();
    mPath.AddNode(CPath::Node{sx, sy, CPath::MARK});
    Invalidate();
}

MvPoint CMvRectangle::GetShapeSize() const
{
    for (const CPath::Node& node : mPath.GetNodes())
    {
        if (node.kind == CPath::MARK)
        {
            return MvPoint{node.x, node.y};
        }
    }
    return MvPoint{};
}

void CMvRectangle::SetShapeSize(double sx, double sy)
{
    for (int i = 0; i < mPath.GetNodeCount(); ++i)
    {
        CPath::Node& node = mPath.GetNode(i);
        if (node.kind == CPath::MARK)
        {
            node.x = sx;
            node.y = sy;
            Invalidate();
            return;
        }
    }
}

namespace
{
// The outline of a sized shape centred on the origin; an ellipse as a polygon fine enough for any zoom of a scene.
CPath ShapeOutline(int shape, MvPoint size)
{
    CPath outline;
    const double half = shape == CMvRectangle::ShapeBox ? 0.5 : 1.0;
    const double a = size.x * half;
    const double b = size.y * half;
    if (shape == CMvRectangle::ShapeBox)
    {
        outline.MoveTo(-a, -b);
        outline.LineTo(a, -b);
        outline.LineTo(a, b);
        outline.LineTo(-a, b);
    }
    else
    {
        constexpr int kSteps = 72;
        for (int i = 0; i < kSteps; ++i)
        {
            const double t = 2.0 * 3.14159265358979323846 * i / kSteps;
            (i == 0 ? outline.MoveTo(a, 0.0) : outline.LineTo(a * std::cos(t), b * std::sin(t)));
        }
    }
    outline.CloseFigure();
    return outline;
}
} // namespace

MvRect CMvRectangle::GetMaxRect() const
{
    if (mDrawShape == ShapeCorners)
    {
        return mPath.GetMaxRect();
    }
    const MvPoint size = GetShapeSize();
    const double half = mDrawShape == ShapeBox ? 0.5 : 1.0;
    const double a = std::fabs(size.x) * half;
    const double b = std::fabs(size.y) * half;
    return MvRect::Make(-a, b, a, -b);
}

void CMvRectangle::Paint(CMvDC& dc) const
{
    dc.SetPaint(GetPaintAttr(), GetDrawFgColor());
    dc.DrawPath(mDrawShape == ShapeCorners ? mPath : ShapeOutline(mDrawShape, GetShapeSize()));
}

void CMvRectangle::Serialize(CArchive& ar)
{
    const WORD version = MvArchive::Version(ar, 3);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << mLeft << mTop << mRight << mBottom << static_cast<LONG>(mDrawShape);
    }
    else
    {
        ar >> mLeft >> mTop >> mRight >> mBottom;
        MvArchive::RequireFinite(ar, {mLeft, mTop, mRight, mBottom});
        LONG shape = ShapeCorners;
        if (version >= 2)
        {
            ar >> shape;
        }
        if (shape != ShapeCorners && shape != ShapeBox && shape != ShapeEllipse)
        {
            MvArchive::Fail(ar);
        }
        mDrawShape = static_cast<int>(shape);
    }
    mPath.Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(mRoofFlag) << mRoofLength << mRoofWidth << mRoofHeight;
    }
    else if (version >= 3)
    {
        LONG flag = 0;
        double roof[3] = {};
        ar >> flag >> roof[0] >> roof[1] >> roof[2];
        MvArchive::RequireFinite(ar, {roof[0], roof[1], roof[2]});
        SetRoof(static_cast<int>(flag), roof[0], roof[1], roof[2]);
    }
}
