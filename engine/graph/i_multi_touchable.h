// Vesk::Graph::ITouchable and IMultiTouchable: what the input side records, per frame and per touch, about the touches
// on one touchable graph object, and the multi-touch tracker that turns them into notifications of the object's touch
// target (ITouchableTarget, such as a button). Made and destroyed by the graph factory.
//
// Per frame: ResetEvents, one record operation per touch of the frame, ProcessEvents.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/vector.h"

namespace Vesk::Graph
{
// What a multi-touchable reports its touches to.
class ITouchableTarget
{
public:
    // The first touch that activated the object.
    virtual Bool SetPressed(const Math::Vector<Float>& position) = 0;
    // The last active touch was released on the object.
    virtual Bool SetReleased(const Math::Vector<Float>& position) = 0;
    // The last active touch was released off the object, or cancelled.
    virtual Bool SetCancelled(const Math::Vector<Float>& position) = 0;
    virtual Bool SetButtonState(IEnums::ButtonState state) = 0;
    virtual ~ITouchableTarget() = default;
};

class ITouchable
{
public:
    virtual Bool ResetEvents() = 0;
    virtual Bool ProcessEvents() = 0;
    virtual Bool SetPressed(SInt32 source, SInt32 touchId, Bool eventFlag, const Math::Vector<Float>& position,
                            const Math::Vector<Float>& secondaryPosition, Bool inside) = 0;
    virtual Bool SetHeld(SInt32 source, SInt32 touchId, Bool eventFlag, const Math::Vector<Float>& position,
                         const Math::Vector<Float>& secondaryPosition, Bool inside) = 0;
    virtual Bool SetReleased(SInt32 source, SInt32 touchId, Bool eventFlag, const Math::Vector<Float>& position,
                             const Math::Vector<Float>& secondaryPosition, Bool inside) = 0;
    virtual Bool SetHovered(SInt32 source, SInt32 touchId, Bool eventFlag, const Math::Vector<Float>& position,
                            const Math::Vector<Float>& secondaryPosition, Bool inside) = 0;
    virtual Bool SetCancelled(SInt32 source, SInt32 touchId, const Math::Vector<Float>& position,
                              const Math::Vector<Float>& secondaryPosition) = 0;
    virtual ~ITouchable() = default;
};

// The record queries take the index of a known touch; an index out of range answers false, 0, (0, 0, 0, 1) for the
// positions and the zero vector for the delta.
class IMultiTouchable : public ITouchable
{
public:
    // -1 (the default) means no limit.
    virtual Bool SetMaxNumberOfActiveTouches(SInt32 count) = 0;
    virtual SInt32 GetMaxNumberOfActiveTouches() const = 0;
    // Forgets positions, sources, event marks and the active touches; the known touches stay.
    virtual Bool Reset() = 0;
    virtual SInt32 GetTouchId(SInt32 index) const = 0;
    virtual SInt32 GetTouchIndex(SInt32 touchId) const = 0;
    virtual SInt32 GetNumberOfTouches() const = 0;
    virtual SInt32 GetActiveTouchId(SInt32 index) const = 0;
    virtual SInt32 GetActiveTouchIndex(SInt32 touchId) const = 0;
    virtual SInt32 GetNumberOfActiveTouches() const = 0;
    virtual Bool IsTouchInside(SInt32 index) const = 0;
    virtual Bool IsTouchDown(SInt32 index) const = 0;
    virtual Bool IsTouchActive(SInt32 index) const = 0;
    virtual Bool GetTouchEventFlag(SInt32 index) const = 0;
    virtual SInt32 GetTouchSource(SInt32 index) const = 0;
    virtual Math::Vector<Float> GetTouchSecondaryPosition(SInt32 index) const = 0;
    virtual Math::Vector<Float> GetTouchPosition(SInt32 index) const = 0;
    virtual Math::Vector<Float> GetTouchDelta(SInt32 index) const = 0;
};
} // namespace Vesk::Graph
