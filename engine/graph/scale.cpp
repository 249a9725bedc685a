#include "engine/graph/scale.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/node_class.h"

#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
Scale::Scale(const IFactory* factory) : Scaled<Node>(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(Scale)

void Scale::ResetToDefaults()
{
    Node::ResetToDefaults();
    ResetScaleFields();
}

Bool Scale::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::Scale>::GetAttributeInfoTable());
    return id < ScalePart::ATTRIBUTE_COUNT ? DeserializeScaleAttribute(id, tracker)
                                           : Node::DeserializeBaseAttribute(tracker);
}

ScaleTransform::ScaleTransform(const IFactory* factory) : Scaled<Transform>(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(ScaleTransform)

void ScaleTransform::ResetToDefaults()
{
    Transform::ResetToDefaults();
    ResetScaleFields();
}

Bool ScaleTransform::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::ScaleTransform>::GetAttributeInfoTable());
    return id < ScalePart::ATTRIBUTE_COUNT ? DeserializeScaleAttribute(id, tracker)
                                           : Transform::DeserializeBaseAttribute(tracker);
}
} // namespace Vesk::Graph
