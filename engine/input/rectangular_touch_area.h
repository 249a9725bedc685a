// Vesk::Input::RectangularTouchArea: a rectangle of the area's size around its origin (in units of the size).
#pragma once

#include "engine/input/touch_area.h"

namespace Vesk::Input
{
class RectangularTouchArea final : public PlanarTouchArea
{
public:
    Bool HitTest(const Math::Vector<Float>& origin, const Math::Vector<Float>& direction, Math::Vector<Float>& point,
                 Math::Vector<Float>& coordinates) const override;
};
} // namespace Vesk::Input
