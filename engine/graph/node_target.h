// References of a node to other nodes: Vesk::Graph::NodeTarget (at most one node of interface I) and
// Vesk::Graph::NodeArrayTarget (a list of them). An entry is given either by id (text, normally from an attribute of
// the holder) or by instance (set by code), never both. The holder initialises its targets in its InitSelf with the
// init tracker: ids then resolve as paths in the namespace in which the holder is being initialised, so only nodes
// initialised before the holder are found. Each resolved entry holds one reference on its node until DeInit (or a
// failed Init, or a setter that replaces or drops the entry) gives it back. Targets never own the nodes they point to.
//
// A missing referent, or one without I, is treated by the engine configuration's result actions for
// GRAPH_NODE_NOT_FOUND_ERROR and GRAPH_NODE_WRONG_INTERFACE_ERROR (IGNORE: silently empty; WARN: printed, empty;
// ABORT, the default: printed, and Init fails). The minimum count is enforced by Init; the maximum only reported.
#pragma once

#include "engine/base/array.h"
#include "engine/base/enums.h"
#include "engine/base/error_output.h"
#include "engine/base/string.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/graph/i_namespace.h"
#include "engine/graph/i_node.h"
#include "engine/graph/i_pass_trackers.h"

namespace Vesk::Graph
{
template <class I> class IGenericNodeTarget
{
public:
    virtual Bool Init(IInitTracker* tracker) = 0;
    virtual Bool DeInit(IDeInitTracker* tracker) = 0;
    virtual Bool IsInitialized() const = 0;
    virtual Bool IsChanged() const = 0;
    virtual Bool SetInitialized(Bool initialized) = 0;
    virtual Bool SetChanged(Bool changed) = 0;
    virtual UInt32 GetMinNumberOfNodes() const = 0;
    // Reported only; not enforced.
    virtual UInt32 GetMaxNumberOfNodes() const = 0;
    virtual Bool SetNumberOfNodes(UInt32 count) = 0;
    virtual UInt32 GetNumberOfNodes() const = 0;
    // The setters refuse an index at or above the number of nodes. A new id is resolved at the next Init; a node
    // set directly is used as it is and never counted.
    virtual Bool SetNodeId(const String& id, UInt32 index) = 0;
    virtual const String& GetNodeId(UInt32 index) const = 0;
    virtual Bool SetNode(I* node, UInt32 index) = 0;
    virtual I* GetNode(UInt32 index) const = 0;
    virtual ~IGenericNodeTarget() = default;
};

// The flags of a target and the resolution of one id, shared by both templates.
template <class I> class GenericNodeTarget : public IGenericNodeTarget<I>
{
public:
    Bool IsInitialized() const override { return (mFlags & kInitialized) != 0; }
    Bool IsChanged() const override { return (mFlags & kChanged) != 0; }
    Bool SetInitialized(Bool initialized) override { return SetFlag(kInitialized, initialized); }
    Bool SetChanged(Bool changed) override { return SetFlag(kChanged, changed); }

protected:
    static constexpr UInt32 kInitialized = 0x1;
    static constexpr UInt32 kChanged = 0x2;

    // The two result actions, read once per Init; ABORT where no configuration says otherwise.
    struct Actions
    {
        IEnums::ResultAction mNotFound = IEnums::ResultAction::ABORT;
        IEnums::ResultAction mWrongInterface = IEnums::ResultAction::ABORT;
    };
    static Actions ReadActions(IInitTracker* tracker)
    {
        return ReadActions(tracker->GetTracker()->GetEngineConfiguration());
    }
    static Actions ReadActions(const IEngineConfiguration* configuration)
    {
        Actions actions;
        if (configuration != nullptr)
        {
            actions.mNotFound = configuration->GetResultAction(IEnums::ResultCode::GRAPH_NODE_NOT_FOUND_ERROR);
            actions.mWrongInterface =
                configuration->GetResultAction(IEnums::ResultCode::GRAPH_NODE_WRONG_INTERFACE_ERROR);
        }
        return actions;
    }

    // Resolves the id in the namespace into node (null when it stays empty), taking a reference on a found node.
    // False when the configured action aborts. A node of the wrong kind is judged by the wrong-interface action.
    static Bool Resolve(const String& id, INamespace* space, const Actions& actions, I*& node)
    {
        node = nullptr;
        INode* found = space->FindNode(id);
        if (found == nullptr)
        {
            if (actions.mNotFound != IEnums::ResultAction::IGNORE)
            {
                VESK_PRINT_ERROR("Failed to get node \"%s\"", id.Begin());
            }
            return actions.mNotFound != IEnums::ResultAction::ABORT;
        }
        I* typed = dynamic_cast<I*>(found->GetNodeInterface());
        if (typed == nullptr)
        {
            if (actions.mWrongInterface != IEnums::ResultAction::IGNORE)
            {
                VESK_PRINT_ERROR("Failed to get interface \"%s\"", id.Begin());
            }
            return actions.mWrongInterface != IEnums::ResultAction::ABORT;
        }
        found->AddReference();
        node = typed;
        return true;
    }
    static INode* AsNode(I* node) { return node == nullptr ? nullptr : dynamic_cast<INode*>(node); }
    // A setter that replaces or drops an entry which an Init resolved by its id gives that entry's reference back
    // first: the next Init or DeInit no longer knows the node, and it would keep a count that nothing returns.
    void GiveBackResolved(const String& id, I* node) const
    {
        if (IsInitialized() && id.GetLength() != 0 && node != nullptr && !AsNode(node)->RemoveReference())
        {
            VESK_PRINT_ERROR("Failed to remove node reference %s", id.Begin());
        }
    }

    UInt32 mFlags = 0;

private:
    Bool SetFlag(UInt32 flag, Bool set)
    {
        mFlags = set ? (mFlags | flag) : (mFlags & ~flag);
        return true;
    }
};

template <class I, UInt32 MinCount> class NodeTarget : public GenericNodeTarget<I>
{
    static_assert(MinCount <= 1, "Minimum number of targets cannot be greater than 1");
    using Base = GenericNodeTarget<I>;

public:
    Bool Init(IInitTracker* tracker) override
    {
        if (Base::IsInitialized())
        {
            return true;
        }
        if (mNodeId.GetLength() != 0)
        {
            if (mNode != nullptr)
            {
                VESK_PRINT_ERROR("Cannot specify both node ID \"%s\" and node instance", mNodeId.Begin());
                return false;
            }
            INamespace* space = tracker->GetCurrentNamespace();
            if (space == nullptr)
            {
                VESK_PRINT_ERROR("No current namespace");
                return false;
            }
            if (!Base::Resolve(mNodeId, space, Base::ReadActions(tracker), mNode))
            {
                return false;
            }
            mNumberOfNodes = 1;
        }
        if (MinCount == 1 && mNumberOfNodes == 0)
        {
            VESK_PRINT_ERROR("Need exactly 1 node");
            return false;
        }
        Base::mFlags = Base::kInitialized;
        return true;
    }
    Bool DeInit(IDeInitTracker* tracker) override
    {
        if (!Base::IsInitialized())
        {
            return true;
        }
        if (mNodeId.GetLength() != 0)
        {
            if (mNode != nullptr && !Base::AsNode(mNode)->RemoveReference())
            {
                VESK_PRINT_ERROR("Failed to remove node reference \"%s\"", mNodeId.Begin());
                return false;
            }
            mNode = nullptr;
            mNumberOfNodes = 0;
        }
        Base::mFlags = 0;
        return true;
    }
    UInt32 GetMinNumberOfNodes() const override { return MinCount; }
    UInt32 GetMaxNumberOfNodes() const override { return 1; }
    Bool SetNumberOfNodes(UInt32 count) override
    {
        // DeInit leaves the id of a resolved entry for the next Init with a count of 0: emptying must still drop it.
        if (count == mNumberOfNodes && (count != 0 || (mNodeId.GetLength() == 0 && mNode == nullptr)))
        {
            return true;
        }
        if (count > 1)
        {
            return false;
        }
        if (count == 0)
        {
            Base::GiveBackResolved(mNodeId, mNode);
            mNodeId.Clear();
            mNode = nullptr;
        }
        mNumberOfNodes = count;
        return Base::SetChanged(true);
    }
    UInt32 GetNumberOfNodes() const override { return mNumberOfNodes; }
    Bool SetNodeId(const String& id, UInt32 index) override
    {
        if (index >= mNumberOfNodes)
        {
            return false;
        }
        if (mNodeId == id)
        {
            return true;
        }
        Base::GiveBackResolved(mNodeId, mNode);
        mNodeId = id;
        mNode = nullptr;
        return Base::SetChanged(true);
    }
    const String& GetNodeId(UInt32 index) const override { return index == 0 ? mNodeId : Empty(); }
    Bool SetNode(I* node, UInt32 index) override
    {
        if (index >= mNumberOfNodes)
        {
            return false;
        }
        if (mNode == node)
        {
            return true;
        }
        Base::GiveBackResolved(mNodeId, mNode);
        mNodeId.Clear();
        mNode = node;
        return Base::SetChanged(true);
    }
    I* GetNode(UInt32 index) const override { return index == 0 ? mNode : nullptr; }

    // Resolves an id that SetNodeId gave the initialised target, in the namespace (the holder's, as at its Init) and
    // with the configuration's result actions; the holder calls it when it takes up the change. True when there is
    // nothing to resolve; false when the configured action aborts.
    Bool ResolveChangedId(INamespace* space, const IEngineConfiguration* configuration)
    {
        if (!Base::IsInitialized() || mNodeId.GetLength() == 0 || mNode != nullptr)
        {
            return true;
        }
        if (space == nullptr)
        {
            VESK_PRINT_ERROR("No current namespace");
            return false;
        }
        return Base::Resolve(mNodeId, space, Base::ReadActions(configuration), mNode);
    }

    // Holders that read the id from an attribute write it here.
    String& GetNodeIdField() { return mNodeId; }

private:
    static const String& Empty()
    {
        static const String empty;
        return empty;
    }

    String mNodeId;
    I* mNode = nullptr;
    UInt32 mNumberOfNodes = 0;
};

template <class I, UInt32 MinCount, UInt32 MaxCount, UInt32 InitialCount>
class NodeArrayTarget : public GenericNodeTarget<I>
{
    static_assert(MinCount <= MaxCount, "Minimum number of targets cannot be greater than the maximum");
    using Base = GenericNodeTarget<I>;

public:
    NodeArrayTarget() { SetNumberOfNodes(InitialCount); }

    Bool Init(IInitTracker* tracker) override
    {
        if (Base::IsInitialized())
        {
            return true;
        }
        const typename Base::Actions actions = Base::ReadActions(tracker);
        for (SInt32 i = 0; i < mNodeIds.GetCount(); ++i)
        {
            if (mNodeIds[i].GetLength() == 0)
            {
                continue;
            }
            if (i >= mNodes.GetCount())
            {
                GrowNodes(i + 1);
            }
            else if (mNodes[i] != nullptr)
            {
                VESK_PRINT_ERROR("Cannot specify both node ID and object for index %d", static_cast<int>(i));
                return Fail(i);
            }
            INamespace* space = tracker->GetCurrentNamespace();
            if (space == nullptr)
            {
                VESK_PRINT_ERROR("No current namespace");
                return Fail(i);
            }
            if (!Base::Resolve(mNodeIds[i], space, actions, mNodes[i]))
            {
                return Fail(i);
            }
        }
        const SInt32 resolved = mNodeIds.GetCount();
        if (static_cast<UInt32>(mNodes.GetCount()) < MinCount)
        {
            VESK_PRINT_ERROR("Need at least %d nodes", static_cast<int>(MinCount));
            return Fail(resolved);
        }
        for (UInt32 i = 0; i < MinCount; ++i)
        {
            const SInt32 index = static_cast<SInt32>(i);
            const Bool named = index < mNodeIds.GetCount() && mNodeIds[index].GetLength() != 0;
            if (mNodes[index] == nullptr && !named)
            {
                VESK_PRINT_ERROR("Node %d is empty", static_cast<int>(i));
                return Fail(resolved);
            }
        }
        Base::mFlags = Base::kInitialized;
        return true;
    }
    Bool DeInit(IDeInitTracker* tracker) override
    {
        if (Base::IsInitialized())
        {
            ClearNamedNodes(mNodeIds.GetCount());
            Base::mFlags = 0;
        }
        return true;
    }
    UInt32 GetMinNumberOfNodes() const override { return MinCount; }
    UInt32 GetMaxNumberOfNodes() const override { return MaxCount; }
    Bool SetNumberOfNodes(UInt32 count) override
    {
        // Counts come from descriptions; the list grows no further than any description may need.
        if (count > kMaxEntries)
        {
            return false;
        }
        const SInt32 wanted = static_cast<SInt32>(count);
        if (wanted == mNodes.GetCount() && wanted == mNodeIds.GetCount())
        {
            return true;
        }
        for (SInt32 i = wanted; i < mNodes.GetCount() && i < mNodeIds.GetCount(); ++i)
        {
            Base::GiveBackResolved(mNodeIds[i], mNodes[i]);
        }
        GrowNodes(wanted);
        mNodes.SetCount(wanted);
        mNodeIds.SetCount(wanted);
        return Base::SetChanged(true);
    }
    UInt32 GetNumberOfNodes() const override { return static_cast<UInt32>(mNodes.GetCount()); }
    Bool SetNodeId(const String& id, UInt32 index) override
    {
        if (index >= GetNumberOfNodes() || static_cast<SInt32>(index) >= mNodeIds.GetCount())
        {
            return false;
        }
        if (mNodeIds[static_cast<SInt32>(index)] == id)
        {
            return true;
        }
        Base::GiveBackResolved(mNodeIds[static_cast<SInt32>(index)], mNodes[static_cast<SInt32>(index)]);
        mNodeIds[static_cast<SInt32>(index)] = id;
        mNodes[static_cast<SInt32>(index)] = nullptr;
        return Base::SetChanged(true);
    }
    const String& GetNodeId(UInt32 index) const override
    {
        static const String empty;
        return static_cast<SInt32>(index) < mNodeIds.GetCount() ? mNodeIds[static_cast<SInt32>(index)] : empty;
    }
    Bool SetNode(I* node, UInt32 index) override
    {
        if (index >= GetNumberOfNodes())
        {
            return false;
        }
        if (mNodes[static_cast<SInt32>(index)] == node)
        {
            return true;
        }
        if (static_cast<SInt32>(index) < mNodeIds.GetCount())
        {
            Base::GiveBackResolved(mNodeIds[static_cast<SInt32>(index)], mNodes[static_cast<SInt32>(index)]);
            mNodeIds[static_cast<SInt32>(index)].Clear();
        }
        mNodes[static_cast<SInt32>(index)] = node;
        return Base::SetChanged(true);
    }
    I* GetNode(UInt32 index) const override
    {
        return static_cast<SInt32>(index) < mNodes.GetCount() ? mNodes[static_cast<SInt32>(index)] : nullptr;
    }
    const Array<I*>& GetNodes() const { return mNodes; }

    // Holders that read the id list from an attribute write it here.
    Array<String>& GetNodeIdsField() { return mNodeIds; }

    static constexpr UInt32 kMaxEntries = 65536;

private:
    // Appends empty node entries up to the count.
    void GrowNodes(SInt32 count)
    {
        while (mNodes.GetCount() < count)
        {
            mNodes.Add(nullptr);
        }
    }
    // Gives back the references of the named entries below resolvedEnd, which an Init resolved, and empties every
    // named entry; the ids stay for the next Init.
    void ClearNamedNodes(SInt32 resolvedEnd)
    {
        const SInt32 count = mNodes.GetCount() < mNodeIds.GetCount() ? mNodes.GetCount() : mNodeIds.GetCount();
        for (SInt32 i = 0; i < count; ++i)
        {
            if (mNodeIds[i].GetLength() == 0)
            {
                continue;
            }
            if (i < resolvedEnd && mNodes[i] != nullptr && !Base::AsNode(mNodes[i])->RemoveReference())
            {
                VESK_PRINT_ERROR("Failed to remove node reference %s", mNodeIds[i].Begin());
            }
            mNodes[i] = nullptr;
        }
    }
    // An Init that stops at entry failedIndex took references only for the named entries before it: the entry that
    // stopped it, and those after it, may hold nodes that code set beside an id, which no Init counted.
    Bool Fail(SInt32 failedIndex)
    {
        ClearNamedNodes(failedIndex);
        return false;
    }

    Array<I*> mNodes;
    Array<String> mNodeIds;
};
} // namespace Vesk::Graph
