// The 3D view and the 2D objects of the movie view's scene in a running program: objects present at the start are
// shown, and a box and an area that the user adds, moves and deletes in the movie view appear, move and disappear in
// the 3D scene (the box as its model, the area as its flat record); the messages of the 2D views act on the 3D IDs.
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/item_data.h"
#include "app/view3d/source_views.h"
#include "app/view3d/tests/view_program.h"
#include "app/view3d/vesk_logic.h"
#include "app/view3d/vesk_logic_records.h"
#include "engine/graph/generic_geometry.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_rectangle.h"
#include "platform/kesmv/mv_view.h"

#include <memory>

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
    void SetUp() override
    {
        ViewProgram::SetUp();
        if (IsSkipped())
        {
            return;
        }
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
    // view.
    void OpenWith(const std::function<void(CKesData&, CMvList&)>& fill)
    {
        Open(
            [this, &fill](CKesData& data)
            {
                mMovie->SetKesData(&data);
                mMovie->SetMvList(data.mListen[0]);
                fill(data, *data.mListen[0]);
            });
        mDoc->AddView(mMovie);
        mMovie->CreateEx(0, "Static", "", WS_POPUP, CRect(0, 0, 400, 300), nullptr, 0);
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
} // namespace
