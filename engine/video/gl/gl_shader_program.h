// Vesk::Video::GlEs20::ShaderProgram: a linked GL program made of a vertex and a fragment shader (gl_shader.h).
// After linking it asks the driver for the program's active uniforms and attributes and binds each, by its GLSL
// name, to a record of the program base: a predefined one when the name is one of the engine's predefined names
// ("uModelMatrix", "uLightPosition0" or "uLightPosition[0]", "aPosition", ...), a further name from a registered
// name table or a declaration of its shaders, and always under the renderer's name id of its own name. Samplers
// declared by the shaders become the predefined SAMPLER_n uniforms and are set to their texture units.
//
// A failed link is not an initialisation failure: the program then has no GL program and no records, reports
// itself invalid and keeps the driver's log.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/key_index.h"
#include "engine/video/gl/gl_program.h"
#include "engine/video/i_program.h"

namespace Vesk::Video::GlEs20
{
class Shader;

class ShaderProgram : public Program, public IShaderTechnique
{
public:
    explicit ShaderProgram(IRenderer* renderer);
    ~ShaderProgram() override;

    // Record "Vesk::Video::GlEs20::ShaderProgram", base "Vesk::Video::GlEs20::Program".
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override;

    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);

    // ---- IShaderTechnique (before Init)
    // At most one vertex and one fragment shader; false once initialised.
    Bool AddShader(IShader* shader) override;
    UInt32 GetNumberOfShaders() const override { return static_cast<UInt32>(mShaders.GetCount()); }
    IShader* GetShader(UInt32 index) const override;
    // A table of further names, indexed by UniformItem (or AttributeItem): entry n is another name of item n, null
    // for none. The table stays the caller's. One table of each kind.
    Bool AddUniformNameTable(const Char* const* names, UInt32 count) override;
    Bool AddAttributeNameTable(const Char* const* names, UInt32 count) override;
    Bool RemoveUniformNameTable() override;
    Bool RemoveAttributeNameTable() override;

    // ---- textures, from the fragment shader's declarations
    Bool HasTextureSlot(UInt32 unit) const override;
    SInt32 GetTextureIndex(UInt32 unit) const override;
    UInt32 GetNumberOfTextures() const override;
    IEnums::TextureSemantic GetTextureSemantic(UInt32 index, UInt32 channel) const override;
    SInt32 GetTextureSlot(UInt32 index) const override;
    // The texture unit of light texture 0 to 3 (a fragment texture whose red channel is LIGHT_RED), -1 for none.
    SInt32 GetLightUnitIndex(UInt32 unit) const override;

protected:
    Bool CreateSelf() override;
    Bool DestroySelf() override;

    // Render thread.
    virtual Bool CreateProgramObject();
    virtual Bool DestroyProgramObject();
    // Creates the GL program and attaches the shaders' GL shaders to it.
    virtual Bool CreateGlProgram();
    // The texture, light and bone unit counts from the bound uniforms.
    virtual void ComputeUnitCounts();

private:
    // One active variable of the linked program under one name.
    struct LocationEntry
    {
        GLint mLocation = -1;
        GLenum mGlType = 0;
        // The record bound to the variable (of the map's kind), null until bound.
        UniformRecord* mUniform = nullptr;
        AttributeRecord* mAttribute = nullptr;
    };
    struct LocationMap
    {
        KeyIndex<String> mNames;
        Array<LocationEntry> mEntries;

        void Clear();
        void Add(const String& name, GLint location, GLenum glType);
        // The entry of the name, null when the program has no such variable.
        LocationEntry* Find(const String& name);
    };
    struct NameTable
    {
        const Char* const* mNames = nullptr;
        UInt32 mCount = 0;
        const Char* Get(UInt32 item) const { return item < mCount ? mNames[item] : nullptr; }
    };

    Bool LinkProgram();
    void ParseVariables(Bool uniforms);
    void BindUniforms();
    void BindAttributes();
    void BindTextures();
    void AssignSamplerUnits();
    UniformRecord* CreatePredefinedUniform(IEnums::UniformItem item, IEnums::UniformType type, GLint location,
                                           const Char* name, const Char* arrayName);
    AttributeRecord* CreatePredefinedAttribute(IEnums::AttributeItem item, IEnums::AttributeType type, GLint location,
                                               const Char* name, const Char* arrayName);
    Shader* GetFragmentShader() const { return mFragmentShader; }

    Array<IShader*> mShaders;
    Shader* mVertexShader = nullptr;
    Shader* mFragmentShader = nullptr;
    LocationMap mUniformLocations;
    LocationMap mAttributeLocations;
    NameTable mUniformNameTable;
    NameTable mAttributeNameTable;
    SInt32 mLightTextureUnits[4] = {-1, -1, -1, -1};
};

// The engine's uniform type of a GL uniform type: samplers are SINT32; UNDEFINED for types the engine has none of.
IEnums::UniformType GetUniformTypeFromGlType(GLenum glType);
// FLOAT .. FLOAT_VECTOR_4 for the float types, UNDEFINED for the others.
IEnums::AttributeType GetAttributeTypeFromGlType(GLenum glType);
} // namespace Vesk::Video::GlEs20
