// A collision tangent: the line of contact between two vehicles through the object's origin (along its own x
// axis), the normal across it and the cone of the friction angle about the normal on both sides.
#pragma once

#include "platform/kesmv/mv_object.h"

class CMvTangente : public CMvObject
{
    DECLARE_SERIAL(CMvTangente)
public:
    CMvTangente() = default;
    explicit CMvTangente(CKesData* pData, const char* name = "") : CMvObject(pData, name) {}

    // length: of the tangent line in centimetres; normal: direction of the normal from the tangent (radians);
    // halfOpening: half the opening angle of the cone (radians, the arctangent of the friction value).
    void SetShape(double length, double normal, double halfOpening);
    double GetLength() const { return mLength; }
    double GetNormal() const { return mNormal; }
    void SetHalfOpening(double radians) { mHalfOpening = radians; }
    double GetHalfOpening() const { return mHalfOpening; }
    // Sets the tangent's length and keeps its angles.
    void SetModulo(double length) { SetShape(length, mNormal, mHalfOpening); }
    // While set (the tangent is being dragged and nothing is recalculated yet) the tangent is drawn dashed.
    void SetReminder(int on) { mReminder = on != 0; }
    bool GetReminder() const { return mReminder; }

    MvRect GetMaxRect() const override;
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    double mLength = 200.0;
    double mNormal = 1.5707963267948966;
    double mHalfOpening = 0.0;
    bool mReminder = false;
};
