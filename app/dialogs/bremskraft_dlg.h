// The brake-force distribution: the shares of the total brake force on each wheel below and above the knee point,
// and the diagram of rear over front brake force (each over the weight) with lines of constant deceleration, the
// ideal distribution of the vehicle's centre of gravity, the friction limits of both axles and the vehicle's
// installed distribution.
#pragma once

#include "app/dialogs/fzg_dialog.h"
#include "app/ids/kes_ids.h"

class CScalBmp;

struct BkvPunkt
{
    double x = 0.0; // front brake force / weight
    double y = 0.0; // rear brake force / weight
};

class CBremskraftDlg : public CFzgDialog
{
public:
    static constexpr UINT kIDD = IDD_BREMSKRAFT;
    static constexpr UINT kRahmen[3] = {IDC_BKV_RAHMEN, IDC_BKV_RAHMEN + 1, IDC_BKV_RAHMEN + 2};

    CBremskraftDlg(CKesData* pData, int n);
    ~CBremskraftDlg() override;

    void BuildObjects() override;
    void SetupWindow() override;

    // Layer 0 axes and lines of constant deceleration, 1 ideal distribution and friction limits, 2 installed.
    virtual void DrawDiagram(CDC& dc, const CRect& rect, int layer);
    // The installed distribution: origin, knee and the point at x = 1.
    virtual void InstalledDistribution(BkvPunkt points[3]) const;

    // The ideal distribution (both axles at the same friction) for the relative centre-of-gravity distance c (from
    // the front axle, over the wheelbase) and relative height chi (over the wheelbase).
    static double IdealY(double x, double c, double chi);
    // After the share of `wheel` (VL, VR, HL, HR) changed: the other wheel of its axle takes the same share and both
    // wheels of the other axle the rest, so that the four add up to 1. A share above one half is taken as one half,
    // so that no share turns negative.
    static void PairShares(double shares[4], int wheel);

protected:
    void OnValueChanged(int id, LPARAM flag) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void Paint();

    CRect mRects[3];
    bool mRectsTaken = false;
    // The pictures of the upper and the lower distribution (bitmaps 210 and 211).
    CScalBmp* mBilder[2] = {nullptr, nullptr};
};
