#include "engine/logic/logic_controller.h"

#include "engine/base/error_output.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_node.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/i_tracker.h"
#include "engine/logic/controller_class.h"
#include "engine/logic/i_state.h"
#include "engine/reflection/graph_class_tree.h"

#include <type_traits>

namespace Vesk::Graph
{
namespace
{
// The one attribute of the ScriptLogicController table.
constexpr UInt32 kScriptResourceId = 0;
} // namespace

VESK_GRAPH_DEFINE_CONTROLLER_CLASS_INFO(LogicController)

Bool LogicController::SetControllerLogic(const SharedPointer<IControllerLogic>& logic)
{
    mLogic = logic;
    return true;
}

Logic::IEngineState* LogicController::BeginCall(ITracker* tracker)
{
    Logic::IEngineState* state = tracker == nullptr ? nullptr : tracker->GetLogicState();
    if (state != nullptr)
    {
        state->SetAuxiliaryObject(tracker->GetCurrentNode());
    }
    return state;
}

void LogicController::EndCall(Logic::IEngineState* state)
{
    state->SetAuxiliaryObject(nullptr);
}

Logic::IEngineState* LogicController::GetLogicAppEngineState(ITracker* tracker) const
{
    if (mLogic.IsNull())
    {
        return nullptr;
    }
    Logic::IEngineState* state = BeginCall(tracker);
    if (state == nullptr)
    {
        VESK_PRINT_ERROR("Logic::IEngineState missing");
    }
    return state;
}

// Each hook calls the logic object through a copy of the pointer: a callback may hand the controller another logic
// object and so release the one that is running.
template <class Result>
Bool LogicController::CallLogic(ITracker* tracker, Result (IControllerLogic::*hook)(const Logic::IState*))
{
    Logic::IEngineState* state = GetLogicAppEngineState(tracker);
    if (state == nullptr)
    {
        return true;
    }
    const SharedPointer<IControllerLogic> logic = mLogic;
    Bool result = true;
    if constexpr (std::is_void_v<Result>)
    {
        ((*logic).*hook)(state->GetState());
    }
    else
    {
        result = ((*logic).*hook)(state->GetState());
    }
    EndCall(state);
    return result;
}

Bool LogicController::PreInit(IInitTracker* tracker)
{
    return CallLogic(TrackerOf(tracker), &IControllerLogic::OnPreInit);
}

Bool LogicController::PostInit(IInitTracker* tracker)
{
    return CallLogic(TrackerOf(tracker), &IControllerLogic::OnPostInit);
}

Bool LogicController::PreDeInit(IDeInitTracker* tracker)
{
    return CallLogic(TrackerOf(tracker), &IControllerLogic::OnPreDeInit);
}

Bool LogicController::PostDeInit(IDeInitTracker* tracker)
{
    const Bool result = CallLogic(TrackerOf(tracker), &IControllerLogic::OnPostDeInit);
    // Released even without a logic state, so that a re-initialised controller starts without one.
    mLogic = SharedPointer<IControllerLogic>();
    return result;
}

Bool LogicController::PreConfigChangedLogic(IConfigChangedTracker* tracker)
{
    return CallLogic(TrackerOf(tracker), &IControllerLogic::OnPreConfigChangedLogic);
}

Bool LogicController::PostConfigChangedLogic(IConfigChangedTracker* tracker)
{
    return CallLogic(TrackerOf(tracker), &IControllerLogic::OnPostConfigChangedLogic);
}

Bool LogicController::PreProcessLogic(IProcessLogicTracker* tracker)
{
    return CallLogic(TrackerOf(tracker), &IControllerLogic::OnPreProcessLogic);
}

Bool LogicController::PostProcessLogic(IProcessLogicTracker* tracker)
{
    return CallLogic(TrackerOf(tracker), &IControllerLogic::OnPostProcessLogic);
}

VESK_GRAPH_DEFINE_CONTROLLER_CLASS_INFO(ScriptLogicController)

void ScriptLogicController::ResetToDefaults()
{
    mScript.SetResourceIdField(String());
    mScript.SetNumberOfResources(0);
}

Bool ScriptLogicController::DeserializeAttribute(IDeserializeAttributeTracker* tracker)
{
    if (tracker->GetAttributeId(ClassRecord<ClassId::ScriptLogicController>::GetAttributeInfoTable()) !=
        kScriptResourceId)
    {
        return false;
    }
    String id;
    if (!tracker->HasValue())
    {
        return true;
    }
    tracker->GetValue(id, true);
    const Bool qualified = tracker->ResolveNodeId(id);
    mScript.SetResourceIdField(id);
    return qualified;
}

SharedPointer<IControllerLogic> ScriptLogicController::CreateLogic(ITracker* tracker) const
{
    const auto* script = dynamic_cast<const IControllerLogicScript*>(mScript.GetResource(0));
    if (script == nullptr)
    {
        return SharedPointer<IControllerLogic>();
    }
    const INode* owner =
        tracker != nullptr && tracker->GetCurrentNode() != nullptr ? tracker->GetCurrentNode() : GetOwnerNode();
    return script->CreateControllerLogic(owner == nullptr ? String() : owner->GetId());
}

Bool ScriptLogicController::PreInit(IInitTracker* tracker)
{
    if (!mScript.Init(tracker))
    {
        ReportError(TrackerOf(tracker), __PRETTY_FUNCTION__, __LINE__, "Failed to init script resource target");
        return false;
    }
    if (mScript.GetResource(0) != nullptr)
    {
        mLogic = CreateLogic(TrackerOf(tracker));
    }
    return LogicController::PreInit(tracker);
}

Bool ScriptLogicController::PostDeInit(IDeInitTracker* tracker)
{
    const Bool result = LogicController::PostDeInit(tracker);
    if (!mScript.DeInit(tracker))
    {
        ReportError(TrackerOf(tracker), __PRETTY_FUNCTION__, __LINE__, "Failed to de-init scrtip resource target");
        return false;
    }
    return result;
}

Bool ScriptLogicController::PreConfigChangedLogic(IConfigChangedTracker* tracker)
{
    Bool changed = false;
    if (!mScript.ConfigChanged(tracker, &changed))
    {
        ReportError(TrackerOf(tracker), __PRETTY_FUNCTION__, __LINE__,
                    "ConfigChanged() of script resource target failed");
        return false;
    }
    if (!changed || mScript.GetResource(0) == nullptr)
    {
        return LogicController::PreConfigChangedLogic(tracker);
    }
    mPendingLogic = CreateLogic(TrackerOf(tracker));
    Logic::IEngineState* state = BeginCall(TrackerOf(tracker));
    if (state == nullptr)
    {
        return true;
    }
    Bool result = true;
    const SharedPointer<IControllerLogic> pending = mPendingLogic;
    const SharedPointer<IControllerLogic> current = mLogic;
    if (!pending.IsNull())
    {
        result =
            current.IsNull() ? pending->OnPreInit(state->GetState()) : pending->OnPreReload(state->GetState(), current);
        if (!current.IsNull())
        {
            current->OnPreDeInit(state->GetState());
        }
    }
    EndCall(state);
    return result;
}

Bool ScriptLogicController::PostConfigChangedLogic(IConfigChangedTracker* tracker)
{
    Logic::IEngineState* state = mPendingLogic.IsNull() ? nullptr : BeginCall(TrackerOf(tracker));
    if (state == nullptr)
    {
        return LogicController::PostConfigChangedLogic(tracker);
    }
    const SharedPointer<IControllerLogic> pending = mPendingLogic;
    const SharedPointer<IControllerLogic> current = mLogic;
    const Bool result =
        current.IsNull() ? pending->OnPostInit(state->GetState()) : pending->OnPostReload(state->GetState(), current);
    if (!current.IsNull())
    {
        current->OnPostDeInit(state->GetState());
    }
    EndCall(state);
    mLogic = pending;
    mPendingLogic = SharedPointer<IControllerLogic>();
    return result;
}
} // namespace Vesk::Graph
