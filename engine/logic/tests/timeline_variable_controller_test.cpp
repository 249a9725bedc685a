// The timeline variable controller: variables drive the time scale and blend factor of the timeline that owns the
// controller, from the same logic pass on; its owner and variable types are checked.
#include "engine/logic/tests/logic_test_support.h"
#include "engine/logic/timeline_node.h"
#include "engine/logic/variable.h"
#include "engine/logic/variable_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vesk::Testing
{
namespace
{
using Graph::Testing::Describe;

class TimelineVariableControllerTest : public TickedSceneTest
{
protected:
    // Variables "speed" (REAL 2), "fade" (REAL 0.25) and "flag" (BOOL), then a started timeline "t" with the
    // controller attributes given.
    Bool BuildWith(std::vector<const Char*> timelineAttributes)
    {
        std::vector<const Char*> attributes = {"id", "t", "endTime", "100", "startOnActivate", "true"};
        attributes.insert(attributes.end(), timelineAttributes.begin(), timelineAttributes.end());
        return mScene.Build(Describe("Namespace", {"id", "n"},
                                     Describe("Variable", {"id", "speed", "inputConstant", "2"}),
                                     Describe("Variable", {"id", "fade", "inputConstant", "0.25"}),
                                     Describe("Variable", {"id", "flag", "type", "BOOL", "inputConstant", "true"}),
                                     Describe("Timeline", attributes))) &&
               mScene.Attach();
    }
    Graph::Timeline* Timeline() { return mScene.Get<Graph::Timeline>("t"); }
};

TEST_F(TimelineVariableControllerTest, VariablesDriveScaleAndBlendFactorFromTheSamePass)
{
    ASSERT_TRUE(BuildWith({"controller", "TimelineVariableController", "controller.timeScaleVariableId", "speed",
                           "controller.blendFactorVariableId", "fade"}))
        << testing::PrintToString(mScene.mInitResults);
    ASSERT_TRUE(Step());
    EXPECT_EQ(2.0f, Timeline()->GetTimeScale());
    EXPECT_EQ(1.0, Timeline()->GetCurrentTime()) << "a tick of 0.5 s at twice the speed";
    EXPECT_EQ(0.25f, Timeline()->GetBlendFactor(0));

    ASSERT_TRUE(mScene.Get<Graph::Variable>("speed")->SetInputValue(0, 4.0f));
    ASSERT_TRUE(Step());
    EXPECT_EQ(3.0, Timeline()->GetCurrentTime()) << "the variable is evaluated before the timeline";
}

TEST_F(TimelineVariableControllerTest, WithoutVariablesNothingChanges)
{
    ASSERT_TRUE(BuildWith({"controller", "TimelineVariableController", "timeScale", "0.5", "blendFactor", "0.75"}))
        << testing::PrintToString(mScene.mInitResults);
    ASSERT_TRUE(Step());
    EXPECT_EQ(0.5f, Timeline()->GetTimeScale());
    EXPECT_EQ(0.75f, Timeline()->GetBlendFactor(0));
    EXPECT_EQ(0.25, Timeline()->GetCurrentTime());
}

TEST_F(TimelineVariableControllerTest, ABoolVariableFailsEveryPass)
{
    ASSERT_TRUE(BuildWith({"controller", "TimelineVariableController", "controller.timeScaleVariableId", "flag"}))
        << testing::PrintToString(mScene.mInitResults);
    for (int pass = 0; pass < 2; ++pass)
    {
        EXPECT_FALSE(Step());
        const auto results = Graph::Testing::ResultTexts(mEnvironment.mLogic->GetResults());
        EXPECT_NE(std::find(results.begin(), results.end(), "Failed to get time scale variable value."), results.end())
            << testing::PrintToString(results);
        EXPECT_EQ(1.0f, Timeline()->GetTimeScale());
    }
}

TEST_F(TimelineVariableControllerTest, TheOwnerMustBeATimeline)
{
    ASSERT_TRUE(mScene.Build(Describe("Namespace", {"id", "n"},
                                      Describe("Container", {"id", "c", "controller", "TimelineVariableController"}))));
    EXPECT_FALSE(mScene.Attach());
    const auto& results = mScene.mInitResults;
    EXPECT_NE(std::find(results.begin(), results.end(), "Owner is not an ITimeline node."), results.end())
        << testing::PrintToString(results);
}
} // namespace
} // namespace Vesk::Testing
