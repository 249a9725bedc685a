// One value of the expression language, held at once as a Double, an SInt32, a Bool and a text, with the current
// type and a mask of the forms that are valid (0: the value has no value yet). A value may be bound to an
// attribute of a writable attribute list; storing into it then writes its text back to that attribute.
#pragma once

#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk
{
class IAttributes;

namespace Util
{
class EvaluatorValue
{
public:
    // The type codes as the expression evaluator's description names them.
    // NOLINTBEGIN(readability-identifier-naming)
    static constexpr UInt32 TYPE_NONE = 0;
    static constexpr UInt32 TYPE_DOUBLE = 1;
    static constexpr UInt32 TYPE_SINT32 = 2;
    static constexpr UInt32 TYPE_BOOL = 4;
    static constexpr UInt32 TYPE_STRING = 8;
    // NOLINTEND(readability-identifier-naming)

    // Texts that expressions build (by joining or replacing) may not grow beyond this many bytes; a longer result
    // fails the evaluation, so a short expression cannot exhaust memory by doubling a text again and again.
    static constexpr SInt32 kMaxTextLength = 1 << 20;

    EvaluatorValue() = default;
    EvaluatorValue(const String& name, SInt32 index, IAttributes* source);

    UInt32 GetType() const { return mType; }
    UInt32 GetValidTypes() const { return mValidTypes; }
    Bool HasValue() const { return mValidTypes != 0; }
    Double GetDouble() const { return mDoubleValue; }
    SInt32 GetSInt32() const { return mSInt32Value; }
    Bool GetBool() const { return mBoolValue; }
    const String& GetString() const;
    const String& GetName() const { return mName; }
    SInt32 GetIndex() const { return mIndex; }

    Bool SetDouble(Double value);
    Bool SetSInt32(SInt32 value);
    Bool SetBool(Bool value);
    // With keepString false the type follows the content: a decimal integer, else a number, else a Boolean word,
    // else a text.
    Bool SetString(const String& text, Bool keepString);
    // Converts in place; false leaves the value unchanged.
    Bool ConvertTo(UInt32 type);
    Bool WriteBack();

    // Takes the other value's forms and type but keeps this value's name, index and binding; a bound value
    // writes the new text back.
    void Assign(const EvaluatorValue& other);

    // The common type of two values (converting both), or TYPE_NONE when a conversion fails.
    static UInt32 GetCommonType(EvaluatorValue& a, EvaluatorValue& b);
    static UInt32 GetCommonType(EvaluatorValue* values, SInt32 count);
    static Bool ConvertIfNeeded(UInt32 type, EvaluatorValue& value);
    static Bool ConvertPair(UInt32 type, EvaluatorValue& a, EvaluatorValue& b);
    static Bool ConvertAll(UInt32 type, EvaluatorValue* values, SInt32 count);

    // Double to SInt32 as the language does it: toward zero, with NaN and values out of range giving the
    // smallest SInt32.
    static SInt32 Truncate(Double value);

private:
    void SetNumbers(Double doubleValue, SInt32 sint32Value, Bool boolValue);
    void MaterializeText() const;

    String mName;
    SInt32 mIndex = -1;
    Double mDoubleValue = 0.0;
    SInt32 mSInt32Value = 0;
    Bool mBoolValue = false;
    // The text form of a number or Boolean is formatted only when someone reads it: most values in a tree walk
    // are temporaries whose text nobody asks for.
    mutable String mStringValue;
    mutable Bool mTextPending = false;
    UInt32 mValidTypes = 0;
    UInt32 mType = TYPE_NONE;
    IAttributes* mSource = nullptr;
};
} // namespace Util
} // namespace Vesk
