// Vesk::Video::Dx111::FixedProgram: a fixed-function program on a pipeline that has none. It records the
// fixed-function settings (material colour, vertex colour, lighting, two texture units) and, whenever a draw needs a
// program, names the variant it needs as a branch key; the renderer builds one shader program per key on demand and
// caches it (Renderer::GetFixedProgramBranch). The fixed program itself is never bound: its Enable fails, and the
// renderer binds the program that GetProgramInterface returns.
//
// Branch key: bit 0 material colour needed, bit 1 vertex colour, bit 2 lighting, bit 3 texture unit 0, bit 4 unit 1.
#pragma once

#include "engine/video/d3d11/dx111_program.h"

namespace Vesk::Video::Dx111
{
class FixedProgram final : public Program, public IFixedTechnique
{
public:
    explicit FixedProgram(IRenderer* renderer) : Program(renderer) {}

    // Record "Vesk::Video::Dx111::FixedProgram", base "Vesk::Video::Dx111::Program".
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    IObject* GetObjectInterface() override { return this; }
    const IObject* GetObjectInterface() const override { return this; }

    // ---- IProgram
    Bool Enable() override { return false; }
    Bool Disable() override { return false; }
    Bool IsFixed() const override { return true; }
    // The renderer's branch program for the key these settings and constants need; null when there is none.
    IProgram* GetProgramInterface(IConstants* constants) override;
    Bool HasTextureSlot(UInt32 unit) const override;
    SInt32 GetTextureIndex(UInt32 unit) const override;
    UInt32 GetNumberOfTextures() const override;
    IEnums::TextureSemantic GetTextureSemantic(UInt32 index, UInt32 channel) const override;
    SInt32 GetTextureSlot(UInt32 index) const override;
    UInt32 GetNumberOfTextureUnits() const override;
    UInt32 GetNumberOfLights() const override;
    UInt32 GetNumberOfBones() const override { return mBoneUnits; }
    SInt32 GetLightUnitIndex(UInt32) const override { return -1; }

    // ---- IFixedTechnique: setters store the value; the branch is chosen per draw.
    Bool SetTextureEnabled(UInt32 unit, Bool enabled) override;
    Bool IsTextureEnabled(UInt32 unit) const override;
    Bool SetMaterialColorEnabled(Bool enabled) override;
    Bool IsMaterialColorEnabled() const override { return mColoring; }
    Bool SetVertexColorEnabled(Bool enabled) override;
    Bool IsVertexColorEnabled() const override { return mVertexColoring; }
    Bool SetLightingEnabled(Bool enabled) override;
    Bool IsLightingEnabled() const override { return mLighting; }
    Bool SetLightModel(IEnums::LightModel model) override;
    IEnums::LightModel GetLightModel() const override { return mLightModel; }

    // The branch key for the constants set.
    UInt32 GetBranchKey(IConstants* constants) const;

private:
    Bool mColoring = false;
    Bool mVertexColoring = false;
    Bool mLighting = false;
    IEnums::LightModel mLightModel = IEnums::LightModel::ONE_SIDED;
    Bool mTextureUnitEnabled[2] = {false, false};
};
} // namespace Vesk::Video::Dx111
