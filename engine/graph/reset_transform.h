// Vesk::Graph::ResetTransform gives its subtree a world transform with the rotation, the translation and the depth
// order reset (each unless switched off, in which case the current world value is kept); Vesk::Graph::CloneTransform
// gives its subtree the world rotation, translation and depth order that an anchor recorded elsewhere.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_anchor.h"
#include "engine/graph/i_reset_transform.h"
#include "engine/graph/node.h"
#include "engine/graph/process_bracket.h"

namespace Vesk::Graph
{
class ResetTransform : public ProcessBracket<Node, ResetTransform>, public IResetTransform
{
    friend ProcessBracket<Node, ResetTransform>;

public:
    explicit ResetTransform(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    Bool SetRotationAffected(Bool affected) override;
    Bool IsRotationAffected() const override { return mAffectRotation; }
    Bool SetTranslationAffected(Bool affected) override;
    Bool IsTranslationAffected() const override { return mAffectTranslation; }
    Bool SetDepthOrderAffected(Bool affected) override;
    Bool IsDepthOrderAffected() const override { return mAffectDepthOrder; }

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;

private:
    // Each process pass: the transform (and depth order) for the subtree, pushed after the Self step and popped
    // after the Children step.
    void EnterSubtree(IProcessTracker* tracker);
    void LeaveSubtree(IProcessTracker* tracker) const;

    Bool mAffectRotation = true;
    Bool mAffectTranslation = true;
    Bool mAffectDepthOrder = true;
    Math::Matrix<Float> mResetMatrix;
};

class CloneTransform : public ProcessBracket<Node, CloneTransform>, public ICloneTransform
{
    friend ProcessBracket<Node, CloneTransform>;

public:
    explicit CloneTransform(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    IGenericNodeTarget<IAnchor>* GetAnchorNodeTarget() override { return &mAnchorTarget; }
    const IGenericNodeTarget<IAnchor>* GetAnchorNodeTarget() const override { return &mAnchorTarget; }
    Bool SetAnchorSlot(SInt32 slot) override;
    SInt32 GetAnchorSlot() const override { return mAnchorSlot; }
    Bool SetAbsoluteTransformUsed(Bool used) override;
    Bool IsAbsoluteTransformUsed() const override { return mUseAbsoluteTransform; }
    Bool SetRotationAffected(Bool affected) override;
    Bool IsRotationAffected() const override { return mAffectRotation; }
    Bool SetTranslationAffected(Bool affected) override;
    Bool IsTranslationAffected() const override { return mAffectTranslation; }
    Bool SetDepthOrderAffected(Bool affected) override;
    Bool IsDepthOrderAffected() const override { return mAffectDepthOrder; }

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
    Bool mAffectRotation = true;
    Bool mAffectTranslation = true;
    Bool mAffectDepthOrder = true;
    Math::Matrix<Float> mCloneMatrix;
    // The anchor of the running pass, from the Self step to the matching Children step.
    IAnchor* mCurrentAnchor = nullptr;
};
} // namespace Vesk::Graph
