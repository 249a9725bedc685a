// A wheel of a vehicle, drawn as a rectangle in plan view. Wheels 0 to 3 are counter-clockwise from the front left
// (front left, rear left, rear right, front right), as the movie view's 3D wheel slots and position texts expect.
// A wheel stands where the vehicle data put its wheel record (the axles and tracks, or a place set by hand in the
// data); the further wheels 4 to 9 are drawn when the data have their axle or when placed by hand here. Without
// vehicle data wheels 0 to 3 sit a little inside the corners of the parent vehicle's body.
#pragma once

#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/path.h"

class CMvWheel : public CMvObject
{
    DECLARE_SERIAL(CMvWheel)
public:
    static constexpr int kWheels = 10;

    CMvWheel() = default;
    CMvWheel(CKesData* pData, int nFzg, int nWheel, const char* name);

    int GetFzgNr() const { return mFzg; }
    int GetWheelNr() const { return mWheel; }
    void SetSize(double diameterCm, double widthCm);
    // Takes the place from the vehicle data (or, without them, from the parent vehicle's body) and builds the outline.
    void Build() override;
    void Build(int) { Build(); }
    // Places a further wheel by hand; it is drawn from then on.
    void Place(MvPoint at);
    // Whether the wheel is drawn: placed by hand or from the data.
    bool IsPlaced() const { return mPlaced || mFromData; }
    void SetWheelColorManuallyChanged(bool changed) { mColorByHand = changed; }
    bool GetWheelColorManuallychanged() const { return mColorByHand; }

    MvRect GetMaxRect() const override { return IsPlaced() ? mOutline.GetMaxRect() : MvRect{}; }
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    // Where the vehicle data put this wheel, in the vehicle object's coordinates; false when they put it nowhere.
    bool PlaceFromData(MvPoint& at) const;

    int mFzg = 0;
    int mWheel = 0;
    double mDiameter = 62.0;
    double mTyreWidth = 20.0;
    bool mPlaced = false;   // wheels 0 to 3 always; a further wheel once placed by hand (stored)
    bool mFromData = false; // placed from the vehicle data (run time)
    bool mColorByHand = false;
    CPath mOutline;
};
