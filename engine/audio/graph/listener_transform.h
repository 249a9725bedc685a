// Vesk::Graph::ListenerTransform: a transform that gives a listener node ("listenerId", required) its world
// transform in every logic pass and in every input pass that reaches it: the node's own world transform, or, with an
// anchor node ("anchorId"), the node's world position turned to look at the anchor with the up vector ("upX",
// "upY", "upZ"; default 0, 1, 0). The looking transform is also what the node's children are placed by. It never
// touches the renderer: the listener sends its last transform at its finish-output step.
//
// A degenerate view (the anchor at the node's position, or an up vector along the view) has no orientation; the
// listener then takes the node's own world transform, as without an anchor.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_anchor.h"
#include "engine/graph/i_listener.h"
#include "engine/graph/i_listener_transform.h"
#include "engine/graph/node_target.h"
#include "engine/graph/transform.h"

namespace Vesk::Graph
{
class ListenerTransform : public Transform, public IListenerTransform
{
public:
    explicit ListenerTransform(const IFactory* factory);

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    VESK_INTERFACE_ACCESS_IS_THIS(ITransform, Transform);
    IGenericNodeTarget<IListener>* GetListenerNodeTarget() override { return &mListener; }
    const IGenericNodeTarget<IListener>* GetListenerNodeTarget() const override { return &mListener; }
    IGenericNodeTarget<IAnchor>* GetAnchorNodeTarget() override { return &mAnchor; }
    const IGenericNodeTarget<IAnchor>* GetAnchorNodeTarget() const override { return &mAnchor; }
    Bool SetUpVector(const Math::Vector<Float>& up) override;
    const Math::Vector<Float>& GetUpVector() const override { return mUp; }

protected:
    UInt32 GetLogicControllerMask() const override { return Transform::GetLogicControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;
    Bool ProcessLogicChildren(IProcessLogicTracker* tracker) override;
    Bool ProcessInputSelf(IProcessInputTracker* tracker) override;
    Bool ProcessInputChildren(IProcessInputTracker* tracker) override;

private:
    // Hands the listener its transform and pushes the looking one for the children; the common part of both passes.
    void PlaceListener(IProcessTracker* tracker);
    void PopPlacement(IProcessTracker* tracker);

    NodeTarget<IListener, 1> mListener;
    NodeTarget<IAnchor, 0> mAnchor;
    Math::Vector<Float> mUp{0.0f, 1.0f, 0.0f, 0.0f};
    Bool mPushed = false;
};
} // namespace Vesk::Graph
