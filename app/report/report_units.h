// The configured unit system as the report's blocks read it: the factor from metric to a unit, and degrees.
#pragma once

#include "platform/basilo/units_system_configuration.h"

inline constexpr double kDegPerRad = 57.29577951308232;

inline const UnitsSystemConfiguration& ReportUnits()
{
    return UnitsSystemConfiguration::GetInstance();
}

// What one metric unit is in the configured unit of the kind.
inline double MetricToUnitFactor(UnitType unit)
{
    return ReportUnits().ConvertMetricToUnit(unit, 1.0);
}
