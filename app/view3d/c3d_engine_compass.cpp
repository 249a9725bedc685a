// C3D_Engine's wind rose: the 3D object that shows north in the scene.
#include "app/view3d/c3d_engine.h"

C3D_Object* C3D_Engine::FindCompass() const
{
    for (const std::unique_ptr<C3D_Object>& object : Objects)
        if (object != nullptr && object->Kind == kCompassKind)
            return object.get();
    return nullptr;
}
