// An arrow of the scene from a start point by a vector, both in the object's own coordinates (its parent's scale
// turns physical values into drawing lengths), with an arrow head of fixed device size and an optional text at its
// middle. The collision view draws its impulse and velocity vectors with it.
#pragma once

#include "platform/kesmv/mv_object.h"

class CMvVector : public CMvObject
{
    DECLARE_SERIAL(CMvVector)
public:
    CMvVector() = default;
    CMvVector(CKesData* pData, const char* name, double length = 100.0);

    // Start point and vector in the object's own coordinates.
    void SetVector(MvPoint start, MvPoint vector);
    // A vector of `length` in direction `angle` (radians) from the present start, with its text.
    void SetShape(double length, double angle, const char* text);
    MvPoint GetStart() const { return mStart; }
    MvPoint GetVector() const { return mVector; }
    MvPoint GetEnd() const { return MvPoint{mStart.x + mVector.x, mStart.y + mVector.y}; }
    void SetText(const char* text) { mText = text; }
    const CString& GetText() const { return mText; }
    // Work-mode bit under which the text is drawn.
    static constexpr DWORD kWorkModeText = 1024;

    MvRect GetMaxRect() const override;
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    MvPoint mStart;
    MvPoint mVector{100.0, 0.0};
    CString mText;
};
