// Vesk::Input::EvdevGameController: feeds a game controller from Linux evdev events, through the controller's
// mapping. Events come from an evdev device node or from a recorded stream of the same records (struct
// input_event, as the kernel writes them). The raw data it hands the mapping: one raw axis per absolute axis seen
// (id = the ABS code), the fifteen buttons of the gamepad block (BTN_SOUTH to BTN_THUMBR, index = code - BTN_SOUTH)
// and the first hat as one point-of-view angle (degrees clockwise from up; -1 centred). Each SYN_REPORT hands over
// the state as it then stands.
//
// When the kernel's queue overran (SYN_DROPPED), the events up to the next SYN_REPORT are incomplete and are
// dropped; at that report the state is read back from the device (EVIOCGKEY, EVIOCGABS), so that a release lost in
// the overrun does not leave a button down. A stream that is no device cannot be asked: its buttons count as
// released and its hat as centred, and its axes keep their last values.
//
// The standard mappings follow the evdev gamepad layout: ABS_X/ABS_Y the left stick, ABS_RX/ABS_RY the right stick
// (y turned so that up is positive), ABS_Z/ABS_RZ the shoulders L2/R2 starting past the axis's flat (dead) zone,
// the button block onto the buttons of the same names, and the hat onto the four pad directions, each 135 degrees
// wide so that a diagonal presses two.
#pragma once

#include "engine/base/array.h"
#include "engine/input/i_game_controller.h"

struct input_event;

namespace Vesk::Input
{
class EvdevGameController
{
public:
    // What evdev reports of one absolute axis (EVIOCGABS).
    struct AxisRange
    {
        UInt32 code = 0;
        SInt32 minimum = 0;
        SInt32 maximum = 0;
        SInt32 flat = 0;
    };

    static constexpr UInt32 kNumberOfButtons = 15;

    // The controller is not owned; its mapping is taken at once.
    explicit EvdevGameController(IGameController* controller);

    // The ranges of the axes a device node has (EVIOCGBIT, EVIOCGABS) and its name and ids as the controller's
    // info. False when the descriptor is not an evdev device.
    Bool ReadDevice(int descriptor, Array<AxisRange>& ranges);
    // The standard mappings over these axis ranges (axes without a range are left out).
    Bool SetStandardMappings(const Array<AxisRange>& ranges);

    // One event of a stream that cannot be asked for its state. Codes out of range are ignored.
    void HandleEvent(const input_event& event);
    // Reads the events that are ready (a blocking descriptor: until its end) and handles them; a record cut short
    // at the end waits for the rest. False on a read error.
    Bool ReadEvents(int descriptor);

private:
    // One event; the descriptor (or -1) is asked for the state after an overrun.
    void HandleEvent(const input_event& event, int descriptor);
    // The state after an overrun, from the device when it answers.
    void Resynchronise(int descriptor);
    void Report();

    SharedPointer<IGameControllerMapping> mMapping;
    IGameController* mController;
    Array<IGameControllerMapping::AxisRawData> mAxes;
    Bool mButtons[kNumberOfButtons] = {};
    SInt32 mHatX = 0;
    SInt32 mHatY = 0;
    UInt8 mPartial[64] = {};
    UInt32 mPartialSize = 0;
    // Between a SYN_DROPPED and the next SYN_REPORT.
    Bool mDropping = false;
};
} // namespace Vesk::Input
