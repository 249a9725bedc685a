// C3D_Engine's wind rose: the 3D object that shows north in the scene, and the 2D north cross it stands for.
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/source_views.h"
#include "app/view3d/wind_rose_2d.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/kompass_2d.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_view.h"

#include <numbers>

C3D_Object* C3D_Engine::FindCompass() const
{
    for (const std::unique_ptr<C3D_Object>& object : Objects)
    {
        if (object != nullptr && object->Kind == kCompassKind)
        {
            return object.get();
        }
    }
    return nullptr;
}

namespace
{
// The first rose of the view's list whose north marker is set, whatever its sun marker.
C2D_Kompass* FindNorthMarked(const CMvView& view)
{
    const CMvList* list = view.GetMvList();
    for (int i = 0; list != nullptr && i < list->GetCount(); ++i)
    {
        auto* rose = dynamic_cast<C2D_Kompass*>(list->GetAt(i));
        if (rose != nullptr && rose->IsNorth())
        {
            return rose;
        }
    }
    return nullptr;
}
} // namespace

C3D_Object* C3D_Engine::CreateCompass(CDPoint position, double angleDegrees)
{
    if (View == nullptr)
    {
        return nullptr;
    }
    if (C3D_Object* existing = FindCompass())
    {
        return existing;
    }
    auto compass = std::make_unique<C3D_Object>(NewObjectID(), this, kCompassKind);
    compass->Name = WindRoseName(true);
    compass->ModelPath = GetRootDirectory() + "\\Standard3D/WindroseSonnenstand.veskpkg";
    compass->Pos[0] = position.x;
    compass->Pos[1] = position.y;
    compass->Yaw = angleDegrees;
    compass->LoadModel(compass->ModelPath, CString(), 1);
    compass->SetParent(nullptr);
    compass->ApplyToItem();

    const CKesData* data = View->GetKesData();
    CMvView* view2D = data != nullptr && data->m3DQuelle == kThreeDSourceKolli ? SourceViews().GetActiveKolliView()
                                                                               : SourceViews().GetActiveMovieView();
    C2D_Kompass* rose = view2D != nullptr ? FindNorthMarked(*view2D) : nullptr;
    if (view2D != nullptr && rose == nullptr)
    {
        rose = MakeWindRose2D(view2D->GetKesData(), kNorthCrossPicture, C2D_Kompass::KindNorth);
        if (rose != nullptr)
        {
            const double radians = angleDegrees * (std::numbers::pi / 180.0);
            rose->SetName(WindRoseName(true));
            rose->SetParent(view2D->GetBackgroundObj());
            const CDPoint origin = position + CDPoint(1.0, 1.0).Rotated(radians);
            rose->SetOrigin(MvPoint{origin.x, origin.y});
            const MvRect size = rose->GetMaxRect();
            rose->SetScale(200.0 / size.Width(), 200.0 / size.Height());
            // Made turned by the angle itself (not its negative), as every later update of the north cross turns
            // it, so that the cross reads back the angle it was given.
            if (AddWindRose2D(*view2D, rose, true))
            {
                rose->SetRotationKeepingLocalCentrePoint(radians);
                rose->SetNorth(true);
                rose->SetSun(false);
            }
            else
            {
                rose = nullptr;
            }
        }
    }
    Compass = rose;
    if (view2D != nullptr && view2D->GetSafeHwnd() != nullptr)
    {
        view2D->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    }
    if (rose != nullptr)
    {
        rose->Set3DObjID(compass->ID);
        rose->Set3DType(kCompassRoseType);
        rose->SetShowIn3D(true);
    }
    compass->Obj2D = rose;
    Objects.push_back(std::move(compass));
    return Objects.back().get();
}
