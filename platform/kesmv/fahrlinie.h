// The path line of a vehicle: the line it drives along, in the coordinates of the path line's
// parent. The vehicle is the path line's child and is placed on the line at the distance travelled.
#pragma once

#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/path.h"

class CMvFzg;

class CFahrlinie : public CMvObject
{
    DECLARE_SERIAL(CFahrlinie)
public:
    CFahrlinie() = default;
    CFahrlinie(CKesData* pData, int nFzg, const char* name, CMvView* pView = nullptr);

    int GetFzg() const { return mFzg; }
    void SetView(CMvView* pView) { mView = pView; }
    CMvView* GetView() const { return mView; }

    CPath& GetPath() { return mPath; }
    const CPath& GetPath() const { return mPath; }
    void SetPath(const CPath& path);
    // Length of the line in centimetres.
    double GetMaxWeg() const { return mPath.GetLength(); }
    // Places the vehicle at the distance along the line (clamped to its ends), heading along it.
    void SetWegRelative(CMvView* pView, double weg);
    double GetWegRelative() const { return mWeg; }
    // The placement a vehicle has at the distance along the line.
    CMvTransf GetTransfAtWeg(double weg) const;
    // The first vehicle among the children, or null.
    CMvFzg* GetFzgObject() const;

    void SetFixOrt(int fix) { mFixOrt = fix; }
    int GetFixOrt() const { return mFixOrt; }

    MvRect GetMaxRect() const override { return mPath.GetMaxRect(); }
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    int mFzg = 0;
    CMvView* mView = nullptr;
    CPath mPath;
    double mWeg = 0.0;
    int mFixOrt = 0;
};
