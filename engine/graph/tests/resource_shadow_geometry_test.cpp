// Shadow volumes: the closed volume made from a mesh for a light (which faces, how many triangles, that it closes
// and faces outwards, how far it reaches), and the shadow geometry node that reads its settings, makes its buffers
// from a mesh given by code and draws the volume for the light bound at its light unit.
#include "engine/graph/i_bounding_volume.h"
#include "engine/graph/resource_shadow_geometry.h"
#include "engine/graph/shadow_volume.h"
#include "engine/graph/tests/graph_fixtures.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/tests/recording_renderer.h"
#include "engine/resource/mesh.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace Vesk::Graph
{
namespace
{
using namespace Testing;
using F = IEnums::PolygonFaces;

// The unit cube from (0, 0, 0) to (1, 1, 1) as a renderer draws it: four vertices of their own per face (position,
// normal) and counter-clockwise triangles seen from outside, 16-bit indices.
class CubeMesh final : public Resource::Mesh
{
public:
    CubeMesh()
        : Mesh(nullptr, String(), ConstData(), IEnums::FileType::UNKNOWN, IEnums::FileCategory::DEFAULT, String())
    {
        mBoxMin = Math::Vector<Float>(0, 0, 0, 0);
        mBoxMax = Math::Vector<Float>(1, 1, 1, 0);
        // Per face: the normal axis and sign; the corners go round counter-clockwise seen from outside.
        const std::array<std::array<Float, 3>, 6> normals = {
            {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};
        for (const auto& n : normals)
        {
            const UInt32 axis = n[0] != 0 ? 0 : n[1] != 0 ? 1 : 2;
            const UInt32 u = (axis + 1) % 3;
            const UInt32 v = (axis + 2) % 3;
            const Float side = n[axis] > 0 ? 1.0f : 0.0f;
            const std::array<std::pair<Float, Float>, 4> corners = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
            const UInt16 first = static_cast<UInt16>(mVertices.size() / 6);
            for (const auto& [cu, cv] : corners)
            {
                std::array<Float, 6> vertex{};
                vertex[axis] = side;
                vertex[u] = cu;
                vertex[v] = cv;
                vertex[3 + axis] = n[axis];
                mVertices.insert(mVertices.end(), vertex.begin(), vertex.end());
            }
            // u x v is the axis: counter-clockwise seen from the positive side; the negative side turns round.
            const std::array<UInt16, 6> quad =
                n[axis] > 0 ? std::array<UInt16, 6>{0, 1, 2, 0, 2, 3} : std::array<UInt16, 6>{0, 2, 1, 0, 3, 2};
            for (UInt16 q : quad)
            {
                mIndices.push_back(static_cast<UInt16>(first + q));
            }
        }
    }

    Bool CreateBinary(Data&) const override { return false; }
    UInt32 GetNumberOfVertexBuffers() const override { return 1; }
    UInt32 GetNumberOfVertices(UInt32) const override { return static_cast<UInt32>(mVertices.size() / 6); }
    UInt32 GetNumberOfVertexAttributes(UInt32) const override { return mAttributes; }
    const UInt8* GetVertexData(UInt32) const override { return reinterpret_cast<const UInt8*>(mVertices.data()); }
    UInt32 GetVertexStride(UInt32) const override { return 24; }
    IEnums::AttributeItem GetVertexAttributeItem(UInt32, UInt32 i) const override
    {
        return i == 0 ? IEnums::AttributeItem::NORMAL : IEnums::AttributeItem::COORD;
    }
    IEnums::AttributeType GetVertexAttributeType(UInt32, UInt32) const override
    {
        return IEnums::AttributeType::FLOAT_VECTOR_3;
    }
    // The normal is listed first but lies behind the position, so the position is found by its item.
    UInt32 GetVertexAttributeOffset(UInt32, UInt32 i) const override { return i == 0 ? 12 : 0; }
    UInt32 GetNumberOfIndexBuffers() const override { return 1; }
    UInt32 GetNumberOfIndices(UInt32) const override { return static_cast<UInt32>(mIndices.size()); }
    const UInt8* GetIndexData(UInt32) const override { return reinterpret_cast<const UInt8*>(mIndices.data()); }
    IEnums::IndexType GetIndexType(UInt32) const override { return IEnums::IndexType::UINT16; }
    IEnums::PrimitiveType GetPrimitiveType(UInt32) const override { return IEnums::PrimitiveType::TRIANGLES; }

    ShadowVolumeSource Source() const
    {
        ShadowVolumeSource source;
        source.mPositions = reinterpret_cast<const UInt8*>(mVertices.data());
        source.mStride = 24;
        source.mNumberOfVertices = GetNumberOfVertices(0);
        source.mIndices = mIndices.data();
        source.mNumberOfIndices = GetNumberOfIndices(0);
        return source;
    }

    UInt32 mAttributes = 2;
    std::vector<Float> mVertices;
    std::vector<UInt16> mIndices;
};

using Point = std::array<Float, 3>;

Point At(const std::vector<Float>& positions, UInt32 v)
{
    return {positions[3 * v], positions[3 * v + 1], positions[3 * v + 2]};
}

// Every edge is crossed as often in one direction as in the other: the surface has no hole and no fold.
Bool IsClosed(const std::vector<UInt32>& indices)
{
    std::map<std::pair<UInt32, UInt32>, SInt32> uses;
    for (size_t t = 0; t + 2 < indices.size(); t += 3)
    {
        for (size_t k = 0; k < 3; ++k)
        {
            const UInt32 a = indices[t + k];
            const UInt32 b = indices[t + (k + 1) % 3];
            uses[{std::min(a, b), std::max(a, b)}] += a < b ? 1 : -1;
        }
    }
    for (const auto& [edge, net] : uses)
    {
        if (net != 0)
        {
            return false;
        }
    }
    return true;
}

// The enclosed volume by the divergence theorem: positive when the faces point outwards.
Double SignedVolume(const ShadowVolume& volume)
{
    const std::vector<UInt32>& indices = volume.GetIndices();
    Double sum = 0.0;
    for (size_t t = 0; t + 2 < indices.size(); t += 3)
    {
        const Point a = At(volume.GetPositions(), indices[t]);
        const Point b = At(volume.GetPositions(), indices[t + 1]);
        const Point c = At(volume.GetPositions(), indices[t + 2]);
        sum += a[0] * (Double(b[1]) * c[2] - Double(b[2]) * c[1]) - a[1] * (Double(b[0]) * c[2] - Double(b[2]) * c[0]) +
               a[2] * (Double(b[0]) * c[1] - Double(b[1]) * c[0]);
    }
    return sum / 6.0;
}

ShadowVolumeLight Directional(Float x, Float y, Float z)
{
    ShadowVolumeLight light;
    light.mDirectional = true;
    light.mVector[0] = x;
    light.mVector[1] = y;
    light.mVector[2] = z;
    return light;
}

TEST(ShadowVolumeTest, TheVolumeOfACubeClosesFacesOutwardsAndReachesAsFarAsTheExtrusion)
{
    const CubeMesh cube;
    constexpr Float kLength = 10.0f;
    const Double diagonal = std::sqrt(2.0);
    ShadowVolumeLight above;
    above.mDirectional = false;
    above.mVector[0] = 0.5f;
    above.mVector[1] = 3.0f;
    above.mVector[2] = 0.5f;
    struct Row
    {
        const char* what;
        ShadowVolumeLight light;
        F faces;
        Bool mirrored;
        UInt32 triangles;
        Double volume;
    };
    const Row rows[] = {
        {"sun straight down, the top as caps: 2 + 2 caps and 4 side quads", Directional(0, -1, 0), F::FRONT_ONLY, false,
         12, kLength},
        {"sun straight down, the bottom as caps: a volume just as large one unit lower", Directional(0, -1, 0),
         F::BACK_ONLY, false, 12, kLength},
        {"both: the top and the bottom each extruded, the edge-on sides left out", Directional(0, -1, 0),
         F::FRONT_AND_BACK, false, 24, 2 * kLength},
        {"slanted sun: top and one side lit, a silhouette of six edges; the cross-section is their projected area",
         Directional(1, -1, 0), F::FRONT_ONLY, false, 20, diagonal * kLength},
        {"a slanted sun of any length gives the same volume", Directional(5, -5, 0), F::FRONT_ONLY, false, 20,
         diagonal * kLength},
        {"a mirroring transform turns the faces over: the bottom is what faces the sun, the volume inside out",
         Directional(0, -1, 0), F::FRONT_ONLY, true, 12, -kLength},
        {"a point light above sees the top only", above, F::FRONT_ONLY, false, 12, 0.0},
        {"no faces to extrude", Directional(0, -1, 0), F::NONE, false, 0, 0.0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        ShadowVolume volume;
        ASSERT_TRUE(volume.Build(cube.Source(), row.light, row.faces, kLength, row.mirrored));
        EXPECT_EQ(volume.GetNumberOfTriangles(), row.triangles);
        EXPECT_TRUE(IsClosed(volume.GetIndices()));
        if (row.volume != 0.0)
        {
            EXPECT_NEAR(SignedVolume(volume), row.volume, 1e-3);
        }
        EXPECT_LE(volume.GetIndices().size(), ShadowVolume::GetMaxNumberOfIndices(cube.Source()));
        if (row.triangles != 0)
        {
            EXPECT_EQ(volume.GetNumberOfVertices(), 16u)
                << "the cube's 8 corners, matched by position, and their far copies";
        }
    }
}

TEST(ShadowVolumeTest, APointLightPushesEachVertexAwayFromIt)
{
    const CubeMesh cube;
    ShadowVolumeLight light;
    light.mDirectional = false;
    light.mVector[0] = 0.0f;
    light.mVector[1] = 2.0f;
    light.mVector[2] = 0.0f;
    ShadowVolume volume;
    ASSERT_TRUE(volume.Build(cube.Source(), light, F::FRONT_ONLY, 4.0f, false));
    EXPECT_TRUE(IsClosed(volume.GetIndices()));
    EXPECT_GT(SignedVolume(volume), 0.0);
    const UInt32 nearCount = volume.GetNumberOfVertices() / 2;
    for (UInt32 v = 0; v < nearCount; ++v)
    {
        const Point p = At(volume.GetPositions(), v);
        const Point q = At(volume.GetPositions(), v + nearCount);
        const Point away = {p[0] - light.mVector[0], p[1] - light.mVector[1], p[2] - light.mVector[2]};
        const Float length = std::sqrt(away[0] * away[0] + away[1] * away[1] + away[2] * away[2]);
        for (UInt32 k = 0; k < 3; ++k)
        {
            EXPECT_NEAR(q[k], p[k] + away[k] / length * 4.0f, 1e-5) << "vertex " << v << " component " << k;
        }
    }
}

TEST(ShadowVolumeTest, AnIndexBeyondTheVerticesGivesNoVolume)
{
    CubeMesh cube;
    cube.mIndices[7] = 24;
    ShadowVolume volume;
    EXPECT_FALSE(volume.Build(cube.Source(), Directional(0, -1, 0), F::FRONT_ONLY, 1.0f, false));
    EXPECT_EQ(volume.GetNumberOfTriangles(), 0u);
    EXPECT_EQ(volume.GetNumberOfVertices(), 0u);
}

class ResourceShadowGeometryTest : public RecordedGraphTest<>
{
protected:
    // The shadow geometry lit by a sun that shines straight down (the light's -z turned to -y), below a camera and
    // a material; the geometry is turned back, so that it sees the sun as its own -y.
    Bool Build(const std::vector<const Char*>& attributes)
    {
        return mScene.Build(Describe(
            "Container", {"id", "drawn"}, Describe("View", {"id", "view"}), Describe("FixedProgram", {"id", "program"}),
            Describe("Camera", {"id", "camera", "viewId", "view"},
                     Describe("Material", {"id", "material", "programId", "program"},
                              Describe("Transform", {"id", "sun_transform", "angleX", "-90d"},
                                       Describe("Light", {"id", "sun", "type", "DIRECTIONAL"},
                                                Describe("Transform", {"angleX", "90d"},
                                                         Describe("ResourceShadowGeometry",
                                                                  WithId("shadow", attributes)))))))));
    }
    Bool Start(const Resource::IMesh* mesh, std::vector<const Char*> attributes = {})
    {
        if (!Build(std::move(attributes)))
        {
            return false;
        }
        IGenericResourceTarget<Resource::IMesh>* target = Shadow()->GetMeshResourceTarget();
        target->SetNumberOfResources(1);
        target->SetResource(mesh, 0);
        return mScene.Attach();
    }
    ResourceShadowGeometry* Shadow() { return mScene.Get<ResourceShadowGeometry>("shadow"); }

    DescribedScene mScene{mEnvironment};
};

TEST_F(ResourceShadowGeometryTest, TheSettingsComeFromTheGraphDescriptionAndGoBackToTheirDefaults)
{
    ASSERT_TRUE(
        Build({"materialSlot", "1", "parametersSlot", "2", "lightUnit", "3", "enableViewCulling", "false",
               "facesToExtrude", "FRONT_ONLY", "generationMode", "FROM_GEOMETRY", "maxNumberOfLightStages", "10"}));
    ResourceShadowGeometry* shadow = Shadow();
    ASSERT_NE(shadow, nullptr) << "the class is registered and creatable";
    EXPECT_EQ(shadow->GetMaterialSlot(), 1);
    EXPECT_EQ(shadow->GetParametersSlot(), 2);
    EXPECT_EQ(shadow->GetLightUnit(), 3u);
    EXPECT_FALSE(shadow->IsViewCullingEnabled());
    EXPECT_EQ(shadow->GetFacesToExtrude(), F::FRONT_ONLY);
    EXPECT_EQ(shadow->GetGenerationMode(), IEnums::ShadowVolumeGenerationMode::FROM_GEOMETRY);
    EXPECT_EQ(shadow->GetMaxNumberOfLightStages(), 10u);
    EXPECT_FALSE(shadow->SetLightUnit(4)) << "there are four light units";
    EXPECT_EQ(shadow->GetLightUnit(), 3u);

    shadow->ResetToDefaults();
    EXPECT_EQ(shadow->GetMaterialSlot(), 0);
    EXPECT_EQ(shadow->GetLightUnit(), 0u);
    EXPECT_TRUE(shadow->IsViewCullingEnabled());
    EXPECT_EQ(shadow->GetFacesToExtrude(), F::BACK_ONLY);
    EXPECT_EQ(shadow->GetGenerationMode(), IEnums::ShadowVolumeGenerationMode::DEFAULT);
    EXPECT_EQ(shadow->GetMaxNumberOfLightStages(), 1u);
}

TEST_F(ResourceShadowGeometryTest, WithoutAMeshTheNodeDoesNotStart)
{
    ASSERT_TRUE(Build({}));
    EXPECT_FALSE(mScene.Attach());
    EXPECT_EQ(mScene.mInitResults, std::vector<std::string>{"Failed to init mesh resource target"})
        << "the mesh is required";
    EXPECT_FALSE(Shadow()->IsInitialized());
}

TEST_F(ResourceShadowGeometryTest, NorWithAMeshWithoutPositions)
{
    CubeMesh positionless;
    positionless.mAttributes = 1;
    EXPECT_FALSE(Start(&positionless)) << "a mesh with normals only has no shape to extrude";
    EXPECT_EQ(mScene.mInitResults, std::vector<std::string>{"No mesh with positions and indices to cast a shadow"});
}

TEST_F(ResourceShadowGeometryTest, TheNodeDrawsTheVolumeOfItsMeshForTheSunAndFollowsItsSettings)
{
    CubeMesh cube;
    ASSERT_TRUE(Start(&cube, {"facesToExtrude", "FRONT_ONLY", "generationMode", "FROM_GEOMETRY"}))
        << testing::PrintToString(mScene.mInitResults);
    ResourceShadowGeometry* shadow = Shadow();
    const Float extrusion = shadow->GetExtrusion();
    EXPECT_NEAR(extrusion, 20.0f * std::sqrt(3.0f), 1e-4) << "twenty times the cube's diagonal";
    const Math::Box<Float>& box = shadow->GetBoundingVolume()->GetLocalBox();
    EXPECT_NEAR(box.GetMinimum().y, -extrusion, 1e-4) << "the box reaches as far as the volume may";
    EXPECT_NEAR(box.GetMaximum().x, 1.0f + extrusion, 1e-4);

    ASSERT_TRUE(mEnvironment.RunFrame());
    ASSERT_EQ(mRenderer.mDraws.size(), 1u);
    auto* indices = mRenderer.Last<RecordedIndexBuffer>();
    auto* vertices = mRenderer.Last<RecordedVertexBuffer>();
    ASSERT_TRUE(indices != nullptr && vertices != nullptr);
    EXPECT_EQ(indices->GetIndexType(), IEnums::IndexType::UINT32);
    EXPECT_EQ(indices->GetNumberOfIndices(), 36u) << "the top, its copy and four sides";
    EXPECT_EQ(vertices->GetNumberOfVertices(), 16u);
    EXPECT_NEAR(SignedVolume(shadow->GetShadowVolume()), extrusion, 1e-2) << "the top pushed straight down";

    // Both caps: the bottom is extruded as well, and the buffers take the larger volume.
    ASSERT_TRUE(shadow->SetFacesToExtrude(F::FRONT_AND_BACK));
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(indices->GetNumberOfIndices(), 72u);

    // A volume from the collider, which this node does not have, or none at all: nothing is drawn.
    mRenderer.mDraws.clear();
    ASSERT_TRUE(shadow->SetGenerationMode(IEnums::ShadowVolumeGenerationMode::NONE));
    ASSERT_TRUE(mEnvironment.RunFrame());
    ASSERT_TRUE(shadow->SetGenerationMode(IEnums::ShadowVolumeGenerationMode::FROM_COLLIDER));
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_TRUE(mRenderer.mDraws.empty());

    // A light unit without a light casts no shadow.
    ASSERT_TRUE(shadow->SetGenerationMode(IEnums::ShadowVolumeGenerationMode::DEFAULT));
    ASSERT_TRUE(shadow->SetLightUnit(1));
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_TRUE(mRenderer.mDraws.empty());
    ASSERT_TRUE(shadow->SetLightUnit(0));
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(mRenderer.mDraws.size(), 1u) << "the default generation mode makes the volume from the mesh";
}
} // namespace
} // namespace Vesk::Graph
