#include "engine/graph/namespace.h"

#include "engine/base/error_output.h"
#include "engine/core/i_graph_factory.h"
#include "engine/core/i_graph_root.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/tracker_result.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
Namespace::Namespace(const IFactory* factory) : Node(factory) {}

VESK_GRAPH_DEFINE_CLASS_INFO(Namespace)

void Namespace::ResetToDefaults()
{
    Node::ResetToDefaults();
}

INamespace* Namespace::GetRootNamespace()
{
    INamespace* root = Node::GetRootNamespace();
    return root == nullptr ? this : root;
}

const INamespace* Namespace::GetRootNamespace() const
{
    const INamespace* root = Node::GetRootNamespace();
    return root == nullptr ? this : root;
}

Bool Namespace::RegisterNode(const String& id, INode* node)
{
    if (mNodes.Find(id) >= 0)
    {
        VESK_PRINT_ERROR("ID=%s, Duplicate node \"%s\"", GetId().Begin(), id.Begin());
        return false;
    }
    mNodes.Add(id, node);
    return true;
}

Bool Namespace::UnregisterNode(const String& id, INode* node)
{
    const SInt32 index = mNodes.Find(id);
    if (index < 0)
    {
        VESK_PRINT_ERROR("ID=%s, Node \"%s\" not found", GetId().Begin(), id.Begin());
        return false;
    }
    if (mNodes.GetValue(index) != node)
    {
        VESK_PRINT_ERROR("ID=%s, Node \"%s\" registered as a different object", GetId().Begin(), id.Begin());
        return false;
    }
    mNodes.Remove(index);
    return true;
}

Bool Namespace::RegisterSubNamespace(const String& id, INamespace* subNamespace)
{
    if (mSubNamespaces.Find(id) >= 0)
    {
        VESK_PRINT_ERROR("ID=%s, Duplicate sub-namespace \"%s\"", GetId().Begin(), id.Begin());
        return false;
    }
    mSubNamespaces.Add(id, subNamespace);
    return true;
}

Bool Namespace::UnregisterSubNamespace(const String& id, INamespace* subNamespace)
{
    const SInt32 index = mSubNamespaces.Find(id);
    if (index < 0)
    {
        VESK_PRINT_ERROR("ID=%s, Sub-namespace \"%s\" not found", GetId().Begin(), id.Begin());
        return false;
    }
    if (mSubNamespaces.GetValue(index) != subNamespace)
    {
        VESK_PRINT_ERROR("ID=%s, Sub-namespace \"%s\" registered as a different object", GetId().Begin(), id.Begin());
        return false;
    }
    mSubNamespaces.Remove(index);
    return true;
}

INode* Namespace::FindRegisteredNode(const String& id)
{
    INode* const* node = mNodes.FindValue(id);
    return node == nullptr ? nullptr : *node;
}

const INode* Namespace::FindRegisteredNode(const String& id) const
{
    INode* const* node = mNodes.FindValue(id);
    return node == nullptr ? nullptr : *node;
}

INamespace* Namespace::FindSubNamespace(const String& id)
{
    INamespace* const* found = mSubNamespaces.FindValue(id);
    return found == nullptr ? nullptr : *found;
}

const INamespace* Namespace::FindSubNamespace(const String& id) const
{
    INamespace* const* found = mSubNamespaces.FindValue(id);
    return found == nullptr ? nullptr : *found;
}

INode* Namespace::FindNode(const String& path)
{
    return const_cast<INode*>(static_cast<const Namespace*>(this)->FindNode(path));
}

const INode* Namespace::FindNode(const String& path) const
{
    // Walked segment by segment rather than recursively, so that a long path from a description cannot exhaust
    // the stack; every step consumes one segment.
    const INamespace* current = this;
    SInt32 start = 0;
    for (;;)
    {
        const SInt32 slash = path.FindChar('/', start);
        if (slash < 0)
        {
            const auto* space = dynamic_cast<const Namespace*>(current);
            const String id = path.Mid(start);
            return space != nullptr ? space->FindRegisteredNode(id) : current->FindNode(id);
        }
        const INode* node = current->GetNode();
        if (slash == start && start == 0)
        {
            current = node->GetRootNamespace();
        }
        else
        {
            const String head = path.Mid(start, slash - start);
            if (head == "..")
            {
                current = node->GetParentNamespace();
            }
            else if (!(head == "."))
            {
                const auto* space = dynamic_cast<const Namespace*>(current);
                current = space == nullptr ? nullptr : space->FindSubNamespace(head);
            }
        }
        if (current == nullptr)
        {
            return nullptr;
        }
        start = slash + 1;
    }
}

Bool Namespace::SetId(const String& id)
{
    if (mSubRegistered && !(id == GetId()))
    {
        INamespace* outer = GetParentNamespace();
        IRoot* root = GetFactory() == nullptr ? nullptr : GetFactory()->GetRoot();
        if (root != nullptr)
        {
            root->Lock();
        }
        outer->UnregisterSubNamespace(GetId(), this);
        mSubRegistered = id.GetLength() != 0 && outer->RegisterSubNamespace(id, this);
        if (root != nullptr)
        {
            root->Unlock();
        }
    }
    return Node::SetId(id);
}

Bool Namespace::InitSelf(IInitTracker* tracker)
{
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), tracker->GetTracker()))
    {
        return false;
    }
    if (GetId().GetLength() == 0)
    {
        return true;
    }
    IRoot* root = tracker->GetRoot();
    if (root != nullptr)
    {
        root->Lock();
    }
    Bool succeeded = true;
    INamespace* outer = GetParentNamespace();
    if (!IsContainer() && outer != nullptr)
    {
        succeeded = outer->RegisterSubNamespace(GetId(), this);
        mSubRegistered = succeeded;
        if (!succeeded)
        {
            VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "Failed to register namespace");
        }
    }
    if (root != nullptr)
    {
        root->Unlock();
    }
    return succeeded;
}

Bool Namespace::DeInitSelf(IDeInitTracker* tracker)
{
    if (GetId().GetLength() != 0 && mSubRegistered)
    {
        IRoot* root = tracker->GetRoot();
        if (root != nullptr)
        {
            root->Lock();
        }
        INamespace* outer = GetParentNamespace();
        const Bool unregistered = outer == nullptr || outer->UnregisterSubNamespace(GetId(), this);
        if (root != nullptr)
        {
            root->Unlock();
        }
        if (!unregistered)
        {
            return false;
        }
        mSubRegistered = false;
    }
    return Node::DeInitSelf(tracker);
}
} // namespace Vesk::Graph
