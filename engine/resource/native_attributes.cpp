#include "engine/resource/native_attributes.h"

#include "engine/base/attribute_report.h"
#include "engine/base/string_utils.h"
#include "engine/base/text_conversions.h"

#include <cstring>
#include <type_traits>

namespace Vesk::Resource
{
namespace
{
Bool Convert(const String& text, Float& value)
{
    return Util::StringToFloat(text, value);
}
Bool Convert(const String& text, Double& value)
{
    return Util::StringToDouble(text, value);
}
Bool Convert(const String& text, SInt32& value)
{
    return Util::StringToSInt32(text, value);
}
Bool Convert(const String& text, UInt32& value)
{
    return Util::StringToUInt32(text, value);
}
Bool Convert(const String& text, Bool& value)
{
    return Util::StringToBool(text, value);
}
Bool Convert(const String& text, String& value)
{
    value = text;
    return true;
}
Bool Convert(const String& text, Color& value)
{
    Bool typeGiven = false;
    return Util::StringToColor(text, value, typeGiven);
}

Bool ConvertAngle(const String& text, Double& value)
{
    Bool unitGiven = false;
    return Util::StringToAngle(text, value, unitGiven);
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

template <typename T> Bool ConvertPiece(const String& piece, T& value, Bool angles)
{
    return angles ? ConvertAngle(piece, value) : Convert(piece, value);
}

template <typename T> const Char* TypeName()
{
    if constexpr (std::is_same_v<T, Float>)
    {
        return "Float";
    }
    else if constexpr (std::is_same_v<T, Double>)
    {
        return "Double";
    }
    else if constexpr (std::is_same_v<T, SInt32>)
    {
        return "SInt32";
    }
    else if constexpr (std::is_same_v<T, UInt32>)
    {
        return "UInt32";
    }
    else if constexpr (std::is_same_v<T, Bool>)
    {
        return "Bool";
    }
    else if constexpr (std::is_same_v<T, Color>)
    {
        return "Color.";
    }
    else
    {
        return "String";
    }
}
} // namespace

void NativeAttributes::Init(const NativeAttributeTables* tables, SInt32 first, UInt32 count)
{
    mTables = tables;
    mFirst = first;
    mCount = tables == nullptr ? 0 : count;
}

Bool NativeAttributes::GetRecord(UInt32 index, NativeAttributeRecord& record) const
{
    if (index >= mCount || mFirst < 0)
    {
        return false;
    }
    return mTables->GetRecord(static_cast<UInt64>(mFirst) + index, record);
}

Bool NativeAttributes::FindAncestor(UInt32 index, UInt32 level, NativeAttributeRecord& record) const
{
    // A damaged file could make parents loop: no chain is longer than the node's records.
    for (UInt32 steps = 0; steps <= mCount; ++steps)
    {
        if (!GetRecord(index, record) || record.level < level)
        {
            return false;
        }
        if (record.level == level)
        {
            return true;
        }
        if (record.parent < 0)
        {
            return false;
        }
        index = static_cast<UInt32>(record.parent);
    }
    return false;
}

UInt32 NativeAttributes::GetAttributeHash(UInt32 index, UInt32 level) const
{
    NativeAttributeRecord record;
    return FindAncestor(index, level, record) ? record.hash : 0;
}

const Char* NativeAttributes::GetAttributeName(UInt32 index, UInt32 level) const
{
    NativeAttributeRecord record;
    return FindAncestor(index, level, record) ? mTables->GetString(record.name) : nullptr;
}

const Char* NativeAttributes::GetAttributeValue(UInt32 index, UInt32 level) const
{
    NativeAttributeRecord record;
    return FindAncestor(index, level, record) ? mTables->GetString(record.value) : nullptr;
}

String NativeAttributes::GetFullAttributeName(UInt32 index) const
{
    NativeAttributeRecord record;
    String name;
    for (UInt32 steps = 0; steps <= mCount && GetRecord(index, record); ++steps)
    {
        const Char* own = mTables->GetString(record.name);
        String part(own == nullptr ? "" : own);
        name = steps == 0 ? part : part + "." + name;
        if (record.parent < 0)
        {
            break;
        }
        index = static_cast<UInt32>(record.parent);
    }
    return name;
}

const Char* NativeAttributes::GetFullAttributeValue(UInt32 index) const
{
    NativeAttributeRecord record;
    return GetRecord(index, record) ? mTables->GetString(record.value) : nullptr;
}

SInt32 NativeAttributes::FindAttribute(const Char* name) const
{
    if (name == nullptr)
    {
        return -1;
    }
    NativeAttributeRecord record;
    for (UInt32 i = 0; i < mCount && GetRecord(i, record); ++i)
    {
        const Char* own = mTables->GetString(record.name);
        if (record.level == 0 && own != nullptr && std::strcmp(own, name) == 0)
        {
            return static_cast<SInt32>(i);
        }
    }
    return -1;
}

SInt32 NativeAttributes::GetAttributeParent(UInt32 index) const
{
    NativeAttributeRecord record;
    return GetRecord(index, record) ? record.parent : -1;
}

UInt32 NativeAttributes::GetAttributeLevel(UInt32 index) const
{
    NativeAttributeRecord record;
    return GetRecord(index, record) ? record.level : 0;
}

Bool NativeAttributes::HasAttributeValue(UInt32 index) const
{
    NativeAttributeRecord record;
    return GetRecord(index, record) && record.value >= 0;
}

const Char* NativeAttributes::GetPlainName(UInt32 index) const
{
    const Char* name = GetAttributeName(index, 0);
    return name == nullptr ? "" : name;
}

template <typename Form>
Bool NativeAttributes::ReadText(UInt32 index, const IAttributes* parameters, String& text, Form& form) const
{
    const Char* value = GetFullAttributeValue(index);
    if (value == nullptr)
    {
        return false;
    }
    text = value;
    return EvaluateParameters(parameters, text, form);
}

template <typename T, typename Form>
Bool NativeAttributes::ReadSingle(UInt32 index, const IAttributes* parameters, T& value, Form& form,
                                  const Char* signature) const
{
    String text;
    if (!ReadText(index, parameters, text, form))
    {
        return false;
    }
    T converted = value;
    if (!Convert(text, converted))
    {
        Util::AttributeReport(form, signature, __LINE__)
            .Error(Util::kNumberConversionError, "Failed to convert value \"%s\" for attribute \"%s\" to %s",
                   text.Begin(), GetPlainName(index), TypeName<T>());
        return false;
    }
    value = converted;
    return true;
}

template <typename Form>
Bool NativeAttributes::ReadAngle(UInt32 index, const IAttributes* parameters, Double& value, Form& form,
                                 const Char* signature) const
{
    String text;
    if (!ReadText(index, parameters, text, form))
    {
        return false;
    }
    const Util::AttributeReport report(form, signature, __LINE__);
    Double angle = 0.0;
    Bool unitGiven = false;
    if (!Util::StringToAngle(text, angle, unitGiven))
    {
        report.QuietError(Util::kNumberConversionError,
                          "Failed to convert value \"%s\" for attribute \"%s\" to an angle value.", text.Begin(),
                          GetPlainName(index));
        return false;
    }
    if (!unitGiven)
    {
        report.Warning("Warning: no unit specified for attribute \"%s\" with value \"%s\", should be either "
                       "\"d\"/\"deg\" for degrees or \"r\"/\"rad\" for radians. Assuming radians.",
                       GetPlainName(index), text.Begin());
    }
    value = angle;
    return true;
}

template <typename Form>
Bool NativeAttributes::ReadColorComponent(UInt32 index, const IAttributes* parameters, Float& value, Form& form,
                                          const Char* signature) const
{
    String text;
    if (!ReadText(index, parameters, text, form))
    {
        return false;
    }
    const Util::AttributeReport report(form, signature, __LINE__);
    Float component = 0.0f;
    Bool typeGiven = false;
    if (!Util::StringToColorComponent(text, component, typeGiven))
    {
        report.QuietError(Util::kNumberConversionError,
                          "Failed to convert value \"%s\" for attribute \"%s\" to a color component.", text.Begin(),
                          GetPlainName(index));
        return false;
    }
    if (!typeGiven)
    {
        report.Warning("Warning: no type specified for attribute \"%s\" with value \"%s\", use postfix 'f' for "
                       "float, 'i' for integer, or 'h' for hex. Assuming float.",
                       GetPlainName(index), text.Begin());
    }
    value = component;
    return true;
}

template <typename Form>
Bool NativeAttributes::ReadPieces(UInt32 index, const IAttributes* parameters, Array<String>& pieces, Form& form) const
{
    String text;
    if (!ReadText(index, parameters, text, form))
    {
        return false;
    }
    Util::SplitString(text, ',', pieces, true);
    Util::TrimStrings(pieces);
    return true;
}

template <typename T, typename Form>
Bool NativeAttributes::ReadList(UInt32 index, const IAttributes* parameters, Array<T>& values, Form& form, Bool clear,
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
            Util::AttributeReport(form, signature, __LINE__)
                .Error(Util::kNumberConversionError, "Failed to convert value \"%s\" for attribute \"%s\" to %s",
                       piece.Begin(), GetPlainName(index), TypeName<T>());
            return false;
        }
        values.Add(value);
    }
    return true;
}

template <typename T, typename Form>
Bool NativeAttributes::ReadBuffer(UInt32 index, const IAttributes* parameters, T* values, UInt32 capacity, Form& form,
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
            Util::AttributeReport(form, signature, __LINE__)
                .Error(Util::kNumberConversionError, "Failed to convert value \"%s\" for attribute \"%s\" to %s",
                       piece.Begin(), GetPlainName(index), TypeName<T>());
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
Bool NativeAttributes::ReadBits(UInt32 index, const IAttributes* parameters, UInt32& mask, Form& form,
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
            Util::AttributeReport(form, signature, __LINE__)
                .Error(Util::kNumberConversionError, "Bit number %d out of range", static_cast<SInt32>(bit));
            return false;
        }
        mask |= 1u << bit;
    }
    return true;
}

#define VESK_DEFINE_BY_INDEX(Type, Form)                                                                               \
    Bool NativeAttributes::GetValueByIndex(UInt32 index, const IAttributes* parameters, Type& value, Form& report)     \
        const                                                                                                          \
    {                                                                                                                  \
        return ReadSingle(index, parameters, value, report, __PRETTY_FUNCTION__);                                      \
    }
#define VESK_DEFINE_BY_INDEX_FORMS(Form)                                                                               \
    VESK_DEFINE_BY_INDEX(Color, Form)                                                                                  \
    VESK_DEFINE_BY_INDEX(Float, Form)                                                                                  \
    VESK_DEFINE_BY_INDEX(Double, Form)                                                                                 \
    VESK_DEFINE_BY_INDEX(SInt32, Form)                                                                                 \
    VESK_DEFINE_BY_INDEX(UInt32, Form)                                                                                 \
    VESK_DEFINE_BY_INDEX(Bool, Form)                                                                                   \
    Bool NativeAttributes::GetValueByIndex(UInt32 index, const IAttributes* parameters, String& value, Form& report)   \
        const                                                                                                          \
    {                                                                                                                  \
        /* On a failed evaluation the output keeps the unevaluated text. */                                            \
        const Char* text = GetFullAttributeValue(index);                                                               \
        if (text == nullptr)                                                                                           \
        {                                                                                                              \
            return false;                                                                                              \
        }                                                                                                              \
        value = text;                                                                                                  \
        return EvaluateParameters(parameters, value, report);                                                          \
    }                                                                                                                  \
    Bool NativeAttributes::GetAngleValueByIndex(UInt32 index, const IAttributes* parameters, Double& value,            \
                                                Form& report) const                                                    \
    {                                                                                                                  \
        return ReadAngle(index, parameters, value, report, __PRETTY_FUNCTION__);                                       \
    }                                                                                                                  \
    Bool NativeAttributes::GetAngleValueByIndex(UInt32 index, const IAttributes* parameters, Float& value,             \
                                                Form& report) const                                                    \
    {                                                                                                                  \
        Double wide = 0.0;                                                                                             \
        if (!ReadAngle(index, parameters, wide, report, __PRETTY_FUNCTION__))                                          \
        {                                                                                                              \
            return false;                                                                                              \
        }                                                                                                              \
        value = static_cast<Float>(wide);                                                                              \
        return true;                                                                                                   \
    }                                                                                                                  \
    Bool NativeAttributes::GetColorValueByIndex(UInt32 index, const IAttributes* parameters, Float& value,             \
                                                Form& report) const                                                    \
    {                                                                                                                  \
        return ReadColorComponent(index, parameters, value, report, __PRETTY_FUNCTION__);                              \
    }                                                                                                                  \
    Bool NativeAttributes::GetBitsToSetByIndex(UInt32 index, const IAttributes* parameters, UInt32& mask,              \
                                               Form& report) const                                                     \
    {                                                                                                                  \
        return ReadBits(index, parameters, mask, report, __PRETTY_FUNCTION__);                                         \
    }
VESK_DEFINE_BY_INDEX_FORMS(Result)
VESK_DEFINE_BY_INDEX_FORMS(Bool)
#undef VESK_DEFINE_BY_INDEX_FORMS
#undef VESK_DEFINE_BY_INDEX

#define VESK_DEFINE_LISTS(Name, Type, Form, Angles)                                                                    \
    Bool NativeAttributes::Name(UInt32 index, const IAttributes* parameters, Type* values, UInt32 capacity,            \
                                Form& report, UInt32* numRead) const                                                   \
    {                                                                                                                  \
        return ReadBuffer(index, parameters, values, capacity, report, numRead, Angles, __PRETTY_FUNCTION__);          \
    }                                                                                                                  \
    Bool NativeAttributes::Name(UInt32 index, const IAttributes* parameters, Array<Type>& values, Form& report,        \
                                Bool clear) const                                                                      \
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
    VESK_DEFINE_LISTS(GetAngleValuesByIndex, Double, Form, true)                                                       \
    Bool NativeAttributes::GetValuesByIndex(UInt32 index, const IAttributes* parameters, String* values,               \
                                            UInt32 capacity, Form& report, UInt32* numRead) const                      \
    {                                                                                                                  \
        return ReadBuffer(index, parameters, values, capacity, report, numRead, false, __PRETTY_FUNCTION__);           \
    }                                                                                                                  \
    /* The String list replaces the caller's array by the items, whatever clear says. */                               \
    Bool NativeAttributes::GetValuesByIndex(UInt32 index, const IAttributes* parameters, Array<String>& values,        \
                                            Form& report, Bool) const                                                  \
    {                                                                                                                  \
        return ReadPieces(index, parameters, values, report);                                                          \
    }
VESK_DEFINE_LIST_TYPES(Result)
VESK_DEFINE_LIST_TYPES(Bool)
#undef VESK_DEFINE_LIST_TYPES
#undef VESK_DEFINE_LISTS
} // namespace Vesk::Resource
