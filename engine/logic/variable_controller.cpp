#include "engine/logic/variable_controller.h"

#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/i_timeline.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/logic/controller_class.h"
#include "engine/reflection/graph_class_tree.h"

namespace Vesk::Graph
{
namespace
{
// Attribute ids of the TimelineVariableController table.
enum : UInt32
{
    kTimeScaleVariableId = 0,
    kBlendFactorVariableId = 1,
};
} // namespace

VESK_GRAPH_DEFINE_ABSTRACT_CONTROLLER_CLASS_INFO(VariableController)

Bool VariableController::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    tracker->GetAttributeId(nullptr);
    return false;
}

VESK_GRAPH_DEFINE_CONTROLLER_CLASS_INFO(TimelineVariableController)

void TimelineVariableController::ResetToDefaults()
{
    mTimeScaleVariable.SetNumberOfNodes(0);
    mBlendFactorVariable.SetNumberOfNodes(0);
}

Bool TimelineVariableController::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    switch (tracker->GetAttributeId(ClassRecord<ClassId::TimelineVariableController>::GetAttributeInfoTable()))
    {
    case kTimeScaleVariableId:
        return DeserializeNodeTargetId(mTimeScaleVariable, tracker);
    case kBlendFactorVariableId:
        return DeserializeNodeTargetId(mBlendFactorVariable, tracker);
    default:
        return VariableController::DeserializeBaseAttribute(tracker);
    }
}

Bool TimelineVariableController::PreInit(IInitTracker* tracker)
{
    if (!VariableController::PreInit(tracker))
    {
        return false;
    }
    mTimeline = dynamic_cast<ITimeline*>(GetOwnerNode());
    if (mTimeline == nullptr)
    {
        ReportError(TrackerOf(tracker), __PRETTY_FUNCTION__, __LINE__, "Owner is not an ITimeline node.");
        return false;
    }
    if (!mTimeScaleVariable.Init(tracker))
    {
        ReportError(TrackerOf(tracker), __PRETTY_FUNCTION__, __LINE__, "Failed to init time scale variable target");
        return false;
    }
    if (!mBlendFactorVariable.Init(tracker))
    {
        ReportError(TrackerOf(tracker), __PRETTY_FUNCTION__, __LINE__, "Failed to init blend factor variable target");
        return false;
    }
    return true;
}

Bool TimelineVariableController::PostDeInit(IDeInitTracker* tracker)
{
    ITracker* common = TrackerOf(tracker);
    if (!mTimeScaleVariable.DeInit(tracker))
    {
        ReportError(common, __PRETTY_FUNCTION__, __LINE__, "Failed to de-init time scale variable target");
        return false;
    }
    if (!mBlendFactorVariable.DeInit(tracker))
    {
        ReportError(common, __PRETTY_FUNCTION__, __LINE__, "Failed to de-init blend factor variable target");
        return false;
    }
    return VariableController::PostDeInit(tracker);
}

Bool TimelineVariableController::PreProcessLogic(IProcessLogicTracker* tracker)
{
    if (mTimeline == nullptr)
    {
        return true;
    }
    Float value = 0.0f;
    if (const IVariable* variable = mTimeScaleVariable.GetNode(0); variable != nullptr)
    {
        if (!variable->GetValue(value))
        {
            ReportError(tracker->GetTracker(), __PRETTY_FUNCTION__, __LINE__,
                        "Failed to get time scale variable value.");
            return false;
        }
        mTimeline->SetTimeScale(value);
    }
    if (const IVariable* variable = mBlendFactorVariable.GetNode(0); variable != nullptr)
    {
        if (!variable->GetValue(value))
        {
            ReportError(tracker->GetTracker(), __PRETTY_FUNCTION__, __LINE__,
                        "Failed to get blend factor variable value.");
            return false;
        }
        mTimeline->SetBlendFactor(0, value);
    }
    return true;
}
} // namespace Vesk::Graph
