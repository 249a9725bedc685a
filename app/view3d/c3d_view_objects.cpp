// The 3D view and the 2D scene objects of its driving view: the objects shown flat from the start to the shut-down
// of the engine, and the messages by which the 2D views report objects that were moved, changed, added, deleted or
// are to be built again; the compass and the sun follow the 2D scene's north cross and sun direction, and the view
// closes with the collision frame it follows.
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_frame.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/scene_anchor.h"
#include "app/view3d/vesk_logic.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_list.h"

#include <cstdint>

namespace
{
// 3D IDs above this one are not acted on; -1 does not pass the test either.
constexpr std::uint32_t kHighestObjectID = 99999;

bool IsObjectID(LPARAM id)
{
    return static_cast<std::uint32_t>(id) <= kHighestObjectID;
}
} // namespace

void C3D_View::ShowSourceObjects()
{
    mShownList = mSourceView != nullptr ? mSourceView->GetMvList() : nullptr;
    if (mShownList != nullptr)
    {
        mShownList->SetShownIn3D(true);
        for (int i = 0; i < mShownList->GetCount(); ++i)
        {
            mShownList->GetAt(i)->UpdateStatus3D(true);
        }
    }
    if (VeskLogic* logic = Logic())
    {
        logic->CreateMvObjectItems();
        logic->UpdateMvObjectItems();
    }
}

void C3D_View::DetachSourceObjects()
{
    if (mShownList != nullptr)
    {
        mShownList->SetShownIn3D(false);
        for (int i = 0; i < mShownList->GetCount(); ++i)
        {
            mShownList->GetAt(i)->Detach();
        }
        mShownList = nullptr;
    }
    C3D_Engine* scene = Scene();
    if (scene != nullptr && scene->Host != nullptr)
    {
        if (VeskLogic* logic = Logic())
        {
            logic->DeleteMvObjectItems();
        }
    }
}

LRESULT C3D_View::OnKolliFrameClosed(WPARAM, LPARAM lParam)
{
    if (mData != nullptr && GetParentFrame() != nullptr && lParam == mData->m3DQuelle)
    {
        // The frame's own close: the 2D objects of the closing view leave the 3D scene first.
        GetParentFrame()->PostMessage(WM_COMMAND, IDCLOSE, 0);
    }
    return 0;
}

LRESULT C3D_View::OnSunNorthChanged(WPARAM, LPARAM)
{
    C3D_Engine* scene = Scene();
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
    if (C3D_Engine* scene = Scene())
    {
        if (IsObjectID(lParam))
        {
            scene->UpdateObject(static_cast<int>(lParam), 0);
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
    C3D_Engine* scene = Scene();
    if (scene != nullptr && IsObjectID(lParam))
    {
        scene->UpdateObject(static_cast<int>(lParam), 1);
    }
    return 0;
}

LRESULT C3D_View::On3DObjectAdded(WPARAM, LPARAM lParam)
{
    return AddObjectOf(lParam);
}

LRESULT C3D_View::On2DObjectDeleted(WPARAM, LPARAM lParam)
{
    C3D_Engine* scene = Scene();
    if (scene != nullptr && IsObjectID(lParam))
    {
        scene->UpdateObject(static_cast<int>(lParam), 2);
        Update3DView();
    }
    return 0;
}

LRESULT C3D_View::On3DObjectRebuild(WPARAM wParam, LPARAM lParam)
{
    C3D_Engine* scene = Scene();
    if (scene == nullptr)
    {
        return 0;
    }
    if (IsObjectID(lParam))
    {
        scene->UpdateObject(static_cast<int>(lParam), 4);
        Update3DView();
    }
    else if (lParam == -1)
    {
        return AddObjectOf(static_cast<LPARAM>(wParam));
    }
    return 0;
}

LRESULT C3D_View::OnSetLogicData(WPARAM wParam, LPARAM lParam)
{
    if (C3D_Engine* scene = Scene())
    {
        scene->PassToLogic(static_cast<std::uintptr_t>(wParam), reinterpret_cast<CKesData*>(lParam));
    }
    return 0;
}

LRESULT C3D_View::AddObjectOf(LPARAM objectId)
{
    // The driving view may have closed, and freed itself with its window, since it was resolved.
    if (mSourceView == nullptr || (mSourceWindow != nullptr && CWnd::FromHandlePermanent(mSourceWindow) != mSourceView))
    {
        ResolveSourceView();
    }
    CMvList* list = mSourceView != nullptr ? mSourceView->GetMvList() : nullptr;
    CMvObject* object =
        list != nullptr && list->GetCount() > 0 ? list->FindByObjId(static_cast<int>(objectId)) : nullptr;
    C3D_Engine* scene = Scene();
    if (object == nullptr || scene == nullptr)
    {
        return -1;
    }
    if (scene->Create3DObject(object) == 1)
    {
        Update3DView();
    }
    return 0;
}
