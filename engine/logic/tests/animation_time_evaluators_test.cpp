// The animation time evaluators on animations written by the resource layer's writer: the key search with its
// cache, single and blended evaluation per property group, the vector rule of per-axis keys and the quaternion
// blend of rotations.
#include "engine/base/quaternion.h"
#include "engine/graph/transform.h"
#include "engine/logic/animation_time_evaluators.h"
#include "engine/logic/tests/animation_test_support.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace Vesk::Testing
{
namespace
{
using Graph::TransformableAnimationTimeEvaluator;
using Resource::AnimationTrack;
using Quaternion = Math::Quaternion<Float>;

constexpr UInt32 kAll = 0xFFFFFFFFu;

const Math::Matrix<Float>& MatrixOf(const Graph::ITransformable& node)
{
    return node.GetTransform();
}

std::vector<Float> Upper3x3(const Math::Matrix<Float>& m)
{
    std::vector<Float> values;
    for (UInt32 row = 0; row < 3; ++row)
    {
        for (UInt32 column = 0; column < 3; ++column)
        {
            values.push_back(m.Get(row, column));
        }
    }
    return values;
}

void ExpectNear(const std::vector<Float>& expected, const std::vector<Float>& actual, Float tolerance)
{
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_NEAR(expected[i], actual[i], tolerance) << "element " << i;
    }
}

TEST(AnimationTimeEvaluatorsTest, TheKeySearchFollowsTimeAndRestartsAfterAJumpBack)
{
    auto object = MakeAnimation(
        [](Resource::AnimationWriter& writer)
        {
            auto* clip = writer.AddClip(0, String("volume"), 0.0f, 4.0f);
            clip->AddKey(AnimationTrack::VOLUME, Resource::FloatKey{1.0f, kLinearKey, 10.0f});
            clip->AddKey(AnimationTrack::VOLUME, Resource::FloatKey{2.0f, kLinearKey, 20.0f});
            clip->AddKey(AnimationTrack::VOLUME, Resource::FloatKey{3.0f, kLinearKey, 40.0f});
        });
    ASSERT_NE(AsAnimation(object), nullptr);
    AnimatedNode node;
    std::unique_ptr<Graph::ITimeEvaluator> evaluator(
        Graph::AudibleAnimationTimeEvaluator::Create(&node, kAll, AsAnimation(object)));
    ASSERT_NE(evaluator, nullptr);
    struct Case
    {
        const char* what;
        Double time;
        Float volume;
    };
    // In this order: each row starts from the index the row before left in the cache.
    const Case cases[] = {
        {"before the first key: the first key with itself", 0.5, 10.0f},
        {"between the first two keys", 1.5, 15.0f},
        {"at key 2: keys 2 and 3", 2.0, 20.0f},
        {"between keys 2 and 3", 2.5, 30.0f},
        {"after the last key: its value", 3.5, 40.0f},
        {"a jump back restarts at the first key", 1.5, 15.0f},
        {"a clip the animation does not hold changes nothing", -1.0, 15.0f},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 ASSERT_TRUE(c.time < 0.0 ? evaluator->Evaluate(7, 1.0)
                                                          : evaluator->Evaluate(0, c.time));
                                 EXPECT_FLOAT_EQ(node.mVolume, c.volume);
                             });
}

TEST(AnimationTimeEvaluatorsTest, ColoursSetOnlyKeyedChannelsAloneAndEveryServedChannelBlended)
{
    auto object = MakeAnimation(
        [](Resource::AnimationWriter& writer)
        {
            writer.AddClip(0, String("a"), 0.0f, 1.0f)
                ->AddKey(AnimationTrack::DIFFUSE_COLOR, Resource::ColorKey{0.0f, kLinearKey, 0.5f, 0.25f, 1.0f, 1.0f});
        });
    AnimatedNode node;
    std::unique_ptr<Graph::ITimeEvaluator> evaluator(
        Graph::ColoredAnimationTimeEvaluator::Create(&node, kAll, AsAnimation(object)));
    ASSERT_NE(evaluator, nullptr);
    ASSERT_TRUE(evaluator->Evaluate(0, 0.0));
    EXPECT_EQ(node.mColors[1], (std::vector<Float>{0.5f, 0.25f, 1.0f, 1.0f}));
    EXPECT_FALSE(node.mColorSet[0] || node.mColorSet[2] || node.mColorSet[3]);

    const UInt32 clips[] = {0, 0};
    const Double times[] = {0.0, 0.0};
    const Float weights[] = {0.5f, 0.25f};
    ASSERT_TRUE(evaluator->EvaluateBlended(clips, times, weights, 2));
    EXPECT_EQ(node.mColors[1], (std::vector<Float>{0.375f, 0.1875f, 0.75f, 0.75f}));
    for (UInt32 index : {0u, 2u, 3u})
    {
        EXPECT_EQ(node.mColors[index], (std::vector<Float>{0.0f, 0.0f, 0.0f, 0.0f})) << "colour " << index;
    }
}

TEST(AnimationTimeEvaluatorsTest, BlendedIndexVolumeAndBlendFactorsAreWeightedSums)
{
    auto object = MakeAnimation(
        [](Resource::AnimationWriter& writer)
        {
            auto* first = writer.AddClip(0, String("a"), 0.0f, 1.0f);
            first->AddKey(AnimationTrack::INDEX, Resource::SInt32Key{0.0f, kLinearKey, 3});
            first->AddKey(AnimationTrack::VOLUME, Resource::FloatKey{0.0f, kLinearKey, 1.0f});
            first->AddBlendFactorKey(1, Resource::FloatKey{0.0f, kLinearKey, 0.5f});
            auto* second = writer.AddClip(1, String("b"), 0.0f, 1.0f);
            second->AddKey(AnimationTrack::INDEX, Resource::SInt32Key{0.0f, kLinearKey, 4});
            second->AddKey(AnimationTrack::VOLUME, Resource::FloatKey{0.0f, kLinearKey, 3.0f});
            second->AddBlendFactorKey(0, Resource::FloatKey{0.0f, kLinearKey, 1.0f});
        });
    const Resource::IAnimation* animation = AsAnimation(object);
    AnimatedNode node;
    std::unique_ptr<Graph::ITimeEvaluator> indexed(
        Graph::IndexedAnimationTimeEvaluator::Create(&node, kAll, animation));
    std::unique_ptr<Graph::ITimeEvaluator> audible(
        Graph::AudibleAnimationTimeEvaluator::Create(&node, kAll, animation));
    std::unique_ptr<Graph::ITimeEvaluator> blendable(
        Graph::BlendableAnimationTimeEvaluator::Create(&node, kAll, animation));
    ASSERT_TRUE(indexed && audible && blendable);
    const UInt32 clips[] = {0, 1};
    const Double times[] = {0.0, 0.0};
    const Float weights[] = {0.5f, 0.5f};
    for (Graph::ITimeEvaluator* evaluator : {indexed.get(), audible.get(), blendable.get()})
    {
        ASSERT_TRUE(evaluator->EvaluateBlended(clips, times, weights, 2));
    }
    EXPECT_EQ(node.mIndex, 3) << "3.5 truncated toward zero";
    // Blend factors that are not normalised have no bound: 7e9 does not fit and wraps as an integer key would.
    const Float large[] = {1e9f, 1e9f};
    ASSERT_TRUE(indexed->EvaluateBlended(clips, times, large, 2));
    EXPECT_EQ(node.mIndex, static_cast<SInt32>(SInt64{7000000000}));
    const Float notANumber[] = {std::numeric_limits<Float>::quiet_NaN(), 0.5f};
    ASSERT_TRUE(indexed->EvaluateBlended(clips, times, notANumber, 2));
    EXPECT_EQ(node.mIndex, 0);
    EXPECT_FLOAT_EQ(node.mVolume, 2.0f);
    EXPECT_EQ(node.mBlendFactors, (std::vector<Float>{0.5f, 0.25f})) << "each channel sums over its own keys";

    node.mBlendFactors.clear();
    ASSERT_TRUE(blendable->Evaluate(1, 0.0));
    EXPECT_EQ(node.mBlendFactors, (std::vector<Float>{1.0f})) << "a channel without keys in the clip is left";
}

TEST(AnimationTimeEvaluatorsTest, PerAxisScaleKeysFillOneComponentAndTakeNoPartInABlend)
{
    auto object = MakeAnimation(
        [](Resource::AnimationWriter& writer)
        {
            writer.AddClip(0, String("y"), 0.0f, 1.0f)
                ->AddKey(AnimationTrack::SCALE_Y, Resource::FloatKey{0.0f, kLinearKey, 2.0f});
            writer.AddClip(1, String("whole"), 0.0f, 1.0f)
                ->AddKey(AnimationTrack::SCALE, Resource::VectorKey{0.0f, kLinearKey, 2.0f, 4.0f, 6.0f});
        });
    AnimatedNode node;
    std::unique_ptr<Graph::ITimeEvaluator> evaluator(
        Graph::ScalableAnimationTimeEvaluator::Create(&node, kAll, AsAnimation(object)));
    ASSERT_NE(evaluator, nullptr);
    ASSERT_TRUE(evaluator->Evaluate(0, 0.0));
    EXPECT_EQ((std::vector<Float>{node.mScale.x, node.mScale.y, node.mScale.z, node.mScale.w}),
              (std::vector<Float>{1.0f, 2.0f, 1.0f, 0.0f}));

    const UInt32 clips[] = {0, 1};
    const Double times[] = {0.0, 0.0};
    const Float weights[] = {0.5f, 0.5f};
    ASSERT_TRUE(evaluator->EvaluateBlended(clips, times, weights, 2));
    EXPECT_EQ((std::vector<Float>{node.mScale.x, node.mScale.y, node.mScale.z, node.mScale.w}),
              (std::vector<Float>{1.0f, 2.0f, 3.0f, 0.0f}))
        << "only the clip with whole scale keys contributes";
}

TEST(AnimationTimeEvaluatorsTest, PositionAxisKeysKeepTheOtherComponents)
{
    auto object = MakeAnimation(
        [](Resource::AnimationWriter& writer)
        {
            writer.AddClip(0, String("x"), 0.0f, 1.0f)
                ->AddKey(AnimationTrack::POSITION_X, Resource::FloatKey{0.0f, kLinearKey, 1.0f});
        });
    Graph::Transform node(nullptr);
    node.SetPosition(5.0f, 6.0f, 7.0f);
    std::unique_ptr<Graph::ITimeEvaluator> evaluator(
        TransformableAnimationTimeEvaluator::Create(&node, kAll, AsAnimation(object)));
    ASSERT_NE(evaluator, nullptr);
    ASSERT_TRUE(evaluator->Evaluate(0, 0.0));
    const Math::Matrix<Float>& m = MatrixOf(node);
    EXPECT_EQ((std::vector<Float>{m.Get(0, 3), m.Get(1, 3), m.Get(2, 3)}), (std::vector<Float>{1.0f, 6.0f, 7.0f}));
}

TEST(AnimationTimeEvaluatorsTest, ABlendedDepthOrderOutsideTheIntegerRangeWrapsLikeAnIntegerKey)
{
    auto object = MakeAnimation(
        [](Resource::AnimationWriter& writer)
        {
            writer.AddClip(0, String("d"), 0.0f, 1.0f)
                ->AddKey(AnimationTrack::DEPTH_ORDER, Resource::SInt32Key{0.0f, kLinearKey, 7});
        });
    Graph::Transform node(nullptr);
    std::unique_ptr<Graph::ITimeEvaluator> evaluator(
        TransformableAnimationTimeEvaluator::Create(&node, kAll, AsAnimation(object)));
    ASSERT_NE(evaluator, nullptr);
    const UInt32 clips[] = {0};
    const Double times[] = {0.0};
    const Float half[] = {0.5f};
    ASSERT_TRUE(evaluator->EvaluateBlended(clips, times, half, 1));
    EXPECT_EQ(node.GetDepthOrder(), 3) << "3.5 truncated toward zero";
    // Blend factors that are not normalised have no bound.
    const Float large[] = {1e9f};
    ASSERT_TRUE(evaluator->EvaluateBlended(clips, times, large, 1));
    EXPECT_EQ(node.GetDepthOrder(), static_cast<SInt32>(SInt64{7000000000}));
}

TEST(AnimationTimeEvaluatorsTest, AxisAngleKeysRotateAboutTheAxisAndAZeroAngleResetsTheRotation)
{
    struct Case
    {
        const char* what;
        Float angle;
        std::vector<Float> rotation;
        SInt32 rotationFlag;
    };
    const Float c = std::cos(0.5f);
    const Float s = std::sin(0.5f);
    const Case cases[] = {
        {"half a radian about z",
         0.5f,
         {c, -s, 0.0f, s, c, 0.0f, 0.0f, 0.0f, 1.0f},
         Math::Matrix<Float>::kFlagRotation},
        {"angle 0", 0.0f, {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f}, 0},
    };
    TestSupport::ForEachCase(
        cases,
        [](const Case& row)
        {
            auto object = MakeAnimation(
                [&](Resource::AnimationWriter& writer)
                {
                    writer.AddClip(0, String("r"), 0.0f, 1.0f)
                        ->AddKey(AnimationTrack::AXIS_ANGLE,
                                 Resource::AxisAngleRotationKey{0.0f, kLinearKey, 0.0f, 0.0f, 1.0f, row.angle});
                });
            Graph::Transform node(nullptr);
            node.SetRotation(0.3f, 0.2f, 0.1f);
            std::unique_ptr<Graph::ITimeEvaluator> evaluator(
                TransformableAnimationTimeEvaluator::Create(&node, kAll, AsAnimation(object)));
            ASSERT_NE(evaluator, nullptr);
            ASSERT_TRUE(evaluator->Evaluate(0, 0.0));
            const Math::Matrix<Float>& m = MatrixOf(node);
            ExpectNear(row.rotation, Upper3x3(m), 1e-3f);
            EXPECT_EQ(m.GetFlags() & (Math::Matrix<Float>::kFlagRotation | Math::Matrix<Float>::kFlagScale),
                      row.rotationFlag);
        });
}

TEST(AnimationTimeEvaluatorsTest, RotationBlendsFollowTheReferenceAndDirection)
{
    const Quaternion q(std::cos(0.4f), 0.0f, std::sin(0.4f), 0.0f);
    auto object = MakeAnimation(
        [&](Resource::AnimationWriter& writer)
        {
            writer.AddClip(0, String("q"), 0.0f, 1.0f)
                ->AddKey(AnimationTrack::QUATERNION,
                         Resource::QuaternionRotationKey{0.0f, kLinearKey, q.r, q.i, q.j, q.k});
            writer.AddClip(1, String("-q"), 0.0f, 1.0f)
                ->AddKey(AnimationTrack::QUATERNION,
                         Resource::QuaternionRotationKey{0.0f, kLinearKey, -q.r, -q.i, -q.j, -q.k});
            // Keys as given: a clip with Euler keys only next to the quaternion clips.
            writer.AddClip(2, String("euler"), 0.0f, 1.0f)
                ->AddKey(AnimationTrack::EULER_ROTATION,
                         Resource::EulerRotationKey{0.0f, kLinearKey, 1.0f, 0.0f, 0.0f, 0});
        },
        true);
    ASSERT_NE(AsAnimation(object), nullptr);
    Math::Matrix<Float> rotatedByQ;
    q.SetRotationOf(rotatedByQ);
    const std::vector<Float> identity{1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    struct Case
    {
        const char* what;
        IEnums::BlendReference reference;
        IEnums::BlendDirection direction;
        UInt32 secondClip;
        std::vector<Float> rotation;
    };
    const Case cases[] = {
        {"shortest from the sum flips the opposite quaternion", IEnums::BlendReference::SUM,
         IEnums::BlendDirection::SHORTEST, 1, Upper3x3(rotatedByQ)},
        {"arbitrary adds them to zero: identity", IEnums::BlendReference::SUM, IEnums::BlendDirection::ARBITRARY, 1,
         identity},
        {"reference NONE forces arbitrary", IEnums::BlendReference::NONE, IEnums::BlendDirection::SHORTEST, 1,
         identity},
        {"an entry whose clip holds Euler keys only takes no part", IEnums::BlendReference::SUM,
         IEnums::BlendDirection::ARBITRARY, 2, Upper3x3(rotatedByQ)},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& row)
                             {
                                 Graph::Transform node(nullptr);
                                 std::unique_ptr<Graph::ITimeEvaluator> evaluator(
                                     TransformableAnimationTimeEvaluator::Create(&node, kAll, AsAnimation(object),
                                                                                 row.reference, row.direction));
                                 ASSERT_NE(evaluator, nullptr);
                                 const UInt32 clips[] = {0, row.secondClip};
                                 const Double times[] = {0.0, 0.0};
                                 const Float weights[] = {0.5f, 0.5f};
                                 ASSERT_TRUE(evaluator->EvaluateBlended(clips, times, weights, 2));
                                 ExpectNear(row.rotation, Upper3x3(MatrixOf(node)), 1e-5f);
                             });
}

TEST(AnimationTimeEvaluatorsTest, VisibilityFollowsKeysAloneAndIsNotBlended)
{
    auto object = MakeAnimation(
        [](Resource::AnimationWriter& writer)
        {
            auto* clip = writer.AddClip(0, String("hide"), 0.0f, 1.0f);
            clip->AddKey(AnimationTrack::VISIBLE, Resource::BoolKey{0.0f, kLinearKey, 0, {}});
        });
    Graph::Node node(nullptr);
    std::unique_ptr<Graph::ITimeEvaluator> evaluator(
        Graph::TraversableAnimationTimeEvaluator::Create(&node, kAll, AsAnimation(object)));
    ASSERT_NE(evaluator, nullptr);
    const UInt32 clips[] = {0, 0};
    const Double times[] = {0.0, 0.0};
    const Float weights[] = {0.5f, 0.5f};
    ASSERT_TRUE(node.IsVisible());
    ASSERT_TRUE(evaluator->EvaluateBlended(clips, times, weights, 2));
    EXPECT_TRUE(node.IsVisible());
    ASSERT_TRUE(evaluator->Evaluate(0, 0.0));
    EXPECT_FALSE(node.IsVisible());
}

TEST(AnimationTimeEvaluatorsTest, EvaluatorsApplyOnlyToKeysTheAnimationHoldsAndNodesThatTakeThem)
{
    auto object = MakeAnimation(
        [](Resource::AnimationWriter& writer)
        {
            auto* clip = writer.AddClip(0, String("a"), 0.0f, 1.0f);
            clip->AddKey(AnimationTrack::SCALE_X, Resource::FloatKey{0.0f, kLinearKey, 2.0f});
            clip->AddKey(AnimationTrack::ROTATION_Z, Resource::FloatKey{0.0f, kLinearKey, 1.0f});
            clip->AddBlendFactorKey(0, Resource::FloatKey{0.0f, kLinearKey, 1.0f});
        });
    const Resource::IAnimation* animation = AsAnimation(object);
    constexpr UInt32 kScale = static_cast<UInt32>(IEnums::AnimationKey::SCALE);
    constexpr UInt32 kRotationX = static_cast<UInt32>(IEnums::AnimationKey::ROTATION_X);
    constexpr UInt32 kPosition = static_cast<UInt32>(IEnums::AnimationKey::POSITION);
    AnimatedNode animated;
    Graph::Transform transform(nullptr);
    auto keysOf = [](Graph::AnimationTimeEvaluator* evaluator)
    {
        const UInt32 keys = evaluator == nullptr ? 0u : evaluator->GetKeys();
        delete evaluator;
        return keys;
    };
    EXPECT_EQ(keysOf(Graph::ScalableAnimationTimeEvaluator::Create(&animated, kScale, animation)),
              static_cast<UInt32>(IEnums::AnimationKey::SCALE_X))
        << "any scale bit serves the scale keys the animation holds";
    EXPECT_EQ(keysOf(TransformableAnimationTimeEvaluator::Create(&transform, kRotationX, animation)),
              static_cast<UInt32>(IEnums::AnimationKey::ROTATION_Z))
        << "one rotation bit widens to every rotation key";
    EXPECT_EQ(keysOf(TransformableAnimationTimeEvaluator::Create(&transform, kPosition, animation)), 0u)
        << "no position keys";
    EXPECT_EQ(keysOf(Graph::BlendableAnimationTimeEvaluator::Create(&transform, kAll, animation)), 0u)
        << "a node without blend factors";
    EXPECT_NE(keysOf(Graph::BlendableAnimationTimeEvaluator::Create(&animated, kAll, animation)), 0u);
    EXPECT_EQ(keysOf(Graph::IndexedAnimationTimeEvaluator::Create(&animated, kAll, animation)), 0u) << "no index keys";
}
} // namespace
} // namespace Vesk::Testing
