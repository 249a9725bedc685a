// Builds an animation from arbitrary bytes and walks what a player of it would: every clip, each of its tracks
// and keys, evaluating each pair of neighbouring keys with the operations of its key kind.
#include "engine/resource/native_animation.h"
#include "fuzz/resource_reader.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace
{
using namespace Vesk;
using namespace Vesk::Resource;

// A few hundred bytes can declare 65536 clip slots and blend indices up to 65535. A player plays one clip at a time
// and evaluates the few blend tracks its graph binds, so the walk skips empty clip slots and stops after this many
// blend tracks in all: walking every slot times every index costs billions of calls that test nothing new.
constexpr UInt32 kBlendTrackBudget = 4096;

// Evaluates (key i, key i + 1), or the last key with itself, at a time between them.
template <typename K, typename F> void WalkKeys(const K* keys, UInt32 count, F evaluate)
{
    for (UInt32 i = 0; keys != nullptr && i < count; ++i)
    {
        const K& next = keys[i + 1 < count ? i + 1 : i];
        evaluate(&keys[i], &next, (static_cast<Double>(keys[i].time) + next.time) / 2);
    }
}

void Walk(const IAnimation& a)
{
    Math::Quaternion<Float> quaternion;
    Math::Matrix<Float> matrix;
    Math::Vector<Float> vector(Math::Vector<Float>::kZero);
    EulerRotation euler{};
    Color colour(0, 0, 0, 0);
    Bool flag = false;
    SInt32 number = 0;
    UInt32 unsignedNumber = 0;
    Float value = 0;
    Double precise = 0;
    for (UInt32 i = 0; i < a.GetNumberOfCubicBezierParameters(); ++i)
    {
        value += a.GetCubicBezierParameters(i)->endDelta;
    }
    UInt32 blendTracksLeft = kBlendTrackBudget;
    for (UInt32 clip = 0; clip <= a.GetNumberOfClips(); ++clip)
    {
        const Char* name = a.GetClipName(clip);
        if (name != nullptr && a.GetClipIndex(name) < 0 && name[0] != 0)
        {
            __builtin_trap();
        }
        if (name == nullptr && clip < a.GetNumberOfClips())
        {
            continue; // an empty slot: nothing to play (the slot past the end is still asked, it must give nothing)
        }
        value += a.GetClipDuration(clip);
        auto bools = [&](const BoolKey* k0, const BoolKey* k1, Double t) { a.EvaluateBool(k0, k1, t, flag); };
        auto integers = [&](const SInt32Key* k0, const SInt32Key* k1, Double t)
        {
            a.EvaluateSInt32(k0, k1, t, number);
            a.EvaluateUInt32(k0, k1, t, unsignedNumber);
        };
        auto floats = [&](const FloatKey* k0, const FloatKey* k1, Double t)
        {
            a.EvaluateFloat(k0, k1, t, value);
            a.EvaluateDouble(k0, k1, t, precise);
        };
        auto colours = [&](const ColorKey* k0, const ColorKey* k1, Double t) { a.EvaluateColor(k0, k1, t, colour); };
        auto vectors = [&](const VectorKey* k0, const VectorKey* k1, Double t)
        {
            a.EvaluatePosition(k0, k1, t, vector);
            a.EvaluateScale(k0, k1, t, vector);
            a.EvaluatePositionMatrix(k0, k1, t, matrix);
            a.EvaluateScaleMatrix(k0, k1, t, matrix);
        };
        WalkKeys(a.GetVisibleKeys(clip), a.GetNumberOfVisibleKeys(clip), bools);
        WalkKeys(a.GetActiveKeys(clip), a.GetNumberOfActiveKeys(clip), bools);
        WalkKeys(a.GetIndexKeys(clip), a.GetNumberOfIndexKeys(clip), integers);
        WalkKeys(a.GetDepthOrderKeys(clip), a.GetNumberOfDepthOrderKeys(clip), integers);
        WalkKeys(a.GetAlphaKeys(clip), a.GetNumberOfAlphaKeys(clip), floats);
        WalkKeys(a.GetVolumeKeys(clip), a.GetNumberOfVolumeKeys(clip), floats);
        WalkKeys(a.GetTimeKeys(clip), a.GetNumberOfTimeKeys(clip), floats);
        WalkKeys(a.GetAmbientColorKeys(clip), a.GetNumberOfAmbientColorKeys(clip), colours);
        WalkKeys(a.GetDiffuseColorKeys(clip), a.GetNumberOfDiffuseColorKeys(clip), colours);
        WalkKeys(a.GetSpecularColorKeys(clip), a.GetNumberOfSpecularColorKeys(clip), colours);
        WalkKeys(a.GetEmissiveColorKeys(clip), a.GetNumberOfEmissiveColorKeys(clip), colours);
        WalkKeys(a.GetPositionKeys(clip), a.GetNumberOfPositionKeys(clip), vectors);
        WalkKeys(a.GetPositionXKeys(clip), a.GetNumberOfPositionXKeys(clip), floats);
        WalkKeys(a.GetPositionYKeys(clip), a.GetNumberOfPositionYKeys(clip), floats);
        WalkKeys(a.GetPositionZKeys(clip), a.GetNumberOfPositionZKeys(clip), floats);
        WalkKeys(a.GetScaleKeys(clip), a.GetNumberOfScaleKeys(clip), vectors);
        WalkKeys(a.GetScaleXKeys(clip), a.GetNumberOfScaleXKeys(clip), floats);
        WalkKeys(a.GetScaleYKeys(clip), a.GetNumberOfScaleYKeys(clip), floats);
        WalkKeys(a.GetScaleZKeys(clip), a.GetNumberOfScaleZKeys(clip), floats);
        WalkKeys(a.GetRotationXKeys(clip), a.GetNumberOfRotationXKeys(clip), floats);
        WalkKeys(a.GetRotationYKeys(clip), a.GetNumberOfRotationYKeys(clip), floats);
        WalkKeys(a.GetRotationZKeys(clip), a.GetNumberOfRotationZKeys(clip), floats);
        WalkKeys(a.GetEulerRotationKeys(clip), a.GetNumberOfEulerRotationKeys(clip),
                 [&](const EulerRotationKey* k0, const EulerRotationKey* k1, Double t)
                 {
                     a.EvaluateEuler(k0, k1, t, euler);
                     a.EvaluateEulerMatrix(k0, k1, t, matrix);
                     a.EvaluateEulerQuaternion(k0, k1, t, quaternion);
                 });
        WalkKeys(a.GetAxisAngleKeys(clip), a.GetNumberOfAxisAngleKeys(clip),
                 [&](const AxisAngleRotationKey* k0, const AxisAngleRotationKey* k1, Double t)
                 {
                     a.EvaluateAxisAngle(k0, k1, t, vector);
                     a.EvaluateAxisAngleMatrix(k0, k1, t, matrix);
                     a.EvaluateAxisAngleQuaternion(k0, k1, t, quaternion);
                 });
        WalkKeys(a.GetQuaternionKeys(clip), a.GetNumberOfQuaternionKeys(clip),
                 [&](const QuaternionRotationKey* k0, const QuaternionRotationKey* k1, Double t)
                 {
                     a.EvaluateQuaternion(k0, k1, t, quaternion);
                     a.EvaluateQuaternionMatrix(k0, k1, t, matrix);
                     a.EvaluateQuaternionAxisAngle(k0, k1, t, vector);
                 });
        const UInt32 tracks = a.GetNumberOfBlendFactorTracks();
        for (UInt32 blend = 0; blend < tracks && blendTracksLeft > 0; ++blend, --blendTracksLeft)
        {
            WalkKeys(a.GetBlendFactorKeys(clip, blend), a.GetNumberOfBlendFactorKeys(clip, blend), floats);
        }
        if (a.GetBlendFactorKeys(clip, tracks) != nullptr || a.GetNumberOfBlendFactorKeys(clip, tracks) != 0)
        {
            __builtin_trap();
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    // The reader refuses key arrays that are not 4-byte aligned; file mappings and package entries are, so the
    // bytes are handed over aligned here too.
    std::unique_ptr<uint32_t[]> aligned(new uint32_t[size / 4 + 1]);
    __builtin_memcpy(aligned.get(), bytes, size);
    const ConstData data(aligned.get(), size);
    const std::unique_ptr<IObject> object =
        Fuzzing::IdentifyAndCreateResource<NativeAnimation>(data, "a", "", IEnums::ResourceType::ANIMATION);
    if (object != nullptr)
    {
        Walk(*dynamic_cast<const IAnimation*>(object.get()));
        Data copy;
        object->CreateBinary(copy);
    }
    return 0;
}
