// The node observer's list of watched references, and the typed graph node references it watches.
#include "engine/graph/i_switch.h"
#include "engine/graph/node.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/logic/graph_node.h"
#include "engine/logic/node_observer.h"
#include "testing/captured_output.h"

#include <gtest/gtest.h>

namespace Vesk::Testing
{
namespace
{
// An observable node whose state and release answer the test sets, counting its releases.
class ScriptedObservable : public Logic::IObservableNode
{
public:
    explicit ScriptedObservable(Bool valid, Bool releaseResult = true) : mValid(valid), mReleaseResult(releaseResult) {}

    Bool IsValid() const override { return mValid; }
    Bool ReleaseNode() override
    {
        ++mReleases;
        const Bool held = mValid;
        mValid = false;
        return held ? mReleaseResult : true;
    }

    Bool mValid;
    Bool mReleaseResult;
    int mReleases = 0;
};

SharedPointer<Logic::IObservableNode> Observable(ScriptedObservable* node)
{
    return SharedPointer<Logic::IObservableNode>(node);
}

TEST(NodeObserverTest, UnresolvedEntriesStayButMakeTheListInvalid)
{
    Logic::NodeObserver observer;
    auto* resolved = new ScriptedObservable(true);
    auto* unresolved = new ScriptedObservable(false);
    const SharedPointer<Logic::IObservableNode> first = Observable(resolved);
    const SharedPointer<Logic::IObservableNode> second = Observable(unresolved);

    EXPECT_FALSE(observer.Add(SharedPointer<Logic::IObservableNode>()));
    EXPECT_TRUE(observer.Add(first));
    EXPECT_TRUE(observer.AreAllValid());
    EXPECT_FALSE(observer.Add(second));
    EXPECT_EQ(observer.GetNumberOfNodes(), 2u);
    EXPECT_FALSE(observer.AreAllValid());

    EXPECT_EQ(observer.GetNode(1).Get(), second.Get());
    EXPECT_TRUE(observer.GetValidNode(1).IsNull());
    EXPECT_EQ(observer.GetValidNode(0).Get(), first.Get());
    EXPECT_TRUE(observer.GetNode(2).IsNull());
    EXPECT_TRUE(observer.GetValidNode(2).IsNull());
}

TEST(NodeObserverTest, TheSameReferenceTwiceIsReleasedTwiceAndTheSecondFindsNothing)
{
    Logic::NodeObserver observer;
    auto* node = new ScriptedObservable(true);
    const SharedPointer<Logic::IObservableNode> shared = Observable(node);
    EXPECT_TRUE(observer.Add(shared));
    EXPECT_TRUE(observer.Add(shared));
    EXPECT_EQ(observer.GetNumberOfNodes(), 2u);

    EXPECT_TRUE(observer.RemoveAll());
    EXPECT_EQ(node->mReleases, 2);
    EXPECT_EQ(observer.GetNumberOfNodes(), 0u);
    EXPECT_TRUE(observer.AreAllValid());
}

TEST(NodeObserverTest, RemovingReleasesUnlessByIndexAndAFailedReleaseKeepsTheEntry)
{
    Logic::NodeObserver observer;
    auto* stubborn = new ScriptedObservable(true, false);
    auto* plain = new ScriptedObservable(true);
    auto* kept = new ScriptedObservable(true);
    const SharedPointer<Logic::IObservableNode> a = Observable(stubborn);
    const SharedPointer<Logic::IObservableNode> b = Observable(plain);
    const SharedPointer<Logic::IObservableNode> c = Observable(kept);
    observer.Add(a);
    observer.Add(b);
    observer.Add(c);

    EXPECT_FALSE(observer.Remove(a)); // its release fails: it stays
    EXPECT_EQ(observer.GetNumberOfNodes(), 3u);
    EXPECT_TRUE(observer.Remove(b));
    EXPECT_EQ(plain->mReleases, 1);
    EXPECT_FALSE(observer.Remove(b));              // no longer there
    EXPECT_EQ(observer.GetNode(1).Get(), c.Get()); // the order of the rest is kept

    EXPECT_FALSE(observer.RemoveAt(2));
    EXPECT_TRUE(observer.RemoveAt(1));
    EXPECT_EQ(kept->mReleases, 0); // by index: the reference goes with its last holder
    EXPECT_EQ(observer.GetNumberOfNodes(), 1u);

    // Every entry is released even after a failure, and the failure is the answer.
    stubborn->mValid = true;
    auto* later = new ScriptedObservable(true);
    const SharedPointer<Logic::IObservableNode> d = Observable(later);
    observer.Add(d);
    EXPECT_FALSE(observer.RemoveAll());
    EXPECT_EQ(later->mReleases, 1);
    EXPECT_EQ(observer.GetNumberOfNodes(), 0u);
}

class GraphNodeReferenceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mScene.Build(Describe("Node", {"id", "scene"}, Describe("Switch", {"id", "switch"}),
                                          Describe("Switch", {"id", "other"}), Describe("Node", {"id", "plain"}))));
        ASSERT_TRUE(mScene.Attach());
    }

    SInt32 References(const char* id) { return dynamic_cast<Graph::Node*>(mScene.Find(id))->GetReferenceCount(); }

    Graph::Testing::GraphEnvironment mEnvironment;
    Graph::Testing::DescribedScene mScene{mEnvironment};
};

TEST_F(GraphNodeReferenceTest, AFailedResolveKeepsTheHeldNodeAndASuccessfulOneReplacesIt)
{
    Graph::IRoot* root = mEnvironment.mRoot.get();
    const SInt32 before = References("switch");
    Logic::GraphNodeT<Graph::ISwitch> reference;
    EXPECT_TRUE(reference.GetReference(root, String("switch"))->IsValid());
    EXPECT_EQ(References("switch"), before + 1);

    // Found by a path that is not its id, a node of another type is named by its id.
    std::string printed = TestSupport::PrintedToStderr([&] { reference.GetReference(root, String("/plain")); });
    EXPECT_NE(printed.find("Incorrect type for node \"plain\""), std::string::npos) << printed;
    printed = TestSupport::PrintedToStderr([&] { reference.GetReference(root, String("missing")); });
    EXPECT_NE(printed.find("Node \"missing\" not found"), std::string::npos) << printed;
    EXPECT_EQ(reference.GetNode(), mScene.Get<Graph::ISwitch>("switch"));
    EXPECT_EQ(References("switch"), before + 1);

    const SInt32 otherBefore = References("other");
    reference.GetReference(root, String("other"));
    EXPECT_EQ(reference.GetNode(), mScene.Get<Graph::ISwitch>("other"));
    EXPECT_EQ(References("switch"), before);
    EXPECT_EQ(References("other"), otherBefore + 1);

    // Watched by an observer, the reference is given back by RemoveAll.
    Logic::NodeObserver observer;
    EXPECT_TRUE(observer.Add(reference.GetObservable()));
    EXPECT_TRUE(observer.RemoveAll());
    EXPECT_FALSE(reference.IsValid());
    EXPECT_EQ(References("other"), otherBefore);

    // Without a root nothing changes.
    EXPECT_FALSE(reference.GetReference(nullptr, String("switch"))->IsValid());
}
} // namespace
} // namespace Vesk::Testing
