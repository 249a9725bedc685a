// Vesk::Graph::ILitObject: something to be lit that a light chooses its lights for: it tells whether a light object
// reaches it and where it is, as a bounding sphere.
#pragma once

#include "engine/base/matrix.h"

namespace Vesk::Video
{
class ILight;
}

namespace Vesk::Graph
{
class ILitObject
{
public:
    virtual Bool IsLitBy(const Video::ILight* light) const = 0;
    // Centre (x, y, z) and radius (w) in world space.
    virtual Math::Vector<Float> GetBoundingSphere() const = 0;
    virtual ~ILitObject() = default;
};
} // namespace Vesk::Graph
