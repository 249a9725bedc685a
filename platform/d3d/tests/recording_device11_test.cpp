// The recording Direct3D 11 device: resources hold real bytes, the API's rules refuse what a real device refuses,
// input layouts must cover the vertex shader's signature, and every call lands in the log with its result.
#include "platform/d3d/d3d_compiler.h"
#include "platform/d3d/recording_device11.h"
#include "platform/d3d/tests/d3d_test_objects.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
using D3dLayer::InputElement11;
using D3dLayer::RecordingDevice11;
using D3dLayer::RecordOf11;
using D3dLayer::Testing::CompileMain;
using D3dLayer::Testing::Owned;

// A vertex shader reading a position and the second texture coordinate, and a pixel shader; compiled once.
const std::vector<unsigned char>& VertexCode()
{
    static const std::vector<unsigned char> code = CompileMain(
        "float4 main(float3 p : aPosition, float2 t : aTexCoord1) : SV_POSITION { return float4(p + t.x, 1); }",
        "vs_4_0");
    return code;
}

const std::vector<unsigned char>& PixelCode()
{
    static const std::vector<unsigned char> code =
        CompileMain("float4 main() : SV_TARGET { return float4(1, 0, 0, 1); }", "ps_4_0");
    return code;
}

class RecordingDevice11Test : public testing::Test
{
protected:
    RecordingDevice11Test() : device(new RecordingDevice11(64, 32)), context(device->Context()) {}
    ~RecordingDevice11Test() override { device->Release(); }

    ID3D11Buffer* MakeBuffer(UINT size, D3D11_USAGE usage, UINT bind, UINT cpu, const void* data = nullptr)
    {
        const D3D11_BUFFER_DESC desc{size, usage, bind, cpu, 0, 0};
        const D3D11_SUBRESOURCE_DATA initial{data, 0, 0};
        ID3D11Buffer* buffer = nullptr;
        EXPECT_EQ(device->CreateBuffer(&desc, data != nullptr ? &initial : nullptr, &buffer), S_OK);
        return buffer;
    }
    ID3D11InputLayout* MakeLayout(const std::vector<D3D11_INPUT_ELEMENT_DESC>& elements, HRESULT expected = S_OK)
    {
        ID3D11InputLayout* layout = nullptr;
        EXPECT_EQ(device->CreateInputLayout(elements.data(), static_cast<UINT>(elements.size()), VertexCode().data(),
                                            VertexCode().size(), &layout),
                  expected);
        return layout;
    }
    // Both shaders, a position-and-texcoord layout over slot 0 (20-byte vertices) and a triangle list.
    void BindPipeline(ID3D11Buffer* vertices)
    {
        ASSERT_EQ(device->CreateVertexShader(VertexCode().data(), VertexCode().size(), nullptr, &vertexShader), S_OK);
        ASSERT_EQ(device->CreatePixelShader(PixelCode().data(), PixelCode().size(), nullptr, &pixelShader), S_OK);
        layout.p = MakeLayout({{"aPosition", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, 0, D3D11_INPUT_PER_VERTEX_DATA, 0},
                               {"aTexCoord", 1, DXGI_FORMAT_R32G32_FLOAT, 0, 12, D3D11_INPUT_PER_VERTEX_DATA, 0}});
        context->VSSetShader(vertexShader.p, nullptr, 0);
        context->PSSetShader(pixelShader.p, nullptr, 0);
        context->IASetInputLayout(layout.p);
        context->IASetPrimitiveTopology(D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST);
        const UINT stride = 20;
        const UINT offset = 0;
        context->IASetVertexBuffers(0, 1, &vertices, &stride, &offset);
    }
    HRESULT LastResult() const { return device->Calls().back().result; }

    RecordingDevice11* device;
    ID3D11DeviceContext* context;
    Owned<ID3D11VertexShader> vertexShader;
    Owned<ID3D11PixelShader> pixelShader;
    Owned<ID3D11InputLayout> layout;
};

TEST_F(RecordingDevice11Test, CompiledShadersBecomeDeviceShadersOfTheirKindOnly)
{
    ASSERT_FALSE(VertexCode().empty());
    ASSERT_FALSE(PixelCode().empty());
    Owned<ID3D11VertexShader> vertex;
    EXPECT_EQ(device->CreateVertexShader(VertexCode().data(), VertexCode().size(), nullptr, &vertex), S_OK);
    EXPECT_EQ(RecordOf11(vertex.p)->code.size(), VertexCode().size());
    Owned<ID3D11PixelShader> wrongKind;
    EXPECT_EQ(device->CreatePixelShader(VertexCode().data(), VertexCode().size(), nullptr, &wrongKind), E_INVALIDARG);
    EXPECT_EQ(wrongKind.p, nullptr);
    const std::vector<unsigned char> model3 =
        CompileMain("float4 main(float4 p : POSITION) : POSITION { return p; }", "vs_3_0");
    Owned<ID3D11VertexShader> old;
    EXPECT_EQ(device->CreateVertexShader(model3.data(), model3.size(), nullptr, &old), E_INVALIDARG)
        << "shader model 3 code";
    const unsigned char garbage[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(device->CreateVertexShader(garbage, sizeof(garbage), nullptr, &old), E_INVALIDARG);
}

TEST_F(RecordingDevice11Test, BufferDescriptionsFollowTheApisRules)
{
    struct Case
    {
        const char* what;
        D3D11_BUFFER_DESC desc;
        bool withData;
        HRESULT expected;
    };
    const Case cases[] = {
        {"a default constant buffer of 80 bytes",
         {80, D3D11_USAGE_DEFAULT, D3D11_BIND_CONSTANT_BUFFER, 0, 0, 0},
         false,
         S_OK},
        {"a constant buffer of 68 bytes",
         {68, D3D11_USAGE_DEFAULT, D3D11_BIND_CONSTANT_BUFFER, 0, 0, 0},
         false,
         E_INVALIDARG},
        {"a constant buffer above 4096 registers",
         {65552, D3D11_USAGE_DEFAULT, D3D11_BIND_CONSTANT_BUFFER, 0, 0, 0},
         false,
         E_INVALIDARG},
        {"a constant buffer that is also a vertex buffer",
         {64, D3D11_USAGE_DEFAULT, D3D11_BIND_CONSTANT_BUFFER | D3D11_BIND_VERTEX_BUFFER, 0, 0, 0},
         false,
         E_INVALIDARG},
        {"a dynamic vertex buffer with CPU writes",
         {36, D3D11_USAGE_DYNAMIC, D3D11_BIND_VERTEX_BUFFER, D3D11_CPU_ACCESS_WRITE, 0, 0},
         false,
         S_OK},
        {"a dynamic buffer without CPU access",
         {36, D3D11_USAGE_DYNAMIC, D3D11_BIND_VERTEX_BUFFER, 0, 0, 0},
         false,
         E_INVALIDARG},
        {"a default buffer with CPU writes",
         {36, D3D11_USAGE_DEFAULT, D3D11_BIND_INDEX_BUFFER, D3D11_CPU_ACCESS_WRITE, 0, 0},
         false,
         E_INVALIDARG},
        {"an immutable buffer without data",
         {36, D3D11_USAGE_IMMUTABLE, D3D11_BIND_INDEX_BUFFER, 0, 0, 0},
         false,
         E_INVALIDARG},
        {"an immutable buffer with data", {36, D3D11_USAGE_IMMUTABLE, D3D11_BIND_INDEX_BUFFER, 0, 0, 0}, true, S_OK},
        {"an empty buffer", {0, D3D11_USAGE_DEFAULT, D3D11_BIND_VERTEX_BUFFER, 0, 0, 0}, false, E_INVALIDARG},
    };
    const std::vector<unsigned char> bytes(80, 7);
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 const D3D11_SUBRESOURCE_DATA data{bytes.data(), 0, 0};
                                 Owned<ID3D11Buffer> buffer;
                                 EXPECT_EQ(device->CreateBuffer(&c.desc, c.withData ? &data : nullptr, &buffer),
                                           c.expected);
                                 EXPECT_EQ(buffer.p == nullptr, c.expected != S_OK);
                             });
    EXPECT_EQ(device->LiveObjects(), 4) << "only the back buffer, the depth buffer and their views are left";
}

TEST_F(RecordingDevice11Test, TextureDescriptionsAndViewsFollowTheApisRules)
{
    const D3D11_TEXTURE2D_DESC flat{8,
                                    4,
                                    1,
                                    1,
                                    DXGI_FORMAT_R8G8B8A8_UNORM,
                                    {1, 0},
                                    D3D11_USAGE_DEFAULT,
                                    D3D11_BIND_SHADER_RESOURCE | D3D11_BIND_RENDER_TARGET,
                                    0,
                                    0};
    struct Case
    {
        const char* what;
        std::function<void(D3D11_TEXTURE2D_DESC&)> change;
        HRESULT expected;
    };
    const Case cases[] = {
        {"a flat render-target texture", [](D3D11_TEXTURE2D_DESC&) {}, S_OK},
        {"an sRGB colour texture", [](D3D11_TEXTURE2D_DESC& d) { d.Format = DXGI_FORMAT_R8G8B8A8_UNORM_SRGB; }, S_OK},
        {"a full mip chain asked with 0 levels", [](D3D11_TEXTURE2D_DESC& d) { d.MipLevels = 0; }, S_OK},
        {"more levels than the chain has", [](D3D11_TEXTURE2D_DESC& d) { d.MipLevels = 5; }, E_INVALIDARG},
        {"a square cube of six faces",
         [](D3D11_TEXTURE2D_DESC& d)
         {
             d.Height = 8;
             d.ArraySize = 6;
             d.MiscFlags = D3D11_RESOURCE_MISC_TEXTURECUBE;
         },
         S_OK},
        {"a cube that is not square",
         [](D3D11_TEXTURE2D_DESC& d)
         {
             d.ArraySize = 6;
             d.MiscFlags = D3D11_RESOURCE_MISC_TEXTURECUBE;
         },
         E_INVALIDARG},
        {"a depth format read by shaders",
         [](D3D11_TEXTURE2D_DESC& d)
         {
             d.Format = DXGI_FORMAT_D24_UNORM_S8_UINT;
             d.BindFlags = D3D11_BIND_DEPTH_STENCIL | D3D11_BIND_SHADER_RESOURCE;
         },
         E_INVALIDARG},
        {"a depth-stencil buffer",
         [](D3D11_TEXTURE2D_DESC& d)
         {
             d.Format = DXGI_FORMAT_D32_FLOAT;
             d.BindFlags = D3D11_BIND_DEPTH_STENCIL;
         },
         S_OK},
        {"a colour format bound as depth-stencil",
         [](D3D11_TEXTURE2D_DESC& d) { d.BindFlags = D3D11_BIND_DEPTH_STENCIL; }, E_INVALIDARG},
        {"four samples", [](D3D11_TEXTURE2D_DESC& d) { d.SampleDesc.Count = 4; }, E_INVALIDARG},
        {"an unknown format", [](D3D11_TEXTURE2D_DESC& d) { d.Format = DXGI_FORMAT_UNKNOWN; }, E_INVALIDARG},
        {"a width of 16385", [](D3D11_TEXTURE2D_DESC& d) { d.Width = 16385; }, E_INVALIDARG},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 D3D11_TEXTURE2D_DESC desc = flat;
                                 c.change(desc);
                                 Owned<ID3D11Texture2D> texture;
                                 EXPECT_EQ(device->CreateTexture2D(&desc, nullptr, &texture), c.expected);
                             });

    Owned<ID3D11Texture2D> texture;
    ASSERT_EQ(device->CreateTexture2D(&flat, nullptr, &texture), S_OK);
    D3D11_SHADER_RESOURCE_VIEW_DESC cubeView{};
    cubeView.Format = flat.Format;
    cubeView.ViewDimension = D3D11_SRV_DIMENSION_TEXTURECUBE;
    cubeView.TextureCube = {0, 1};
    Owned<ID3D11ShaderResourceView> view;
    EXPECT_EQ(device->CreateShaderResourceView(texture.p, &cubeView, &view), E_INVALIDARG) << "a cube view of 2D";
    D3D11_SHADER_RESOURCE_VIEW_DESC otherFormat = cubeView;
    otherFormat.Format = DXGI_FORMAT_B8G8R8A8_UNORM;
    otherFormat.ViewDimension = D3D11_SRV_DIMENSION_TEXTURE2D;
    EXPECT_EQ(device->CreateShaderResourceView(texture.p, &otherFormat, &view), E_INVALIDARG) << "another format";
    ASSERT_EQ(device->CreateShaderResourceView(texture.p, nullptr, &view), S_OK);
    EXPECT_EQ(RecordOf11(view.p)->viewed, RecordOf11(texture.p)->id);
    Owned<ID3D11DepthStencilView> depth;
    EXPECT_EQ(device->CreateDepthStencilView(texture.p, nullptr, &depth), E_INVALIDARG) << "not a depth buffer";
}

TEST_F(RecordingDevice11Test, TextureInitialDataFillsEverySubresourceRowByRow)
{
    const D3D11_TEXTURE2D_DESC desc{
        2, 2, 2, 1, DXGI_FORMAT_R8_UNORM, {1, 0}, D3D11_USAGE_DEFAULT, D3D11_BIND_SHADER_RESOURCE, 0, 0};
    // Level 0 with a row pitch of 4 (two bytes of padding per row), level 1 one byte.
    const unsigned char level0[8] = {1, 2, 99, 99, 3, 4, 99, 99};
    const unsigned char level1[1] = {5};
    const D3D11_SUBRESOURCE_DATA data[2] = {{level0, 4, 8}, {level1, 1, 1}};
    Owned<ID3D11Texture2D> texture;
    ASSERT_EQ(device->CreateTexture2D(&desc, data, &texture), S_OK);
    const auto& subresources = RecordOf11(texture.p)->subresources;
    ASSERT_EQ(subresources.size(), 2u);
    EXPECT_EQ(subresources[0], (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(subresources[1], (std::vector<std::uint8_t>{5}));

    const D3D11_SUBRESOURCE_DATA shortRows[2] = {{level0, 1, 2}, {level1, 1, 1}};
    Owned<ID3D11Texture2D> refused;
    EXPECT_EQ(device->CreateTexture2D(&desc, shortRows, &refused), E_INVALIDARG) << "a row pitch below the row";
}

TEST_F(RecordingDevice11Test, InputLayoutsMustCoverTheVertexShadersSignature)
{
    using E = D3D11_INPUT_ELEMENT_DESC;
    const E position{"aPosition", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, 0, D3D11_INPUT_PER_VERTEX_DATA, 0};
    const E texCoord{"aTexCoord", 1, DXGI_FORMAT_R32G32_FLOAT, 1, 4, D3D11_INPUT_PER_VERTEX_DATA, 0};
    struct Case
    {
        const char* what;
        std::vector<E> elements;
        HRESULT expected;
    };
    const Case cases[] = {
        {"both inputs, on two slots", {position, texCoord}, S_OK},
        {"semantic names compare without case",
         {{"APOSITION", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, 0, D3D11_INPUT_PER_VERTEX_DATA, 0}, texCoord},
         S_OK},
        {"the texture coordinate missing", {position}, E_INVALIDARG},
        {"the texture coordinate under index 0",
         {position, {"aTexCoord", 0, DXGI_FORMAT_R32G32_FLOAT, 1, 0, D3D11_INPUT_PER_VERTEX_DATA, 0}},
         E_INVALIDARG},
        {"an element of unknown format",
         {position, texCoord, {"aColor", 0, DXGI_FORMAT_UNKNOWN, 0, 12, D3D11_INPUT_PER_VERTEX_DATA, 0}},
         E_INVALIDARG},
        {"a semantic given twice", {position, texCoord, texCoord}, E_INVALIDARG},
        {"slot 32",
         {position, {"aTexCoord", 1, DXGI_FORMAT_R32G32_FLOAT, 32, 0, D3D11_INPUT_PER_VERTEX_DATA, 0}},
         E_INVALIDARG},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Owned<ID3D11InputLayout> made;
                                 made.p = MakeLayout(c.elements, c.expected);
                             });
    Owned<ID3D11InputLayout> made;
    made.p = MakeLayout({position, texCoord});
    const std::vector<InputElement11> expected = {{"aPosition", 0, DXGI_FORMAT_R32G32B32_FLOAT, 0, 0},
                                                  {"aTexCoord", 1, DXGI_FORMAT_R32G32_FLOAT, 1, 4}};
    EXPECT_EQ(RecordOf11(made.p)->elements, expected);
    Owned<ID3D11InputLayout> withPixelCode;
    EXPECT_EQ(device->CreateInputLayout(&position, 1, PixelCode().data(), PixelCode().size(), &withPixelCode),
              E_INVALIDARG)
        << "the signature comes from a vertex shader";
}

TEST_F(RecordingDevice11Test, DynamicBuffersAreWrittenByMappingAndDefaultOnesByUpdates)
{
    Owned<ID3D11Buffer> dynamic;
    dynamic.p = MakeBuffer(16, D3D11_USAGE_DYNAMIC, D3D11_BIND_CONSTANT_BUFFER, D3D11_CPU_ACCESS_WRITE);
    D3D11_MAPPED_SUBRESOURCE mapped{};
    ASSERT_EQ(context->Map(dynamic.p, 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped), S_OK);
    EXPECT_EQ(context->Map(dynamic.p, 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped), E_INVALIDARG) << "mapped twice";
    EXPECT_EQ(mapped.pData, nullptr);
    ASSERT_EQ(context->Map(dynamic.p, 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped), E_INVALIDARG);
    context->Unmap(dynamic.p, 0);
    ASSERT_EQ(LastResult(), S_OK);
    ASSERT_EQ(context->Map(dynamic.p, 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped), S_OK);
    std::memset(mapped.pData, 0xAB, 16);
    context->Unmap(dynamic.p, 0);
    EXPECT_EQ(RecordOf11(dynamic.p)->subresources[0], std::vector<std::uint8_t>(16, 0xAB));
    context->Unmap(dynamic.p, 0);
    EXPECT_EQ(LastResult(), E_INVALIDARG) << "unmapped twice";
    const unsigned char bytes[16] = {1, 2, 3};
    context->UpdateSubresource(dynamic.p, 0, nullptr, bytes, 0, 0);
    EXPECT_EQ(LastResult(), E_INVALIDARG) << "updates are for default usage";

    Owned<ID3D11Buffer> fixed;
    fixed.p = MakeBuffer(16, D3D11_USAGE_DEFAULT, D3D11_BIND_CONSTANT_BUFFER, 0);
    EXPECT_EQ(context->Map(fixed.p, 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped), E_INVALIDARG);
    context->UpdateSubresource(fixed.p, 0, nullptr, bytes, 0, 0);
    EXPECT_EQ(LastResult(), S_OK);
    EXPECT_EQ(RecordOf11(fixed.p)->subresources[0],
              (std::vector<std::uint8_t>{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    const std::vector<std::string> texts = device->CallTexts();
    const std::vector<std::string> tail(texts.end() - 2, texts.end());
    const std::string fixedId = std::to_string(RecordOf11(fixed.p)->id);
    EXPECT_EQ(tail, (std::vector<std::string>{"Map(" + fixedId + ", 0, 4, 0) -> 0x80070057",
                                              "UpdateSubresource(" + fixedId + ", 0, 0, 0)"}));
}

// The observer sees each call as it lands, with the buffer contents of that moment, which later writes replace.
TEST_F(RecordingDevice11Test, TheObserverSeesEachCallWithTheStateItLeft)
{
    Owned<ID3D11Buffer> constants;
    constants.p = MakeBuffer(16, D3D11_USAGE_DYNAMIC, D3D11_BIND_CONSTANT_BUFFER, D3D11_CPU_ACCESS_WRITE);
    std::vector<std::string> seen;
    device->SetCallObserver(
        [&](const D3dLayer::Call& call)
        {
            const std::uint8_t first = RecordOf11(constants.p)->subresources[0][0];
            seen.push_back(call.Text() + " sees " + std::to_string(first));
        });
    D3D11_MAPPED_SUBRESOURCE mapped{};
    for (std::uint8_t value : {7, 9})
    {
        ASSERT_EQ(context->Map(constants.p, 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped), S_OK);
        std::memset(mapped.pData, value, 16);
        context->Unmap(constants.p, 0);
    }
    device->SetCallObserver(nullptr);
    context->Unmap(constants.p, 0);
    const std::string id = std::to_string(RecordOf11(constants.p)->id);
    // A discarding map leaves the layer's pattern 0xCD (205) until the caller writes.
    EXPECT_EQ(seen, (std::vector<std::string>{"Map(" + id + ", 0, 4, 0) sees 205", "Unmap(" + id + ", 0) sees 7",
                                              "Map(" + id + ", 0, 4, 0) sees 205", "Unmap(" + id + ", 0) sees 9"}));
}

TEST_F(RecordingDevice11Test, DrawsNeedAPipelineAndBuffersThatHoldWhatTheyRead)
{
    // Three vertices of 20 bytes.
    Owned<ID3D11Buffer> vertices;
    vertices.p = MakeBuffer(60, D3D11_USAGE_DYNAMIC, D3D11_BIND_VERTEX_BUFFER, D3D11_CPU_ACCESS_WRITE);
    context->Draw(3, 0);
    EXPECT_EQ(LastResult(), E_INVALIDARG) << "no shaders, no layout";
    BindPipeline(vertices.p);
    context->Draw(3, 0);
    EXPECT_EQ(LastResult(), S_OK);
    context->Draw(4, 0);
    EXPECT_EQ(LastResult(), E_INVALIDARG) << "a fourth vertex past the buffer";
    D3D11_MAPPED_SUBRESOURCE mapped{};
    ASSERT_EQ(context->Map(vertices.p, 0, D3D11_MAP_WRITE_DISCARD, 0, &mapped), S_OK);
    context->Draw(3, 0);
    EXPECT_EQ(LastResult(), E_INVALIDARG) << "a bound buffer is mapped";
    context->Unmap(vertices.p, 0);

    const unsigned short indexValues[4] = {0, 1, 2, 3};
    Owned<ID3D11Buffer> indices;
    indices.p = MakeBuffer(8, D3D11_USAGE_DEFAULT, D3D11_BIND_INDEX_BUFFER, 0, indexValues);
    context->IASetIndexBuffer(indices.p, DXGI_FORMAT_R8G8B8A8_UNORM, 0);
    EXPECT_EQ(LastResult(), E_INVALIDARG) << "not an index format";
    context->IASetIndexBuffer(indices.p, DXGI_FORMAT_R16_UINT, 0);
    context->DrawIndexed(3, 0, 0);
    EXPECT_EQ(LastResult(), S_OK);
    context->DrawIndexed(3, 1, 0);
    EXPECT_EQ(LastResult(), E_INVALIDARG) << "index 3 names a vertex past the buffer";
    context->DrawIndexed(5, 0, 0);
    EXPECT_EQ(LastResult(), E_INVALIDARG) << "more indices than the buffer holds";
    context->IASetVertexBuffers(0, 1, &indices.p, std::vector<UINT>{20}.data(), std::vector<UINT>{0}.data());
    EXPECT_EQ(LastResult(), E_INVALIDARG) << "an index buffer bound as vertex buffer";
}

TEST_F(RecordingDevice11Test, TheContextHoldsAReferenceToWhatIsBound)
{
    const long baseline = device->LiveObjects();
    ID3D11Buffer* buffer = MakeBuffer(64, D3D11_USAGE_DEFAULT, D3D11_BIND_CONSTANT_BUFFER, 0);
    context->VSSetConstantBuffers(2, 1, &buffer);
    buffer->Release();
    EXPECT_EQ(device->LiveObjects(), baseline + 1) << "bound, so still alive";
    EXPECT_EQ(device->GetState().vertexConstantBuffers[2], buffer);
    ID3D11Buffer* none = nullptr;
    context->VSSetConstantBuffers(2, 1, &none);
    EXPECT_EQ(device->LiveObjects(), baseline);
    context->VSSetConstantBuffers(14, 1, &none);
    EXPECT_EQ(LastResult(), E_INVALIDARG) << "slot 14";
}

TEST_F(RecordingDevice11Test, RenderTargetsStartAtTheBackBufferAndComeBackWithAReference)
{
    ID3D11RenderTargetView* target = nullptr;
    ID3D11DepthStencilView* depth = nullptr;
    context->OMGetRenderTargets(1, &target, &depth);
    EXPECT_EQ(target, device->BackBufferView());
    EXPECT_EQ(depth, device->DepthStencilView());
    target->Release();
    depth->Release();

    const D3D11_TEXTURE2D_DESC small{
        8, 8, 1, 1, DXGI_FORMAT_R8G8B8A8_UNORM, {1, 0}, D3D11_USAGE_DEFAULT, D3D11_BIND_RENDER_TARGET, 0, 0};
    Owned<ID3D11Texture2D> texture;
    ASSERT_EQ(device->CreateTexture2D(&small, nullptr, &texture), S_OK);
    Owned<ID3D11RenderTargetView> view;
    ASSERT_EQ(device->CreateRenderTargetView(texture.p, nullptr, &view), S_OK);
    context->OMSetRenderTargets(1, &view.p, device->DepthStencilView());
    EXPECT_EQ(LastResult(), E_INVALIDARG) << "an 8x8 target with a 64x32 depth buffer";
    context->OMSetRenderTargets(1, &view.p, nullptr);
    EXPECT_EQ(LastResult(), S_OK);
    EXPECT_EQ(device->GetState().renderTargets[0], view.p);
    const FLOAT color[4] = {0.25f, 0.5f, 0.75f, 1.0f};
    context->ClearRenderTargetView(view.p, color);
    context->ClearDepthStencilView(device->DepthStencilView(), 0, 1.0f, 0);
    EXPECT_EQ(LastResult(), E_INVALIDARG) << "a clear of nothing";
    EXPECT_EQ(device->Calls()[device->Calls().size() - 2].floats, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST_F(RecordingDevice11Test, StatesRefuseValuesOutsideTheApisRanges)
{
    const D3D11_RASTERIZER_DESC rasterizer{D3D11_FILL_SOLID, D3D11_CULL_BACK, TRUE, 0, 0, 0, TRUE, TRUE, TRUE, FALSE};
    Owned<ID3D11RasterizerState> state;
    ASSERT_EQ(device->CreateRasterizerState(&rasterizer, &state), S_OK);
    D3D11_RASTERIZER_DESC read{};
    state->GetDesc(&read);
    EXPECT_EQ(read.CullMode, D3D11_CULL_BACK);
    EXPECT_EQ(device->CallTexts().back(),
              "CreateRasterizerState(" + std::to_string(RecordOf11(state.p)->id) + ", 3, 3, 1, 1, 1, 1, 0)");
    D3D11_RASTERIZER_DESC badCull = rasterizer;
    badCull.CullMode = static_cast<D3D11_CULL_MODE>(4);
    Owned<ID3D11RasterizerState> refused;
    EXPECT_EQ(device->CreateRasterizerState(&badCull, &refused), E_INVALIDARG);

    D3D11_SAMPLER_DESC sampler{D3D11_FILTER_ANISOTROPIC,
                               D3D11_TEXTURE_ADDRESS_WRAP,
                               D3D11_TEXTURE_ADDRESS_CLAMP,
                               D3D11_TEXTURE_ADDRESS_MIRROR,
                               0.0f,
                               17,
                               D3D11_COMPARISON_NEVER,
                               {0, 0, 0, 0},
                               0.0f,
                               D3D11_FLOAT32_MAX};
    Owned<ID3D11SamplerState> samplerState;
    EXPECT_EQ(device->CreateSamplerState(&sampler, &samplerState), E_INVALIDARG) << "anisotropy 17";
    sampler.MaxAnisotropy = 16;
    EXPECT_EQ(device->CreateSamplerState(&sampler, &samplerState), S_OK);

    D3D11_DEPTH_STENCIL_DESC depth{};
    depth.DepthFunc = D3D11_COMPARISON_LESS;
    depth.FrontFace = {D3D11_STENCIL_OP_KEEP, D3D11_STENCIL_OP_KEEP, D3D11_STENCIL_OP_KEEP, D3D11_COMPARISON_ALWAYS};
    depth.BackFace = depth.FrontFace;
    Owned<ID3D11DepthStencilState> depthState;
    EXPECT_EQ(device->CreateDepthStencilState(&depth, &depthState), S_OK);
    depth.BackFace.StencilPassOp = static_cast<D3D11_STENCIL_OP>(9);
    Owned<ID3D11DepthStencilState> badDepth;
    EXPECT_EQ(device->CreateDepthStencilState(&depth, &badDepth), E_INVALIDARG);
}

TEST_F(RecordingDevice11Test, AQueuedFailureAnswersTheNextCallOfThatNameOnly)
{
    device->FailNext("CreateBuffer", E_OUTOFMEMORY);
    const D3D11_BUFFER_DESC desc{16, D3D11_USAGE_DEFAULT, D3D11_BIND_CONSTANT_BUFFER, 0, 0, 0};
    Owned<ID3D11Buffer> first;
    EXPECT_EQ(device->CreateBuffer(&desc, nullptr, &first), E_OUTOFMEMORY);
    EXPECT_EQ(first.p, nullptr);
    EXPECT_EQ(device->CallTexts().back(), "CreateBuffer(0, 16, 0, 4, 0, 0) -> 0x8007000e");
    Owned<ID3D11Buffer> second;
    EXPECT_EQ(device->CreateBuffer(&desc, nullptr, &second), S_OK);
}
} // namespace
