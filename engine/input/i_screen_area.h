// Vesk::Input::IScreenArea: a rectangle in screen coordinates (left, bottom, right, top; defaults -1, -1, 1, 1) to
// which the touchable handler relates the pointers of a view or frame buffer. Made and destroyed by the touchable
// handler. Setters return true.
//
// SetCoords is what every holder of an area calls; the other operations answer as an unset area would (false or
// 0) unless overridden, so that stand-ins need only SetCoords. Vesk::Input::ScreenArea overrides them all.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Input
{
class IScreenArea
{
public:
    virtual Bool SetCoords(Float left, Float bottom, Float right, Float top) = 0;
    virtual Bool SetBottomLeft(Float, Float) { return false; }
    virtual Bool SetTopRight(Float, Float) { return false; }
    virtual Bool SetLeft(Float) { return false; }
    virtual Bool SetBottom(Float) { return false; }
    virtual Bool SetRight(Float) { return false; }
    virtual Bool SetTop(Float) { return false; }
    virtual Float GetLeft() const { return 0.0f; }
    virtual Float GetBottom() const { return 0.0f; }
    virtual Float GetRight() const { return 0.0f; }
    virtual Float GetTop() const { return 0.0f; }
    virtual ~IScreenArea() = default;
};
} // namespace Vesk::Input
