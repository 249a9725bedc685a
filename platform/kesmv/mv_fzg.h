// A vehicle in the scene: its outline in vehicle coordinates (centimetres, x forward, origin in the
// middle of the body), built from its length and width or given from outside, or a DXF drawing
// drawn in its place. Wheels, lights and the number label are its children.
#pragma once

#include "platform/kesmv/mv_dxf.h"
#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/path.h"

#include <memory>

class CMvView;

class CMvFzg : public CMvObject
{
    DECLARE_SERIAL(CMvFzg)
public:
    CMvFzg() = default;
    CMvFzg(CKesData* pData, int nFzg, const char* name);
    ~CMvFzg() override;

    int GetFzgNr() const { return mFzg; }
    // Body size in centimetres for a vehicle without document data; a rebuild follows.
    void SetDimensions(double lengthCm, double widthCm);
    double GetLength() const { return mLength; }
    double GetWidth() const { return mWidth; }

    // Takes the body size from the document's vehicle data when there is data, and builds the
    // outline from it unless an outside outline is set.
    void Build() override;
    // The flags of the calling code (scene kind, rebuild of children, ...) do not change the outline.
    void Build(int, int, int, int) { Build(); }
    const CPath& GetUmriss() const { return mUmriss; }
    // An outline from outside (a fitted contour); an empty path returns to the built one.
    void SetUmrissExtern(const CPath& outline);
    // Drops the outside outline when asked and builds again.
    void InvalidateUmriss(bool bDropExtern);

    // The DXF drawing shown instead of the outline; the vehicle owns it. Null removes it.
    void SetDxf(CMvDxf* pDxf);
    CMvDxf* GetDxf() const { return mDxf.get(); }

    MvRect GetMaxRect() const override;
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    int mFzg = 0;
    double mLength = 450.0;
    double mWidth = 180.0;
    bool mExtern = false;
    CPath mUmriss;
    std::unique_ptr<CMvDxf> mDxf;
};
