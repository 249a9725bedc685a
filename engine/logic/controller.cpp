#include "engine/logic/controller.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/tracker_result.h"
#include "engine/logic/controller_class.h"

namespace Vesk::Graph
{
VESK_GRAPH_DEFINE_ABSTRACT_CONTROLLER_CLASS_INFO(Controller)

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
