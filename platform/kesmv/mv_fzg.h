// A vehicle in the scene: its outline in vehicle coordinates (centimetres, x forward, origin in the
// middle of the body), built from its length and width or given from outside, or a DXF drawing
// drawn in its place. Wheels, lights and the number label are its children.
#pragma once

#include "platform/kesmv/mv_dxf.h"
#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/path.h"

#include <memory>
#include <vector>

class CMvTrailer;
class CMvView;

class CMvFzg : public CMvObject
{
    DECLARE_SERIAL(CMvFzg)
public:
    CMvFzg() = default;
    CMvFzg(CKesData* pData, int nFzg, const char* name);
    ~CMvFzg() override;

    int GetFzgNr() const { return mFzg; }
    // 1 while the vehicle is to have a body in the 3D scene (kept while the program runs, not stored).
    void Set3DFlag(int flag) { m3DFlag = flag; }
    int Get3DFlag() const { return m3DFlag; }
    // Body size in centimetres for a vehicle without document data; a rebuild follows.
    void SetDimensions(double lengthCm, double widthCm);
    double GetLength() const { return mLength; }
    double GetWidth() const { return mWidth; }

    // Takes the body size from the document's vehicle data when there is data, and builds the
    // outline from it unless an outside outline is set.
    void Build() override;
    // The flags of the calling code (scene kind, rebuild of children, ...) do not change the outline.
    void Build(int, int, int, int) { Build(); }

    // Makes the trailer units that the vehicle data gives the vehicle (trailer_units.h) in the view's list, each
    // the child of the one before, the first the vehicle's; the units made before go first. Without a trailer in
    // the data the vehicle ends up with none.
    void BuildTrailer(CMvView* pView);
    // Removes the vehicle's trailer units from the view's list, the last unit first.
    void RemoveTrailers(CMvView* pView);
    // The trailer units, the first hitched to the vehicle, each next one to the one before.
    std::vector<CMvTrailer*> GetTrailers() const;
    // The brake marks that the path line carrying the vehicle draws take the wheels' colours again.
    void SetBremsSpurenColor();
    const CPath& GetUmriss() const { return mUmriss; }
    // The kind of outline the vehicle shows: 2 while its drawing is the vehicle data's second drawing (the one a
    // vehicle shows once it has collided, mDxfDatei2), 1 otherwise (its built outline, an outside outline or its
    // first drawing).
    int GetUmrissArt() const;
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
    int m3DFlag = 1;
    double mLength = 450.0;
    double mWidth = 180.0;
    bool mExtern = false;
    CPath mUmriss;
    std::unique_ptr<CMvDxf> mDxf;
};
