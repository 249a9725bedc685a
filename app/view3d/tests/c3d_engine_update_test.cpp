// Keeping the live 3D objects in step with their 2D objects: the actions of UpdateObject on known and unknown IDs,
// which kinds go on to their children and which children are left to their parents, refreshing, placing every
// object and handing the document data to the host logic.
#include "app/view3d/c3d_engine.h"
#include "app/view3d/item_data.h"
#include "app/view3d/source_views.h"
#include "app/view3d/tests/running_logic.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/baum.h"
#include "platform/kesmv/mv_rectangle.h"
#include "platform/kesmv/mv_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
using RunningLogicTest::RunningLogic;

// The movie view that drives the 3D view, with its background object.
class MovieView : public ISourceViews
{
public:
    MovieView()
    {
        mView.SetBackgroundObj(&mBackground);
        SetSourceViews(this);
    }
    ~MovieView() override { SetSourceViews(nullptr); }
    MovieView(const MovieView&) = delete;
    MovieView& operator=(const MovieView&) = delete;
    CMvView* GetActiveMovieView() override { return &mView; }
    CMvView* GetActiveKolliView() override { return nullptr; }
    void SetMovieTime(CMvView*, double, int) override {}
    void ResetSimulation(CMvView*) override {}

private:
    CMvView mView;
    CMvObject mBackground{nullptr, "Hintergrund"};
};

class UpdateObjectTest : public RunningLogic
{
protected:
    void PrepareTest() override
    {
        CopyStandardModel("cube");
        ASSERT_TRUE(Open());
    }

    // A box of the movie scene at x (centimetres) and its 3D object.
    C3D_Object* Box(double x)
    {
        auto box = std::make_unique<CMvRectangle>(&mData, "Quader");
        box->SetShape(CMvRectangle::ShapeBox, 400, 200);
        box->SetOrigin(MvPoint{x, 0});
        box->SetShowIn3D(true);
        box->Set3DType(3);
        mEngine3D.Create3DObject(box.get());
        C3D_Object* object = mEngine3D.FindObjectFor2D(box.get());
        m2D.push_back(std::move(box));
        return object;
    }

    // A tree of the movie scene at x and its 3D object of `kind`, a child of `parent` when one is given.
    C3D_Object* Tree(double x, int kind, C3D_Object* parent)
    {
        auto tree = std::make_unique<CBaum>(0, &mData, "Baum", "");
        tree->GetPath().MoveTo(-100, -50);
        tree->GetPath().LineTo(100, 50);
        tree->SetOrigin(MvPoint{x, 0});
        auto object = std::make_unique<C3D_Object>(tree.get(), mEngine3D.NewObjectID(), &mEngine3D);
        object->Kind = kind;
        object->LoadModel(CString(mScene.Path("Standard3D/cube.veskpkg").c_str()), CString(), 1);
        C3D_Object* made = object.get();
        mEngine3D.Objects.push_back(std::move(object));
        m2D.push_back(std::move(tree));
        if (parent != nullptr)
        {
            parent->AddChildID(made->ID);
            parent->ResolveChildren();
        }
        return made;
    }

    MovieView mMovie;
    CKesData mData;
    std::vector<std::unique_ptr<CMvObject>> m2D;
};

TEST_F(UpdateObjectTest, EachActionActsOnTheObjectOfItsIDAndUnknownIDsSucceed)
{
    C3D_Object* box = Box(100);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->Item, nullptr);
    const int id = box->ID;
    const int unknown = id + 40;
    const struct
    {
        const char* what;
        int id;
        int action;
        int result;
    } rows[] = {
        {"moved, unknown ID", unknown, 0, 1},
        {"changed, unknown ID", unknown, 1, 1},
        {"deleted, unknown ID", unknown, 2, 1},
        {"action 3 does nothing", id, 3, 1},
        {"action 5 is no action", id, 5, 0},
        {"nor is -1", id, -1, 0},
        {"rebuilding -1", -1, 4, 0},
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(mEngine3D.UpdateObject(row.id, row.action), row.result) << row.what;
        EXPECT_EQ(mEngine3D.Objects.size(), 1U) << row.what;
    }

    m2D[0]->SetOrigin(MvPoint{700, 0});
    EXPECT_EQ(mEngine3D.UpdateObject(id, 0), 1) << "moved: the box's placement routine";
    EXPECT_DOUBLE_EQ(box->Item->x, 700.0);

    m2D[0]->SetBrightness(80);
    EXPECT_EQ(mEngine3D.UpdateObject(id, 1), 0) << "changed, with its item: refreshed; a box has no refresh routine";
    EXPECT_EQ(box->Brightness, 80) << "the lighting values are read again";

    box->RemoveItem();
    ASSERT_EQ(box->Item, nullptr);
    EXPECT_EQ(mEngine3D.UpdateObject(id, 1), 1) << "shown in 3D but without item: built again";
    EXPECT_NE(box->Item, nullptr);
    EXPECT_EQ(mEngine3D.FindObjectByID(id), box);

    EXPECT_EQ(mEngine3D.UpdateObject(id, 4), 1);
    EXPECT_NE(box->Item, nullptr) << "rebuilt in place";

    C3D_Object* other = Box(-500);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(mEngine3D.UpdateObject(id, 2), 1);
    EXPECT_EQ(mEngine3D.FindObjectByID(id), nullptr);
    ASSERT_EQ(mEngine3D.Objects.size(), 1U) << "the list is compacted";
    EXPECT_EQ(mEngine3D.Objects[0].get(), other);
}

TEST_F(UpdateObjectTest, OnlyVehicleBodiesTrailersAndPartsGoOnToChildrenTheirParentsDoNotPlace)
{
    struct Row
    {
        const char* what;
        int parentKind;
        int childKind;
        bool childPlaced;
    };
    const Row rows[] = {
        {"a part (kind 33) places a tree child", 33, 11, true},
        {"a vehicle body places a tree child", C3D_Object::kVehicleBodyKind, 11, true},
        {"a trailer (kind 46) places a tree child", 46, 11, true},
        {"a light (kind 42) is placed by its lamp", 33, 42, false},
        {"a pole (kind 37) by its traffic light", 33, 37, false},
        {"a wheel (kind 24) by its body", C3D_Object::kVehicleBodyKind, C3D_Object::kWheelKind, false},
        {"a tree (kind 11) does not visit children", 11, 11, false},
        {"a row (kind 7) does not visit children", 7, 11, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        C3D_Object* parent = Tree(0, row.parentKind, nullptr);
        C3D_Object* child = Tree(1000, row.childKind, parent);
        ASSERT_NE(child->Item, nullptr);
        m2D.back()->SetOrigin(MvPoint{1500, 0});
        parent->UpdatePosVia2DObj();
        EXPECT_EQ(child->Item->x == 1500.0, row.childPlaced) << child->Item->x;
        mEngine3D.DeleteAllObjects();
    }
}

TEST_F(UpdateObjectTest, PlacingEveryObjectAndRefreshingGoByKind)
{
    C3D_Object* tree = Tree(0, 11, nullptr);
    C3D_Object* bench = Tree(300, 38, nullptr);
    C3D_Object* box = Box(600);
    C3D_Object* plain = Tree(900, 1, nullptr);
    for (const auto& object : m2D)
    {
        object->SetOrigin(MvPoint{object->GetOrigin().x + 50, 0});
    }
    plain->Item->x = -1;
    EXPECT_EQ(mEngine3D.UpdateAllObjects(), 1);
    EXPECT_DOUBLE_EQ(tree->Item->x, 50.0);
    EXPECT_DOUBLE_EQ(bench->Item->x, 350.0);
    EXPECT_DOUBLE_EQ(box->Item->x, 650.0);
    EXPECT_EQ(plain->Item->x, -1) << "kind 1 has no routine";

    EXPECT_EQ(tree->Refresh(), 1) << "a tree is placed again";
    EXPECT_EQ(plain->Refresh(), 1) << "kind 1 loses its item";
    EXPECT_EQ(plain->Item, nullptr);
    C3D_Object loose(static_cast<CMvObject*>(nullptr), 0, &mEngine3D);
    EXPECT_EQ(loose.Refresh(), 0) << "no 2D object";
    EXPECT_EQ(loose.UpdatePosVia2DObj(), 0);
}

TEST_F(UpdateObjectTest, TheDocumentDataGoesToTheLogicOfItsOwnEngine)
{
    CKesData data;
    mEngine3D.PassToLogic(7, &data);
    EXPECT_EQ(Logic()->documentData, &data);
    mEngine3D.PassToLogic(0, nullptr);
    EXPECT_EQ(Logic()->documentData, nullptr);
    // An engine without a running logic hands the data to no one: not to the logic of another engine.
    C3D_Engine withoutLogic;
    withoutLogic.PassToLogic(0, &data);
    EXPECT_EQ(withoutLogic.Main.GetLogic(), nullptr);
    EXPECT_EQ(Logic()->documentData, nullptr);
}
} // namespace
