// The view of the simulation diagram template: the six diagrams of the simulation curves (CSimulKurven) one below
// the other over a shared time axis, each with its frame, its title, its limits and, where the range holds it, its
// zero line; below the lowest one the time labels. Each recorded vehicle's curve is drawn in the vehicle's colour
// when the curves' data source belongs to the view's document. The run's time, broadcast as UM_KOLLI_TIME_CHANGED
// while the view is open, is marked by a vertical line through all diagrams. A legend below names the vehicles with a
// curve in their colours.
//
// The time axis runs from 0 to the latest recorded time (1 s without a recording), ending on a whole label step.
#pragma once

#include "platform/mfc/view.h"

class CKesData;

class CSimulView : public CView
{
    DECLARE_DYNCREATE(CSimulView)
public:
    static constexpr COLORREF kMarkeFarbe = RGB(255, 140, 0);

    CSimulView() = default;
    ~CSimulView() override;

    void OnDraw(CDC* pDC) override;

    // The document data of the view's document (asked of the main window), or null.
    CKesData* GetKesData();
    // Whether the curves' data source belongs to this view's document.
    bool ZeigtKurven();

    // Layout in a client rectangle: diagram k's frame, the end of the time axis, and the pixel of a value at time t.
    static CRect DiagrammRect(int k, const CRect& client);
    // The middle of the colour line of legend entry n (the n-th vehicle with a curve, below the time labels).
    static CPoint LegendePunkt(int n, const CRect& client);
    double GetZeitEnde();
    CPoint Punkt(int k, double t, double wert, const CRect& client);
    // The marked time in seconds; negative while none was broadcast.
    double GetMarke() const { return mMarke; }

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    LRESULT OnKolliTimeChanged(WPARAM wParam, LPARAM lParam);

protected:
    DECLARE_MESSAGE_MAP()

private:
    static CPoint PunktBei(int k, double t, double wert, const CRect& client, double ende);
    static void Lage(int k, double t, double wert, const CRect& client, double ende, double& x, double& y);

    CKesData* mData = nullptr;
    bool mAngemeldet = false;
    double mMarke = -1.0;
};
