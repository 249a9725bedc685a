#include "platform/basilo/edit_double.h"

#include "platform/basilo/decimal_text.h"
#include "platform/basilo/kes_cfg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

CEditDouble::CEditDouble(CBoundControlHost* pHost, UINT nID, double* pValue, double dMin, double dMax, BYTE nDecimals,
                         double dStep, const CEditColors* pColors, CEditMapColors* pMapColors, UnitType unit)
    : CKesEdit(pHost, nID, pColors, pMapColors), mValue(pValue), mMin(std::min(dMin, dMax)), mMax(std::max(dMin, dMax)),
      mDecimals(std::min<BYTE>(nDecimals, 15)), mStep(dStep), mUnit(unit)
{
}

void CEditDouble::SetLimits(double dMin, double dMax)
{
    mMin = std::min(dMin, dMax);
    mMax = std::max(dMin, dMax);
}

double CEditDouble::Clamp(double v) const
{
    return std::clamp(v, mMin, mMax);
}

CString CEditDouble::FormatValue() const
{
    if (mValue == nullptr)
    {
        return CString();
    }
    const double shown = UnitsSystemConfiguration::GetInstance().ConvertMetricToUnit(mUnit, *mValue);
    // Room for the largest double in fixed notation (309 digits) with a sign, the point and 15 decimals: a value
    // from a document may be anything.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), shown, std::chars_format::fixed, static_cast<int>(mDecimals));
    std::string text(buffer, result.ptr);
    if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-')
    {
        text.erase(0, 1); // no "-0,00"
    }
    std::replace(text.begin(), text.end(), '.', KesCfg.mDezimalTrennzeichen);
    return CString(text.c_str());
}

bool CEditDouble::ParseValue(const CString& text, bool& changed)
{
    changed = false;
    double shown = 0.0;
    if (!ReadDecimalText(text, shown))
    {
        return false;
    }
    // What the user sees is what is stored: the typed value is taken at the shown precision.
    const double scale = std::pow(10.0, mDecimals);
    shown = std::round(shown * scale) / scale;
    const double value = Clamp(UnitsSystemConfiguration::GetInstance().ConvertUnitToMetric(mUnit, shown));
    if (mValue != nullptr && *mValue != value)
    {
        *mValue = value;
        changed = true;
    }
    return true;
}

bool CEditDouble::StepValue(int direction)
{
    if (mValue == nullptr || !(mStep > 0.0))
    {
        return false;
    }
    const double value = Clamp(*mValue + direction * mStep);
    if (value == *mValue)
    {
        return false;
    }
    *mValue = value;
    return true;
}
