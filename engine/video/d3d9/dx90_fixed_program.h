// Vesk::Video::Dx90::FixedProgram: drawing without shaders. From five settings (material colour, vertex colour,
// lighting, texture units 0 and 1) and the State's current camera, constants, lights and model transform it sets
// the fixed-function pipeline: world, view and projection transforms, device light 0, the material and two texture
// stages. Per draw item only what changed since the previous item of the same frame is applied again; the texture
// stages follow the settings at every Enable.
#pragma once

#include "engine/base/matrix.h"
#include "engine/video/core/fixed_technique_program.h"
#include "engine/video/d3d9/dx90_program.h"

namespace Vesk::Video
{
class ILight;
} // namespace Vesk::Video

namespace Vesk::Video::Dx90
{
class FixedProgram final : public FixedTechniqueProgram<Program>
{
public:
    explicit FixedProgram(IRenderer* renderer) : FixedTechniqueProgram(renderer) {}

    // Record "Vesk::Video::Dx90::FixedProgram", base "Vesk::Video::Dx90::Program".
    VESK_VIDEO_CLASS_RECORD

    Bool Enable() override;
    // Leaves the State's current program when it is this one; false otherwise.
    Bool Disable() override;
    Bool Deactivate() override { return true; }
    Bool UsesAttributeItem(IEnums::AttributeItem item) const override;
    Bool SetNumberOfTextureUnits(UInt32) override { return true; }
    UInt32 GetNumberOfTextureUnits() const override { return 2; }
    Bool SetNumberOfLights(UInt32) override { return true; }
    UInt32 GetNumberOfLights() const override { return 2; }
    Bool SetNumberOfBones(UInt32) override { return true; }
    UInt32 GetNumberOfBones() const override { return 0; }

    // False for a unit other than 0 and 1.
    Bool SetTextureEnabled(UInt32 unit, Bool enabled) override;

    // MODEL_MATRIX becomes the device's world transform; any other item answers false.
    Bool SetTransformMatrix(IEnums::UniformItem item, const Math::Matrix<Float>& matrix);

private:
    void ApplyPipelineStates();
    void ApplyTextureStages();

    const Math::Matrix<Float>* mCachedTransform = nullptr;
    IConstants* mCachedConstants = nullptr;
    ILight* mCachedLights[4] = {};
    UInt32 mEnabledFrame = 0;
};
} // namespace Vesk::Video::Dx90
