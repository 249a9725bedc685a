// Vesk::Graph::Button: a transform node that turns a touch area into a push button with the states UP, DOWN, HOVER
// and DISABLED. It owns a touch area (made through the touchable handler at InitSelf) and a multi-touchable (made
// through the graph factory) that turns the pointer events on the area into the button state and the pressed,
// released and cancelled reports of the input step. For each state it can show one node, found by id in its
// namespace or by child index, hiding the others, and it can run a timeline up to a time per state.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/string.h"
#include "engine/graph/i_frame_buffer.h"
#include "engine/graph/i_multi_touchable.h"
#include "engine/graph/node_target.h"
#include "engine/graph/transform.h"
#include "engine/logic/i_button.h"

namespace Vesk::Input
{
class IPlane;
class IScreenArea;
class ITouchArea;
} // namespace Vesk::Input

namespace Vesk::Graph
{
class ITimeline;

class Button : public Transform, public IButton, public ITouchableTarget
{
public:
    static constexpr UInt32 kNumberOfStates = 4;

    explicit Button(const IFactory* factory);
    ~Button() override = default;
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    // The transform's defaults and every button field; the has-time marks stay.
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    // After a change of the children of an initialised button, the state nodes are resolved again.
    Bool AddChild(INode* child) override;
    Bool InsertChild(INode* child, UInt32 index) override;
    INode* RemoveChild(UInt32 index) override;
    INode* RemoveChild(INode* child) override;
    Bool FinishInput(IFinishInputTracker* tracker) override;

    // IScalable: the size of the touch area (z is always 1).
    Bool SetScaleFactor(Float factor) override { return SetScaleFactor(factor, factor, 1.0f); }
    Bool SetScaleFactor(Float x, Float y, Float z) override;
    Bool SetScaleFactor(const Math::Vector<Float>& factor) override
    {
        return SetScaleFactor(factor.x, factor.y, factor.z);
    }
    Bool SetScaleFactorX(Float x) override { return SetScaleFactor(x, mSize.y, 1.0f); }
    Bool SetScaleFactorY(Float y) override { return SetScaleFactor(mSize.x, y, 1.0f); }
    Bool SetScaleFactorZ(Float) override { return true; }
    const Math::Vector<Float>& GetScaleFactor() const override { return mSize; }
    Float GetScaleFactorX() const override { return mSize.x; }
    Float GetScaleFactorY() const override { return mSize.y; }
    Float GetScaleFactorZ() const override { return 1.0f; }

    VESK_INTERFACE_ACCESS_IS_THIS(ITransform, Transform);
    IGenericNodeTarget<IFrameBuffer>* GetFrameBufferNodeTarget() override { return &mFrameBuffer; }
    const IGenericNodeTarget<IFrameBuffer>* GetFrameBufferNodeTarget() const override { return &mFrameBuffer; }
    Bool SetEnabled(Bool enabled) override;
    Bool IsEnabled() const override { return mEnabled; }
    Bool SetActiveFaces(IEnums::PolygonFaces faces) override;
    IEnums::PolygonFaces GetActiveFaces() const override { return mActiveFaces; }
    Bool SetStateNodeId(IEnums::ButtonState state, const String& id) override;
    const String& GetStateNodeId(IEnums::ButtonState state) const override;
    Bool SetStateChildIndex(IEnums::ButtonState state, SInt32 index) override;
    SInt32 GetStateChildIndex(IEnums::ButtonState state) const override;
    Bool SetStateTime(IEnums::ButtonState state, Float time) override;
    Float GetStateTime(IEnums::ButtonState state) const override;
    Bool ResetStateTime(IEnums::ButtonState state) override;
    Bool HasStateTime(IEnums::ButtonState state) const override;
    Bool SetTimelineId(const String& id) override;
    const String& GetTimelineId() const override { return mTimelineId; }
    Bool SetTimelineIndex(SInt32 index) override;
    SInt32 GetTimelineIndex() const override { return mTimelineIndex; }
    Bool SetShape(IEnums::TouchAreaShape shape) override;
    IEnums::TouchAreaShape GetShape() const override { return mShape; }
    Bool SetContainerAlignment(IEnums::AlignmentX x, IEnums::AlignmentY y) override;
    Bool SetContainerAlignmentX(IEnums::AlignmentX x) override { return mAlignmentX = x, true; }
    Bool SetContainerAlignmentY(IEnums::AlignmentY y) override { return mAlignmentY = y, true; }
    IEnums::AlignmentX GetContainerAlignmentX() const override { return mAlignmentX; }
    IEnums::AlignmentY GetContainerAlignmentY() const override { return mAlignmentY; }
    Bool SetBorder(Float x, Float y) override;
    Bool SetBorderX(Float x) override { return SetBorder(x, mBorderY); }
    Bool SetBorderY(Float y) override { return SetBorder(mBorderX, y); }
    Float GetBorderX() const override { return mBorderX; }
    Float GetBorderY() const override { return mBorderY; }
    Bool SetOutCoordSize(Float x, Float y) override;
    Bool SetOutCoordSizeX(Float x) override { return SetOutCoordSize(x, mOutCoordSizeY); }
    Bool SetOutCoordSizeY(Float y) override { return SetOutCoordSize(mOutCoordSizeX, y); }
    Float GetOutCoordSizeX() const override { return mOutCoordSizeX; }
    Float GetOutCoordSizeY() const override { return mOutCoordSizeY; }
    Bool SetOutCoords(Float x1, Float y1, Float x2, Float y2) override;
    Bool SetOutCoord1(Float x1, Float y1) override { return SetOutCoords(x1, y1, mOutX2, mOutY2); }
    Bool SetOutCoord2(Float x2, Float y2) override { return SetOutCoords(mOutX1, mOutY1, x2, y2); }
    Bool SetOutCoordX1(Float x1) override { return SetOutCoords(x1, mOutY1, mOutX2, mOutY2); }
    Bool SetOutCoordY1(Float y1) override { return SetOutCoords(mOutX1, y1, mOutX2, mOutY2); }
    Bool SetOutCoordX2(Float x2) override { return SetOutCoords(mOutX1, mOutY1, x2, mOutY2); }
    Bool SetOutCoordY2(Float y2) override { return SetOutCoords(mOutX1, mOutY1, mOutX2, y2); }
    Float GetOutCoordX1() const override { return mOutX1; }
    Float GetOutCoordY1() const override { return mOutY1; }
    Float GetOutCoordX2() const override { return mOutX2; }
    Float GetOutCoordY2() const override { return mOutY2; }
    Bool SetClipOutCoords(Bool clip) override;
    Bool GetClipOutCoords() const override { return mClipOutCoords; }
    Bool SetMouseButton(IEnums::MouseButton button) override;
    IEnums::MouseButton GetMouseButton() const override { return mMouseButton; }
    Bool SetPassEvents(Bool pass) override;
    Bool GetPassEvents() const override { return mPassEvents; }
    Bool SetMaxNumberOfEvents(UInt32 count) override;
    UInt32 GetMaxNumberOfEvents() const override { return mMaxNumberOfEvents; }
    Bool ResetEvents() override;
    UInt32 GetNumberOfEvents() const override;
    SInt32 GetEventId(UInt32 index) const override;
    UInt32 GetNumberOfActiveEvents() const override;
    SInt32 GetActiveEventId(UInt32 index) const override;
    Bool IsEventUpdated(SInt32 id) const override;
    IEnums::InputDeviceType GetEventDeviceType(SInt32 id) const override;
    Math::Vector<Float> GetEventOutCoords(SInt32 id) const override;
    Math::Vector<Float> GetEventPosition(SInt32 id) const override;
    Math::Vector<Float> GetEventDelta(SInt32 id) const override;
    Bool IsEventActive(SInt32 id) const override;
    Bool IsEventInside(SInt32 id) const override;
    Bool IsEventPressed(SInt32 id) const override;
    Bool WasPressed() const override { return mPressed; }
    Bool WasReleased() const override { return mReleased; }
    Bool WasCancelled() const override { return mCancelled; }
    const Math::Vector<Float>& GetReportPosition() const override { return mReportPosition; }
    IEnums::ButtonState GetButtonState() const override { return mButtonState; }

    // ITouchableTarget: what the touchable reports during an input step.
    Bool SetPressed(const Math::Vector<Float>& position) override;
    Bool SetReleased(const Math::Vector<Float>& position) override;
    Bool SetCancelled(const Math::Vector<Float>& position) override;
    // A state equal to the current one changes nothing.
    Bool SetButtonState(IEnums::ButtonState state) override;

    // The touchable, for the input side; null outside Init..DeInit.
    IMultiTouchable* GetTouchable() const { return mTouchable; }
    Input::ITouchArea* GetTouchArea() const { return mTouchArea; }

protected:
    UInt32 GetInputControllerMask() const override { return Transform::GetInputControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool InitChildren(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool DeInitChildren(IDeInitTracker* tracker) override;
    Bool ProcessInputSelf(IProcessInputTracker* tracker) override;

    virtual Bool InitStateNodes();
    virtual Bool DeInitStateNodes();
    virtual Bool ReinitStateNodes();
    virtual Bool InitButtonStateNode(UInt32 state);
    virtual Bool DeInitButtonStateNode(UInt32 state);
    virtual Bool InitTimelineNode();
    virtual Bool DeInitTimelineNode();
    virtual Bool UpdateOutCoords();
    // Hides the nodes of the other states, runs the timeline to the state's time and shows the state's node.
    virtual Bool UpdateStateNodes();

private:
    struct StateRecord
    {
        INode* node = nullptr;
        Bool hasTime = false;
    };
    static Bool IsState(IEnums::ButtonState state) { return static_cast<UInt32>(state) < kNumberOfStates; }
    void SetDefaults();
    void ClearReports();
    SInt32 IndexOfEvent(SInt32 id) const;
    // The node of a child index or of an id in the namespace, with the texts of the state or timeline messages.
    INode* ResolveNode(const String& id, SInt32 index, Bool& referenced, Bool& failed, const char* what, UInt32 state);

    String mStateNodeIds[kNumberOfStates];
    SInt32 mStateChildIndices[kNumberOfStates] = {-1, -1, -1, -1};
    Float mStateTimes[kNumberOfStates] = {};
    Bool mEnabled = true;
    NodeTarget<IFrameBuffer, 0> mFrameBuffer;
    IEnums::PolygonFaces mActiveFaces = IEnums::PolygonFaces::FRONT_ONLY;
    String mTimelineId;
    SInt32 mTimelineIndex = -1;
    Math::Vector<Float> mSize{1.0f, 1.0f, 1.0f, 0.0f};
    IEnums::TouchAreaShape mShape = IEnums::TouchAreaShape::RECTANGLE;
    IEnums::AlignmentX mAlignmentX = IEnums::AlignmentX::CENTER;
    IEnums::AlignmentY mAlignmentY = IEnums::AlignmentY::CENTER;
    Float mBorderX = 0.0f;
    Float mBorderY = 0.0f;
    Float mOutCoordSizeX = 1.0f;
    Float mOutCoordSizeY = 1.0f;
    Float mOutX1 = -1.0f;
    Float mOutY1 = 1.0f;
    Float mOutX2 = 1.0f;
    Float mOutY2 = -1.0f;
    Bool mClipOutCoords = false;
    IEnums::MouseButton mMouseButton = IEnums::MouseButton::LEFT;
    Bool mPassEvents = false;
    UInt32 mMaxNumberOfEvents = 0xFFFFFFFFu;
    StateRecord mStates[kNumberOfStates];
    // Whether the state node and the timeline node carry a reference of ours (found by id).
    Bool mStateReferenced[kNumberOfStates] = {false, false, false, false};
    ITimeline* mTimeline = nullptr;
    Bool mTimelineReferenced = false;
    // The screen area of the frame buffer that the touch area shows (what the touchable handler relates the
    // pointers of a frame buffer to), taken at initialisation; null without a frame buffer.
    Input::IScreenArea* mFrameBufferArea = nullptr;
    Input::ITouchArea* mTouchArea = nullptr;
    Input::IPlane* mTouchPlane = nullptr;
    IEnums::ButtonState mButtonState = IEnums::ButtonState::UNDEFINED;
    IMultiTouchable* mTouchable = nullptr;
    Bool mPressed = false;
    Bool mReleased = false;
    Bool mCancelled = false;
    Math::Vector<Float> mReportPosition{0.0f, 0.0f, 0.0f, 0.0f};
};
} // namespace Vesk::Graph
