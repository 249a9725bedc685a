// Units in which values are shown. Data are always metric; the bounded edits and the labels convert for display.
// Systems: 0 metric; 1 British (speeds in mph, everything else metric); 2 American (speeds in mph, lengths in feet,
// centimetre lengths in inches, masses in pounds, forces in pound-force and the units derived from them).
#pragma once

#include "platform/mfc/cstring.h"

// Kinds of value of the bounded edits (0: no unit).
enum UnitType
{
    UnitNone = 0,
    UnitMass = 1,       // kg
    UnitSpeed = 3,      // km/h
    UnitLength = 6,     // m
    UnitLengthCM = 7,   // cm
    UnitSpring = 9,     // N/m
    UnitStiffness = 10, // N/m, structural
    UnitInertia = 11,   // kg m^2
    UnitForce = 12,     // N
    UnitArea = 14,      // m^2
    UnitDamping = 16,   // N s/m
    // Further kinds of the labels and status texts (no bounded edit uses them).
    UnitSpeedMS = 100,      // m/s
    UnitAcceleration = 101, // m/s^2
};

class UnitsSystemConfiguration
{
public:
    enum System
    {
        Metric = 0,
        British = 1,
        American = 2,
    };

    static UnitsSystemConfiguration& GetInstance();

    // Values outside 0 to 2 count as metric.
    void SetUnitsSystem(int system);
    int GetUnitsSystem() const { return mSystem; }

    // Shown value of a metric value, and back.
    double ConvertMetricToUnit(UnitType type, double value) const;
    double ConvertUnitToMetric(UnitType type, double value) const;
    // The unit word of the current system ("km/h", "mph", ...; empty for UnitNone).
    CString GetUnit(UnitType type) const;
    static CString GetMetricUnit(UnitType type);

    double ConvertSpeedMetricToUnit(double v) const { return ConvertMetricToUnit(UnitSpeed, v); }
    double ConvertDistanceMetricToUnit(double v) const { return ConvertMetricToUnit(UnitLength, v); }
    double ConvertDistanceCMMetricToUnit(double v) const { return ConvertMetricToUnit(UnitLengthCM, v); }
    double ConvertMassMetricToUnit(double v) const { return ConvertMetricToUnit(UnitMass, v); }
    double ConvertForceMetricToUnit(double v) const { return ConvertMetricToUnit(UnitForce, v); }
    CString GetSpeedUnit() const { return GetUnit(UnitSpeed); }
    CString GetDistanceUnit() const { return GetUnit(UnitLength); }
    CString GetDistanceCMUnit() const { return GetUnit(UnitLengthCM); }
    CString GetMassUnit() const { return GetUnit(UnitMass); }
    CString GetForceUnit() const { return GetUnit(UnitForce); }

    // Replace the metric unit word inside a label ("Mesh - Weite (cm):") by the current system's word. The word is
    // matched only as a whole word. Returns TRUE when the text was changed.
    BOOL ConvertStringWithUnitSubstring(UnitType type, CString& text) const;
    BOOL ConvertStringWithUnitSubstring_Speed(CString& text) const
    {
        return ConvertStringWithUnitSubstring(UnitSpeed, text);
    }
    BOOL ConvertStringWithUnitSubstring_Distance(CString& text) const
    {
        return ConvertStringWithUnitSubstring(UnitLength, text);
    }
    BOOL ConvertStringWithUnitSubstring_DistanceCM(CString& text) const
    {
        return ConvertStringWithUnitSubstring(UnitLengthCM, text);
    }
    BOOL ConvertStringWithUnitSubstring_SpeedMS(CString& text) const
    {
        return ConvertStringWithUnitSubstring(UnitSpeedMS, text);
    }
    BOOL ConvertStringWithUnitSubstring_Acceleration(CString& text) const
    {
        return ConvertStringWithUnitSubstring(UnitAcceleration, text);
    }
    BOOL ConvertStringWithUnitSubstring_Mass(CString& text) const
    {
        return ConvertStringWithUnitSubstring(UnitMass, text);
    }

private:
    UnitsSystemConfiguration() = default;
    int mSystem = Metric;
};
