#include "platform/basilo/edit_int.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

CEditInt::CEditInt(CBoundControlHost* pHost, UINT nID, LONGLONG* pValue, LONGLONG nMin, LONGLONG nMax, LONGLONG nStep,
                   const CEditColors* pColors, CEditMapColors* pMapColors)
    : CKesEdit(pHost, nID, pColors, pMapColors), mValue(pValue), mMin(std::min(nMin, nMax)), mMax(std::max(nMin, nMax)),
      mStep(nStep)
{
}

LONGLONG CEditInt::Clamp(LONGLONG v) const
{
    return std::clamp(v, mMin, mMax);
}

CString CEditInt::FormatValue() const
{
    return mValue != nullptr ? CString(std::to_string(*mValue).c_str()) : CString();
}

bool CEditInt::ParseValue(const CString& text, bool& changed)
{
    changed = false;
    std::string s = text.GetString();
    const size_t first = s.find_first_not_of(" \t");
    const size_t last = s.find_last_not_of(" \t");
    s = first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
    if (!s.empty() && s[0] == '+')
    {
        s.erase(0, 1);
    }
    LONGLONG parsed = 0;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), parsed);
    if (s.empty() || result.ptr != s.data() + s.size())
    {
        return false;
    }
    if (result.ec == std::errc::result_out_of_range)
    {
        parsed = s[0] == '-' ? std::numeric_limits<LONGLONG>::min() : std::numeric_limits<LONGLONG>::max();
    }
    else if (result.ec != std::errc())
    {
        return false;
    }
    const LONGLONG value = Clamp(parsed);
    if (mValue != nullptr && *mValue != value)
    {
        *mValue = value;
        changed = true;
    }
    return true;
}

bool CEditInt::StepValue(int direction)
{
    if (mValue == nullptr || mStep <= 0)
    {
        return false;
    }
    // Saturating: a step at the limits of the type must not overflow.
    LONGLONG value = *mValue;
    if (direction > 0)
    {
        value =
            value > std::numeric_limits<LONGLONG>::max() - mStep ? std::numeric_limits<LONGLONG>::max() : value + mStep;
    }
    else
    {
        value =
            value < std::numeric_limits<LONGLONG>::min() + mStep ? std::numeric_limits<LONGLONG>::min() : value - mStep;
    }
    value = Clamp(value);
    if (value == *mValue)
    {
        return false;
    }
    *mValue = value;
    return true;
}
