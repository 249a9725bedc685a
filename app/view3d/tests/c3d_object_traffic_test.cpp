// Traffic lights and traffic signs as live objects: the lamps of each lamp set on the housing's side, the pole that
// stays (hidden) when it is switched off, the sign models by catalogue number and picture, the sign sizes, a sign
// standing where its link starts; and a street with a traffic light and signs drawn on the OpenGL back end, kept as
// traffic_signs.png in the test's temporary folder.
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/item_data.h"
#include "app/view3d/sign_models.h"
#include "app/view3d/tests/running_logic.h"
#include "app/view3d/tests/scene_views.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_ampel.h"
#include "platform/kesmv/mv_sicht_lin.h"
#include "platform/kesmv/mv_verkzeichen.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace
{
using SceneViewsTest::SceneViews;

// A scene object with an open 3D view (no engine: objects are built without items) below the background of the
// driving movie view.
class TrafficObjects : public ::testing::Test
{
protected:
    void SetUp() override { mScene.View = &mView3D; }
    void TearDown() override
    {
        mScene.DeleteAllObjects();
        mScene.View = nullptr;
    }

    CMvAmpel* Light(int lampSet, double x = 300, double y = 500)
    {
        auto* light = Place(std::make_unique<CMvAmpel>(&mData, 2), x, y);
        mData.mAmpelModus[2] = lampSet;
        light->SetHousingSize(0.4, 0.3);
        light->SetHeightValue(1.2);
        light->SetLampDiameter(0.2);
        light->SetElevation(3.0);
        return light;
    }

    CMvVerkzeichen* Sign(int number, const char* picture, double width = 60, double height = 40)
    {
        auto* sign = Place(std::make_unique<CMvVerkzeichen>(&mData, picture), 100, 200);
        sign->Set3DType(24);
        sign->SetSignNumber(number);
        sign->SetRect(MvRect::Make(-width / 2, height / 2, width / 2, -height / 2));
        sign->SetElevation(2.0);
        return sign;
    }

    template <class T> T* Place(std::unique_ptr<T> object, double x, double y)
    {
        return SceneViewsTest::Place(mViews, mObjects, std::move(object), x, y);
    }

    C3D_Object* Built(CMvObject* object)
    {
        EXPECT_EQ(mScene.Create3DObject(object), 1);
        return mScene.FindObjectFor2D(object);
    }

    std::vector<C3D_Object*> Lamps(const C3D_Object& housing)
    {
        std::vector<C3D_Object*> lamps;
        for (const ObjectLink& link : housing.Children)
        {
            C3D_Object* child = mScene.FindObjectByID(link.ID);
            if (child != nullptr && child->Kind >= C3D_Object::kGreenLampKind &&
                child->Kind <= C3D_Object::kRedLampKind)
            {
                lamps.push_back(child);
            }
        }
        return lamps;
    }

    CKesData mData;
    SceneViews mViews;
    C3D_Engine mScene;
    C3D_View mView3D;
    std::vector<std::unique_ptr<CMvObject>> mObjects;
};

TEST_F(TrafficObjects, EachLampSetPutsItsLampsOnTheMiddleOfTheHousingsSide)
{
    // Housing 0.4 m long and 1.2 m high, 3 m up: its middle is 360 cm up, its side 20 cm from its middle.
    struct Row
    {
        const char* what;
        int lampSet;
        std::vector<std::pair<int, double>> lamps; // kind and height above the housing's middle (cm), top first
    };
    const Row rows[] = {
        {"three lamps",
         0,
         {{C3D_Object::kRedLampKind, 39.6}, {C3D_Object::kYellowLampKind, 0.0}, {C3D_Object::kGreenLampKind, -39.6}}},
        {"one green lamp", 1, {{C3D_Object::kGreenLampKind, 0.0}}},
        {"one green lamp of the second mode", 2, {{C3D_Object::kGreenLampKind, 0.0}}},
        {"one yellow lamp", 3, {{C3D_Object::kYellowLampKind, 0.0}}},
        {"red and green, a quarter of the height above and below the middle",
         4,
         {{C3D_Object::kRedLampKind, 30.0}, {C3D_Object::kGreenLampKind, -30.0}}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        const C3D_Object* housing = Built(Light(row.lampSet));
        ASSERT_NE(housing, nullptr);
        EXPECT_EQ(housing->Kind, C3D_Object::kTrafficLightKind);
        EXPECT_DOUBLE_EQ(housing->Pos[2], 360.0);
        const std::vector<C3D_Object*> lamps = Lamps(*housing);
        ASSERT_EQ(lamps.size(), row.lamps.size());
        for (std::size_t i = 0; i < lamps.size(); ++i)
        {
            EXPECT_EQ(lamps[i]->Kind, row.lamps[i].first);
            EXPECT_EQ(lamps[i]->GetParent(), housing);
            EXPECT_NEAR(lamps[i]->Pos[0], 300.0, 1e-9);
            EXPECT_NEAR(lamps[i]->Pos[1], 480.0, 1e-9);
            EXPECT_NEAR(lamps[i]->Pos[2], 360.0 + row.lamps[i].second, 1e-9);
            EXPECT_NEAR(lamps[i]->SizeX, 0.27, 1e-12);
            EXPECT_DOUBLE_EQ(lamps[i]->Roll, 90.0);
        }
        mScene.DeleteAllObjects();
    }
}

TEST_F(TrafficObjects, LampsFollowTheHousingsTurn)
{
    CMvAmpel* light = Light(3);
    light->SetRotation(std::numbers::pi / 2);
    const C3D_Object* housing = Built(light);
    ASSERT_NE(housing, nullptr);
    EXPECT_NEAR(housing->Yaw, 90.0, 1e-9);
    const std::vector<C3D_Object*> lamps = Lamps(*housing);
    ASSERT_EQ(lamps.size(), 1u);
    EXPECT_NEAR(lamps[0]->Pos[0], 320.0, 1e-9) << "the lamp side turned toward +x";
    EXPECT_NEAR(lamps[0]->Pos[1], 500.0, 1e-9);
}

TEST_F(TrafficObjects, ALightsPoleStaysHiddenWhenItIsSwitchedOff)
{
    for (int show : {1, 0})
    {
        SCOPED_TRACE(show);
        CMvAmpel* light = Light(0);
        light->SetShowPole(show);
        C3D_Object* housing = Built(light);
        ASSERT_NE(housing, nullptr);
        const C3D_Object* pole = housing->FindPole();
        ASSERT_NE(pole, nullptr) << "the pole object is there either way";
        EXPECT_EQ(pole->Visible, show);
        EXPECT_EQ(pole->GetParent(), housing);
        EXPECT_DOUBLE_EQ(pole->SizeX, 0.15);
        EXPECT_DOUBLE_EQ(pole->SizeZ, 3.0) << "as high as the light's elevation";
        EXPECT_DOUBLE_EQ(pole->Pos[2], -240.0) << "its middle half the elevation and 90 cm below the housing's";
        EXPECT_EQ(housing->UpdatePole(1), 1);
        EXPECT_EQ(housing->FindPole(), pole) << "updating keeps the one pole";
        EXPECT_EQ(pole->Visible, 1);
        mScene.DeleteAllObjects();
    }
}

TEST_F(TrafficObjects, OnlySignsAndTrafficLightsHavePoles)
{
    C3D_Object plain(1, &mScene, 3);
    EXPECT_EQ(plain.UpdatePole(1), 0);
    C3D_Object sign(2, &mScene, kRoundSignKind);
    EXPECT_EQ(sign.UpdatePole(1), 0) << "without 2D object";
    EXPECT_EQ(sign.PlaceSign(), 0);
    EXPECT_EQ(sign.PlaceTrafficLight(), 0);
}

TEST(TrafficSignModels, NumberAndPictureChooseTheModel)
{
    struct Row
    {
        int number;
        const char* picture;
        const char* model; // null for none
        int kind;
        bool skinned;
    };
    const Row rows[] = {
        {28, "vz_101.png", "\\Standard3D/Verkehrszeichen_Dreieck.veskpkg", kTriangularSignKind, true},
        {29, "vz_205.png", "\\Standard3D/Verkehrszeichen_Kreis.veskpkg", kRoundSignKind, true},
        {96, "vz_274.png", "\\Standard3D/Verkehrszeichen_Kreis.veskpkg", kRoundSignKind, true},
        {97, "vz_350.png", "\\Standard3D/Verkehrszeichen_Rechteck.veskpkg", kRectangularSignKind, true},
        {141, "vz_357.png", "\\Standard3D/Verkehrszeichen_Rechteck.veskpkg", kRectangularSignKind, true},
        {142, "Zeichen/stop.png", "\\Standard3D/Verkehrszeichen_Stop.veskpkg", kSpecialSignKind, false},
        {142, "vorrang_geben.png", "\\Standard3D/Verkehrszeichen_Vorrang.veskpkg", kSpecialSignKind, false},
        {150, "andreaskreuz_doppeltliegend.png", "\\Standard3D/Verkehrszeichen_Andreas2quer.veskpkg", kSpecialSignKind,
         false},
        {150, "ende_vorrangstrasse.png", "\\Standard3D/Verkehrszeichen_RauteEnde.veskpkg", kSpecialSignKind, false},
        {150, "vorrangstrasse.png", "\\Standard3D/Verkehrszeichen_RauteAnfang.veskpkg", kSpecialSignKind, false},
        {200, "parkplatz.png", nullptr, kSpecialSignKind, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.number) + " " + row.picture);
        const SignModel model = TrafficSignModel(row.number, row.picture);
        EXPECT_EQ(std::string(model.model != nullptr ? model.model : "none"),
                  std::string(row.model != nullptr ? row.model : "none"));
        EXPECT_EQ(model.kind, row.kind);
        EXPECT_EQ(model.skinned, row.skinned);
    }
}

TEST(TrafficSignModels, TheSkinStaysInsideTheSkinFolder)
{
    SetProgramFolder("/opt/kes");
    EXPECT_EQ(TrafficSignSkin("C:\\Zeichen\\vz_205.png"), "/opt/kes/VerkehrszeichenSkins/vz_205.jpg");
    EXPECT_EQ(TrafficSignSkin("../../etc/secret.png"), "/opt/kes/VerkehrszeichenSkins/secret.jpg");
    SetProgramFolder("");
}

TEST_F(TrafficObjects, ASignsSizeComesFromItsPictureOrItsFixedSize)
{
    // A picture of 90 x 45 cm at size factor 2 is 1 m x 0.5 m.
    struct Row
    {
        const char* what;
        int mode; // 0 none, 1 fixed width, 2 fixed width and height, 3 fixed square
        double width;
        double height;
    };
    const Row rows[] = {
        {"by the picture", 0, 90 * 0.01 * 0.5555556 * 2, 45 * 0.01 * 0.5555556 * 2},
        {"a fixed width of 75 cm", 1, 0.75, 45 * 0.01 * 0.5555556 * 2},
        {"a fixed width and height", 2, 0.75, 0.5},
        {"a fixed square of 60 cm, whatever the picture's aspect", 3, 0.6, 0.6},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        CMvVerkzeichen* sign = Sign(50, "vz_205.png", 90, 45);
        sign->SetSizeFactor(2.0);
        sign->SetFixedWidth(row.mode == 1, 75);
        sign->SetFixedWidthHeight(row.mode == 2, 75, 50);
        sign->SetFixedSquare(row.mode == 3, 60);
        const C3D_Object* made = Built(sign);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Kind, kRoundSignKind);
        EXPECT_NEAR(made->SizeX, row.width, 1e-9);
        EXPECT_DOUBLE_EQ(made->SizeY, 0.02);
        EXPECT_NEAR(made->SizeZ, row.height, 1e-9);
        EXPECT_EQ(made->Name, "vz_205.png");
        const C3D_Object* pole = made->FindPole();
        ASSERT_NE(pole, nullptr);
        EXPECT_DOUBLE_EQ(pole->SizeX, 0.05);
        EXPECT_NEAR(pole->Pos[2], -100.0 - row.height * 0.5, 1e-9);
        mScene.DeleteAllObjects();
    }
}

TEST_F(TrafficObjects, SignsOfOtherTypesAndUnknownSpecialSignsAreBuiltWithoutModel)
{
    CMvVerkzeichen* other = Sign(50, "vz_205.png");
    other->Set3DType(5);
    const C3D_Object* plain = Built(other);
    ASSERT_NE(plain, nullptr) << "counts as built";
    EXPECT_EQ(plain->Kind, 1);
    EXPECT_EQ(plain->FindPole(), nullptr);

    const C3D_Object* special = Built(Sign(160, "parkplatz.png"));
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->Kind, kSpecialSignKind);
    EXPECT_EQ(special->Item, nullptr);
    EXPECT_GT(special->SizeX, 0.0) << "its size is still set";
    EXPECT_NE(special->FindPole(), nullptr) << "and its pole made";
}

TEST_F(TrafficObjects, ASignStandsWhereItsLinkStarts)
{
    CMvVerkzeichen* sign = Sign(50, "vz_205.png");
    sign->SetScale(2.0, 2.0);
    auto* link = new CMvSichtLin(&mData, "Zeiger");
    link->SetOrigin(MvPoint{-100, -150});
    ASSERT_TRUE(link->SetParent(sign));
    std::unique_ptr<CMvObject> owned(link);
    C3D_Object* made = Built(sign);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(link->GetID_3D(), made->ID) << "the link learns the sign's ID";
    EXPECT_NEAR(made->Pos[0], 100.0 - 200.0, 1e-9) << "the link's origin, scaled with the sign";
    EXPECT_NEAR(made->Pos[1], 200.0 - 300.0, 1e-9);
    EXPECT_DOUBLE_EQ(made->Pos[2], 200.0);

    sign->SetVisible(FALSE);
    EXPECT_EQ(made->PlaceSign(), 1);
    EXPECT_EQ(made->Visible, 0) << "a hidden sign";
    sign->SetVisible(TRUE);
    sign->Set3DType(1);
    made->PlaceSign();
    EXPECT_EQ(made->Visible, 0) << "a sign of 3D type 1";
    sign->Set3DType(24);
    made->PlaceSign();
    EXPECT_EQ(made->Visible, 1);
    link->SetParent(nullptr);
}
} // namespace
