// Vesk::Video::Dx111::Shader and ShaderProgram. A shader carries the compiled bytecode of one stage (a view of the
// caller's bytes) with the base shader's descriptions of its constant buffers, vertex inputs and textures. The
// program joins one vertex and one fragment shader: on the render thread it makes the Direct3D vertex and pixel
// shaders, fills the program base's tables from the descriptions (constant buffers per stage under the renderer's
// name ids of their names and aliases; vertex inputs with their semantic; texture units of both stages), hands the
// vertex bytecode to the renderer for its input layouts, and derives the texture, light and bone units it uses.
// Binding at draw time is the program base's Enable.
#pragma once

#include "engine/base/array.h"
#include "engine/base/map.h"
#include "engine/video/core/binary_shader.h"
#include "engine/video/core/shader_list_program.h"
#include "engine/video/d3d11/dx111_program.h"

namespace Vesk::Video::Dx111
{
class Shader final : public BinaryShader
{
public:
    explicit Shader(IRenderer* renderer) : BinaryShader(renderer) {}

    // Record "Vesk::Video::Dx111::Shader", base "Vesk::Video::Shader".
    VESK_VIDEO_CLASS_RECORD
};

class ShaderProgram final : public ShaderListProgram<Program>
{
public:
    explicit ShaderProgram(IRenderer* renderer) : ShaderListProgram(renderer) {}
    ~ShaderProgram() override;

    // Record "Vesk::Video::Dx111::ShaderProgram", base "Vesk::Video::Dx111::Program".
    VESK_VIDEO_CLASS_RECORD

    // ---- IShaderTechnique (before Init)
    // False once initialised.
    // Uniforms and attributes come from the shaders' descriptions only: the tables are not used.
    Bool AddUniformNameTable(const Char* const*, UInt32) override { return true; }
    Bool AddAttributeNameTable(const Char* const*, UInt32) override { return true; }
    Bool RemoveUniformNameTable() override { return true; }
    Bool RemoveAttributeNameTable() override { return true; }

    // ---- IProgram
    Bool IsFixed() const override { return false; }
    IProgram* GetProgramInterface(IConstants*) override { return this; }
    // Textures: the fragment stage's texture units.
    Bool HasTextureSlot(UInt32 unit) const override { return GetTextureIndex(unit) >= 0; }
    SInt32 GetTextureIndex(UInt32 unit) const override;
    UInt32 GetNumberOfTextures() const override { return static_cast<UInt32>(mTextureUnitsOfStage[1].GetCount()); }
    IEnums::TextureSemantic GetTextureSemantic(UInt32, UInt32) const override
    {
        return IEnums::TextureSemantic::UNKNOWN;
    }
    SInt32 GetTextureSlot(UInt32 index) const override;
    UInt32 GetNumberOfTextureUnits() const override { return mTextureUnits; }
    UInt32 GetNumberOfLights() const override { return mLightUnits; }
    UInt32 GetNumberOfBones() const override { return mBoneUnits; }
    SInt32 GetLightUnitIndex(UInt32) const override { return -1; }

private:
    // Builds the Direct3D shaders and the tables; false with a message when a stage is missing, has no code or the
    // device refuses it.
    Bool CreateNativeProgram() override;
    Bool DestroyNativeProgram() override;
    Bool CreateProgramObject();
    void ParseConstantBuffers(const IShader& shader, UInt32 stage);
    void ParseAttributes(const IShader& shader);
    void ParseTextures(const IShader& shader, UInt32 stage);
    void UpdateUnitCounts();

    // Per stage (0 vertex, 1 fragment): the texture units in the order declared, and unit -> index.
    Array<SInt32> mTextureUnitsOfStage[2];
    Map<SInt32, SInt32> mTextureIndices[2];
};
} // namespace Vesk::Video::Dx111
