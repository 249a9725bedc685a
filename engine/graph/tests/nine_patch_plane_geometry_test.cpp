// The nine-patch plane: its four by four vertices for sizes and caps, caps that do not fit, and the centre cell.
#include "engine/graph/nine_patch_plane_geometry.h"
#include "engine/graph/tests/graph_fixtures.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

class NinePatchPlaneGeometryTest : public RecordedGraphTest<>
{
protected:
    NinePatchPlaneGeometry* Build(DescribedScene& scene, const std::vector<const Char*>& attributes)
    {
        EXPECT_TRUE(scene.Build(Describe("NinePatchPlaneGeometry", WithId("plane", attributes))));
        EXPECT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
        return scene.Get<NinePatchPlaneGeometry>("plane");
    }
};

// One component of the vertices of a row (bottom first) or a column (left first) of the grid.
std::vector<Float> Line(const PlaneGeometry* plane, UInt32 first, UInt32 step, UInt32 component)
{
    std::vector<Float> values;
    for (UInt32 i = 0; i < PlaneGeometry::kMaxLines; ++i)
    {
        values.push_back(plane->GetVertexData()[(first + i * step) * plane->GetFloatsPerVertex() + component]);
    }
    return values;
}

TEST_F(NinePatchPlaneGeometryTest, CapsSplitThePlaneAndItsTextureCoordinates)
{
    struct Case
    {
        const char* what;
        std::vector<const Char*> attributes;
        std::vector<Float> x;
        std::vector<Float> y;
        std::vector<Float> u;
        std::vector<Float> v;
    };
    const Case cases[] = {
        {"cap sizes of their own, texture caps in pixels",
         {"scaleFactorX",      "10",  "scaleFactorY",      "6", "textureSize",       "64", "texCoordX2",        "64",
          "texCoordY2",        "64",  "capCoordSizeX1",    "1", "capCoordSizeX2",    "2",  "capCoordSizeY1",    "1",
          "capCoordSizeY2",    "0.5", "capTexCoordSizeX1", "8", "capTexCoordSizeX2", "16", "capTexCoordSizeY1", "4",
          "capTexCoordSizeY2", "8"},
         {-5.0f, -4.0f, 3.0f, 5.0f},
         {-3.0f, -2.5f, 2.0f, 3.0f},
         {0.0f, 0.125f, 0.75f, 1.0f},
         {1.0f, 0.875f, 0.0625f, 0.0f}},
        {"negative cap sizes take the texture caps",
         {"scaleFactorX", "10", "scaleFactorY", "6", "textureSize", "8", "texCoordX2", "8", "texCoordY2", "8",
          "capTexCoordSizeX1", "2", "capTexCoordSizeX2", "2", "capTexCoordSizeY1", "1", "capTexCoordSizeY2", "1"},
         {-5.0f, -3.0f, 3.0f, 5.0f},
         {-3.0f, -2.0f, 2.0f, 3.0f},
         {0.0f, 0.25f, 0.75f, 1.0f},
         {1.0f, 0.875f, 0.125f, 0.0f}},
        {"caps larger than the plane shrink in proportion to meet",
         {"scaleFactorX", "4", "scaleFactorY", "2", "capCoordSizeX1", "3", "capCoordSizeX2", "5", "capCoordSizeY1", "2",
          "capCoordSizeY2", "2"},
         {-2.0f, -0.5f, -0.5f, 2.0f},
         {-1.0f, 0.0f, 0.0f, 1.0f},
         {0.0f, 0.0f, 1.0f, 1.0f},
         {1.0f, 1.0f, 0.0f, 0.0f}},
        {"texture coordinates of a part of the texture",
         {"scaleFactor",       "8",  "textureSize",        "100",   "texCoordX1",        "20",
          "texCoordX2",        "60", "texCoordY1",         "10",    "texCoordY2",        "50",
          "capCoordSizeX1",    "1",  "capCoordSizeX2",     "1",     "capCoordSizeY1",    "1",
          "capCoordSizeY2",    "1",  "capTexCoordSizesX1", "10,30", "capTexCoordSizeX2", "10",
          "capTexCoordSizeY1", "5",  "capTexCoordSizeY2",  "5"},
         {-4.0f, -3.0f, 3.0f, 4.0f},
         {-4.0f, -3.0f, 3.0f, 4.0f},
         {0.2f, 0.3f, 0.5f, 0.6f},
         {0.5f, 0.45f, 0.15f, 0.1f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DescribedScene scene(mEnvironment);
        const NinePatchPlaneGeometry* plane = Build(scene, c.attributes);
        ASSERT_NE(plane, nullptr);
        ASSERT_EQ(plane->GetNumberOfVertices(), 16u);
        EXPECT_EQ(Line(plane, 0, 1, 0), c.x);
        EXPECT_EQ(Line(plane, 0, 4, 1), c.y);
        for (UInt32 row = 0; row < 4; ++row)
        {
            EXPECT_EQ(Line(plane, row * 4, 1, 3), c.u) << "row " << row;
            EXPECT_EQ(Line(plane, row, 4, 4), c.v) << "column " << row;
        }
    }
}

TEST_F(NinePatchPlaneGeometryTest, TheCentreCellIsLeftOutWhenItIsNotDrawn)
{
    {
        DescribedScene full(mEnvironment);
        EXPECT_EQ(Build(full, {})->GetNumberOfIndices(), 54u);
    }
    DescribedScene scene(mEnvironment);
    const NinePatchPlaneGeometry* plane = Build(scene, {"enableCenterPatch", "false"});
    ASSERT_EQ(plane->GetNumberOfIndices(), 48u);
    const std::vector<UInt16> indices(plane->GetIndexData(), plane->GetIndexData() + 48);
    // The centre cell is the one between vertices 5, 6, 9 and 10: no triangle uses 5, 6 and 9 together.
    for (size_t i = 0; i < indices.size(); i += 3)
    {
        EXPECT_FALSE(indices[i] == 5 && indices[i + 1] == 6 && indices[i + 2] == 9);
    }
    EXPECT_EQ(mRenderer.Last<RecordedIndexBuffer>()->GetNumberOfIndices(), 48u);
    EXPECT_EQ(mRenderer.Last<RecordedVertexBuffer>()->GetNumberOfVertices(), 16u);
}
} // namespace
} // namespace Vesk::Graph
