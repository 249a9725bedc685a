// One small scene drawn by the Direct3D 11 and the Direct3D 9 back ends, each on its recording device: the draws
// they issue, item by item, are the same primitives over the same number of vertices or indices.
#include "engine/video/d3d11/tests/dx111_test_context.h"
#include "engine/video/d3d9/tests/dx90_test_context.h"
#include "engine/video/i_camera.h"
#include "engine/video/i_index_buffer.h"
#include "engine/video/i_indices.h"
#include "engine/video/i_material.h"
#include "engine/video/i_program.h"
#include "engine/video/i_vertex_buffer.h"
#include "engine/video/i_vertices.h"

#include <gtest/gtest.h>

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
} // namespace
} // namespace Vesk::Video::Dx111
