#include "engine/graph/node.h"

#include "engine/base/error_output.h"
#include "engine/core/i_graph_factory.h"
#include "engine/core/i_graph_root.h"
#include "engine/graph/bounding_volume.h"
#include "engine/graph/debug_text.h"
#include "engine/graph/i_controller.h"
#include "engine/graph/i_namespace.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_pool.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
template <class T> SInt32 FindFirst(const Array<T*>& items, const T* item)
{
    for (SInt32 i = 0; i < items.GetCount(); ++i)
    {
        if (items[i] == item)
        {
            return i;
        }
    }
    return -1;
}

template <class T> SInt32 FindLast(const Array<T*>& items, const T* item)
{
    for (SInt32 i = items.GetCount(); i-- > 0;)
    {
        if (items[i] == item)
        {
            return i;
        }
    }
    return -1;
}

SInt32 FindById(const Array<INode*>& nodes, const String& id)
{
    for (SInt32 i = 0; i < nodes.GetCount(); ++i)
    {
        if (nodes[i] != nullptr && nodes[i]->GetId() == id)
        {
            return i;
        }
    }
    return -1;
}

template <class T> Bool InsertAt(Array<T>& items, T item, UInt32 index)
{
    if (index > static_cast<UInt32>(items.GetCount()))
    {
        return false;
    }
    items.Add(item);
    for (SInt32 i = items.GetCount() - 1; i > static_cast<SInt32>(index); --i)
    {
        items[i] = items[i - 1];
    }
    items[static_cast<SInt32>(index)] = item;
    return true;
}

// A class aligned more strictly than the pool's blocks takes its memory from the system allocator.
Bool IsPoolAligned(std::align_val_t alignment)
{
    return static_cast<size_t>(alignment) <= NodePool::kBlockAlignment;
}
} // namespace

Node::Node(const IFactory* factory) : mDetails(new Details(factory)) {}

// The layout the passes rely on: a Node's members end in its first cache line, which a Container's own member
// shares.
static_assert(sizeof(Node) == NodePool::kBlockAlignment);

void* Node::operator new(size_t size, std::align_val_t alignment)
{
    void* node = operator new(size, alignment, std::nothrow);
    if (node == nullptr)
    {
        throw std::bad_alloc();
    }
    return node;
}

void* Node::operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    static_assert(alignof(Node) <= NodePool::kBlockAlignment);
    return IsPoolAligned(alignment) ? NodePool::GetNodePool().Allocate(size)
                                    : ::operator new(size, alignment, std::nothrow);
}

void Node::operator delete(void* node, size_t size, std::align_val_t alignment) noexcept
{
    if (IsPoolAligned(alignment))
    {
        NodePool::GetNodePool().Release(node, size);
    }
    else
    {
        ::operator delete(node, alignment);
    }
}

Node::~Node()
{
    if (mDetails->mReferenceCount != 0)
    {
        VESK_PRINT_ERROR("ID=%s, Reference count is not zero", mDetails->mId.Begin());
    }
    for (IController*& controller : mDetails->mControllers)
    {
        if (controller != nullptr && mDetails->mFactory != nullptr)
        {
            mDetails->mFactory->DestroyController(controller);
        }
    }
    delete mDetails;
}

VESK_GRAPH_DEFINE_CLASS_INFO(Node)

void Node::ResetToDefaults()
{
    mDetails->mId.Clear();
    mFlags = NodeFlag::kDefault;
}

Bool Node::PrepareDeserialization(IDeserializeAttributeTracker* tracker)
{
    return true;
}

Bool Node::IsChangeAllowed() const
{
    if (!IsInitialized() || mDetails->mFactory == nullptr)
    {
        return true;
    }
    const IRoot* root = mDetails->mFactory->GetRoot();
    if (root == nullptr || root->IsIdle())
    {
        return true;
    }
    VESK_PRINT_ERROR("ID=%s, Not allowed.", mDetails->mId.Begin());
    return false;
}

Bool Node::AddChild(INode* child)
{
    return InsertChild(child, GetNumberOfChildren());
}

Bool Node::InsertChild(INode* child, UInt32 index)
{
    if (!IsChangeAllowed() || AsNode(child) == nullptr || !InsertAt(mChildren, child, index))
    {
        return false;
    }
    // A node's newest parent is its first. An initialised child refuses its side while a pass runs: the link is
    // then not made on either side.
    if (!child->InsertParent(this, 0))
    {
        mChildren.RemoveItems(static_cast<SInt32>(index), 1);
        return false;
    }
    MarkChanged(true);
    return true;
}

INode* Node::RemoveChild(UInt32 index)
{
    if (!IsChangeAllowed() || index >= GetNumberOfChildren())
    {
        return nullptr;
    }
    INode* child = mChildren[static_cast<SInt32>(index)];
    // The child's side goes first: when an initialised child refuses it while a pass runs, the link stays whole.
    if (child->GetParentIndex(this) >= 0 && child->RemoveParent(static_cast<INode*>(this)) == nullptr)
    {
        return nullptr;
    }
    mChildren.RemoveItems(static_cast<SInt32>(index), 1);
    MarkChanged(true);
    return child;
}

INode* Node::RemoveChild(INode* child)
{
    if (!IsChangeAllowed())
    {
        return nullptr;
    }
    const SInt32 index = FindLast(mChildren, child);
    return index < 0 ? nullptr : RemoveChild(static_cast<UInt32>(index));
}

INode* Node::FindChild(const String& id)
{
    const SInt32 index = FindById(mChildren, id);
    return index < 0 ? nullptr : mChildren[index];
}

const INode* Node::FindChild(const String& id) const
{
    const SInt32 index = FindById(mChildren, id);
    return index < 0 ? nullptr : mChildren[index];
}

INode* Node::GetChild(UInt32 index)
{
    return index < GetNumberOfChildren() ? mChildren[static_cast<SInt32>(index)] : nullptr;
}

const INode* Node::GetChild(UInt32 index) const
{
    return index < GetNumberOfChildren() ? mChildren[static_cast<SInt32>(index)] : nullptr;
}

SInt32 Node::GetChildIndex(const String& id) const
{
    return FindById(mChildren, id);
}

SInt32 Node::GetChildIndex(const INode* child) const
{
    return FindFirst(mChildren, child);
}

Bool Node::AddParent(INode* parent)
{
    return InsertParent(parent, GetNumberOfParents());
}

Bool Node::InsertParent(INode* parent, UInt32 index)
{
    if (!IsChangeAllowed() || parent == nullptr || !InsertAt(mDetails->mParents, parent, index))
    {
        return false;
    }
    if (!IsExcluded())
    {
        HandMasksTo(parent);
    }
    return true;
}

INode* Node::RemoveParent(UInt32 index)
{
    if (!IsChangeAllowed() || index >= GetNumberOfParents())
    {
        return nullptr;
    }
    INode* parent = mDetails->mParents[static_cast<SInt32>(index)];
    mDetails->mParents.RemoveItems(static_cast<SInt32>(index), 1);
    if (!IsExcluded())
    {
        // Merging nothing makes the parent recompute its masks at its next pass.
        parent->MergeChildConfigChangedMask(0);
        parent->MergeChildLogicMask(0);
        parent->MergeChildInputMask(0);
        parent->MergeChildOutputMask(0);
    }
    return parent;
}

INode* Node::RemoveParent(INode* parent)
{
    if (!IsChangeAllowed())
    {
        return nullptr;
    }
    const SInt32 index = FindLast(mDetails->mParents, parent);
    return index < 0 ? nullptr : RemoveParent(static_cast<UInt32>(index));
}

INode* Node::FindParent(const String& id)
{
    const SInt32 index = FindById(mDetails->mParents, id);
    return index < 0 ? nullptr : mDetails->mParents[index];
}

const INode* Node::FindParent(const String& id) const
{
    const SInt32 index = FindById(mDetails->mParents, id);
    return index < 0 ? nullptr : mDetails->mParents[index];
}

INode* Node::GetParent(UInt32 index)
{
    return index < GetNumberOfParents() ? mDetails->mParents[static_cast<SInt32>(index)] : nullptr;
}

const INode* Node::GetParent(UInt32 index) const
{
    return index < GetNumberOfParents() ? mDetails->mParents[static_cast<SInt32>(index)] : nullptr;
}

SInt32 Node::GetParentIndex(const String& id) const
{
    return FindById(mDetails->mParents, id);
}

SInt32 Node::GetParentIndex(const INode* parent) const
{
    return FindFirst(mDetails->mParents, parent);
}

Bool Node::AddController(IController* controller)
{
    if (!IsChangeAllowed())
    {
        return false;
    }
    mDetails->mControllers.Add(controller);
    mPassShortcuts &= ~NO_CONTROLLERS;
    MarkChanged(true);
    return true;
}

Bool Node::InsertController(IController* controller, UInt32 index)
{
    if (index > GetNumberOfControllers() || !IsChangeAllowed())
    {
        return false;
    }
    InsertAt(mDetails->mControllers, controller, index);
    mPassShortcuts &= ~NO_CONTROLLERS;
    MarkChanged(true);
    return true;
}

IController* Node::RemoveController(UInt32 index)
{
    if (!IsChangeAllowed() || index >= GetNumberOfControllers())
    {
        return nullptr;
    }
    IController* controller = mDetails->mControllers[static_cast<SInt32>(index)];
    mDetails->mControllers.RemoveItems(static_cast<SInt32>(index), 1);
    MarkChanged(true);
    return controller;
}

IController* Node::RemoveController(IController* controller)
{
    if (!IsChangeAllowed())
    {
        return nullptr;
    }
    const SInt32 index = FindFirst(mDetails->mControllers, controller);
    return index < 0 ? nullptr : RemoveController(static_cast<UInt32>(index));
}

IController* Node::GetController(UInt32 index)
{
    return index < GetNumberOfControllers() ? mDetails->mControllers[static_cast<SInt32>(index)] : nullptr;
}

const IController* Node::GetController(UInt32 index) const
{
    return index < GetNumberOfControllers() ? mDetails->mControllers[static_cast<SInt32>(index)] : nullptr;
}

SInt32 Node::GetControllerIndex(const IController* controller) const
{
    return FindFirst(mDetails->mControllers, controller);
}

Bool Node::SetId(const String& id)
{
    if (mDetails->mRegistered && !(id == mDetails->mId))
    {
        // The namespace knows the node by the id it registered: the registration moves to the new id (none for an
        // empty one or one that another node holds), so that DeInit unregisters what is registered and the
        // namespace keeps no entry that names the node after it is destroyed.
        IRoot* root = mDetails->mFactory == nullptr ? nullptr : mDetails->mFactory->GetRoot();
        if (root != nullptr)
        {
            root->Lock();
        }
        mDetails->mNamespace->UnregisterNode(mDetails->mId, this);
        mDetails->mRegistered = id.GetLength() != 0 && mDetails->mNamespace->RegisterNode(id, this);
        if (root != nullptr)
        {
            root->Unlock();
        }
    }
    mDetails->mId = id;
    return true;
}

String Node::GetNamespacePath() const
{
    String path("/");
    // Each step goes one namespace outwards; a chain longer than any real graph is a broken one.
    constexpr UInt32 maxDepth = 4096;
    const INamespace* current = GetNamespace();
    for (UInt32 depth = 0; current != nullptr && depth < maxDepth; ++depth)
    {
        const INode* node = current->GetNode();
        if (node == nullptr)
        {
            break;
        }
        const INamespace* outer = node->GetParentNamespace();
        if (node->GetId().GetLength() == 0)
        {
            if (outer == nullptr)
            {
                break;
            }
            path = String("/<unnamed>") + path;
        }
        else
        {
            path = node->GetId() + "/" + path.Mid(1);
            path = String("/") + path;
        }
        current = outer;
    }
    return path;
}

Bool Node::SetSubGraphInstance(Bool attached)
{
    return ChangeFlag(NodeFlag::kSubGraphInstance, attached);
}

Bool Node::SetSwappingFlag(UInt32 flag, Bool set)
{
    if (IsInitialized())
    {
        return false;
    }
    return ChangeFlag(flag, set);
}

Bool Node::SetSwapped(Bool swapped)
{
    return SetSwappingFlag(NodeFlag::kSwapped, swapped);
}

Bool Node::SetAutomaticSwappingEnabled(Bool enabled)
{
    return SetSwappingFlag(NodeFlag::kAutomaticSwapping, enabled);
}

Bool Node::SetManualSwappingEnabled(Bool enabled)
{
    return SetSwappingFlag(NodeFlag::kManualSwapping, enabled);
}

Bool Node::SetFlags(UInt32 flags)
{
    mFlags = flags;
    return true;
}

Bool Node::AddReference()
{
    ++mDetails->mReferenceCount;
    return true;
}

Bool Node::RemoveReference()
{
    if (mDetails->mReferenceCount <= 0)
    {
        VESK_PRINT_ERROR("ID=%s, Reference count is already 0", mDetails->mId.Begin());
        return false;
    }
    --mDetails->mReferenceCount;
    return true;
}

Bool Node::SetUserObject(IUserObject* userObject)
{
    mDetails->mUserObject = userObject;
    return true;
}

Bool Node::SetUserData(void* userData)
{
    mDetails->mUserData = userData;
    return true;
}

const ControllerClassInfo& Node::GetDefaultControllerClassInfo() const
{
    return ClassRecord<ClassId::AnimationTimeController>::GetStaticClassInfo();
}

Bool Node::DumpTree(UInt32 indent, UInt32 includeMask, UInt32 excludeMask) const
{
    if (IsContainer() || (mFlags & includeMask) == 0 || (mFlags & excludeMask) != 0)
    {
        return true;
    }
    const String& className = GetClassInfo().GetClassName();
    const SInt32 graphScope = className.Find("Graph::", 7);
    String prefix;
    prefix.AppendFill(' ', indent);
    prefix.Append(" <").Append(graphScope < 0 ? className : className.Mid(graphScope + 7));
    String attributes;
    if (mDetails->mId.GetLength() != 0)
    {
        attributes.Append(" id=\"").Append(mDetails->mId).Append("\"");
    }
    const String flags = System::PrintToString(" flags=%08x", static_cast<unsigned>(mFlags));
    if (mChildren.GetCount() == 0)
    {
        Util::PrintTextLine(prefix + attributes + flags + "/>");
        return true;
    }
    Util::PrintTextLine(prefix + attributes + flags + ">");
    for (const INode* child : mChildren)
    {
        child->DumpTree(indent + 2, includeMask, excludeMask);
    }
    Util::PrintTextLine(mDetails->mId.GetLength() == 0 ? prefix + "/>" : prefix + "/> <!--" + attributes + " -->");
    return true;
}
IBoundingVolume* Node::CreateBoundingVolume() const
{
    return new (std::nothrow) BoundingVolume();
}

Bool Node::DestroyBoundingVolume(IBoundingVolume*& volume) const
{
    if (dynamic_cast<BoundingVolume*>(volume) == nullptr)
    {
        return false;
    }
    delete volume;
    volume = nullptr;
    return true;
}
} // namespace Vesk::Graph
