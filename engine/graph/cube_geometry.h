// Vesk::Graph::CubeGeometry: an axis-aligned box centred on the node's origin with its scale factor as edge lengths
// (1 x 1 x 1 by default), drawn with the material, parameters and textures bound at its slots. Each face has its own
// four vertices (position, normal, texture coordinate, colour) and two triangles facing outward.
//
// Every unscaled cube hands the same constant vertex table to its buffer; a scaled cube keeps one scaled copy,
// made on first need and refilled in the output pass after a scale change. The bounding volume takes the scale in
// force at Init.
#pragma once

#include "engine/graph/geometry_node.h"
#include "engine/graph/i_cube_geometry.h"

#include <memory>

namespace Vesk::Graph
{
class CubeGeometry : public GeometryNode, public ICubeGeometry
{
public:
    static constexpr UInt32 kNumberOfVertices = 24;
    static constexpr UInt32 kNumberOfIndices = 36;
    // Position 3, normal 3, texture coordinate 2, colour 4 floats.
    static constexpr UInt32 kFloatsPerVertex = 12;
    static constexpr UInt32 kVertexStride = kFloatsPerVertex * sizeof(Float);

    explicit CubeGeometry(const IFactory* factory);

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);
    // The constant tables of the unit cube.
    static const Float* GetUnitVertexData();
    static const UInt16* GetIndexData();

    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override;
    INode* GetNodeInterface() override { return this; }
    const INode* GetNodeInterface() const override { return this; }
    ITransform* GetTransformInterface() override { return this; }
    const ITransform* GetTransformInterface() const override { return this; }

    Bool SetMaterialSlot(SInt32 slot) override { return mDrawable.SetMaterialSlot(slot); }
    SInt32 GetMaterialSlot() const override { return mDrawable.mMaterialSlot; }
    Bool SetParametersSlot(SInt32 slot) override { return mDrawable.SetParametersSlot(slot); }
    SInt32 GetParametersSlot() const override { return mDrawable.mParametersSlot; }
    Bool SetTextureSlot(UInt32 unit, SInt32 slot) override { return mDrawable.SetTextureSlot(unit, slot); }
    SInt32 GetTextureSlot(UInt32 unit) const override { return mDrawable.GetTextureSlot(unit); }
    // Refused while initialised.
    Bool SetBufferAccessMode(IEnums::BufferAccessMode mode) override { return SetAccessMode(mode); }
    IEnums::BufferAccessMode GetBufferAccessMode() const override { return mDrawable.mAccessMode; }
    // Always triangles.
    Bool SetPrimitiveType(IEnums::PrimitiveType) override { return false; }
    IEnums::PrimitiveType GetPrimitiveType() const override { return IEnums::PrimitiveType::TRIANGLES; }
    Bool SetMaxNumberOfLightStages(UInt32 count) override;
    UInt32 GetMaxNumberOfLightStages() const override { return mDrawable.mMaxLightStages; }
    Bool SetViewCullingEnabled(Bool enabled) override;
    Bool IsViewCullingEnabled() const override { return mDrawable.mViewCulling; }
    // Reaches the buffers at the next Init.
    Bool SetDynamicBatchingAllowed(Bool allowed) override;
    Bool IsDynamicBatchingAllowed() const override { return mDrawable.mDynamicBatching; }
    Bool SetCpuSkinningEnabled(Bool) override { return false; }
    Bool IsCpuSkinningEnabled() const override { return false; }

    Bool SetScaleFactor(Float factor) override;
    Bool SetScaleFactor(Float x, Float y, Float z) override;
    Bool SetScaleFactor(const Math::Vector<Float>& factor) override;
    Bool SetScaleFactorX(Float x) override;
    Bool SetScaleFactorY(Float y) override;
    Bool SetScaleFactorZ(Float z) override;
    const Math::Vector<Float>& GetScaleFactor() const override { return mScale; }
    Float GetScaleFactorX() const override { return mScale.x; }
    Float GetScaleFactorY() const override { return mScale.y; }
    Float GetScaleFactorZ() const override { return mScale.z; }

    // The vertex table for the current scale: the constant table at exactly (1, 1, 1), else the scaled copy.
    virtual const Float* GetVertexData();

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    void RefreshVertexData() override;

private:
    void ResetSettings();

    Math::Vector<Float> mScale{1.0f, 1.0f, 1.0f, 0.0f};
    std::unique_ptr<Float[]> mScaledVertices;
};
} // namespace Vesk::Graph
