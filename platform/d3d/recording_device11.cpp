#include "platform/d3d/recording_device11.h"

#include "platform/d3d/mip_chain.h"
#include "platform/d3d/recording_context11.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

namespace D3dLayer
{
namespace
{
using Kind = ObjectRecord11::Kind;

// The common part of every object that the device makes: its record, the shared log and the device it came from.
class Recorded11
{
public:
    Recorded11(std::shared_ptr<CallLog> log, ID3D11Device* device, Kind kind) : mLog(std::move(log)), mDevice(device)
    {
        mRecord.id = mLog->nextId++;
        mRecord.kind = kind;
        ++mLog->liveObjects;
    }
    virtual ~Recorded11() { --mLog->liveObjects; }
    Recorded11(const Recorded11&) = delete;
    Recorded11& operator=(const Recorded11&) = delete;

    ObjectRecord11& Record() { return mRecord; }
    ID3D11Device* Device() const { return mDevice; }

private:
    std::shared_ptr<CallLog> mLog;
    ID3D11Device* mDevice;
    ObjectRecord11 mRecord;
};

template <typename Interface> class Child11 : public RefCounted<Interface>, public Recorded11
{
public:
    Child11(std::shared_ptr<CallLog> log, ID3D11Device* device, Kind kind) : Recorded11(std::move(log), device, kind) {}
    void GetDevice(ID3D11Device** device) override
    {
        if (device != nullptr)
        {
            Device()->AddRef();
            *device = Device();
        }
    }
};

class Buffer11 final : public Child11<ID3D11Buffer>
{
public:
    using Child11::Child11;
    void GetType(D3D11_RESOURCE_DIMENSION* dimension) override { *dimension = D3D11_RESOURCE_DIMENSION_BUFFER; }
    void GetDesc(D3D11_BUFFER_DESC* desc) override { *desc = Record().buffer; }
};

class Texture11 final : public Child11<ID3D11Texture2D>
{
public:
    using Child11::Child11;
    void GetType(D3D11_RESOURCE_DIMENSION* dimension) override { *dimension = D3D11_RESOURCE_DIMENSION_TEXTURE2D; }
    void GetDesc(D3D11_TEXTURE2D_DESC* desc) override { *desc = Record().texture; }
};

// A view keeps a reference to its resource, as the API's views do.
template <typename Interface, typename Desc> class View11 final : public Child11<Interface>
{
public:
    View11(std::shared_ptr<CallLog> log, ID3D11Device* device, Kind kind, ID3D11Resource* resource, const Desc& desc)
        : Child11<Interface>(std::move(log), device, kind), mResource(resource), mDesc(desc)
    {
        mResource->AddRef();
    }
    ~View11() override { mResource->Release(); }
    void GetResource(ID3D11Resource** resource) override
    {
        mResource->AddRef();
        *resource = mResource;
    }
    void GetDesc(Desc* desc) override { *desc = mDesc; }

private:
    ID3D11Resource* mResource;
    Desc mDesc;
};

template <typename Interface, typename Desc, Desc ObjectRecord11::*Field>
class State11 final : public Child11<Interface>
{
public:
    using Child11<Interface>::Child11;
    void GetDesc(Desc* desc) override { *desc = this->Record().*Field; }
};

template <typename Interface> class Plain11 final : public Child11<Interface>
{
public:
    using Child11<Interface>::Child11;
};

bool IsDepthFormat(DXGI_FORMAT format)
{
    return format == DXGI_FORMAT_D16_UNORM || format == DXGI_FORMAT_D24_UNORM_S8_UINT ||
           format == DXGI_FORMAT_D32_FLOAT;
}

bool InRange(UINT value, UINT first, UINT last)
{
    return value >= first && value <= last;
}

bool CheckBufferDesc(const D3D11_BUFFER_DESC& desc, const D3D11_SUBRESOURCE_DATA* initialData)
{
    if (desc.ByteWidth == 0 || desc.BindFlags == 0)
    {
        return false;
    }
    if ((desc.BindFlags & D3D11_BIND_CONSTANT_BUFFER) != 0 &&
        (desc.BindFlags != D3D11_BIND_CONSTANT_BUFFER || desc.ByteWidth % 16 != 0 ||
         desc.ByteWidth > D3D11_REQ_CONSTANT_BUFFER_ELEMENT_COUNT * 16))
    {
        return false;
    }
    switch (desc.Usage)
    {
    case D3D11_USAGE_DEFAULT:
        return desc.CPUAccessFlags == 0;
    case D3D11_USAGE_DYNAMIC:
        return desc.CPUAccessFlags == D3D11_CPU_ACCESS_WRITE;
    case D3D11_USAGE_IMMUTABLE:
        return desc.CPUAccessFlags == 0 && initialData != nullptr;
    default:
        return false;
    }
}

bool CheckTextureDesc(const D3D11_TEXTURE2D_DESC& desc)
{
    const UINT bytes = BytesPerElement(desc.Format);
    const bool cube = (desc.MiscFlags & D3D11_RESOURCE_MISC_TEXTURECUBE) != 0;
    const bool depth = IsDepthFormat(desc.Format);
    const UINT known = D3D11_BIND_SHADER_RESOURCE | D3D11_BIND_RENDER_TARGET | D3D11_BIND_DEPTH_STENCIL;
    return bytes != 0 && InRange(desc.Width, 1, D3D11_REQ_TEXTURE2D_U_OR_V_DIMENSION) &&
           InRange(desc.Height, 1, D3D11_REQ_TEXTURE2D_U_OR_V_DIMENSION) && desc.ArraySize >= 1 &&
           desc.MipLevels <= FullChainLevels(desc.Width, desc.Height) && desc.SampleDesc.Count == 1 &&
           desc.SampleDesc.Quality == 0 && desc.Usage == D3D11_USAGE_DEFAULT && desc.CPUAccessFlags == 0 &&
           desc.BindFlags != 0 && (desc.BindFlags & ~known) == 0 &&
           (!cube || (desc.ArraySize % 6 == 0 && desc.Width == desc.Height)) &&
           (depth == ((desc.BindFlags & D3D11_BIND_DEPTH_STENCIL) != 0)) &&
           (!depth || (desc.BindFlags & D3D11_BIND_SHADER_RESOURCE) == 0) &&
           (depth || (desc.BindFlags & D3D11_BIND_RENDER_TARGET) == 0 || !IsDepthFormat(desc.Format));
}

// The shader-model 4 blob of the layer's compiler, checked by reading its reflection records; the reflection object
// (owned by the caller) or null.
ID3D11ShaderReflection* ReadShader(const void* bytecode, SIZE_T length, UINT programType)
{
    if (bytecode == nullptr || length < sizeof(std::uint32_t))
    {
        return nullptr;
    }
    void* object = nullptr;
    if (D3DReflect(bytecode, length, IID_ID3D11ShaderReflection, &object) != S_OK)
    {
        return nullptr;
    }
    auto* reflection = static_cast<ID3D11ShaderReflection*>(object);
    D3D11_SHADER_DESC desc{};
    if (reflection->GetDesc(&desc) != S_OK || (desc.Version >> 16) != programType || ((desc.Version >> 4) & 0xF) != 4)
    {
        reflection->Release();
        return nullptr;
    }
    return reflection;
}

bool SameSemantic(const std::string& left, const char* right)
{
    const std::size_t length = std::strlen(right);
    if (left.size() != length)
    {
        return false;
    }
    for (std::size_t i = 0; i < length; ++i)
    {
        if (std::tolower(static_cast<unsigned char>(left[i])) != std::tolower(static_cast<unsigned char>(right[i])))
        {
            return false;
        }
    }
    return true;
}

bool CheckElements(const D3D11_INPUT_ELEMENT_DESC* elements, UINT count, std::vector<InputElement11>& out)
{
    if (elements == nullptr || !InRange(count, 1, D3D11_IA_VERTEX_INPUT_STRUCTURE_ELEMENT_COUNT))
    {
        return false;
    }
    for (UINT i = 0; i < count; ++i)
    {
        const D3D11_INPUT_ELEMENT_DESC& element = elements[i];
        if (element.SemanticName == nullptr || BytesPerElement(element.Format) == 0 ||
            element.InputSlot >= D3D11_IA_VERTEX_INPUT_RESOURCE_SLOT_COUNT ||
            element.InputSlotClass != D3D11_INPUT_PER_VERTEX_DATA || element.InstanceDataStepRate != 0)
        {
            return false;
        }
        for (const InputElement11& earlier : out)
        {
            if (earlier.semanticIndex == element.SemanticIndex && SameSemantic(earlier.semantic, element.SemanticName))
            {
                return false;
            }
        }
        out.push_back({element.SemanticName, element.SemanticIndex, element.Format, element.InputSlot,
                       element.AlignedByteOffset});
    }
    return true;
}

bool CoversSignature(ID3D11ShaderReflection& reflection, const std::vector<InputElement11>& elements)
{
    D3D11_SHADER_DESC desc{};
    reflection.GetDesc(&desc);
    for (UINT i = 0; i < desc.InputParameters; ++i)
    {
        D3D11_SIGNATURE_PARAMETER_DESC input{};
        if (reflection.GetInputParameterDesc(i, &input) != S_OK)
        {
            return false;
        }
        const bool found = std::any_of(elements.begin(), elements.end(),
                                       [&](const InputElement11& element) {
                                           return element.semanticIndex == input.SemanticIndex &&
                                                  SameSemantic(element.semantic, input.SemanticName);
                                       });
        if (!found)
        {
            return false;
        }
    }
    return true;
}

bool CheckStencilOps(const D3D11_DEPTH_STENCILOP_DESC& ops)
{
    return InRange(ops.StencilFailOp, 1, 8) && InRange(ops.StencilDepthFailOp, 1, 8) &&
           InRange(ops.StencilPassOp, 1, 8) && InRange(ops.StencilFunc, 1, 8);
}

bool CheckBlendTarget(const D3D11_RENDER_TARGET_BLEND_DESC& target)
{
    return InRange(target.SrcBlend, 1, 11) && InRange(target.DestBlend, 1, 11) && InRange(target.BlendOp, 1, 5) &&
           InRange(target.SrcBlendAlpha, 1, 11) && InRange(target.DestBlendAlpha, 1, 11) &&
           InRange(target.BlendOpAlpha, 1, 5) && target.RenderTargetWriteMask <= D3D11_COLOR_WRITE_ENABLE_ALL;
}

// The bytes of subresource i of a texture: mip level i % levels of slice i / levels, rows packed.
std::size_t SubresourceBytes(const D3D11_TEXTURE2D_DESC& desc, UINT subresource, UINT& rowBytes, UINT& rows)
{
    const UINT level = subresource % desc.MipLevels;
    rowBytes = LevelSize(desc.Width, level) * BytesPerElement(desc.Format);
    rows = LevelSize(desc.Height, level);
    return static_cast<std::size_t>(rowBytes) * rows;
}
} // namespace

ObjectRecord11* MutableRecordOf11(IUnknown* object)
{
    auto* recorded = dynamic_cast<Recorded11*>(object);
    return recorded != nullptr ? &recorded->Record() : nullptr;
}

const ObjectRecord11* RecordOf11(IUnknown* object)
{
    return MutableRecordOf11(object);
}

std::int64_t IdOf11(IUnknown* object)
{
    const ObjectRecord11* record = RecordOf11(object);
    return record != nullptr ? record->id : 0;
}

UINT BytesPerElement(DXGI_FORMAT format)
{
    switch (format)
    {
    case DXGI_FORMAT_R8_UNORM:
    case DXGI_FORMAT_R8_UINT:
    case DXGI_FORMAT_R8_SNORM:
    case DXGI_FORMAT_R8_SINT:
    case DXGI_FORMAT_A8_UNORM:
        return 1;
    case DXGI_FORMAT_R8G8_UNORM:
    case DXGI_FORMAT_R8G8_UINT:
    case DXGI_FORMAT_R8G8_SNORM:
    case DXGI_FORMAT_R8G8_SINT:
    case DXGI_FORMAT_R16_FLOAT:
    case DXGI_FORMAT_D16_UNORM:
    case DXGI_FORMAT_R16_UNORM:
    case DXGI_FORMAT_R16_UINT:
    case DXGI_FORMAT_R16_SNORM:
    case DXGI_FORMAT_R16_SINT:
        return 2;
    case DXGI_FORMAT_R8G8B8A8_UNORM:
    case DXGI_FORMAT_R8G8B8A8_UNORM_SRGB:
    case DXGI_FORMAT_R8G8B8A8_UINT:
    case DXGI_FORMAT_R8G8B8A8_SNORM:
    case DXGI_FORMAT_R8G8B8A8_SINT:
    case DXGI_FORMAT_B8G8R8A8_UNORM:
    case DXGI_FORMAT_R16G16_FLOAT:
    case DXGI_FORMAT_R16G16_UNORM:
    case DXGI_FORMAT_R16G16_UINT:
    case DXGI_FORMAT_R16G16_SNORM:
    case DXGI_FORMAT_R16G16_SINT:
    case DXGI_FORMAT_D32_FLOAT:
    case DXGI_FORMAT_R32_FLOAT:
    case DXGI_FORMAT_R32_UINT:
    case DXGI_FORMAT_D24_UNORM_S8_UINT:
        return 4;
    case DXGI_FORMAT_R16G16B16A16_FLOAT:
    case DXGI_FORMAT_R16G16B16A16_UNORM:
    case DXGI_FORMAT_R16G16B16A16_UINT:
    case DXGI_FORMAT_R16G16B16A16_SNORM:
    case DXGI_FORMAT_R16G16B16A16_SINT:
    case DXGI_FORMAT_R32G32_FLOAT:
        return 8;
    case DXGI_FORMAT_R32G32B32_FLOAT:
        return 12;
    case DXGI_FORMAT_R32G32B32A32_FLOAT:
        return 16;
    default:
        return 0;
    }
}

RecordingDevice11::RecordingDevice11(UINT backBufferWidth, UINT backBufferHeight, D3D_FEATURE_LEVEL featureLevel)
    : mLog(std::make_shared<CallLog>()), mFeatureLevel(featureLevel)
{
    mContext = new RecordingContext11(mLog, this);
    D3D11_TEXTURE2D_DESC desc{backBufferWidth,     backBufferHeight,         1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0},
                              D3D11_USAGE_DEFAULT, D3D11_BIND_RENDER_TARGET, 0, 0};
    CreateTexture2D(&desc, nullptr, &mBackBuffer);
    CreateRenderTargetView(mBackBuffer, nullptr, &mBackBufferView);
    desc.Format = DXGI_FORMAT_D24_UNORM_S8_UINT;
    desc.BindFlags = D3D11_BIND_DEPTH_STENCIL;
    CreateTexture2D(&desc, nullptr, &mDepthBuffer);
    CreateDepthStencilView(mDepthBuffer, nullptr, &mDepthView);
    mContext->OMSetRenderTargets(1, &mBackBufferView, mDepthView);
    mLog->calls.clear();
}

RecordingDevice11::~RecordingDevice11()
{
    mContext->Unbind();
    mContext->Release();
    mDepthView->Release();
    mDepthBuffer->Release();
    mBackBufferView->Release();
    mBackBuffer->Release();
}

const ContextState11& RecordingDevice11::GetState() const
{
    return mContext->GetState();
}

ID3D11DeviceContext* RecordingDevice11::Context() const
{
    return mContext;
}

void RecordingDevice11::FailNext(const std::string& callName, HRESULT result)
{
    mLog->failures.emplace_back(callName, result);
}

HRESULT RecordingDevice11::Record(const char* name, HRESULT result, std::vector<std::int64_t> args,
                                  std::vector<float> floats)
{
    return mLog->Record(name, result, std::move(args), std::move(floats)).result;
}

void RecordingDevice11::GetImmediateContext(ID3D11DeviceContext** context)
{
    if (context != nullptr)
    {
        mContext->AddRef();
        *context = mContext;
    }
}

namespace
{
// The queued failure of the call, else S_OK when valid and E_INVALIDARG when not.
HRESULT Outcome(CallLog& log, const char* name, bool valid)
{
    const HRESULT queued = log.TakeFailure(name);
    if (queued != S_OK)
    {
        return queued;
    }
    return valid ? S_OK : E_INVALIDARG;
}

template <typename Interface, typename Made> void HandOut(Interface** out, Made* made)
{
    if (out != nullptr)
    {
        *out = made;
    }
}
} // namespace

HRESULT RecordingDevice11::CreateBuffer(const D3D11_BUFFER_DESC* desc, const D3D11_SUBRESOURCE_DATA* initialData,
                                        ID3D11Buffer** buffer)
{
    const bool valid = desc != nullptr && buffer != nullptr && CheckBufferDesc(*desc, initialData) &&
                       (initialData == nullptr || initialData->pSysMem != nullptr);
    const HRESULT result = Outcome(*mLog, "CreateBuffer", valid);
    Buffer11* made = nullptr;
    if (result == S_OK)
    {
        made = new Buffer11(mLog, this, Kind::Buffer);
        made->Record().buffer = *desc;
        std::vector<std::uint8_t> bytes(desc->ByteWidth, 0);
        if (initialData != nullptr)
        {
            std::memcpy(bytes.data(), initialData->pSysMem, desc->ByteWidth);
        }
        made->Record().subresources.push_back(std::move(bytes));
    }
    HandOut(buffer, made);
    if (desc == nullptr)
    {
        return Record("CreateBuffer", result, {0});
    }
    return Record("CreateBuffer", result,
                  {IdOf11(made), desc->ByteWidth, desc->Usage, desc->BindFlags, desc->CPUAccessFlags,
                   initialData != nullptr ? 1 : 0});
}

HRESULT RecordingDevice11::CreateTexture2D(const D3D11_TEXTURE2D_DESC* desc, const D3D11_SUBRESOURCE_DATA* initialData,
                                           ID3D11Texture2D** texture)
{
    D3D11_TEXTURE2D_DESC full = desc != nullptr ? *desc : D3D11_TEXTURE2D_DESC{};
    if (full.MipLevels == 0 && full.Width != 0 && full.Height != 0)
    {
        full.MipLevels = FullChainLevels(full.Width, full.Height);
    }
    bool valid = desc != nullptr && texture != nullptr && CheckTextureDesc(full);
    const UINT subresources = valid ? full.MipLevels * full.ArraySize : 0;
    for (UINT i = 0; valid && initialData != nullptr && i < subresources; ++i)
    {
        UINT rowBytes = 0;
        UINT rows = 0;
        SubresourceBytes(full, i, rowBytes, rows);
        valid = initialData[i].pSysMem != nullptr && initialData[i].SysMemPitch >= rowBytes;
    }
    const HRESULT result = Outcome(*mLog, "CreateTexture2D", valid);
    Texture11* made = nullptr;
    if (result == S_OK)
    {
        made = new Texture11(mLog, this, Kind::Texture2D);
        made->Record().texture = full;
        for (UINT i = 0; i < subresources; ++i)
        {
            UINT rowBytes = 0;
            UINT rows = 0;
            std::vector<std::uint8_t> bytes(SubresourceBytes(full, i, rowBytes, rows), 0);
            for (UINT row = 0; initialData != nullptr && row < rows; ++row)
            {
                const auto* source = static_cast<const std::uint8_t*>(initialData[i].pSysMem);
                std::memcpy(bytes.data() + std::size_t{row} * rowBytes,
                            source + std::size_t{row} * initialData[i].SysMemPitch, rowBytes);
            }
            made->Record().subresources.push_back(std::move(bytes));
        }
    }
    HandOut(texture, made);
    return Record("CreateTexture2D", result,
                  {IdOf11(made), full.Width, full.Height, full.MipLevels, full.ArraySize, full.Format, full.BindFlags,
                   full.MiscFlags, initialData != nullptr ? 1 : 0});
}

namespace
{
const ObjectRecord11* TextureOf(ID3D11Resource* resource)
{
    const ObjectRecord11* record = RecordOf11(resource);
    return record != nullptr && record->kind == Kind::Texture2D ? record : nullptr;
}
} // namespace

HRESULT RecordingDevice11::CreateShaderResourceView(ID3D11Resource* resource,
                                                    const D3D11_SHADER_RESOURCE_VIEW_DESC* desc,
                                                    ID3D11ShaderResourceView** view)
{
    const ObjectRecord11* texture = TextureOf(resource);
    D3D11_SHADER_RESOURCE_VIEW_DESC full{};
    bool valid =
        texture != nullptr && view != nullptr && (texture->texture.BindFlags & D3D11_BIND_SHADER_RESOURCE) != 0;
    if (valid)
    {
        const D3D11_TEXTURE2D_DESC& t = texture->texture;
        const bool cube = (t.MiscFlags & D3D11_RESOURCE_MISC_TEXTURECUBE) != 0;
        full = desc != nullptr ? *desc : D3D11_SHADER_RESOURCE_VIEW_DESC{};
        if (desc == nullptr)
        {
            full.Format = t.Format;
            full.ViewDimension = cube ? D3D11_SRV_DIMENSION_TEXTURECUBE : D3D11_SRV_DIMENSION_TEXTURE2D;
            full.Texture2D = {0, t.MipLevels};
        }
        const UINT levels = full.Texture2D.MipLevels == static_cast<UINT>(-1)
                                ? t.MipLevels - std::min(full.Texture2D.MostDetailedMip, t.MipLevels)
                                : full.Texture2D.MipLevels;
        const bool shape = full.ViewDimension == D3D11_SRV_DIMENSION_TEXTURECUBE ? cube && t.ArraySize == 6
                           : full.ViewDimension == D3D11_SRV_DIMENSION_TEXTURE2D ? !cube && t.ArraySize == 1
                                                                                 : false;
        valid =
            shape && full.Format == t.Format && levels >= 1 && full.Texture2D.MostDetailedMip + levels <= t.MipLevels;
    }
    const HRESULT result = Outcome(*mLog, "CreateShaderResourceView", valid);
    ID3D11ShaderResourceView* made = nullptr;
    if (result == S_OK)
    {
        auto* object = new View11<ID3D11ShaderResourceView, D3D11_SHADER_RESOURCE_VIEW_DESC>(
            mLog, this, Kind::ShaderResourceView, resource, full);
        object->Record().viewed = texture->id;
        object->Record().viewFormat = full.Format;
        object->Record().viewDimension = full.ViewDimension;
        made = object;
    }
    HandOut(view, made);
    return Record("CreateShaderResourceView", result,
                  {IdOf11(made), IdOf11(resource), full.Format, full.ViewDimension});
}

HRESULT RecordingDevice11::CreateRenderTargetView(ID3D11Resource* resource, const D3D11_RENDER_TARGET_VIEW_DESC* desc,
                                                  ID3D11RenderTargetView** view)
{
    const ObjectRecord11* texture = TextureOf(resource);
    D3D11_RENDER_TARGET_VIEW_DESC full{};
    bool valid = texture != nullptr && view != nullptr && (texture->texture.BindFlags & D3D11_BIND_RENDER_TARGET) != 0;
    if (valid)
    {
        full = desc != nullptr
                   ? *desc
                   : D3D11_RENDER_TARGET_VIEW_DESC{texture->texture.Format, D3D11_RTV_DIMENSION_TEXTURE2D, {{0}}};
        valid = full.Format == texture->texture.Format && full.ViewDimension == D3D11_RTV_DIMENSION_TEXTURE2D &&
                full.Texture2D.MipSlice < texture->texture.MipLevels;
    }
    const HRESULT result = Outcome(*mLog, "CreateRenderTargetView", valid);
    ID3D11RenderTargetView* made = nullptr;
    if (result == S_OK)
    {
        auto* object = new View11<ID3D11RenderTargetView, D3D11_RENDER_TARGET_VIEW_DESC>(
            mLog, this, Kind::RenderTargetView, resource, full);
        object->Record().viewed = texture->id;
        object->Record().viewFormat = full.Format;
        object->Record().viewDimension = full.ViewDimension;
        made = object;
    }
    HandOut(view, made);
    return Record("CreateRenderTargetView", result, {IdOf11(made), IdOf11(resource), full.Format});
}

HRESULT RecordingDevice11::CreateDepthStencilView(ID3D11Resource* resource, const D3D11_DEPTH_STENCIL_VIEW_DESC* desc,
                                                  ID3D11DepthStencilView** view)
{
    const ObjectRecord11* texture = TextureOf(resource);
    D3D11_DEPTH_STENCIL_VIEW_DESC full{};
    bool valid = texture != nullptr && view != nullptr && (texture->texture.BindFlags & D3D11_BIND_DEPTH_STENCIL) != 0;
    if (valid)
    {
        full = desc != nullptr
                   ? *desc
                   : D3D11_DEPTH_STENCIL_VIEW_DESC{texture->texture.Format, D3D11_DSV_DIMENSION_TEXTURE2D, 0, {{0}}};
        valid = full.Format == texture->texture.Format && full.ViewDimension == D3D11_DSV_DIMENSION_TEXTURE2D &&
                full.Flags == 0 && full.Texture2D.MipSlice < texture->texture.MipLevels;
    }
    const HRESULT result = Outcome(*mLog, "CreateDepthStencilView", valid);
    ID3D11DepthStencilView* made = nullptr;
    if (result == S_OK)
    {
        auto* object = new View11<ID3D11DepthStencilView, D3D11_DEPTH_STENCIL_VIEW_DESC>(
            mLog, this, Kind::DepthStencilView, resource, full);
        object->Record().viewed = texture->id;
        object->Record().viewFormat = full.Format;
        object->Record().viewDimension = full.ViewDimension;
        made = object;
    }
    HandOut(view, made);
    return Record("CreateDepthStencilView", result, {IdOf11(made), IdOf11(resource), full.Format});
}

HRESULT RecordingDevice11::CreateInputLayout(const D3D11_INPUT_ELEMENT_DESC* elements, UINT count, const void* bytecode,
                                             SIZE_T length, ID3D11InputLayout** layout)
{
    std::vector<InputElement11> copied;
    bool valid = layout != nullptr && CheckElements(elements, count, copied);
    ID3D11ShaderReflection* reflection = valid ? ReadShader(bytecode, length, 1) : nullptr;
    valid = valid && reflection != nullptr && CoversSignature(*reflection, copied);
    if (reflection != nullptr)
    {
        reflection->Release();
    }
    const HRESULT result = Outcome(*mLog, "CreateInputLayout", valid);
    Plain11<ID3D11InputLayout>* made = nullptr;
    if (result == S_OK)
    {
        made = new Plain11<ID3D11InputLayout>(mLog, this, Kind::InputLayout);
        made->Record().elements = std::move(copied);
    }
    HandOut(layout, made);
    return Record("CreateInputLayout", result, {IdOf11(made), count});
}

namespace
{
template <typename Interface>
Plain11<Interface>* MakeShader(std::shared_ptr<CallLog> log, ID3D11Device* device, Kind kind, const void* bytecode,
                               SIZE_T length)
{
    auto* made = new Plain11<Interface>(std::move(log), device, kind);
    const auto* bytes = static_cast<const std::uint8_t*>(bytecode);
    made->Record().code.assign(bytes, bytes + length);
    return made;
}
} // namespace

HRESULT RecordingDevice11::CreateVertexShader(const void* bytecode, SIZE_T length, ID3D11ClassLinkage* linkage,
                                              ID3D11VertexShader** shader)
{
    ID3D11ShaderReflection* reflection = ReadShader(bytecode, length, 1);
    const bool valid = reflection != nullptr && linkage == nullptr && shader != nullptr;
    if (reflection != nullptr)
    {
        reflection->Release();
    }
    const HRESULT result = Outcome(*mLog, "CreateVertexShader", valid);
    ID3D11VertexShader* made = nullptr;
    if (result == S_OK)
    {
        made = MakeShader<ID3D11VertexShader>(mLog, this, Kind::VertexShader, bytecode, length);
    }
    HandOut(shader, made);
    return Record("CreateVertexShader", result, {IdOf11(made), static_cast<std::int64_t>(length)});
}

HRESULT RecordingDevice11::CreatePixelShader(const void* bytecode, SIZE_T length, ID3D11ClassLinkage* linkage,
                                             ID3D11PixelShader** shader)
{
    ID3D11ShaderReflection* reflection = ReadShader(bytecode, length, 0);
    const bool valid = reflection != nullptr && linkage == nullptr && shader != nullptr;
    if (reflection != nullptr)
    {
        reflection->Release();
    }
    const HRESULT result = Outcome(*mLog, "CreatePixelShader", valid);
    ID3D11PixelShader* made = nullptr;
    if (result == S_OK)
    {
        made = MakeShader<ID3D11PixelShader>(mLog, this, Kind::PixelShader, bytecode, length);
    }
    HandOut(shader, made);
    return Record("CreatePixelShader", result, {IdOf11(made), static_cast<std::int64_t>(length)});
}

HRESULT RecordingDevice11::CreateBlendState(const D3D11_BLEND_DESC* desc, ID3D11BlendState** state)
{
    bool valid = desc != nullptr && state != nullptr;
    for (UINT i = 0; valid && i < 8; ++i)
    {
        valid = CheckBlendTarget(desc->RenderTarget[i]) || (!desc->IndependentBlendEnable && i > 0);
    }
    const HRESULT result = Outcome(*mLog, "CreateBlendState", valid);
    using Made = State11<ID3D11BlendState, D3D11_BLEND_DESC, &ObjectRecord11::blend>;
    Made* made = nullptr;
    if (result == S_OK)
    {
        made = new Made(mLog, this, Kind::BlendState);
        made->Record().blend = *desc;
    }
    HandOut(state, made);
    const D3D11_RENDER_TARGET_BLEND_DESC t = desc != nullptr ? desc->RenderTarget[0] : D3D11_RENDER_TARGET_BLEND_DESC{};
    return Record("CreateBlendState", result,
                  {IdOf11(made), t.BlendEnable, t.SrcBlend, t.DestBlend, t.BlendOp, t.SrcBlendAlpha, t.DestBlendAlpha,
                   t.BlendOpAlpha, t.RenderTargetWriteMask});
}

HRESULT RecordingDevice11::CreateDepthStencilState(const D3D11_DEPTH_STENCIL_DESC* desc,
                                                   ID3D11DepthStencilState** state)
{
    const bool valid = desc != nullptr && state != nullptr && desc->DepthWriteMask <= D3D11_DEPTH_WRITE_MASK_ALL &&
                       InRange(desc->DepthFunc, 1, 8) && CheckStencilOps(desc->FrontFace) &&
                       CheckStencilOps(desc->BackFace);
    const HRESULT result = Outcome(*mLog, "CreateDepthStencilState", valid);
    using Made = State11<ID3D11DepthStencilState, D3D11_DEPTH_STENCIL_DESC, &ObjectRecord11::depthStencil>;
    Made* made = nullptr;
    if (result == S_OK)
    {
        made = new Made(mLog, this, Kind::DepthStencilState);
        made->Record().depthStencil = *desc;
    }
    HandOut(state, made);
    const D3D11_DEPTH_STENCIL_DESC d = desc != nullptr ? *desc : D3D11_DEPTH_STENCIL_DESC{};
    return Record("CreateDepthStencilState", result,
                  {IdOf11(made), d.DepthEnable, d.DepthWriteMask, d.DepthFunc, d.StencilEnable, d.StencilReadMask,
                   d.StencilWriteMask});
}

HRESULT RecordingDevice11::CreateRasterizerState(const D3D11_RASTERIZER_DESC* desc, ID3D11RasterizerState** state)
{
    const bool valid =
        desc != nullptr && state != nullptr && InRange(desc->FillMode, 2, 3) && InRange(desc->CullMode, 1, 3);
    const HRESULT result = Outcome(*mLog, "CreateRasterizerState", valid);
    using Made = State11<ID3D11RasterizerState, D3D11_RASTERIZER_DESC, &ObjectRecord11::rasterizer>;
    Made* made = nullptr;
    if (result == S_OK)
    {
        made = new Made(mLog, this, Kind::RasterizerState);
        made->Record().rasterizer = *desc;
    }
    HandOut(state, made);
    const D3D11_RASTERIZER_DESC d = desc != nullptr ? *desc : D3D11_RASTERIZER_DESC{};
    return Record("CreateRasterizerState", result,
                  {IdOf11(made), d.FillMode, d.CullMode, d.FrontCounterClockwise, d.DepthClipEnable, d.ScissorEnable,
                   d.MultisampleEnable, d.AntialiasedLineEnable});
}

HRESULT RecordingDevice11::CreateSamplerState(const D3D11_SAMPLER_DESC* desc, ID3D11SamplerState** state)
{
    const bool anisotropic = desc != nullptr && desc->Filter == D3D11_FILTER_ANISOTROPIC;
    const bool valid = desc != nullptr && state != nullptr && (anisotropic || (desc->Filter & ~0x15u) == 0) &&
                       InRange(desc->AddressU, 1, 5) && InRange(desc->AddressV, 1, 5) &&
                       InRange(desc->AddressW, 1, 5) &&
                       (!anisotropic || InRange(desc->MaxAnisotropy, 1, D3D11_REQ_MAXANISOTROPY)) &&
                       InRange(desc->ComparisonFunc, 1, 8) && desc->MinLOD <= desc->MaxLOD;
    const HRESULT result = Outcome(*mLog, "CreateSamplerState", valid);
    using Made = State11<ID3D11SamplerState, D3D11_SAMPLER_DESC, &ObjectRecord11::sampler>;
    Made* made = nullptr;
    if (result == S_OK)
    {
        made = new Made(mLog, this, Kind::SamplerState);
        made->Record().sampler = *desc;
    }
    HandOut(state, made);
    const D3D11_SAMPLER_DESC d = desc != nullptr ? *desc : D3D11_SAMPLER_DESC{};
    return Record("CreateSamplerState", result,
                  {IdOf11(made), d.Filter, d.AddressU, d.AddressV, d.AddressW, d.MaxAnisotropy});
}
} // namespace D3dLayer
