// The vehicles in the 3D view: the scene's build makes the items of the movie's shown vehicles from their data, a
// pose handed over places them, hiding and deleting keep the slots for the next creation, and the slots go with
// the engine when the view closes.
#include "app/view3d/tests/view_program.h"
#include "platform/kesmv/mv_fzg.h"

#include <cmath>
#include <numbers>
#include <string>

namespace
{
using ViewTest::ViewProgram;

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

class C3dViewVehiclesTest : public ViewProgram
{
protected:
    // A document whose movie shows vehicle 0 (a car of the default data) and has no object for vehicle 1.
    void OpenWithCar()
    {
        Open(
            [](CKesData& data)
            {
                auto* car = new CMvFzg();
                car->SetObjId(1000);
                data.mListen[0]->Add(car);
                data.UPa(0).mMovie = 1;
                data.UPa(1).mMovie = 1;
            });
    }
};

TEST_F(C3dViewVehiclesTest, TheSceneShowsTheMoviesVehicleWithItsBodyAndWheelsFittedToItsData)
{
    OpenWithCar();
    ItemData* body = mScene.BodyItems[0];
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->flags & ItemData::kHidden, 0);
    EXPECT_EQ(mScene.VehicleItemsBuilt[0], 1);
    const CKfzDaten& kfz = Data().KfzDat(0);
    EXPECT_NEAR(body->scaleX * (body->boundsMax[0] - body->boundsMin[0]), kfz.mLaenge * 100.0, 1e-6)
        << "the model is as long as the car";
    EXPECT_NEAR(body->scaleZ * (body->boundsMax[2] - body->boundsMin[2]),
                (kfz.mHoehe - (kfz.mRadRadiusVorn + kfz.mRadRadiusHinten) * 0.25) * 100.0, 1e-6)
        << "a plain model stands above its wheels";
    for (size_t k = 0; k < 10; ++k)
    {
        EXPECT_EQ(mScene.WheelItems[k] != nullptr, k < 4) << "a car has four wheels; wheel " << k;
    }
    ItemData* wheel = mScene.WheelItems[0];
    ASSERT_NE(wheel, nullptr);
    EXPECT_NEAR(wheel->scaleX * (wheel->boundsMax[0] - wheel->boundsMin[0]), kfz.mRadRadiusVorn * 200.0, 1e-6);
    EXPECT_EQ(mScene.BodyItems[1], nullptr) << "no object of vehicle 1 in the movie: not shown";
    EXPECT_EQ(mScene.VehicleItemsBuilt[1], 0);
}

TEST_F(C3dViewVehiclesTest, APoseHandedOverPlacesTheBodyAndTheWheels)
{
    OpenWithCar();
    VehicleTimePose pose;
    pose.position = {500, 200, 55};
    pose.angles = {0, 0, 90 * kRadiansPerDegree};
    for (size_t k = 0; k < 4; ++k)
    {
        pose.wheels[k] = {500.0 + (k % 2 == 0 ? 75.0 : -75.0), 200.0 + (k < 2 ? 135.0 : -135.0), 0};
    }
    pose.rolling[0] = -30 * kRadiansPerDegree;
    UpdateVehicleAtTime(&Data(), 0, 1.0, pose);
    mView->UpdateVehiclePositions();
    const ItemData& body = *mScene.BodyItems[0];
    EXPECT_NEAR(body.yaw, 90.0, 1e-9);
    EXPECT_LT(std::hypot(body.x - 500.0, body.y - 200.0), 50.0)
        << "the body's middle on the pose, give or take the fit";
    const ItemData& wheel = *mScene.WheelItems[0];
    EXPECT_NEAR(wheel.pitch, 330.0, 1e-9) << "a rolling angle of -30 degrees is shown as 330";
    EXPECT_LT(std::hypot(wheel.x - 575.0, wheel.y - 335.0), 50.0) << "the wheel on its place";
    EXPECT_GT(wheel.z, 0.0) << "the wheel stands on the ground";
}

TEST_F(C3dViewVehiclesTest, HiddenAndDeletedItemsKeepTheirSlotsForTheNextCreation)
{
    OpenWithCar();
    ItemData* body = mScene.BodyItems[0];
    ItemData* wheel = mScene.WheelItems[1];
    ASSERT_NE(wheel, nullptr);
    const Vesk::SInt32 wheelFlags = wheel->flags;
    mView->HideVehicleWheelItems(0);
    EXPECT_EQ(mScene.WheelItems[1], wheel);
    EXPECT_NE(wheel->flags & ItemData::kHidden, 0);
    EXPECT_FALSE(body->modelWheelsVisible);
    mView->CreateWheelItem(0, 1);
    EXPECT_EQ(mScene.WheelItems[1], wheel) << "created again, the wheel keeps its item";
    EXPECT_EQ(wheel->flags, wheelFlags) << "and gets its flag word back";

    mView->DeleteVehicleItems(0);
    EXPECT_EQ(mScene.BodyItems[0], body);
    EXPECT_EQ(body->flags, ItemData::kHidden);
    EXPECT_EQ(mScene.VehicleItemsBuilt[0], 0);
    mView->CreateVehicleItem(0);
    EXPECT_EQ(mScene.BodyItems[0], body);
    EXPECT_EQ(body->flags & ItemData::kHidden, 0);
    EXPECT_EQ(mScene.VehicleItemsBuilt[0], 1);
}

TEST_F(C3dViewVehiclesTest, AnImportedModelIsShownFromThePackageOfTheSameName)
{
    OpenWithCar();
    Data().KfzDat(0).mModellDatei = "/models/car.obj";
    mView->LoadVehiclePackage(0);
    EXPECT_EQ(std::string(mScene.VehicleModelPath[0].GetString()), "/models/car.veskpkg");
    EXPECT_EQ(std::string(Data().KfzDat(0).mModellDatei.GetString()), "/models/car.veskpkg");
    EXPECT_EQ(mView->GetVehicleCache(0).CacheHeadingOffset, 0.0);
}

TEST_F(C3dViewVehiclesTest, TheVehiclesSlotsGoWithTheEngineWhenTheViewCloses)
{
    OpenWithCar();
    ASSERT_NE(mScene.BodyItems[0], nullptr);
    mDoc->m_bAutoDelete = FALSE;
    CloseFrame();
    EXPECT_EQ(mScene.BodyItems[0], nullptr);
    EXPECT_EQ(mScene.WheelItems[0], nullptr);
    EXPECT_EQ(mScene.VehicleItemsBuilt[0], 0);
    mDoc->m_bAutoDelete = TRUE;
    CloseDocument();

    OpenWithCar();
    ASSERT_NE(mScene.BodyItems[0], nullptr) << "the next view makes the vehicle anew";
    EXPECT_EQ(mScene.BodyItems[0]->flags & ItemData::kHidden, 0);
}
} // namespace
