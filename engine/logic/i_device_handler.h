// Vesk::Logic::IDeviceHandler: the one object through which logic code reads the input devices and drives the
// output controls (device_handler.h). Every operation answers a neutral value (false, 0, an empty string or list)
// when its device or control does not exist.
#pragma once

#include "engine/base/array.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk::Input
{
class IDeviceHandler;
}

namespace Vesk::Output
{
class IDeviceHandler;
}

namespace Vesk::Logic
{
// Decides which typed characters a text edit takes (IDeviceHandler::EditText).
class ITextFilter
{
public:
    virtual Bool Accepts(const String& character) const = 0;
    virtual ~ITextFilter() = default;
};

class IDeviceHandler
{
public:
    // Looks up the first device of every kind; false without the input or the output handler.
    virtual Bool Init() = 0;
    // Always true.
    virtual Bool DeInit() = 0;
    virtual void Update() = 0;

    virtual Bool IsKeyboardAvailable() const = 0;
    // The characters typed in the last input step, each a string of one UTF-8 character.
    virtual UInt32 GetNumberOfTypedCharacters() const = 0;
    // Empty outside the list.
    virtual String GetTypedCharacter(UInt32 index) const = 0;
    virtual Array<String> GetTypedCharacters() const = 0;
    // The key code of a one-byte character that is a value of IEnums::KeyCode (Backspace, Enter...); else 0.
    virtual UInt32 GetTypedKeyCode(UInt32 index) const = 0;
    // Edits the text with the characters typed in the last input step: printable characters are appended while
    // the text holds fewer than maximumLength UTF-8 characters (0: no limit) and the filter, when given, accepts
    // them (a refused one is replaced by the replacement, when that is not empty); Backspace removes the last
    // UTF-8 character; Enter ends the edit, hiding the first output control of list 1 when closeOnEnter is set.
    // True when the text changed or Enter was typed.
    virtual Bool EditText(String& text, UInt32 maximumLength, Bool closeOnEnter, const ITextFilter* filter,
                          const String& replacement) = 0;

    virtual Bool IsOutputControl1Available() const = 0;
    // The first control of output list 1 (its fourth operation): hides it.
    virtual void HideOutputControl1() = 0;

    virtual Input::IDeviceHandler* GetInputDeviceHandler() const = 0;
    virtual Output::IDeviceHandler* GetOutputDeviceHandler() const = 0;
    virtual ~IDeviceHandler() = default;
};
} // namespace Vesk::Logic
