// A bounded integer edit (64-bit value) with limits and a step.
#pragma once

#include "platform/basilo/kes_edit.h"

class CEditInt : public CKesEdit
{
public:
    CEditInt(CBoundControlHost* pHost, UINT nID, LONGLONG* pValue, LONGLONG nMin, LONGLONG nMax, LONGLONG nStep,
             const CEditColors* pColors, CEditMapColors* pMapColors);

protected:
    CString FormatValue() const override;
    bool ParseValue(const CString& text, bool& changed) override;
    bool StepValue(int direction) override;

private:
    LONGLONG Clamp(LONGLONG v) const;

    LONGLONG* mValue;
    LONGLONG mMin;
    LONGLONG mMax;
    LONGLONG mStep;
};
