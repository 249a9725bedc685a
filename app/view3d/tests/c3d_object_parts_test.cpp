// What the live 3D objects make of lines, outlines, measuring rods, houses, street lamps, polygon areas and
// terrain pictures: rows of model pieces along them, a roof on the house, a lamp's light in the host logic, area
// meshes in scene coordinates and terrain models placed by their companion files.
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_licht.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/item_data.h"
#include "app/view3d/item_interface.h"
#include "app/view3d/model_rows.h"
#include "app/view3d/terrain_image_info.h"
#include "app/view3d/tests/running_logic.h"
#include "app/view3d/tests/scene_views.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/baum.h"
#include "platform/kesmv/mv_bitmap.h"
#include "platform/kesmv/mv_line.h"
#include "platform/kesmv/mv_messlatte.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_rectangle.h"
#include "testing/case_table.h"
#include "testing/desktop/questions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace ObjectPartsTest
{
constexpr double kDegree = 0.017453292519943295;

TEST(TerrainImageInfo, EntriesAreReadByKeyAndLaterOnesWin)
{
    const TerrainImageInfo info = ParseTerrainImageInfo("OX:5\nOY:2.5\nOS:40\nPX:1\nPY:2\nPZ:3\nBX:2\nBY:1\nBZ:3\n"
                                                        "CL:0.1\nCT:0.2\nCR:0.3\nCB:0.05\nZZ:7\nOX:6\nPY:x\n");
    EXPECT_EQ(info.offsetX, -6.0) << "negated; the later entry wins";
    EXPECT_EQ(info.offsetY, 2.5);
    EXPECT_EQ(info.referenceSize, 40.0f);
    EXPECT_EQ(info.pointX, -1.0);
    EXPECT_EQ(info.pointY, 3.0) << "PZ is the point's y";
    EXPECT_EQ(info.pointZ, 0.0) << "PY is the height; a number that does not read counts as 0";
    EXPECT_EQ(info.sizeX, 2.0);
    EXPECT_EQ(info.sizeY, 3.0) << "BZ";
    EXPECT_EQ(info.sizeZ, 1.0) << "BY is the height";
    EXPECT_EQ(info.cropLeft, 0.1);
    EXPECT_EQ(info.cropBottom, 0.05);
    const TerrainImageInfo none = ParseTerrainImageInfo("");
    EXPECT_EQ(none.referenceSize, 50.0f);
    EXPECT_FALSE(none.sizeX.has_value());
    EXPECT_EQ(TerrainImageInfoPath("/a/scan.v1/model.veskpkg"), "/a/scan.v1/model.info.txt");
    EXPECT_EQ(TerrainImageInfoPath("/a/scan.v1/model"), "") << "no extension, no companion";
}

TEST(LampLight, ObjectsWithoutHostLogicOrOfOtherKindsMakeNoParts)
{
    CKesData data;
    C3D_Engine scene;
    CMvObject plain(&data, "O");
    C3D_Object house(&plain, scene.NewObjectID(), &scene);
    EXPECT_EQ(house.BuildRoof(1, 0, 0, 0), 0) << "kind 1 is no house";
    EXPECT_EQ(house.BuildLight(1), 0) << "kind 1 is no lamp";
    house.Kind = 12;
    EXPECT_EQ(house.BuildLight(1), 0) << "a lamp must be a 2D lamp";
    EXPECT_EQ(house.FindChild26(), nullptr);
    scene.PassToLogic(0, &data); // no host logic: nothing happens
}

class ObjectPartsTest : public RunningLogicTest::RunningLogic
{
protected:
    void PrepareTest() override { std::filesystem::create_directories(mScene.Path("extra.veskres")); }

    void TearDown() override
    {
        mEngine3D.DeleteAllObjects();
        if (Logic() != nullptr)
        {
            Frames(1);
        }
        for (auto& object : mObjects)
        {
            object->SetParent(nullptr);
        }
        RunningLogic::TearDown();
    }

    // A model package of one box of the given size (scene units) standing on the ground, at a path below the
    // program folder.
    void WriteBox(const std::string& path, double sx, double sy, double sz)
    {
        const std::string name = "box" + std::to_string(mBoxes++);
        mScene.WriteBoxModel(name, sx, sy, sz);
        std::filesystem::rename(mScene.Path("Standard3D/" + name + ".veskpkg"), mScene.Path(path));
    }

    // Copies a model of the scene's furniture and rows that the build wrote beside the program.
    void CopyExtraModel(const std::string& name)
    {
        std::filesystem::copy_file(std::string(KES_EXTRA3D_DIR) + "/" + name + ".veskpkg",
                                   mScene.Path("extra.veskres/" + name + ".veskpkg"),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    template <class T> T* Add(std::unique_ptr<T> object, int threeDType)
    {
        object->SetShowIn3D(true);
        object->Set3DType(threeDType);
        EXPECT_TRUE(object->SetParent(&mViews.Background()));
        T* raw = object.get();
        mObjects.push_back(std::move(object));
        return raw;
    }

    CMvLine* Line(int threeDType, double x0, double y0, double x1, double y1)
    {
        auto line = std::make_unique<CMvLine>(&mData, "Hecke");
        CPath path;
        path.MoveTo(x0, y0);
        path.LineTo(x1, y1);
        line->SetPath(path);
        line->SetWidthValue(80);
        line->SetHeightValue(1.5);
        return Add(std::move(line), threeDType);
    }

    // Makes and lists the object of a 2D object as the scene object's creating operations do; null when it was
    // not built.
    C3D_Object* Make(CMvObject* object)
    {
        auto made = std::make_unique<C3D_Object>(object, mEngine3D.NewObjectID(), &mEngine3D);
        if (made->CreateFrom2DObject(nullptr) != 1)
        {
            made->RemoveItem();
            return nullptr;
        }
        mEngine3D.Objects.push_back(std::move(made));
        return mEngine3D.Objects.back().get();
    }

    std::vector<C3D_Object*> PiecesOf(const C3D_Object* head)
    {
        std::vector<C3D_Object*> pieces;
        for (const auto& object : mEngine3D.Objects)
        {
            if (object != nullptr && object->Parent == head)
            {
                pieces.push_back(object.get());
            }
        }
        return pieces;
    }

    CKesData mData;
    SceneViewsTest::SceneViews mViews;
    std::vector<std::unique_ptr<CMvObject>> mObjects;
    int mBoxes = 0;
};

// The models of the scene's furniture and rows as the build writes them: each loads and stands on its base; a row's
// model is as many units long as a piece of the row is metres.
TEST_F(ObjectPartsTest, TheFurnitureAndRowModelsStandOnTheGroundAndSetTheirRowsPieces)
{
    struct Model
    {
        const char* name;
        double pieceMetres; // 0: no row model
    };
    const Model models[] = {{"Laubbaum", 0},   {"Nadelbaum", 0},    {"Laterne", 0},     {"Autobahnlampe", 0},
                            {"Parkbank", 0},   {"Huetchen", 0},     {"Radstaender", 0}, {"Poller", 0},
                            {"Hydrant", 0},    {"Litfass", 0},      {"LeitPflock", 0},  {"Person", 0},
                            {"Fahrrad", 0},    {"Bake", 0},         {"Bauwagen", 0},    {"Hecke", 2},
                            {"Steinmauer", 2}, {"Holzzaun", 2},     {"Leitplanke", 4},  {"Blockade", 2},
                            {"Absperrung", 2}, {"Messlatte_01", 0}, {"Messlatte_10", 0}};
    for (const Model& model : models)
    {
        CopyExtraModel(model.name);
    }
    ASSERT_TRUE(Open());
    for (const Model& model : models)
    {
        SCOPED_TRACE(model.name);
        const std::string path = mScene.Path() + "\\extra.veskres/" + model.name + ".veskpkg";
        ItemData* item = Create3DItem(path.c_str(), 3, nullptr);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->modelVariant, 0) << "its own model, not the car (a vehicle variant) that stands in for none";
        EXPECT_NEAR(item->boundsMin[2], 0.0, 1e-4) << "standing on its base";
        EXPECT_GT(item->boundsMax[2], 0.0);
        if (model.pieceMetres > 0)
        {
            EXPECT_NEAR(RowModuleLength((item->boundsMax[0] - item->boundsMin[0]) / 100.0), model.pieceMetres, 1e-6);
        }
        Delete3DItem(item);
    }
}

TEST_F(ObjectPartsTest, AHedgeAlongALineGivesItsPiecesPlacedAlongTheLine)
{
    WriteBox("extra.veskres/Hecke.veskpkg", 2, 1, 1); // 0.02 m long: pieces of about 2 m
    ASSERT_TRUE(Open());
    mViews.Background().SetOrigin(MvPoint{-5000, 700}); // the background's own placement does not count
    CMvLine* hedge = Line(7, 100, 200, 100 + 1234 * 0.6, 200 + 1234 * 0.8);
    hedge->SetElevation(0.5);
    C3D_Object* head = Make(hedge);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Kind, 7);
    EXPECT_EQ(std::string(head->ModelPath.GetString()), mScene.Path() + "\\extra.veskres/Hecke.veskpkg");
    std::vector<C3D_Object*> pieces = PiecesOf(head);
    ASSERT_EQ(pieces.size(), 5u) << "1234 units make 6 pieces: the head and five more";
    EXPECT_EQ(head->Children.size(), 5u);
    const double step = 1234.0 / 6;
    const double yaw = std::atan2(0.8, 0.6) / kDegree;
    EXPECT_NEAR(head->SizeX, 2.0567, 1e-4);
    EXPECT_NEAR(head->SizeY, 0.8, 1e-9);
    EXPECT_NEAR(head->SizeZ, 1.5, 1e-9);
    for (std::size_t i = 0; i <= pieces.size(); ++i)
    {
        SCOPED_TRACE(i);
        const C3D_Object& piece = i == 0 ? *head : *pieces[i - 1];
        ASSERT_NE(piece.Item, nullptr);
        const double along = step * (i + 0.5);
        EXPECT_NEAR(piece.Item->x, 100 + along * 0.6, 1e-6);
        EXPECT_NEAR(piece.Item->y, 200 + along * 0.8, 1e-6);
        EXPECT_NEAR(piece.Item->z, 50, 1e-9);
        EXPECT_NEAR(piece.Item->yaw, yaw, 1e-9);
        EXPECT_NEAR(piece.Item->scaleX, 2.0567 / 0.02, 0.01);
        EXPECT_EQ(piece.Item->flags, 0);
        EXPECT_EQ(piece.Kind, 7);
    }
    EXPECT_EQ(Logic()->items.GetCount(), 6);

    // Shorter: the pieces no longer needed are hidden, not deleted; longer again: they come back.
    CPath shorter;
    shorter.MoveTo(0, 0);
    shorter.LineTo(500, 0);
    hedge->SetPath(shorter);
    ASSERT_EQ(head->BuildLineRow(), 1);
    pieces = PiecesOf(head);
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(pieces[0]->Item->flags, 0) << "500 units: three pieces (2.5 rounded away from zero)";
    EXPECT_EQ(pieces[1]->Item->flags, 0);
    EXPECT_EQ(pieces[2]->Item->flags, ItemData::kHidden);
    EXPECT_EQ(pieces[4]->Item->flags, ItemData::kHidden);
    EXPECT_NEAR(pieces[1]->Item->x, 500.0 / 3 * 2.5, 1e-6);
    CPath tiny;
    tiny.MoveTo(0, 0);
    tiny.LineTo(60, 0);
    hedge->SetPath(tiny);
    ASSERT_EQ(head->BuildLineRow(), 1);
    EXPECT_NEAR(head->SizeX, 0.6, 1e-9) << "a line shorter than half a piece still gets the head, stretched";
    EXPECT_EQ(pieces[0]->Item->flags, ItemData::kHidden);
    hedge->SetPath(shorter);
    mEngine3D.DrawShadows = 1;
    ASSERT_EQ(head->BuildLineRow(), 1);
    EXPECT_EQ(PiecesOf(head).size(), 5u) << "hidden pieces are used again";
    EXPECT_EQ(pieces[1]->Item->flags, 0x840000);
    EXPECT_EQ(head->Item->flags, 0x840000);
}

TEST_F(ObjectPartsTest, RowsStandOnTheTerrainAndFollowTheTwoDPlacement)
{
    WriteBox("extra.veskres/Steinmauer.veskpkg", 400, 50, 100); // 4 m: pieces of the longest, 10 m
    ASSERT_TRUE(Open());
    // Ground rising by one unit per unit of x.
    mData.mGesMesh.AddTriangle({-100000, -100000, -100000}, {100000, -100000, 100000}, {100000, 100000, 100000});
    mData.mGesMesh.AddTriangle({-100000, -100000, -100000}, {100000, 100000, 100000}, {-100000, 100000, -100000});
    CMvObject group(&mData, "Gruppe");
    ASSERT_TRUE(group.SetParent(&mViews.Background()));
    group.SetOrigin(MvPoint{1000, 0});
    group.SetRotation(90 * kDegree);
    CMvLine* wall = Line(8, 0, 0, 3000, 0);
    wall->SetParent(&group);
    C3D_Object* head = Make(wall);
    ASSERT_NE(head, nullptr);
    const std::vector<C3D_Object*> pieces = PiecesOf(head);
    ASSERT_EQ(pieces.size(), 2u) << "3000 units of 10 m pieces";
    EXPECT_NEAR(head->Yaw, 90, 1e-9);
    EXPECT_NEAR(head->Item->x, 1000, 1e-6);
    EXPECT_NEAR(head->Item->y, 500, 1e-6);
    EXPECT_NEAR(pieces[1]->Item->y, 2500, 1e-6);
    EXPECT_NEAR(head->Item->z, 1000, 1e-6) << "the ground under the head";
    EXPECT_NEAR(pieces[1]->Item->z, 1000, 1e-6);
    wall->SetParent(nullptr);
    group.SetParent(nullptr);
    mEngine3D.DeleteAllObjects();
}

TEST_F(ObjectPartsTest, AnOutlineRowIsMadeAnewAlongEveryEdge)
{
    WriteBox("extra.veskres/Holzzaun.veskpkg", 2, 1, 1);
    ASSERT_TRUE(Open());
    auto fence = std::make_unique<CMvPoly>(&mData, "Zaun");
    fence->StartSegment(MvPoint{0, 0});
    fence->AppendPoint(MvPoint{400, 0});
    fence->AppendPoint(MvPoint{400, 400});
    fence->AppendPoint(MvPoint{0, 400});
    fence->ClosePoly(nullptr, 0);
    fence->SetAreaStyle(5);
    CMvPoly* outline = Add(std::move(fence), 9);
    C3D_Object* head = Make(outline);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Kind, 9);
    std::vector<C3D_Object*> pieces = PiecesOf(head);
    ASSERT_EQ(pieces.size(), 8u) << "four edges of two pieces each";
    const double expected[][3] = {{100, 0, 0},     {300, 0, 0},     {400, 100, 90}, {400, 300, 90},
                                  {300, 400, 180}, {100, 400, 180}, {0, 300, -90},  {0, 100, -90}};
    for (std::size_t i = 0; i < pieces.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR(pieces[i]->Item->x, expected[i][0], 1e-6);
        EXPECT_NEAR(pieces[i]->Item->y, expected[i][1], 1e-6);
        EXPECT_NEAR(pieces[i]->Item->yaw, expected[i][2], 1e-6);
    }
    EXPECT_NEAR(head->Item->x, 0, 1e-6) << "the head stands on the first piece of the last edge";
    EXPECT_NEAR(head->Item->y, 300, 1e-6);
    const int firstID = pieces.front()->ID;
    ASSERT_EQ(head->BuildOutlineRow(), 1);
    pieces = PiecesOf(head);
    ASSERT_EQ(pieces.size(), 8u) << "the old pieces went";
    EXPECT_GT(pieces.front()->ID, firstID);
    EXPECT_EQ(Logic()->items.GetCount(), 9);

    CMvPoly open(&mData, "leer");
    head->Obj2D = &open;
    EXPECT_EQ(head->BuildOutlineRow(), 0) << "an outline without a figure";
    head->Obj2D = outline;
}

TEST_F(ObjectPartsTest, AMeasuringRodAlternatesItsTenStripedModels)
{
    for (int i = 1; i <= 10; ++i)
    {
        char name[64];
        std::snprintf(name, sizeof name, "extra.veskres/Messlatte_%02d.veskpkg", i);
        WriteBox(name, 10, 2, 2);
    }
    ASSERT_TRUE(Open());
    auto rod = std::make_unique<CMvMesslatte>(&mData, "Messlatte");
    CPath path;
    path.MoveTo(0, 0);
    path.LineTo(95, 0);
    rod->SetPath(path);
    rod->SetTiltAngle(30);
    rod->SetWidthValue(4);
    rod->SetHeightValue(0.02);
    CMvMesslatte* twoD = Add(std::move(rod), 39);
    C3D_Object* head = Make(twoD);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Kind, 58);
    const std::vector<C3D_Object*> pieces = PiecesOf(head);
    ASSERT_EQ(pieces.size(), 8u) << "95 units: nine pieces";
    EXPECT_NEAR(head->Pos[2], 5 * std::sin(30 * kDegree), 1e-9);
    EXPECT_NEAR(head->Scale[0], 1.0, 1e-9) << "a tenth of a metre over the model's 0.1 m";
    for (std::size_t i = 0; i < pieces.size(); ++i)
    {
        SCOPED_TRACE(i);
        char name[64];
        std::snprintf(name, sizeof name, "Messlatte_%02zu.veskpkg", i + 2);
        EXPECT_TRUE(std::string(pieces[i]->ModelPath.GetString()).ends_with(name));
        ASSERT_NE(pieces[i]->Item, nullptr);
        const double r = (i + 1) * 10.0;
        EXPECT_NEAR(pieces[i]->Item->x, 5 + r * std::cos(30 * kDegree), 1e-6);
        EXPECT_NEAR(pieces[i]->Item->z, head->Pos[2] + r * std::sin(30 * kDegree), 1e-6);
        EXPECT_NEAR(pieces[i]->Item->pitch, 30, 1e-9);
    }
    CPath shortRod;
    shortRod.MoveTo(0, 0);
    shortRod.LineTo(5, 0);
    twoD->SetPath(shortRod);
    ASSERT_EQ(head->BuildMeasuringRod(), 1);
    for (const C3D_Object* piece : pieces)
    {
        EXPECT_EQ(piece->Item->flags, ItemData::kHidden) << "5 units: the head alone";
    }
    twoD->Set3DType(38);
    C3D_Object other(twoD, mEngine3D.NewObjectID(), &mEngine3D);
    EXPECT_EQ(other.CreateFrom2DObject(nullptr), 0) << "a rod of another 3D type";
}

TEST_F(ObjectPartsTest, ARoofAppearsOnItsHouseAndHidesWithoutGoing)
{
    CopyStandardModel("house");
    CopyStandardModel("Dach");
    ASSERT_TRUE(Open());
    auto rectangle = std::make_unique<CMvRectangle>(&mData, "Haus");
    rectangle->SetShape(CMvRectangle::ShapeBox, 800, 600);
    rectangle->SetHeightValue(3);
    rectangle->SetRoof(1, 9, 7, 2);
    CMvPaintAttr paint;
    paint.SetBgRGBColor(0x2040A0);
    rectangle->SetPaintAttr(paint);
    CMvRectangle* twoD = Add(std::move(rectangle), 2);
    twoD->SetOrigin(MvPoint{300, 200});
    C3D_Object* house = Make(twoD);
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->Kind, 2);
    C3D_Object* roof = house->FindChild26();
    ASSERT_NE(roof, nullptr);
    ASSERT_NE(roof->Item, nullptr);
    EXPECT_EQ(roof->Parent, house);
    EXPECT_EQ(roof->Colour, 0x2040A0);
    EXPECT_NEAR(roof->Item->scaleX * roof->NativeSizeX, 9, 1e-9);
    EXPECT_NEAR(roof->Item->scaleY * roof->NativeSizeY, 7, 1e-9);
    EXPECT_NEAR(roof->Item->scaleZ * roof->NativeSizeZ, 2, 1e-9);
    EXPECT_NEAR(roof->Item->x, house->Item->x, 1e-9);
    EXPECT_NEAR(roof->Item->y, house->Item->y, 1e-9);
    EXPECT_NEAR(house->Item->z, 150, 1e-9) << "the house is placed by its middle, 3 m high on the ground";
    EXPECT_NEAR(roof->Item->z, house->Item->z + 150, 1e-9) << "on the house's top";
    EXPECT_EQ(roof->Item->flags, 0);

    EXPECT_EQ(house->BuildRoof(-1, 0, 0, 0), 1);
    EXPECT_EQ(house->FindChild26(), roof) << "kept: it exists and the house is a rectangle";
    EXPECT_EQ(roof->Item->flags, 0);
    EXPECT_EQ(house->BuildRoof(0, 0, 0, 0), 1);
    EXPECT_EQ(house->FindChild26(), roof) << "hidden, not deleted";
    EXPECT_EQ(roof->Item->flags, ItemData::kHidden);

    // The 2D roof switch reaches the roof when the house is refreshed; a moved house takes its roof along.
    EXPECT_EQ(house->Refresh(), 0);
    EXPECT_EQ(roof->Item->flags, 0) << "the 2D rectangle still has its roof";
    twoD->SetRoof(0, 9, 7, 2);
    EXPECT_EQ(house->Refresh(), 0);
    EXPECT_EQ(roof->Item->flags, ItemData::kHidden) << "roof switched off in 2D";
    twoD->SetRoof(1, 9, 7, 2);
    EXPECT_EQ(house->Refresh(), 0);
    twoD->SetOrigin(MvPoint{700, 200});
    EXPECT_EQ(house->UpdatePosVia2DObj(), 1);
    EXPECT_EQ(roof->Item->flags, 0);
    EXPECT_NEAR(house->Item->x, 700, 1e-9);
    EXPECT_NEAR(roof->Item->x, house->Item->x, 1e-9) << "the roof follows its house";

    // Without a roof of its own the house's size gives one: a metre over it and an eighth of both high.
    CMvObject plain(&mData, "Gebaeude");
    C3D_Object other(&plain, mEngine3D.NewObjectID(), &mEngine3D);
    other.Kind = 2;
    other.SizeX = 7;
    other.SizeY = 3;
    ASSERT_EQ(other.BuildRoof(1, 0, 0, 0), 1);
    C3D_Object* made = other.FindChild26();
    ASSERT_NE(made, nullptr);
    EXPECT_NEAR(made->SizeX, 8, 1e-9);
    EXPECT_NEAR(made->SizeY, 4, 1e-9);
    EXPECT_NEAR(made->SizeZ, 1.5, 1e-9);
    mEngine3D.DeleteObject(made->ID);

    twoD->SetRoof(0, 0, 0, 0);
    C3D_Object bare(twoD, mEngine3D.NewObjectID(), &mEngine3D);
    ASSERT_EQ(bare.CreateFrom2DObject(nullptr), 1);
    EXPECT_EQ(bare.FindChild26(), nullptr) << "roof flag 0: only the house";
    bare.RemoveItem();
}

TEST_F(ObjectPartsTest, AStreetLampsLightReachesTheLogic)
{
    ASSERT_TRUE(Open());
    struct Case
    {
        const char* what;
        int style;
        int threeDType;
        bool on;
        double x, z, bulb; // of the light, relative to the lamp's foot; bulb -1: no light
    };
    const Case cases[] = {
        {"a street lamp, its light near its top", 2, 12, true, 0, 88 * 5, 0.5},
        {"a motorway lamp on its arm", 3, 31, true, -35 * 2.0, 95 * 5, 0.25},
        {"a street lamp switched off", 2, 12, false, 0, 88 * 5, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto tree = std::make_unique<CBaum>(c.style, &mData, "Laterne", "");
        tree->GetPath().MoveTo(-100, -50);
        tree->GetPath().LineTo(100, 50);
        tree->SetHeightValue(5);
        tree->SetLightOn(c.on);
        CBaum::LampLight values;
        values.range = 12;
        tree->SetLampLight(values);
        CBaum* lamp2D = Add(std::move(tree), c.threeDType);
        lamp2D->SetOrigin(MvPoint{1000, 2000});
        C3D_Object* lamp = Make(lamp2D);
        ASSERT_NE(lamp, nullptr);
        EXPECT_EQ(lamp->Kind, 12);
        auto* light = dynamic_cast<C3D_Licht*>(lamp->FindChild42());
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->Parent, lamp);
        EXPECT_EQ(light->Kind, 42);
        EXPECT_NEAR(light->Pos[0], c.x, 1e-9);
        EXPECT_NEAR(light->Pos[2], c.z, 1e-9);
        if (c.bulb < 0)
        {
            EXPECT_EQ(light->LightHandle, nullptr);
            EXPECT_EQ(light->Visible, 0);
            EXPECT_EQ(Logic()->lights.GetCount(), 0);
        }
        else
        {
            ASSERT_NE(light->LightHandle, nullptr);
            EXPECT_EQ(Logic()->lights.GetCount(), 1);
            EXPECT_NE(Logic()->lights.FindValue(light->LightHandle), nullptr);
            EXPECT_NEAR(light->LightHandle->x, 1000 + c.x, 1e-6);
            EXPECT_NEAR(light->LightHandle->y, 2000, 1e-6);
            EXPECT_NEAR(light->LightHandle->z, c.z, 1e-6);
            EXPECT_EQ(light->LightHandle->range, 1200);
            EXPECT_EQ(light->LightHandle->bulbScale, c.bulb);
            // Switched off later: the light goes from the logic, the object stays.
            lamp2D->SetLightOn(false);
            EXPECT_EQ(lamp->BuildLight(0), 1);
            EXPECT_EQ(light->LightHandle, nullptr);
            EXPECT_EQ(lamp->FindChild42(), light);
            EXPECT_EQ(Logic()->lights.GetCount(), 0);
            EXPECT_EQ(lamp->BuildLight(1), 1);
            EXPECT_EQ(Logic()->lights.GetCount(), 1);
        }
        Frames(1);
        mEngine3D.DeleteAllObjects();
        Frames(1);
        EXPECT_EQ(Logic()->lights.GetCount(), 0) << "the light goes with its lamp";
    }
}

TEST_F(ObjectPartsTest, PolygonAreasAreMeshesInSceneCoordinates)
{
    ASSERT_TRUE(Open());
    struct Case
    {
        const char* what;
        int style;
        int kind;
        int vertices;
    };
    const Case cases[] = {
        {"a flat area: a block of six vertices per corner", 0, 51, 24},
        {"the second look", 1, 31, 24},
        {"a wall: four vertices per point of the closed polyline", 2, 36, 20},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto poly = std::make_unique<CMvPoly>(&mData, "Flaeche");
        poly->StartSegment(MvPoint{0, 0});
        poly->AppendPoint(MvPoint{400, 0});
        poly->AppendPoint(MvPoint{400, 200});
        poly->AppendPoint(MvPoint{0, 200});
        poly->ClosePoly(nullptr, 0);
        poly->SetHeightValue(2);
        poly->GetPaintAttr().SetPenWidth(20);
        poly->SetAreaStyle(c.style);
        CMvPoly* twoD = Add(std::move(poly), 34);
        twoD->SetOrigin(MvPoint{1000, 500});
        twoD->SetRotation(90 * kDegree);
        ASSERT_EQ(mEngine3D.Create3DObject(twoD), 1);
        C3D_Object* area = mEngine3D.FindObjectFor2D(twoD);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->Kind, c.kind);
        ASSERT_NE(area->Item, nullptr);
        EXPECT_EQ(area->Item->vertexCount, c.vertices);
        EXPECT_NEAR(area->Item->yaw, 90, 1e-9);
        // Every corner turned by the item's yaw lies where the 2D scene draws the polygon: x from 800 to 1000,
        // y from 500 to 900.
        for (int v = 0; v < area->Item->vertexCount; ++v)
        {
            const float* p = area->Item->vertices + v * area->Item->vertexStride + area->Item->positionOffset;
            const double x = p[0];
            const double y = -p[2];
            const double wx = x * std::cos(90 * kDegree) - y * std::sin(90 * kDegree);
            const double wy = x * std::sin(90 * kDegree) + y * std::cos(90 * kDegree);
            const double slack = c.style == 2 ? 10.5 : 1e-3; // the wall's half thickness
            EXPECT_GE(wx, 800 - slack);
            EXPECT_LE(wx, 1000 + slack);
            EXPECT_GE(wy, 500 - slack);
            EXPECT_LE(wy, 900 + slack);
            EXPECT_LE(p[1], 200.0f + 1e-3f);
        }
        mEngine3D.DeleteAllObjects();
    }
}

TEST_F(ObjectPartsTest, ATerrainPictureShowsItsModelSizedByTheCompanionFile)
{
    WriteBox("scan.veskpkg", 1000, 500, 200);
    ASSERT_TRUE(Open());
    auto picture = std::make_unique<CMvBitmap>(&mData, "Gelaende");
    picture->SetRect(MvRect::Make(-200, 100, 200, -100));
    picture->SetTerrain(true);
    picture->SetTerrainFile(CString(mScene.Path("scan.veskpkg").c_str()));
    CMvBitmap* twoD = Add(std::move(picture), 2);
    twoD->SetOrigin(MvPoint{3000, 1000});

    TestSupport::ResetQuestions();
    EXPECT_EQ(Make(twoD), nullptr) << "the companion file is missing";
    const std::vector<std::string> shown = TestSupport::TakeMessageBoxTexts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("scan.info.txt"), std::string::npos);
    Frames(1);
    EXPECT_EQ(Logic()->items.GetCount(), 0);

    std::filesystem::path companion = mScene.Path("scan.info.txt");
    {
        std::FILE* file = std::fopen(companion.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs("OS:50\nOX:5\nBX:2\nBZ:3\n", file);
        std::fclose(file);
    }
    C3D_Object* terrain = Make(twoD);
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(terrain->Kind, 19);
    // 400 x 200 at scale 1 against the reference 50: k = 0.08.
    EXPECT_NEAR(terrain->SizeX, 2 * 0.08, 1e-6);
    EXPECT_NEAR(terrain->SizeY, 3 * 0.08, 1e-6);
    EXPECT_NEAR(terrain->SizeZ, 2 * 0.08, 1e-6) << "the model's own height";
    EXPECT_NEAR(terrain->Pos[2], 2, 1e-6);
    EXPECT_NEAR(terrain->Pos[0], 3000 - 5, 1e-3) << "OX moves it against x";
    EXPECT_NEAR(terrain->Pos[1], 1000, 1e-3);

    // A reference size of 0, or one that does not read (which counts as 0), would divide by zero: the default holds.
    for (const char* reference : {"OS:0\n", "OS:wide\n"})
    {
        std::FILE* file = std::fopen(companion.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs((std::string(reference) + "OX:5\nBX:2\nBZ:3\n").c_str(), file);
        std::fclose(file);
        EXPECT_EQ(terrain->PlaceTerrainImage(), 1);
        EXPECT_NEAR(terrain->SizeX, 2 * 0.08, 1e-6) << reference;
        EXPECT_NEAR(terrain->Pos[2], 2, 1e-6) << reference;
        EXPECT_NEAR(terrain->Pos[0], 3000 - 5, 1e-3) << reference;
    }
}

TEST_F(ObjectPartsTest, TheDocumentDataGoesToTheHostLogic)
{
    ASSERT_TRUE(Open());
    mEngine3D.PassToLogic(0, &mData);
    EXPECT_EQ(Logic()->documentData, &mData);
    mEngine3D.PassToLogic(0, nullptr);
    EXPECT_EQ(Logic()->documentData, nullptr);
}
} // namespace ObjectPartsTest

namespace ObjectPartsTest
{
// A house with its roof behind a hedge of three pieces, seen from the south, kept as row_and_roof.png in the test's
// temporary folder.
TEST_F(ObjectPartsTest, AHedgeAndAHouseWithItsRoofAreDrawn)
{
    CopyStandardScene();
    CopyStandardModel("house");
    CopyStandardModel("Dach");
    WriteBox("extra.veskres/Hecke.veskpkg", 100, 100, 100); // 1 m: pieces of 10 m
    ASSERT_TRUE(Open(320, 240));
    Logic()->SetDocumentData(nullptr, &mData);
    PlaceCameras(-0.12f, 600.0f, 2200.0f);
    Logic()->SetSunPosition(-55, 55, 50);

    auto rectangle = std::make_unique<CMvRectangle>(&mData, "Haus");
    rectangle->SetShape(CMvRectangle::ShapeBox, 800, 600);
    rectangle->SetHeightValue(3);
    rectangle->SetRoof(1, 9, 7, 2);
    rectangle->GetPaintAttr().SetBgRGBColor(0xFFFFFF);
    CMvRectangle* house2D = Add(std::move(rectangle), 2);
    house2D->SetOrigin(MvPoint{0, 1500});
    CMvLine* hedge2D = Line(7, -1500, 0, 1500, 0);
    hedge2D->SetWidthValue(100);
    C3D_Object* house = Make(house2D);
    C3D_Object* hedge = Make(hedge2D);
    ASSERT_NE(house, nullptr);
    ASSERT_NE(hedge, nullptr);
    ASSERT_NE(house->FindChild26(), nullptr);
    ASSERT_EQ(PiecesOf(hedge).size(), 2u);
    Frames(3);
    ASSERT_TRUE(mHost->CaptureFrame());
    HostTest::WriteCaptureToPng(*mHost, "row_and_roof.png");
    // The house stands on the ground (placed by its middle), its walls with their windows below the eaves (darker);
    // the roof model (red-brown) stands on the house's top, a metre wider than the house; the hedge runs across the
    // whole picture in front of it.
    HostTest::ExpectCapturePixels(*mHost, {
                                              {"roof", 160, 100, 81, 32, 23},
                                              {"roof over the walls' left edge", 128, 100, 81, 32, 23},
                                              {"the house model's eaves", 160, 112, 69, 29, 23},
                                              {"walls", 160, 128, 128, 117, 100},
                                              {"a window", 160, 121, 37, 44, 56},
                                              {"sky above the roof", 160, 80, 189, 210, 235},
                                              {"ground left of the walls", 124, 115, 92, 103, 79},
                                              {"ground at the walls' foot", 160, 138, 92, 103, 79},
                                              {"hedge in the middle", 160, 150, 108, 106, 103},
                                              {"hedge at the left", 30, 150, 108, 106, 103},
                                              {"ground before the hedge", 30, 200, 92, 103, 79},
                                          });
}
// The street furniture of the standard set in a row, seen from the south, each drawn at its 2D symbol's size and
// height: kept as furniture.png in the test's temporary folder.
TEST_F(ObjectPartsTest, TheStreetFurnitureStandsInARow)
{
    CopyStandardScene();
    struct Piece
    {
        int style;
        double width, depth, height; // cm, cm, m
    };
    const Piece pieces[] = {{4, 180, 60, 0.9},  {5, 40, 40, 0.5},  {6, 240, 60, 0.8},  {7, 20, 20, 0.9},
                            {9, 44, 26, 0.8},   {10, 130, 130, 3}, {11, 12, 10, 1},    {12, 50, 44, 1.75},
                            {13, 180, 50, 1.1}, {14, 50, 40, 1.1}, {15, 500, 240, 2.7}};
    for (const char* name : {"Parkbank", "Huetchen", "Radstaender", "Poller", "Hydrant", "Litfass", "LeitPflock",
                             "Person", "Fahrrad", "Bake", "Bauwagen"})
    {
        CopyExtraModel(name);
    }
    ASSERT_TRUE(Open(800, 300));
    Logic()->SetDocumentData(nullptr, &mData);
    PlaceCameras(-0.2f, 450.0f, 1600.0f);
    Vesk::Math::Matrix<float> sun;
    sun.SetRotation(-0.9599311f, 0.6108652f, 0.0f, Vesk::Math::Matrix<float>::kOrderYXZ);
    Logic()->sunMatrix = sun;
    double x = -1200;
    for (const Piece& piece : pieces)
    {
        auto symbol = std::make_unique<CBaum>(piece.style, &mData, "Moebel", "");
        symbol->GetPath().MoveTo(-piece.width / 2, -piece.depth / 2);
        symbol->GetPath().LineTo(piece.width / 2, piece.depth / 2);
        symbol->SetHeightValue(piece.height);
        x += piece.width / 2 + 40;
        CBaum* twoD = Add(std::move(symbol), 2);
        twoD->SetOrigin(MvPoint{x, 0});
        x += piece.width / 2 + 40;
        C3D_Object* made = Make(twoD);
        ASSERT_NE(made, nullptr) << piece.style;
        EXPECT_NEAR(made->Item->scaleZ * (made->Item->boundsMax[2] - made->Item->boundsMin[2]), piece.height * 100,
                    1e-6);
    }
    Frames(3);
    ASSERT_TRUE(mHost->CaptureFrame());
    HostTest::WriteCaptureToPng(*mHost, "furniture.png");
    // In the low light of this scene, from the left: bench, cone, bicycle stand, bollard, the red hydrant, the
    // advertising pillar with its green cap, guide post, person, bicycle, the red and white beacon and the yellow
    // construction trailer.
    HostTest::ExpectCapturePixels(*mHost, {
                                              {"the hydrant", 263, 184, 41, 5, 4},
                                              {"the advertising pillar", 320, 150, 43, 41, 31},
                                              {"the pillar's cap", 330, 82, 8, 15, 10},
                                              {"a white stripe of the beacon", 597, 169, 48, 48, 48},
                                              {"a red stripe of the beacon", 597, 178, 41, 3, 3},
                                              {"the construction trailer", 700, 150, 43, 33, 5},
                                              {"the cone's white ring", 42, 193, 48, 48, 48},
                                              {"ground", 400, 250, 21, 24, 18},
                                              {"sky", 400, 5, 192, 213, 236},
                                          });
}
} // namespace ObjectPartsTest

namespace ObjectPartsTest
{
// The wind rose's own model package loads: the scene shows it at its position, turned by its angle, as large as the
// model (two metres across). The 3D view outlives the engine, as the program's does.
class WindRoseModel : public ObjectPartsTest
{
protected:
    C3D_View mView3D;
};

TEST_F(WindRoseModel, TheWindRoseShowsItsModel)
{
    CopyStandardModel("WindroseSonnenstand");
    ASSERT_TRUE(Open());
    mEngine3D.View = &mView3D;
    C3D_Object* compass = mEngine3D.CreateCompass(CDPoint(300.0, 200.0), 45.0);
    mEngine3D.View = nullptr;
    ASSERT_NE(compass, nullptr);
    ASSERT_NE(compass->Item, nullptr) << "the package loads";
    EXPECT_NEAR(compass->NativeSizeX, 2.0, 0.05);
    EXPECT_NEAR(compass->NativeSizeY, 2.0, 0.05);
    EXPECT_NEAR(compass->Item->x, 300.0, 1e-9);
    EXPECT_NEAR(compass->Item->y, 200.0, 1e-9);
    EXPECT_NEAR(compass->Item->yaw, 45.0, 1e-9);
}
} // namespace ObjectPartsTest
