// Vesk::Input::IScreenArea: a rectangle in screen coordinates (left, bottom, right, top; defaults -1, -1, 1, 1) to
// which the touchable handler relates the touches of a view or frame buffer. Made and destroyed by the touchable
// handler.
//
// Only what the scene graph uses is declared so far; the input module completes the interface when it lands.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Input
{
class IScreenArea
{
public:
    virtual Bool SetCoords(Float left, Float bottom, Float right, Float top) = 0;
    virtual ~IScreenArea() = default;
};
} // namespace Vesk::Input
