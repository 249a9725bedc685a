// Vesk::Logic::IScrollProcessor: turns pointer drags on a graph button into a scrolled position with inertia,
// speed limits, elastic overshoot at the bounds and an animated snap back inside them (scroll_processor.h).
// Positions, deltas and velocities are four-component vectors: x, y and z scroll, w is carried along and held
// between its bounds.
#pragma once

#include "engine/base/shared_pointer.h"
#include "engine/base/string.h"
#include "engine/base/types.h"
#include "engine/base/vector.h"

namespace Vesk::Graph
{
class IButton;
class INode;
} // namespace Vesk::Graph

namespace Vesk::Logic
{
class IProcessor;
class IState;

class IScrollProcessor
{
public:
    virtual SharedPointer<IProcessor> GetProcessor() const = 0;
    // A changed id is resolved at the next InitSelf or tick.
    virtual void SetButtonId(const String& id) = 0;
    virtual const String& GetButtonId() const = 0;
    // Takes the node directly; false when it is no button.
    virtual Bool SetButtonNode(Graph::INode* node) = 0;
    // Null while unresolved.
    virtual Graph::IButton* GetButton() const = 0;
    // False while unresolved.
    virtual Bool SetButtonEnabled(Bool enabled) = 0;
    virtual Bool IsButtonEnabled() const = 0;
    virtual void SetDragThreshold(const Math::Vector<Float>& threshold) = 0;
    virtual const Math::Vector<Float>& GetDragThreshold() const = 0;
    virtual void SetFlickBoostFactor(Float factor) = 0;
    virtual Float GetFlickBoostFactor() const = 0;
    virtual void SetFlickBoostTime(Float seconds) = 0;
    virtual Float GetFlickBoostTime() const = 0;
    // Refused unless below 1.
    virtual Bool SetFriction(Float friction) = 0;
    virtual Float GetFriction() const = 0;
    virtual void SetReleaseTimeout(Float seconds) = 0;
    virtual Float GetReleaseTimeout() const = 0;
    virtual void SetMinimumSpeed(Float speed) = 0;
    virtual Float GetMinimumSpeed() const = 0;
    // 0 or less: no limit.
    virtual void SetMaximumSpeed(Float speed) = 0;
    virtual Float GetMaximumSpeed() const = 0;
    virtual Bool IsMoving() const = 0;
    virtual Bool IsScrolling() const = 0;
    virtual Bool IsPressed() const = 0;
    // True for the one tick in which a drag ended.
    virtual Bool WasReleased() const = 0;
    // Released without having scrolled.
    virtual Bool WasClicked() const = 0;
    // After a tick: the change of the displayed position.
    virtual const Math::Vector<Float>& GetDelta() const = 0;
    // Normally called by the tick; false while pressed.
    virtual Bool BeginDrag(const IState* state) = 0;
    virtual Bool EndDrag(const IState* state) = 0;
    // Applied in the next tick as if dragged; false while pressed.
    virtual Bool MoveBy(const Math::Vector<Float>& delta) = 0;
    virtual void Reset() = 0;
    virtual void SetScrollingEnabled(Bool enabled) = 0;
    virtual Bool IsScrollingEnabled() const = 0;
    virtual void SetMinimum(const Math::Vector<Float>& minimum) = 0;
    virtual const Math::Vector<Float>& GetMinimum() const = 0;
    virtual void SetMaximum(const Math::Vector<Float>& maximum) = 0;
    virtual const Math::Vector<Float>& GetMaximum() const = 0;
    virtual void SetLowerOvershoot(const Math::Vector<Float>& overshoot) = 0;
    virtual const Math::Vector<Float>& GetLowerOvershoot() const = 0;
    virtual void SetUpperOvershoot(const Math::Vector<Float>& overshoot) = 0;
    virtual const Math::Vector<Float>& GetUpperOvershoot() const = 0;
    virtual void SetOvershootScale(Float scale) = 0;
    virtual Float GetOvershootScale() const = 0;
    virtual void SetSnapDuration(Float seconds) = 0;
    virtual Float GetSnapDuration() const = 0;
    virtual void SetSnapInterpolation(SInt32 interpolation) = 0;
    virtual SInt32 GetSnapInterpolation() const = 0;
    // The displayed position.
    virtual const Math::Vector<Float>& GetPosition() const = 0;
    virtual void SetPosition(const Math::Vector<Float>& position) = 0;
    // An animated move; refused while scrolling is disabled or the processor is moving.
    virtual Bool ScrollTo(Float duration, const Math::Vector<Float>& target, SInt32 interpolation) = 0;
    virtual Bool IsAnimationRunning() const = 0;
    virtual Bool HasAnimationJustStopped() const = 0;
    virtual ~IScrollProcessor() = default;
};
} // namespace Vesk::Logic
