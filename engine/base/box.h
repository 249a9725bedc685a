// Axis-aligned box of the bounding volumes. An empty box (flags bit 0) holds no point at all, so extending it by
// another box copies that box; its minimum and maximum mean nothing while it is empty.
#pragma once

#include "engine/base/types.h"
#include "engine/base/vector.h"

namespace Vesk::Math
{
template <typename T> class Box
{
public:
    static constexpr UInt32 kFlagEmpty = 1;

    // An empty box.
    Box() : mMinimum(Vector<T>::kZero), mMaximum(Vector<T>::kZero), mFlags(kFlagEmpty) {}

    // The box from minimum to maximum, not empty.
    Box(const Vector<T>& minimum, const Vector<T>& maximum) : mMinimum(minimum), mMaximum(maximum), mFlags(0) {}

    // The box with the given flags, for holders that keep an empty box with chosen corners.
    Box(const Vector<T>& minimum, const Vector<T>& maximum, UInt32 flags)
        : mMinimum(minimum), mMaximum(maximum), mFlags(flags)
    {
    }

    Bool IsEmpty() const { return (mFlags & kFlagEmpty) != 0; }
    const Vector<T>& GetMinimum() const { return mMinimum; }
    const Vector<T>& GetMaximum() const { return mMaximum; }
    UInt32 GetFlags() const { return mFlags; }

    // Grows this box to hold the other one; all four components take part.
    Box& Extend(const Box& other)
    {
        if (other.IsEmpty())
        {
            return *this;
        }
        if (IsEmpty())
        {
            *this = other;
            return *this;
        }
        mMinimum.Minimize(other.mMinimum);
        mMaximum.Maximize(other.mMaximum);
        return *this;
    }

private:
    Vector<T> mMinimum;
    Vector<T> mMaximum;
    UInt32 mFlags;
};
} // namespace Vesk::Math
