#include "engine/resource/animation_writer.h"

#include "engine/base/enums.h"
#include "engine/resource/animation_layout.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_tag.h"

#include <cstring>

namespace Vesk::Resource
{
namespace
{
using Util::IffData;
using Util::IffTag;

constexpr UInt32 kCubicBezier = static_cast<UInt32>(IEnums::Interpolation::CUBIC_BEZIER);

UInt32 FloatBits(Float value)
{
    UInt32 bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// A key chunk: the count, the offset of the keys, the keys. BLDF chunks have the blend index in front.
using Keys = std::vector<UInt8>;

Bool AddKeyChunk(IffData& list, UInt32 tag, const Keys& keys, UInt32 keySize, const UInt32* blendIndex)
{
    const UInt32 count = static_cast<UInt32>(keys.size() / keySize);
    if (count == 0)
    {
        return true;
    }
    const UInt32 header =
        blendIndex == nullptr ? AnimationLayout::KeyChunk::kHeaderSize : AnimationLayout::BlendFactorChunk::kHeaderSize;
    if (keys.size() > 0xFFFFFF00ull)
    {
        return false;
    }
    UInt8* chunk = list.CreateChunk(tag, Util::kIffChunkHeaderSize + header, static_cast<UInt32>(keys.size()));
    if (chunk == nullptr)
    {
        return false;
    }
    if (blendIndex == nullptr)
    {
        IffData::WriteUInt32(chunk, AnimationLayout::KeyChunk::kCount, count);
        IffData::WriteUInt32(chunk, AnimationLayout::KeyChunk::kKeysOffset, header);
    }
    else
    {
        IffData::WriteUInt32(chunk, AnimationLayout::BlendFactorChunk::kBlendIndex, *blendIndex);
        IffData::WriteUInt32(chunk, AnimationLayout::BlendFactorChunk::kCount, count);
        IffData::WriteUInt32(chunk, AnimationLayout::BlendFactorChunk::kKeysOffset, header);
    }
    std::memcpy(IffData::GetChunkData(chunk) + header, keys.data(), keys.size());
    list.AddChunk(chunk);
    return true;
}

// The key chunks of every track, then those of every blend index.
Bool AddKeyChunks(IffData& list, const Keys* tracks, const std::vector<Keys>& blendFactors)
{
    for (UInt32 track = 0; track < kAnimationTrackCount; ++track)
    {
        const AnimationTrackInfo& info = GetAnimationTrackInfo(static_cast<AnimationTrack>(track));
        if (!AddKeyChunk(list, info.tag, tracks[track], info.keySize, nullptr))
        {
            return false;
        }
    }
    for (size_t slot = 0; slot < blendFactors.size(); ++slot)
    {
        const UInt32 blendIndex = static_cast<UInt32>(slot);
        if (!AddKeyChunk(list, IffTag("BLDF"), blendFactors[slot], kBlendFactorKeySize, &blendIndex))
        {
            return false;
        }
    }
    return true;
}

Float LastTime(const Keys& keys, UInt32 keySize)
{
    Float time = 0.0f;
    std::memcpy(&time, keys.data() + keys.size() - keySize, sizeof(time));
    return time;
}
} // namespace

AnimationWriter::Clip::Clip(const AnimationWriter& writer, UInt32 index, const String& name, Float startTime,
                            Float endTime)
    : mWriter(writer), mIndex(index), mName(name), mStartTime(startTime), mEndTime(endTime)
{
}

Bool AnimationWriter::Clip::AcceptsInterpolation(AnimationKeyKind kind, UInt32 interpolation, Float time,
                                                 Float lastTime, UInt32 count) const
{
    if (!mWriter.mKeysAsGiven && (time != time || (count > 0 && !(time >= lastTime))))
    {
        return false;
    }
    const UInt32 curve = interpolation & 0xFF;
    if (curve != kCubicBezier)
    {
        return curve < kCubicBezier && (interpolation >> 8) == 0;
    }
    return kind == AnimationKeyKind::FLOAT && (interpolation >> 8) < mWriter.GetNumberOfCubicBezierParameters();
}

Bool AnimationWriter::Clip::Append(AnimationTrack track, AnimationKeyKind kind, const void* key)
{
    const AnimationTrackInfo& info = GetAnimationTrackInfo(track);
    if (static_cast<UInt32>(track) >= kAnimationTrackCount || info.kind != kind)
    {
        return false;
    }
    Keys& keys = mTracks[static_cast<UInt32>(track)];
    const UInt32 count = static_cast<UInt32>(keys.size() / info.keySize);
    Float time = 0.0f;
    UInt32 interpolation = 0;
    std::memcpy(&time, key, sizeof(time));
    std::memcpy(&interpolation, static_cast<const UInt8*>(key) + 4, sizeof(interpolation));
    if (!AcceptsInterpolation(kind, interpolation, time, count > 0 ? LastTime(keys, info.keySize) : 0.0f, count))
    {
        return false;
    }
    const UInt8* bytes = static_cast<const UInt8*>(key);
    keys.insert(keys.end(), bytes, bytes + info.keySize);
    return true;
}

Bool AnimationWriter::Clip::AddKey(AnimationTrack track, const BoolKey& key)
{
    // Only 0 and 1 are written, with zero padding, so that equal keys give equal bytes.
    BoolKey clean = {key.time, key.interpolation, static_cast<UInt8>(key.value != 0 ? 1 : 0), {0, 0, 0}};
    return Append(track, AnimationKeyKind::BOOL, &clean);
}

Bool AnimationWriter::Clip::AddRecord(AnimationTrack track, const void* record)
{
    return static_cast<UInt32>(track) < kAnimationTrackCount &&
           Append(track, GetAnimationTrackInfo(track).kind, record);
}

Bool AnimationWriter::Clip::AddKey(AnimationTrack track, const SInt32Key& key)
{
    return Append(track, AnimationKeyKind::SINT32, &key);
}

Bool AnimationWriter::Clip::AddKey(AnimationTrack track, const FloatKey& key)
{
    return Append(track, AnimationKeyKind::FLOAT, &key);
}

Bool AnimationWriter::Clip::AddKey(AnimationTrack track, const VectorKey& key)
{
    return Append(track, AnimationKeyKind::VECTOR, &key);
}

Bool AnimationWriter::Clip::AddKey(AnimationTrack track, const ColorKey& key)
{
    return Append(track, AnimationKeyKind::COLOR, &key);
}

Bool AnimationWriter::Clip::AddKey(AnimationTrack track, const EulerRotationKey& key)
{
    return Append(track, AnimationKeyKind::EULER_ROTATION, &key);
}

Bool AnimationWriter::Clip::AddKey(AnimationTrack track, const AxisAngleRotationKey& key)
{
    return Append(track, AnimationKeyKind::AXIS_ANGLE_ROTATION, &key);
}

Bool AnimationWriter::Clip::AddKey(AnimationTrack track, const QuaternionRotationKey& key)
{
    return Append(track, AnimationKeyKind::QUATERNION_ROTATION, &key);
}

Bool AnimationWriter::Clip::AddBlendFactorKey(UInt32 blendIndex, const FloatKey& key)
{
    if (blendIndex >= AnimationLayout::kMaxIndex)
    {
        return false;
    }
    const size_t slot = blendIndex;
    const UInt32 count =
        slot < mBlendFactors.size() ? static_cast<UInt32>(mBlendFactors[slot].size() / kBlendFactorKeySize) : 0;
    const Float lastTime = count > 0 ? LastTime(mBlendFactors[slot], kBlendFactorKeySize) : 0.0f;
    if (!AcceptsInterpolation(AnimationKeyKind::FLOAT, key.interpolation, key.time, lastTime, count))
    {
        return false;
    }
    if (mBlendFactors.size() <= slot)
    {
        mBlendFactors.resize(slot + 1);
    }
    const UInt8* bytes = reinterpret_cast<const UInt8*>(&key);
    mBlendFactors[slot].insert(mBlendFactors[slot].end(), bytes, bytes + sizeof(key));
    return true;
}

UInt32 AnimationWriter::Clip::GetKeyCount(AnimationTrack track) const
{
    const UInt32 index = static_cast<UInt32>(track);
    return static_cast<UInt32>(mTracks[index].size() / GetAnimationTrackInfo(track).keySize);
}

Bool AnimationWriter::Clip::WriteKeyList(Data& out) const
{
    IffData list;
    if (!AddKeyChunks(list, mTracks, mBlendFactors))
    {
        return false;
    }
    out.Release();
    return list.GetChunks().GetCount() == 0 || list.Create(out);
}

AnimationWriter::~AnimationWriter()
{
    for (Clip* clip : mClips)
    {
        delete clip;
    }
}

AnimationWriter::Clip* AnimationWriter::AddClip(UInt32 index, const String& name, Float startTime, Float endTime)
{
    if (mRootKeys || index >= AnimationLayout::kMaxIndex)
    {
        return nullptr;
    }
    for (const Clip* clip : mClips)
    {
        if (clip->mIndex == index)
        {
            return nullptr;
        }
    }
    mClips.Add(new Clip(*this, index, name, startTime, endTime));
    return mClips[mClips.GetCount() - 1];
}

AnimationWriter::Clip* AnimationWriter::GetRootKeys(Float startTime, Float endTime)
{
    if (!mRootKeys && mClips.GetCount() > 0)
    {
        return nullptr;
    }
    if (!mRootKeys)
    {
        mClips.Add(new Clip(*this, 0, String(), startTime, endTime));
        mRootKeys = true;
    }
    mClips[0]->mStartTime = startTime;
    mClips[0]->mEndTime = endTime;
    return mClips[0];
}

UInt32 AnimationWriter::AddCubicBezierParameters(const CubicBezierParameters& parameters)
{
    for (SInt32 i = 0; i < mParameters.GetCount(); ++i)
    {
        if (std::memcmp(&mParameters[i], &parameters, sizeof(parameters)) == 0)
        {
            return static_cast<UInt32>(i);
        }
    }
    mParameters.Add(parameters);
    return static_cast<UInt32>(mParameters.GetCount() - 1);
}

Bool AnimationWriter::Write(Data& out) const
{
    const AnimationTrack rotations[] = {AnimationTrack::EULER_ROTATION, AnimationTrack::AXIS_ANGLE,
                                        AnimationTrack::QUATERNION};
    UInt32 forms = 0;
    for (AnimationTrack rotation : rotations)
    {
        for (const Clip* clip : mClips)
        {
            if (clip->GetKeyCount(rotation) > 0)
            {
                ++forms;
                break;
            }
        }
    }
    if (forms > 1 && !mKeysAsGiven)
    {
        return false;
    }
    // Clips in ascending index; the time range of HEAD spans them all.
    Array<const Clip*> ordered;
    Float startTime = 0.0f;
    Float endTime = 0.0f;
    for (const Clip* clip : mClips)
    {
        SInt32 at = 0;
        while (at < ordered.GetCount() && ordered[at]->mIndex < clip->mIndex)
        {
            ++at;
        }
        ordered.Add(clip);
        for (SInt32 i = ordered.GetCount() - 1; i > at; --i)
        {
            ordered[i] = ordered[i - 1];
        }
        ordered[at] = clip;
        startTime = ordered.GetCount() == 1 || clip->mStartTime < startTime ? clip->mStartTime : startTime;
        endTime = ordered.GetCount() == 1 || clip->mEndTime > endTime ? clip->mEndTime : endTime;
    }

    IffData file(IffTag("ANIM"));
    UInt8* head = file.CreateChunk(IffTag("HEAD"), Util::kIffChunkHeaderSize + AnimationLayout::HeadChunk::kSize, 0);
    std::memcpy(IffData::GetChunkData(head), AnimationLayout::kVersion, sizeof(AnimationLayout::kVersion));
    IffData::WriteUInt32(head, AnimationLayout::HeadChunk::kStartTime, FloatBits(startTime));
    IffData::WriteUInt32(head, AnimationLayout::HeadChunk::kEndTime, FloatBits(endTime));
    file.AddChunk(head);
    if (mRootKeys)
    {
        if (!AddKeyChunks(file, mClips[0]->mTracks, mClips[0]->mBlendFactors))
        {
            return false;
        }
    }
    else
    {
        for (const Clip* clip : ordered)
        {
            Data keyList;
            if (!clip->WriteKeyList(keyList) || keyList.GetByteSize() > 0xFFFFFF00ull)
            {
                return false;
            }
            const UInt32 nameSpace =
                static_cast<UInt32>(Util::AlignUp4(static_cast<UInt64>(clip->mName.GetLength()) + 1));
            using ClipChunk = AnimationLayout::ClipChunk;
            const UInt32 keyListOffset = ClipChunk::kHeaderSize + nameSpace;
            UInt8* chunk = file.CreateChunk(IffTag("CLIP"), Util::kIffChunkHeaderSize + keyListOffset,
                                            static_cast<UInt32>(keyList.GetByteSize()));
            if (chunk == nullptr)
            {
                return false;
            }
            IffData::WriteUInt32(chunk, ClipChunk::kIndex, clip->mIndex);
            IffData::WriteUInt32(chunk, ClipChunk::kStartTime, FloatBits(clip->mStartTime));
            IffData::WriteUInt32(chunk, ClipChunk::kEndTime, FloatBits(clip->mEndTime));
            IffData::WriteUInt32(chunk, ClipChunk::kNameOffset, ClipChunk::kHeaderSize);
            IffData::WriteUInt32(chunk, ClipChunk::kNameSize, static_cast<UInt32>(clip->mName.GetLength()) + 1);
            IffData::WriteUInt32(chunk, ClipChunk::kKeyListOffset, keyListOffset);
            IffData::WriteUInt32(chunk, ClipChunk::kKeyListSize, static_cast<UInt32>(keyList.GetByteSize()));
            UInt8* data = IffData::GetChunkData(chunk);
            std::memcpy(data + ClipChunk::kHeaderSize, clip->mName.Begin(),
                        static_cast<size_t>(clip->mName.GetLength()));
            if (keyList.GetByteSize() > 0)
            {
                std::memcpy(data + keyListOffset, keyList.GetData(), keyList.GetByteSize());
            }
            file.AddChunk(chunk);
        }
    }
    if (mParameters.GetCount() > 0)
    {
        const UInt64 size = static_cast<UInt64>(mParameters.GetCount()) * sizeof(CubicBezierParameters);
        using Sets = AnimationLayout::CubicBezierChunk;
        UInt8* chunk =
            file.CreateChunk(IffTag("CBZP"), Util::kIffChunkHeaderSize + Sets::kHeaderSize, static_cast<UInt32>(size));
        IffData::WriteUInt32(chunk, Sets::kCount, static_cast<UInt32>(mParameters.GetCount()));
        IffData::WriteUInt32(chunk, Sets::kSetsOffset, Sets::kHeaderSize);
        std::memcpy(IffData::GetChunkData(chunk) + Sets::kHeaderSize, mParameters.GetItems(), size);
        file.AddChunk(chunk);
    }
    if (mRotationOrder != 0)
    {
        UInt8* chunk =
            file.CreateChunk(IffTag("ERTO"), Util::kIffChunkHeaderSize + AnimationLayout::RotationOrderChunk::kSize, 0);
        IffData::WriteUInt32(chunk, AnimationLayout::RotationOrderChunk::kOrder, mRotationOrder);
        file.AddChunk(chunk);
    }
    return file.Create(out);
}
} // namespace Vesk::Resource
