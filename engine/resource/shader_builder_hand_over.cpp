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
namespace Layout = ShaderLayout;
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

// The record whose item equals item (never for the "no item" value), else the first whose first name is name.
template <typename R, typename Names>
R* Match(Shader::RecordList<R>& list, SInt32 item, SInt32 noItem, const String& name, Names&& names)
{
    if (item != noItem)
    {
        for (UInt32 i = 0; i < list.GetCount(); ++i)
        {
            if (list.At(i)->item == item)
            {
                return list.At(i);
            }
        }
    }
    for (UInt32 i = 0; i < list.GetCount(); ++i)
    {
        const std::vector<String>& recordNames = names(*list.At(i));
        if (!recordNames.empty() && recordNames[0] == name)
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

    const auto names = [](const auto& record) -> const std::vector<String>& { return record.names; };
    for (const auto& described : context->constantBuffers)
    {
        ConstantBuffer* buffer = Match(mConstantBuffers, static_cast<SInt32>(described->item),
                                       static_cast<SInt32>(IEnums::ConstantBufferItem::CUSTOM), described->name, names);
        if (buffer == nullptr)
        {
            continue;
        }
        buffer->item = static_cast<SInt32>(described->item);
        buffer->names = {described->name};
        for (const auto& u : described->uniforms)
        {
            Uniform* uniform = Match(mUniforms, static_cast<SInt32>(u->item),
                                     static_cast<SInt32>(IEnums::UniformItem::CUSTOM), u->name, names);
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
                                     static_cast<SInt32>(IEnums::AttributeItem::CUSTOM), a->name, names);
        if (attribute != nullptr)
        {
            attribute->item = static_cast<SInt32>(a->item);
            attribute->type = static_cast<SInt32>(a->type);
            attribute->names = {a->name};
        }
    }
    for (const auto& t : context->textures)
    {
        Texture* texture = mTextures.Find(static_cast<SInt32>(t->unit));
        for (UInt32 i = 0; texture == nullptr && i < mTextures.GetCount(); ++i)
        {
            const std::vector<String>& n = mTextures.At(i)->names;
            texture = !n.empty() && n[0] == t->name ? mTextures.At(i) : nullptr;
        }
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
    return true;
}

Bool Shader::WriteHeadChunk(Util::IffData& file) const
{
    const UInt64 size = mShaderData.GetByteSize();
    const UInt32 storedSize = size > 0xFFFFFFFFull ? 0 : static_cast<UInt32>(size);
    UInt8* chunk = file.CreateChunk(Util::IffTag("HEAD"), 8 + Layout::kHead102.size, Padded(storedSize));
    if (chunk == nullptr)
    {
        return false;
    }
    UInt8* data = Util::IffData::GetChunkData(chunk);
    std::memcpy(data, "1.02", 4);
    Util::IffData::WriteUInt32(chunk, Layout::kHead102.type, static_cast<UInt32>(mShaderType));
    Util::IffData::WriteUInt32(chunk, Layout::kHead102.language, static_cast<UInt32>(mShaderLanguage));
    Util::IffData::WriteUInt32(chunk, Layout::kHead102.prior, static_cast<UInt32>(mPriorLanguage));
    Util::IffData::WriteUInt32(chunk, Layout::kHead102.dataOffset, Layout::kHead102.size);
    Util::IffData::WriteUInt32(chunk, Layout::kHead102.dataLength, storedSize);
    if (storedSize > 0)
    {
        std::memcpy(data + Layout::kHead102.size, mShaderData.GetData(), storedSize);
    }
    file.AddChunk(chunk);
    return true;
}

Bool Shader::WriteSubShaderChunks(Util::IffData& file, SInt32* failedIndex) const
{
    using Layout::SubShaderChunk;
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
