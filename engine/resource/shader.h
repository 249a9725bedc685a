// Vesk::Resource::Shader: the base of every shader resource. It owns the data model (type, language, shader data,
// the source in pieces, the six interface lists and the sub shaders), answers IShader, builds the name look-ups,
// reads the shader parameters of a resource description and writes each list as chunks of the native form
// (shader_layout.h). Vesk::Resource::NativeShader reads the native form ("SHDR", versions "1.00" to "1.02"); its
// shader data is a view into the file bytes, which it keeps, and it writes those bytes back unchanged.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/resource/i_shader.h"
#include "engine/resource/object.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vesk::Util
{
class IffData;
class IShaderBuilder;
} // namespace Vesk::Util

namespace Vesk::Resource
{
class Shader : public Object, public IShader
{
public:
    // Records, with the defaults a new one has. Values whose meaning the renderers give them (second, third,
    // fourth, fifth and seventh values, the reserved fields) are carried through unchanged.
    struct Constant
    {
        SInt32 type = 0;
        SInt32 secondValue = 0;
        SInt32 reserved[2] = {0, 0};
        String value;
        String name;
    };
    struct ConstantBuffer
    {
        SInt32 location = -1;
        SInt32 item = 15;
        SInt32 reserved[2] = {0, 0};
        std::vector<String> names;
        std::vector<SInt32> uniformIndices; // built by BuildIndices, never stored
    };
    struct Uniform
    {
        SInt32 location = -1;
        SInt32 constantBuffer = -1;
        SInt32 item = 174;
        SInt32 type = 0;
        SInt32 fifthValue = 0;
        SInt32 reserved = 0;
        SInt32 seventhValue = 0;
        String value;
        std::vector<String> names;
    };
    struct Attribute
    {
        SInt32 location = -1;
        SInt32 item = 15;
        SInt32 type = 0;
        SInt32 fourthValue = 0;
        SInt32 reserved[2] = {0, 0};
        std::vector<String> names;
    };
    struct Varying
    {
        SInt32 location = -1;
        SInt32 type = 0;
        SInt32 thirdValue = 0;
        SInt32 reserved[2] = {0, 0};
        String name;
    };
    struct Texture
    {
        SInt32 unit = -1;
        SInt32 type = 1;
        SInt32 thirdValue = 0;
        UInt32 flags = 0;
        SInt32 reserved = 0;
        Float defaultValues[4] = {1, 1, 1, 1};
        SInt32 semantics[4] = {3, 3, 3, 3};
        SInt32 semanticIndices[4] = {0, 0, 0, 0};
        std::vector<String> names;
    };

    // A list keyed by SInt32 (the running index in a file, or the index a parameter name gives), kept in
    // insertion order; it owns its records.
    template <typename R> class RecordList
    {
    public:
        UInt32 GetCount() const { return static_cast<UInt32>(mRecords.size()); }
        const R* At(UInt32 index) const { return index < mRecords.size() ? mRecords[index].get() : nullptr; }
        R* At(UInt32 index) { return index < mRecords.size() ? mRecords[index].get() : nullptr; }
        R* Find(SInt32 key)
        {
            for (size_t i = 0; i < mKeys.size(); ++i)
            {
                if (mKeys[i] == key)
                {
                    return mRecords[i].get();
                }
            }
            return nullptr;
        }
        R& Append(SInt32 key)
        {
            mKeys.push_back(key);
            mRecords.push_back(std::make_unique<R>());
            return *mRecords.back();
        }
        R& FindOrAppend(SInt32 key)
        {
            R* record = Find(key);
            return record != nullptr ? *record : Append(key);
        }

    private:
        std::vector<SInt32> mKeys;
        std::vector<std::unique_ptr<R>> mRecords;
    };

    using Object::Object;
    ~Shader() override;
    VESK_RESOURCE_ABSTRACT_RECORD(Shader)
    static Bool IsTypeCompatible(IEnums::ResourceType requested);

    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    IEnums::ResourceType GetType() const override { return IEnums::ResourceType::SHADER; }

    // Takes the texts of the builder's last build (before optimisation as the first source set, as finally built as
    // the second) and the names, items and types of the described interface into the records that match them by
    // item (or unit) or by name. False when the builder has no context.
    virtual Bool ApplyShaderBuilder(const Util::IShaderBuilder* builder);
    // The parameters of a resource description; each sets failed on a value it cannot take.
    virtual Bool ReadShaderTypeParameter(const IAttributes* attributes, Bool& failed);
    virtual Bool ReadConstantParameters(const IAttributes* attributes, Bool& failed);
    virtual Bool ReadUniformParameters(const IAttributes* attributes, Bool& failed);
    virtual Bool ReadAttributeParameters(const IAttributes* attributes, Bool& failed);
    virtual Bool ReadVaryingParameters(const IAttributes* attributes, Bool& failed);
    virtual Bool ReadTextureParameters(const IAttributes* attributes, Bool& failed);
    virtual Bool ReadDefineParameters(const IAttributes* attributes, Bool& failed);
    // One chunk per record (or text) with the "1.02" layouts.
    virtual Bool WriteConstantChunks(Util::IffData& file) const;
    virtual Bool WriteConstantBufferChunks(Util::IffData& file) const;
    virtual Bool WriteUniformChunks(Util::IffData& file) const;
    virtual Bool WriteAttributeChunks(Util::IffData& file) const;
    virtual Bool WriteVaryingChunks(Util::IffData& file) const;
    virtual Bool WriteTextureChunks(Util::IffData& file) const;
    virtual Bool WritePrefixChunks(Util::IffData& file) const;
    virtual Bool WriteCodeChunks(Util::IffData& file) const;
    // Adds every name of every record to its look-up and lists each constant buffer's uniforms.
    virtual void BuildIndices();
    // "HEAD" version "1.02" with type, language, prior language and the shader data.
    Bool WriteHeadChunk(Util::IffData& file) const;
    // One "DATA" chunk per sub shader, holding the sub shader's own complete file. On failure failedIndex (when
    // given) names the sub shader that could not be written.
    Bool WriteSubShaderChunks(Util::IffData& file, SInt32* failedIndex = nullptr) const;

    UInt32 GetNumberOfSubShaders() const override { return static_cast<UInt32>(mSubShaders.size()); }
    const IShader* GetSubShader(UInt32 index) const override;
    IShader* GetSubShader(UInt32 index) override;
    SInt32 GetSubShaderIndex(IEnums::ShaderType type, IEnums::ShaderLanguage language) const override;
    IEnums::ShaderType GetShaderType() const override { return static_cast<IEnums::ShaderType>(mShaderType); }
    IEnums::ShaderLanguage GetShaderLanguage() const override;
    IEnums::ShaderLanguage GetPriorLanguage() const override;
    const ConstData& GetShaderData() const override { return mShaderData; }
    const String& GetSourceText() const override { return mSources[0].source; }
    const String& GetSourceExtraText() const override { return mSources[0].extra; }
    const String& GetDefinitionsText() const override { return mSources[0].definitions; }
    const Array<String>& GetPrefixTexts() const override { return mSources[0].prefixes; }
    const Array<String>& GetCodeTexts() const override { return mSources[0].code; }
    const String& GetSecondSourceText() const override { return mSources[1].source; }
    const String& GetSecondSourceExtraText() const override { return mSources[1].extra; }
    const String& GetSecondDefinitionsText() const override { return mSources[1].definitions; }
    const Array<String>& GetSecondPrefixTexts() const override { return mSources[1].prefixes; }
    const Array<String>& GetSecondCodeTexts() const override { return mSources[1].code; }

    UInt32 GetNumberOfConstants() const override { return mConstants.GetCount(); }
    SInt32 GetConstantIndex(const String& name) const override { return Look(kConstants, name); }
    IEnums::ConstantType GetConstantType(UInt32 index) const override;
    SInt32 GetConstantSecondValue(UInt32 index) const override;
    String GetConstantValue(UInt32 index) const override;
    String GetConstantName(UInt32 index) const override;

    UInt32 GetNumberOfConstantBuffers() const override { return mConstantBuffers.GetCount(); }
    SInt32 GetConstantBufferIndex(const String& name) const override { return Look(kConstantBuffers, name); }
    SInt32 GetConstantBufferLocation(UInt32 index) const override;
    IEnums::ConstantBufferItem GetConstantBufferItem(UInt32 index) const override;
    String GetConstantBufferName(UInt32 index) const override;
    UInt32 GetNumberOfConstantBufferAliases(UInt32 index) const override;
    String GetConstantBufferAlias(UInt32 index, UInt32 alias) const override;
    UInt32 GetNumberOfConstantBufferUniforms(UInt32 index) const override;
    SInt32 GetConstantBufferUniformIndex(UInt32 index, UInt32 position) const override;

    UInt32 GetNumberOfUniforms() const override { return mUniforms.GetCount(); }
    SInt32 GetUniformIndex(const String& name) const override { return Look(kUniforms, name); }
    SInt32 GetUniformLocation(UInt32 index) const override;
    SInt32 GetUniformConstantBufferIndex(UInt32 index) const override;
    IEnums::UniformItem GetUniformItem(UInt32 index) const override;
    IEnums::UniformType GetUniformType(UInt32 index) const override;
    SInt32 GetUniformFifthValue(UInt32 index) const override;
    SInt32 GetUniformSeventhValue(UInt32 index) const override;
    String GetUniformValue(UInt32 index) const override;
    String GetUniformName(UInt32 index) const override;
    UInt32 GetNumberOfUniformAliases(UInt32 index) const override;
    String GetUniformAlias(UInt32 index, UInt32 alias) const override;

    UInt32 GetNumberOfAttributes() const override { return mAttributes.GetCount(); }
    SInt32 GetAttributeIndex(const String& name) const override { return Look(kAttributes, name); }
    SInt32 GetAttributeLocation(UInt32 index) const override;
    IEnums::AttributeItem GetAttributeItem(UInt32 index) const override;
    IEnums::AttributeType GetAttributeType(UInt32 index) const override;
    SInt32 GetAttributeFourthValue(UInt32 index) const override;
    String GetAttributeName(UInt32 index) const override;
    UInt32 GetNumberOfAttributeAliases(UInt32 index) const override;
    String GetAttributeAlias(UInt32 index, UInt32 alias) const override;

    UInt32 GetNumberOfVaryings() const override { return mVaryings.GetCount(); }
    SInt32 GetVaryingIndex(const String& name) const override { return Look(kVaryings, name); }
    SInt32 GetVaryingLocation(UInt32 index) const override;
    IEnums::VaryingType GetVaryingType(UInt32 index) const override;
    SInt32 GetVaryingThirdValue(UInt32 index) const override;
    String GetVaryingName(UInt32 index) const override;

    UInt32 GetNumberOfTextures() const override { return mTextures.GetCount(); }
    SInt32 GetTextureIndex(const String& name) const override { return Look(kTextures, name); }
    SInt32 GetTextureUnit(UInt32 index) const override;
    IEnums::TextureType GetTextureType(UInt32 index) const override;
    UInt32 GetTextureFlags(UInt32 index) const override;
    SInt32 GetTextureThirdValue(UInt32 index) const override;
    IEnums::TextureSemantic GetTextureSemantic(UInt32 index, UInt32 channel) const override;
    SInt32 GetTextureSemanticIndex(UInt32 index, UInt32 channel) const override;
    Float GetTextureDefaultValue(UInt32 index, UInt32 channel) const override;
    String GetTextureName(UInt32 index) const override;
    UInt32 GetNumberOfTextureAliases(UInt32 index) const override;
    String GetTextureAlias(UInt32 index, UInt32 alias) const override;

protected:
    // One source set: the joined source, the extra text, the definitions, the prefix and code texts.
    struct SourceSet
    {
        String source;
        String extra;
        String definitions;
        Array<String> prefixes;
        Array<String> code;
    };
    enum Lookup : UInt32
    {
        kConstants,
        kConstantBuffers,
        kUniforms,
        kAttributes,
        kVaryings,
        kTextures,
        kLookups
    };

    SInt32 Look(Lookup lookup, const String& name) const;

    SInt32 mShaderType = 0;
    SInt32 mShaderLanguage = 0;
    SInt32 mPriorLanguage = 0;
    ConstData mShaderData;
    SourceSet mSources[2];
    Array<String> mDefines;
    Array<String> mConstantTexts;
    RecordList<Constant> mConstants;
    RecordList<ConstantBuffer> mConstantBuffers;
    RecordList<Uniform> mUniforms;
    RecordList<Attribute> mAttributes;
    RecordList<Varying> mVaryings;
    RecordList<Texture> mTextures;
    std::map<std::string, SInt32> mLookups[kLookups];
    std::vector<Shader*> mSubShaders; // owned
};

class NativeShader : public Shader
{
public:
    // Sub shaders nest whole shader files; deeper nesting than this is refused.
    static constexpr UInt32 kMaxNesting = 64;

    using Shader::Shader;
    VESK_RESOURCE_READ_KIND(GetObjectInfo)
    Bool CreateBinary(Data& out) const override;

private:
    class Reader;
};
} // namespace Vesk::Resource
