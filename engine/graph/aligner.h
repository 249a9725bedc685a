// Vesk::Graph::Aligner: a transform that lays its children out (IAligner). The layout runs in the logic pass, only
// when the node changed, its child count changed or an activation event arrives: every child's logic step reports
// its extent into the aligner's bounding volume, from which each child gets an offset. The input and output passes
// apply the stored offsets (and the snap to the grid); the logic pass does not, so a child's logic sees the
// aligner's own world transform. The aligner's volume holds the container box (outer) and the children's box.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_aligner.h"
#include "engine/graph/i_bounding_volume.h"
#include "engine/graph/transform.h"

#include <vector>

namespace Vesk::Graph
{
class Aligner : public Transform, public IAligner
{
public:
    // A child's place in the layout; an instance child's children have places of their own.
    struct ChildEntry
    {
        Math::Matrix<Float> offset;
        Bool isInstance = false;
        std::vector<ChildEntry> entries;
    };
    // A box under construction: corners and whether it holds anything.
    struct LayoutBox
    {
        Math::Vector<Float> minimum{0.0f, 0.0f, 0.0f, 1.0f};
        Math::Vector<Float> maximum{0.0f, 0.0f, 0.0f, 1.0f};
        Bool empty = true;
    };

    explicit Aligner(const IFactory* factory);
    ~Aligner() override;

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    VESK_INTERFACE_ACCESS_IS_THIS(ITransform, Transform);
    IBoundingVolume* GetBoundingVolume() override { return mVolume; }
    const IBoundingVolume* GetBoundingVolume() const override { return mVolume; }
    Bool SetPendingFlags(UInt32 flags) override;

    Bool SetProcessInstancesEnabled(Bool enabled) override;
    Bool IsProcessInstancesEnabled() const override { return mProcessInstances; }
    Bool SetAxis(SInt32 axis) override;
    SInt32 GetAxis() const override { return mAxis; }
    Bool SetOrder(SInt32 order) override;
    SInt32 GetOrder() const override { return mOrder; }
    Bool SetSpacing(Float spacing) override;
    Float GetSpacing() const override { return mSpacing; }
    Bool SetPadding(Float x, Float y, Float z) override;
    Bool SetPadding(const Math::Vector<Float>& padding) override;
    Bool SetPaddingX(Float x) override { return ChangeSetting(mPadding.x, x); }
    Bool SetPaddingY(Float y) override { return ChangeSetting(mPadding.y, y); }
    Bool SetPaddingZ(Float z) override { return ChangeSetting(mPadding.z, z); }
    const Math::Vector<Float>& GetPadding() const override { return mPadding; }
    Float GetPaddingX() const override { return mPadding.x; }
    Float GetPaddingY() const override { return mPadding.y; }
    Float GetPaddingZ() const override { return mPadding.z; }
    Bool SetContainerSize(Float x, Float y, Float z) override;
    Bool SetContainerSize(const Math::Vector<Float>& size) override;
    Bool SetContainerSizeX(Float x) override { return SetFixedSize(0, x); }
    Bool SetContainerSizeY(Float y) override { return SetFixedSize(1, y); }
    Bool SetContainerSizeZ(Float z) override { return SetFixedSize(2, z); }
    Bool SetMinContainerSize(Float x, Float y, Float z) override;
    Bool SetMinContainerSize(const Math::Vector<Float>& size) override;
    Bool SetMinContainerSizeX(Float x) override { return Mark(mMinimumSize.x = x); }
    Bool SetMinContainerSizeY(Float y) override { return Mark(mMinimumSize.y = y); }
    Bool SetMinContainerSizeZ(Float z) override { return Mark(mMinimumSize.z = z); }
    const Math::Vector<Float>& GetMinContainerSize() const override { return mMinimumSize; }
    Float GetMinContainerSizeX() const override { return mMinimumSize.x; }
    Float GetMinContainerSizeY() const override { return mMinimumSize.y; }
    Float GetMinContainerSizeZ() const override { return mMinimumSize.z; }
    Bool SetMaxContainerSize(Float x, Float y, Float z) override;
    Bool SetMaxContainerSize(const Math::Vector<Float>& size) override;
    Bool SetMaxContainerSizeX(Float x) override { return Mark(mMaximumSize.x = x); }
    Bool SetMaxContainerSizeY(Float y) override { return Mark(mMaximumSize.y = y); }
    Bool SetMaxContainerSizeZ(Float z) override { return Mark(mMaximumSize.z = z); }
    const Math::Vector<Float>& GetMaxContainerSize() const override { return mMaximumSize; }
    Float GetMaxContainerSizeX() const override { return mMaximumSize.x; }
    Float GetMaxContainerSizeY() const override { return mMaximumSize.y; }
    Float GetMaxContainerSizeZ() const override { return mMaximumSize.z; }
    Bool SetContainerAlignment(SInt32 x, SInt32 y, SInt32 z) override;
    Bool SetContainerAlignmentX(SInt32 x) override { return Mark(mContainerAlignment[0] = x); }
    Bool SetContainerAlignmentY(SInt32 y) override { return Mark(mContainerAlignment[1] = y); }
    Bool SetContainerAlignmentZ(SInt32 z) override { return Mark(mContainerAlignment[2] = z); }
    SInt32 GetContainerAlignmentX() const override { return mContainerAlignment[0]; }
    SInt32 GetContainerAlignmentY() const override { return mContainerAlignment[1]; }
    SInt32 GetContainerAlignmentZ() const override { return mContainerAlignment[2]; }
    Bool SetObjectAlignment(SInt32 x, SInt32 y, SInt32 z) override;
    Bool SetObjectAlignmentX(SInt32 x) override { return Mark(mObjectAlignment[0] = x); }
    Bool SetObjectAlignmentY(SInt32 y) override { return Mark(mObjectAlignment[1] = y); }
    Bool SetObjectAlignmentZ(SInt32 z) override { return Mark(mObjectAlignment[2] = z); }
    SInt32 GetObjectAlignmentX() const override { return mObjectAlignment[0]; }
    SInt32 GetObjectAlignmentY() const override { return mObjectAlignment[1]; }
    SInt32 GetObjectAlignmentZ() const override { return mObjectAlignment[2]; }
    Bool SetAlignmentUnit(Float x, Float y, Float z) override;
    Bool SetAlignmentUnitX(Float x) override;
    Bool SetAlignmentUnitY(Float y) override;
    Bool SetAlignmentUnitZ(Float z) override;
    Float GetAlignmentUnitX() const override { return mUnit.x; }
    Float GetAlignmentUnitY() const override { return mUnit.y; }
    Float GetAlignmentUnitZ() const override { return mUnit.z; }

    const std::vector<ChildEntry>& GetChildEntries() const { return mEntries; }

protected:
    UInt32 GetLogicControllerMask() const override { return Transform::GetLogicControllerMask() | 0xB; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;
    Bool ProcessLogicChildren(IProcessLogicTracker* tracker) override;
    Bool ProcessInputChildren(IProcessInputTracker* tracker) override;
    Bool ProcessOutputChildren(IProcessOutputTracker* tracker) override;

private:
    template <class T> Bool Mark(const T&)
    {
        MarkChanged(true);
        return true;
    }
    // Stores the value when it differs from the setting and marks the node changed then.
    template <class T> Bool ChangeSetting(T& setting, T value)
    {
        if (setting != value)
        {
            setting = value;
            MarkChanged(true);
        }
        return true;
    }
    Bool SetFixedSize(UInt32 axis, Float size);
    void UpdateSnap();
    Bool ProcessChildEntries(IProcessLogicTracker* tracker, const Array<INode*>& children,
                             std::vector<ChildEntry>& entries, LayoutBox& outer, LayoutBox& inner,
                             Math::Vector<Float>& cursor);
    Bool ProcessLogicAligned(IProcessLogicTracker* tracker, const Array<INode*>& children,
                             const std::vector<ChildEntry>& entries);
    template <class Tracker>
    Bool ProcessPlaced(Tracker* tracker, const Array<INode*>& children, const std::vector<ChildEntry>& entries,
                       Bool (INode::*step)(Tracker*));
    template <class Tracker> Bool ProcessPlacedChildren(Tracker* tracker, Bool (INode::*step)(Tracker*));
    void PlaceContainer(LayoutBox& outer, LayoutBox& inner);

    Bool mProcessInstances = true;
    SInt32 mAxis = 3;
    SInt32 mOrder = 0;
    SInt32 mObjectAlignment[3] = {0, 0, 0};
    SInt32 mContainerAlignment[3] = {2, 2, 2};
    Math::Vector<Float> mMinimumSize{-1.0f, -1.0f, -1.0f, 0.0f};
    Math::Vector<Float> mMaximumSize{-1.0f, -1.0f, -1.0f, 0.0f};
    Math::Vector<Float> mUnit{-1.0f, -1.0f, -1.0f, 0.0f};
    Math::Vector<Float> mPadding{0.0f, 0.0f, 0.0f, 0.0f};
    Float mSpacing = 0.0f;
    IBoundingVolume* mVolume = nullptr;
    Math::Matrix<Float> mSnapMatrix;
    std::vector<ChildEntry> mEntries;
    Bool mSnapActive = false;
};
} // namespace Vesk::Graph
