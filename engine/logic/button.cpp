#include "engine/logic/button.h"

#include "engine/base/error_output.h"
#include "engine/core/i_graph_factory.h"
#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_namespace.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/i_timeline.h"
#include "engine/graph/i_traversable.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/tracker_result.h"
#include "engine/graph/typed_attribute.h"
#include "engine/input/i_touchable_handler.h"
#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
namespace
{
// Attribute ids of Button's table.
namespace ButtonAttribute
{
enum : UInt32
{
    kEnabled = 0,
    kActiveFaces = 1,
    kUpStateNodeId = 2,
    kDisabledStateNodeId = 5,
    kUpStateChildIndex = 6,
    kDisabledStateChildIndex = 9,
    kTimelineId = 10,
    kTimelineIndex = 11,
    kUpStateTime = 12,
    kDisabledStateTime = 15,
    kSizeX = 16,
    kSizeY = 17,
    kShape = 18,
    kContainerAlignmentX = 19,
    kContainerAlignmentY = 20,
    kBorder = 21,
    kBorderX = 22,
    kBorderY = 23,
    kOutCoordSize = 24,
    kOutCoordSizeX = 25,
    kOutCoordSizeY = 26,
    kOutCoordX1 = 27,
    kOutCoordY1 = 28,
    kOutCoordX2 = 29,
    kOutCoordY2 = 30,
    kClipOutCoords = 31,
    kMouseButton = 32,
    kPassEvents = 33,
    kMaxNumberOfEvents = 34,
    kFrameBufferId = 35,
};
} // namespace ButtonAttribute

const String& EmptyString()
{
    static const String empty;
    return empty;
}

void ShowNode(INode* node, Bool shown)
{
    if (auto* traversable = dynamic_cast<ITraversable*>(node); traversable != nullptr)
    {
        traversable->SetActiveAndVisible(shown);
    }
}

constexpr UInt32 StateOf(IEnums::ButtonState state)
{
    return static_cast<UInt32>(state);
}
} // namespace

Button::Button(const IFactory* factory) : Transform(factory) {}

VESK_GRAPH_DEFINE_CREATE(Button)

void Button::SetDefaults()
{
    for (UInt32 state = 0; state < kNumberOfStates; ++state)
    {
        mStateNodeIds[state].Clear();
        mStateChildIndices[state] = -1;
        mStateTimes[state] = 0.0f;
    }
    mEnabled = true;
    mFrameBuffer.SetNumberOfNodes(1);
    mFrameBuffer.SetNumberOfNodes(0);
    mActiveFaces = IEnums::PolygonFaces::FRONT_ONLY;
    mTimelineId.Clear();
    mTimelineIndex = -1;
    mSize = Math::Vector<Float>(1.0f, 1.0f, 1.0f, 0.0f);
    mShape = IEnums::TouchAreaShape::RECTANGLE;
    mAlignmentX = IEnums::AlignmentX::CENTER;
    mAlignmentY = IEnums::AlignmentY::CENTER;
    mBorderX = mBorderY = 0.0f;
    mOutCoordSizeX = mOutCoordSizeY = 1.0f;
    mOutX1 = -1.0f;
    mOutY1 = 1.0f;
    mOutX2 = 1.0f;
    mOutY2 = -1.0f;
    mClipOutCoords = false;
    mMouseButton = IEnums::MouseButton::LEFT;
    mPassEvents = false;
    mMaxNumberOfEvents = 0xFFFFFFFFu;
}

void Button::ResetToDefaults()
{
    Transform::ResetToDefaults();
    SetDefaults();
}

// ---- children

Bool Button::AddChild(INode* child)
{
    const Bool done = Transform::AddChild(child);
    if (done && IsInitialized())
    {
        ReinitStateNodes();
    }
    return done;
}

Bool Button::InsertChild(INode* child, UInt32 index)
{
    const Bool done = Transform::InsertChild(child, index);
    if (done && IsInitialized())
    {
        ReinitStateNodes();
    }
    return done;
}

INode* Button::RemoveChild(UInt32 index)
{
    INode* removed = Transform::RemoveChild(index);
    if (removed != nullptr && IsInitialized())
    {
        ReinitStateNodes();
    }
    return removed;
}

INode* Button::RemoveChild(INode* child)
{
    INode* removed = Transform::RemoveChild(child);
    if (removed != nullptr && IsInitialized())
    {
        ReinitStateNodes();
    }
    return removed;
}

// ---- size, setters

Bool Button::SetScaleFactor(Float x, Float y, Float)
{
    mSize.x = x;
    mSize.y = y;
    if (mTouchPlane != nullptr)
    {
        mTouchPlane->SetSize(x, y);
    }
    return true;
}

Bool Button::SetEnabled(Bool enabled)
{
    if (enabled == mEnabled)
    {
        return true;
    }
    mEnabled = enabled;
    if (enabled)
    {
        SetButtonState(IEnums::ButtonState::UP);
        if (mTouchable != nullptr)
        {
            mTouchable->Reset();
        }
    }
    else
    {
        SetButtonState(IEnums::ButtonState::DISABLED);
        ClearReports();
    }
    return true;
}

Bool Button::SetActiveFaces(IEnums::PolygonFaces faces)
{
    return SetBeforeInit(mActiveFaces, faces);
}

Bool Button::SetStateNodeId(IEnums::ButtonState state, const String& id)
{
    if (!IsState(state))
    {
        return false;
    }
    const UInt32 s = StateOf(state);
    if (mStateNodeIds[s] == id)
    {
        return true;
    }
    if (!IsInitialized())
    {
        mStateNodeIds[s] = id;
        mStateChildIndices[s] = -1;
        return true;
    }
    DeInitButtonStateNode(s);
    mStateNodeIds[s] = id;
    mStateChildIndices[s] = -1;
    InitButtonStateNode(s);
    return UpdateStateNodes();
}

const String& Button::GetStateNodeId(IEnums::ButtonState state) const
{
    return IsState(state) ? mStateNodeIds[StateOf(state)] : EmptyString();
}

Bool Button::SetStateChildIndex(IEnums::ButtonState state, SInt32 index)
{
    if (!IsState(state))
    {
        return false;
    }
    const UInt32 s = StateOf(state);
    if (mStateChildIndices[s] == index)
    {
        return true;
    }
    if (!IsInitialized())
    {
        mStateNodeIds[s].Clear();
        mStateChildIndices[s] = index;
        return true;
    }
    DeInitButtonStateNode(s);
    mStateNodeIds[s].Clear();
    mStateChildIndices[s] = index;
    InitButtonStateNode(s);
    return UpdateStateNodes();
}

SInt32 Button::GetStateChildIndex(IEnums::ButtonState state) const
{
    return IsState(state) ? mStateChildIndices[StateOf(state)] : -1;
}

Bool Button::SetStateTime(IEnums::ButtonState state, Float time)
{
    if (!IsState(state))
    {
        return false;
    }
    mStateTimes[StateOf(state)] = time;
    mStates[StateOf(state)].hasTime = true;
    return true;
}

Float Button::GetStateTime(IEnums::ButtonState state) const
{
    return IsState(state) ? mStateTimes[StateOf(state)] : 0.0f;
}

Bool Button::ResetStateTime(IEnums::ButtonState state)
{
    if (!IsState(state))
    {
        return false;
    }
    mStateTimes[StateOf(state)] = 0.0f;
    mStates[StateOf(state)].hasTime = false;
    return true;
}

Bool Button::HasStateTime(IEnums::ButtonState state) const
{
    return IsState(state) && mStates[StateOf(state)].hasTime;
}

Bool Button::SetTimelineId(const String& id)
{
    if (mTimelineId == id)
    {
        return true;
    }
    if (IsInitialized())
    {
        DeInitTimelineNode();
    }
    mTimelineId = id;
    mTimelineIndex = -1;
    return IsInitialized() ? InitTimelineNode() : true;
}

Bool Button::SetTimelineIndex(SInt32 index)
{
    if (mTimelineIndex == index)
    {
        return true;
    }
    if (IsInitialized())
    {
        DeInitTimelineNode();
    }
    mTimelineId.Clear();
    mTimelineIndex = index;
    return IsInitialized() ? InitTimelineNode() : true;
}

Bool Button::SetShape(IEnums::TouchAreaShape shape)
{
    return SetBeforeInit(mShape, shape);
}

Bool Button::SetContainerAlignment(IEnums::AlignmentX x, IEnums::AlignmentY y)
{
    mAlignmentX = x;
    mAlignmentY = y;
    return true;
}

Bool Button::SetBorder(Float x, Float y)
{
    if (IsInitialized())
    {
        return false;
    }
    mBorderX = x;
    mBorderY = y;
    return true;
}

Bool Button::SetOutCoordSize(Float x, Float y)
{
    mOutCoordSizeX = x;
    mOutCoordSizeY = y;
    return UpdateOutCoords();
}

Bool Button::SetOutCoords(Float x1, Float y1, Float x2, Float y2)
{
    mOutX1 = x1;
    mOutY1 = y1;
    mOutX2 = x2;
    mOutY2 = y2;
    return UpdateOutCoords();
}

Bool Button::SetClipOutCoords(Bool clip)
{
    mClipOutCoords = clip;
    return UpdateOutCoords();
}

Bool Button::SetMouseButton(IEnums::MouseButton button)
{
    mMouseButton = button;
    if (mTouchArea != nullptr)
    {
        mTouchArea->SetMouseButton(static_cast<SInt32>(button));
    }
    return true;
}

Bool Button::SetPassEvents(Bool pass)
{
    mPassEvents = pass;
    if (mTouchArea != nullptr)
    {
        mTouchArea->SetPassThrough(pass);
    }
    return true;
}

Bool Button::SetMaxNumberOfEvents(UInt32 count)
{
    mMaxNumberOfEvents = count;
    if (mTouchable != nullptr)
    {
        mTouchable->SetMaxNumberOfActiveTouches(static_cast<SInt32>(count));
    }
    return true;
}

Bool Button::UpdateOutCoords()
{
    if (mTouchArea == nullptr)
    {
        return true;
    }
    mTouchArea->SetCoords(mOutX1 / mOutCoordSizeX, mOutY1 / mOutCoordSizeY, mOutX2 / mOutCoordSizeX,
                          mOutY2 / mOutCoordSizeY);
    mTouchArea->SetClipping(mClipOutCoords);
    return true;
}

// ---- events

void Button::ClearReports()
{
    mPressed = mReleased = mCancelled = false;
}

Bool Button::ResetEvents()
{
    SetButtonState(mEnabled ? IEnums::ButtonState::UP : IEnums::ButtonState::DISABLED);
    ClearReports();
    return mTouchable != nullptr && mTouchable->Reset();
}

SInt32 Button::IndexOfEvent(SInt32 id) const
{
    return mTouchable == nullptr ? -1 : mTouchable->GetTouchIndex(id);
}

UInt32 Button::GetNumberOfEvents() const
{
    return mTouchable == nullptr ? 0 : static_cast<UInt32>(mTouchable->GetNumberOfTouches());
}

SInt32 Button::GetEventId(UInt32 index) const
{
    return mTouchable == nullptr ? 0 : mTouchable->GetTouchId(static_cast<SInt32>(index));
}

UInt32 Button::GetNumberOfActiveEvents() const
{
    return mTouchable == nullptr ? 0 : static_cast<UInt32>(mTouchable->GetNumberOfActiveTouches());
}

SInt32 Button::GetActiveEventId(UInt32 index) const
{
    return mTouchable == nullptr ? 0 : mTouchable->GetActiveTouchId(static_cast<SInt32>(index));
}

Bool Button::IsEventUpdated(SInt32 id) const
{
    const SInt32 index = IndexOfEvent(id);
    return index >= 0 && mTouchable->GetTouchEventFlag(index);
}

IEnums::InputDeviceType Button::GetEventDeviceType(SInt32 id) const
{
    const SInt32 index = IndexOfEvent(id);
    return index < 0 ? IEnums::InputDeviceType::UNKNOWN
                     : static_cast<IEnums::InputDeviceType>(mTouchable->GetTouchSource(index));
}

Math::Vector<Float> Button::GetEventOutCoords(SInt32 id) const
{
    const SInt32 index = IndexOfEvent(id);
    return index < 0 ? Math::Vector<Float>(0.0f, 0.0f, 0.0f, 1.0f) : mTouchable->GetTouchSecondaryPosition(index);
}

Math::Vector<Float> Button::GetEventPosition(SInt32 id) const
{
    const SInt32 index = IndexOfEvent(id);
    return index < 0 ? Math::Vector<Float>(0.0f, 0.0f, 0.0f, 1.0f) : mTouchable->GetTouchPosition(index);
}

Math::Vector<Float> Button::GetEventDelta(SInt32 id) const
{
    const SInt32 index = IndexOfEvent(id);
    return index < 0 ? Math::Vector<Float>(0.0f, 0.0f, 0.0f, 0.0f) : mTouchable->GetTouchDelta(index);
}

Bool Button::IsEventActive(SInt32 id) const
{
    const SInt32 index = IndexOfEvent(id);
    return index >= 0 && mTouchable->IsTouchActive(index);
}

Bool Button::IsEventInside(SInt32 id) const
{
    const SInt32 index = IndexOfEvent(id);
    return index >= 0 && mTouchable->IsTouchInside(index);
}

Bool Button::IsEventPressed(SInt32 id) const
{
    const SInt32 index = IndexOfEvent(id);
    return index >= 0 && mTouchable->IsTouchDown(index);
}

Bool Button::SetPressed(const Math::Vector<Float>& position)
{
    mPressed = true;
    mReportPosition = position;
    return true;
}

Bool Button::SetReleased(const Math::Vector<Float>& position)
{
    mReleased = true;
    mReportPosition = position;
    return true;
}

Bool Button::SetCancelled(const Math::Vector<Float>& position)
{
    mCancelled = true;
    mReportPosition = position;
    return true;
}

Bool Button::SetButtonState(IEnums::ButtonState state)
{
    if (state == mButtonState)
    {
        return true;
    }
    mButtonState = state;
    return UpdateStateNodes();
}

// ---- state nodes

Bool Button::UpdateStateNodes()
{
    const UInt32 current = StateOf(mButtonState);
    for (UInt32 state = 0; state < kNumberOfStates; ++state)
    {
        if (state != current && mStates[state].node != nullptr)
        {
            ShowNode(mStates[state].node, false);
        }
    }
    if (!IsState(mButtonState))
    {
        return true;
    }
    if (mTimeline != nullptr && mStates[current].hasTime)
    {
        mTimeline->SetEndTime(mStateTimes[current]);
        mTimeline->Start();
    }
    if (mStates[current].node != nullptr)
    {
        ShowNode(mStates[current].node, true);
    }
    return true;
}

INode* Button::ResolveNode(const String& id, SInt32 index, Bool& referenced, Bool& failed, const char* what,
                           UInt32 state)
{
    referenced = false;
    failed = false;
    const Bool named = id.GetLength() != 0;
    const Bool timeline = state == kNumberOfStates;
    if (index >= 0 && named)
    {
        if (timeline)
        {
            VESK_PRINT_ERROR("ID=%s, Cannot specify both ID (%s) and index (%d) for timeline", GetId().Begin(),
                             id.Begin(), static_cast<int>(index));
        }
        else
        {
            VESK_PRINT_ERROR("ID=%s, Cannot specify both ID (%s) and index (%d) for state %d", GetId().Begin(),
                             id.Begin(), static_cast<int>(index), static_cast<int>(state));
        }
        return nullptr;
    }
    if (index >= 0)
    {
        INode* child =
            static_cast<UInt32>(index) < GetNumberOfChildren() ? GetChild(static_cast<UInt32>(index)) : nullptr;
        if (child == nullptr)
        {
            if (timeline)
            {
                VESK_PRINT_ERROR("ID=%s, Index (%d) for timeline out of range", GetId().Begin(),
                                 static_cast<int>(index));
            }
            else
            {
                VESK_PRINT_ERROR("ID=%s, Index (%d) for state %d out of range", GetId().Begin(),
                                 static_cast<int>(index), static_cast<int>(state));
            }
        }
        return child;
    }
    if (!named)
    {
        return nullptr;
    }
    INamespace* space = GetNamespace();
    if (space == nullptr)
    {
        VESK_PRINT_ERROR("ID=%s, Cannot set %s node via ID \"%s\" when button is not attached to a parent",
                         GetId().Begin(), what, id.Begin());
        failed = true;
        return nullptr;
    }
    INode* found = space->FindNode(id);
    if (found == nullptr)
    {
        if (timeline)
        {
            VESK_PRINT_ERROR("ID=%s, Child \"%s\" for timeline not found", GetId().Begin(), id.Begin());
        }
        else
        {
            VESK_PRINT_ERROR("ID=%s, Node \"%s\" for state %d not found", GetId().Begin(), id.Begin(),
                             static_cast<int>(state));
        }
        return nullptr;
    }
    found->AddReference();
    referenced = true;
    return found;
}

Bool Button::InitButtonStateNode(UInt32 state)
{
    if (state >= kNumberOfStates)
    {
        return false;
    }
    mStates[state].node = nullptr;
    Bool failed = false;
    mStates[state].node =
        ResolveNode(mStateNodeIds[state], mStateChildIndices[state], mStateReferenced[state], failed, "state", state);
    return !failed;
}

Bool Button::DeInitButtonStateNode(UInt32 state)
{
    if (state >= kNumberOfStates)
    {
        return false;
    }
    if (mStateReferenced[state] && mStates[state].node != nullptr && !mStates[state].node->RemoveReference())
    {
        VESK_PRINT_ERROR("ID=%s, Failed to remove node reference \"%s\"", GetId().Begin(),
                         mStateNodeIds[state].Begin());
    }
    mStateReferenced[state] = false;
    mStates[state].node = nullptr;
    return true;
}

Bool Button::InitTimelineNode()
{
    mTimeline = nullptr;
    Bool failed = false;
    INode* node = ResolveNode(mTimelineId, mTimelineIndex, mTimelineReferenced, failed, "timeline", kNumberOfStates);
    if (node == nullptr)
    {
        return !failed;
    }
    mTimeline = dynamic_cast<ITimeline*>(node);
    if (mTimeline == nullptr)
    {
        VESK_PRINT_ERROR("ID=%s, Child \"%s\" for timeline is not of type Timeline", GetId().Begin(),
                         node->GetId().Begin());
        if (mTimelineReferenced)
        {
            node->RemoveReference();
            mTimelineReferenced = false;
        }
    }
    return true;
}

Bool Button::DeInitTimelineNode()
{
    if (mTimelineReferenced && mTimeline != nullptr && !mTimeline->GetNodeInterface()->RemoveReference())
    {
        VESK_PRINT_ERROR("ID=%s, Failed to remove node reference \"%s\"", GetId().Begin(), mTimelineId.Begin());
    }
    mTimelineReferenced = false;
    mTimeline = nullptr;
    return true;
}

Bool Button::InitStateNodes()
{
    for (UInt32 state = 0; state < kNumberOfStates; ++state)
    {
        InitButtonStateNode(state);
    }
    InitTimelineNode();
    return true;
}

Bool Button::DeInitStateNodes()
{
    DeInitTimelineNode();
    for (UInt32 state = 0; state < kNumberOfStates; ++state)
    {
        DeInitButtonStateNode(state);
    }
    return true;
}

Bool Button::ReinitStateNodes()
{
    DeInitStateNodes();
    InitStateNodes();
    UpdateStateNodes();
    return true;
}

// ---- attributes

Bool Button::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    const UInt32 id = tracker->GetAttributeId(ClassRecord<ClassId::Button>::GetAttributeInfoTable());
    if (id >= ButtonAttribute::kUpStateNodeId && id <= ButtonAttribute::kDisabledStateNodeId)
    {
        // Stored as given: an id together with a child index is reported when the state node is resolved.
        return DeserializeValue(mStateNodeIds[id - ButtonAttribute::kUpStateNodeId], tracker);
    }
    if (id >= ButtonAttribute::kUpStateChildIndex && id <= ButtonAttribute::kDisabledStateChildIndex)
    {
        return DeserializeValue(mStateChildIndices[id - ButtonAttribute::kUpStateChildIndex], tracker);
    }
    if (id >= ButtonAttribute::kUpStateTime && id <= ButtonAttribute::kDisabledStateTime)
    {
        mStates[id - ButtonAttribute::kUpStateTime].hasTime = true;
        return DeserializeValue(mStateTimes[id - ButtonAttribute::kUpStateTime], tracker);
    }
    switch (id)
    {
    case ButtonAttribute::kEnabled:
        return DeserializeValue(mEnabled, tracker);
    case ButtonAttribute::kActiveFaces:
        return DeserializeEnumValue<IEnums::PolygonFaces>(mActiveFaces, tracker);
    case ButtonAttribute::kTimelineId:
        return DeserializeValue(mTimelineId, tracker);
    case ButtonAttribute::kTimelineIndex:
        return DeserializeValue(mTimelineIndex, tracker);
    case ButtonAttribute::kSizeX:
        return DeserializeValue(mSize.x, tracker);
    case ButtonAttribute::kSizeY:
        return DeserializeValue(mSize.y, tracker);
    case ButtonAttribute::kShape:
        return DeserializeEnumValue<IEnums::TouchAreaShape>(mShape, tracker);
    case ButtonAttribute::kContainerAlignmentX:
        return DeserializeEnumValue<IEnums::AlignmentX>(mAlignmentX, tracker);
    case ButtonAttribute::kContainerAlignmentY:
        return DeserializeEnumValue<IEnums::AlignmentY>(mAlignmentY, tracker);
    case ButtonAttribute::kBorder:
        DeserializeValue(mBorderX, tracker);
        mBorderY = mBorderX;
        return true;
    case ButtonAttribute::kBorderX:
        return DeserializeValue(mBorderX, tracker);
    case ButtonAttribute::kBorderY:
        return DeserializeValue(mBorderY, tracker);
    case ButtonAttribute::kOutCoordSize:
        DeserializeValue(mOutCoordSizeX, tracker);
        mOutCoordSizeY = mOutCoordSizeX;
        return true;
    case ButtonAttribute::kOutCoordSizeX:
        return DeserializeValue(mOutCoordSizeX, tracker);
    case ButtonAttribute::kOutCoordSizeY:
        return DeserializeValue(mOutCoordSizeY, tracker);
    case ButtonAttribute::kOutCoordX1:
        return DeserializeValue(mOutX1, tracker);
    case ButtonAttribute::kOutCoordY1:
        return DeserializeValue(mOutY1, tracker);
    case ButtonAttribute::kOutCoordX2:
        return DeserializeValue(mOutX2, tracker);
    case ButtonAttribute::kOutCoordY2:
        return DeserializeValue(mOutY2, tracker);
    case ButtonAttribute::kClipOutCoords:
        return DeserializeValue(mClipOutCoords, tracker);
    case ButtonAttribute::kMouseButton:
        return DeserializeEnumValue<IEnums::MouseButton>(mMouseButton, tracker);
    case ButtonAttribute::kPassEvents:
        return DeserializeValue(mPassEvents, tracker);
    case ButtonAttribute::kMaxNumberOfEvents:
        return DeserializeValue(mMaxNumberOfEvents, tracker);
    case ButtonAttribute::kFrameBufferId:
        return DeserializeNodeTargetId(mFrameBuffer, tracker);
    default:
        return Transform::DeserializeBaseAttribute(tracker);
    }
}

// ---- passes

Bool Button::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Transform::InitSelf(tracker), common))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mFrameBuffer.Init(tracker), common, "Failed to initialize frame buffer target"))
    {
        return false;
    }
    const IFactory* factory = tracker->GetGraphFactory();
    mTouchable = factory == nullptr ? nullptr : factory->CreateMultiTouchable(this);
    if (mTouchable == nullptr)
    {
        return false;
    }
    mTouchable->SetMaxNumberOfActiveTouches(static_cast<SInt32>(mMaxNumberOfEvents));
    Input::ITouchableHandler* handler = tracker->GetTouchableHandler();
    mTouchArea = handler == nullptr ? nullptr : handler->CreateTouchArea(mShape);
    if (mTouchArea == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to create touch area object");
        return false;
    }
    mTouchArea->SetActiveFaces(mActiveFaces);
    mTouchArea->SetTouchable(mTouchable);
    mTouchArea->SetMouseButton(static_cast<SInt32>(mMouseButton));
    mTouchArea->SetPassThrough(mPassEvents);
    UpdateOutCoords();
    const IFrameBuffer* frameBuffer = mFrameBuffer.GetNode(0);
    mFrameBufferArea = frameBuffer == nullptr ? nullptr : frameBuffer->GetScreenArea();
    mTouchPlane = dynamic_cast<Input::IPlane*>(mTouchArea);
    if (mTouchPlane == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to create touch area object");
        return false;
    }
    mTouchPlane->SetSize(mSize.x, mSize.y);
    Float originX = 0.0f;
    Float originY = 0.0f;
    if (mAlignmentX == IEnums::AlignmentX::LEFT)
    {
        originX = 0.5f - mBorderX;
    }
    else if (mAlignmentX == IEnums::AlignmentX::RIGHT)
    {
        originX = -(0.5f - mBorderX);
    }
    if (mAlignmentY == IEnums::AlignmentY::BOTTOM)
    {
        originY = 0.5f - mBorderY;
    }
    else if (mAlignmentY == IEnums::AlignmentY::TOP)
    {
        originY = -(0.5f - mBorderY);
    }
    mTouchPlane->SetOrigin(originX, originY);
    return true;
}

Bool Button::InitChildren(IInitTracker* tracker)
{
    if (!VESK_GRAPH_CHECK(Transform::InitChildren(tracker), tracker->GetTracker(),
                          "InitChildren() of superclass failed"))
    {
        return false;
    }
    InitStateNodes();
    SetButtonState(mEnabled ? IEnums::ButtonState::UP : IEnums::ButtonState::DISABLED);
    return true;
}

Bool Button::DeInitChildren(IDeInitTracker* tracker)
{
    DeInitStateNodes();
    return Transform::DeInitChildren(tracker);
}

Bool Button::DeInitSelf(IDeInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    Bool succeeded = true;
    if (mTouchArea != nullptr)
    {
        Input::ITouchableHandler* handler = tracker->GetTouchableHandler();
        if (handler == nullptr || !handler->DestroyTouchArea(mTouchArea))
        {
            VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to destroy touch area object");
            succeeded = false;
        }
    }
    mTouchArea = nullptr;
    mTouchPlane = nullptr;
    mFrameBufferArea = nullptr;
    if (mTouchable != nullptr)
    {
        const IFactory* factory = tracker->GetGraphFactory();
        if (factory != nullptr)
        {
            factory->DestroyMultiTouchable(mTouchable);
        }
        mTouchable = nullptr;
    }
    if (!mFrameBuffer.DeInit(tracker))
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to deinitialize frame buffer target");
        succeeded = false;
    }
    return Transform::DeInitSelf(tracker) && succeeded;
}

Bool Button::ProcessInputSelf(IProcessInputTracker* tracker)
{
    if (!Transform::ProcessInputSelf(tracker))
    {
        return false;
    }
    if (mEnabled && mTouchArea != nullptr)
    {
        ClearReports();
        Input::ITouchableHandler* handler = tracker->GetTouchableHandler();
        if (handler != nullptr)
        {
            tracker->ApplyTransform();
            tracker->ApplyCamera(0);
            tracker->ApplyLayer();
            handler->AddTouchArea(mTouchArea, mFrameBufferArea);
        }
    }
    tracker->AddFinishInputNode(this);
    return true;
}

Bool Button::FinishInput(IFinishInputTracker* tracker)
{
    ClearReports();
    return Transform::FinishInput(tracker);
}
} // namespace Vesk::Graph
