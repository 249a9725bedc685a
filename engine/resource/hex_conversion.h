// Hex encoding and decoding of byte blocks (lower-case digits out, either case in) and the compiler type-name helper.
#pragma once

#include "engine/base/data.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk::Util
{
// Bytes written; stops at the first pair that holds a non-hex character. Nothing for an odd or empty text.
UInt64 HexToBytes(const Char* hex, UInt64 hexLength, UInt8* out, UInt64 outSize);
// Characters written (no terminator); outSize is taken rounded down to an even number.
UInt64 BytesToHex(const UInt8* data, UInt64 byteSize, Char* out, UInt64 outSize);

Data HexStringToData(const ConstData& hex);
Data HexStringToData(const String& hex);
Data HexStringToData(const Char* hex, UInt64 hexLength);

String DataToHexString(const Data& data);
String DataToHexString(const String& text);
String DataToHexString(const void* data, UInt64 byteSize);

// The text without a leading "class " (compilers that print type names that way); empty for null.
String TypeNameToClassName(const Char* typeName);
} // namespace Vesk::Util
