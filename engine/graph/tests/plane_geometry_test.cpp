// The plane geometry: its four vertices with the components its flags ask for, texture coordinates in texture
// units or pixels, the scale and border in its bounding boxes, and its draws.
#include "engine/graph/i_bounding_volume.h"
#include "engine/graph/i_material.h"
#include "engine/graph/plane_geometry.h"
#include "engine/graph/tests/graph_fixtures.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

class PlaneGeometryTest : public RecordedGraphTest<>
{
protected:
    PlaneGeometry* Build(const std::vector<const Char*>& attributes)
    {
        EXPECT_TRUE(mScene.Build(Describe("PlaneGeometry", WithId("plane", attributes))));
        EXPECT_TRUE(mScene.Attach()) << testing::PrintToString(mScene.mInitResults);
        return mScene.Get<PlaneGeometry>("plane");
    }
    std::vector<Float> Vertex(const PlaneGeometry* plane, UInt32 index) const
    {
        const UInt32 floats = plane->GetFloatsPerVertex();
        const Float* at = plane->GetVertexData() + index * floats;
        return std::vector<Float>(at, at + floats);
    }

    DescribedScene mScene{mEnvironment};
};

TEST_F(PlaneGeometryTest, TheDefaultPlaneIsAUnitSquareFacingZWithTextureCoordinates)
{
    const PlaneGeometry* plane = Build({});
    EXPECT_EQ(plane->GetGeometryFlags(), PlaneGeometry::kDefaultFlags);
    ASSERT_EQ(plane->GetFloatsPerVertex(), 5u);
    // Bottom left, bottom right, top left, top right; the picture's top row at the top.
    EXPECT_EQ(Vertex(plane, 0), (std::vector<Float>{-0.5f, -0.5f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(Vertex(plane, 1), (std::vector<Float>{0.5f, -0.5f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(Vertex(plane, 2), (std::vector<Float>{-0.5f, 0.5f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Vertex(plane, 3), (std::vector<Float>{0.5f, 0.5f, 0.0f, 1.0f, 0.0f}));
    auto* buffer = mRenderer.Last<RecordedVertexBuffer>();
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->GetData(), plane->GetVertexData());
    EXPECT_EQ(buffer->GetVertexStride(), 20u);
    using Added = RecordedVertexBuffer::Added;
    using IEnums::AttributeItem;
    using IEnums::AttributeType;
    EXPECT_EQ(buffer->mAdded, (std::vector<Added>{{AttributeItem::COORD, AttributeType::FLOAT_VECTOR_3, 0},
                                                  {AttributeItem::TEXCOORD_0, AttributeType::FLOAT_VECTOR_2, 12}}));
    const UInt16* indices = plane->GetIndexData();
    EXPECT_EQ(std::vector<UInt16>(indices, indices + 6), (std::vector<UInt16>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(mRenderer.Last<RecordedIndexBuffer>()->GetData(), indices);
}

TEST_F(PlaneGeometryTest, FlagsChooseTheComponents)
{
    const PlaneGeometry* plane =
        Build({"hasNormal", "true", "hasColor", "true", "hasTexCoord0", "false", "hasTexCoord1", "true", "texCoordX2.1",
               "0.5", "allowDynamicBatching", "false"});
    ASSERT_EQ(plane->GetFloatsPerVertex(), 3u + 3u + 4u + 2u);
    EXPECT_EQ(Vertex(plane, 3),
              (std::vector<Float>{0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.0f}));
    using IEnums::AttributeItem;
    auto* buffer = mRenderer.Last<RecordedVertexBuffer>();
    std::vector<AttributeItem> items;
    for (const auto& added : buffer->mAdded)
    {
        items.push_back(added.mItem);
    }
    EXPECT_EQ(items, (std::vector<AttributeItem>{AttributeItem::COORD, AttributeItem::NORMAL, AttributeItem::COLOR,
                                                 AttributeItem::TEXCOORD_1}));
    EXPECT_FALSE(buffer->IsDynamicBatchingAllowed());
    EXPECT_EQ(plane->GetGeometryFlags(), PlaneGeometry::kEnableViewCulling | PlaneGeometry::kHasNormal |
                                             PlaneGeometry::kHasColor | PlaneGeometry::kHasTexCoord1);
}

TEST_F(PlaneGeometryTest, TextureCoordinatesInPixelsAreDividedByTheTextureSize)
{
    PlaneGeometry* plane = Build({"scaleFactorX", "42", "scaleFactorY", "58", "textureSizeX", "256", "textureSizeY",
                                  "128", "texCoordX1", "64", "texCoordX2", "128", "texCoordY2", "32", "border", "2"});
    EXPECT_EQ(Vertex(plane, 0), (std::vector<Float>{-21.0f, -29.0f, 0.0f, 0.25f, 0.25f}));
    EXPECT_EQ(Vertex(plane, 3), (std::vector<Float>{21.0f, 29.0f, 0.0f, 0.5f, 0.0f}));
    const IBoundingVolume* volume = plane->GetBoundingVolume();
    EXPECT_EQ(volume->GetLocalBox().GetMaximum().x, 21.0f);
    EXPECT_EQ(volume->GetLocalOuterBox().GetMaximum().x, 23.0f) << "the border widens the outer box";
    EXPECT_EQ(volume->GetLocalOuterBox().GetMinimum().y, -31.0f);

    EXPECT_FALSE(plane->SetTextureSize(0, 0.0f, 1.0f));
    EXPECT_FALSE(plane->SetTexCoords(2, 0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_TRUE(plane->SetScaleFactor(2.0f));
    EXPECT_TRUE(plane->IsChanged());
}

TEST_F(PlaneGeometryTest, ChangesReachTheBufferInTheNextDrawnFrame)
{
    ASSERT_TRUE(
        mScene.Build(Describe("Container", {"id", "drawn"}, Describe("FixedProgram", {"id", "program"}),
                              Describe("Camera", {"id", "camera"},
                                       Describe("Material", {"id", "material", "programId", "program"},
                                                Describe("PlaneGeometry", {"id", "plane", "scaleFactor", "4"}))))));
    ASSERT_TRUE(mScene.Attach()) << testing::PrintToString(mScene.mInitResults);
    auto* plane = mScene.Get<PlaneGeometry>("plane");
    EXPECT_EQ(plane->GetScaleFactorY(), 4.0f) << "scaleFactor scales both axes of the plane";
    EXPECT_EQ(plane->GetScaleFactorZ(), 1.0f) << "and leaves the third alone";
    ASSERT_TRUE(mEnvironment.RunFrame());
    ASSERT_EQ(mRenderer.mDraws.size(), 1u);
    EXPECT_EQ(mRenderer.mDraws[0].mMaterial, mScene.Get<IMaterial>("material")->GetMaterialObject(0));
    EXPECT_EQ(Vertex(plane, 3)[0], 2.0f);

    const size_t updates = mRenderer.mUpdates.size();
    plane->SetTexCoords(0, 0.0f, 0.0f, 0.5f, 0.5f);
    plane->SetScaleFactorX(8.0f);
    // The box grows with the plane at once: culled by its old box, the plane would never reach the step that
    // rebuilds its vertices.
    EXPECT_EQ(plane->GetBoundingVolume()->GetLocalBox().GetMaximum().x, 4.0f);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(Vertex(plane, 3), (std::vector<Float>{4.0f, 2.0f, 0.0f, 0.5f, 0.0f}));
    EXPECT_EQ(mRenderer.mUpdates.size(), updates + 2) << "the vertex and index buffers are queued again";
}
TEST_F(PlaneGeometryTest, SingleFormsSetBothLayersAndListFormsEachLayer)
{
    struct Case
    {
        const char* what;
        std::vector<const Char*> attributes;
        // Per layer: texture size x, y and texture coordinates x1, y1, x2, y2.
        std::vector<Float> layer0;
        std::vector<Float> layer1;
    };
    const Case cases[] = {
        {"defaults", {}, {1, 1, 0, 0, 1, 1}, {1, 1, 0, 0, 1, 1}},
        {"textureSize sets all four sizes", {"textureSize", "64"}, {64, 64, 0, 0, 1, 1}, {64, 64, 0, 0, 1, 1}},
        {"single sizes and coordinates",
         {"textureSizeX", "256", "textureSizeY", "128", "texCoordX1", "8", "texCoordY1", "4", "texCoordX2", "32",
          "texCoordY2", "16"},
         {256, 128, 8, 4, 32, 16},
         {256, 128, 8, 4, 32, 16}},
        {"list forms give each layer its own",
         {"textureSizes", "16, 32", "texCoordsX1", "1, 2", "texCoordsY2", "3, 4"},
         {16, 16, 1, 0, 1, 3},
         {32, 32, 2, 0, 1, 4}},
        {"an indexed form after a single form changes its layer only",
         {"texCoordX2", "8", "texCoordX2.1", "2"},
         {1, 1, 0, 0, 8, 1},
         {1, 1, 0, 0, 2, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DescribedScene scene{mEnvironment};
        ASSERT_TRUE(scene.Build(Describe("PlaneGeometry", c.attributes)));
        const auto* plane = dynamic_cast<const PlaneGeometry*>(scene.mGraph);
        ASSERT_NE(plane, nullptr);
        for (UInt32 layer = 0; layer < 2; ++layer)
        {
            const std::vector<Float> read{plane->GetTextureSizeX(layer), plane->GetTextureSizeY(layer),
                                          plane->GetTexCoordX1(layer),   plane->GetTexCoordY1(layer),
                                          plane->GetTexCoordX2(layer),   plane->GetTexCoordY2(layer)};
            EXPECT_EQ(read, layer == 0 ? c.layer0 : c.layer1) << "layer " << layer;
        }
    }
}
} // namespace
} // namespace Vesk::Graph
