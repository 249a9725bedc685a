#include "engine/shader/hlsl_shader.h"

#include "engine/base/enum.h"
#include "engine/base/enum_items.h"
#include "engine/base/error_output.h"
#include "engine/base/i_attributes.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_tag.h"
#include "engine/shader/shader_file_probe.h"
#include "engine/shader/shader_include.h"
#include "engine/shader/shader_names.h"
#include "engine/shader/shader_source_text.h"
#include "engine/shader/texture_units.h"
#include "platform/d3d/d3d_compiler.h"
#include "platform/d3d/hlsl_blob_layout.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace Vesk::Resource
{
namespace
{
namespace Layout = D3dLayer::BlobLayout;
namespace Table = D3dLayer::BlobLayout::ConstantTable;
using Language = IEnums::ShaderLanguage;
using UniformType = IEnums::UniformType;

constexpr SInt32 kCustomUniform = static_cast<SInt32>(IEnums::UniformItem::CUSTOM);
constexpr IEnums::ConstantBufferItem kCustomBuffer = IEnums::ConstantBufferItem::CUSTOM;
constexpr IEnums::AttributeItem kCustomAttribute = IEnums::AttributeItem::CUSTOM;

struct Profile
{
    Language language;
    const Char* suffix;
    Bool reflection; // shader model 4 code, read through reflection; else the constant table
};
constexpr Profile kProfiles[] = {
    {Language::HLSL_20, "2_0", false},
    {Language::HLSL_20A, "2_a", false},
    {Language::HLSL_20B, "2_b", false},
    {Language::HLSL_30, "3_0", false},
    {Language::HLSL_40_91, "4_0_level_9_1", true},
    {Language::HLSL_40_92, "4_0_level_9_2", true},
    {Language::HLSL_40_93, "4_0_level_9_3", true},
    {Language::HLSL_40, "4_0", true},
};

const Profile* FindProfile(SInt32 language)
{
    for (const Profile& profile : kProfiles)
    {
        if (static_cast<SInt32>(profile.language) == language)
        {
            return &profile;
        }
    }
    return nullptr;
}

// Releases a compiler object at the end of a scope.
template <typename T> struct Released
{
    T* p = nullptr;
    ~Released()
    {
        if (p != nullptr)
        {
            p->Release();
        }
    }
};

// The non-empty lines of the source, each followed by "\n", with "#include" lines replaced by the included text.
// False (printed) on an include error.
Bool ExpandIncludes(IFileInterface* files, IEnums::FileCategory category, const String& fileName, const ConstData& data,
                    String& out)
{
    String fullPath;
    if (files == nullptr || !files->GetFullPath(fileName, category, fullPath))
    {
        fullPath = fileName;
    }
    const SInt32 slash = fullPath.ReverseFindChar('/', fullPath.GetLength() - 1);
    const String folder = slash >= 0 ? fullPath.Left(slash) : String();
    // The text ends at its first zero byte, as a C string would.
    const UInt8* bytes = data.GetData();
    const UInt64 available = bytes != nullptr ? std::min<UInt64>(data.GetByteSize(), 0x7FFFFFFF) : 0;
    const void* end = available > 0 ? std::memchr(bytes, 0, available) : nullptr;
    const UInt64 size = end != nullptr ? static_cast<UInt64>(static_cast<const UInt8*>(end) - bytes) : available;
    const String text(reinterpret_cast<const Char*>(bytes), static_cast<SInt32>(size));
    SInt32 line = 0;
    for (SInt32 start = 0; start < text.GetLength();)
    {
        SInt32 stop = text.FindChar('\n', start);
        stop = stop < 0 ? text.GetLength() : stop;
        const String cut = text.Mid(start, stop - start);
        start = stop + 1;
        if (cut.GetLength() == 0)
        {
            continue;
        }
        const String trimmed = cut.TrimLeft();
        const Bool hash = trimmed.GetLength() > 0 && trimmed[0] == '#';
        const String directive = hash ? trimmed.Mid(1).TrimLeft() : String();
        if (hash && directive.StartsWith("include", 7))
        {
            String message;
            const auto outcome = files == nullptr ? ShaderInclude::kOpenFailed
                                                  : ShaderInclude::Expand(*files, category, folder, directive, line,
                                                                          fileName, out, message);
            if (outcome != ShaderInclude::kIncluded)
            {
                if (files == nullptr)
                {
                    VESK_PRINT_ERROR("Failed to include file '%s' at line %d in source file '%s' ", directive.Begin(),
                                     line, fileName.Begin());
                }
                else
                {
                    VESK_PRINT_ERROR("%s", message.Begin());
                }
                return false;
            }
        }
        else
        {
            out.Append(cut);
            out += '\n';
        }
        ++line;
    }
    return true;
}

// Bytes of one comment token's data, read with every position checked.
class TableReader
{
public:
    TableReader(const UInt8* bytes, UInt64 size) : mBytes(bytes), mSize(size) {}
    Bool Has(UInt64 at, UInt64 count) const { return at <= mSize && count <= mSize - at; }
    UInt32 U16(UInt64 at) const { return mBytes[at] | static_cast<UInt32>(mBytes[at + 1]) << 8; }
    UInt32 U32(UInt64 at) const { return U16(at) | U16(at + 2) << 16; }
    // A zero-ended name inside the table; false when it runs past the end.
    Bool Name(UInt64 at, String& name) const
    {
        if (at >= mSize)
        {
            return false;
        }
        const void* end = std::memchr(mBytes + at, 0, static_cast<size_t>(mSize - at));
        if (end == nullptr)
        {
            return false;
        }
        name = String(reinterpret_cast<const Char*>(mBytes + at),
                      static_cast<SInt32>(static_cast<const UInt8*>(end) - (mBytes + at)));
        return true;
    }

private:
    const UInt8* mBytes;
    UInt64 mSize;
};

// "cbLight3" is "cbLight" and 3; a name without trailing digits has 0.
void SplitNumber(const String& name, String& base, UInt32& number)
{
    SInt32 digits = name.GetLength();
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9')
    {
        --digits;
    }
    base = name.Left(digits);
    number = 0;
    for (SInt32 i = digits; i < name.GetLength() && number < 100000000; ++i)
    {
        number = number * 10 + static_cast<UInt32>(name[i] - '0');
    }
}

// The three spellings under which a numbered name is looked up: "base3", "base[3]", "base".
void NumberedNames(const String& base, UInt32 number, String names[3])
{
    const std::string digits = std::to_string(number);
    names[0] = base + digits.c_str();
    names[1] = base + "[" + digits.c_str() + "]";
    names[2] = base;
}

IEnums::AttributeType InputType(D3D_REGISTER_COMPONENT_TYPE component, UInt32 mask)
{
    const SInt32 components = mask == 1 ? 1 : mask <= 3 ? 2 : mask <= 7 ? 3 : mask <= 15 ? 4 : 0;
    const SInt32 first =
        component == D3D_REGISTER_COMPONENT_FLOAT32  ? static_cast<SInt32>(IEnums::AttributeType::FLOAT)
        : component == D3D_REGISTER_COMPONENT_UINT32 ? static_cast<SInt32>(IEnums::AttributeType::UINT16)
        : component == D3D_REGISTER_COMPONENT_SINT32 ? static_cast<SInt32>(IEnums::AttributeType::SINT16)
                                                     : 0;
    return first == 0 || components == 0 ? IEnums::AttributeType::UNDEFINED
                                         : static_cast<IEnums::AttributeType>(first + components - 1);
}
} // namespace

HlslShader::HlslShader(const IObjectFactory* factory, const String& id, const ConstData& data,
                       IEnums::FileCategory category, const String& fileName)
    : Shader(factory, id, data, IEnums::FileType::HLSL, category, fileName)
{
}

const ObjectClassInfo& HlslShader::GetStaticClassInfo()
{
    static const ObjectClassInfo info(
        "Vesk::Resource::HlslShader", &HlslShader::Create, &Shader::GetStaticClassInfo(), nullptr, nullptr,
        [](const ConstData&, IEnums::ResourceType type, const String& fileName, IEnums::ResourceType* resourceType,
           IEnums::FileType* fileType, Bool* isValid, Bool* isSupported)
        { return ProbeFileName(type, fileName, resourceType, fileType, isValid, isSupported); });
    return info;
}

Bool HlslShader::ProbeFileName(IEnums::ResourceType type, const String& fileName, IEnums::ResourceType* resourceType,
                               IEnums::FileType* fileType, Bool* isValid, Bool* isSupported)
{
    return ProbeShaderSourceFile(type, fileName, "hlsl", IEnums::FileType::HLSL, resourceType, fileType, isValid,
                                 isSupported);
}

Bool HlslShader::ReadParameters(const IAttributes* attributes, Bool& rejected)
{
    ReadShaderTypeParameter(attributes, rejected);
    ReadTextureParameters(attributes, rejected);
    if (attributes == nullptr)
    {
        return true;
    }
    const SInt32 index = attributes->FindAttribute("shaderLanguage");
    String name;
    Bool unreadable = false;
    if (index >= 0 && attributes->GetValueByIndex(static_cast<UInt32>(index), nullptr, name, unreadable) && !unreadable)
    {
        Bool found = false;
        const Language language = IEnums::GetEnum<Language>().GetValue(name, &found);
        rejected = rejected || !found;
        mShaderLanguage = static_cast<SInt32>(found ? language : IEnums::GetEnum<Language>().GetDefaultValue());
    }
    return true;
}

IObject* HlslShader::Create(const IObjectFactory* factory, IFileInterface* fileInterface, IEnums::ResourceType type,
                            const IAttributes* attributes, const String& id, const String& fileName,
                            IEnums::FileCategory category, const ConstData& data, Bool& releaseData, Result& result)
{
    releaseData = true;
    if (!ProbeFileName(type, fileName, nullptr, nullptr, nullptr, nullptr))
    {
        return nullptr;
    }
    String text;
    if (!ExpandIncludes(fileInterface, category, fileName, data, text))
    {
        return nullptr;
    }
    auto shader = std::make_unique<HlslShader>(factory, id, data, category, fileName);
    if (!shader->ProcessParameters(attributes, result))
    {
        VESK_PRINT_ERROR("Failed to process parameters for HLSL shader '%s'.", fileName.Begin());
        return nullptr;
    }
    if (shader->mShaderLanguage == 0)
    {
        shader->mShaderLanguage = static_cast<SInt32>(Language::HLSL_40_93);
    }
    if (FindProfile(shader->mShaderLanguage) == nullptr)
    {
        VESK_PRINT_ERROR("Illegal shader language version.");
        return nullptr;
    }
    if (shader->mShaderType == 0)
    {
        VESK_PRINT_ERROR("Failed to guess shader type from file '%s', use the 'shaderType' resource attribute to "
                         "explicitly specify type.",
                         fileName.Begin());
        return nullptr;
    }
    if (!shader->Compile(text))
    {
        VESK_PRINT_ERROR("Failed to compile shader from file '%s'.", fileName.Begin());
        return nullptr;
    }
    shader->BuildIndices();
    return shader.release();
}

Bool HlslShader::Compile(const String& text)
{
    const Profile* profile = FindProfile(mShaderLanguage);
    const Bool vertex = mShaderType == static_cast<SInt32>(IEnums::ShaderType::VERTEX);
    if (profile == nullptr || (!vertex && mShaderType != static_cast<SInt32>(IEnums::ShaderType::FRAGMENT)))
    {
        return false;
    }
    const std::string target = std::string(vertex ? "vs_" : "ps_") + profile->suffix;
    Released<ID3DBlob> code;
    Released<ID3DBlob> errors;
    if (FAILED(D3DCompile(text.Begin(), static_cast<SIZE_T>(text.GetLength()), nullptr, nullptr, nullptr,
                          vertex ? ShaderNames::kVertexEntry : ShaderNames::kFragmentEntry, target.c_str(),
                          D3DCOMPILE_OPTIMIZATION_LEVEL3, 0, &code.p, &errors.p)))
    {
        if (errors.p != nullptr)
        {
            const std::string log(
                static_cast<const Char*>(errors.p->GetBufferPointer()),
                strnlen(static_cast<const Char*>(errors.p->GetBufferPointer()), errors.p->GetBufferSize()));
            VESK_PRINT_ERROR("Failed compiling shader\n%s\n%s\n", text.Begin(), log.c_str());
        }
        else
        {
            VESK_PRINT_ERROR("Failed compiling shader\n%s\n", text.Begin());
        }
        return false;
    }
    const auto* bytes = static_cast<const UInt8*>(code.p->GetBufferPointer());
    const UInt64 size = code.p->GetBufferSize();
    if (!(profile->reflection ? ReadReflection(bytes, size) : ReadConstantTable(bytes, size)))
    {
        return false;
    }
    mCode.Assign(bytes, size);
    mShaderData = ConstData(mCode.GetData(), mCode.GetByteSize());
    return true;
}

Bool HlslShader::ReadConstantTable(const UInt8* code, UInt64 size)
{
    const TableReader tokens(code, size);
    for (UInt64 at = 4; tokens.Has(at, 4);)
    {
        const UInt32 token = tokens.U32(at);
        if (token == Layout::kEndToken)
        {
            return true; // no table: nothing to record
        }
        if ((token & 0xFFFFu) != Layout::kCommentToken)
        {
            at += 4;
            continue;
        }
        const UInt64 length =
            static_cast<UInt64>((token >> Layout::kCommentLengthShift) & Layout::kCommentLengthMask) * 4;
        if (length < 4 || !tokens.Has(at + 4, length) || tokens.U32(at + 4) != Layout::kConstantTableTag)
        {
            at += 4 + length;
            continue;
        }
        const TableReader table(code + at + 8, length - 4);
        if (!table.Has(0, Table::kHeaderSize) || table.U32(0) != Table::kHeaderSize)
        {
            return false;
        }
        const UInt32 count = table.U32(Table::kCountOffset);
        const UInt64 infos = table.U32(Table::kInfoOffset);
        if (!table.Has(infos, static_cast<UInt64>(count) * Table::kInfoSize))
        {
            return false;
        }
        for (UInt32 c = 0; c < count; ++c)
        {
            const UInt64 info = infos + static_cast<UInt64>(c) * Table::kInfoSize;
            const UInt64 typeInfo = table.U32(info + Table::kTypeInfo);
            String name;
            if (!table.Name(table.U32(info + Table::kName), name) || !table.Has(typeInfo, Table::kTypeInfoSize))
            {
                return false;
            }
            const UInt32 set = table.U16(info + Table::kRegisterSet);
            const SInt32 reg = static_cast<SInt32>(table.U16(info + Table::kRegisterIndex));
            const UInt32 registers = table.U16(info + Table::kRegisterCount);
            if (set == Table::kSampler)
            {
                mTextures.Append(reg).unit = reg;
                continue;
            }
            const UniformType type =
                set == Table::kInt4 || set == Table::kFloat4
                    ? GetD3D9UniformType(set == Table::kInt4 ? 1 : 5, table.U16(typeInfo + Table::kRows),
                                         table.U16(typeInfo + Table::kColumns))
                    : UniformType::UNDEFINED;
            if (type == UniformType::UNDEFINED)
            {
                VESK_PRINT_ERROR("Unknown data type for uniform %s", name.Begin());
                continue;
            }
            const UInt32 perElement = GetRegistersPerElement(type);
            const UInt32 elements = registers / perElement;
            for (UInt32 j = 0; j < elements; ++j)
            {
                const SInt32 location = reg + static_cast<SInt32>(j * perElement);
                Uniform& uniform = mUniforms.Append(location);
                uniform.location = location;
                uniform.item = kCustomUniform;
                uniform.type = static_cast<SInt32>(type);
                uniform.names.push_back(elements == 1 ? name : name + "[" + std::to_string(j).c_str() + "]");
            }
        }
        return true;
    }
    return true;
}

Bool HlslShader::ReadReflection(const UInt8* code, UInt64 size)
{
    Released<ID3D11ShaderReflection> reflection;
    void* object = nullptr;
    if (FAILED(D3DReflect(code, size, IID_ID3D11ShaderReflection, &object)) &&
        FAILED(D3DReflect(code, size, IID_ID3D11ShaderReflectionEarlier, &object)))
    {
        VESK_PRINT_ERROR("Failed getting reflection interface");
        return false;
    }
    reflection.p = static_cast<ID3D11ShaderReflection*>(object);
    D3D11_SHADER_DESC shader{};
    if (FAILED(reflection.p->GetDesc(&shader)))
    {
        VESK_PRINT_ERROR("Failed getting shader descriptor");
        return false;
    }
    for (UINT k = 0; k < shader.ConstantBuffers; ++k)
    {
        D3D11_SHADER_BUFFER_DESC buffer{};
        if (FAILED(reflection.p->GetConstantBufferByIndex(k)->GetDesc(&buffer)))
        {
            VESK_PRINT_ERROR("Failed getting constant buffer descriptor #%d", static_cast<SInt32>(k));
            return false;
        }
        D3D11_SHADER_INPUT_BIND_DESC binding{};
        if (FAILED(reflection.p->GetResourceBindingDescByName(buffer.Name, &binding)))
        {
            VESK_PRINT_ERROR("Failed getting constant buffer bind descriptor #%d", static_cast<SInt32>(k));
            return false;
        }
        String base;
        UInt32 number = 0;
        SplitNumber(String(buffer.Name), base, number);
        String names[3];
        NumberedNames(base, number, names);
        ConstantBuffer& record = mConstantBuffers.Append(static_cast<SInt32>(k));
        record.location = static_cast<SInt32>(binding.BindPoint);
        IEnums::ConstantBufferItem item = kCustomBuffer;
        for (const String& name : names)
        {
            item = item == kCustomBuffer ? IEnums::GetConstantBufferItem(name.Begin()) : item;
            record.names.push_back(name);
        }
        record.item = static_cast<SInt32>(item);
    }
    for (UINT l = 0; l < shader.InputParameters; ++l)
    {
        D3D11_SIGNATURE_PARAMETER_DESC input{};
        if (FAILED(reflection.p->GetInputParameterDesc(l, &input)))
        {
            VESK_PRINT_ERROR("Failed getting input descriptor #%d", static_cast<SInt32>(l));
            return false;
        }
        const IEnums::AttributeType type = InputType(input.ComponentType, input.Mask);
        if (type == IEnums::AttributeType::UNDEFINED)
        {
            VESK_PRINT_ERROR("Unsupported attribute type #%d", static_cast<SInt32>(l));
            return false;
        }
        String names[3];
        NumberedNames(String(input.SemanticName), input.SemanticIndex, names);
        std::swap(names[1], names[2]); // semantic + index, bare semantic, semantic[index]
        Attribute& record = mAttributes.Append(static_cast<SInt32>(l));
        record.location = static_cast<SInt32>(input.Register);
        record.type = static_cast<SInt32>(type);
        IEnums::AttributeItem item = kCustomAttribute;
        for (const String& name : names)
        {
            item = item == kCustomAttribute ? IEnums::GetAttributeItem(name.Begin()) : item;
            record.names.push_back(name);
        }
        record.item = static_cast<SInt32>(item);
    }
    for (UINT m = 0; m < shader.BoundResources; ++m)
    {
        D3D11_SHADER_INPUT_BIND_DESC resource{};
        if (FAILED(reflection.p->GetResourceBindingDesc(m, &resource)))
        {
            VESK_PRINT_ERROR("Failed getting resource descriptor #%d", static_cast<SInt32>(m));
            return false;
        }
        if (resource.Type == D3D_SIT_SAMPLER && resource.BindPoint < kShaderTextureUnits)
        {
            const SInt32 unit = static_cast<SInt32>(resource.BindPoint);
            mTextures.Append(unit).unit = unit;
        }
    }
    return true;
}

IEnums::UniformType HlslShader::GetD3D9UniformType(UInt32 kind, UInt32 rows, UInt32 columns)
{
    const Bool isFloat = kind == 5;
    if (kind != 1 && !isFloat)
    {
        return UniformType::UNDEFINED;
    }
    if (rows < 2)
    {
        if (columns < 1 || columns > 4)
        {
            return UniformType::UNDEFINED;
        }
        const UniformType first = isFloat ? UniformType::FLOAT : UniformType::SINT32;
        return static_cast<UniformType>(static_cast<UInt32>(first) + columns - 1);
    }
    if (!isFloat || rows != columns || rows > 4)
    {
        return UniformType::UNDEFINED;
    }
    return static_cast<UniformType>(static_cast<UInt32>(UniformType::FLOAT_MATRIX_2) + rows - 2);
}

UInt32 HlslShader::GetRegistersPerElement(IEnums::UniformType type)
{
    switch (type)
    {
    case UniformType::FLOAT_MATRIX_2:
        return 2;
    case UniformType::FLOAT_MATRIX_3:
        return 3;
    case UniformType::FLOAT_MATRIX_4:
        return 4;
    default:
        return static_cast<UInt32>(type) >= 1 && static_cast<UInt32>(type) <= 15 ? 1 : 0;
    }
}

Bool HlslShader::CreateBinary(Data& out) const
{
    Util::IffData file(Util::IffTag("SHDR"));
    WriteHeadChunk(file);
    const Bool model4 = mShaderLanguage >= static_cast<SInt32>(Language::HLSL_40_91) &&
                        mShaderLanguage <= static_cast<SInt32>(Language::HLSL_40);
    if (model4)
    {
        WriteConstantBufferChunks(file);
    }
    else
    {
        WriteUniformChunks(file);
    }
    WriteAttributeChunks(file);
    WriteVaryingChunks(file);
    WriteTextureChunks(file);
    WritePrefixChunks(file);
    WriteCodeChunks(file);
    file.Create(out);
    return true;
}
} // namespace Vesk::Resource
