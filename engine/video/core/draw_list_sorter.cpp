#include "engine/video/core/draw_list_sorter.h"

#include "engine/video/core/frame_context.h"
#include "engine/video/i_drawable.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace Vesk::Video::Frame
{
namespace
{
template <class T> SInt32 CompareValues(T first, T second)
{
    return first < second ? -1 : (second < first ? 1 : 0);
}

UInt32 SignatureOf(const ItemState* item)
{
    return item->mDrawable == nullptr ? 0 : item->mDrawable->GetSignatureId();
}
} // namespace

// The sort keys' parts, named so that the sorter's scratch state (declared in the header) may hold them.
namespace DrawListSorting
{
constexpr UInt64 kHashMultiplier = 0x9E3779B97F4A7C15ull;

// The bits that values from 0 to largest need.
UInt32 BitsFor(UInt64 largest)
{
    return static_cast<UInt32>(64 - std::countl_zero(largest));
}

// Numbers keep their order as unsigned values: signed ones with the sign bit flipped, floats by their bits with
// negative ones inverted (after -0 became 0, which the orders take as equal).
UInt64 OrderedBits(SInt32 value)
{
    return static_cast<UInt32>(value) ^ 0x80000000u;
}

UInt64 OrderedBits(Float value)
{
    const UInt32 bits = std::bit_cast<UInt32>(value == 0.0f ? 0.0f : value);
    return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

// Every trait gives its values a group, the leading part of their order; values of one group come in the order of
// the first item that carries them.
struct PointerTraits
{
    using Key = const void*;
    static UInt64 Hash(Key key) { return reinterpret_cast<std::uintptr_t>(key); }
    static Bool Equal(Key first, Key second) { return first == second; }
    static UInt64 Group(Key) { return 0; }
};

// Sets are told apart by what they hold, not where they are: each item usually has a copy of its own. None comes
// first, then the sets by their count.
template <class Set> struct SetTraits
{
    using Key = const Set*;
    static UInt64 Hash(Key key)
    {
        if (key == nullptr)
        {
            return 0;
        }
        UInt64 hash = key->mCount + 1;
        for (UInt32 i = 0; i < key->mCount; ++i)
        {
            hash = (hash ^ reinterpret_cast<std::uintptr_t>(key->mEntries[i])) * kHashMultiplier;
            hash ^= hash >> 29;
        }
        return hash;
    }
    static Bool Equal(Key first, Key second) { return SameUnitSets(first, second); }
    static UInt64 Group(Key key) { return key == nullptr ? 0 : UInt64(key->mCount) + 1; }
};

// The distinct values of one field of a list, each kept at the slot where it was first seen with the smallest
// sequence number of the items that carry it, and once the list is read, the rank of each slot: by the trait's
// group, then by that sequence number, then by the slot. Where the objects lie in memory plays no part, so a scene
// pushed in the same order is drawn in the same order in every run and on every back end. An open-addressing table
// finds the slots; it starts small and doubles while more than half full, so it is sized by the distinct values,
// not the items.
template <class Traits> class Ranks
{
public:
    using Key = typename Traits::Key;

    void Begin()
    {
        mKeys.Clear();
        mFirstSequences.Clear();
        mHasLast = false;
        Resize(kInitialBits);
    }

    // sequence: the item's sequence number as ordered bits.
    UInt32 Add(Key key, UInt64 sequence)
    {
        // Neighbours in a list often share their value.
        if (mHasLast && key == mLastKey)
        {
            NoteSequence(mLastSlot, sequence);
            return mLastSlot;
        }
        UInt32 bucket = BucketOf(Traits::Hash(key));
        UInt32 slot;
        for (;;)
        {
            Bucket& entry = mBuckets[static_cast<SInt32>(bucket)];
            if (entry.mSlot == 0)
            {
                slot = static_cast<UInt32>(mKeys.GetCount());
                mKeys.Add(key);
                mFirstSequences.Add(sequence);
                entry = Bucket{key, slot + 1};
                if (2 * (slot + 1) > static_cast<UInt32>(mBuckets.GetCount()))
                {
                    Resize(mBits + 1);
                }
                break;
            }
            if (Traits::Equal(entry.mKey, key))
            {
                slot = entry.mSlot - 1;
                NoteSequence(slot, sequence);
                break;
            }
            bucket = (bucket + 1) & mMask;
        }
        mLastKey = key;
        mLastSlot = slot;
        mHasLast = true;
        return slot;
    }

    // Ranks the distinct values; answers the bits that the largest rank needs.
    UInt32 Finish()
    {
        const SInt32 count = mKeys.GetCount();
        mRanks.SetCount(count);
        if (count <= 1)
        {
            if (count == 1)
            {
                mRanks[0] = 0;
            }
            return 0;
        }
        mOrder.SetCount(count);
        for (SInt32 i = 0; i < count; ++i)
        {
            mOrder[i] = static_cast<UInt32>(i);
        }
        std::sort(mOrder.begin(), mOrder.end(),
                  [this](UInt32 first, UInt32 second)
                  {
                      const UInt64 firstGroup = Traits::Group(mKeys[static_cast<SInt32>(first)]);
                      const UInt64 secondGroup = Traits::Group(mKeys[static_cast<SInt32>(second)]);
                      if (firstGroup != secondGroup)
                      {
                          return firstGroup < secondGroup;
                      }
                      const UInt64 firstSequence = mFirstSequences[static_cast<SInt32>(first)];
                      const UInt64 secondSequence = mFirstSequences[static_cast<SInt32>(second)];
                      if (firstSequence != secondSequence)
                      {
                          return firstSequence < secondSequence;
                      }
                      // Only lists that merged a batch's items hold two sequences alike: they are then put together
                      // in the same order every frame.
                      return first < second;
                  });
        for (SInt32 i = 0; i < count; ++i)
        {
            mRanks[static_cast<SInt32>(mOrder[i])] = static_cast<UInt32>(i);
        }
        return BitsFor(static_cast<UInt64>(count - 1));
    }

    UInt64 GetRank(UInt32 slot) const { return mRanks[static_cast<SInt32>(slot)]; }

private:
    static constexpr UInt32 kInitialBits = 4;

    UInt32 BucketOf(UInt64 hash) const { return static_cast<UInt32>((hash * kHashMultiplier) >> (64 - mBits)); }

    void NoteSequence(UInt32 slot, UInt64 sequence)
    {
        UInt64& first = mFirstSequences[static_cast<SInt32>(slot)];
        first = sequence < first ? sequence : first;
    }

    // Empties the table at the new size and enters the values seen so far again.
    void Resize(UInt32 bits)
    {
        mBits = bits;
        mMask = (1u << bits) - 1;
        mBuckets.SetCount(static_cast<SInt32>(1u << bits));
        std::memset(static_cast<void*>(mBuckets.GetItems()), 0, sizeof(Bucket) << bits);
        for (SInt32 slot = 0; slot < mKeys.GetCount(); ++slot)
        {
            UInt32 bucket = BucketOf(Traits::Hash(mKeys[slot]));
            while (mBuckets[static_cast<SInt32>(bucket)].mSlot != 0)
            {
                bucket = (bucket + 1) & mMask;
            }
            mBuckets[static_cast<SInt32>(bucket)] = Bucket{mKeys[slot], static_cast<UInt32>(slot) + 1};
        }
    }

    // A value and its slot + 1; 0 for an empty bucket.
    struct Bucket
    {
        Key mKey;
        UInt32 mSlot;
    };

    Array<Key> mKeys;
    Array<UInt64> mFirstSequences;
    Array<Bucket> mBuckets;
    Array<UInt32> mRanks;
    Array<UInt32> mOrder;
    UInt32 mBits = 0;
    UInt32 mMask = 0;
    Key mLastKey = nullptr;
    UInt32 mLastSlot = 0;
    Bool mHasLast = false;
};

// The smallest and largest value of a number field; a value's part of the key is its distance from the smallest.
struct Range
{
    UInt64 mMin = ~UInt64(0);
    UInt64 mMax = 0;

    void Add(UInt64 value)
    {
        mMin = value < mMin ? value : mMin;
        mMax = value > mMax ? value : mMax;
    }
    UInt32 GetBits() const { return mMax < mMin ? 0 : BitsFor(mMax - mMin); }
};

// Where each field goes in the key: from the highest bits down, each field shifted to its place; a field that only
// partly fits gives its highest bits, and the fields after it none.
template <UInt32 Count> struct KeyLayout
{
    UInt32 mShift[Count] = {};
    UInt32 mDrop[Count] = {};
    Bool mIncluded[Count] = {};
    // The bits below the last field, free for the item's index.
    UInt32 mFreeBits = 64;
    Bool mComplete = true;

    explicit KeyLayout(const UInt32 (&bits)[Count])
    {
        for (UInt32 i = 0; i < Count; ++i)
        {
            // A field with one value in the whole list orders nothing.
            if (bits[i] == 0)
            {
                continue;
            }
            if (bits[i] <= mFreeBits)
            {
                mFreeBits -= bits[i];
                mShift[i] = mFreeBits;
                mIncluded[i] = true;
                continue;
            }
            mComplete = false;
            if (mFreeBits > 0)
            {
                mDrop[i] = bits[i] - mFreeBits;
                mShift[i] = 0;
                mIncluded[i] = true;
                mFreeBits = 0;
            }
        }
    }

    UInt64 Pack(const UInt64 (&values)[Count]) const
    {
        UInt64 key = 0;
        for (UInt32 i = 0; i < Count; ++i)
        {
            if (mIncluded[i])
            {
                key |= (values[i] >> mDrop[i]) << mShift[i];
            }
        }
        return key;
    }
};

// The ranks of one item's pointer and set fields, and its signature.
struct ItemSlots
{
    UInt32 mProgram;
    UInt32 mTextureSet;
    UInt32 mLightSet;
    UInt32 mMaterial;
    UInt32 mConstants;
    UInt32 mVertices;
    UInt32 mSignature;
};

// Orders keys by their bits from the first bit up, least significant digit first. Every pass is stable, so keys
// equal in those bits keep the order of their lower bits' values as they came in.
void RadixSort(Array<UInt64>& keys, Array<UInt64>& spare, Array<UInt32>& starts, UInt32 firstBit)
{
    const UInt32 bits = 64 - firstBit;
    const UInt32 passes = (bits + 10) / 11;
    const UInt32 digitBits = (bits + passes - 1) / passes;
    const UInt64 digitMask = (UInt64(1) << digitBits) - 1;
    const SInt32 count = keys.GetCount();
    spare.SetCount(count);
    starts.SetCount(static_cast<SInt32>(1u << digitBits));
    UInt64* from = keys.GetItems();
    UInt64* to = spare.GetItems();
    UInt32* start = starts.GetItems();
    for (UInt32 pass = 0; pass < passes; ++pass)
    {
        const UInt32 shift = firstBit + pass * digitBits;
        std::memset(start, 0, sizeof(UInt32) << digitBits);
        for (SInt32 i = 0; i < count; ++i)
        {
            ++start[(from[i] >> shift) & digitMask];
        }
        UInt32 position = 0;
        for (UInt64 digit = 0; digit <= digitMask; ++digit)
        {
            const UInt32 size = start[digit];
            start[digit] = position;
            position += size;
        }
        for (SInt32 i = 0; i < count; ++i)
        {
            to[start[(from[i] >> shift) & digitMask]++] = from[i];
        }
        std::swap(from, to);
    }
    if (from != keys.GetItems())
    {
        std::memcpy(keys.GetItems(), from, sizeof(UInt64) * static_cast<UInt64>(count));
    }
}

// Lists shorter than this sort faster by comparisons than by digits.
constexpr SInt32 kRadixSortMinimum = 256;

struct KeyedItem
{
    UInt64 mKey;
    ItemState* mItem;
    // The item's place in the list as it came.
    UInt32 mIndex;
};
} // namespace DrawListSorting

struct DrawListSorter::Scratch
{
    DrawListSorting::Ranks<DrawListSorting::PointerTraits> mPrograms;
    DrawListSorting::Ranks<DrawListSorting::SetTraits<TextureSet>> mTextureSets;
    DrawListSorting::Ranks<DrawListSorting::SetTraits<LightSet>> mLightSets;
    DrawListSorting::Ranks<DrawListSorting::PointerTraits> mMaterials;
    DrawListSorting::Ranks<DrawListSorting::PointerTraits> mConstants;
    DrawListSorting::Ranks<DrawListSorting::PointerTraits> mVertices;
    Array<DrawListSorting::ItemSlots> mSlots;
    Array<UInt64> mKeys;
    Array<UInt64> mSpareKeys;
    Array<UInt32> mDigitStarts;
    Array<ItemState*> mOriginal;
    Array<DrawListSorting::KeyedItem> mKeyedItems;
    // Every field of every item, for lists whose keys do not hold them all.
    Array<UInt64> mValues;
    Bool mComplete = true;

    template <Bool Transparent> void Sort(Array<ItemState*>& items);
};

// Fields in key order. Solid: sort order, program, texture set, light set, material, constants, signature,
// vertices, sequence number; transparent adds depth and order after the sort order.
template <Bool Transparent> void DrawListSorter::Scratch::Sort(Array<ItemState*>& items)
{
    using namespace DrawListSorting;
    const SInt32 count = items.GetCount();
    mComplete = true;
    if (count < 2)
    {
        return;
    }
    mPrograms.Begin();
    mTextureSets.Begin();
    mLightSets.Begin();
    mMaterials.Begin();
    mConstants.Begin();
    mVertices.Begin();
    mSlots.SetCount(count);
    Range sortOrders;
    Range depths;
    Range orders;
    Range signatures;
    Range sequences;
    for (SInt32 i = 0; i < count; ++i)
    {
        const ItemState* item = items[i];
        ItemSlots& slots = mSlots[i];
        const UInt64 sequence = OrderedBits(item->mSequenceNumber);
        slots.mProgram = mPrograms.Add(item->mProgram, sequence);
        slots.mTextureSet = mTextureSets.Add(item->mTextureSet, sequence);
        slots.mLightSet = mLightSets.Add(item->mLightSet, sequence);
        slots.mMaterial = mMaterials.Add(item->mMaterial, sequence);
        slots.mConstants = mConstants.Add(item->mConstants, sequence);
        slots.mVertices = mVertices.Add(item->mVertices, sequence);
        slots.mSignature = SignatureOf(item);
        sortOrders.Add(OrderedBits(item->mSortOrder));
        if constexpr (Transparent)
        {
            depths.Add(OrderedBits(item->mDepth));
            orders.Add(OrderedBits(item->mOrder));
        }
        signatures.Add(slots.mSignature);
        sequences.Add(sequence);
    }

    constexpr UInt32 fieldCount = Transparent ? 11 : 9;
    const UInt32 programBits = mPrograms.Finish();
    const UInt32 textureBits = mTextureSets.Finish();
    const UInt32 lightBits = mLightSets.Finish();
    const UInt32 materialBits = mMaterials.Finish();
    const UInt32 constantsBits = mConstants.Finish();
    const UInt32 verticesBits = mVertices.Finish();
    UInt32 bits[fieldCount];
    UInt32 field = 0;
    bits[field++] = sortOrders.GetBits();
    if constexpr (Transparent)
    {
        bits[field++] = depths.GetBits();
        bits[field++] = orders.GetBits();
    }
    bits[field++] = programBits;
    bits[field++] = textureBits;
    bits[field++] = lightBits;
    bits[field++] = materialBits;
    bits[field++] = constantsBits;
    bits[field++] = signatures.GetBits();
    bits[field++] = verticesBits;
    bits[field++] = sequences.GetBits();
    const KeyLayout<fieldCount> layout(bits);
    mComplete = layout.mComplete;
    if (layout.mFreeBits == 64)
    {
        // Every field the same in every item: the list is in order as it stands.
        return;
    }

    // Every field of an item, from the first of the order on.
    const auto valuesOf = [&](const ItemState* item, const ItemSlots& slots, UInt64* values)
    {
        UInt32 at = 0;
        values[at++] = OrderedBits(item->mSortOrder) - sortOrders.mMin;
        if constexpr (Transparent)
        {
            values[at++] = OrderedBits(item->mDepth) - depths.mMin;
            values[at++] = OrderedBits(item->mOrder) - orders.mMin;
        }
        values[at++] = mPrograms.GetRank(slots.mProgram);
        values[at++] = mTextureSets.GetRank(slots.mTextureSet);
        values[at++] = mLightSets.GetRank(slots.mLightSet);
        values[at++] = mMaterials.GetRank(slots.mMaterial);
        values[at++] = mConstants.GetRank(slots.mConstants);
        values[at++] = slots.mSignature - signatures.mMin;
        values[at++] = mVertices.GetRank(slots.mVertices);
        values[at++] = OrderedBits(item->mSequenceNumber) - sequences.mMin;
    };
    const auto keyOf = [&](const ItemState* item, const ItemSlots& slots)
    {
        UInt64 values[fieldCount];
        valuesOf(item, slots, values);
        return layout.Pack(values);
    };

    // Whole keys with room for the item's index below them: the list sorts as plain integers. Items whose fields
    // are all equal keep their order in the list, as their indices would put them.
    const UInt32 indexBits = BitsFor(static_cast<UInt64>(count - 1));
    if (layout.mComplete && indexBits <= layout.mFreeBits)
    {
        mKeys.SetCount(count);
        mOriginal.SetCount(count);
        for (SInt32 i = 0; i < count; ++i)
        {
            mOriginal[i] = items[i];
            mKeys[i] = keyOf(items[i], mSlots[i]) | static_cast<UInt64>(i);
        }
        if (count >= kRadixSortMinimum)
        {
            RadixSort(mKeys, mSpareKeys, mDigitStarts, layout.mFreeBits);
        }
        else
        {
            std::sort(mKeys.begin(), mKeys.end());
        }
        const UInt64 indexMask = (UInt64(1) << indexBits) - 1;
        for (SInt32 i = 0; i < count; ++i)
        {
            items[i] = mOriginal[static_cast<SInt32>(mKeys[i] & indexMask)];
        }
        return;
    }

    mKeyedItems.SetCount(count);
    for (SInt32 i = 0; i < count; ++i)
    {
        mKeyedItems[i] = KeyedItem{keyOf(items[i], mSlots[i]), items[i], static_cast<UInt32>(i)};
    }
    if (layout.mComplete)
    {
        std::sort(mKeyedItems.begin(), mKeyedItems.end(),
                  [](const KeyedItem& a, const KeyedItem& b) { return a.mKey < b.mKey; });
    }
    else
    {
        // Items with equal keys are compared by all their fields.
        mValues.SetCount(count * static_cast<SInt32>(fieldCount));
        for (SInt32 i = 0; i < count; ++i)
        {
            valuesOf(items[i], mSlots[i], &mValues[i * static_cast<SInt32>(fieldCount)]);
        }
        const UInt64* values = mValues.GetItems();
        std::sort(mKeyedItems.begin(), mKeyedItems.end(),
                  [values](const KeyedItem& a, const KeyedItem& b)
                  {
                      if (a.mKey != b.mKey)
                      {
                          return a.mKey < b.mKey;
                      }
                      const UInt64* first = values + a.mIndex * fieldCount;
                      const UInt64* second = values + b.mIndex * fieldCount;
                      const auto differ = std::mismatch(first, first + fieldCount, second);
                      if (differ.first != first + fieldCount)
                      {
                          return *differ.first < *differ.second;
                      }
                      return a.mIndex < b.mIndex;
                  });
    }
    for (SInt32 i = 0; i < count; ++i)
    {
        items[i] = mKeyedItems[i].mItem;
    }
}

DrawListSorter::DrawListSorter() : mScratch(std::make_unique<Scratch>()) {}

DrawListSorter::~DrawListSorter() = default;

void DrawListSorter::SortSolid(Array<ItemState*>& items)
{
    mScratch->Sort<false>(items);
}

void DrawListSorter::SortTransparent(Array<ItemState*>& items)
{
    mScratch->Sort<true>(items);
}

Bool DrawListSorter::WereLastKeysComplete() const
{
    return mScratch->mComplete;
}
} // namespace Vesk::Video::Frame
