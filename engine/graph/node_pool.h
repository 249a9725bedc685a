// Vesk::Graph::NodePool: the memory of scene-graph nodes. Every pass visits the nodes of a graph one after the
// other, so they are kept close together: blocks (multiples of 64 bytes) are cut in creation order from chunks of
// 2 MiB, aligned to 2 MiB and offered to the system for huge pages, so that a large graph needs few address
// translations (where transparent huge pages are off, a chunk simply stays on normal pages). A freed block goes to
// the free list of its size and is handed out again before new memory is cut. Chunks go back to the system only
// when the pool is destroyed; the pool of all nodes lives as long as the process.
//
// Under the address sanitiser the pool of all nodes hands every block to the system allocator instead, so that
// the sanitiser keeps watching each node's lifetime and reports leaked nodes.
#pragma once

#include "engine/base/types.h"

#include <cstddef>
#include <mutex>
#include <vector>

namespace Vesk::Graph
{
class NodePool
{
public:
    static constexpr size_t kBlockAlignment = 64;
    static constexpr size_t kChunkSize = size_t(2) << 20;
    // Larger blocks come from the system allocator.
    static constexpr size_t kMaxPooledSize = 4096;

    // pooled: false passes every block through to the system allocator.
    explicit NodePool(Bool pooled);
    ~NodePool();
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;

    // The pool of every Node (never destroyed: nodes may outlive any static object).
    static NodePool& GetNodePool();

    // A block of at least size bytes aligned to kBlockAlignment; null when memory is exhausted.
    void* Allocate(size_t size);
    // Gives back a block of Allocate with the size it was asked with.
    void Release(void* block, size_t size);
    Bool IsPooled() const { return mPooled; }

private:
    struct FreeBlock
    {
        FreeBlock* mNext;
    };
    static size_t ClassOf(size_t size) { return (size + kBlockAlignment - 1) / kBlockAlignment; }
    void* Cut(size_t blockSize);

    const Bool mPooled;
    std::mutex mMutex;
    std::vector<void*> mChunks;
    std::byte* mNext = nullptr;
    std::byte* mEnd = nullptr;
    FreeBlock* mFree[kMaxPooledSize / kBlockAlignment + 1] = {};
};
} // namespace Vesk::Graph
