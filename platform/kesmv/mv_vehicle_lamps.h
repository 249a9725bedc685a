// The lamps of a vehicle in the 2D scene, brake lights and turn signals: two lamps of one size at corners of the
// parent vehicle, filled in the object's colours and drawn only while they are on. Each kind says where its two
// lamps sit and what outline a lamp has, and stores its own fields.
#pragma once

#include "platform/kesmv/mv_object.h"

class CMvFzg;

class CMvVehicleLamps : public CMvObject
{
    DECLARE_DYNAMIC(CMvVehicleLamps)
public:
    int GetFzgNr() const { return mFzg; }
    void SetOn(bool on) { mOn = on, Invalidate(); }
    bool IsOn() const { return mOn; }
    // Takes the lamp places from the parent vehicle.
    void Build() override;
    void Build(int) { Build(); }
    void AfterLoad(const CMvList&) override { Build(); }

    MvRect GetMaxRect() const override;
    void Paint(CMvDC& dc) const override;

protected:
    explicit CMvVehicleLamps(double size) : mSize(size) {}
    // Lamps of vehicle nFzg, outlined in `outline` and filled with `fill`.
    CMvVehicleLamps(CKesData* pData, int nFzg, const char* name, double size, COLORREF outline, COLORREF fill);

    // The places of the two lamps on `fzg` in its own coordinates (x forward, y to the left), for lamps of `size`.
    virtual void PlaceLamps(const CMvFzg& fzg, double size, MvPoint (&lamps)[2]) const = 0;
    // The outline of one lamp around c, `half` half its size.
    virtual CPath LampOutline(MvPoint c, double half) const = 0;

    int mFzg = 0;
    bool mOn = false;

private:
    MvPoint mLamp[2];
    double mSize;
};
