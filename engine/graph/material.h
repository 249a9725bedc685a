// Vesk::Graph::Material: the node of a material: the program it draws with and the fixed render states (faces,
// colour, depth and stencil buffers, blending, clears, sorting, depth offsets, light stages), and where the drawing
// takes its camera, layer, parameters and textures from. At Init it creates one video material, hands it every
// setting and initialises it. A material with children makes itself the current material of its slot while they are
// processed.
//
// The depth and stencil write masks are read by name ("NONE", "ALL", "UNDEFINED") or as a number, so that their
// defaults 1 and 255 can be written back.
//
// Ownership: the node owns its video material; the program's video object stays the program node's.
#pragma once

#include "engine/base/color.h"
#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/graph/i_material.h"
#include "engine/graph/i_program.h"
#include "engine/graph/node.h"
#include "engine/graph/node_target.h"

namespace Vesk::Video
{
class IObject;
}

namespace Vesk::Graph
{
class Material : public Node, public IMaterial
{
public:
    static constexpr SInt32 kMaxSlot = 255;
    // A layer offset moves draws up by as many layers as a layer state can choose (256); the renderer makes every
    // layer up to the one drawn to, so a larger offset from a description is refused.
    static constexpr SInt32 kMaxLayerOffset = 255;

    explicit Material(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);

    UInt32 GetNumberOfDetailLevels() const override { return 1; }
    UInt32 GetNumberOfMaterialObjects(UInt32 detailLevel) const override { return detailLevel == 0 ? 1 : 0; }
    Video::IMaterial* GetMaterialObject(UInt32 index) const override;
    SInt32 GetCameraSlot(UInt32 index) const override { return index == 0 ? mCameraSlot : -1; }
    SInt32 GetLayerOffset(UInt32 index) const override { return index == 0 ? mLayerOffset : 0; }
    SInt32 GetParametersStage(UInt32 index) const override { return index == 0 ? mParametersStage : -1; }
    SInt32 GetTextureStage(UInt32 index, UInt32 unit) const override;
    SInt32 GetLightStageUnit(UInt32 index) const override { return index == 0 ? mLightStageUnit : -1; }
    Bool IsLightMaskEnabled(UInt32 index) const override { return index == 0 && mLightMaskEnabled; }
    UInt32 GetMinNumberOfLightStages(UInt32 index) const override { return index == 0 ? mMinLightStages : 0; }
    UInt32 GetMaxNumberOfLightStages(UInt32 index) const override { return index == 0 ? mMaxLightStages : 0; }
    UInt32 ClampNumberOfLightStages(UInt32 index, UInt32 count) const override;
    IGenericNodeTarget<IMaterial>* GetMaterialNodeTarget() override { return nullptr; }
    const IGenericNodeTarget<IMaterial>* GetMaterialNodeTarget() const override { return nullptr; }

    IGenericNodeTarget<IProgram>* GetProgramNodeTarget() { return &mProgram; }
    // Takes every setting of source, its program references among them, but its identifier: a material made at run
    // time as the twin of one read from a graph. Refused while initialised.
    Bool CopySettingsFrom(const Material& source);
    // Refused while initialised.
    Bool SetVisibleFaces(IEnums::PolygonFaces faces);
    IEnums::PolygonFaces GetVisibleFaces() const { return mVisibleFaces; }
    SInt32 GetSlot() const { return mSlot; }
    IEnums::ColorBufferMask GetColorBufferMask() const { return mColorBufferMask; }
    UInt32 GetDepthBufferMask() const { return mDepthBufferMask; }
    UInt32 GetStencilBufferMask() const { return mStencilBufferMask; }
    IEnums::BlendMode GetBlendMode() const { return mBlendMode; }
    IEnums::DepthBufferMode GetDepthBufferMode() const { return mDepthBufferMode; }
    const Color& GetColorClearValue() const { return mColorClearValue; }
    // The sort mode handed to the video material: the attribute's when it names one, else by material for a
    // material that writes depth and by depth for one that does not.
    IEnums::ObjectSortMode GetEffectiveObjectSortMode() const;

protected:
    UInt32 GetOutputControllerMask() const override;
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;
    Bool ProcessOutputChildren(IProcessOutputTracker* tracker) override;

private:
    void SetDefaults();
    void PassSettings() const;

    NodeTarget<IProgram, 1> mProgram;
    IEnums::PolygonFaces mVisibleFaces{};
    IEnums::ColorBufferMode mColorBufferMode{};
    IEnums::ColorBufferMask mColorBufferMask{};
    IEnums::DepthBufferMode mDepthBufferMode{};
    UInt32 mDepthBufferMask = 1;
    IEnums::DepthTestFunction mDepthTestFunction{};
    IEnums::StencilBufferMode mStencilBufferMode{};
    UInt32 mStencilBufferMask = 255;
    // Front, back.
    IEnums::StencilTestFunction mStencilTestFunctions[2]{};
    UInt32 mStencilReferenceValues[2]{};
    UInt32 mStencilTestMasks[2]{};
    IEnums::StencilBufferAction mFailedStencilActions[2]{};
    IEnums::StencilBufferAction mFailedDepthActions[2]{};
    IEnums::StencilBufferAction mPassedDepthActions[2]{};
    IEnums::BlendMode mBlendMode{};
    // Source colour, source alpha, destination colour, destination alpha.
    IEnums::BlendFunction mBlendFunctions[4]{};
    // Colour, alpha.
    IEnums::BlendEquation mBlendEquations[2]{};
    Bool mClearColorBuffer = false;
    Bool mClearDepthBuffer = false;
    Bool mClearStencilBuffer = false;
    Color mColorClearValue{0.0f, 0.0f, 0.0f, 1.0f};
    Float mDepthClearValue = 1.0f;
    UInt32 mStencilClearValue = 0;
    IEnums::ObjectSortMode mObjectSortMode{};
    SInt32 mSortOrder = 0;
    Float mVariableDepthOffset = 0.0f;
    Float mConstantDepthOffset = 0.0f;
    SInt32 mLightStageUnit = -1;
    Bool mLightMaskEnabled = false;
    UInt32 mMinLightStages = 1;
    UInt32 mMaxLightStages = 1;
    SInt32 mCameraSlot = 0;
    SInt32 mLayerOffset = 0;
    SInt32 mParametersStage = 0;
    SInt32 mTextureStages[kNumberOfTextureStages]{};
    SInt32 mSlot = 0;
    Video::IObject* mVideoObject = nullptr;
    Video::IMaterial* mVideoMaterial = nullptr;
    IMaterial* mSavedMaterial = nullptr;
};
} // namespace Vesk::Graph
