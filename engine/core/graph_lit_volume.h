// Vesk::Core::GraphLitVolume: a node's bounding volume as the object that a light chooses its entries for in the output
// pass. Its sphere is the volume's world sphere; a directional light reaches it always, any other light when the
// sphere comes within the light's range (the distance up to which the light reaches).
//
// The volume is borrowed for one call of a light's selection; a caller without a volume hands the light no object.
#pragma once

#include "engine/graph/i_lit_object.h"

namespace Vesk::Graph
{
class IBoundingVolume;
}

namespace Vesk::Core
{
class GraphLitVolume final : public Graph::ILitObject
{
public:
    explicit GraphLitVolume(const Graph::IBoundingVolume* volume) : mVolume(volume) {}

    Bool IsLitBy(const Video::ILight* light) const override;
    Math::Vector<Float> GetBoundingSphere() const override;

private:
    const Graph::IBoundingVolume* mVolume;
};
} // namespace Vesk::Core
