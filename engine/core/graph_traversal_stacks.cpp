#include "engine/core/graph_traversal_stacks.h"

#include <cstdint>
#include <new>

namespace Vesk::Core
{
namespace
{
UInt32 HashPointer(const void* pointer, UInt32 previous)
{
    const UInt64 bits = static_cast<UInt64>(reinterpret_cast<std::uintptr_t>(pointer));
    const UInt32 low = static_cast<UInt32>(bits);
    const UInt32 high = static_cast<UInt32>(bits >> 32);
    return ((low ^ 0xE2F62FF2u) * 17u) ^ high ^ previous;
}

// The product is built in its slot (matrices need no destruction), so that no temporary is copied there, and with
// the matrix product inlined: left as a call, its result would pass through memory and the call would cost a frame
// per node of every traversal.
[[gnu::always_inline, gnu::flatten]] inline void
BuildProduct(Math::Matrix<Float>* slot, const Math::Matrix<Float>& parent, const Math::Matrix<Float>& local)
{
    ::new (slot) Math::Matrix<Float>(parent * local);
}

const Math::Vector<Float> kDefaultScale(1.0f, 1.0f, 1.0f, 0.0f);

Math::Vector<Float> Multiply(const Math::Vector<Float>& a, const Math::Vector<Float>& b)
{
    return Math::Vector<Float>(a.x * b.x, a.y * b.y, a.z * b.z, 0.0f);
}
} // namespace

void GraphReferenceStack::Reset()
{
    mNodes.Clear();
    mHashes.Clear();
}

void GraphReferenceStack::Push(const void* reference)
{
    mHashes.Add(HashPointer(reference, GetTopHash()));
    mNodes.Add(reference);
}

void GraphReferenceStack::Pop()
{
    if (mNodes.GetCount() > 0)
    {
        mNodes.Truncate(mNodes.GetCount() - 1);
    }
    if (mHashes.GetCount() > 0)
    {
        mHashes.Truncate(mHashes.GetCount() - 1);
    }
}

const void* GraphReferenceStack::GetTop() const
{
    return mNodes.GetCount() == 0 ? nullptr : mNodes[mNodes.GetCount() - 1];
}

UInt32 GraphReferenceStack::GetTopHash() const
{
    return mHashes.GetCount() == 0 ? 0 : mHashes[mHashes.GetCount() - 1];
}

GraphTransformStack::GraphTransformStack() : mEntries(64)
{
    mIdentity.mMatrix.SetIdentity();
    mIdentity.mMatrix.SetFlags(0);
    mIdentity.mStamp = 1;
    mEntriesEnd = mEntries.data() + mEntries.size();
    Reset();
}

void GraphTransformStack::Reset()
{
    // Back to the first block: the next TakeMatrix steps into it.
    mCurrentBlock = 0;
    mNextMatrix = &mNoBlock;
    mBlockEnd = &mNoBlock;
    mTop = mEntries.data();
    *mTop = {&mIdentity.mMatrix, &mIdentity};
}

void GraphTransformStack::PushWorld(const Math::Matrix<Float>& world)
{
    World* copy = TakeMatrix();
    if (!SameBits(copy->mMatrix, world))
    {
        copy->mMatrix = world;
        copy->mStamp = mNextStamp++;
    }
    // No longer a product: the next traversal that builds one here builds it anew.
    copy->mParentStamp = kNoProduct;
    if (mTop + 1 == mEntriesEnd)
    {
        GrowEntries();
    }
    *++mTop = {&world, copy};
}

void GraphTransformStack::PushIdentity()
{
    if (mTop + 1 == mEntriesEnd)
    {
        GrowEntries();
    }
    *++mTop = {&mIdentity.mMatrix, &mIdentity};
}

void GraphTransformStack::GrowAndPushLocal(const Math::Matrix<Float>& local)
{
    GrowEntries();
    *++mTop = {&local, nullptr};
}

void GraphTransformStack::GrowEntries()
{
    const size_t top = static_cast<size_t>(mTop - mEntries.data());
    mEntries.resize(mEntries.size() * 2);
    mTop = mEntries.data() + top;
    mEntriesEnd = mEntries.data() + mEntries.size();
}

void GraphTransformStack::NextBlock()
{
    // The first take after a reset (no position yet) starts at block 0; later ones step past a full block.
    if (mBlockEnd != &mNoBlock)
    {
        ++mCurrentBlock;
    }
    if (mCurrentBlock == mBlocks.size())
    {
        // The records after the block's end included, each with a stamp of its own.
        mBlocks.push_back(std::make_unique<World[]>(kBlockSize + 1));
        World* block = mBlocks.back().get();
        for (size_t i = 0; i <= kBlockSize; ++i)
        {
            block[i].mStamp = mNextStamp++;
        }
    }
    mNextMatrix = mBlocks[mCurrentBlock].get();
    mBlockEnd = mNextMatrix + kBlockSize;
}

[[gnu::always_inline]] inline void GraphTransformStack::BuildWorld(World* world, const World* parent,
                                                                   const Math::Matrix<Float>& local)
{
    world->mParentStamp = parent->mStamp;
    world->mLocal = local;
    world->mStamp = mNextStamp++;
    BuildProduct(&world->mMatrix, parent->mMatrix, local);
}

[[gnu::always_inline]] inline void GraphTransformStack::UpdateProduct(World* world, const World* parent,
                                                                      const Math::Matrix<Float>& local)
{
    if (world->mParentStamp != parent->mStamp || !SameLocalBits(*world, local))
    {
        BuildWorld(world, parent, local);
    }
}

const Math::Matrix<Float>& GraphTransformStack::ComputeWorldTransform(Entry* top)
{
    // The top entry is not the bottom one (that has its world matrix), so there is an entry below it. Usually its
    // world matrix is known, since each transform asks for its own before its children push theirs, and
    // GetWorldTransform found that the next matrix was built from other matrices: one product, with no search and
    // no loop. The step to the next block of matrices is left to the general case too, so that this one calls
    // nothing and needs no frame.
    const World* parent = top[-1].mWorld;
    if (parent == nullptr || mNextMatrix == mBlockEnd) [[unlikely]]
    {
        return ComputeWorldTransforms();
    }
    World* world = mNextMatrix++;
    top->mWorld = world;
    BuildWorld(world, parent, *top->mLocal);
    return world->mMatrix;
}

const Math::Matrix<Float>& GraphTransformStack::ComputeWorldTransforms()
{
    Entry* known = mTop - 1;
    while (known->mWorld == nullptr)
    {
        --known;
    }
    for (Entry* entry = known + 1; entry <= mTop; ++entry)
    {
        World* world = TakeMatrix();
        entry->mWorld = world;
        UpdateProduct(world, entry[-1].mWorld, *entry->mLocal);
    }
    return mTop->mWorld->mMatrix;
}

GraphScaleFactorStack::Item* GraphScaleFactorStack::TakeItem()
{
    if (mUsedItems == mPool.size())
    {
        mPool.push_back(std::make_unique<Item>());
    }
    return mPool[mUsedItems++].get();
}

void GraphScaleFactorStack::Reset()
{
    mUsedEntries = 0;
    mUsedItems = 0;
    PushDefault();
}

void GraphScaleFactorStack::PushAbsolute(const Math::Vector<Float>& factor)
{
    Item* item = TakeItem();
    *item = {factor, kDefaultScale, &factor, true};
    if (mUsedEntries == mEntries.size())
    {
        mEntries.push_back({});
    }
    mEntries[mUsedEntries++] = {&factor, item};
}

void GraphScaleFactorStack::PushDefault()
{
    PushAbsolute(kDefaultScale);
}

void GraphScaleFactorStack::PushRelative(const Math::Vector<Float>& factor)
{
    if (mUsedEntries == mEntries.size())
    {
        mEntries.push_back({});
    }
    mEntries[mUsedEntries++] = {&factor, nullptr};
}

void GraphScaleFactorStack::Pop()
{
    if (mUsedEntries > 0)
    {
        --mUsedEntries;
    }
}

GraphScaleFactorStack::Item& GraphScaleFactorStack::Compute()
{
    if (mUsedEntries == 0)
    {
        Reset();
    }
    size_t computed = mUsedEntries - 1;
    while (computed > 0 && mEntries[computed].mItem == nullptr)
    {
        --computed;
    }
    for (size_t j = computed + 1; j < mUsedEntries; ++j)
    {
        const Item& below = *mEntries[j - 1].mItem;
        Item* item = TakeItem();
        item->mAccumulated = Multiply(below.mAccumulated, *mEntries[j].mFactor);
        item->mRelative = Multiply(below.mAbsolute ? kDefaultScale : below.mRelative, *mEntries[j].mFactor);
        item->mSource = mEntries[j].mFactor;
        item->mAbsolute = false;
        mEntries[j].mItem = item;
    }
    return *mEntries[mUsedEntries - 1].mItem;
}

const Math::Vector<Float>& GraphScaleFactorStack::GetScaleFactor()
{
    return Compute().mAccumulated;
}

const Math::Vector<Float>& GraphScaleFactorStack::GetRelativeScaleFactor()
{
    return Compute().mRelative;
}
} // namespace Vesk::Core
