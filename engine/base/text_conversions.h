// Engine values to text and back: integers, floating point, Booleans, angles with units, colours with type
// postfixes, times and separator-delimited lists. XML attributes, package and shader descriptions and the
// expression evaluator read their values through these parsers, so the accepted input is the file syntax.
//
// Numbers are read and written with '.' as the decimal separator whatever the process locale, because the texts
// go to and come from files. Parsers write their value output only on success.
#pragma once

#include "engine/base/array.h"
#include "engine/base/color.h"
#include "engine/base/string.h"
#include "engine/base/time.h"
#include "engine/base/types.h"

namespace Vesk
{
namespace Util
{
String SInt32ToString(SInt32 value);
String SInt32ToString(SInt32 value, const String& format);
String UInt32ToString(UInt32 value);
String UInt32ToString(UInt32 value, const String& format);
String SInt64ToString(SInt64 value);
String SInt64ToString(SInt64 value, const String& format);
String UInt64ToString(UInt64 value);
String UInt64ToString(UInt64 value, const String& format);
String DoubleToString(Double value);
String DoubleToString(Double value, const String& format);
String BoolToString(Bool value);

// Without a format the float form ("1.000000f,...") is written. The number format receives one component at a
// time (a byte for the hex form, an integer for the integer form, a double otherwise); the postfixes are added.
String ColorToString(const Color& color);
String ColorToString(const Color& color, Color::StringFormat format);
String ColorToString(const Color& color, Color::StringFormat format, const String& numberFormat);
String ColorToString(const Color& color, const String& numberFormat);

// Hours are not wrapped at 24.
String TimeToString(const System::Time& time);
String TimeToString(const System::Time& time, const String& separator);

// After the number only the end, a blank or 'f' followed by the end or a blank may follow ("1.5 m" reads 1.5).
Bool StringToDouble(const String& text, Double& value);
Bool StringToFloat(const String& text, Float& value);
// After the number only the end, a blank or '.' may follow ("12.9" and "12 apples" read 12).
Bool StringToSInt32(const String& text, SInt32& value);
Bool StringToUInt32(const String& text, UInt32& value);
Bool StringToSInt64(const String& text, SInt64& value);
Bool StringToUInt64(const String& text, UInt64& value);
Bool HexStringToUInt32(const String& text, UInt32& value);
Bool HexStringToUInt64(const String& text, UInt64& value);

// A number (non-zero is true) or one of the words true/on/yes/jo/joo and false/off/no/na/naa in any case.
Bool StringToBool(const String& text, Bool& value);
// Only the words of StringToBool, with blanks around them allowed; no number.
Bool StringToBoolWord(const String& text, Bool& value);

// A number followed by no unit, "d"/"deg" (converted to radians) or "r"/"rad". unitGiven is written on success.
Bool StringToAngle(const String& text, Double& value, Bool& unitGiven);

// Colours: one hex value "aarrggbbh", or three or four components with postfixes 'f', 'i' or 'h'. Bad or
// ambiguous colours print a warning line. The format output is written in every case (NONE on failure);
// typeGiven tells whether postfixes decided the format.
Bool StringToColor(const String& text, Color& color);
Bool StringToColor(const String& text, Color& color, Color::StringFormat& format);
Bool StringToColor(const String& text, Color& color, Bool& typeGiven);
Bool StringToColorComponent(const String& text, Float& value);
Bool StringToColorComponent(const String& text, Float& value, Color::StringFormat& format);
Bool StringToColorComponent(const String& text, Float& value, Bool& typeGiven);

// Lists split at the separator with empty segments dropped. The block forms parse up to capacity values and return
// how many were written, or 0 when any fails. The array forms size the array to the number of segments and leave
// it empty on failure.
UInt32 StringToBoolValues(const String& text, Char separator, Bool* values, UInt32 capacity);
UInt32 StringToDoubleValues(const String& text, Char separator, Double* values, UInt32 capacity);
UInt32 StringToFloatValues(const String& text, Char separator, Float* values, UInt32 capacity);
UInt32 StringToSInt32Values(const String& text, Char separator, SInt32* values, UInt32 capacity);
UInt32 StringToUInt32Values(const String& text, Char separator, UInt32* values, UInt32 capacity);
UInt32 StringToSInt64Values(const String& text, Char separator, SInt64* values, UInt32 capacity);
UInt32 StringToUInt64Values(const String& text, Char separator, UInt64* values, UInt32 capacity);
Bool StringToBoolValues(const String& text, Char separator, Array<Bool>& values);
Bool StringToDoubleValues(const String& text, Char separator, Array<Double>& values);
Bool StringToFloatValues(const String& text, Char separator, Array<Float>& values);
Bool StringToSInt32Values(const String& text, Char separator, Array<SInt32>& values);
Bool StringToUInt32Values(const String& text, Char separator, Array<UInt32>& values);
Bool StringToSInt64Values(const String& text, Char separator, Array<SInt64>& values);
Bool StringToUInt64Values(const String& text, Char separator, Array<UInt64>& values);
} // namespace Util

// Append a value's fixed-format text (as the converters above write it).
String operator+(const String& text, SInt32 value);
String operator+(const String& text, UInt32 value);
String operator+(const String& text, SInt64 value);
String operator+(const String& text, UInt64 value);
String operator+(const String& text, Double value);
String operator+(const String& text, Bool value);
String operator+(const String& text, const Color& value);
String operator+(const String& text, const System::Time& value);
String& operator+=(String& text, SInt32 value);
String& operator+=(String& text, UInt32 value);
String& operator+=(String& text, SInt64 value);
String& operator+=(String& text, UInt64 value);
String& operator+=(String& text, Double value);
String& operator+=(String& text, Bool value);
String& operator+=(String& text, const Color& value);
String& operator+=(String& text, const System::Time& value);
} // namespace Vesk
