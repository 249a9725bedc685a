// The animation time controller on nodes of a described scene: its attributes and the key set at PreInit, the
// evaluators it makes and the unit bits of its logic mask, re-pointing on a configuration change, and the node
// following the animation in a logic pass.
#include "engine/graph/tests/graph_test_support.h"
#include "engine/graph/transform.h"
#include "engine/logic/animation_classes.h"
#include "engine/logic/animation_time_controller.h"
#include "engine/logic/tests/animation_test_support.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Vesk::Testing
{
namespace
{
using namespace Graph::Testing;
using Graph::AnimationTimeController;
using Resource::AnimationTrack;

// The animation layer's classes are bound before any test makes a graph environment, which binds a recording
// stand-in for the default controller otherwise.
const Bool kAnimationClassesBound = Graph::BindAnimationClasses();

// Animations by the last part of their id, whatever package the id was qualified with.
class AnimationCollection : public Resource::Collection
{
public:
    AnimationCollection() : Collection(nullptr, Array<Resource::IPackageFactory*>()) {}
    Resource::IAnimation* GetAnimation(const String& resourceId) const override
    {
        std::string id = ToStd(resourceId);
        id = id.substr(id.find_last_of("/:") == std::string::npos ? 0 : id.find_last_of("/:") + 1);
        const auto found = mAnimations.find(id);
        return found == mAnimations.end() ? nullptr : found->second;
    }
    std::map<std::string, Resource::IAnimation*> mAnimations;
};

// A position animation of one clip from (0, 0, 0) at time 0 to (2, 4, 6) at time 2, with activity keys when asked.
std::unique_ptr<TestAnimation> MakeMove(Bool withActivity)
{
    return MakeAnimation(
        [withActivity](Resource::AnimationWriter& writer)
        {
            auto* clip = writer.AddClip(0, String("move"), 0.0f, 2.0f);
            clip->AddKey(AnimationTrack::POSITION, Resource::VectorKey{0.0f, kLinearKey, 0.0f, 0.0f, 0.0f});
            clip->AddKey(AnimationTrack::POSITION, Resource::VectorKey{2.0f, kLinearKey, 2.0f, 4.0f, 6.0f});
            if (withActivity)
            {
                clip->AddKey(AnimationTrack::ACTIVE, Resource::BoolKey{0.0f, kLinearKey, 1, {}});
            }
            clip->AddBlendFactorKey(0, Resource::FloatKey{0.0f, kLinearKey, 1.0f});
        });
}

class AnimationTimeControllerTest : public ::testing::Test
{
protected:
    AnimationTimeControllerTest()
    {
        EXPECT_TRUE(kAnimationClassesBound);
        mCollection.mAnimations["move"] = mMove->Get();
        mCollection.mAnimations["active"] = mActive->Get();
    }

    AnimationTimeController* ControllerOf(DescribedScene& scene, const char* id)
    {
        return dynamic_cast<AnimationTimeController*>(scene.Find(id)->GetController(0));
    }

    std::unique_ptr<TestAnimation> mMove = MakeMove(false);
    std::unique_ptr<TestAnimation> mActive = MakeMove(true);
    AnimationCollection mCollection;
    GraphEnvironment mEnvironment{nullptr, nullptr, nullptr, &mCollection};
};

TEST_F(AnimationTimeControllerTest, KeysEvaluatorsAndTheLogicMaskAfterPreInit)
{
    struct Case
    {
        const char* what;
        std::vector<const Char*> controllerAttributes;
        UInt32 keys;
        UInt32 evaluators;
        UInt32 logicMask;
    };
    const Case cases[] = {
        {"no keys named: all, and a transform takes position keys only",
         {"controller.animationResourceId", "/move"},
         0xFFFFFFFFu,
         1,
         1},
        {"keys named are ORed",
         {"controller.animationResourceId", "/move", "controller.animationKeys", "POSITION, ROTATION"},
         6144,
         1,
         1},
        {"activity keys ask for the logic passes of the listened units",
         {"controller.animationResourceId", "/active", "controller.timelineUnits", "0,1"},
         0xFFFFFFFFu,
         2,
         769},
        {"without ACTIVE asked the unit bits stay clear",
         {"controller.animationResourceId", "/active", "controller.timelineUnits", "0,1", "controller.animationKeys",
          "POSITION"},
         static_cast<UInt32>(IEnums::AnimationKey::POSITION),
         1,
         1},
        {"no animation: no evaluators", {"controller.timeShift", "1"}, 0xFFFFFFFFu, 0, 1},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            std::vector<const Char*> attributes{"id", "node"};
            attributes.insert(attributes.end(), c.controllerAttributes.begin(), c.controllerAttributes.end());
            DescribedScene scene(mEnvironment);
            ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"}, Describe("Transform", attributes))));
            AnimationTimeController* controller = ControllerOf(scene, "node");
            ASSERT_NE(controller, nullptr) << "the default controller class";
            ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
            EXPECT_EQ(controller->GetAnimationKeys(), c.keys);
            EXPECT_EQ(controller->GetNumberOfEvaluators(), c.evaluators);
            EXPECT_EQ(controller->GetLogicMask(), c.logicMask);
        });
}

TEST_F(AnimationTimeControllerTest, AMissingAnimationFailsPreInit)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(
        scene.Build(Describe("Namespace", {"id", "scene"},
                             Describe("Transform", {"id", "node", "controller.animationResourceId", "/none"}))));
    Bool attached = true;
    PrintedToStderr([&] { attached = scene.Attach(); });
    EXPECT_FALSE(attached);
    EXPECT_NE(
        std::find(scene.mInitResults.begin(), scene.mInitResults.end(), "Failed to init animation resource target"),
        scene.mInitResults.end())
        << testing::PrintToString(scene.mInitResults);
}

TEST_F(AnimationTimeControllerTest, TheNodeFollowsTheAnimationAtTheControllerTime)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"},
                                     Describe("Transform", {"id", "node", "controller.animationResourceId", "/move",
                                                            "controller.timeOffset", "1.5"}))));
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    ASSERT_TRUE(mEnvironment.RunFrame());
    auto* node = scene.Get<Graph::ITransformable>("node");
    EXPECT_EQ((std::vector<Float>{node->GetPositionX(), node->GetPositionY(), node->GetPositionZ()}),
              (std::vector<Float>{1.5f, 3.0f, 4.5f}))
        << "no timeline above: clip 0 at the time offset";
}

TEST_F(AnimationTimeControllerTest, AConfigChangeToAnotherAnimationReplacesTheEvaluators)
{
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(
        scene.Build(Describe("Namespace", {"id", "scene"},
                             Describe("Transform", {"id", "node", "controller.animationResourceId", "/move"}))));
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    AnimationTimeController* controller = ControllerOf(scene, "node");
    ASSERT_EQ(controller->GetNumberOfEvaluators(), 1u);
    Graph::ITimeEvaluator* first = controller->GetEvaluator(0);

    mEnvironment.mConfigChanged->Begin();
    ASSERT_TRUE(controller->PreConfigChangedLogic(mEnvironment.mConfigChanged.get()));
    EXPECT_EQ(controller->GetEvaluator(0), first) << "the same animation keeps its evaluators";

    // Two evaluators, not three: the old one went (a new one may take its memory, so addresses tell nothing).
    mCollection.mAnimations["move"] = mActive->Get();
    ASSERT_TRUE(controller->PreConfigChangedLogic(mEnvironment.mConfigChanged.get()));
    EXPECT_EQ(controller->GetNumberOfEvaluators(), 2u) << "the new animation's activity keys add an evaluator";

    mCollection.mAnimations.erase("move");
    Bool changed = true;
    PrintedToStderr([&] { changed = controller->PreConfigChangedLogic(mEnvironment.mConfigChanged.get()); });
    EXPECT_FALSE(changed) << "an animation that is gone fails the step";
}

TEST_F(AnimationTimeControllerTest, ARepointedAnimationMovesTheNodeAlthoughNoTimelineMoves)
{
    auto far = MakeAnimation(
        [](Resource::AnimationWriter& writer)
        {
            writer.AddClip(0, String("far"), 0.0f, 2.0f)
                ->AddKey(AnimationTrack::POSITION, Resource::VectorKey{0.0f, kLinearKey, 7.0f, 8.0f, 9.0f});
        });
    DescribedScene scene(mEnvironment);
    ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"},
                                     Describe("Transform", {"id", "node", "controller.animationResourceId", "/move",
                                                            "controller.timeOffset", "1"}))));
    ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
    ASSERT_TRUE(mEnvironment.RunFrame());
    auto* node = scene.Get<Graph::ITransformable>("node");
    auto position = [node] {
        return std::vector<Float>{node->GetPositionX(), node->GetPositionY(), node->GetPositionZ()};
    };
    ASSERT_EQ(position(), (std::vector<Float>{1.0f, 2.0f, 3.0f}));

    // The controller time stays 1: only the new evaluators make the change visible.
    mCollection.mAnimations["move"] = far->Get();
    mEnvironment.mConfigChanged->Begin();
    ASSERT_TRUE(ControllerOf(scene, "node")->PreConfigChangedLogic(mEnvironment.mConfigChanged.get()));
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(position(), (std::vector<Float>{7.0f, 8.0f, 9.0f}));
}

TEST_F(AnimationTimeControllerTest, ResetRestoresTheDefaults)
{
    AnimationTimeController controller(nullptr, nullptr);
    controller.SetAnimationKeys(8);
    controller.SetRotationBlendReference(IEnums::BlendReference::IDENTITY);
    controller.SetRotationBlendDirection(IEnums::BlendDirection::LONGEST);
    controller.GetAnimationResourceTarget()->SetNumberOfResources(1);
    controller.GetAnimationResourceTarget()->SetResourceId(String("move"), 0);
    controller.SetTimeScale(2.0);
    controller.ResetToDefaults();
    EXPECT_EQ(controller.GetAnimationKeys(), 0u);
    EXPECT_EQ(controller.GetRotationBlendReference(), IEnums::BlendReference::SUM);
    EXPECT_EQ(controller.GetRotationBlendDirection(), IEnums::BlendDirection::SHORTEST);
    EXPECT_EQ(controller.GetAnimationResourceTarget()->GetNumberOfResources(), 0u);
    EXPECT_EQ(controller.GetTimeScale(), 1.0);
}
} // namespace
} // namespace Vesk::Testing
