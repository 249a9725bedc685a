// A measuring rod of the scene: a line whose 3D counterpart alternates striped pieces.
#pragma once

#include "platform/kesmv/mv_line.h"

class CMvMesslatte : public CMvLine
{
    DECLARE_DYNAMIC(CMvMesslatte)
public:
    explicit CMvMesslatte(CKesData* pData = nullptr, const char* name = "") : CMvLine(pData, name) {}

    // How far the rod is tilted up from the ground along its line, in degrees. Kept while the program runs.
    void SetTiltAngle(double degrees) { mTilt = degrees; }
    double GetTiltAngle() const { return mTilt; }

private:
    double mTilt = 0.0;
};
