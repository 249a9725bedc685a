// The collision tangent: the line of the contact plane through the collision point (its own x axis), the normal
// across it and the friction cone about the normal, whose half opening angle is the arctangent of the friction
// coefficient between the vehicles.
#pragma once

#include "platform/kesmv/mv_object.h"

class CMvTangente : public CMvObject
{
    DECLARE_SERIAL(CMvTangente)
public:
    CMvTangente() = default;
    CMvTangente(CKesData* pData, const char* name) : CMvObject(pData, name) {}

    // Length of the tangent line (cm), the direction of the normal against it (radians) and the cone's half
    // opening angle (radians).
    void SetShape(double length, double normalAngle, double opening);
    // The length alone (the scale keys change it).
    void SetModulo(double length);
    double GetModulo() const { return mLength; }
    void SetOpening(double opening);
    double GetOpening() const { return mOpening; }
    double GetNormalAngle() const { return mNormal; }

    // Set while the user still drags the tangent and the calculation that follows a move waits for the release.
    void SetReminder(int reminder) { mReminder = reminder; }
    int GetReminder() const { return mReminder; }

    MvRect GetMaxRect() const override;
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    double mLength = 200.0;
    double mNormal = 1.5707963267948966;
    double mOpening = 0.0;
    int mReminder = 0;
};
