// Vehicle bodies, trailers and wheels among the scene's live objects: a 2D vehicle shown as an object of its own
// becomes a body with its wheels and its trailer units, each fitted to the vehicle data and standing where the 2D
// scene puts it; the place of a unit in its train, bodies on a slope, the pending contour fit of a two-wheeler, and
// a rendered scene of a car with a trailer, a semi-trailer truck and a motorcycle (kept as vehicle_objects.png in the
// test's temporary folder).
#include "app/view3d/c3d_engine.h"
#include "app/view3d/item_data.h"
#include "app/view3d/item_interface.h"
#include "app/view3d/tests/running_logic.h"
#include "app/view3d/tests/scene_views.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kfz_daten.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_trailer.h"
#include "platform/kesmv/mv_wheel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace
{
using SceneViewsTest::SceneViews;

constexpr int kOwnVehicleType = 19;

// A 2D vehicle of the document's vehicle n, of that kind with the kind's values, shown in 3D as an object of its
// own, with its four corner wheels, its trailer units as the vehicle data gives them, standing at `at` (cm) and
// heading `heading` (radians) in the scene of `views`.
CMvFzg* AddVehicle(SceneViews& views, CKesData& data, int n, int kind, MvPoint at, double heading,
                   void (*setup)(CKfzDaten&) = nullptr)
{
    CKfzDaten& kfz = data.KfzDat(n);
    kfz.SwitchKfzArt(kind, data, n, true);
    if (setup != nullptr)
    {
        setup(kfz);
    }
    auto* vehicle = new CMvFzg(&data, n, "Fzg");
    vehicle->SetShowIn3D(true);
    vehicle->Set3DType(kOwnVehicleType);
    vehicle->SetOrigin(at);
    vehicle->SetRotation(heading);
    EXPECT_TRUE(views.List().Add(vehicle));
    EXPECT_TRUE(vehicle->SetParent(&views.Background()));
    vehicle->Build();
    for (int k = 0; k < 4; ++k)
    {
        auto* wheel = new CMvWheel(&data, n, k, "Rad");
        EXPECT_TRUE(views.List().Add(wheel));
        EXPECT_TRUE(wheel->SetParent(vehicle));
        wheel->SetSize(kfz.mRadRadiusVorn * 200.0, kfz.mRadBreiteVorn * 100.0);
        wheel->Build();
    }
    vehicle->BuildTrailer(&views.View());
    return vehicle;
}

std::vector<C3D_Object*> ChildrenOf(C3D_Engine& scene, const C3D_Object& object)
{
    std::vector<C3D_Object*> children;
    for (const ObjectLink& link : object.Children)
    {
        children.push_back(scene.FindObjectByID(link.ID));
    }
    return children;
}

// The item's middle (model box middle, scaled and turned by the item's yaw) in scene centimetres.
std::array<double, 2> ItemMiddle(const ItemData& item)
{
    const double mx = (item.boundsMin[0] + item.boundsMax[0]) / 2.0 * item.scaleX;
    const double my = (item.boundsMin[1] + item.boundsMax[1]) / 2.0 * item.scaleY;
    const double yaw = item.yaw * std::numbers::pi / 180.0;
    return {item.x + mx * std::cos(yaw) + my * std::sin(yaw), item.y + mx * std::sin(yaw) - my * std::cos(yaw)};
}

// A wheel item's middle in scene centimetres, for an item without pitch (rolled by 0 or 180 degrees): the wheel of a
// vehicle-variant body model takes the item's place with its middle; a wheel shown itself stands there with its
// box middle (the wheel models' boxes list height, width and length and the models stand on their tyre).
std::array<double, 3> WheelMiddle(const ItemData& item, const ItemData& body)
{
    if (body.modelVariant != 0)
    {
        return {item.x, item.y, item.z};
    }
    const double upright = std::cos(item.roll * std::numbers::pi / 180.0);
    const double mx = (item.boundsMin[2] + item.boundsMax[2]) / 2.0 * item.scaleX;
    const double my = (item.boundsMin[1] + item.boundsMax[1]) / 2.0 * item.scaleY * upright;
    const double yaw = item.yaw * std::numbers::pi / 180.0;
    return {item.x + mx * std::cos(yaw) + my * std::sin(yaw), item.y + mx * std::sin(yaw) - my * std::cos(yaw),
            item.z + (item.boundsMin[0] + item.boundsMax[0]) / 2.0 * item.scaleZ * upright};
}

TEST(VehicleObjects, ATrailerUnitKnowsItsPlaceInTheTrain)
{
    CKesData data;
    CMvFzg vehicle(&data, 0, "Fzg");
    CMvTrailer drawbar1(&data, 0, "D1", true);
    CMvTrailer body1(&data, 0, "B1", false);
    CMvTrailer drawbar2(&data, 0, "D2", true);
    CMvTrailer body2(&data, 0, "B2", false);
    CMvTrailer third(&data, 0, "T3", false);
    CMvTrailer loose(&data, 0, "L", false);
    CMvTrailer onLoose(&data, 0, "L2", true);
    ASSERT_TRUE(drawbar1.SetParent(&vehicle));
    ASSERT_TRUE(body1.SetParent(&drawbar1));
    ASSERT_TRUE(drawbar2.SetParent(&body1));
    ASSERT_TRUE(body2.SetParent(&drawbar2));
    ASSERT_TRUE(third.SetParent(&body2));
    ASSERT_TRUE(onLoose.SetParent(&loose));
    struct Row
    {
        const char* what;
        const CMvObject* unit;
        int index;
    };
    const Row rows[] = {
        {"the first drawbar hangs on the vehicle", &drawbar1, 1},
        {"the body on it is the first trailer", &body1, 1},
        {"the second drawbar follows a trailer body", &drawbar2, 2},
        {"the body on it is the second trailer", &body2, 2},
        {"a third trailer body has no place", &third, 0},
        {"a train without vehicle has none", &onLoose, 0},
        {"nor has a unit without parent", &loose, 0},
        {"nor nothing", nullptr, 0},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(C3D_Object::TrailerIndex(row.unit), row.index) << row.what;
    }
    third.SetParent(nullptr);
    body2.SetParent(nullptr);
    drawbar2.SetParent(nullptr);
    body1.SetParent(nullptr);
    drawbar1.SetParent(nullptr);
    onLoose.SetParent(nullptr);
}

TEST(VehicleObjects, AnObjectDrawnFlatIsAttachedForItsFlatRecordAndItsNextPaint)
{
    C3D_Engine scene;
    CKesData data;
    CMvPoly area(&data, "A");
    area.Validate();
    EXPECT_EQ(scene.AttachIf2D(&area), 1);
    EXPECT_TRUE(area.IsInvalid()) << "drawn again at the next paint";
    EXPECT_TRUE(data.mMvObjekteNeu.contains(&area)) << "its flat record is made at the logic's next step";
    CMvObject plain(&data, "O");
    EXPECT_EQ(scene.AttachIf2D(&plain), 1);
    EXPECT_FALSE(plain.IsAttached()) << "it draws nothing flat";
    EXPECT_EQ(scene.AttachIf2D(nullptr), 1);
    area.Detach();
}

class VehicleObjectTest : public RunningLogicTest::RunningLogic
{
protected:
    void CopyVehicleModels()
    {
        CopyStandardScene();
        for (const char* name :
             {"PKW", "LKW", "ZUGM", "MOTORRAD", "Fahrrad_Male", "male", "rad_pkw", "rad_lkw", "rad_motorrad",
              "rad_fahrrad", "rad_strassenbahn", "tyre", "DEICHSEL", "pkw_anhaenger", "Sattelauflieger"})
        {
            CopyStandardModel(name);
        }
    }
};

TEST_F(VehicleObjectTest, ACarBecomesABodyOnFourWheelsWhereTheTwoDSceneHasIt)
{
    CopyVehicleModels();
    ASSERT_TRUE(Open());
    CKesData data;
    SceneViews views;
    const double heading = std::numbers::pi / 2.0;
    CMvFzg* car = AddVehicle(views, data, 0, CKfzDaten::Pkw, MvPoint{300, 700}, heading);
    const CKfzDaten& kfz = data.KfzDat(0);
    ASSERT_EQ(mEngine3D.BuildObjects(&views.List()), 1);

    C3D_Object* body = mEngine3D.FindObjectFor2D(car);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Kind, C3D_Object::kVehicleBodyKind);
    EXPECT_EQ(std::string(body->ModelPath.GetString()),
              std::string((GetRootDirectory() + "\\Standard3D/PKW.veskpkg").GetString()));
    ASSERT_NE(body->Item, nullptr);
    const ItemData& item = *body->Item;
    EXPECT_NEAR(item.scaleX * (item.boundsMax[0] - item.boundsMin[0]), kfz.mLaenge * 100.0, 1e-6)
        << "the model is as long as the car";
    ASSERT_NE(item.modelVariant, 0);
    EXPECT_NEAR(item.scaleY, item.scaleX, 1e-9)
        << "a vehicle-variant model's width follows its length: the width correction comes from the model's box";
    EXPECT_NEAR(item.yaw, 90.0, 1e-9);
    const std::array<double, 2> middle = ItemMiddle(item);
    EXPECT_NEAR(middle[0], 300.0, 1e-6) << "the body's middle on the 2D vehicle's origin";
    EXPECT_NEAR(middle[1], 700.0, 1e-6);
    EXPECT_EQ(item.flags & ItemData::kHidden, 0);

    const std::vector<C3D_Object*> wheels = ChildrenOf(mEngine3D, *body);
    ASSERT_EQ(wheels.size(), 4u) << "a car has four wheels";
    for (std::size_t k = 0; k < wheels.size(); ++k)
    {
        SCOPED_TRACE(k);
        const C3D_Object& wheel = *wheels[k];
        EXPECT_EQ(wheel.Kind, C3D_Object::kWheelKind);
        EXPECT_EQ(std::string(wheel.Name.GetString()), "Rad " + std::to_string(k));
        EXPECT_EQ(wheel.Colour, 0xFFFFFF);
        EXPECT_EQ(wheel.Parent, body);
        ASSERT_NE(wheel.Item, nullptr);
        const auto* wheel2D = dynamic_cast<const CMvWheel*>(wheel.Obj2D);
        ASSERT_NE(wheel2D, nullptr) << "each wheel has its 2D wheel";
        // The 2D wheel's centre in the scene (the car is turned by 90 degrees); a plain car model's wheel a little
        // inside its 2D place: a quarter of its width (less 5 %) is the model's margin.
        const MvPoint o = wheel2D->GetOrigin();
        const double inside = item.modelVariant == 0 ? 100.0 * 0.25 * 0.5 * kfz.mRadBreiteVorn * 0.95 : 0.0;
        const double lateral = o.y > 0 ? o.y - inside : o.y + inside;
        const std::array<double, 3> place = WheelMiddle(*wheel.Item, item);
        EXPECT_NEAR(place[0], 300.0 - lateral, 1e-6);
        EXPECT_NEAR(place[1], 700.0 + o.x, 1e-6);
        EXPECT_NEAR(place[2], kfz.mRadRadiusVorn * 100.0, 1e-6) << "the wheel stands on the ground";
        EXPECT_NEAR(wheel.Item->scaleX * (wheel.Item->boundsMax[0] - wheel.Item->boundsMin[0]),
                    kfz.mRadRadiusVorn * 200.0, 1e-6);
        EXPECT_EQ(wheel.Item->yaw, item.yaw);
    }
    // The 2D wheels' order: front left, rear left, rear right, front right; the slots take front left, front right.
    EXPECT_EQ(dynamic_cast<const CMvWheel*>(wheels[1]->Obj2D)->GetWheelNr(), 3);
    EXPECT_EQ(dynamic_cast<const CMvWheel*>(wheels[2]->Obj2D)->GetWheelNr(), 1);

    // The body goes with its wheels and leaves no item behind.
    EXPECT_EQ(Logic()->items.GetCount(), 5);
    EXPECT_EQ(mEngine3D.DeleteObject(body->ID), 1);
    mEngine3D.CompactObjects();
    EXPECT_TRUE(mEngine3D.Objects.empty());
    Frames(2);
    EXPECT_EQ(Logic()->items.GetCount(), 0);
}

TEST_F(VehicleObjectTest, TrailersHangBehindTheirVehicleOnTheirOwnWheels)
{
    CopyVehicleModels();
    // A trailer model of the user's that is a plain model: it needs the drawbar model.
    mScene.WriteBoxModel("box_trailer", 200, 100, 100);
    ASSERT_TRUE(Open());
    CKesData data;
    SceneViews views;
    CMvFzg* car = AddVehicle(views, data, 0, CKfzDaten::Pkw, MvPoint{0, 0}, 0.0,
                             [](CKfzDaten& kfz)
                             {
                                 kfz.mAnhaengerFlag = 1;
                                 kfz.mAnhaenger[0].mModellDatei = "Standard3D/box_trailer.veskpkg";
                             });
    CMvFzg* truck = AddVehicle(views, data, 1, CKfzDaten::Sattelschlepper, MvPoint{0, 1000}, 0.0,
                               [](CKfzDaten& kfz) { kfz.mSattelFlag = 1; });
    CMvFzg* van = AddVehicle(views, data, 2, CKfzDaten::Pkw, MvPoint{0, -1000}, 0.0,
                             [](CKfzDaten& kfz) { kfz.mAnhaengerFlag = 1; });
    ASSERT_EQ(mEngine3D.BuildObjects(&views.List()), 1);

    const std::vector<CMvTrailer*> carUnits = car->GetTrailers();
    ASSERT_EQ(carUnits.size(), 2u) << "a drawbar and the trailer body on it";
    C3D_Object* drawbar = mEngine3D.FindObjectFor2D(carUnits[0]);
    C3D_Object* trailer = mEngine3D.FindObjectFor2D(carUnits[1]);
    ASSERT_NE(drawbar, nullptr);
    ASSERT_NE(trailer, nullptr);
    EXPECT_EQ(drawbar->Kind, C3D_Object::kDrawbarKind);
    EXPECT_EQ(std::string(drawbar->ModelPath.GetString()),
              std::string((GetRootDirectory() + "\\Standard3D/DEICHSEL.veskpkg").GetString()));
    EXPECT_EQ(trailer->Kind, C3D_Object::kCarTrailerKind);
    EXPECT_EQ(std::string(trailer->ModelPath.GetString()), mScene.Path("Standard3D/box_trailer.veskpkg"));
    EXPECT_EQ(carUnits[1]->Get3DType(), kOwnVehicleType);
    const CAnhaengerDaten& a = data.KfzDat(0).mAnhaenger[0];
    ASSERT_NE(trailer->Item, nullptr);
    EXPECT_NEAR(trailer->Item->scaleX * (trailer->Item->boundsMax[0] - trailer->Item->boundsMin[0]), a.mLaenge * 100.0,
                1e-6);
    // The 2D body unit's box: its front ahead of the turntable by the overhang, behind the drawbar's end.
    const MvRect box = carUnits[1]->GetWorldMaxRect();
    const std::array<double, 2> middle = ItemMiddle(*trailer->Item);
    EXPECT_NEAR(middle[0], (box.left + box.right) / 2.0, 1e-6) << "the trailer body where the 2D box is";
    EXPECT_NEAR(middle[1], (box.top + box.bottom) / 2.0, 1e-6);
    EXPECT_LT(middle[0], -data.KfzDat(0).mLaenge * 50.0) << "behind the car";
    EXPECT_EQ(ChildrenOf(mEngine3D, *drawbar).size(), 2u) << "the drawbar carries the front axle";
    EXPECT_EQ(ChildrenOf(mEngine3D, *trailer).size(), 2u) << "the body its own axle";
    for (C3D_Object* wheel : ChildrenOf(mEngine3D, *trailer))
    {
        ASSERT_NE(wheel->Item, nullptr);
        EXPECT_EQ(std::string(wheel->ModelPath.GetString()),
                  std::string((GetRootDirectory() + "\\Rad.mdl").GetString()));
        EXPECT_NEAR(wheel->Item->scaleZ * (wheel->Item->boundsMax[2] - wheel->Item->boundsMin[2]),
                    a.mRadRadiusHinten * 200.0, 1e-6)
            << "trailer wheels sized by the trailer's tyres";
        EXPECT_LT(WheelMiddle(*wheel->Item, *trailer->Item)[0], box.right) << "under the trailer";
        EXPECT_GT(WheelMiddle(*wheel->Item, *trailer->Item)[0], box.left);
        EXPECT_NEAR(WheelMiddle(*wheel->Item, *trailer->Item)[2], a.mRadRadiusHinten * 100.0, 1e-6);
    }

    // The standard car trailer is a complete model with its own drawbar: the drawbar element shows nothing.
    const std::vector<CMvTrailer*> vanUnits = van->GetTrailers();
    ASSERT_EQ(vanUnits.size(), 2u);
    C3D_Object* vanDrawbar = mEngine3D.FindObjectFor2D(vanUnits[0]);
    C3D_Object* vanTrailer = mEngine3D.FindObjectFor2D(vanUnits[1]);
    ASSERT_NE(vanDrawbar, nullptr);
    ASSERT_NE(vanTrailer, nullptr);
    EXPECT_EQ(vanDrawbar->Item, nullptr);
    EXPECT_TRUE(vanDrawbar->Children.empty());
    EXPECT_EQ(std::string(vanTrailer->ModelPath.GetString()),
              std::string((GetRootDirectory() + "\\Standard3D/pkw_anhaenger.veskpkg").GetString()));
    ASSERT_NE(vanTrailer->Item, nullptr);
    EXPECT_NE(vanTrailer->Item->modelVariant, 0);
    EXPECT_TRUE(vanTrailer->Item->modelWheelsVisible) << "its model's wheels follow the wheel items";

    const std::vector<CMvTrailer*> truckUnits = truck->GetTrailers();
    ASSERT_EQ(truckUnits.size(), 1u);
    C3D_Object* semi = mEngine3D.FindObjectFor2D(truckUnits[0]);
    ASSERT_NE(semi, nullptr);
    EXPECT_EQ(semi->Kind, C3D_Object::kSemiTrailerKind);
    EXPECT_EQ(std::string(semi->ModelPath.GetString()),
              std::string((GetRootDirectory() + "\\Standard3D/Sattelauflieger.veskpkg").GetString()));
    const MvRect semiBox = truckUnits[0]->GetWorldMaxRect();
    EXPECT_NEAR(ItemMiddle(*semi->Item)[0], (semiBox.left + semiBox.right) / 2.0, 1e-6);
    const CSattelDaten& s = data.KfzDat(1).mSattel[0];
    EXPECT_EQ(ChildrenOf(mEngine3D, *semi).size(), 6u) << "three axles";
    EXPECT_NEAR(semi->Item->scaleY * (semi->Item->boundsMax[1] - semi->Item->boundsMin[1]), s.mBreite * 100.0, 1e-6);

    const std::size_t listed = mEngine3D.Objects.size();
    EXPECT_EQ(mEngine3D.CreateVehicleObjects(car), 0) << "a vehicle gets its objects once";
    EXPECT_EQ(mEngine3D.Objects.size(), listed);
    mEngine3D.DeleteAllObjects();
    Frames(2);
    EXPECT_EQ(Logic()->items.GetCount(), 0);
}

TEST_F(VehicleObjectTest, TwoWheelersTramsAndRoadUsersGetTheirWheelsAndModels)
{
    CopyVehicleModels();
    ASSERT_TRUE(Open());
    CKesData data;
    SceneViews views;
    CMvFzg* bicycle = AddVehicle(views, data, 0, CKfzDaten::Fahrrad, MvPoint{0, 0}, 0.0,
                                 [](CKfzDaten& kfz) { kfz.mSpurHinten = 0.0; });
    CMvFzg* trike = AddVehicle(views, data, 1, CKfzDaten::Fahrrad, MvPoint{0, 500}, 0.0,
                               [](CKfzDaten& kfz) { kfz.mSpurHinten = 0.8; });
    CMvFzg* tram = AddVehicle(views, data, 2, CKfzDaten::Strassenbahn, MvPoint{0, 1000}, 0.0);
    CMvFzg* walker = AddVehicle(views, data, 3, CKfzDaten::Fussgaenger, MvPoint{0, 2000}, 0.0);
    CMvFzg* hidden = AddVehicle(views, data, 4, CKfzDaten::Pkw, MvPoint{0, 3000}, 0.0);
    hidden->Set3DFlag(0);
    CMvFzg* movie = AddVehicle(views, data, 5, CKfzDaten::Pkw, MvPoint{0, 4000}, 0.0);
    movie->Set3DType(0);
    ASSERT_EQ(mEngine3D.BuildObjects(&views.List()), 1);

    auto wheelCount = [&](CMvFzg* vehicle)
    {
        C3D_Object* body = mEngine3D.FindObjectFor2D(vehicle);
        return body != nullptr ? static_cast<int>(ChildrenOf(mEngine3D, *body).size()) : -1;
    };
    EXPECT_EQ(wheelCount(bicycle), 2) << "a bicycle without rear track has two wheels";
    EXPECT_EQ(wheelCount(trike), 3) << "with a rear track three";
    EXPECT_EQ(wheelCount(tram), 4);
    C3D_Object* tramBody = mEngine3D.FindObjectFor2D(tram);
    ASSERT_NE(tramBody, nullptr);
    EXPECT_EQ(std::string(ChildrenOf(mEngine3D, *tramBody)[0]->ModelPath.GetString()),
              std::string((GetRootDirectory() + "\\RadStrassenbahn.mdl").GetString()));
    EXPECT_EQ(wheelCount(walker), 0) << "a pedestrian walks without wheels";
    C3D_Object* figure = mEngine3D.FindObjectFor2D(walker);
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(ItemOf(figure->Item), nullptr);
    EXPECT_EQ(ItemOf(figure->Item)->kind, 4) << "shown as the walking man";
    EXPECT_EQ(mEngine3D.FindObjectFor2D(hidden), nullptr) << "a vehicle whose 3D flag is off";
    EXPECT_EQ(mEngine3D.FindObjectFor2D(movie), nullptr) << "the movie's vehicles are the view's vehicle items";
    mEngine3D.DeleteAllObjects();
}

// The view takes a figure's size from its box as GraphInstanceModel holds it, by factors of its own per figure
// kind; the figure shown (GraphInstance) must have that size, or a pedestrian fitted to 1.8 m stands 13 m tall.
TEST_F(VehicleObjectTest, AFigureShowsTheSizeTheViewMeasuresOnIt)
{
    CopyVehicleModels();
    for (const char* name : {"female", "boy", "dog", "cat", "horse", "deer"})
    {
        CopyStandardModel(name);
    }
    ASSERT_TRUE(Open());
    struct Figure
    {
        const char* what;
        const char* model;
        int kind;
    };
    const Figure figures[] = {{"man", "male", 4}, {"woman", "female", 5}, {"boy", "boy", 6},   {"dog", "dog", 17},
                              {"cat", "cat", 18}, {"horse", "horse", 19}, {"deer", "deer", 20}};
    std::vector<ItemData*> items;
    for (const Figure& figure : figures)
    {
        items.push_back(Create3DItem(mScene.Path("Standard3D/" + std::string(figure.model) + ".veskpkg").c_str(),
                                     figure.kind, nullptr));
    }
    Frames(2);
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        SCOPED_TRACE(figures[i].what);
        ASSERT_NE(items[i], nullptr);
        const VeskLogic::EntityItem* item = ItemOf(items[i]);
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->instance, nullptr);
        Vesk::Math::Vector<float> min(3.4028235e38f, 3.4028235e38f, 3.4028235e38f, 1.0f);
        Vesk::Math::Vector<float> max(-3.4028235e38f, -3.4028235e38f, -3.4028235e38f, 1.0f);
        Logic()->AccumulateNodeBounds(item->instance->GetNodeInterface(), Vesk::Math::Matrix<float>(),
                                      item->model->package, min, max);
        // Document x is the engine's x, document y its -z, document z (up) its y.
        const ItemData& data = *items[i];
        EXPECT_NEAR(max.x - min.x, data.boundsMax[0] - data.boundsMin[0], 0.01) << "length";
        EXPECT_NEAR(max.z - min.z, data.boundsMax[1] - data.boundsMin[1], 0.01) << "width";
        EXPECT_NEAR(max.y - min.y, data.boundsMax[2] - data.boundsMin[2], 0.01) << "height";
        EXPECT_NEAR(min.y, data.boundsMin[2], 0.01) << "standing on its feet where the box begins";
        Delete3DItem(items[i]);
    }

    // A pedestrian of 1.8 m as a live object of the scene: shown 1.8 m tall (before: 13.5 m), standing on the ground.
    CKesData data;
    SceneViews views;
    CMvFzg* walker = AddVehicle(views, data, 0, CKfzDaten::Fussgaenger, MvPoint{0, 0}, 0.0,
                                [](CKfzDaten& kfz) { kfz.mHoehe = 1.8; });
    ASSERT_EQ(mEngine3D.BuildObjects(&views.List()), 1);
    C3D_Object* figure = mEngine3D.FindObjectFor2D(walker);
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(figure->Item, nullptr);
    Frames(2);
    const VeskLogic::EntityItem* shown = ItemOf(figure->Item);
    ASSERT_NE(shown, nullptr);
    Vesk::Math::Vector<float> min(3.4028235e38f, 3.4028235e38f, 3.4028235e38f, 1.0f);
    Vesk::Math::Vector<float> max(-3.4028235e38f, -3.4028235e38f, -3.4028235e38f, 1.0f);
    Logic()->AccumulateNodeBounds(shown->instance->GetNodeInterface(), Vesk::Math::Matrix<float>(),
                                  shown->model->package, min, max);
    // Plain models of road users stand on the lift of the vehicle data's wheel radius, as plain vehicle models do.
    const CKfzDaten& kfz = data.KfzDat(0);
    const double lift = figure->MeanWheelRadius(&kfz) * 100.0;
    EXPECT_LT(lift, 5.0);
    EXPECT_NEAR((max.y - min.y) * figure->Item->scaleZ, 180.0 - lift, 0.5) << "1.8 m tall";
    EXPECT_NEAR(figure->Item->z + min.y * figure->Item->scaleZ, lift, 0.5) << "its feet on the ground";
    mEngine3D.DeleteAllObjects();
}

TEST_F(VehicleObjectTest, ABodyOnASlopeLeansWithTheTerrain)
{
    CopyVehicleModels();
    ASSERT_TRUE(Open());
    CKesData data;
    SceneViews views;
    CMvFzg* car = AddVehicle(views, data, 0, CKfzDaten::Pkw, MvPoint{0, 0}, 0.0);
    // Flat: the angles stay 0 and the body stands at the terrain's height.
    data.mGesMesh.AddTriangle({-5000, -5000, 120}, {5000, -5000, 120}, {5000, 5000, 120});
    data.mGesMesh.AddTriangle({-5000, -5000, 120}, {5000, 5000, 120}, {-5000, 5000, 120});
    ASSERT_EQ(mEngine3D.CreateVehicleObjects(car), 1);
    C3D_Object* body = mEngine3D.FindObjectFor2D(car);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(mEngine3D.VehicleObjects[0].BodyPitch, 0.0);
    EXPECT_EQ(mEngine3D.VehicleObjects[0].BodyRoll, 0.0);
    EXPECT_NEAR(body->TerrainZ, 120.0, 1e-9);

    // Rising 10 % towards the front (x) and 5 % towards the left (y).
    data.mGesMesh.Clear();
    auto z = [](double x, double y) { return 0.10 * x + 0.05 * y; };
    data.mGesMesh.AddTriangle({-5000, -5000, z(-5000, -5000)}, {5000, -5000, z(5000, -5000)},
                              {5000, 5000, z(5000, 5000)});
    data.mGesMesh.AddTriangle({-5000, -5000, z(-5000, -5000)}, {5000, 5000, z(5000, 5000)},
                              {-5000, 5000, z(-5000, 5000)});
    ASSERT_EQ(body->PlaceVehicleBody(1), 1);
    EXPECT_NEAR(mEngine3D.VehicleObjects[0].BodyPitch, std::atan(0.10) * 180.0 / std::numbers::pi, 0.2)
        << "the front up";
    EXPECT_NEAR(mEngine3D.VehicleObjects[0].BodyRoll, std::atan(0.05) * 180.0 / std::numbers::pi, 0.2)
        << "the left side up: the body rolls to the right";
    EXPECT_NEAR(body->Item->pitch, mEngine3D.VehicleObjects[0].BodyPitch, 1e-9);

    // Without terrain both angles are 0 again.
    data.mGesMesh.Clear();
    body->FitVehicleToTerrain();
    EXPECT_EQ(mEngine3D.VehicleObjects[0].BodyPitch, 0.0);
    mEngine3D.DeleteAllObjects();
}

TEST_F(VehicleObjectTest, TheRetryPlacesEveryVehicleBodyAgainAndClearsItsFlag)
{
    CopyVehicleModels();
    ASSERT_TRUE(Open());
    CKesData data;
    SceneViews views;
    CMvFzg* first = AddVehicle(views, data, 0, CKfzDaten::Pkw, MvPoint{0, 0}, 0.0);
    CMvFzg* second = AddVehicle(views, data, 1, CKfzDaten::Pkw, MvPoint{1000, 0}, 0.0);
    ASSERT_EQ(mEngine3D.CreateVehicleObjects(first), 1);
    ASSERT_EQ(mEngine3D.CreateVehicleObjects(second), 1);
    const std::array<C3D_Object*, 2> bodies = {mEngine3D.FindObjectFor2D(first), mEngine3D.FindObjectFor2D(second)};
    for (const C3D_Object* body : bodies)
    {
        ASSERT_NE(body, nullptr);
        EXPECT_NEAR(body->TerrainZ, 0.0, 1e-9);
    }
    // The ground rises to 80 cm after the bodies were placed: only a new placement fits them to it.
    data.mGesMesh.AddTriangle({-5000, -5000, 80}, {5000, -5000, 80}, {5000, 5000, 80});
    data.mGesMesh.AddTriangle({-5000, -5000, 80}, {5000, 5000, 80}, {-5000, 5000, 80});
    mEngine3D.RetryPlacement = 1;
    EXPECT_TRUE(mEngine3D.RetryVehiclePlacement());
    EXPECT_EQ(mEngine3D.RetryPlacement, 0);
    for (const C3D_Object* body : bodies)
    {
        EXPECT_NEAR(body->TerrainZ, 80.0, 1e-9) << body->Name.GetString();
    }
    mEngine3D.DeleteAllObjects();
}

TEST_F(VehicleObjectTest, ATwoWheelersRiderIsFittedOnceTheModelsWheelsAreKnown)
{
    CopyVehicleModels();
    ASSERT_TRUE(Open());
    CKesData data;
    SceneViews views;
    // The standard motorcycle is a vehicle-variant model, whose wheel nodes the host logic finds when it builds the
    // item at its next step: until then the contour fit cannot be done, and the body asks to be placed again.
    CMvFzg* motorcycle = AddVehicle(views, data, 0, CKfzDaten::Motorrad, MvPoint{0, 0}, 0.0);
    mEngine3D.RetryPlacement = 0;
    ASSERT_EQ(mEngine3D.CreateVehicleObjects(motorcycle), 1);
    EXPECT_EQ(mEngine3D.RetryPlacement, 1);
    EXPECT_EQ(mEngine3D.VehicleObjects[0].Body.Done, 0);
    C3D_Object* body = mEngine3D.FindObjectFor2D(motorcycle);
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->Item, nullptr);
    ASSERT_NE(body->Item->modelVariant, 0);
    EXPECT_EQ(ChildrenOf(mEngine3D, *body).size(), 2u) << "the front and the back wheel";
    EXPECT_NE(body->Item->wheels[10], nullptr);
    EXPECT_NE(body->Item->wheels[11], nullptr);

    // The 3D view's retry after its redraw places the body again, now with the model's wheels.
    Frames(2);
    ASSERT_NE(body->Item->frontWheelTransform, nullptr);
    ASSERT_TRUE(mEngine3D.RetryVehiclePlacement());
    EXPECT_EQ(mEngine3D.RetryPlacement, 0);
    const ContourFit& fit = mEngine3D.VehicleObjects[0].Body;
    ASSERT_EQ(fit.Done, 1);
    // The model's wheel nodes lie the model's wheelbase apart: the length scale brings them to the vehicle's.
    const double a = body->Item->frontWheelTransform->Get(0, 3);
    const double b = body->Item->rearWheelTransform->Get(0, 3);
    const CKfzDaten& kfz = data.KfzDat(0);
    EXPECT_NEAR(fit.Scale[0] / 100.0 * (a - b), kfz.mRadstand * 100.0, 1e-6);
    EXPECT_NEAR(body->Item->scaleX, fit.Scale[0] / 100.0, 1e-9);
    EXPECT_NEAR(fit.Scale[2] / 100.0 * (body->Item->boundsMax[2] - body->Item->boundsMin[2]), kfz.mHoehe * 100.0, 1e-6);
    EXPECT_NEAR(body->Item->z, fit.Offset[2], 1e-9) << "it stands at its fitted height";
    mEngine3D.DeleteAllObjects();
}

TEST_F(VehicleObjectTest, TheSceneShowsCarsTrailersAndAMotorcycleWhereTheTwoDSceneHasThem)
{
    CopyVehicleModels();
    ASSERT_TRUE(Open(480, 300));
    CKesData data;
    SceneViews views;
    // Looking north from 16 m south of the scene's middle, 12 m up, 35 degrees down.
    PlaceCameras(-0.61086524f, 1200.0f, 1600.0f);
    Logic()->SetSunPosition(-55, 55, 50);

    CMvFzg* car = AddVehicle(views, data, 0, CKfzDaten::Pkw, MvPoint{100, -300}, 0.0,
                             [](CKfzDaten& kfz) { kfz.mAnhaengerFlag = 1; });
    car->GetPaintAttr().SetFgRGBColor(RGB(200, 30, 30));
    CMvFzg* truck = AddVehicle(views, data, 1, CKfzDaten::Sattelschlepper, MvPoint{700, 700}, 0.0,
                               [](CKfzDaten& kfz) { kfz.mSattelFlag = 1; });
    truck->GetPaintAttr().SetFgRGBColor(RGB(30, 60, 200));
    CMvFzg* motorcycle = AddVehicle(views, data, 2, CKfzDaten::Motorrad, MvPoint{-500, -650}, 0.5);
    motorcycle->GetPaintAttr().SetFgRGBColor(RGB(240, 200, 20));
    ASSERT_EQ(mEngine3D.BuildObjects(&views.List()), 1);
    Frames(3);
    ASSERT_TRUE(mHost->CaptureFrame());
    HostTest::WriteCaptureToPng(*mHost, "vehicle_objects.png");
    // Behind, the semi-trailer truck in its blue: the long trailer box on its three axles and the cab in front of it;
    // before it the red car with its red trailer behind it, whose model's own drawbar reaches the car and whose
    // model's own wheel stands where its wheel item is; the motorcycle at the front left. The vehicle models' wheels
    // follow the wheel items.
    HostTest::ExpectCapturePixels(*mHost, {
                                              {"side of the semi-trailer's box", 200, 48, 22, 38, 118},
                                              {"the cab's windscreen", 395, 48, 0, 0, 0},
                                              {"the cab's side", 390, 93, 22, 38, 118},
                                              {"a wheel of the semi-trailer's first axle", 185, 97, 15, 14, 14},
                                              {"a wheel of its last axle", 228, 97, 15, 14, 14},
                                              {"a rear wheel of the truck", 318, 104, 15, 14, 14},
                                              {"ground between truck and car", 240, 140, 92, 103, 79},
                                              {"the car's glass", 260, 182, 0, 0, 0},
                                              {"the car's side", 300, 195, 181, 34, 32},
                                              {"the car trailer's box", 125, 178, 181, 34, 32},
                                              {"the wheel under the car trailer", 130, 212, 15, 14, 14},
                                              {"a wheel of the motorcycle", 78, 272, 15, 15, 15},
                                              {"ground in front", 40, 280, 92, 103, 79},
                                          });
    mEngine3D.DeleteAllObjects();
    Frames(1);
    EXPECT_EQ(Find("/entity_instance_container")->GetNumberOfChildren(), 0u);
}
} // namespace
