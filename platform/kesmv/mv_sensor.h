// The arrow of a vehicle's motion sensor: along its own x axis, 100 cm long before its placement's scale, with an
// arrow head whose length and half width are given in the same units.
#pragma once

#include "platform/kesmv/mv_object.h"

class CMvSensor : public CMvObject
{
    DECLARE_SERIAL(CMvSensor)
public:
    static constexpr double kLength = 100.0;

    CMvSensor() = default;
    CMvSensor(CKesData* pData, const char* name) : CMvObject(pData, name) {}

    void SetHead(double length, double halfWidth);
    double GetHeadLength() const { return mHeadLength; }
    double GetHeadHalfWidth() const { return mHeadHalf; }

    MvRect GetMaxRect() const override { return MvRect::Make(0.0, mHeadHalf, kLength, -mHeadHalf); }
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    double mHeadLength = 10.0;
    double mHeadHalf = 0.0;
};
