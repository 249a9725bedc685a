// The vehicles in the 3D view: the scene's build makes the items of the movie's shown vehicles from their data, a
// pose handed over places them, hiding and deleting keep the slots for the next creation, and the slots go with
// the engine when the view closes.
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/tests/host_fixture.h"
#include "app/view3d/tests/scene_views.h"
#include "app/view3d/tests/view_program.h"
#include "app/view3d/vesk_logic.h"
#include "app/view3d/vesk_logic_records.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/ube_parameter.h"
#include "platform/kesmv/mv_brake_lights.h"
#include "platform/kesmv/mv_flash_lights.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_rectangle.h"
#include "platform/kesmv/mv_trailer.h"
#include "platform/kesmv/mv_wheel.h"
#include "platform/kesmv/trailer_units.h"

#include "testing/case_table.h"
#include "testing/temporary_folder.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>

namespace
{
using ViewTest::ViewProgram;

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// Vehicle n's object in the movie's first list (id 1000 + n), shown in the movie.
void ShowInMovie(CKesData& data, int n)
{
    auto* vehicle = new CMvFzg();
    vehicle->SetObjId(1000 + n);
    data.mListen[0]->Add(vehicle);
    data.UPa(n).mMovie = 1;
}

class C3dViewVehiclesTest : public ViewProgram
{
protected:
    // A document whose movie shows vehicle 0 (a car of the default data) and has no object for vehicle 1.
    void OpenWithCar()
    {
        Open(
            [](CKesData& data)
            {
                ShowInMovie(data, 0);
                data.UPa(1).mMovie = 1;
            });
    }

    // A document whose movie shows vehicle 0 of the given kind, its data completed by `setup`, with its trailer's
    // model marked as fitted (as a stored document or an earlier view leaves it).
    void OpenWithFittedTrailer(int kind, const std::function<void(CKfzDaten&)>& setup)
    {
        Open(
            [&](CKesData& data)
            {
                ShowInMovie(data, 0);
                CKfzDaten& kfz = data.KfzDat(0);
                kfz.SwitchKfzArt(kind, data, 0, true);
                setup(kfz);
                kfz.m3DFitDone[0] = 1;
            });
    }

    // A 2D vehicle of document vehicle 0 in the scene views' list, shown as a 3D object of its own with its trailer
    // units; answers the scene objects made for it.
    int AddLiveVehicle(SceneViewsTest::SceneViews& views, CMvFzg* vehicle, MvPoint origin, double rotation)
    {
        vehicle->SetShowIn3D(true);
        vehicle->Set3DType(19);
        vehicle->SetOrigin(origin);
        vehicle->SetRotation(rotation);
        EXPECT_TRUE(views.List().Add(vehicle));
        EXPECT_TRUE(vehicle->SetParent(&views.Background()));
        vehicle->Build();
        vehicle->BuildTrailer(&views.View());
        return mScene.CreateVehicleObjects(vehicle);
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
    EXPECT_NE(body->modelVariant, 0) << "the standard car is a vehicle variant model";
    EXPECT_NEAR(body->scaleZ * (body->boundsMax[2] - body->boundsMin[2]), kfz.mHoehe * 100.0, 1e-6)
        << "a variant model is as high as the car, its own wheels included";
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

// The car of vehicle 0, braking, 8 m in front of the camera at eye height: seen from the side in its 2D colour and
// from behind with its brake lights glowing. The pictures are kept as c3d_view_car_side.png and
// c3d_view_car_rear.png in the test's temporary folder.
TEST_F(C3dViewVehiclesTest, TheCarShowsItsColourAndItsBrakeLights)
{
    // The sun, light and sky of a new document.
    mScene.InitDefaults();
    CMvBrakeLights* brakeLights = nullptr;
    Open(
        [&brakeLights](CKesData& data)
        {
            auto* car = new CMvFzg();
            car->SetObjId(1000);
            data.mListen[0]->Add(car);
            // Its four wheels, which the model's own wheels follow.
            for (int k = 0; k < 4; ++k)
            {
                auto* wheel = new CMvWheel(&data, 0, k, "Rad");
                wheel->SetObjId(static_cast<int>(GetVehiclePartItemId(0, k)));
                wheel->SetParent(car);
                data.mListen[0]->Add(wheel);
            }
            brakeLights = new CMvBrakeLights(&data, 0, "Bremslichter Fzg 1");
            data.mListen[0]->Add(brakeLights);
            data.UPa(0).mMovie = 1;
            data.UPa(0).mBremslicht = 1;
            data.SetColor(KES_COLOR_FZG_FIRST, RGB(40, 90, 210));
        });
    ItemData* body = mScene.BodyItems[0];
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->colour, (std::array<double, 3>{40, 90, 210}));
    ASSERT_NE(brakeLights, nullptr);
    brakeLights->SetOn(true);

    VehicleTimePose pose;
    pose.position = {0, -1200, 55};
    for (size_t k = 0; k < 4; ++k)
    {
        pose.wheels[k] = {k < 2 ? 135.0 : -135.0, -1200.0 + (k % 2 == 0 ? 75.0 : -75.0), 0};
    }
    UpdateVehicleAtTime(&Data(), 0, 0.0, pose);
    mView->UpdateTimeAndLamps(0);
    // From the north, the side away from the sun.
    PlaceCamera({.y = -4, .z = 1.5, .rotZ = 270});
    Frames(3);
    EXPECT_TRUE(body->brakeLightsOn) << "the 2D brake lights are on";
    ASSERT_TRUE(Capture());
    HostTest::WriteCaptureToPng(*mScene.Host, "c3d_view_car_side.png");
    // The side away from the sun in the car's colour under the ambient light; the model's own tyres where the wheel
    // items are, a neutral dark grey with no highlight (they face away from the sun); the glow of the brake light
    // at the rear (right).
    HostTest::ExpectCapturePixels(*mScene.Host, {
                                                    {"body behind the front wheel", 240, 371, 19, 43, 101},
                                                    {"body in the middle", 450, 370, 19, 43, 101},
                                                    {"front tyre", 300, 418, 6, 6, 8},
                                                    {"rear tyre", 555, 418, 6, 6, 8},
                                                    {"brake light glow", 614, 368, 255, 26, 26},
                                                    {"cabin glass", 400, 315, 0, 0, 0},
                                                    {"ground", 100, 500, 129, 144, 110},
                                                    {"sky", 400, 10, 120, 162, 217},
                                                });
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_NE(mScene.WheelItems[static_cast<size_t>(k)]->flags & ItemData::kHidden, 0)
            << "the model's wheel takes the place of wheel item " << k;
    }

    // From the west, behind the car.
    mScene.CameraX = -8;
    mScene.CameraY = -12;
    mScene.CameraRotZ = 0;
    Frames(3);
    ASSERT_TRUE(Capture());
    HostTest::WriteCaptureToPng(*mScene.Host, "c3d_view_car_rear.png");
    HostTest::ExpectCapturePixels(*mScene.Host, {
                                                    {"left brake light glow", 310, 404, 255, 26, 26},
                                                    {"right brake light glow", 498, 395, 255, 26, 26},
                                                    {"left brake light cover", 320, 385, 0, 0, 0},
                                                });

    brakeLights->SetOn(false);
    mView->UpdateTimeAndLamps(0);
    Frames(2);
    EXPECT_FALSE(body->brakeLightsOn);
    ASSERT_TRUE(Capture());
    HostTest::WriteCaptureToPng(*mScene.Host, "c3d_view_car_rear_off.png");
    // No red glow with the brake lights off: the rear face shows, in the car's colour in the shade (the sun stands in
    // the south-east).
    HostTest::ExpectCapturePixels(*mScene.Host, {{"rear face where the glow was", 310, 404, 19, 43, 101}});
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

// A 2D object that hangs below a vehicle's driving line moves with the vehicle in the movie; its 3D object is placed
// again at every pose handed over.
TEST_F(C3dViewVehiclesTest, AnObjectOnTheVehiclesDrivingLineFollowsEveryPose)
{
    OpenWithCar();
    SceneViewsTest::SceneViews views;
    auto* box = new CMvRectangle(&Data(), "Quader");
    ASSERT_TRUE(views.List().Add(box));
    ASSERT_TRUE(box->SetParent(&views.Background()));
    box->SetShape(CMvRectangle::ShapeBox, 400, 200);
    box->SetOrigin(MvPoint{100, 0});
    box->SetShowIn3D(true);
    box->Set3DType(3);
    mScene.Create3DObject(box);
    C3D_Object* object = mScene.FindObjectFor2D(box);
    ASSERT_NE(object, nullptr);
    ASSERT_NE(object->Item, nullptr);
    EXPECT_DOUBLE_EQ(object->Item->x, 100.0);
    mScene.VehicleRecords[0].AttachedObjects.push_back({object->ID, -1});

    box->SetOrigin(MvPoint{700, -300});
    UpdateVehicleAtTime(&Data(), 0, 1.0, VehicleTimePose{});
    EXPECT_DOUBLE_EQ(object->Item->x, 700.0);
    EXPECT_DOUBLE_EQ(object->Item->y, -300.0);
    if (mScene.DeleteObject(object->ID) == 1)
    {
        mScene.CompactObjects();
    }
}

// The vehicle data keeps only whether a trailer's model was fitted; a view that did not make the fit itself (the
// flag comes from a stored document or from an earlier view) fits the model again. The scene's live object of a
// 2D unit of that trailer then takes the view's fit and stands where the view puts the trailer for the unit's pose.
TEST_F(C3dViewVehiclesTest, ATrailersFitIsMadeByEveryViewAndTheSceneObjectOfTheUnitTakesIt)
{
    SceneViewsTest::SceneViews views;
    OpenWithFittedTrailer(CKfzDaten::Sattelschlepper, [](CKfzDaten& kfz) { kfz.mSattelFlag = 1; });
    const CKfzDaten& kfz = Data().KfzDat(0);
    ItemData* trailer = mScene.Trailer1Items[0];
    ASSERT_NE(trailer, nullptr);
    EXPECT_NEAR(trailer->scaleX * (trailer->boundsMax[0] - trailer->boundsMin[0]), kfz.mSattel[0].mLaenge * 100.0, 1e-6)
        << "fitted to the semi-trailer's length, not shown at the model's own";
    EXPECT_EQ(mView->GetVehicleCache(0).Trailers[0].FitMade, 1);

    // The fit stays as made until the vehicle data marks it undone (as the trailer dialogs do): a length changed
    // behind its back changes neither the view's trailer nor the scene object that takes the fit.
    Data().KfzDat(0).mSattel[0].mLaenge += 2.0;
    // A 2D truck of the same vehicle in the scene, shown as an object of its own.
    auto* truck = new CMvFzg(&Data(), 0, "Fzg");
    ASSERT_EQ(AddLiveVehicle(views, truck, MvPoint{300, 900}, 0.4), 1);
    ASSERT_EQ(truck->GetTrailers().size(), 1u);
    C3D_Object* semi = mScene.FindObjectFor2D(truck->GetTrailers()[0]);
    ASSERT_NE(semi, nullptr);
    ASSERT_NE(semi->Item, nullptr);
    const std::array<double, 3> unit = semi->ToWorld({0.0, 0.0, 0.0});
    VehicleTimePose pose;
    pose.position = {300, 900, kfz.mSchwerpunktBeladen[2] * 100.0};
    pose.angles = {0, 0, 0.4};
    pose.trailer1[0] = {unit[0], unit[1], kfz.mSchwerpunktBeladen[2] * 100.0, 0, 0, semi->GetWorldRotation()};
    UpdateVehicleAtTime(&Data(), 0, 0.0, pose);
    mView->UpdateVehiclePositions();
    for (int axis = 0; axis < 3; ++axis)
    {
        SCOPED_TRACE(axis);
        const double scales[] = {semi->Item->scaleX, semi->Item->scaleY, semi->Item->scaleZ};
        const double fitted[] = {trailer->scaleX, trailer->scaleY, trailer->scaleZ};
        EXPECT_NEAR(scales[axis], fitted[axis], 1e-9) << "the fit's scale";
    }
    EXPECT_NEAR(semi->Item->x, trailer->x, 1e-6) << "where the view puts the trailer for the unit's pose";
    EXPECT_NEAR(semi->Item->y, trailer->y, 1e-6);
    EXPECT_NEAR(semi->Item->z, trailer->z, 1e-6);
    EXPECT_NEAR(semi->Item->yaw, trailer->yaw, 1e-9);
    mScene.DeleteAllObjects();
    // The view shows the scene's list: it goes before the list does.
    CloseDocument();
}

// A drawbar trailer with a plain model of its own shows its drawbar as an item of its own, and the trailer's fit
// covers it: the scene's live drawbar object takes the scales of the view's drawbar item, as the trailer body's
// object takes the body's.
TEST_F(C3dViewVehiclesTest, AFittedDrawbarTrailersLiveDrawbarTakesTheViewsDrawbarFit)
{
    SceneViewsTest::SceneViews views;
    OpenWithFittedTrailer(CKfzDaten::Pkw,
                          [](CKfzDaten& kfz)
                          {
                              kfz.mAnhaengerFlag = 1;
                              // Two axles: a drawbar trailer whose drawbar turns on its front axle.
                              kfz.mAnhaenger[0].mAchse2 = 1;
                              kfz.mAnhaenger[0].mRadstand12 = 3.0;
                              kfz.mAnhaenger[0].mModellDatei =
                                  (ViewTest::StandardProgramFolder() + "/Standard3D/cube.veskpkg").c_str();
                          });
    const ItemData* drawbarItem = mScene.Drawbar1Items[0];
    EXPECT_NE(drawbarItem, nullptr) << "a plain trailer model needs the drawbar model";
    EXPECT_EQ(mView->GetVehicleCache(0).Trailers[0].FitMade, 1);

    auto* car = new CMvFzg(&Data(), 0, "Fzg");
    EXPECT_EQ(AddLiveVehicle(views, car, MvPoint{300, 900}, 0.0), 1);
    const std::vector<CMvTrailer*> units = car->GetTrailers();
    EXPECT_EQ(units.size(), 2u) << "a drawbar and the trailer body on it";
    C3D_Object* drawbar = units.empty() ? nullptr : mScene.FindObjectFor2D(units[0]);
    if (drawbarItem != nullptr && drawbar != nullptr && drawbar->Item != nullptr)
    {
        EXPECT_EQ(drawbar->Kind, C3D_Object::kDrawbarKind);
        const double scales[] = {drawbar->Item->scaleX, drawbar->Item->scaleY, drawbar->Item->scaleZ};
        const double fitted[] = {drawbarItem->scaleX, drawbarItem->scaleY, drawbarItem->scaleZ};
        for (int axis = 0; axis < 3; ++axis)
        {
            SCOPED_TRACE(axis);
            EXPECT_NEAR(scales[axis], fitted[axis], 1e-9) << "the drawbar fit's scale";
        }
    }
    else
    {
        ADD_FAILURE() << "no live drawbar object with an item";
    }
    mScene.DeleteAllObjects();
    // The view shows the scene's list: it goes before the list does.
    CloseDocument();
}

// A drawbar trailer without a wheelbase (one axle, the turning point at the drawbar's length as the vehicle dialog
// sets it) keeps its one 3D model, and in a turn that model's body and front axle stand where the 2D draws the body
// and the drawbar's axle: on the turntable, in the body's heading, not along the drawbar.
TEST_F(C3dViewVehiclesTest, ADrawbarTrailerWithoutWheelbaseLiesWhereThe2DDrawsItsBody)
{
    struct Case
    {
        const char* what;
        bool second;
    };
    const Case cases[] = {{"the first trailer", false}, {"a second trailer behind one with a wheelbase", true}};
    TestSupport::ForEachCase(
        cases,
        [&](const Case& row)
        {
            Open(
                [&](CKesData& data)
                {
                    ShowInMovie(data, 0);
                    CKfzDaten& kfz = data.KfzDat(0);
                    kfz.mAnhaengerFlag = 1;
                    CAnhaengerDaten& first = kfz.mAnhaenger[0];
                    first.mAchse2 = row.second ? 1 : 0;
                    first.mRadstand12 = row.second ? 3.0 : 0.0;
                    first.mDrehpunktRueck = row.second ? 3.0 : first.mDeichsel;
                    kfz.mZweiterAnhaenger = row.second ? 1 : 0;
                    CAnhaengerDaten& second = kfz.mAnhaenger[1];
                    second.mAchse2 = second.mAchse3 = 0;
                    second.mRadstand12 = 0.0;
                    second.mDrehpunktRueck = second.mDeichsel;
                });
            const CKfzDaten& kfz = Data().KfzDat(0);
            const size_t which = row.second ? 1 : 0;
            ASSERT_EQ(mView->GetVehicleCache(0).Trailers[which].Kind, 3) << "one model, as without a wheelbase";

            // The 2D units: the drawbar at its coupling, turned 0.3 rad, and the body on the turntable at its end,
            // turned -0.25 rad.
            const std::vector<TrailerUnit> units = TrailerUnits(kfz, kfz.mLaenge * 100.0);
            const size_t bar = row.second ? 2 : 0;
            ASSERT_EQ(units.size(), bar + 2);
            const double barHeading = 0.3;
            const double bodyHeading = -0.25;
            const MvPoint coupling{-400.0, -1200.0};
            const MvPoint turntable{coupling.x - units[bar].axle * std::cos(barHeading),
                                    coupling.y - units[bar].axle * std::sin(barHeading)};
            const double rearBehind = units[bar + 1].length - units[bar + 1].front;
            const MvPoint rear{turntable.x - rearBehind * std::cos(bodyHeading),
                               turntable.y - rearBehind * std::sin(bodyHeading)};
            VehicleTimePose pose;
            pose.position = {0, -1200, 60};
            std::array<std::array<double, 6>, 2>& groups = row.second ? pose.trailer2 : pose.trailer1;
            groups[0] = {coupling.x, coupling.y, 60, 0, 0, barHeading};
            groups[1] = {turntable.x, turntable.y, 60, 0, 0, bodyHeading};
            UpdateVehicleAtTime(&Data(), 0, 0.0, pose);
            mView->UpdateVehiclePositions();

            const VehicleRecord& body = row.second ? mScene.Trailer2Records[0] : mScene.Trailer1PartRecords[0];
            EXPECT_NEAR(body.Angles[2], bodyHeading / kRadiansPerDegree, 1e-9) << "in the body's heading";
            // The model reaches from its coupling back over the drawbar and the body behind the turntable.
            const CAnhaengerDaten& a = kfz.mAnhaenger[which];
            const double model = (a.mLaenge - a.mUeberhangVorn + a.mDeichsel) * 100.0;
            EXPECT_NEAR(body.Pos[0] - model * std::cos(bodyHeading), rear.x, 1e-6) << "the body's rear";
            EXPECT_NEAR(body.Pos[1] - model * std::sin(bodyHeading), rear.y, 1e-6);
            auto& wheels = row.second ? mScene.Trailer2WheelItems : mScene.Trailer1WheelItems;
            const ItemData* left = wheels[0];
            const ItemData* right = wheels[1];
            ASSERT_NE(left, nullptr);
            ASSERT_NE(right, nullptr);
            EXPECT_NEAR((left->x + right->x) / 2.0, turntable.x, 1e-6) << "the axle under the turntable";
            EXPECT_NEAR((left->y + right->y) / 2.0, turntable.y, 1e-6);
            CloseDocument();
        });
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
// The lamp markers of the body follow the display parameters' lamp flags and the vehicle data's lamp groups, which
// get the view's sizes the first time; switched off, a group's markers go.
TEST_F(C3dViewVehiclesTest, LampMarkersAreMadeFromTheLampGroupsOfTheVehicleData)
{
    Open(
        [](CKesData& data)
        {
            ShowInMovie(data, 0);
            data.UPa(0).mBremslicht = 1;
            data.UPa(0).mBlinkerLinks = 1;
            data.KfzDat(0).RearSignalGeometryB.Depth = 4;
        });
    const CKfzDaten& kfz = Data().KfzDat(0);
    EXPECT_EQ(kfz.BrakeLightGeometry, (LampGeometry{0, 0, 0, 20, 10, 30, 20, 1})) << "the view's brake-light sizes";
    EXPECT_EQ(kfz.FrontSignalGeometryB, (LampGeometry{0, 0, 0, 30, 10, 30, 20, 1}));
    EXPECT_EQ(kfz.RearSignalGeometryB, (LampGeometry{0, 0, 0, 30, 10, 30, 20, 1})) << "both groups of side B";
    EXPECT_EQ(kfz.FrontSignalGeometryA, LampGeometry{}) << "side A is not shown";
    ASSERT_NE(mScene.BrakeLampItems1[0], nullptr);
    ASSERT_NE(mScene.BrakeLampItems2[0], nullptr);
    ASSERT_NE(mScene.SignalItemsB1[0], nullptr);
    ASSERT_NE(mScene.SignalItemsB2[0], nullptr);
    EXPECT_EQ(mScene.SignalItemsA1[0], nullptr);
    EXPECT_EQ(mScene.SignalItemsA2[0], nullptr);

    const ItemData& brake = *mScene.BrakeLampItems1[0];
    const double extent = brake.boundsMax[0] - brake.boundsMin[0];
    ASSERT_GT(extent, 0.0);
    EXPECT_NEAR(brake.scaleX, 10 / extent, 1e-12) << "depth";
    EXPECT_NEAR(brake.scaleY, 30 / extent, 1e-12) << "width";
    EXPECT_NEAR(brake.scaleZ, 20 / extent, 1e-12) << "height";
    EXPECT_EQ(brake.colour, (std::array<double, 3>{255, 0, 0}));
    EXPECT_EQ(brake.emissive, (std::array<double, 3>{0, 0, 255})) << "applied third value first: red";
    const ItemData& signal = *mScene.SignalItemsB2[0];
    EXPECT_EQ(signal.colour, (std::array<double, 3>{255, 255, 0}));
    EXPECT_EQ(signal.emissive, (std::array<double, 3>{0, 255, 255}));
    // The markers' pictures ("Red.jpg", "Yellow.jpg" beside the program) become their textures.
    Frames(2);
    auto* logic = static_cast<VeskLogic*>(mScene.Main.GetLogic());
    ASSERT_NE(logic, nullptr);
    for (const ItemData* marker : {mScene.BrakeLampItems1[0], mScene.SignalItemsB2[0]})
    {
        VeskLogic::EntityItem** item = logic->items.FindValue(marker);
        ASSERT_NE(item, nullptr);
        EXPECT_NE((*item)->textureStream, nullptr);
    }

    // The lamp dialog moves the brake lights and switches them off.
    Data().KfzDat(0).BrakeLightGeometry.Depth = 5;
    mView->CreateVehicleItem(0);
    EXPECT_NEAR(mScene.BrakeLampItems1[0]->scaleX, 5 / extent, 1e-12);
    Data().KfzDat(0).BrakeLightGeometry.On = 0;
    mView->CreateVehicleItem(0);
    EXPECT_EQ(mScene.BrakeLampItems1[0], nullptr);
    EXPECT_EQ(mScene.BrakeLampItems2[0], nullptr);
    EXPECT_EQ(mView->GetVehicleCache(0).Lamps.BrakePresent, 0);
    EXPECT_NE(mScene.SignalItemsB1[0], nullptr);

    mView->DeleteVehicleItems(0);
    EXPECT_EQ(mScene.SignalItemsB1[0], nullptr);
    EXPECT_EQ(mScene.SignalItemsB2[0], nullptr);
}

// A motorcycle brings the places of its lamps on the model; a car keeps those of its vehicle data. The body takes the
// vehicle data's material.
TEST_F(C3dViewVehiclesTest, AMotorcycleBringsItsLampPlacesAndEveryBodyItsMaterial)
{
    Open(
        [](CKesData& data)
        {
            for (int n = 0; n < 2; ++n)
            {
                ShowInMovie(data, n);
                data.KfzDat(n).BrakeLightGeometry.ShiftX = 7;
            }
            data.KfzDat(1).mFzgArt = CKfzDaten::Motorrad;
            data.KfzDat(0).m3DMaterial[0] = {60, 30, 80, 75};
        });
    EXPECT_EQ(Data().KfzDat(0).BrakeLightGeometry.ShiftX, 7.0) << "the car";
    const CKfzDaten& bike = Data().KfzDat(1);
    ASSERT_NE(mScene.BodyItems[1], nullptr);
    EXPECT_EQ(bike.BrakeLightGeometry.ShiftX, 3.0);
    EXPECT_EQ(bike.BrakeLightGeometry.ShiftY, 35.0);
    EXPECT_EQ(bike.BrakeLightGeometry.ShiftZ, -11.0);
    EXPECT_EQ(bike.BrakeLightGeometry.Width, 10.0);
    EXPECT_EQ(bike.BrakeLightGeometry.Height, 5.0);
    EXPECT_EQ(bike.FrontSignalGeometryB, (LampGeometry{30, 5, -4, 30, 0, 0, 0, 1}));
    EXPECT_EQ(bike.RearSignalGeometryB, (LampGeometry{3, 20, -11, 30, 0, 0, 0, 1}));

    const ItemData& car = *mScene.BodyItems[0];
    EXPECT_EQ(car.ambient, 60.0);
    EXPECT_EQ(car.shininess, 30.0);
    EXPECT_EQ(car.specular, (std::array<double, 3>{80, 80, 80}));
    EXPECT_EQ(car.brightness, 50.0) << "2 x 75 - 100";
    EXPECT_EQ(mScene.BodyItems[1]->brightness, 0.0) << "a neutral brightness of 50";
}

// A motorcycle model brings its wheels as nodes, known once the engine has run a step: the start fits the body by
// them at its end, so that the model's wheels stand the vehicle's wheelbase apart.
TEST_F(C3dViewVehiclesTest, TheStartFitsATwoWheelerByItsModelsWheels)
{
    Open(
        [](CKesData& data)
        {
            ShowInMovie(data, 0);
            data.KfzDat(0).SwitchKfzArt(CKfzDaten::Motorrad, data, 0, true);
            data.KfzDat(0).mRadstand = 1.9;
        });
    const ItemData* body = mScene.BodyItems[0];
    ASSERT_NE(body, nullptr);
    ASSERT_GT(body->modelVariant, 0);
    ASSERT_NE(body->frontWheelTransform, nullptr);
    ASSERT_NE(body->rearWheelTransform, nullptr);
    const double spacing = body->frontWheelTransform->Get(0, 3) - body->rearWheelTransform->Get(0, 3);
    EXPECT_NEAR(body->scaleX * spacing, 190.0, 1e-3) << "centimetres between the wheels";

    // A changed wheelbase makes the body again: it is fitted by its model's wheels as at the start.
    Data().KfzDat(0).mRadstand = 1.2;
    mView->SendMessage(UM_FZG_GEOMETRY_CHANGED, 0, 0);
    Frames(1);
    body = mScene.BodyItems[0];
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->frontWheelTransform, nullptr);
    ASSERT_NE(body->rearWheelTransform, nullptr);
    EXPECT_NEAR(body->scaleX * spacing, 120.0, 1e-3) << "after the geometry change";
}

// The vehicle's outline or trailers changed: its items are made and fitted again from the changed data.
TEST_F(C3dViewVehiclesTest, AChangedGeometryMakesTheVehiclesItemsAgain)
{
    OpenWithCar();
    ItemData* body = mScene.BodyItems[0];
    ASSERT_NE(body, nullptr);
    mView->SendMessage(UM_FZG_GEOMETRY_CHANGED, 16, 0);
    EXPECT_EQ(mScene.BodyItems[0], body) << "vehicle 16 does not exist";

    Data().KfzDat(0).mLaenge = 5.2;
    mView->SendMessage(UM_FZG_GEOMETRY_CHANGED, 0, 0);
    body = mScene.BodyItems[0];
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->scaleX * (body->boundsMax[0] - body->boundsMin[0]), 520.0, 1e-6) << "fitted to the new length";
    EXPECT_EQ(body->flags & ItemData::kHidden, 0);
    for (size_t k = 0; k < 4; ++k)
    {
        EXPECT_NE(mScene.WheelItems[k], nullptr) << k;
    }
}

// A trailer taken off the vehicle goes from the scene with the next geometry change: only what the vehicle data
// still has is made again.
TEST_F(C3dViewVehiclesTest, ASecondTrailerTakenOffGoesWithTheNextGeometryChange)
{
    struct Case
    {
        const char* what;
        std::function<void(CKfzDaten&)> couple;
        std::function<void(CKfzDaten&)> uncouple;
    };
    const Case cases[] = {
        {"two drawbar trailers", [](CKfzDaten& kfz) { kfz.mAnhaengerFlag = kfz.mZweiterAnhaenger = 1; },
         [](CKfzDaten& kfz) { kfz.mZweiterAnhaenger = 0; }},
        {"two semi-trailers", [](CKfzDaten& kfz) { kfz.mSattelFlag = kfz.mZweiterSattel = 1; },
         [](CKfzDaten& kfz) { kfz.mZweiterSattel = 0; }},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        Open(
            [&row](CKesData& data)
            {
                ShowInMovie(data, 0);
                row.couple(data.KfzDat(0));
            });
        ASSERT_NE(mScene.Trailer1Items[0], nullptr);
        ASSERT_NE(mScene.Trailer2Items[0], nullptr);
        ASSERT_GT(mView->GetVehicleCache(0).Trailers[1].Kind, 0);

        row.uncouple(Data().KfzDat(0));
        mView->SendMessage(UM_FZG_GEOMETRY_CHANGED, 0, 0);
        EXPECT_NE(mScene.Trailer1Items[0], nullptr) << "the first trailer stays";
        EXPECT_EQ(mScene.Trailer2Items[0], nullptr) << "the second trailer is not made again";
        EXPECT_EQ(mScene.Drawbar2Items[0], nullptr);
        EXPECT_EQ(mView->GetVehicleCache(0).Trailers[1].Kind, 0);
        for (size_t k = 0; k < 10; ++k)
        {
            EXPECT_EQ(mScene.Trailer2WheelItems[k], nullptr) << k;
        }
        CloseDocument();
    }
}

// A two-wheeler hidden when the view starts gets its items when the movie shows it; its body is fitted by its
// model's wheels as soon as the engine knows them.
TEST_F(C3dViewVehiclesTest, ATwoWheelerShownAfterTheStartIsFittedByItsModelsWheels)
{
    Open(
        [](CKesData& data)
        {
            auto* bike = new CMvFzg();
            bike->SetObjId(1000);
            bike->SetVisible(FALSE);
            data.mListen[0]->Add(bike);
            data.UPa(0).mMovie = 1;
            data.KfzDat(0).SwitchKfzArt(CKfzDaten::Motorrad, data, 0, true);
            data.KfzDat(0).mRadstand = 1.2;
        });
    ASSERT_EQ(mScene.BodyItems[0], nullptr) << "hidden at the start";
    mView->GetFzgObject(0)->SetVisible(TRUE);
    VehicleTimePose pose;
    pose.position = {500, 200, 55};
    UpdateVehicleAtTime(&Data(), 0, 1.0, pose);
    mView->UpdateVehiclePositions();
    Frames(2);
    UpdateVehicleAtTime(&Data(), 0, 1.1, pose);
    mView->UpdateVehiclePositions();
    const ItemData* body = mScene.BodyItems[0];
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->frontWheelTransform, nullptr);
    ASSERT_NE(body->rearWheelTransform, nullptr);
    const double spacing = body->frontWheelTransform->Get(0, 3) - body->rearWheelTransform->Get(0, 3);
    EXPECT_NEAR(body->scaleX * spacing, 120.0, 1e-3) << "centimetres between the wheels";
}

// The movie view reads a changed vehicle's data again (without a geometry change of the 3D view): a trailer the
// data no longer has goes from the scene with its drawbar and wheels, rather than stay where it was last placed.
TEST_F(C3dViewVehiclesTest, ATrailerTheDataNoLongerHasLeavesTheSceneWhenTheDataIsReadAgain)
{
    struct Case
    {
        const char* what;
        std::function<void(CKfzDaten&)> uncouple;
        bool firstStays;
    };
    const Case cases[] = {
        {"the second trailer taken off", [](CKfzDaten& kfz) { kfz.mZweiterAnhaenger = 0; }, true},
        {"both trailers taken off", [](CKfzDaten& kfz) { kfz.mAnhaengerFlag = kfz.mZweiterAnhaenger = 0; }, false},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        Open(
            [](CKesData& data)
            {
                ShowInMovie(data, 0);
                CKfzDaten& kfz = data.KfzDat(0);
                kfz.mAnhaengerFlag = kfz.mZweiterAnhaenger = 1;
                kfz.mAnhaenger[0].mAchse2 = kfz.mAnhaenger[1].mAchse2 = 1;
                kfz.mAnhaenger[0].mRadstand12 = kfz.mAnhaenger[1].mRadstand12 = 3.0;
            });
        ASSERT_NE(mScene.Trailer2Items[0], nullptr);
        ASSERT_NE(mScene.Trailer2WheelItems[0], nullptr);
        const auto firstWheels = mScene.Trailer1WheelItems;

        row.uncouple(Data().KfzDat(0));
        mView->LoadVehiclePackage(0);
        EXPECT_EQ(mScene.Trailer2Items[0], nullptr);
        EXPECT_EQ(mScene.Drawbar2Items[0], nullptr);
        EXPECT_EQ(mScene.Trailer1Items[0] != nullptr, row.firstStays);
        for (size_t k = 0; k < 10; ++k)
        {
            EXPECT_EQ(mScene.Trailer2WheelItems[k], nullptr) << k;
            EXPECT_EQ(mScene.Trailer1WheelItems[k], row.firstStays ? firstWheels[k] : nullptr) << k;
        }
        CloseDocument();
    }
}

// A document carried to another place with its models beside it: the models of the vehicle and of its trailer are
// found there by their names, not replaced by the standard car and trailer.
TEST_F(C3dViewVehiclesTest, ModelsBesideAMovedDocumentAreFoundByTheirNames)
{
    TestSupport::TemporaryFolder folder("kes-moved-case");
    const std::string standard = ViewTest::StandardProgramFolder() + "/Standard3D/";
    std::filesystem::copy_file(standard + "KLEINBUS.veskpkg", folder.Path("own_van.veskpkg"));
    std::filesystem::copy_file(standard + "Sattelauflieger.veskpkg", folder.Path("own_trailer.veskpkg"));
    OpenWithCar();
    mDoc->SetPathName(folder.Path("case.kes").c_str(), FALSE);
    CKfzDaten& kfz = Data().KfzDat(0);
    kfz.mModellDatei = "/where/it/was/made/own_van.veskpkg";
    kfz.mAnhaengerFlag = 1;
    kfz.mAnhaenger[0].mModellDatei = "/where/it/was/made/own_trailer.veskpkg";
    mView->SendMessage(UM_FZG_GEOMETRY_CHANGED, 0, 0);

    const ItemData* body = mScene.BodyItems[0];
    const ItemData* trailer = mScene.Trailer1Items[0];
    ASSERT_NE(body, nullptr);
    ASSERT_NE(trailer, nullptr);
    EXPECT_EQ(std::string(mScene.VehicleModelPath[0].GetString()), folder.Path("own_van.veskpkg"));
    EXPECT_EQ(std::string(body->modelPath.GetString()), folder.Path("own_van.veskpkg"));
    EXPECT_EQ(std::string(mScene.Trailer1ModelPath[0].GetString()), folder.Path("own_trailer.veskpkg"));
    EXPECT_EQ(std::string(trailer->modelPath.GetString()), folder.Path("own_trailer.veskpkg"));
    CloseDocument();
}

TEST(C3dEngineUpdateObject, IdsWithoutObjectAndUnknownActions)
{
    C3D_Engine scene;
    struct Case
    {
        const char* what;
        int action;
        int want;
    };
    const Case cases[] = {
        {"moved", 0, 1}, {"changed", 1, 1}, {"deleted", 2, 1}, {"nothing to do", 3, 1}, {"an unknown action", 5, 0},
    };
    TestSupport::ForEachCase(cases, [&](const Case& c) { EXPECT_EQ(scene.UpdateObject(77, c.action), c.want); });
}
// A motorcycle, whose model has no turn signals of its own, shows its lit left turn signals as markers. The picture
// is kept as c3d_view_bike_signals.png in the test's temporary folder.
TEST_F(C3dViewVehiclesTest, AMotorcycleShowsItsLitTurnSignalsAsMarkers)
{
    mScene.InitDefaults();
    CMvFlashLights* left = nullptr;
    Open(
        [&left](CKesData& data)
        {
            auto* bike = new CMvFzg();
            bike->SetObjId(1000);
            data.mListen[0]->Add(bike);
            for (int k : {0, 2})
            {
                auto* wheel = new CMvWheel(&data, 0, k, "Rad");
                wheel->SetObjId(static_cast<int>(GetVehiclePartItemId(0, k)));
                wheel->SetParent(bike);
                data.mListen[0]->Add(wheel);
            }
            left = new CMvFlashLights(&data, 0, 0, "Blinker Fzg 1 (links)");
            data.mListen[0]->Add(left);
            data.UPa(0).mMovie = 1;
            data.UPa(0).mBlinkerLinks = 1;
            data.KfzDat(0).SwitchKfzArt(CKfzDaten::Motorrad, data, 0, true);
            data.SetColor(KES_COLOR_FZG_FIRST, RGB(200, 40, 40));
        });
    ASSERT_NE(left, nullptr);
    left->SetOn(true);
    ASSERT_NE(mScene.SignalItemsB1[0], nullptr);
    ASSERT_NE(mScene.SignalItemsB2[0], nullptr);
    VehicleTimePose pose;
    pose.position = {0, -1200, 60};
    const CKfzDaten& kfz = Data().KfzDat(0);
    pose.wheels[0] = {kfz.mRadstand * 50.0, -1200, 0};
    pose.wheels[2] = {-kfz.mRadstand * 50.0, -1200, 0};
    UpdateVehicleAtTime(&Data(), 0, 0.0, pose);
    mView->UpdateTimeAndLamps(0);
    PlaceCamera({.y = -5, .z = 1.2, .rotZ = 270});
    Frames(3);
    EXPECT_EQ(mScene.SignalItemsB1[0]->flags, 0) << "the front marker shows";
    EXPECT_EQ(mScene.SignalItemsB2[0]->flags, 0) << "the rear marker shows";
    ASSERT_TRUE(Capture());
    HostTest::WriteCaptureToPng(*mScene.Host, "c3d_view_bike_signals.png");
    const ItemData& front = *mScene.SignalItemsB1[0];
    const ItemData& rear = *mScene.SignalItemsB2[0];
    EXPECT_GT(front.x, 0.0) << "the front marker ahead of the middle";
    EXPECT_LT(rear.x, 0.0) << "the rear marker behind it";
    EXPECT_GT(front.y, -1200.0) << "both on the left, side B";
    EXPECT_GT(rear.y, -1200.0);
}
} // namespace
