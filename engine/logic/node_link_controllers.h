// The concrete link controllers: Vesk::Graph::IndexedNodeLinkController copies the source's index into the owner
// in the logic pass; Vesk::Graph::ScalableNodeLinkController copies the source's scale factor in the logic pass and
// again in the output pass (so a source changed by logic after its link ran still reaches the owner's output).
// Vesk::Graph::SubjectNodeLinkController copies the source subject's world transform record into the owner subject
// in the output pass, before the owner's own output step, which then keeps it for that step (see ISubject); the
// source's record is the one of its latest output step. Vesk::Graph::CameraNodeLinkController does the same and
// copies the eight projection settings of the source camera in the logic pass. Without a source node they copy
// nothing; the camera link requires one.
#pragma once

#include "engine/graph/i_camera.h"
#include "engine/graph/i_scale.h"
#include "engine/graph/i_subject.h"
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

class SubjectNodeLinkController : public GenericNodeLinkController<ISubject>
{
public:
    SubjectNodeLinkController(const IFactory* factory, INode* owner);
    static IController* Create(const IFactory* factory, INode* owner);

    const ClassInfo& GetClassInfo() const override;
    Bool PreProcessOutput(IProcessOutputTracker* tracker) override;
};

class CameraNodeLinkController : public SubjectNodeLinkController
{
public:
    using SubjectNodeLinkController::SubjectNodeLinkController;
    static IController* Create(const IFactory* factory, INode* owner);

    const ClassInfo& GetClassInfo() const override;
    Bool PreInit(IInitTracker* tracker) override;
    Bool PostDeInit(IDeInitTracker* tracker) override;
    Bool PreProcessLogic(IProcessLogicTracker* tracker) override;

private:
    ICamera* mSourceCamera = nullptr;
    ICamera* mOwnerCamera = nullptr;
};
} // namespace Vesk::Graph
