// Vesk::Graph::LinkController and Vesk::Graph::NodeLinkController: the abstract bases of the controllers that make
// their owner node follow another node. NodeLinkController names that source by the attribute "sourceNodeId" and
// resolves it at PreInit into a node target that holds a reference on the source until PostDeInit. An empty id is
// no error: the link then copies nothing.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/node_target.h"
#include "engine/logic/controller.h"

namespace Vesk::Graph
{
class ILinkController
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(Controller, Controller);
    virtual ~ILinkController() = default;
};

class INodeLinkController
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(Controller, Controller);
    VESK_DECLARE_INTERFACE_ACCESS(ILinkController, LinkController);
    virtual IGenericNodeTarget<INode>* GetSourceNodeTarget() = 0;
    virtual const IGenericNodeTarget<INode>* GetSourceNodeTarget() const = 0;
    virtual ~INodeLinkController() = default;
};

class LinkController : public Controller, public ILinkController
{
public:
    using Controller::Controller;

    const ClassInfo& GetClassInfo() const override;
    VESK_INTERFACE_ACCESS_IS_THIS(Controller, Controller);
    Bool DeserializeAttribute(IDeserializeAttributeTracker* tracker) override { return DeserializeByLevel(tracker); }
};

class NodeLinkController : public LinkController, public INodeLinkController
{
public:
    using LinkController::LinkController;

    const ClassInfo& GetClassInfo() const override;
    // Empties the source target.
    void ResetToDefaults() override;
    Bool PreInit(IInitTracker* tracker) override;
    Bool PostDeInit(IDeInitTracker* tracker) override;

    VESK_INTERFACE_ACCESS_IS_THIS(Controller, Controller);
    VESK_INTERFACE_ACCESS_IS_THIS(ILinkController, LinkController);
    IGenericNodeTarget<INode>* GetSourceNodeTarget() override { return &mSource; }
    const IGenericNodeTarget<INode>* GetSourceNodeTarget() const override { return &mSource; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    // The resolved source; null without one.
    INode* GetSourceNode() const { return mSource.GetNode(0); }

private:
    NodeTarget<INode, 0> mSource;
};

// The link of one interface I that both nodes implement: PreInit takes I of the source (when there is one) and of
// the owner; the concrete classes copy through the two pointers.
template <class I> class GenericNodeLinkController : public NodeLinkController
{
public:
    using NodeLinkController::NodeLinkController;

    Bool PreInit(IInitTracker* tracker) override
    {
        if (!NodeLinkController::PreInit(tracker))
        {
            return false;
        }
        ITracker* results = TrackerOf(tracker);
        if (INode* source = GetSourceNode(); source != nullptr)
        {
            mSourceInterface = dynamic_cast<I*>(source);
            if (mSourceInterface == nullptr)
            {
                ReportError(results, __PRETTY_FUNCTION__, __LINE__,
                            "Source node does not implement required interface.");
                return false;
            }
        }
        mOwnerInterface = dynamic_cast<I*>(GetOwnerNode());
        if (mOwnerInterface == nullptr)
        {
            ReportError(results, __PRETTY_FUNCTION__, __LINE__, "Owner does not implement required interface.");
            return false;
        }
        return true;
    }
    Bool PostDeInit(IDeInitTracker* tracker) override
    {
        mSourceInterface = nullptr;
        mOwnerInterface = nullptr;
        return NodeLinkController::PostDeInit(tracker);
    }

protected:
    I* mSourceInterface = nullptr;
    I* mOwnerInterface = nullptr;
};
} // namespace Vesk::Graph
