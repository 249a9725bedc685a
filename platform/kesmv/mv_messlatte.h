// A measuring rod of the scene: a line whose 3D counterpart alternates striped pieces.
#pragma once

#include "platform/kesmv/mv_line.h"

class CMvMesslatte : public CMvLine
{
    DECLARE_SERIAL(CMvMesslatte)
public:
    explicit CMvMesslatte(CKesData* pData = nullptr, const char* name = "") : CMvLine(pData, name) {}

    // How far the rod is tilted up from the ground along its line, in degrees.
    void SetTiltAngle(double degrees) { mTilt = degrees; }
    double GetTiltAngle() const { return mTilt; }
    void Serialize(CArchive& ar) override;

private:
    double mTilt = 0.0;
};
