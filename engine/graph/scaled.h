// Vesk::Graph::Scaled<Base>: a node class with a scale for its subtree (Scale over Node, ScaleTransform over
// Transform, the scaling references). After the base's Self step it pushes the scale matrix and factor, after the
// base's Children step it pops them; a scale of exactly 1 pushes nothing. Every IScale setter recomputes the scale
// and marks the node changed. The concrete class maps its attribute ids onto DeserializeScaleAttribute.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/i_scale.h"
#include "engine/graph/node.h"
#include "engine/graph/process_bracket.h"
#include "engine/graph/scale_part.h"
#include "engine/graph/tracker_result.h"

namespace Vesk::Graph
{
template <class Base> class Scaled : public ProcessBracket<Base, Scaled<Base>>, public IScale
{
    using Bracket = ProcessBracket<Base, Scaled<Base>>;
    friend Bracket;

public:
    using Bracket::Bracket;

    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);

    Bool SetScaleFactor(Float factor) override
    {
        return ChangeScale(Math::Vector<Float>(factor, factor, factor, 0.0f));
    }
    Bool SetScaleFactor(Float x, Float y, Float z) override { return ChangeScale(Math::Vector<Float>(x, y, z, 0.0f)); }
    Bool SetScaleFactor(const Math::Vector<Float>& factor) override { return ChangeScale(factor); }
    Bool SetScaleFactorX(Float x) override
    {
        return ChangeScale(Math::Vector<Float>(x, mScale.mFactor.y, mScale.mFactor.z, mScale.mFactor.w));
    }
    Bool SetScaleFactorY(Float y) override
    {
        return ChangeScale(Math::Vector<Float>(mScale.mFactor.x, y, mScale.mFactor.z, mScale.mFactor.w));
    }
    Bool SetScaleFactorZ(Float z) override
    {
        return ChangeScale(Math::Vector<Float>(mScale.mFactor.x, mScale.mFactor.y, z, mScale.mFactor.w));
    }
    const Math::Vector<Float>& GetScaleFactor() const override { return mScale.mFactor; }
    Float GetScaleFactorX() const override { return mScale.mFactor.x; }
    Float GetScaleFactorY() const override { return mScale.mFactor.y; }
    Float GetScaleFactorZ() const override { return mScale.mFactor.z; }
    Bool SetInverted(Bool inverted) override
    {
        mScale.mInverted = inverted;
        UpdateScale();
        return true;
    }
    Bool IsInverted() const override { return mScale.mInverted; }

    const ScalePart& GetScalePart() const { return mScale; }

protected:
    void ResetScaleFields() { mScale.Reset(); }
    Bool DeserializeScaleAttribute(UInt32 attribute, IDeserializeAttributeTracker* tracker)
    {
        return mScale.Deserialize(attribute, tracker);
    }
    void UpdateScale()
    {
        mScale.Update();
        this->MarkChanged(true);
    }

    Bool InitSelf(IInitTracker* tracker) override
    {
        if (!VESK_GRAPH_CHECK_BASE_INIT(Base::InitSelf(tracker), tracker->GetTracker()))
        {
            return false;
        }
        UpdateScale();
        return true;
    }

private:
    Bool ChangeScale(const Math::Vector<Float>& factor)
    {
        mScale.mFactor = factor;
        UpdateScale();
        return true;
    }
    void EnterSubtree(IProcessTracker* tracker) { mScale.Push(tracker); }
    void LeaveSubtree(IProcessTracker* tracker) { mScale.Pop(tracker); }

    ScalePart mScale;
};
} // namespace Vesk::Graph
