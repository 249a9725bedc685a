// The animation time evaluators: each applies the keys of one animation resource to one interface of the owner
// node, either at one (clip, time) pair or as the weighted sum over a blend set. Per channel, a cache of the last
// key index per blend position keeps the key search constant-time while time runs forward. The animation time
// controller makes them with the static Create operations, which answer null when the evaluator does not apply
// (keys not asked for, keys the animation does not hold, or a node without the interface).
#pragma once

#include "engine/base/array.h"
#include "engine/base/enums.h"
#include "engine/logic/i_time_controller.h"

namespace Vesk::Resource
{
class IAnimation;
}

namespace Vesk::Graph
{
class IAudible;
class IBlendable;
class IColored;
class IIndexed;
class INode;
class IScalable;
class ITransformable;
class ITraversable;

// The key indices of one channel, one per blend position.
using KeyIndexCache = Array<UInt32>;

class AnimationTimeEvaluator : public ITimeEvaluator
{
public:
    AnimationTimeEvaluator(UInt32 keys, const Resource::IAnimation* animation) : mKeys(keys), mAnimation(animation) {}
    UInt32 GetKeys() const { return mKeys; }

protected:
    UInt32 mKeys;
    const Resource::IAnimation* mAnimation;
};

class ColoredAnimationTimeEvaluator : public AnimationTimeEvaluator
{
public:
    static ColoredAnimationTimeEvaluator* Create(INode* node, UInt32 keys, const Resource::IAnimation* animation);
    Bool EvaluateBlended(const UInt32* clips, const Double* times, const Float* weights, UInt32 count) override;
    Bool Evaluate(UInt32 clip, Double time) override;

private:
    ColoredAnimationTimeEvaluator(IColored* node, UInt32 keys, const Resource::IAnimation* animation)
        : AnimationTimeEvaluator(keys, animation), mNode(node)
    {
    }
    IColored* mNode;
    KeyIndexCache mCaches[4];
};

class IndexedAnimationTimeEvaluator : public AnimationTimeEvaluator
{
public:
    static IndexedAnimationTimeEvaluator* Create(INode* node, UInt32 keys, const Resource::IAnimation* animation);
    Bool EvaluateBlended(const UInt32* clips, const Double* times, const Float* weights, UInt32 count) override;
    Bool Evaluate(UInt32 clip, Double time) override;

private:
    IndexedAnimationTimeEvaluator(IIndexed* node, UInt32 keys, const Resource::IAnimation* animation)
        : AnimationTimeEvaluator(keys, animation), mNode(node)
    {
    }
    IIndexed* mNode;
    KeyIndexCache mCache;
};

class AudibleAnimationTimeEvaluator : public AnimationTimeEvaluator
{
public:
    static AudibleAnimationTimeEvaluator* Create(INode* node, UInt32 keys, const Resource::IAnimation* animation);
    Bool EvaluateBlended(const UInt32* clips, const Double* times, const Float* weights, UInt32 count) override;
    Bool Evaluate(UInt32 clip, Double time) override;

private:
    AudibleAnimationTimeEvaluator(IAudible* node, UInt32 keys, const Resource::IAnimation* animation)
        : AnimationTimeEvaluator(keys, animation), mNode(node)
    {
    }
    IAudible* mNode;
    KeyIndexCache mCache;
};

class ScalableAnimationTimeEvaluator : public AnimationTimeEvaluator
{
public:
    static ScalableAnimationTimeEvaluator* Create(INode* node, UInt32 keys, const Resource::IAnimation* animation);
    Bool EvaluateBlended(const UInt32* clips, const Double* times, const Float* weights, UInt32 count) override;
    Bool Evaluate(UInt32 clip, Double time) override;

private:
    ScalableAnimationTimeEvaluator(IScalable* node, UInt32 keys, const Resource::IAnimation* animation)
        : AnimationTimeEvaluator(keys, animation), mNode(node)
    {
    }
    IScalable* mNode;
    // The whole vector, then x, y and z.
    KeyIndexCache mCaches[4];
};

class TransformableAnimationTimeEvaluator : public AnimationTimeEvaluator
{
public:
    // Reference UNDEFINED is kept as SUM; reference NONE makes the direction ARBITRARY.
    static TransformableAnimationTimeEvaluator* Create(INode* node, UInt32 keys, const Resource::IAnimation* animation,
                                                       IEnums::BlendReference reference,
                                                       IEnums::BlendDirection direction);
    // SUM and SHORTEST.
    static TransformableAnimationTimeEvaluator* Create(INode* node, UInt32 keys, const Resource::IAnimation* animation);
    Bool EvaluateBlended(const UInt32* clips, const Double* times, const Float* weights, UInt32 count) override;
    Bool Evaluate(UInt32 clip, Double time) override;

    IEnums::BlendReference GetBlendReference() const { return mReference; }
    IEnums::BlendDirection GetBlendDirection() const { return mDirection; }

    // The channels, each with its key-index cache.
    enum Channel : UInt32
    {
        kDepthOrder,
        kPosition,
        kPositionX,
        kPositionY,
        kPositionZ,
        kEuler,
        kRotationX,
        kRotationY,
        kRotationZ,
        kAxisAngle,
        kQuaternion,
        kChannelCount
    };

private:
    TransformableAnimationTimeEvaluator(ITransformable* node, UInt32 keys, const Resource::IAnimation* animation,
                                        IEnums::BlendReference reference, IEnums::BlendDirection direction)
        : AnimationTimeEvaluator(keys, animation), mNode(node), mReference(reference), mDirection(direction)
    {
    }
    ITransformable* mNode;
    IEnums::BlendReference mReference;
    IEnums::BlendDirection mDirection;
    KeyIndexCache mCaches[kChannelCount];
};

class TraversableAnimationTimeEvaluator : public AnimationTimeEvaluator
{
public:
    static TraversableAnimationTimeEvaluator* Create(INode* node, UInt32 keys, const Resource::IAnimation* animation);
    // Visibility and activity are not blended: nothing is applied.
    Bool EvaluateBlended(const UInt32* clips, const Double* times, const Float* weights, UInt32 count) override;
    Bool Evaluate(UInt32 clip, Double time) override;

private:
    TraversableAnimationTimeEvaluator(ITraversable* node, UInt32 keys, const Resource::IAnimation* animation)
        : AnimationTimeEvaluator(keys, animation), mNode(node)
    {
    }
    ITraversable* mNode;
    KeyIndexCache mVisibleCache;
    KeyIndexCache mActiveCache;
};

class BlendableAnimationTimeEvaluator : public AnimationTimeEvaluator
{
public:
    static BlendableAnimationTimeEvaluator* Create(INode* node, UInt32 keys, const Resource::IAnimation* animation);
    Bool EvaluateBlended(const UInt32* clips, const Double* times, const Float* weights, UInt32 count) override;
    Bool Evaluate(UInt32 clip, Double time) override;

private:
    BlendableAnimationTimeEvaluator(IBlendable* node, UInt32 keys, const Resource::IAnimation* animation);
    KeyIndexCache& CacheOf(UInt32 channel);

    IBlendable* mNode;
    // One cache per blend-factor channel.
    Array<KeyIndexCache> mCaches;
};
} // namespace Vesk::Graph
