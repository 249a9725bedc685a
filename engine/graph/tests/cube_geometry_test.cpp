// The cube geometry: its constant tables (24 vertices, 12 triangles facing outward), the buffers it fills, the
// scaled copy and the bounding box, the draws it pushes with the material and camera bound at its slots, and what
// it refuses.
#include "engine/graph/cube_geometry.h"
#include "engine/graph/i_bounding_volume.h"
#include "engine/graph/i_camera.h"
#include "engine/graph/i_material.h"
#include "engine/graph/tests/graph_fixtures.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"
#include "engine/graph/vector_axes.h"

#include <array>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

using Vec3 = std::array<Float, 3>;

Vec3 Position(const Float* vertices, UInt32 index)
{
    const Float* p = vertices + index * CubeGeometry::kFloatsPerVertex;
    return {p[0], p[1], p[2]};
}

class CubeGeometryTest : public RecordedGraphTest<>
{
protected:
    // A camera and a material above the cubes, bound for them.
    std::unique_ptr<DescribedElement> Scene(std::unique_ptr<DescribedElement> cube)
    {
        return Describe("Container", {"id", "drawn"}, Describe("FixedProgram", {"id", "program"}),
                        Describe("Camera", {"id", "camera"},
                                 Describe("Material", {"id", "material", "programId", "program"}, std::move(cube))));
    }
};

TEST(CubeTables, EveryTriangleFacesOutwardAlongItsFaceNormal)
{
    const Float* vertices = CubeGeometry::GetUnitVertexData();
    const UInt16* indices = CubeGeometry::GetIndexData();
    for (UInt32 triangle = 0; triangle < 12; ++triangle)
    {
        SCOPED_TRACE(triangle);
        const Vec3 a = Position(vertices, indices[triangle * 3]);
        const Vec3 b = Position(vertices, indices[triangle * 3 + 1]);
        const Vec3 c = Position(vertices, indices[triangle * 3 + 2]);
        const Vec3 u{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const Vec3 v{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const Vec3 cross{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        // Counter-clockwise seen from outside: the winding normal is the face normal of all three vertices, scaled
        // by twice the triangle's area (a half face of the unit cube: 0.5).
        const Float* normal = vertices + indices[triangle * 3] * CubeGeometry::kFloatsPerVertex + 3;
        for (UInt32 k = 0; k < 3; ++k)
        {
            EXPECT_FLOAT_EQ(cross[k], normal[k]);
            const Float centre = (a[k] + b[k] + c[k]) / 3.0f;
            if (normal[k] != 0.0f)
            {
                EXPECT_FLOAT_EQ(centre, 0.5f * normal[k]) << "the triangle lies on the face its normal names";
            }
        }
    }
}

TEST_F(CubeGeometryTest, TheBuffersGetTheConstantTablesAndTheLayout)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Scene(Describe("CubeGeometry", {"id", "cube", "bufferAccessMode", "READ_ONLY"}))));
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    auto* vertexBuffer = mRenderer.Last<RecordedVertexBuffer>();
    auto* indexBuffer = mRenderer.Last<RecordedIndexBuffer>();
    auto* vertices = mRenderer.Last<RecordedVertices>();
    auto* indices = mRenderer.Last<RecordedIndices>();
    ASSERT_TRUE(vertexBuffer && indexBuffer && vertices && indices);
    EXPECT_EQ(vertexBuffer->GetData(), CubeGeometry::GetUnitVertexData()) << "unscaled cubes share the table";
    EXPECT_EQ(vertexBuffer->GetNumberOfVertices(), 24u);
    EXPECT_EQ(vertexBuffer->GetVertexStride(), 48u);
    using Added = RecordedVertexBuffer::Added;
    using IEnums::AttributeItem;
    using IEnums::AttributeType;
    EXPECT_EQ(vertexBuffer->mAdded, (std::vector<Added>{{AttributeItem::COORD, AttributeType::FLOAT_VECTOR_3, 0},
                                                        {AttributeItem::NORMAL, AttributeType::FLOAT_VECTOR_3, 12},
                                                        {AttributeItem::TEXCOORD_0, AttributeType::FLOAT_VECTOR_2, 24},
                                                        {AttributeItem::COLOR, AttributeType::FLOAT_VECTOR_4, 32}}));
    EXPECT_EQ(vertexBuffer->GetAccessMode(), IEnums::BufferAccessMode::READ_ONLY);
    EXPECT_TRUE(vertexBuffer->IsDynamicBatchingAllowed());
    EXPECT_EQ(indexBuffer->GetData(), CubeGeometry::GetIndexData());
    EXPECT_EQ(indexBuffer->GetNumberOfIndices(), 36u);
    EXPECT_EQ(indexBuffer->GetPrimitiveType(), IEnums::PrimitiveType::TRIANGLES);
    EXPECT_EQ(vertices->mBuffers, (std::vector<Video::IVertexBuffer*>{vertexBuffer}));
    EXPECT_EQ(indices->GetIndexBuffer(0), indexBuffer);
    EXPECT_TRUE(vertices->mInitialized && indices->mInitialized && vertexBuffer->mInitialized);

    // Destroyed with the node, in reverse order of making.
    scene.mEnvironment.mRoot->DeInitGraph(scene.mGraph, false);
    for (const char* kind : {"IndexBuffer", "Indices", "VertexBuffer", "Vertices"})
    {
        EXPECT_EQ(std::count(mRenderer.mCreated.begin(), mRenderer.mCreated.end(), kind), 1) << kind;
    }
    EXPECT_EQ(mRenderer.Last<RecordedVertexBuffer>(), nullptr);
    EXPECT_EQ(mRenderer.Last<RecordedIndexBuffer>(), nullptr);
}

TEST_F(CubeGeometryTest, ScaleFactorsStretchThePositionsAndTheBox)
{
    const struct
    {
        const char* what;
        std::vector<const Char*> attributes;
        Vec3 half;
    } cases[] = {
        {"default", {}, {0.5f, 0.5f, 0.5f}},
        {"scaleFactor sets all three", {"scaleFactor", "2"}, {1.0f, 1.0f, 1.0f}},
        {"scaleFactorY alone", {"scaleFactorY", "3"}, {0.5f, 1.5f, 0.5f}},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(Describe("CubeGeometry", WithId("cube", row.attributes))));
        ASSERT_TRUE(scene.Attach());
        auto* cube = scene.Get<CubeGeometry>("cube");
        const Math::Box<Float>& box = cube->GetBoundingVolume()->GetLocalBox();
        const Float* data = static_cast<const Float*>(mRenderer.Last<RecordedVertexBuffer>()->GetData());
        for (UInt32 k = 0; k < 3; ++k)
        {
            EXPECT_FLOAT_EQ(AxisComponent(box.GetMinimum(), k), -row.half[k]);
            EXPECT_FLOAT_EQ(AxisComponent(box.GetMaximum(), k), row.half[k]);
            for (UInt32 vertex = 0; vertex < 24; ++vertex)
            {
                EXPECT_FLOAT_EQ(std::abs(Position(data, vertex)[k]), row.half[k]);
            }
        }
        EXPECT_EQ(data[3 + 12 * 4 + 2], -1.0f) << "the -Z face keeps its normal";
    }
}

TEST_F(CubeGeometryTest, DrawsThroughTheCameraAndMaterialAtItsSlots)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe(
        "Container", {"id", "scene"}, Describe("CubeGeometry", {"id", "alone"}),
        Scene(Describe("Transform", {"posZ", "-4", "depthOrder", "3"}, Describe("CubeGeometry", {"id", "cube"}))))));
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    auto* vertices = mRenderer.Last<RecordedVertices>();
    mRenderer.mUpdates.clear();
    ASSERT_TRUE(mEnvironment.RunFrame()) << "a cube without a material draws nothing and still succeeds";
    ASSERT_EQ(mRenderer.mDraws.size(), 1u);
    const RecordingRenderer::DrawState& draw = mRenderer.mDraws[0];
    EXPECT_EQ(draw.mVertices, vertices);
    EXPECT_EQ(draw.mMaterial, scene.Get<IMaterial>("material")->GetMaterialObject(0));
    EXPECT_EQ(draw.mCamera, scene.Get<ICamera>("camera")->GetCameraObject(0));
    EXPECT_EQ(draw.mWorld.Get(2, 3), -4.0f);
    EXPECT_EQ(draw.mDepthOrder, 3);
    // The buffers of both cubes are queued once, after Init; later frames queue nothing until the scale changes.
    EXPECT_EQ(mRenderer.mUpdates.size(), 2u);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(mRenderer.mUpdates.size(), 2u);

    auto* cube = scene.Get<CubeGeometry>("cube");
    cube->SetScaleFactor(2.0f);
    // The box grows with the cube at once, so that culling in the next frame sees the new extent.
    const Math::Box<Float>& box = cube->GetBoundingVolume()->GetLocalBox();
    EXPECT_EQ(box.GetMinimum().x, -1.0f);
    EXPECT_EQ(box.GetMaximum().z, 1.0f);
    ASSERT_TRUE(mEnvironment.RunFrame());
    auto* buffer = dynamic_cast<RecordedVertexBuffer*>(vertices->mBuffers[0]);
    EXPECT_NE(buffer->GetData(), CubeGeometry::GetUnitVertexData());
    EXPECT_EQ(static_cast<const Float*>(buffer->GetData())[0], -1.0f);
    ASSERT_EQ(mRenderer.mUpdates.size(), 4u);
    EXPECT_EQ(mRenderer.mUpdates[2], buffer) << "the vertex buffer first, then the index buffer";

    cube->SetScaleFactor(1.0f, 1.0f, 1.0f);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(buffer->GetData(), CubeGeometry::GetUnitVertexData()) << "back to the shared table";
    EXPECT_EQ(box.GetMaximum().y, 0.5f);
}

TEST_F(CubeGeometryTest, WhatTheCubeRefuses)
{
    mEnvironment.SetAction(IEnums::ResultCode::ATTRIBUTE_UNKNOWN_ERROR, IEnums::ResultAction::IGNORE);
    const struct
    {
        const char* what;
        std::vector<const Char*> attributes;
        std::string message;
    } cases[] = {
        {"material slot", {"materialSlot", "256"}, "Material slot index 256 out of range (max. 255)"},
        {"parameters slot", {"parametersSlot", "300"}, "Parameters slot index 300 out of range (max. 255)"},
        {"texture slot of unit 2",
         {"textureSlots", "0, 1, 300"},
         "Texture slot index 300 for unit 2 out of range (max. 255)"},
        {"indexed texture slot", {"textureSlot.5", "256"}, "Texture slot index 256 for unit 5 out of range (max. 255)"},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(Describe("CubeGeometry", WithId("cube", row.attributes))));
        EXPECT_TRUE(scene.AttachFailsWith(row.message));
    }

    DescribedScene scene(mEnvironment);
    PrintedToStderr([&] { ASSERT_TRUE(scene.Build(Describe("CubeGeometry", {"id", "cube", "textureSlot.8", "1"}))); });
    auto* cube = scene.Get<CubeGeometry>("cube");
    for (UInt32 unit = 0; unit < 8; ++unit)
    {
        EXPECT_EQ(cube->GetTextureSlot(unit), 0) << "an element index of 8 fails the attribute";
    }
    EXPECT_FALSE(cube->SetTextureSlot(8, 1));
    EXPECT_EQ(cube->GetTextureSlot(8), -1);
    EXPECT_FALSE(cube->SetMaterialSlot(256));
    EXPECT_TRUE(cube->SetMaterialSlot(-1));
    EXPECT_FALSE(cube->SetPrimitiveType(IEnums::PrimitiveType::TRIANGLES));
    EXPECT_TRUE(cube->SetBufferAccessMode(IEnums::BufferAccessMode::READ_AND_WRITE));
    ASSERT_TRUE(scene.Attach());
    EXPECT_FALSE(cube->SetBufferAccessMode(IEnums::BufferAccessMode::READ_ONLY));
    EXPECT_EQ(cube->GetBufferAccessMode(), IEnums::BufferAccessMode::READ_AND_WRITE);
}
} // namespace
} // namespace Vesk::Graph
