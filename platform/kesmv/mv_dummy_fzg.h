// The picture of a vehicle at a place of its own, apart from the movie: a collision or end position, a strobe
// image, a secondary collision. It draws the outline of the vehicle's 96 contour points from the document data;
// detached from the vehicle (number -1) it keeps whatever outline it was given.
#pragma once

#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/path.h"

class CMvDummyFzg : public CMvObject
{
    DECLARE_SERIAL(CMvDummyFzg)
public:
    CMvDummyFzg() = default;
    CMvDummyFzg(CKesData* pData, int nFzg, const char* name);

    // The vehicle the outline comes from (0 to 15), -1 when detached.
    int GetFzgNr() const { return mFzg; }
    void SetFzgNr(int n) { mFzg = n < 0 || n > 15 ? -1 : n; }

    // Takes the outline from the vehicle's contour points; a detached dummy keeps its outline.
    void Build() override;
    // The flags of the calling code (scene kind, rebuild of children, ...) do not change the outline.
    void Build(CMvView*, int, int, void*) { Build(); }
    CPath& GetUmriss() { return mUmriss; }
    const CPath& GetUmriss() const { return mUmriss; }

    MvRect GetMaxRect() const override { return mUmriss.GetMaxRect(); }
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    int mFzg = -1;
    CPath mUmriss;
};
