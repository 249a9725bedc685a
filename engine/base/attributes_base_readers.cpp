// The typed reads that every attribute list shares: the text of one entry, converted with the engine's text
// conversions, with one set of messages whatever form the list came in.
#include "engine/base/attribute_report.h"
#include "engine/base/attributes_base.h"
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
Bool AttributesBase::ReadSingle(UInt32 index, const IAttributes* parameters, T& value, Form& form,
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
                   GetReportName(index), TypeName<T>());
        return false;
    }
    value = converted;
    return true;
}

template <typename Form>
Bool AttributesBase::ReadAngle(UInt32 index, const IAttributes* parameters, Double& value, Form& form,
                               const Char* signature) const
{
    String text;
    if (!GetValueByIndex(index, parameters, text, form))
    {
        return false;
    }
    const AttributeReport report(form, signature, __LINE__);
    const Char* name = GetReportName(index);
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
Bool AttributesBase::ReadColorComponent(UInt32 index, const IAttributes* parameters, Float& value, Form& form,
                                        const Char* signature) const
{
    String text;
    if (!GetValueByIndex(index, parameters, text, form))
    {
        return false;
    }
    const AttributeReport report(form, signature, __LINE__);
    const Char* name = GetReportName(index);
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
Bool AttributesBase::ReadPieces(UInt32 index, const IAttributes* parameters, Array<String>& pieces, Form& form) const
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
Bool AttributesBase::ReadList(UInt32 index, const IAttributes* parameters, Array<T>& values, Form& form, Bool clear,
                              Bool angles, const Char* signature) const
{
    Array<String> pieces;
    if (!ReadPieces(index, parameters, pieces, form))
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
                       piece.Begin(), GetReportName(index), TypeName<T>());
            return false;
        }
        values.Add(value);
    }
    return true;
}

template <typename T, typename Form>
Bool AttributesBase::ReadBuffer(UInt32 index, const IAttributes* parameters, T* values, UInt32 capacity, Form& form,
                                UInt32* numRead, Bool angles, const Char* signature) const
{
    Array<String> pieces;
    if (!ReadPieces(index, parameters, pieces, form))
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
                       piece.Begin(), GetReportName(index), TypeName<T>());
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
Bool AttributesBase::ReadBits(UInt32 index, const IAttributes* parameters, UInt32& mask, Form& form,
                              const Char* signature) const
{
    Array<UInt32> bits;
    if (!ReadList(index, parameters, bits, form, true, false, signature))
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

// Every form the by-index getters of the lists need.
#define VESK_INSTANTIATE_TYPED(Type, Form)                                                                             \
    template Bool AttributesBase::ReadSingle<Type, Form>(UInt32, const IAttributes*, Type&, Form&, const Char*) const; \
    template Bool AttributesBase::ReadBuffer<Type, Form>(UInt32, const IAttributes*, Type*, UInt32, Form&, UInt32*,    \
                                                         Bool, const Char*) const;
#define VESK_INSTANTIATE_LIST(Type, Form)                                                                              \
    template Bool AttributesBase::ReadList<Type, Form>(UInt32, const IAttributes*, Array<Type>&, Form&, Bool, Bool,    \
                                                       const Char*) const;
#define VESK_INSTANTIATE_FORM(Form)                                                                                    \
    template Bool AttributesBase::ReadSingle<Color, Form>(UInt32, const IAttributes*, Color&, Form&, const Char*)      \
        const;                                                                                                         \
    VESK_INSTANTIATE_TYPED(Float, Form)                                                                                \
    VESK_INSTANTIATE_TYPED(Double, Form)                                                                               \
    VESK_INSTANTIATE_TYPED(SInt32, Form)                                                                               \
    VESK_INSTANTIATE_TYPED(UInt32, Form)                                                                               \
    VESK_INSTANTIATE_TYPED(Bool, Form)                                                                                 \
    template Bool AttributesBase::ReadBuffer<String, Form>(UInt32, const IAttributes*, String*, UInt32, Form&,         \
                                                           UInt32*, Bool, const Char*) const;                          \
    VESK_INSTANTIATE_LIST(Float, Form)                                                                                 \
    VESK_INSTANTIATE_LIST(Double, Form)                                                                                \
    VESK_INSTANTIATE_LIST(SInt32, Form)                                                                                \
    VESK_INSTANTIATE_LIST(UInt32, Form)                                                                                \
    VESK_INSTANTIATE_LIST(Bool, Form)                                                                                  \
    template Bool AttributesBase::ReadAngle<Form>(UInt32, const IAttributes*, Double&, Form&, const Char*) const;      \
    template Bool AttributesBase::ReadColorComponent<Form>(UInt32, const IAttributes*, Float&, Form&, const Char*)     \
        const;                                                                                                         \
    template Bool AttributesBase::ReadPieces<Form>(UInt32, const IAttributes*, Array<String>&, Form&) const;           \
    template Bool AttributesBase::ReadBits<Form>(UInt32, const IAttributes*, UInt32&, Form&, const Char*) const;
VESK_INSTANTIATE_FORM(Result)
VESK_INSTANTIATE_FORM(Bool)
#undef VESK_INSTANTIATE_FORM
#undef VESK_INSTANTIATE_LIST
#undef VESK_INSTANTIATE_TYPED
} // namespace Vesk::Util
