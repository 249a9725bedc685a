// A game controller fed from evdev event records (a recorded stream: this machine has no uinput to make a test
// device) through the standard mappings: sticks, shoulders with their dead zone, the button block and the hat.
#include "engine/input/evdev_game_controller.h"

#include "engine/input/game_controller_device.h"

#include "testing/case_table.h"
#include "testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/input.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace Vesk::Input
{
namespace
{
using Button = IEnums::GameControllerButton;
using Control = IEnums::GameControllerControl;

input_event Event(UInt16 type, UInt16 code, SInt32 value)
{
    input_event event{};
    event.type = type;
    event.code = code;
    event.value = value;
    return event;
}

std::string Bytes(const std::vector<input_event>& events)
{
    return std::string(reinterpret_cast<const char*>(events.data()), events.size() * sizeof(input_event));
}

Array<EvdevGameController::AxisRange> PadRanges()
{
    Array<EvdevGameController::AxisRange> ranges;
    ranges.Add({ABS_X, 0, 255, 0});
    ranges.Add({ABS_Y, 0, 255, 0});
    ranges.Add({ABS_RX, -32768, 32767, 0});
    ranges.Add({ABS_RY, -32768, 32767, 0});
    ranges.Add({ABS_Z, 0, 1023, 64});
    ranges.Add({ABS_RZ, 0, 1023, 1023});
    ranges.Add({ABS_MISC, 0, 0, 0});
    return ranges;
}

UInt32 ButtonCode(Button button)
{
    return static_cast<UInt32>(button);
}

// A pad device and the reader that feeds it through the standard mappings of PadRanges.
struct MappedPad
{
    GameControllerDevice device{String("pad"), 1};
    EvdevGameController reader{&device};
    const Bool mapped = reader.SetStandardMappings(PadRanges());
};

// The two ends of a pipe made with the flags of pipe2, closed with it.
struct Pipe
{
    explicit Pipe(int flags) : made(pipe2(ends, flags) == 0) {}
    ~Pipe()
    {
        if (made)
        {
            close(ends[0]);
            close(ends[1]);
        }
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int ends[2] = {-1, -1};
    const Bool made;
};

TEST(EvdevGameControllerTest, StandardMappingsDeclareThePad)
{
    MappedPad pad;
    ASSERT_TRUE(pad.mapped);
    EXPECT_TRUE(pad.device.IsControlAvailable(static_cast<UInt32>(Control::LEFT_STICK)));
    EXPECT_TRUE(pad.device.IsControlAvailable(static_cast<UInt32>(Control::RIGHT_STICK)));
    EXPECT_TRUE(pad.device.IsControlAvailable(static_cast<UInt32>(Control::SHOULDER_L2)));
    // A shoulder whose flat zone covers its whole range has nothing to report.
    EXPECT_FALSE(pad.device.IsControlAvailable(static_cast<UInt32>(Control::SHOULDER_R2)));
    EXPECT_TRUE(pad.device.IsControlAvailable(static_cast<UInt32>(Control::DPAD)));
    for (Button button : {Button::A, Button::B, Button::X, Button::Y, Button::L1, Button::R2, Button::SELECT,
                          Button::START, Button::HOME, Button::RIGHT_STICK, Button::DPAD_LEFT})
    {
        EXPECT_TRUE(pad.device.IsButtonAvailable(ButtonCode(button))) << ButtonCode(button);
    }
    EXPECT_FALSE(pad.device.IsButtonAvailable(ButtonCode(Button::AUXILIARY_0)));
    // A device that is no evdev node is refused.
    Array<EvdevGameController::AxisRange> ranges;
    Pipe pipe(0);
    ASSERT_TRUE(pipe.made);
    EXPECT_FALSE(pad.reader.ReadDevice(pipe.ends[0], ranges));
}

TEST(EvdevGameControllerTest, RecordedStreamStepByStep)
{
    MappedPad pad;
    ASSERT_TRUE(pad.mapped);
    // The first report is the mapping's baseline: the resting pad.
    for (const input_event& event :
         {Event(EV_ABS, ABS_X, 128), Event(EV_ABS, ABS_Y, 128), Event(EV_ABS, ABS_Z, 0), Event(EV_SYN, SYN_REPORT, 0)})
    {
        pad.reader.HandleEvent(event);
    }
    pad.device.Update();

    struct Step
    {
        const char* what;
        std::vector<input_event> events;
        Float x, y, l2;
        Bool a, up, right, down, left;
    };
    const Step steps[] = {
        {"stick right, A down, hat up-right",
         {Event(EV_ABS, ABS_X, 255), Event(EV_KEY, BTN_SOUTH, 1), Event(EV_ABS, ABS_HAT0X, 1),
          Event(EV_ABS, ABS_HAT0Y, -1), Event(EV_SYN, SYN_REPORT, 0)},
         1.0f,
         0.0f,
         0.0f,
         true,
         true,
         true,
         false,
         false},
        {"stick to the top reads up, A repeats, hat right",
         {Event(EV_ABS, ABS_Y, 0), Event(EV_KEY, BTN_SOUTH, 2), Event(EV_ABS, ABS_HAT0Y, 0),
          Event(EV_SYN, SYN_REPORT, 0)},
         1.0f,
         1.0f,
         0.0f,
         true,
         false,
         true,
         false,
         false},
        {"trigger inside its dead zone, hat down-left",
         {Event(EV_ABS, ABS_Z, 40), Event(EV_ABS, ABS_HAT0X, -1), Event(EV_ABS, ABS_HAT0Y, 1),
          Event(EV_SYN, SYN_REPORT, 0)},
         1.0f,
         1.0f,
         0.0f,
         true,
         false,
         false,
         true,
         true},
        {"trigger to the end, A up, hat centred",
         {Event(EV_ABS, ABS_Z, 1023), Event(EV_KEY, BTN_SOUTH, 0), Event(EV_ABS, ABS_HAT0X, 0),
          Event(EV_ABS, ABS_HAT0Y, 0), Event(EV_SYN, SYN_REPORT, 0)},
         1.0f,
         1.0f,
         1.0f,
         false,
         false,
         false,
         false,
         false},
        {"events without a report wait for it",
         {Event(EV_ABS, ABS_X, 0), Event(EV_KEY, BTN_SOUTH, 1)},
         1.0f,
         1.0f,
         1.0f,
         false,
         false,
         false,
         false,
         false},
        {"codes out of range are ignored",
         {Event(EV_KEY, BTN_SOUTH + 15, 1), Event(EV_ABS, ABS_CNT + 3, 7), Event(EV_SYN, SYN_REPORT, 0)},
         -1.0f,
         1.0f,
         1.0f,
         true,
         false,
         false,
         false,
         false},
    };
    TestSupport::ForEachCase(steps,
                             [&](const Step& s)
                             {
                                 for (const input_event& event : s.events)
                                 {
                                     pad.reader.HandleEvent(event);
                                 }
                                 pad.device.Update();
                                 Float x = 9.0f;
                                 Float y = 9.0f;
                                 Float l2 = 9.0f;
                                 ASSERT_TRUE(pad.device.GetStickValues(x, y, static_cast<UInt32>(Control::LEFT_STICK)));
                                 ASSERT_TRUE(
                                     pad.device.GetShoulderValue(l2, static_cast<UInt32>(Control::SHOULDER_L2)));
                                 EXPECT_FLOAT_EQ(x, s.x);
                                 EXPECT_FLOAT_EQ(y, s.y);
                                 EXPECT_FLOAT_EQ(l2, s.l2);
                                 EXPECT_EQ(pad.device.IsButtonDown(ButtonCode(Button::A)), s.a);
                                 EXPECT_EQ(pad.device.IsButtonDown(ButtonCode(Button::DPAD_UP)), s.up);
                                 EXPECT_EQ(pad.device.IsButtonDown(ButtonCode(Button::DPAD_RIGHT)), s.right);
                                 EXPECT_EQ(pad.device.IsButtonDown(ButtonCode(Button::DPAD_DOWN)), s.down);
                                 EXPECT_EQ(pad.device.IsButtonDown(ButtonCode(Button::DPAD_LEFT)), s.left);
                             });
}

TEST(EvdevGameControllerTest, StreamsFromAFileAndFromAPipeInPieces)
{
    const std::vector<input_event> stream = {Event(EV_SYN, SYN_REPORT, 0), Event(EV_ABS, ABS_X, 255),
                                             Event(EV_KEY, BTN_EAST, 1), Event(EV_SYN, SYN_REPORT, 0)};
    const std::string bytes = Bytes(stream);

    TestSupport::TemporaryFolder folder("kes-evdev");
    folder.WriteFile("pad.events", bytes);
    {
        MappedPad pad;
        ASSERT_TRUE(pad.mapped);
        const int descriptor = open(folder.Path("pad.events").c_str(), O_RDONLY);
        ASSERT_GE(descriptor, 0);
        EXPECT_TRUE(pad.reader.ReadEvents(descriptor));
        close(descriptor);
        pad.device.Update();
        EXPECT_TRUE(pad.device.WasButtonPressed(ButtonCode(Button::B)));
    }

    // A pipe that delivers the stream cut inside a record: the rest of the record completes it.
    MappedPad pad;
    ASSERT_TRUE(pad.mapped);
    Pipe pipe(O_NONBLOCK);
    ASSERT_TRUE(pipe.made);
    const size_t cut = sizeof(input_event) * 2 + 5;
    ASSERT_EQ(write(pipe.ends[1], bytes.data(), cut), static_cast<ssize_t>(cut));
    EXPECT_TRUE(pad.reader.ReadEvents(pipe.ends[0]));
    pad.device.Update();
    EXPECT_FALSE(pad.device.IsButtonDown(ButtonCode(Button::B)));
    ASSERT_EQ(write(pipe.ends[1], bytes.data() + cut, bytes.size() - cut), static_cast<ssize_t>(bytes.size() - cut));
    EXPECT_TRUE(pad.reader.ReadEvents(pipe.ends[0]));
    pad.device.Update();
    EXPECT_TRUE(pad.device.WasButtonPressed(ButtonCode(Button::B)));
}
// After a queue overrun the events up to the next report are incomplete: they are dropped, and a stream that cannot
// be asked for its state counts its buttons as released (a release may have been lost) while its axes keep their
// last values.
TEST(EvdevGameControllerTest, AnOverrunDropsItsEventsAndReleasesWhatCannotBeReadBack)
{
    MappedPad pad;
    ASSERT_TRUE(pad.mapped);
    Pipe pipe(O_NONBLOCK);
    ASSERT_TRUE(pipe.made);
    auto feed = [&](const std::vector<input_event>& events)
    {
        const std::string bytes = Bytes(events);
        ASSERT_EQ(write(pipe.ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        EXPECT_TRUE(pad.reader.ReadEvents(pipe.ends[0]));
        pad.device.Update();
    };
    feed({Event(EV_ABS, ABS_X, 128), Event(EV_SYN, SYN_REPORT, 0)});
    feed({Event(EV_ABS, ABS_X, 255), Event(EV_KEY, BTN_SOUTH, 1), Event(EV_ABS, ABS_HAT0Y, -1),
          Event(EV_SYN, SYN_REPORT, 0)});
    ASSERT_TRUE(pad.device.IsButtonDown(ButtonCode(Button::A)));
    ASSERT_TRUE(pad.device.IsButtonDown(ButtonCode(Button::DPAD_UP)));
    feed({Event(EV_SYN, SYN_DROPPED, 0), Event(EV_ABS, ABS_X, 0), Event(EV_KEY, BTN_EAST, 1),
          Event(EV_SYN, SYN_REPORT, 0)});
    EXPECT_FALSE(pad.device.IsButtonDown(ButtonCode(Button::A)));
    EXPECT_FALSE(pad.device.IsButtonDown(ButtonCode(Button::B)));
    EXPECT_FALSE(pad.device.IsButtonDown(ButtonCode(Button::DPAD_UP)));
    Float x = 9.0f;
    Float y = 9.0f;
    ASSERT_TRUE(pad.device.GetStickValues(x, y, static_cast<UInt32>(Control::LEFT_STICK)));
    EXPECT_FLOAT_EQ(x, 1.0f);

    // Events after the report that ended the overrun count again.
    feed({Event(EV_KEY, BTN_EAST, 1), Event(EV_SYN, SYN_REPORT, 0)});
    EXPECT_TRUE(pad.device.IsButtonDown(ButtonCode(Button::B)));
}
} // namespace
} // namespace Vesk::Input
