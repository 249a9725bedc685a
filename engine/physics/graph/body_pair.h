// What the joint and spring nodes share: two body nodes given by id (entry 0 is body 1, entry 1 body 2), each with
// an anchor in its own frame and an influence flag, and the physics bodies taken from those nodes at Init.
#pragma once

#include "engine/graph/node_target.h"
#include "engine/physics/graph/i_body.h"

namespace Vesk::Graph
{
class IDeserializeAttributeTracker;
class IDeInitTracker;
class IInitTracker;
class INode;

// One of x, y, z (0 to 2) of a vector.
inline Float& Component(Math::Vector<Float>& vector, UInt32 index)
{
    return index == 0 ? vector.x : (index == 1 ? vector.y : vector.z);
}

struct BodyPair
{
    static constexpr UInt32 kSides = 2;

    void Reset();
    // Reads the id of one side; the target grows to hold it.
    Bool DeserializeId(UInt32 side, IDeserializeAttributeTracker* tracker);
    // Initialises the target and takes each named side's physics body; reports its failures for the node.
    Bool Init(IInitTracker* tracker, const INode* node, const Char* signature);
    // Releases the body nodes; reports its failure for the node.
    Bool DeInit(IDeInitTracker* tracker, const INode* node, const Char* signature);
    const Math::Vector<Float>& GetPosition(UInt32 side) const;

    NodeArrayTarget<IBody, 0, 2, 2> target;
    Math::Vector<Float> positions[kSides] = {{0.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    Bool influences[kSides];
    Physics::IBody* physicsBodies[kSides] = {};
};
} // namespace Vesk::Graph
