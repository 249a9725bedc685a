// Vesk::KeyIndex<K,H>: an insertion-ordered array of keys with a hash index over it. Keys may repeat; a lookup gives
// the lowest index among equal keys and FindNext walks on to the later ones in insertion order. Entries are addressed
// by index and keep it until an earlier entry is removed.
#pragma once

#include "engine/base/array.h"
#include "engine/base/hash_chain_table.h"
#include "engine/base/std_hash.h"
#include "engine/base/types.h"

namespace Vesk
{
template <typename K, typename H = StdHash<K>> class KeyIndex
{
public:
    using BitwiseRelocatable = void;

    const K* Add(const K& key) { return AddWithHash(key, mHasher(key)); }

    const K* AddWithHash(const K& key, UInt32 hash)
    {
        const K* stored = &mKeys.Add(key);
        mChains.Add(hash);
        return stored;
    }

    // The index of an equal key when there is one, else the index of the key added now.
    SInt32 FindOrAdd(const K& key)
    {
        const UInt32 hash = mHasher(key);
        const SInt32 found = FindWithHash(key, hash);
        if (found >= 0)
        {
            return found;
        }
        AddWithHash(key, hash);
        return mKeys.GetCount() - 1;
    }

    SInt32 Find(const K& key) const { return FindWithHash(key, mHasher(key)); }
    SInt32 FindWithHash(const K& key, UInt32 hash) const { return FindInChain(key, mChains.GetFirst(hash)); }

    // The next index after i whose key equals `key` (i itself holding an equal key), -1 when there is none.
    SInt32 FindNext(const K& key, SInt32 i) const
    {
        if (i < 0 || i >= mKeys.GetCount())
        {
            return -1;
        }
        return FindInChain(key, mChains.GetNext(i));
    }

    SInt32 FindInChain(const K& key, SInt32 i) const
    {
        for (; i >= 0; i = mChains.GetNext(i))
        {
            if (mKeys[i] == key)
            {
                return i;
            }
        }
        return -1;
    }

    Bool Remove(SInt32 i)
    {
        if (!mKeys.RemoveItems(i, 1))
        {
            return false;
        }
        mChains.Remove(i);
        return true;
    }

    void Clear()
    {
        mChains.Clear();
        mKeys.Empty();
    }

    // Drops the keys from n on and keeps the storage, so that refilling up to the old count allocates nothing;
    // false, changing nothing, when n is outside 0 to the count.
    Bool Truncate(SInt32 n)
    {
        if (!mChains.SetCount(n))
        {
            return false;
        }
        mKeys.Truncate(n);
        return true;
    }

    SInt32 GetCount() const { return mKeys.GetCount(); }
    const K& GetKey(SInt32 i) const { return mKeys[i]; }
    const Array<K>& GetKeys() const { return mKeys; }
    const HashChainTable& GetChains() const { return mChains; }
    const H& GetHasher() const { return mHasher; }

private:
    Array<K> mKeys;
    HashChainTable mChains;
    [[no_unique_address]] H mHasher;
};
} // namespace Vesk
