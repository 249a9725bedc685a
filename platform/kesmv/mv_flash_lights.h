// An indicator of a vehicle (side 0 left, 1 right): lamps at the front and rear corner of that side
// of the parent vehicle, drawn only while they are on.
#pragma once

#include "platform/kesmv/mv_object.h"

class CMvFlashLights : public CMvObject
{
    DECLARE_SERIAL(CMvFlashLights)
public:
    CMvFlashLights() = default;
    CMvFlashLights(CKesData* pData, int nFzg, int nSide, const char* name);

    int GetFzgNr() const { return mFzg; }
    int GetSide() const { return mSide; }
    void SetOn(bool on) { mOn = on, Invalidate(); }
    bool IsOn() const { return mOn; }
    void Build() override;
    void Build(int) { Build(); }
    void AfterLoad(const CMvList&) override { Build(); }

    MvRect GetMaxRect() const override;
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    int mFzg = 0;
    int mSide = 0;
    bool mOn = false;
    MvPoint mLamp[2];
    double mSize = 16.0;
};
