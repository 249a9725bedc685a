// Vesk::Resource::IShader: what the renderer needs to build one GPU shader: its type and language, the shader data
// its shader object receives, its source in pieces (two source sets), and six lists that describe its interface
// (constants, constant buffers, uniforms, vertex attributes, varyings, textures). A shader may instead hold sub
// shaders, one per type and language, from which a back end picks the one it can use.
//
// Indices are positions in a list; an index outside its list answers the value the comment gives. Records with
// several names have a primary name (the first) and aliases (the rest); names come back as copies.
#pragma once

#include "engine/base/array.h"
#include "engine/base/data.h"
#include "engine/base/enums.h"
#include "engine/base/string.h"
#include "engine/resource/i_kinds.h"

namespace Vesk::Resource
{
class IShader : public IKind
{
public:
    virtual UInt32 GetNumberOfSubShaders() const = 0;
    // Null out of range.
    virtual const IShader* GetSubShader(UInt32 index) const = 0;
    virtual IShader* GetSubShader(UInt32 index) = 0;
    // With sub shaders: the first whose type and language both match, else -1. Without: 0 when the shader's own
    // type and language match, else -1.
    virtual SInt32 GetSubShaderIndex(IEnums::ShaderType type, IEnums::ShaderLanguage language) const = 0;
    virtual IEnums::ShaderType GetShaderType() const = 0;
    virtual IEnums::ShaderLanguage GetShaderLanguage() const = 0;
    // The language the source was translated from; UNDEFINED when it was not translated.
    virtual IEnums::ShaderLanguage GetPriorLanguage() const = 0;
    virtual const ConstData& GetShaderData() const = 0;

    // The first source set: the joined source (prefixes, definitions, code), the extra text, and the pieces.
    virtual const String& GetSourceText() const = 0;
    virtual const String& GetSourceExtraText() const = 0;
    virtual const String& GetDefinitionsText() const = 0;
    virtual const Array<String>& GetPrefixTexts() const = 0;
    virtual const Array<String>& GetCodeTexts() const = 0;
    virtual const String& GetSecondSourceText() const = 0;
    virtual const String& GetSecondSourceExtraText() const = 0;
    virtual const String& GetSecondDefinitionsText() const = 0;
    virtual const Array<String>& GetSecondPrefixTexts() const = 0;
    virtual const Array<String>& GetSecondCodeTexts() const = 0;

    virtual UInt32 GetNumberOfConstants() const = 0;
    virtual SInt32 GetConstantIndex(const String& name) const = 0;        // -1
    virtual IEnums::ConstantType GetConstantType(UInt32 index) const = 0; // UNDEFINED
    virtual SInt32 GetConstantSecondValue(UInt32 index) const = 0;        // 0
    virtual String GetConstantValue(UInt32 index) const = 0;              // empty
    virtual String GetConstantName(UInt32 index) const = 0;               // empty

    virtual UInt32 GetNumberOfConstantBuffers() const = 0;
    virtual SInt32 GetConstantBufferIndex(const String& name) const = 0;              // -1
    virtual SInt32 GetConstantBufferLocation(UInt32 index) const = 0;                 // -1
    virtual IEnums::ConstantBufferItem GetConstantBufferItem(UInt32 index) const = 0; // CUSTOM
    virtual String GetConstantBufferName(UInt32 index) const = 0;
    virtual UInt32 GetNumberOfConstantBufferAliases(UInt32 index) const = 0;
    virtual String GetConstantBufferAlias(UInt32 index, UInt32 alias) const = 0;
    // The uniforms that name the buffer, in uniform list order.
    virtual UInt32 GetNumberOfConstantBufferUniforms(UInt32 index) const = 0;              // 0
    virtual SInt32 GetConstantBufferUniformIndex(UInt32 index, UInt32 position) const = 0; // -1

    virtual UInt32 GetNumberOfUniforms() const = 0;
    virtual SInt32 GetUniformIndex(const String& name) const = 0;         // -1
    virtual SInt32 GetUniformLocation(UInt32 index) const = 0;            // -1
    virtual SInt32 GetUniformConstantBufferIndex(UInt32 index) const = 0; // -1
    virtual IEnums::UniformItem GetUniformItem(UInt32 index) const = 0;   // CUSTOM (174)
    virtual IEnums::UniformType GetUniformType(UInt32 index) const = 0;   // UNDEFINED
    virtual SInt32 GetUniformFifthValue(UInt32 index) const = 0;          // 0
    virtual SInt32 GetUniformSeventhValue(UInt32 index) const = 0;        // 0
    virtual String GetUniformValue(UInt32 index) const = 0;               // empty
    virtual String GetUniformName(UInt32 index) const = 0;
    virtual UInt32 GetNumberOfUniformAliases(UInt32 index) const = 0;
    virtual String GetUniformAlias(UInt32 index, UInt32 alias) const = 0;

    virtual UInt32 GetNumberOfAttributes() const = 0;
    virtual SInt32 GetAttributeIndex(const String& name) const = 0;         // -1
    virtual SInt32 GetAttributeLocation(UInt32 index) const = 0;            // -1
    virtual IEnums::AttributeItem GetAttributeItem(UInt32 index) const = 0; // CUSTOM
    virtual IEnums::AttributeType GetAttributeType(UInt32 index) const = 0; // UNDEFINED
    virtual SInt32 GetAttributeFourthValue(UInt32 index) const = 0;         // 0
    virtual String GetAttributeName(UInt32 index) const = 0;
    virtual UInt32 GetNumberOfAttributeAliases(UInt32 index) const = 0;
    virtual String GetAttributeAlias(UInt32 index, UInt32 alias) const = 0;

    virtual UInt32 GetNumberOfVaryings() const = 0;
    virtual SInt32 GetVaryingIndex(const String& name) const = 0;       // -1
    virtual SInt32 GetVaryingLocation(UInt32 index) const = 0;          // -1
    virtual IEnums::VaryingType GetVaryingType(UInt32 index) const = 0; // UNDEFINED
    virtual SInt32 GetVaryingThirdValue(UInt32 index) const = 0;        // 0
    virtual String GetVaryingName(UInt32 index) const = 0;              // empty

    virtual UInt32 GetNumberOfTextures() const = 0;
    virtual SInt32 GetTextureIndex(const String& name) const = 0;       // -1
    virtual SInt32 GetTextureUnit(UInt32 index) const = 0;              // -1
    virtual IEnums::TextureType GetTextureType(UInt32 index) const = 0; // DEFAULT
    virtual UInt32 GetTextureFlags(UInt32 index) const = 0;             // 0; bit 0: shadow sampler
    virtual SInt32 GetTextureThirdValue(UInt32 index) const = 0;        // 0
    // Per channel 0 to 3 (r, g, b, a).
    virtual IEnums::TextureSemantic GetTextureSemantic(UInt32 index, UInt32 channel) const = 0; // UNKNOWN
    virtual SInt32 GetTextureSemanticIndex(UInt32 index, UInt32 channel) const = 0;             // 0
    virtual Float GetTextureDefaultValue(UInt32 index, UInt32 channel) const = 0;               // 0
    virtual String GetTextureName(UInt32 index) const = 0;
    virtual UInt32 GetNumberOfTextureAliases(UInt32 index) const = 0;
    virtual String GetTextureAlias(UInt32 index, UInt32 alias) const = 0;
};
} // namespace Vesk::Resource
