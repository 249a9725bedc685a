// The node pool: blocks in creation order from 2 MiB chunks, reuse of released blocks by size, the system
// allocator for large blocks and for a pool that does not pool; and nodes of every class living in the pool of
// all nodes through the graph factory's create and destroy calls, except for classes aligned beyond its blocks.
#include "engine/graph/node_pool.h"

#include "engine/graph/container.h"
#include "engine/graph/tests/graph_environment.h"
#include "engine/graph/transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Vesk::Graph
{
namespace
{
std::uintptr_t AddressOf(const void* block)
{
    return reinterpret_cast<std::uintptr_t>(block);
}

TEST(NodePoolTest, BlocksAreCutInCreationOrderFromChunksAlignedToTwoMebibytes)
{
    NodePool pool(true);
    void* first = pool.Allocate(192);
    void* second = pool.Allocate(384);
    void* third = pool.Allocate(100);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AddressOf(first) % NodePool::kChunkSize, 0u);
    EXPECT_EQ(AddressOf(second), AddressOf(first) + 192);
    // Sizes are rounded up to whole cache lines.
    EXPECT_EQ(AddressOf(third), AddressOf(second) + 384);
    EXPECT_EQ(AddressOf(pool.Allocate(64)), AddressOf(third) + 128);

    // A chunk that cannot hold the next block is left: the block starts a new chunk.
    std::vector<void*> filling;
    const std::uintptr_t firstChunk = AddressOf(first);
    void* block = nullptr;
    do
    {
        block = pool.Allocate(NodePool::kMaxPooledSize);
        ASSERT_NE(block, nullptr);
        filling.push_back(block);
    } while (AddressOf(block) - firstChunk < NodePool::kChunkSize);
    EXPECT_EQ(AddressOf(block) % NodePool::kChunkSize, 0u);
    for (void* filled : filling)
    {
        pool.Release(filled, NodePool::kMaxPooledSize);
    }
    pool.Release(first, 192);
    pool.Release(second, 384);
    pool.Release(third, 100);
}

TEST(NodePoolTest, AReleasedBlockIsHandedOutAgainOnlyForItsSize)
{
    NodePool pool(true);
    void* a = pool.Allocate(192);
    void* b = pool.Allocate(192);
    void* c = pool.Allocate(320);
    pool.Release(a, 192);
    pool.Release(b, 192);
    // Another size cuts new memory; the same size takes the last released block first.
    void* other = pool.Allocate(256);
    EXPECT_EQ(AddressOf(other), AddressOf(c) + 320);
    EXPECT_EQ(pool.Allocate(180), b);
    EXPECT_EQ(pool.Allocate(192), a);
    void* fresh = pool.Allocate(192);
    EXPECT_EQ(AddressOf(fresh), AddressOf(other) + 256);
    for (void* block : {a, b, fresh})
    {
        pool.Release(block, 192);
    }
    pool.Release(c, 320);
    pool.Release(other, 256);
}

TEST(NodePoolTest, LargeBlocksAndAPoolThatDoesNotPoolUseTheSystemAllocator)
{
    struct Case
    {
        const char* what;
        Bool pooled;
        size_t size;
    };
    const Case cases[] = {
        {"a block above the pooled sizes", true, NodePool::kMaxPooledSize + 1},
        {"a small block of a pass-through pool", false, 192},
    };
    for (const Case& c : cases)
    {
        NodePool pool(c.pooled);
        void* block = pool.Allocate(c.size);
        ASSERT_NE(block, nullptr) << c.what;
        EXPECT_EQ(AddressOf(block) % NodePool::kBlockAlignment, 0u) << c.what;
        // The whole block is usable (the sanitiser checks the writes).
        std::fill_n(static_cast<char*>(block), c.size, '\x5A');
        // Released to the system, not kept: a pooled block of the same size would be cut from a chunk.
        pool.Release(block, c.size);
    }
}

TEST(NodePoolTest, NodesOfEveryClassComeFromTheNodePoolAndGoBackToIt)
{
    Testing::GraphEnvironment environment;
    INode* container = environment.mFactory->CreateNode(String("Container"));
    INode* transform = environment.mFactory->CreateNode(String("Transform"));
    ASSERT_NE(container, nullptr);
    ASSERT_NE(transform, nullptr);
    EXPECT_EQ(AddressOf(container) % NodePool::kBlockAlignment, 0u);
    EXPECT_EQ(AddressOf(transform) % NodePool::kBlockAlignment, 0u);
    INode* const containerAddress = container;
    EXPECT_TRUE(environment.mFactory->DestroyGraph(container));
    EXPECT_TRUE(environment.mFactory->DestroyGraph(transform));
    if (NodePool::GetNodePool().IsPooled())
    {
        // The destroyed container's block is the first of its size to be handed out again; the transform's is of
        // another size.
        INode* again = environment.mFactory->CreateNode(String("Container"));
        EXPECT_EQ(again, containerAddress);
        environment.mFactory->DestroyGraph(again);
    }
}

// A node class aligned beyond cache lines.
class alignas(256) WideContainer : public Container
{
public:
    using Container::Container;
};

TEST(NodePoolTest, ANodeClassAlignedBeyondTheBlocksGetsItsAlignment)
{
    Testing::GraphEnvironment environment;
    std::vector<INode*> nodes;
    for (int i = 0; i < 3; ++i)
    {
        nodes.push_back(new (std::nothrow) WideContainer(environment.mFactory));
        ASSERT_NE(nodes.back(), nullptr);
        EXPECT_EQ(AddressOf(nodes.back()) % 256, 0u);
    }
    for (INode* node : nodes)
    {
        delete node;
    }
}
} // namespace
} // namespace Vesk::Graph
