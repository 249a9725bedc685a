#include "engine/logic/device_handler.h"

#include "engine/base/enum.h"

namespace Vesk::Logic
{
namespace
{
constexpr UInt8 kBackspace = 8;
constexpr UInt8 kEnter = 13;
constexpr UInt8 kFirstPrintable = 32;
} // namespace

Bool DeviceHandler::Init()
{
    return mInput != nullptr && mOutput != nullptr;
}

UInt32 DeviceHandler::GetTypedKeyCode(UInt32 index) const
{
    const String character = GetTypedCharacter(index);
    if (character.GetLength() != 1)
    {
        return 0;
    }
    const UInt32 value = static_cast<UInt8>(character.Begin()[0]);
    Bool found = false;
    IEnums::GetEnum<IEnums::KeyCode>().GetRawName(value, &found);
    return found ? value : 0;
}

Bool DeviceHandler::EditText(String& text, UInt32 maximumLength, Bool closeOnEnter, const ITextFilter* filter,
                             const String& replacement)
{
    Bool changed = false;
    const Array<String> typed = GetTypedCharacters();
    for (const String& entry : typed)
    {
        const UInt8 c = entry.GetLength() > 0 ? static_cast<UInt8>(entry.Begin()[0]) : 0;
        if (c >= kFirstPrintable)
        {
            if (maximumLength != 0 && static_cast<UInt32>(text.GetLengthUTF8()) >= maximumLength)
            {
                continue;
            }
            if (filter == nullptr || filter->Accepts(entry))
            {
                text.Append(entry);
                changed = true;
            }
            // A refused character stands as the replacement, when there is one.
            else if (replacement.GetLength() > 0)
            {
                text.Append(replacement);
                changed = true;
            }
        }
        else if (c == kEnter)
        {
            if (closeOnEnter)
            {
                HideOutputControl1();
            }
            return true;
        }
        else if (c == kBackspace)
        {
            changed = text.RemoveLastCharUTF8() || changed;
        }
    }
    return changed;
}
} // namespace Vesk::Logic
