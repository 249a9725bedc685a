// The renderer's own Direct3D 11 resources: input layouts per program and vertex layout, the pools of small
// constant buffers, and the fixed-function branches.
#include "engine/base/enum_items.h"
#include "engine/base/error_output.h"
#include "engine/base/string_utils.h"
#include "engine/video/d3d11/dx111_renderer.h"
#include "engine/video/d3d11/dx111_shader_program.h"
#include "engine/video/i_bone.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_program.h"
#include "engine/video/i_shader.h"
#include "engine/video/i_vertex_buffer.h"
#include "engine/video/i_vertices.h"
#include "platform/d3d/d3d11_device.h"

#include <cstring>
#include <vector>

namespace Vesk::Video::Dx111
{
namespace
{
using U = IEnums::UniformItem;
using UT = IEnums::UniformType;

// A semantic name and index from an attribute name: "aTexCoord[1]" and "aTexCoord1" are "aTexCoord", 1.
void SplitSemantic(String name, std::string& semantic, UInt32& index)
{
    SInt32 number = 0;
    if (!Util::StripIndexSuffix(name, number, true) && !Util::StripNumberSuffix(name, number, true))
    {
        number = 0;
    }
    semantic.assign(name.Begin(), name.GetLength());
    index = static_cast<UInt32>(number);
}

void FillViewport(UInt8* store, const void* values)
{
    std::memcpy(store, values, 4 * sizeof(Float));
}

void FillModel(UInt8* store, const void* values)
{
    std::memcpy(store, static_cast<const Math::Matrix<Float>*>(values)->GetValues(), 16 * sizeof(Float));
}

struct BoneList
{
    IBone* const* mBones;
    UInt32 mCount;
};

void FillBones(UInt8* store, const void* values)
{
    const auto* list = static_cast<const BoneList*>(values);
    for (UInt32 i = 0; i < list->mCount; ++i)
    {
        UInt8* slot = store + i * 16 * sizeof(Float);
        if (list->mBones[i] != nullptr)
        {
            std::memcpy(slot, list->mBones[i]->GetBoneMatrix().GetValues(), 16 * sizeof(Float));
        }
        else
        {
            std::memset(slot, 0, 16 * sizeof(Float));
        }
    }
}
} // namespace

DXGI_FORMAT GetDxgiFormat(IEnums::AttributeType type)
{
    // Per group of four types (1, 2, 3, 4 components), from FLOAT to NORMALIZED_SINT16.
    static constexpr DXGI_FORMAT formats[9][4] = {
        {DXGI_FORMAT_R32_FLOAT, DXGI_FORMAT_R32G32_FLOAT, DXGI_FORMAT_R32G32B32_FLOAT, DXGI_FORMAT_R32G32B32A32_FLOAT},
        {DXGI_FORMAT_R8_UINT, DXGI_FORMAT_R8G8_UINT, DXGI_FORMAT_UNKNOWN, DXGI_FORMAT_R8G8B8A8_UINT},
        {DXGI_FORMAT_R8_SINT, DXGI_FORMAT_R8G8_SINT, DXGI_FORMAT_UNKNOWN, DXGI_FORMAT_R8G8B8A8_SINT},
        {DXGI_FORMAT_R16_UINT, DXGI_FORMAT_R16G16_UINT, DXGI_FORMAT_UNKNOWN, DXGI_FORMAT_R16G16B16A16_UINT},
        {DXGI_FORMAT_R16_SINT, DXGI_FORMAT_R16G16_SINT, DXGI_FORMAT_UNKNOWN, DXGI_FORMAT_R16G16B16A16_SINT},
        {DXGI_FORMAT_R8_UNORM, DXGI_FORMAT_R8G8_UNORM, DXGI_FORMAT_UNKNOWN, DXGI_FORMAT_R8G8B8A8_UNORM},
        {DXGI_FORMAT_R8_SNORM, DXGI_FORMAT_R8G8_SNORM, DXGI_FORMAT_UNKNOWN, DXGI_FORMAT_R8G8B8A8_SNORM},
        {DXGI_FORMAT_R16_UNORM, DXGI_FORMAT_R16G16_UNORM, DXGI_FORMAT_UNKNOWN, DXGI_FORMAT_R16G16B16A16_UNORM},
        {DXGI_FORMAT_R16_SNORM, DXGI_FORMAT_R16G16_SNORM, DXGI_FORMAT_UNKNOWN, DXGI_FORMAT_R16G16B16A16_SNORM},
    };
    const UInt32 value = static_cast<UInt32>(type);
    if (value < 1 || value > 36)
    {
        return DXGI_FORMAT_UNKNOWN;
    }
    return formats[(value - 1) / 4][(value - 1) % 4];
}

// ---- input layouts

Bool Renderer::AddProgramInputSignature(IProgram* program, const void* bytecode, UInt32 size)
{
    if (mInputSignatures.Find(program) >= 0)
    {
        return true;
    }
    auto* signature = new InputSignature;
    signature->mBytecode = ConstData(bytecode, size);
    mInputSignatures.Add(program, signature);
    return true;
}

void Renderer::RemoveProgramInputSignature(IProgram* program)
{
    const SInt32 index = mInputSignatures.Find(program);
    if (index < 0)
    {
        return;
    }
    InputSignature* signature = mInputSignatures.GetValue(index);
    for (SInt32 j = 0; j < signature->mLayouts.GetCount(); ++j)
    {
        signature->mLayouts.GetValue(j)->Release();
    }
    delete signature;
    mInputSignatures.Remove(index);
}

Bool Renderer::SetInputLayout(IProgram* program, IVertices* vertices)
{
    InputSignature* const* found = mInputSignatures.FindValue(program);
    if (found == nullptr || vertices == nullptr)
    {
        return false;
    }
    InputSignature& signature = **found;
    const UInt32 id = vertices->GetSignatureId();
    ID3D11InputLayout* layout = nullptr;
    if (ID3D11InputLayout* const* cached = signature.mLayouts.FindValue(id))
    {
        layout = *cached;
    }
    else
    {
        layout = CreateInputLayout(signature, program, vertices);
        if (layout == nullptr)
        {
            VESK_PRINT_ERROR("Failed to create input layout");
            return false;
        }
        signature.mLayouts.Add(id, layout);
    }
    mDeviceContext->IASetInputLayout(layout);
    return true;
}

ID3D11InputLayout* Renderer::CreateInputLayout(const InputSignature& signature, IProgram* program, IVertices* vertices)
{
    constexpr IEnums::ShaderType vertex = IEnums::ShaderType::VERTEX;
    const UInt32 programAttributes = program->GetNumberOfAttributes(vertex);
    std::vector<Bool> supplied(programAttributes, false);
    std::vector<std::string> semantics;
    std::vector<D3D11_INPUT_ELEMENT_DESC> elements;
    auto add = [&](const String& name, IEnums::AttributeType type, UInt32 slot, UInt32 offset)
    {
        UInt32 index = 0;
        semantics.emplace_back();
        SplitSemantic(name, semantics.back(), index);
        elements.push_back({nullptr, index, GetDxgiFormat(type), slot, offset, D3D11_INPUT_PER_VERTEX_DATA, 0});
    };
    const UInt32 bufferCount = vertices->GetNumberOfVertexBuffers();
    for (UInt32 b = 0; b < bufferCount; ++b)
    {
        IVertexBuffer* buffer = vertices->GetVertexBuffer(b);
        for (UInt32 a = 0; buffer != nullptr && a < buffer->GetNumberOfAttributes(); ++a)
        {
            const SInt32 nameId = buffer->GetAttributeCustomIndex(a);
            const SInt32 programIndex = nameId >= 0 ? program->GetAttributeIndex(static_cast<UInt32>(nameId)) : -1;
            String name;
            if (programIndex >= 0)
            {
                name = program->GetAttributeName(vertex, static_cast<UInt32>(programIndex));
                supplied[static_cast<UInt32>(programIndex)] = true;
            }
            else
            {
                name = GetAttributeName(static_cast<UInt32>(nameId));
            }
            add(name, buffer->GetAttributeType(a), b, buffer->GetAttributeByteOffset(a));
        }
    }
    for (UInt32 i = 0; i < programAttributes; ++i)
    {
        if (!supplied[i])
        {
            add(program->GetAttributeName(vertex, i), program->GetAttributeType(vertex, i), bufferCount, 0);
        }
    }
    // The names are pointed at only now: the vector of names no longer grows.
    for (size_t i = 0; i < elements.size(); ++i)
    {
        elements[i].SemanticName = semantics[i].c_str();
    }
    ID3D11InputLayout* layout = nullptr;
    if (FAILED(mDevice->CreateInputLayout(elements.data(), static_cast<UINT>(elements.size()),
                                          signature.mBytecode.GetData(), signature.mBytecode.GetByteSize(), &layout)))
    {
        return nullptr;
    }
    return layout;
}

void Renderer::ReleaseInputLayouts()
{
    while (mInputSignatures.GetCount() > 0)
    {
        RemoveProgramInputSignature(mInputSignatures.GetKey(mInputSignatures.GetCount() - 1));
    }
}

// ---- constant buffer pools

IConstantBuffer* Renderer::AcquirePooled(ConstantBufferPool& pool, const IEnums::UniformItem* items, UInt32 itemCount,
                                         IEnums::UniformType type, const void* values, PoolFiller fill)
{
    IConstantBuffer* buffer = nullptr;
    if (pool.mNextFree < static_cast<UInt32>(pool.mBuffers.GetCount()))
    {
        buffer = pool.mBuffers[static_cast<SInt32>(pool.mNextFree)];
    }
    else
    {
        IObject* object = CreateObject(String("ConstantBuffer"));
        buffer = dynamic_cast<IConstantBuffer*>(object);
        if (buffer == nullptr)
        {
            DestroyObject(object);
            return nullptr;
        }
        UInt32 size = 0;
        for (UInt32 i = 0; i < itemCount; ++i)
        {
            buffer->AddPredefinedItem(items[i], type, size);
        }
        auto* store = new UInt8[size]();
        buffer->SetMutableData(store, size);
        buffer->SetSize(size);
        pool.mBuffers.Add(buffer);
        pool.mStores.Add(store);
        if (!buffer->GetObjectInterface()->Init())
        {
            return nullptr;
        }
    }
    ++pool.mNextFree;
    fill(static_cast<UInt8*>(buffer->GetMutableData()), values);
    buffer->Invalidate();
    return buffer->GetObjectInterface()->Update(0.0f) ? buffer : nullptr;
}

IConstantBuffer* Renderer::AcquireViewportConstantBuffer(Float width, Float height, Float inverseWidth,
                                                         Float inverseHeight)
{
    static constexpr U items[] = {U::VIEWPORT_SIZE, U::VIEWPORT_SIZE_INVERTED};
    const Float values[4] = {width, height, inverseWidth, inverseHeight};
    return AcquirePooled(mViewportPool, items, 2, UT::FLOAT_VECTOR_2, values, &FillViewport);
}

IConstantBuffer* Renderer::AcquireModelConstantBuffer(const Math::Matrix<Float>& matrix)
{
    static constexpr U items[] = {U::MODEL_MATRIX};
    return AcquirePooled(mModelPool, items, 1, UT::FLOAT_MATRIX_4, &matrix, &FillModel);
}

IConstantBuffer* Renderer::AcquireBoneConstantBuffer(IBone* const* bones, UInt32 count)
{
    static const auto items = []
    {
        std::vector<U> list;
        for (UInt32 i = 0; i < kNumberOfBoneMatrices; ++i)
        {
            list.push_back(static_cast<U>(static_cast<UInt32>(U::BONE_MATRIX_0) + i));
        }
        return list;
    }();
    const BoneList list{bones, count < kNumberOfBoneMatrices ? count : kNumberOfBoneMatrices};
    return AcquirePooled(mBonePool, items.data(), kNumberOfBoneMatrices, UT::FLOAT_MATRIX_4, &list, &FillBones);
}

void Renderer::ReleasePool(ConstantBufferPool& pool)
{
    for (SInt32 i = 0; i < pool.mBuffers.GetCount(); ++i)
    {
        IObject* object = pool.mBuffers[i]->GetObjectInterface();
        object->DeInit();
        DestroyObject(object);
        delete[] pool.mStores[i];
    }
    pool.mBuffers.Empty();
    pool.mStores.Empty();
    pool.mNextFree = 0;
}

// ---- fixed-function branches

IShader* Renderer::CreateShaderFromDescriptor(const ShaderDescriptor& descriptor, IEnums::ShaderType kind)
{
    IObject* object = CreateObject(String("Shader"));
    auto* shader = dynamic_cast<Shader*>(object);
    if (shader == nullptr)
    {
        DestroyObject(object);
        return nullptr;
    }
    shader->SetBinary(ConstData(descriptor.mBytecode, descriptor.mSize));
    shader->SetShaderType(kind);
    for (UInt32 i = 0; i < descriptor.mNumberOfConstantBuffers; ++i)
    {
        const ShaderBinding& binding = descriptor.mConstantBuffers[i];
        const SInt32 index = shader->AddConstantBuffer(
            String(binding.mNames[0]), static_cast<SInt32>(binding.mRegister), IEnums::ConstantBufferItem::CUSTOM);
        for (UInt32 alias = 1; alias < 4 && binding.mNames[alias] != nullptr; ++alias)
        {
            shader->AddConstantBufferName(static_cast<UInt32>(index), String(binding.mNames[alias]));
        }
    }
    for (UInt32 i = 0; i < descriptor.mNumberOfInputs; ++i)
    {
        const ShaderBinding& binding = descriptor.mInputs[i];
        const SInt32 index = shader->AddAttribute(String(binding.mNames[0]), static_cast<SInt32>(binding.mRegister),
                                                  IEnums::AttributeItem::CUSTOM,
                                                  static_cast<IEnums::AttributeType>(binding.mAttributeType));
        for (UInt32 alias = 1; alias < 4 && binding.mNames[alias] != nullptr; ++alias)
        {
            shader->AddAttributeName(static_cast<UInt32>(index), String(binding.mNames[alias]));
        }
    }
    if (!shader->Init())
    {
        DestroyObject(object);
        return nullptr;
    }
    return shader;
}

IProgram* Renderer::GetFixedProgramBranch(UInt32 branch)
{
    if (branch < static_cast<UInt32>(mBranches.GetCount()))
    {
        if (FixedProgramBranch* record = mBranches[static_cast<SInt32>(branch)])
        {
            return record->mProgram;
        }
    }
    else
    {
        while (static_cast<UInt32>(mBranches.GetCount()) <= branch)
        {
            mBranches.Add(nullptr);
        }
    }
    const Bool known = mDescriptors != nullptr && branch < kNumberOfFixedProgramBranches;
    IShader* vertex = known ? CreateShaderFromDescriptor(mDescriptors[branch], IEnums::ShaderType::VERTEX) : nullptr;
    if (vertex == nullptr)
    {
        VESK_PRINT_ERROR("Failed to create vertex shader %d.", static_cast<int>(branch));
        return nullptr;
    }
    IShader* fragment =
        CreateShaderFromDescriptor(mDescriptors[kNumberOfFixedProgramBranches + branch], IEnums::ShaderType::FRAGMENT);
    IObject* vertexObject = vertex->GetObjectInterface();
    if (fragment == nullptr)
    {
        VESK_PRINT_ERROR("Failed to create fragment shader %d.", static_cast<int>(branch));
        vertexObject->DeInit();
        DestroyObject(vertexObject);
        return nullptr;
    }
    IObject* programObject = CreateObject(String("ShaderProgram"));
    auto* program = dynamic_cast<ShaderProgram*>(programObject);
    if (program == nullptr)
    {
        VESK_PRINT_ERROR("Failed to create program %d.", static_cast<int>(branch));
        DestroyObject(programObject);
        IObject* fragmentObject = fragment->GetObjectInterface();
        fragmentObject->DeInit();
        DestroyObject(fragmentObject);
        vertexObject->DeInit();
        DestroyObject(vertexObject);
        return nullptr;
    }
    program->AddShader(vertex);
    program->AddShader(fragment);
    if (!program->Init())
    {
        VESK_PRINT_ERROR("Failed to init program %d.", static_cast<int>(branch));
    }
    mBranches[static_cast<SInt32>(branch)] = new FixedProgramBranch{branch, vertex, fragment, program};
    return program;
}

void Renderer::ReleaseBranches()
{
    for (FixedProgramBranch* record : mBranches)
    {
        if (record == nullptr)
        {
            continue;
        }
        const int branch = static_cast<int>(record->mBranch);
        IObject* program = record->mProgram;
        if (!program->DeInit())
        {
            VESK_PRINT_ERROR("Failed to deinit fixed program branch %d", branch);
        }
        DestroyObject(program);
        IObject* vertex = record->mVertexShader->GetObjectInterface();
        if (!vertex->DeInit())
        {
            VESK_PRINT_ERROR("Failed to deinit fixed program vertex shader %d", branch);
        }
        DestroyObject(vertex);
        IObject* fragment = record->mFragmentShader->GetObjectInterface();
        if (!fragment->DeInit())
        {
            VESK_PRINT_ERROR("Failed to deinit fixed program fragment shader %d", branch);
        }
        DestroyObject(fragment);
        delete record;
    }
    mBranches.Empty();
}
} // namespace Vesk::Video::Dx111
