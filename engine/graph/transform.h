// Vesk::Graph::Transform: the node that places its subtree in space. It holds a local matrix and a depth order and,
// in each logic, input and output pass, pushes both onto the pass tracker before its children run and pops them
// after; the tracker forms world transforms from the pushed matrices on demand. A Transform whose matrix was never
// touched (still exactly the identity) and whose depth order is 0 pushes nothing.
//
// The matrix is the one truth: the rotation fields (Euler angles with their order, axis and angle) are inputs from
// which InitSelf and the rotation setters build its 3x3 part. Most placed nodes derive from Transform; they call
// its steps first in theirs and use ResetTransformFields and MarkTransformChanged.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/i_transform.h"
#include "engine/graph/node.h"

namespace Vesk::Graph
{
class Transform : public Node, public ITransform
{
public:
    // Bits of the transform state.
    static constexpr UInt32 kStateChanged = 0x1;
    // The matrix need not be pushed.
    static constexpr UInt32 kStateUntouched = 0x2;

    explicit Transform(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);

    Bool SetDepthOrder(SInt32 depthOrder) override;
    SInt32 GetDepthOrder() const override { return mDepthOrder; }
    Bool SetTransform(const Math::Matrix<Float>& transform) override;
    Math::Matrix<Float>& GetTransform() override;
    const Math::Matrix<Float>& GetTransform() const override { return mMatrix; }
    Bool SetPosition(Float x, Float y, Float z) override;
    Bool SetPosition(const Math::Vector<Float>& position) override;
    Bool SetPositionX(Float x) override;
    Bool SetPositionY(Float y) override;
    Bool SetPositionZ(Float z) override;
    const Math::Vector<Float>& GetPosition() const override;
    Float GetPositionX() const override { return mMatrix.Get(0, 3); }
    Float GetPositionY() const override { return mMatrix.Get(1, 3); }
    Float GetPositionZ() const override { return mMatrix.Get(2, 3); }
    Bool SetRotation(Float x, Float y, Float z) override;
    Bool SetRotation(Float qw, Float qx, Float qy, Float qz) override;
    Bool SetRotation(const Math::Vector<Float>& axis, Float angle) override;
    Bool SetRotationOrder(SInt32 order) override;
    Bool SetRotation(Float x, Float y, Float z, SInt32 order) override;
    Bool SetRotationX(Float x) override;
    Bool SetRotationY(Float y) override;
    Bool SetRotationZ(Float z) override;
    SInt32 GetRotationOrder() const override { return mRotationOrder; }
    const Math::Vector<Float>& GetRotation() const override { return mAngles; }
    Float GetRotationX() const override { return mAngles.x; }
    Float GetRotationY() const override { return mAngles.y; }
    Float GetRotationZ() const override { return mAngles.z; }

    UInt32 GetTransformState() const { return mTransformState; }
    Bool IsUntouched() const { return (mTransformState & kStateUntouched) != 0; }
    // Subclasses that consume a new matrix (physics bodies) clear the changed bit.
    void ClearTransformChanged() { mTransformState &= ~kStateChanged; }

protected:
    // Every field except the transform state to its default, for the subclasses' own ResetToDefaults.
    void ResetTransformFields();
    // Clears the untouched bit, sets the changed bit and marks the node and its ancestors changed.
    void MarkTransformChanged();
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    // The process steps are written here so that the passes (for a class that states them with
    // VESK_GRAPH_PLAIN_STEPS) and the subclasses that wrap them inline them. The compiler would leave the Children
    // steps out of line, as one more call per node, since they lead back into the pass.
    VESK_GRAPH_PLAIN_STEPS(Transform)
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override
    {
        PushTransformState(tracker);
        return true;
    }
    [[gnu::always_inline]] Bool ProcessLogicChildren(IProcessLogicTracker* tracker) override
    {
        if (!Node::ProcessLogicChildren(tracker))
        {
            return false;
        }
        PopTransformState(tracker);
        return true;
    }
    Bool ProcessInputSelf(IProcessInputTracker* tracker) override
    {
        PushTransformState(tracker);
        return true;
    }
    [[gnu::always_inline]] Bool ProcessInputChildren(IProcessInputTracker* tracker) override
    {
        if (!Node::ProcessInputChildren(tracker))
        {
            return false;
        }
        PopTransformState(tracker);
        return true;
    }
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override
    {
        PushTransformState(tracker);
        return true;
    }
    [[gnu::always_inline]] Bool ProcessOutputChildren(IProcessOutputTracker* tracker) override
    {
        if (!Node::ProcessOutputChildren(tracker))
        {
            return false;
        }
        PopTransformState(tracker);
        return true;
    }

    // The pushes of the Self steps and the pops of the Children steps, for subclasses that replace those steps.
    // The matrix is pushed last, so that a subclass that asks for its world transform right after the push asks
    // with the stack's top still in registers.
    void PushTransformState(IProcessTracker* tracker) const
    {
        if (mDepthOrder != 0)
        {
            tracker->AddDepthOrder(mDepthOrder);
        }
        if (!IsUntouched())
        {
            tracker->PushLocalTransform(mMatrix);
        }
    }
    void PopTransformState(IProcessTracker* tracker) const
    {
        if (mDepthOrder != 0)
        {
            tracker->PopDepthOrder();
        }
        if (!IsUntouched())
        {
            tracker->PopTransform();
        }
    }

    // The 3x3 part of the matrix as a rotation about the axis, used as given (a unit vector).
    static void SetAxisRotation(Math::Matrix<Float>& matrix, const Math::Vector<Float>& axis, Float angle);

private:
    template <class Steps> friend struct PassSteps;

    Bool ChangePositionComponent(UInt32 row, Float value);

    // What a pass reads (state, depth order, matrix) comes first, in the two cache lines that follow the node's
    // first (a parent's children loop asks for those two lines by address: Node::PrefetchTransformLines), so that
    // a pass reads three lines in a row; the fields a pass leaves alone follow.
    UInt32 mTransformState = kStateUntouched;
    SInt32 mDepthOrder = 0;
    Math::Matrix<Float> mMatrix;
    Math::Vector<Float> mAngles{0.0f, 0.0f, 0.0f, 0.0f};
    SInt32 mRotationOrder = 0;
    Math::Vector<Float> mAxis{0.0f, 0.0f, 1.0f, 0.0f};
    Float mAngle;
    // The translation column as GetPosition hands it out.
    mutable Math::Vector<Float> mPosition{0.0f, 0.0f, 0.0f, 1.0f};
};
} // namespace Vesk::Graph
