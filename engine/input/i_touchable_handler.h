// Vesk::Input::ITouchableHandler: decides which touch areas of the scene graph a pointer is on and tells their
// touchables. During the process-input pass cameras register their projections and touchable nodes their touch
// areas under the current transform; once per logic step every pointer device is fed through ProcessPointer,
// between BeginProcessing and EndProcessing; Reset empties the registrations for the next pass.
//
// CreateScreenArea and DestroyScreenArea are what every holder of the handler calls; the other operations answer
// as a handler without areas would (false or null) unless overridden, so that stand-ins need only those two.
// Vesk::Input::TouchableHandler overrides them all.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/matrix.h"
#include "engine/input/i_screen_area.h"
#include "engine/input/i_touch_objects.h"

namespace Vesk::Input
{
class IMouseButtons;

class ITouchableHandler
{
public:
    // Makes the default screen area (the whole screen) and resets.
    virtual Bool Init() { return false; }
    virtual Bool DeInit() { return false; }
    // A new screen area, owned by the caller until it hands it back to DestroyScreenArea.
    virtual IScreenArea* CreateScreenArea() = 0;
    // Deletes the area and clears the pointer; always true.
    virtual Bool DestroyScreenArea(IScreenArea*& area) = 0;
    // The same for projections and touch areas; CreateTouchArea makes RECTANGLE and ELLIPSE areas, null otherwise.
    virtual IProjection* CreateProjection() { return nullptr; }
    virtual Bool DestroyProjection(IProjection*&) { return false; }
    virtual ITouchArea* CreateTouchArea(IEnums::TouchAreaShape) { return nullptr; }
    virtual Bool DestroyTouchArea(ITouchArea*&) { return false; }
    virtual Bool Reset() { return false; }
    // The world transform (kept by the caller until the area is added) and order of the areas added next.
    virtual Bool SetCurrentTransform(const Math::Matrix<Float>*, SInt32) { return false; }
    virtual Bool SetCurrentLayer(UInt32) { return false; }
    // The camera of the areas added next, in the screen area of its view (null: the whole screen). False for a
    // null projection, which leaves no current camera.
    virtual Bool SetCurrentProjection(IProjection*, IScreenArea*) { return false; }
    // The area under the current camera, transform, order and layer, optionally showing a nested screen area.
    // False without an area, a current camera or a current transform.
    virtual Bool AddTouchArea(ITouchArea*, IScreenArea*) { return false; }
    virtual Bool BeginProcessing() { return false; }
    // One pointer: device type (IEnums::InputDeviceType), device id, changed flag, its buttons, position, whether
    // the position lies inside the screen on x and on y, whether it moved, whether the touch was cancelled. False
    // when there is nothing to tell.
    virtual Bool ProcessPointer(IEnums::InputDeviceType, SInt32, Bool, const IMouseButtons*, Float, Float, Bool, Bool,
                                Bool, Bool)
    {
        return false;
    }
    virtual Bool EndProcessing() { return false; }
    virtual ~ITouchableHandler() = default;
};
} // namespace Vesk::Input
