// The storage of one configuration item: its value and the number of times a setter stored a different value.
//
// A setter that stores a different value raises the item's count and the configuration's total count; an equal
// value changes nothing. Floating-point values compare with ==, so a NaN never equals anything and always counts
// as a change. Readers poll a count with a seen-count of their own (HasChanged), once per frame or pass.
#pragma once

#include "engine/base/types.h"

#include <array>
#include <type_traits>

namespace Vesk::Util
{
// Class-type values (String, Time) travel by const reference, the rest by value.
template <class T> using ConfigArg = std::conditional_t<std::is_class_v<T>, const T&, T>;

// Copies the count into seenCount and answers true when they differ.
inline Bool CheckChangeCount(UInt32 count, UInt32& seenCount)
{
    if (count == seenCount)
    {
        return false;
    }
    seenCount = count;
    return true;
}

template <class T> class ConfigItem
{
public:
    explicit ConfigItem(const T& value) : mValue(value) {}

    // Counts wrap at 2^32 by design: readers only compare them.
    Bool Set(ConfigArg<T> value, UInt32& totalCount)
    {
        if (value == mValue)
        {
            return false;
        }
        ++mCount;
        mValue = value;
        ++totalCount;
        return true;
    }
    ConfigArg<T> Get() const { return mValue; }
    UInt32 GetCount() const { return mCount; }
    Bool HasChanged(UInt32& seenCount) const { return CheckChangeCount(mCount, seenCount); }

private:
    UInt32 mCount = 0;
    T mValue;
};

// Two to four values with one count: a change of any value stores all and counts once.
template <class T, int N> class ConfigGroup
{
public:
    using Values = std::array<T, N>;

    explicit ConfigGroup(const Values& values) : mValues(values) {}

    Bool Set(const Values& values, UInt32& totalCount)
    {
        Bool differs = false;
        for (int i = 0; i < N; ++i)
        {
            differs = differs || !(values[i] == mValues[i]);
        }
        if (!differs)
        {
            return false;
        }
        ++mCount;
        mValues = values;
        ++totalCount;
        return true;
    }
    T Get(int index) const { return mValues[index]; }
    const Values& GetAll() const { return mValues; }
    UInt32 GetCount() const { return mCount; }
    Bool HasChanged(UInt32& seenCount) const { return CheckChangeCount(mCount, seenCount); }

private:
    UInt32 mCount = 0;
    Values mValues;
};
} // namespace Vesk::Util
