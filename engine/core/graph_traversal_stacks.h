// The building blocks of the traversal state that the process trackers keep: the reference path, the lazily
// accumulated world transform and scale factor, the small value stacks and the levelled unit slots of the state
// objects. All of them keep their storage from one traversal to the next and are only reset, so that a traversal
// allocates nothing once the graph has been walked once.
#pragma once

#include "engine/base/array.h"
#include "engine/base/matrix.h"
#include "engine/base/vector.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Vesk::Core
{
// The path of reference nodes by which the current node was reached, with a hash of the whole path per entry.
class GraphReferenceStack
{
public:
    virtual ~GraphReferenceStack() = default;
    void Reset();
    void Push(const void* reference);
    void Pop();
    // Null, respectively 0, when empty.
    const void* GetTop() const;
    UInt32 GetTopHash() const;
    const Array<const void*>& GetNodes() const { return mNodes; }

private:
    Array<const void*> mNodes;
    Array<UInt32> mHashes;
};

// The world transform: local matrices are kept by reference and multiplied onto their parent's world matrix only
// when someone asks, at most once per entry and traversal. The bottom entry is the world identity and stays: a pop
// too many leaves it in place.
//
// A traversal that walks the same transforms as the one before asks for its world matrices in the same order, so
// the n-th matrix it takes is the one the n-th product of the last traversal left: each matrix keeps what it was
// built from (its parent's stamp, a copy of the local matrix), and where both are the same bit for bit the product
// is not built again. A scene that does not move thus costs a comparison per transform.
class GraphTransformStack
{
public:
    GraphTransformStack();
    virtual ~GraphTransformStack() = default;
    // The entries point into the stack itself.
    GraphTransformStack(const GraphTransformStack&) = delete;
    GraphTransformStack& operator=(const GraphTransformStack&) = delete;

    // Back to the bottom entry alone (content flags 0); world matrices handed out since the last Reset may be
    // reused from here on.
    void Reset();
    // Pushed by every transform a traversal reaches: the growth of the entries is kept out of line.
    void PushLocal(const Math::Matrix<Float>& local)
    {
        if (mTop + 1 == mEntriesEnd) [[unlikely]]
        {
            GrowAndPushLocal(local);
            return;
        }
        *++mTop = {&local, nullptr};
    }
    void PushWorld(const Math::Matrix<Float>& world);
    void PushIdentity();
    void Pop()
    {
        if (mTop != mEntries.data())
        {
            --mTop;
        }
    }
    // Asked again for the same entry: no product. A new product is built out of line, so that the callers, most of
    // them in every node a traversal reaches, keep only this test.
    const Math::Matrix<Float>& GetWorldTransform()
    {
        Entry* top = mTop;
        if (top->mWorld != nullptr)
        {
            return top->mWorld->mMatrix;
        }
        // The next matrix as the last traversal left it, where it was built from the same matrices: the common case
        // of a scene that did not move, taken here without a call. The top entry is not the bottom one (that has its
        // world matrix), so there is an entry below it. The free position always points at a record: at the end of
        // a block, and before the first one, at a record that is no product, which the stamps never match.
        const World* parent = top[-1].mWorld;
        World* world = mNextMatrix;
        if (parent != nullptr && world->mParentStamp == parent->mStamp && SameLocalBits(*world, *top->mLocal))
            [[likely]]
        {
            mNextMatrix = world + 1;
            top->mWorld = world;
            return world->mMatrix;
        }
        return ComputeWorldTransform(top);
    }

private:
    // Matrices are handed out from blocks that never move, so that the world matrices of a traversal stay where
    // they are until the next Reset while they lie close together in memory.
    static constexpr size_t kBlockSize = 256;

    // Given to no matrix: the parent stamp of a record that is no product.
    static constexpr UInt64 kNoProduct = ~UInt64{0};

    // A world matrix and what it was last built from. A stamp names one matrix of the stack in one state: every
    // record takes a stamp of its own when it is made and a new one with every change of its matrix, so that a
    // product built on a parent still holds exactly while the parent's stamp is the one it recorded.
    struct alignas(16) World
    {
        // First, so that a record's address is its matrix's.
        Math::Matrix<Float> mMatrix;
        // The parent's stamp when mMatrix was built as the product onto mLocal; kNoProduct when mMatrix is not such
        // a product (never built, or a copied world matrix).
        UInt64 mParentStamp = kNoProduct;
        // The local matrix the product was built from, on a 16-byte boundary, so that the quick check reads it with
        // aligned loads.
        alignas(16) Math::Matrix<Float> mLocal;
        UInt64 mStamp = 0;
    };
    struct Entry
    {
        const Math::Matrix<Float>* mLocal;
        // Null until asked for; the bottom entry's is always set.
        World* mWorld;
    };
    // A bump of the free position in the current block; the step to the next block is the rare case.
    World* TakeMatrix()
    {
        if (mNextMatrix == mBlockEnd)
        {
            NextBlock();
        }
        return mNextMatrix++;
    }
    // Moves the free position to the start of the next block, adding one when every block is in use.
    void NextBlock();
    void GrowEntries();
    // PushLocal's rare case, kept whole out of line so that the common one keeps nothing across a call.
    void GrowAndPushLocal(const Math::Matrix<Float>& local);
    // The top entry's world matrix, one product onto the entry below when that one's is known.
    const Math::Matrix<Float>& ComputeWorldTransform(Entry* top);
    // Multiplies from the highest entry below the top whose world matrix is known up to the top.
    const Math::Matrix<Float>& ComputeWorldTransforms();
    // Makes world the product of parent's matrix and local, building it only where it was built from other bits.
    void UpdateProduct(World* world, const World* parent, const Math::Matrix<Float>& local);
    // Builds world as that product and records what it was built from.
    void BuildWorld(World* world, const World* parent, const Math::Matrix<Float>& local);
    // Whether two matrices are the same bit for bit, flags included (a NaN equals itself, 0 and -0 differ): a
    // product of the same bits gives the same bits.
    static Bool SameBits(const Math::Matrix<Float>& a, const Math::Matrix<Float>& b)
    {
        static_assert(sizeof(Math::Matrix<Float>) == 16 * sizeof(Float) + sizeof(SInt32));
#if defined(__SSE2__)
        const auto* x = reinterpret_cast<const __m128i*>(a.GetValues());
        const auto* y = reinterpret_cast<const __m128i*>(b.GetValues());
        const __m128i equal01 = _mm_and_si128(_mm_cmpeq_epi32(_mm_loadu_si128(x), _mm_loadu_si128(y)),
                                              _mm_cmpeq_epi32(_mm_loadu_si128(x + 1), _mm_loadu_si128(y + 1)));
        const __m128i equal23 = _mm_and_si128(_mm_cmpeq_epi32(_mm_loadu_si128(x + 2), _mm_loadu_si128(y + 2)),
                                              _mm_cmpeq_epi32(_mm_loadu_si128(x + 3), _mm_loadu_si128(y + 3)));
        return _mm_movemask_epi8(_mm_and_si128(equal01, equal23)) == 0xFFFF && a.GetFlags() == b.GetFlags();
#else
        return std::memcmp(a.GetValues(), b.GetValues(), 16 * sizeof(Float)) == 0 && a.GetFlags() == b.GetFlags();
#endif
    }
    // SameBits of a record's local matrix, which lies on a 16-byte boundary, and another matrix.
    static Bool SameLocalBits(const World& world, const Math::Matrix<Float>& b)
    {
#if defined(__SSE2__)
        const auto* x = reinterpret_cast<const __m128i*>(world.mLocal.GetValues());
        const auto* y = reinterpret_cast<const __m128i*>(b.GetValues());
        const __m128i equal01 = _mm_and_si128(_mm_cmpeq_epi32(_mm_load_si128(x), _mm_loadu_si128(y)),
                                              _mm_cmpeq_epi32(_mm_load_si128(x + 1), _mm_loadu_si128(y + 1)));
        const __m128i equal23 = _mm_and_si128(_mm_cmpeq_epi32(_mm_load_si128(x + 2), _mm_loadu_si128(y + 2)),
                                              _mm_cmpeq_epi32(_mm_load_si128(x + 3), _mm_loadu_si128(y + 3)));
        return _mm_movemask_epi8(_mm_and_si128(equal01, equal23)) == 0xFFFF && world.mLocal.GetFlags() == b.GetFlags();
#else
        return SameBits(world.mLocal, b);
#endif
    }

    std::vector<Entry> mEntries;
    // The top entry and the end of the entries' storage.
    Entry* mTop = nullptr;
    Entry* mEntriesEnd = nullptr;
    // Each block holds kBlockSize records and one more after them that is never handed out and is no product, so
    // that the quick check stops at a block's end without a test of its own.
    std::vector<std::unique_ptr<World[]>> mBlocks;
    // The blocks before mCurrentBlock are full; matrices are taken from mNextMatrix up to mBlockEnd (both
    // &mNoBlock before the first block).
    size_t mCurrentBlock = 0;
    World* mNextMatrix = nullptr;
    World* mBlockEnd = nullptr;
    // The next stamp to give.
    UInt64 mNextStamp = 2;
    // The bottom entry's world matrix (stamp 1, never changed).
    World mIdentity;
    // The free position before the first block: a record that is no product.
    World mNoBlock;
};

// The scale factor, accumulated the same lazy way; factors multiply component-wise in x, y and z, w stays 0.
class GraphScaleFactorStack
{
public:
    virtual ~GraphScaleFactorStack() = default;
    // The bottom entry is the absolute default (1, 1, 1, 0).
    void Reset();
    void PushRelative(const Math::Vector<Float>& factor);
    void PushAbsolute(const Math::Vector<Float>& factor);
    void PushDefault();
    void Pop();
    const Math::Vector<Float>& GetScaleFactor();
    // The factor relative to the last absolute push.
    const Math::Vector<Float>& GetRelativeScaleFactor();

private:
    struct Item
    {
        Math::Vector<Float> mAccumulated{1.0f, 1.0f, 1.0f, 0.0f};
        Math::Vector<Float> mRelative{1.0f, 1.0f, 1.0f, 0.0f};
        const Math::Vector<Float>* mSource = nullptr;
        Bool mAbsolute = true;
    };
    struct Entry
    {
        const Math::Vector<Float>* mFactor;
        Item* mItem;
    };
    Item* TakeItem();
    Item& Compute();

    std::vector<Entry> mEntries;
    size_t mUsedEntries = 0;
    std::vector<std::unique_ptr<Item>> mPool;
    size_t mUsedItems = 0;
};

// A stack of values with the value in force: after a pop, the value before the matching push (Empty when none).
template <class T> class GraphValueStack
{
public:
    void Reset()
    {
        mValues.Clear();
        mCurrent = T{};
    }
    void Push(T value)
    {
        mCurrent = value;
        mValues.Add(value);
    }
    void Pop()
    {
        if (mValues.GetCount() > 0)
        {
            mValues.Truncate(mValues.GetCount() - 1);
        }
        mCurrent = mValues.GetCount() > 0 ? mValues[mValues.GetCount() - 1] : T{};
    }
    T Get() const { return mCurrent; }

private:
    Array<T> mValues;
    T mCurrent{};
};

// The slots of one kind of state object, organised in levels: a sub-state pushes a copy of the current level and
// pops it again, so that what its subtree sets does not leak out. Units outside 0 .. Capacity - 1 are ignored on
// write and read as empty.
template <class T, SInt32 Capacity> class GraphUnitSlots
{
public:
    void Reset()
    {
        if (mLevels.empty())
        {
            mLevels.emplace_back();
        }
        mDepth = 1;
        Current() = Level{};
    }
    void Set(T value, SInt32 unit)
    {
        if (unit < 0 || unit >= Capacity)
        {
            return;
        }
        Level& level = Current();
        level.mCount = unit + 1 > level.mCount ? unit + 1 : level.mCount;
        level.mSlots[unit] = value;
    }
    T Get(SInt32 unit) const
    {
        return (unit < 0 || unit >= Capacity || mDepth == 0) ? T{} : mLevels[mDepth - 1].mSlots[unit];
    }
    void Clear()
    {
        Level& level = Current();
        for (SInt32 i = 0; i < level.mCount; ++i)
        {
            level.mSlots[i] = T{};
        }
        level.mCount = 0;
    }
    void PushLevel()
    {
        if (mDepth == mLevels.size())
        {
            mLevels.emplace_back();
        }
        mLevels[mDepth] = Current();
        ++mDepth;
    }
    void PopLevel()
    {
        if (mDepth > 1)
        {
            --mDepth;
        }
    }
    UInt32 GetDepth() const { return static_cast<UInt32>(mDepth); }
    // The number of slots the current level uses: one past the highest slot set since the level began.
    SInt32 GetCount() const { return mDepth == 0 ? 0 : mLevels[mDepth - 1].mCount; }

private:
    struct Level
    {
        T mSlots[Capacity] = {};
        SInt32 mCount = 0;
    };
    Level& Current()
    {
        if (mDepth == 0)
        {
            Reset();
        }
        return mLevels[mDepth - 1];
    }

    std::vector<Level> mLevels;
    size_t mDepth = 0;
};
} // namespace Vesk::Core
