// Vesk::Graph::IInstance and ITemplate: re-use of sub-graphs. An instance creates, when it is initialised, copies
// (replications) of a graph resource or of a template's body as its children, each built with a parameter set that
// holds the instance's own description attributes, the number of replications and the copy's index; it destroys
// them again when it is de-initialised. A template keeps a piece of description (its children) and default
// parameter values without creating it.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/node_target.h"
#include "engine/graph/resource_target.h"

namespace Vesk::Resource
{
class IGraph;
class IGraphNode;
} // namespace Vesk::Resource

namespace Vesk::Graph
{
class ITemplate
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    // The description element whose children form the body; always true.
    virtual Bool SetGraphNode(const Resource::IGraphNode* graphNode) = 0;
    virtual const Resource::IGraphNode* GetGraphNode() const = 0;
    // The default parameter values, or null when none was given.
    virtual const IAttributes* GetParameters() const = 0;
    virtual ~ITemplate() = default;
};

class IInstance
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    virtual IGenericResourceTarget<Resource::IGraph>* GetGraphResourceTarget() = 0;
    virtual const IGenericResourceTarget<Resource::IGraph>* GetGraphResourceTarget() const = 0;
    virtual IGenericNodeTarget<ITemplate>* GetTemplateNodeTarget() = 0;
    virtual const IGenericNodeTarget<ITemplate>* GetTemplateNodeTarget() const = 0;
    // False while the node is initialised.
    virtual Bool SetNumberOfReplications(UInt32 replications) = 0;
    virtual UInt32 GetNumberOfReplications() const = 0;
    // The copy's first element for a template copy, the sub-graph's root for a graph resource copy; null when the
    // copy does not exist.
    virtual INode* GetReplicationNode(UInt32 index) = 0;
    virtual const INode* GetReplicationNode(UInt32 index) const = 0;
    // A parameter for the copies, for an instance made in code: false while initialised, for an instance made from
    // a description, and for a name that exists.
    virtual Bool AddUserAttribute(const String& name, const String& value) = 0;
    virtual UInt32 GetNumberOfUserAttributes() const = 0;
    // Empty for an index out of range.
    virtual String GetUserAttributeName(UInt32 index) const = 0;
    virtual String GetUserAttributeValue(UInt32 index) const = 0;
    virtual ~IInstance() = default;
};
} // namespace Vesk::Graph
