// The 3D view's messages from the 2D side: live 3D objects of single 2D objects are placed again, changed, deleted,
// added or rebuilt by their 3D object ID; the host logic takes new document data; the compass and the sun follow the
// 2D scene's north cross and sun direction; the view closes with the collision frame it follows.
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_frame.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/scene_anchor.h"
#include "app/view3d/vesk_logic.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_object.h"

#include <cstdint>

namespace
{
// IDs are read as unsigned 32-bit values: -1 is never a single object.
bool IsSingleObject(LPARAM id)
{
    return static_cast<std::uint32_t>(id) <= 99999U;
}

enum UpdateAction
{
    Reposition = 0,
    Change = 1,
    Deletion = 2,
    Rebuild = 4,
};
} // namespace

LRESULT C3D_View::OnKolliFrameClosed(WPARAM, LPARAM lParam)
{
    if (mData != nullptr && GetParentFrame() != nullptr && lParam == mData->m3DQuelle)
    {
        GetParentFrame()->PostMessage(WM_CLOSE);
    }
    return 0;
}

LRESULT C3D_View::OnSunNorthChanged(WPARAM, LPARAM)
{
    C3D_Engine* scene = Get3DScene();
    if (scene == nullptr || mData == nullptr)
    {
        return 0;
    }
    constexpr double kDegPerRad = 57.29577951308232;
    const double north = mData->mNordKreuzRotation * kDegPerRad;
    if (C3D_Object* compass = scene->FindCompass())
    {
        compass->Yaw = north;
        compass->ApplyToItem();
    }
    scene->NorthRotation = north;
    scene->SunAzimuth = -90 - static_cast<int>(mData->mSonnenRotation * -kDegPerRad);
    if (VeskLogic* logic = Logic())
    {
        logic->SetSunPosition(scene->SunAzimuth, scene->SunElevation, scene->SunIntensity);
    }
    UpdateWindow();
    return 0;
}

LRESULT C3D_View::On3DObjectRefresh(WPARAM, LPARAM lParam)
{
    if (C3D_Engine* scene = Get3DScene())
    {
        if (IsSingleObject(lParam))
        {
            scene->UpdateObject(static_cast<int>(lParam), Reposition);
        }
        else if (lParam == -1)
        {
            scene->UpdateAllObjects();
        }
    }
    return 0;
}

LRESULT C3D_View::On2DObjectChanged(WPARAM, LPARAM lParam)
{
    C3D_Engine* scene = Get3DScene();
    if (scene != nullptr && IsSingleObject(lParam))
    {
        scene->UpdateObject(static_cast<int>(lParam), Change);
    }
    return 0;
}

LRESULT C3D_View::On2DObjectDeleted(WPARAM, LPARAM lParam)
{
    C3D_Engine* scene = Get3DScene();
    if (scene != nullptr && IsSingleObject(lParam))
    {
        scene->UpdateObject(static_cast<int>(lParam), Deletion);
        Update3DView();
    }
    return 0;
}

LRESULT C3D_View::On3DObjectAdded(WPARAM, LPARAM lParam)
{
    return AddObjectOf2D(static_cast<int>(lParam));
}

LRESULT C3D_View::On3DObjectRebuild(WPARAM wParam, LPARAM lParam)
{
    C3D_Engine* scene = Get3DScene();
    if (scene == nullptr)
    {
        return 0;
    }
    if (IsSingleObject(lParam))
    {
        scene->UpdateObject(static_cast<int>(lParam), Rebuild);
        Update3DView();
    }
    else if (lParam == -1)
    {
        return AddObjectOf2D(static_cast<int>(wParam));
    }
    return 0;
}

LRESULT C3D_View::OnSetLogicData(WPARAM wParam, LPARAM lParam)
{
    if (C3D_Engine* scene = Get3DScene())
    {
        scene->PassToLogic(static_cast<std::uintptr_t>(wParam), reinterpret_cast<CKesData*>(lParam));
    }
    return 0;
}

LRESULT C3D_View::AddObjectOf2D(int id)
{
    C3D_Engine* scene = Get3DScene();
    CMvView* driving = FindSourceView();
    const CMvList* list = driving != nullptr ? driving->GetMvList() : nullptr;
    if (scene == nullptr || list == nullptr || list->GetCount() == 0)
    {
        return -1;
    }
    for (int i = 0; i < list->GetCount(); ++i)
    {
        CMvObject* object = list->GetAt(i);
        if (object != nullptr && object->GetID_3D() == id)
        {
            if (scene->Create3DObject(object) != 0)
            {
                Update3DView();
            }
            return 0;
        }
    }
    return -1;
}
