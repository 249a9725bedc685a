// Vesk::Video::Shader: the back-end-independent base of a shader stage: it keeps the descriptions of the stage's
// constant buffers, uniforms, attributes and textures (texture units 0 to 7), and whether its last compilation
// succeeded with the compiler's log. The stage type, source and binary are the back end's.
#pragma once

#include "engine/video/core/object.h"
#include "engine/video/i_shader.h"

#include <vector>

namespace Vesk::Video
{
class Shader : public Object, public IShader
{
public:
    static constexpr UInt32 kMaxTextureUnits = 8;

    explicit Shader(IRenderer* renderer);

    VESK_VIDEO_KIND_BASE

    SInt32 AddConstantBuffer(const String& name, SInt32 shaderRegister, IEnums::ConstantBufferItem item) override;
    SInt32 AddConstantBufferName(UInt32 index, const String& name) override;
    SInt32 FindConstantBuffer(SInt32 shaderRegister) const override;
    UInt32 GetNumberOfConstantBuffers() const override;
    SInt32 GetConstantBufferRegister(UInt32 index) const override;
    IEnums::ConstantBufferItem GetConstantBufferItem(UInt32 index) const override;
    const String& GetConstantBufferName(UInt32 index) const override;
    UInt32 GetNumberOfConstantBufferAliases(UInt32 index) const override;
    const String& GetConstantBufferAlias(UInt32 index, UInt32 alias) const override;

    SInt32 AddUniform(const String& name, SInt32 shaderRegister, IEnums::UniformItem item,
                      IEnums::UniformType type) override;
    SInt32 AddUniformName(UInt32 index, const String& name) override;
    SInt32 FindUniform(SInt32 shaderRegister) const override;
    UInt32 GetNumberOfUniforms() const override;
    SInt32 GetUniformRegister(UInt32 index) const override;
    IEnums::UniformItem GetUniformItem(UInt32 index) const override;
    IEnums::UniformType GetUniformType(UInt32 index) const override;
    const String& GetUniformName(UInt32 index) const override;
    UInt32 GetNumberOfUniformAliases(UInt32 index) const override;
    const String& GetUniformAlias(UInt32 index, UInt32 alias) const override;

    SInt32 AddAttribute(const String& name, SInt32 shaderRegister, IEnums::AttributeItem item,
                        IEnums::AttributeType type) override;
    SInt32 AddAttributeName(UInt32 index, const String& name) override;
    SInt32 FindAttribute(SInt32 shaderRegister) const override;
    UInt32 GetNumberOfAttributes() const override;
    SInt32 GetAttributeRegister(UInt32 index) const override;
    IEnums::AttributeItem GetAttributeItem(UInt32 index) const override;
    IEnums::AttributeType GetAttributeType(UInt32 index) const override;
    const String& GetAttributeName(UInt32 index) const override;
    UInt32 GetNumberOfAttributeAliases(UInt32 index) const override;
    const String& GetAttributeAlias(UInt32 index, UInt32 alias) const override;

    SInt32 AddTexture(const String& name, UInt32 unit, IEnums::TextureType type, IEnums::TextureSemantic redSemantic,
                      IEnums::TextureSemantic greenSemantic, IEnums::TextureSemantic blueSemantic,
                      IEnums::TextureSemantic alphaSemantic, SInt32 redIndex, SInt32 greenIndex, SInt32 blueIndex,
                      SInt32 alphaIndex) override;
    SInt32 AddTextureName(UInt32 index, const String& name) override;
    SInt32 GetTextureIndex(UInt32 unit) const override;
    UInt32 GetNumberOfTextures() const override;
    SInt32 GetTextureUnit(UInt32 index) const override;
    IEnums::TextureType GetTextureType(UInt32 index) const override;
    IEnums::TextureSemantic GetTextureSemantic(UInt32 index, UInt32 channel) const override;
    SInt32 GetTextureSemanticIndex(UInt32 index, UInt32 channel) const override;
    const String& GetTextureName(UInt32 index) const override;
    UInt32 GetNumberOfTextureAliases(UInt32 index) const override;
    const String& GetTextureAlias(UInt32 index, UInt32 alias) const override;

    Bool IsShaderValid() const override { return mValid; }
    const String& GetShaderLog() const override { return mLog; }

protected:
    // A back end records each compilation: a failure keeps the log, a success empties it.
    void SetCompileResult(Bool valid, const String& log);

private:
    // A constant buffer, uniform or attribute: the first name is the name, the others aliases.
    struct Description
    {
        SInt32 mRegister = -1;
        SInt32 mItem = 0;
        SInt32 mType = 0;
        std::vector<String> mNames;
    };

    // One list of descriptions with the queries all three kinds share; out of range: -1, the given custom item, 0
    // and the empty string.
    class Descriptions
    {
    public:
        explicit Descriptions(SInt32 customItem) : mCustomItem(customItem) {}
        SInt32 Add(const String& name, SInt32 shaderRegister, SInt32 item, SInt32 type);
        SInt32 AddName(UInt32 index, const String& name);
        SInt32 Find(SInt32 shaderRegister) const;
        UInt32 GetCount() const { return static_cast<UInt32>(mList.size()); }
        SInt32 GetRegister(UInt32 index) const { return index < mList.size() ? mList[index].mRegister : -1; }
        SInt32 GetItem(UInt32 index) const { return index < mList.size() ? mList[index].mItem : mCustomItem; }
        SInt32 GetType(UInt32 index) const { return index < mList.size() ? mList[index].mType : 0; }
        const String& GetName(UInt32 index, UInt32 position) const;
        UInt32 GetNumberOfAliases(UInt32 index) const;

    private:
        std::vector<Description> mList;
        SInt32 mCustomItem;
    };

    struct TextureDescription
    {
        SInt32 mIndex = -1;
        SInt32 mUnit = -1;
        IEnums::TextureType mType = IEnums::TextureType::DEFAULT;
        IEnums::TextureSemantic mSemantics[4] = {IEnums::TextureSemantic::UNKNOWN, IEnums::TextureSemantic::UNKNOWN,
                                                 IEnums::TextureSemantic::UNKNOWN, IEnums::TextureSemantic::UNKNOWN};
        SInt32 mSemanticIndices[4] = {0, 0, 0, 0};
        std::vector<String> mNames;
    };

    const TextureDescription* TextureAt(UInt32 index) const;

    Descriptions mConstantBuffers{static_cast<SInt32>(IEnums::ConstantBufferItem::CUSTOM)};
    Descriptions mUniforms{static_cast<SInt32>(IEnums::UniformItem::CUSTOM)};
    Descriptions mAttributes{static_cast<SInt32>(IEnums::AttributeItem::CUSTOM)};
    // Unit numbers in order of addition.
    std::vector<UInt32> mUsedTextureUnits;
    TextureDescription mTextures[kMaxTextureUnits];
    Bool mValid = true;
    String mLog;
};
} // namespace Vesk::Video
