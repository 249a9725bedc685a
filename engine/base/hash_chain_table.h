// Vesk::HashChainTable: the hash index under the engine's insertion-ordered maps and key sets.
//
// Entry i of the owner (a key, or a key and a value) has its 31-bit hash at index i and its chain link at index i.
// Buckets are a power of two; each bucket is a circular doubly linked chain of entry indices in ascending order, so
// a chain walk meets equal keys in insertion order. Adding relinks only the new entry until the entry count reaches
// the bucket count, then rebuilds; removing rebuilds the whole table, which suits registries where removals are rare.
#pragma once

#include "engine/base/array.h"
#include "engine/base/types.h"

namespace Vesk
{
struct HashChainLink
{
    SInt32 next;
    SInt32 previous;
};

class HashChainTable
{
public:
    using BitwiseRelocatable = void;

    HashChainTable() = default;
    HashChainTable(const HashChainTable& other);
    HashChainTable(HashChainTable&& other) noexcept;
    HashChainTable& operator=(const HashChainTable& other);
    HashChainTable& operator=(HashChainTable&& other) noexcept;
    ~HashChainTable();

    void Swap(HashChainTable& other) noexcept;

    // Stores hash AND 0x7FFFFFFF as the next entry and links it.
    void Add(UInt32 hash);
    void Update();

    // The head of the bucket that holds this hash; only valid while the table holds heads.
    SInt32* GetBucket(UInt32 hash) const
    {
        const UInt32 h = hash & 0x7FFFFFFFu;
        const UInt32 bucket = ((h >> 23) - (h >> 15) - (h >> 7) - h) & (static_cast<UInt32>(mBucketCount) - 1u);
        return mHeads + bucket;
    }

    // The first entry of the hash's bucket, -1 when the table or the bucket is empty.
    SInt32 GetFirst(UInt32 hash) const
    {
        if (mHashes.GetCount() == 0 || mHeads == nullptr)
        {
            return -1;
        }
        return *GetBucket(hash);
    }

    // The entry after i in i's chain, -1 when the chain has wrapped around to its head. Every chain runs in
    // ascending index order from its head, so the link back to the head is the only one that does not lead to a
    // higher index; testing that spares the walk a look at the hash and the heads.
    SInt32 GetNext(SInt32 i) const
    {
        const SInt32 next = mLinks[i].next;
        return next > i ? next : -1;
    }

    void Link(SInt32 i, HashChainLink& link, SInt32& head);
    void LinkNewEntries();
    void Rehash(SInt32 n);
    void ResetLinks();

    // Removes entry i (later entries move down one index) and rebuilds; false for an index outside the entries.
    Bool Remove(SInt32 i);
    // Drops the entries from n on; false, changing nothing, when n is outside 0 to the entry count.
    Bool SetCount(SInt32 n);
    void Clear();

    SInt32 GetEntryCount() const { return mHashes.GetCount(); }
    UInt32 GetHash(SInt32 i) const { return mHashes[i]; }
    SInt32 GetBucketCount() const { return mBucketCount; }
    SInt32 GetLinkedCount() const { return mLinks.GetCount(); }

    static SInt32 BucketCountFor(SInt32 n);

private:
    SInt32& HeadOf(UInt32 storedHash);

    Array<UInt32> mHashes;
    Array<HashChainLink> mLinks;
    SInt32* mHeads = nullptr;
    SInt32 mBucketCount = 0;
    SInt32 mBucketCapacity = 0;
    SInt32 mSpareHead = -1;
};
} // namespace Vesk
