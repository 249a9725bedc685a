// Vesk::Logic::Animation<T>: a logic time line that carries key frames of a value type T and evaluates them at
// every change of its time: it is its own app time line, so each step of the clock gives a new current value
// (OnValueChanged, which a derived class may override). A key's interpolation (IEnums::Interpolation, the curves
// of Math::Interpolate) shapes the segment from that key to the next; CONSTANT (0) holds the key's value. Keys
// are kept in ascending time order by whoever writes them. Evaluation starts at the segment found last, so an
// animation that moves forward tick by tick costs a constant number of comparisons per tick.
//
// T needs +, - and * by a Float, and a constructor from the integer 0 kind (Math::Vector<Float> has them).
#pragma once

#include "engine/base/array.h"
#include "engine/base/interpolate.h"
#include "engine/base/non_copyable.h"
#include "engine/logic/timeline.h"

#include <algorithm>

namespace Vesk::Logic
{
template <class T> class Animation : public IAppTimeline, public Timeline, public NonCopyable
{
public:
    struct Key
    {
        Float time = 0.0f;
        T value = T(0);
        SInt32 interpolation = 0;
    };

    Animation() : mValue(0)
    {
        SetAppTimeline(SharedPointer<IAppTimeline>(static_cast<IAppTimeline*>(this), NoDeleter()));
    }
    ~Animation() override = default;

    void OnTimeUpdate(Double time) override
    {
        Evaluate(time);
        OnValueChanged(mValue);
    }
    virtual void OnValueChanged(const T&) {}
    const T& GetValue() const { return mValue; }

    // Writing at or beyond the count grows the list (new keys zero). An index the list cannot count up to (its
    // counts are signed 32-bit) is refused and nothing changes.
    Bool SetKey(UInt32 index, Float time, const T& value, SInt32 interpolation)
    {
        if (index >= static_cast<UInt32>(kMaximumCount))
        {
            return false;
        }
        const SInt32 at = static_cast<SInt32>(index);
        if (at >= mKeys.GetCount())
        {
            if (mKeys.GetCapacity() < at + 1)
            {
                const SInt64 doubled = 2 * static_cast<SInt64>(mKeys.GetCapacity());
                mKeys.SetCapacity(
                    static_cast<SInt32>(std::min<SInt64>(std::max<SInt64>(at + 1, doubled), kMaximumCount)));
            }
            if (!mKeys.SetCount(at + 1))
            {
                return false;
            }
        }
        mKeys[at] = Key{time, value, interpolation};
        return true;
    }
    const Array<Key>& GetKeys() const { return mKeys; }
    UInt32 GetNumberOfKeys() const { return static_cast<UInt32>(mKeys.GetCount()); }
    void ClearKeys() { mKeys.Clear(); }

    // From the first key's time to the last key's; false with fewer than two keys.
    Bool StartForward() { return mKeys.GetCount() >= 2 && Start(mKeys[0].time, mKeys[mKeys.GetCount() - 1].time); }
    Bool StartBackward() { return mKeys.GetCount() >= 2 && Start(mKeys[mKeys.GetCount() - 1].time, mKeys[0].time); }
    // Set the time line's times from a key's time; false for an index outside the keys.
    Bool SetStartKey(UInt32 index)
    {
        return WithKeyTime(index, [this](Float time) { SetStartTime(time); });
    }
    Bool SetEndKey(UInt32 index)
    {
        return WithKeyTime(index, [this](Float time) { SetEndTime(time); });
    }
    Bool SetLoopStartKey(UInt32 index)
    {
        return WithKeyTime(index, [this](Float time) { SetLoopStartTime(time); });
    }
    Bool SetLoopEndKey(UInt32 index)
    {
        return WithKeyTime(index, [this](Float time) { SetLoopEndTime(time); });
    }
    Bool HasPassedKey(UInt32 index) const
    {
        return index < GetNumberOfKeys() && HasPassedTime(mKeys[static_cast<SInt32>(index)].time);
    }
    // Exact comparison of the current time with the key's time.
    Bool IsAtKey(UInt32 index) const
    {
        return index < GetNumberOfKeys() &&
               GetCurrentTime() == static_cast<Double>(mKeys[static_cast<SInt32>(index)].time);
    }

    // Both faces: the value becomes zero, then the time line resets and evaluates at its reset time.
    void Reset() override
    {
        mValue = T(0);
        mKeyHint = 0;
        Timeline::Reset();
    }

private:
    static constexpr SInt32 kMaximumCount = 0x7FFFFFFF;

    template <class Apply> Bool WithKeyTime(UInt32 index, Apply&& apply)
    {
        if (index >= GetNumberOfKeys())
        {
            return false;
        }
        apply(mKeys[static_cast<SInt32>(index)].time);
        return true;
    }

    void Evaluate(Double x)
    {
        const SInt32 count = mKeys.GetCount();
        if (count == 0)
        {
            return;
        }
        if (mKeyHint >= count)
        {
            mKeyHint = 0;
        }
        SInt32 i = x < static_cast<Double>(mKeys[mKeyHint].time) ? 0 : mKeyHint;
        while (i < count - 1 && x >= static_cast<Double>(mKeys[i + 1].time))
        {
            ++i;
        }
        mKeyHint = i;
        const Key& key = mKeys[i];
        const Double a = key.time;
        const Key& next = (x < a || i == count - 1) ? key : mKeys[i + 1];
        const Double b = next.time;
        if (b - a > 0.0 && key.interpolation != 0)
        {
            const Double e = Math::Interpolate(static_cast<UInt32>(key.interpolation), (x - a) / (b - a));
            mValue = e == 1.0 ? next.value : key.value + (next.value - key.value) * static_cast<Float>(e);
            return;
        }
        mValue = key.value;
    }

    Array<Key> mKeys;
    T mValue;
    SInt32 mKeyHint = 0;
};
} // namespace Vesk::Logic
