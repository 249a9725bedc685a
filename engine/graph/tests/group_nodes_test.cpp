// Group nodes: a culler group answers its members as its sub-cullers, so the output pass combines their verdicts; a
// parameters group answers one object per member and binds itself at its slot for its own subtree only; the member
// ids, slot range and member target failures at Init.
#include "engine/core/graph_process_trackers.h"
#include "engine/graph/group_nodes.h"
#include "engine/graph/tests/graph_fixtures.h"
#include "engine/graph/tests/graph_test_support.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

// A culler whose verdict the test sets.
class FakeCuller : public Node, public ICuller
{
public:
    using Node::Node;
    INode* GetNodeInterface() override { return this; }
    const INode* GetNodeInterface() const override { return this; }
    IGenericNodeTarget<ICuller>* GetSubCullerNodeTarget() override { return nullptr; }
    const IGenericNodeTarget<ICuller>* GetSubCullerNodeTarget() const override { return nullptr; }
    IGenericNodeTarget<ISubject>* GetSubjectNodeTarget() override { return nullptr; }
    const IGenericNodeTarget<ISubject>* GetSubjectNodeTarget() const override { return nullptr; }
    IGenericNodeTarget<ICuller>* GetParentCullerNodeTarget() override { return nullptr; }
    const IGenericNodeTarget<ICuller>* GetParentCullerNodeTarget() const override { return nullptr; }
    UInt32 Cull(const IBoundingVolume*, UInt32) override { return mVerdict; }
    UInt32 GetNumberOfSubCullers() const override { return 1; }
    ICuller* GetSubCuller(UInt32) override { return this; }

    UInt32 mVerdict = 0;
};

// Stand-ins for video objects: only their addresses are compared.
Video::IObject* FakeObject(int& place)
{
    return reinterpret_cast<Video::IObject*>(&place);
}

using GroupNodesTest = GraphTest<>;

TEST_F(GroupNodesTest, ACullerGroupCombinesTheVerdictsOfItsMembers)
{
    // Members are ordinary nodes elsewhere in the graph, initialised before the group resolves them.
    DescribedScene members(mEnvironment);
    ASSERT_TRUE(members.Build(Describe("Namespace", {"id", "members"})));
    auto* near = members.Add<FakeCuller>("members", "near");
    auto* far = members.Add<FakeCuller>("members", "far");
    ASSERT_TRUE(members.Attach());
    near->mVerdict = 0x2;
    far->mVerdict = 0x4;
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(
        scene.Build(Describe("Namespace", {"id", "scene"},
                             Describe("MultiCuller", {"id", "group", "cullerIds", "/members/near, /members/far"}),
                             Describe("VideoCullerState", {"cullerId", "group"}))));
    ICuller* group = scene.Get<ICuller>("group");
    std::vector<UInt32> verdicts;
    scene.AddProbe("scene", "probe")->mOnOutput = [&](IProcessOutputTracker* tracker)
    {
        EXPECT_EQ(tracker->GetVideoCuller(0), group);
        tracker->EvaluateVideoCullers(nullptr, 0);
        verdicts.push_back(static_cast<UInt32>(tracker->GetVideoCullerResult(0)));
    };
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);

    EXPECT_EQ(group->GetNumberOfSubCullers(), 2u);
    EXPECT_EQ(group->GetSubCuller(0), near);
    EXPECT_EQ(group->GetSubCuller(1), far);
    EXPECT_EQ(group->GetSubCuller(2), nullptr);
    EXPECT_EQ(group->Cull(nullptr, 0), 0u) << "no verdict of its own";
    EXPECT_EQ(group->GetSubCullerNodeTarget()->GetNumberOfNodes(), 2u);
    EXPECT_EQ(group->GetSubjectNodeTarget(), nullptr);

    ASSERT_TRUE(mEnvironment.RunFrame());
    far->mVerdict = 0;
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(verdicts, (std::vector<UInt32>{0x6, 0x2}));
}

TEST_F(GroupNodesTest, AParametersGroupBindsItselfForItsSubtreeOnly)
{
    int first = 0;
    int second = 0;
    DescribedScene members(mEnvironment);
    ASSERT_TRUE(members.Build(Describe("Namespace", {"id", "members"})));
    auto* outer = members.Add<FakeParameters>("members", "outer");
    auto* a = members.Add<FakeParameters>("members", "a");
    auto* b = members.Add<FakeParameters>("members", "b");
    ASSERT_TRUE(members.Attach());
    a->mObject = FakeObject(first);
    b->mObject = FakeObject(second);
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe(
        "Namespace", {"id", "scene"}, Describe("ParametersState", {"parametersId", "/members/outer", "slot", "3"}),
        Describe("MultiParameters", {"id", "group", "parametersIds", "/members/a, /members/b", "slot", "3"},
                 Describe("Container", {"id", "inside"})),
        Describe("MultiParameters", {"id", "childless", "parametersIds", "/members/b", "slot", "3"}),
        Describe("Container", {"id", "after"}))));
    std::vector<IParameters*> seen;
    for (const char* place : {"inside", "after"})
    {
        scene.AddProbe(place, (std::string(place) + "-probe").c_str())->mOnOutput =
            [&seen](IProcessOutputTracker* tracker) { seen.push_back(tracker->GetParameters(3)); };
    }
    std::vector<Bool> changed;
    scene.AddProbe("inside", "change-probe")->mOnOutput = [&changed, &scene](IProcessOutputTracker*)
    { changed.push_back(scene.Find("group")->IsChanged()); };
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    ASSERT_TRUE(mEnvironment.RunFrame());
    IParameters* group = scene.Get<IParameters>("group");
    EXPECT_EQ(seen, (std::vector<IParameters*>{group, outer})) << "the group puts the previous occupant back";

    EXPECT_EQ(group->GetNumberOfParametersSets(), 1u);
    ASSERT_EQ(group->GetNumberOfParametersObjects(), 2u);
    EXPECT_EQ(group->GetParametersObject(0, 0), FakeObject(first));
    EXPECT_EQ(group->GetParametersObject(0, 1), FakeObject(second));
    EXPECT_EQ(group->GetParametersObject(0, 2), nullptr);
    EXPECT_EQ(group->GetParametersNodeTarget()->GetNode(1), b);

    // A changed member marks the group changed in the output pass, before the group's subtree is processed.
    changed.clear();
    ASSERT_TRUE(mEnvironment.RunFrame());
    b->MarkChanged(true);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(changed, (std::vector<Bool>{false, true}));
}

TEST_F(GroupNodesTest, SlotsAndMemberIds)
{
    MultiParameters parameters(mEnvironment.mFactory);
    EXPECT_FALSE(parameters.SetSlot(256));
    EXPECT_EQ(parameters.GetSlot(), 0);
    EXPECT_TRUE(parameters.SetSlot(-5));
    EXPECT_EQ(parameters.GetSlot(), -5);

    // The list of two ids, then entry 3 by the indexed form: four ids, the two between empty.
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(
        scene.Build(Describe("MultiParameters", {"id", "group", "parametersIds", "a, b", "parametersId.3", "d"})));
    const IGenericNodeTarget<IParameters>* target = scene.Get<IParameters>("group")->GetParametersNodeTarget();
    ASSERT_EQ(target->GetNumberOfNodes(), 4u);
    EXPECT_EQ(target->GetNodeId(1), String("b"));
    EXPECT_EQ(target->GetNodeId(2), String());
    EXPECT_EQ(target->GetNodeId(3), String("d"));
    for (UInt32 i = 0; i < 4; ++i)
    {
        EXPECT_EQ(target->GetNode(i), nullptr);
    }
}

TEST_F(GroupNodesTest, WhatAGroupNeedsAtInit)
{
    const InitFailureCase cases[] = {
        {"slot above the last",
         "MultiParameters",
         {"parametersIds", "/members/a", "slot", "256"},
         "Slot index 256 out of range (max. 255)"},
        {"no parameters members", "MultiParameters", {}, "Failed to init sub parameters target"},
        {"a parameters member missing",
         "MultiParameters",
         {"parametersIds", "/members/a, /members/none"},
         "Failed to init sub parameters target"},
        {"no culler members", "MultiCuller", {}, "Failed to init sub culler target"},
        {"a member of another kind", "MultiCuller", {"cullerId", "/members/a"}, "Failed to init sub culler target"},
    };
    DescribedScene members(mEnvironment);
    ASSERT_TRUE(members.Build(Describe("Namespace", {"id", "members"})));
    members.Add<FakeParameters>("members", "a");
    ASSERT_TRUE(members.Attach());
    for (const InitFailureCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"}, DescribeCase(c, "group"))));
        EXPECT_TRUE(scene.AttachFailsWith(c.message));
        EXPECT_FALSE(scene.Find("group")->IsInitialized());
    }
}
} // namespace
} // namespace Vesk::Graph
