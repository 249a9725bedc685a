// Paths as the photogrammetry import composes the names of the files it writes: text with '/' separators.
#pragma once

#include <string>

// The path without the extension of its last part; unchanged when that part has none.
inline std::string WithoutExtension(const std::string& path)
{
    const auto dot = path.find_last_of('.');
    const auto slash = path.find_last_of('/');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(0, dot) : path;
}
