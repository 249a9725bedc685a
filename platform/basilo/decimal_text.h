// Reading a decimal number that the user typed or that a time field shows: blanks around it are ignored and a comma
// counts as the decimal point, so texts written under either separator read back to the same value.
#pragma once

#include "platform/mfc/cstring.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

// True and the value when the whole text (trimmed) is one finite number; false and `value` unchanged otherwise.
inline bool ReadDecimalText(const CString& text, double& value)
{
    std::string s(static_cast<const char*>(text));
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.back()))
    {
        s.pop_back();
    }
    s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), blank));
    std::replace(s.begin(), s.end(), ',', '.');
    if (!s.empty() && s[0] == '+')
    {
        s.erase(0, 1);
    }
    double parsed = 0.0;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), parsed);
    if (s.empty() || result.ec != std::errc() || result.ptr != s.data() + s.size() || !std::isfinite(parsed))
    {
        return false;
    }
    value = parsed;
    return true;
}
