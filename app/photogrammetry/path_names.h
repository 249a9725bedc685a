// The file names the photogrammetry's import and export steps derive from one another.
#pragma once

#include <string>

// The path without the extension of its last component; the whole path when that has none.
inline std::string WithoutExtension(const std::string& path)
{
    const auto dot = path.find_last_of('.');
    const auto slash = path.find_last_of('/');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(0, dot) : path;
}
