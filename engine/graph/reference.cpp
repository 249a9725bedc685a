#include "engine/graph/reference.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/node_class.h"

#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
constexpr UInt32 kTargetId = 0;

// How deep the ancestor search goes: graphs from descriptions nest no deeper than this.
constexpr UInt32 kMaxAncestorDepth = 4096;

Bool IsSelfOrAncestorAt(const INode* node, const INode* candidate, UInt32 depth)
{
    if (candidate == node)
    {
        return true;
    }
    if (depth >= kMaxAncestorDepth)
    {
        return false;
    }
    for (const INode* parent : candidate->GetParents())
    {
        if (IsSelfOrAncestorAt(node, parent, depth + 1))
        {
            return true;
        }
    }
    return false;
}
} // namespace

Bool IsSelfOrAncestor(const INode* node, const INode* candidate)
{
    return IsSelfOrAncestorAt(node, candidate, 0);
}

Reference::Reference(const IFactory* factory) : Referencing<Node>(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(Reference)

void Reference::ResetToDefaults()
{
    Node::ResetToDefaults();
    ResetTarget();
}

Bool Reference::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::Reference>::GetAttributeInfoTable());
    return id == kTargetId ? DeserializeTargetId(tracker) : Node::DeserializeBaseAttribute(tracker);
}

ReferenceTransform::ReferenceTransform(const IFactory* factory) : Referencing<Transform>(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(ReferenceTransform)

void ReferenceTransform::ResetToDefaults()
{
    Transform::ResetToDefaults();
    ResetTarget();
}

Bool ReferenceTransform::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::ReferenceTransform>::GetAttributeInfoTable());
    return id == kTargetId ? DeserializeTargetId(tracker) : Transform::DeserializeBaseAttribute(tracker);
}

ReferenceScale::ReferenceScale(const IFactory* factory) : Referencing<Scale>(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(ReferenceScale)

void ReferenceScale::ResetToDefaults()
{
    Scale::ResetToDefaults();
    ResetTarget();
}

Bool ReferenceScale::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::ReferenceScale>::GetAttributeInfoTable());
    return id == kTargetId ? DeserializeTargetId(tracker) : Scale::DeserializeBaseAttribute(tracker);
}

ReferenceScaleTransform::ReferenceScaleTransform(const IFactory* factory) : Referencing<Scaled<Transform>>(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(ReferenceScaleTransform)

void ReferenceScaleTransform::ResetToDefaults()
{
    Transform::ResetToDefaults();
    ResetScaleFields();
    ResetTarget();
}

Bool ReferenceScaleTransform::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::ReferenceScaleTransform>::GetAttributeInfoTable());
    if (id == kTargetId)
    {
        return DeserializeTargetId(tracker);
    }
    if (id <= ScalePart::ATTRIBUTE_COUNT)
    {
        return DeserializeScaleAttribute(id - 1, tracker);
    }
    return Transform::DeserializeBaseAttribute(tracker);
}
} // namespace Vesk::Graph
