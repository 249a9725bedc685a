#include "engine/input/touch_area.h"

namespace Vesk::Input
{
Bool TouchArea::SetCoords(Float left, Float bottom, Float right, Float top)
{
    mLeft = left;
    mBottom = bottom;
    mRight = right;
    mTop = top;
    return true;
}

Bool TouchArea::SetBottomLeft(Float left, Float bottom)
{
    mLeft = left;
    mBottom = bottom;
    return true;
}

Bool TouchArea::SetTopRight(Float right, Float top)
{
    mRight = right;
    mTop = top;
    return true;
}

Bool TouchArea::SetLeft(Float left)
{
    mLeft = left;
    return true;
}

Bool TouchArea::SetBottom(Float bottom)
{
    mBottom = bottom;
    return true;
}

Bool TouchArea::SetRight(Float right)
{
    mRight = right;
    return true;
}

Bool TouchArea::SetTop(Float top)
{
    mTop = top;
    return true;
}

Bool TouchArea::AcceptsSide(Float originZ) const
{
    switch (mActiveFaces)
    {
    case IEnums::PolygonFaces::FRONT_ONLY:
        return !(originZ < 0.0f);
    case IEnums::PolygonFaces::BACK_ONLY:
        return !(originZ > 0.0f);
    case IEnums::PolygonFaces::FRONT_AND_BACK:
        return true;
    default:
        return false;
    }
}

Math::Vector<Float> TouchArea::MapToOutput(Float u, Float v) const
{
    return Math::Vector<Float>((mRight - mLeft) * (u + 0.5f) + mLeft, (mTop - mBottom) * (v + 0.5f) + mBottom, 0.0f,
                               1.0f);
}

Bool PlanarTouchArea::Intersect(const Math::Vector<Float>& origin, const Math::Vector<Float>& direction,
                                Math::Vector<Float>& point) const
{
    if (!AcceptsSide(origin.z))
    {
        return false;
    }
    const Float t = origin.z / direction.z;
    point = Math::Vector<Float>(origin.x - t * direction.x, origin.y - t * direction.y, 0.0f, 1.0f);
    return true;
}
} // namespace Vesk::Input
