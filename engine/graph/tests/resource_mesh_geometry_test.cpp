// The resource mesh geometry: the buffers it fills from a mesh resource given by code, its bounding box, and the
// meshes it refuses to draw.
#include "engine/graph/i_bounding_volume.h"
#include "engine/graph/resource_mesh_geometry.h"
#include "engine/graph/tests/graph_fixtures.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"
#include "engine/resource/mesh.h"

#include <array>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

// One triangle with positions and texture coordinates, 32-bit indices.
class TriangleMesh final : public Resource::Mesh
{
public:
    TriangleMesh()
        : Mesh(nullptr, String(), ConstData(), IEnums::FileType::UNKNOWN, IEnums::FileCategory::DEFAULT, String())
    {
        mBoxMin = Math::Vector<Float>(-1, 0, -2, 0);
        mBoxMax = Math::Vector<Float>(3, 4, 0, 0);
    }

    Bool CreateBinary(Data&) const override { return false; }
    UInt32 GetNumberOfVertexBuffers() const override { return mVertexBuffers; }
    UInt32 GetNumberOfVertices(UInt32) const override { return 3; }
    UInt32 GetNumberOfVertexAttributes(UInt32) const override { return 2; }
    const UInt8* GetVertexData(UInt32) const override { return reinterpret_cast<const UInt8*>(mVertices.data()); }
    UInt32 GetVertexStride(UInt32) const override { return 20; }
    IEnums::AttributeItem GetVertexAttributeItem(UInt32, UInt32 i) const override
    {
        return i == 0 ? IEnums::AttributeItem::COORD : IEnums::AttributeItem::TEXCOORD_0;
    }
    IEnums::AttributeType GetVertexAttributeType(UInt32, UInt32 i) const override
    {
        return i == 0 ? IEnums::AttributeType::FLOAT_VECTOR_3 : IEnums::AttributeType::FLOAT_VECTOR_2;
    }
    UInt32 GetVertexAttributeOffset(UInt32, UInt32 i) const override { return i == 0 ? 0 : 12; }
    UInt32 GetNumberOfIndexBuffers() const override { return 1; }
    UInt32 GetNumberOfIndices(UInt32) const override { return 3; }
    const UInt8* GetIndexData(UInt32) const override { return reinterpret_cast<const UInt8*>(mIndices.data()); }
    IEnums::IndexType GetIndexType(UInt32) const override { return IEnums::IndexType::UINT32; }
    IEnums::PrimitiveType GetPrimitiveType(UInt32) const override { return IEnums::PrimitiveType::TRIANGLES; }

    UInt32 mVertexBuffers = 1;
    std::array<Float, 15> mVertices = {-1, 0, 0, 0, 0, 3, 0, 0, 1, 0, 0, 4, -2, 0, 1};
    std::array<UInt32, 3> mIndices = {0, 1, 2};
};

class ResourceMeshGeometryTest : public RecordedGraphTest<>
{
protected:
    // The geometry below a camera and a material, its mesh given by code before the scene starts.
    bool Start(const Resource::IMesh* mesh)
    {
        if (!mScene.Build(Describe(
                "Container", {"id", "drawn"}, Describe("FixedProgram", {"id", "program"}),
                Describe("Camera", {"id", "camera"},
                         Describe("Material", {"id", "material", "programId", "program"},
                                  Describe("ResourceMeshGeometry", {"id", "mesh", "maxNumberOfLightStages", "4"}))))))
        {
            return false;
        }
        IGenericResourceTarget<Resource::IMesh>* target =
            mScene.Get<ResourceMeshGeometry>("mesh")->GetMeshResourceTarget();
        target->SetNumberOfResources(1);
        target->SetResource(mesh, 0);
        return mScene.Attach();
    }

    DescribedScene mScene{mEnvironment};
};

TEST_F(ResourceMeshGeometryTest, TheBuffersTakeTheMeshAsItIsLaidOut)
{
    TriangleMesh mesh;
    ASSERT_TRUE(Start(&mesh)) << testing::PrintToString(mScene.mInitResults);
    auto* geometry = mScene.Get<ResourceMeshGeometry>("mesh");
    auto* vertexBuffer = mRenderer.Last<RecordedVertexBuffer>();
    auto* indexBuffer = mRenderer.Last<RecordedIndexBuffer>();
    ASSERT_TRUE(vertexBuffer != nullptr && indexBuffer != nullptr);
    EXPECT_EQ(vertexBuffer->GetData(), mesh.mVertices.data()) << "drawn from the mesh's own bytes";
    EXPECT_EQ(vertexBuffer->GetNumberOfVertices(), 3u);
    EXPECT_EQ(vertexBuffer->GetVertexStride(), 20u);
    using Added = RecordedVertexBuffer::Added;
    EXPECT_EQ(vertexBuffer->mAdded,
              (std::vector<Added>{{IEnums::AttributeItem::COORD, IEnums::AttributeType::FLOAT_VECTOR_3, 0},
                                  {IEnums::AttributeItem::TEXCOORD_0, IEnums::AttributeType::FLOAT_VECTOR_2, 12}}));
    EXPECT_EQ(indexBuffer->GetData(), mesh.mIndices.data());
    EXPECT_EQ(indexBuffer->GetIndexType(), IEnums::IndexType::UINT32);
    EXPECT_EQ(indexBuffer->GetNumberOfIndices(), 3u);
    EXPECT_EQ(geometry->GetMaxNumberOfLightStages(), 4u) << "from the graph description";
    const IBoundingVolume* volume = geometry->GetBoundingVolume();
    ASSERT_NE(volume, nullptr);
    const Math::Box<Float>& box = volume->GetLocalBox();
    EXPECT_EQ(box.GetMinimum().x, -1) << "the mesh's box";
    EXPECT_EQ(box.GetMaximum().y, 4);
}

TEST_F(ResourceMeshGeometryTest, AMeshWithoutBuffersOrNoMeshIsNotDrawn)
{
    TriangleMesh empty;
    empty.mVertexBuffers = 0;
    EXPECT_FALSE(Start(&empty));
    EXPECT_NE(testing::PrintToString(mScene.mInitResults).find("No mesh with vertices and indices to draw"),
              std::string::npos)
        << testing::PrintToString(mScene.mInitResults);
    EXPECT_EQ(mRenderer.Last<RecordedVertexBuffer>(), nullptr);
}
} // namespace
} // namespace Vesk::Graph
