// The interface of every attribute list: the attributes of one XML element, of a native resource record, or a
// list assembled by code. Values are texts; the typed getters convert them, after expanding the braced
// expressions a value may hold against the parameters object the caller passes.
//
// Every getter comes in two reporting forms: one adds its failures and warnings to a Result, the other prints
// them through the error output and sets a failed flag (which it never clears). A getter writes its output only
// when it returns true, so callers store their defaults first. Index and level arguments are unsigned.
#pragma once

#include "engine/base/array.h"
#include "engine/base/color.h"
#include "engine/base/enum.h"
#include "engine/base/enums.h"
#include "engine/base/result.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk
{
class IAttributes
{
public:
    virtual ~IAttributes();

    virtual Bool Clear() = 0;
    virtual Bool AddParameters(const IAttributes* parameters) = 0;
    virtual UInt32 GetNumberOfParameters() const = 0;
    virtual const IAttributes* GetParameters(UInt32 index) const = 0;
    virtual Bool AddAttribute(const String& name, const String& value) = 0;
    virtual Bool SetAttributeValue(const String& name, const String& value) = 0;
    virtual UInt32 GetNumberOfAttributes() const = 0;
    virtual UInt32 GetAttributeHash(UInt32 index, UInt32 level) const = 0;
    virtual const Char* GetAttributeName(UInt32 index, UInt32 level) const = 0;
    virtual const Char* GetAttributeValue(UInt32 index, UInt32 level) const = 0;
    virtual String GetFullAttributeName(UInt32 index) const = 0;
    virtual const Char* GetFullAttributeValue(UInt32 index) const = 0;
    virtual SInt32 FindAttribute(const Char* name) const = 0;
    virtual SInt32 GetAttributeIndex(const Char* path) const = 0;
    virtual SInt32 GetAttributeParent(UInt32 index) const = 0;
    virtual UInt32 GetAttributeLevel(UInt32 index) const = 0;
    virtual Bool IsAttributeUsed(UInt32 index) const = 0;
    virtual Bool HasAttributeValue(UInt32 index) const = 0;
    virtual UInt32 GetNumberOfUnusedAttributes() const = 0;
    virtual Bool GetUnusedAttributeNames(Array<String>& names) const = 0;
    virtual Bool SetAllAttributesUsed() = 0;

    // Evaluates one expression against this list: an attribute name answers with its value, anything else goes
    // to the list's expression evaluator.
    virtual Bool Evaluate(const Char* expression, String& result, Result& report) const = 0;
    virtual Bool Evaluate(const Char* expression, String& result, Bool& failed) const = 0;

    // By index.
    virtual Bool GetValueByIndex(UInt32 index, const IAttributes* parameters, Color& value, Result& report) const = 0;
    virtual Bool GetValueByIndex(UInt32 index, const IAttributes* parameters, Float& value, Result& report) const = 0;
    virtual Bool GetValueByIndex(UInt32 index, const IAttributes* parameters, Double& value, Result& report) const = 0;
    virtual Bool GetValueByIndex(UInt32 index, const IAttributes* parameters, SInt32& value, Result& report) const = 0;
    virtual Bool GetValueByIndex(UInt32 index, const IAttributes* parameters, UInt32& value, Result& report) const = 0;
    virtual Bool GetValueByIndex(UInt32 index, const IAttributes* parameters, Bool& value, Result& report) const = 0;
    virtual Bool GetValueByIndex(UInt32 index, const IAttributes* parameters, String& value, Result& report) const = 0;
    virtual Bool GetValueByIndex(UInt32 index, const IAttributes* parameters, Color& value, Bool& failed) const = 0;
    virtual Bool GetValueByIndex(UInt32 index, const IAttributes* parameters, Float& value, Bool& failed) const = 0;
    virtual Bool GetValueByIndex(UInt32 index, const IAttributes* parameters, Double& value, Bool& failed) const = 0;
    virtual Bool GetValueByIndex(UInt32 index, const IAttributes* parameters, SInt32& value, Bool& failed) const = 0;
    virtual Bool GetValueByIndex(UInt32 index, const IAttributes* parameters, UInt32& value, Bool& failed) const = 0;
    virtual Bool GetValueByIndex(UInt32 index, const IAttributes* parameters, Bool& value, Bool& failed) const = 0;
    virtual Bool GetValueByIndex(UInt32 index, const IAttributes* parameters, String& value, Bool& failed) const = 0;
    virtual Bool GetAngleValueByIndex(UInt32 index, const IAttributes* parameters, Float& value,
                                      Result& report) const = 0;
    virtual Bool GetAngleValueByIndex(UInt32 index, const IAttributes* parameters, Double& value,
                                      Result& report) const = 0;
    virtual Bool GetAngleValueByIndex(UInt32 index, const IAttributes* parameters, Float& value,
                                      Bool& failed) const = 0;
    virtual Bool GetAngleValueByIndex(UInt32 index, const IAttributes* parameters, Double& value,
                                      Bool& failed) const = 0;
    virtual Bool GetColorValueByIndex(UInt32 index, const IAttributes* parameters, Float& value,
                                      Result& report) const = 0;
    virtual Bool GetColorValueByIndex(UInt32 index, const IAttributes* parameters, Float& value,
                                      Bool& failed) const = 0;

#define VESK_ATTRIBUTE_BUFFER_GETTERS(Name, Type)                                                                      \
    virtual Bool Name(UInt32 index, const IAttributes* parameters, Type* values, UInt32 capacity, Result& report,      \
                      UInt32* numRead) const = 0;
#define VESK_ATTRIBUTE_BUFFER_GETTERS_FLAG(Name, Type)                                                                 \
    virtual Bool Name(UInt32 index, const IAttributes* parameters, Type* values, UInt32 capacity, Bool& failed,        \
                      UInt32* numRead) const = 0;
#define VESK_ATTRIBUTE_ARRAY_GETTERS(Name, Key, Type)                                                                  \
    virtual Bool Name(Key key, const IAttributes* parameters, Array<Type>& values, Result& report, Bool clear)         \
        const = 0;
#define VESK_ATTRIBUTE_ARRAY_GETTERS_FLAG(Name, Key, Type)                                                             \
    virtual Bool Name(Key key, const IAttributes* parameters, Array<Type>& values, Bool& failed, Bool clear) const = 0;

    VESK_ATTRIBUTE_BUFFER_GETTERS(GetValuesByIndex, Float)
    VESK_ATTRIBUTE_BUFFER_GETTERS(GetValuesByIndex, Double)
    VESK_ATTRIBUTE_BUFFER_GETTERS(GetValuesByIndex, SInt32)
    VESK_ATTRIBUTE_BUFFER_GETTERS(GetValuesByIndex, UInt32)
    VESK_ATTRIBUTE_BUFFER_GETTERS(GetValuesByIndex, Bool)
    VESK_ATTRIBUTE_BUFFER_GETTERS(GetValuesByIndex, String)
    VESK_ATTRIBUTE_BUFFER_GETTERS_FLAG(GetValuesByIndex, Float)
    VESK_ATTRIBUTE_BUFFER_GETTERS_FLAG(GetValuesByIndex, Double)
    VESK_ATTRIBUTE_BUFFER_GETTERS_FLAG(GetValuesByIndex, SInt32)
    VESK_ATTRIBUTE_BUFFER_GETTERS_FLAG(GetValuesByIndex, UInt32)
    VESK_ATTRIBUTE_BUFFER_GETTERS_FLAG(GetValuesByIndex, Bool)
    VESK_ATTRIBUTE_BUFFER_GETTERS_FLAG(GetValuesByIndex, String)
    VESK_ATTRIBUTE_ARRAY_GETTERS(GetValuesByIndex, UInt32, Float)
    VESK_ATTRIBUTE_ARRAY_GETTERS(GetValuesByIndex, UInt32, Double)
    VESK_ATTRIBUTE_ARRAY_GETTERS(GetValuesByIndex, UInt32, SInt32)
    VESK_ATTRIBUTE_ARRAY_GETTERS(GetValuesByIndex, UInt32, UInt32)
    VESK_ATTRIBUTE_ARRAY_GETTERS(GetValuesByIndex, UInt32, Bool)
    VESK_ATTRIBUTE_ARRAY_GETTERS(GetValuesByIndex, UInt32, String)
    VESK_ATTRIBUTE_ARRAY_GETTERS_FLAG(GetValuesByIndex, UInt32, Float)
    VESK_ATTRIBUTE_ARRAY_GETTERS_FLAG(GetValuesByIndex, UInt32, Double)
    VESK_ATTRIBUTE_ARRAY_GETTERS_FLAG(GetValuesByIndex, UInt32, SInt32)
    VESK_ATTRIBUTE_ARRAY_GETTERS_FLAG(GetValuesByIndex, UInt32, UInt32)
    VESK_ATTRIBUTE_ARRAY_GETTERS_FLAG(GetValuesByIndex, UInt32, Bool)
    VESK_ATTRIBUTE_ARRAY_GETTERS_FLAG(GetValuesByIndex, UInt32, String)
    VESK_ATTRIBUTE_BUFFER_GETTERS(GetAngleValuesByIndex, Float)
    VESK_ATTRIBUTE_BUFFER_GETTERS(GetAngleValuesByIndex, Double)
    VESK_ATTRIBUTE_BUFFER_GETTERS_FLAG(GetAngleValuesByIndex, Float)
    VESK_ATTRIBUTE_BUFFER_GETTERS_FLAG(GetAngleValuesByIndex, Double)
    VESK_ATTRIBUTE_ARRAY_GETTERS(GetAngleValuesByIndex, UInt32, Float)
    VESK_ATTRIBUTE_ARRAY_GETTERS(GetAngleValuesByIndex, UInt32, Double)
    VESK_ATTRIBUTE_ARRAY_GETTERS_FLAG(GetAngleValuesByIndex, UInt32, Float)
    VESK_ATTRIBUTE_ARRAY_GETTERS_FLAG(GetAngleValuesByIndex, UInt32, Double)

    virtual Bool GetBitsToSetByIndex(UInt32 index, const IAttributes* parameters, UInt32& mask,
                                     Result& report) const = 0;
    virtual Bool GetBitsToSetByIndex(UInt32 index, const IAttributes* parameters, UInt32& mask, Bool& failed) const = 0;

    // By plain (level-0) name.
    virtual Bool GetValue(const Char* name, const IAttributes* parameters, Color& value, Result& report) const = 0;
    virtual Bool GetValue(const Char* name, const IAttributes* parameters, Float& value, Result& report) const = 0;
    virtual Bool GetValue(const Char* name, const IAttributes* parameters, Double& value, Result& report) const = 0;
    virtual Bool GetValue(const Char* name, const IAttributes* parameters, SInt32& value, Result& report) const = 0;
    virtual Bool GetValue(const Char* name, const IAttributes* parameters, UInt32& value, Result& report) const = 0;
    virtual Bool GetValue(const Char* name, const IAttributes* parameters, Bool& value, Result& report) const = 0;
    virtual Bool GetValue(const Char* name, const IAttributes* parameters, String& value, Result& report) const = 0;
    virtual Bool GetValue(const Char* name, const IAttributes* parameters, Color& value, Bool& failed) const = 0;
    virtual Bool GetValue(const Char* name, const IAttributes* parameters, Float& value, Bool& failed) const = 0;
    virtual Bool GetValue(const Char* name, const IAttributes* parameters, Double& value, Bool& failed) const = 0;
    virtual Bool GetValue(const Char* name, const IAttributes* parameters, SInt32& value, Bool& failed) const = 0;
    virtual Bool GetValue(const Char* name, const IAttributes* parameters, UInt32& value, Bool& failed) const = 0;
    virtual Bool GetValue(const Char* name, const IAttributes* parameters, Bool& value, Bool& failed) const = 0;
    virtual Bool GetValue(const Char* name, const IAttributes* parameters, String& value, Bool& failed) const = 0;
    virtual Bool GetAngleValue(const Char* name, const IAttributes* parameters, Float& value, Result& report) const = 0;
    virtual Bool GetAngleValue(const Char* name, const IAttributes* parameters, Double& value,
                               Result& report) const = 0;
    virtual Bool GetAngleValue(const Char* name, const IAttributes* parameters, Float& value, Bool& failed) const = 0;
    virtual Bool GetAngleValue(const Char* name, const IAttributes* parameters, Double& value, Bool& failed) const = 0;
    virtual Bool GetColorValue(const Char* name, const IAttributes* parameters, Float& value, Result& report) const = 0;
    virtual Bool GetColorValue(const Char* name, const IAttributes* parameters, Float& value, Bool& failed) const = 0;
    VESK_ATTRIBUTE_ARRAY_GETTERS(GetValues, const Char*, Float)
    VESK_ATTRIBUTE_ARRAY_GETTERS(GetValues, const Char*, Double)
    VESK_ATTRIBUTE_ARRAY_GETTERS(GetValues, const Char*, SInt32)
    VESK_ATTRIBUTE_ARRAY_GETTERS(GetValues, const Char*, UInt32)
    VESK_ATTRIBUTE_ARRAY_GETTERS(GetValues, const Char*, Bool)
    VESK_ATTRIBUTE_ARRAY_GETTERS(GetValues, const Char*, String)
    VESK_ATTRIBUTE_ARRAY_GETTERS_FLAG(GetValues, const Char*, Float)
    VESK_ATTRIBUTE_ARRAY_GETTERS_FLAG(GetValues, const Char*, Double)
    VESK_ATTRIBUTE_ARRAY_GETTERS_FLAG(GetValues, const Char*, SInt32)
    VESK_ATTRIBUTE_ARRAY_GETTERS_FLAG(GetValues, const Char*, UInt32)
    VESK_ATTRIBUTE_ARRAY_GETTERS_FLAG(GetValues, const Char*, Bool)
    VESK_ATTRIBUTE_ARRAY_GETTERS_FLAG(GetValues, const Char*, String)
    VESK_ATTRIBUTE_ARRAY_GETTERS(GetAngleValues, const Char*, Float)
    VESK_ATTRIBUTE_ARRAY_GETTERS(GetAngleValues, const Char*, Double)
    VESK_ATTRIBUTE_ARRAY_GETTERS_FLAG(GetAngleValues, const Char*, Float)
    VESK_ATTRIBUTE_ARRAY_GETTERS_FLAG(GetAngleValues, const Char*, Double)
    virtual Bool GetBitsToSet(const Char* name, const IAttributes* parameters, UInt32& mask, Result& report) const = 0;
    virtual Bool GetBitsToSet(const Char* name, const IAttributes* parameters, UInt32& mask, Bool& failed) const = 0;

#undef VESK_ATTRIBUTE_BUFFER_GETTERS
#undef VESK_ATTRIBUTE_BUFFER_GETTERS_FLAG
#undef VESK_ATTRIBUTE_ARRAY_GETTERS
#undef VESK_ATTRIBUTE_ARRAY_GETTERS_FLAG

    // Enumeration values by their registry names (exact case). An unknown name stores the enumeration's default
    // and adds ATTRIBUTE_ENUM_CONVERSION_ERROR, yet the look-up still answers true; an absent attribute answers
    // false without a report.
    template <typename E>
    Bool GetEnumValue(const Char* name, const IAttributes* parameters, const Enum<E>& enumeration, E& value,
                      Result& report) const
    {
        const SInt32 index = FindAttribute(name);
        return index >= 0 && GetEnumValueByIndex(static_cast<UInt32>(index), parameters, enumeration, value, report);
    }

    template <typename E>
    Bool GetEnumValueByIndex(UInt32 index, const IAttributes* parameters, const Enum<E>& enumeration, E& value,
                             Result& report) const
    {
        String text;
        if (!GetValueByIndex(index, parameters, text, report))
        {
            return false;
        }
        value = LookUpEnum(enumeration, text, report);
        return true;
    }

    template <typename E>
    Bool GetEnumValuesByIndex(UInt32 index, const IAttributes* parameters, const Enum<E>& enumeration, Array<E>& values,
                              Result& report, Bool clear) const
    {
        if (clear)
        {
            values.Clear();
        }
        Array<String> names;
        if (!GetValuesByIndex(index, parameters, names, report, true))
        {
            return false;
        }
        for (const String& text : names)
        {
            values.Add(LookUpEnum(enumeration, text, report));
        }
        return true;
    }

    template <typename E>
    Bool GetEnumValues(const Char* name, const IAttributes* parameters, const Enum<E>& enumeration, Array<E>& values,
                       Result& report, Bool clear) const
    {
        const SInt32 index = FindAttribute(name);
        return index >= 0 &&
               GetEnumValuesByIndex(static_cast<UInt32>(index), parameters, enumeration, values, report, clear);
    }

private:
    template <typename E> static E LookUpEnum(const Enum<E>& enumeration, const String& text, Result& report)
    {
        Bool found = false;
        const E value = enumeration.GetValue(text, &found);
        if (found)
        {
            return value;
        }
        report.Add(static_cast<SInt32>(IEnums::ResultCode::ATTRIBUTE_ENUM_CONVERSION_ERROR),
                   "Failed to get enum value for name '%s'", text.Begin());
        return enumeration.GetDefaultValue();
    }
};
} // namespace Vesk
