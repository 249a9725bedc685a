// The path line of a vehicle: the line it drives along, in the coordinates of the path line's
// parent. The vehicle is the path line's child and is placed on the line at the distance travelled.
//
// With the view's time the vehicle moves along the line by its path-time data (weg_zeit_dat.h): paths grow
// toward the past from the data's end point, which lies at the end of the line. At view time t the vehicle
// stands at the distance GetMaxWeg() - (s(t - time offset) - start path + path offset) x 100 from the start of the
// line (clamped to the line), where s is the data's path in metres and the offsets are the vehicle's display
// parameters; so it drives along the line toward its end as the movie plays.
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
    CMvFzg* GetChildFzg() const { return GetFzgObject(); }
    // The distance along the line at which the vehicle stands at view time t (see above); the line's length
    // without path-time data.
    double WegAtTime(double t) const;
    // Places the vehicle at the view's time.
    void OnTimeChanged(CMvView* pView) override;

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
