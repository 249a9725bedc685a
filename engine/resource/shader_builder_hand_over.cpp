// What a shader takes over from a shader source builder, and the head and sub-shader chunks that the source-made
// shader kinds (GLSL, HLSL, XML) write in front of their lists.
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/shader.h"
#include "engine/resource/shader_layout.h"
#include "engine/shader/i_shader_builder.h"

#include <cstring>

namespace Vesk::Resource
{
namespace
{
using Builder = Util::IShaderBuilder;

String Joined(const Array<String>& pieces)
{
    String text;
    for (const String& piece : pieces)
    {
        text.Append(piece);
    }
    return text;
}

Bool Named(const std::vector<String>& names, const String& name)
{
    for (const String& candidate : names)
    {
        if (candidate == name)
        {
            return true;
        }
    }
    return false;
}

// The first record whose key field equals key (never for the "no key" value), else the first that carries name among
// its names.
template <typename R, typename Key>
R* Match(Shader::RecordList<R>& list, SInt32 key, SInt32 noKey, const String& name, Key&& keyOf)
{
    if (key != noKey)
    {
        for (UInt32 i = 0; i < list.GetCount(); ++i)
        {
            if (keyOf(*list.At(i)) == key)
            {
                return list.At(i);
            }
        }
    }
    for (UInt32 i = 0; i < list.GetCount(); ++i)
    {
        if (Named(list.At(i)->names, name))
        {
            return list.At(i);
        }
    }
    return nullptr;
}

constexpr UInt32 Padded(UInt64 size)
{
    return static_cast<UInt32>((size + 3) & ~UInt64(3));
}
} // namespace

Bool Shader::ApplyShaderBuilder(const Util::IShaderBuilder* builder)
{
    const Builder::Context* context = builder != nullptr ? builder->GetContext() : nullptr;
    if (context == nullptr)
    {
        return false;
    }
    mPriorLanguage =
        context->inputLanguage != context->outputLanguage ? static_cast<SInt32>(context->inputLanguage) : 0;
    const auto take = [](SourceSet& set, const Array<String>& header, const String& definitions,
                         const Array<String>& source, const String& messages)
    {
        set.prefixes = header;
        set.definitions = definitions;
        set.code = source;
        set.extra = messages;
        set.source = Joined(header) + definitions + Joined(source);
    };
    take(mSources[0], context->plainHeader, context->plainDefinitions, context->plainSource, context->plainMessages);
    take(mSources[1], context->finalHeader, context->finalDefinitions, context->finalSource, context->finalMessages);

    const auto itemOf = [](const auto& record) { return record.item; };
    for (const auto& described : context->constantBuffers)
    {
        ConstantBuffer* buffer =
            Match(mConstantBuffers, static_cast<SInt32>(described->item),
                  static_cast<SInt32>(IEnums::ConstantBufferItem::CUSTOM), described->name, itemOf);
        if (buffer == nullptr)
        {
            continue;
        }
        buffer->item = static_cast<SInt32>(described->item);
        buffer->names = {described->name};
        for (const auto& u : described->uniforms)
        {
            Uniform* uniform = Match(mUniforms, static_cast<SInt32>(u->item),
                                     static_cast<SInt32>(IEnums::UniformItem::CUSTOM), u->name, itemOf);
            if (uniform != nullptr)
            {
                uniform->item = static_cast<SInt32>(u->item);
                uniform->type = static_cast<SInt32>(u->type);
                uniform->names = {u->name};
            }
        }
    }
    for (const auto& a : context->attributes)
    {
        Attribute* attribute = Match(mAttributes, static_cast<SInt32>(a->item),
                                     static_cast<SInt32>(IEnums::AttributeItem::CUSTOM), a->name, itemOf);
        if (attribute != nullptr)
        {
            attribute->item = static_cast<SInt32>(a->item);
            attribute->type = static_cast<SInt32>(a->type);
            attribute->names = {a->name};
        }
    }
    for (const auto& t : context->textures)
    {
        // Every unit is a real one, so no unit value stands for "none".
        Texture* texture = Match(mTextures, static_cast<SInt32>(t->unit), -1, t->name,
                                 [](const Texture& record) { return record.unit; });
        if (texture == nullptr)
        {
            continue;
        }
        texture->unit = static_cast<SInt32>(t->unit);
        texture->type = static_cast<SInt32>(t->type);
        texture->flags = t->flags;
        for (UInt32 c = 0; c < 4; ++c)
        {
            texture->semantics[c] = static_cast<SInt32>(t->semantic[c]);
            texture->semanticIndices[c] = static_cast<SInt32>(t->semanticIndex[c]);
        }
        texture->names = {t->name};
    }
    // The look-ups follow the names and buffers just taken over.
    for (std::map<std::string, SInt32>& lookup : mLookups)
    {
        lookup.clear();
    }
    for (UInt32 i = 0; i < mConstantBuffers.GetCount(); ++i)
    {
        mConstantBuffers.At(i)->uniformIndices.clear();
    }
    BuildIndices();
    return true;
}

Bool Shader::WriteHeadChunk(Util::IffData& file) const
{
    const UInt64 size = mShaderData.GetByteSize();
    const UInt32 storedSize = size > 0xFFFFFFFFull ? 0 : static_cast<UInt32>(size);
    UInt8* chunk = file.CreateChunk(Util::IffTag("HEAD"), 8 + ShaderLayout::kHead102.size, Padded(storedSize));
    if (chunk == nullptr)
    {
        return false;
    }
    UInt8* data = Util::IffData::GetChunkData(chunk);
    std::memcpy(data, "1.02", 4);
    Util::IffData::WriteUInt32(chunk, ShaderLayout::kHead102.type, static_cast<UInt32>(mShaderType));
    Util::IffData::WriteUInt32(chunk, ShaderLayout::kHead102.language, static_cast<UInt32>(mShaderLanguage));
    Util::IffData::WriteUInt32(chunk, ShaderLayout::kHead102.prior, static_cast<UInt32>(mPriorLanguage));
    Util::IffData::WriteUInt32(chunk, ShaderLayout::kHead102.dataOffset, ShaderLayout::kHead102.size);
    Util::IffData::WriteUInt32(chunk, ShaderLayout::kHead102.dataLength, storedSize);
    if (storedSize > 0)
    {
        std::memcpy(data + ShaderLayout::kHead102.size, mShaderData.GetData(), storedSize);
    }
    file.AddChunk(chunk);
    return true;
}

Bool Shader::WriteSubShaderChunks(Util::IffData& file, SInt32* failedIndex) const
{
    using ShaderLayout::SubShaderChunk;
    for (size_t i = 0; i < mSubShaders.size(); ++i)
    {
        Data block;
        if (!mSubShaders[i]->CreateBinary(block) || block.GetByteSize() > 0xFFFFFFF0ull)
        {
            if (failedIndex != nullptr)
            {
                *failedIndex = static_cast<SInt32>(i);
            }
            return false;
        }
        const UInt32 size = static_cast<UInt32>(block.GetByteSize());
        UInt8* chunk = file.CreateChunk(Util::IffTag("DATA"), 8 + SubShaderChunk::kData, Padded(size));
        if (chunk == nullptr)
        {
            return false;
        }
        Util::IffData::WriteUInt32(chunk, SubShaderChunk::kIndex, static_cast<UInt32>(i));
        Util::IffData::WriteUInt32(chunk, SubShaderChunk::kOffset, SubShaderChunk::kData);
        Util::IffData::WriteUInt32(chunk, SubShaderChunk::kSize, size);
        std::memcpy(Util::IffData::GetChunkData(chunk) + SubShaderChunk::kData, block.GetData(), size);
        file.AddChunk(chunk);
    }
    return true;
}
} // namespace Vesk::Resource
