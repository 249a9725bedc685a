// The typed getters of the attribute list: each reads the entry's text through the String getter (which marks the
// entry used and expands braced expressions) and converts it with the engine's text conversions.
#include "engine/base/attribute_report.h"
#include "engine/base/attributes.h"
#include "engine/base/string_utils.h"
#include "engine/base/text_conversions.h"

#include <type_traits>

namespace Vesk::Util
{
namespace
{
Bool Convert(const String& text, Float& value)
{
    return StringToFloat(text, value);
}
Bool Convert(const String& text, Double& value)
{
    return StringToDouble(text, value);
}
Bool Convert(const String& text, SInt32& value)
{
    return StringToSInt32(text, value);
}
Bool Convert(const String& text, UInt32& value)
{
    return StringToUInt32(text, value);
}
Bool Convert(const String& text, Bool& value)
{
    return StringToBool(text, value);
}
Bool Convert(const String& text, String& value)
{
    value = text;
    return true;
}
Bool Convert(const String& text, Color& value)
{
    Bool typeGiven = false;
    return StringToColor(text, value, typeGiven);
}

// Angle lists narrow to their item type and report under it.
Bool ConvertAngle(const String& text, Double& value)
{
    Bool unitGiven = false;
    return StringToAngle(text, value, unitGiven);
}
Bool ConvertAngle(const String& text, Float& value)
{
    Double wide = 0.0;
    if (!ConvertAngle(text, wide))
    {
        return false;
    }
    value = static_cast<Float>(wide);
    return true;
}
template <typename T> Bool ConvertAngle(const String&, T&)
{
    return false;
}

template <typename T> const Char* TypeName();
template <> const Char* TypeName<Float>()
{
    return "Float";
}
template <> const Char* TypeName<Double>()
{
    return "Double";
}
template <> const Char* TypeName<SInt32>()
{
    return "SInt32";
}
template <> const Char* TypeName<UInt32>()
{
    return "UInt32";
}
template <> const Char* TypeName<Bool>()
{
    return "Bool";
}
template <> const Char* TypeName<String>()
{
    return "String";
}
template <> const Char* TypeName<Color>()
{
    return "Color.";
}

template <typename T> Bool ConvertPiece(const String& piece, T& value, Bool angles)
{
    return angles ? ConvertAngle(piece, value) : Convert(piece, value);
}
} // namespace

template <typename T, typename Form>
Bool Attributes::ReadSingle(UInt32 index, const IAttributes* parameters, T& value, Form& form,
                            const Char* signature) const
{
    String text;
    if (!GetValueByIndex(index, parameters, text, form))
    {
        return false;
    }
    T converted = value;
    if (!Convert(text, converted))
    {
        AttributeReport(form, signature, __LINE__)
            .Error(kNumberConversionError, "Failed to convert value \"%s\" for attribute \"%s\" to %s", text.Begin(),
                   mEntries[static_cast<SInt32>(index)]->name.Begin(), TypeName<T>());
        return false;
    }
    value = converted;
    return true;
}

template <typename Form>
Bool Attributes::ReadAngle(UInt32 index, const IAttributes* parameters, Double& value, Form& form,
                           const Char* signature) const
{
    String text;
    if (!GetValueByIndex(index, parameters, text, form))
    {
        return false;
    }
    const AttributeReport report(form, signature, __LINE__);
    const Char* name = mEntries[static_cast<SInt32>(index)]->name.Begin();
    Double angle = 0.0;
    Bool unitGiven = false;
    if (!StringToAngle(text, angle, unitGiven))
    {
        report.QuietError(kNumberConversionError,
                          "Failed to convert value \"%s\" for attribute \"%s\" to an angle value.", text.Begin(), name);
        return false;
    }
    if (!unitGiven)
    {
        report.Warning("Warning: no unit specified for attribute \"%s\" with value \"%s\", should be either "
                       "\"d\"/\"deg\" for degrees or \"r\"/\"rad\" for radians. Assuming radians.",
                       name, text.Begin());
    }
    value = angle;
    return true;
}

template <typename Form>
Bool Attributes::ReadColorComponent(UInt32 index, const IAttributes* parameters, Float& value, Form& form,
                                    const Char* signature) const
{
    String text;
    if (!GetValueByIndex(index, parameters, text, form))
    {
        return false;
    }
    const AttributeReport report(form, signature, __LINE__);
    const Char* name = mEntries[static_cast<SInt32>(index)]->name.Begin();
    Float component = 0.0f;
    Bool typeGiven = false;
    if (!StringToColorComponent(text, component, typeGiven))
    {
        report.QuietError(kNumberConversionError,
                          "Failed to convert value \"%s\" for attribute \"%s\" to a color component.", text.Begin(),
                          name);
        return false;
    }
    if (!typeGiven)
    {
        report.Warning("Warning: no type specified for attribute \"%s\" with value \"%s\", use postfix 'f' for "
                       "float, 'i' for integer, or 'h' for hex. Assuming float.",
                       name, text.Begin());
    }
    value = component;
    return true;
}

template <typename Form>
Bool Attributes::ReadPieces(UInt32 index, const IAttributes* parameters, Array<String>& pieces, Form& form,
                            const Char*) const
{
    String text;
    if (!GetValueByIndex(index, parameters, text, form))
    {
        return false;
    }
    SplitString(text, ',', pieces, true);
    TrimStrings(pieces);
    return true;
}

template <typename T, typename Form>
Bool Attributes::ReadList(UInt32 index, const IAttributes* parameters, Array<T>& values, Form& form, Bool clear,
                          Bool angles, const Char* signature) const
{
    Array<String> pieces;
    if (!ReadPieces(index, parameters, pieces, form, signature))
    {
        return false;
    }
    if (clear)
    {
        values.Clear();
    }
    for (const String& piece : pieces)
    {
        T value{};
        if (piece.GetLength() != 0 && !ConvertPiece(piece, value, angles))
        {
            AttributeReport(form, signature, __LINE__)
                .Error(kNumberConversionError, "Failed to convert value \"%s\" for attribute \"%s\" to %s",
                       piece.Begin(), mEntries[static_cast<SInt32>(index)]->name.Begin(), TypeName<T>());
            return false;
        }
        values.Add(value);
    }
    return true;
}

template <typename T, typename Form>
Bool Attributes::ReadBuffer(UInt32 index, const IAttributes* parameters, T* values, UInt32 capacity, Form& form,
                            UInt32* numRead, Bool angles, const Char* signature) const
{
    Array<String> pieces;
    if (!ReadPieces(index, parameters, pieces, form, signature))
    {
        return false;
    }
    const UInt32 count =
        capacity < static_cast<UInt32>(pieces.GetCount()) ? capacity : static_cast<UInt32>(pieces.GetCount());
    for (UInt32 i = 0; i < count; ++i)
    {
        const String& piece = pieces[static_cast<SInt32>(i)];
        if (piece.GetLength() == 0 && !std::is_same_v<T, String>)
        {
            continue;
        }
        if (!ConvertPiece(piece, values[i], angles))
        {
            AttributeReport(form, signature, __LINE__)
                .Error(kNumberConversionError, "Failed to convert value \"%s\" for attribute \"%s\" to %s",
                       piece.Begin(), mEntries[static_cast<SInt32>(index)]->name.Begin(), TypeName<T>());
            return false;
        }
    }
    if (numRead != nullptr)
    {
        *numRead = count;
    }
    return true;
}

template <typename Form>
Bool Attributes::ReadBits(UInt32 index, const IAttributes* parameters, UInt32& mask, Form& form,
                          const Char* signature) const
{
    Array<UInt32> bits;
    if (!GetValuesByIndex(index, parameters, bits, form, true))
    {
        return false;
    }
    for (const UInt32 bit : bits)
    {
        if (bit >= 32)
        {
            AttributeReport(form, signature, __LINE__)
                .Error(kNumberConversionError, "Bit number %d out of range", static_cast<SInt32>(bit));
            return false;
        }
        mask |= 1u << bit;
    }
    return true;
}

#define VESK_DEFINE_BY_INDEX(Type, Form)                                                                               \
    Bool Attributes::GetValueByIndex(UInt32 index, const IAttributes* parameters, Type& value, Form& report) const     \
    {                                                                                                                  \
        return ReadSingle(index, parameters, value, report, __PRETTY_FUNCTION__);                                      \
    }
VESK_DEFINE_BY_INDEX(Color, Result)
VESK_DEFINE_BY_INDEX(Float, Result)
VESK_DEFINE_BY_INDEX(Double, Result)
VESK_DEFINE_BY_INDEX(SInt32, Result)
VESK_DEFINE_BY_INDEX(UInt32, Result)
VESK_DEFINE_BY_INDEX(Bool, Result)
VESK_DEFINE_BY_INDEX(Color, Bool)
VESK_DEFINE_BY_INDEX(Float, Bool)
VESK_DEFINE_BY_INDEX(Double, Bool)
VESK_DEFINE_BY_INDEX(SInt32, Bool)
VESK_DEFINE_BY_INDEX(UInt32, Bool)
VESK_DEFINE_BY_INDEX(Bool, Bool)
#undef VESK_DEFINE_BY_INDEX

#define VESK_DEFINE_ANGLE(Form)                                                                                        \
    Bool Attributes::GetAngleValueByIndex(UInt32 index, const IAttributes* parameters, Double& value, Form& report)    \
        const                                                                                                          \
    {                                                                                                                  \
        return ReadAngle(index, parameters, value, report, __PRETTY_FUNCTION__);                                       \
    }                                                                                                                  \
    Bool Attributes::GetAngleValueByIndex(UInt32 index, const IAttributes* parameters, Float& value, Form& report)     \
        const                                                                                                          \
    {                                                                                                                  \
        Double wide = 0.0;                                                                                             \
        if (!ReadAngle(index, parameters, wide, report, __PRETTY_FUNCTION__))                                          \
        {                                                                                                              \
            return false;                                                                                              \
        }                                                                                                              \
        value = static_cast<Float>(wide);                                                                              \
        return true;                                                                                                   \
    }                                                                                                                  \
    Bool Attributes::GetColorValueByIndex(UInt32 index, const IAttributes* parameters, Float& value, Form& report)     \
        const                                                                                                          \
    {                                                                                                                  \
        return ReadColorComponent(index, parameters, value, report, __PRETTY_FUNCTION__);                              \
    }                                                                                                                  \
    Bool Attributes::GetBitsToSetByIndex(UInt32 index, const IAttributes* parameters, UInt32& mask, Form& report)      \
        const                                                                                                          \
    {                                                                                                                  \
        return ReadBits(index, parameters, mask, report, __PRETTY_FUNCTION__);                                         \
    }
VESK_DEFINE_ANGLE(Result)
VESK_DEFINE_ANGLE(Bool)
#undef VESK_DEFINE_ANGLE

#define VESK_DEFINE_LISTS(Name, Type, Form, Angles)                                                                    \
    Bool Attributes::Name(UInt32 index, const IAttributes* parameters, Type* values, UInt32 capacity, Form& report,    \
                          UInt32* numRead) const                                                                       \
    {                                                                                                                  \
        return ReadBuffer(index, parameters, values, capacity, report, numRead, Angles, __PRETTY_FUNCTION__);          \
    }                                                                                                                  \
    Bool Attributes::Name(UInt32 index, const IAttributes* parameters, Array<Type>& values, Form& report, Bool clear)  \
        const                                                                                                          \
    {                                                                                                                  \
        return ReadList(index, parameters, values, report, clear, Angles, __PRETTY_FUNCTION__);                        \
    }
#define VESK_DEFINE_LIST_TYPES(Form)                                                                                   \
    VESK_DEFINE_LISTS(GetValuesByIndex, Float, Form, false)                                                            \
    VESK_DEFINE_LISTS(GetValuesByIndex, Double, Form, false)                                                           \
    VESK_DEFINE_LISTS(GetValuesByIndex, SInt32, Form, false)                                                           \
    VESK_DEFINE_LISTS(GetValuesByIndex, UInt32, Form, false)                                                           \
    VESK_DEFINE_LISTS(GetValuesByIndex, Bool, Form, false)                                                             \
    VESK_DEFINE_LISTS(GetAngleValuesByIndex, Float, Form, true)                                                        \
    VESK_DEFINE_LISTS(GetAngleValuesByIndex, Double, Form, true)
VESK_DEFINE_LIST_TYPES(Result)
VESK_DEFINE_LIST_TYPES(Bool)
#undef VESK_DEFINE_LIST_TYPES
#undef VESK_DEFINE_LISTS

// The String lists replace the caller's array by the pieces, whatever clear says.
Bool Attributes::GetValuesByIndex(UInt32 index, const IAttributes* parameters, Array<String>& values, Result& report,
                                  Bool) const
{
    return ReadPieces(index, parameters, values, report, __PRETTY_FUNCTION__);
}

Bool Attributes::GetValuesByIndex(UInt32 index, const IAttributes* parameters, Array<String>& values, Bool& failed,
                                  Bool) const
{
    return ReadPieces(index, parameters, values, failed, __PRETTY_FUNCTION__);
}

Bool Attributes::GetValuesByIndex(UInt32 index, const IAttributes* parameters, String* values, UInt32 capacity,
                                  Result& report, UInt32* numRead) const
{
    return ReadBuffer(index, parameters, values, capacity, report, numRead, false, __PRETTY_FUNCTION__);
}

Bool Attributes::GetValuesByIndex(UInt32 index, const IAttributes* parameters, String* values, UInt32 capacity,
                                  Bool& failed, UInt32* numRead) const
{
    return ReadBuffer(index, parameters, values, capacity, failed, numRead, false, __PRETTY_FUNCTION__);
}
} // namespace Vesk::Util
