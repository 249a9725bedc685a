// Vesk::Graph::BoundingBox: a transform node with a declared box (from minimum and maximum, or from size and an
// optional offset) that it registers as its bounding volume in every process pass. With view culling enabled its
// children take part in the output pass only when an active video culler accepts the box; with clamping enabled
// its descendants' volumes merge into nothing, so the declared box stands for the whole subtree.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_bounding_box.h"
#include "engine/graph/i_bounding_volume.h"
#include "engine/graph/process_bracket.h"
#include "engine/graph/transform.h"

namespace Vesk::Graph
{
class BoundingBox : public ProcessBracket<Transform, BoundingBox>, public IBoundingBox
{
    friend ProcessBracket<Transform, BoundingBox>;

public:
    explicit BoundingBox(const IFactory* factory);
    ~BoundingBox() override;

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    VESK_INTERFACE_ACCESS_IS_THIS(ITransform, Transform);
    IBoundingVolume* GetBoundingVolume() override { return mVolume; }
    const IBoundingVolume* GetBoundingVolume() const override { return mVolume; }

    Bool SetClampingEnabled(Bool enabled) override;
    Bool IsClampingEnabled() const override { return mClamping; }
    Bool SetViewCullingEnabled(Bool enabled) override;
    Bool IsViewCullingEnabled() const override { return mViewCulling; }
    Bool SetMin(Float x, Float y, Float z) override;
    Bool SetMin(const Math::Vector<Float>& minimum) override;
    Bool SetMinX(Float x) override;
    Bool SetMinY(Float y) override;
    Bool SetMinZ(Float z) override;
    const Math::Vector<Float>& GetMin() const override { return mMinimum; }
    Float GetMinX() const override { return mMinimum.x; }
    Float GetMinY() const override { return mMinimum.y; }
    Float GetMinZ() const override { return mMinimum.z; }
    Bool SetMax(Float x, Float y, Float z) override;
    Bool SetMax(const Math::Vector<Float>& maximum) override;
    Bool SetMaxX(Float x) override;
    Bool SetMaxY(Float y) override;
    Bool SetMaxZ(Float z) override;
    const Math::Vector<Float>& GetMax() const override { return mMaximum; }
    Float GetMaxX() const override { return mMaximum.x; }
    Float GetMaxY() const override { return mMaximum.y; }
    Float GetMaxZ() const override { return mMaximum.z; }

    // The size as normalised by InitSelf (w 0: not given).
    const Math::Vector<Float>& GetSize() const { return mSize; }

protected:
    UInt32 GetLogicControllerMask() const override { return Transform::GetLogicControllerMask() | 0x8; }
    UInt32 GetOutputControllerMask() const override { return Transform::GetOutputControllerMask() | 0x8; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    // Culls the children by the box; the other process steps are the bracket's.
    Bool ProcessOutputChildren(IProcessOutputTracker* tracker) override;

private:
    // Stores the corner when it differs or was not given yet, hands the box to the volume and marks the node.
    Bool ChangeCorner(Math::Vector<Float>& corner, const Math::Vector<Float>& value);
    // Each process pass: the box registered as the node's volume (and, clamping, an empty volume pushed for the
    // subtree) after the Self step; that volume popped after the Children step.
    void EnterSubtree(IProcessTracker* tracker);
    void LeaveSubtree(IProcessTracker* tracker) const;

    Bool mClamping = false;
    Bool mViewCulling = false;
    Math::Vector<Float> mMinimum{0.0f, 0.0f, 0.0f, 0.0f};
    Math::Vector<Float> mMaximum{0.0f, 0.0f, 0.0f, 0.0f};
    Math::Vector<Float> mOffset{0.0f, 0.0f, 0.0f, 0.0f};
    Math::Vector<Float> mSize{0.0f, 0.0f, 0.0f, 0.0f};
    IBoundingVolume* mVolume = nullptr;
};
} // namespace Vesk::Graph
