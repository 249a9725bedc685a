// Vesk::Graph::IButton: a graph node that turns a touch area into a push button with the states UP, DOWN, HOVER and
// DISABLED (IEnums::ButtonState), showing one node per state and running a time line child to a time per state.
// Logic code reads the button's state, the reports of the last input step (pressed, released, cancelled) and the
// data of each pointer event through this interface; the scroll processor drags by it. As a scalable the button
// addresses its size: x and y are the touch area's width and height, z is always 1.
//
// A state argument other than UP, DOWN, HOVER or DISABLED is refused by setters and yields the empty string, -1,
// 0.0 or false from getters. Setters answer true unless they are refused.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/base/string.h"
#include "engine/base/types.h"
#include "engine/base/vector.h"
#include "engine/graph/i_scale.h"

namespace Vesk::Graph
{
class IFrameBuffer;
class INode;
class ITransform;
template <class I> class IGenericNodeTarget;

class IButton : public IScalable
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ITransform, Transform);
    virtual IGenericNodeTarget<IFrameBuffer>* GetFrameBufferNodeTarget() = 0;
    virtual const IGenericNodeTarget<IFrameBuffer>* GetFrameBufferNodeTarget() const = 0;
    // Enabling shows UP and resets the events; disabling shows DISABLED and clears the reports.
    virtual Bool SetEnabled(Bool enabled) = 0;
    virtual Bool IsEnabled() const = 0;
    // Refused once initialised.
    virtual Bool SetActiveFaces(IEnums::PolygonFaces faces) = 0;
    virtual IEnums::PolygonFaces GetActiveFaces() const = 0;
    virtual Bool SetStateNodeId(IEnums::ButtonState state, const String& id) = 0;
    virtual const String& GetStateNodeId(IEnums::ButtonState state) const = 0;
    virtual Bool SetStateChildIndex(IEnums::ButtonState state, SInt32 index) = 0;
    virtual SInt32 GetStateChildIndex(IEnums::ButtonState state) const = 0;
    virtual Bool SetStateTime(IEnums::ButtonState state, Float time) = 0;
    virtual Float GetStateTime(IEnums::ButtonState state) const = 0;
    virtual Bool ResetStateTime(IEnums::ButtonState state) = 0;
    virtual Bool HasStateTime(IEnums::ButtonState state) const = 0;
    virtual Bool SetTimelineId(const String& id) = 0;
    virtual const String& GetTimelineId() const = 0;
    virtual Bool SetTimelineIndex(SInt32 index) = 0;
    virtual SInt32 GetTimelineIndex() const = 0;
    // Refused once initialised.
    virtual Bool SetShape(IEnums::TouchAreaShape shape) = 0;
    virtual IEnums::TouchAreaShape GetShape() const = 0;
    // Applied at the next initialisation.
    virtual Bool SetContainerAlignment(IEnums::AlignmentX x, IEnums::AlignmentY y) = 0;
    virtual Bool SetContainerAlignmentX(IEnums::AlignmentX x) = 0;
    virtual Bool SetContainerAlignmentY(IEnums::AlignmentY y) = 0;
    virtual IEnums::AlignmentX GetContainerAlignmentX() const = 0;
    virtual IEnums::AlignmentY GetContainerAlignmentY() const = 0;
    // Refused once initialised.
    virtual Bool SetBorder(Float x, Float y) = 0;
    virtual Bool SetBorderX(Float x) = 0;
    virtual Bool SetBorderY(Float y) = 0;
    virtual Float GetBorderX() const = 0;
    virtual Float GetBorderY() const = 0;
    virtual Bool SetOutCoordSize(Float x, Float y) = 0;
    virtual Bool SetOutCoordSizeX(Float x) = 0;
    virtual Bool SetOutCoordSizeY(Float y) = 0;
    virtual Float GetOutCoordSizeX() const = 0;
    virtual Float GetOutCoordSizeY() const = 0;
    virtual Bool SetOutCoords(Float x1, Float y1, Float x2, Float y2) = 0;
    virtual Bool SetOutCoord1(Float x1, Float y1) = 0;
    virtual Bool SetOutCoord2(Float x2, Float y2) = 0;
    virtual Bool SetOutCoordX1(Float x1) = 0;
    virtual Bool SetOutCoordY1(Float y1) = 0;
    virtual Bool SetOutCoordX2(Float x2) = 0;
    virtual Bool SetOutCoordY2(Float y2) = 0;
    virtual Float GetOutCoordX1() const = 0;
    virtual Float GetOutCoordY1() const = 0;
    virtual Float GetOutCoordX2() const = 0;
    virtual Float GetOutCoordY2() const = 0;
    virtual Bool SetClipOutCoords(Bool clip) = 0;
    virtual Bool GetClipOutCoords() const = 0;
    virtual Bool SetMouseButton(IEnums::MouseButton button) = 0;
    virtual IEnums::MouseButton GetMouseButton() const = 0;
    virtual Bool SetPassEvents(Bool pass) = 0;
    virtual Bool GetPassEvents() const = 0;
    virtual Bool SetMaxNumberOfEvents(UInt32 count) = 0;
    virtual UInt32 GetMaxNumberOfEvents() const = 0;
    // False without a touchable.
    virtual Bool ResetEvents() = 0;
    // The touchable's events and active events (0 without a touchable); ids are the events' identifiers.
    virtual UInt32 GetNumberOfEvents() const = 0;
    virtual SInt32 GetEventId(UInt32 index) const = 0;
    virtual UInt32 GetNumberOfActiveEvents() const = 0;
    virtual SInt32 GetActiveEventId(UInt32 index) const = 0;
    // For an identifier the touchable does not hold: false, UNKNOWN, the point (0, 0, 0, 1) for coordinates and
    // position, zero for the delta.
    virtual Bool IsEventUpdated(SInt32 id) const = 0;
    virtual IEnums::InputDeviceType GetEventDeviceType(SInt32 id) const = 0;
    virtual Math::Vector<Float> GetEventOutCoords(SInt32 id) const = 0;
    virtual Math::Vector<Float> GetEventPosition(SInt32 id) const = 0;
    virtual Math::Vector<Float> GetEventDelta(SInt32 id) const = 0;
    virtual Bool IsEventActive(SInt32 id) const = 0;
    virtual Bool IsEventInside(SInt32 id) const = 0;
    virtual Bool IsEventPressed(SInt32 id) const = 0;
    virtual Bool WasPressed() const = 0;
    virtual Bool WasReleased() const = 0;
    virtual Bool WasCancelled() const = 0;
    virtual const Math::Vector<Float>& GetReportPosition() const = 0;
    virtual IEnums::ButtonState GetButtonState() const = 0;
};
} // namespace Vesk::Graph
