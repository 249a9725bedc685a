// The 3D view and the 2D objects of the movie view's scene in a running program: objects present at the start are
// shown, and a box and an area that the user adds, moves and deletes in the movie view appear, move and disappear in
// the 3D scene (the box as its model, the area as its flat record); the messages of the 2D views act on the 3D IDs;
// the document's vehicles and the scene's furniture drawn together.
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/item_data.h"
#include "app/view3d/item_interface.h"
#include "app/view3d/source_views.h"
#include "app/view3d/tests/host_fixture.h"
#include "app/view3d/tests/view_program.h"
#include "app/view3d/vehicle_item_fit.h"
#include "app/view3d/vesk_logic.h"
#include "app/view3d/vesk_logic_records.h"
#include "engine/core/graph_root.h"
#include "engine/graph/generic_geometry.h"
#include "engine/graph/i_node.h"
#include "engine/host/engine.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/baum.h"
#include "platform/kesmv/mv_brake_lights.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_line.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_rectangle.h"
#include "platform/kesmv/mv_view.h"
#include "platform/kesmv/mv_wheel.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <numbers>

namespace
{
using ViewTest::ViewProgram;

// The movie view of the document: a scene view over the document's movie list, which the 3D view follows.
class MovieSourceViews : public ISourceViews
{
public:
    explicit MovieSourceViews(CMvView* movie) : mMovie(movie) {}
    CMvView* GetActiveMovieView() override { return mMovie; }
    CMvView* GetActiveKolliView() override { return nullptr; }
    void SetMovieTime(CMvView*, double, int) override {}
    void ResetSimulation(CMvView*) override {}

private:
    CMvView* mMovie;
};

CMvRectangle* Box(CKesData& data, MvPoint origin)
{
    auto* box = new CMvRectangle(&data, "Quader");
    box->SetShape(CMvRectangle::ShapeBox, 400, 200);
    box->SetOrigin(origin);
    box->SetShowIn3D(true);
    box->Set3DType(3);
    return box;
}

CMvPoly* Area(CKesData& data, MvPoint origin)
{
    auto* area = new CMvPoly(&data, "Flaeche");
    area->StartSegment(MvPoint{0, 0});
    area->AppendPoint(MvPoint{300, 0});
    area->AppendPoint(MvPoint{300, 300});
    area->AppendPoint(MvPoint{0, 300});
    area->ClosePoly(nullptr, 0);
    area->SetOrigin(origin);
    area->GetPaintAttr().SetBrushStyle(CMvPaintAttr::BrushSolid);
    return area;
}

class C3dViewObjectsTest : public ViewProgram
{
protected:
    void PrepareTest() override
    {
        mMovie = new CMvView;
        mMovie->SetBackgroundObj(&mBackground);
        mSourceViews = std::make_unique<MovieSourceViews>(mMovie);
        SetSourceViews(mSourceViews.get());
    }
    void TearDown() override
    {
        // The document takes its views down, the movie view among them.
        if (mDoc != nullptr)
        {
            CloseDocument();
        }
        mMovie = nullptr;
        SetSourceViews(nullptr);
        ViewProgram::TearDown();
    }

    // Opens the document with the objects that `fill` puts into its movie list, and the movie view beside the 3D
    // view. With a frame the movie view is its child, so that the document has another frame beside the 3D one.
    void OpenWith(const std::function<void(CKesData&, CMvList&)>& fill, CFrameWnd* movieFrame = nullptr)
    {
        Open(
            [this, &fill](CKesData& data)
            {
                mMovie->SetKesData(&data);
                mMovie->SetMvList(data.mListen[0]);
                fill(data, *data.mListen[0]);
            });
        mDoc->AddView(mMovie);
        mMovie->CreateEx(0, "Static", "", movieFrame != nullptr ? WS_CHILD : WS_POPUP, CRect(0, 0, 400, 300),
                         movieFrame, 0);
    }

    VeskLogic* Logic() { return static_cast<VeskLogic*>(mScene.Main.GetLogic()); }
    VeskLogic::MvObjectItem* RecordOf(CMvObject* object)
    {
        VeskLogic::MvObjectItem** record = Logic()->mvObjectItems.FindValue(object);
        return record != nullptr ? *record : nullptr;
    }
    // The x of the first fill vertex of an area's record (engine x is the scene's x).
    float FillX(CMvObject* object)
    {
        auto* fill = dynamic_cast<Vesk::Graph::GenericGeometry*>(RecordOf(object)->fillGeometry);
        return fill != nullptr && fill->GetNumberOfVertices() > 0 ? static_cast<const float*>(fill->GetVertexData())[0]
                                                                  : -1e9f;
    }

    CMvObject mBackground{nullptr, "Hintergrund"};
    CMvView* mMovie = nullptr;
    std::unique_ptr<MovieSourceViews> mSourceViews;
};

TEST_F(C3dViewObjectsTest, ObjectsAddedMovedAndDeletedInTheMovieViewAppearMoveAndDisappearIn3D)
{
    CMvRectangle* present = nullptr;
    CMvPoly* presentArea = nullptr;
    OpenWith(
        [&](CKesData& data, CMvList& list)
        {
            present = Box(data, MvPoint{-1000, 0});
            presentArea = Area(data, MvPoint{-1000, 1000});
            list.Add(present);
            list.Add(presentArea);
        });
    ASSERT_NE(mScene.Host, nullptr);
    ASSERT_EQ(mView->GetSourceView(), mMovie);
    C3D_Object* presentObject = mScene.FindObjectFor2D(present);
    ASSERT_NE(presentObject, nullptr) << "the box of the scene has its 3D object from the start";
    EXPECT_NE(presentObject->Item, nullptr);
    EXPECT_NE(RecordOf(presentArea), nullptr) << "the area has its flat record from the start";
    EXPECT_EQ(RecordOf(present), nullptr) << "the box shows as its model, not flat";

    // Added.
    CMvRectangle* box = Box(Data(), MvPoint{500, 0});
    CMvPoly* area = Area(Data(), MvPoint{500, 1000});
    ASSERT_TRUE(mMovie->Add(box));
    ASSERT_TRUE(mMovie->Add(area));
    Frames(2);
    C3D_Object* boxObject = mScene.FindObjectFor2D(box);
    ASSERT_NE(boxObject, nullptr);
    ASSERT_NE(boxObject->Item, nullptr);
    EXPECT_EQ(box->GetID_3D(), boxObject->ID);
    EXPECT_DOUBLE_EQ(boxObject->Item->x, 500.0) << "the box drawn around its origin at 5 m";
    ASSERT_NE(RecordOf(area), nullptr);
    EXPECT_FLOAT_EQ(FillX(area), 500.0f);

    // Moved 3 m along x.
    mMovie->MoveObject(box, MvPoint{300, 0});
    mMovie->MoveObject(area, MvPoint{300, 0});
    Frames(2);
    EXPECT_DOUBLE_EQ(boxObject->Item->x, 800.0);
    EXPECT_FLOAT_EQ(FillX(area), 800.0f);
    EXPECT_DOUBLE_EQ(presentObject->Item->x, -1000.0) << "the others stay";

    // Deleted.
    const int boxId = box->GetID_3D();
    const std::size_t records = Logic()->mvObjectItems.GetCount();
    mMovie->DeleteRequest(box);
    mMovie->DeleteRequest(area);
    Frames(2);
    EXPECT_EQ(mScene.FindObjectByID(boxId), nullptr);
    EXPECT_EQ(Logic()->mvObjectItems.GetCount(), records - 1);
    EXPECT_NE(RecordOf(presentArea), nullptr);
    EXPECT_NE(mScene.FindObjectFor2D(present), nullptr);
    EXPECT_TRUE(Data().mMvObjekteNeu.empty() && Data().mMvObjekteGeloescht.empty() &&
                Data().mMvObjekteGeaendert.empty());

    // The 3D view going drops every record and leaves the movie list's objects detached.
    mView->DestroyWindow();
    EXPECT_FALSE(presentArea->IsAttached());
    EXPECT_FALSE(Data().mListen[0]->IsShownIn3D());
}

// The frame's close command (the tool bar's last button): the frame goes and the movie list's objects leave the 3D
// scene; a 3D view opened again on the document shows them again.
TEST_F(C3dViewObjectsTest, TheCloseCommandTakesTheObjectsOutAndAViewOpenedAgainShowsThem)
{
    auto* movieFrame = new CFrameWnd; // the document closes it with the movie view
    ASSERT_TRUE(movieFrame->Create(nullptr, "Movie"));
    CMvPoly* area = nullptr;
    OpenWith(
        [&](CKesData& data, CMvList& list)
        {
            area = Area(data, MvPoint{0, 0});
            list.Add(area);
        },
        movieFrame);
    ASSERT_NE(RecordOf(area), nullptr);
    ASSERT_TRUE(area->IsAttached());

    mFrame->SendMessage(WM_COMMAND, IDCLOSE, 0);
    mApp->PumpMessages();
    mFrame = nullptr;
    mView = nullptr;
    EXPECT_EQ(mScene.View, nullptr) << "the frame went with its view";
    EXPECT_EQ(mScene.Host, nullptr);
    EXPECT_FALSE(area->IsAttached());
    EXPECT_FALSE(Data().mListen[0]->IsShownIn3D());

    CDocTemplate* pattern = mDoc->GetDocTemplate();
    CFrameWnd* frame = pattern->CreateNewFrame(mDoc, nullptr);
    ASSERT_NE(frame, nullptr);
    pattern->InitialUpdateFrame(frame, mDoc);
    mApp->PumpMessages();
    ASSERT_NE(mScene.Host, nullptr);
    EXPECT_TRUE(area->IsAttached());
    EXPECT_NE(RecordOf(area), nullptr) << "the area has its flat record again";
}

TEST_F(C3dViewObjectsTest, TheMessagesOfThe2DViewsActOnTheirIDsOnly)
{
    CMvRectangle* box = nullptr;
    OpenWith(
        [&](CKesData& data, CMvList& list)
        {
            box = Box(data, MvPoint{0, 0});
            box->SetObjId(77);
            list.Add(box);
        });
    C3D_Object* object = mScene.FindObjectFor2D(box);
    ASSERT_NE(object, nullptr);
    const int id = object->ID;
    const struct
    {
        const char* what;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT answer;
        bool listed;
    } rows[] = {
        {"an unknown ID is deleted: nothing happens", UM_3D_OBJECT_DELETED, 0, id + 50, 0, true},
        {"-1 is no ID", UM_3D_OBJECT_DELETED, 0, -1, 0, true},
        {"-1 refreshes every object", UM_3D_OBJECT_REFRESH, 0, -1, 0, true},
        {"changed", UM_3D_OBJECT_CHANGED, 0, id, 0, true},
        {"adding an object id no object has", UM_3D_OBJECT_ADDED, 0, 78, -1, true},
        {"adding the box again makes no second object", UM_3D_OBJECT_ADDED, 0, 77, 0, true},
        {"rebuilt", UM_3D_OBJECT_REBUILD, 0, id, 0, true},
        {"a rebuild with -1 adds the object of id wParam: none", UM_3D_OBJECT_REBUILD, 78, -1, -1, true},
        {"deleted", UM_3D_OBJECT_DELETED, 0, id, 0, false},
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(mView->SendMessage(row.message, row.wParam, row.lParam), row.answer) << row.what;
        EXPECT_EQ(mScene.FindObjectByID(id) != nullptr, row.listed) << row.what;
    }
    EXPECT_EQ(mView->SendMessage(UM_3D_OBJECT_ADDED, 0, 77), 0) << "added again after its deletion";
    C3D_Object* again = mScene.FindObjectFor2D(box);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->ID, id) << "a new ID";

    CKesData other;
    mView->SendMessage(UM_SET_LOGIC_DATA_2, 0, reinterpret_cast<LPARAM>(&other));
    EXPECT_EQ(Logic()->documentData, &other);
    mView->SendMessage(UM_SET_LOGIC_DATA_1, 0, reinterpret_cast<LPARAM>(&Data()));
    EXPECT_EQ(Logic()->documentData, &Data());
}
// The document's vehicles with the scene's furniture, in the 3D view: a braking car (seen from behind), a semi-trailer
// truck, a motorcycle and a pedestrian as the view's vehicle items at the poses the movie hands over, a tree, a street
// lamp and a hedge as live objects of the movie's scene. Kept as c3d_view_scene.png in the test's temporary folder.
TEST_F(C3dViewObjectsTest, VehiclesRoadUsersAndFurnitureStandWhereTheSceneHasThem)
{
    struct Vehicle
    {
        int kind;
        COLORREF colour;
        double x, y, heading; // cm, radians
    };
    const Vehicle vehicles[] = {{CKfzDaten::Pkw, RGB(200, 30, 30), -400, 0, -std::numbers::pi / 2},
                                {CKfzDaten::Sattelschlepper, RGB(30, 60, 200), 300, -1500, 0},
                                {CKfzDaten::Motorrad, RGB(240, 200, 20), 500, 200, 0},
                                {CKfzDaten::Fussgaenger, RGB(0, 0, 0), 100, 500, 0}};
    CMvBrakeLights* brakeLights = nullptr;
    // The sun, light and sky of a new document.
    mScene.InitDefaults();
    OpenWith(
        [&](CKesData& data, CMvList& list)
        {
            for (int n = 0; n < 4; ++n)
            {
                const Vehicle& v = vehicles[n];
                auto* fzg = new CMvFzg();
                fzg->SetObjId(1000 + n);
                list.Add(fzg);
                data.UPa(n).mMovie = 1;
                CKfzDaten& kfz = data.KfzDat(n);
                kfz.SwitchKfzArt(v.kind, data, n, true);
                // The 2D wheels, which the vehicle models' own wheels follow.
                for (int k = 0; k < 4 && v.kind != CKfzDaten::Fussgaenger; ++k)
                {
                    if (kfz.IsZweirad() && k % 2 == 1)
                    {
                        continue;
                    }
                    auto* wheel = new CMvWheel(&data, n, k, "Rad");
                    wheel->SetObjId(static_cast<int>(GetVehiclePartItemId(n, k)));
                    wheel->SetParent(fzg);
                    list.Add(wheel);
                }
                data.SetColor(KES_COLOR_FZG_FIRST + static_cast<UINT>(n), v.colour);
            }
            data.KfzDat(1).mSattelFlag = 1;
            data.KfzDat(3).mHoehe = 1.8;
            brakeLights = new CMvBrakeLights(&data, 0, "Bremslichter Fzg 1");
            list.Add(brakeLights);
            data.UPa(0).mBremslicht = 1;

            auto tree = std::make_unique<CBaum>(0, &data, "Baum", "");
            tree->GetPath().MoveTo(-250, -250);
            tree->GetPath().LineTo(250, 250);
            tree->SetOrigin(MvPoint{-1400, -900});
            tree->SetHeightValue(7);
            auto lamp = std::make_unique<CBaum>(2, &data, "Laterne", "");
            lamp->GetPath().MoveTo(-80, -20);
            lamp->GetPath().LineTo(80, 20);
            lamp->SetOrigin(MvPoint{1000, -600});
            lamp->SetHeightValue(6);
            auto hedge = std::make_unique<CMvLine>(&data, "Hecke");
            CPath path;
            path.MoveTo(-2500, -2800);
            path.LineTo(2500, -2800);
            hedge->SetPath(path);
            hedge->SetWidthValue(80);
            hedge->SetHeightValue(1.5);
            for (CMvObject* object : std::initializer_list<CMvObject*>{tree.get(), lamp.get(), hedge.get()})
            {
                object->SetShowIn3D(true);
                object->Set3DType(object == hedge.get() ? 7 : 2);
            }
            list.Add(tree.release());
            list.Add(lamp.release());
            list.Add(hedge.release());
        });
    ASSERT_NE(mScene.Host, nullptr);
    for (int n = 0; n < 4; ++n)
    {
        ASSERT_NE(mScene.BodyItems[static_cast<size_t>(n)], nullptr) << n;
    }
    ASSERT_NE(mScene.Trailer1Items[1], nullptr) << "the semi-trailer";
    ASSERT_NE(brakeLights, nullptr);
    brakeLights->SetOn(true);

    // The poses the movie hands over: each vehicle's reference point at its height, its wheels at their places on
    // the ground, the semi-trailer's kingpin over the tractor's rear axle.
    for (int n = 0; n < 4; ++n)
    {
        const Vehicle& v = vehicles[n];
        const CKfzDaten& kfz = Data().KfzDat(n);
        const double c = std::cos(v.heading);
        const double s = std::sin(v.heading);
        VehicleTimePose pose;
        pose.position = {v.x, v.y, kfz.mSchwerpunktBeladen[2] * 100.0};
        pose.angles = {0, 0, v.heading};
        for (size_t k = 0; k < 4; ++k)
        {
            const double along = (k < 2 ? 0.5 : -0.5) * kfz.mRadstand * 100.0;
            const double side = (k % 2 == 0 ? 0.5 : -0.5) * kfz.mSpurVorn * 100.0;
            pose.wheels[k] = {v.x + along * c - side * s, v.y + along * s + side * c, 0};
        }
        const double kingpin = -0.5 * kfz.mRadstand * 100.0;
        pose.trailer1[0] = {v.x + kingpin * c, v.y + kingpin * s, kfz.mSchwerpunktBeladen[2] * 100.0, 0, 0, v.heading};
        UpdateVehicleAtTime(&Data(), n, 0.0, pose);
    }
    mView->UpdateTimeAndLamps(0);
    // From 24 m north of the scene's middle, 7 m up, looking south and a little down: the sun lights the far sides.
    PlaceCamera({.y = 24, .z = 7, .rotY = -15, .rotZ = 270});
    Frames(3);
    EXPECT_TRUE(mScene.BodyItems[0]->brakeLightsOn);
    ASSERT_TRUE(Capture());
    HostTest::WriteCaptureToPng(*mScene.Host, "c3d_view_scene.png");
    // Behind, the semi-trailer truck in its blue, the trailer on its three axles and the dark glass of the cab, before
    // the hedge; the lamp at the left, the tree at the right; in front the red car from behind with its brake lights
    // glowing, the pedestrian (his head at 1.8 m, the ground above it) and the motorcycle with its rider and tyres.
    HostTest::ExpectCapturePixels(*mScene.Host, {
                                                    {"the semi-trailer's side", 470, 180, 14, 29, 96},
                                                    {"a tyre of the semi-trailer", 520, 222, 12, 11, 12},
                                                    {"the cab's glass", 305, 175, 0, 0, 0},
                                                    {"the tractor's side", 340, 215, 14, 29, 96},
                                                    {"the car's rear", 515, 300, 96, 14, 14},
                                                    {"the car's rear window", 510, 268, 0, 0, 0},
                                                    {"the right brake light glow", 543, 301, 255, 26, 26},
                                                    {"the left brake light glow", 497, 305, 255, 26, 26},
                                                    {"the pedestrian's head", 366, 293, 104, 81, 67},
                                                    {"the pedestrian's coat", 366, 305, 31, 49, 86},
                                                    {"the pedestrian's legs", 366, 340, 24, 24, 43},
                                                    {"ground above his head", 366, 283, 129, 144, 110},
                                                    {"ground below his feet", 366, 355, 129, 144, 110},
                                                    {"the motorcycle's front tyre", 285, 307, 12, 11, 12},
                                                    {"the motorcycle's rear tyre", 241, 307, 12, 11, 12},
                                                    {"the tree's crown", 700, 150, 31, 61, 24},
                                                    {"the tree's trunk", 683, 225, 49, 34, 20},
                                                    {"the lamp's pole", 176, 200, 67, 70, 73},
                                                    {"the hedge", 100, 188, 31, 61, 24},
                                                    {"ground in front", 400, 450, 129, 144, 110},
                                                    {"sky", 400, 50, 172, 199, 231},
                                                });
    // Released, the brake lights glow no more.
    brakeLights->SetOn(false);
    mView->UpdateTimeAndLamps(0);
    Frames(2);
    EXPECT_FALSE(mScene.BodyItems[0]->brakeLightsOn);
    ASSERT_TRUE(Capture());
    const auto glow = HostTest::PixelAt(mScene.Host->GetCaptureData(), mScene.Host->GetCapturePitch(), 543, 301);
    EXPECT_LT(glow[2], 200) << "no red glow with the brake lights off";

    // Released: the live objects and every vehicle item go, and no node of them stays in the engine's scene.
    mScene.DeleteAllObjects();
    for (auto* table : {&mScene.BodyItems, &mScene.Trailer1Items, &mScene.Trailer2Items, &mScene.Drawbar1Items,
                        &mScene.Drawbar2Items, &mScene.BrakeLampItems1, &mScene.BrakeLampItems2, &mScene.SignalItemsB1,
                        &mScene.SignalItemsB2, &mScene.SignalItemsA1, &mScene.SignalItemsA2})
    {
        for (ItemData*& item : *table)
        {
            Delete3DItem(item);
            item = nullptr;
        }
    }
    for (auto* table : {&mScene.WheelItems, &mScene.Trailer1WheelItems, &mScene.Trailer2WheelItems})
    {
        for (ItemData*& item : *table)
        {
            Delete3DItem(item);
            item = nullptr;
        }
    }
    Frames(2);
    EXPECT_EQ(Logic()->items.GetCount(), 0u);
    auto* engine = static_cast<Vesk::Core::Engine*>(mScene.Host->GetEngine());
    EXPECT_EQ(engine->GetGraphRoot()->FindNode(Vesk::String("/entity_instance_container"))->GetNumberOfChildren(), 0u);
}
} // namespace
