// The button node: its touch area and touchable at initialisation, the state nodes it shows, the state driven by a
// script of pointer events on its touchable, the reports of an input step, enabling and disabling, the timeline it
// runs to a state's time, and the touch area it adds in every input pass while enabled.
#include "engine/graph/i_timeline.h"
#include "engine/graph/i_traversable.h"
#include "engine/graph/tests/adding_touchable_handler.h"
#include "engine/graph/tests/graph_test_support.h"
#include "engine/logic/animation_classes.h"
#include "engine/logic/button.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vesk::Testing
{
namespace
{
using namespace Graph::Testing;
using Graph::Button;
using ButtonState = IEnums::ButtonState;
using Vector = Math::Vector<Float>;

class ButtonTest : public ::testing::Test
{
protected:
    ButtonTest() { Graph::BindAnimationClasses(); }

    // A button with four state children (up, down, hover, disabled) chosen by index.
    void Build(std::vector<const Char*> more = {})
    {
        std::vector<const Char*> attributes{"id",
                                            "button",
                                            "upStateChildIndex",
                                            "0",
                                            "downStateChildIndex",
                                            "1",
                                            "hoverStateChildIndex",
                                            "2",
                                            "disabledStateChildIndex",
                                            "3"};
        attributes.insert(attributes.end(), more.begin(), more.end());
        ASSERT_TRUE(mScene.Build(
            Describe("Namespace", {"id", "scene"}, Describe("Timeline", {"id", "timeline", "endTime", "100"}),
                     Describe("Button", attributes, Describe("Node", {"id", "up"}), Describe("Node", {"id", "down"}),
                              Describe("Node", {"id", "hover"}), Describe("Node", {"id", "disabled"})))));
        ASSERT_TRUE(mScene.Attach()) << testing::PrintToString(mScene.mInitResults);
        mButton = mScene.Get<Button>("button");
    }
    // The ids of the state children that are active and visible.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> shown;
        for (const char* id : {"up", "down", "hover", "disabled"})
        {
            if (mScene.Get<Graph::ITraversable>(id)->IsActiveAndVisible())
            {
                shown.emplace_back(id);
            }
        }
        return shown;
    }

    AddingTouchableHandler mHandler;
    GraphEnvironment mEnvironment{nullptr, nullptr, nullptr, nullptr, nullptr, &mHandler};
    DescribedScene mScene{mEnvironment};
    Button* mButton = nullptr;
};

TEST_F(ButtonTest, InitialisationMakesTheAreaAndShowsTheUpNode)
{
    Build({"sizeX", "2", "sizeY", "0.5", "outCoordSize", "2", "containerAlignmentX", "LEFT", "border", "0.1"});
    EXPECT_EQ(mButton->GetButtonState(), ButtonState::UP);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"up"}));
    ASSERT_NE(mButton->GetTouchable(), nullptr);
    Input::ITouchArea* area = mButton->GetTouchArea();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ((std::vector<Float>{area->GetLeft(), area->GetBottom(), area->GetRight(), area->GetTop()}),
              (std::vector<Float>{-0.5f, 0.5f, 0.5f, -0.5f}))
        << "the default out coordinates over the out-coordinate size: left -1, bottom 1, right 1, top -1";
    auto* plane = dynamic_cast<Input::IPlane*>(area);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ((std::vector<Float>{plane->GetSizeX(), plane->GetSizeY(), plane->GetOriginX(), plane->GetOriginY()}),
              (std::vector<Float>{2.0f, 0.5f, 0.4f, 0.0f}));
    EXPECT_FALSE(mButton->SetShape(IEnums::TouchAreaShape::ELLIPSE)) << "refused once initialised";
    EXPECT_TRUE(mButton->SetScaleFactor(3.0f, 4.0f, 9.0f));
    EXPECT_EQ((std::vector<Float>{plane->GetSizeX(), plane->GetSizeY(), mButton->GetScaleFactorZ()}),
              (std::vector<Float>{3.0f, 4.0f, 1.0f}));
}

TEST_F(ButtonTest, InitialisationProblems)
{
    struct Case
    {
        const char* what;
        std::vector<const Char*> attributes;
        Bool attached;
        std::string message;
    };
    const Case cases[] = {
        {"a mesh shape has no touch area",
         {"id", "button", "shape", "MESH"},
         false,
         "Failed to create touch area object"},
        {"an id and an index for one state",
         {"id", "button", "upStateChildIndex", "0", "upStateNodeId", "x"},
         true,
         "ID=button, Cannot specify both ID (x) and index (0) for state 0"},
        {"an index beyond the children",
         {"id", "button", "hoverStateChildIndex", "5"},
         true,
         "ID=button, Index (5) for state 2 out of range"},
        {"a timeline child that is no timeline",
         {"id", "button", "timelineIndex", "0"},
         true,
         "ID=button, Child \"x\" for timeline is not of type Timeline"},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            DescribedScene scene(mEnvironment);
            ASSERT_TRUE(scene.Build(Describe("Namespace", {"id", "scene"},
                                             Describe("Button", c.attributes, Describe("Node", {"id", "x"})))));
            Bool attached = !c.attached;
            const std::string printed = PrintedToStderr([&] { attached = scene.Attach(); });
            EXPECT_EQ(attached, c.attached);
            std::vector<std::string> messages = Messages(printed);
            messages.insert(messages.end(), scene.mInitResults.begin(), scene.mInitResults.end());
            EXPECT_NE(std::find(messages.begin(), messages.end(), c.message), messages.end())
                << testing::PrintToString(messages);
        });
}

TEST_F(ButtonTest, APointerScriptDrivesTheStateAndTheReports)
{
    Build();
    Graph::IMultiTouchable* touchable = mButton->GetTouchable();
    const Vector at(0.1f, 0.2f, 0.0f, 1.0f);
    const Vector coords(0.3f, 0.4f, 0.0f, 1.0f);
    const SInt32 mouse = static_cast<SInt32>(IEnums::InputDeviceType::MOUSE);
    enum class Event
    {
        PRESS,
        DRAG,
        RELEASE,
        HOVER,
        CANCEL
    };
    struct Case
    {
        const char* what;
        Event event;
        Bool inside;
        ButtonState state;
        std::vector<Bool> reports; // pressed, released, cancelled
        std::string shown;
    };
    // In this order; each row is one input step of pointer 7.
    const Case cases[] = {
        {"hovering inside", Event::HOVER, true, ButtonState::HOVER, {false, false, false}, "hover"},
        {"hovering outside", Event::HOVER, false, ButtonState::UP, {false, false, false}, "up"},
        {"a press inside", Event::PRESS, true, ButtonState::DOWN, {true, false, false}, "down"},
        {"dragged outside", Event::DRAG, false, ButtonState::HOVER, {false, false, false}, "hover"},
        {"dragged back inside", Event::DRAG, true, ButtonState::DOWN, {false, false, false}, "down"},
        {"released inside", Event::RELEASE, true, ButtonState::UP, {false, true, false}, "up"},
        {"a second press", Event::PRESS, true, ButtonState::DOWN, {true, false, false}, "down"},
        {"released outside", Event::RELEASE, false, ButtonState::UP, {false, false, true}, "up"},
        {"a press then a cancel", Event::PRESS, true, ButtonState::DOWN, {true, false, false}, "down"},
        {"cancelled", Event::CANCEL, false, ButtonState::UP, {false, false, true}, "up"},
    };
    TestSupport::ForEachCase(
        cases,
        [&](const Case& c)
        {
            ASSERT_TRUE(mEnvironment.RunFrame()) << "the input pass clears the reports of the step before";
            touchable->ResetEvents();
            switch (c.event)
            {
            case Event::PRESS:
                touchable->SetPressed(mouse, 7, true, at, coords, c.inside);
                break;
            case Event::DRAG:
                touchable->SetHeld(mouse, 7, true, at, coords, c.inside);
                break;
            case Event::RELEASE:
                touchable->SetReleased(mouse, 7, true, at, coords, c.inside);
                break;
            case Event::HOVER:
                touchable->SetHovered(mouse, 7, true, at, coords, c.inside);
                break;
            case Event::CANCEL:
                touchable->SetCancelled(mouse, 7, at, coords);
                break;
            }
            touchable->ProcessEvents();
            EXPECT_EQ(mButton->GetButtonState(), c.state);
            EXPECT_EQ((std::vector<Bool>{mButton->WasPressed(), mButton->WasReleased(), mButton->WasCancelled()}),
                      c.reports);
            EXPECT_EQ(Shown(), (std::vector<std::string>{c.shown}));
        });
    EXPECT_EQ(mButton->GetNumberOfEvents(), 1u);
    EXPECT_EQ(mButton->GetEventId(0), 7);
    EXPECT_EQ(mButton->GetEventDeviceType(7), IEnums::InputDeviceType::MOUSE);
    EXPECT_EQ(mButton->GetEventOutCoords(7).x, 0.3f);
    EXPECT_EQ(mButton->GetEventPosition(8).w, 1.0f) << "an unknown event answers the point (0, 0, 0, 1)";
    EXPECT_FALSE(mButton->IsEventActive(8));
}

TEST_F(ButtonTest, DisablingDuringAPressShowsTheDisabledNodeAndClearsTheReports)
{
    Build();
    Graph::IMultiTouchable* touchable = mButton->GetTouchable();
    touchable->ResetEvents();
    touchable->SetPressed(static_cast<SInt32>(IEnums::InputDeviceType::MOUSE), 1, true, Vector(0, 0, 0, 1),
                          Vector(0, 0, 0, 1), true);
    touchable->ProcessEvents();
    ASSERT_TRUE(mButton->WasPressed());
    ASSERT_TRUE(mButton->SetEnabled(false));
    EXPECT_EQ(mButton->GetButtonState(), ButtonState::DISABLED);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"disabled"}));
    EXPECT_FALSE(mButton->WasPressed());
    mHandler.mAdded.clear();
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_TRUE(mHandler.mAdded.empty()) << "a disabled button adds no touch area";

    ASSERT_TRUE(mButton->SetEnabled(true));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"up"}));
    EXPECT_EQ(mButton->GetNumberOfActiveEvents(), 0u) << "enabling resets the touchable";
    ASSERT_TRUE(mEnvironment.RunFrame());
    EXPECT_EQ(mHandler.mAdded, (std::vector<Input::ITouchArea*>{mButton->GetTouchArea()}));
}

TEST_F(ButtonTest, WithoutATouchableTheEventQueriesAnswerNeutrally)
{
    Button button(mEnvironment.mFactory);
    ASSERT_EQ(button.GetTouchable(), nullptr) << "made at initialisation";
    EXPECT_EQ(button.GetNumberOfEvents(), 0u);
    EXPECT_EQ(button.GetEventId(0), 0);
    EXPECT_EQ(button.GetNumberOfActiveEvents(), 0u);
    EXPECT_EQ(button.GetActiveEventId(0), 0);
    EXPECT_EQ(button.GetEventDeviceType(0), IEnums::InputDeviceType::UNKNOWN);
    const auto components = [](const Vector& v) { return std::vector<Float>{v.x, v.y, v.z, v.w}; };
    EXPECT_EQ(components(button.GetEventPosition(0)), (std::vector<Float>{0, 0, 0, 1}));
    EXPECT_EQ(components(button.GetEventDelta(0)), (std::vector<Float>{0, 0, 0, 0}));
    EXPECT_FALSE(button.IsEventActive(0));
    EXPECT_FALSE(button.ResetEvents());
}

TEST_F(ButtonTest, AChildAddedLaterIsResolvedByItsIndex)
{
    ASSERT_TRUE(mScene.Build(
        Describe("Namespace", {"id", "scene"},
                 Describe("Button", {"id", "button", "upStateChildIndex", "1"}, Describe("Node", {"id", "first"})))));
    PrintedToStderr([&] { ASSERT_TRUE(mScene.Attach()); });
    mButton = mScene.Get<Button>("button");
    auto* second = new Graph::Node(mEnvironment.mFactory);
    second->SetId(String("second"));
    second->SetActiveAndVisible(false);
    ASSERT_TRUE(mButton->AddChild(second));
    EXPECT_TRUE(second->IsActiveAndVisible()) << "the node of the current state is shown";
}

TEST_F(ButtonTest, AStateTimeRunsTheTimelineToIt)
{
    Build({"timelineId", "timeline", "downStateTime", "2.5"});
    auto* timeline = mScene.Get<Graph::ITimeline>("timeline");
    EXPECT_FALSE(timeline->IsRunning()) << "UP has no state time";
    EXPECT_TRUE(mButton->HasStateTime(ButtonState::DOWN));
    ASSERT_TRUE(mButton->SetButtonState(ButtonState::DOWN));
    EXPECT_TRUE(timeline->IsRunning());
    EXPECT_EQ(timeline->GetEndTime(), 2.5f);

    EXPECT_FALSE(mButton->SetStateTime(ButtonState::UNDEFINED, 1.0f));
    EXPECT_EQ(mButton->GetStateNodeId(ButtonState::UNDEFINED), String());
    EXPECT_EQ(mButton->GetStateChildIndex(ButtonState::UNDEFINED), -1);
    EXPECT_FALSE(mButton->HasStateTime(ButtonState::UNDEFINED));
}
} // namespace
} // namespace Vesk::Testing
