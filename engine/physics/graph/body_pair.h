// What the joint and spring nodes share: two body nodes given by id (entry 0 is body 1, entry 1 body 2), each with
// an anchor in its own frame and an influence flag, and the physics bodies taken from those nodes at Init.
//
// A body node owns its physics body only while it is initialised: de-initialised alone or with a detached sub-graph
// it destroys the body, initialised anew it makes another. So the pair keeps the body nodes it took the bodies from
// and asks them again before a connector hands its bodies on; a connector whose body node has no body does not act.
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
    // A connector's table holds, from its first body attribute on, for body 1 and then body 2: the id, the anchor's
    // x, y and z, and the influence flag.
    static constexpr UInt32 kAttributesPerSide = 5;

    void Reset();
    // Reads the id of one side; the target grows to hold it.
    Bool DeserializeId(UInt32 side, IDeserializeAttributeTracker* tracker);
    // Reads the attribute when it is one of the body attributes that start at `first` in the connector's table;
    // known tells whether it was.
    Bool DeserializeAttribute(UInt32 attributeId, UInt32 first, IDeserializeAttributeTracker* tracker, Bool& known);
    // The same for a connector's attribute step: any other attribute goes to other(), the step of its base.
    template <class Other>
    Bool DeserializeAttribute(UInt32 attributeId, UInt32 first, IDeserializeAttributeTracker* tracker, Other other)
    {
        Bool known = false;
        const Bool read = DeserializeAttribute(attributeId, first, tracker, known);
        return known ? read : other();
    }
    // Initialises the target and takes each named side's body node and its physics body; reports its failures for
    // the node.
    Bool Init(IInitTracker* tracker, const INode* node, const Char* signature);
    // Releases the body nodes; reports its failure for the node.
    Bool DeInit(IDeInitTracker* tracker, const INode* node, const Char* signature);
    // Takes the side's physics body from its body node again; true when it is not the one taken before.
    Bool RefreshBody(UInt32 side);
    // False when a side's body node has no physics body (it is not initialised).
    Bool HasBodies() const;
    const Math::Vector<Float>& GetPosition(UInt32 side) const;
    // Side 0 or 1 (asserted); false for any other side where assertions are off.
    Bool GetInfluence(UInt32 side) const;

    NodeArrayTarget<IBody, 0, 2, 2> target;
    Math::Vector<Float> positions[kSides] = {{0.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    Bool influences[kSides];
    // The nodes of Init, not the target's present ones: a target changed after Init binds nothing new until the
    // next Init.
    IBody* bodyNodes[kSides] = {};
    Physics::IBody* physicsBodies[kSides] = {};
};
} // namespace Vesk::Graph
