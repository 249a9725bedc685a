#include "engine/video/core/shader.h"

#include "engine/base/string_utils.h"

namespace Vesk::Video
{
namespace
{
SInt32 AddAlias(std::vector<String>* names, const String& name)
{
    if (names == nullptr)
    {
        return -1;
    }
    names->push_back(name);
    return static_cast<SInt32>(names->size() - 1);
}

const String& NameAt(const std::vector<String>* names, UInt32 position)
{
    return names != nullptr && position < names->size() ? (*names)[position] : Util::GetEmptyString();
}

UInt32 AliasCount(const std::vector<String>* names)
{
    return names == nullptr || names->empty() ? 0 : static_cast<UInt32>(names->size() - 1);
}
} // namespace

SInt32 Shader::Descriptions::Add(const String& name, SInt32 shaderRegister, SInt32 item, SInt32 type)
{
    Description description;
    description.mRegister = shaderRegister;
    description.mItem = item;
    description.mType = type;
    description.mNames.push_back(name);
    mList.push_back(std::move(description));
    return static_cast<SInt32>(mList.size() - 1);
}

SInt32 Shader::Descriptions::AddName(UInt32 index, const String& name)
{
    return AddAlias(index < mList.size() ? &mList[index].mNames : nullptr, name);
}

SInt32 Shader::Descriptions::Find(SInt32 shaderRegister) const
{
    for (size_t i = 0; i < mList.size(); ++i)
    {
        if (mList[i].mRegister == shaderRegister)
        {
            return static_cast<SInt32>(i);
        }
    }
    return -1;
}

const String& Shader::Descriptions::GetName(UInt32 index, UInt32 position) const
{
    return NameAt(index < mList.size() ? &mList[index].mNames : nullptr, position);
}

UInt32 Shader::Descriptions::GetNumberOfAliases(UInt32 index) const
{
    return AliasCount(index < mList.size() ? &mList[index].mNames : nullptr);
}

Shader::Shader(IRenderer* renderer) : Object(renderer) {}

VESK_VIDEO_KIND_BASE_RECORD(Shader)

void Shader::ResetToDefaults() {}

void Shader::SetCompileResult(Bool valid, const String& log)
{
    mValid = valid;
    mLog = valid ? String() : log;
}

SInt32 Shader::AddConstantBuffer(const String& name, SInt32 shaderRegister, IEnums::ConstantBufferItem item)
{
    return mConstantBuffers.Add(name, shaderRegister, static_cast<SInt32>(item), 0);
}

SInt32 Shader::AddConstantBufferName(UInt32 index, const String& name)
{
    return mConstantBuffers.AddName(index, name);
}

SInt32 Shader::FindConstantBuffer(SInt32 shaderRegister) const
{
    return mConstantBuffers.Find(shaderRegister);
}

UInt32 Shader::GetNumberOfConstantBuffers() const
{
    return mConstantBuffers.GetCount();
}

SInt32 Shader::GetConstantBufferRegister(UInt32 index) const
{
    return mConstantBuffers.GetRegister(index);
}

IEnums::ConstantBufferItem Shader::GetConstantBufferItem(UInt32 index) const
{
    return static_cast<IEnums::ConstantBufferItem>(mConstantBuffers.GetItem(index));
}

const String& Shader::GetConstantBufferName(UInt32 index) const
{
    return mConstantBuffers.GetName(index, 0);
}

UInt32 Shader::GetNumberOfConstantBufferAliases(UInt32 index) const
{
    return mConstantBuffers.GetNumberOfAliases(index);
}

const String& Shader::GetConstantBufferAlias(UInt32 index, UInt32 alias) const
{
    return mConstantBuffers.GetName(index, alias + 1);
}

SInt32 Shader::AddUniform(const String& name, SInt32 shaderRegister, IEnums::UniformItem item, IEnums::UniformType type)
{
    return mUniforms.Add(name, shaderRegister, static_cast<SInt32>(item), static_cast<SInt32>(type));
}

SInt32 Shader::AddUniformName(UInt32 index, const String& name)
{
    return mUniforms.AddName(index, name);
}

SInt32 Shader::FindUniform(SInt32 shaderRegister) const
{
    return mUniforms.Find(shaderRegister);
}

UInt32 Shader::GetNumberOfUniforms() const
{
    return mUniforms.GetCount();
}

SInt32 Shader::GetUniformRegister(UInt32 index) const
{
    return mUniforms.GetRegister(index);
}

IEnums::UniformItem Shader::GetUniformItem(UInt32 index) const
{
    return static_cast<IEnums::UniformItem>(mUniforms.GetItem(index));
}

IEnums::UniformType Shader::GetUniformType(UInt32 index) const
{
    return static_cast<IEnums::UniformType>(mUniforms.GetType(index));
}

const String& Shader::GetUniformName(UInt32 index) const
{
    return mUniforms.GetName(index, 0);
}

UInt32 Shader::GetNumberOfUniformAliases(UInt32 index) const
{
    return mUniforms.GetNumberOfAliases(index);
}

const String& Shader::GetUniformAlias(UInt32 index, UInt32 alias) const
{
    return mUniforms.GetName(index, alias + 1);
}

SInt32 Shader::AddAttribute(const String& name, SInt32 shaderRegister, IEnums::AttributeItem item,
                            IEnums::AttributeType type)
{
    return mAttributes.Add(name, shaderRegister, static_cast<SInt32>(item), static_cast<SInt32>(type));
}

SInt32 Shader::AddAttributeName(UInt32 index, const String& name)
{
    return mAttributes.AddName(index, name);
}

SInt32 Shader::FindAttribute(SInt32 shaderRegister) const
{
    return mAttributes.Find(shaderRegister);
}

UInt32 Shader::GetNumberOfAttributes() const
{
    return mAttributes.GetCount();
}

SInt32 Shader::GetAttributeRegister(UInt32 index) const
{
    return mAttributes.GetRegister(index);
}

IEnums::AttributeItem Shader::GetAttributeItem(UInt32 index) const
{
    return static_cast<IEnums::AttributeItem>(mAttributes.GetItem(index));
}

IEnums::AttributeType Shader::GetAttributeType(UInt32 index) const
{
    return static_cast<IEnums::AttributeType>(mAttributes.GetType(index));
}

const String& Shader::GetAttributeName(UInt32 index) const
{
    return mAttributes.GetName(index, 0);
}

UInt32 Shader::GetNumberOfAttributeAliases(UInt32 index) const
{
    return mAttributes.GetNumberOfAliases(index);
}

const String& Shader::GetAttributeAlias(UInt32 index, UInt32 alias) const
{
    return mAttributes.GetName(index, alias + 1);
}

// Textures.

SInt32 Shader::AddTexture(const String& name, UInt32 unit, IEnums::TextureType type,
                          IEnums::TextureSemantic redSemantic, IEnums::TextureSemantic greenSemantic,
                          IEnums::TextureSemantic blueSemantic, IEnums::TextureSemantic alphaSemantic, SInt32 redIndex,
                          SInt32 greenIndex, SInt32 blueIndex, SInt32 alphaIndex)
{
    if (unit >= kMaxTextureUnits)
    {
        return -1;
    }
    TextureDescription& texture = mTextures[unit];
    if (texture.mIndex >= 0)
    {
        return texture.mIndex;
    }
    texture.mIndex = static_cast<SInt32>(mUsedTextureUnits.size());
    texture.mUnit = static_cast<SInt32>(unit);
    texture.mType = type;
    texture.mNames.assign(1, name);
    texture.mSemantics[0] = redSemantic;
    texture.mSemantics[1] = greenSemantic;
    texture.mSemantics[2] = blueSemantic;
    texture.mSemantics[3] = alphaSemantic;
    texture.mSemanticIndices[0] = redIndex;
    texture.mSemanticIndices[1] = greenIndex;
    texture.mSemanticIndices[2] = blueIndex;
    texture.mSemanticIndices[3] = alphaIndex;
    mUsedTextureUnits.push_back(unit);
    return texture.mIndex;
}

const Shader::TextureDescription* Shader::TextureAt(UInt32 index) const
{
    return index < mUsedTextureUnits.size() ? &mTextures[mUsedTextureUnits[index]] : nullptr;
}

SInt32 Shader::AddTextureName(UInt32 index, const String& name)
{
    return AddAlias(index < mUsedTextureUnits.size() ? &mTextures[mUsedTextureUnits[index]].mNames : nullptr, name);
}

SInt32 Shader::GetTextureIndex(UInt32 unit) const
{
    return unit < kMaxTextureUnits ? mTextures[unit].mIndex : -1;
}

UInt32 Shader::GetNumberOfTextures() const
{
    return static_cast<UInt32>(mUsedTextureUnits.size());
}

SInt32 Shader::GetTextureUnit(UInt32 index) const
{
    const TextureDescription* t = TextureAt(index);
    return t != nullptr ? t->mUnit : -1;
}

IEnums::TextureType Shader::GetTextureType(UInt32 index) const
{
    const TextureDescription* t = TextureAt(index);
    return t != nullptr ? t->mType : IEnums::TextureType::DEFAULT;
}

IEnums::TextureSemantic Shader::GetTextureSemantic(UInt32 index, UInt32 channel) const
{
    const TextureDescription* t = TextureAt(index);
    return t != nullptr && channel < 4 ? t->mSemantics[channel] : IEnums::TextureSemantic::UNKNOWN;
}

SInt32 Shader::GetTextureSemanticIndex(UInt32 index, UInt32 channel) const
{
    const TextureDescription* t = TextureAt(index);
    return t != nullptr && channel < 4 ? t->mSemanticIndices[channel] : 0;
}

const String& Shader::GetTextureName(UInt32 index) const
{
    const TextureDescription* t = TextureAt(index);
    return NameAt(t != nullptr ? &t->mNames : nullptr, 0);
}

UInt32 Shader::GetNumberOfTextureAliases(UInt32 index) const
{
    const TextureDescription* t = TextureAt(index);
    return AliasCount(t != nullptr ? &t->mNames : nullptr);
}

const String& Shader::GetTextureAlias(UInt32 index, UInt32 alias) const
{
    const TextureDescription* t = TextureAt(index);
    return NameAt(t != nullptr ? &t->mNames : nullptr, alias + 1);
}
} // namespace Vesk::Video
