// Vesk::Graph::CubeGeometry: an axis-aligned box centred on the node's origin with its scale factor as edge lengths
// (1 x 1 x 1 by default), drawn with the material, parameters and textures bound at its slots. Each face has its own
// four vertices (position, normal, texture coordinate, colour) and two triangles facing outward.
//
// Every unscaled cube hands the same constant vertex table to its buffer; a scaled cube keeps one scaled copy,
// made on first need and refilled in the output pass after a scale change. The bounding volume takes the scale in
// force at Init.
#pragma once

#include "engine/graph/geometry_buffers.h"
#include "engine/graph/i_cube_geometry.h"
#include "engine/graph/transform.h"

#include <memory>

namespace Vesk::Graph
{
class CubeGeometry : public Transform, public ICubeGeometry
{
public:
    static constexpr UInt32 kNumberOfVertices = 24;
    static constexpr UInt32 kNumberOfIndices = 36;
    // Position 3, normal 3, texture coordinate 2, colour 4 floats.
    static constexpr UInt32 kFloatsPerVertex = 12;
    static constexpr UInt32 kVertexStride = kFloatsPerVertex * sizeof(Float);

    explicit CubeGeometry(const IFactory* factory);
    ~CubeGeometry() override;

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
    IBoundingVolume* GetBoundingVolume() override { return mVolume; }
    const IBoundingVolume* GetBoundingVolume() const override { return mVolume; }
    Bool FinishOutput(IFinishOutputTracker* tracker) override;

    Bool SetMaterialSlot(SInt32 slot) override;
    SInt32 GetMaterialSlot() const override { return mMaterialSlot; }
    Bool SetParametersSlot(SInt32 slot) override;
    SInt32 GetParametersSlot() const override { return mParametersSlot; }
    Bool SetTextureSlot(UInt32 unit, SInt32 slot) override;
    SInt32 GetTextureSlot(UInt32 unit) const override;
    // Refused while initialised.
    Bool SetBufferAccessMode(IEnums::BufferAccessMode mode) override;
    IEnums::BufferAccessMode GetBufferAccessMode() const override { return mAccessMode; }
    // Always triangles.
    Bool SetPrimitiveType(IEnums::PrimitiveType) override { return false; }
    IEnums::PrimitiveType GetPrimitiveType() const override { return IEnums::PrimitiveType::TRIANGLES; }
    Bool SetMaxNumberOfLightStages(UInt32 count) override;
    UInt32 GetMaxNumberOfLightStages() const override { return mMaxLightStages; }
    Bool SetViewCullingEnabled(Bool enabled) override;
    Bool IsViewCullingEnabled() const override { return mViewCulling; }
    // Reaches the buffers at the next Init.
    Bool SetDynamicBatchingAllowed(Bool allowed) override;
    Bool IsDynamicBatchingAllowed() const override { return mDynamicBatching; }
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
    UInt32 GetLogicControllerMask() const override { return Transform::GetLogicControllerMask() | 0x8; }
    UInt32 GetOutputControllerMask() const override { return Transform::GetOutputControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool SuspendSelf(IDeInitTracker* tracker) override;
    Bool ResumeSelf(IInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;
    Bool ProcessInputSelf(IProcessInputTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;

private:
    void ResetSettings();
    Bool ScaleChanged();

    SInt32 mMaterialSlot = 0;
    SInt32 mParametersSlot = 0;
    SInt32 mTextureSlots[kNumberOfTextureUnits] = {};
    Bool mViewCulling = true;
    Bool mDynamicBatching = true;
    IEnums::BufferAccessMode mAccessMode = IEnums::BufferAccessMode::DEFAULT;
    UInt32 mMaxLightStages = 1;
    Math::Vector<Float> mScale{1.0f, 1.0f, 1.0f, 0.0f};
    GeometryBuffers mBuffers;
    std::unique_ptr<Float[]> mScaledVertices;
    Bool mVertexDataChanged = false;
    Bool mBuffersToUpdate = true;
    IBoundingVolume* mVolume = nullptr;
    // The world matrix the renderer draws with, owned here so that its address holds for the frame.
    Math::Matrix<Float> mWorld;
};
} // namespace Vesk::Graph
