// The key devices: the raw keyboard (keys by scan code, 0 to 237, extended keys + 128), the raw buttons (0 to 10)
// and the text keyboard (the strings typed since the step before). Logic interfaces in Vesk::Input, platform
// interfaces in Vesk.
#pragma once

#include "engine/base/array.h"
#include "engine/base/string.h"
#include "engine/input/i_device.h"

namespace Vesk::Input
{
// Codes above 237 answer false.
class IRawKeyboardDevice : public IDevice
{
public:
    virtual Bool IsKeyDown(UInt32 code) const = 0;
    virtual Bool WasKeyPressed(UInt32 code) const = 0;
    virtual Bool WasKeyReleased(UInt32 code) const = 0;
};

// Indices above 10 answer false.
class IRawButtonDevice : public IDevice
{
public:
    virtual Bool IsButtonDown(UInt32 index) const = 0;
    virtual Bool WasButtonPressed(UInt32 index) const = 0;
    virtual Bool WasButtonReleased(UInt32 index) const = 0;
};

class IKeyboardDevice : public IDevice
{
public:
    virtual UInt32 GetNumberOfKeys() const = 0;
    // The empty string at and beyond the count.
    virtual const String& GetKey(UInt32 index) const = 0;
    virtual const Array<String>& GetKeys() const = 0;
};
} // namespace Vesk::Input

namespace Vesk
{
class IRawKeyboard
{
public:
    // Events: 1 key down (ignored while the key is down), 2 key up, 3 every key released. Codes above 237 are
    // dropped.
    static constexpr SInt32 kKeyDown = 1;
    static constexpr SInt32 kKeyUp = 2;
    static constexpr SInt32 kReleaseAll = 3;
    static constexpr UInt32 kNumberOfKeys = 238;
    virtual void SetRawKeyEvent(SInt32 event, UInt32 code) = 0;
    virtual ~IRawKeyboard() = default;
};

class IRawButton
{
public:
    // Events: 1 down (ignored while down), 2 up, 3 every button up without a release. Indices above 10 are dropped.
    static constexpr SInt32 kButtonDown = 1;
    static constexpr SInt32 kButtonUp = 2;
    static constexpr SInt32 kClearAll = 3;
    static constexpr UInt32 kNumberOfButtons = 11;
    virtual void SetRawButtonEvent(SInt32 event, UInt32 index) = 0;
    virtual ~IRawButton() = default;
};

class IKeyboard
{
public:
    virtual void AddKey(const String& key) = 0;
    virtual ~IKeyboard() = default;
};
} // namespace Vesk
