#include "engine/graph/scale.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"

#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
Scale::Scale(const IFactory* factory) : Scaled<Node>(factory) {}

const Scale::ClassInfo& Scale::GetStaticClassInfo()
{
    return ClassRecord<ClassId::Scale>::GetStaticClassInfo();
}

INode* Scale::Create(const IFactory* factory)
{
    return new (std::nothrow) Scale(factory);
}

const Scale::ClassInfo& Scale::GetClassInfo() const
{
    return GetStaticClassInfo();
}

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

const ScaleTransform::ClassInfo& ScaleTransform::GetStaticClassInfo()
{
    return ClassRecord<ClassId::ScaleTransform>::GetStaticClassInfo();
}

INode* ScaleTransform::Create(const IFactory* factory)
{
    return new (std::nothrow) ScaleTransform(factory);
}

const ScaleTransform::ClassInfo& ScaleTransform::GetClassInfo() const
{
    return GetStaticClassInfo();
}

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
