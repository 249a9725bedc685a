// The program's side of the 3D view's driving views: the active document's movie view and collision view, found
// through the main frame, and the time hand-overs they make when a 3D view starts.
#pragma once

#include "app/view3d/source_views.h"

class CThreeDSourceViews final : public ISourceViews
{
public:
    CMvView* GetActiveMovieView() override;
    CMvView* GetActiveKolliView() override;
    void SetMovieTime(CMvView* movieView, double time, int fillData) override;
    void ResetSimulation(CMvView* kolliView) override;
};
