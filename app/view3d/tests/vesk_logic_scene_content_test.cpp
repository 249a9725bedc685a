// The host logic's scene content besides the items, on the standard scene as the build writes it: the records of
// the 2D scene objects with their flat geometry, the lamp lights with the multi-light, the static model instances
// and the terrain grids.
#include "app/view3d/item_interface.h"
#include "app/view3d/tests/running_logic.h"
#include "engine/graph/generic_geometry.h"
#include "engine/graph/i_reference.h"
#include "engine/graph/light.h"
#include "engine/graph/multi_light.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/imaging/i_video_surface.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_bitmap.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_rectangle.h"
#include "platform/kesmv/picture_files.h"
#include "testing/captured_output.h"
#include "testing/scoped_environment.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
using RunningLogicTest::RunningLogicWithList;
using Vector = Vesk::Math::Vector<float>;

// A rectangle that lies on the terrain as a road surface does.
class TerrainRectangle : public CMvRectangle
{
public:
    using CMvRectangle::CMvRectangle;
    bool ShouldRenderAs3DTerrain() const override { return true; }
};

// A 24-bit (or 32-bit) BMP of the size, all pixels of one colour (blue, green, red in the file).
void WriteBmp(const std::string& path, Vesk::UInt32 width, Vesk::UInt32 height, int bits, Vesk::UInt8 blue,
              Vesk::UInt8 green, Vesk::UInt8 red)
{
    const Vesk::UInt32 bytesPerPixel = static_cast<Vesk::UInt32>(bits) / 8;
    const Vesk::UInt32 row = (width * bytesPerPixel + 3) / 4 * 4;
    const Vesk::UInt32 size = 54 + row * height;
    std::vector<Vesk::UInt8> file(size, 0);
    auto put32 = [&file](size_t at, Vesk::UInt32 value)
    {
        for (int i = 0; i < 4; ++i)
        {
            file[at + i] = static_cast<Vesk::UInt8>(value >> (8 * i));
        }
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    file[26] = 1;
    file[28] = static_cast<Vesk::UInt8>(bits);
    for (Vesk::UInt32 y = 0; y < height; ++y)
    {
        for (Vesk::UInt32 x = 0; x < width; ++x)
        {
            Vesk::UInt8* p = &file[54 + y * row + x * bytesPerPixel];
            p[0] = blue;
            p[1] = green;
            p[2] = red;
        }
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), size);
}

// A picture of the size, its left half red and its right half blue, as a PNG or JPEG file (by the name's extension).
void WriteHalves(const std::string& path, int width, int height)
{
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(picture);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_rectangle(cr, width / 2.0, 0, width / 2.0, height);
    cairo_fill(cr);
    cairo_destroy(cr);
    EXPECT_TRUE(MvWritePictureFile(picture, path.c_str()));
    cairo_surface_destroy(picture);
}

class SceneContentTest : public RunningLogicWithList
{
protected:
    bool OpenWithDocument(Vesk::UInt32 width = 64, Vesk::UInt32 height = 48)
    {
        if (!Open(width, height))
        {
            return false;
        }
        Logic()->SetDocumentData(nullptr, &mData);
        return true;
    }

    VeskLogic::MvObjectItem* RecordOf(CMvObject* object)
    {
        VeskLogic::MvObjectItem** record = Logic()->mvObjectItems.FindValue(object);
        return record != nullptr ? *record : nullptr;
    }

    static Vesk::Graph::GenericGeometry* Geometry(Vesk::Graph::INode* node)
    {
        return dynamic_cast<Vesk::Graph::GenericGeometry*>(node);
    }

    static bool IsShown(Vesk::Graph::IFixedParameters* parameters)
    {
        auto* traversable = dynamic_cast<Vesk::Graph::ITraversable*>(parameters->GetNodeInterface());
        return traversable->IsActive() && traversable->IsVisible();
    }

    // The camera above the document's origin, looking straight down, north (document y) up in the picture.
    void LookDownFrom(float height) { PlaceCameras(-1.5707964f, height, 0.0f); }
};

TEST_F(SceneContentTest, ANewObjectGetsItsSkeletonAndIsBuiltInTheSameTick)
{
    ASSERT_TRUE(OpenWithDocument());
    auto* picture = AddObject(new CMvBitmap(&mData, "picture"));
    auto* line = AddObject(new CMvPoly(&mData, "line"));
    Frames(1);
    EXPECT_TRUE(mData.mMvObjekteNeu.empty());
    EXPECT_TRUE(mData.mMvObjekteGeaendert.empty()) << "the update took the new objects in";
    EXPECT_FALSE(Logic()->mvObjectsChanged);

    VeskLogic::MvObjectItem* pictureRecord = RecordOf(picture);
    ASSERT_NE(pictureRecord, nullptr);
    EXPECT_NE(pictureRecord->texture, nullptr);
    EXPECT_NE(pictureRecord->textureState, nullptr);
    EXPECT_EQ(pictureRecord->rootNode->GetNumberOfChildren(), 4u) << "texture, its state, the two parameters";
    EXPECT_EQ(pictureRecord->roadTransform, nullptr);
    EXPECT_EQ(pictureRecord->textureState->GetSlot(), 32);
    EXPECT_EQ(Geometry(pictureRecord->outlineGeometry)->GetPrimitiveType(),
              Vesk::IEnums::PrimitiveType::TRIANGLE_STRIP);
    VeskLogic::MvObjectItem* lineRecord = RecordOf(line);
    ASSERT_NE(lineRecord, nullptr);
    EXPECT_EQ(lineRecord->texture, nullptr);
    EXPECT_EQ(lineRecord->rootNode->GetNumberOfChildren(), 2u);
    EXPECT_EQ(Find("/mvobject_instance_container")->GetNumberOfChildren(), 2u);
    // The draw order follows the document list.
    EXPECT_EQ(pictureRecord->drawOrder, 0);
    EXPECT_EQ(lineRecord->drawOrder, 1);
    EXPECT_EQ(dynamic_cast<Vesk::Graph::ITransform*>(lineRecord->outlineGeometry)->GetDepthOrder(), 3);

    mData.mMvObjekteGeloescht.insert(picture);
    Frames(1);
    EXPECT_EQ(RecordOf(picture), nullptr);
    EXPECT_EQ(Find("/mvobject_instance_container")->GetNumberOfChildren(), 1u);
    EXPECT_TRUE(mData.mMvObjekteGeloescht.empty());
}

TEST_F(SceneContentTest, AnnouncementsOutOfTurnAreReportedAndTheSetsEmptied)
{
    ASSERT_TRUE(OpenWithDocument());
    auto* area = AddObject(new CMvRectangle(&mData, "area"));
    Frames(1);
    // Announced again as new, and another one both new and deleted in the same tick.
    auto* late = AddObject(new CMvRectangle(&mData, "late"));
    mData.mMvObjekteNeu.insert(area);
    mData.mMvObjekteGeloescht.insert(late);
    const std::string printed = TestSupport::PrintedToStderr([this] { Frames(1); });
    EXPECT_NE(printed.find("not created"), std::string::npos) << printed;
    EXPECT_NE(printed.find("already created"), std::string::npos) << printed;
    EXPECT_NE(RecordOf(late), nullptr) << "the delete step runs first, then the record is made";
    EXPECT_TRUE(mData.mMvObjekteNeu.empty());
    EXPECT_TRUE(mData.mMvObjekteGeloescht.empty());

    // Without document data nothing is touched.
    Logic()->SetDocumentData(nullptr, nullptr);
    auto* unseen = AddObject(new CMvRectangle(&mData, "unseen"));
    Frames(1);
    EXPECT_EQ(RecordOf(unseen), nullptr);
    EXPECT_EQ(mData.mMvObjekteNeu.size(), 1u);
    EXPECT_FALSE(Logic()->mvObjectsChanged);
}

TEST_F(SceneContentTest, AreasAreFilledAndOutlinedByTheirPaintAttributes)
{
    ASSERT_TRUE(OpenWithDocument());
    // A closed triangle with a hatch of style 3, and an open line of three points.
    auto* triangle = AddObject(new CMvPoly(&mData, "triangle"));
    triangle->StartSegment({0, 0});
    triangle->AppendPoint({400, 0});
    triangle->AppendPoint({0, 300});
    triangle->ClosePoly(nullptr, 0);
    triangle->GetPaintAttr().SetBrushStyle(CMvPaintAttr::BrushHatched, 3);
    triangle->GetPaintAttr().SetBgRGBColor(0x0000FF);
    triangle->GetPaintAttr().SetAlpha(true, 40);
    auto* line = AddObject(new CMvPoly(&mData, "line"));
    line->StartSegment({0, 0});
    line->AppendPoint({100, 0});
    line->AppendPoint({100, 100});
    line->GetPaintAttr().SetPenStyle(CMvPaintAttr::PenDash);
    auto* hollow = AddObject(new CMvRectangle(&mData, "hollow"));
    hollow->GetPaintAttr().SetPenStyle(CMvPaintAttr::PenNull);
    Frames(1);

    VeskLogic::MvObjectItem* record = RecordOf(triangle);
    Vesk::Graph::GenericGeometry* fill = Geometry(record->fillGeometry);
    EXPECT_EQ(fill->GetTextureSlot(0), 18);
    EXPECT_EQ(fill->GetNumberOfVertices(), 3u);
    EXPECT_EQ(fill->GetNumberOfIndices(), 3u);
    // Diagonal texture coordinates of the point (400, 0), the engine point (400, 0, 0).
    const auto* v = static_cast<const float*>(fill->GetVertexData());
    EXPECT_NEAR(v[8 + 6], 400 * 0.05f / std::sqrt(2.0f), 1e-4);
    EXPECT_NEAR(v[8 + 7], -400 * 0.05f / std::sqrt(2.0f), 1e-4);
    EXPECT_EQ(Geometry(record->outlineGeometry)->GetNumberOfVertices(), 16u) << "4 x 3 + 4 for a closed contour";
    EXPECT_NEAR(record->fillParameters->GetColor(Vesk::IEnums::LightingComponent::DIFFUSE).alpha, 0.6f, 1e-6);
    EXPECT_EQ(record->fillParameters->GetColor(Vesk::IEnums::LightingComponent::DIFFUSE).red, 1.0f);
    EXPECT_TRUE(IsShown(record->fillParameters));

    VeskLogic::MvObjectItem* lineRecord = RecordOf(line);
    EXPECT_EQ(Geometry(lineRecord->outlineGeometry)->GetNumberOfVertices(), 10u) << "4 x 2 + 2 for an open line";
    EXPECT_EQ(Geometry(lineRecord->outlineGeometry)->GetTextureSlot(0), 1);
    EXPECT_FALSE(IsShown(lineRecord->fillParameters)) << "an open line has no area";
    EXPECT_TRUE(IsShown(lineRecord->outlineParameters));

    VeskLogic::MvObjectItem* hollowRecord = RecordOf(hollow);
    EXPECT_FALSE(IsShown(hollowRecord->fillParameters));
    EXPECT_FALSE(IsShown(hollowRecord->outlineParameters));
}

TEST(SceneContentTriangulation, EarsAreClippedFromConvexAndConcaveContours)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<float, float>> contour; // x and z
        double area;
    };
    const Case cases[] = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100},
        {"the same square the other way round", {{0, 10}, {10, 10}, {10, 0}, {0, 0}}, 100},
        {"L shape", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, 300},
        {"triangle", {{0, 0}, {5, 0}, {0, 5}}, 12.5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Vesk::Array<Vector> points;
        Vesk::Array<Vesk::UInt32> contour;
        for (const auto& [x, z] : c.contour)
        {
            contour.Add(static_cast<Vesk::UInt32>(points.GetCount()));
            points.Add(Vector(x, 0.0f, z, 1.0f));
        }
        Vesk::Array<Vesk::UInt32> triangles;
        VeskLogic::TriangulatePolygon(points, contour, triangles);
        ASSERT_EQ(triangles.GetCount(), 3 * (contour.GetCount() - 2));
        double area = 0;
        for (Vesk::SInt32 t = 0; t < triangles.GetCount(); t += 3)
        {
            const Vector& a = points[triangles[t]];
            const Vector& b = points[triangles[t + 1]];
            const Vector& d = points[triangles[t + 2]];
            area += std::fabs((b.x - a.x) * (d.z - a.z) - (d.x - a.x) * (b.z - a.z)) / 2.0;
        }
        EXPECT_NEAR(area, c.area, 1e-6) << "the triangles cover the contour once";
    }
}

TEST_F(SceneContentTest, ARoadSurfaceFollowsTheTerrainOnAGridOfItsOwn)
{
    ASSERT_TRUE(OpenWithDocument());
    auto* road = AddObject(new TerrainRectangle(&mData, "road"));
    road->SetRect(0, 1000, 1000, 0);
    Frames(1);
    VeskLogic::MvObjectItem* record = RecordOf(road);
    ASSERT_NE(record->roadGeometry, nullptr);
    EXPECT_EQ(Find("/terrain_instance_container")->GetNumberOfChildren(), 1u);
    EXPECT_FALSE(dynamic_cast<Vesk::Graph::ITraversable*>(record->roadGeometry)->IsVisible()) << "no terrain";

    // A slope falling 1 m over 10 m along x.
    mData.mGesMesh.AddTriangle({-10000, -10000, 1000}, {10000, -10000, -1000}, {10000, 10000, -1000});
    mData.mGesMesh.AddTriangle({-10000, -10000, 1000}, {10000, 10000, -1000}, {-10000, 10000, 1000});
    mData.mMvObjekteGeaendert.insert(road);
    Frames(1);
    Vesk::Graph::GenericGeometry* mesh = Geometry(record->roadGeometry);
    EXPECT_TRUE(dynamic_cast<Vesk::Graph::ITraversable*>(record->roadGeometry)->IsVisible());
    EXPECT_EQ(mesh->GetNumberOfVertices(), 40401u) << "spacing 5: 200 x 200 cells";
    EXPECT_EQ(mesh->GetNumberOfIndices(), 240000u);
    EXPECT_NEAR(record->lowestRoadPoint, -100.0f, 1e-3) << "the lowest corner at x = 1000";
    EXPECT_NEAR(
        Find("/plane_ground")->GetBoundingVolume() != nullptr
            ? dynamic_cast<Vesk::Graph::ITransform*>(Logic()->groundPlane.GetNode()->GetNodeInterface())->GetPositionY()
            : 0.0f,
        -100.0f, 1e-3)
        << "the ground plane sinks below the road";
    // The normal leans towards the fall (+x): normalize(0.1, 0, 1) inside; at the border the point stands in for
    // its missing neighbour, which halves the slope.
    const auto* v = static_cast<const float*>(mesh->GetVertexData());
    EXPECT_NEAR(v[6 + 3], 0.1f / std::sqrt(1.01f), 1e-4);
    EXPECT_NEAR(v[6 + 5], 1.0f / std::sqrt(1.01f), 1e-4);
    EXPECT_NEAR(v[3], 0.05f / std::sqrt(1.0025f), 1e-4);
}

TEST_F(SceneContentTest, LampsJoinTheSunInOneMultiLight)
{
    ASSERT_TRUE(OpenWithDocument());
    auto multi = [this] { return dynamic_cast<Vesk::Graph::MultiLight*>(Logic()->multiLight); };
    ASSERT_NE(multi(), nullptr);
    EXPECT_EQ(multi()->GetLightNodeTarget()->GetNumberOfNodes(), 1u) << "no lamps: the sun alone";
    EXPECT_EQ(Find("/multilight_container")->GetNumberOfChildren(), 2u) << "the multi-light and its state";

    LightData* lamp = Create3DLight("lamp", 0);
    LightData* turned = Create3DLight("turned", 0);
    lamp->range = 5;
    lamp->yaw = 270;
    turned->yaw = -90;
    turned->spot = 1;
    turned->spotCutoff = 30;
    Frames(1);
    ASSERT_EQ(multi()->GetLightNodeTarget()->GetNumberOfNodes(), 3u);
    EXPECT_EQ(multi()->GetLightNodeTarget()->GetNode(0), Logic()->sunLight.GetNode());
    EXPECT_EQ(Find("/light_container")->GetNumberOfChildren(), 2u);
    VeskLogic::LightRecord* record = *Logic()->lights.FindValue(lamp);
    auto* light = dynamic_cast<Vesk::Graph::Light*>(record->nodes[VeskLogic::LightRecord::kLightNode]);
    EXPECT_EQ(light->GetAttenuation().x, 5.0f);
    EXPECT_EQ(light->GetAttenuation().w, 50.0f);
    EXPECT_EQ(light->GetType(), Vesk::IEnums::LightType::POINT);
    VeskLogic::LightRecord* turnedRecord = *Logic()->lights.FindValue(turned);
    auto* spot = dynamic_cast<Vesk::Graph::Light*>(turnedRecord->nodes[VeskLogic::LightRecord::kLightNode]);
    EXPECT_EQ(spot->GetType(), Vesk::IEnums::LightType::SPOT);
    EXPECT_NEAR(spot->GetSpotCutoffAngle(), 0.5235988f, 1e-6);
    // Yaw 270 and -90 both come to Ry(0).
    for (VeskLogic::LightRecord* r : {record, turnedRecord})
    {
        auto* direction = dynamic_cast<Vesk::Graph::ITransform*>(r->nodes[VeskLogic::LightRecord::kDirectionNode]);
        for (int i = 0; i < 4; ++i)
        {
            for (int k = 0; k < 4; ++k)
            {
                EXPECT_NEAR(direction->GetTransform().Get(i, k), i == k ? 1.0f : 0.0f, 1e-6);
            }
        }
    }
    EXPECT_EQ(dynamic_cast<Vesk::Graph::IReference*>(record->nodes[VeskLogic::LightRecord::kBulbNode])
                  ->GetNodeTarget()
                  ->GetNode(0),
              Find("/sphere"));

    // Deleting a key that is no light still rebuilds the multi-light; deleting a lamp drops it from the list.
    Logic()->DeleteLight(reinterpret_cast<const LightData*>(this));
    EXPECT_TRUE(Logic()->lightsChanged);
    Delete3DLight(turned);
    Frames(1);
    EXPECT_NE(multi(), nullptr);
    EXPECT_EQ(multi()->GetLightNodeTarget()->GetNumberOfNodes(), 2u);
    EXPECT_EQ(Find("/light_container")->GetNumberOfChildren(), 1u);
}

TEST_F(SceneContentTest, EveryLoadedModelGetsOneStaticInstance)
{
    CopyStandardModel("PKW");
    ASSERT_TRUE(OpenWithDocument());
    ItemData* first = Create3DItem("PKW.mdl", 3, nullptr);
    ItemData* second = Create3DItem("PKW.mdl", 3, nullptr);
    ASSERT_NE(first, nullptr);
    Frames(1);
    EXPECT_EQ(Find("/entity_static_container")->GetNumberOfChildren(), 1u);
    Delete3DItem(first);
    Delete3DItem(second);
    Frames(1);
    EXPECT_EQ(Find("/entity_static_container")->GetNumberOfChildren(), 0u) << "it goes with its model";
}

TEST_F(SceneContentTest, ATerrainGridTakesA24BitBmpAsItsPicture)
{
    ASSERT_TRUE(OpenWithDocument());
    WriteBmp(mScene.Path("terrain.bmp"), 100, 60, 24, 10, 20, 200);
    WriteBmp(mScene.Path("deep.bmp"), 100, 60, 32, 10, 20, 200);
    TerrainData* grid = Logic()->CreateTerrainInstance(mScene.Path("terrain.bmp").c_str(), 0, 0, 0, 1, 1, 400, 200);
    TerrainData* deep = Logic()->CreateTerrainInstance(mScene.Path("deep.bmp").c_str(), 0, 0, 0, 2, 3, 400, 200);
    // Rows of 5 pixels take 15 bytes, padded to 16 in the file.
    WriteBmp(mScene.Path("narrow.bmp"), 5, 4, 24, 10, 20, 200);
    TerrainData* narrow = Logic()->CreateTerrainInstance(mScene.Path("narrow.bmp").c_str(), 0, 0, 0, 1, 1, 400, 200);
    EXPECT_EQ(grid->vertexCount, 4u);
    EXPECT_EQ(deep->vertexCount, 12u);
    EXPECT_EQ(grid->vertexStride, 32u);
    auto* geometry = Geometry((*Logic()->terrainInstances.FindValue(grid))->geometry);
    const auto* indices = static_cast<const Vesk::UInt32*>(geometry->GetIndexData());
    EXPECT_EQ(std::vector<Vesk::UInt32>(indices, indices + 6), (std::vector<Vesk::UInt32>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(grid->vertices[8], 200.0f) << "vertex 1 at x + width / 2";
    Frames(1);
    VeskLogic::TerrainInstance* record = *Logic()->terrainInstances.FindValue(grid);
    ASSERT_NE(record->textureStream, nullptr);
    EXPECT_EQ(record->textureStream->GetMipSizeX(0), 64u);
    EXPECT_EQ(record->textureStream->GetMipSizeY(0), 32u);
    EXPECT_EQ(record->textureStream->GetNumberOfMipLevels(), 7u) << "down to 1 x 1";
    EXPECT_EQ((*Logic()->terrainInstances.FindValue(deep))->textureStream, nullptr) << "32-bit pictures are not used";
    const Vesk::IVideoStream* narrowStream = (*Logic()->terrainInstances.FindValue(narrow))->textureStream;
    ASSERT_NE(narrowStream, nullptr);
    const Vesk::IVideoSurface* level = narrowStream->GetSurface(0, 0);
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->GetSizeX(), 4u);
    ASSERT_EQ(level->GetSizeY(), 4u);
    const auto* pixels = static_cast<const Vesk::UInt8*>(level->GetPixels().GetData());
    for (Vesk::UInt32 y = 0; y < 4; ++y)
    {
        for (Vesk::UInt32 x = 0; x < 4; ++x)
        {
            const Vesk::UInt8* p = pixels + y * level->GetBytesPerRow() + x * 4;
            EXPECT_EQ((std::array<int, 3>{p[0], p[1], p[2]}), (std::array<int, 3>{200, 20, 10}))
                << "red, green, blue of pixel " << x << ", " << y << ": every row keeps the picture's colour";
        }
    }
    EXPECT_EQ(Find("/terrain_instance_container")->GetNumberOfChildren(), 3u);

    Logic()->DeleteTerrain(grid);
    Logic()->DeleteTerrain(deep);
    Logic()->DeleteTerrain(narrow);
    Frames(1);
    EXPECT_EQ(Find("/terrain_instance_container")->GetNumberOfChildren(), 0u);
}

// The copies of pictures go to a picture folder of the test's own.
class PictureContentTest : public SceneContentTest
{
protected:
    void PrepareTest() override
    {
        SceneContentTest::PrepareTest();
        std::filesystem::create_directories(mScene.Path("run"));
        mRuntime = std::make_unique<TestSupport::ScopedEnvironment>("XDG_RUNTIME_DIR", mScene.Path("run"));
        mFolder = GetJpgTempDirectory();
        ASSERT_FALSE(mFolder.IsEmpty());
    }

    // Announces the picture as changed and lets the logic rebuild it.
    void Rebuild(CMvBitmap* picture)
    {
        mData.mMvObjekteGeaendert.insert(picture);
        Frames(1);
    }

    std::unique_ptr<TestSupport::ScopedEnvironment> mRuntime;
    CString mFolder;
};

TEST_F(PictureContentTest, TurnsCutsAndMirrorsShapeThePicturesQuad)
{
    ASSERT_TRUE(OpenWithDocument());
    WriteHalves(mScene.Path("halves.png"), 64, 32);
    auto* picture = AddObject(new CMvBitmap(&mData, "picture"));
    ASSERT_TRUE(picture->Open(mScene.Path("halves.png").c_str()));
    picture->SetRect(MvRect::Make(-320, 160, 320, -160));
    struct Corner
    {
        double x, y; // document
        float u, v;
    };
    struct Row
    {
        const char* what;
        std::array<double, 4> crop; // left, top, right, bottom
        double scaleX, scaleY;
        std::array<Corner, 4> corners; // left-bottom, right-bottom, left-top, right-top of the picture's own frame
    };
    const Row rows[] = {
        {"whole", {0, 0, 0, 0}, 1, 1, {{{-320, -160, 0, 1}, {320, -160, 1, 1}, {-320, 160, 0, 0}, {320, 160, 1, 0}}}},
        {"a quarter cut at the left, half at the bottom",
         {25, 0, 0, 50},
         1,
         1,
         {{{-160, 0, 0.25f, 0.5f}, {320, 0, 1, 0.5f}, {-160, 160, 0.25f, 0}, {320, 160, 1, 0}}}},
        {"mirrored across x: the quarter seen at the left is the picture's right",
         {25, 0, 0, 50},
         -1,
         1,
         {{{320, 0, 0, 0.5f}, {-160, 0, 0.75f, 0.5f}, {320, 160, 0, 0}, {-160, 160, 0.75f, 0}}}},
        {"mirrored across y: the half seen at the bottom is the picture's top",
         {0, 0, 0, 50},
         1,
         -1,
         {{{-320, 160, 0, 1}, {320, 160, 1, 1}, {-320, 0, 0, 0.5f}, {320, 0, 1, 0.5f}}}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        picture->SetCrop(row.crop[0], row.crop[1], row.crop[2], row.crop[3]);
        picture->SetScale(row.scaleX, row.scaleY);
        Rebuild(picture);
        VeskLogic::MvObjectItem* record = RecordOf(picture);
        EXPECT_TRUE(IsShown(record->fillParameters));
        EXPECT_EQ(std::string(record->imageFile.Begin()), mScene.Path("halves.png"));
        EXPECT_EQ(record->imageWidth, 64u);
        Vesk::Graph::GenericGeometry* fill = Geometry(record->fillGeometry);
        EXPECT_EQ(fill->GetTextureSlot(0), 32);
        const auto* v = static_cast<const float*>(fill->GetVertexData());
        for (size_t k = 0; k < 4; ++k)
        {
            SCOPED_TRACE(k);
            const float* vertex = v + 8 * k;
            EXPECT_NEAR(vertex[0], row.corners[k].x, 1e-3);
            EXPECT_NEAR(vertex[2], -row.corners[k].y, 1e-3);
            EXPECT_NEAR(vertex[6], row.corners[k].u, 1e-6);
            EXPECT_NEAR(vertex[7], row.corners[k].v, 1e-6);
        }
    }
    // Every texture so far is the file itself: cuts and mirrors are drawn by the quad.
    picture->SetScale(1, 1);
    picture->SetCrop(50, 0, 50, 0);
    Rebuild(picture);
    EXPECT_FALSE(IsShown(RecordOf(picture)->fillParameters)) << "cuts that meet leave no quad";

    // A quarter turn: the texture is the picture turned, copied into the picture folder, on the turned rectangle.
    picture->SetCrop(0, 0, 0, 0);
    picture->SetQuarterTurns(1);
    Rebuild(picture);
    VeskLogic::MvObjectItem* record = RecordOf(picture);
    const std::string file = record->imageFile.Begin();
    EXPECT_EQ(file, std::string(MvPictureCopyName(mFolder, picture->GetFileName(), "_3D90", "png").GetString()));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(record->imageWidth, 32u);
    EXPECT_EQ(record->imageHeight, 64u);
    EXPECT_TRUE(IsShown(record->fillParameters));
    const auto* v = static_cast<const float*>(Geometry(record->fillGeometry)->GetVertexData());
    EXPECT_NEAR(v[0], -160, 1e-3) << "the rectangle turned about its middle";
    EXPECT_NEAR(v[2], 320, 1e-3);
    // Until the picture changes again its turned copy is kept and not written anew.
    std::filesystem::remove(file);
    Rebuild(picture);
    EXPECT_EQ(std::string(RecordOf(picture)->imageFile.Begin()), file);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PictureContentTest, ABmpPictureIsReadFromAJpegCopyMadeOnce)
{
    ASSERT_TRUE(OpenWithDocument());
    WriteBmp(mScene.Path("site.bmp"), 100, 60, 24, 10, 20, 200);
    auto* picture = AddObject(new CMvBitmap(&mData, "site"));
    ASSERT_TRUE(picture->Open(mScene.Path("site.bmp").c_str()));
    Frames(1);
    VeskLogic::MvObjectItem* record = RecordOf(picture);
    const std::string jpg = MvPictureCopyName(mFolder, picture->GetFileName(), "", "jpg").GetString();
    EXPECT_EQ(std::string(record->imageFile.Begin()), jpg);
    EXPECT_EQ(std::filesystem::path(jpg).parent_path().string(), std::string(mFolder.GetString()));
    EXPECT_EQ(record->imageWidth, 100u);
    ASSERT_NE(record->textureStream, nullptr);
    EXPECT_TRUE(IsShown(record->fillParameters));

    // From then on the copy is read as it is: a copy of another size shows.
    WriteHalves(jpg, 16, 8);
    ASSERT_TRUE(picture->Open(picture->GetFileName()));
    Rebuild(picture);
    EXPECT_EQ(RecordOf(picture)->imageWidth, 16u);
}

TEST_F(PictureContentTest, AVeryWidePictureIsReadFromAReducedCopyMadeOnce)
{
    ASSERT_TRUE(OpenWithDocument());
    WriteHalves(mScene.Path("panorama.png"), 8200, 100);
    auto* picture = AddObject(new CMvBitmap(&mData, "panorama"));
    ASSERT_TRUE(picture->Open(mScene.Path("panorama.png").c_str()));
    Frames(1);
    VeskLogic::MvObjectItem* record = RecordOf(picture);
    const std::string reduced = MvDecimatedCopyName(mFolder, picture->GetFileName()).GetString();
    EXPECT_NE(reduced.find("_Decimated.png"), std::string::npos);
    EXPECT_EQ(std::string(record->imageFile.Begin()), reduced);
    EXPECT_EQ(record->imageWidth, 8192u);
    EXPECT_EQ(record->imageHeight, 100u);
    ASSERT_NE(record->textureStream, nullptr);
    EXPECT_EQ(record->textureStream->GetMipSizeX(0), 8192u);
    EXPECT_EQ(record->textureStream->GetNumberOfMipLevels(), 14u);

    WriteHalves(reduced, 64, 4);
    ASSERT_TRUE(picture->Open(picture->GetFileName()));
    Rebuild(picture);
    EXPECT_EQ(RecordOf(picture)->imageWidth, 64u) << "the copy that exists is used";
}
} // namespace
