#include "app/views2d/export_views.h"

#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/scene_anchor.h"
#include "app/views2d/view3d_services.h"

#include <cairo.h>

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

// The 3D view's picture: the engine host's frame, captured after the scene was brought to the current time.
class Host3DPictureExport final : public I3DPictureExport
{
public:
    CView* ActiveView() override { return View3D::GetActive3DView(); }
    bool SavePicture(CView* view, const char* pngPath) override
    {
        if (view == nullptr)
        {
            return false;
        }
        ::Update3DView();
        C3D_Engine* scene = Get3DScene();
        C3D_Vesk* host = scene != nullptr ? scene->Host : nullptr;
        return host != nullptr && SaveCaptureAsPng(*host, pngPath);
    }
};

NoCollisionExport gNoCollisionExport;
Host3DPictureExport gHost3DPictureExport;
ICollisionExport* gCollisionExport = nullptr;
I3DPictureExport* g3DPictureExport = nullptr;
} // namespace

bool SaveCaptureAsPng(C3D_Vesk& host, const char* pngPath)
{
    bool saved = false;
    if (host.CaptureFrame() && host.GetCaptureData() != nullptr)
    {
        // The capture's BGRX rows, top row first, are what Cairo keeps as RGB24.
        cairo_surface_t* picture = cairo_image_surface_create_for_data(
            const_cast<unsigned char*>(host.GetCaptureData()), CAIRO_FORMAT_RGB24,
            static_cast<int>(host.GetCaptureWidth()), static_cast<int>(host.GetCaptureHeight()),
            static_cast<int>(host.GetCapturePitch()));
        saved = cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS &&
                cairo_surface_write_to_png(picture, pngPath) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(picture);
    }
    host.FreeCapture();
    return saved;
}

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
    return g3DPictureExport ? *g3DPictureExport : gHost3DPictureExport;
}
