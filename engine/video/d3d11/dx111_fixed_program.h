// Vesk::Video::Dx111::FixedProgram: a fixed-function program on a pipeline that has none. It records the
// fixed-function settings (material colour, vertex colour, lighting, two texture units) and, whenever a draw needs a
// program, names the variant it needs as a branch key; the renderer builds one shader program per key on demand and
// caches it (Renderer::GetFixedProgramBranch). The fixed program itself is never bound: its Enable fails, and the
// renderer binds the program that GetProgramInterface returns.
//
// Branch key: bit 0 material colour needed, bit 1 vertex colour, bit 2 lighting, bit 3 texture unit 0, bit 4 unit 1.
#pragma once

#include "engine/video/core/fixed_technique_program.h"
#include "engine/video/d3d11/dx111_program.h"

namespace Vesk::Video::Dx111
{
class FixedProgram final : public FixedTechniqueProgram<Program>
{
public:
    explicit FixedProgram(IRenderer* renderer) : FixedTechniqueProgram(renderer) {}

    // Record "Vesk::Video::Dx111::FixedProgram", base "Vesk::Video::Dx111::Program".
    VESK_VIDEO_CLASS_RECORD

    // ---- IProgram
    Bool Enable() override { return false; }
    Bool Disable() override { return false; }
    // The renderer's branch program for the key these settings and constants need; null when there is none.
    IProgram* GetProgramInterface(IConstants* constants) override;
    UInt32 GetNumberOfTextureUnits() const override;
    UInt32 GetNumberOfLights() const override;
    UInt32 GetNumberOfBones() const override { return mBoneUnits; }

    // The branch key for the constants set.
    UInt32 GetBranchKey(IConstants* constants) const;
};
} // namespace Vesk::Video::Dx111
