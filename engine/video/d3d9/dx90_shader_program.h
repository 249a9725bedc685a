// Vesk::Video::Dx90::Shader and ShaderProgram. A shader carries the compiled bytecode of one stage (a view of the
// caller's bytes) with the base shader's descriptions of its uniforms and textures. The program makes a vertex and a
// pixel shader of the two stages, maps every described uniform to its constant register per stage (predefined
// uniforms by item, every uniform by the renderer's name id of its names), records the fragment samplers, and on
// Enable binds the shaders and feeds the viewport, model, camera, constants, lights and bones to the registers.
//
// Per draw item only what changed since the previous item of the same frame is applied again; every setter uploads
// at once, without comparing with the last value.
#pragma once

#include "engine/base/array.h"
#include "engine/base/data.h"
#include "engine/base/map.h"
#include "engine/base/matrix.h"
#include "engine/video/core/binary_shader.h"
#include "engine/video/core/shader_list_program.h"
#include "engine/video/d3d9/dx90_program.h"

#include <vector>

class IDirect3DVertexShader9;
class IDirect3DPixelShader9;

namespace Vesk::Video
{
class IBone;
class ILight;
} // namespace Vesk::Video

namespace Vesk::Video::Dx90
{
class Shader final : public BinaryShader
{
public:
    explicit Shader(IRenderer* renderer) : BinaryShader(renderer) {}

    // Record "Vesk::Video::Dx90::Shader", base "Vesk::Video::Shader".
    VESK_VIDEO_CLASS_RECORD
};

class ShaderProgram final : public ShaderListProgram<Program>
{
public:
    static constexpr UInt32 kNumberOfUniformItems = 217;

    explicit ShaderProgram(IRenderer* renderer);
    ~ShaderProgram() override;

    // Record "Vesk::Video::Dx90::ShaderProgram", base "Vesk::Video::Dx90::Program".
    VESK_VIDEO_CLASS_RECORD

    // ---- IShaderTechnique (before Init)
    // False for a null shader and once initialised.
    // A table of further uniform names: entry n is another name of uniform item n, or null.
    Bool AddUniformNameTable(const Char* const* names, UInt32 count) override;
    // Attribute names are not used on Direct3D 9.
    Bool AddAttributeNameTable(const Char* const*, UInt32) override { return true; }
    Bool RemoveUniformNameTable() override;
    Bool RemoveAttributeNameTable() override { return true; }

    // ---- IProgram
    Bool Enable() override;
    // The State keeps this program as current.
    Bool Disable() override { return true; }
    Bool Deactivate() override { return true; }
    Bool IsFixed() const override { return false; }
    Bool HasUniform(UInt32 nameId) const override;
    Bool HasPredefinedUniform(IEnums::UniformItem item) const override;
    SInt32 GetUniformRegister(UInt32 nameId, IEnums::ShaderType stage) const override;
    SInt32 GetPredefinedUniformRegister(IEnums::UniformItem item, IEnums::ShaderType stage) const override;
    UInt32 GetNumberOfUniforms(IEnums::ShaderType stage) const override;
    IEnums::UniformItem GetUniformItem(IEnums::ShaderType stage, UInt32 index) const override;
    SInt32 GetUniformNameId(IEnums::ShaderType stage, UInt32 index) const override;
    const String& GetUniformName(IEnums::ShaderType stage, UInt32 index) const override;
#define VESK_DX90_DECLARE_UNIFORM_SETTERS(Name, Component, Type, Count)                                                \
    Bool Set##Name##Uniform(IEnums::ShaderType stage, UInt32 nameId, UInt32 arrayIndex, const Component* values)       \
        override;                                                                                                      \
    Bool SetPredefined##Name##Uniform(IEnums::ShaderType stage, IEnums::UniformItem item, UInt32 arrayIndex,           \
                                      const Component* values) override;
    VESK_VIDEO_UNIFORM_TYPES(VESK_DX90_DECLARE_UNIFORM_SETTERS)
#undef VESK_DX90_DECLARE_UNIFORM_SETTERS
    Bool HasTextureSlot(UInt32 unit) const override
    {
        return GetTextureIndex(unit) >= 0;
    }
    SInt32 GetTextureIndex(UInt32 unit) const override;
    UInt32 GetNumberOfTextures() const override
    {
        return static_cast<UInt32>(mSamplers.size());
    }
    IEnums::TextureSemantic GetTextureSemantic(UInt32, UInt32) const override
    {
        return IEnums::TextureSemantic::UNKNOWN;
    }
    SInt32 GetTextureSlot(UInt32 index) const override;
    Bool SetNumberOfTextureUnits(UInt32 count) override;
    UInt32 GetNumberOfTextureUnits() const override
    {
        return mTextureUnits;
    }
    Bool SetNumberOfLights(UInt32 count) override;
    UInt32 GetNumberOfLights() const override
    {
        return mLights;
    }
    Bool SetNumberOfBones(UInt32 count) override;
    UInt32 GetNumberOfBones() const override
    {
        return mBones;
    }
    SInt32 GetLightUnitIndex(UInt32) const override
    {
        return -1;
    }

    IDirect3DVertexShader9* GetDxVertexShader() const
    {
        return mVertexShader;
    }
    IDirect3DPixelShader9* GetDxPixelShader() const
    {
        return mPixelShader;
    }

private:
    struct UniformRecord
    {
        Bool mVertexStage = true;
        IEnums::UniformItem mItem = IEnums::UniformItem::CUSTOM;
        IEnums::UniformType mType = IEnums::UniformType::UNDEFINED;
        UInt32 mNameId = 0;
        String mName;
        SInt32 mRegister = -1;
        Float mValue[16] = {};
    };
    struct Stage
    {
        Array<UniformRecord*> mUniforms;
        std::vector<UniformRecord*> mById;
        UniformRecord* mByItem[kNumberOfUniformItems] = {};
    };

    // Builds the Direct3D shaders and the register tables; false with a message when a stage is missing, has no
    // code or the device refuses it.
    Bool CreateNativeProgram() override;
    Bool DestroyNativeProgram() override;
    Bool RetrieveUniforms(const IShader& shader, UInt32 stage);
    void RetrieveSamplers(const IShader& shader);
    void ComputeProgramLimits();
    // The item of a predefined uniform name (plain or array form) and its other form; CUSTOM for another name.
    IEnums::UniformItem GetPredefinedUniformItem(const String& name, String& otherForm) const;
    void AddById(Stage& stage, UInt32 nameId, UniformRecord* record);
    const Stage* GetStage(IEnums::ShaderType stage) const;
    // Copies the value into each stage's record of the id (or item) and uploads it where the type matches.
    Bool SetById(UInt32 nameId, IEnums::UniformType type, const void* values);
    Bool SetByItem(IEnums::UniformItem item, IEnums::UniformType type, const void* values);
    void Upload(UniformRecord& record, IEnums::UniformType type, const void* values);
    void ApplyViewport();

    Stage mStages[2];
    std::vector<std::pair<SInt32, SInt32>> mSamplers;
    Map<SInt32, SInt32> mSamplerIndices;
    IDirect3DVertexShader9* mVertexShader = nullptr;
    IDirect3DPixelShader9* mPixelShader = nullptr;
    const Char* const* mNameTable = nullptr;
    UInt32 mNameTableCount = 0;
    UInt32 mTextureUnits = 0;
    UInt32 mLights = 0;
    UInt32 mBones = 0;

    const Math::Matrix<Float>* mCachedTransform = nullptr;
    IConstants* mCachedConstants = nullptr;
    ILight* mCachedLights[4] = {};
    IBone* mCachedBones[64] = {};
    Float mCachedViewport[2] = {0.0f, 0.0f};
    UInt32 mEnabledFrame = 0;
};
} // namespace Vesk::Video::Dx90
