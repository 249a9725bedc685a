// A bounded double edit: limits and step in the stored (metric) unit, the text in the configured units system with
// the given number of decimals and the configured decimal separator.
#pragma once

#include "platform/basilo/kes_edit.h"
#include "platform/basilo/units_system_configuration.h"

class CEditDouble : public CKesEdit
{
public:
    CEditDouble(CBoundControlHost* pHost, UINT nID, double* pValue, double dMin, double dMax, BYTE nDecimals,
                double dStep, const CEditColors* pColors, CEditMapColors* pMapColors, UnitType unit = UnitNone);

    double GetMin() const { return mMin; }
    double GetMax() const { return mMax; }
    void SetLimits(double dMin, double dMax);

protected:
    CString FormatValue() const override;
    bool ParseValue(const CString& text, bool& changed) override;
    bool StepValue(int direction) override;

private:
    double Clamp(double v) const;

    double* mValue;
    double mMin;
    double mMax;
    BYTE mDecimals;
    double mStep;
    UnitType mUnit;
};
