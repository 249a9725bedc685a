// D3dLayer::RecordingDevice11: a Direct3D 11 device with its immediate context that draws nothing. Every resource
// lives in real memory (buffers and texture subresources hold their bytes, input layouts their elements, shaders
// their code), every call is checked against the API's rules and recorded, with its result, in a call log that tests
// read. What the context has bound (input assembler, shaders with their constant buffers, views and samplers,
// rasterizer, output merger) is kept and readable.
//
// Rules checked (a call that breaks one is refused: a creation answers E_INVALIDARG and hands out null, a context
// call is recorded with E_INVALIDARG and changes nothing):
// - buffers: a size above 0; constant buffers a multiple of 16 bytes up to 4096 registers and bound as nothing else;
//   default usage without CPU access, dynamic usage with CPU write access only, immutable usage with initial data;
// - textures: sizes 1 to 16384, one sample, a known format, cube textures square with six slices per cube, depth
//   formats bound as depth-stencil and never as shader resource, render targets in a colour format; initial data
//   gives every subresource with a row pitch that holds a row;
// - views: the resource was created with the matching bind flag, the view's format is the resource's, a cube view
//   needs a cube texture and a flat view a single flat slice, the mip range lies inside the texture;
// - shaders and input layouts: the bytecode is a shader-model 4 blob of the layer's compiler (hlsl_blob_layout.h) of
//   the right kind; an input layout's elements have known formats, slots below 32, no semantic given twice, and cover
//   every input of the vertex shader's signature (semantic names compare without case);
// - states: every enumeration value inside the API's range; samplers with anisotropic filtering between 1 and 16;
// - binding: slots inside the API's ranges, buffers bound only where their bind flags allow, index formats R16_UINT
//   and R32_UINT, render targets and depth-stencil view of one size;
// - Map only with WRITE_DISCARD on a dynamic resource with CPU write access and not mapped already, Unmap only when
//   mapped; UpdateSubresource only on default-usage resources that are not depth-stencil;
// - draws need both shaders, an input layout, a topology, no mapped resource among the bound ones, vertex buffers
//   (where bound) large enough for every vertex read, and for indexed draws an index buffer large enough with index
//   values whose vertices lie inside every bound vertex buffer.
//
// Tests make a call fail on purpose with FailNext; the device then answers with the given result and records it.
#pragma once

#include "platform/d3d/call_log.h"
#include "platform/d3d/d3d11_device.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace D3dLayer
{
// One element of an input layout, with its own copy of the semantic name.
struct InputElement11
{
    std::string semantic;
    UINT semanticIndex = 0;
    DXGI_FORMAT format = DXGI_FORMAT_UNKNOWN;
    UINT slot = 0;
    UINT offset = 0;

    bool operator==(const InputElement11&) const = default;
};

// What an object made by the recording device holds; reached with RecordOf11.
struct ObjectRecord11
{
    enum class Kind
    {
        Buffer,
        Texture2D,
        ShaderResourceView,
        RenderTargetView,
        DepthStencilView,
        InputLayout,
        VertexShader,
        PixelShader,
        RasterizerState,
        BlendState,
        DepthStencilState,
        SamplerState,
    };

    std::uint32_t id = 0;
    Kind kind = Kind::Buffer;
    D3D11_BUFFER_DESC buffer{};
    D3D11_TEXTURE2D_DESC texture{};
    // Buffers: one subresource; textures: mip level after mip level, slice after slice, rows packed.
    std::vector<std::vector<std::uint8_t>> subresources;
    // Views: the id of the resource they show, and their format and dimension.
    std::uint32_t viewed = 0;
    UINT viewFormat = 0;
    UINT viewDimension = 0;
    std::vector<InputElement11> elements;
    std::vector<std::uint8_t> code;
    D3D11_RASTERIZER_DESC rasterizer{};
    D3D11_BLEND_DESC blend{};
    D3D11_DEPTH_STENCIL_DESC depthStencil{};
    D3D11_SAMPLER_DESC sampler{};
    bool mapped = false;
};

// The record behind an interface made by a recording Direct3D 11 device; null for null or a foreign object.
const ObjectRecord11* RecordOf11(IUnknown* object);

// The call log's id of an object made by the recording device; 0 for null or a foreign object.
std::int64_t IdOf11(IUnknown* object);

// Bytes per pixel (or per vertex element) of a format; 0 for a format the layer does not know.
UINT BytesPerElement(DXGI_FORMAT format);

struct VertexBinding11
{
    ID3D11Buffer* buffer = nullptr;
    UINT stride = 0;
    UINT offset = 0;
};

// What the immediate context has bound; every interface here holds a reference of the context.
struct ContextState11
{
    ID3D11InputLayout* inputLayout = nullptr;
    VertexBinding11 vertexBuffers[D3D11_IA_VERTEX_INPUT_RESOURCE_SLOT_COUNT];
    ID3D11Buffer* indexBuffer = nullptr;
    DXGI_FORMAT indexFormat = DXGI_FORMAT_UNKNOWN;
    UINT indexOffset = 0;
    D3D11_PRIMITIVE_TOPOLOGY topology = D3D11_PRIMITIVE_TOPOLOGY_UNDEFINED;
    ID3D11VertexShader* vertexShader = nullptr;
    ID3D11PixelShader* pixelShader = nullptr;
    ID3D11Buffer* vertexConstantBuffers[D3D11_COMMONSHADER_CONSTANT_BUFFER_API_SLOT_COUNT] = {};
    ID3D11Buffer* pixelConstantBuffers[D3D11_COMMONSHADER_CONSTANT_BUFFER_API_SLOT_COUNT] = {};
    ID3D11ShaderResourceView* pixelResources[D3D11_COMMONSHADER_INPUT_RESOURCE_SLOT_COUNT] = {};
    ID3D11SamplerState* pixelSamplers[D3D11_COMMONSHADER_SAMPLER_SLOT_COUNT] = {};
    ID3D11RasterizerState* rasterizer = nullptr;
    std::vector<D3D11_VIEWPORT> viewports;
    std::vector<RECT> scissorRects;
    ID3D11RenderTargetView* renderTargets[D3D11_SIMULTANEOUS_RENDER_TARGET_COUNT] = {};
    ID3D11DepthStencilView* depthStencil = nullptr;
    ID3D11BlendState* blend = nullptr;
    FLOAT blendFactor[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    UINT sampleMask = 0xFFFFFFFFu;
    ID3D11DepthStencilState* depthStencilState = nullptr;
    UINT stencilReference = 0;
};

class RecordingContext11;

class RecordingDevice11 final : public RefCounted<ID3D11Device>
{
public:
    // A device of the feature level whose context starts with a back buffer (R8G8B8A8_UNORM render target) and a
    // D24_UNORM_S8_UINT depth-stencil buffer of the given size bound, as a host's swap chain leaves it.
    RecordingDevice11(UINT backBufferWidth, UINT backBufferHeight,
                      D3D_FEATURE_LEVEL featureLevel = D3D_FEATURE_LEVEL_11_0);

    // ---- for tests
    const std::vector<Call>& Calls() const { return mLog->calls; }
    void ClearCalls() { mLog->calls.clear(); }
    std::vector<std::string> CallTexts() const { return mLog->Texts(); }
    // Calls the function with each call of the device, its context and its objects as it is recorded (null: none).
    void SetCallObserver(std::function<void(const Call&)> observer) { mLog->observer = std::move(observer); }
    // The next call of that name answers result (a failure) and does nothing else.
    void FailNext(const std::string& callName, HRESULT result = E_FAIL);
    // Objects made by this device and not yet released, the back buffer, depth buffer and their views included.
    long LiveObjects() const { return mLog->liveObjects; }
    const ContextState11& GetState() const;
    // The immediate context (no reference added).
    ID3D11DeviceContext* Context() const;
    ID3D11RenderTargetView* BackBufferView() const { return mBackBufferView; }
    ID3D11DepthStencilView* DepthStencilView() const { return mDepthView; }

    // ---- ID3D11Device
    HRESULT CreateBuffer(const D3D11_BUFFER_DESC* desc, const D3D11_SUBRESOURCE_DATA* initialData,
                         ID3D11Buffer** buffer) override;
    HRESULT CreateTexture2D(const D3D11_TEXTURE2D_DESC* desc, const D3D11_SUBRESOURCE_DATA* initialData,
                            ID3D11Texture2D** texture) override;
    HRESULT CreateShaderResourceView(ID3D11Resource* resource, const D3D11_SHADER_RESOURCE_VIEW_DESC* desc,
                                     ID3D11ShaderResourceView** view) override;
    HRESULT CreateRenderTargetView(ID3D11Resource* resource, const D3D11_RENDER_TARGET_VIEW_DESC* desc,
                                   ID3D11RenderTargetView** view) override;
    HRESULT CreateDepthStencilView(ID3D11Resource* resource, const D3D11_DEPTH_STENCIL_VIEW_DESC* desc,
                                   ID3D11DepthStencilView** view) override;
    HRESULT CreateInputLayout(const D3D11_INPUT_ELEMENT_DESC* elements, UINT count, const void* bytecode, SIZE_T length,
                              ID3D11InputLayout** layout) override;
    HRESULT CreateVertexShader(const void* bytecode, SIZE_T length, ID3D11ClassLinkage* linkage,
                               ID3D11VertexShader** shader) override;
    HRESULT CreatePixelShader(const void* bytecode, SIZE_T length, ID3D11ClassLinkage* linkage,
                              ID3D11PixelShader** shader) override;
    HRESULT CreateBlendState(const D3D11_BLEND_DESC* desc, ID3D11BlendState** state) override;
    HRESULT CreateDepthStencilState(const D3D11_DEPTH_STENCIL_DESC* desc, ID3D11DepthStencilState** state) override;
    HRESULT CreateRasterizerState(const D3D11_RASTERIZER_DESC* desc, ID3D11RasterizerState** state) override;
    HRESULT CreateSamplerState(const D3D11_SAMPLER_DESC* desc, ID3D11SamplerState** state) override;
    D3D_FEATURE_LEVEL GetFeatureLevel() override { return mFeatureLevel; }
    void GetImmediateContext(ID3D11DeviceContext** context) override;

private:
    ~RecordingDevice11() override;

    HRESULT Record(const char* name, HRESULT result, std::vector<std::int64_t> args, std::vector<float> floats = {});

    std::shared_ptr<CallLog> mLog;
    D3D_FEATURE_LEVEL mFeatureLevel;
    RecordingContext11* mContext = nullptr;
    ID3D11Texture2D* mBackBuffer = nullptr;
    ID3D11RenderTargetView* mBackBufferView = nullptr;
    ID3D11Texture2D* mDepthBuffer = nullptr;
    ID3D11DepthStencilView* mDepthView = nullptr;
};
} // namespace D3dLayer
