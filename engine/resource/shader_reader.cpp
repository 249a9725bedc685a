// The native shader reader: a "SHDR" chunk file of version "1.00", "1.01" or "1.02" (shader_layout.h). Every
// string, name list and the shader data are checked against their chunk before they are taken; sub shaders nest
// at most NativeShader::kMaxNesting deep.
#include "engine/resource/iff_stream.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/native_header.h"
#include "engine/resource/result_codes.h"
#include "engine/resource/shader.h"
#include "engine/resource/shader_layout.h"

#include <cstring>

namespace Vesk::Resource
{
namespace
{
using ShaderLayout::kNone;
using ShaderLayout::Version;

// The versions the reader takes, in the order of Version.
constexpr const Char* kVersions[] = {"1.00", "1.01", "1.02"};

SInt32 Signed(const Util::IffChunk& chunk, UInt32 offset, SInt32 fallback)
{
    return offset == kNone ? fallback : static_cast<SInt32>(chunk.GetUInt32(offset, static_cast<UInt32>(fallback)));
}

// The names of a list at field (count, offset, size): that many zero-terminated names filling the size exactly.
Bool ReadNames(const Util::IffChunk& chunk, UInt32 field, std::vector<String>& names)
{
    const UInt32 count = chunk.GetUInt32(field);
    const UInt32 offset = chunk.GetUInt32(field + 4);
    const UInt32 size = chunk.GetUInt32(field + 8);
    if (!chunk.Contains(offset, size) || count > size)
    {
        return false;
    }
    const Char* text = reinterpret_cast<const Char*>(chunk.GetData() + offset);
    UInt32 used = 0;
    for (UInt32 n = 0; n < count; ++n)
    {
        const void* end = std::memchr(text + used, 0, size - used);
        if (end == nullptr)
        {
            return false;
        }
        const UInt32 length = static_cast<UInt32>(static_cast<const Char*>(end) - (text + used));
        names.push_back(String(text + used, static_cast<SInt32>(length)));
        used += length + 1;
    }
    return used == size;
}

// A string at field (offset, length with its zero); length 0 leaves text empty.
Bool ReadString(const Util::IffChunk& chunk, UInt32 field, String& text)
{
    return chunk.GetString(chunk.GetUInt32(field), chunk.GetUInt32(field + 4), text);
}
} // namespace

class NativeShader::Reader
{
public:
    Reader(const IObjectFactory* factory, IEnums::ResourceType type, IEnums::FileCategory category,
           const String& fileName, Result& result, UInt32 depth)
        : mFactory(factory), mType(type), mCategory(category), mFileName(fileName), mResult(result), mDepth(depth)
    {
    }

    NativeShader* Read(const String& id, const ConstData& data)
    {
        Util::IffStream stream(data, Util::IffTag("SHDR"));
        Util::IffChunk head;
        UInt32 version = 0;
        if (!AcceptNativeHeader(OpenNativeHeader(stream, kVersions, head, &version), mResult))
        {
            return nullptr;
        }
        mVersion = static_cast<Version>(version);
        NativeShader* shader = new NativeShader(mFactory, id, data, IEnums::FileType::VESK, mCategory, mFileName);
        if (!ReadHead(*shader, head) || !ReadChunks(*shader, stream))
        {
            delete shader;
            return nullptr;
        }
        shader->BuildIndices();
        return shader;
    }

private:
    Bool ReadHead(NativeShader& shader, const Util::IffChunk& head)
    {
        const ShaderLayout::HeadFields& f = mVersion == Version::V102 ? ShaderLayout::kHead102 : ShaderLayout::kHeadOld;
        shader.mShaderType = Signed(head, f.type, 0);
        shader.mShaderLanguage = Signed(head, f.language, 0);
        shader.mPriorLanguage = mVersion == Version::V102 ? Signed(head, f.prior, 0) : 0;
        const UInt32 length = head.GetUInt32(f.dataLength);
        if (length != 0 && !head.GetBytes(head.GetUInt32(f.dataOffset), length, shader.mShaderData))
        {
            return Fail("Corrupt header chunk in file '%s', cannot get shader data");
        }
        return true;
    }

    Bool ReadChunks(NativeShader& shader, Util::IffStream& stream)
    {
        return Util::ForEachChunk(stream, [&](UInt32 tag, const Util::IffChunk& chunk)
                                  { return ReadChunk(shader, tag, chunk); });
    }

    // A chunk of a tag the reader does not know is passed over.
    Bool ReadChunk(NativeShader& shader, UInt32 tag, const Util::IffChunk& chunk)
    {
        using Util::IffTag;
        if (tag == IffTag("DATA"))
        {
            return ReadSubShader(shader, chunk);
        }
        if (tag == IffTag("CNST"))
        {
            return ReadConstant(shader.mConstants.Append(static_cast<SInt32>(shader.mConstants.GetCount())), chunk);
        }
        if (tag == IffTag("CBUF"))
        {
            return ReadConstantBuffer(
                shader.mConstantBuffers.Append(static_cast<SInt32>(shader.mConstantBuffers.GetCount())), chunk);
        }
        if (tag == IffTag("UNIF"))
        {
            return ReadUniform(shader.mUniforms.Append(static_cast<SInt32>(shader.mUniforms.GetCount())), chunk);
        }
        if (tag == IffTag("ATTR"))
        {
            return ReadAttribute(shader.mAttributes.Append(static_cast<SInt32>(shader.mAttributes.GetCount())), chunk);
        }
        if (tag == IffTag("VRYN"))
        {
            return ReadVarying(shader.mVaryings.Append(static_cast<SInt32>(shader.mVaryings.GetCount())), chunk);
        }
        if (tag == IffTag("TXTR"))
        {
            return ReadTexture(shader.mTextures.Append(static_cast<SInt32>(shader.mTextures.GetCount())), chunk);
        }
        if (tag == IffTag("PRFX") || tag == IffTag("CODE"))
        {
            return ReadText(tag == IffTag("PRFX") ? shader.mSources[0].prefixes : shader.mSources[0].code, chunk,
                            tag == IffTag("PRFX") ? "prefix" : "code");
        }
        return true;
    }

    Bool ReadSubShader(NativeShader& shader, const Util::IffChunk& chunk)
    {
        using ShaderLayout::SubShaderChunk;
        ConstData nested;
        if (mDepth + 1 >= kMaxNesting ||
            !chunk.GetBytes(chunk.GetUInt32(SubShaderChunk::kOffset), chunk.GetUInt32(SubShaderChunk::kSize), nested))
        {
            return Fail("Failed to create sub shader in file '%s'");
        }
        Reader reader(mFactory, mType, mCategory, String(), mResult, mDepth + 1);
        NativeShader* sub = reader.Read(String(), nested);
        if (mResult.HasErrors())
        {
            delete sub;
            return false;
        }
        if (sub == nullptr)
        {
            return Fail("Failed to create sub shader in file '%s'");
        }
        shader.mSubShaders.push_back(sub);
        return true;
    }

    Bool ReadConstant(Constant& record, const Util::IffChunk& chunk)
    {
        using ShaderLayout::ConstantChunk;
        record.type = Signed(chunk, ConstantChunk::kType, 0);
        record.secondValue = Signed(chunk, ConstantChunk::kSecond, 0);
        record.reserved[0] = Signed(chunk, ConstantChunk::kReserved, 0);
        record.reserved[1] = Signed(chunk, ConstantChunk::kReserved + 4, 0);
        if (chunk.GetSize() <= ConstantChunk::kSize)
        {
            return true;
        }
        if (!ReadString(chunk, ConstantChunk::kValue, record.value))
        {
            return Fail("Corrupt constant chunk in file '%s', cannot get default value.");
        }
        if (!ReadString(chunk, ConstantChunk::kName, record.name))
        {
            return Fail("Corrupt constant chunk in file '%s', cannot get name");
        }
        return true;
    }

    Bool ReadConstantBuffer(ConstantBuffer& record, const Util::IffChunk& chunk)
    {
        const ShaderLayout::ConstantBufferFields& f = mVersion == Version::V102   ? ShaderLayout::kConstantBuffer102
                                                      : mVersion == Version::V101 ? ShaderLayout::kConstantBuffer101
                                                                                  : ShaderLayout::kConstantBuffer100;
        record.location = Signed(chunk, f.location, -1);
        record.item = Signed(chunk, f.item, 15);
        record.reserved[0] = Signed(chunk, f.reserved, 0);
        record.reserved[1] = f.reserved == kNone ? 0 : Signed(chunk, f.reserved + 4, 0);
        if (chunk.GetSize() > f.size && !ReadNames(chunk, f.names, record.names))
        {
            return Fail("Corrupt constant buffer chunk in file '%s', cannot get names");
        }
        return true;
    }

    Bool ReadUniform(Uniform& record, const Util::IffChunk& chunk)
    {
        const ShaderLayout::UniformFields& f =
            mVersion == Version::V102 ? ShaderLayout::kUniform102 : ShaderLayout::kUniformOld;
        record.location = Signed(chunk, f.location, -1);
        record.constantBuffer = Signed(chunk, f.constantBuffer, -1);
        record.item = Signed(chunk, f.item, 174);
        record.type = Signed(chunk, f.type, 0);
        record.fifthValue = Signed(chunk, f.fifth, 0);
        record.reserved = Signed(chunk, f.reserved, 0);
        record.seventhValue = Signed(chunk, f.seventh, 0);
        if (chunk.GetSize() <= f.size)
        {
            return true;
        }
        if (f.value != kNone && !ReadString(chunk, f.value, record.value))
        {
            return Fail("Corrupt uniform chunk in file '%s', cannot get default value.");
        }
        if (!ReadNames(chunk, f.names, record.names))
        {
            return Fail("Corrupt uniform chunk in file '%s', cannot get names");
        }
        return true;
    }

    Bool ReadAttribute(Attribute& record, const Util::IffChunk& chunk)
    {
        const ShaderLayout::AttributeFields& f =
            mVersion == Version::V102 ? ShaderLayout::kAttribute102 : ShaderLayout::kAttributeOld;
        record.location = Signed(chunk, f.location, -1);
        record.item = Signed(chunk, f.item, 15);
        record.type = Signed(chunk, f.type, 0);
        record.fourthValue = Signed(chunk, f.fourth, 0);
        record.reserved[0] = Signed(chunk, f.reserved, 0);
        record.reserved[1] = f.reserved == kNone ? 0 : Signed(chunk, f.reserved + 4, 0);
        if (chunk.GetSize() > f.size && !ReadNames(chunk, f.names, record.names))
        {
            return Fail("Corrupt attribute chunk in file '%s'");
        }
        return true;
    }

    Bool ReadVarying(Varying& record, const Util::IffChunk& chunk)
    {
        const ShaderLayout::VaryingFields& f =
            mVersion == Version::V102 ? ShaderLayout::kVarying102 : ShaderLayout::kVaryingOld;
        record.location = Signed(chunk, f.location, -1);
        record.type = Signed(chunk, f.type, 0);
        record.thirdValue = Signed(chunk, f.third, 0);
        record.reserved[0] = Signed(chunk, f.reserved, 0);
        record.reserved[1] = f.reserved == kNone ? 0 : Signed(chunk, f.reserved + 4, 0);
        if (chunk.GetSize() > f.size && !ReadString(chunk, f.name, record.name))
        {
            return Fail("Corrupt varying chunk in file '%s', cannot get name");
        }
        return true;
    }

    Bool ReadTexture(Texture& record, const Util::IffChunk& chunk)
    {
        const ShaderLayout::TextureFields& f =
            mVersion == Version::V102 ? ShaderLayout::kTexture102 : ShaderLayout::kTextureOld;
        record.unit = Signed(chunk, f.unit, -1);
        record.type = Signed(chunk, f.type, 1);
        record.thirdValue = Signed(chunk, f.third, 0);
        record.flags = static_cast<UInt32>(Signed(chunk, f.flags, 0));
        record.reserved = Signed(chunk, f.reserved, 0);
        for (UInt32 c = 0; c < 4; ++c)
        {
            Float one = 1.0f;
            UInt32 oneBits;
            std::memcpy(&oneBits, &one, sizeof(oneBits));
            const UInt32 bits = chunk.GetUInt32(f.defaults + 4 * c, oneBits);
            std::memcpy(&record.defaultValues[c], &bits, sizeof(bits));
            record.semantics[c] = Signed(chunk, f.semantics + 4 * c, 3);
            record.semanticIndices[c] = Signed(chunk, f.semanticIndices + 4 * c, 0);
        }
        if (chunk.GetSize() > f.size && !ReadNames(chunk, f.names, record.names))
        {
            return Fail("Corrupt texture chunk in file '%s'");
        }
        return true;
    }

    Bool ReadText(Array<String>& texts, const Util::IffChunk& chunk, const char* kind)
    {
        using ShaderLayout::TextChunk;
        String text;
        if (!ReadString(chunk, TextChunk::kOffset, text))
        {
            mResult.Add(ResultCodes::kParsingError, "Corrupt %s chunk in file '%s'", kind, mFileName.Begin());
            return false;
        }
        if (text.GetLength() > 0)
        {
            texts.Add(text);
        }
        return true;
    }

    Bool Fail(const char* format)
    {
        mResult.Add(ResultCodes::kParsingError, format, mFileName.Begin());
        return false;
    }

    const IObjectFactory* mFactory;
    IEnums::ResourceType mType;
    IEnums::FileCategory mCategory;
    String mFileName;
    Result& mResult;
    UInt32 mDepth;
    Version mVersion = Version::V102;
};

VESK_RESOURCE_READ_KIND_RECORD(NativeShader, Shader, GetObjectInfo)

IObject* NativeShader::Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type,
                              const IAttributes*, const String& id, const String& fileName,
                              IEnums::FileCategory category, const ConstData& data, Bool& dataReleasable,
                              Result& result)
{
    dataReleasable = true;
    if (!Shader::IsTypeCompatible(type))
    {
        return nullptr;
    }
    Reader reader(factory, type, category, fileName, result, 0);
    NativeShader* shader = reader.Read(id, data);
    if (shader != nullptr)
    {
        dataReleasable = false;
    }
    return shader;
}

VESK_RESOURCE_NATIVE_PROBE(NativeShader, Shader, "SHDR", kVersions, SHADER)

Bool NativeShader::CreateBinary(Data& out) const
{
    return CopyFileBytes(out);
}
} // namespace Vesk::Resource
