#include "engine/logic/animation_time_evaluators.h"

#include "engine/base/math_functions.h"
#include "engine/graph/i_audible.h"
#include "engine/graph/i_blendable.h"
#include "engine/graph/i_colored.h"
#include "engine/graph/i_node.h"
#include "engine/graph/i_scale.h"
#include "engine/graph/i_switch.h"
#include "engine/graph/i_traversable.h"
#include "engine/logic/animation_key_search.h"

#include <new>

namespace Vesk::Graph
{
using namespace AnimationKeySearch;

namespace
{
using Resource::BoolKey;
using Resource::ColorKey;
using Resource::FloatKey;
using Resource::SInt32Key;
using Resource::VectorKey;

using ColorTrack = Track<ColorKey, Color>;
constexpr UInt32 kColorBits[4] = {Bit(Key::AMBIENT_COLOR), Bit(Key::DIFFUSE_COLOR), Bit(Key::SPECULAR_COLOR),
                                  Bit(Key::EMISSIVE_COLOR)};
constexpr ColorTrack kColorTracks[4] = {
    {&IAnimation::GetNumberOfAmbientColorKeys, &IAnimation::GetAmbientColorKeys, &IAnimation::EvaluateColor},
    {&IAnimation::GetNumberOfDiffuseColorKeys, &IAnimation::GetDiffuseColorKeys, &IAnimation::EvaluateColor},
    {&IAnimation::GetNumberOfSpecularColorKeys, &IAnimation::GetSpecularColorKeys, &IAnimation::EvaluateColor},
    {&IAnimation::GetNumberOfEmissiveColorKeys, &IAnimation::GetEmissiveColorKeys, &IAnimation::EvaluateColor},
};
constexpr Track<SInt32Key, SInt32> kIndexTrack = {&IAnimation::GetNumberOfIndexKeys, &IAnimation::GetIndexKeys,
                                                  &IAnimation::EvaluateSInt32};
constexpr FloatTrack kVolumeTrack = {&IAnimation::GetNumberOfVolumeKeys, &IAnimation::GetVolumeKeys,
                                     &IAnimation::EvaluateFloat};
constexpr Track<BoolKey, Bool> kVisibleTrack = {&IAnimation::GetNumberOfVisibleKeys, &IAnimation::GetVisibleKeys,
                                                &IAnimation::EvaluateBool};
constexpr Track<BoolKey, Bool> kActiveTrack = {&IAnimation::GetNumberOfActiveKeys, &IAnimation::GetActiveKeys,
                                               &IAnimation::EvaluateBool};
constexpr UInt32 kScaleBits = Bit(Key::SCALE) | Bit(Key::SCALE_X) | Bit(Key::SCALE_Y) | Bit(Key::SCALE_Z);
constexpr VectorTracks<VectorKey, Math::Vector<Float>> kScaleTracks = {
    {&IAnimation::GetNumberOfScaleKeys, &IAnimation::GetScaleKeys, &IAnimation::EvaluateScale},
    {{&IAnimation::GetNumberOfScaleXKeys, &IAnimation::GetScaleXKeys, &IAnimation::EvaluateFloat},
     {&IAnimation::GetNumberOfScaleYKeys, &IAnimation::GetScaleYKeys, &IAnimation::EvaluateFloat},
     {&IAnimation::GetNumberOfScaleZKeys, &IAnimation::GetScaleZKeys, &IAnimation::EvaluateFloat}},
    Bit(Key::SCALE),
    {Bit(Key::SCALE_X), Bit(Key::SCALE_Y), Bit(Key::SCALE_Z)}};

// The served bit and the animation holds keys of it.
Bool Serves(UInt32 keys, const IAnimation* animation, Key key)
{
    return (keys & Bit(key)) != 0 && animation->HasAnimationKeys(Bit(key));
}

Bool EvaluateScaleRule(const IAnimation* animation, UInt32 keys, UInt32 clip, Double time, KeyIndexCache* caches,
                       UInt32 p, Math::Vector<Float>& v)
{
    return EvaluateVectorRule(
        kScaleTracks, animation, keys, clip, time, caches, p, v, Math::Vector<Float>(0.0f, 0.0f, 0.0f, 1.0f),
        [](const Math::Vector<Float>& value, Math::Vector<Float>& out) { out = value; },
        [](const Math::Vector<Float>& value, Math::Vector<Float>& out, UInt32 bits)
        {
            Math::Vector<Float> whole = value;
            for (UInt32 axis = 0; axis < 3; ++axis)
            {
                if ((bits & kScaleTracks.axisBits[axis]) != 0)
                {
                    Component(out, axis) = Component(whole, axis);
                }
            }
        });
}

Color Weighted(const Color& sum, const Color& value, Float weight)
{
    return Color(sum.red + weight * value.red, sum.green + weight * value.green, sum.blue + weight * value.blue,
                 sum.alpha + weight * value.alpha);
}
} // namespace

// ---- colours

ColoredAnimationTimeEvaluator* ColoredAnimationTimeEvaluator::Create(INode* node, UInt32 keys,
                                                                     const IAnimation* animation)
{
    Bool served = false;
    for (Key key : {Key::AMBIENT_COLOR, Key::DIFFUSE_COLOR, Key::SPECULAR_COLOR, Key::EMISSIVE_COLOR})
    {
        served = served || Serves(keys, animation, key);
    }
    auto* colored = dynamic_cast<IColored*>(node);
    return served && colored != nullptr ? new (std::nothrow) ColoredAnimationTimeEvaluator(colored, keys, animation)
                                        : nullptr;
}

Bool ColoredAnimationTimeEvaluator::Evaluate(UInt32 clip, Double time)
{
    for (UInt32 index = 0; index < 4; ++index)
    {
        Color color(1.0f, 1.0f, 1.0f, 1.0f);
        if ((mKeys & kColorBits[index]) != 0 &&
            kColorTracks[index].Evaluate(mAnimation, clip, time, mCaches[index], 0, color))
        {
            mNode->SetColor(index, color);
        }
    }
    return true;
}

Bool ColoredAnimationTimeEvaluator::EvaluateBlended(const UInt32* clips, const Double* times, const Float* weights,
                                                    UInt32 count)
{
    for (UInt32 index = 0; index < 4; ++index)
    {
        if ((mKeys & kColorBits[index]) == 0)
        {
            continue;
        }
        Color sum(0.0f, 0.0f, 0.0f, 0.0f);
        for (UInt32 p = 0; p < count; ++p)
        {
            Color color(1.0f, 1.0f, 1.0f, 1.0f);
            if (kColorTracks[index].Evaluate(mAnimation, clips[p], times[p], mCaches[index], p, color))
            {
                sum = Weighted(sum, color, weights[p]);
            }
        }
        mNode->SetColor(index, sum);
    }
    return true;
}

// ---- index

IndexedAnimationTimeEvaluator* IndexedAnimationTimeEvaluator::Create(INode* node, UInt32 keys,
                                                                     const IAnimation* animation)
{
    auto* indexed = dynamic_cast<IIndexed*>(node);
    return Serves(keys, animation, Key::INDEX) && indexed != nullptr
               ? new (std::nothrow) IndexedAnimationTimeEvaluator(indexed, keys, animation)
               : nullptr;
}

Bool IndexedAnimationTimeEvaluator::Evaluate(UInt32 clip, Double time)
{
    SInt32 index = 0;
    if (kIndexTrack.Evaluate(mAnimation, clip, time, mCache, 0, index))
    {
        mNode->SetIndex(index);
    }
    return true;
}

Bool IndexedAnimationTimeEvaluator::EvaluateBlended(const UInt32* clips, const Double* times, const Float* weights,
                                                    UInt32 count)
{
    Double sum = 0.0;
    for (UInt32 p = 0; p < count; ++p)
    {
        SInt32 index = 0;
        if (kIndexTrack.Evaluate(mAnimation, clips[p], times[p], mCache, p, index))
        {
            sum += static_cast<Double>(weights[p]) * index;
        }
    }
    // Blend factors are not bounded: a sum outside the SInt32 range wraps as the animation's own integer keys do.
    mNode->SetIndex(static_cast<SInt32>(Math::TruncateToSInt64(sum)));
    return true;
}

// ---- volume

AudibleAnimationTimeEvaluator* AudibleAnimationTimeEvaluator::Create(INode* node, UInt32 keys,
                                                                     const IAnimation* animation)
{
    auto* audible = dynamic_cast<IAudible*>(node);
    return Serves(keys, animation, Key::VOLUME) && audible != nullptr
               ? new (std::nothrow) AudibleAnimationTimeEvaluator(audible, keys, animation)
               : nullptr;
}

Bool AudibleAnimationTimeEvaluator::Evaluate(UInt32 clip, Double time)
{
    Float volume = 0.0f;
    if (kVolumeTrack.Evaluate(mAnimation, clip, time, mCache, 0, volume))
    {
        mNode->SetVolume(volume);
    }
    return true;
}

Bool AudibleAnimationTimeEvaluator::EvaluateBlended(const UInt32* clips, const Double* times, const Float* weights,
                                                    UInt32 count)
{
    Float sum = 0.0f;
    for (UInt32 p = 0; p < count; ++p)
    {
        Float volume = 0.0f;
        if (kVolumeTrack.Evaluate(mAnimation, clips[p], times[p], mCache, p, volume))
        {
            sum += weights[p] * volume;
        }
    }
    mNode->SetVolume(sum);
    return true;
}

// ---- scale

ScalableAnimationTimeEvaluator* ScalableAnimationTimeEvaluator::Create(INode* node, UInt32 keys,
                                                                       const IAnimation* animation)
{
    const UInt32 asked = (keys & kScaleBits) != 0 ? kScaleBits : keys;
    const UInt32 served = animation->GetAnimationKeys() & asked & kScaleBits;
    auto* scalable = dynamic_cast<IScalable*>(node);
    return served != 0 && scalable != nullptr ? new (std::nothrow)
                                                    ScalableAnimationTimeEvaluator(scalable, served, animation)
                                              : nullptr;
}

Bool ScalableAnimationTimeEvaluator::Evaluate(UInt32 clip, Double time)
{
    Math::Vector<Float> v(1.0f, 1.0f, 1.0f, 0.0f);
    if (EvaluateScaleRule(mAnimation, mKeys, clip, time, mCaches, 0, v))
    {
        mNode->SetScaleFactor(v);
    }
    return true;
}

Bool ScalableAnimationTimeEvaluator::EvaluateBlended(const UInt32* clips, const Double* times, const Float* weights,
                                                     UInt32 count)
{
    Math::Vector<Float> sum(0.0f, 0.0f, 0.0f, 0.0f);
    for (UInt32 p = 0; p < count; ++p)
    {
        if (!kScaleTracks.whole.Has(mAnimation, clips[p]))
        {
            continue;
        }
        Math::Vector<Float> v(1.0f, 1.0f, 1.0f, 0.0f);
        if (EvaluateScaleRule(mAnimation, mKeys, clips[p], times[p], mCaches, p, v))
        {
            sum = sum + v * weights[p];
        }
    }
    mNode->SetScaleFactor(sum);
    return true;
}

// ---- visibility and activity

TraversableAnimationTimeEvaluator* TraversableAnimationTimeEvaluator::Create(INode* node, UInt32 keys,
                                                                             const IAnimation* animation)
{
    auto* traversable = dynamic_cast<ITraversable*>(node);
    const Bool served = Serves(keys, animation, Key::VISIBLE) || Serves(keys, animation, Key::ACTIVE);
    return served && traversable != nullptr ? new (std::nothrow)
                                                  TraversableAnimationTimeEvaluator(traversable, keys, animation)
                                            : nullptr;
}

Bool TraversableAnimationTimeEvaluator::Evaluate(UInt32 clip, Double time)
{
    if ((mKeys & Bit(Key::VISIBLE)) != 0)
    {
        Bool visible = mNode->IsVisible();
        if (kVisibleTrack.Evaluate(mAnimation, clip, time, mVisibleCache, 0, visible))
        {
            mNode->SetVisible(visible);
        }
    }
    if ((mKeys & Bit(Key::ACTIVE)) != 0)
    {
        Bool active = mNode->IsActive();
        if (kActiveTrack.Evaluate(mAnimation, clip, time, mActiveCache, 0, active))
        {
            mNode->SetActive(active);
        }
    }
    return true;
}

Bool TraversableAnimationTimeEvaluator::EvaluateBlended(const UInt32*, const Double*, const Float*, UInt32)
{
    return true;
}

// ---- blend factors

BlendableAnimationTimeEvaluator::BlendableAnimationTimeEvaluator(IBlendable* node, UInt32 keys,
                                                                 const IAnimation* animation)
    : AnimationTimeEvaluator(keys, animation), mNode(node)
{
}

BlendableAnimationTimeEvaluator* BlendableAnimationTimeEvaluator::Create(INode* node, UInt32 keys,
                                                                         const IAnimation* animation)
{
    auto* blendable = dynamic_cast<IBlendable*>(node);
    return Serves(keys, animation, Key::BLEND_FACTOR) && blendable != nullptr
               ? new (std::nothrow) BlendableAnimationTimeEvaluator(blendable, keys, animation)
               : nullptr;
}

KeyIndexCache& BlendableAnimationTimeEvaluator::CacheOf(UInt32 channel)
{
    while (static_cast<UInt32>(mCaches.GetCount()) <= channel)
    {
        mCaches.Add(KeyIndexCache());
    }
    return mCaches[static_cast<SInt32>(channel)];
}

Bool BlendableAnimationTimeEvaluator::Evaluate(UInt32 clip, Double time)
{
    const UInt32 channels = mAnimation->GetNumberOfBlendFactorTracks();
    for (UInt32 channel = 0; channel < channels; ++channel)
    {
        const FloatKey* first = nullptr;
        const FloatKey* second = nullptr;
        if (FindKeys(mAnimation->GetBlendFactorKeys(clip, channel),
                     mAnimation->GetNumberOfBlendFactorKeys(clip, channel), time, CacheOf(channel), 0, first, second))
        {
            Float factor = 0.0f;
            mAnimation->EvaluateFloat(first, second, time, factor);
            mNode->SetBlendFactor(channel, factor);
        }
    }
    return true;
}

Bool BlendableAnimationTimeEvaluator::EvaluateBlended(const UInt32* clips, const Double* times, const Float* weights,
                                                      UInt32 count)
{
    const UInt32 channels = mAnimation->GetNumberOfBlendFactorTracks();
    for (UInt32 channel = 0; channel < channels; ++channel)
    {
        Float sum = 0.0f;
        for (UInt32 p = 0; p < count; ++p)
        {
            const FloatKey* first = nullptr;
            const FloatKey* second = nullptr;
            if (FindKeys(mAnimation->GetBlendFactorKeys(clips[p], channel),
                         mAnimation->GetNumberOfBlendFactorKeys(clips[p], channel), times[p], CacheOf(channel), p,
                         first, second))
            {
                Float factor = 0.0f;
                mAnimation->EvaluateFloat(first, second, times[p], factor);
                sum += weights[p] * factor;
            }
        }
        mNode->SetBlendFactor(channel, sum);
    }
    return true;
}
} // namespace Vesk::Graph
