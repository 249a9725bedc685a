// The live objects made from the 2D scene: which 3D object each kind of 2D object becomes, building a whole 2D list,
// the placement of rectangles and street furniture, rebuilding, and finding user model files inside their folders
// only.
#include "app/view3d/c3d_engine.h"
#include "app/view3d/item_data.h"
#include "app/view3d/object_models.h"
#include "app/view3d/source_views.h"
#include "app/view3d/tests/running_logic.h"
#include "app/view3d/tests/scene_views.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/baum.h"
#include "platform/kesmv/mv_ampel.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_kreuzung.h"
#include "platform/kesmv/mv_line.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_rectangle.h"
#include "platform/kesmv/mv_strasse.h"
#include "platform/kesmv/mv_verkzeichen.h"
#include "platform/kesmv/mv_view.h"
#include "testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
using SceneViewsTest::SceneViews;

template <class T> std::unique_ptr<CMvObject> Shown(std::unique_ptr<T> object, int threeDType)
{
    object->SetShowIn3D(true);
    object->Set3DType(threeDType);
    return object;
}

std::unique_ptr<CMvObject> Tree(CKesData* data, int style, int threeDType)
{
    auto tree = std::make_unique<CBaum>(style, data, "Baum", "");
    tree->GetPath().MoveTo(-100, -50);
    tree->GetPath().LineTo(100, 50);
    return Shown(std::move(tree), threeDType);
}

std::unique_ptr<CMvObject> Box(CKesData* data, int threeDType, double length = 400, double width = 200)
{
    auto box = std::make_unique<CMvRectangle>(data, "Quader");
    box->SetShape(CMvRectangle::ShapeBox, length, width);
    return Shown(std::move(box), threeDType);
}

std::unique_ptr<CMvObject> Polygon(CKesData* data, int threeDType, bool closed)
{
    auto poly = std::make_unique<CMvPoly>(data, "Flaeche");
    poly->StartSegment(MvPoint{0, 0});
    poly->AppendPoint(MvPoint{100, 0});
    poly->AppendPoint(MvPoint{100, 100});
    if (closed)
    {
        poly->ClosePoly(nullptr, 0);
    }
    return Shown(std::move(poly), threeDType);
}

// A 2D object moved, changed or deleted: its live object is placed again, refreshed or deleted by its ID.
TEST(ObjectChoice, AMovedTwoDObjectPlacesItsObjectAgainAndADeletedOneLosesIt)
{
    CKesData data;
    SceneViews views;
    C3D_Engine scene;
    std::unique_ptr<CMvObject> box = Box(&data, 3);
    box->SetParent(&views.Background());
    ASSERT_EQ(scene.Create3DObject(box.get()), 1);
    C3D_Object* object = scene.FindObjectFor2D(box.get());
    ASSERT_NE(object, nullptr);
    const int id = object->ID;
    box->SetOrigin(MvPoint{300, -200});
    box->SetElevation(1.0);
    EXPECT_EQ(scene.UpdateObject(id, 0), 1);
    EXPECT_NEAR(object->Pos[0], 300.0, 1e-9);
    EXPECT_NEAR(object->Pos[1], -200.0, 1e-9);
    EXPECT_NEAR(object->Pos[2], 100.0, 1e-9);

    box->SetOrigin(MvPoint{0, 0});
    scene.UpdateAllObjects();
    EXPECT_NEAR(object->Pos[0], 0.0, 1e-9) << "every object placed again";

    EXPECT_EQ(scene.UpdateObject(id, 2), 1);
    EXPECT_EQ(scene.FindObjectByID(id), nullptr);
    EXPECT_TRUE(scene.Objects.empty()) << "the list compacted";
    box->SetParent(nullptr);
}

TEST(ObjectChoice, TreesAndStreetFurnitureShowTheirModels)
{
    struct Row
    {
        int style;
        const char* model;
        int kind;
    };
    const Row rows[] = {
        {0, "extra.veskres/Laubbaum.veskpkg", 11},
        {1, "extra.veskres/Nadelbaum.veskpkg", 11},
        {2, "extra.veskres/Laterne.veskpkg", 12},
        {3, "extra.veskres/Autobahnlampe.veskpkg", 12},
        {4, "extra.veskres/Parkbank.veskpkg", 38},
        {5, "extra.veskres/Huetchen.veskpkg", 15},
        {6, "extra.veskres/Radstaender.veskpkg", 40},
        {7, "extra.veskres/Poller.veskpkg", 39},
        {8, "extra.veskres/Blockade.veskpkg", 18},
        {9, "extra.veskres/Hydrant.veskpkg", 14},
        {10, "extra.veskres/Litfass.veskpkg", 16},
        {11, "extra.veskres/LeitPflock.veskpkg", 53},
        {12, "extra.veskres/Person.veskpkg", 56},
        {13, "extra.veskres/Fahrrad.veskpkg", 57},
        {14, "extra.veskres/Bake.veskpkg", 59},
        {15, "extra.veskres/Bauwagen.veskpkg", 60},
        {-1, nullptr, -7},
        {16, nullptr, -7},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.style);
        int kind = -7;
        const char* model = SmallObjectModel(row.style, kind);
        EXPECT_EQ(model == nullptr ? std::string("none") : std::string(model),
                  row.model == nullptr ? std::string("none") : std::string(row.model));
        EXPECT_EQ(kind, row.kind);
    }
}

TEST(ObjectChoice, EveryKindOfTwoDObjectMapsToItsThreeDObject)
{
    CKesData data;
    SceneViews views;
    struct Row
    {
        const char* what;
        std::function<std::unique_ptr<CMvObject>()> make;
        int result;
        int kind; // of the listed object; 0 when none is listed
    };
    const Row rows[] = {
        {"a deciduous tree", [&] { return Tree(&data, 0, 2); }, 1, 11},
        {"a motorway lamp", [&] { return Tree(&data, 3, 2); }, 1, 12},
        {"a bollard", [&] { return Tree(&data, 7, 2); }, 1, 39},
        {"a construction trailer", [&] { return Tree(&data, 15, 2); }, 1, 60},
        {"a tree of unknown style", [&] { return Tree(&data, 16, 2); }, 0, 0},
        {"a tree of 3D type 1", [&] { return Tree(&data, 0, 1); }, 0, 0},
        {"a house", [&] { return Box(&data, 2); }, 1, 2},
        {"a box", [&] { return Box(&data, 3); }, 1, 3},
        {"a cylinder", [&] { return Box(&data, 17); }, 1, 17},
        {"a rectangle of 3D type 12 stays without model", [&] { return Box(&data, 12); }, 1, 1},
        {"a traffic-light frame makes nothing", [&] { return Box(&data, 32); }, 1, 0},
        {"a rectangle of another 3D type", [&] { return Box(&data, 5); }, 0, 0},
        {"a user model without model file", [&] { return Box(&data, 29); }, 0, 0},
        {"a user model whose file is nowhere",
         [&]
         {
             auto box = Box(&data, 29);
             box->SetModelFile("nowhere/model.veskpkg");
             return box;
         },
         0, 0},
        {"a polygon of 3D type 32 that is open", [&] { return Polygon(&data, 32, false); }, 0, 0},
        {"a road", [&] { return Shown(std::make_unique<CMvStrasse>(&data, "Strasse"), 2); }, 0, 0},
        {"a junction of 3D type 1", [&] { return Shown(std::make_unique<CMvKreuzung>(&data, "K"), 1); }, 0, 0},
        {"a junction", [&] { return Shown(std::make_unique<CMvKreuzung>(&data, "K"), 2); }, 0, 0},
        {"a line without a 3D view", [&] { return Shown(std::make_unique<CMvLine>(&data, "Hecke"), 7); }, 0, 0},
        {"a traffic light without a 3D view", [&] { return Shown(std::make_unique<CMvAmpel>(&data, 0), 2); }, 0, 0},
        {"a sign without a 3D view", [&] { return Shown(std::make_unique<CMvVerkzeichen>(&data, "Z"), 24); }, 0, 0},
        {"a vehicle", [&] { return Shown(std::make_unique<CMvFzg>(&data, 0, "Fzg"), 19); }, 0, 0},
        {"a plain object", [&] { return Shown(std::make_unique<CMvObject>(&data, "O"), 2); }, 0, 0},
        {"a house not shown in 3D",
         [&]
         {
             auto box = Box(&data, 2);
             box->SetShowIn3D(false);
             return box;
         },
         0, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        C3D_Engine scene;
        std::unique_ptr<CMvObject> object = row.make();
        ASSERT_TRUE(object->SetParent(&views.Background()));
        EXPECT_EQ(scene.Create3DObject(object.get()), row.result);
        C3D_Object* made = scene.FindObjectFor2D(object.get());
        EXPECT_EQ(made != nullptr ? made->Kind : 0, row.kind);
        if (made != nullptr)
        {
            EXPECT_EQ(object->GetID_3D(), made->ID);
            EXPECT_EQ(scene.Create3DObject(object.get()), 0) << "a 2D object gets one object";
        }
        object->SetParent(nullptr);
    }
}

TEST(ObjectChoice, AnUnsetAreaStyleComesFromThePolygonsThreeDType)
{
    CKesData data;
    C3D_Engine scene;
    struct Row
    {
        int threeDType;
        bool closed;
        int style;
    };
    for (const Row& row : {Row{32, true, 0}, Row{33, false, 1}, Row{34, false, 2}, Row{35, true, -1}})
    {
        SCOPED_TRACE(row.threeDType);
        std::unique_ptr<CMvObject> poly = Polygon(&data, row.threeDType, row.closed);
        scene.Create3DObject(poly.get());
        EXPECT_EQ(static_cast<CMvPoly*>(poly.get())->GetAreaStyle(), row.style);
    }
    EXPECT_EQ(PolygonAreaKind(0), 51);
    EXPECT_EQ(PolygonAreaKind(1), 31);
    EXPECT_EQ(PolygonAreaKind(2), 36);
    EXPECT_EQ(PolygonAreaKind(3), 0);
}

TEST(ObjectChoice, BuildingTheSameListTwiceGivesTheSameObjectsFromIdOneOn)
{
    CKesData data;
    SceneViews views;
    CMvList list(1);
    for (int type : {2, 3, 17, 5})
    {
        list.Add(Box(&data, type).release());
    }
    list.Add(Tree(&data, 4, 2).release());
    C3D_Engine scene;
    EXPECT_EQ(scene.BuildObjects(nullptr), 0);
    for (int pass = 0; pass < 2; ++pass)
    {
        SCOPED_TRACE(pass);
        EXPECT_EQ(scene.BuildObjects(&list), 1);
        ASSERT_EQ(scene.Objects.size(), 4u);
        EXPECT_EQ(scene.Objects.front()->ID, 1);
        EXPECT_EQ(scene.Objects.back()->ID, 4) << "the rectangle of another type made no object and took no ID";
        EXPECT_EQ(scene.Objects.back()->Kind, 38);
    }
    scene.DeleteAllObjects();
}

TEST(ObjectChoice, RectanglesAndSymbolsArePlacedWhereTheTwoDSceneDrawsThem)
{
    CKesData data;
    SceneViews views;
    CMvObject group(&data, "Gruppe");
    ASSERT_TRUE(group.SetParent(&views.Background()));
    group.SetOrigin(MvPoint{1000, 500});
    views.Background().SetOrigin(MvPoint{-7000, 3000}); // the background's own placement is not counted
    C3D_Engine scene;

    std::unique_ptr<CMvObject> box = Box(&data, 3, 400, 200);
    box->SetParent(&group);
    box->SetOrigin(MvPoint{100, 0});
    box->SetRotation(0.5);
    box->SetScale(-1.0, 1.0);
    box->SetElevation(2.0);
    CMvPaintAttr paint;
    paint.SetBgRGBColor(0x123456);
    box->SetPaintAttr(paint);
    ASSERT_EQ(scene.Create3DObject(box.get()), 1);
    const C3D_Object* boxObject = scene.FindObjectFor2D(box.get());
    ASSERT_NE(boxObject, nullptr);
    EXPECT_NEAR(boxObject->SizeX, 4.0, 1e-9) << "mirrored in x, still positive";
    EXPECT_NEAR(boxObject->SizeY, 2.0, 1e-9);
    EXPECT_NEAR(boxObject->Pos[0], 1100.0, 1e-9);
    EXPECT_NEAR(boxObject->Pos[1], 500.0, 1e-9);
    EXPECT_NEAR(boxObject->Pos[2], 200.0, 1e-9);
    EXPECT_NEAR(boxObject->Yaw, 0.5 / 0.017453292519943295, 1e-9);
    EXPECT_EQ(boxObject->Colour, 0x123456);

    std::unique_ptr<CMvObject> tree = Tree(&data, 0, 2);
    tree->SetParent(&group);
    tree->SetScale(-2.0, 1.0);
    static_cast<CBaum*>(tree.get())->SetCenterPt(MvPoint{30, 40});
    ASSERT_EQ(scene.Create3DObject(tree.get()), 1);
    const C3D_Object* treeObject = scene.FindObjectFor2D(tree.get());
    ASSERT_NE(treeObject, nullptr);
    EXPECT_NEAR(treeObject->Scale[0], 200.0 * -2.0 / 100.0 / treeObject->NativeSizeX, 1e-9)
        << "the mirrored symbol keeps its sign";
    EXPECT_NEAR(treeObject->SizeX, 4.0, 1e-9);
    EXPECT_NEAR(treeObject->SizeY, 1.0, 1e-9);
    EXPECT_NEAR(treeObject->Yaw, 180.0, 1e-9);
    EXPECT_NEAR(treeObject->Pos[0], 970.0, 1e-9) << "the symbol's anchor offset moves it";
    EXPECT_NEAR(treeObject->Pos[1], 460.0, 1e-9);

    scene.DeleteAllObjects();
    box->SetParent(nullptr);
    tree->SetParent(nullptr);
    group.SetParent(nullptr);
}

TEST(ObjectChoice, ModelFilesOfDocumentsAreFoundOnlyInsideTheirFolders)
{
    TestSupport::TemporaryFolder folder("kes-model-files");
    folder.MakeFolder("case/models");
    folder.MakeFolder("program");
    folder.WriteFile("case/models/car.veskpkg", "x");
    folder.WriteFile("case/truck.veskpkg", "x");
    folder.WriteFile("program/bus.veskpkg", "x");
    folder.WriteFile("secret.veskpkg", "x");
    SetProgramFolder(CString(folder.Path("program").c_str()));
    const CString document = folder.Path("case/case.kes").c_str();
    CKesData data;
    struct Row
    {
        const char* what;
        std::string path;
        std::string found;
    };
    const Row rows[] = {
        {"inside the document's folder", "models/car.veskpkg", folder.Path("case/models/car.veskpkg")},
        {"with backslashes", "models\\car.veskpkg", folder.Path("case/models/car.veskpkg")},
        {"a full path inside the document's folder", folder.Path("case/models/car.veskpkg"),
         folder.Path("case/models/car.veskpkg")},
        {"in the program folder", "bus.veskpkg", folder.Path("program/bus.veskpkg")},
        {"a drive path: its file name in the document's folder", "C:\\Cases\\truck.veskpkg",
         folder.Path("case/truck.veskpkg")},
        {"a path up and out of the folders", "../secret.veskpkg", ""},
        {"a full path outside the folders", folder.Path("secret.veskpkg"), ""},
        {"a path through the folder and out again", "models/../../secret.veskpkg", ""},
        {"a folder is no model", "models", ""},
        {"nothing", "", ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(std::string(C3D_Engine::LocateModelFileFor(document, row.path.c_str(), &data).GetString()),
                  row.found);
    }
    EXPECT_EQ(C3D_Engine::LocateModelFileFor(document, "bus.veskpkg", nullptr), "")
        << "without document data the program folder is not searched";
    SetProgramFolder(CString());
}

TEST(ObjectChoice, AreasWriteHeightTurnVisibilityAndColourIntoTheirItem)
{
    CKesData data;
    SceneViews views;
    struct Row
    {
        const char* what;
        int style; // 0 and 1: PlacePolygonArea(style); 2: PlacePolygonArea2
        bool shown;
        int threeDType;
        bool visible2D;
        int shadows;
        int visible;
        int flags;
        int colour;
    };
    const Row rows[] = {
        {"a flat area in its fill colour", 1, true, 32, true, 0, 1, 0, 0x0000FF},
        {"the grey area", 0, true, 33, true, 1, 1, 0x840000, 0xC8C8C8},
        {"an area not shown in 3D", 1, false, 32, true, 0, 0, 0x100, 0x0000FF},
        {"an area hidden in 2D", 0, true, 33, false, 0, 1, 0x100, 0xC8C8C8},
        {"a wall of 3D type 34 in its outline colour", 2, true, 34, true, 0, 1, 0, 0x00FF00},
        {"a wall of another 3D type is hidden", 2, true, 35, true, 1, 0, 0x840100, 0x00FF00},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        C3D_Engine scene;
        scene.DrawShadows = row.shadows;
        std::unique_ptr<CMvObject> poly = Polygon(&data, row.threeDType, true);
        ASSERT_TRUE(poly->SetParent(&views.Background()));
        poly->SetShowIn3D(row.shown);
        poly->SetVisible(row.visible2D);
        poly->SetElevation(1.5);
        poly->SetRotation(0.25);
        CMvPaintAttr paint;
        paint.SetBgRGBColor(0x0000FF);
        paint.SetFgRGBColor(0x00FF00);
        poly->SetPaintAttr(paint);
        C3D_Object area(poly.get(), 1, &scene);
        EXPECT_EQ(area.PlacePolygonArea(row.style), 0) << "no item yet";
        ItemData item;
        area.Item = &item;
        EXPECT_EQ(row.style == 2 ? area.PlacePolygonArea2() : area.PlacePolygonArea(row.style), 1);
        EXPECT_EQ(area.Visible, row.visible);
        EXPECT_EQ(item.flags, row.flags);
        EXPECT_EQ(area.Colour, row.colour);
        EXPECT_EQ(item.colour[0], row.colour & 0xFF);
        EXPECT_EQ(item.x, 0.0);
        EXPECT_EQ(item.z, 150.0) << "no terrain height is added";
        EXPECT_NEAR(item.yaw, 0.25 / 0.017453292519943295, 1e-9);
        area.Item = nullptr;
        poly->SetParent(nullptr);
    }
    CMvObject plain(&data, "O");
    C3D_Engine scene;
    C3D_Object notAnArea(&plain, 1, &scene);
    ItemData item;
    notAnArea.Item = &item;
    EXPECT_EQ(notAnArea.PlacePolygonArea(1), 0);
    EXPECT_EQ(notAnArea.PlacePolygonArea2(), 0);
    notAnArea.Item = nullptr;
}

TEST(ObjectChoice, TheWindRoseStandsOverItsSymbol)
{
    CKesData data;
    CMvRectangle rose(&data, "Kompass");
    rose.SetRect(0, 400, 200, 0);
    rose.SetOrigin(MvPoint{1000, 2000});
    rose.SetScale(2.0, 3.0);
    rose.SetRotation(0.0);
    rose.SetElevation(0.5);
    C3D_Engine scene;
    C3D_Object compass(&rose, 1, &scene);
    ASSERT_EQ(compass.PlaceCompass(), 1);
    EXPECT_NEAR(compass.SizeX, 4.0, 1e-9) << "200 cm at scale 2";
    EXPECT_NEAR(compass.SizeY, 12.0, 1e-9);
    EXPECT_NEAR(compass.Pos[0], 1200.0, 1e-9);
    EXPECT_NEAR(compass.Pos[1], 2600.0, 1e-9);
    EXPECT_NEAR(compass.Pos[2], 0.5, 1e-9) << "the elevation as it is";
    EXPECT_NEAR(compass.Scale[0], 4.0 / compass.NativeSizeX, 1e-9);

    CMvObject empty(&data, "Leer");
    C3D_Object nothing(&empty, 2, &scene);
    ASSERT_EQ(nothing.PlaceCompass(), 1);
    EXPECT_EQ(nothing.SizeX, 0.0) << "a symbol without extent gets no size";
    C3D_Object without(3, &scene, 20);
    EXPECT_EQ(without.PlaceCompass(), 0);
}

class ObjectBuildTest : public RunningLogicTest::RunningLogic
{
};

TEST_F(ObjectBuildTest, AUserModelRectangleShowsItsModelSizedToTheRectangle)
{
    mScene.WriteBoxModel("box", 200, 100, 100);
    ASSERT_TRUE(Open());
    CKesData data;
    SceneViews views;
    std::unique_ptr<CMvObject> box = Box(&data, kUserModelType, 400, 300);
    box->SetModelFile("Standard3D/box.veskpkg");
    ASSERT_TRUE(box->SetParent(&views.Background()));
    ASSERT_EQ(mEngine3D.Create3DObject(box.get()), 1);
    C3D_Object* object = mEngine3D.FindObjectFor2D(box.get());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Kind, kUserModelKind);
    EXPECT_EQ(std::string(box->GetModelFile().GetString()), mScene.Path("Standard3D/box.veskpkg"))
        << "the found file is written back";
    ASSERT_NE(object->Item, nullptr);
    EXPECT_NEAR(object->NativeSizeX, 2.0, 1e-6);
    EXPECT_NEAR(object->Scale[0], 2.0, 1e-6);
    EXPECT_NEAR(object->Scale[1], 3.0, 1e-6);
    EXPECT_EQ(Logic()->items.GetCount(), 1);

    // A child object goes with a rebuild; the object gets its item again.
    mEngine3D.Objects.push_back(std::make_unique<C3D_Object>(object, mEngine3D.NewObjectID(), &mEngine3D));
    const int childID = mEngine3D.Objects.back()->ID;
    object->AddChildID(childID);
    EXPECT_EQ(mEngine3D.RebuildObject(object->ID), 1);
    EXPECT_EQ(mEngine3D.FindObjectByID(childID), nullptr);
    EXPECT_EQ(mEngine3D.Objects.size(), 1u);
    EXPECT_TRUE(object->Children.empty());
    ASSERT_NE(object->Item, nullptr);
    EXPECT_EQ(Logic()->items.GetCount(), 1) << "the old item is gone";
    EXPECT_EQ(mEngine3D.RebuildObject(-1), 0);
    EXPECT_EQ(mEngine3D.RebuildObject(999), 0);

    mEngine3D.DeleteAllObjects();
    Frames(2);
    EXPECT_EQ(Logic()->items.GetCount(), 0);
    box->SetParent(nullptr);
}
} // namespace
