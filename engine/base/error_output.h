// The engine's one reporting path: every failure prints a single line made of the reporting function's
// signature, its source line and a printf-style text, for example
//   "Vesk::Core::Engine::Init(), line 245: Failed to register custom add-on classes".
// Lines go to standard error (this platform has no debugger output channel) and, when a log file name is set,
// are appended to that file.
//
// Report sites use VESK_PRINT_ERROR and VESK_PRINT_DEBUG, which pass the compiler's function signature and the
// line. The signature is shortened by the signature flags (FormatSignature); the default keeps the qualified
// name with empty parentheses and the line.
//
// The three settings are set once by engine Init, before any engine thread runs. Any thread may print.
#pragma once

#include "engine/base/types.h"

#include <cstdarg>

#define VESK_PRINT_ERROR(...) ::Vesk::System::PrintError(__PRETTY_FUNCTION__, __LINE__, __VA_ARGS__)
#define VESK_PRINT_DEBUG(level, ...) ::Vesk::System::PrintDebug(level, __PRETTY_FUNCTION__, __LINE__, __VA_ARGS__)

namespace Vesk
{
class String;

namespace System
{
// Signature flag bits: a set bit keeps that part of the signature.
enum SignatureFlag : UInt32
{
    SIGNATURE_KEYWORD = 1,            // a leading "virtual" or "static"
    SIGNATURE_RETURN_TYPE = 2,        //
    SIGNATURE_CALLING_CONVENTION = 4, // the word that begins with "__"
    SIGNATURE_NAMESPACE = 8,          // only together with the class and the name
    SIGNATURE_CLASS = 16,             // the last qualifier before the name; only together with the name
    SIGNATURE_NAME = 32,              //
    SIGNATURE_PARAMETERS = 64,        // the parentheses themselves always stay
    SIGNATURE_TAIL = 128,             // what follows the closing parenthesis, such as "const"
    SIGNATURE_LINE = 256,             // ", line <n>"
    SIGNATURE_DEFAULT = 824,
    SIGNATURE_UNCHANGED = 1023, // the whole signature, as the compiler wrote it
};

// Formats one error line and prints it to standard error and the log file. A null signature counts as empty.
void PrintError(const Char* signature, UInt32 line, const Char* format, ...) __attribute__((format(printf, 3, 4)));
// As PrintError, but only when the level is at most the debug level.
void PrintDebug(SInt32 level, const Char* signature, UInt32 line, const Char* format, ...)
    __attribute__((format(printf, 4, 5)));
// Prints an already formatted text unchanged, and appends it to the log file.
void PrintErrorMessage(const Char* text);
void PrintDebugMessage(const Char* text);

// The low-level printers: format, add a line feed, write to standard error. Return the characters formatted,
// without the line feed.
SInt32 ErrorPrint(const Char* format, ...) __attribute__((format(printf, 1, 2)));
SInt32 DebugPrint(const Char* format, ...) __attribute__((format(printf, 1, 2)));

// The signature shortened by the signature flags, with ", line <n>" when the flags keep it. A signature that
// cannot be parsed is kept whole, with the line.
String FormatSignature(const String& signature, UInt32 line);
// "<signature>, line <n>" of the whole signature.
String FormatSignatureLine(const String& signature, UInt32 line);

// An empty name switches the log file off. The file is opened on the first line after the name was set and
// kept open; a file that cannot be opened is skipped without a report.
void SetLogFileName(const String& name);
const String& GetLogFileName();
void SetDebugLevel(SInt32 level);
SInt32 GetDebugLevel();
void SetSignatureFlags(UInt32 flags);
UInt32 GetSignatureFlags();
} // namespace System
} // namespace Vesk
