#include "engine/graph/node_pool.h"

#include <cstdlib>
#include <new>

#include <sys/mman.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VESK_NODE_POOL_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VESK_NODE_POOL_SANITIZED 1
#endif
#ifdef VESK_NODE_POOL_SANITIZED
#include <sanitizer/asan_interface.h>
#endif

namespace Vesk::Graph
{
namespace
{
#ifdef VESK_NODE_POOL_SANITIZED
constexpr Bool kSanitized = true;
// Memory of a pool that no block holds stays poisoned, so that the sanitiser reports a use after Release.
void Poison(void* memory, size_t size)
{
    ASAN_POISON_MEMORY_REGION(memory, size);
}
void Unpoison(void* memory, size_t size)
{
    ASAN_UNPOISON_MEMORY_REGION(memory, size);
}
#else
constexpr Bool kSanitized = false;
void Poison(void*, size_t) {}
void Unpoison(void*, size_t) {}
#endif
} // namespace

NodePool::NodePool(Bool pooled) : mPooled(pooled) {}

NodePool::~NodePool()
{
    for (void* chunk : mChunks)
    {
        Unpoison(chunk, kChunkSize);
        std::free(chunk);
    }
}

NodePool& NodePool::GetNodePool()
{
    static NodePool* const pool = new NodePool(!kSanitized);
    return *pool;
}

void* NodePool::Allocate(size_t size)
{
    if (!mPooled || size > kMaxPooledSize)
    {
        return ::operator new(size, std::align_val_t(kBlockAlignment), std::nothrow);
    }
    const size_t sizeClass = ClassOf(size);
    const std::lock_guard<std::mutex> lock(mMutex);
    if (FreeBlock* block = mFree[sizeClass]; block != nullptr)
    {
        Unpoison(block, sizeClass * kBlockAlignment);
        mFree[sizeClass] = block->mNext;
        return block;
    }
    return Cut(sizeClass * kBlockAlignment);
}

void* NodePool::Cut(size_t blockSize)
{
    if (mNext == nullptr || static_cast<size_t>(mEnd - mNext) < blockSize)
    {
        // The rest of the current chunk stays unused: blocks are handed out in creation order.
        void* chunk = std::aligned_alloc(kChunkSize, kChunkSize);
        if (chunk == nullptr)
        {
            return nullptr;
        }
        // Refused where the system offers no transparent huge pages; the chunk then works on normal pages.
        madvise(chunk, kChunkSize, MADV_HUGEPAGE);
        Poison(chunk, kChunkSize);
        mChunks.push_back(chunk);
        mNext = static_cast<std::byte*>(chunk);
        mEnd = mNext + kChunkSize;
    }
    void* block = mNext;
    mNext += blockSize;
    Unpoison(block, blockSize);
    return block;
}

void NodePool::Release(void* block, size_t size)
{
    if (block == nullptr)
    {
        return;
    }
    if (!mPooled || size > kMaxPooledSize)
    {
        ::operator delete(block, std::align_val_t(kBlockAlignment));
        return;
    }
    const size_t sizeClass = ClassOf(size);
    const std::lock_guard<std::mutex> lock(mMutex);
    FreeBlock* freed = static_cast<FreeBlock*>(block);
    freed->mNext = mFree[sizeClass];
    mFree[sizeClass] = freed;
    Poison(block, sizeClass * kBlockAlignment);
}
} // namespace Vesk::Graph
