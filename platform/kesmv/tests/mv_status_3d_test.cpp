// The 2D scene objects' part in the 3D view: the document data's sets of new, deleted and changed objects that
// Attach, Detach and UpdateStatus3D fill, which objects are drawn flat in 3D, lists shown in 3D, and the messages a
// scene view sends to its document's 3D view when the user adds, moves, changes and deletes objects.
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_bitmap.h"
#include "platform/kesmv/mv_grid.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_rectangle.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/document.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// What the sets hold for one object: N new, D deleted, C changed.
std::string SetsOf(const CKesData& data, CMvObject* object)
{
    std::string text;
    text += data.mMvObjekteNeu.contains(object) ? "N" : "";
    text += data.mMvObjekteGeloescht.contains(object) ? "D" : "";
    text += data.mMvObjekteGeaendert.contains(object) ? "C" : "";
    return text.empty() ? "-" : text;
}

// The logic's step: it takes the new and deleted objects in and rebuilds the changed ones.
void LogicStep(CKesData& data)
{
    data.mMvObjekteNeu.clear();
    data.mMvObjekteGeloescht.clear();
    data.mMvObjekteGeaendert.clear();
}

std::unique_ptr<CMvPoly> Area(CKesData* data)
{
    auto area = std::make_unique<CMvPoly>(data, "Flaeche");
    area->StartSegment(MvPoint{0, 0});
    area->AppendPoint(MvPoint{100, 0});
    area->AppendPoint(MvPoint{100, 100});
    area->ClosePoly(nullptr, 0);
    return area;
}

TEST(MvStatus3D, TheSetsFollowTheObjectThroughShowingChangingHidingAndDetaching)
{
    CKesData data;
    auto area = Area(&data);
    CMvObject* a = area.get();

    area->UpdateStatus3D(false);
    EXPECT_EQ(SetsOf(data, a), "-") << "an object the 3D view does not show is left alone";
    area->UpdateStatus3D(true);
    EXPECT_EQ(SetsOf(data, a), "N") << "the 3D view starts showing it";
    EXPECT_TRUE(area->IsAttached());
    area->UpdateStatus3D(true);
    EXPECT_EQ(SetsOf(data, a), "NC") << "announced once; a second start marks it changed";
    LogicStep(data);

    area->UpdateStatus3D(false);
    EXPECT_EQ(SetsOf(data, a), "C") << "a change of a shown object";
    LogicStep(data);

    area->SetVisible(FALSE);
    area->UpdateStatus3D(false);
    EXPECT_EQ(SetsOf(data, a), "D") << "hidden: its record goes";
    EXPECT_FALSE(area->IsAttached());
    LogicStep(data);
    area->SetVisible(TRUE);
    area->UpdateStatus3D(false);
    EXPECT_EQ(SetsOf(data, a), "N") << "shown again: it comes back";

    area->SetVisible(FALSE);
    area->UpdateStatus3D(false);
    EXPECT_EQ(SetsOf(data, a), "-") << "hidden before the logic took it in: nothing to build and nothing to drop";
    area->SetVisible(TRUE);
    area->UpdateStatus3D(false);
    LogicStep(data);

    area->Detach();
    EXPECT_EQ(SetsOf(data, a), "D");
    area->Detach();
    EXPECT_EQ(SetsOf(data, a), "D") << "a second Detach does nothing";
    LogicStep(data);
    area->UpdateStatus3D(false);
    EXPECT_EQ(SetsOf(data, a), "-") << "after Detach the 3D view no longer shows it";
    area->Attach();
    area->Attach();
    EXPECT_EQ(SetsOf(data, a), "N") << "Attach announces once";
}

TEST(MvStatus3D, AnObjectThatIsDeletedLeavesNoAddressBehindButItsDeletion)
{
    CKesData data;
    auto announced = Area(&data);
    auto taken = Area(&data);
    CMvObject* a = announced.get();
    CMvObject* t = taken.get();
    taken->Attach();
    LogicStep(data);
    taken->UpdateStatus3D(false);
    announced->Attach();
    announced.reset();
    taken.reset();
    EXPECT_TRUE(data.mMvObjekteNeu.empty()) << "the logic would read a freed object";
    EXPECT_TRUE(data.mMvObjekteGeaendert.empty()) << "the logic would read a freed object";
    EXPECT_EQ(data.mMvObjekteGeloescht, (std::set<CMvObject*>{t})) << "only the record made goes, by address";
    EXPECT_FALSE(data.mMvObjekteGeloescht.contains(a));
}

TEST(MvStatus3D, OnlyVisibleObjectsWithAFlatDrawingOfTheirOwnAreDrawnFlat)
{
    CKesData data;
    auto box = std::make_unique<CMvRectangle>(&data, "Haus");
    auto terrain = std::make_unique<CMvBitmap>(&data, "Gelaende");
    terrain->SetTerrain(true);
    const struct
    {
        const char* what;
        std::unique_ptr<CMvObject> object;
        bool flat;
    } rows[] = {
        {"an area", Area(&data), true},
        {"a rectangle", std::make_unique<CMvRectangle>(&data, "Flaeche"), true},
        {"a picture", std::make_unique<CMvBitmap>(&data, "Bild"), true},
        {"the grid", std::make_unique<CMvGrid>(&data, "Hintergrund"), true},
        {"a plain object", std::make_unique<CMvObject>(&data, "Objekt"), false},
        {"a terrain picture: its model shows", std::move(terrain), false},
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(row.object->ShouldRenderAs2DObject(), row.flat) << row.what;
        row.object->SetVisible(FALSE);
        EXPECT_FALSE(row.object->ShouldRenderAs2DObject()) << row.what << ", hidden";
    }
    box->SetShowIn3D(true);
    box->Set3DType(2);
    EXPECT_FALSE(box->ShouldRenderAs2DObject()) << "a house shows as its model";
    box->Set3DType(1);
    EXPECT_TRUE(box->ShouldRenderAs2DObject()) << "3D type 1 makes no model";
}

TEST(MvStatus3D, AListShownIn3DAttachesWhatItGainsAndEveryListDetachesWhatItLoses)
{
    CKesData data;
    CMvList list;
    CMvPoly* before = Area(&data).release();
    list.Add(before);
    EXPECT_EQ(SetsOf(data, before), "-") << "the list is not shown yet";
    list.SetShownIn3D(true);
    CMvPoly* after = Area(&data).release();
    list.Add(after);
    EXPECT_EQ(SetsOf(data, after), "N");
    LogicStep(data);
    list.Remove(after, false);
    EXPECT_EQ(SetsOf(data, after), "D");
    EXPECT_FALSE(after->IsAttached());
    delete after;
}

// A scene view and a 3D view of one document; the 3D view records the messages it gets.
class CRecording3DView : public CMvView
{
public:
    bool Is3DView() const override { return true; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= UM_3D_OBJECT_DELETED && message <= UM_3D_OBJECT_REBUILD)
        {
            calls.emplace_back(message, static_cast<int>(lParam));
            // The 3D object still reads its 2D object while it goes.
            if (message == UM_3D_OBJECT_DELETED)
            {
                aliveAtDelete = list->Contains(watched);
            }
            return 0;
        }
        return CMvView::WindowProc(message, wParam, lParam);
    }
    std::vector<std::pair<UINT, int>> calls;
    const CMvList* list = nullptr;
    const CMvObject* watched = nullptr;
    bool aliveAtDelete = false;
};

class MvStatus3DViews : public testing::Test
{
protected:
    // The views delete themselves with their windows, and the document goes with its last view.
    void SetUp() override
    {
        mDoc = new CDocument;
        mScene = new CMvView;
        mScene->SetKesData(&mData);
        mScene->SetMvList(&mList);
        mDoc->AddView(mScene);
        mScene->CreateEx(0, "Static", "", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0);
    }
    void TearDown() override
    {
        if (m3D != nullptr)
        {
            m3D->DestroyWindow();
        }
        mScene->DestroyWindow();
    }
    void Open3DView()
    {
        m3D = new CRecording3DView;
        mDoc->AddView(m3D);
        m3D->CreateEx(0, "Static", "", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0);
        m3D->list = &mList;
    }

    CKesData mData;
    CMvList mList;
    CDocument* mDoc = nullptr;
    CMvView* mScene = nullptr;
    CRecording3DView* m3D = nullptr;
};

TEST_F(MvStatus3DViews, WithoutA3DViewTheSceneViewTellsNobodyAndHandsOutNoIds)
{
    CMvPoly* area = Area(&mData).release();
    ASSERT_TRUE(mScene->Add(area));
    EXPECT_EQ(area->GetObjId(), 0);
    EXPECT_EQ(mScene->Get3DView(), nullptr);
    EXPECT_EQ(mScene->Delete3DObject(7), 0);
}

TEST_F(MvStatus3DViews, AddingMovingChangingAndDeletingReachThe3DView)
{
    Open3DView();
    ASSERT_EQ(mScene->Get3DView(), m3D);
    auto* tagged = Area(&mData).release();
    tagged->SetObjId(1234567);
    ASSERT_TRUE(mScene->Add(tagged));
    CMvPoly* area = Area(&mData).release();
    ASSERT_TRUE(mScene->Add(area));
    EXPECT_EQ(area->GetObjId(), 1234568) << "a fresh id above every id of the list";
    auto* child = Area(&mData).release();
    child->SetParent(area);
    ASSERT_TRUE(mScene->Add(child));
    area->Set3DObjID(5);
    child->Set3DObjID(6);
    m3D->calls.clear();

    mScene->MoveObject(area, MvPoint{10, 0});
    mScene->RotateObject(area, 0.5);
    mScene->ChangeAttributes(area, area->GetPaintAttr());
    using Call = std::pair<UINT, int>;
    EXPECT_EQ(m3D->calls, (std::vector<Call>{{UM_3D_OBJECT_REFRESH, 5},
                                             {UM_3D_OBJECT_REFRESH, 6},
                                             {UM_3D_OBJECT_REFRESH, 5},
                                             {UM_3D_OBJECT_REFRESH, 6},
                                             {UM_3D_OBJECT_CHANGED, 5}}))
        << "moved and turned with the children; changed alone";

    m3D->calls.clear();
    m3D->watched = area;
    mScene->DeleteRequest(area);
    EXPECT_EQ(m3D->calls, (std::vector<Call>{{UM_3D_OBJECT_DELETED, 5}}));
    EXPECT_TRUE(m3D->aliveAtDelete);

    m3D->calls.clear();
    auto* untold = Area(&mData).release();
    untold->SetObjId(42);
    ASSERT_TRUE(mScene->Add(untold));
    EXPECT_EQ(m3D->calls, (std::vector<Call>{{UM_3D_OBJECT_ADDED, 42}})) << "an object with an id keeps it";
}

TEST_F(MvStatus3DViews, UserActionsKeepTheFlatCounterpartsOfAListShownIn3D)
{
    Open3DView();
    mList.SetShownIn3D(true);
    CMvPoly* area = Area(&mData).release();
    ASSERT_TRUE(mScene->Add(area));
    EXPECT_EQ(SetsOf(mData, area), "N");
    LogicStep(mData);
    mScene->MoveObject(area, MvPoint{10, 0});
    EXPECT_EQ(SetsOf(mData, area), "C");
    LogicStep(mData);
    mScene->DeleteRequest(area);
    EXPECT_EQ(mData.mMvObjekteGeloescht.size(), 1U) << "the deleted area's record goes at the next step";
    EXPECT_TRUE(mData.mMvObjekteGeaendert.empty());
}
} // namespace
