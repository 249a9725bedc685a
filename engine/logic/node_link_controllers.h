// The concrete link controllers: Vesk::Graph::IndexedNodeLinkController copies the source's index into the owner
// in the logic pass; Vesk::Graph::ScalableNodeLinkController copies the source's scale factor in the logic pass and
// again in the output pass (so a source changed by logic after its link ran still reaches the owner's output).
// Without a source node they copy nothing.
#pragma once

#include "engine/graph/i_scale.h"
#include "engine/graph/i_switch.h"
#include "engine/logic/link_controller.h"

namespace Vesk::Graph
{
class IndexedNodeLinkController : public GenericNodeLinkController<IIndexed>
{
public:
    using GenericNodeLinkController::GenericNodeLinkController;
    static IController* Create(const IFactory* factory, INode* owner);

    const ClassInfo& GetClassInfo() const override;
    Bool PreProcessLogic(IProcessLogicTracker* tracker) override;
};

class ScalableNodeLinkController : public GenericNodeLinkController<IScalable>
{
public:
    ScalableNodeLinkController(const IFactory* factory, INode* owner);
    static IController* Create(const IFactory* factory, INode* owner);

    const ClassInfo& GetClassInfo() const override;
    Bool PreProcessLogic(IProcessLogicTracker* tracker) override;
    Bool PreProcessOutput(IProcessOutputTracker* tracker) override;

private:
    void Copy();
};
} // namespace Vesk::Graph
