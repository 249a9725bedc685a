// Vesk::Graph::Namespace: the node that gives ids their scope. The nodes below it register under their ids while
// they are initialised, a namespace with an id also registers as a sub-namespace of the one around it, and paths
// find them again (INamespace::FindNode). The graph root owns two namespace nodes as the roots of the graph; they
// have no parents and are their own root. Both maps keep registration order and own nothing.
#pragma once

#include "engine/base/map.h"
#include "engine/graph/i_namespace.h"
#include "engine/graph/node.h"

namespace Vesk::Graph
{
class Namespace : public Node, public INamespace
{
public:
    explicit Namespace(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    // The children of a namespace live in it.
    INamespace* GetNamespace() override { return this; }
    const INamespace* GetNamespace() const override { return this; }
    INamespace* GetRootNamespace() override;
    const INamespace* GetRootNamespace() const override;

    INode* GetNode() override { return this; }
    const INode* GetNode() const override { return this; }
    Bool RegisterNode(const String& id, INode* node) override;
    Bool UnregisterNode(const String& id, INode* node) override;
    Bool RegisterSubNamespace(const String& id, INamespace* subNamespace) override;
    Bool UnregisterSubNamespace(const String& id, INamespace* subNamespace) override;
    INode* FindNode(const String& path) override;
    const INode* FindNode(const String& path) const override;

    // A namespace registered with the one around it moves that registration to the new id, as Node's does.
    Bool SetId(const String& id) override;

    // The node registered under exactly this id, or null.
    INode* FindRegisteredNode(const String& id);
    const INode* FindRegisteredNode(const String& id) const;
    INamespace* FindSubNamespace(const String& id);
    const INamespace* FindSubNamespace(const String& id) const;

protected:
    VESK_GRAPH_PLAIN_STEPS(Namespace)
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;

private:
    Map<String, INamespace*> mSubNamespaces;
    Map<String, INode*> mNodes;
    // Whether InitSelf registered this namespace with the one around it.
    Bool mSubRegistered = false;
};
} // namespace Vesk::Graph
