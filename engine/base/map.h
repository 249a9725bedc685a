// Vesk::Map<K,V,H>: the engine's insertion-ordered hash map: a KeyIndex of keys and an array of values at the same
// indices. Adding never looks for an existing key, so a map may serve as a multi-map; Find gives the earliest-added
// equal key, FindNext the later ones. Iterating indices 0 to GetCount() - 1 visits the entries in insertion order,
// also after removals, which keep the order of the others.
#pragma once

#include "engine/base/array.h"
#include "engine/base/key_index.h"
#include "engine/base/std_hash.h"
#include "engine/base/types.h"

#include <type_traits>

namespace Vesk
{
template <typename K, typename V, typename H = StdHash<K>> class Map
{
public:
    using BitwiseRelocatable = void;

    // Returns the index of the new entry. The value may be one of this map's own keys (an entry mapping a key to
    // itself or to another key): it is read before adding the key can move the keys.
    SInt32 Add(const K& key, const V& value) { return AddWithHash(key, mKeyIndex.GetHasher()(key), value); }

    SInt32 AddWithHash(const K& key, UInt32 hash, const V& value)
    {
        if constexpr (std::is_same_v<K, V>)
        {
            const Array<K>& keys = mKeyIndex.GetKeys();
            if (&value >= keys.begin() && &value < keys.end())
            {
                const V copy(value);
                return AddWithHash(key, hash, copy);
            }
        }
        mKeyIndex.AddWithHash(key, hash);
        mValues.Add(value);
        return mValues.GetCount() - 1;
    }

    SInt32 Find(const K& key) const { return mKeyIndex.Find(key); }
    SInt32 FindWithHash(const K& key, UInt32 hash) const { return mKeyIndex.FindWithHash(key, hash); }
    SInt32 FindNext(const K& key, SInt32 i) const { return mKeyIndex.FindNext(key, i); }

    // The value of the earliest-added equal key, or null.
    V* FindValue(const K& key)
    {
        const SInt32 i = Find(key);
        return i < 0 ? nullptr : &mValues[i];
    }
    const V* FindValue(const K& key) const
    {
        const SInt32 i = Find(key);
        return i < 0 ? nullptr : &mValues[i];
    }

    Bool Remove(SInt32 i)
    {
        if (!mKeyIndex.Remove(i))
        {
            return false;
        }
        mValues.RemoveItems(i, 1);
        return true;
    }

    void Clear()
    {
        mKeyIndex.Clear();
        mValues.Empty();
    }

    // Drops the entries from n on and keeps the storage (see KeyIndex::Truncate).
    Bool Truncate(SInt32 n)
    {
        if (!mKeyIndex.Truncate(n))
        {
            return false;
        }
        mValues.Truncate(n);
        return true;
    }

    SInt32 GetCount() const { return mValues.GetCount(); }
    const K& GetKey(SInt32 i) const { return mKeyIndex.GetKey(i); }
    V& GetValue(SInt32 i) { return mValues[i]; }
    const V& GetValue(SInt32 i) const { return mValues[i]; }
    const Array<K>& GetKeys() const { return mKeyIndex.GetKeys(); }
    const Array<V>& GetValues() const { return mValues; }
    const KeyIndex<K, H>& GetKeyIndex() const { return mKeyIndex; }

private:
    KeyIndex<K, H> mKeyIndex;
    Array<V> mValues;
};
} // namespace Vesk
