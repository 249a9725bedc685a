// The multi-touch tracker: the press, hold and release sequence and the notifications it sends, touches that leave
// the object, the limit of active touches, hovering, frames without events and the record queries' defaults.
#include "engine/graph/multi_touchable.h"
#include "engine/graph/tests/graph_environment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vesk::Graph
{
namespace
{
using Vector = Math::Vector<Float>;

// Records the notifications as "pressed x", "released x", "cancelled x" and the state names.
class RecordingTarget : public ITouchableTarget
{
public:
    Bool SetPressed(const Vector& position) override { return Add("pressed", position); }
    Bool SetReleased(const Vector& position) override { return Add("released", position); }
    Bool SetCancelled(const Vector& position) override { return Add("cancelled", position); }
    Bool SetButtonState(IEnums::ButtonState state) override
    {
        static const char* const kNames[] = {"UP", "DOWN", "HOVER"};
        mCalls.push_back(kNames[static_cast<int>(state)]);
        return true;
    }
    std::vector<std::string> Take() { return std::exchange(mCalls, {}); }

private:
    Bool Add(const char* what, const Vector& position)
    {
        mCalls.push_back(std::string(what) + " " + std::to_string(static_cast<int>(position.x)));
        return true;
    }
    std::vector<std::string> mCalls;
};

Vector At(Float x)
{
    return Vector(x, 0.0f, 0.0f, 1.0f);
}

class MultiTouchableTest : public testing::Test
{
protected:
    RecordingTarget mTarget;
    MultiTouchable mTouchable{&mTarget};
};

// The graph factory's touchable slot makes this class once the scene-graph base classes are bound.
TEST(MultiTouchableSlotTest, TheGraphFactoryMakesAndDestroysMultiTouchables)
{
    Testing::GraphEnvironment environment;
    RecordingTarget target;
    IMultiTouchable* touchable = environment.mFactory->CreateMultiTouchable(&target);
    ASSERT_NE(dynamic_cast<MultiTouchable*>(touchable), nullptr);
    touchable->ResetEvents();
    touchable->SetPressed(1, 3, true, At(4), At(0), true);
    touchable->ProcessEvents();
    EXPECT_EQ(target.Take(), (std::vector<std::string>{"pressed 4", "DOWN"}));
    EXPECT_TRUE(environment.mFactory->DestroyMultiTouchable(touchable));
    EXPECT_EQ(touchable, nullptr);
}

TEST_F(MultiTouchableTest, PressHoldAndReleaseInside)
{
    mTouchable.ResetEvents();
    mTouchable.SetPressed(1, 7, true, At(10), At(0), true);
    mTouchable.ProcessEvents();
    EXPECT_EQ(mTarget.Take(), (std::vector<std::string>{"pressed 10", "DOWN"}));
    EXPECT_EQ(mTouchable.GetActiveTouchIndex(7), 0);

    mTouchable.ResetEvents();
    mTouchable.SetHeld(1, 7, true, At(12), At(0), true);
    mTouchable.ProcessEvents();
    EXPECT_EQ(mTarget.Take(), (std::vector<std::string>{"DOWN"}));
    EXPECT_EQ(mTouchable.GetTouchDelta(0).x, 2.0f);

    mTouchable.ResetEvents();
    mTouchable.SetReleased(1, 7, true, At(13), At(0), true);
    mTouchable.ProcessEvents();
    EXPECT_EQ(mTarget.Take(), (std::vector<std::string>{"released 13", "UP"}));
    EXPECT_EQ(mTouchable.GetNumberOfActiveTouches(), 0);
    EXPECT_EQ(mTouchable.GetNumberOfTouches(), 1) << "known touches are never forgotten";
}

TEST_F(MultiTouchableTest, ATouchThatLeavesHoversAndIsReleasedOff)
{
    mTouchable.SetPressed(0, 1, true, At(1), At(0), true);
    mTouchable.ProcessEvents();
    mTarget.Take();
    mTouchable.ResetEvents();
    mTouchable.SetHeld(0, 1, true, At(50), At(0), false);
    mTouchable.ProcessEvents();
    EXPECT_EQ(mTarget.Take(), (std::vector<std::string>{"HOVER"}));
    mTouchable.ResetEvents();
    mTouchable.SetReleased(0, 1, true, At(60), At(0), false);
    mTouchable.ProcessEvents();
    EXPECT_EQ(mTarget.Take(), (std::vector<std::string>{"cancelled 60", "UP"}));
}

TEST_F(MultiTouchableTest, TheLimitOfActiveTouches)
{
    mTouchable.SetMaxNumberOfActiveTouches(1);
    mTouchable.SetPressed(0, 1, true, At(1), At(0), true);
    mTouchable.SetPressed(0, 2, true, At(2), At(0), true);
    mTouchable.ProcessEvents();
    EXPECT_EQ(mTarget.Take(), (std::vector<std::string>{"pressed 1", "DOWN"}));
    EXPECT_FALSE(mTouchable.IsTouchActive(1));
    mTouchable.ResetEvents();
    mTouchable.SetReleased(0, 1, true, At(3), At(0), true);
    mTouchable.SetHeld(0, 2, true, At(2), At(0), true);
    mTouchable.ProcessEvents();
    EXPECT_EQ(mTarget.Take(), (std::vector<std::string>{"released 3", "UP"})) << "the second was never active";
}

TEST_F(MultiTouchableTest, HoveringFramesWithoutEventsAndDefaults)
{
    mTouchable.SetHovered(0, 5, true, At(4), At(0), true);
    mTouchable.ProcessEvents();
    EXPECT_EQ(mTarget.Take(), (std::vector<std::string>{"HOVER"}));
    mTouchable.ResetEvents();
    mTouchable.SetHovered(0, 5, true, At(9), At(0), false);
    mTouchable.ProcessEvents();
    EXPECT_EQ(mTarget.Take(), (std::vector<std::string>{"UP"}));
    EXPECT_EQ(mTouchable.GetTouchDelta(0).x, 5.0f);

    mTouchable.ResetEvents();
    mTouchable.ProcessEvents();
    EXPECT_TRUE(mTarget.Take().empty()) << "a frame without events reports nothing";
    EXPECT_EQ(mTouchable.GetTouchDelta(0).x, 0.0f);
    EXPECT_FALSE(mTouchable.GetTouchEventFlag(0));

    EXPECT_EQ(mTouchable.GetTouchIndex(99), -1);
    EXPECT_EQ(mTouchable.GetTouchPosition(-1).w, 1.0f);
    EXPECT_EQ(mTouchable.GetTouchDelta(-1).w, 0.0f);
    EXPECT_FALSE(mTouchable.IsTouchDown(-1));
    MultiTouchable untargeted(nullptr);
    untargeted.SetPressed(0, 1, true, At(1), At(0), true);
    EXPECT_TRUE(untargeted.ProcessEvents()) << "nothing to notify";
}
} // namespace
} // namespace Vesk::Graph
