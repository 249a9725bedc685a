// A trailer unit drawn behind the unit that tows it: a box and, for a drawbar unit, the drawbar from the box's front
// to the coupling point at the unit's origin. A unit without a drawbar has its box front ahead of the coupling (a
// semi-trailer on its kingpin), or behind it on a rigid drawbar that is drawn too (a centre-axle trailer). The
// units of a vehicle are made by CMvFzg::BuildTrailer (see trailer_units.h), each the child of the unit before.
#pragma once

#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/path.h"

class CMvTrailer : public CMvObject
{
    DECLARE_SERIAL(CMvTrailer)
public:
    CMvTrailer() = default;
    CMvTrailer(CKesData* pData, int nFzg, const char* name, bool bDeichsel);

    int GetFzgNr() const { return mFzg; }
    bool IsDeichsel() const { return mDeichsel; }
    // Sizes in centimetres. `drawbarCm`: a drawbar unit's drawbar length (0 or more); for another unit, how far
    // its box front lies ahead of the coupling (negative: behind it).
    void SetDimensions(double lengthCm, double widthCm, double drawbarCm);
    double GetLength() const { return mLength; }
    double GetWidth() const { return mWidth; }
    double GetDrawbar() const { return mDrawbar; }
    void Build() override;

    MvRect GetMaxRect() const override { return mOutline.GetMaxRect(); }
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    double ClampDrawbar(double cm) const;

    int mFzg = 0;
    bool mDeichsel = false;
    double mLength = 400.0;
    double mWidth = 200.0;
    double mDrawbar = 150.0;
    CPath mOutline;
};
