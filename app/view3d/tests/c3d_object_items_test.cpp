// The live 3D objects and their items: loading a model into an object's item, copying the object into its item
// (placement relative to the parent, visibility, shadows, colour), removing the items of an object and its
// children, the light objects' light records, object IDs and the parent and child links.
#include "app/view3d/c3d_licht.h"
#include "app/view3d/item_interface.h"
#include "app/view3d/source_views.h"
#include "app/view3d/tests/running_logic.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kfz_daten.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/kesmv/mv_ampel.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/questions.h"
#include "platform/win32/win_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace
{
using RunningLogicTest::RunningLogic;

C3D_Object* AddObject(C3D_Engine& scene, int id, int kind)
{
    scene.Objects.push_back(std::make_unique<C3D_Object>(id, &scene, kind));
    return scene.Objects.back().get();
}

class ObjectItemTest : public RunningLogic
{
protected:
    std::string WriteBox(const std::string& name, double length, double width, double height, double lift)
    {
        mScene.WriteBoxModel(name, length, width, height, lift);
        return mScene.Path("Standard3D/" + name + ".veskpkg");
    }
};

TEST_F(ObjectItemTest, LoadingAModelTakesItsNativeSize)
{
    const std::string tiny = WriteBox("tiny", 3, 2, 1, -1);
    const std::string car = WriteBox("car", 120, 60, 40, 10);
    ASSERT_TRUE(Open());
    const int background = static_cast<int>(GetSysColor(COLOR_3DFACE));
    struct Row
    {
        const char* what;
        std::string model;
        int kind;
        int applyDefaults;
        std::array<double, 3> size;
        double posZ;
    };
    const Row rows[] = {
        {"a vehicle 3 cm long is brought to 4.5 m", tiny, C3D_Object::kVehicleBodyKind, 1, {4.5, 3.0, 1.5}, 150.0},
        {"a vehicle 1.2 m long keeps its size", car, C3D_Object::kVehicleBodyKind, 1, {1.2, 0.6, 0.4}, -10.0},
        {"a box stands on its base", car, 3, 1, {1.2, 0.6, 0.4}, -10.0},
        {"a tree keeps its height", car, 11, 1, {1.2, 0.6, 0.4}, 77.0},
        {"without defaults size and height stay", car, 3, 0, {10, 10, 10}, 77.0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        C3D_Object object(1, &mEngine3D, row.kind);
        object.Pos[2] = 77.0;
        ASSERT_EQ(object.LoadModel(CString(row.model.c_str()), CString(), row.applyDefaults), 1);
        ASSERT_NE(object.Item, nullptr);
        EXPECT_NEAR(object.SizeX, row.size[0], 1e-6);
        EXPECT_NEAR(object.SizeY, row.size[1], 1e-6);
        EXPECT_NEAR(object.SizeZ, row.size[2], 1e-6);
        EXPECT_NEAR(object.Pos[2], row.posZ, 1e-6);
        const double nativeX = row.model == tiny ? 0.03 : 1.2;
        EXPECT_NEAR(object.NativeSizeX, nativeX, 1e-9);
        EXPECT_NEAR(object.Scale[0], object.SizeX / nativeX, 1e-9);
        EXPECT_EQ(object.Colour, row.applyDefaults != 0 ? background : 0x7D7D7D);
        EXPECT_EQ(object.SavedFlags, 0);
        EXPECT_EQ(ItemOf(object.Item)->kind, row.kind == C3D_Object::kVehicleBodyKind ? 1 : 3)
            << "vehicle bodies ask for a vehicle model";
        object.RemoveItem();
    }

    C3D_Object reloaded(2, &mEngine3D, 3);
    ASSERT_EQ(reloaded.LoadModel(CString(car.c_str()), CString(), 1), 1);
    ItemData* first = reloaded.Item;
    ASSERT_EQ(reloaded.LoadModel(CString(car.c_str()), CString(), 1), 1);
    EXPECT_NE(reloaded.Item, first);
    EXPECT_EQ(ItemOf(first), nullptr) << "the old item is deleted";
    EXPECT_EQ(Logic()->items.GetCount(), 1) << "one item kept";
    reloaded.RemoveItem();
}

TEST_F(ObjectItemTest, AModelInAFolderOfWheeledModelsIsAVehicleModel)
{
    const std::string car = WriteBox("car", 120, 60, 40, 0);
    ASSERT_TRUE(Open());
    struct Row
    {
        const char* what;
        const char* modelPath;
        int hint;
    };
    const Row rows[] = {
        {"the folder named exactly",
         "\\Modelle\\MIT R\xC3\x84"
         "DER\\Auto.veskpkg",
         1},
        {"with forward slashes",
         "/Modelle/MIT R\xC3\x84"
         "DER/Auto.veskpkg",
         1},
        {"in other letter case",
         "\\Modelle\\Mit R\xC3\xA4"
         "der\\Auto.veskpkg",
         3},
        {"the folder further up",
         "\\MIT R\xC3\x84"
         "DER\\Modelle\\Auto.veskpkg",
         3},
        {"no folder", "Auto.veskpkg", 3},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        C3D_Object object(1, &mEngine3D, 41);
        object.ModelPath = row.modelPath;
        ASSERT_EQ(object.LoadModel(CString(car.c_str()), CString(), 0), 1);
        EXPECT_EQ(ItemOf(object.Item)->kind, row.hint);
        object.RemoveItem();
    }
}

TEST_F(ObjectItemTest, ARoadUsersBodyShowsItsWalkingFigure)
{
    const std::string box = WriteBox("box", 100, 60, 180, 0);
    ASSERT_TRUE(Open());
    struct Row
    {
        const char* what;
        int kind, person, animal;
        int hint;
    };
    const Row rows[] = {
        {"a car", 0, 0, 0, 1},          {"a woman", 4, 1, 0, 5},  {"a boy", 4, 2, 0, 6},
        {"another person", 4, 3, 0, 1}, {"a deer", 22, 0, 3, 20}, {"another animal", 22, 0, 4, 1},
    };
    CKesData data;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        CKfzDaten& kfz = data.KfzDat(2);
        kfz.mFzgArt = row.kind;
        kfz.mFussgaengerOption = row.person;
        kfz.mTierOption = row.animal;
        CMvFzg vehicle(&data, 2, "Fzg 3");
        C3D_Object body(&vehicle, 1, &mEngine3D);
        body.Kind = C3D_Object::kVehicleBodyKind;
        ASSERT_EQ(body.LoadModel(CString(box.c_str()), CString(), 0), 1);
        EXPECT_EQ(ItemOf(body.Item)->kind, row.hint);
        body.RemoveItem();
    }
}

TEST_F(ObjectItemTest, NoItemWithoutARunningViewOrAModel)
{
    C3D_Object object(1, &mEngine3D, 3);
    EXPECT_EQ(object.LoadModel(CString("PKW.mdl"), CString(), 1), 0) << "no 3D view";
    EXPECT_EQ(object.Item, nullptr);
    ASSERT_TRUE(Open());
    EXPECT_EQ(object.LoadModel(CString("PKW.mdl"), CString(), 1), 0) << "the car's package is not there";
    EXPECT_EQ(object.Item, nullptr);
    EXPECT_EQ(object.SizeX, 10.0);
}

TEST(C3D_ObjectItems, AnObjectCopiesItsPlacementSizeAndLookIntoItsItem)
{
    C3D_Engine scene;
    C3D_Object* parent = AddObject(scene, 1, 3);
    C3D_Object* child = AddObject(scene, 2, 3);
    C3D_Object* wheel = AddObject(scene, 3, C3D_Object::kWheelKind);
    ItemData parentItem;
    ItemData childItem;
    ItemData wheelItem;
    parent->Item = &parentItem;
    child->Item = &childItem;
    wheel->Item = &wheelItem;
    parent->Pos = {1000, 500, 0};
    parent->Yaw = 90;
    parent->Visible = 1;
    parent->Colour = 0x00332211;
    parent->Brightness = 80;
    parent->Ambient = 60;
    parent->Scale = {2, 3, 4};
    child->Parent = parent;
    child->Pos = {100, 0, 20};
    child->Yaw = 10;
    child->Visible = 1;
    wheel->Pos = {7, 7, 7};
    parent->Children = {{2, 1}, {3, 2}, {9, 7}};

    parent->ApplyToItem();
    EXPECT_EQ(parentItem.x, 1000);
    EXPECT_EQ(parentItem.y, 500);
    EXPECT_EQ(parentItem.z, 0);
    EXPECT_EQ(parentItem.yaw, 90);
    EXPECT_EQ(parentItem.scaleY, 3);
    EXPECT_EQ(parentItem.brightness, 60);
    EXPECT_EQ(parentItem.ambient, 60);
    EXPECT_EQ(parentItem.flags, 0);
    EXPECT_EQ(parentItem.colour, (std::array<double, 3>{0x11, 0x22, 0x33}));
    EXPECT_EQ(parentItem.secondaryColour, (std::array<double, 3>{0x11, 0x22, 0x33}));
    EXPECT_EQ(parentItem.tintColour, (std::array<Vesk::SInt32, 3>{0x11, 0x22, 0x33}));
    EXPECT_EQ(parentItem.emissive, (std::array<double, 3>{}));
    // The child's offset turned with the parent's yaw, and the parent's yaw added to its own.
    EXPECT_NEAR(childItem.x, 1000, 1e-9);
    EXPECT_NEAR(childItem.y, 600, 1e-9);
    EXPECT_NEAR(childItem.z, 20, 1e-9);
    EXPECT_EQ(childItem.yaw, 100);
    EXPECT_EQ(wheelItem.x, 0) << "a wheel is placed by its vehicle body, not here";

    struct Row
    {
        const char* what;
        int visible;
        bool shown2D;
        int shadows;
        int flags;
        int savedFlags;
    };
    const Row rows[] = {
        {"shown", 1, true, 0, 0, 0},
        {"not visible", 0, true, 0, 0x100, 0x100},
        {"hidden by its 2D object", 1, false, 0, 0x100, 0},
        {"hidden by its 2D object, with shadows", 1, false, 1, 0x840100, 0},
        {"shown, with shadows", 1, true, 1, 0x840000, 0},
        {"not visible, with shadows", 0, true, 1, 0x840100, 0x100},
    };
    CMvObject object2D(nullptr, "Baum");
    C3D_Object plain(4, &scene, 3);
    ItemData plainItem;
    plain.Item = &plainItem;
    plain.Obj2D = &object2D;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        plain.Visible = row.visible;
        object2D.SetVisible(row.shown2D);
        scene.DrawShadows = row.shadows;
        plain.ApplyToItem();
        EXPECT_EQ(plainItem.flags, row.flags);
        EXPECT_EQ(plain.SavedFlags, row.savedFlags);
    }
    C3D_Object none(5, &scene, 3);
    none.ApplyToItem();
    parent->Item = child->Item = wheel->Item = nullptr;
}

TEST(C3D_ObjectItems, RemovingAnItemTakesTheChildrensItemsAlong)
{
    C3D_Engine scene;
    C3D_Object* parent = AddObject(scene, 1, 3);
    C3D_Object* child = AddObject(scene, 2, 3);
    ItemData parentItem;
    ItemData childItem;
    parent->Item = &parentItem;
    parent->Visible = 1;
    child->Item = &childItem;
    child->Visible = 1;
    parent->Children = {{2, 0}};
    parent->ResolveChildren();
    EXPECT_EQ(parent->Children[0].ListIndex, 1);
    EXPECT_EQ(parent->RemoveItem(), 1);
    EXPECT_EQ(parent->Item, nullptr);
    EXPECT_EQ(parent->Visible, 0);
    EXPECT_EQ(child->Item, nullptr);
    EXPECT_EQ(child->Visible, 0);
    EXPECT_EQ(parent->RemoveItem(), 1) << "nothing left to remove";
}

TEST(C3D_ObjectItems, ObjectIDsAreNeverHandedOutTwice)
{
    C3D_Engine scene;
    EXPECT_EQ(scene.NewObjectID(), 1);
    scene.NextObjectID = 5;
    AddObject(scene, 6, 3);
    CAfxQuestions::Get().TakeRecords();
    EXPECT_EQ(scene.NewObjectID(), 7);
    const std::vector<CAfxQuestions::Record> asked = CAfxQuestions::Get().TakeRecords();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "3D Object ID Problem: ID doppelt vergeben");
    EXPECT_EQ(scene.NewObjectID(), 8);
}

TEST(C3D_ObjectItems, ParentsAndChildrenAreLinkedByID)
{
    C3D_Engine scene;
    C3D_Object* a = AddObject(scene, 1, 3);
    C3D_Object* b = AddObject(scene, 2, 3);
    C3D_Object* c = AddObject(scene, 3, 3);
    C3D_Object* d = AddObject(scene, 4, 3);
    C3D_Object stranger(9, &scene, 3);
    C3D_Object loose(10, nullptr, 3);

    EXPECT_EQ(b->SetParent(a), 1);
    EXPECT_EQ(b->Parent, a);
    EXPECT_EQ(b->SetParent(a), 0) << "already its parent";
    EXPECT_EQ(b->SetParent(nullptr), 0);
    EXPECT_EQ(b->SetParent(&stranger), 0) << "no listed object carries its ID";
    EXPECT_EQ(loose.SetParent(a), 0) << "no scene object";

    a->Children = {{2, 0}, {3, 0}, {42, 0}, {3, 0}};
    b->Children = {{4, 0}};
    a->ResolveChildren();
    ASSERT_EQ(a->Children.size(), 3u) << "the entry of a missing object is dropped";
    EXPECT_EQ(a->Children[0], (ObjectLink{2, 1}));
    EXPECT_EQ(a->Children[1], (ObjectLink{3, 2}));
    EXPECT_EQ(b->Children[0], (ObjectLink{4, 3})) << "resolved along";
    EXPECT_EQ(a->RemoveChildID(3), 1);
    ASSERT_EQ(a->Children.size(), 2u);
    EXPECT_EQ(a->Children[1].ID, 3) << "only the first entry";
    EXPECT_EQ(a->RemoveChildID(42), 0);

    EXPECT_EQ(a->DeleteChildren(), 1);
    EXPECT_EQ(scene.Objects[1], nullptr);
    EXPECT_EQ(scene.Objects[2], nullptr);
    EXPECT_EQ(scene.Objects[3], nullptr) << "the grandchild too";
    EXPECT_EQ(a->Children.size(), 2u) << "entries stay until resolved";
    a->ResolveChildren();
    EXPECT_TRUE(a->Children.empty());
    EXPECT_EQ(loose.DeleteChildren(), 0);
    (void)c;
    (void)d;

    // Children that name each other end the walk instead of looping.
    C3D_Object* e = AddObject(scene, 5, 3);
    e->Children = {{5, 0}};
    e->ResolveChildren();
    ItemData item;
    e->Item = &item;
    e->ApplyToItem();
    e->Item = nullptr;
    C3D_Object* f = AddObject(scene, 6, 3);
    e->Children = {{6, 0}};
    f->Children = {{5, 0}};
    e->ResolveChildren();
    EXPECT_EQ(e->DeleteChildren(), 1);
    EXPECT_EQ(scene.FindObjectByID(6), nullptr);
    EXPECT_EQ(scene.FindObjectByID(5), e) << "named as its own grandchild, it is not destroyed during its own walk";
}

TEST_F(ObjectItemTest, ALightObjectWritesItsLightRecord)
{
    C3D_Licht light(1, &mEngine3D, 42);
    EXPECT_EQ(light.CreateLight(CString("/lamps/1"), 0), 0) << "no host logic";
    EXPECT_EQ(light.SetLightValue(0.25), nullptr);
    light.ApplyToItem();
    ASSERT_TRUE(Open());
    ASSERT_EQ(light.CreateLight(CString("/lamps/1"), 1), 1);
    LightData* record = light.LightHandle;
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(light.CreateLight(CString("/lamps/1"), 1), 1);
    EXPECT_NE(light.LightHandle, record);
    EXPECT_EQ(Logic()->lights.GetCount(), 1) << "the first record was deleted";
    record = light.LightHandle;
    EXPECT_EQ(light.SetLightValue(0.25), record);
    EXPECT_EQ(record->bulbScale, 0.25);

    // Following vehicle 2, turned by 90 degrees at (1000, 2000, 50).
    VehicleRecord& vehicle = mEngine3D.VehicleRecords[2];
    vehicle.Pos = {1000, 2000, 50};
    vehicle.Angles = {0, 0, 90};
    light.VehicleIndex = 2;
    light.Pos = {100, 0, 30};
    light.LightRange = 12;
    light.LightType = 1;
    light.LightDirection = {15, -5, 40};
    light.LightSpread = 3;
    light.ApplyToItem();
    EXPECT_NEAR(record->x, 1000, 1e-9);
    EXPECT_NEAR(record->y, 2100, 1e-9);
    EXPECT_NEAR(record->z, 80, 1e-9);
    EXPECT_EQ(record->range, 1200);
    EXPECT_EQ(record->spot, 1);
    EXPECT_EQ(record->yaw, 15);
    EXPECT_EQ(record->pitch, -5);
    EXPECT_EQ(record->spotCutoff, 40);
    EXPECT_EQ(record->spotExponent, 3);

    light.VehicleIndex = -1;
    light.LightType = 0;
    light.ApplyToItem();
    EXPECT_EQ(record->x, 100);
    EXPECT_EQ(record->spot, 0);
    EXPECT_EQ(record->yaw, 0);
    EXPECT_EQ(record->spotCutoff, 180);
    EXPECT_EQ(record->spotExponent, 0);

    EXPECT_EQ(light.RemoveItem(), 1);
    EXPECT_EQ(light.LightHandle, nullptr);
    EXPECT_EQ(Logic()->lights.GetCount(), 0);
}
TEST(C3D_ObjectList, ObjectsAreFoundDeletedAndCompactedByID)
{
    C3D_Engine scene;
    CMvObject wall(nullptr, "Mauer");
    C3D_Object* a = AddObject(scene, 1, 3);
    C3D_Object* b = AddObject(scene, 2, 3);
    C3D_Object* c = AddObject(scene, 3, 3);
    AddObject(scene, 4, 3);
    c->Obj2D = &wall;
    EXPECT_EQ(scene.FindObjectByID(3), c);
    EXPECT_EQ(scene.FindObjectByID(-1), nullptr);
    EXPECT_EQ(scene.FindObjectByID(9), nullptr);
    EXPECT_EQ(scene.FindObjectFor2D(&wall), c);
    EXPECT_EQ(scene.FindObjectFor2D(nullptr), nullptr);

    EXPECT_EQ(b->AddChildID(4), 1);
    EXPECT_EQ(b->AddChildID(4), 0) << "already a child";
    EXPECT_EQ(b->AddChildID(-1), 0);
    EXPECT_EQ(b->Children, (std::vector<ObjectLink>{{4, 0}}));
    EXPECT_EQ(scene.DeleteObject(2), 1);
    EXPECT_EQ(scene.Objects[1], nullptr) << "the entry stays empty";
    EXPECT_EQ(scene.Objects[3], nullptr) << "its child went with it";
    EXPECT_EQ(scene.FindObjectByID(2), nullptr);
    EXPECT_EQ(scene.DeleteObject(2), 0);
    EXPECT_EQ(scene.Objects.size(), 4u);

    a->Children = {{3, 0}};
    EXPECT_EQ(scene.CompactObjects(), 1);
    ASSERT_EQ(scene.Objects.size(), 2u);
    EXPECT_EQ(scene.Objects[0]->ID, 1);
    EXPECT_EQ(scene.Objects[1]->ID, 3) << "in their order";
    EXPECT_EQ(a->Children[0].ListIndex, 1) << "children resolved anew";
    EXPECT_EQ(scene.DeleteAllObjects(), 1);
    EXPECT_TRUE(scene.Objects.empty());
}

TEST_F(ObjectItemTest, DeletingAllObjectsDeletesTheirItemsAndLights)
{
    const std::string box = WriteBox("box", 100, 100, 100, 0);
    ASSERT_TRUE(Open());
    C3D_Object* object = AddObject(mEngine3D, 1, 3);
    ASSERT_EQ(object->LoadModel(CString(box.c_str()), CString(), 1), 1);
    mEngine3D.Objects.push_back(std::make_unique<C3D_Licht>(2, &mEngine3D, 42));
    auto* light = static_cast<C3D_Licht*>(mEngine3D.Objects.back().get());
    ASSERT_EQ(light->CreateLight(CString("/lamps/1"), 0), 1);
    EXPECT_EQ(Logic()->items.GetCount(), 1);
    EXPECT_EQ(Logic()->lights.GetCount(), 1);
    mEngine3D.DeleteAllObjects();
    EXPECT_EQ(Logic()->items.GetCount(), 0);
    EXPECT_EQ(Logic()->lights.GetCount(), 0);
}

// The movie view of the scene, with the background object under which the driving lines hang.
class MovieOnlyViews : public ISourceViews
{
public:
    CMvView* GetActiveMovieView() override { return view; }
    CMvView* GetActiveKolliView() override { return nullptr; }
    void SetMovieTime(CMvView*, double, int) override {}
    void ResetSimulation(CMvView*) override {}
    CMvView* view = nullptr;
};

TEST(C3D_ObjectList, AnObjectFollowsTheDrivingLineItHangsBelow)
{
    CKesData data;
    CMvView view;
    CMvObject background(&data, "Hintergrund");
    view.SetBackgroundObj(&background);
    MovieOnlyViews views;
    views.view = &view;
    SetSourceViews(&views);
    CFahrlinie line3(&data, 3, "Fahrlinie 3");
    CFahrlinie line5(&data, 5, "Fahrlinie 5");
    ASSERT_TRUE(line3.SetParent(&background));
    ASSERT_TRUE(line5.SetParent(&background));
    CMvObject group(&data, "Gruppe");
    CMvObject sign(&data, "Schild");
    CMvObject pole(&data, "Mast");
    ASSERT_TRUE(group.SetParent(&line3));
    ASSERT_TRUE(sign.SetParent(&group));
    ASSERT_TRUE(pole.SetParent(&sign));

    C3D_Engine scene;
    scene.Objects.push_back(std::make_unique<C3D_Object>(&sign, 1, &scene));
    scene.Objects.push_back(std::make_unique<C3D_Object>(&pole, 2, &scene));
    C3D_Object* signObject = scene.Objects[0].get();
    C3D_Object* poleObject = scene.Objects[1].get();
    signObject->AttachToVehicleLine(0);
    EXPECT_EQ(signObject->VehicleIndex, 3);
    EXPECT_EQ(poleObject->VehicleIndex, 3) << "the 2D child's object follows";
    EXPECT_EQ(scene.VehicleRecords[3].AttachedObjects, (std::vector<ObjectLink>{{1, -1}, {2, -1}}));
    signObject->AttachToVehicleLine(0);
    EXPECT_EQ(scene.VehicleRecords[3].AttachedObjects.size(), 2u) << "entered once";

    ASSERT_TRUE(group.SetParent(&line5));
    signObject->AttachToVehicleLine(0);
    EXPECT_EQ(scene.VehicleRecords[3].AttachedObjects.empty(), true);
    EXPECT_EQ(scene.VehicleRecords[5].AttachedObjects, (std::vector<ObjectLink>{{1, -1}, {2, -1}}));

    ASSERT_TRUE(group.SetParent(&background));
    signObject->AttachToVehicleLine(0);
    EXPECT_EQ(signObject->VehicleIndex, -1);
    EXPECT_EQ(poleObject->VehicleIndex, -1);
    for (const VehicleRecord& vehicle : scene.VehicleRecords)
    {
        EXPECT_TRUE(vehicle.AttachedObjects.empty()) << "no list receives them";
    }

    ASSERT_TRUE(group.SetParent(&line5));
    signObject->AttachToVehicleLine(0);
    ItemData item;
    poleObject->Item = &item;
    poleObject->RemoveItem();
    EXPECT_EQ(scene.VehicleRecords[5].AttachedObjects, (std::vector<ObjectLink>{{1, -1}}));
    EXPECT_EQ(poleObject->VehicleIndex, -1) << "removing the item leaves the vehicle";
    scene.DeleteAllObjects();
    SetSourceViews(nullptr);
    group.SetParent(nullptr);
    sign.SetParent(nullptr);
    pole.SetParent(nullptr);
    line3.SetParent(nullptr);
    line5.SetParent(nullptr);
}

TEST(C3D_ObjectList, TrafficLightLampsShowTheirLightsColourWhileTheLightIsVisible)
{
    CKesData data;
    // Light 0 is red all the time.
    for (int& duration : data.mAmpelDauer[0])
    {
        duration = 0;
    }
    data.mAmpelDauer[0][CMvAmpel::Rot] = 30;
    CMvAmpel light2D(&data, 0);
    light2D.UpdateAmpel(0);
    ASSERT_EQ(light2D.GetLamps(), CMvAmpel::LampRot);

    C3D_Engine scene;
    C3D_Object* light = AddObject(scene, 1, 32);
    light->Obj2D = &light2D;
    ItemData red;
    ItemData green;
    AddObject(scene, 2, 35)->Item = &red;
    AddObject(scene, 3, 33)->Item = &green;
    light->Children = {{2, 1}, {3, 2}};
    for (int visible : {1, 0})
    {
        SCOPED_TRACE(visible == 1 ? "a visible light" : "a hidden light");
        light->Visible = visible;
        red.flags = green.flags = 12345;
        EXPECT_EQ(scene.UpdateTrafficLightLamps(), 3);
        EXPECT_EQ(red.flags, visible == 1 ? 0 : 0x100);
        EXPECT_EQ(scene.FindObjectByID(2)->SavedFlags, red.flags);
        EXPECT_EQ(green.flags, 0x100);
    }
    light->Obj2D = nullptr;
    for (const std::unique_ptr<C3D_Object>& object : scene.Objects)
    {
        object->Item = nullptr;
    }
}
} // namespace
