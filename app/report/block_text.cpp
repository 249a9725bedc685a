#include "app/report/block_text.h"

#include "app/report/block_strings.h"
#include "app/report/report_strings.h"
#include "platform/basilo/units_system_configuration.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace
{
int CodePoints(const std::string& text)
{
    int count = 0;
    for (unsigned char c : text)
    {
        count += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

const UnitsSystemConfiguration& Units()
{
    return UnitsSystemConfiguration::GetInstance();
}
} // namespace

BlockStream& BlockStream::operator<<(const std::string& text)
{
    const int padding = mWidth - CodePoints(text);
    mWidth = 0;
    if (padding <= 0)
    {
        mText += text;
    }
    else if (mLeft && !mRight)
    {
        mText += text;
        mText.append(static_cast<size_t>(padding), ' ');
    }
    else
    {
        mText.append(static_cast<size_t>(padding), ' ');
        mText += text;
    }
    return *this;
}

BlockStream& BlockStream::operator<<(double value)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::showpoint << std::setprecision(mPrecision) << value;
    return *this << text.str();
}

BlockStream& BlockStream::operator<<(int value)
{
    return *this << std::to_string(value);
}

CString BlockText(unsigned id)
{
    switch (id)
    {
    case IDS_BLK_UNIT_SPEED:
        return Units().GetSpeedUnit();
    case IDS_BLK_UNIT_DISTANCE:
        return Units().GetDistanceUnit();
    case IDS_BLK_UNIT_ACCELERATION:
        return Units().GetUnit(UnitAcceleration);
    default:
        return ReportString(id);
    }
}

CString BlockLabel(unsigned id)
{
    return ReportString(id) + ":";
}

double SpeedFactor()
{
    return Units().ConvertMetricToUnit(UnitSpeed, 1.0);
}

double DistanceFactor()
{
    return Units().ConvertMetricToUnit(UnitLength, 1.0);
}

double AccelerationFactor()
{
    return Units().ConvertMetricToUnit(UnitAcceleration, 1.0);
}

double MassFactor()
{
    return Units().ConvertMetricToUnit(UnitMass, 1.0);
}

CString DistanceUnitText()
{
    return Units().GetDistanceUnit();
}

CString MassUnitText()
{
    return Units().GetMassUnit();
}
