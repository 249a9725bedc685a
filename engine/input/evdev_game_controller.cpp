#include "engine/input/evdev_game_controller.h"

#include <cerrno>
#include <cstring>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Vesk::Input
{
namespace
{
using Button = IEnums::GameControllerButton;

static_assert(sizeof(input_event) <= 64, "an event record fits the partial buffer");

// Degrees clockwise from up for each hat position (x -1..1 left to right, y -1..1 up to down).
constexpr Float kHatAngles[3][3] = {
    {315.0f, 270.0f, 225.0f}, // x = -1: up-left, left, down-left
    {0.0f, -1.0f, 180.0f},    // x = 0: up, centred, down
    {45.0f, 90.0f, 135.0f},   // x = 1: up-right, right, down-right
};

constexpr Button kBlockButtons[EvdevGameController::kNumberOfButtons] = {
    Button::A,      Button::B,     Button::C,    Button::X,          Button::Y,
    Button::Z,      Button::L1,    Button::R1,   Button::L2,         Button::R2,
    Button::SELECT, Button::START, Button::HOME, Button::LEFT_STICK, Button::RIGHT_STICK};

SInt32 Sign(SInt32 value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

template <class T> SharedPointer<Array<T>> Share(const Array<T>& items)
{
    return SharedPointer<Array<T>>(new Array<T>(items));
}
} // namespace

EvdevGameController::EvdevGameController(IGameController* controller)
    : mMapping(controller->GetMapping()), mController(controller)
{
}

Bool EvdevGameController::ReadDevice(int descriptor, Array<AxisRange>& ranges)
{
    ranges.Clear();
    unsigned long absBits[(ABS_CNT + 8 * sizeof(unsigned long) - 1) / (8 * sizeof(unsigned long))] = {};
    if (ioctl(descriptor, EVIOCGBIT(EV_ABS, sizeof(absBits)), absBits) < 0)
    {
        return false;
    }
    constexpr UInt32 kBitsPerWord = 8 * sizeof(unsigned long);
    for (UInt32 code = 0; code < ABS_CNT; ++code)
    {
        if ((absBits[code / kBitsPerWord] >> (code % kBitsPerWord) & 1UL) == 0)
        {
            continue;
        }
        input_absinfo info{};
        if (ioctl(descriptor, EVIOCGABS(code), &info) == 0)
        {
            ranges.Add(AxisRange{code, info.minimum, info.maximum, info.flat});
        }
    }
    char name[256] = {};
    input_id id{};
    GameControllerInfo controllerInfo;
    if (ioctl(descriptor, EVIOCGNAME(sizeof(name) - 1), name) >= 0)
    {
        controllerInfo.firstText = String(name);
    }
    if (ioctl(descriptor, EVIOCGID, &id) == 0)
    {
        controllerInfo.firstNumber = id.vendor;
        controllerInfo.secondNumber = id.product;
    }
    mController->SetInfo(controllerInfo);
    return true;
}

Bool EvdevGameController::SetStandardMappings(const Array<AxisRange>& ranges)
{
    Array<IGameControllerMapping::AxisMapping> axes;
    for (const AxisRange& range : ranges)
    {
        const Float minimum = static_cast<Float>(range.minimum);
        const Float maximum = static_cast<Float>(range.maximum);
        if (!(minimum < maximum))
        {
            continue;
        }
        const SInt32 id = static_cast<SInt32>(range.code);
        switch (range.code)
        {
        case ABS_X:
            axes.Add({id, minimum, maximum, 1});
            break;
        case ABS_Y:
            axes.Add({id, maximum, minimum, 2});
            break;
        case ABS_RX:
            axes.Add({id, minimum, maximum, 3});
            break;
        case ABS_RY:
            axes.Add({id, maximum, minimum, 4});
            break;
        case ABS_Z:
        case ABS_RZ:
        {
            // The flat zone at the resting end reads 0; an axis all flat has no range left and stays out.
            const Float start = minimum + static_cast<Float>(range.flat > 0 ? range.flat : 0);
            if (start < maximum)
            {
                axes.Add({id, start, maximum, range.code == ABS_Z ? 7 : 8});
            }
            break;
        }
        default:
            break;
        }
    }
    Array<IGameControllerMapping::ButtonMapping> buttons;
    for (UInt32 index = 0; index < kNumberOfButtons; ++index)
    {
        buttons.Add({static_cast<SInt32>(index), kBlockButtons[index]});
    }
    Array<IGameControllerMapping::PovMapping> povs;
    povs.Add({0, 292.5f, 67.5f, Button::DPAD_UP});
    povs.Add({0, 22.5f, 157.5f, Button::DPAD_RIGHT});
    povs.Add({0, 112.5f, 247.5f, Button::DPAD_DOWN});
    povs.Add({0, 202.5f, 337.5f, Button::DPAD_LEFT});
    IGameControllerMapping::Mappings mappings;
    mappings.axes = Share(axes);
    mappings.buttons = Share(buttons);
    mappings.povs = Share(povs);
    return mMapping->SetMappings(mappings);
}

void EvdevGameController::HandleEvent(const input_event& event)
{
    HandleEvent(event, -1);
}

void EvdevGameController::HandleEvent(const input_event& event, int descriptor)
{
    if (event.type == EV_SYN && event.code == SYN_DROPPED)
    {
        mDropping = true;
        return;
    }
    if (mDropping)
    {
        if (event.type == EV_SYN && event.code == SYN_REPORT)
        {
            mDropping = false;
            Resynchronise(descriptor);
            Report();
        }
        return;
    }
    switch (event.type)
    {
    case EV_ABS:
        if (event.code == ABS_HAT0X)
        {
            mHatX = Sign(event.value);
        }
        else if (event.code == ABS_HAT0Y)
        {
            mHatY = Sign(event.value);
        }
        else if (event.code < ABS_CNT)
        {
            const SInt32 id = event.code;
            SInt32 index = 0;
            while (index < mAxes.GetCount() && mAxes[index].rawAxisId != id)
            {
                ++index;
            }
            if (index == mAxes.GetCount())
            {
                mAxes.Add({id, 0.0f});
            }
            mAxes[index].value = static_cast<Float>(event.value);
        }
        break;
    case EV_KEY:
        if (event.code >= BTN_SOUTH && event.code < BTN_SOUTH + kNumberOfButtons)
        {
            // 2 is the key repeat: still down.
            mButtons[event.code - BTN_SOUTH] = event.value != 0;
        }
        break;
    case EV_SYN:
        if (event.code == SYN_REPORT)
        {
            Report();
        }
        break;
    default:
        break;
    }
}

void EvdevGameController::Resynchronise(int descriptor)
{
    unsigned long keyBits[(KEY_CNT + 8 * sizeof(unsigned long) - 1) / (8 * sizeof(unsigned long))] = {};
    if (descriptor < 0 || ioctl(descriptor, EVIOCGKEY(sizeof(keyBits)), keyBits) < 0)
    {
        for (Bool& down : mButtons)
        {
            down = false;
        }
        mHatX = 0;
        mHatY = 0;
        return;
    }
    constexpr UInt32 kBitsPerWord = 8 * sizeof(unsigned long);
    for (UInt32 index = 0; index < kNumberOfButtons; ++index)
    {
        const UInt32 code = BTN_SOUTH + index;
        mButtons[index] = (keyBits[code / kBitsPerWord] >> (code % kBitsPerWord) & 1UL) != 0;
    }
    input_absinfo info{};
    mHatX = ioctl(descriptor, EVIOCGABS(ABS_HAT0X), &info) == 0 ? Sign(info.value) : 0;
    mHatY = ioctl(descriptor, EVIOCGABS(ABS_HAT0Y), &info) == 0 ? Sign(info.value) : 0;
    for (IGameControllerMapping::AxisRawData& axis : mAxes)
    {
        if (ioctl(descriptor, EVIOCGABS(static_cast<UInt32>(axis.rawAxisId)), &info) == 0)
        {
            axis.value = static_cast<Float>(info.value);
        }
    }
}

void EvdevGameController::Report()
{
    Array<Bool> buttons;
    for (const Bool down : mButtons)
    {
        buttons.Add(down);
    }
    Array<Float> angles;
    angles.Add(kHatAngles[mHatX + 1][mHatY + 1]);
    IGameControllerMapping::RawData raw;
    raw.axes = Share(mAxes);
    raw.buttons = Share(buttons);
    raw.povAngles = Share(angles);
    mMapping->SetRawData(raw);
}

Bool EvdevGameController::ReadEvents(int descriptor)
{
    constexpr UInt32 kRecord = sizeof(input_event);
    UInt8 buffer[64 * kRecord];
    for (;;)
    {
        std::memcpy(buffer, mPartial, mPartialSize);
        const ssize_t count = read(descriptor, buffer + mPartialSize, sizeof(buffer) - mPartialSize);
        if (count < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
        if (count == 0)
        {
            return true;
        }
        const UInt32 available = mPartialSize + static_cast<UInt32>(count);
        UInt32 offset = 0;
        for (; offset + kRecord <= available; offset += kRecord)
        {
            input_event event;
            std::memcpy(&event, buffer + offset, kRecord);
            HandleEvent(event, descriptor);
        }
        mPartialSize = available - offset;
        std::memcpy(mPartial, buffer + offset, mPartialSize);
    }
}
} // namespace Vesk::Input
