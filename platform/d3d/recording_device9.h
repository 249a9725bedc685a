// D3dLayer::RecordingDevice9: a Direct3D 9 device that draws nothing. Every resource lives in real memory (buffers,
// surfaces and texture levels hold their bytes, declarations their elements, shaders their code), every call is
// checked against the API's rules and every call is recorded, with its result, in a call log that tests read. Bound
// state (render, sampler and stage states, transforms, lights, material, viewport, scissor, streams, textures,
// shaders and their constants, render targets) is kept and readable.
//
// Rules checked (a call that breaks one answers D3DERR_INVALIDCALL and changes nothing): scenes do not nest and draws
// happen inside one; a draw needs a declaration, streams and indices large enough for every vertex and index it
// reads, index values inside the given vertex range, at least one primitive and no locked resource; a lock stays
// inside its resource and is not taken twice; textures follow the device's power-of-two capabilities, render targets
// live in the default pool and default-pool textures cannot be locked; shader code must be a shader-model 2 or 3 code
// blob of the layer's compiler (hlsl_blob_layout.h) of the right kind; constants stay inside the register files;
// point and spot lights keep their range within the square root of the largest float; units, stages, streams and
// render-target indices stay in range; a viewport stays inside the render target. Setting render target 0 resets
// viewport and scissor rectangle to the whole target, as the API does.
//
// Tests make a call fail on purpose with FailNext; the device then answers with the given result and records it.
#pragma once

#include "platform/d3d/call_log.h"
#include "platform/d3d/dx9_device.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace D3dLayer
{
// The device's call log (call_log.h); float arguments (matrices, lights, materials, constants, viewport depths, the
// clear depth) go to a call's floats in their declaration order.
using Call9 = Call;
using CallLog9 = CallLog;

// What a resource made by the recording device holds; reached with RecordOf.
struct ResourceRecord9
{
    std::uint32_t id = 0;
    D3DRESOURCETYPE type = D3DRTYPE_SURFACE;
    D3DFORMAT format = D3DFMT_UNKNOWN;
    DWORD usage = 0;
    D3DPOOL pool = D3DPOOL_DEFAULT;
    UINT width = 0;
    UINT height = 0;
    UINT pitch = 0;
    UINT levels = 0;
    std::vector<std::uint8_t> bytes;
    std::vector<D3DVERTEXELEMENT9> elements;
    std::vector<DWORD> code;
    bool locked = false;
};

// The record behind an interface made by a recording device; null for null or a foreign object.
const ResourceRecord9* RecordOf(IUnknown* object);

struct StreamBinding9
{
    IDirect3DVertexBuffer9* buffer = nullptr;
    UINT offset = 0;
    UINT stride = 0;
};

// The state the device keeps between calls.
struct DeviceState9
{
    static constexpr UINT kSamplers = 16;
    static constexpr UINT kStages = 8;
    static constexpr UINT kStreams = 16;
    static constexpr UINT kRenderTargets = 4;
    static constexpr UINT kPixelFloatRegisters = 224;
    static constexpr UINT kIntegerRegisters = 16;

    bool inScene = false;
    std::map<DWORD, DWORD> renderStates;
    std::map<DWORD, DWORD> samplerStates[kSamplers];
    std::map<DWORD, DWORD> stageStates[kStages];
    std::map<DWORD, D3DMATRIX> transforms;
    std::map<DWORD, D3DLIGHT9> lights;
    std::map<DWORD, bool> lightEnabled;
    D3DMATERIAL9 material{};
    D3DVIEWPORT9 viewport{};
    RECT scissor{};
    StreamBinding9 streams[kStreams];
    IDirect3DIndexBuffer9* indices = nullptr;
    IDirect3DVertexDeclaration9* declaration = nullptr;
    IDirect3DBaseTexture9* textures[kSamplers] = {};
    IDirect3DVertexShader9* vertexShader = nullptr;
    IDirect3DPixelShader9* pixelShader = nullptr;
    std::vector<float> vertexFloats;
    std::vector<int> vertexIntegers;
    std::vector<float> pixelFloats;
    std::vector<int> pixelIntegers;
    IDirect3DSurface9* renderTargets[kRenderTargets] = {};
    IDirect3DSurface9* depthStencil = nullptr;
};

class RecordingDevice9 final : public RefCounted<IDirect3DDevice9>
{
public:
    // Capabilities of a shader-model 3 device without power-of-two restrictions.
    static D3DCAPS9 DefaultCaps();

    // A device whose back buffer (X8R8G8B8) and automatic depth-stencil surface (D24S8) have the given size.
    RecordingDevice9(UINT backBufferWidth, UINT backBufferHeight, const D3DCAPS9& caps = DefaultCaps());

    // ---- for tests
    const std::vector<Call9>& Calls() const { return mLog->calls; }
    void ClearCalls() { mLog->calls.clear(); }
    // The text of every recorded call, in order.
    std::vector<std::string> CallTexts() const;
    // Calls the function with each call of the device and its objects as it is recorded (null: none).
    void SetCallObserver(std::function<void(const Call9&)> observer) { mLog->observer = std::move(observer); }
    // The next call of that name answers result (a failure) and does nothing else.
    void FailNext(const std::string& callName, HRESULT result = E_FAIL);
    // Objects made by this device and not yet released, the device's own surfaces included.
    long LiveObjects() const { return mLog->liveObjects; }
    const DeviceState9& GetState() const { return mState; }
    IDirect3DSurface9* BackBuffer() const { return mBackBuffer; }
    IDirect3DSurface9* AutoDepthStencil() const { return mAutoDepth; }
    void SetCaps(const D3DCAPS9& caps) { mCaps = caps; }

    // ---- IDirect3DDevice9
    HRESULT GetDeviceCaps(D3DCAPS9* caps) override;
    HRESULT BeginScene() override;
    HRESULT EndScene() override;
    HRESULT Clear(DWORD count, const RECT* rects, DWORD flags, D3DCOLOR color, float z, DWORD stencil) override;
    HRESULT SetViewport(const D3DVIEWPORT9* viewport) override;
    HRESULT GetViewport(D3DVIEWPORT9* viewport) override;
    HRESULT SetScissorRect(const RECT* rect) override;
    HRESULT GetScissorRect(RECT* rect) override;
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) override;
    HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) override;
    HRESULT SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value) override;
    HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) override;
    HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) override;
    HRESULT GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) override;
    HRESULT SetLight(DWORD index, const D3DLIGHT9* light) override;
    HRESULT LightEnable(DWORD index, BOOL enable) override;
    HRESULT SetMaterial(const D3DMATERIAL9* material) override;
    HRESULT GetMaterial(D3DMATERIAL9* material) override;
    HRESULT CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool, IDirect3DVertexBuffer9** buffer,
                               HANDLE* shared) override;
    HRESULT CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool, IDirect3DIndexBuffer9** buffer,
                              HANDLE* shared) override;
    HRESULT CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                    IDirect3DVertexDeclaration9** declaration) override;
    HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                          IDirect3DTexture9** texture, HANDLE* shared) override;
    HRESULT CreateCubeTexture(UINT edge, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                              IDirect3DCubeTexture9** texture, HANDLE* shared) override;
    HRESULT CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE multiSample,
                                      DWORD quality, BOOL discard, IDirect3DSurface9** surface,
                                      HANDLE* shared) override;
    HRESULT CreateVertexShader(const DWORD* function, IDirect3DVertexShader9** shader) override;
    HRESULT CreatePixelShader(const DWORD* function, IDirect3DPixelShader9** shader) override;
    HRESULT SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration) override;
    HRESULT SetStreamSource(UINT stream, IDirect3DVertexBuffer9* buffer, UINT offset, UINT stride) override;
    HRESULT SetIndices(IDirect3DIndexBuffer9* buffer) override;
    HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture9* texture) override;
    HRESULT SetVertexShader(IDirect3DVertexShader9* shader) override;
    HRESULT SetPixelShader(IDirect3DPixelShader9* shader) override;
    HRESULT SetVertexShaderConstantF(UINT start, const float* data, UINT count) override;
    HRESULT SetVertexShaderConstantI(UINT start, const int* data, UINT count) override;
    HRESULT SetPixelShaderConstantF(UINT start, const float* data, UINT count) override;
    HRESULT SetPixelShaderConstantI(UINT start, const int* data, UINT count) override;
    HRESULT GetRenderTarget(DWORD index, IDirect3DSurface9** surface) override;
    HRESULT SetRenderTarget(DWORD index, IDirect3DSurface9* surface) override;
    HRESULT GetDepthStencilSurface(IDirect3DSurface9** surface) override;
    HRESULT SetDepthStencilSurface(IDirect3DSurface9* surface) override;
    HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitiveCount) override;
    HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, INT baseVertex, UINT minIndex, UINT numVertices,
                                 UINT startIndex, UINT primitiveCount) override;

private:
    ~RecordingDevice9() override;

    HRESULT Record(const char* name, HRESULT result, std::vector<std::int64_t> args, std::vector<float> floats = {});
    HRESULT CreateSurface(UINT width, UINT height, D3DFORMAT format, DWORD usage, D3DPOOL pool,
                          IDirect3DSurface9** surface);
    HRESULT CheckTexture(UINT width, UINT height, UINT& levels, DWORD usage, D3DFORMAT format, D3DPOOL pool) const;
    HRESULT CheckStreams(UINT firstVertex, UINT vertexCount) const;
    HRESULT CheckDraw(D3DPRIMITIVETYPE type, UINT primitiveCount, UINT& vertexCount) const;
    HRESULT SetConstants(const char* name, std::vector<float>* floats, std::vector<int>* integers, UINT start,
                         const void* data, UINT count);

    std::shared_ptr<CallLog9> mLog;
    D3DCAPS9 mCaps;
    DeviceState9 mState;
    IDirect3DSurface9* mBackBuffer = nullptr;
    IDirect3DSurface9* mAutoDepth = nullptr;
};
} // namespace D3dLayer
