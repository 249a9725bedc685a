// Vesk::Graph::ResetTransform gives its subtree a world transform with the rotation, the translation and the depth
// order reset (each unless switched off, in which case the current world value is kept); Vesk::Graph::CloneTransform
// gives its subtree the world rotation, translation and depth order that an anchor recorded elsewhere.
#pragma once

#include "engine/graph/i_anchor.h"
#include "engine/graph/i_reset_transform.h"
#include "engine/graph/node.h"
#include "engine/graph/process_bracket.h"

namespace Vesk::Graph
{
// The parts of the world transform that a reset or clone transform gives its subtree anew, each on by default.
struct AffectedParts
{
    // Reads the switch of a part (0 rotation, 1 translation, 2 depth order, the order of both classes' attributes);
    // always true.
    Bool Deserialize(UInt32 part, IDeserializeAttributeTracker* tracker);
    // After the subtree: its depth order, when one was pushed for it, and its transform.
    void Pop(IProcessTracker* tracker) const;

    Bool mRotation = true;
    Bool mTranslation = true;
    Bool mDepthOrder = true;
};

// The switches of the affected parts as the interface of a reset or clone transform sets and answers them.
template <class Interface> class AffectedPartsSwitches : public Interface
{
public:
    Bool SetRotationAffected(Bool affected) override { return Switch(mAffected.mRotation, affected); }
    Bool IsRotationAffected() const override { return mAffected.mRotation; }
    Bool SetTranslationAffected(Bool affected) override { return Switch(mAffected.mTranslation, affected); }
    Bool IsTranslationAffected() const override { return mAffected.mTranslation; }
    Bool SetDepthOrderAffected(Bool affected) override { return Switch(mAffected.mDepthOrder, affected); }
    Bool IsDepthOrderAffected() const override { return mAffected.mDepthOrder; }

protected:
    AffectedParts mAffected;

private:
    static Bool Switch(Bool& part, Bool affected)
    {
        part = affected;
        return true;
    }
};

class ResetTransform : public ProcessBracket<Node, ResetTransform>, public AffectedPartsSwitches<IResetTransform>
{
    friend ProcessBracket<Node, ResetTransform>;

public:
    explicit ResetTransform(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    INode* GetNodeInterface() override { return this; }
    const INode* GetNodeInterface() const override { return this; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;

private:
    // Each process pass: the transform (and depth order) for the subtree, pushed after the Self step and popped
    // after the Children step.
    void EnterSubtree(IProcessTracker* tracker);
    void LeaveSubtree(IProcessTracker* tracker) const;

    Math::Matrix<Float> mResetMatrix;
};

class CloneTransform : public ProcessBracket<Node, CloneTransform>, public AffectedPartsSwitches<ICloneTransform>
{
    friend ProcessBracket<Node, CloneTransform>;

public:
    explicit CloneTransform(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    INode* GetNodeInterface() override { return this; }
    const INode* GetNodeInterface() const override { return this; }
    IGenericNodeTarget<IAnchor>* GetAnchorNodeTarget() override { return &mAnchorTarget; }
    const IGenericNodeTarget<IAnchor>* GetAnchorNodeTarget() const override { return &mAnchorTarget; }
    Bool SetAnchorSlot(SInt32 slot) override;
    SInt32 GetAnchorSlot() const override { return mAnchorSlot; }
    Bool SetAbsoluteTransformUsed(Bool used) override;
    Bool IsAbsoluteTransformUsed() const override { return mUseAbsoluteTransform; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;

private:
    // Each process pass: the transform (and depth order) for the subtree, pushed after the Self step and popped
    // after the Children step.
    void EnterSubtree(IProcessTracker* tracker);
    void LeaveSubtree(IProcessTracker* tracker) const;

    NodeTarget<IAnchor, 0> mAnchorTarget;
    SInt32 mAnchorSlot = -1;
    Bool mUseAbsoluteTransform = false;
    Math::Matrix<Float> mCloneMatrix;
    // The anchor of the running pass, from the Self step to the matching Children step.
    IAnchor* mCurrentAnchor = nullptr;
};
} // namespace Vesk::Graph
