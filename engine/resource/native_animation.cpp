#include "engine/resource/native_animation.h"

#include "engine/resource/animation_layout.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/native_header.h"
#include "engine/resource/probe_output.h"
#include "engine/resource/result_codes.h"

#include <cstdarg>
#include <cstdint>
#include <cstring>

namespace Vesk::Resource
{
namespace
{
using Util::IffTag;

constexpr UInt32 kBlendFactorTag = IffTag("BLDF");

constexpr Char TagChar(UInt32 tag, UInt32 position)
{
    return static_cast<Char>((tag >> (24 - 8 * position)) & 0xFF);
}

Bool IsAligned(const void* pointer)
{
    return reinterpret_cast<std::uintptr_t>(pointer) % 4 == 0;
}

// The records at offset when count records of size bytes lie wholly and aligned inside the chunk; null for a
// count of 0 when the offset is not below the chunk size. fits is false for records that do not lie inside.
const UInt8* RecordsAt(const Util::IffChunk& chunk, UInt32 offset, UInt32 count, UInt32 size, Bool& fits)
{
    const UInt8* records = offset < chunk.GetSize() ? chunk.GetData() + offset : nullptr;
    fits = count == 0 ||
           (records != nullptr && chunk.Contains(offset, static_cast<UInt64>(count) * size) && IsAligned(records));
    return records;
}

void Fail(Result& result, Bool& error, const Char* format, ...) VESK_PRINTF_FORMAT(3, 4);
void Fail(Result& result, Bool& error, const Char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    result.VAdd(ResultCodes::kParsingError, format, arguments);
    va_end(arguments);
    error = true;
}

SInt32 FindTrack(UInt32 tag)
{
    for (UInt32 track = 0; track < kAnimationTrackCount; ++track)
    {
        if (GetAnimationTrackInfo(static_cast<AnimationTrack>(track)).tag == tag)
        {
            return static_cast<SInt32>(track);
        }
    }
    return -1;
}

Float ReadFloat(const Util::IffChunk& chunk, UInt32 offset)
{
    const UInt32 bits = chunk.GetUInt32(offset);
    Float value = 0.0f;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}
} // namespace

VESK_RESOURCE_READ_KIND_RECORD(NativeAnimation, Animation, GetObjectInfo)

IObject* NativeAnimation::Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type,
                                 const IAttributes*, const String& id, const String& fileName,
                                 IEnums::FileCategory category, const ConstData& data, Bool& dataReleasable,
                                 Result& result)
{
    Util::IffStream stream(data, IffTag("ANIM"));
    Util::IffChunk head;
    if (!OpenNativeFile(Animation::IsTypeCompatible(type), stream, "1.00", head, dataReleasable, result))
    {
        return nullptr;
    }
    NativeAnimation* animation = new NativeAnimation(factory, id, data, IEnums::FileType::VESK, category, fileName);
    ReadState state{nullptr, nullptr, result, false};
    if (head.GetSize() < AnimationLayout::HeadChunk::kSize)
    {
        Fail(result, state.error, "Header chunk is too small.");
    }
    const Float startTime = ReadFloat(head, AnimationLayout::HeadChunk::kStartTime);
    const Float endTime = ReadFloat(head, AnimationLayout::HeadChunk::kEndTime);
    for (stream.NextChunk(); !stream.IsAtEnd() && !state.error;)
    {
        if (stream.GetChunk(0) == nullptr)
        {
            Fail(result, state.error, "Chunk %c%c%c%c exceeds the file.", TagChar(stream.GetChunkTag(), 0),
                 TagChar(stream.GetChunkTag(), 1), TagChar(stream.GetChunkTag(), 2), TagChar(stream.GetChunkTag(), 3));
            break;
        }
        state.currentClip = state.rootClip;
        if (!animation->ReadClipChunk(stream, state) && !animation->ReadKeyChunk(stream, state) &&
            !animation->ReadCubicBezierChunk(stream, state) && !animation->ReadRotationOrderChunk(stream, state))
        {
            stream.NextChunk();
        }
    }
    stream.Close();
    if (state.error)
    {
        // The root clip is not in the clip array yet.
        delete state.rootClip;
        delete animation;
        return nullptr;
    }
    if (state.rootClip != nullptr)
    {
        state.rootClip->startTime = startTime;
        state.rootClip->endTime = endTime;
        animation->mClips.Add(state.rootClip);
    }
    for (const AnimationClip* clip : animation->mClips)
    {
        const UInt32 tracks = clip == nullptr ? 0 : static_cast<UInt32>(clip->blendFactorKeys.GetCount());
        animation->mNumberOfBlendFactorTracks =
            tracks > animation->mNumberOfBlendFactorTracks ? tracks : animation->mNumberOfBlendFactorTracks;
    }
    dataReleasable = false;
    return animation;
}

VESK_RESOURCE_NATIVE_PROBE(NativeAnimation, Animation, "ANIM", "1.00", ANIMATION)

Bool NativeAnimation::CreateBinary(Data& out) const
{
    return CopyFileBytes(out);
}

void NativeAnimation::AddClip(UInt32 index, AnimationClip* clip)
{
    mClips[static_cast<SInt32>(index)] = clip;
    if (clip->name.GetLength() > 0)
    {
        mClipIndices.Add(clip->name, static_cast<SInt32>(index));
    }
}

Bool NativeAnimation::ReadClipChunk(Util::IffStream& stream, ReadState& state)
{
    const Util::IffChunk chunk = stream.GetChunkView(IffTag("CLIP"));
    if (!chunk.IsValid())
    {
        return false;
    }
    stream.NextChunk();
    if (state.rootClip != nullptr)
    {
        Fail(state.result, state.error, "Animation cannot contain both individual clips and root keys.");
        return true;
    }
    using Clip = AnimationLayout::ClipChunk;
    if (chunk.GetSize() < Clip::kHeaderSize)
    {
        Fail(state.result, state.error, "Chunk CLIP is too small.");
        return true;
    }
    const UInt32 index = chunk.GetUInt32(Clip::kIndex);
    if (index >= AnimationLayout::kMaxIndex)
    {
        Fail(state.result, state.error, "Clip index %u is too large.", index);
        return true;
    }
    if (index >= GetNumberOfClips())
    {
        while (GetNumberOfClips() <= index)
        {
            mClips.Add(nullptr);
        }
    }
    else if (mClips[static_cast<SInt32>(index)] != nullptr)
    {
        Fail(state.result, state.error, "Duplicate clip index %d.", static_cast<SInt32>(index));
        return true;
    }
    AnimationClip* clip = new AnimationClip();
    const UInt32 nameOffset = chunk.GetUInt32(Clip::kNameOffset);
    if (nameOffset < chunk.GetSize())
    {
        const void* end = std::memchr(chunk.GetData() + nameOffset, 0, chunk.GetSize() - nameOffset);
        if (end == nullptr)
        {
            delete clip;
            Fail(state.result, state.error, "Name of clip index %d is not terminated.", static_cast<SInt32>(index));
            return true;
        }
        clip->name = String(reinterpret_cast<const Char*>(chunk.GetData() + nameOffset));
    }
    clip->startTime = ReadFloat(chunk, Clip::kStartTime);
    clip->endTime = ReadFloat(chunk, Clip::kEndTime);
    const UInt32 keyListOffset = chunk.GetUInt32(Clip::kKeyListOffset);
    const UInt32 keyListSize = chunk.GetUInt32(Clip::kKeyListSize);
    if (keyListSize != 0)
    {
        ConstData keyList;
        if (keyListOffset >= chunk.GetSize())
        {
            Fail(state.result, state.error, "Failed to open sub-stream for clip index %d.", static_cast<SInt32>(index));
        }
        else if (!chunk.GetBytes(keyListOffset, keyListSize, keyList))
        {
            Fail(state.result, state.error, "Key list of clip index %d exceeds its chunk.", static_cast<SInt32>(index));
        }
        if (state.error || !ReadKeyList(keyList, clip, state))
        {
            delete clip;
            return true;
        }
    }
    AddClip(index, clip);
    return true;
}

Bool NativeAnimation::ReadKeyList(const ConstData& keyList, AnimationClip* clip, ReadState& state)
{
    Util::IffStream list(keyList);
    list.Open();
    while (!list.IsAtEnd() && !state.error)
    {
        if (list.GetChunk(0) == nullptr)
        {
            Fail(state.result, state.error, "Chunk %c%c%c%c exceeds its key list.", TagChar(list.GetChunkTag(), 0),
                 TagChar(list.GetChunkTag(), 1), TagChar(list.GetChunkTag(), 2), TagChar(list.GetChunkTag(), 3));
            break;
        }
        state.currentClip = clip;
        if (!ReadKeyChunk(list, state))
        {
            list.NextChunk();
        }
    }
    list.Close();
    state.currentClip = state.rootClip;
    return !state.error;
}

Bool NativeAnimation::ReadKeyChunk(Util::IffStream& stream, ReadState& state)
{
    const UInt32 tag = stream.GetChunkTag();
    const SInt32 track = FindTrack(tag);
    if (track < 0 && tag != kBlendFactorTag)
    {
        return false;
    }
    const Util::IffChunk chunk = stream.GetChunkView(tag);
    if (!chunk.IsValid())
    {
        return false;
    }
    stream.NextChunk();
    const Char c0 = TagChar(tag, 0), c1 = TagChar(tag, 1), c2 = TagChar(tag, 2), c3 = TagChar(tag, 3);
    if (state.currentClip == nullptr)
    {
        state.rootClip = state.currentClip = new AnimationClip();
    }
    else if (state.rootClip != nullptr && state.currentClip != state.rootClip)
    {
        Fail(state.result, state.error, "Animation cannot contain both individual clips and root keys.");
        return true;
    }
    AnimationClip* clip = state.currentClip;
    const UInt32 headerSize = tag == kBlendFactorTag ? AnimationLayout::BlendFactorChunk::kHeaderSize
                                                     : AnimationLayout::KeyChunk::kHeaderSize;
    if (chunk.GetSize() < headerSize)
    {
        Fail(state.result, state.error, "Chunk %c%c%c%c is too small.", c0, c1, c2, c3);
        return true;
    }
    if (tag != kBlendFactorTag)
    {
        const AnimationTrackInfo& info = GetAnimationTrackInfo(static_cast<AnimationTrack>(track));
        if (clip->keys[track] != nullptr)
        {
            Fail(state.result, state.error, "Animation cannot contain more than one %c%c%c%c chunk", c0, c1, c2, c3);
            return true;
        }
        const UInt32 count = chunk.GetUInt32(AnimationLayout::KeyChunk::kCount);
        Bool fits = false;
        const UInt8* keys =
            RecordsAt(chunk, chunk.GetUInt32(AnimationLayout::KeyChunk::kKeysOffset), count, info.keySize, fits);
        if (!fits)
        {
            Fail(state.result, state.error, "Keys of chunk %c%c%c%c do not lie inside it.", c0, c1, c2, c3);
            return true;
        }
        clip->keys[track] = keys;
        clip->keyCounts[track] = count;
        mKeyMask |= count != 0 ? info.maskBit : 0;
        return true;
    }
    using Blend = AnimationLayout::BlendFactorChunk;
    const UInt32 blendIndex = chunk.GetUInt32(Blend::kBlendIndex);
    if (blendIndex >= AnimationLayout::kMaxIndex)
    {
        Fail(state.result, state.error, "Blend index %u is too large.", blendIndex);
        return true;
    }
    const SInt32 slot = static_cast<SInt32>(blendIndex);
    if (slot < clip->blendFactorKeys.GetCount() && clip->blendFactorKeys[slot] != nullptr)
    {
        Fail(state.result, state.error, "Animation cannot contain more than one %c%c%c%c chunk for index %d", c0, c1,
             c2, c3, slot);
        return true;
    }
    const UInt32 count = chunk.GetUInt32(Blend::kCount);
    Bool fits = false;
    const UInt8* keys = RecordsAt(chunk, chunk.GetUInt32(Blend::kKeysOffset), count, kBlendFactorKeySize, fits);
    if (!fits)
    {
        Fail(state.result, state.error, "Keys of chunk %c%c%c%c for index %d do not lie inside it.", c0, c1, c2, c3,
             slot);
        return true;
    }
    while (clip->blendFactorKeys.GetCount() <= slot)
    {
        clip->blendFactorKeys.Add(nullptr);
        clip->blendFactorKeyCounts.Add(0);
    }
    clip->blendFactorKeys[slot] = reinterpret_cast<const FloatKey*>(keys);
    clip->blendFactorKeyCounts[slot] = count;
    mKeyMask |= count != 0 ? static_cast<UInt32>(IEnums::AnimationKey::BLEND_FACTOR) : 0;
    return true;
}

Bool NativeAnimation::ReadCubicBezierChunk(Util::IffStream& stream, ReadState& state)
{
    const Util::IffChunk chunk = stream.GetChunkView(IffTag("CBZP"));
    if (!chunk.IsValid())
    {
        return false;
    }
    stream.NextChunk();
    if (mCubicBezierParameters != nullptr)
    {
        Fail(state.result, state.error, "Animation cannot contain more than one cubic bezier parameter sets chunk.");
        return true;
    }
    using Sets = AnimationLayout::CubicBezierChunk;
    if (chunk.GetSize() < Sets::kHeaderSize)
    {
        Fail(state.result, state.error, "Chunk CBZP is too small.");
        return true;
    }
    const UInt32 count = chunk.GetUInt32(Sets::kCount);
    if (count == 0)
    {
        return true;
    }
    Bool fits = false;
    const UInt8* sets =
        RecordsAt(chunk, chunk.GetUInt32(Sets::kSetsOffset), count, sizeof(CubicBezierParameters), fits);
    if (!fits)
    {
        Fail(state.result, state.error, "Cubic bezier parameter sets do not lie inside their chunk.");
        return true;
    }
    mNumberOfCubicBezierParameters = count;
    mCubicBezierParameters = reinterpret_cast<const CubicBezierParameters*>(sets);
    return true;
}

Bool NativeAnimation::ReadRotationOrderChunk(Util::IffStream& stream, ReadState& state)
{
    const Util::IffChunk chunk = stream.GetChunkView(IffTag("ERTO"));
    if (!chunk.IsValid())
    {
        return false;
    }
    stream.NextChunk();
    if (!chunk.ReadUInt32(AnimationLayout::RotationOrderChunk::kOrder, mRotationOrder))
    {
        Fail(state.result, state.error, "Chunk ERTO is too small.");
    }
    return true;
}
} // namespace Vesk::Resource
