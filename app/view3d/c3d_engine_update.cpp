// The scene object's answer to a changed 2D object: the live object of that ID is placed again, refreshed, rebuilt
// or deleted.
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_object.h"
#include "platform/kesmv/mv_object.h"

#include <cstddef>

namespace
{
enum Action
{
    kMoved = 0,
    kChanged = 1,
    kDeleted = 2,
    kNothing = 3,
    kRebuild = 4,
};
} // namespace

int C3D_Engine::UpdateObject(int id, int action)
{
    switch (action)
    {
    case kMoved:
    {
        C3D_Object* object = FindObjectByID(id);
        return object != nullptr ? object->UpdatePosVia2DObj() : 1;
    }
    case kChanged:
    {
        C3D_Object* object = FindObjectByID(id);
        if (object == nullptr)
        {
            return 1;
        }
        // A shown object that has its item only takes the 2D object's values again; any other is built anew.
        if (object->Obj2D != nullptr && object->Obj2D->GetShowIn3D() && object->Item != nullptr)
        {
            object->AttachToVehicleLine(0);
            return object->Refresh();
        }
        return RebuildObject(id);
    }
    case kDeleted:
        return DeleteObject(id) == 1 ? CompactObjects() : 1;
    case kNothing:
        return 1;
    case kRebuild:
        return RebuildObject(id);
    default:
        return 0;
    }
}

int C3D_Engine::UpdateAllObjects()
{
    // Placing an object may add objects to the list: walk it by index.
    for (size_t i = 0; i < Objects.size(); ++i)
    {
        if (Objects[i] != nullptr)
        {
            Objects[i]->UpdatePosVia2DObj();
        }
    }
    return 1;
}

bool C3D_Engine::RetryVehiclePlacement()
{
    // A body whose fit fails once more asks again; the flag is cleared all the same, so the caller's one further
    // update ends there.
    for (size_t i = 0; i < Objects.size(); ++i)
    {
        if (Objects[i] != nullptr && Objects[i]->Kind == C3D_Object::kVehicleBodyKind)
        {
            Objects[i]->PlaceVehicleBody(1);
        }
    }
    RetryPlacement = 0;
    return true;
}
