#include "engine/logic/controller.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"

namespace Vesk::Graph
{
const Controller::ClassInfo& Controller::GetClassInfo() const
{
    return ClassRecord<ClassId::Controller>::GetStaticClassInfo();
}

Bool Controller::SetOwnerNode(INode* node)
{
    if (IsInUse())
    {
        return false;
    }
    if (node != mOwner)
    {
        mOwner = node;
        OwnerNodeChanged();
    }
    return true;
}

void Controller::ReportError(ITracker* tracker, const Char* signature, SInt32 line, const Char* message) const
{
    if (tracker != nullptr)
    {
        AddResult(tracker, mOwner, this, ITrackerResult::kError, signature, line, message);
    }
}

Bool Controller::DeserializeByLevel(IDeserializeAttributeTracker* tracker)
{
    return DeserializeLevels(
        tracker, [this, tracker] { return DeserializeBaseAttribute(tracker); },
        [this, tracker] { return DeserializeIndexedAttribute(tracker); });
}
} // namespace Vesk::Graph
