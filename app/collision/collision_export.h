// The serial-picture dialog's hold on the collision view (see app/views2d/export_views.h): the active document's
// collision view, whose run the dialog steps picture by picture, and the collision run that the 3D view follows.
// The program installs it at start-up.
#pragma once

#include "app/views2d/export_views.h"

class CKolliExport final : public ICollisionExport
{
public:
    CMvView* ActiveView() override;
    void EnableSimulation(CMvView* view, bool on, bool& startedHere) override;
    void ResetSimulation(CMvView* view) override;
    void SetRunTime(CMvView* view, double t) override;
    double StepSimulation(CMvView* view, double ms) override;
    bool ExportStep(CKesData* data, bool first, double value, double& reached) override;
};
