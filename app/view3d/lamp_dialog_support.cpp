#include "app/view3d/lamp_dialog_support.h"

#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/scene_anchor.h"
#include "app/view3d/source_views.h"
#include "platform/basilo/edit_double.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_view.h"

namespace LampDialogs
{
CKfzDaten* VehicleData(CWnd* parent, int n)
{
    if (parent == nullptr || n < 0 || n >= C3D_Engine::kVehicles)
    {
        return nullptr;
    }
    CMvView* movie = SourceViews().GetActiveMovieView();
    if (movie == nullptr)
    {
        movie = dynamic_cast<CMvView*>(parent);
    }
    CKesData* data = movie != nullptr ? movie->GetKesData() : nullptr;
    return data != nullptr ? &data->KfzDat(n) : nullptr;
}

void BuildGroup(CBoundControlHost* dialog, const GroupIds& ids, LampGeometry& values, double heightLimit)
{
    new CEditDouble(dialog, ids.width, &values.Width, 0, 100, 1, 0.0, nullptr, nullptr, UnitLengthCM);
    new CEditDouble(dialog, ids.height, &values.Height, 0, 100, 1, 0.0, nullptr, nullptr, UnitLengthCM);
    new CEditDouble(dialog, ids.shiftX, &values.ShiftX, -1000, 1000, 1, 0.0, nullptr, nullptr, UnitLengthCM);
    new CEditDouble(dialog, ids.shiftY, &values.ShiftY, -1000, 1000, 1, 0.0, nullptr, nullptr, UnitLengthCM);
    new CEditDouble(dialog, ids.shiftZ, &values.ShiftZ, -heightLimit, heightLimit, 1, 0.0, nullptr, nullptr,
                    UnitLengthCM);
    new CEditDouble(dialog, ids.orientation, &values.Orientation, -360, 360, 0, 0.0, nullptr, nullptr);
}

void WriteGroup(LampGeometry& target, const LampGeometry& values)
{
    const double depth = target.Depth;
    target = values;
    target.Depth = depth;
}

void RebuildVehicle(int n)
{
    C3D_Engine* scene = Get3DScene();
    C3D_View* view = scene != nullptr ? scene->View : nullptr;
    if (view == nullptr)
    {
        return;
    }
    view->CreateVehicleItem(n);
    view->UpdateVehicleTransform(n);
    Update3DView();
}
} // namespace LampDialogs
