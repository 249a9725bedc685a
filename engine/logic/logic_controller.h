// Vesk::Graph::LogicController: lets code outside the graph take part in the passes of one node. It holds a logic
// object (i_controller_logic.h) and forwards the node's init, de-init, logic and config-changed passes to it, with
// the engine's logic state, whose auxiliary object is the node for the duration of each call. Without a logic
// object or a logic state every hook succeeds without effect. The logic object is released at PostDeInit.
// Vesk::Graph::ScriptLogicController: takes its logic object from a script resource ("scriptResourceId", through
// the script's IControllerLogicScript face) at PreInit and replaces it when the script resource changes: the new
// object is made and pre-initialised before the node's config-changed step and swapped in after it.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/resource_target.h"
#include "engine/logic/controller.h"
#include "engine/logic/i_controller_logic.h"
#include "engine/resource/i_kinds.h"

namespace Vesk::Logic
{
class IEngineState;
}

namespace Vesk::Graph
{
class ILogicController
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(Controller, Controller);
    // The new object is kept, the previous one released; true.
    virtual Bool SetControllerLogic(const SharedPointer<IControllerLogic>& logic) = 0;
    virtual SharedPointer<IControllerLogic> GetControllerLogic() const = 0;
    virtual ~ILogicController() = default;
};

class IScriptLogicController
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(Controller, Controller);
    VESK_DECLARE_INTERFACE_ACCESS(ILogicController, LogicController);
    virtual IGenericResourceTarget<Resource::IScript>* GetScriptResourceTarget() = 0;
    virtual const IGenericResourceTarget<Resource::IScript>* GetScriptResourceTarget() const = 0;
    virtual ~IScriptLogicController() = default;
};

class LogicController : public Controller, public ILogicController
{
public:
    using Controller::Controller;
    static IController* Create(const IFactory* factory, INode* owner);

    const ClassInfo& GetClassInfo() const override;
    VESK_INTERFACE_ACCESS_IS_THIS(Controller, Controller);
    Bool DeserializeAttribute(IDeserializeAttributeTracker*) override { return false; }
    Bool SetControllerLogic(const SharedPointer<IControllerLogic>& logic) override;
    SharedPointer<IControllerLogic> GetControllerLogic() const override { return mLogic; }

    Bool PreInit(IInitTracker* tracker) override;
    Bool PostInit(IInitTracker* tracker) override;
    Bool PreDeInit(IDeInitTracker* tracker) override;
    Bool PostDeInit(IDeInitTracker* tracker) override;
    Bool PreConfigChangedLogic(IConfigChangedTracker* tracker) override;
    Bool PostConfigChangedLogic(IConfigChangedTracker* tracker) override;
    Bool PreProcessLogic(IProcessLogicTracker* tracker) override;
    Bool PostProcessLogic(IProcessLogicTracker* tracker) override;

protected:
    // The logic state with the tracker's current node as its auxiliary object; null without a logic object, or
    // without a logic state (then reported).
    Logic::IEngineState* GetLogicAppEngineState(ITracker* tracker) const;
    // The tracker's logic state with the current node set, whatever the logic object; null without a state.
    static Logic::IEngineState* BeginCall(ITracker* tracker);
    static void EndCall(Logic::IEngineState* state);

    SharedPointer<IControllerLogic> mLogic;

private:
    // Calls one hook of the logic object with the engine state of the tracker's app and answers what the hook
    // answers; true for a hook that answers nothing, and without a logic object or a state.
    template <class Result> Bool CallLogic(ITracker* tracker, Result (IControllerLogic::*hook)(const Logic::IState*));
};

class ScriptLogicController : public LogicController, public IScriptLogicController
{
public:
    using LogicController::LogicController;
    static IController* Create(const IFactory* factory, INode* owner);

    const ClassInfo& GetClassInfo() const override;
    // The script target emptied.
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(Controller, Controller);
    VESK_INTERFACE_ACCESS_IS_THIS(ILogicController, LogicController);
    IGenericResourceTarget<Resource::IScript>* GetScriptResourceTarget() override { return &mScript; }
    const IGenericResourceTarget<Resource::IScript>* GetScriptResourceTarget() const override { return &mScript; }
    Bool DeserializeAttribute(IDeserializeAttributeTracker* tracker) override;

    Bool PreInit(IInitTracker* tracker) override;
    Bool PostDeInit(IDeInitTracker* tracker) override;
    Bool PreConfigChangedLogic(IConfigChangedTracker* tracker) override;
    Bool PostConfigChangedLogic(IConfigChangedTracker* tracker) override;

private:
    // A logic object from the script for the node being processed; empty without a script.
    SharedPointer<IControllerLogic> CreateLogic(ITracker* tracker) const;

    ResourceTarget<Resource::IScript, 0> mScript;
    SharedPointer<IControllerLogic> mPendingLogic;
};
} // namespace Vesk::Graph
