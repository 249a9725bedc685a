#include "engine/resource/shader.h"

#include "engine/resource/iff_data.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/shader_layout.h"

#include <cstring>

namespace Vesk::Resource
{
namespace
{

template <typename R> const R* At(const Shader::RecordList<R>& list, UInt32 index)
{
    return list.At(index);
}

String NameAt(const std::vector<String>& names, size_t position)
{
    return position < names.size() ? names[position] : String();
}

UInt32 AliasCount(const std::vector<String>& names)
{
    return names.empty() ? 0 : static_cast<UInt32>(names.size() - 1);
}

UInt32 Padded(UInt32 size)
{
    return (size + 3) & ~3u;
}

// The bytes a name list takes: each name with its zero.
UInt32 NamesSize(const std::vector<String>& names)
{
    UInt32 size = 0;
    for (const String& name : names)
    {
        size += static_cast<UInt32>(name.GetLength()) + 1;
    }
    return size;
}

UInt32 StringSize(const String& text)
{
    return text.GetLength() == 0 ? 0 : static_cast<UInt32>(text.GetLength()) + 1;
}

// Fills one chunk: fixed fields first (the writer sets them), then strings and name lists in the order they are
// placed, each padded to 4.
class ChunkBuilder
{
public:
    ChunkBuilder(Util::IffData& file, UInt32 tag, UInt32 fixedSize, UInt32 extraSize)
        : mFile(file), mChunk(file.CreateChunk(tag, 8 + fixedSize, extraSize)), mPosition(fixedSize)
    {
    }
    // A chunk too large to make is reported by Add; until then the writes go nowhere.
    void Set(UInt32 offset, UInt32 value)
    {
        if (mChunk != nullptr)
        {
            Util::IffData::WriteUInt32(mChunk, offset, value);
        }
    }
    void SetSigned(UInt32 offset, SInt32 value) { Set(offset, static_cast<UInt32>(value)); }
    // Places the text with its zero (nothing for the empty text) and writes its offset and length at field.
    void PlaceString(UInt32 field, const String& text)
    {
        const UInt32 size = StringSize(text);
        Set(field, size == 0 ? 0 : mPosition);
        Set(field + 4, size);
        if (size != 0 && mChunk != nullptr)
        {
            std::memcpy(Util::IffData::GetChunkData(mChunk) + mPosition, text.Begin(), size - 1);
            mPosition += Padded(size);
        }
    }
    // Writes count, offset and unpadded size at field and places the names.
    void PlaceNames(UInt32 field, const std::vector<String>& names)
    {
        const UInt32 size = NamesSize(names);
        Set(field, static_cast<UInt32>(names.size()));
        Set(field + 4, mPosition);
        Set(field + 8, size);
        if (mChunk == nullptr)
        {
            return;
        }
        UInt8* out = Util::IffData::GetChunkData(mChunk) + mPosition;
        for (const String& name : names)
        {
            std::memcpy(out, name.Begin(), static_cast<size_t>(name.GetLength()));
            out += name.GetLength() + 1;
        }
        mPosition += Padded(size);
    }
    Bool Add()
    {
        if (mChunk == nullptr)
        {
            return false;
        }
        mFile.AddChunk(mChunk);
        mChunk = nullptr;
        return true;
    }
    ~ChunkBuilder()
    {
        if (mChunk != nullptr)
        {
            Util::IffData::FreeChunk(mChunk);
        }
    }

private:
    Util::IffData& mFile;
    UInt8* mChunk;
    UInt32 mPosition;
};

// One chunk of the tag for each record of the list, in order: extraSize gives the room the record's strings and names
// take, fill sets its fields. False as soon as a chunk cannot be made.
template <class List, class ExtraSize, class Fill>
Bool WriteRecordChunks(Util::IffData& file, UInt32 tag, UInt32 fixedSize, const List& records, ExtraSize extraSize,
                       Fill fill)
{
    for (UInt32 i = 0; i < records.GetCount(); ++i)
    {
        const auto& record = *records.At(i);
        ChunkBuilder chunk(file, tag, fixedSize, extraSize(record));
        fill(chunk, record);
        if (!chunk.Add())
        {
            return false;
        }
    }
    return true;
}

Bool WriteTextChunks(Util::IffData& file, UInt32 tag, const Array<String>& texts)
{
    for (const String& text : texts)
    {
        ChunkBuilder chunk(file, tag, ShaderLayout::TextChunk::kSize, Padded(StringSize(text)));
        chunk.PlaceString(ShaderLayout::TextChunk::kOffset, text);
        if (!chunk.Add())
        {
            return false;
        }
    }
    return true;
}
} // namespace

Shader::~Shader()
{
    for (Shader* sub : mSubShaders)
    {
        delete sub;
    }
}

Bool Shader::IsTypeCompatible(IEnums::ResourceType requested)
{
    return Object::IsTypeCompatible(requested, IEnums::ResourceType::SHADER);
}

const IShader* Shader::GetSubShader(UInt32 index) const
{
    return index < mSubShaders.size() ? mSubShaders[index] : nullptr;
}

IShader* Shader::GetSubShader(UInt32 index)
{
    return index < mSubShaders.size() ? mSubShaders[index] : nullptr;
}

SInt32 Shader::GetSubShaderIndex(IEnums::ShaderType type, IEnums::ShaderLanguage language) const
{
    if (mSubShaders.empty())
    {
        return GetShaderType() == type && GetShaderLanguage() == language ? 0 : -1;
    }
    for (size_t i = 0; i < mSubShaders.size(); ++i)
    {
        if (mSubShaders[i]->GetShaderType() == type && mSubShaders[i]->GetShaderLanguage() == language)
        {
            return static_cast<SInt32>(i);
        }
    }
    return -1;
}

IEnums::ShaderLanguage Shader::GetShaderLanguage() const
{
    return static_cast<IEnums::ShaderLanguage>(mShaderLanguage);
}

IEnums::ShaderLanguage Shader::GetPriorLanguage() const
{
    return static_cast<IEnums::ShaderLanguage>(mPriorLanguage);
}

SInt32 Shader::Look(Lookup lookup, const String& name) const
{
    const auto found = mLookups[lookup].find(std::string(name.Begin(), static_cast<size_t>(name.GetLength())));
    return found == mLookups[lookup].end() ? -1 : found->second;
}

IEnums::ConstantType Shader::GetConstantType(UInt32 index) const
{
    const Constant* c = At(mConstants, index);
    return static_cast<IEnums::ConstantType>(c != nullptr ? c->type : 0);
}

SInt32 Shader::GetConstantSecondValue(UInt32 index) const
{
    const Constant* c = At(mConstants, index);
    return c != nullptr ? c->secondValue : 0;
}

String Shader::GetConstantValue(UInt32 index) const
{
    const Constant* c = At(mConstants, index);
    return c != nullptr ? c->value : String();
}

String Shader::GetConstantName(UInt32 index) const
{
    const Constant* c = At(mConstants, index);
    return c != nullptr ? c->name : String();
}

SInt32 Shader::GetConstantBufferLocation(UInt32 index) const
{
    const ConstantBuffer* b = At(mConstantBuffers, index);
    return b != nullptr ? b->location : -1;
}

IEnums::ConstantBufferItem Shader::GetConstantBufferItem(UInt32 index) const
{
    const ConstantBuffer* b = At(mConstantBuffers, index);
    return static_cast<IEnums::ConstantBufferItem>(b != nullptr ? b->item : 15);
}

String Shader::GetConstantBufferName(UInt32 index) const
{
    const ConstantBuffer* b = At(mConstantBuffers, index);
    return b != nullptr ? NameAt(b->names, 0) : String();
}

UInt32 Shader::GetNumberOfConstantBufferAliases(UInt32 index) const
{
    const ConstantBuffer* b = At(mConstantBuffers, index);
    return b != nullptr ? AliasCount(b->names) : 0;
}

String Shader::GetConstantBufferAlias(UInt32 index, UInt32 alias) const
{
    const ConstantBuffer* b = At(mConstantBuffers, index);
    return b != nullptr ? NameAt(b->names, static_cast<size_t>(alias) + 1) : String();
}

UInt32 Shader::GetNumberOfConstantBufferUniforms(UInt32 index) const
{
    const ConstantBuffer* b = At(mConstantBuffers, index);
    return b != nullptr ? static_cast<UInt32>(b->uniformIndices.size()) : 0;
}

SInt32 Shader::GetConstantBufferUniformIndex(UInt32 index, UInt32 position) const
{
    const ConstantBuffer* b = At(mConstantBuffers, index);
    return b != nullptr && position < b->uniformIndices.size() ? b->uniformIndices[position] : -1;
}

SInt32 Shader::GetUniformLocation(UInt32 index) const
{
    const Uniform* u = At(mUniforms, index);
    return u != nullptr ? u->location : -1;
}

SInt32 Shader::GetUniformConstantBufferIndex(UInt32 index) const
{
    const Uniform* u = At(mUniforms, index);
    return u != nullptr ? u->constantBuffer : -1;
}

IEnums::UniformItem Shader::GetUniformItem(UInt32 index) const
{
    const Uniform* u = At(mUniforms, index);
    return static_cast<IEnums::UniformItem>(u != nullptr ? u->item : 174);
}

IEnums::UniformType Shader::GetUniformType(UInt32 index) const
{
    const Uniform* u = At(mUniforms, index);
    return static_cast<IEnums::UniformType>(u != nullptr ? u->type : 0);
}

SInt32 Shader::GetUniformFifthValue(UInt32 index) const
{
    const Uniform* u = At(mUniforms, index);
    return u != nullptr ? u->fifthValue : 0;
}

SInt32 Shader::GetUniformSeventhValue(UInt32 index) const
{
    const Uniform* u = At(mUniforms, index);
    return u != nullptr ? u->seventhValue : 0;
}

String Shader::GetUniformValue(UInt32 index) const
{
    const Uniform* u = At(mUniforms, index);
    return u != nullptr ? u->value : String();
}

String Shader::GetUniformName(UInt32 index) const
{
    const Uniform* u = At(mUniforms, index);
    return u != nullptr ? NameAt(u->names, 0) : String();
}

UInt32 Shader::GetNumberOfUniformAliases(UInt32 index) const
{
    const Uniform* u = At(mUniforms, index);
    return u != nullptr ? AliasCount(u->names) : 0;
}

String Shader::GetUniformAlias(UInt32 index, UInt32 alias) const
{
    const Uniform* u = At(mUniforms, index);
    return u != nullptr ? NameAt(u->names, static_cast<size_t>(alias) + 1) : String();
}

SInt32 Shader::GetAttributeLocation(UInt32 index) const
{
    const Attribute* a = At(mAttributes, index);
    return a != nullptr ? a->location : -1;
}

IEnums::AttributeItem Shader::GetAttributeItem(UInt32 index) const
{
    const Attribute* a = At(mAttributes, index);
    return static_cast<IEnums::AttributeItem>(a != nullptr ? a->item : 15);
}

IEnums::AttributeType Shader::GetAttributeType(UInt32 index) const
{
    const Attribute* a = At(mAttributes, index);
    return static_cast<IEnums::AttributeType>(a != nullptr ? a->type : 0);
}

SInt32 Shader::GetAttributeFourthValue(UInt32 index) const
{
    const Attribute* a = At(mAttributes, index);
    return a != nullptr ? a->fourthValue : 0;
}

String Shader::GetAttributeName(UInt32 index) const
{
    const Attribute* a = At(mAttributes, index);
    return a != nullptr ? NameAt(a->names, 0) : String();
}

UInt32 Shader::GetNumberOfAttributeAliases(UInt32 index) const
{
    const Attribute* a = At(mAttributes, index);
    return a != nullptr ? AliasCount(a->names) : 0;
}

String Shader::GetAttributeAlias(UInt32 index, UInt32 alias) const
{
    const Attribute* a = At(mAttributes, index);
    return a != nullptr ? NameAt(a->names, static_cast<size_t>(alias) + 1) : String();
}

SInt32 Shader::GetVaryingLocation(UInt32 index) const
{
    const Varying* v = At(mVaryings, index);
    return v != nullptr ? v->location : -1;
}

IEnums::VaryingType Shader::GetVaryingType(UInt32 index) const
{
    const Varying* v = At(mVaryings, index);
    return static_cast<IEnums::VaryingType>(v != nullptr ? v->type : 0);
}

SInt32 Shader::GetVaryingThirdValue(UInt32 index) const
{
    const Varying* v = At(mVaryings, index);
    return v != nullptr ? v->thirdValue : 0;
}

String Shader::GetVaryingName(UInt32 index) const
{
    const Varying* v = At(mVaryings, index);
    return v != nullptr ? v->name : String();
}

SInt32 Shader::GetTextureUnit(UInt32 index) const
{
    const Texture* t = At(mTextures, index);
    return t != nullptr ? t->unit : -1;
}

IEnums::TextureType Shader::GetTextureType(UInt32 index) const
{
    const Texture* t = At(mTextures, index);
    return static_cast<IEnums::TextureType>(t != nullptr ? t->type : 0);
}

UInt32 Shader::GetTextureFlags(UInt32 index) const
{
    const Texture* t = At(mTextures, index);
    return t != nullptr ? t->flags : 0;
}

SInt32 Shader::GetTextureThirdValue(UInt32 index) const
{
    const Texture* t = At(mTextures, index);
    return t != nullptr ? t->thirdValue : 0;
}

IEnums::TextureSemantic Shader::GetTextureSemantic(UInt32 index, UInt32 channel) const
{
    const Texture* t = At(mTextures, index);
    return static_cast<IEnums::TextureSemantic>(t != nullptr && channel < 4 ? t->semantics[channel] : 1);
}

SInt32 Shader::GetTextureSemanticIndex(UInt32 index, UInt32 channel) const
{
    const Texture* t = At(mTextures, index);
    return t != nullptr && channel < 4 ? t->semanticIndices[channel] : 0;
}

Float Shader::GetTextureDefaultValue(UInt32 index, UInt32 channel) const
{
    const Texture* t = At(mTextures, index);
    return t != nullptr && channel < 4 ? t->defaultValues[channel] : 0.0f;
}

String Shader::GetTextureName(UInt32 index) const
{
    const Texture* t = At(mTextures, index);
    return t != nullptr ? NameAt(t->names, 0) : String();
}

UInt32 Shader::GetNumberOfTextureAliases(UInt32 index) const
{
    const Texture* t = At(mTextures, index);
    return t != nullptr ? AliasCount(t->names) : 0;
}

String Shader::GetTextureAlias(UInt32 index, UInt32 alias) const
{
    const Texture* t = At(mTextures, index);
    return t != nullptr ? NameAt(t->names, static_cast<size_t>(alias) + 1) : String();
}

void Shader::BuildIndices()
{
    auto add = [this](Lookup lookup, const String& name, UInt32 position)
    { mLookups[lookup].emplace(std::string(name.Begin(), static_cast<size_t>(name.GetLength())), position); };
    auto addAll = [&](Lookup lookup, const std::vector<String>& names, UInt32 position)
    {
        for (const String& name : names)
        {
            add(lookup, name, position);
        }
    };
    for (UInt32 i = 0; i < mConstants.GetCount(); ++i)
    {
        add(kConstants, mConstants.At(i)->name, i);
    }
    for (UInt32 i = 0; i < mVaryings.GetCount(); ++i)
    {
        add(kVaryings, mVaryings.At(i)->name, i);
    }
    for (UInt32 i = 0; i < mConstantBuffers.GetCount(); ++i)
    {
        addAll(kConstantBuffers, mConstantBuffers.At(i)->names, i);
    }
    for (UInt32 i = 0; i < mUniforms.GetCount(); ++i)
    {
        addAll(kUniforms, mUniforms.At(i)->names, i);
    }
    for (UInt32 i = 0; i < mAttributes.GetCount(); ++i)
    {
        addAll(kAttributes, mAttributes.At(i)->names, i);
    }
    for (UInt32 i = 0; i < mTextures.GetCount(); ++i)
    {
        addAll(kTextures, mTextures.At(i)->names, i);
    }
    for (UInt32 i = 0; i < mUniforms.GetCount(); ++i)
    {
        const SInt32 buffer = mUniforms.At(i)->constantBuffer;
        if (buffer >= 0 && static_cast<UInt32>(buffer) < mConstantBuffers.GetCount())
        {
            mConstantBuffers.At(static_cast<UInt32>(buffer))->uniformIndices.push_back(static_cast<SInt32>(i));
        }
    }
}

Bool Shader::WriteConstantChunks(Util::IffData& file) const
{
    using ShaderLayout::ConstantChunk;
    return WriteRecordChunks(
        file, Util::IffTag("CNST"), ConstantChunk::kSize, mConstants,
        [](const Constant& c) { return Padded(StringSize(c.value)) + Padded(StringSize(c.name)); },
        [](ChunkBuilder& chunk, const Constant& c)
        {
            chunk.SetSigned(ConstantChunk::kType, c.type);
            chunk.SetSigned(ConstantChunk::kSecond, c.secondValue);
            chunk.SetSigned(ConstantChunk::kReserved, c.reserved[0]);
            chunk.SetSigned(ConstantChunk::kReserved + 4, c.reserved[1]);
            chunk.PlaceString(ConstantChunk::kValue, c.value);
            chunk.PlaceString(ConstantChunk::kName, c.name);
        });
}

Bool Shader::WriteConstantBufferChunks(Util::IffData& file) const
{
    const ShaderLayout::ConstantBufferFields& f = ShaderLayout::kConstantBuffer102;
    return WriteRecordChunks(
        file, Util::IffTag("CBUF"), f.size, mConstantBuffers,
        [](const ConstantBuffer& b) { return Padded(NamesSize(b.names)); },
        [](ChunkBuilder& chunk, const ConstantBuffer& b)
        {
            chunk.SetSigned(f.location, b.location);
            chunk.SetSigned(f.item, b.item);
            chunk.SetSigned(f.reserved, b.reserved[0]);
            chunk.SetSigned(f.reserved + 4, b.reserved[1]);
            chunk.PlaceNames(f.names, b.names);
        });
}

Bool Shader::WriteUniformChunks(Util::IffData& file) const
{
    const ShaderLayout::UniformFields& f = ShaderLayout::kUniform102;
    return WriteRecordChunks(
        file, Util::IffTag("UNIF"), f.size, mUniforms,
        [](const Uniform& u) { return Padded(StringSize(u.value)) + Padded(NamesSize(u.names)); },
        [](ChunkBuilder& chunk, const Uniform& u)
        {
            chunk.SetSigned(f.location, u.location);
            chunk.SetSigned(f.constantBuffer, u.constantBuffer);
            chunk.SetSigned(f.item, u.item);
            chunk.SetSigned(f.type, u.type);
            chunk.SetSigned(f.fifth, u.fifthValue);
            chunk.SetSigned(f.reserved, u.reserved);
            chunk.SetSigned(f.seventh, u.seventhValue);
            chunk.PlaceString(f.value, u.value);
            chunk.PlaceNames(f.names, u.names);
        });
}

Bool Shader::WriteAttributeChunks(Util::IffData& file) const
{
    const ShaderLayout::AttributeFields& f = ShaderLayout::kAttribute102;
    return WriteRecordChunks(
        file, Util::IffTag("ATTR"), f.size, mAttributes, [](const Attribute& a) { return Padded(NamesSize(a.names)); },
        [](ChunkBuilder& chunk, const Attribute& a)
        {
            chunk.SetSigned(f.location, a.location);
            chunk.SetSigned(f.item, a.item);
            chunk.SetSigned(f.type, a.type);
            chunk.SetSigned(f.fourth, a.fourthValue);
            chunk.SetSigned(f.reserved, a.reserved[0]);
            chunk.SetSigned(f.reserved + 4, a.reserved[1]);
            chunk.PlaceNames(f.names, a.names);
        });
}

Bool Shader::WriteVaryingChunks(Util::IffData& file) const
{
    const ShaderLayout::VaryingFields& f = ShaderLayout::kVarying102;
    return WriteRecordChunks(
        file, Util::IffTag("VRYN"), f.size, mVaryings, [](const Varying& v) { return Padded(StringSize(v.name)); },
        [](ChunkBuilder& chunk, const Varying& v)
        {
            chunk.SetSigned(f.location, v.location);
            chunk.SetSigned(f.type, v.type);
            chunk.SetSigned(f.third, v.thirdValue);
            chunk.SetSigned(f.reserved, v.reserved[0]);
            chunk.SetSigned(f.reserved + 4, v.reserved[1]);
            chunk.PlaceString(f.name, v.name);
        });
}

Bool Shader::WriteTextureChunks(Util::IffData& file) const
{
    const ShaderLayout::TextureFields& f = ShaderLayout::kTexture102;
    return WriteRecordChunks(
        file, Util::IffTag("TXTR"), f.size, mTextures, [](const Texture& t) { return Padded(NamesSize(t.names)); },
        [](ChunkBuilder& chunk, const Texture& t)
        {
            chunk.SetSigned(f.unit, t.unit);
            chunk.SetSigned(f.type, t.type);
            chunk.SetSigned(f.third, t.thirdValue);
            chunk.Set(f.flags, t.flags);
            chunk.SetSigned(f.reserved, t.reserved);
            for (UInt32 c = 0; c < 4; ++c)
            {
                UInt32 bits;
                std::memcpy(&bits, &t.defaultValues[c], sizeof(bits));
                chunk.Set(f.defaults + 4 * c, bits);
                chunk.SetSigned(f.semantics + 4 * c, t.semantics[c]);
                chunk.SetSigned(f.semanticIndices + 4 * c, t.semanticIndices[c]);
            }
            chunk.PlaceNames(f.names, t.names);
        });
}

Bool Shader::WritePrefixChunks(Util::IffData& file) const
{
    return WriteTextChunks(file, Util::IffTag("PRFX"), mSources[0].prefixes);
}

Bool Shader::WriteCodeChunks(Util::IffData& file) const
{
    return WriteTextChunks(file, Util::IffTag("CODE"), mSources[0].code);
}
} // namespace Vesk::Resource
