#include "engine/physics/graph/body_pair.h"

#include "engine/base/assert.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/tracker_result.h"

namespace Vesk::Graph
{
void BodyPair::Reset()
{
    target.SetNumberOfNodes(0);
    target.SetNumberOfNodes(kSides);
    target.SetChanged(false);
    for (UInt32 side = 0; side < kSides; ++side)
    {
        positions[side] = Math::Vector<Float>(0.0f, 0.0f, 0.0f, 1.0f);
        influences[side] = true;
    }
}

Bool BodyPair::DeserializeId(UInt32 side, IDeserializeAttributeTracker* tracker)
{
    String id;
    if (!tracker->HasValue() || !tracker->GetValue(id, true))
    {
        return true;
    }
    if (target.GetNumberOfNodes() < side + 1)
    {
        target.SetNumberOfNodes(side + 1);
    }
    target.SetNodeId(id, side);
    return true;
}

Bool BodyPair::DeserializeAttribute(UInt32 attributeId, UInt32 first, IDeserializeAttributeTracker* tracker,
                                    Bool& known)
{
    known = attributeId >= first && attributeId - first < kSides * kAttributesPerSide;
    if (!known)
    {
        return false;
    }
    const UInt32 side = (attributeId - first) / kAttributesPerSide;
    const UInt32 field = (attributeId - first) % kAttributesPerSide;
    if (field == 0)
    {
        return DeserializeId(side, tracker);
    }
    if (field == kAttributesPerSide - 1)
    {
        return DeserializeValue(influences[side], tracker);
    }
    return DeserializeValue(Component(positions[side], field - 1), tracker);
}

Bool BodyPair::Init(IInitTracker* tracker, const INode* node, const Char* signature)
{
    if (!target.Init(tracker))
    {
        AddResult(tracker->GetTracker(), node, nullptr, ITrackerResult::kError, signature, __LINE__,
                  "Failed to init body target");
        return false;
    }
    for (UInt32 side = 0; side < kSides; ++side)
    {
        bodyNodes[side] = target.GetNode(side);
        physicsBodies[side] = nullptr;
    }
    for (UInt32 side = 0; side < kSides; ++side)
    {
        IBody* body = bodyNodes[side];
        if (body == nullptr)
        {
            continue;
        }
        physicsBodies[side] = body->GetPhysicsBody(0);
        if (physicsBodies[side] == nullptr)
        {
            AddResult(tracker->GetTracker(), node, nullptr, ITrackerResult::kError, signature, __LINE__,
                      "Failed to get body object from node \"{0}\"",
                      ResultArguments(StringToArgument(target.GetNodeId(side).Begin())));
            return false;
        }
    }
    return true;
}

Bool BodyPair::DeInit(IDeInitTracker* tracker, const INode* node, const Char* signature)
{
    for (UInt32 side = 0; side < kSides; ++side)
    {
        bodyNodes[side] = nullptr;
        physicsBodies[side] = nullptr;
    }
    if (!target.DeInit(tracker))
    {
        AddResult(tracker->GetTracker(), node, nullptr, ITrackerResult::kError, signature, __LINE__,
                  "Failed to de-init body target");
        return false;
    }
    return true;
}

Bool BodyPair::RefreshBody(UInt32 side)
{
    Physics::IBody* body = bodyNodes[side] != nullptr ? bodyNodes[side]->GetPhysicsBody(0) : nullptr;
    if (body == physicsBodies[side])
    {
        return false;
    }
    physicsBodies[side] = body;
    return true;
}

Bool BodyPair::HasBodies() const
{
    for (UInt32 side = 0; side < kSides; ++side)
    {
        if (bodyNodes[side] != nullptr && physicsBodies[side] == nullptr)
        {
            return false;
        }
    }
    return true;
}

const Math::Vector<Float>& BodyPair::GetPosition(UInt32 side) const
{
    static const Math::Vector<Float> origin(0.0f, 0.0f, 0.0f, 1.0f);
    return side < kSides ? positions[side] : origin;
}

Bool BodyPair::GetInfluence(UInt32 side) const
{
    VESK_ASSERT(side < kSides);
    return side < kSides && influences[side];
}
} // namespace Vesk::Graph
