// Vesk::Graph::IColored: a node with the four colours of lighting: ambient (0), diffuse (1), specular (2) and
// emissive (3). The animation layer writes them from colour keys.
#pragma once

#include "engine/base/color.h"
#include "engine/base/types.h"

namespace Vesk::Graph
{
class IColored
{
public:
    // False, changing nothing, for an index above 3.
    virtual Bool SetColor(UInt32 index, const Color& color) = 0;
    virtual ~IColored() = default;
};
} // namespace Vesk::Graph
