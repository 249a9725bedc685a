// Whole-text helpers of the engine: splitting and joining, walking lines and words, indenting, numbered
// placeholders, taking qualified names apart and the shared constant texts. The XML and shader readers, the class
// registries, the error report and the list converters build on them. All positions are byte positions; -1 means
// "none".
#pragma once

#include "engine/base/array.h"
#include "engine/base/key_index.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk
{
namespace Util
{
using StringKeyIndex = KeyIndex<String, StdHash<String>>;

// Constants that live for the whole run of the program.
const String& GetEmptyString();
const Array<String>& GetEmptyStringArray();
const String& GetWhitespaceChars();

// Splits at one separator character or at any character of a set. The output is emptied first. Without
// keepEmpty, runs of separators count as one and leading or trailing separators give no segment. Returns the
// number of segments (keys) in the output.
UInt32 SplitString(const String& text, Char separator, Array<String>& segments, Bool keepEmpty);
UInt32 SplitString(const String& text, Char separator, StringKeyIndex& segments, Bool keepEmpty);
UInt32 SplitString(const String& text, const String& separators, Array<String>& segments, Bool keepEmpty);
UInt32 SplitString(const String& text, const String& separators, StringKeyIndex& segments, Bool keepEmpty);

// Joins the items with the separator. Without keepEmpty an empty item is skipped, but the separator in front of
// an item depends only on its index (so an empty first item still leaves a leading separator).
String JoinStrings(const Array<String>& items, const String& separator, Bool keepEmpty);

// Return the line or word that starts at position and move position behind it; position becomes -1 when the
// text is used up, which is the caller's signal to stop.
String GetNextLine(const String& text, SInt32& position);
String GetNextWord(const String& text, SInt32& position);

// Positive amounts prefix each line with spaces, negative ones remove up to that many leading spaces. Every line
// of the result ends with a line feed.
String IndentLines(const String& text, SInt32 amount, Bool indentEmptyLines);

// Replaces "{n}" by argument n; a number without an argument (or no number) is replaced by nothing.
String ExpandPlaceholders(const String& text, const Array<String>& arguments);

String GetTextBeforeFirstScope(const String& text);
String GetTextAfterFirstScope(const String& text);
Bool ContainsScope(const String& text);
String GetTextBeforeFirstDot(const String& text);
String GetTextAfterFirstDot(const String& text);
Bool ContainsDot(const String& text);

// Position of the first ':' of the last "::" that is not inside template brackets, or -1. The walk goes from the
// end towards the start; a '<' that closes no '>' ends it with -1.
SInt32 FindLastScopeSeparator(const String& text);
// The same over characters that need not be a String (the error report cuts signatures in place).
SInt32 FindLastScopeSeparator(const Char* chars, SInt32 length);

Bool IsValidIdentifier(const String& text);
Bool IsAlphaNumericString(const String& text);
Bool IsIntegerString(const String& text);

// "light 12" -> "light" and 12. The text is trimmed in place even when the result is false.
Bool StripNumberSuffix(String& text, SInt32& number, Bool trimRest);
// "name[3]" -> "name" and 3. The text is trimmed in place even when the result is false.
Bool StripIndexSuffix(String& text, SInt32& index, Bool trimRest);

void TrimStrings(Array<String>& strings);
} // namespace Util
} // namespace Vesk
