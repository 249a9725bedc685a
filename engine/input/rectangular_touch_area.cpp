#include "engine/input/rectangular_touch_area.h"

namespace Vesk::Input
{
Bool RectangularTouchArea::HitTest(const Math::Vector<Float>& origin, const Math::Vector<Float>& direction,
                                   Math::Vector<Float>& point, Math::Vector<Float>& coordinates) const
{
    if (!Intersect(origin, direction, point))
    {
        return false;
    }
    const Float u = point.x / mSizeX - mOriginX;
    const Float v = point.y / mSizeY - mOriginY;
    coordinates = MapToOutput(u, v);
    return u >= -0.5f && u <= 0.5f && v >= -0.5f && v <= 0.5f;
}
} // namespace Vesk::Input
