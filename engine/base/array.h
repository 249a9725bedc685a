// Vesk::Array<T>: the engine's growable array, one contiguous block with a count and a capacity.
//
// Elements move between blocks by one byte copy (a reallocation, which may extend the block in place), never by
// their copy constructor or destructor. That is only sound
// for types that stay valid at a new address: trivially copyable types, Vesk::String (whose heap form holds only a
// pointer to a separate buffer) and every type that declares itself relocatable with a nested
// `using BitwiseRelocatable = void;`. Any other element type is moved one element at a time instead, so keeping it
// in an array is still correct, only slower.
//
// Growth takes the capacity up by half (at least one more). A growing array asks for small blocks in powers of two
// and takes a step in place wherever the block it holds has the room, so that a small array reaches its size in as
// few allocations as a doubling one would.
//
// No locking: an array belongs to the object that holds it. Element access does not check the index in release
// builds; the count-changing operations check their arguments and return false for bad ones.
#pragma once

#include "engine/base/types.h"

#include <cassert>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <new>
#include <type_traits>
#include <utility>

namespace Vesk
{
class String;

template <typename T, typename = void> struct IsBitwiseRelocatable : std::is_trivially_copyable<T>
{
};

template <typename T> struct IsBitwiseRelocatable<T, std::void_t<typename T::BitwiseRelocatable>> : std::true_type
{
};

template <> struct IsBitwiseRelocatable<String, void> : std::true_type
{
};

namespace ArrayPrivate
{
// Counts are SInt32; a request that cannot be expressed ends the program like an allocation failure does.
[[noreturn]] inline void CountOverflow()
{
    std::abort();
}

inline void* AllocateBlock(SInt32 count, UInt64 elementSize)
{
    if (count <= 0)
    {
        return nullptr;
    }
    void* block = std::malloc(static_cast<UInt64>(count) * elementSize);
    if (block == nullptr)
    {
        CountOverflow();
    }
    return block;
}

// Moves the bytes of a block into one of the new size, in place when the allocator can.
inline void* ReallocateBlock(void* block, SInt32 count, UInt64 elementSize)
{
    if (count <= 0)
    {
        std::free(block);
        return nullptr;
    }
    void* moved = std::realloc(block, static_cast<UInt64>(count) * elementSize);
    if (moved == nullptr)
    {
        CountOverflow();
    }
    return moved;
}

inline void ReleaseBlock(void* block)
{
    std::free(block);
}

// Blocks of a growing array up to this size are asked for in powers of two.
inline constexpr UInt64 kRoundedGrowthLimit = 64u << 10;

// What a growing array asks the allocator for: small blocks take the next power of two (at least 16 bytes), so
// that most growth steps of the capacity find their room in the block already there (GrowBlock); larger ones
// exactly what they need.
inline UInt64 GrowthRequest(UInt64 bytes)
{
    if (bytes > kRoundedGrowthLimit)
    {
        return bytes;
    }
    return bytes <= 16 ? 16 : UInt64(1) << (64 - __builtin_clzll(bytes - 1));
}

// Whether the block (null: none) has room for that many bytes, as the allocator gave it.
inline Bool BlockHolds(void* block, UInt64 bytes)
{
    return block != nullptr && malloc_usable_size(block) >= bytes;
}

// The block of a growing array with room for count elements: the same block when it has that room already,
// otherwise a larger one that the first usedBytes of the old block moved into (array.cpp).
void* GrowBlock(void* block, UInt64 usedBytes, SInt32 count, UInt64 elementSize);

// The capacity after one growth step: half again, at least one more, never beyond the SInt32 range.
inline SInt32 GrownCapacity(SInt32 capacity)
{
    const SInt64 grown = static_cast<SInt64>(capacity) + (static_cast<UInt32>(capacity) >> 1);
    const SInt64 next = grown > capacity + 1LL ? grown : capacity + 1LL;
    if (next > 0x7FFFFFFF)
    {
        if (capacity == 0x7FFFFFFF)
        {
            CountOverflow();
        }
        return 0x7FFFFFFF;
    }
    return static_cast<SInt32>(next);
}
} // namespace ArrayPrivate

template <typename T> class Array
{
public:
    using BitwiseRelocatable = void;

    Array() = default;

    Array(const Array& other) : mCount(other.mCount), mCapacity(other.mCount)
    {
        if (other.mItems == nullptr)
        {
            mCount = 0;
            mCapacity = 0;
            return;
        }
        mItems = Allocate(mCount);
        for (SInt32 i = 0; i < mCount; ++i)
        {
            new (mItems + i) T(other.mItems[i]);
        }
    }

    Array(Array&& other) noexcept : mItems(other.mItems), mCount(other.mCount), mCapacity(other.mCapacity)
    {
        other.mItems = nullptr;
        other.mCount = 0;
        other.mCapacity = 0;
    }

    Array& operator=(const Array& other)
    {
        if (this != &other)
        {
            Array copy(other);
            Swap(copy);
        }
        return *this;
    }

    // `other` may be one of this array's own elements: it is taken over before the old elements are destroyed.
    Array& operator=(Array&& other) noexcept
    {
        if (this != &other)
        {
            Array taken(std::move(other));
            Swap(taken);
        }
        return *this;
    }

    ~Array()
    {
        DestroyRange(0, mCount);
        ArrayPrivate::ReleaseBlock(mItems);
    }

    void Swap(Array& other) noexcept
    {
        std::swap(mItems, other.mItems);
        std::swap(mCount, other.mCount);
        std::swap(mCapacity, other.mCapacity);
    }

    SInt32 GetCount() const { return mCount; }
    SInt32 GetCapacity() const { return mCapacity; }
    T* GetItems() { return mItems; }
    const T* GetItems() const { return mItems; }

    T& operator[](SInt32 index)
    {
        assert(index >= 0 && index < mCount);
        return mItems[index];
    }
    const T& operator[](SInt32 index) const
    {
        assert(index >= 0 && index < mCount);
        return mItems[index];
    }
    T& Get(SInt32 index) { return (*this)[index]; }
    const T& Get(SInt32 index) const { return (*this)[index]; }

    T* begin() { return mItems; }
    T* end() { return mItems + mCount; }
    const T* begin() const { return mItems; }
    const T* end() const { return mItems + mCount; }

    // The item may be an element of this array: on growth it is copied into the new block before the old block
    // is released.
    T& Add(const T& item) { return Emplace(item); }
    T& Add(T&& item) { return Emplace(std::move(item)); }

    void Grow() { GrowTo(ArrayPrivate::GrownCapacity(mCapacity)); }

    // Reallocates to exactly n elements. A capacity below the count would lose elements, so it is refused, as is a
    // negative one.
    Bool SetCapacity(SInt32 n)
    {
        if (n < 0 || n < mCount)
        {
            return false;
        }
        ChangeBlock(n);
        return true;
    }

    void Reserve(SInt32 n)
    {
        if (n > mCapacity)
        {
            SetCapacity(n);
        }
    }

    // New elements of class types are value-initialised (an empty String); plain elements keep whatever the block
    // holds and must be written before they are read.
    Bool SetCount(SInt32 n)
    {
        if (n < 0)
        {
            return false;
        }
        if (n < mCount)
        {
            DestroyRange(n, mCount);
            mCount = n;
            return true;
        }
        if (n > mCount)
        {
            if (mCapacity < n)
            {
                SetCapacity(n);
            }
            ConstructRange(mCount, n);
            mCount = n;
        }
        return true;
    }

    Bool SetCountGrowing(SInt32 n)
    {
        if (n < 0)
        {
            return false;
        }
        if (n > mCapacity)
        {
            const SInt64 shortfall = static_cast<SInt64>(n) - mCount;
            const SInt64 extra = mCapacity >= shortfall ? mCapacity : shortfall;
            const SInt64 capacity = mCapacity + extra;
            GrowTo(capacity > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<SInt32>(capacity));
        }
        return SetCount(n);
    }

    Bool Enlarge(SInt32 k)
    {
        if (k < 0 || static_cast<SInt64>(mCount) + k > 0x7FFFFFFF)
        {
            return false;
        }
        if (mCount + k <= mCapacity)
        {
            ConstructRange(mCount, mCount + k);
            mCount += k;
            return true;
        }
        return SetCountGrowing(mCount + k);
    }

    Bool Truncate(SInt32 n)
    {
        if (n < 0 || n > mCount)
        {
            return false;
        }
        DestroyRange(n, mCount);
        mCount = n;
        return true;
    }

    Bool Clear() { return Truncate(0); }

    void Empty()
    {
        DestroyRange(0, mCount);
        ArrayPrivate::ReleaseBlock(mItems);
        mItems = nullptr;
        mCount = 0;
        mCapacity = 0;
    }

    Bool RemoveItems(SInt32 index, SInt32 n)
    {
        if (index < 0 || n < 0 || index > mCount - n)
        {
            return false;
        }
        if (n == 0)
        {
            return true;
        }
        DestroyRange(index, index + n);
        const SInt32 tail = mCount - index - n;
        if constexpr (IsBitwiseRelocatable<T>::value)
        {
            if (tail > 0)
            {
                std::memmove(static_cast<void*>(mItems + index), static_cast<const void*>(mItems + index + n),
                             static_cast<UInt64>(tail) * sizeof(T));
            }
        }
        else
        {
            for (SInt32 i = 0; i < tail; ++i)
            {
                new (mItems + index + i) T(std::move(mItems[index + n + i]));
                mItems[index + n + i].~T();
            }
        }
        mCount -= n;
        return true;
    }

private:
    static T* Allocate(SInt32 n) { return static_cast<T*>(ArrayPrivate::AllocateBlock(n, sizeof(T))); }

    static void Relocate(T* to, T* from, SInt32 n)
    {
        if (n <= 0)
        {
            return;
        }
        if constexpr (IsBitwiseRelocatable<T>::value)
        {
            std::memcpy(static_cast<void*>(to), static_cast<const void*>(from), static_cast<UInt64>(n) * sizeof(T));
        }
        else
        {
            for (SInt32 i = 0; i < n; ++i)
            {
                new (to + i) T(std::move(from[i]));
                from[i].~T();
            }
        }
    }

    void DestroyRange(SInt32 from, SInt32 to)
    {
        if constexpr (!std::is_trivially_destructible_v<T>)
        {
            for (SInt32 i = from; i < to; ++i)
            {
                mItems[i].~T();
            }
        }
    }

    void ConstructRange(SInt32 from, SInt32 to)
    {
        if constexpr (!std::is_trivially_default_constructible_v<T>)
        {
            for (SInt32 i = from; i < to; ++i)
            {
                new (mItems + i) T();
            }
        }
    }

    template <typename U> T& Emplace(U&& item)
    {
        const SInt32 index = mCount;
        if (index < mCapacity)
        {
            // Everything is read before the element is written, since a 4-byte element may alias the counts.
            T* slot = mItems + index;
            mCount = index + 1;
            new (slot) T(std::forward<U>(item));
            return *slot;
        }
        if (mCount == 0x7FFFFFFF)
        {
            ArrayPrivate::CountOverflow();
        }
        const SInt32 capacity = ArrayPrivate::GrownCapacity(mCapacity);
        if constexpr (std::is_trivially_copyable_v<T>)
        {
            // Read before the block moves, since the item may be one of the elements. The move itself is out of
            // line and does not see the array, so the array's fields can stay in registers around it.
            const T value(item);
            mItems = GrowToBlock(mItems, mCount, capacity);
            mCapacity = capacity;
            new (mItems + mCount) T(value);
            return mItems[mCount++];
        }
        else if constexpr (IsBitwiseRelocatable<T>::value)
        {
            const T* address = &item;
            if (address >= mItems && address < mItems + mCount)
            {
                // The item lives in the block that is about to move.
                T copy(std::forward<U>(item));
                GrowTo(capacity);
                new (mItems + mCount) T(std::move(copy));
                return mItems[mCount++];
            }
            GrowTo(capacity);
            new (mItems + mCount) T(std::forward<U>(item));
            return mItems[mCount++];
        }
        else
        {
            if (ArrayPrivate::BlockHolds(mItems, static_cast<UInt64>(capacity) * sizeof(T)))
            {
                mCapacity = capacity;
                new (mItems + mCount) T(std::forward<U>(item));
                return mItems[mCount++];
            }
            T* block = static_cast<T*>(ArrayPrivate::GrowBlock(nullptr, 0, capacity, sizeof(T)));
            new (block + mCount) T(std::forward<U>(item));
            Relocate(block, mItems, mCount);
            ArrayPrivate::ReleaseBlock(mItems);
            mItems = block;
            mCapacity = capacity;
            return mItems[mCount++];
        }
    }

    // The block of n elements that the elements of `items` moved into; the old block is released.
    static T* MoveToBlock(T* items, SInt32 n)
    {
        return static_cast<T*>(ArrayPrivate::ReallocateBlock(static_cast<void*>(items), n, sizeof(T)));
    }

    // The block of a growing array with room for n elements, the first `used` moved in (see ArrayPrivate::GrowBlock).
    static T* GrowToBlock(T* items, SInt32 used, SInt32 n)
    {
        return static_cast<T*>(
            ArrayPrivate::GrowBlock(static_cast<void*>(items), static_cast<UInt64>(used) * sizeof(T), n, sizeof(T)));
    }

    // Growth to a capacity of n: the block stays where it has the room, else the elements move to a larger one.
    void GrowTo(SInt32 n)
    {
        if constexpr (IsBitwiseRelocatable<T>::value)
        {
            mItems = GrowToBlock(mItems, mCount, n);
        }
        else if (!ArrayPrivate::BlockHolds(mItems, static_cast<UInt64>(n) * sizeof(T)))
        {
            T* block = static_cast<T*>(ArrayPrivate::GrowBlock(nullptr, 0, n, sizeof(T)));
            Relocate(block, mItems, mCount);
            ArrayPrivate::ReleaseBlock(mItems);
            mItems = block;
        }
        mCapacity = n;
    }

    // Moves the elements in use into a block of n elements and releases the old block.
    void ChangeBlock(SInt32 n)
    {
        if constexpr (IsBitwiseRelocatable<T>::value)
        {
            mItems = MoveToBlock(mItems, n);
        }
        else
        {
            T* block = Allocate(n);
            Relocate(block, mItems, mCount);
            ArrayPrivate::ReleaseBlock(mItems);
            mItems = block;
        }
        mCapacity = n;
    }

    T* mItems = nullptr;
    SInt32 mCount = 0;
    SInt32 mCapacity = 0;
};
} // namespace Vesk
