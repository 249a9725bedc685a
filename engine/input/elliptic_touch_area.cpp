#include "engine/input/elliptic_touch_area.h"

namespace Vesk::Input
{
Bool EllipticTouchArea::SetSize(Float x, Float y)
{
    PlanarTouchArea::SetSize(x, y);
    mHalfWidthSquared = x * x * 0.25f;
    mAspectRatio = x / y;
    return true;
}

Bool EllipticTouchArea::HitTest(const Math::Vector<Float>& origin, const Math::Vector<Float>& direction,
                                Math::Vector<Float>& point, Math::Vector<Float>& coordinates) const
{
    if (!Intersect(origin, direction, point))
    {
        return false;
    }
    // The output and the intersection point are those of the rectangle around the ellipse: a nested screen shown
    // on the ellipse is not stretched along y, and the point is where the ray met the plane.
    coordinates = MapToOutput(point.x / mSizeX - mOriginX, point.y / mSizeY - mOriginY);
    // The ellipse is scaled along y into the circle of the half width.
    const Float dx = point.x - mSizeX * mOriginX;
    const Float dy = mAspectRatio * point.y - mSizeX * mOriginY;
    return dx * dx + dy * dy <= mHalfWidthSquared;
}
} // namespace Vesk::Input
