// Vesk::Graph::Referencing<Base>: a node class that shows another node's subtree a second time (Reference over Node,
// the reference transforms over Transform and Scale). Its target names the node; InitSelf makes that node its only
// child without initialising it again, DeInitSelf unlinks it. The structural passes do not descend into the
// referenced node (it is initialised where it stands); the process passes do, with the reference pushed on the
// tracker's reference path so that the engine tells the two places apart.
//
// The description may give no children, and the structural operations refuse to change the child list. A target
// that is the reference itself or one of its ancestors is refused: the process passes would never end.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/core/i_graph_root.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_reference.h"
#include "engine/graph/i_scale.h"
#include "engine/graph/i_transform.h"
#include "engine/graph/node.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/process_bracket.h"
#include "engine/graph/tracker_result.h"

#include <type_traits>

namespace Vesk::Graph
{
// Whether the node is the candidate or lies above it.
Bool IsSelfOrAncestor(const INode* node, const INode* candidate);

template <class Base> class Referencing : public ProcessBracket<Base, Referencing<Base>>, public IReference
{
    using Bracket = ProcessBracket<Base, Referencing<Base>>;
    friend Bracket;

public:
    using Bracket::Bracket;

    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    ITransform* GetTransformInterface() override { return AsTransform(this); }
    const ITransform* GetTransformInterface() const override { return AsTransform(this); }
    IScale* GetScaleInterface() override { return AsScale(this); }
    const IScale* GetScaleInterface() const override { return AsScale(this); }
    IGenericNodeTarget<INode>* GetNodeTarget() override { return &mTarget; }
    const IGenericNodeTarget<INode>* GetNodeTarget() const override { return &mTarget; }

    Bool AddChild(INode*) override { return false; }
    Bool InsertChild(INode*, UInt32) override { return false; }
    INode* RemoveChild(UInt32) override { return nullptr; }
    INode* RemoveChild(INode*) override { return nullptr; }

protected:
    void ResetTarget()
    {
        mTarget.SetNumberOfNodes(0);
        mTarget.SetChanged(false);
    }
    // The targetId attribute.
    Bool DeserializeTargetId(IDeserializeAttributeTracker* tracker)
    {
        return DeserializeNodeTargetId(mTarget, tracker);
    }

    Bool InitSelf(IInitTracker* tracker) override
    {
        ITracker* common = tracker->GetTracker();
        if (!VESK_GRAPH_CHECK_BASE_INIT(Base::InitSelf(tracker), common))
        {
            return false;
        }
        if (this->GetNumberOfChildren() != 0)
        {
            // The plain reference words its message in lower case.
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError,
                                  std::is_same_v<Base, Node> ? "cannot have any children" : "Cannot have any children");
            return false;
        }
        if (!VESK_GRAPH_CHECK(mTarget.Init(tracker), common, "Failed to init node target"))
        {
            return false;
        }
        INode* node = mTarget.GetNode(0);
        if (node == nullptr)
        {
            return true;
        }
        if (IsSelfOrAncestor(node, this))
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Cannot reference itself or an ancestor");
            mTarget.DeInit(nullptr);
            return false;
        }
        IRoot* root = tracker->GetRoot();
        if (root != nullptr && !root->Lock())
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to lock root");
            return false;
        }
        this->AppendChildLink(node);
        node->AddParent(this);
        this->SetPendingFlags(node->GetFlags() & 0x07010000);
        this->SetSubStateFlags(this->GetSubStateFlags() | node->GetSubStateFlags());
        if (root != nullptr && !root->Unlock())
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to unlock root");
            return false;
        }
        return true;
    }
    Bool DeInitSelf(IDeInitTracker* tracker) override
    {
        ITracker* common = tracker->GetTracker();
        if (this->GetNumberOfChildren() != 0)
        {
            IRoot* root = tracker->GetRoot();
            if (root != nullptr && !root->Lock())
            {
                VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to lock root");
                return false;
            }
            if (Node::RemoveChild(0u) == nullptr)
            {
                VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to remove reference parent");
            }
            if (this->GetNumberOfChildren() != 0)
            {
                VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed, remaining children");
            }
            if (root != nullptr && !root->Unlock())
            {
                VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to unlock root");
                return false;
            }
        }
        if (!VESK_GRAPH_CHECK(mTarget.DeInit(tracker), common, "Failed to de-init node target"))
        {
            return false;
        }
        return Base::DeInitSelf(tracker);
    }
    Bool InitChildren(IInitTracker*) override { return true; }
    Bool DeInitChildren(IDeInitTracker*) override { return true; }
    Bool SuspendChildren(IDeInitTracker*) override { return true; }
    Bool ResumeChildren(IInitTracker*) override { return true; }
    Bool ConfigChangedLogicChildren(IConfigChangedTracker*) override { return true; }
    Bool ConfigChangedOutputChildren(IConfigChangedTracker*) override { return true; }

private:
    template <class Self> static auto AsTransform(Self* self)
    {
        using Result = std::conditional_t<std::is_const_v<Self>, const ITransform*, ITransform*>;
        if constexpr (std::is_base_of_v<ITransform, Base>)
        {
            return static_cast<Result>(self);
        }
        else
        {
            return static_cast<Result>(nullptr);
        }
    }
    template <class Self> static auto AsScale(Self* self)
    {
        using Result = std::conditional_t<std::is_const_v<Self>, const IScale*, IScale*>;
        if constexpr (std::is_base_of_v<IScale, Base>)
        {
            return static_cast<Result>(self);
        }
        else
        {
            return static_cast<Result>(nullptr);
        }
    }
    void EnterSubtree(IProcessTracker* tracker) { tracker->PushReference(static_cast<const IReference*>(this)); }
    void LeaveSubtree(IProcessTracker* tracker) { tracker->PopReference(); }

    NodeTarget<INode, 1> mTarget;
};
} // namespace Vesk::Graph
