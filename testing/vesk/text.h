// Engine texts as standard strings, for comparing and printing in tests.
#pragma once

#include "engine/base/string.h"

#include <string>

namespace Vesk::Testing
{
// The characters of an engine string.
inline std::string Std(const String& text)
{
    return std::string(text.Begin(), static_cast<size_t>(text.GetLength()));
}

// A text of the engine's tables, or "(null)" where there is none.
inline std::string TextOrNull(const Char* text)
{
    return text != nullptr ? text : "(null)";
}
} // namespace Vesk::Testing
