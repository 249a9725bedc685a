// The brake lights of a vehicle: two lamps at the rear corners of the parent vehicle, drawn only
// while they are on.
#pragma once

#include "platform/kesmv/mv_object.h"

class CMvBrakeLights : public CMvObject
{
    DECLARE_SERIAL(CMvBrakeLights)
public:
    CMvBrakeLights() = default;
    CMvBrakeLights(CKesData* pData, int nFzg, const char* name);

    int GetFzgNr() const { return mFzg; }
    void SetOn(bool on) { mOn = on, Invalidate(); }
    bool IsOn() const { return mOn; }
    // Takes the lamp places from the parent vehicle.
    void Build() override;
    void Build(int) { Build(); }
    void AfterLoad(const CMvList&) override { Build(); }

    MvRect GetMaxRect() const override;
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    int mFzg = 0;
    bool mOn = false;
    MvPoint mLamp[2];
    double mSize = 20.0;
};
