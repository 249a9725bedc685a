// A wheel of a vehicle, drawn as a rectangle in plan view. Wheels 0 to 3 sit at the corners of the
// parent vehicle's body, counter-clockwise from the front left (front left, rear left, rear right, front
// right), as the movie view's 3D wheel slots and position texts expect; the further wheels of
// long vehicles are placed by their owner and stay undrawn until then.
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
    // Takes the place from the parent vehicle (wheels 0 to 3) and builds the outline.
    void Build() override;
    void Build(int) { Build(); }
    // Places a further wheel by hand; it is drawn from then on.
    void Place(MvPoint at);
    bool IsPlaced() const { return mPlaced; }
    void SetWheelColorManuallyChanged(bool changed) { mColorByHand = changed; }
    bool GetWheelColorManuallychanged() const { return mColorByHand; }

    MvRect GetMaxRect() const override { return mPlaced ? mOutline.GetMaxRect() : MvRect{}; }
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    int mFzg = 0;
    int mWheel = 0;
    double mDiameter = 62.0;
    double mTyreWidth = 20.0;
    bool mPlaced = false;
    bool mColorByHand = false;
    CPath mOutline;
};
