#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/mv_wheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
constexpr double kPi = 3.14159265358979323846;

TEST(MvObject, TreeLinksAndRefusedCycles)
{
    CMvObject a;
    CMvObject b;
    CMvObject c;
    ASSERT_TRUE(b.SetParent(&a));
    ASSERT_TRUE(c.SetParent(&b));
    EXPECT_EQ(a.GetChildCount(), 1);
    EXPECT_EQ(a.GetChild(0), &b);
    EXPECT_EQ(a.GetChild(1), nullptr);
    // A parent below the object itself would make a loop.
    EXPECT_FALSE(a.SetParent(&c));
    EXPECT_FALSE(a.SetParent(&a));
    EXPECT_EQ(a.GetParent(), nullptr);
    // Re-parenting moves the child over.
    ASSERT_TRUE(c.SetParent(&a));
    EXPECT_EQ(b.GetChildCount(), 0);
    EXPECT_EQ(a.GetChildCount(), 2);
    // Unlink unlinks both ways.
    a.Unlink();
    EXPECT_EQ(b.GetParent(), nullptr);
    EXPECT_EQ(c.GetParent(), nullptr);
    EXPECT_EQ(a.GetChildCount(), 0);
}

TEST(MvObject, DeletingAParentLeavesChildrenUnlinked)
{
    CMvObject child;
    {
        CMvObject parent;
        child.SetParent(&parent);
    }
    EXPECT_EQ(child.GetParent(), nullptr);
}

TEST(MvObject, WorldPlacementThroughParents)
{
    CMvObject root;
    root.SetTransf(CMvTransf(MvPoint{100, 0}, kPi / 2));
    CMvObject child;
    child.SetParent(&root);
    child.SetOrigin(MvPoint{10, 0});
    child.SetRotation(kPi / 2);
    const MvPoint w = child.DirectWorldTransf(MvPoint{1, 0});
    // (1,0) turned by 90 in the child is (0,1), moved to (10,1); turned by 90 in the root (-1,10), moved (99,10).
    EXPECT_NEAR(w.x, 99.0, 1e-9);
    EXPECT_NEAR(w.y, 10.0, 1e-9);
    EXPECT_NEAR(child.GetWorldRotation(), kPi, 1e-12);
    const MvPoint back = child.InverseWorldTransf(w);
    EXPECT_NEAR(back.x, 1.0, 1e-9);
    EXPECT_NEAR(back.y, 0.0, 1e-9);
}

TEST(MvObject, WorkModeBitsAndVisibility)
{
    CMvObject o;
    o.SetWorkMode(0x201F);
    EXPECT_TRUE(o.HasWorkMode(0x10));
    EXPECT_TRUE(o.HasWorkMode(0x2000 | 0x40000));
    EXPECT_FALSE(o.HasWorkMode(0x40));
    EXPECT_TRUE(o.IsVisible());
    o.SetWorkMode(CMvObject::WorkModeHidden);
    EXPECT_FALSE(o.IsVisible());
    o.ClearWorkMode(0xFFF7FFFF);
    EXPECT_EQ(o.GetWorkMode(), 0u);
    EXPECT_TRUE(o.IsVisible());
    o.SetVisible(FALSE);
    EXPECT_FALSE(o.IsVisible());
}

TEST(MvObject, EventsCallTheirCallbackWithViewAndObject)
{
    CMvObject o;
    std::vector<int> fired;
    for (int e = 0; e < CMvObject::EventCount; ++e)
    {
        o.SetEvent(e,
                   [&fired, e, &o](CMvView* view, CMvObject* obj)
                   {
                       EXPECT_EQ(view, nullptr);
                       EXPECT_EQ(obj, &o);
                       fired.push_back(e);
                   });
    }
    o.SetEvent(5, [&](CMvView*, CMvObject*) { fired.push_back(5); }); // no such event
    for (int e = -1; e <= 5; ++e)
    {
        EXPECT_EQ(o.FireEvent(e, nullptr), e >= 0 && e <= 4) << e;
    }
    EXPECT_EQ(fired, (std::vector<int>{0, 1, 2, 3, 4}));
    o.SetEvent(3, nullptr);
    EXPECT_FALSE(o.FireEvent(3, nullptr));
    // A callback may unbind itself while it runs.
    o.SetEvent(4, [](CMvView*, CMvObject* obj) { obj->SetEvent(4, nullptr); });
    EXPECT_TRUE(o.FireEvent(4, nullptr));
    EXPECT_FALSE(o.FireEvent(4, nullptr));
}

TEST(MvObject, ParentColourAndLineLayers)
{
    CMvObject vehicle;
    vehicle.GetPaintAttr().SetFgRGBColor(RGB(10, 20, 30));
    CMvObject wheel;
    wheel.SetParent(&vehicle);
    wheel.GetPaintAttr().SetFgRGBColor(RGB(1, 2, 3));
    EXPECT_EQ(wheel.GetDrawFgColor(), RGB(1, 2, 3));
    wheel.GetPaintAttr().SetFgColorIdx(CMvPaintAttr::kParentColorIdx);
    EXPECT_EQ(wheel.GetDrawFgColor(), RGB(10, 20, 30));

    CMvObject line;
    line.SetLinienLayer(3);
    EXPECT_FALSE(line.IsLinienBackground(3)); // only background objects belong to a line layer
    line.SetBackground(TRUE);
    EXPECT_TRUE(line.IsLinienBackground(3));
    EXPECT_FALSE(line.IsLinienBackground(4));
}

TEST(MvList, FindWalkAndOwnership)
{
    CMvList list(1);
    auto* fzg = new CMvFzg(nullptr, 2, "Fahrzeug  3");
    fzg->SetObjId(1002);
    auto* wheel = new CMvWheel(nullptr, 2, 0, "Reifen 3");
    wheel->SetObjId(1068);
    wheel->SetParent(fzg);
    auto* other = new CMvFzg(nullptr, 3, "Fahrzeug  4");
    other->SetObjId(1003);
    EXPECT_TRUE(list.Add(fzg));
    EXPECT_TRUE(list.Add(wheel));
    EXPECT_TRUE(list.Add(other));
    EXPECT_FALSE(list.Add(fzg));
    EXPECT_FALSE(list.Add(nullptr));
    EXPECT_EQ(list.FindByObjId(1068), wheel);
    EXPECT_EQ(list.FindByObjId(9999), nullptr);

    int pos = 0;
    std::vector<CMvObject*> vehicles;
    while (CMvObject* o = list.GetNextKindOf(pos, RUNTIME_CLASS(CMvFzg)))
    {
        vehicles.push_back(o);
    }
    EXPECT_EQ(vehicles, (std::vector<CMvObject*>{fzg, other}));
    pos = 0;
    EXPECT_EQ(list.GetNextKindOf(pos, RUNTIME_CLASS(CMvObject)), fzg);
    EXPECT_EQ(list.GetNextKindOf(pos, RUNTIME_CLASS(CMvObject)), wheel);

    // Removing the vehicle leaves its wheel in the list without a parent.
    EXPECT_TRUE(list.Remove(fzg, true));
    EXPECT_EQ(wheel->GetParent(), nullptr);
    EXPECT_FALSE(list.Remove(fzg));
    EXPECT_EQ(list.GetCount(), 2);
}

TEST(MvList, BorrowingListLeavesObjectsAlive)
{
    CMvObject parent;
    CMvObject kept;
    kept.SetParent(&parent);
    {
        CMvList borrowed(0);
        borrowed.Add(&kept);
    }
    kept.SetName("still here");
    EXPECT_STREQ(kept.GetName(), "still here");
    EXPECT_EQ(kept.GetParent(), &parent) << "the owner's tree stays as it was";
    EXPECT_EQ(parent.GetChildCount(), 1);
}
} // namespace
