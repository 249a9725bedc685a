// VESK_ASSERT(condition) states a contract of the code that only a programmer's error can break (an index beyond
// what a header allows, a call in the wrong state). In builds without NDEBUG (the dev and tsan presets, and a plain
// configure without a build type) a false condition prints one line with the condition, the file, the line and the
// function to standard error and aborts on the spot, so the fault shows where it happens and not later as a wrong
// result. Release builds neither evaluate the condition nor print: the code after the assertion still keeps to its
// documented answer for such input, where the header gives one.
//
// Use it for contracts between parts of the program, never for outside data (files, packages, network, the user):
// those are checked and answered with an error in every build.
#pragma once

namespace Vesk::System
{
// Prints "<file>:<line>: <function>: assertion failed: <condition>" and aborts.
[[noreturn]] void AssertionFailed(const char* condition, const char* file, int line, const char* function);
} // namespace Vesk::System

#ifdef NDEBUG
// sizeof keeps the names in the condition used without evaluating it.
#define VESK_ASSERT(condition) static_cast<void>(sizeof(!(condition)))
#else
#define VESK_ASSERT(condition)                                                                                         \
    ((condition) ? static_cast<void>(0) : ::Vesk::System::AssertionFailed(#condition, __FILE__, __LINE__, __func__))
#endif
