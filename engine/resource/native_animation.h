// Vesk::Resource::NativeAnimation reads the "ANIM" chunk file (version "1.00") and serves its key arrays and
// cubic-bezier parameter sets in place from the file bytes, which the resource object keeps. It owns its clip
// records. Every count, offset and index of the file is checked while the animation is built, so a damaged file
// is refused with a parse error and no accessor reads outside the bytes.
#pragma once

#include "engine/resource/animation.h"
#include "engine/resource/iff_stream.h"

namespace Vesk::Resource
{
class NativeAnimation : public Animation
{
public:
    using Animation::Animation;
    VESK_RESOURCE_READ_KIND(GetObjectInfo)
    Bool CreateBinary(Data& out) const override;

private:
    struct ReadState
    {
        AnimationClip* currentClip;
        AnimationClip* rootClip;
        Result& result;
        Bool error;
    };

    // Each returns false when the current chunk is not of its kind; otherwise it takes the chunk, steps past it
    // and returns true. Failures add a parse error to the state's result and set its error flag.
    Bool ReadClipChunk(Util::IffStream& stream, ReadState& state);
    Bool ReadKeyChunk(Util::IffStream& stream, ReadState& state);
    Bool ReadCubicBezierChunk(Util::IffStream& stream, ReadState& state);
    Bool ReadRotationOrderChunk(Util::IffStream& stream, ReadState& state);

    // Reads the key list of a clip; false after an error.
    Bool ReadKeyList(const ConstData& keyList, AnimationClip* clip, ReadState& state);
    void AddClip(UInt32 index, AnimationClip* clip);
};
} // namespace Vesk::Resource
