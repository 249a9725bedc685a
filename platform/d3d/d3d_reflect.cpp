// D3DReflect: the reflection records of a blob (hlsl_blob_layout.h) read back behind the reflection interfaces.
#include "platform/d3d/d3d_compiler.h"
#include "platform/d3d/hlsl_blob_layout.h"
#include "platform/d3d/hlsl_reflection_data.h"

#include <cstring>
#include <memory>
#include <vector>

const IID IID_ID3D11ShaderReflection = {0x4b65d3d1u, 0x7e1a, 0x4c52, {0x9f, 0x3a, 0x52, 0x65, 0x66, 0x6c, 0x65, 0x01}};
const IID IID_ID3D11ShaderReflectionEarlier = {
    0x4b65d3d1u, 0x7e1a, 0x4c52, {0x9f, 0x3a, 0x52, 0x65, 0x66, 0x6c, 0x65, 0x00}};

namespace D3dLayer
{
namespace
{
class ReflectionType final : public ID3D11ShaderReflectionType
{
public:
    explicit ReflectionType(const ReflectionData::Variable* variable) : mVariable(variable) {}
    HRESULT GetDesc(D3D11_SHADER_TYPE_DESC* desc) override
    {
        if (mVariable == nullptr || desc == nullptr)
        {
            return E_FAIL;
        }
        *desc = {static_cast<D3D_SHADER_VARIABLE_CLASS>(mVariable->variableClass),
                 static_cast<D3D_SHADER_VARIABLE_TYPE>(mVariable->type),
                 mVariable->rows,
                 mVariable->columns,
                 mVariable->elements,
                 0,
                 0,
                 nullptr};
        return S_OK;
    }

private:
    const ReflectionData::Variable* mVariable;
};

class ReflectionVariable final : public ID3D11ShaderReflectionVariable
{
public:
    explicit ReflectionVariable(const ReflectionData::Variable* variable) : mVariable(variable), mType(variable) {}
    HRESULT GetDesc(D3D11_SHADER_VARIABLE_DESC* desc) override
    {
        if (mVariable == nullptr || desc == nullptr)
        {
            return E_FAIL;
        }
        *desc = {mVariable->name.c_str(), mVariable->offset, mVariable->size, D3D_SVF_USED};
        return S_OK;
    }
    ID3D11ShaderReflectionType* GetType() override { return &mType; }

private:
    const ReflectionData::Variable* mVariable;
    ReflectionType mType;
};

class ReflectionBuffer final : public ID3D11ShaderReflectionConstantBuffer
{
public:
    ReflectionBuffer(const ReflectionData::Buffer* buffer, std::vector<ReflectionVariable>* variables)
        : mBuffer(buffer), mVariables(variables)
    {
    }
    HRESULT GetDesc(D3D11_SHADER_BUFFER_DESC* desc) override
    {
        if (mBuffer == nullptr || desc == nullptr)
        {
            return E_FAIL;
        }
        *desc = {mBuffer->name.c_str(), D3D_CT_CBUFFER, mBuffer->variableCount, mBuffer->size, 0};
        return S_OK;
    }
    ID3D11ShaderReflectionVariable* GetVariableByIndex(UINT index) override
    {
        static ReflectionVariable missing(nullptr);
        return mBuffer != nullptr && index < mBuffer->variableCount ? &(*mVariables)[mBuffer->firstVariable + index]
                                                                    : &missing;
    }
    ID3D11ShaderReflectionVariable* GetVariableByName(LPCSTR name) override
    {
        for (UINT i = 0; mBuffer != nullptr && name != nullptr && i < mBuffer->variableCount; ++i)
        {
            D3D11_SHADER_VARIABLE_DESC desc{};
            ID3D11ShaderReflectionVariable* variable = GetVariableByIndex(i);
            if (SUCCEEDED(variable->GetDesc(&desc)) && std::strcmp(desc.Name, name) == 0)
            {
                return variable;
            }
        }
        return GetVariableByIndex(~0u);
    }

private:
    const ReflectionData::Buffer* mBuffer;
    std::vector<ReflectionVariable>* mVariables;
};

class Reflection final : public RefCounted<ID3D11ShaderReflection>
{
public:
    explicit Reflection(ReflectionData data) : mData(std::move(data))
    {
        for (const ReflectionData::Variable& v : mData.variables)
        {
            mVariables.emplace_back(&v);
        }
        for (const ReflectionData::Buffer& b : mData.buffers)
        {
            mBuffers.emplace_back(&b, &mVariables);
        }
    }
    HRESULT GetDesc(D3D11_SHADER_DESC* desc) override
    {
        if (desc == nullptr)
        {
            return E_INVALIDARG;
        }
        *desc = {mData.shaderVersion,
                 "Kestrova HLSL layer",
                 0,
                 static_cast<UINT>(mData.buffers.size()),
                 static_cast<UINT>(mData.resources.size()),
                 static_cast<UINT>(mData.inputs.size()),
                 0};
        return S_OK;
    }
    ID3D11ShaderReflectionConstantBuffer* GetConstantBufferByIndex(UINT index) override
    {
        static ReflectionBuffer missing(nullptr, nullptr);
        return index < mBuffers.size() ? &mBuffers[index] : &missing;
    }
    ID3D11ShaderReflectionConstantBuffer* GetConstantBufferByName(LPCSTR name) override
    {
        UINT i = 0;
        while (name != nullptr && i < mData.buffers.size() && mData.buffers[i].name != name)
        {
            ++i;
        }
        return GetConstantBufferByIndex(name != nullptr ? i : ~0u);
    }
    HRESULT GetResourceBindingDesc(UINT index, D3D11_SHADER_INPUT_BIND_DESC* desc) override
    {
        if (desc == nullptr || index >= mData.resources.size())
        {
            return E_INVALIDARG;
        }
        const ReflectionData::Resource& r = mData.resources[index];
        *desc = {r.name.c_str(),
                 static_cast<D3D_SHADER_INPUT_TYPE>(r.type),
                 r.bindPoint,
                 r.bindCount,
                 0,
                 static_cast<D3D_RESOURCE_RETURN_TYPE>(r.returnType),
                 static_cast<D3D_SRV_DIMENSION>(r.dimension),
                 0};
        return S_OK;
    }
    HRESULT GetResourceBindingDescByName(LPCSTR name, D3D11_SHADER_INPUT_BIND_DESC* desc) override
    {
        for (UINT i = 0; name != nullptr && i < mData.resources.size(); ++i)
        {
            if (mData.resources[i].name == name)
            {
                return GetResourceBindingDesc(i, desc);
            }
        }
        return E_INVALIDARG;
    }
    HRESULT GetInputParameterDesc(UINT index, D3D11_SIGNATURE_PARAMETER_DESC* desc) override
    {
        if (desc == nullptr || index >= mData.inputs.size())
        {
            return E_INVALIDARG;
        }
        const ReflectionData::Input& i = mData.inputs[index];
        *desc = {i.semantic.c_str(),
                 i.semanticIndex,
                 i.reg,
                 static_cast<D3D_NAME>(i.systemValue),
                 static_cast<D3D_REGISTER_COMPONENT_TYPE>(i.componentType),
                 static_cast<BYTE>(i.mask),
                 static_cast<BYTE>(i.readWriteMask),
                 0};
        return S_OK;
    }

private:
    ReflectionData mData;
    std::vector<ReflectionVariable> mVariables; // point into mData, which never changes
    std::vector<ReflectionBuffer> mBuffers;
};

// The data tokens of the blob's reflection comment; false when the blob is not a well-formed token stream.
bool FindReflectionRecords(const std::vector<std::uint32_t>& tokens, size_t& first, size_t& count)
{
    using namespace BlobLayout;
    if (tokens.empty() ||
        ((tokens[0] & kVersionKindMask) != kVertexVersion && (tokens[0] & kVersionKindMask) != kPixelVersion))
    {
        return false;
    }
    for (size_t at = 1; at < tokens.size();)
    {
        const std::uint32_t token = tokens[at];
        if (token == kEndToken)
        {
            return false;
        }
        if ((token & 0xFFFFu) != kCommentToken)
        {
            return false; // the layer's blobs hold only comments between the version and end tokens
        }
        const size_t length = (token >> kCommentLengthShift) & kCommentLengthMask;
        if (length == 0 || at + 1 + length > tokens.size())
        {
            return false;
        }
        if (tokens[at + 1] == kReflectionTag)
        {
            first = at + 2;
            count = length - 1;
            return true;
        }
        at += 1 + length;
    }
    return false;
}
} // namespace
} // namespace D3dLayer

HRESULT D3DReflect(LPCVOID code, SIZE_T size, REFIID id, void** reflector)
{
    using namespace D3dLayer;
    if (reflector == nullptr)
    {
        return E_INVALIDARG;
    }
    *reflector = nullptr;
    if (!(id == IID_ID3D11ShaderReflection) && !(id == IID_ID3D11ShaderReflectionEarlier))
    {
        return E_NOINTERFACE;
    }
    if (code == nullptr || size % 4 != 0)
    {
        return E_FAIL;
    }
    std::vector<std::uint32_t> tokens(size / 4);
    if (size > 0)
    {
        std::memcpy(tokens.data(), code, size);
    }
    size_t first = 0;
    size_t count = 0;
    ReflectionData data;
    if (!FindReflectionRecords(tokens, first, count) || !ReflectionData::FromTokens(tokens.data() + first, count, data))
    {
        return E_FAIL;
    }
    *reflector = static_cast<ID3D11ShaderReflection*>(new Reflection(std::move(data)));
    return S_OK;
}
