// The key search of the animation time evaluators and the description of each key track they read: where its key
// count and key array of a clip come from and which interpolation of the animation turns two keys into a value.
// Used only by the evaluators' sources.
#pragma once

#include "engine/base/enums.h"
#include "engine/logic/animation_time_evaluators.h"
#include "engine/resource/i_animation.h"

namespace Vesk::Graph::AnimationKeySearch
{
using Resource::IAnimation;
using Key = IEnums::AnimationKey;

constexpr UInt32 Bit(Key key)
{
    return static_cast<UInt32>(key);
}

// Finds the two keys around time for blend position p, starting at the cached index; false for an empty track.
// Before the first key and after the last one both keys are the same key.
template <class K>
Bool FindKeys(const K* keys, UInt32 count, Double time, KeyIndexCache& cache, UInt32 p, const K*& first,
              const K*& second)
{
    if (count == 0 || keys == nullptr)
    {
        return false;
    }
    while (static_cast<UInt32>(cache.GetCount()) <= p)
    {
        cache.Add(0);
    }
    UInt32 i = cache[static_cast<SInt32>(p)];
    if (i >= count || time < static_cast<Double>(keys[i].time))
    {
        i = 0;
    }
    while (i + 1 < count && time >= static_cast<Double>(keys[i + 1].time))
    {
        ++i;
    }
    cache[static_cast<SInt32>(p)] = i;
    first = &keys[i];
    second = (time < static_cast<Double>(keys[i].time) || i == count - 1) ? &keys[i] : &keys[i + 1];
    return true;
}

// One track kind of a clip: key record K evaluated into value V.
template <class K, class V> struct Track
{
    UInt32 (IAnimation::*count)(UInt32) const;
    const K* (IAnimation::*keys)(UInt32) const;
    Bool (IAnimation::*evaluate)(const K*, const K*, Double, V&) const;

    Bool Has(const IAnimation* animation, UInt32 clip) const
    {
        return (animation->*count)(clip) != 0 && (animation->*keys)(clip) != nullptr;
    }
    // False, leaving value, when the clip has no keys of the track.
    Bool Evaluate(const IAnimation* animation, UInt32 clip, Double time, KeyIndexCache& cache, UInt32 p, V& value) const
    {
        const K* first = nullptr;
        const K* second = nullptr;
        if (!FindKeys((animation->*keys)(clip), (animation->*count)(clip), time, cache, p, first, second))
        {
            return false;
        }
        (animation->*evaluate)(first, second, time, value);
        return true;
    }
};

using FloatTrack = Track<Resource::FloatKey, Float>;
using VectorTrack = Track<Resource::VectorKey, Math::Vector<Float>>;

// A vector with per-axis variants (position, scale, Euler angles): the whole-vector track and the three axis
// tracks, with their key bits.
template <class K, class V> struct VectorTracks
{
    Track<K, V> whole;
    FloatTrack axes[3];
    UInt32 wholeBit;
    UInt32 axisBits[3];
};

inline Float& Component(Math::Vector<Float>& v, UInt32 axis)
{
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// The vector rule of the evaluators: keys selects which of the whole vector and the axes are served; the caches
// are the whole-vector cache followed by the three axis caches; start is the whole keys' value before they are
// interpolated. True when any key track was used.
template <class K, class V, class Apply, class Copy>
Bool EvaluateVectorRule(const VectorTracks<K, V>& tracks, const IAnimation* animation, UInt32 keys, UInt32 clip,
                        Double time, KeyIndexCache* caches, UInt32 p, Math::Vector<Float>& v, const V& start,
                        Apply applyWhole, Copy copyWhole)
{
    const Bool whole = (keys & tracks.wholeBit) != 0;
    if (tracks.whole.Has(animation, clip))
    {
        V value = start;
        tracks.whole.Evaluate(animation, clip, time, caches[0], p, value);
        if (whole)
        {
            applyWhole(value, v);
        }
        else
        {
            // Only the components whose axis bit is set.
            copyWhole(value, v, keys);
        }
        return true;
    }
    Bool used = false;
    for (UInt32 axis = 0; axis < 3; ++axis)
    {
        if (!whole && (keys & tracks.axisBits[axis]) == 0)
        {
            continue;
        }
        Float component = 0.0f;
        if (tracks.axes[axis].Evaluate(animation, clip, time, caches[axis + 1], p, component))
        {
            Component(v, axis) = component;
            used = true;
        }
    }
    return used;
}
} // namespace Vesk::Graph::AnimationKeySearch
