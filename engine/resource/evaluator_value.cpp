#include "engine/resource/evaluator_value.h"

#include "engine/base/i_attributes.h"
#include "engine/base/number_parsing.h"
#include "engine/base/text_conversions.h"
#include "engine/base/text_scan.h"

namespace Vesk::Util
{
namespace
{
constexpr UInt32 kAllTypes = 15;

// A decimal integer at the start (blanks and a sign may precede it) that ends at the end of the text or at a
// blank.
Bool ReadLeadingInteger(const String& text, SInt32& value)
{
    UInt32 consumed = 0;
    SInt32 parsed = 0;
    if (!System::ParseSInt32(text, parsed, consumed, 10) || consumed == 0)
    {
        return false;
    }
    if (consumed < static_cast<UInt32>(text.GetLength()) && !IsBlank(text[static_cast<SInt32>(consumed)]))
    {
        return false;
    }
    value = parsed;
    return true;
}
} // namespace

EvaluatorValue::EvaluatorValue(const String& name, SInt32 index, IAttributes* source)
    : mName(name), mIndex(index), mSource(source)
{
}

SInt32 EvaluatorValue::Truncate(Double value)
{
    if (!(value > -2147483649.0 && value < 2147483648.0))
    {
        return -2147483647 - 1;
    }
    return static_cast<SInt32>(value);
}

const String& EvaluatorValue::GetString() const
{
    MaterializeText();
    return mStringValue;
}

void EvaluatorValue::MaterializeText() const
{
    if (!mTextPending)
    {
        return;
    }
    mTextPending = false;
    mStringValue = mType == TYPE_DOUBLE   ? DoubleToString(mDoubleValue)
                   : mType == TYPE_SINT32 ? SInt32ToString(mSInt32Value)
                                          : BoolToString(mBoolValue);
}

void EvaluatorValue::SetNumbers(Double doubleValue, SInt32 sint32Value, Bool boolValue)
{
    mDoubleValue = doubleValue;
    mSInt32Value = sint32Value;
    mBoolValue = boolValue;
}

Bool EvaluatorValue::SetDouble(Double value)
{
    if (mType == TYPE_DOUBLE && mDoubleValue == value)
    {
        return true;
    }
    SetNumbers(value, Truncate(value), value != 0.0);
    mTextPending = true;
    mValidTypes = kAllTypes;
    mType = TYPE_DOUBLE;
    return WriteBack();
}

Bool EvaluatorValue::SetSInt32(SInt32 value)
{
    if (mType == TYPE_SINT32 && mSInt32Value == value)
    {
        return true;
    }
    SetNumbers(value, value, value != 0);
    mTextPending = true;
    mValidTypes = kAllTypes;
    mType = TYPE_SINT32;
    return WriteBack();
}

Bool EvaluatorValue::SetBool(Bool value)
{
    if (mType == TYPE_BOOL && mBoolValue == value)
    {
        return true;
    }
    SetNumbers(value ? 1.0 : 0.0, value ? 1 : 0, value);
    mTextPending = true;
    mValidTypes = kAllTypes;
    mType = TYPE_BOOL;
    return WriteBack();
}

Bool EvaluatorValue::SetString(const String& text, Bool keepString)
{
    if (text.GetLength() == 0 && mValidTypes == 0)
    {
        mStringValue = text;
        mTextPending = false;
        mValidTypes = TYPE_STRING;
        mType = TYPE_STRING;
        return WriteBack();
    }
    MaterializeText();
    if (text.IsEqual(mStringValue))
    {
        return true;
    }
    mStringValue = text;
    mTextPending = false;
    mValidTypes = TYPE_STRING;
    mType = TYPE_STRING;
    SInt32 integer = 0;
    Double number = 0.0;
    Bool flag = false;
    if (ReadLeadingInteger(text, integer))
    {
        SetNumbers(integer, integer, integer != 0);
        mType = keepString ? TYPE_STRING : TYPE_SINT32;
        mValidTypes = kAllTypes;
    }
    else if (StringToDouble(text, number))
    {
        SetNumbers(number, Truncate(number), number != 0.0);
        mType = keepString ? TYPE_STRING : TYPE_DOUBLE;
        mValidTypes = kAllTypes;
    }
    // Only the Boolean words type a text as Bool. (The general Bool parser also takes a number followed by '.', which
    // would turn texts such as "1.5x" into true.)
    else if (StringToBoolWord(text, flag))
    {
        SetNumbers(flag ? 1.0 : 0.0, flag ? 1 : 0, flag);
        mType = keepString ? TYPE_STRING : TYPE_BOOL;
        mValidTypes = kAllTypes;
    }
    return WriteBack();
}

Bool EvaluatorValue::ConvertTo(UInt32 type)
{
    if ((type & mValidTypes) == 0 ||
        (type != TYPE_DOUBLE && type != TYPE_SINT32 && type != TYPE_BOOL && type != TYPE_STRING))
    {
        return false;
    }
    if (type == mType)
    {
        return true;
    }
    switch (type)
    {
    case TYPE_DOUBLE:
    {
        Double value = mType == TYPE_SINT32 ? mSInt32Value : (mBoolValue ? 1.0 : 0.0);
        if (mType == TYPE_STRING && !StringToDouble(mStringValue, value))
        {
            return false;
        }
        return SetDouble(value);
    }
    case TYPE_SINT32:
    {
        SInt32 value = mType == TYPE_DOUBLE ? Truncate(mDoubleValue) : (mBoolValue ? 1 : 0);
        if (mType == TYPE_STRING && !StringToSInt32(mStringValue, value))
        {
            return false;
        }
        return SetSInt32(value);
    }
    case TYPE_BOOL:
    {
        Bool value = mType == TYPE_DOUBLE ? mDoubleValue != 0.0 : mSInt32Value != 0;
        if (mType == TYPE_STRING && !StringToBool(mStringValue, value))
        {
            return false;
        }
        return SetBool(value);
    }
    default:
    {
        const String text = mType == TYPE_DOUBLE   ? DoubleToString(mDoubleValue)
                            : mType == TYPE_SINT32 ? SInt32ToString(mSInt32Value)
                                                   : BoolToString(mBoolValue);
        return SetString(text, true);
    }
    }
}

Bool EvaluatorValue::WriteBack()
{
    if (mSource != nullptr && mIndex >= 0)
    {
        MaterializeText();
        mSource->SetAttributeValue(mSource->GetFullAttributeName(static_cast<UInt32>(mIndex)), mStringValue);
    }
    return true;
}

void EvaluatorValue::Assign(const EvaluatorValue& other)
{
    SetNumbers(other.mDoubleValue, other.mSInt32Value, other.mBoolValue);
    mStringValue = other.mStringValue;
    mTextPending = other.mTextPending;
    mValidTypes = other.mValidTypes;
    mType = other.mType;
    WriteBack();
}

UInt32 EvaluatorValue::GetCommonType(EvaluatorValue& a, EvaluatorValue& b)
{
    if (a.mType == b.mType)
    {
        return a.mType;
    }
    UInt32 type = TYPE_BOOL;
    if (a.mType == TYPE_STRING || b.mType == TYPE_STRING)
    {
        type = TYPE_STRING;
    }
    else if (a.mType == TYPE_DOUBLE || b.mType == TYPE_DOUBLE)
    {
        type = TYPE_DOUBLE;
    }
    else if (a.mType == TYPE_SINT32 || b.mType == TYPE_SINT32)
    {
        type = TYPE_SINT32;
    }
    else
    {
        return TYPE_BOOL;
    }
    return a.ConvertTo(type) && b.ConvertTo(type) ? type : TYPE_NONE;
}

UInt32 EvaluatorValue::GetCommonType(EvaluatorValue* values, SInt32 count)
{
    if (count <= 0)
    {
        return TYPE_NONE;
    }
    if (count == 1)
    {
        return values[0].mType;
    }
    if (count == 2)
    {
        return GetCommonType(values[0], values[1]);
    }
    UInt32 present = 0;
    Bool same = true;
    for (SInt32 i = 0; i < count; ++i)
    {
        present |= values[i].mType;
        same = same && values[i].mType == values[0].mType;
    }
    if (same)
    {
        return values[0].mType;
    }
    const UInt32 type = (present & TYPE_STRING) != 0   ? TYPE_STRING
                        : (present & TYPE_DOUBLE) != 0 ? TYPE_DOUBLE
                        : (present & TYPE_SINT32) != 0 ? TYPE_SINT32
                                                       : TYPE_BOOL;
    if (type == TYPE_BOOL)
    {
        return TYPE_BOOL;
    }
    for (SInt32 i = 0; i < count; ++i)
    {
        if (!values[i].ConvertTo(type))
        {
            return TYPE_NONE;
        }
    }
    return type;
}

Bool EvaluatorValue::ConvertIfNeeded(UInt32 type, EvaluatorValue& value)
{
    return value.mType == type ? true : value.ConvertTo(type);
}

Bool EvaluatorValue::ConvertPair(UInt32 type, EvaluatorValue& a, EvaluatorValue& b)
{
    return (a.mValidTypes & type) != 0 && (b.mValidTypes & type) != 0 && a.ConvertTo(type) && b.ConvertTo(type);
}

Bool EvaluatorValue::ConvertAll(UInt32 type, EvaluatorValue* values, SInt32 count)
{
    if (count <= 0)
    {
        return false;
    }
    if (count == 1)
    {
        return ConvertIfNeeded(type, values[0]);
    }
    for (SInt32 i = 0; i < count; ++i)
    {
        if ((values[i].mValidTypes & type) == 0)
        {
            return false;
        }
    }
    for (SInt32 i = 0; i < count; ++i)
    {
        if (!values[i].ConvertTo(type))
        {
            return false;
        }
    }
    return true;
}
} // namespace Vesk::Util
