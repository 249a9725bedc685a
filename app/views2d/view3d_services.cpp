#include "app/views2d/view3d_services.h"

#include "app/view3d/c3d_engine.h"
#include "app/view3d/scene_anchor.h"
#include "platform/mfc/afx.h"
#include "platform/plog/log.h"

#include <string>

namespace View3D
{
namespace
{
IObserver* gObserver = nullptr;
bool gActive = false;

void Record(const char* what, int n = -1, int number = -1)
{
    PLOG_VERBOSE_("View3D") << what << " (vehicle " << n << ", " << number << "): no 3D view yet.";
    if (gObserver)
    {
        gObserver->Called(Call{what, n, number});
    }
}

bool IsOfClass(const CObject* object, const char* className)
{
    for (const CRuntimeClass* cls = object ? object->GetRuntimeClass() : nullptr; cls; cls = cls->m_pBaseClass)
    {
        if (std::string(cls->m_lpszClassName) == className)
        {
            return true;
        }
    }
    return false;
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
    auto* main = DYNAMIC_DOWNCAST(CMDIFrameWnd, AfxGetMainWnd());
    CMDIChildWnd* child = main ? main->MDIGetActive() : nullptr;
    CDocument* doc = child ? child->GetActiveDocument() : nullptr;
    if (!doc)
    {
        return nullptr;
    }
    POSITION pos = doc->GetFirstViewPosition();
    while (pos)
    {
        CView* view = doc->GetNextView(pos);
        if (IsOfClass(view, "C3D_View"))
        {
            return view;
        }
    }
    return nullptr;
}

void UpdateTimeAndLamps(C3D_Engine*, int msSinceStart)
{
    Record("C3D_View::UpdateTimeAndLamps", -1, msSinceStart);
}

void UpdateVehicleAtTime(CKesData*, int n, double timeSinceStart, const MovieFzg3D& pose)
{
    Record("C3D_View::UpdateVehicleAtTime", n);
    if (gObserver)
    {
        gObserver->VehiclePose(n, timeSinceStart, pose);
    }
}

void UpdateVehiclePositions(C3D_Engine*)
{
    Record("C3D_View::UpdateVehiclePositions");
}

void DeleteVehicleItems(C3D_Engine*, int n)
{
    Record("C3D_View::DeleteVehicleItems", n);
}

void HideFirstTrailerItems(C3D_Engine*, int n)
{
    Record("C3D_View::HideFirstTrailerItems", n);
}

void HideSecondTrailerItems(C3D_Engine*, int n)
{
    Record("C3D_View::HideSecondTrailerItems", n);
}

void LoadVehiclePackage(C3D_Engine*, int n)
{
    Record("C3D_View::LoadVehiclePackage", n);
}

void CreateVehicleItem(C3D_Engine*, int n)
{
    Record("C3D_View::CreateVehicleItem", n);
}

void CreateFirstTrailerItems(C3D_Engine*, int n)
{
    Record("C3D_View::CreateFirstTrailerItems", n);
}

void CreateSecondTrailerItems(C3D_Engine*, int n)
{
    Record("C3D_View::CreateSecondTrailerItems", n);
}

void CreateWheelItem(C3D_Engine*, int n, int w)
{
    Record("C3D_View::CreateWheelItem", n, w);
}

void CreateFirstTrailerWheelItem(C3D_Engine*, int n, int w)
{
    Record("C3D_View::CreateFirstTrailerWheelItem", n, w);
}

void CreateSecondTrailerWheelItem(C3D_Engine*, int n, int w)
{
    Record("C3D_View::CreateSecondTrailerWheelItem", n, w);
}

void UpdateVehicleTransform(CView*, int n)
{
    Record("C3D_View::UpdateVehicleTransform", n);
}

void UpdateWheelTransform(CView*, int n, int w)
{
    Record("C3D_View::UpdateWheelTransform", n, w);
}

void UpdateFirstTrailerTransform(CView*, int n)
{
    Record("C3D_View::UpdateFirstTrailerTransform", n);
}

void UpdateSecondTrailerTransform(CView*, int n)
{
    Record("C3D_View::UpdateSecondTrailerTransform", n);
}

void ResetVehicleItemSlots(CView*, int n)
{
    Record("C3D_View::ResetVehicleItemSlots", n);
}

void UpdateTwoWheelerGeometry(C3D_Engine*, int n)
{
    Record("C3D_View::UpdateTwoWheelerGeometry", n);
}

void RecreateVehicleItems(C3D_Engine*, int n)
{
    Record("C3D_View::RecreateVehicleItems", n);
}

int OpenLampDialog(const char* dialog, int n)
{
    Record(dialog, n);
    return IDCANCEL;
}

void Update3DView()
{
    Record("Update3DView");
}

int Delete3DItem(CView*, int id)
{
    if (id > 99999)
    {
        return 0;
    }
    Record("CKolliView::Delete3DItem", -1, id);
    return 0;
}

void Update3DItem(CView*, int id)
{
    if (id <= 99999)
    {
        Record("CKolliView::Update3DItem", -1, id);
    }
}

void SetTimeRange(double from, double to)
{
    Record("C3D_Frame::SetTimeRange", -1, static_cast<int>(to - from));
}

void ShowTime(double pos)
{
    Record("C3D_Frame::ShowTime", -1, static_cast<int>(pos));
}
} // namespace View3D
