#include "app/view3d/scene_anchor.h"

namespace
{
C3D_Engine* gScene = nullptr;
}

void Set3DScene(C3D_Engine* scene)
{
    gScene = scene;
}

C3D_Engine* Get3DScene()
{
    return gScene;
}
