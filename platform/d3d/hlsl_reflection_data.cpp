#include "platform/d3d/hlsl_reflection_data.h"

#include "platform/d3d/hlsl_blob_layout.h"

#include <cstring>

namespace D3dLayer
{
namespace
{
using namespace BlobLayout::Reflection;

// Appends names to the string area once each and answers their offsets.
class StringArea
{
public:
    std::uint32_t Add(const std::string& name)
    {
        const auto offset = static_cast<std::uint32_t>(mBytes.size());
        mBytes.insert(mBytes.end(), name.begin(), name.end());
        mBytes.push_back('\0');
        return offset;
    }
    const std::vector<char>& Bytes() const { return mBytes; }

private:
    std::vector<char> mBytes;
};

// The tokens of the records, read with every position checked.
class TokenReader
{
public:
    TokenReader(const std::uint32_t* tokens, std::size_t count) : mTokens(tokens), mCount(count) {}

    // The first token of count records of fields tokens each starting at token offset; null when they do not fit.
    const std::uint32_t* Records(std::uint32_t offset, std::uint32_t count, std::uint32_t fields) const
    {
        const std::uint64_t end = static_cast<std::uint64_t>(offset) + static_cast<std::uint64_t>(count) * fields;
        return end <= mCount ? mTokens + offset : nullptr;
    }

private:
    const std::uint32_t* mTokens;
    std::size_t mCount;
};

// A zero-ended name inside the string area.
bool ReadName(const char* area, std::uint32_t areaSize, std::uint32_t offset, std::string& name)
{
    if (offset >= areaSize)
    {
        return false;
    }
    const void* end = std::memchr(area + offset, '\0', areaSize - offset);
    if (end == nullptr)
    {
        return false;
    }
    name.assign(area + offset, static_cast<const char*>(end));
    return true;
}
} // namespace

std::vector<std::uint32_t> ReflectionData::ToTokens() const
{
    StringArea strings;
    std::vector<std::uint32_t> records;
    std::vector<std::uint32_t> header(kHeaderFields, 0);
    header[kVersion] = BlobLayout::Reflection::kRecordVersion;
    header[kShaderVersion] = shaderVersion;
    const auto place = [&](Header countField, Header offsetField, std::size_t count)
    {
        header[countField] = static_cast<std::uint32_t>(count);
        header[offsetField] = static_cast<std::uint32_t>(kHeaderFields + records.size());
    };
    place(kBufferCount, kBufferOffset, buffers.size());
    for (const Buffer& b : buffers)
    {
        records.insert(records.end(), {strings.Add(b.name), b.variableCount, b.firstVariable, b.size, b.reg});
    }
    place(kVariableCount, kVariableOffset, variables.size());
    for (const Variable& v : variables)
    {
        records.insert(records.end(), {strings.Add(v.name), v.offset, v.size, v.variableClass, v.type, v.rows,
                                       v.columns, v.elements, v.registerSet, v.reg, v.registerCount});
    }
    place(kResourceCount, kResourceOffset, resources.size());
    for (const Resource& r : resources)
    {
        records.insert(records.end(),
                       {strings.Add(r.name), r.type, r.bindPoint, r.bindCount, r.dimension, r.returnType});
    }
    place(kInputCount, kInputOffset, inputs.size());
    for (const Input& i : inputs)
    {
        records.insert(records.end(), {strings.Add(i.semantic), i.semanticIndex, i.reg, i.systemValue, i.componentType,
                                       i.mask, i.readWriteMask});
    }
    const std::vector<char>& bytes = strings.Bytes();
    header[kStringOffset] = static_cast<std::uint32_t>(kHeaderFields + records.size());
    header[kStringSize] = static_cast<std::uint32_t>(bytes.size());
    std::vector<std::uint32_t> tokens = header;
    tokens.insert(tokens.end(), records.begin(), records.end());
    std::vector<std::uint32_t> area((bytes.size() + 3) / 4, 0);
    if (!bytes.empty())
    {
        std::memcpy(area.data(), bytes.data(), bytes.size());
    }
    tokens.insert(tokens.end(), area.begin(), area.end());
    return tokens;
}

bool ReflectionData::FromTokens(const std::uint32_t* tokens, std::size_t count, ReflectionData& out)
{
    out = ReflectionData();
    const TokenReader reader(tokens, count);
    const std::uint32_t* header = reader.Records(0, 1, kHeaderFields);
    if (header == nullptr || header[kVersion] != BlobLayout::Reflection::kRecordVersion)
    {
        return false;
    }
    const std::uint32_t areaSize = header[kStringSize];
    // Counted in 64 bits: a size near the top of the range must not wrap to an empty area.
    const std::uint64_t areaTokenCount = (static_cast<std::uint64_t>(areaSize) + 3) / 4;
    const std::uint32_t* areaTokens =
        reader.Records(header[kStringOffset], static_cast<std::uint32_t>(areaTokenCount), 1);
    if (areaTokens == nullptr)
    {
        return false;
    }
    const char* area = reinterpret_cast<const char*>(areaTokens);
    out.shaderVersion = header[kShaderVersion];

    const std::uint32_t* b = reader.Records(header[kBufferOffset], header[kBufferCount], kBufferFields);
    const std::uint32_t* v = reader.Records(header[kVariableOffset], header[kVariableCount], kVariableFields);
    const std::uint32_t* r = reader.Records(header[kResourceOffset], header[kResourceCount], kResourceFields);
    const std::uint32_t* i = reader.Records(header[kInputOffset], header[kInputCount], kInputFields);
    if (b == nullptr || v == nullptr || r == nullptr || i == nullptr)
    {
        return false;
    }
    bool named = true;
    for (std::uint32_t k = 0; k < header[kBufferCount]; ++k, b += kBufferFields)
    {
        Buffer& buffer = out.buffers.emplace_back();
        named = named && ReadName(area, areaSize, b[kBufferName], buffer.name);
        buffer.variableCount = b[kBufferVariables];
        buffer.firstVariable = b[kBufferFirstVariable];
        buffer.size = b[kBufferSize];
        buffer.reg = b[kBufferRegister];
        // A buffer's variables must be records of this blob.
        named =
            named && static_cast<std::uint64_t>(buffer.firstVariable) + buffer.variableCount <= header[kVariableCount];
    }
    for (std::uint32_t k = 0; k < header[kVariableCount]; ++k, v += kVariableFields)
    {
        Variable& variable = out.variables.emplace_back();
        named = named && ReadName(area, areaSize, v[kVariableName], variable.name);
        variable.offset = v[kVariableOffsetInBuffer];
        variable.size = v[kVariableSize];
        variable.variableClass = v[kVariableClass];
        variable.type = v[kVariableType];
        variable.rows = v[kVariableRows];
        variable.columns = v[kVariableColumns];
        variable.elements = v[kVariableElements];
        variable.registerSet = v[kVariableRegisterSet];
        variable.reg = v[kVariableRegister];
        variable.registerCount = v[kVariableRegisterCount];
    }
    for (std::uint32_t k = 0; k < header[kResourceCount]; ++k, r += kResourceFields)
    {
        Resource& resource = out.resources.emplace_back();
        named = named && ReadName(area, areaSize, r[kResourceName], resource.name);
        resource.type = r[kResourceType];
        resource.bindPoint = r[kResourceBindPoint];
        resource.bindCount = r[kResourceBindCount];
        resource.dimension = r[kResourceDimension];
        resource.returnType = r[kResourceReturnType];
    }
    for (std::uint32_t k = 0; k < header[kInputCount]; ++k, i += kInputFields)
    {
        Input& input = out.inputs.emplace_back();
        named = named && ReadName(area, areaSize, i[kInputSemantic], input.semantic);
        input.semanticIndex = i[kInputSemanticIndex];
        input.reg = i[kInputRegister];
        input.systemValue = i[kInputSystemValue];
        input.componentType = i[kInputComponentType];
        input.mask = i[kInputMask];
        input.readWriteMask = i[kInputReadWriteMask];
    }
    return named;
}
} // namespace D3dLayer
