#include "platform/basilo/assistant_status.h"
#include "platform/basilo/x_true_color_tool_bar.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using namespace KesAssist;

// The pages from the first one to the end, answering the first page with `kind` and choosing vehicle 0.
std::vector<int> WalkAll(int kind)
{
    CAssistantStatus status;
    std::vector<int> pages;
    SAssistantStep* step = status.StartNewTutorial(StepStart);
    step->mAnswer = kind;
    while (step)
    {
        pages.push_back(step->mPageId);
        if (step->mPageId == StepVehicle)
        {
            step->mAnswer = 0;
        }
        step = status.CreateAndActivateNextStep(false);
    }
    return pages;
}

TEST(AssistantStatus, TheFirstAnswerChoosesTheWayAndTheChecklistEndsIt)
{
    EXPECT_EQ(WalkAll(0), (std::vector<int>{StepStart, StepVehicle, StepVehicleKind, StepVehicleData, StepManufacturer,
                                            StepTimes, StepCollision, StepView3D, StepChecklist}));
    EXPECT_EQ(WalkAll(1), (std::vector<int>{StepStart, StepVehicle, StepVehicleKind, StepVehicleData, StepManufacturer,
                                            StepTimes, StepPathTime, StepView3D, StepChecklist}));
}

TEST(AssistantStatus, BackAndForwardKeepTheWayAndANewStepCutsWhatFollowed)
{
    CAssistantStatus status;
    EXPECT_FALSE(status.IsRunning());
    EXPECT_EQ(status.GetCurrentStep(), nullptr);
    EXPECT_EQ(status.StartNewTutorial(4711)->mPageId, StepStart) << "an unknown page starts at the first";
    status.CreateAndActivateNextStep(false);
    status.CreateAndActivateNextStep(false);
    EXPECT_TRUE(status.FinalStep());
    EXPECT_EQ(status.PrevStep()->mPageId, StepVehicle);
    EXPECT_FALSE(status.FinalStep());
    EXPECT_EQ(status.NextStep()->mPageId, StepVehicleKind);
    EXPECT_EQ(status.NextStep()->mPageId, StepVehicleKind) << "nothing beyond the last page reached";
    status.PrevStep();
    status.PrevStep();
    EXPECT_EQ(status.PrevStep()->mPageId, StepStart) << "stays on the first page";
    EXPECT_EQ(status.CreateAndActivateNextStep(false)->mPageId, StepVehicle);
    EXPECT_TRUE(status.FinalStep()) << "the steps after it were dropped";
}

TEST(AssistantStatus, HighlightingFollowsTheCurrentPage)
{
    CAssistantStatus status;
    status.StartNewTutorial(StepVehicleData);
    status.SetHighLightingToCurrentStep();
    EXPECT_NE(CXTrueColorToolBar::GlobalTBHighlightedID, 0u);
    const UINT vehicleData = CXTrueColorToolBar::GlobalTBHighlightedID;
    status.CreateAndActivateNextStep(false);
    EXPECT_EQ(CXTrueColorToolBar::GlobalTBHighlightedID_BAK, vehicleData);
    status.RemoveAllHighlighting();
    EXPECT_EQ(CXTrueColorToolBar::GlobalTBHighlightedID, 0u);
}
} // namespace
