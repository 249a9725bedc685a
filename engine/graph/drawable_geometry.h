// The drawable and scalable operations of the geometry classes, written once on the node's drawable settings and
// scale factor: Vesk::Graph::DrawableGeometry<I> implements IDrawable of the interface I (fixed triangles, access mode
// refused while initialised, no CPU skinning; a class overrides what it does otherwise), and ScalableGeometry<I> adds
// IScalable, whose setters store without comparing and have the vertex data refreshed in the next drawn frame.
#pragma once

#include "engine/graph/geometry_node.h"

namespace Vesk::Graph
{
template <class I> class DrawableGeometry : public GeometryNode, public I
{
public:
    Bool SetMaterialSlot(SInt32 slot) override { return mDrawable.SetMaterialSlot(slot); }
    SInt32 GetMaterialSlot() const override { return mDrawable.mMaterialSlot; }
    Bool SetParametersSlot(SInt32 slot) override { return mDrawable.SetParametersSlot(slot); }
    SInt32 GetParametersSlot() const override { return mDrawable.mParametersSlot; }
    Bool SetTextureSlot(UInt32 unit, SInt32 slot) override { return mDrawable.SetTextureSlot(unit, slot); }
    SInt32 GetTextureSlot(UInt32 unit) const override { return mDrawable.GetTextureSlot(unit); }
    Bool SetBufferAccessMode(IEnums::BufferAccessMode mode) override { return SetAccessMode(mode); }
    IEnums::BufferAccessMode GetBufferAccessMode() const override { return mDrawable.mAccessMode; }
    Bool SetPrimitiveType(IEnums::PrimitiveType) override { return false; }
    IEnums::PrimitiveType GetPrimitiveType() const override { return IEnums::PrimitiveType::TRIANGLES; }
    Bool SetMaxNumberOfLightStages(UInt32 count) override
    {
        mDrawable.mMaxLightStages = count;
        return true;
    }
    UInt32 GetMaxNumberOfLightStages() const override { return mDrawable.mMaxLightStages; }
    Bool SetViewCullingEnabled(Bool enabled) override
    {
        mDrawable.mViewCulling = enabled;
        return true;
    }
    Bool IsViewCullingEnabled() const override { return mDrawable.mViewCulling; }
    // Reaches the buffers at the next Init.
    Bool SetDynamicBatchingAllowed(Bool allowed) override
    {
        mDrawable.mDynamicBatching = allowed;
        return true;
    }
    Bool IsDynamicBatchingAllowed() const override { return mDrawable.mDynamicBatching; }
    Bool SetCpuSkinningEnabled(Bool) override { return false; }
    Bool IsCpuSkinningEnabled() const override { return false; }

protected:
    using GeometryNode::GeometryNode;
};

template <class I> class ScalableGeometry : public DrawableGeometry<I>
{
public:
    Bool SetScaleFactor(Float factor) override { return Scale(Math::Vector<Float>(factor, factor, factor, 0.0f)); }
    Bool SetScaleFactor(Float x, Float y, Float z) override { return Scale(Math::Vector<Float>(x, y, z, 0.0f)); }
    Bool SetScaleFactor(const Math::Vector<Float>& factor) override { return Scale(factor); }
    Bool SetScaleFactorX(Float x) override { return Scale(Math::Vector<Float>(x, mScale.y, mScale.z, mScale.w)); }
    Bool SetScaleFactorY(Float y) override { return Scale(Math::Vector<Float>(mScale.x, y, mScale.z, mScale.w)); }
    Bool SetScaleFactorZ(Float z) override { return Scale(Math::Vector<Float>(mScale.x, mScale.y, z, mScale.w)); }
    const Math::Vector<Float>& GetScaleFactor() const override { return mScale; }
    Float GetScaleFactorX() const override { return mScale.x; }
    Float GetScaleFactorY() const override { return mScale.y; }
    Float GetScaleFactorZ() const override { return mScale.z; }

protected:
    using DrawableGeometry<I>::DrawableGeometry;

    Math::Vector<Float> mScale{1.0f, 1.0f, 1.0f, 0.0f};

    // Called by every scale setter once the new factor is stored, for what must follow it at once.
    virtual void ScaleFactorChanged() {}

private:
    Bool Scale(const Math::Vector<Float>& factor)
    {
        mScale = factor;
        ScaleFactorChanged();
        return this->MarkVerticesChanged();
    }
};
} // namespace Vesk::Graph
