// One small scene drawn by the Direct3D 11 and the Direct3D 9 back ends, each on its recording device: the draws
// they issue, item by item, are the same primitives over the same number of vertices or indices; and the textures,
// views and depth buffers that a small textured scene makes are, item by item, the same resources in the same roles.
#include "engine/imaging/video_stream.h"
#include "engine/video/d3d11/tests/dx111_test_context.h"
#include "engine/video/d3d9/tests/dx90_test_context.h"
#include "engine/video/i_camera.h"
#include "engine/video/i_frame_buffer.h"
#include "engine/video/i_index_buffer.h"
#include "engine/video/i_indices.h"
#include "engine/video/i_material.h"
#include "engine/video/i_program.h"
#include "engine/video/i_texture.h"
#include "engine/video/i_vertex_buffer.h"
#include "engine/video/i_vertices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vesk::Video::Dx111
{
namespace
{
// One draw as any back end issues it: the primitive, whether indexed, and how many vertices or indices it reads.
struct DrawRecord
{
    std::string primitive;
    Bool indexed;
    UInt32 count;

    bool operator==(const DrawRecord&) const = default;
};

void PrintTo(const DrawRecord& draw, std::ostream* out)
{
    *out << draw.primitive << (draw.indexed ? " indexed " : " ") << draw.count;
}

// The scene: a view and a camera over the whole target, a fixed-function material, then a triangle list of three
// vertices, the same four vertices as two indexed triangles, and a strip of the four vertices.
template <class Context> void BuildAndRender(Context& context, Video::Renderer& renderer)
{
    static const Float positions[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
    static const UInt16 indexValues[6] = {0, 1, 2, 2, 1, 3};
    auto* view = context.template Create<IView>("View");
    view->SetScreenRect(0, 640, 0, 480);
    auto* camera = context.template Create<ICamera>("Camera");
    camera->SetView(view);
    camera->SetScreenRect(0, 640, 0, 480);
    camera->SetClearStencilBuffer(false);
    auto* program = context.template Create<IProgram>("FixedProgram");
    ASSERT_TRUE(program->GetObjectInterface()->Init());
    auto* material = context.template Create<IMaterial>("Material");
    material->SetProgram(program);
    ASSERT_TRUE(material->GetObjectInterface()->Init());
    IVertices* drawables[3] = {};
    IIndices* indices = nullptr;
    for (UInt32 i = 0; i < 3; ++i)
    {
        auto* buffer = context.template Create<IVertexBuffer>("VertexBuffer");
        UInt32 offset = 0;
        buffer->AddPredefinedAttribute(IEnums::AttributeItem::COORD, IEnums::AttributeType::FLOAT_VECTOR_3, offset);
        buffer->SetData(positions, i == 0 ? 3 : 4, offset);
        buffer->SetNumberOfVertices(i == 0 ? 3 : 4);
        ASSERT_TRUE(buffer->GetObjectInterface()->Init());
        drawables[i] = context.template Create<IVertices>("Vertices");
        drawables[i]->AddVertexBuffer(buffer);
        if (i == 2)
        {
            drawables[i]->SetPrimitiveType(IEnums::PrimitiveType::TRIANGLE_STRIP);
        }
        ASSERT_TRUE(drawables[i]->GetObjectInterface()->Init());
    }
    auto* indexBuffer = context.template Create<IIndexBuffer>("IndexBuffer");
    indexBuffer->SetData(indexValues, 6);
    indexBuffer->SetNumberOfIndices(6);
    ASSERT_TRUE(indexBuffer->GetObjectInterface()->Init());
    indices = context.template Create<IIndices>("Indices");
    indices->AddIndexBuffer(indexBuffer);
    ASSERT_TRUE(indices->GetObjectInterface()->Init());

    Math::Matrix<Float> transform;
    renderer.BeginSubmission();
    renderer.SetCamera(camera);
    renderer.SetMaterial(material);
    renderer.SetTransform(&transform, 0);
    renderer.PushVertices(drawables[0], nullptr);
    renderer.SetTransform(&transform, 0);
    renderer.PushVertices(drawables[1], indices);
    renderer.SetTransform(&transform, 0);
    renderer.PushVertices(drawables[2], nullptr);
    renderer.EndSubmission();
    context.mDevice->ClearCalls();
    ASSERT_TRUE(renderer.BeginRendering(false));
    renderer.EndRendering();
}

std::vector<DrawRecord> Direct3D11Draws(const D3dLayer::RecordingDevice11& device)
{
    static const char* const topologies[] = {"undefined",  "points",    "lines",
                                             "line strip", "triangles", "triangle strip"};
    std::vector<DrawRecord> draws;
    std::string topology = "undefined";
    for (const D3dLayer::Call& call : device.Calls())
    {
        if (call.name == "IASetPrimitiveTopology" && call.args[0] >= 0 && call.args[0] <= 5)
        {
            topology = topologies[call.args[0]];
        }
        else if (call.name == "Draw" || call.name == "DrawIndexed")
        {
            EXPECT_EQ(call.result, S_OK) << call.Text();
            draws.push_back({topology, call.name == "DrawIndexed", static_cast<UInt32>(call.args[0])});
        }
    }
    return draws;
}

std::vector<DrawRecord> Direct3D9Draws(const D3dLayer::RecordingDevice9& device)
{
    std::vector<DrawRecord> draws;
    for (const D3dLayer::Call& call : device.Calls())
    {
        const Bool indexed = call.name == "DrawIndexedPrimitive";
        if (call.name != "DrawPrimitive" && !indexed)
        {
            continue;
        }
        EXPECT_EQ(call.result, S_OK) << call.Text();
        const std::int64_t primitives = indexed ? call.args[5] : call.args[2];
        switch (call.args[0])
        {
        case D3DPT_TRIANGLELIST:
            draws.push_back({"triangles", indexed, static_cast<UInt32>(primitives * 3)});
            break;
        case D3DPT_TRIANGLESTRIP:
            draws.push_back({"triangle strip", indexed, static_cast<UInt32>(primitives + 2)});
            break;
        default:
            ADD_FAILURE() << "a primitive the scene does not draw: " << call.Text();
        }
    }
    return draws;
}

TEST(Dx111Scene, TheSceneDrawsTheSameItemsAsTheDirect3D9BackEnd)
{
    Testing::Dx111Context direct3D11;
    ASSERT_TRUE(direct3D11.mStarted);
    BuildAndRender(direct3D11, direct3D11.mRenderer);
    ASSERT_TRUE(direct3D11.AllCallsSucceeded());

    Dx90::Testing::Dx90Context direct3D9;
    ASSERT_TRUE(direct3D9.mStarted);
    BuildAndRender(direct3D9, direct3D9.mRenderer);
    ASSERT_TRUE(direct3D9.AllCallsSucceeded());

    // The renderer core sorts the items before the back end draws them: both back ends follow that order.
    const std::vector<DrawRecord> expected = {
        {"triangles", false, 3}, {"triangle strip", false, 4}, {"triangles", true, 6}};
    const std::vector<DrawRecord> drawn = Direct3D11Draws(*direct3D11.mDevice);
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(drawn, Direct3D9Draws(*direct3D9.mDevice));
}

// One resource as any back end makes it for the scene: what it is, its size and mip levels, and the roles it is
// made for: "sampled", "sampled, target" (a colour render target) or "depth" (a depth-stencil buffer).
struct ResourceRecord
{
    std::string kind;
    UInt32 width;
    UInt32 height;
    UInt32 levels;
    std::string roles;

    bool operator==(const ResourceRecord&) const = default;
};

void PrintTo(const ResourceRecord& resource, std::ostream* out)
{
    *out << resource.kind << " " << resource.width << " x " << resource.height << ", " << resource.levels << " levels, "
         << resource.roles;
}

// The textured scene: a mip-mapped RGB texture, a cube texture of six luminance faces, and a render-target texture
// that a frame buffer with a depth buffer draws into once.
template <class Context> void BuildTexturedScene(Context& context)
{
    Util::VideoStream rgb(IEnums::PixelFormat::R8_G8_B8, 4, 4, IEnums::MipMapGenerationMode::FAST);
    Util::VideoStream face(IEnums::PixelFormat::L8, 8, 8, IEnums::MipMapGenerationMode::NONE);
    ASSERT_TRUE(rgb.CreateDecodedData());
    ASSERT_TRUE(face.CreateDecodedData());
    auto* flat = context.template Create<ITexture>("Texture");
    flat->SetVideoStream(0, &rgb);
    ASSERT_TRUE(flat->GetObjectInterface()->Init());
    auto* cube = context.template Create<ITexture>("Texture");
    cube->SetType(IEnums::TextureType::CUBE);
    cube->SetMipMapsEnabled(false);
    for (UInt32 i = 0; i < 6; ++i)
    {
        cube->SetVideoStream(i, &face);
    }
    ASSERT_TRUE(cube->GetObjectInterface()->Init());
    auto* target = context.template Create<ITexture>("Texture");
    target->SetRenderTarget(true);
    target->SetMipMapsEnabled(false);
    target->SetTargetFormat(0, 64, 32, IEnums::PixelFormat::R8_G8_B8_A8, false);
    ASSERT_TRUE(target->GetObjectInterface()->Init());
    auto* frameBuffer = context.template Create<IFrameBuffer>("FrameBuffer");
    frameBuffer->SetColorTexture(target, 0);
    frameBuffer->SetDepthBufferFormat(IEnums::DepthBufferFormat::D24);
    ASSERT_TRUE(frameBuffer->GetObjectInterface()->Init());
    ASSERT_TRUE(frameBuffer->Enable(0));
    ASSERT_TRUE(frameBuffer->Disable(0));
}

// Direct3D 11 gives a resource its roles through the views made on it: each view must show the resource made just
// before it.
std::vector<ResourceRecord> Direct3D11Resources(const D3dLayer::RecordingDevice11& device)
{
    std::vector<ResourceRecord> resources;
    std::int64_t lastTexture = -1;
    for (const D3dLayer::Call& call : device.Calls())
    {
        const Bool view = call.name == "CreateShaderResourceView" || call.name == "CreateRenderTargetView" ||
                          call.name == "CreateDepthStencilView";
        if (call.name == "CreateTexture2D")
        {
            EXPECT_EQ(call.result, S_OK) << call.Text();
            const Bool cube = (call.args[7] & D3D11_RESOURCE_MISC_TEXTURECUBE) != 0;
            resources.push_back({cube ? "cube texture" : "texture", static_cast<UInt32>(call.args[1]),
                                 static_cast<UInt32>(call.args[2]), static_cast<UInt32>(call.args[3]), ""});
            lastTexture = call.args[0];
        }
        else if (view)
        {
            EXPECT_EQ(call.result, S_OK) << call.Text();
            const std::int64_t shown = call.args.size() > 1 ? call.args[1] : -1;
            EXPECT_EQ(shown, lastTexture) << call.Text();
            if (resources.empty())
            {
                ADD_FAILURE() << "a view before any texture: " << call.Text();
                continue;
            }
            std::string& roles = resources.back().roles;
            const char* role = call.name == "CreateShaderResourceView" ? "sampled"
                               : call.name == "CreateRenderTargetView" ? "target"
                                                                       : "depth";
            roles += (roles.empty() ? "" : ", ") + std::string(role);
        }
    }
    for (ResourceRecord& resource : resources)
    {
        if (resource.roles == "depth")
        {
            resource.kind = "depth buffer";
        }
    }
    return resources;
}

std::vector<ResourceRecord> Direct3D9Resources(const D3dLayer::RecordingDevice9& device)
{
    std::vector<ResourceRecord> resources;
    for (const D3dLayer::Call& call : device.Calls())
    {
        const auto value = [&](std::size_t i) { return static_cast<UInt32>(call.args[i]); };
        if (call.name == "CreateTexture")
        {
            EXPECT_EQ(call.result, S_OK) << call.Text();
            const Bool target = (call.args[3] & D3DUSAGE_RENDERTARGET) != 0;
            resources.push_back({"texture", value(0), value(1), value(2), target ? "sampled, target" : "sampled"});
        }
        else if (call.name == "CreateCubeTexture")
        {
            EXPECT_EQ(call.result, S_OK) << call.Text();
            const Bool target = (call.args[2] & D3DUSAGE_RENDERTARGET) != 0;
            resources.push_back({"cube texture", value(0), value(0), value(1), target ? "sampled, target" : "sampled"});
        }
        else if (call.name == "CreateDepthStencilSurface")
        {
            EXPECT_EQ(call.result, S_OK) << call.Text();
            resources.push_back({"depth buffer", value(0), value(1), 1, "depth"});
        }
    }
    return resources;
}

TEST(Dx111Scene, TheTexturedSceneMakesTheSameResourcesAsTheDirect3D9BackEnd)
{
    Testing::Dx111Context direct3D11;
    ASSERT_TRUE(direct3D11.mStarted);
    direct3D11.mDevice->ClearCalls();
    BuildTexturedScene(direct3D11);
    ASSERT_TRUE(direct3D11.AllCallsSucceeded());

    Dx90::Testing::Dx90Context direct3D9;
    ASSERT_TRUE(direct3D9.mStarted);
    direct3D9.mDevice->ClearCalls();
    BuildTexturedScene(direct3D9);
    ASSERT_TRUE(direct3D9.AllCallsSucceeded());

    const std::vector<ResourceRecord> expected = {
        {"texture", 4, 4, 3, "sampled"},
        {"cube texture", 8, 8, 1, "sampled"},
        {"texture", 64, 32, 1, "sampled, target"},
        {"depth buffer", 64, 32, 1, "depth"},
    };
    const std::vector<ResourceRecord> made = Direct3D11Resources(*direct3D11.mDevice);
    EXPECT_EQ(made, expected);
    EXPECT_EQ(made, Direct3D9Resources(*direct3D9.mDevice));
}
} // namespace
} // namespace Vesk::Video::Dx111
