// Animation files: the writer's layout, the round trip writer -> reader through every track and accessor, and the
// reader's handling of hand-built and damaged files.
#include "engine/resource/animation_writer.h"
#include "engine/resource/factory.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_stream.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/native_animation.h"
#include "engine/resource/tests/chunk_words.h"
#include "engine/resource/tests/kind_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;
using Util::IffTag;

namespace
{
constexpr UInt32 kLinear = 1;
constexpr UInt32 kConstant = 0;
constexpr UInt32 kCubicBezier = 38;

struct Deleter
{
    void operator()(IObject* object) const { delete object; }
};
using ObjectPointer = std::unique_ptr<IObject, Deleter>;

ObjectPointer Read(const ConstData& file, Result& result, IEnums::ResourceType type = IEnums::ResourceType::ANIMATION)
{
    Bool releasable = false;
    IObject* object = NativeAnimation::Create(nullptr, nullptr, type, nullptr, String("a"), String("a.anim"),
                                              IEnums::FileCategory::ROOT, file, releasable, result);
    EXPECT_EQ(releasable, object == nullptr) << "an animation keeps the bytes it serves";
    return ObjectPointer(object);
}

const IAnimation* AsAnimation(const ObjectPointer& object)
{
    return dynamic_cast<const IAnimation*>(object.get());
}

// Chunk data as little-endian words and raw bytes.
class AnimationWords : public ChunkWords<AnimationWords>
{
public:
    using ChunkWords::operator<<;
    AnimationWords& operator<<(Float value)
    {
        UInt32 bits = 0;
        std::memcpy(&bits, &value, 4);
        return *this << bits;
    }
    AnimationWords& Raw(const void* bytes, size_t size)
    {
        const UInt8* p = static_cast<const UInt8*>(bytes);
        mBytes.insert(mBytes.end(), p, p + size);
        return *this;
    }
    AnimationWords& Chunk(UInt32 tag, const AnimationWords& data)
    {
        UInt8 header[8];
        Util::StoreBigEndian32(header, tag);
        Util::StoreLittleEndian32(header + 4, data.Size());
        Raw(header, 8);
        return Raw(data.mBytes.data(), data.mBytes.size());
    }
};

AnimationWords AnimationHead(const char* version = "1.00", Float start = 0.0f, Float end = 1.0f)
{
    return AnimationWords().Raw(version, 4) << start << end;
}

// A key chunk of float keys (12 bytes each) with the given count, offset and key bytes.
AnimationWords FloatKeys(UInt32 count, UInt32 offset, std::initializer_list<FloatKey> keys)
{
    AnimationWords words;
    words << count << offset;
    for (const FloatKey& key : keys)
    {
        words.Raw(&key, sizeof(key));
    }
    return words;
}

AnimationWords Clip(UInt32 index, const char* name, const AnimationWords& keyList, Float start = 0.0f, Float end = 1.0f)
{
    const UInt32 length = static_cast<UInt32>(std::strlen(name));
    const UInt32 space = (length + 4) & ~3u;
    AnimationWords words;
    words << index << start << end << 28u << length + 1 << 28 + space << keyList.Size();
    std::vector<char> padded(space, 0);
    std::memcpy(padded.data(), name, length);
    words.Raw(padded.data(), space);
    return words.Raw(keyList.Bytes().data(), keyList.Size());
}

Data File(std::initializer_list<std::pair<const char*, AnimationWords>> chunks)
{
    Util::IffData writer(IffTag("ANIM"));
    for (const auto& [tag, data] : chunks)
    {
        UInt8* block = writer.CreateChunk(IffTag(reinterpret_cast<const char(&)[5]>(*tag)), 8, data.Size());
        if (data.Size() > 0)
        {
            std::memcpy(block + 8, data.Bytes().data(), data.Size());
        }
        writer.AddChunk(block);
    }
    Data out;
    writer.Create(out);
    return out;
}

// The tags of a chunk list in order.
std::vector<std::string> Tags(const ConstData& data, Bool bare)
{
    Util::IffStream stream = bare ? Util::IffStream(data) : Util::IffStream(data, IffTag("ANIM"));
    std::vector<std::string> tags;
    if (!stream.Open())
    {
        return tags;
    }
    for (; !stream.IsAtEnd(); stream.NextChunk())
    {
        const UInt32 tag = stream.GetChunkTag();
        tags.push_back({static_cast<char>(tag >> 24), static_cast<char>(tag >> 16), static_cast<char>(tag >> 8),
                        static_cast<char>(tag)});
    }
    return tags;
}

// Two keys of the track's kind at times 0 and 1 whose values tell the track apart.
Bool AddTwoKeys(AnimationWriter::Clip& clip, AnimationTrack track, Float seed)
{
    Bool added = true;
    for (Float time : {0.0f, 1.0f})
    {
        const Float v = seed + time;
        switch (GetAnimationTrackInfo(track).kind)
        {
        case AnimationKeyKind::BOOL:
            added = clip.AddKey(track, BoolKey{time, kConstant, static_cast<UInt8>(time == 0.0f ? 1 : 0), {}}) && added;
            break;
        case AnimationKeyKind::SINT32:
            added = clip.AddKey(track, SInt32Key{time, kLinear, static_cast<SInt32>(v)}) && added;
            break;
        case AnimationKeyKind::FLOAT:
            added = clip.AddKey(track, FloatKey{time, kLinear, v}) && added;
            break;
        case AnimationKeyKind::VECTOR:
            added = clip.AddKey(track, VectorKey{time, kLinear, v, v + 1, v + 2}) && added;
            break;
        case AnimationKeyKind::COLOR:
            added = clip.AddKey(track, ColorKey{time, kLinear, v, v / 2, v / 4, 1.0f}) && added;
            break;
        case AnimationKeyKind::EULER_ROTATION:
            added = clip.AddKey(track, EulerRotationKey{time, kLinear, v, -v, 0.5f, 3}) && added;
            break;
        case AnimationKeyKind::AXIS_ANGLE_ROTATION:
            added = clip.AddKey(track, AxisAngleRotationKey{time, kLinear, 0.0f, 0.0f, 1.0f, v}) && added;
            break;
        case AnimationKeyKind::QUATERNION_ROTATION:
            added = clip.AddKey(track, QuaternionRotationKey{time, kLinear, 1.0f, 0.0f, 0.0f, v / 100}) && added;
            break;
        }
    }
    return added;
}

struct TrackAccess
{
    AnimationTrack track;
    std::function<UInt32(const IAnimation&, UInt32)> count;
    std::function<const void*(const IAnimation&, UInt32)> keys;
};

#define TRACK(Name, Track)                                                                                             \
    TrackAccess                                                                                                        \
    {                                                                                                                  \
        AnimationTrack::Track, [](const IAnimation& a, UInt32 c) { return a.GetNumberOf##Name##Keys(c); },             \
            [](const IAnimation& a, UInt32 c) { return static_cast<const void*>(a.Get##Name##Keys(c)); }               \
    }
const std::vector<TrackAccess> kTracks = {
    TRACK(Visible, VISIBLE),
    TRACK(Active, ACTIVE),
    TRACK(Index, INDEX),
    TRACK(DepthOrder, DEPTH_ORDER),
    TRACK(Alpha, ALPHA),
    TRACK(Volume, VOLUME),
    TRACK(Time, TIME),
    TRACK(AmbientColor, AMBIENT_COLOR),
    TRACK(DiffuseColor, DIFFUSE_COLOR),
    TRACK(SpecularColor, SPECULAR_COLOR),
    TRACK(EmissiveColor, EMISSIVE_COLOR),
    TRACK(Position, POSITION),
    TRACK(PositionX, POSITION_X),
    TRACK(PositionY, POSITION_Y),
    TRACK(PositionZ, POSITION_Z),
    TRACK(Scale, SCALE),
    TRACK(ScaleX, SCALE_X),
    TRACK(ScaleY, SCALE_Y),
    TRACK(ScaleZ, SCALE_Z),
    TRACK(EulerRotation, EULER_ROTATION),
    TRACK(RotationX, ROTATION_X),
    TRACK(RotationY, ROTATION_Y),
    TRACK(RotationZ, ROTATION_Z),
    TRACK(AxisAngle, AXIS_ANGLE),
    TRACK(Quaternion, QUATERNION),
};
#undef TRACK

Bool IsRotationForm(AnimationTrack track)
{
    return track == AnimationTrack::EULER_ROTATION || track == AnimationTrack::AXIS_ANGLE ||
           track == AnimationTrack::QUATERNION;
}
} // namespace

TEST(AnimationFile, EveryTrackRoundTripsThroughItsOwnAccessors)
{
    // One animation per rotation form (writers allow only one), each also holding every other track in clip 2.
    for (AnimationTrack rotation :
         {AnimationTrack::EULER_ROTATION, AnimationTrack::AXIS_ANGLE, AnimationTrack::QUATERNION})
    {
        SCOPED_TRACE(static_cast<int>(rotation));
        AnimationWriter writer;
        AnimationWriter::Clip* walk = writer.AddClip(2, String("walk"), 0.5f, 3.0f);
        ASSERT_NE(walk, nullptr);
        UInt32 expectedMask = 0;
        for (const TrackAccess& access : kTracks)
        {
            if (IsRotationForm(access.track) && access.track != rotation)
            {
                continue;
            }
            ASSERT_TRUE(AddTwoKeys(*walk, access.track, static_cast<Float>(access.track) * 10));
            expectedMask |= GetAnimationTrackInfo(access.track).maskBit;
        }
        ASSERT_TRUE(writer.AddClip(0, String("idle"), -1.0f, 1.0f) != nullptr);
        Data file;
        ASSERT_TRUE(writer.Write(file));

        Result result;
        ObjectPointer object = Read(file, result);
        ASSERT_NE(object, nullptr) << result.GetErrorsString().Begin();
        const IAnimation& animation = *AsAnimation(object);
        EXPECT_EQ(animation.GetAnimationKeys(), expectedMask);
        EXPECT_EQ(animation.GetNumberOfClips(), 3u);
        EXPECT_EQ(animation.GetClipIndex("walk"), 2);
        EXPECT_EQ(animation.GetClipIndex("idle"), 0);
        EXPECT_STREQ(animation.GetClipName(2), "walk");
        EXPECT_EQ(animation.GetClipStartTime(2), 0.5f);
        EXPECT_EQ(animation.GetClipEndTime(2), 3.0f);
        EXPECT_EQ(animation.GetClipDuration(0), 2.0f);
        for (const TrackAccess& access : kTracks)
        {
            SCOPED_TRACE(static_cast<int>(access.track));
            const Bool written = !IsRotationForm(access.track) || access.track == rotation;
            EXPECT_EQ(access.count(animation, 0), 0u);
            EXPECT_EQ(access.keys(animation, 0), nullptr);
            ASSERT_EQ(access.count(animation, 2), written ? 2u : 0u);
            if (!written)
            {
                EXPECT_EQ(access.keys(animation, 2), nullptr);
                continue;
            }
            // The reader serves the written key records in place, byte for byte.
            AnimationWriter single;
            ASSERT_TRUE(
                AddTwoKeys(*single.AddClip(0, String(), 0, 1), access.track, static_cast<Float>(access.track) * 10));
            Data expected;
            ASSERT_TRUE(single.Write(expected));
            const UInt32 size = 2 * GetAnimationTrackInfo(access.track).keySize;
            const void* keys = access.keys(animation, 2);
            ASSERT_NE(keys, nullptr);
            EXPECT_GE(static_cast<const UInt8*>(keys), file.GetData());
            EXPECT_LE(static_cast<const UInt8*>(keys) + size, file.GetData() + file.GetByteSize());
            EXPECT_EQ(std::memcmp(keys, expected.GetData() + expected.GetByteSize() - size, size), 0);
        }
        Data copy;
        ASSERT_TRUE(object->CreateBinary(copy));
        ASSERT_EQ(copy.GetByteSize(), file.GetByteSize());
        EXPECT_EQ(std::memcmp(copy.GetData(), file.GetData(), file.GetByteSize()), 0);
    }
}

TEST(AnimationFile, WriterLaysOutChunksAndOffsetsAsReadersExpect)
{
    AnimationWriter writer;
    AnimationWriter::Clip* second = writer.AddClip(3, String("abcd"), 2.0f, 5.0f);
    AnimationWriter::Clip* first = writer.AddClip(1, String("abc"), -1.0f, 4.0f);
    ASSERT_TRUE(second && first);
    const UInt32 set = writer.AddCubicBezierParameters({0.25f, 1.0f, -0.25f, 2.0f});
    EXPECT_EQ(writer.AddCubicBezierParameters({0.25f, 1.0f, -0.25f, 2.0f}), set) << "equal sets are stored once";
    ASSERT_TRUE(first->AddBlendFactorKey(2, {0.0f, kLinear, 0.5f}));
    ASSERT_TRUE(first->AddKey(AnimationTrack::QUATERNION, QuaternionRotationKey{0.0f, kLinear, 1, 0, 0, 0}));
    ASSERT_TRUE(first->AddKey(AnimationTrack::ALPHA, FloatKey{0.0f, kCubicBezier | set << 8, 1.0f}));
    ASSERT_TRUE(first->AddKey(AnimationTrack::VISIBLE, BoolKey{0.0f, kConstant, 7, {9, 9, 9}}));
    writer.SetRotationOrder(5);
    Data file;
    ASSERT_TRUE(writer.Write(file));

    EXPECT_EQ(Tags(file, false), (std::vector<std::string>{"HEAD", "CLIP", "CLIP", "CBZP", "ERTO"}));
    Util::IffStream stream(file, IffTag("ANIM"));
    ASSERT_TRUE(stream.Open());
    Util::IffChunk head = stream.GetChunkView(IffTag("HEAD"));
    ASSERT_EQ(head.GetSize(), 12u);
    EXPECT_EQ(std::memcmp(head.GetData(), "1.00", 4), 0);
    EXPECT_EQ(head.GetUInt32(4), 0xBF800000u) << "the smallest start time, -1";
    EXPECT_EQ(head.GetUInt32(8), 0x40A00000u) << "the largest end time, 5";

    stream.NextChunk();
    Util::IffChunk clip = stream.GetChunkView(IffTag("CLIP"));
    ASSERT_TRUE(clip.IsValid());
    EXPECT_EQ(clip.GetUInt32(0), 1u) << "clips in ascending index";
    EXPECT_EQ(clip.GetUInt32(12), 28u);
    EXPECT_EQ(clip.GetUInt32(16), 4u);
    EXPECT_EQ(clip.GetUInt32(20), 32u) << "32 + the name length rounded down to 4";
    EXPECT_STREQ(reinterpret_cast<const char*>(clip.GetData() + 28), "abc");
    ConstData list;
    ASSERT_TRUE(clip.GetBytes(clip.GetUInt32(20), clip.GetUInt32(24), list));
    EXPECT_EQ(Tags(list, true), (std::vector<std::string>{"VISK", "ALPK", "QUTK", "BLDF"}));
    Util::IffStream keys(list);
    ASSERT_TRUE(keys.Open());
    Util::IffChunk visible = keys.GetChunkView(IffTag("VISK"));
    EXPECT_EQ(visible.GetUInt32(0), 1u);
    EXPECT_EQ(visible.GetUInt32(4), 8u);
    EXPECT_EQ(visible.GetUInt32(16), 1u) << "a bool is stored as 1 with zero padding";
    keys.NextChunk();
    keys.NextChunk();
    keys.NextChunk();
    Util::IffChunk blend = keys.GetChunkView(IffTag("BLDF"));
    EXPECT_EQ(blend.GetUInt32(0), 2u);
    EXPECT_EQ(blend.GetUInt32(4), 1u);
    EXPECT_EQ(blend.GetUInt32(8), 12u);

    stream.NextChunk();
    clip = stream.GetChunkView(IffTag("CLIP"));
    EXPECT_EQ(clip.GetUInt32(0), 3u);
    EXPECT_EQ(clip.GetUInt32(20), 36u);
    EXPECT_EQ(clip.GetUInt32(24), 0u) << "a clip without keys has an empty key list";

    stream.NextChunk();
    Util::IffChunk sets = stream.GetChunkView(IffTag("CBZP"));
    EXPECT_EQ(sets.GetUInt32(0), 1u);
    EXPECT_EQ(sets.GetUInt32(4), 8u);
    EXPECT_EQ(sets.GetSize(), 24u);
    stream.NextChunk();
    EXPECT_EQ(stream.GetChunkView(IffTag("ERTO")).GetUInt32(0), 5u);

    // Reading it back: the sets, the rotation order, the blend tracks.
    Result result;
    ObjectPointer object = Read(file, result);
    ASSERT_NE(object, nullptr) << result.GetErrorsString().Begin();
    const IAnimation& animation = *AsAnimation(object);
    EXPECT_EQ(animation.GetRotationOrder(), 5u);
    ASSERT_EQ(animation.GetNumberOfCubicBezierParameters(), 1u);
    EXPECT_EQ(animation.GetCubicBezierParameters(0)->endDelta, 2.0f);
    EXPECT_EQ(animation.GetCubicBezierParameters(1), nullptr);
    EXPECT_EQ(animation.GetNumberOfBlendFactorTracks(), 3u);
    EXPECT_EQ(animation.GetNumberOfBlendFactorKeys(1, 2), 1u);
    EXPECT_EQ(animation.GetBlendFactorKeys(1, 2)->value, 0.5f);
    EXPECT_EQ(animation.GetNumberOfBlendFactorKeys(1, 0), 0u);
    EXPECT_EQ(animation.GetBlendFactorKeys(1, 0), nullptr);
    EXPECT_EQ(animation.GetBlendFactorKeys(1, 3), nullptr);
    EXPECT_TRUE(animation.HasAnimationKeys(static_cast<UInt32>(IEnums::AnimationKey::BLEND_FACTOR)));
    EXPECT_FALSE(animation.HasAnimationKeys(static_cast<UInt32>(IEnums::AnimationKey::POSITION)));
}

TEST(AnimationFile, RootKeysFormOneUnnamedClip)
{
    AnimationWriter writer;
    AnimationWriter::Clip* root = writer.GetRootKeys(0.25f, 8.0f);
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(root->AddKey(AnimationTrack::POSITION_X, FloatKey{0.0f, kLinear, 1.0f}));
    ASSERT_TRUE(root->AddBlendFactorKey(0, {0.0f, kLinear, 1.0f}));
    EXPECT_EQ(writer.AddClip(1, String("x"), 0, 1), nullptr) << "root keys or clips, not both";
    Data file;
    ASSERT_TRUE(writer.Write(file));
    EXPECT_EQ(Tags(file, false), (std::vector<std::string>{"HEAD", "PSXK", "BLDF"}));

    Result result;
    ObjectPointer object = Read(file, result);
    ASSERT_NE(object, nullptr);
    const IAnimation& animation = *AsAnimation(object);
    ASSERT_EQ(animation.GetNumberOfClips(), 1u);
    EXPECT_STREQ(animation.GetClipName(0), "");
    EXPECT_EQ(animation.GetClipStartTime(0), 0.25f);
    EXPECT_EQ(animation.GetClipEndTime(0), 8.0f);
    EXPECT_EQ(animation.GetClipIndex(""), -1);
    EXPECT_EQ(animation.GetNumberOfPositionXKeys(0), 1u);
    EXPECT_EQ(animation.GetNumberOfBlendFactorTracks(), 1u);
    EXPECT_EQ(animation.GetRotationOrder(), 0u) << "no ERTO chunk";
}

TEST(AnimationFile, WriterRefusesWhatReadersCannotRelyOn)
{
    AnimationWriter writer;
    AnimationWriter::Clip* clip = writer.AddClip(0, String("a"), 0, 1);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(writer.AddClip(0, String("b"), 0, 1), nullptr) << "duplicate index";
    EXPECT_EQ(writer.AddClip(65536, String("b"), 0, 1), nullptr);
    EXPECT_EQ(writer.GetRootKeys(0, 1), nullptr);
    const UInt32 set = writer.AddCubicBezierParameters({0.3f, 0, -0.3f, 0});
    struct Case
    {
        const char* what;
        std::function<Bool()> add;
        Bool accepted;
    };
    const Case cases[] = {
        {"float key on a vector track",
         [&] {
             return clip->AddKey(AnimationTrack::POSITION, FloatKey{0, kLinear, 1});
         },
         false},
        {"bool key on an SInt32 track",
         [&] {
             return clip->AddKey(AnimationTrack::INDEX, BoolKey{0, kConstant, 1, {}});
         },
         false},
        {"cubic bezier on a float track",
         [&] {
             return clip->AddKey(AnimationTrack::ALPHA, FloatKey{1, kCubicBezier | set << 8, 1});
         },
         true},
        {"earlier key after it",
         [&] {
             return clip->AddKey(AnimationTrack::ALPHA, FloatKey{0.5f, kLinear, 1});
         },
         false},
        {"same time again",
         [&] {
             return clip->AddKey(AnimationTrack::ALPHA, FloatKey{1, kLinear, 2});
         },
         true},
        {"not a number time",
         [&] {
             return clip->AddKey(AnimationTrack::VOLUME, FloatKey{std::numeric_limits<Float>::quiet_NaN(), kLinear, 1});
         },
         false},
        {"bezier set that does not exist",
         [&] {
             return clip->AddKey(AnimationTrack::VOLUME, FloatKey{0, kCubicBezier | 1u << 8, 1});
         },
         false},
        {"cubic bezier on a vector track",
         [&] {
             return clip->AddKey(AnimationTrack::POSITION, VectorKey{0, kCubicBezier, 1, 2, 3});
         },
         false},
        {"interpolation past the curves",
         [&] {
             return clip->AddKey(AnimationTrack::TIME, FloatKey{0, 39, 1});
         },
         false},
        {"set bits on another curve",
         [&] {
             return clip->AddKey(AnimationTrack::TIME, FloatKey{0, kLinear | 1u << 8, 1});
         },
         false},
        {"blend factor with bezier",
         [&] {
             return clip->AddBlendFactorKey(4, {0, kCubicBezier | set << 8, 1});
         },
         true},
        {"blend index out of range",
         [&] {
             return clip->AddBlendFactorKey(65536, {0, kLinear, 1});
         },
         false},
        {"Euler rotation",
         [&] {
             return clip->AddKey(AnimationTrack::EULER_ROTATION, EulerRotationKey{0, kLinear, 1, 2, 3, 0});
         },
         true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.add(), c.accepted) << c.what;
    }
    EXPECT_EQ(clip->AddKey(AnimationTrack::ALPHA, FloatKey{2, kLinear, 5}), true);
    Data file;
    ASSERT_TRUE(writer.Write(file));
    // A second rotation form, even in another clip, makes the animation unwritable.
    AnimationWriter::Clip* other = writer.AddClip(1, String("b"), 0, 1);
    ASSERT_TRUE(other->AddKey(AnimationTrack::QUATERNION, QuaternionRotationKey{0, kLinear, 1, 0, 0, 0}));
    EXPECT_FALSE(writer.Write(file));
}

TEST(AnimationFile, HandBuiltFilesFollowTheReadingRules)
{
    const AnimationWords emptyList;
    {
        // Clips 0 and 2 give three slots; slot 1 answers nothing. A clip without key list exists with its times.
        Data file =
            File({{"HEAD", AnimationHead()},
                  {"CLIP", Clip(2, "two", emptyList, 1.0f, 2.0f)},
                  {"CLIP", Clip(0, "", AnimationWords().Chunk(IffTag("ALPK"), FloatKeys(1, 8, {{0, 1, 0.5f}})))}});
        Result result;
        ObjectPointer object = Read(file, result);
        ASSERT_NE(object, nullptr) << result.GetErrorsString().Begin();
        const IAnimation& animation = *AsAnimation(object);
        ASSERT_EQ(animation.GetNumberOfClips(), 3u);
        EXPECT_EQ(animation.GetClipName(1), nullptr);
        EXPECT_EQ(animation.GetClipStartTime(1), 0.0f);
        EXPECT_EQ(animation.GetClipDuration(1), 0.0f);
        EXPECT_EQ(animation.GetNumberOfAlphaKeys(1), 0u);
        EXPECT_EQ(animation.GetAlphaKeys(1), nullptr);
        EXPECT_STREQ(animation.GetClipName(2), "two");
        EXPECT_EQ(animation.GetClipDuration(2), 1.0f);
        EXPECT_EQ(animation.GetNumberOfAlphaKeys(0), 1u);
        EXPECT_EQ(animation.GetClipIndex(""), -1) << "unnamed clips are not in the name index";
        EXPECT_EQ(animation.GetClipIndex("two"), 2);
        EXPECT_EQ(animation.GetClipIndex("three"), -1);
        EXPECT_EQ(animation.GetClipName(3), nullptr);
    }
    {
        // A blend-factor chunk for index 3 alone; a track with 0 keys whose offset is its size stays empty, so a
        // second chunk of that tag may follow; later ERTO chunks replace earlier ones; unknown chunks are skipped.
        Data file = File({{"HEAD", AnimationHead("1.00", 0.0f, 4.0f)},
                          {"BLDF", AnimationWords() << 3u << 2u << 12u << 0.0f << 1u << 1.0f << 1.0f << 1u << 0.0f},
                          {"VOLK", AnimationWords() << 0u << 8u},
                          {"VOLK", FloatKeys(1, 8, {{0, 1, 0.25f}})},
                          {"XTRA", AnimationWords() << 1u},
                          {"ERTO", AnimationWords() << 2u},
                          {"ERTO", AnimationWords() << 4u}});
        Result result;
        ObjectPointer object = Read(file, result);
        ASSERT_NE(object, nullptr) << result.GetErrorsString().Begin();
        const IAnimation& animation = *AsAnimation(object);
        EXPECT_EQ(animation.GetNumberOfBlendFactorTracks(), 4u);
        for (UInt32 index = 0; index < 3; ++index)
        {
            EXPECT_EQ(animation.GetNumberOfBlendFactorKeys(0, index), 0u);
            EXPECT_EQ(animation.GetBlendFactorKeys(0, index), nullptr);
        }
        EXPECT_EQ(animation.GetNumberOfBlendFactorKeys(0, 3), 2u);
        EXPECT_EQ(animation.GetBlendFactorKeys(0, 3)[1].value, 0.0f);
        EXPECT_EQ(animation.GetNumberOfVolumeKeys(0), 1u);
        EXPECT_EQ(animation.GetVolumeKeys(0)->value, 0.25f);
        EXPECT_EQ(animation.GetAnimationKeys(), static_cast<UInt32>(IEnums::AnimationKey::BLEND_FACTOR) |
                                                    static_cast<UInt32>(IEnums::AnimationKey::VOLUME));
        EXPECT_EQ(animation.GetRotationOrder(), 4u);
        EXPECT_EQ(animation.GetClipEndTime(0), 4.0f);
    }
    {
        // An empty key chunk adds no bit; a CBZP chunk with no sets holds none and lets another follow.
        Data file = File({{"HEAD", AnimationHead()},
                          {"ALPK", AnimationWords() << 0u << 8u},
                          {"CBZP", AnimationWords() << 0u << 8u},
                          {"CBZP", AnimationWords() << 1u << 8u << 0.5f << 1.0f << -0.5f << 2.0f}});
        Result result;
        ObjectPointer object = Read(file, result);
        ASSERT_NE(object, nullptr) << result.GetErrorsString().Begin();
        EXPECT_EQ(AsAnimation(object)->GetAnimationKeys(), 0u);
        EXPECT_EQ(AsAnimation(object)->GetNumberOfCubicBezierParameters(), 1u);
    }
}

TEST(AnimationFile, HeaderVersionAndRequestedType)
{
    AnimationWriter writer;
    Data good;
    ASSERT_TRUE(writer.Write(good));
    {
        Result result;
        EXPECT_EQ(Read(good, result, IEnums::ResourceType::IMAGE), nullptr);
        EXPECT_TRUE(result.IsClean()) << "another kind's request is declined without a message";
        EXPECT_NE(Read(good, result, IEnums::ResourceType::DEFAULT), nullptr);
        const char dictionary[] = "VESK\x04\0\0\0DICT";
        EXPECT_EQ(Read(ConstData(dictionary, 12), result), nullptr);
        EXPECT_TRUE(result.IsClean()) << "another chunk file is not an animation";
    }
    struct Case
    {
        const char* what;
        Data file;
        SInt32 code;
        const char* message;
        Bool headerFound;
        Bool versionSupported;
    };
    const Case cases[] = {
        {"missing HEAD", File({{"CLIP", Clip(0, "", AnimationWords())}}), kParsingError, "Missing header chunk.", false,
         false},
        {"version 1.01", File({{"HEAD", AnimationHead("1.01")}}), kVersionError, "Unsupported resource version.", true,
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Result result;
        result.Add(kParsingError, "earlier");
        EXPECT_EQ(Read(c.file, result), nullptr);
        ASSERT_EQ(ErrorTexts(result), std::vector<std::string>{c.message}) << "the result is set, not added to";
        EXPECT_EQ(result.GetErrorCode(0), c.code);
        const ProbeAnswer answer = Probe<NativeAnimation>(c.file, IEnums::ResourceType::DEFAULT);
        EXPECT_FALSE(answer.accepted);
        EXPECT_EQ(answer.kind, IEnums::ResourceType::ANIMATION);
        EXPECT_EQ(answer.fileType, IEnums::FileType::VESK);
        EXPECT_EQ(answer.headerFound, c.headerFound);
        EXPECT_EQ(answer.versionSupported, c.versionSupported);
    }
    Bool header = false;
    Bool version = false;
    EXPECT_TRUE(NativeAnimation::GetObjectInfo(good, IEnums::ResourceType::ANIMATION, String(), nullptr, nullptr,
                                               &header, &version));
    EXPECT_TRUE(header && version);
    EXPECT_FALSE(
        NativeAnimation::GetObjectInfo(good, IEnums::ResourceType::MESH, String(), nullptr, nullptr, nullptr, nullptr));
}

TEST(AnimationFile, DamagedFilesAreRefusedWithOneParseError)
{
    const AnimationWords list = AnimationWords().Chunk(IffTag("ALPK"), FloatKeys(1, 8, {{0, 1, 0.5f}}));
    AnimationWords unterminated;
    unterminated << 0u << 0.0f << 1.0f << 28u << 4u << 32u << 0u;
    unterminated.Raw("name", 4);
    struct Case
    {
        const char* what;
        Data file;
        const char* message;
    };
    const Case cases[] = {
        {"CLIP after root keys",
         File({{"HEAD", AnimationHead()},
               {"ALPK", FloatKeys(1, 8, {{0, 1, 0}})},
               {"CLIP", Clip(0, "a", AnimationWords())}}),
         "Animation cannot contain both individual clips and root keys."},
        {"duplicate clip index",
         File({{"HEAD", AnimationHead()},
               {"CLIP", Clip(4, "a", AnimationWords())},
               {"CLIP", Clip(4, "b", AnimationWords())}}),
         "Duplicate clip index 4."},
        {"two VISK chunks in one clip",
         File({{"HEAD", AnimationHead()},
               {"CLIP", Clip(0, "a",
                             AnimationWords()
                                 .Chunk(IffTag("VISK"), AnimationWords() << 1u << 8u << 0.0f << 0u << 1u)
                                 .Chunk(IffTag("VISK"), AnimationWords() << 1u << 8u << 0.0f << 0u << 1u))}}),
         "Animation cannot contain more than one VISK chunk"},
        {"two BLDF chunks for one index",
         File({{"HEAD", AnimationHead()},
               {"BLDF", AnimationWords() << 1u << 1u << 12u << 0.0f << 1u << 1.0f},
               {"BLDF", AnimationWords() << 1u << 1u << 12u << 0.0f << 1u << 1.0f}}),
         "Animation cannot contain more than one BLDF chunk for index 1"},
        {"two CBZP chunks",
         File({{"HEAD", AnimationHead()},
               {"CBZP", AnimationWords() << 1u << 8u << 0.5f << 1.0f << -0.5f << 2.0f},
               {"CBZP", AnimationWords() << 1u << 8u << 0.5f << 1.0f << -0.5f << 2.0f}}),
         "Animation cannot contain more than one cubic bezier parameter sets chunk."},
        {"key list offset past the chunk",
         File({{"HEAD", AnimationHead()},
               {"CLIP", AnimationWords() << 7u << 0.0f << 1.0f << 28u << 1u << 400u << 8u << 0u}}),
         "Failed to open sub-stream for clip index 7."},
        {"key list longer than the chunk",
         File({{"HEAD", AnimationHead()},
               {"CLIP", AnimationWords() << 7u << 0.0f << 1.0f << 28u << 1u << 32u << 64u << 0u << 0u}}),
         "Key list of clip index 7 exceeds its chunk."},
        {"key count beyond the chunk", File({{"HEAD", AnimationHead()}, {"ALPK", FloatKeys(2, 8, {{0, 1, 0}})}}),
         "Keys of chunk ALPK do not lie inside it."},
        {"key count that overflows 32 bits",
         File({{"HEAD", AnimationHead()}, {"POSK", AnimationWords() << 0x0CCCCCCDu << 8u << 0u}}),
         "Keys of chunk POSK do not lie inside it."},
        {"key offset past the chunk with keys",
         File({{"HEAD", AnimationHead()}, {"ALPK", FloatKeys(1, 20, {{0, 1, 0}})}}),
         "Keys of chunk ALPK do not lie inside it."},
        {"key offset not a multiple of 4",
         File({{"HEAD", AnimationHead()}, {"ALPK", FloatKeys(1, 9, {{0, 1, 0}, {0, 0, 0}})}}),
         "Keys of chunk ALPK do not lie inside it."},
        {"blend keys past the chunk",
         File({{"HEAD", AnimationHead()}, {"BLDF", AnimationWords() << 0u << 3u << 12u << 0.0f << 1u << 1.0f}}),
         "Keys of chunk BLDF for index 0 do not lie inside it."},
        {"bezier sets past the chunk",
         File({{"HEAD", AnimationHead()}, {"CBZP", AnimationWords() << 2u << 8u << 0.5f << 1.0f << -0.5f << 2.0f}}),
         "Cubic bezier parameter sets do not lie inside their chunk."},
        {"bezier sets with offset past the chunk",
         File({{"HEAD", AnimationHead()}, {"CBZP", AnimationWords() << 1u << 8u}}),
         "Cubic bezier parameter sets do not lie inside their chunk."},
        {"huge clip index", File({{"HEAD", AnimationHead()}, {"CLIP", Clip(0x7FFFFFFF, "a", AnimationWords())}}),
         "Clip index 2147483647 is too large."},
        {"huge blend index", File({{"HEAD", AnimationHead()}, {"BLDF", AnimationWords() << 0xFFFFFFFFu << 0u << 12u}}),
         "Blend index 4294967295 is too large."},
        {"unterminated clip name", File({{"HEAD", AnimationHead()}, {"CLIP", unterminated}}),
         "Name of clip index 0 is not terminated."},
        {"short CLIP chunk", File({{"HEAD", AnimationHead()}, {"CLIP", AnimationWords() << 0u << 0.0f}}),
         "Chunk CLIP is too small."},
        {"short key chunk", File({{"HEAD", AnimationHead()}, {"SCLK", AnimationWords() << 1u}}),
         "Chunk SCLK is too small."},
        {"short BLDF chunk", File({{"HEAD", AnimationHead()}, {"BLDF", AnimationWords() << 1u << 0u}}),
         "Chunk BLDF is too small."},
        {"short CBZP chunk", File({{"HEAD", AnimationHead()}, {"CBZP", AnimationWords() << 1u}}),
         "Chunk CBZP is too small."},
        {"empty ERTO chunk", File({{"HEAD", AnimationHead()}, {"ERTO", AnimationWords()}}), "Chunk ERTO is too small."},
        {"short HEAD chunk", File({{"HEAD", AnimationWords().Raw("1.00", 4)}}), "Header chunk is too small."},
        {"well-formed clip", File({{"HEAD", AnimationHead()}, {"CLIP", Clip(0, "a", list)}}), nullptr},
        {"damaged key in a clip after a good clip",
         File({{"HEAD", AnimationHead()},
               {"CLIP", Clip(0, "a", list)},
               {"CLIP", Clip(1, "b", AnimationWords().Chunk(IffTag("ALPK"), FloatKeys(5, 8, {{0, 1, 0}})))}}),
         "Keys of chunk ALPK do not lie inside it."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Result result;
        ObjectPointer object = Read(c.file, result);
        if (c.message == nullptr)
        {
            // Control case: a well-formed file of the same shape is accepted.
            EXPECT_NE(object, nullptr) << result.GetErrorsString().Begin();
            continue;
        }
        EXPECT_EQ(object, nullptr);
        EXPECT_EQ(ErrorTexts(result), std::vector<std::string>{c.message});
        EXPECT_EQ(result.GetErrorCode(0), kParsingError);
    }
}

TEST(AnimationFile, ChunksThatOverrunTheirBytesAreRefused)
{
    // The size of the last key chunk in a key list, and of the last chunk of the file, grown past the end.
    AnimationWords list = AnimationWords().Chunk(IffTag("ALPK"), FloatKeys(1, 8, {{0, 1, 0}}));
    Data file = File({{"HEAD", AnimationHead()}, {"CLIP", Clip(0, "a", list)}, {"ERTO", AnimationWords() << 1u}});
    Result result;
    ASSERT_NE(Read(file, result), nullptr);

    Data longList = file;
    // HEAD chunk 8 + 12, CLIP header 8, CLIP fields 28, name 4: the key chunk's size field follows its tag.
    const UInt32 keyChunkSize = 12 + 20 + 8 + 28 + 4 + 4;
    ASSERT_EQ(Util::LoadLittleEndian32(longList.GetData() + keyChunkSize), 20u);
    Util::StoreLittleEndian32(longList.GetData() + keyChunkSize, 24);
    result.Clear();
    EXPECT_EQ(Read(longList, result), nullptr);
    EXPECT_EQ(ErrorTexts(result), std::vector<std::string>{"Chunk ALPK exceeds its key list."});

    Data longFile = file;
    Util::StoreLittleEndian32(longFile.GetData() + longFile.GetByteSize() - 8, 8);
    result.Clear();
    EXPECT_EQ(Read(longFile, result), nullptr);
    EXPECT_EQ(ErrorTexts(result), std::vector<std::string>{"Chunk ERTO exceeds the file."});
}

TEST(AnimationFile, NativeFactoryCreatesAnimationsFromItsCreatorTable)
{
    TestConfiguration configuration;
    IFactory* factory = Factory::Create(configuration.Get(), nullptr);
    ASSERT_TRUE(factory->Init());
    IObjectFactory* objects = factory->GetNativeObjectFactory();
    AnimationWriter writer;
    ASSERT_TRUE(writer.GetRootKeys(0, 1)->AddKey(AnimationTrack::ALPHA, FloatKey{0, kLinear, 1}));
    Data file;
    ASSERT_TRUE(writer.Write(file));
    Bool releasable = true;
    Result result;
    IObject* object = objects->CreateObject(IEnums::ResourceType::DEFAULT, nullptr, String("a"), String(),
                                            IEnums::FileCategory::ROOT, file, releasable, result);
    ASSERT_NE(object, nullptr) << result.GetErrorsString().Begin();
    EXPECT_EQ(&object->GetClassInfo(), &NativeAnimation::GetStaticClassInfo());
    EXPECT_EQ(object->GetType(), IEnums::ResourceType::ANIMATION);
    EXPECT_EQ(object->GetFileType(), IEnums::FileType::VESK);
    EXPECT_FALSE(releasable);
    EXPECT_EQ(dynamic_cast<IAnimation*>(object)->GetObjectInterface(), object);
    EXPECT_TRUE(objects->DestroyObject(object));

    const ObjectClassInfo& record = NativeAnimation::GetStaticClassInfo();
    EXPECT_EQ(record.GetClassName(), "Vesk::Resource::NativeAnimation");
    ASSERT_EQ(record.GetBaseClassInfo(), &Animation::GetStaticClassInfo());
    EXPECT_EQ(Animation::GetStaticClassInfo().GetClassName(), "Vesk::Resource::Animation");
    EXPECT_EQ(Animation::GetStaticClassInfo().GetBaseClassInfo(), &Object::GetStaticClassInfo());
    EXPECT_EQ(Animation::GetStaticClassInfo().GetCreateFunction(), nullptr);
    EXPECT_EQ(Animation::GetStaticClassInfo().GetAttributeInfoTable(), nullptr);
    factory->DeInit();
    Factory::Destroy(factory);
}
