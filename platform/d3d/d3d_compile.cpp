// D3DCompile and the blob: the source is checked by the layer's HLSL front end and its records are written in the
// blob form of hlsl_blob_layout.h.
#include "platform/d3d/d3d_compiler.h"
#include "platform/d3d/hlsl_blob_layout.h"
#include "platform/d3d/hlsl_front_end.h"

#include <bit>
#include <cstring>
#include <string>
#include <vector>

namespace D3dLayer
{
namespace
{
namespace Table = BlobLayout::ConstantTable;
// Tokens are copied into the blob as they lie in memory.
static_assert(std::endian::native == std::endian::little);

class Blob final : public RefCounted<ID3DBlob>
{
public:
    explicit Blob(std::vector<unsigned char> bytes) : mBytes(std::move(bytes)) {}
    LPVOID GetBufferPointer() override { return mBytes.empty() ? nullptr : mBytes.data(); }
    SIZE_T GetBufferSize() override { return mBytes.size(); }

private:
    std::vector<unsigned char> mBytes;
};

ID3DBlob* MakeTextBlob(const std::string& text)
{
    std::vector<unsigned char> bytes(text.begin(), text.end());
    bytes.push_back('\0');
    return new Blob(std::move(bytes));
}

// Bytes of the constant table, filled at known positions.
class ByteWriter
{
public:
    std::uint32_t Size() const { return static_cast<std::uint32_t>(mBytes.size()); }
    std::uint32_t Reserve(std::uint32_t count)
    {
        const std::uint32_t at = Size();
        mBytes.resize(mBytes.size() + count, 0);
        return at;
    }
    void Put16(std::uint32_t at, std::uint32_t value)
    {
        mBytes[at] = static_cast<unsigned char>(value);
        mBytes[at + 1] = static_cast<unsigned char>(value >> 8);
    }
    void Put32(std::uint32_t at, std::uint32_t value)
    {
        Put16(at, value & 0xFFFFu);
        Put16(at + 2, value >> 16);
    }
    std::uint32_t AddString(const std::string& text)
    {
        const std::uint32_t at = Reserve(static_cast<std::uint32_t>(text.size()) + 1);
        std::memcpy(mBytes.data() + at, text.data(), text.size());
        return at;
    }
    const std::vector<unsigned char>& Bytes() const { return mBytes; }

private:
    std::vector<unsigned char> mBytes;
};

struct TableEntry
{
    std::string name;
    std::uint32_t set, reg, count, variableClass, type, rows, columns, elements;
};

// The constant table of a shader model 2 or 3 blob: every variable of every buffer, then the samplers.
std::vector<unsigned char> ConstantTable(const ReflectionData& data, const HlslTarget& target)
{
    std::vector<TableEntry> entries;
    for (const ReflectionData::Variable& v : data.variables)
    {
        const std::uint32_t type = v.type == D3D_SVT_BOOL                            ? Table::kTypeBool
                                   : v.type == D3D_SVT_INT || v.type == D3D_SVT_UINT ? Table::kTypeInt
                                                                                     : Table::kTypeFloat;
        entries.push_back(
            {v.name, v.registerSet, v.reg, v.registerCount, v.variableClass, type, v.rows, v.columns, v.elements});
    }
    for (const ReflectionData::Resource& r : data.resources)
    {
        if (r.type == D3D_SIT_SAMPLER)
        {
            const std::uint32_t type = r.dimension == D3D_SRV_DIMENSION_TEXTURECUBE ? Table::kTypeSamplerCube
                                       : r.dimension == D3D_SRV_DIMENSION_TEXTURE2D ? Table::kTypeSampler2D
                                                                                    : Table::kTypeSampler;
            entries.push_back({r.name, Table::kSampler, r.bindPoint, r.bindCount, D3D_SVC_OBJECT, type, 1, 1,
                               r.bindCount > 1 ? r.bindCount : 0});
        }
    }
    ByteWriter table;
    table.Reserve(Table::kHeaderSize);
    const std::uint32_t infos = table.Reserve(static_cast<std::uint32_t>(entries.size()) * Table::kInfoSize);
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const TableEntry& e = entries[i];
        const std::uint32_t info = infos + static_cast<std::uint32_t>(i) * Table::kInfoSize;
        const std::uint32_t typeInfo = table.Reserve(Table::kTypeInfoSize);
        table.Put16(typeInfo + Table::kClass, e.variableClass);
        table.Put16(typeInfo + Table::kType, e.type);
        table.Put16(typeInfo + Table::kRows, e.rows);
        table.Put16(typeInfo + Table::kColumns, e.columns);
        table.Put16(typeInfo + Table::kElements, e.elements);
        table.Put32(info + Table::kName, table.AddString(e.name));
        table.Put16(info + Table::kRegisterSet, e.set);
        table.Put16(info + Table::kRegisterIndex, e.reg);
        table.Put16(info + Table::kRegisterCount, e.count);
        table.Put32(info + Table::kTypeInfo, typeInfo);
    }
    table.Put32(0, Table::kHeaderSize);
    table.Put32(4, table.AddString("Kestrova HLSL layer"));
    table.Put32(8, target.VersionToken());
    table.Put32(Table::kCountOffset, static_cast<std::uint32_t>(entries.size()));
    table.Put32(Table::kInfoOffset, infos);
    table.Put32(24, table.AddString(target.name));
    return table.Bytes();
}

// Appends a comment token holding tag and bytes; false when it would exceed the comment's length field.
bool AppendComment(std::vector<std::uint32_t>& tokens, std::uint32_t tag, const void* bytes, size_t size)
{
    const size_t dataTokens = 1 + (size + 3) / 4;
    if (dataTokens > BlobLayout::kCommentLengthMask)
    {
        return false;
    }
    tokens.push_back(BlobLayout::kCommentToken | static_cast<std::uint32_t>(dataTokens)
                                                     << BlobLayout::kCommentLengthShift);
    tokens.push_back(tag);
    const size_t at = tokens.size();
    tokens.resize(at + dataTokens - 1, 0);
    if (size > 0)
    {
        std::memcpy(tokens.data() + at, bytes, size);
    }
    return true;
}

// The source with the macro definitions in front; a #line keeps the messages' line numbers those of the source.
std::string WithDefinitions(const D3D_SHADER_MACRO* defines, const char* source, size_t size)
{
    std::string text;
    for (const D3D_SHADER_MACRO* d = defines; d != nullptr && d->Name != nullptr; ++d)
    {
        text += std::string("#define ") + d->Name + " " + (d->Definition != nullptr ? d->Definition : "") + "\n";
    }
    if (!text.empty())
    {
        text += "#line 1\n";
    }
    text.append(source, strnlen(source, size));
    return text;
}
} // namespace
} // namespace D3dLayer

HRESULT D3DCreateBlob(SIZE_T size, ID3DBlob** blob)
{
    if (blob == nullptr)
    {
        return E_INVALIDARG;
    }
    *blob = new D3dLayer::Blob(std::vector<unsigned char>(size, 0));
    return S_OK;
}

HRESULT D3DCompile(LPCVOID source, SIZE_T size, LPCSTR, const D3D_SHADER_MACRO* defines, ID3DInclude* include,
                   LPCSTR entryPoint, LPCSTR target, UINT, UINT, ID3DBlob** code, ID3DBlob** errors)
{
    using namespace D3dLayer;
    if (code != nullptr)
    {
        *code = nullptr;
    }
    if (errors != nullptr)
    {
        *errors = nullptr;
    }
    if (source == nullptr || entryPoint == nullptr || target == nullptr || code == nullptr)
    {
        return E_INVALIDARG;
    }
    if (include != nullptr)
    {
        return E_NOTIMPL;
    }
    const auto fail = [&](const std::string& message)
    {
        if (errors != nullptr)
        {
            *errors = MakeTextBlob(message);
        }
        return E_FAIL;
    };
    HlslTarget parsed;
    if (!ParseHlslTarget(target, parsed))
    {
        return fail(std::string("error: invalid target '") + target + "'\n");
    }
    const std::string text = WithDefinitions(defines, static_cast<const char*>(source), size);
    ReflectionData data;
    std::string log;
    if (!CheckHlsl(text, entryPoint, parsed, data, log))
    {
        return fail(log);
    }
    std::vector<std::uint32_t> tokens{parsed.VersionToken()};
    if (parsed.IsModel3OrBelow())
    {
        const std::vector<unsigned char> table = ConstantTable(data, parsed);
        if (!AppendComment(tokens, BlobLayout::kConstantTableTag, table.data(), table.size()))
        {
            return fail("error: too many constants\n");
        }
    }
    const std::vector<std::uint32_t> records = data.ToTokens();
    if (!AppendComment(tokens, BlobLayout::kReflectionTag, records.data(), records.size() * 4))
    {
        return fail("error: too many constants\n");
    }
    tokens.push_back(BlobLayout::kEndToken);
    std::vector<unsigned char> bytes(tokens.size() * 4);
    std::memcpy(bytes.data(), tokens.data(), bytes.size());
    *code = new Blob(std::move(bytes));
    return S_OK;
}
