// The chain of run-out positions of a vehicle, stored and read back with its vehicle's outline; and the drawing order
// of siblings that the views raise.
#include "scene_fixture.h"

#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_chain.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace SceneFixture;

namespace
{
TEST(Chain, RoundTripsWithItsVehiclesOutline)
{
    CKesData data;
    data.KfzDat(2).mKontur[0][0] = -321.0;
    CMvList list(1);
    auto* chain = new CMvChain(&data, 2, "Auslauf Fzg 3");
    chain->SetPositions({{MvPoint{0, 0}, 0.0}, {MvPoint{750, 10}, 0.1}});
    list.Add(chain);
    EXPECT_EQ(chain->GetObjId(), CMvChain::kObjIdFirst + 2);
    EXPECT_EQ(chain->GetOutline()[0].x, -321.0);
    EXPECT_EQ(chain->GetPaintAttr().GetFgColorIdx(), KES_COLOR_FZG_FIRST + 2);

    CMvList loaded(1);
    ASSERT_TRUE(Load(loaded, Store(list)));
    ASSERT_EQ(loaded.GetCount(), 1);
    auto* back = dynamic_cast<CMvChain*>(loaded.GetAt(0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetFzg(), 2);
    EXPECT_EQ(back->IsValid(), 1);
    EXPECT_EQ(back->GetPositions(), chain->GetPositions());
    EXPECT_EQ(back->GetObjId(), chain->GetObjId());
    EXPECT_TRUE(back->GetOutline().empty()) << "read without document data: no outline until it has one";
    back->SetKesData(&data);
    back->ReBuildFzgs();
    EXPECT_EQ(back->GetOutline()[0].x, -321.0);
    // The outline and both positions lie in its extent.
    const MvRect r = back->GetMaxRect();
    EXPECT_TRUE(r.Contains(MvPoint{750, 10}));
    EXPECT_TRUE(r.Contains(MvPoint{-321, data.KfzDat(2).mKontur[0][1]}));
}

TEST(Chain, AChainWithoutAVehicleIsNotValid)
{
    EXPECT_EQ(CMvChain().IsValid(), 0);
    EXPECT_EQ(CMvChain(nullptr, 16, "").IsValid(), 0);
    EXPECT_EQ(CMvChain(nullptr, 15, "").IsValid(), 1);
}

TEST(DrawingOrder, RaisedChildrenPassTheirNextSiblingOrGoToTheEnd)
{
    struct Case
    {
        const char* what;
        int raised;
        bool toEnd;
        std::string order;
        bool moved;
    };
    const Case cases[] = {
        {"one place up", 0, false, "bacd", true},
        {"to the end", 0, true, "bcda", true},
        {"the middle one to the end", 1, true, "acdb", true},
        {"the last stays", 3, false, "abcd", false},
        {"the last stays at the end", 3, true, "abcd", false},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 CMvObject parent;
                                 std::vector<std::unique_ptr<CMvObject>> children;
                                 for (const char* name : {"a", "b", "c", "d"})
                                 {
                                     children.push_back(std::make_unique<CMvObject>(nullptr, name));
                                     children.back()->SetParent(&parent);
                                 }
                                 EXPECT_EQ(parent.RaiseChild(children[static_cast<size_t>(c.raised)].get(), c.toEnd),
                                           c.moved);
                                 std::string order;
                                 for (int i = 0; i < parent.GetChildCount(); ++i)
                                 {
                                     order += parent.GetChild(i)->GetName().GetString();
                                 }
                                 EXPECT_EQ(order, c.order);
                                 for (auto& child : children)
                                 {
                                     child->Unlink();
                                 }
                             });
}

TEST(DrawingOrder, RaisedTopObjectsPassOnlyTopObjects)
{
    CMvList list(1);
    auto* a = new CMvObject(nullptr, "a");
    auto* b = new CMvObject(nullptr, "b");
    auto* child = new CMvObject(nullptr, "child");
    auto* c = new CMvObject(nullptr, "c");
    child->SetParent(b);
    for (CMvObject* o : {a, b, child, c})
    {
        list.Add(o);
    }
    EXPECT_TRUE(list.RaiseTop(a, false));
    EXPECT_EQ(list.GetAt(0), b);
    EXPECT_EQ(list.GetAt(1), a) << "past b only";
    EXPECT_TRUE(list.RaiseTop(a, false));
    EXPECT_EQ(list.GetAt(3), a) << "past the child of b, which is no top object, and c";
    EXPECT_FALSE(list.RaiseTop(a, true)) << "already the last top object";
    EXPECT_FALSE(list.RaiseTop(child, true)) << "not a top object";
}
} // namespace
