// The traversal state of the process trackers: lazy world transforms and scale factors, reference paths, value
// stacks, levelled unit slots, and the user data stacks of every tracker.
#include "engine/core/graph_process_trackers.h"
#include "engine/core/graph_traversal_stacks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>
#include <vector>

namespace Vesk::Core
{
namespace
{
Math::Matrix<Float> Translation(Float x, Float y, Float z)
{
    Math::Matrix<Float> m;
    m.SetIdentity();
    m.SetTranslationComponent(x, y, z);
    return m;
}

void ExpectMatrix(const Math::Matrix<Float>& actual, const Math::Matrix<Float>& expected)
{
    for (UInt32 i = 0; i < 16; ++i)
    {
        EXPECT_FLOAT_EQ(actual.GetValues()[i], expected.GetValues()[i]) << "element " << i;
    }
}

TEST(GraphTransformStackTest, WorldTransformsAreComputedOnDemand)
{
    GraphTransformStack stack;
    stack.Reset();
    EXPECT_EQ(stack.GetWorldTransform().GetFlags(), 0);
    Math::Matrix<Float> a = Translation(1, 2, 3);
    Math::Matrix<Float> b;
    b.SetIdentity();
    b.SetRotation(0.0f, 0.0f, 1.0f, 0);
    stack.PushLocal(a);
    stack.PushLocal(b);
    ExpectMatrix(stack.GetWorldTransform(), a * b);
    // The product was taken when asked: changing the local afterwards does not change the world matrix.
    a.SetTranslationComponent(9, 9, 9);
    ExpectMatrix(stack.GetWorldTransform(), Translation(1, 2, 3) * b);
    stack.Pop();
    ExpectMatrix(stack.GetWorldTransform(), Translation(1, 2, 3));
    const Math::Matrix<Float> world = Translation(5, 0, 0);
    stack.PushWorld(world);
    ExpectMatrix(stack.GetWorldTransform(), world);
}

TEST(GraphTransformStackTest, APopTooManyKeepsTheWorldIdentityAtTheBottom)
{
    // Popping past the bottom leaves it, and what is pushed afterwards multiplies onto it; a new stack answers the
    // identity before any Reset.
    GraphTransformStack stack;
    const Math::Matrix<Float> a = Translation(1, 2, 3);
    stack.PushLocal(a);
    stack.Pop();
    stack.Pop();
    stack.Pop();
    stack.PushLocal(a);
    stack.PushLocal(a);
    ExpectMatrix(stack.GetWorldTransform(), Translation(2, 4, 6));
    stack.Pop();
    ExpectMatrix(stack.GetWorldTransform(), a);
    stack.Pop();
    stack.Pop();
    EXPECT_EQ(stack.GetWorldTransform().GetFlags(), 0);
    ExpectMatrix(stack.GetWorldTransform(), Math::Matrix<Float>());
}

TEST(GraphTransformStackTest, WorldMatricesStayInPlaceUntilTheNextReset)
{
    // Enough nested transforms to fill several blocks of world matrices, twice, so that the second traversal
    // reuses the blocks of the first.
    constexpr int kDepth = 700;
    GraphTransformStack stack;
    const Math::Matrix<Float> step = Translation(1, 0, 0);
    for (int traversal = 0; traversal < 2; ++traversal)
    {
        stack.Reset();
        std::vector<const Math::Matrix<Float>*> worlds;
        for (int i = 0; i < kDepth; ++i)
        {
            stack.PushLocal(step);
            worlds.push_back(&stack.GetWorldTransform());
        }
        for (int i = 0; i < kDepth; ++i)
        {
            ASSERT_FLOAT_EQ(worlds[static_cast<size_t>(i)]->Get(0, 3), static_cast<Float>(i + 1))
                << "traversal " << traversal << ", depth " << i;
        }
        EXPECT_EQ(std::set<const Math::Matrix<Float>*>(worlds.begin(), worlds.end()).size(), size_t(kDepth));
    }
}

// A traversal of a small tree as a script: per node whether it is walked, what it pushes (a local matrix, a world
// matrix or the identity), which of a few matrices, and whether it asks for its world matrix.
enum class Push
{
    kLocal,
    kWorld,
    kIdentity
};

struct ScriptedNode
{
    int parent;
    Bool walked;
    Push push;
    int matrix;
    Bool asks;
};

Bool SameBits(const Math::Matrix<Float>& a, const Math::Matrix<Float>& b)
{
    return std::memcmp(a.GetValues(), b.GetValues(), 16 * sizeof(Float)) == 0 && a.GetFlags() == b.GetFlags();
}

// Walks the script depth first on the stack and returns a copy of every world matrix asked for, in order; each
// matrix handed out must still hold at the end of the traversal.
std::vector<Math::Matrix<Float>> RunScript(GraphTransformStack& stack, const std::vector<ScriptedNode>& nodes,
                                           const std::vector<Math::Matrix<Float>>& matrices)
{
    stack.Reset();
    std::vector<Math::Matrix<Float>> asked;
    std::vector<const Math::Matrix<Float>*> handedOut;
    auto walk = [&](auto& self, int index) -> void
    {
        const ScriptedNode& node = nodes[static_cast<size_t>(index)];
        if (!node.walked)
        {
            return;
        }
        const Math::Matrix<Float>& matrix = matrices[static_cast<size_t>(node.matrix)];
        switch (node.push)
        {
        case Push::kLocal:
            stack.PushLocal(matrix);
            break;
        case Push::kWorld:
            stack.PushWorld(matrix);
            break;
        case Push::kIdentity:
            stack.PushIdentity();
            break;
        }
        if (node.asks)
        {
            handedOut.push_back(&stack.GetWorldTransform());
            asked.push_back(*handedOut.back());
        }
        for (size_t child = 0; child < nodes.size(); ++child)
        {
            if (nodes[child].parent == index)
            {
                self(self, static_cast<int>(child));
            }
        }
        stack.Pop();
    };
    walk(walk, 0);
    for (size_t i = 0; i < asked.size(); ++i)
    {
        EXPECT_TRUE(SameBits(*handedOut[i], asked[i])) << "world matrix " << i << " changed within its traversal";
    }
    return asked;
}

TEST(GraphTransformStackTest, ATraversalAfterAnotherGivesTheWorldMatricesOfAFreshStack)
{
    // Traversals of one stack, each changing a few of the nodes (what they push, which matrix, whether they are
    // walked or ask), must give bit for bit what a stack that never walked before gives. With only three matrices
    // to choose from, a matrix often changes back to what it was some traversals earlier while the nodes below it
    // were not walked in between.
    std::vector<Math::Matrix<Float>> matrices(3);
    matrices[0] = Translation(1, 2, 3);
    matrices[1].SetRotation(0.0f, 0.3f, 0.7f, 0);
    matrices[1].SetTranslationComponent(0.5f, 0.0f, -1.0f);
    matrices[2] = Translation(-4, 0, 0.25f);
    std::mt19937 random(77);
    std::vector<ScriptedNode> nodes;
    for (int i = 0; i < 24; ++i)
    {
        nodes.push_back(
            {i == 0 ? -1 : static_cast<int>(random() % static_cast<unsigned>(i)), true, Push::kLocal, i % 3, true});
    }
    GraphTransformStack stack;
    for (int traversal = 0; traversal < 300; ++traversal)
    {
        for (int change = 0; change < 3; ++change)
        {
            ScriptedNode& node = nodes[random() % nodes.size()];
            switch (random() % 4)
            {
            case 0:
                node.walked = !node.walked || &node == &nodes[0];
                break;
            case 1:
                node.push = random() % 8 != 0 ? Push::kLocal : random() % 2 == 0 ? Push::kWorld : Push::kIdentity;
                break;
            case 2:
                node.matrix = static_cast<int>(random() % 3);
                break;
            default:
                node.asks = !node.asks;
                break;
            }
        }
        GraphTransformStack fresh;
        const std::vector<Math::Matrix<Float>> expected = RunScript(fresh, nodes, matrices);
        const std::vector<Math::Matrix<Float>> actual = RunScript(stack, nodes, matrices);
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
        {
            ASSERT_TRUE(SameBits(actual[i], expected[i])) << "traversal " << traversal << ", world matrix " << i;
        }
    }
}

TEST(GraphTransformStackTest, KeptMatricesAcrossBlocksFollowWhatTheyWereBuiltFrom)
{
    // More transforms than a block of world matrices holds, below a top that changes between traversals in the ways
    // that a product below it must notice (another world matrix, a local one, the identity, one that does not ask),
    // each traversal followed by a still one: every traversal gives bit for bit what a fresh stack gives.
    std::vector<Math::Matrix<Float>> matrices(3);
    matrices[0] = Translation(1, 2, 3);
    matrices[1].SetRotation(0.0f, 0.3f, 0.7f, 0);
    matrices[2] = Translation(-4, 0, 0.25f);
    std::vector<ScriptedNode> nodes;
    for (int i = 0; i < 600; ++i)
    {
        nodes.push_back({i == 0 ? -1 : (i - 1) / 3, true, Push::kLocal, i % 3, true});
    }
    struct Top
    {
        Push push;
        int matrix;
        Bool asks;
    };
    const Top tops[] = {{Push::kWorld, 0, true},  {Push::kWorld, 0, true},  {Push::kWorld, 1, true},
                        {Push::kLocal, 1, true},  {Push::kLocal, 1, false}, {Push::kIdentity, 0, false},
                        {Push::kWorld, 1, false}, {Push::kWorld, 0, true}};
    GraphTransformStack stack;
    for (const Top& top : tops)
    {
        nodes[0].push = top.push;
        nodes[0].matrix = top.matrix;
        nodes[0].asks = top.asks;
        GraphTransformStack fresh;
        const std::vector<Math::Matrix<Float>> expected = RunScript(fresh, nodes, matrices);
        for (int still = 0; still < 2; ++still)
        {
            const std::vector<Math::Matrix<Float>> actual = RunScript(stack, nodes, matrices);
            ASSERT_EQ(actual.size(), expected.size());
            for (size_t i = 0; i < expected.size(); ++i)
            {
                ASSERT_TRUE(SameBits(actual[i], expected[i]))
                    << "top " << (&top - tops) << ", traversal " << still << ", world matrix " << i;
            }
        }
    }
}

TEST(GraphTransformStackTest, ALocalChangedInPlaceGivesANewWorldMatrix)
{
    // The local matrix is kept by reference: a change made to it between traversals, at the same address, shows
    // in the next traversal's world matrices below it too.
    GraphTransformStack stack;
    Math::Matrix<Float> parent = Translation(1, 0, 0);
    const Math::Matrix<Float> child = Translation(0, 1, 0);
    for (Float x : {1.0f, 1.0f, 2.0f, -0.0f, 0.0f, 2.0f})
    {
        parent.SetTranslationComponent(x, 0, 0);
        stack.Reset();
        stack.PushLocal(parent);
        stack.PushLocal(child);
        const Math::Matrix<Float>& world = stack.GetWorldTransform();
        EXPECT_TRUE(SameBits(world, parent * child)) << "x " << x;
        stack.Pop();
        stack.Pop();
    }
}

TEST(GraphScaleFactorStackTest, FactorsMultiplyAndAbsoluteOnesReplace)
{
    GraphScaleFactorStack stack;
    stack.Reset();
    const Math::Vector<Float> relative(2, 3, 4, 9);
    stack.PushRelative(relative);
    const Math::Vector<Float>& factor = stack.GetScaleFactor();
    EXPECT_EQ(factor.x, 2);
    EXPECT_EQ(factor.y, 3);
    EXPECT_EQ(factor.z, 4);
    EXPECT_EQ(factor.w, 0);
    const Math::Vector<Float> absolute(5, 5, 5, 0);
    stack.PushAbsolute(absolute);
    stack.PushRelative(relative);
    EXPECT_EQ(stack.GetScaleFactor().x, 10);
    EXPECT_EQ(stack.GetRelativeScaleFactor().x, 2);
    stack.Pop();
    stack.Pop();
    EXPECT_EQ(stack.GetScaleFactor().z, 4);
}

TEST(GraphReferenceStackTest, TheHashCoversTheWholePath)
{
    GraphReferenceStack stack;
    int a = 0;
    int b = 0;
    stack.Push(&a);
    const UInt32 first = stack.GetTopHash();
    stack.Push(&a);
    EXPECT_EQ(stack.GetTopHash(), 0u) << "the same pointer twice cancels out";
    stack.Pop();
    stack.Push(&b);
    EXPECT_NE(stack.GetTopHash(), first);
    EXPECT_EQ(stack.GetTop(), &b);
    stack.Reset();
    stack.Push(&a);
    EXPECT_EQ(stack.GetTopHash(), first);
    stack.Pop();
    stack.Pop();
    EXPECT_EQ(stack.GetTop(), nullptr);
}

TEST(GraphValueStackTest, APopRestoresTheValueBeforeThePush)
{
    GraphValueStack<SInt32> stack;
    stack.Push(3);
    stack.Push(5);
    stack.Pop();
    EXPECT_EQ(stack.Get(), 3);
    stack.Pop();
    stack.Pop();
    EXPECT_EQ(stack.Get(), 0);
}

TEST(GraphUnitSlotsTest, LevelsCopyAndRestoreTheSlots)
{
    GraphUnitSlots<const int*, 4> slots;
    slots.Reset();
    int a = 0;
    int b = 0;
    slots.Set(&a, 1);
    slots.PushLevel();
    EXPECT_EQ(slots.Get(1), &a) << "a new level sees what was set above it";
    slots.Set(&b, 1);
    EXPECT_EQ(slots.Get(1), &b);
    slots.PopLevel();
    EXPECT_EQ(slots.Get(1), &a);
    slots.PopLevel();
    EXPECT_EQ(slots.GetDepth(), 1u) << "the bottom level stays";
    slots.Set(&b, 4);
    slots.Set(&b, -1);
    EXPECT_EQ(slots.Get(4), nullptr);
    EXPECT_EQ(slots.Get(-1), nullptr);
    slots.Clear();
    EXPECT_EQ(slots.Get(1), nullptr);
}

TEST(GraphTrackerTest, UserDataStacksGrowOnDemandAndEmptyAtBegin)
{
    GraphProcessOutputTracker tracker(nullptr, nullptr, nullptr, nullptr, nullptr);
    int value = 0;
    tracker.PushUserData(5, &value);
    EXPECT_EQ(tracker.GetUserData(3), nullptr);
    EXPECT_EQ(tracker.GetUserData(5), &value);
    tracker.PushUserData(-1, &value);
    EXPECT_EQ(tracker.GetUserData(-1), nullptr);
    tracker.Begin();
    EXPECT_EQ(tracker.GetUserData(5), nullptr);
    EXPECT_EQ(tracker.TestMask(0xFF), 1u) << "each traversal starts with the every-step bit";
}

TEST(GraphTrackerTest, SameTickAndSameFrameAnswerOncePerStep)
{
    GraphProcessLogicTracker tracker(nullptr, nullptr, nullptr, nullptr);
    tracker.Init();
    UInt32 seen = 0xFFFFFFFFu;
    EXPECT_FALSE(tracker.IsSameTick(seen));
    EXPECT_TRUE(tracker.IsSameTick(seen));
    tracker.EndTick();
    EXPECT_FALSE(tracker.IsSameTick(seen));
    EXPECT_EQ(tracker.GetTickCount(), 1u);
}
} // namespace
} // namespace Vesk::Core

#include "engine/core/graph_node_handle.h"

namespace Vesk::Core
{
namespace
{
TEST(GraphNodeHandleTest, OneInstancePerDistinctReferencePath)
{
    GraphNodeHandle handle(nullptr);
    GraphReferenceStack references;
    int a = 0;
    int b = 0;
    references.Push(&a);
    references.Push(&a);
    GraphNodeHandleInstance* twice = handle.GetInstance(references);
    references.Reset();
    GraphNodeHandleInstance* none = handle.GetInstance(references);
    EXPECT_NE(twice, none) << "the same hash (0), told apart by the paths";
    references.Push(&b);
    GraphNodeHandleInstance* viaB = handle.GetInstance(references);
    EXPECT_NE(viaB, none);
    EXPECT_EQ(handle.GetInstance(references), viaB);
    EXPECT_EQ(viaB->GetHandle(), &handle);
    EXPECT_EQ(viaB->GetWorldTransform().GetFlags(), 0x100);
}
} // namespace
} // namespace Vesk::Core
