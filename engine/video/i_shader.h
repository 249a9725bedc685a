// Vesk::Video::IShader: one shader stage (class "Shader") with the descriptions its shader resource provides: the
// constant buffers, uniforms, vertex attributes and textures the stage uses, each with its register, its predefined
// item and type, and its name with any further names (aliases). A shader program reads them to bind constants,
// uniforms, attributes and texture units. Each texture also tells, per colour channel, what the channel holds.
// Queries of an index out of range answer -1, CUSTOM, 0 or the empty string.
#pragma once

#include "engine/base/data.h"
#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/base/string.h"

namespace Vesk::Video
{
class IObject;

class IShader
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // Back-end work: the stage type, its source text and its compiled binary.
    virtual Bool Enable() = 0;
    virtual Bool Disable() = 0;
    virtual Bool SetShaderType(IEnums::ShaderType type) = 0;
    virtual IEnums::ShaderType GetShaderType() const = 0;
    virtual Bool SetSource(const String& source) = 0;
    virtual const String& GetSource() const = 0;
    // A view of the bytes; they stay the caller's.
    virtual Bool SetBinary(const ConstData& binary) = 0;
    virtual const ConstData& GetBinary() const = 0;

    // Each Add answers the new description's index; each AddName the alias number (1 for the first), or -1 for an
    // index out of range; Find answers the first description with the register, or -1.
    virtual SInt32 AddConstantBuffer(const String& name, SInt32 shaderRegister, IEnums::ConstantBufferItem item) = 0;
    virtual SInt32 AddConstantBufferName(UInt32 index, const String& name) = 0;
    virtual SInt32 FindConstantBuffer(SInt32 shaderRegister) const = 0;
    virtual UInt32 GetNumberOfConstantBuffers() const = 0;
    virtual SInt32 GetConstantBufferRegister(UInt32 index) const = 0;
    virtual IEnums::ConstantBufferItem GetConstantBufferItem(UInt32 index) const = 0;
    virtual const String& GetConstantBufferName(UInt32 index) const = 0;
    virtual UInt32 GetNumberOfConstantBufferAliases(UInt32 index) const = 0;
    virtual const String& GetConstantBufferAlias(UInt32 index, UInt32 alias) const = 0;

    virtual SInt32 AddUniform(const String& name, SInt32 shaderRegister, IEnums::UniformItem item,
                              IEnums::UniformType type) = 0;
    virtual SInt32 AddUniformName(UInt32 index, const String& name) = 0;
    virtual SInt32 FindUniform(SInt32 shaderRegister) const = 0;
    virtual UInt32 GetNumberOfUniforms() const = 0;
    virtual SInt32 GetUniformRegister(UInt32 index) const = 0;
    virtual IEnums::UniformItem GetUniformItem(UInt32 index) const = 0;
    virtual IEnums::UniformType GetUniformType(UInt32 index) const = 0;
    virtual const String& GetUniformName(UInt32 index) const = 0;
    virtual UInt32 GetNumberOfUniformAliases(UInt32 index) const = 0;
    virtual const String& GetUniformAlias(UInt32 index, UInt32 alias) const = 0;

    virtual SInt32 AddAttribute(const String& name, SInt32 shaderRegister, IEnums::AttributeItem item,
                                IEnums::AttributeType type) = 0;
    virtual SInt32 AddAttributeName(UInt32 index, const String& name) = 0;
    virtual SInt32 FindAttribute(SInt32 shaderRegister) const = 0;
    virtual UInt32 GetNumberOfAttributes() const = 0;
    virtual SInt32 GetAttributeRegister(UInt32 index) const = 0;
    virtual IEnums::AttributeItem GetAttributeItem(UInt32 index) const = 0;
    virtual IEnums::AttributeType GetAttributeType(UInt32 index) const = 0;
    virtual const String& GetAttributeName(UInt32 index) const = 0;
    virtual UInt32 GetNumberOfAttributeAliases(UInt32 index) const = 0;
    virtual const String& GetAttributeAlias(UInt32 index, UInt32 alias) const = 0;

    // Texture units 0 to 7: -1 for a unit above 7; a unit added before keeps its description and index. Semantics
    // and semantic indices per channel red, green, blue, alpha.
    virtual SInt32 AddTexture(const String& name, UInt32 unit, IEnums::TextureType type,
                              IEnums::TextureSemantic redSemantic, IEnums::TextureSemantic greenSemantic,
                              IEnums::TextureSemantic blueSemantic, IEnums::TextureSemantic alphaSemantic,
                              SInt32 redIndex, SInt32 greenIndex, SInt32 blueIndex, SInt32 alphaIndex) = 0;
    virtual SInt32 AddTextureName(UInt32 index, const String& name) = 0;
    // The unit's index among the added textures, -1 when it was not added.
    virtual SInt32 GetTextureIndex(UInt32 unit) const = 0;
    virtual UInt32 GetNumberOfTextures() const = 0;
    virtual SInt32 GetTextureUnit(UInt32 index) const = 0;
    virtual IEnums::TextureType GetTextureType(UInt32 index) const = 0;
    // Channel 0 red to 3 alpha; UNKNOWN and 0 out of range.
    virtual IEnums::TextureSemantic GetTextureSemantic(UInt32 index, UInt32 channel) const = 0;
    virtual SInt32 GetTextureSemanticIndex(UInt32 index, UInt32 channel) const = 0;
    virtual const String& GetTextureName(UInt32 index) const = 0;
    virtual UInt32 GetNumberOfTextureAliases(UInt32 index) const = 0;
    virtual const String& GetTextureAlias(UInt32 index, UInt32 alias) const = 0;

    // False after a failed compilation of the stage, whose log the back end keeps.
    virtual Bool IsShaderValid() const = 0;
    virtual const String& GetShaderLog() const = 0;
    virtual ~IShader() = default;
};
} // namespace Vesk::Video
