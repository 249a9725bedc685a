#include "engine/base/hash_chain_table.h"

#include <utility>

namespace Vesk
{
HashChainTable::HashChainTable(const HashChainTable& other) : mHashes(other.mHashes)
{
    if (other.mHeads != nullptr)
    {
        Rehash(mHashes.GetCount());
    }
}

HashChainTable::HashChainTable(HashChainTable&& other) noexcept
{
    Swap(other);
}

HashChainTable& HashChainTable::operator=(const HashChainTable& other)
{
    if (this != &other)
    {
        HashChainTable copy(other);
        Swap(copy);
    }
    return *this;
}

HashChainTable& HashChainTable::operator=(HashChainTable&& other) noexcept
{
    if (this != &other)
    {
        Clear();
        Swap(other);
    }
    return *this;
}

HashChainTable::~HashChainTable()
{
    delete[] mHeads;
}

void HashChainTable::Swap(HashChainTable& other) noexcept
{
    mHashes.Swap(other.mHashes);
    mLinks.Swap(other.mLinks);
    std::swap(mHeads, other.mHeads);
    std::swap(mBucketCount, other.mBucketCount);
    std::swap(mBucketCapacity, other.mBucketCapacity);
    std::swap(mSpareHead, other.mSpareHead);
}

void HashChainTable::Add(UInt32 hash)
{
    mHashes.Add(hash & 0x7FFFFFFFu);
    Update();
}

void HashChainTable::Update()
{
    // A rebuild for the bucket count in use would give the chains that linking the new entries gives: entries join
    // the tails of their chains in index order either way, so only a new bucket count rebuilds.
    if (mHashes.GetCount() < mBucketCount || (mHeads != nullptr && BucketCountFor(mHashes.GetCount()) == mBucketCount))
    {
        LinkNewEntries();
    }
    else
    {
        Rehash(mHashes.GetCount());
    }
}

SInt32& HashChainTable::HeadOf(UInt32 storedHash)
{
    if (static_cast<SInt32>(storedHash) < 0)
    {
        return mSpareHead;
    }
    return *GetBucket(storedHash);
}

void HashChainTable::Link(SInt32 i, HashChainLink& link, SInt32& head)
{
    if (head < 0)
    {
        link.next = i;
        link.previous = i;
        head = i;
        return;
    }
    const SInt32 first = head;
    link.next = first;
    link.previous = mLinks[first].previous;
    mLinks[first].previous = i;
    mLinks[link.previous].next = i;
}

void HashChainTable::LinkNewEntries()
{
    const SInt32 first = mLinks.GetCount();
    const SInt32 count = mHashes.GetCount();
    mLinks.Reserve(mHashes.GetCapacity());
    mLinks.Enlarge(count - first);
    for (SInt32 i = first; i < count; ++i)
    {
        Link(i, mLinks[i], HeadOf(mHashes[i]));
    }
}

SInt32 HashChainTable::BucketCountFor(SInt32 n)
{
    if (n <= 1)
    {
        return 1;
    }
    UInt32 count = 1;
    while (count < static_cast<UInt32>(n))
    {
        count <<= 1;
        if (count == 0x80000000u)
        {
            break;
        }
    }
    return static_cast<SInt32>(count);
}

void HashChainTable::Rehash(SInt32 n)
{
    const SInt32 count = BucketCountFor(n);
    // The links' block is kept for the relinking; only the heads need a larger block.
    mLinks.Clear();
    mSpareHead = -1;
    if (static_cast<UInt32>(count) > static_cast<UInt32>(mBucketCapacity))
    {
        delete[] mHeads;
        mHeads = new SInt32[static_cast<UInt32>(count)];
        mBucketCapacity = count;
    }
    mBucketCount = count;
    for (UInt32 b = 0; b < static_cast<UInt32>(count); ++b)
    {
        mHeads[b] = -1;
    }
    LinkNewEntries();
}

void HashChainTable::ResetLinks()
{
    mLinks.Empty();
    delete[] mHeads;
    mHeads = nullptr;
    mSpareHead = -1;
    mBucketCount = 0;
    mBucketCapacity = 0;
}

Bool HashChainTable::Remove(SInt32 i)
{
    if (!mHashes.RemoveItems(i, 1))
    {
        return false;
    }
    ResetLinks();
    Rehash(mHashes.GetCount());
    return true;
}

Bool HashChainTable::SetCount(SInt32 n)
{
    if (n < 0 || n > mHashes.GetCount())
    {
        return false;
    }
    for (SInt32 i = n; i < mLinks.GetCount(); ++i)
    {
        HashChainLink& link = mLinks[i];
        SInt32& head = HeadOf(mHashes[i]);
        const Bool alone = link.next == i;
        if (head == i)
        {
            head = alone ? -1 : link.next;
        }
        if (!alone)
        {
            mLinks[link.next].previous = link.previous;
            mLinks[link.previous].next = link.next;
        }
    }
    if (mLinks.GetCount() > n)
    {
        mLinks.Truncate(n);
    }
    mHashes.Truncate(n);
    return true;
}

void HashChainTable::Clear()
{
    mHashes.Empty();
    ResetLinks();
}
} // namespace Vesk
