// Vesk::Graph::VariableController: the abstract base of the controllers that connect variable nodes (variable.h)
// to the node that owns them. It knows no attributes of its own and succeeds in every pass.
// Vesk::Graph::TimelineVariableController: on a timeline node, copies the values of up to two REAL variables into
// the timeline's time scale and blend factor before the timeline steps, so that a network of variables can speed
// up, slow down or fade a timeline. Values are passed on unchecked: a time scale of 0 or below reaches the timeline.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/node_target.h"
#include "engine/logic/controller.h"
#include "engine/logic/i_variable.h"

namespace Vesk::Graph
{
class ITimeline;

class IVariableController
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(Controller, Controller);
    virtual ~IVariableController() = default;
};

class ITimelineVariableController
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(Controller, Controller);
    VESK_DECLARE_INTERFACE_ACCESS(IVariableController, VariableController);
    virtual IGenericNodeTarget<IVariable>* GetTimeScaleVariableNodeTarget() = 0;
    virtual const IGenericNodeTarget<IVariable>* GetTimeScaleVariableNodeTarget() const = 0;
    virtual IGenericNodeTarget<IVariable>* GetBlendFactorVariableNodeTarget() = 0;
    virtual const IGenericNodeTarget<IVariable>* GetBlendFactorVariableNodeTarget() const = 0;
    virtual ~ITimelineVariableController() = default;
};

class VariableController : public Controller, public IVariableController
{
public:
    using Controller::Controller;

    const ClassInfo& GetClassInfo() const override;
    VESK_INTERFACE_ACCESS_IS_THIS(Controller, Controller);
    Bool DeserializeAttribute(IDeserializeAttributeTracker* tracker) override { return DeserializeByLevel(tracker); }

protected:
    // The base knows no attribute.
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker*) override { return false; }
};

class TimelineVariableController : public VariableController, public ITimelineVariableController
{
public:
    using VariableController::VariableController;
    static IController* Create(const IFactory* factory, INode* owner);

    const ClassInfo& GetClassInfo() const override;
    // Both variable targets emptied.
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(Controller, Controller);
    VESK_INTERFACE_ACCESS_IS_THIS(IVariableController, VariableController);
    IGenericNodeTarget<IVariable>* GetTimeScaleVariableNodeTarget() override { return &mTimeScaleVariable; }
    const IGenericNodeTarget<IVariable>* GetTimeScaleVariableNodeTarget() const override { return &mTimeScaleVariable; }
    IGenericNodeTarget<IVariable>* GetBlendFactorVariableNodeTarget() override { return &mBlendFactorVariable; }
    const IGenericNodeTarget<IVariable>* GetBlendFactorVariableNodeTarget() const override
    {
        return &mBlendFactorVariable;
    }

    // Binds the owner timeline and resolves the variables.
    Bool PreInit(IInitTracker* tracker) override;
    Bool PostDeInit(IDeInitTracker* tracker) override;
    // Copies the variables' values into the owner timeline.
    Bool PreProcessLogic(IProcessLogicTracker* tracker) override;

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;

private:
    NodeTarget<IVariable, 0> mTimeScaleVariable;
    NodeTarget<IVariable, 0> mBlendFactorVariable;
    ITimeline* mTimeline = nullptr;
};
} // namespace Vesk::Graph
