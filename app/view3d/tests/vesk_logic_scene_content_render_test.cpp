// The host logic's scene content drawn on the OpenGL back end into the standard scene: the flat geometry of the 2D
// scene objects seen from above (a picture on the ground, a filled area, an outline and a road surface on a slope),
// kept as scene_objects.png, and a car at night beside a street lamp, kept as night_lamps.png,
// in the test's temporary folder.
#include "app/view3d/item_interface.h"
#include "app/view3d/tests/running_logic.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/video_surface.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_bitmap.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_rectangle.h"
#include "testing/scoped_environment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
using RunningLogicTest::RunningLogicWithList;

class RoadRectangle : public CMvRectangle
{
public:
    using CMvRectangle::CMvRectangle;
    bool ShouldRenderAs3DTerrain() const override { return true; }
};

// A picture of two halves: red on the left, blue on the right; with a green strip over the top quarter when asked.
void WriteHalvesPng(const std::string& path, bool greenTop = false)
{
    Vesk::Util::VideoSurface picture(Vesk::IEnums::PixelFormat::R8_G8_B8, 64, 32);
    Vesk::UInt8* rows = picture.GetMutablePixels().GetData();
    for (Vesk::UInt32 y = 0; y < 32; ++y)
    {
        for (Vesk::UInt32 x = 0; x < 64; ++x)
        {
            Vesk::UInt8* p = rows + static_cast<size_t>(y) * picture.GetBytesPerRow() + x * 3;
            const bool green = greenTop && y < 8;
            p[0] = green ? 20 : x < 32 ? 230 : 20;
            p[1] = green ? 230 : 20;
            p[2] = green ? 20 : x < 32 ? 20 : 230;
        }
    }
    ASSERT_TRUE(
        Vesk::Util::WritePngImageToFile(Vesk::String(path.c_str()), &picture, Vesk::IEnums::CompressionType::DEFAULT));
}

using SceneContentRenderTest = RunningLogicWithList;

TEST_F(SceneContentRenderTest, PicturesAreasOutlinesAndRoadsLieOnTheGround)
{
    ASSERT_TRUE(Open(320, 240));
    Logic()->SetDocumentData(nullptr, &mData);
    // From 25 m south of the document origin and 25 m up, looking north and down at 45 degrees.
    PlaceCameras(-0.7853982f, 2500.0f, 2500.0f);
    Logic()->SetSunPosition(-55, 55, 50);

    WriteHalvesPng(mScene.Path("halves.png"));
    auto* picture = AddObject(new CMvBitmap(&mData, "picture"));
    ASSERT_TRUE(picture->Open(mScene.Path("halves.png").c_str()));
    picture->SetRect(MvRect::Make(-1200, 1000, -400, 600));
    auto* area = AddObject(new CMvRectangle(&mData, "area"));
    area->SetRect(200, 1000, 1200, 400);
    area->GetPaintAttr().SetBrushStyle(CMvPaintAttr::BrushSolid);
    area->GetPaintAttr().SetBgRGBColor(0x00FFFF); // yellow
    area->GetPaintAttr().SetFgRGBColor(0x000000);
    area->GetPaintAttr().SetPenWidth(20);
    auto* line = AddObject(new CMvPoly(&mData, "line"));
    line->StartSegment({-1200, -200});
    line->AppendPoint({-400, -200});
    line->AppendPoint({-400, -1000});
    line->GetPaintAttr().SetFgRGBColor(0xFF0000); // blue
    line->GetPaintAttr().SetPenWidth(40);
    auto* road = AddObject(new RoadRectangle(&mData, "road"));
    road->SetRect(200, -300, 1200, -1000);
    road->GetPaintAttr().SetPenStyle(CMvPaintAttr::PenNull);
    mData.mGesMesh.AddTriangle({-5000, -5000, 100}, {5000, -5000, 100}, {5000, 5000, 100});
    mData.mGesMesh.AddTriangle({-5000, -5000, 100}, {5000, 5000, 100}, {-5000, 5000, 100});
    Frames(3);
    ASSERT_TRUE(mHost->CaptureFrame());
    HostTest::WriteCaptureToPng(*mHost, "scene_objects.png");
    // The picture's two halves in the north-west, the yellow area in the north-east, the blue line in the
    // south-west, the road surface (white, a metre up on the terrain) in the south-east, and the ground.
    HostTest::ExpectCapturePixels(*mHost, {
                                              {"red half of the picture", 95, 80, 222, 45, 37},
                                              {"blue half of the picture", 120, 80, 44, 45, 220},
                                              {"area", 205, 85, 222, 225, 111},
                                              {"line", 125, 160, 177, 148, 220},
                                              {"road surface", 225, 160, 255, 255, 255},
                                              {"ground", 30, 200, 92, 103, 79},
                                          });
}

// The picture as the 2D view shows it, seen from straight above with north up: two halves turned a quarter clockwise
// (red in the north, blue in the south), the picture's green top strip turned to the east and mirrored to the west,
// and the north quarter as seen cut away.
TEST_F(SceneContentRenderTest, ATurnedCutAndMirroredPictureLiesOnTheGroundAsSeenIn2D)
{
    std::filesystem::create_directories(mScene.Path("run"));
    TestSupport::ScopedEnvironment runtime("XDG_RUNTIME_DIR", mScene.Path("run"));
    ASSERT_TRUE(Open(200, 200));
    Logic()->SetDocumentData(nullptr, &mData);
    PlaceCameras(-1.5707964f, 1300.0f, 0.0f);
    Logic()->SetSunPosition(-90, 90, 50);

    WriteHalvesPng(mScene.Path("halves.png"), true);
    auto* picture = AddObject(new CMvBitmap(&mData, "picture"));
    ASSERT_TRUE(picture->Open(mScene.Path("halves.png").c_str()));
    picture->SetQuarterTurns(1);
    picture->SetRect(MvRect::Make(-400, 400, 400, -400));
    picture->SetScale(-1, 1);
    picture->SetCrop(0, 25, 0, 0);
    Frames(3);
    ASSERT_TRUE(mHost->CaptureFrame());
    HostTest::WriteCaptureToPng(*mHost, "picture_turned.png");
    HostTest::ExpectCapturePixels(*mHost, {
                                              {"the green strip, mirrored to the west", 60, 120, 53, 228, 44},
                                              {"red in the north", 100, 80, 225, 53, 44},
                                              {"red in the north-east", 140, 80, 225, 53, 44},
                                              {"blue in the south", 100, 140, 53, 53, 222},
                                              {"blue in the south-east: no strip", 140, 140, 53, 53, 222},
                                              {"the north quarter is cut", 100, 50, 107, 120, 92},
                                              {"ground beside the picture", 20, 100, 107, 120, 92},
                                          });
}

TEST_F(SceneContentRenderTest, ALampsBulbShinesInANightScene)
{
    CopyStandardModel("PKW");
    ASSERT_TRUE(Open(320, 200));
    Logic()->SetDocumentData(nullptr, &mData);
    PlaceCameras(-0.1f, 250.0f, 400.0f);
    Logic()->SetSkyVisible(false);
    Logic()->SetNightSkyVisible(true);
    Logic()->SetSunPosition(-55, 55, 5); // a tenth of the sun's colours

    ItemData* car = Create3DItem("PKW.mdl", 3, nullptr);
    ASSERT_NE(car, nullptr);
    car->y = 1000;
    // A street lamp 3.5 m up, to the right of the car; its bulb shines unlit in the dark.
    LightData* lamp = Create3DLight("lamp", 0);
    lamp->x = 400;
    lamp->y = 1000;
    lamp->z = 350;
    lamp->range = 1;
    lamp->bulbScale = 0.5; // a street lamp's
    Frames(3);
    ASSERT_TRUE(mHost->CaptureFrame());
    HostTest::WriteCaptureToPng(*mHost, "night_lamps.png");
    EXPECT_EQ(Logic()->multiLight->GetLightNodeTarget()->GetNumberOfNodes(), 2u) << "the sun and the lamp";
    HostTest::ExpectCapturePixels(*mHost, {
                                              {"lamp bulb", 238, 53, 255, 255, 255},
                                              {"ground at night", 160, 180, 10, 10, 10},
                                          });
}
} // namespace
