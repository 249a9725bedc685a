// The program's side of the 3D view's driving views: the active document's movie view and collision view, found
// through the main frame, the time hand-overs they make when a 3D view starts, and the movie frame's and the collision
// view's operations the 3D frame's play bar drives.
#pragma once

#include "app/view3d/source_views.h"

class CThreeDSourceViews final : public ISourceViews
{
public:
    CMvView* GetActiveMovieView() override;
    CMvView* GetActiveKolliView() override;
    void SetMovieTime(CMvView* movieView, double time, int fillData) override;
    void ResetSimulation(CMvView* kolliView) override;
    void GotoSliderPos(CFrameWnd* movieFrame, int button, double sliderPos, int release) override;
    void DefinierterPunkt(CFrameWnd* movieFrame, int mode) override;
    double GetSensorTime(CMvView* kolliView) override;
    void BroadcastSimulationTime(CMvView* kolliView, double t) override;
    void SetSimulationTime(CMvView* kolliView, double t) override;
    bool SimulationAvailable(CMvView* kolliView) override;
};
