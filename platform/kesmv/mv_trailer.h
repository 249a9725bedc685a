// A trailer drawn behind its towing vehicle: a box and, for a drawbar trailer, the drawbar from the
// box's front to the coupling point at the trailer's origin.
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
    // Sizes in centimetres; the drawbar length counts only for drawbar trailers.
    void SetDimensions(double lengthCm, double widthCm, double drawbarCm);
    void Build() override;

    MvRect GetMaxRect() const override { return mOutline.GetMaxRect(); }
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    int mFzg = 0;
    bool mDeichsel = false;
    double mLength = 400.0;
    double mWidth = 200.0;
    double mDrawbar = 150.0;
    CPath mOutline;
};
