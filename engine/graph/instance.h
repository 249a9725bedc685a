// Vesk::Graph::Instance creates copies of a graph resource or of a template's body as its children when it is
// initialised, and destroys them when it is de-initialised, so every initialisation builds fresh copies.
// Vesk::Graph::Template keeps a piece of description and default parameters for instances; its children in the
// description are not created unless it is asked to (createInstance).
#pragma once

#include "engine/base/attributes.h"
#include "engine/base/interface_access.h"
#include "engine/graph/i_instance.h"
#include "engine/graph/node.h"

#include <memory>

namespace Vesk::Graph
{
class Instance : public Node, public IInstance
{
public:
    // Copies from descriptions: at most this many, like every count a description gives.
    static constexpr UInt32 kMaxReplications = 65536;

    explicit Instance(const IFactory* factory);
    ~Instance() override;

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    Bool AddChild(INode*) override { return false; }
    Bool InsertChild(INode*, UInt32) override { return false; }

    IGenericResourceTarget<Resource::IGraph>* GetGraphResourceTarget() override { return &mGraphTarget; }
    const IGenericResourceTarget<Resource::IGraph>* GetGraphResourceTarget() const override { return &mGraphTarget; }
    IGenericNodeTarget<ITemplate>* GetTemplateNodeTarget() override { return &mTemplateTarget; }
    const IGenericNodeTarget<ITemplate>* GetTemplateNodeTarget() const override { return &mTemplateTarget; }
    Bool SetNumberOfReplications(UInt32 replications) override;
    UInt32 GetNumberOfReplications() const override { return mReplications; }
    INode* GetReplicationNode(UInt32 index) override;
    const INode* GetReplicationNode(UInt32 index) const override;
    Bool AddUserAttribute(const String& name, const String& value) override;
    UInt32 GetNumberOfUserAttributes() const override;
    String GetUserAttributeName(UInt32 index) const override;
    String GetUserAttributeValue(UInt32 index) const override;

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;

private:
    const IAttributes* GetUserAttributeList() const;
    // The parameters of the copies; false, with the failure reported, when an attribute does not evaluate.
    Bool BuildParameters(ITracker* tracker, Util::Attributes& parameters);
    Bool CreateFromGraph(ITracker* tracker, Util::Attributes& parameters);
    Bool CreateFromTemplate(ITracker* tracker, Util::Attributes& parameters);

    ResourceTarget<Resource::IGraph, 0> mGraphTarget;
    NodeTarget<ITemplate, 0> mTemplateTarget;
    UInt32 mReplications = 1;
    Bool mCondition = true;
    const IAttributes* mAttributeSource = nullptr;
    const IAttributes* mEnclosingParameters = nullptr;
    std::unique_ptr<Util::Attributes> mUserAttributes;
    std::unique_ptr<Util::Attributes> mParameterCopy;
    // Whether the children are copies of a template (each a container) rather than sub-graphs of a resource.
    Bool mFromTemplate = false;
};

class Template : public Node, public ITemplate
{
public:
    explicit Template(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    Bool PrepareDeserialization(IDeserializeAttributeTracker* tracker) override;
    Bool SetGraphNode(const Resource::IGraphNode* graphNode) override;
    const Resource::IGraphNode* GetGraphNode() const override { return mGraphNode; }
    const IAttributes* GetParameters() const override { return mParameters.get(); }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;

private:
    const Resource::IGraphNode* mGraphNode = nullptr;
    std::unique_ptr<Util::Attributes> mParameters;
};
} // namespace Vesk::Graph
