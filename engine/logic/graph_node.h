// Vesk::Logic::GraphObservableNode<T> and GraphNodeT<T>: logic code's typed references to graph nodes. A GraphNodeT
// names a node of interface T by id, resolves the id in the graph root's namespace, checks the node's type and
// holds one reference on the node while it keeps it. Its shared part, the observable node, is what a processor's
// node observer watches (AddGraphNode), so that the processor's Init fails while a node is missing.
//
// A failed resolve keeps what was held before; a successful one with another node releases the old node first.
#pragma once

#include "engine/base/error_output.h"
#include "engine/base/shared_pointer.h"
#include "engine/base/string.h"
#include "engine/core/i_graph_root.h"
#include "engine/graph/i_namespace.h"
#include "engine/graph/i_node.h"
#include "engine/logic/i_node_observer.h"

namespace Vesk::Logic
{
template <class T> class GraphObservableNode final : public IObservableNode
{
public:
    GraphObservableNode() = default;
    GraphObservableNode(const GraphObservableNode&) = delete;
    GraphObservableNode& operator=(const GraphObservableNode&) = delete;
    ~GraphObservableNode() override { ReleaseNode(); }

    Bool IsValid() const override { return mNode != nullptr; }
    Bool ReleaseNode() override
    {
        if (mNode == nullptr)
        {
            return true;
        }
        Graph::INode* node = mNode->GetNodeInterface();
        mNode = nullptr;
        return node->RemoveReference();
    }
    // Null while unresolved.
    T* GetNode() const { return mNode; }

    // The node with the id in the namespace; null, with a report, when there is none.
    static Graph::INode* FindNode(Graph::INamespace* space, const String& id)
    {
        Graph::INode* node = space->FindNode(id);
        if (node != nullptr)
        {
            return node;
        }
        const Graph::INode* spaceNode = space->GetNode();
        if (spaceNode != nullptr && spaceNode->GetId().GetLength() > 0)
        {
            VESK_PRINT_ERROR("Node \"%s\" not found relative to namespace \"%s\"", id.Begin(),
                             spaceNode->GetId().Begin());
        }
        else
        {
            VESK_PRINT_ERROR("Node \"%s\" not found", id.Begin());
        }
        return nullptr;
    }

    // Holds the node when it has interface T (releasing what was held); false, keeping what was held, otherwise.
    Bool CreateTypedNode(Graph::INode* node)
    {
        if (node == nullptr)
        {
            return false;
        }
        T* typed = dynamic_cast<T*>(node);
        if (typed == nullptr)
        {
            VESK_PRINT_ERROR("Incorrect type for node \"%s\"", node->GetId().Begin());
            return false;
        }
        ReleaseNode();
        mNode = typed;
        node->AddReference();
        return true;
    }

private:
    T* mNode = nullptr;
};

template <class T> class GraphNodeT
{
public:
    GraphNodeT() : mObservable(new GraphObservableNode<T>()) {}
    GraphNodeT(const GraphNodeT&) = delete;
    GraphNodeT& operator=(const GraphNodeT&) = delete;
    virtual ~GraphNodeT() = default;

    // Resolves the id from the root's namespace (nothing changes without a root namespace) and answers the held
    // observable node, resolved or not.
    SharedPointer<GraphObservableNode<T>> GetReference(Graph::IRoot* root, const String& id)
    {
        Graph::INamespace* space = root != nullptr ? root->GetRootNamespace() : nullptr;
        if (space != nullptr)
        {
            Graph::INode* node = GraphObservableNode<T>::FindNode(space, id);
            if (node != nullptr)
            {
                mObservable->CreateTypedNode(node);
            }
        }
        return mObservable;
    }

    const SharedPointer<GraphObservableNode<T>>& GetObservable() const { return mObservable; }
    Bool IsValid() const { return mObservable->IsValid(); }
    T* GetNode() const { return mObservable->GetNode(); }
    Bool ReleaseNode() { return mObservable->ReleaseNode(); }
    Bool CreateTypedNode(Graph::INode* node) { return mObservable->CreateTypedNode(node); }

private:
    SharedPointer<GraphObservableNode<T>> mObservable;
};
} // namespace Vesk::Logic
