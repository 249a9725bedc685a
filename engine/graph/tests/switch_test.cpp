// Switch: selection by index and by id from the description and at run time, and the passes reaching only the
// selected child.
#include "engine/graph/i_switch.h"
#include "engine/graph/tests/graph_fixtures.h"
#include "engine/graph/tests/graph_test_support.h"

namespace Vesk::Graph
{
namespace
{
using namespace Testing;

using SwitchTest = GraphTest<>;

TEST_F(SwitchTest, TheDescriptionSelectsOneChildOrFails)
{
    struct Case
    {
        const char* what;
        std::vector<const Char*> attributes;
        Bool attached;
        SInt32 index;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"nothing selected", {}, true, -1, {}},
        {"by index", {"index", "1"}, true, 1, {}},
        {"by id", {"selectedChildId", "c"}, true, 2, {}},
        {"index out of range", {"index", "3"}, false, -1, {"Selected child index 3 out of range"}},
        {"both",
         {"index", "0", "selectedChildId", "a"},
         false,
         -1,
         {"Cannot specify both index (0) and ID (\"a\") for selected child"}},
        {"unknown id", {"selectedChildId", "x"}, false, -1, {"Selected child \"x\" not found"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DescribedScene scene(mEnvironment);
        ASSERT_TRUE(scene.Build(Describe("Switch", WithId("switch", c.attributes), Describe("Node", {"id", "a"}),
                                         Describe("Node", {"id", "b"}), Describe("Node", {"id", "c"}))));
        Probe* probes[3] = {scene.AddProbe("a", "pa"), scene.AddProbe("b", "pb"), scene.AddProbe("c", "pc")};
        PrintedToStderr([&] { EXPECT_EQ(scene.Attach(), c.attached); });
        std::vector<std::string> messages;
        for (const std::string& text : scene.mInitResults)
        {
            if (text.find("superclass") == std::string::npos)
            {
                messages.push_back(text);
            }
        }
        EXPECT_EQ(messages, c.messages);
        if (!c.attached)
        {
            continue;
        }
        const ISwitch* selector = scene.Get<ISwitch>("switch");
        EXPECT_EQ(selector->GetIndex(), c.index);
        ASSERT_TRUE(mEnvironment.RunFrame());
        for (SInt32 i = 0; i < 3; ++i)
        {
            const Bool selected = i == c.index;
            EXPECT_EQ(scene.Find("switch")->GetChild(static_cast<UInt32>(i))->GetFlags() & NodeFlag::kActive,
                      selected ? NodeFlag::kActive : 0u)
                << i;
            EXPECT_EQ(probes[i]->mLogic.size(), selected ? 1u : 0u) << i;
            EXPECT_EQ(probes[i]->mOutput.size(), selected ? 1u : 0u) << i;
        }
    }
}

TEST_F(SwitchTest, SelectingAtRunTime)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Switch", {"id", "switch", "index", "0"}, Describe("Node", {"id", "a"}),
                                     Describe("Node", {"id", "b"}), Describe("Node", {"id", "c"}))));
    ASSERT_TRUE(scene.Attach());
    ISwitch* selector = scene.Get<ISwitch>("switch");
    INode* node = scene.Find("switch");
    EXPECT_TRUE(selector->IsSelectedChildId("a"));

    EXPECT_TRUE(selector->SetSelectedChildId(String("c")));
    EXPECT_EQ(selector->GetIndex(), 2);
    EXPECT_TRUE(node->GetChild(2)->GetFlags() & NodeFlag::kActive);
    EXPECT_FALSE(node->GetChild(0)->GetFlags() & NodeFlag::kActive);

    node->ClearPendingFlags(NodeFlag::kPending);
    EXPECT_TRUE(selector->SetIndex(-1));
    EXPECT_TRUE(node->IsChanged());
    EXPECT_EQ(selector->GetSelectedChild(), nullptr);
    EXPECT_FALSE(selector->IsSelectedChildId(String("")));
    EXPECT_FALSE(selector->SetIndex(3));
    EXPECT_EQ(selector->GetIndex(), -1);
    EXPECT_FALSE(selector->SetSelectedChildId(String("z")));
    EXPECT_EQ(selector->GetNumberOfIndices(), 3);
}
TEST_F(SwitchTest, TheSelectionFollowsItsChildWhenChildrenComeAndGo)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Switch", {"id", "switch", "index", "1"}, Describe("Node", {"id", "a"}))));
    UInt32 visits = 0;
    scene.AddProbe("switch", "probe")->mOnOutput = [&](IProcessOutputTracker*) { ++visits; };
    ASSERT_TRUE(scene.Attach());
    ISwitch* selector = scene.Get<ISwitch>("switch");
    INode* node = scene.Find("switch");
    INode* probe = scene.Find("probe");
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(visits, 1u);

    // A child inserted before the selected one moves it up: the index follows it.
    INode* first = mEnvironment.mFactory->CreateNode(String("Node"));
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(node->InsertChild(first, 0));
    EXPECT_EQ(selector->GetIndex(), 2);
    EXPECT_EQ(selector->GetSelectedChild(), probe);
    // Removing a child before it moves it back.
    ASSERT_EQ(node->RemoveChild(0u), first);
    EXPECT_EQ(selector->GetIndex(), 1);
    ASSERT_TRUE(node->AddChild(first));
    EXPECT_EQ(selector->GetIndex(), 1) << "a child added after the selected one changes nothing";
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(visits, 2u);

    // The selected child removed: nothing is selected, and the passes no longer reach the node that left.
    ASSERT_EQ(node->RemoveChild(probe), probe);
    EXPECT_EQ(selector->GetSelectedChild(), nullptr);
    EXPECT_EQ(selector->GetIndex(), -1);
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(visits, 2u);
    ASSERT_TRUE(node->AddChild(probe));
}
} // namespace
} // namespace Vesk::Graph
