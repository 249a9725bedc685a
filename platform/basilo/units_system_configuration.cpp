#include "platform/basilo/units_system_configuration.h"

#include <cctype>
#include <string>

namespace
{
struct UnitRow
{
    UnitType type;
    const char* metric;
    // Per system 1 and 2: the word and the factor from the metric value to the shown one.
    const char* britishWord;
    double britishFactor;
    const char* americanWord;
    double americanFactor;
};

constexpr double kLbPerKg = 1.0 / 0.45359237;
constexpr double kFtPerM = 1.0 / 0.3048;
constexpr double kInPerCm = 1.0 / 2.54;
constexpr double kMphPerKmh = 1.0 / 1.609344;
constexpr double kLbfPerN = 1.0 / 4.4482216152605;

constexpr UnitRow kUnits[] = {
    {UnitMass, "kg", "kg", 1.0, "lb", kLbPerKg},
    {UnitSpeed, "km/h", "mph", kMphPerKmh, "mph", kMphPerKmh},
    {UnitLength, "m", "m", 1.0, "ft", kFtPerM},
    {UnitLengthCM, "cm", "cm", 1.0, "in", kInPerCm},
    {UnitSpring, "N/m", "N/m", 1.0, "lbf/ft", kLbfPerN / kFtPerM},
    {UnitStiffness, "N/m", "N/m", 1.0, "lbf/ft", kLbfPerN / kFtPerM},
    {UnitInertia, "kgm²", "kgm²", 1.0, "lbft²", kLbPerKg* kFtPerM* kFtPerM},
    {UnitForce, "N", "N", 1.0, "lbf", kLbfPerN},
    {UnitArea, "m²", "m²", 1.0, "ft²", kFtPerM* kFtPerM},
    {UnitDamping, "Ns/m", "Ns/m", 1.0, "lbfs/ft", kLbfPerN / kFtPerM},
    {UnitSpeedMS, "m/s", "m/s", 1.0, "ft/s", kFtPerM},
    {UnitAcceleration, "m/s²", "m/s²", 1.0, "ft/s²", kFtPerM},
};

const UnitRow* Row(UnitType type)
{
    for (const UnitRow& row : kUnits)
    {
        if (row.type == type)
        {
            return &row;
        }
    }
    return nullptr;
}

bool IsWordChar(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || (static_cast<unsigned char>(c) & 0x80) != 0;
}
} // namespace

UnitsSystemConfiguration& UnitsSystemConfiguration::GetInstance()
{
    static UnitsSystemConfiguration instance;
    return instance;
}

void UnitsSystemConfiguration::SetUnitsSystem(int system)
{
    mSystem = system == British || system == American ? system : Metric;
}

double UnitsSystemConfiguration::ConvertMetricToUnit(UnitType type, double value) const
{
    const UnitRow* row = Row(type);
    if (row == nullptr || mSystem == Metric)
    {
        return value;
    }
    return value * (mSystem == British ? row->britishFactor : row->americanFactor);
}

double UnitsSystemConfiguration::ConvertUnitToMetric(UnitType type, double value) const
{
    const UnitRow* row = Row(type);
    if (row == nullptr || mSystem == Metric)
    {
        return value;
    }
    return value / (mSystem == British ? row->britishFactor : row->americanFactor);
}

CString UnitsSystemConfiguration::GetMetricUnit(UnitType type)
{
    const UnitRow* row = Row(type);
    return CString(row != nullptr ? row->metric : "");
}

CString UnitsSystemConfiguration::GetUnit(UnitType type) const
{
    const UnitRow* row = Row(type);
    if (row == nullptr)
    {
        return CString();
    }
    return CString(mSystem == Metric ? row->metric : (mSystem == British ? row->britishWord : row->americanWord));
}

BOOL UnitsSystemConfiguration::ConvertStringWithUnitSubstring(UnitType type, CString& text) const
{
    const std::string metric = GetMetricUnit(type).GetString();
    const std::string shown = GetUnit(type).GetString();
    if (metric.empty() || metric == shown)
    {
        return FALSE;
    }
    std::string s = text.GetString();
    bool changed = false;
    size_t at = 0;
    while ((at = s.find(metric, at)) != std::string::npos)
    {
        const bool startsWord = at == 0 || !IsWordChar(s[at - 1]);
        const size_t end = at + metric.size();
        const bool endsWord = end >= s.size() || !IsWordChar(s[end]);
        if (startsWord && endsWord)
        {
            s.replace(at, metric.size(), shown);
            at += shown.size();
            changed = true;
        }
        else
        {
            at = end;
        }
    }
    if (changed)
    {
        text = s.c_str();
    }
    return changed ? TRUE : FALSE;
}
