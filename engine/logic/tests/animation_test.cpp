// The logic key-frame animation: the closed-form cases of its evaluation, its control by keys, and a run over a
// track of several curves against the animation resource's own evaluation of the same keys.
#include "engine/logic/animation.h"
#include "engine/logic/tests/logic_test_support.h"
#include "engine/resource/animation_writer.h"
#include "engine/resource/native_animation.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vesk::Testing
{
namespace
{
using Vector = Math::Vector<Float>;
constexpr SInt32 kConstant = 0;
constexpr SInt32 kLinear = 1;
constexpr SInt32 kEaseIn = 2;
constexpr SInt32 kEaseOut = 3;
constexpr SInt32 kSmoothstepInOut = 8;

void ExpectVectorNear(const Vector& actual, const Vector& expected, Float tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
}

TEST(LogicAnimationTest, EvaluatesItsKeysAtTheTimeOfTheClock)
{
    const Vector a(1.0f, 2.0f, 3.0f, 1.0f);
    const Vector b(5.0f, -2.0f, 3.0f, 1.0f);
    struct Case
    {
        const char* what;
        SInt32 interpolation;
        Double time;
        Vector expected;
    };
    const Case cases[] = {
        {"EASE_IN halfway: a + (b - a) * 0.125", kEaseIn, 0.5, a + (b - a) * 0.125f},
        {"LINEAR halfway", kLinear, 0.5, a + (b - a) * 0.5f},
        {"before the first key: the first key's value", kLinear, -1.0, a},
        {"after the last key: the last key's value", kLinear, 3.0, b},
        {"CONSTANT holds its value until the next key", kConstant, 0.999, a},
        {"CONSTANT jumps at the next key", kConstant, 1.0, b},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Logic::Animation<Vector> animation;
                                 animation.SetKey(0, 0.0f, a, c.interpolation);
                                 animation.SetKey(1, 1.0f, b, kLinear);
                                 animation.SetCurrentTime(c.time);
                                 animation.Update();
                                 ExpectVectorNear(animation.GetValue(), c.expected, 1e-6f);
                             });
}

TEST(LogicAnimationTest, StartsAndResetsByItsKeys)
{
    Logic::State state = MakeBareState();
    state.SetCurrentTickDuration(0.25);
    Logic::Animation<Vector> animation;
    const Vector a(2.0f, 0.0f, 0.0f, 1.0f);
    animation.SetKey(0, 1.0f, a, kLinear);
    EXPECT_FALSE(animation.StartForward());
    EXPECT_FALSE(animation.IsRunning());
    EXPECT_FALSE(animation.SetEndKey(1));
    // Writing beyond the end grows the list.
    animation.SetKey(2, 3.0f, Vector(6.0f, 0.0f, 0.0f, 1.0f), kLinear);
    animation.SetKey(1, 2.0f, Vector(4.0f, 0.0f, 0.0f, 1.0f), kLinear);
    EXPECT_EQ(animation.GetNumberOfKeys(), 3u);
    // Indexes the list cannot count up to are refused and leave it as it was.
    for (const UInt32 index : {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu})
    {
        SCOPED_TRACE(index);
        EXPECT_FALSE(animation.SetKey(index, 9.0f, Vector(9.0f), kLinear));
    }
    EXPECT_EQ(animation.GetNumberOfKeys(), 3u);
    ASSERT_TRUE(animation.StartForward());
    ExpectVectorNear(animation.GetValue(), a, 0.0f);
    EXPECT_TRUE(animation.IsAtKey(0));

    for (int tick = 0; tick < 4; ++tick)
    {
        animation.GetStepable()->ProcessTick(&state);
    }
    EXPECT_DOUBLE_EQ(animation.GetCurrentTime(), 2.0);
    EXPECT_TRUE(animation.IsAtKey(1));
    EXPECT_TRUE(animation.HasPassedKey(1));
    EXPECT_FALSE(animation.HasPassedKey(2));
    ExpectVectorNear(animation.GetValue(), Vector(4.0f, 0.0f, 0.0f, 1.0f), 1e-6f);
    animation.SetCurrentTime(2.0000001);
    EXPECT_FALSE(animation.IsAtKey(1));

    // Reset: zero, then the value at the reset time (the start time of the last start).
    animation.Reset();
    EXPECT_DOUBLE_EQ(animation.GetCurrentTime(), 1.0);
    ExpectVectorNear(animation.GetValue(), a, 0.0f);
    Logic::Animation<Vector> empty;
    empty.Reset();
    ExpectVectorNear(empty.GetValue(), Vector(0), 0.0f);

    ASSERT_TRUE(animation.StartBackward());
    animation.GetStepable()->ProcessTick(&state);
    EXPECT_DOUBLE_EQ(animation.GetCurrentTime(), 2.75);
    EXPECT_EQ(animation.GetState(), IEnums::AnimationState::RUNNING_BACKWARD);
    ExpectVectorNear(animation.GetValue(), Vector(5.5f, 0.0f, 0.0f, 1.0f), 1e-6f);
}

// The same position track, written into an animation resource and into a logic animation, evaluated at every tick.
TEST(LogicAnimationTest, FollowsTheAnimationResourcesEvaluation)
{
    const Resource::VectorKey track[] = {
        {0.0f, static_cast<UInt32>(kEaseIn), 0.0f, 0.0f, 0.0f},
        {0.4f, static_cast<UInt32>(kSmoothstepInOut), 1.0f, -2.0f, 0.5f},
        {1.0f, static_cast<UInt32>(kEaseOut), 1.5f, 3.0f, -1.0f},
        {1.3f, static_cast<UInt32>(kConstant), -0.5f, 1.0f, 2.0f},
        {2.0f, static_cast<UInt32>(kLinear), 4.0f, 4.0f, 4.0f},
    };
    constexpr UInt32 kKeys = sizeof(track) / sizeof(track[0]);
    Resource::AnimationWriter writer;
    Resource::AnimationWriter::Clip* clip = writer.GetRootKeys(0.0f, 2.0f);
    ASSERT_NE(clip, nullptr);
    for (const Resource::VectorKey& key : track)
    {
        ASSERT_TRUE(clip->AddKey(Resource::AnimationTrack::POSITION, key));
    }
    Data file;
    ASSERT_TRUE(writer.Write(file));
    Bool releasable = false;
    Result result;
    std::unique_ptr<Resource::IObject> object(
        Resource::NativeAnimation::Create(nullptr, nullptr, IEnums::ResourceType::ANIMATION, nullptr, String(),
                                          String(), IEnums::FileCategory::ROOT, file, releasable, result));
    const auto* resource = dynamic_cast<const Resource::IAnimation*>(object.get());
    ASSERT_NE(resource, nullptr);
    ASSERT_EQ(resource->GetNumberOfPositionKeys(0), kKeys);
    const Resource::VectorKey* keys = resource->GetPositionKeys(0);

    Logic::Animation<Vector> animation;
    for (UInt32 i = 0; i < kKeys; ++i)
    {
        animation.SetKey(i, keys[i].time, Vector(keys[i].x, keys[i].y, keys[i].z, 1.0f),
                         static_cast<SInt32>(keys[i].interpolation));
    }
    Logic::State state = MakeBareState();
    state.SetCurrentTickDuration(1.0 / 60.0);
    ASSERT_TRUE(animation.StartForward());
    int ticks = 0;
    while (animation.IsRunning() && ticks < 200)
    {
        animation.GetStepable()->ProcessTick(&state);
        ++ticks;
        const Double time = animation.GetCurrentTime();
        UInt32 k = 0;
        while (k + 1 < kKeys && time >= keys[k + 1].time)
        {
            ++k;
        }
        const Resource::VectorKey* next = k + 1 < kKeys ? &keys[k + 1] : &keys[k];
        Vector expected(0);
        ASSERT_TRUE(resource->EvaluatePosition(&keys[k], next, time, expected));
        SCOPED_TRACE(time);
        ExpectVectorNear(animation.GetValue(), expected, 2e-6f);
    }
    EXPECT_NEAR(ticks, 120, 1);
    EXPECT_TRUE(animation.HasJustStopped());
    ExpectVectorNear(animation.GetValue(), Vector(4.0f, 4.0f, 4.0f, 1.0f), 0.0f);
}
} // namespace
} // namespace Vesk::Testing
