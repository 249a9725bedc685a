#include "engine/logic/link_controller.h"

#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/logic/controller_class.h"
#include "engine/reflection/graph_class_tree.h"

namespace Vesk::Graph
{
namespace
{
// Attribute ids of NodeLinkController's table.
enum : UInt32
{
    kSourceNodeId = 0,
};
} // namespace

VESK_GRAPH_DEFINE_ABSTRACT_CONTROLLER_CLASS_INFO(LinkController)

VESK_GRAPH_DEFINE_ABSTRACT_CONTROLLER_CLASS_INFO(NodeLinkController)

void NodeLinkController::ResetToDefaults()
{
    mSource.SetNumberOfNodes(0);
}

Bool NodeLinkController::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::NodeLinkController>::GetAttributeInfoTable());
    if (id == kSourceNodeId)
    {
        return DeserializeNodeTargetId(mSource, tracker);
    }
    return LinkController::DeserializeBaseAttribute(tracker);
}

Bool NodeLinkController::PreInit(IInitTracker* tracker)
{
    if (!mSource.Init(tracker))
    {
        ReportError(tracker->GetTracker(), __PRETTY_FUNCTION__, __LINE__, "Failed to init source node target");
        return false;
    }
    return true;
}

Bool NodeLinkController::PostDeInit(IDeInitTracker* tracker)
{
    if (!mSource.DeInit(tracker))
    {
        ReportError(tracker->GetTracker(), __PRETTY_FUNCTION__, __LINE__, "Failed to de-init source node target");
        return false;
    }
    return true;
}
} // namespace Vesk::Graph
