// A street corner with a traffic light showing red and two signs on their poles, built by the scene object from the
// 2D objects and drawn on the OpenGL back end, kept as traffic_signs.png in the test's temporary folder; the same
// street at night with two street lamps and the road, kept as night_street.png.
#include "app/view3d/c3d_licht.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/sign_models.h"
#include "app/view3d/tests/running_logic.h"
#include "app/view3d/tests/scene_views.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/baum.h"
#include "platform/kesmv/mv_ampel.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_rectangle.h"
#include "platform/kesmv/mv_verkzeichen.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

namespace
{
using RunningLogicTest::RunningLogic;
using SceneViewsTest::SceneViews;

class TrafficRenderTest : public RunningLogic
{
protected:
    void PrepareTest() override
    {
        CopyStandardScene();
        for (const char* model : {"cube", "zylinder", "Verkehrszeichen_Kreis", "Verkehrszeichen_Stop"})
        {
            CopyStandardModel(model);
        }
    }

    void TearDown() override
    {
        mEngine3D.DeleteAllObjects();
        mEngine3D.View = nullptr;
        RunningLogic::TearDown();
    }

    template <class T> T* Place(std::unique_ptr<T> object, double x, double y)
    {
        return SceneViewsTest::Place(mViews, mObjects, std::move(object), x, y);
    }

    // Light A with three lamps, showing red all the time, 8 m north of the origin, between a round sign on its left
    // and a stop sign on its right.
    CMvAmpel* Street()
    {
        mData.mAmpelModus[0] = 0;
        for (int phase = 0; phase < CKesData::kAmpelPhasen; ++phase)
        {
            mData.mAmpelDauer[0][phase] = phase == CMvAmpel::Rot ? 10 : 0;
        }
        auto* light = Place(std::make_unique<CMvAmpel>(&mData, 0), 0, 800);
        light->SetHousingSize(0.4, 0.4);
        light->SetHeightValue(1.8);
        light->SetLampDiameter(0.25);
        light->SetElevation(2.5);
        light->GetPaintAttr().SetBgRGBColor(0x202020);
        Sign(50, "vz_205.png", -200);
        Sign(200, "stop.png", 200);
        return light;
    }

    // The cameras 2 m south of the origin and 2 m up, looking north and a little up.
    void LookNorthFromTheSouth() { PlaceCameras(0.1f, 200.0f, 200.0f); }

    CMvVerkzeichen* Sign(int number, const char* picture, double x)
    {
        auto* sign = Place(std::make_unique<CMvVerkzeichen>(&mData, picture), x, 800);
        sign->Set3DType(24);
        sign->SetSignNumber(number);
        sign->SetRect(MvRect::Make(-40, 40, 40, -40));
        sign->SetFixedSquare(1, 70);
        sign->SetElevation(2.0);
        return sign;
    }

    CKesData mData;
    SceneViews mViews;
    C3D_View mView3D;
    std::vector<std::unique_ptr<CMvObject>> mObjects;
};

TEST_F(TrafficRenderTest, ATrafficLightAndSignsStandOnTheirPoles)
{
    ASSERT_TRUE(Open(320, 200));
    Logic()->SetDocumentData(nullptr, &mData);
    mEngine3D.View = &mView3D;
    LookNorthFromTheSouth();
    Logic()->SetSunPosition(-55, 55, 50);

    CMvAmpel* light = Street();
    ASSERT_EQ(light->GetLamps(), CMvAmpel::LampRot);
    for (const std::unique_ptr<CMvObject>& object : mObjects)
    {
        EXPECT_EQ(mEngine3D.Create3DObject(object.get()), 1);
    }
    Frames(3);
    ASSERT_TRUE(mHost->CaptureFrame());
    HostTest::WriteCaptureToPng(*mHost, "traffic_signs.png");

    const C3D_Object* housing = mEngine3D.FindObjectFor2D(light);
    ASSERT_NE(housing, nullptr);
    int lamps = 0;
    for (const ObjectLink& link : housing->Children)
    {
        const C3D_Object* lamp = mEngine3D.FindObjectByID(link.ID);
        if (lamp == nullptr || lamp->Kind == C3D_Object::kPoleKind)
        {
            continue;
        }
        ++lamps;
        ASSERT_NE(lamp->Item, nullptr);
        const bool red = lamp->Kind == C3D_Object::kRedLampKind;
        EXPECT_EQ(lamp->Item->flags, red ? 0 : ItemData::kHidden)
            << "only the lamp the light shows; kind " << lamp->Kind;
        if (red)
        {
            EXPECT_EQ(lamp->Item->emissive, (std::array<double, 3>{0, 0, 255})) << "glows red (blue value first)";
        }
    }
    EXPECT_EQ(lamps, 3);
    // The lit red lamp at the top of the dark housing, the yellow and green ones dark, the pole below; the round
    // sign's red ring and white face to the left, the stop sign's red face and white band to the right.
    HostTest::ExpectCapturePixels(*mHost, {
                                              {"red lamp, lit", 160, 72, 255, 21, 16},
                                              {"yellow lamp, dark", 160, 88, 39, 34, 29},
                                              {"green lamp, dark", 160, 103, 39, 34, 29},
                                              {"pole of the light", 160, 145, 122, 117, 112},
                                              {"ring of the round sign", 98, 127, 117, 7, 7},
                                              {"face of the round sign", 103, 127, 140, 140, 140},
                                              {"stop sign", 205, 127, 117, 7, 7},
                                              {"band of the stop sign", 220, 127, 140, 140, 140},
                                              {"ground", 40, 180, 92, 103, 79},
                                              {"sky", 40, 20, 114, 158, 215},
                                          });
}

// At night, under the stars and a sun at a twentieth of its colours: the road (a grey area on the ground), the red
// lamp of the traffic light glowing, the signs barely seen, and two street lamps (5 m poles) whose bulbs shine. The
// lamps' light reaches the logic's multi-light beside the sun.
TEST_F(TrafficRenderTest, AtNightTheStreetLampsShineAndTheTrafficLightGlowsRed)
{
    std::filesystem::create_directories(mScene.Path("extra.veskres"));
    mScene.WritePackageFiles("Laterne",
                             "<Package id=\"Laterne\">\n  <Resource id=\"GraphInstance\" fileName=\"model.xml\" "
                             "type=\"GRAPH\"/>\n</Package>",
                             {{"model.xml", "<Graph><Namespace id=\"Model\"><Transform id=\"pole\" posY=\"250\">"
                                            "<CubeGeometry scaleFactorX=\"12\" scaleFactorY=\"500\" "
                                            "scaleFactorZ=\"12\"/></Transform></Namespace></Graph>"}});
    std::filesystem::rename(mScene.Path("Standard3D/Laterne.veskpkg"), mScene.Path("extra.veskres/Laterne.veskpkg"));
    ASSERT_TRUE(Open(320, 200));
    CMvList roads(1);
    mData.mListen[0] = &roads;
    Logic()->SetDocumentData(nullptr, &mData);
    mEngine3D.View = &mView3D;
    LookNorthFromTheSouth();
    Logic()->SetSkyVisible(false);
    Logic()->SetNightSkyVisible(true);
    Logic()->SetSunPosition(-90, 30, 2.5);

    auto* road = new CMvRectangle(&mData, "road");
    road->SetRect(-300, 3000, 300, -200);
    road->GetPaintAttr().SetBrushStyle(CMvPaintAttr::BrushSolid);
    road->GetPaintAttr().SetBgRGBColor(0x808080);
    road->GetPaintAttr().SetPenStyle(CMvPaintAttr::PenNull);
    roads.Add(road);
    mData.mMvObjekteNeu.insert(road);
    Street();
    std::vector<CBaum*> lamps;
    for (double x : {-450.0, 450.0})
    {
        auto lamp = std::make_unique<CBaum>(2, &mData, "Laterne", "");
        lamp->GetPath().MoveTo(-20, -20);
        lamp->GetPath().LineTo(20, 20);
        lamp->SetHeightValue(5);
        lamp->Set3DType(12);
        lamp->SetLightOn(true);
        CBaum::LampLight values;
        values.range = 12;
        lamp->SetLampLight(values);
        lamps.push_back(Place(std::move(lamp), x, 1200));
    }
    for (const std::unique_ptr<CMvObject>& object : mObjects)
    {
        EXPECT_EQ(mEngine3D.Create3DObject(object.get()), 1);
    }
    Frames(3);
    ASSERT_TRUE(mHost->CaptureFrame());
    HostTest::WriteCaptureToPng(*mHost, "night_street.png");
    EXPECT_EQ(Logic()->multiLight->GetLightNodeTarget()->GetNumberOfNodes(), 3u) << "the sun and both lamps";
    // The bulbs at the tops of the poles and the red lamp shine; the housing, the signs, the road and the ground lie
    // in the dark (the items draw with the one light the fixed programs take, which is the sun), under the stars.
    HostTest::ExpectCapturePixels(*mHost, {
                                              {"left lamp's bulb", 74, 81, 255, 255, 255},
                                              {"right lamp's bulb", 245, 81, 255, 255, 255},
                                              {"red lamp, lit", 160, 72, 255, 4, 3},
                                              {"pole of the traffic light", 160, 140, 13, 12, 11},
                                              {"round sign in the dark", 106, 127, 1, 1, 1},
                                              {"road before the cameras", 160, 190, 3, 4, 3},
                                              {"night sky", 40, 20, 14, 17, 36},
                                          });
    EXPECT_NE(Logic()->mvObjectItems.FindValue(road), nullptr) << "the road lies on the ground";
    for (CBaum* lamp : lamps)
    {
        const C3D_Object* object = mEngine3D.FindObjectFor2D(lamp);
        ASSERT_NE(object, nullptr);
        const auto* light = dynamic_cast<const C3D_Licht*>(object->FindChild42());
        ASSERT_NE(light, nullptr);
        ASSERT_NE(light->LightHandle, nullptr);
    }
    mData.mListen[0] = nullptr;
    roads.Remove(road);
    mData.mMvObjekteGeloescht.insert(road);
    Frames(1);
    delete road;
}

TEST_F(TrafficRenderTest, OnTerrainTheLampsAndThePoleRiseWithTheHousingAndHideWithIt)
{
    ASSERT_TRUE(Open());
    Logic()->SetDocumentData(nullptr, &mData);
    mEngine3D.View = &mView3D;
    // The ground 1 m up.
    mData.mGesMesh.AddTriangle({-5000, -5000, 100}, {5000, -5000, 100}, {5000, 5000, 100});
    mData.mGesMesh.AddTriangle({-5000, -5000, 100}, {5000, 5000, 100}, {-5000, 5000, 100});
    mData.mAmpelModus[1] = 4;
    auto* light = Place(std::make_unique<CMvAmpel>(&mData, 1), 100, 200);
    light->SetHousingSize(0.5, 0.4);
    light->SetHeightValue(1.2);
    light->SetElevation(2.0);
    ASSERT_EQ(mEngine3D.Create3DObject(light), 1);
    C3D_Object* housing = mEngine3D.FindObjectFor2D(light);
    ASSERT_NE(housing, nullptr);
    ASSERT_NE(housing->Item, nullptr);
    EXPECT_DOUBLE_EQ(housing->Item->z, 100.0 + 260.0) << "the housing's middle 2.6 m above the ground";
    std::vector<C3D_Object*> lamps;
    for (const ObjectLink& link : housing->Children)
    {
        C3D_Object* child = mEngine3D.FindObjectByID(link.ID);
        ASSERT_NE(child, nullptr);
        ASSERT_NE(child->Item, nullptr);
        if (child->Kind != C3D_Object::kPoleKind)
        {
            lamps.push_back(child);
        }
    }
    ASSERT_EQ(lamps.size(), 2u) << "lamp set 4: red and green";
    EXPECT_EQ(lamps[0]->Kind, C3D_Object::kRedLampKind);
    EXPECT_DOUBLE_EQ(lamps[0]->Item->z, 100.0 + 260.0 + 30.0);
    EXPECT_DOUBLE_EQ(lamps[1]->Item->z, 100.0 + 260.0 - 30.0);
    EXPECT_DOUBLE_EQ(lamps[1]->Item->y, 200.0 - 25.0) << "on the middle of the housing's side";
    EXPECT_NEAR(lamps[0]->Item->scaleX, lamps[0]->Scale[0] * housing->Scale[0], 1e-12)
        << "a lamp's item takes the housing's scale on its own";
    EXPECT_DOUBLE_EQ(lamps[0]->Item->roll, 90.0);
    const C3D_Object* pole = housing->FindPole();
    ASSERT_NE(pole, nullptr);
    EXPECT_DOUBLE_EQ(pole->Item->z, 100.0 + 260.0 - 100.0 - 90.0)
        << "the pole's middle half the elevation and 90 cm below the housing's, on the ground";

    light->SetVisible(FALSE);
    EXPECT_EQ(housing->PlaceTrafficLight(), 1);
    EXPECT_EQ(housing->Item->flags & ItemData::kHidden, ItemData::kHidden);
    for (const C3D_Object* lamp : lamps)
    {
        EXPECT_EQ(lamp->Item->flags & ItemData::kHidden, ItemData::kHidden) << "kind " << lamp->Kind;
    }
    EXPECT_EQ(pole->Item->flags & ItemData::kHidden, ItemData::kHidden);
}
} // namespace
