// Vesk::Input::EllipticTouchArea: the ellipse inscribed in the rectangle of the area's size around its origin. A
// point on it maps onto the output coordinates as on the rectangle of the same extent.
#pragma once

#include "engine/input/touch_area.h"

namespace Vesk::Input
{
class EllipticTouchArea final : public PlanarTouchArea
{
public:
    Bool SetSize(Float x, Float y) override;
    Bool HitTest(const Math::Vector<Float>& origin, const Math::Vector<Float>& direction, Math::Vector<Float>& point,
                 Math::Vector<Float>& coordinates) const override;

private:
    Float mHalfWidthSquared = 0.25f;
    Float mAspectRatio = 1.0f;
};
} // namespace Vesk::Input
