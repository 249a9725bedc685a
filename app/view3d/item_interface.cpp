#include "app/view3d/item_interface.h"

#include "app/view3d/c3d_engine.h"
#include "app/view3d/scene_anchor.h"
#include "app/view3d/vesk_logic.h"

namespace
{
// The logic of the open 3D view, or null while no host or no logic runs.
VeskLogic* RunningLogic()
{
    C3D_Engine* scene = Get3DScene();
    if (scene == nullptr || scene->Host == nullptr)
    {
        return nullptr;
    }
    return static_cast<VeskLogic*>(scene->Main.GetLogic());
}
} // namespace

ItemData* Create3DItem(const char* modelFile, int kind, const char* imageFile)
{
    VeskLogic* logic = RunningLogic();
    return logic != nullptr ? logic->CreateModelItem(modelFile, kind, imageFile) : nullptr;
}

ItemData* Create3DMeshItem(int kind, int vertexCount, int indexCount, bool castsShadow, bool textured,
                           const char* imageFile)
{
    VeskLogic* logic = RunningLogic();
    return logic != nullptr ? logic->CreateMeshItem(kind, vertexCount, indexCount, castsShadow, textured, imageFile)
                            : nullptr;
}

void Update3DItemMesh(ItemData* item, bool recomputeNormals, bool rebuildAdjacency)
{
    VeskLogic* logic = RunningLogic();
    if (logic != nullptr && item != nullptr)
    {
        logic->UpdateItemMesh(item, recomputeNormals, rebuildAdjacency);
    }
}

void Delete3DItem(ItemData* item)
{
    VeskLogic* logic = RunningLogic();
    if (logic != nullptr && item != nullptr)
    {
        logic->DeleteItem(item);
    }
}

LightData* Create3DLight(const char* key, int type)
{
    VeskLogic* logic = RunningLogic();
    return logic != nullptr ? logic->CreateLight(key, type) : nullptr;
}

void Delete3DLight(LightData* light)
{
    VeskLogic* logic = RunningLogic();
    if (logic != nullptr && light != nullptr)
    {
        logic->DeleteLight(light);
    }
}

TerrainData* Create3DTerrainInstance(const char* key, double x, double y, double z, Vesk::UInt32 columns,
                                     Vesk::UInt32 rows, double width, double height)
{
    VeskLogic* logic = RunningLogic();
    return logic != nullptr ? logic->CreateTerrainInstance(key, x, y, z, columns, rows, width, height) : nullptr;
}
