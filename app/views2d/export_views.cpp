#include "app/views2d/export_views.h"

#include "app/dialogs/pending_services.h"
#include "app/views2d/view3d_services.h"

namespace
{
class NoCollisionExport final : public ICollisionExport
{
public:
    CMvView* ActiveView() override { return nullptr; }
    void EnableSimulation(CMvView*, bool, bool&) override {}
    void ResetSimulation(CMvView*) override {}
    void SetRunTime(CMvView*, double) override {}
    double StepSimulation(CMvView*, double) override { return 0.0; }
    bool ExportStep(CKesData*, bool, double, double&) override { return false; }
};

// The 3D view is found by its class name; its picture is not saved yet.
class Pending3DPictureExport final : public I3DPictureExport
{
public:
    CView* ActiveView() override { return View3D::GetActive3DView(); }
    bool SavePicture(CView*, const char*) override
    {
        OpenPendingService("Save3DViewPicture");
        return false;
    }
};

NoCollisionExport gNoCollisionExport;
Pending3DPictureExport gPending3DPictureExport;
ICollisionExport* gCollisionExport = nullptr;
I3DPictureExport* g3DPictureExport = nullptr;
} // namespace

void SetCollisionExport(ICollisionExport* side)
{
    gCollisionExport = side;
}

void Set3DPictureExport(I3DPictureExport* side)
{
    g3DPictureExport = side;
}

ICollisionExport& CollisionExport()
{
    return gCollisionExport ? *gCollisionExport : gNoCollisionExport;
}

I3DPictureExport& View3DPictureExport()
{
    return g3DPictureExport ? *g3DPictureExport : gPending3DPictureExport;
}
