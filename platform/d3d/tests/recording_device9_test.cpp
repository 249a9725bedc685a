// The recording Direct3D 9 device: resources hold real bytes, the API's rules refuse what a real device refuses, and
// every call lands in the log with its result.
#include "platform/d3d/d3d_compiler.h"
#include "platform/d3d/recording_device9.h"
#include "platform/d3d/tests/d3d_test_objects.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
using D3dLayer::RecordingDevice9;
using D3dLayer::Testing::Owned;

class RecordingDevice9Test : public testing::Test
{
protected:
    RecordingDevice9Test() : device(new RecordingDevice9(64, 32)) {}
    ~RecordingDevice9Test() override
    {
        if (device != nullptr)
        {
            device->Release();
        }
    }

    IDirect3DVertexBuffer9* MakeVertexBuffer(UINT length)
    {
        IDirect3DVertexBuffer9* buffer = nullptr;
        EXPECT_EQ(device->CreateVertexBuffer(length, D3DUSAGE_WRITEONLY, 0, D3DPOOL_MANAGED, &buffer, nullptr), S_OK);
        return buffer;
    }
    IDirect3DIndexBuffer9* MakeIndexBuffer(const std::vector<unsigned short>& indices)
    {
        IDirect3DIndexBuffer9* buffer = nullptr;
        const UINT length = static_cast<UINT>(indices.size() * 2);
        EXPECT_EQ(
            device->CreateIndexBuffer(length, D3DUSAGE_WRITEONLY, D3DFMT_INDEX16, D3DPOOL_MANAGED, &buffer, nullptr),
            S_OK);
        void* data = nullptr;
        EXPECT_EQ(buffer->Lock(0, 0, &data, 0), S_OK);
        std::memcpy(data, indices.data(), length);
        EXPECT_EQ(buffer->Unlock(), S_OK);
        return buffer;
    }
    // A declaration of one float3 position in stream 0.
    IDirect3DVertexDeclaration9* MakePositionDeclaration()
    {
        const D3DVERTEXELEMENT9 elements[] = {
            {0, 0, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_POSITION, 0}, D3DDECL_END()};
        IDirect3DVertexDeclaration9* declaration = nullptr;
        EXPECT_EQ(device->CreateVertexDeclaration(elements, &declaration), S_OK);
        return declaration;
    }

    RecordingDevice9* device;
};

TEST_F(RecordingDevice9Test, BufferLocksHandOutTheBuffersOwnBytes)
{
    Owned<IDirect3DVertexBuffer9> buffer;
    buffer.p = MakeVertexBuffer(16);
    void* data = nullptr;
    ASSERT_EQ(buffer->Lock(4, 8, &data, 0), S_OK);
    const unsigned char bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    std::memcpy(data, bytes, sizeof(bytes));
    void* again = nullptr;
    EXPECT_EQ(buffer->Lock(0, 0, &again, 0), D3DERR_INVALIDCALL) << "a second lock while locked";
    EXPECT_EQ(again, nullptr);
    ASSERT_EQ(buffer->Unlock(), S_OK);
    EXPECT_EQ(buffer->Unlock(), D3DERR_INVALIDCALL) << "unlock without a lock";
    EXPECT_EQ(buffer->Lock(12, 8, &data, 0), D3DERR_INVALIDCALL) << "a lock past the end";

    const std::vector<std::uint8_t> expected = {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0};
    EXPECT_EQ(D3dLayer::RecordOf(buffer.p)->bytes, expected);
    D3DVERTEXBUFFER_DESC desc{};
    ASSERT_EQ(buffer->GetDesc(&desc), S_OK);
    EXPECT_EQ(desc.Size, 16u);
    EXPECT_EQ(desc.Pool, D3DPOOL_MANAGED);
}

TEST_F(RecordingDevice9Test, CallsBreakingTheRulesAreRefusedAndRecorded)
{
    Owned<IDirect3DVertexBuffer9> small;
    small.p = MakeVertexBuffer(24); // two float3 vertices
    Owned<IDirect3DVertexDeclaration9> declaration;
    declaration.p = MakePositionDeclaration();
    Owned<IDirect3DIndexBuffer9> indices;
    indices.p = MakeIndexBuffer({0, 1, 5});

    struct Case
    {
        const char* what;
        std::function<HRESULT(RecordingDevice9&)> call;
    };
    const float maxRange = std::sqrt(std::numeric_limits<float>::max());
    const Case cases[] = {
        {"EndScene without BeginScene", [](RecordingDevice9& d) { return d.EndScene(); }},
        {"a draw outside a scene", [](RecordingDevice9& d) { return d.DrawPrimitive(D3DPT_POINTLIST, 0, 1); }},
        {"a nested BeginScene",
         [](RecordingDevice9& d)
         {
             d.BeginScene();
             const HRESULT result = d.BeginScene();
             d.EndScene();
             return result;
         }},
        {"an unknown render state", [](RecordingDevice9& d) { return d.SetRenderState(D3DRENDERSTATETYPE(1), 0); }},
        {"sampler 16", [](RecordingDevice9& d) { return d.SetSamplerState(16, D3DSAMP_MAGFILTER, 1); }},
        {"texture stage 8", [](RecordingDevice9& d) { return d.SetTextureStageState(8, D3DTSS_COLOROP, 1); }},
        {"stream 16", [](RecordingDevice9& d) { return d.SetStreamSource(16, nullptr, 0, 0); }},
        {"a viewport wider than the back buffer",
         [](RecordingDevice9& d)
         {
             const D3DVIEWPORT9 viewport{1, 0, 64, 32, 0.0f, 1.0f};
             return d.SetViewport(&viewport);
         }},
        {"a scissor rectangle with right < left",
         [](RecordingDevice9& d)
         {
             const RECT rect{10, 0, 5, 4};
             return d.SetScissorRect(&rect);
         }},
        {"vertex float constants past register 255",
         [](RecordingDevice9& d)
         {
             const float values[8] = {};
             return d.SetVertexShaderConstantF(255, values, 2);
         }},
        {"pixel integer constants past register 15",
         [](RecordingDevice9& d)
         {
             const int values[4] = {};
             return d.SetPixelShaderConstantI(16, values, 1);
         }},
        {"a point light with the largest float as range",
         [](RecordingDevice9& d)
         {
             D3DLIGHT9 light{};
             light.Type = D3DLIGHT_POINT;
             light.Range = std::numeric_limits<float>::max();
             return d.SetLight(0, &light);
         }},
        {"a point light just past the range limit",
         [maxRange](RecordingDevice9& d)
         {
             D3DLIGHT9 light{};
             light.Type = D3DLIGHT_SPOT;
             light.Range = std::nextafter(maxRange, std::numeric_limits<float>::max());
             return d.SetLight(0, &light);
         }},
        {"an empty vertex buffer",
         [](RecordingDevice9& d)
         {
             IDirect3DVertexBuffer9* b = nullptr;
             return d.CreateVertexBuffer(0, 0, 0, D3DPOOL_MANAGED, &b, nullptr);
         }},
        {"an index buffer of a vertex format",
         [](RecordingDevice9& d)
         {
             IDirect3DIndexBuffer9* b = nullptr;
             return d.CreateIndexBuffer(8, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &b, nullptr);
         }},
        {"a declaration with a repeated usage",
         [](RecordingDevice9& d)
         {
             const D3DVERTEXELEMENT9 e[] = {{0, 0, D3DDECLTYPE_FLOAT3, 0, D3DDECLUSAGE_POSITION, 0},
                                            {0, 12, D3DDECLTYPE_FLOAT3, 0, D3DDECLUSAGE_POSITION, 0},
                                            D3DDECL_END()};
             IDirect3DVertexDeclaration9* decl = nullptr;
             return d.CreateVertexDeclaration(e, &decl);
         }},
        {"a declaration element on an unaligned offset",
         [](RecordingDevice9& d)
         {
             const D3DVERTEXELEMENT9 e[] = {{0, 2, D3DDECLTYPE_FLOAT3, 0, D3DDECLUSAGE_POSITION, 0}, D3DDECL_END()};
             IDirect3DVertexDeclaration9* decl = nullptr;
             return d.CreateVertexDeclaration(e, &decl);
         }},
        {"a render target in the managed pool",
         [](RecordingDevice9& d)
         {
             IDirect3DTexture9* t = nullptr;
             return d.CreateTexture(16, 16, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &t, nullptr);
         }},
        {"more levels than the chain has",
         [](RecordingDevice9& d)
         {
             IDirect3DTexture9* t = nullptr;
             return d.CreateTexture(4, 4, 4, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &t, nullptr);
         }},
        {"a depth surface of a colour format",
         [](RecordingDevice9& d)
         {
             IDirect3DSurface9* s = nullptr;
             return d.CreateDepthStencilSurface(16, 16, D3DFMT_A8R8G8B8, D3DMULTISAMPLE_NONE, 0, TRUE, &s, nullptr);
         }},
        {"render target 0 set to null", [](RecordingDevice9& d) { return d.SetRenderTarget(0, nullptr); }},
        {"a depth surface as render target",
         [](RecordingDevice9& d) { return d.SetRenderTarget(0, d.AutoDepthStencil()); }},
        {"a stencil clear without a stencil surface",
         [](RecordingDevice9& d)
         {
             d.SetDepthStencilSurface(nullptr);
             return d.Clear(0, nullptr, D3DCLEAR_STENCIL, 0, 1.0f, 0);
         }},
        {"a draw without a declaration",
         [](RecordingDevice9& d)
         {
             d.BeginScene();
             d.SetVertexDeclaration(nullptr);
             const HRESULT result = d.DrawPrimitive(D3DPT_POINTLIST, 0, 1);
             d.EndScene();
             return result;
         }},
        {"a draw of no primitives",
         [&](RecordingDevice9& d)
         {
             d.BeginScene();
             d.SetVertexDeclaration(declaration.p);
             d.SetStreamSource(0, small.p, 0, 12);
             const HRESULT result = d.DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 0);
             d.EndScene();
             return result;
         }},
        {"a draw reading past the stream's vertices",
         [&](RecordingDevice9& d)
         {
             d.BeginScene();
             d.SetVertexDeclaration(declaration.p);
             d.SetStreamSource(0, small.p, 0, 12);
             const HRESULT result = d.DrawPrimitive(D3DPT_POINTLIST, 1, 2);
             d.EndScene();
             return result;
         }},
        {"an indexed draw whose index leaves the vertex range",
         [&](RecordingDevice9& d)
         {
             d.BeginScene();
             d.SetVertexDeclaration(declaration.p);
             d.SetStreamSource(0, small.p, 0, 12);
             d.SetIndices(indices.p);
             const HRESULT result = d.DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 2, 0, 1);
             d.EndScene();
             return result;
         }},
        {"an indexed draw past the index buffer",
         [&](RecordingDevice9& d)
         {
             d.BeginScene();
             d.SetVertexDeclaration(declaration.p);
             d.SetStreamSource(0, small.p, 0, 12);
             d.SetIndices(indices.p);
             const HRESULT result = d.DrawIndexedPrimitive(D3DPT_POINTLIST, 0, 0, 2, 2, 2);
             d.EndScene();
             return result;
         }},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 device->ClearCalls();
                                 EXPECT_EQ(c.call(*device), D3DERR_INVALIDCALL);
                                 bool recorded = false;
                                 for (const D3dLayer::Call9& call : device->Calls())
                                 {
                                     recorded = recorded || call.result == D3DERR_INVALIDCALL;
                                 }
                                 EXPECT_TRUE(recorded) << "the refused call is in the log";
                             });
    EXPECT_FALSE(device->GetState().inScene);
}

TEST_F(RecordingDevice9Test, DrawsInsideTheRulesAreRecordedInOrder)
{
    Owned<IDirect3DVertexBuffer9> buffer;
    buffer.p = MakeVertexBuffer(36);
    Owned<IDirect3DVertexDeclaration9> declaration;
    declaration.p = MakePositionDeclaration();
    Owned<IDirect3DIndexBuffer9> indices;
    indices.p = MakeIndexBuffer({2, 1, 0});
    device->ClearCalls();

    const D3DVIEWPORT9 viewport{0, 0, 64, 32, 0.0f, 1.0f};
    EXPECT_EQ(device->BeginScene(), S_OK);
    EXPECT_EQ(device->SetViewport(&viewport), S_OK);
    EXPECT_EQ(device->SetVertexDeclaration(declaration.p), S_OK);
    EXPECT_EQ(device->SetStreamSource(0, buffer.p, 0, 12), S_OK);
    EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1), S_OK);
    EXPECT_EQ(device->SetIndices(indices.p), S_OK);
    EXPECT_EQ(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 3, 0, 1), S_OK);
    EXPECT_EQ(device->EndScene(), S_OK);

    const std::string vb = std::to_string(D3dLayer::RecordOf(buffer.p)->id);
    const std::string decl = std::to_string(D3dLayer::RecordOf(declaration.p)->id);
    const std::string ib = std::to_string(D3dLayer::RecordOf(indices.p)->id);
    const std::vector<std::string> expected = {"BeginScene()",
                                               "SetViewport(0, 0, 64, 32)",
                                               "SetVertexDeclaration(" + decl + ")",
                                               "SetStreamSource(0, " + vb + ", 0, 12)",
                                               "DrawPrimitive(4, 0, 1)",
                                               "SetIndices(" + ib + ")",
                                               "DrawIndexedPrimitive(4, 0, 0, 3, 0, 1)",
                                               "EndScene()"};
    EXPECT_EQ(device->CallTexts(), expected);
}

TEST_F(RecordingDevice9Test, TexturesFollowThePowerOfTwoCapabilities)
{
    struct Case
    {
        const char* what;
        DWORD textureCaps;
        bool npotWithoutMips;
        bool npotWithMips;
    };
    const Case cases[] = {
        {"no restriction", 0, true, true},
        {"POW2 alone: powers of two only", D3DPTEXTURECAPS_POW2, false, false},
        {"POW2 with NONPOW2CONDITIONAL: other sizes without a mip chain",
         D3DPTEXTURECAPS_POW2 | D3DPTEXTURECAPS_NONPOW2CONDITIONAL, true, false},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            D3DCAPS9 caps = RecordingDevice9::DefaultCaps();
            caps.TextureCaps = c.textureCaps;
            device->SetCaps(caps);
            Owned<IDirect3DTexture9> a;
            Owned<IDirect3DTexture9> b;
            Owned<IDirect3DTexture9> pow2;
            EXPECT_EQ(device->CreateTexture(100, 64, 1, 0, D3DFMT_L8, D3DPOOL_MANAGED, &a.p, nullptr) == S_OK,
                      c.npotWithoutMips);
            EXPECT_EQ(device->CreateTexture(100, 64, 0, 0, D3DFMT_L8, D3DPOOL_MANAGED, &b.p, nullptr) == S_OK,
                      c.npotWithMips);
            EXPECT_EQ(device->CreateTexture(128, 64, 0, 0, D3DFMT_L8, D3DPOOL_MANAGED, &pow2.p, nullptr), S_OK);
            EXPECT_EQ(pow2->GetLevelCount(), 8u);
        });
}

TEST_F(RecordingDevice9Test, TextureLevelsAreLockableMemoryExceptInTheDefaultPool)
{
    Owned<IDirect3DTexture9> texture;
    ASSERT_EQ(device->CreateTexture(4, 2, 2, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture.p, nullptr), S_OK);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(texture->LockRect(1, &locked, nullptr, 0), S_OK);
    EXPECT_EQ(locked.Pitch, 8) << "level 1 is 2 x 1 pixels of 4 bytes";
    std::memset(locked.pBits, 0xAB, 8);
    ASSERT_EQ(texture->UnlockRect(1), S_OK);
    Owned<IDirect3DSurface9> level;
    ASSERT_EQ(texture->GetSurfaceLevel(1, &level.p), S_OK);
    EXPECT_EQ(D3dLayer::RecordOf(level.p)->bytes, std::vector<std::uint8_t>(8, 0xAB));

    Owned<IDirect3DTexture9> target;
    ASSERT_EQ(
        device->CreateTexture(4, 4, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &target.p, nullptr),
        S_OK);
    EXPECT_EQ(target->LockRect(0, &locked, nullptr, 0), D3DERR_INVALIDCALL);
}

TEST_F(RecordingDevice9Test, RenderTargetsResetTheViewportAndKeepTheirReferences)
{
    Owned<IDirect3DTexture9> texture;
    ASSERT_EQ(
        device->CreateTexture(16, 8, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &texture.p, nullptr),
        S_OK);
    Owned<IDirect3DSurface9> surface;
    ASSERT_EQ(texture->GetSurfaceLevel(0, &surface.p), S_OK);
    Owned<IDirect3DSurface9> saved;
    ASSERT_EQ(device->GetRenderTarget(0, &saved.p), S_OK);
    EXPECT_EQ(saved.p, device->BackBuffer());

    ASSERT_EQ(device->SetRenderTarget(0, surface.p), S_OK);
    const D3DVIEWPORT9& viewport = device->GetState().viewport;
    EXPECT_EQ(viewport.Width, 16u);
    EXPECT_EQ(viewport.Height, 8u);
    EXPECT_EQ(device->GetState().scissor.right, 16);
    ASSERT_EQ(device->SetRenderTarget(0, saved.p), S_OK);
    EXPECT_EQ(device->GetState().viewport.Width, 64u);

    // Two surfaces of the device, the texture, its level; the buffer goes, the rest stays.
    const long live = device->LiveObjects();
    Owned<IDirect3DVertexBuffer9> buffer;
    buffer.p = MakeVertexBuffer(12);
    ASSERT_EQ(device->SetStreamSource(0, buffer.p, 0, 12), S_OK);
    buffer.p->Release();
    buffer.p = nullptr;
    EXPECT_EQ(device->LiveObjects(), live + 1) << "the device holds the bound stream";
    ASSERT_EQ(device->SetStreamSource(0, nullptr, 0, 0), S_OK);
    EXPECT_EQ(device->LiveObjects(), live);
}

TEST_F(RecordingDevice9Test, ShadersMustBeCodeBlobsOfTheirKind)
{
    const std::string source = "float4 main(float4 p : POSITION) : POSITION { return p; }";
    ID3DBlob* code = nullptr;
    ID3DBlob* errors = nullptr;
    ASSERT_EQ(
        D3DCompile(source.data(), source.size(), nullptr, nullptr, nullptr, "main", "vs_3_0", 0, 0, &code, &errors),
        S_OK);
    const auto* function = static_cast<const DWORD*>(code->GetBufferPointer());

    Owned<IDirect3DVertexShader9> vertex;
    EXPECT_EQ(device->CreateVertexShader(function, &vertex.p), S_OK);
    UINT size = 0;
    ASSERT_EQ(vertex->GetFunction(nullptr, &size), S_OK);
    EXPECT_EQ(size, code->GetBufferSize());
    Owned<IDirect3DPixelShader9> pixel;
    EXPECT_EQ(device->CreatePixelShader(function, &pixel.p), D3DERR_INVALIDCALL) << "vertex code as pixel shader";
    const DWORD notCode[] = {0xFFFF0300u, 0x12345678u, 0x0000FFFFu};
    EXPECT_EQ(device->CreatePixelShader(notCode, &pixel.p), D3DERR_INVALIDCALL) << "a token that is no comment";
    code->Release();
    if (errors != nullptr)
    {
        errors->Release();
    }
}

TEST_F(RecordingDevice9Test, FailNextFailsOneCallOfThatName)
{
    device->FailNext("CreateIndexBuffer", D3DERR_OUTOFVIDEOMEMORY);
    Owned<IDirect3DIndexBuffer9> first;
    Owned<IDirect3DIndexBuffer9> second;
    EXPECT_EQ(device->CreateIndexBuffer(8, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &first.p, nullptr),
              D3DERR_OUTOFVIDEOMEMORY);
    EXPECT_EQ(first.p, nullptr);
    EXPECT_EQ(device->CreateIndexBuffer(8, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &second.p, nullptr), S_OK);
    EXPECT_EQ(device->Calls().front().Text(), "CreateIndexBuffer(8, 0, 101, 1, 0) -> 0x8876017c");
}

TEST(RecordingDevice9Life, ReleasingTheDeviceReleasesWhatItHolds)
{
    auto* device = new RecordingDevice9(8, 8);
    IDirect3DVertexBuffer9* buffer = nullptr;
    ASSERT_EQ(device->CreateVertexBuffer(12, 0, 0, D3DPOOL_MANAGED, &buffer, nullptr), S_OK);
    device->SetStreamSource(0, buffer, 0, 12);
    EXPECT_EQ(buffer->Release(), 1u) << "the device's reference";
    device->Release();
}
} // namespace
