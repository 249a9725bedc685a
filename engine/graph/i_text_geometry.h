// Vesk::Graph::ITextGeometry: a drawable text whose size in font pixels its scale factor multiplies. The setters
// compare first and do nothing for an unchanged value; a change is laid out in the next drawn frame.
#pragma once

#include "engine/base/color.h"
#include "engine/base/string.h"
#include "engine/graph/i_drawable.h"
#include "engine/graph/i_scale.h"

namespace Vesk::Graph
{
class ITextGeometry : public IDrawable, public IScalable
{
public:
    virtual Bool SetText(const String& text) = 0;
    virtual const String& GetText() const = 0;
    virtual Bool SetTextColor(const Color& color) = 0;
    virtual const Color& GetTextColor() const = 0;
};
} // namespace Vesk::Graph
