// The scroll processor driven by a scripted button: a drag beyond the bounds and its snap back, clicks, flicks,
// inertia, the release timeout and the animated move.
#include "engine/graph/tests/graph_test_support.h"
#include "engine/logic/i_button.h"
#include "engine/logic/scroll_processor.h"
#include "engine/logic/self_reference.h"
#include "engine/logic/tests/logic_test_support.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace Vesk::Testing
{
namespace
{
using Vector = Math::Vector<Float>;

// A button node whose pointer events the test sets before each tick. One event at most; the size is 1 x 1.
class ScriptedButton : public Graph::Node, public Graph::IButton
{
public:
    using Graph::Node::Node;

    // Presses the event with the id (no movement yet), moves it by (dx, dy), or lets it go.
    void Press(SInt32 id)
    {
        mId = id;
        mActive = true;
        mUpdated = true;
        mDelta = Vector(0);
    }
    void Move(Float dx, Float dy)
    {
        mUpdated = true;
        mDelta = Vector(dx, dy, 0.0f, 0.0f);
    }
    void Hold() { mUpdated = false; }
    void Release() { mActive = false; }

    Graph::INode* GetNodeInterface() override { return this; }
    const Graph::INode* GetNodeInterface() const override { return this; }
    Bool SetScaleFactor(Float) override { return true; }
    Bool SetScaleFactor(Float, Float, Float) override { return true; }
    Bool SetScaleFactor(const Vector&) override { return true; }
    Bool SetScaleFactorX(Float) override { return true; }
    Bool SetScaleFactorY(Float) override { return true; }
    Bool SetScaleFactorZ(Float) override { return true; }
    const Vector& GetScaleFactor() const override { return mSize; }
    Float GetScaleFactorX() const override { return mSize.x; }
    Float GetScaleFactorY() const override { return mSize.y; }
    Float GetScaleFactorZ() const override { return 1.0f; }
    Graph::ITransform* GetTransformInterface() override { return nullptr; }
    const Graph::ITransform* GetTransformInterface() const override { return nullptr; }
    Graph::IGenericNodeTarget<Graph::IFrameBuffer>* GetFrameBufferNodeTarget() override { return nullptr; }
    const Graph::IGenericNodeTarget<Graph::IFrameBuffer>* GetFrameBufferNodeTarget() const override { return nullptr; }
    Bool SetEnabled(Bool enabled) override { return mEnabled = enabled, true; }
    Bool IsEnabled() const override { return mEnabled; }
    Bool SetActiveFaces(IEnums::PolygonFaces) override { return false; }
    IEnums::PolygonFaces GetActiveFaces() const override { return IEnums::PolygonFaces::FRONT_ONLY; }
    Bool SetStateNodeId(IEnums::ButtonState, const String&) override { return false; }
    const String& GetStateNodeId(IEnums::ButtonState) const override { return mNoId; }
    Bool SetStateChildIndex(IEnums::ButtonState, SInt32) override { return false; }
    SInt32 GetStateChildIndex(IEnums::ButtonState) const override { return -1; }
    Bool SetStateTime(IEnums::ButtonState, Float) override { return false; }
    Float GetStateTime(IEnums::ButtonState) const override { return 0.0f; }
    Bool ResetStateTime(IEnums::ButtonState) override { return false; }
    Bool HasStateTime(IEnums::ButtonState) const override { return false; }
    Bool SetTimelineId(const String&) override { return false; }
    const String& GetTimelineId() const override { return mNoId; }
    Bool SetTimelineIndex(SInt32) override { return false; }
    SInt32 GetTimelineIndex() const override { return -1; }
    Bool SetShape(IEnums::TouchAreaShape) override { return false; }
    IEnums::TouchAreaShape GetShape() const override { return IEnums::TouchAreaShape::RECTANGLE; }
    Bool SetContainerAlignment(IEnums::AlignmentX, IEnums::AlignmentY) override { return false; }
    Bool SetContainerAlignmentX(IEnums::AlignmentX) override { return false; }
    Bool SetContainerAlignmentY(IEnums::AlignmentY) override { return false; }
    IEnums::AlignmentX GetContainerAlignmentX() const override { return IEnums::AlignmentX::CENTER; }
    IEnums::AlignmentY GetContainerAlignmentY() const override { return IEnums::AlignmentY::CENTER; }
    Bool SetBorder(Float, Float) override { return false; }
    Bool SetBorderX(Float) override { return false; }
    Bool SetBorderY(Float) override { return false; }
    Float GetBorderX() const override { return 0.0f; }
    Float GetBorderY() const override { return 0.0f; }
    Bool SetOutCoordSize(Float, Float) override { return false; }
    Bool SetOutCoordSizeX(Float) override { return false; }
    Bool SetOutCoordSizeY(Float) override { return false; }
    Float GetOutCoordSizeX() const override { return 1.0f; }
    Float GetOutCoordSizeY() const override { return 1.0f; }
    Bool SetOutCoords(Float, Float, Float, Float) override { return false; }
    Bool SetOutCoord1(Float, Float) override { return false; }
    Bool SetOutCoord2(Float, Float) override { return false; }
    Bool SetOutCoordX1(Float) override { return false; }
    Bool SetOutCoordY1(Float) override { return false; }
    Bool SetOutCoordX2(Float) override { return false; }
    Bool SetOutCoordY2(Float) override { return false; }
    Float GetOutCoordX1() const override { return -1.0f; }
    Float GetOutCoordY1() const override { return 1.0f; }
    Float GetOutCoordX2() const override { return 1.0f; }
    Float GetOutCoordY2() const override { return -1.0f; }
    Bool SetClipOutCoords(Bool) override { return false; }
    Bool GetClipOutCoords() const override { return false; }
    Bool SetMouseButton(IEnums::MouseButton) override { return false; }
    IEnums::MouseButton GetMouseButton() const override { return IEnums::MouseButton::LEFT; }
    Bool SetPassEvents(Bool) override { return false; }
    Bool GetPassEvents() const override { return false; }
    Bool SetMaxNumberOfEvents(UInt32) override { return false; }
    UInt32 GetMaxNumberOfEvents() const override { return 1; }
    Bool ResetEvents() override { return false; }
    UInt32 GetNumberOfEvents() const override { return mActive ? 1 : 0; }
    SInt32 GetEventId(UInt32) const override { return mId; }
    UInt32 GetNumberOfActiveEvents() const override { return mActive ? 1 : 0; }
    SInt32 GetActiveEventId(UInt32) const override { return mId; }
    Bool IsEventUpdated(SInt32 id) const override { return Holds(id) && mUpdated; }
    IEnums::InputDeviceType GetEventDeviceType(SInt32) const override { return IEnums::InputDeviceType::MOUSE; }
    Vector GetEventOutCoords(SInt32) const override { return Vector(0.0f, 0.0f, 0.0f, 1.0f); }
    Vector GetEventPosition(SInt32) const override { return Vector(0.0f, 0.0f, 0.0f, 1.0f); }
    Vector GetEventDelta(SInt32 id) const override { return Holds(id) ? mDelta : Vector(0); }
    Bool IsEventActive(SInt32 id) const override { return Holds(id); }
    Bool IsEventInside(SInt32 id) const override { return Holds(id); }
    Bool IsEventPressed(SInt32 id) const override { return Holds(id); }
    Bool WasPressed() const override { return false; }
    Bool WasReleased() const override { return false; }
    Bool WasCancelled() const override { return false; }
    const Vector& GetReportPosition() const override { return mSize; }
    IEnums::ButtonState GetButtonState() const override { return IEnums::ButtonState::UP; }

private:
    Bool Holds(SInt32 id) const { return mActive && id == mId; }

    Vector mSize{1.0f, 1.0f, 1.0f, 0.0f};
    String mNoId;
    SInt32 mId = -1;
    Bool mActive = false;
    Bool mUpdated = false;
    Bool mEnabled = true;
    Vector mDelta{0};
};

class ScrollProcessorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mButton = new ScriptedButton(mEnvironment.mFactory);
        mButton->SetId(String("scroller"));
        mScroll = Logic::CreateSelfReferenced<Logic::ScrollProcessor, Logic::IScrollProcessor>();
        ASSERT_TRUE(mScroll->GetProcessor()->Init(&mState));
        ASSERT_TRUE(mScroll->SetButtonNode(mButton));
        EXPECT_EQ(mScroll->GetButtonId(), String("scroller"));
        mState.SetCurrentTickDuration(kTick);
    }
    void TearDown() override
    {
        EXPECT_TRUE(mScroll->GetProcessor()->DeInit(&mState));
        EXPECT_EQ(mScroll->GetButton(), nullptr);
        delete mButton;
    }

    // One tick at the next tick time.
    void Tick()
    {
        mTime += kTick;
        mState.SetCurrentTickTime(mTime);
        mScroll->GetProcessor()->ProcessTick(&mState);
    }

    static constexpr Double kTick = 0.05;
    Graph::Testing::GraphEnvironment mEnvironment;
    Logic::State mState = MakeBareState();
    ScriptedButton* mButton = nullptr;
    SharedPointer<Logic::IScrollProcessor> mScroll;
    Double mTime = 0.0;
};

TEST_F(ScrollProcessorTest, ADragBeyondTheMinimumShowsTheElasticValueAndSnapsBackInside)
{
    mButton->Press(7);
    Tick();
    EXPECT_TRUE(mScroll->IsPressed());
    EXPECT_TRUE(mScroll->IsMoving());
    // 0.5 below the minimum in x: the display runs 0.5 * e(0.5) = 0.5 * (0.5 / 1.5) below it.
    mButton->Move(-0.25f, 0.0f);
    Tick();
    mButton->Move(-0.25f, 0.0f);
    Tick();
    EXPECT_TRUE(mScroll->IsScrolling());
    EXPECT_NEAR(mScroll->GetPosition().x, -0.5f * (0.5f / 1.5f), 1e-6f);
    EXPECT_EQ(mScroll->GetPosition().y, 0.0f);
    // Held without moving for longer than the release timeout: no inertia after the release.
    mButton->Hold();
    for (int i = 0; i < 3; ++i)
    {
        Tick();
    }
    EXPECT_NEAR(mScroll->GetPosition().x, -0.5f / 3.0f, 1e-6f);
    mButton->Release();
    Tick();
    EXPECT_TRUE(mScroll->WasReleased());
    EXPECT_FALSE(mScroll->WasClicked());
    // The release tick ends the movement outside the bounds and starts the snap back.
    EXPECT_TRUE(mScroll->IsAnimationRunning());
    const Double snapStart = mTime;
    Float previous = mScroll->GetPosition().x;
    while (mScroll->IsMoving() && mTime - snapStart < 1.0)
    {
        Tick();
        EXPECT_GE(mScroll->GetPosition().x, previous);
        previous = mScroll->GetPosition().x;
        if (mScroll->HasAnimationJustStopped())
        {
            EXPECT_NEAR(mTime - snapStart, mScroll->GetSnapDuration(), 1e-9);
            EXPECT_EQ(mScroll->GetPosition().x, 0.0f);
        }
    }
    EXPECT_LE(mTime - snapStart, mScroll->GetSnapDuration() + 2 * kTick);
    EXPECT_FALSE(mScroll->IsMoving());
    EXPECT_EQ(mScroll->GetPosition().x, 0.0f);
}

TEST_F(ScrollProcessorTest, AReleaseWithinTheThresholdIsAClickForOneTick)
{
    mButton->Press(1);
    Tick();
    mButton->Move(0.005f, 0.0f);
    Tick();
    mButton->Release();
    Tick();
    EXPECT_TRUE(mScroll->WasReleased());
    EXPECT_TRUE(mScroll->WasClicked());
    EXPECT_FALSE(mScroll->IsScrolling());
    Tick();
    EXPECT_FALSE(mScroll->WasClicked());
    EXPECT_FALSE(mScroll->IsMoving());
    EXPECT_NEAR(mScroll->GetPosition().x, 0.005f, 1e-7f);
}

TEST_F(ScrollProcessorTest, InertiaKeepsTheFrictionShareOfTheVelocityPerSecond)
{
    mScroll->SetMaximum(Vector(100.0f, 100.0f, 100.0f, 1.0f));
    mButton->Press(1);
    Tick();
    mButton->Move(0.1f, 0.0f); // 2 units per second
    Tick();
    mButton->Release();
    Tick();
    ASSERT_TRUE(mScroll->IsMoving());
    // After the release tick, one second of inertia (20 ticks): the velocity falls to 1 %.
    Float first = 0.0f;
    Float last = 0.0f;
    for (int i = 0; i < 20; ++i)
    {
        Tick();
        (i == 0 ? first : last) = mScroll->GetDelta().x;
    }
    // Each delta is velocity * tick; twenty ticks of friction^tick make friction^1.
    EXPECT_NEAR(last / first, std::pow(0.01f, 19.0f * 0.05f), 1e-4f);
    EXPECT_TRUE(mScroll->IsMoving());
}

TEST_F(ScrollProcessorTest, ASecondFlickWithinTheBoostTimeAddsSixteenTimesTheVelocityAtPress)
{
    mScroll->SetMaximumSpeed(0.0f);
    mScroll->SetMaximum(Vector(1000.0f, 1000.0f, 1000.0f, 1.0f));
    mButton->Press(1);
    Tick();
    mButton->Move(0.1f, 0.0f);
    Tick();
    mButton->Release();
    Tick();
    Tick(); // inertia moves on
    // A second press while the content still moves, released 0.3 s later in the same direction.
    mButton->Press(2);
    Tick();
    const Float atPress = 2.0f * std::pow(0.01f, 0.1f); // the velocity at the press: two ticks of friction
    for (int i = 0; i < 5; ++i)
    {
        mButton->Move(0.02f, 0.0f); // 0.4 units per second
        Tick();
    }
    mButton->Release();
    Tick();
    // The release tick already took one step of inertia from the boosted velocity.
    const Float boosted = 0.4f + 16.0f * atPress;
    EXPECT_NEAR(mScroll->GetDelta().x, boosted * 0.05f, 1e-4f);
}

TEST_F(ScrollProcessorTest, InertiaStartsNoFasterThanTheMaximumSpeed)
{
    struct Case
    {
        const char* what;
        Float maximumSpeed;
        Float firstInertiaStep; // x of the delta in the release tick
    };
    // A drag of 2 units in one tick of 0.05 s: 40 units per second.
    const Case cases[] = {
        {"the default limit of 32 per second", 32.0f, 32.0f * 0.05f},
        {"a limit of 10 per second", 10.0f, 10.0f * 0.05f},
        {"no limit", 0.0f, 40.0f * 0.05f},
        {"a limit above the speed", 50.0f, 40.0f * 0.05f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        mScroll->SetMaximum(Vector(1000.0f, 1000.0f, 1000.0f, 1.0f));
        mScroll->SetMaximumSpeed(c.maximumSpeed);
        mButton->Press(1);
        Tick();
        mButton->Move(2.0f, 0.0f);
        Tick();
        mButton->Release();
        Tick();
        EXPECT_NEAR(mScroll->GetDelta().x, c.firstInertiaStep, 1e-4f);
        EXPECT_NEAR(mScroll->GetPosition().x, 2.0f + c.firstInertiaStep, 1e-4f);
        // Initialised again for the next case: at rest at the origin.
        ASSERT_TRUE(mScroll->GetProcessor()->DeInit(&mState));
        ASSERT_TRUE(mScroll->GetProcessor()->Init(&mState));
        ASSERT_TRUE(mScroll->SetButtonNode(mButton));
    }
}

TEST_F(ScrollProcessorTest, SettingsAndAnimatedMoves)
{
    EXPECT_FALSE(mScroll->SetFriction(1.0f));
    EXPECT_TRUE(mScroll->SetFriction(0.5f));
    EXPECT_EQ(mScroll->GetFriction(), 0.5f);

    const Vector target(0.5f, 0.25f, 0.0f, 1.0f);
    ASSERT_TRUE(mScroll->ScrollTo(0.25f, target, 1));
    EXPECT_FALSE(mScroll->ScrollTo(0.25f, target, 1));
    for (int i = 0; i < 5; ++i)
    {
        Tick();
        EXPECT_NEAR(mScroll->GetPosition().x, 0.5f * static_cast<Float>(i + 1) / 5.0f, 1e-6f);
    }
    EXPECT_TRUE(mScroll->HasAnimationJustStopped());
    EXPECT_TRUE(mScroll->IsMoving());
    Tick();
    EXPECT_FALSE(mScroll->IsMoving());
    EXPECT_NEAR(mScroll->GetPosition().y, 0.25f, 1e-6f);

    // A pending move is applied in the next tick as if dragged; refused while pressed.
    EXPECT_TRUE(mScroll->MoveBy(Vector(0.1f, 0.0f, 0.0f, 0.0f)));
    Tick();
    EXPECT_NEAR(mScroll->GetPosition().x, 0.6f, 1e-6f);
    mButton->Press(3);
    Tick();
    EXPECT_FALSE(mScroll->MoveBy(Vector(0.1f, 0.0f, 0.0f, 0.0f)));

    mScroll->SetScrollingEnabled(false);
    EXPECT_FALSE(mScroll->ScrollTo(0.2f, target, 1));

    mScroll->GetProcessor()->SetEnabled(false);
    EXPECT_FALSE(mButton->IsEnabled());
    EXPECT_FALSE(mScroll->IsPressed());
    EXPECT_FALSE(mScroll->IsButtonEnabled());
}

// A scroll processor that is de-initialised and initialised again (a package made live a second time) looks its
// button up again, and a drag held at the de-initialisation does not outlive it.
TEST(ScrollButtonTest, InitialisedAgainItFindsItsButtonAgainAndNoDragSurvives)
{
    Graph::Testing::GraphEnvironment environment;
    Graph::Testing::DescribedScene scene{environment};
    ASSERT_TRUE(scene.Build(Describe("Node", {"id", "top"})));
    ScriptedButton* button = scene.Add<ScriptedButton>("top", "scroller");
    ASSERT_TRUE(scene.Attach());
    Logic::State state = MakeBareState();
    state.SetGraphRoot(environment.mRoot.get());
    state.SetCurrentTickDuration(0.05);
    SharedPointer<Logic::IScrollProcessor> scroll =
        Logic::CreateSelfReferenced<Logic::ScrollProcessor, Logic::IScrollProcessor>();
    scroll->SetButtonId(String("scroller"));
    Logic::IProcessor& processor = *scroll->GetProcessor();

    ASSERT_TRUE(processor.Init(&state));
    EXPECT_EQ(scroll->GetButton(), button);
    button->Press(4);
    processor.ProcessTick(&state);
    EXPECT_TRUE(scroll->IsPressed());
    EXPECT_TRUE(processor.DeInit(&state));
    EXPECT_EQ(scroll->GetButton(), nullptr);
    EXPECT_FALSE(scroll->IsPressed());
    EXPECT_EQ(button->GetReferenceCount(), 0);

    button->Release();
    ASSERT_TRUE(processor.Init(&state));
    EXPECT_EQ(scroll->GetButton(), button);
    EXPECT_EQ(button->GetReferenceCount(), 1);
    EXPECT_TRUE(scroll->MoveBy(Vector(0.25f, 0.0f, 0.0f, 0.0f)));
    processor.ProcessTick(&state);
    EXPECT_NEAR(scroll->GetPosition().x, 0.25f, 1e-6f);
    // A press after the second Init is a drag of its own.
    button->Press(5);
    processor.ProcessTick(&state);
    EXPECT_TRUE(scroll->IsPressed());
    button->Move(0.125f, 0.0f);
    processor.ProcessTick(&state);
    EXPECT_NEAR(scroll->GetPosition().x, 0.375f, 1e-6f);
    EXPECT_TRUE(processor.DeInit(&state));
}

TEST(ScrollBoundsTest, SetPositionShowsTheElasticMapping)
{
    struct Case
    {
        const char* what;
        Vector position;
        Vector lowerOvershoot;
        Vector expected;
    };
    const Case cases[] = {
        {"inside", {0.5f, 0.25f, 1.0f, 1.0f}, {0.5f, 0.5f, 0.5f, 0.0f}, {0.5f, 0.25f, 1.0f, 1.0f}},
        {"0.5 below", {-0.5f, 0.0f, 0.0f, 1.0f}, {0.5f, 0.5f, 0.5f, 0.0f}, {-0.5f / 3.0f, 0.0f, 0.0f, 1.0f}},
        {"2 above",
         {0.0f, 3.0f, 0.0f, 1.0f},
         {0.5f, 0.5f, 0.5f, 0.0f},
         {0.0f, 1.0f + 0.5f * (2.0f / 3.0f), 0.0f, 1.0f}},
        {"far below: held within 50 scales",
         {-1000.0f, 0.0f, 0.0f, 1.0f},
         {0.5f, 0.5f, 0.5f, 0.0f},
         {-0.5f * (50.0f / 51.0f), 0.0f, 0.0f, 1.0f}},
        {"no lower overshoot: clamped", {-0.5f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.5f, 0.5f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 SharedPointer<Logic::IScrollProcessor> scroll =
                                     Logic::CreateSelfReferenced<Logic::ScrollProcessor, Logic::IScrollProcessor>();
                                 scroll->SetLowerOvershoot(c.lowerOvershoot);
                                 scroll->SetPosition(c.position);
                                 EXPECT_NEAR(scroll->GetPosition().x, c.expected.x, 1e-6f);
                                 EXPECT_NEAR(scroll->GetPosition().y, c.expected.y, 1e-6f);
                                 EXPECT_NEAR(scroll->GetPosition().z, c.expected.z, 1e-6f);
                                 EXPECT_NEAR(scroll->GetDelta().x, c.expected.x, 1e-6f);
                             });
}
} // namespace
} // namespace Vesk::Testing
