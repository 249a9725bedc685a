// Vesk::Resource::AnimationWriter assembles the "ANIM" chunk file of an animation: HEAD (version "1.00" and the
// time range of all clips), then either the root keys or one CLIP chunk per clip in ascending index, then the
// cubic-bezier parameter sets and the rotation order. It keeps the rules readers rely on: each track's keys in
// ascending time order, CUBIC_BEZIER only in float keys and only with a set it holds, and at most one of the three
// rotation forms (Euler, axis-angle, quaternion) in the whole animation.
#pragma once

#include "engine/base/array.h"
#include "engine/base/data.h"
#include "engine/base/string.h"
#include "engine/resource/animation_keys.h"

#include <vector>

namespace Vesk::Resource
{
class AnimationWriter
{
public:
    // The keys of one clip (or the root keys). Each Add returns false, and changes nothing, for a key whose record
    // kind is not the track's, whose time lies before the track's last key, or whose interpolation is not allowed.
    class Clip
    {
    public:
        Bool AddKey(AnimationTrack track, const BoolKey& key);
        Bool AddKey(AnimationTrack track, const SInt32Key& key);
        Bool AddKey(AnimationTrack track, const FloatKey& key);
        Bool AddKey(AnimationTrack track, const VectorKey& key);
        Bool AddKey(AnimationTrack track, const ColorKey& key);
        Bool AddKey(AnimationTrack track, const EulerRotationKey& key);
        Bool AddKey(AnimationTrack track, const AxisAngleRotationKey& key);
        Bool AddKey(AnimationTrack track, const QuaternionRotationKey& key);
        // A blend index below 65536.
        Bool AddBlendFactorKey(UInt32 blendIndex, const FloatKey& key);
        // A key record in the track's own layout (animation_keys.h), as a reader of key arrays holds it.
        Bool AddRecord(AnimationTrack track, const void* record);

    private:
        friend class AnimationWriter;
        Clip(const AnimationWriter& writer, UInt32 index, const String& name, Float startTime, Float endTime);
        Bool Append(AnimationTrack track, AnimationKeyKind kind, const void* key);
        Bool AcceptsInterpolation(AnimationKeyKind kind, UInt32 interpolation, Float time, Float lastTime,
                                  UInt32 count) const;
        // The bare chunk list of the clip's tracks; empty without keys.
        Bool WriteKeyList(Data& out) const;
        UInt32 GetKeyCount(AnimationTrack track) const;

        // The key records of a track, grown by amortised appends: a track of n keys costs n copies, not n^2 / 2.
        using Keys = std::vector<UInt8>;

        const AnimationWriter& mWriter;
        UInt32 mIndex;
        String mName;
        Float mStartTime;
        Float mEndTime;
        Keys mTracks[kAnimationTrackCount];
        std::vector<Keys> mBlendFactors;
    };

    AnimationWriter() = default;
    // With keysAsGiven, keys keep the order they are added in whatever their times, and each clip may use its own
    // rotation form: the form of descriptions that are stored as their authors wrote them.
    explicit AnimationWriter(Bool keysAsGiven) : mKeysAsGiven(keysAsGiven) {}
    AnimationWriter(const AnimationWriter&) = delete;
    AnimationWriter& operator=(const AnimationWriter&) = delete;
    ~AnimationWriter();

    // A clip under a new index below 65536; null when the index is taken or root keys exist.
    Clip* AddClip(UInt32 index, const String& name, Float startTime, Float endTime);
    // The root keys (one unnamed clip spanning the given times); null when named clips exist. A second call gives
    // the same clip with the new times.
    Clip* GetRootKeys(Float startTime, Float endTime);
    // The index of an equal set when there is one, else of the appended set.
    UInt32 AddCubicBezierParameters(const CubicBezierParameters& parameters);
    UInt32 GetNumberOfCubicBezierParameters() const { return static_cast<UInt32>(mParameters.GetCount()); }
    void SetRotationOrder(UInt32 order) { mRotationOrder = order; }

    // False when the animation holds more than one rotation form or a chunk grows beyond its size field.
    Bool Write(Data& out) const;

private:
    Array<Clip*> mClips; // owned, in the order of adding
    Bool mRootKeys = false;
    Array<CubicBezierParameters> mParameters;
    UInt32 mRotationOrder = 0;
    Bool mKeysAsGiven = false;
};
} // namespace Vesk::Resource
