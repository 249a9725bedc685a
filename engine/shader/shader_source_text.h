// The text helper of the shader readers: printf-style messages.
#pragma once

#include "engine/base/string.h"

#include <cstdio>
#include <string>

namespace Vesk::Resource
{
template <typename... Args> String Format(const Char* format, Args... args)
{
    const int size = std::snprintf(nullptr, 0, format, args...);
    std::string text(static_cast<size_t>(size > 0 ? size : 0), '\0');
    std::snprintf(text.data(), text.size() + 1, format, args...);
    return String(text.c_str(), static_cast<SInt32>(text.size()));
}
} // namespace Vesk::Resource
