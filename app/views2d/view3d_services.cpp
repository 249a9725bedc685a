#include "app/views2d/view3d_services.h"

#include "app/dialogs/class_name.h"
#include "app/view3d/brake_light_dlg.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_frame.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/flash_light_dlg.h"
#include "app/view3d/scene_anchor.h"
#include "app/views2d/active_views.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/mfc/afx.h"
#include "platform/plog/log.h"

#include <string>

namespace View3D
{
namespace
{
IObserver* gObserver = nullptr;
bool gActive = false;

// The open 3D view of the scene, or null.
C3D_View* OpenView()
{
    C3D_Engine* scene = Get3DScene();
    return scene != nullptr ? scene->View : nullptr;
}

void Record(const char* what, int n = -1, int number = -1)
{
    PLOG_VERBOSE_("View3D") << what << " (vehicle " << n << ", " << number << ")";
    if (gObserver)
    {
        gObserver->Called(Call{what, n, number});
    }
}
} // namespace

void SetObserver(IObserver* observer)
{
    gObserver = observer;
}

void SetScene(C3D_Engine* scene)
{
    Set3DScene(scene);
}

C3D_Engine* Scene()
{
    return Get3DScene();
}

bool IsSceneActive()
{
    return Scene() && (gActive || Scene()->View != nullptr);
}

void SetSceneActive(bool active)
{
    gActive = active;
}

bool ItemsCreated(int n)
{
    C3D_Engine* scene = Scene();
    return scene && n >= 0 && n < C3D_Engine::kVehicles && scene->VehicleItemsBuilt[n] != 0;
}

void SetItemsCreated(int n, bool created)
{
    C3D_Engine* scene = Scene();
    if (scene && n >= 0 && n < C3D_Engine::kVehicles)
    {
        scene->VehicleItemsBuilt[n] = created ? 1 : 0;
    }
}

CView* GetActive3DView()
{
    for (CView* view : ActiveDocumentViews())
    {
        if (IsKindOfName(view, "C3D_View"))
        {
            return view;
        }
    }
    return nullptr;
}

void UpdateTimeAndLamps(C3D_Engine*, int msSinceStart)
{
    Record("C3D_View::UpdateTimeAndLamps", -1, msSinceStart);
    if (C3D_View* view = OpenView())
    {
        view->UpdateTimeAndLamps(msSinceStart);
    }
}

void UpdateVehicleAtTime(CKesData* data, int n, double timeSinceStart, const MovieFzg3D& pose)
{
    Record("C3D_View::UpdateVehicleAtTime", n);
    if (gObserver)
    {
        gObserver->VehiclePose(n, timeSinceStart, pose);
    }
    if (OpenView() == nullptr)
    {
        return;
    }
    VehicleTimePose p;
    p.position = {pose.X, pose.Y, pose.Z};
    p.angles = {pose.roll, pose.pitch, pose.heading};
    p.speed = pose.v;
    for (size_t w = 0; w < p.wheels.size(); ++w)
    {
        p.wheels[w] = {pose.wheels[w].x, pose.wheels[w].y, pose.wheels[w].z};
        p.rolling[w] = pose.wheelAngles[w];
    }
    p.steer = {pose.steer1, pose.steer2, 0.0, 0.0};
    // The movie lists the trailer units one after the other: a drawbar trailer brings its drawbar and its body.
    const bool drawbarTrailer = data != nullptr && data->KfzDat(n).mAnhaengerFlag != 0;
    const size_t second = drawbarTrailer ? 2 : 1;
    p.trailer1 = {pose.units[0], pose.units[1]};
    p.trailer2 = {pose.units[second], pose.units[second + 1]};
    p.wheelsReversed = pose.e;
    ::UpdateVehicleAtTime(data, n, timeSinceStart, p);
}

void UpdateVehiclePositions(C3D_Engine*)
{
    Record("C3D_View::UpdateVehiclePositions");
    if (C3D_View* view = OpenView())
    {
        view->UpdateVehiclePositions();
    }
}

void DeleteVehicleItems(C3D_Engine*, int n)
{
    Record("C3D_View::DeleteVehicleItems", n);
    if (C3D_View* view = OpenView())
    {
        view->DeleteVehicleItems(n);
    }
}

void HideFirstTrailerItems(C3D_Engine*, int n)
{
    Record("C3D_View::HideFirstTrailerItems", n);
    if (C3D_View* view = OpenView())
    {
        view->HideFirstTrailerItems(n);
    }
}

void HideSecondTrailerItems(C3D_Engine*, int n)
{
    Record("C3D_View::HideSecondTrailerItems", n);
    if (C3D_View* view = OpenView())
    {
        view->HideSecondTrailerItems(n);
    }
}

void LoadVehiclePackage(C3D_Engine*, int n)
{
    Record("C3D_View::LoadVehiclePackage", n);
    if (C3D_View* view = OpenView())
    {
        view->LoadVehiclePackage(n);
    }
}

void CreateVehicleItem(C3D_Engine*, int n)
{
    Record("C3D_View::CreateVehicleItem", n);
    if (C3D_View* view = OpenView())
    {
        view->CreateVehicleItem(n);
    }
}

void CreateFirstTrailerItems(C3D_Engine*, int n)
{
    Record("C3D_View::CreateFirstTrailerItems", n);
    if (C3D_View* view = OpenView())
    {
        view->CreateFirstTrailerItems(n);
    }
}

void CreateSecondTrailerItems(C3D_Engine*, int n)
{
    Record("C3D_View::CreateSecondTrailerItems", n);
    if (C3D_View* view = OpenView())
    {
        view->CreateSecondTrailerItems(n);
    }
}

void CreateWheelItem(C3D_Engine*, int n, int w)
{
    Record("C3D_View::CreateWheelItem", n, w);
    if (C3D_View* view = OpenView())
    {
        view->CreateWheelItem(n, w);
    }
}

void CreateFirstTrailerWheelItem(C3D_Engine*, int n, int w)
{
    Record("C3D_View::CreateFirstTrailerWheelItem", n, w);
    if (C3D_View* view = OpenView())
    {
        view->CreateFirstTrailerWheelItem(n, w);
    }
}

void CreateSecondTrailerWheelItem(C3D_Engine*, int n, int w)
{
    Record("C3D_View::CreateSecondTrailerWheelItem", n, w);
    if (C3D_View* view = OpenView())
    {
        view->CreateSecondTrailerWheelItem(n, w);
    }
}

void UpdateVehicleTransform(CView*, int n)
{
    Record("C3D_View::UpdateVehicleTransform", n);
    if (C3D_View* view = OpenView())
    {
        view->UpdateVehicleTransform(n);
    }
}

void UpdateWheelTransform(CView*, int n, int w)
{
    Record("C3D_View::UpdateWheelTransform", n, w);
    if (C3D_View* view = OpenView())
    {
        view->UpdateWheelTransform(n, w);
    }
}

void UpdateFirstTrailerTransform(CView*, int n)
{
    Record("C3D_View::UpdateFirstTrailerTransform", n);
    if (C3D_View* view = OpenView())
    {
        view->UpdateFirstTrailerTransform(n);
    }
}

void UpdateSecondTrailerTransform(CView*, int n)
{
    Record("C3D_View::UpdateSecondTrailerTransform", n);
    if (C3D_View* view = OpenView())
    {
        view->UpdateSecondTrailerTransform(n);
    }
}

void ResetVehicleItemSlots(CView*, int n)
{
    Record("C3D_View::ResetVehicleItemSlots", n);
}

void UpdateTwoWheelerGeometry(C3D_Engine*, int n)
{
    Record("C3D_View::UpdateTwoWheelerGeometry", n);
    if (C3D_View* view = OpenView())
    {
        view->UpdateTwoWheelerGeometry(n);
    }
}

void RecreateVehicleItems(C3D_Engine*, int n)
{
    Record("C3D_View::RecreateVehicleItems", n);
    if (C3D_View* view = OpenView())
    {
        view->RecreateVehicleItems(n);
    }
}

int OpenLampDialog(const char* dialog, CWnd* parent, int n)
{
    Record(dialog, n);
    if (std::string(dialog) == "CBrakeLightDlg")
    {
        CBrakeLightDlg brakeLights(parent, n);
        return static_cast<int>(brakeLights.DoModal());
    }
    CFlashLightDlg turnSignals(parent, n);
    return static_cast<int>(turnSignals.DoModal());
}

void Update3DView()
{
    Record("Update3DView");
    ::Update3DView();
}

int Delete3DItem(CView* view, int id)
{
    if (id > 99999)
    {
        return 0;
    }
    Record("CKolliView::Delete3DItem", -1, id);
    return view != nullptr && view->GetSafeHwnd() != nullptr
               ? static_cast<int>(view->SendMessage(UM_3D_OBJECT_DELETED, 0, id))
               : 0;
}

void Update3DItem(CView* view, int id)
{
    if (id <= 99999)
    {
        Record("CKolliView::Update3DItem", -1, id);
        if (view != nullptr && view->GetSafeHwnd() != nullptr)
        {
            view->SendMessage(UM_3D_OBJECT_CHANGED, 0, id);
        }
    }
}

// The play bar of the open 3D view's frame, or null.
C3D_Frame* OpenFrame()
{
    C3D_View* view = OpenView();
    return view != nullptr ? DYNAMIC_DOWNCAST(C3D_Frame, view->GetParentFrame()) : nullptr;
}

void SetTimeRange(double from, double to)
{
    Record("C3D_Frame::SetTimeRange", -1, static_cast<int>(to - from));
    if (C3D_Frame* frame = OpenFrame())
    {
        frame->SetTimeRange(from, to);
    }
}

void SetPlayTime(int button, double pos, int release)
{
    Record("C3D_Frame::SetPlayTime", -1, static_cast<int>(pos));
    if (C3D_Frame* frame = OpenFrame())
    {
        frame->SetPlayTime(button, pos, release);
    }
}

void DestroyFrameFollowing(const CFrameWnd* movieFrame)
{
    Record("C3D_Frame::DestroyFrameFollowing");
    C3D_Frame::DestroyFrameFollowing(movieFrame);
}

void ShowTime(double pos)
{
    Record("C3D_Frame::ShowTime", -1, static_cast<int>(pos));
    if (C3D_Frame* frame = OpenFrame())
    {
        frame->ShowTime(pos);
    }
}
} // namespace View3D
