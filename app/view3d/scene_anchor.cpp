#include "app/view3d/scene_anchor.h"

#include "app/view3d/c3d_engine.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
C3D_Engine* gScene = nullptr;

std::vector<std::pair<const CKesData*, C3D_Engine*>>& Registered()
{
    static std::vector<std::pair<const CKesData*, C3D_Engine*>> scenes;
    return scenes;
}
} // namespace

void Set3DScene(C3D_Engine* scene)
{
    gScene = scene;
}

C3D_Engine* Get3DScene()
{
    if (C3D_Engine* live = Live3DScene())
    {
        return live;
    }
    if (gScene != nullptr)
    {
        return gScene;
    }
    const auto& scenes = Registered();
    return scenes.size() == 1 ? scenes.front().second : nullptr;
}

C3D_Engine* Get3DScene(const CKesData* data)
{
    if (data != nullptr)
    {
        for (const auto& [owner, scene] : Registered())
        {
            if (owner == data)
            {
                return scene;
            }
        }
    }
    return Get3DScene();
}

void Register3DScene(const CKesData* data, C3D_Engine* scene)
{
    auto& scenes = Registered();
    std::erase_if(scenes, [data](const auto& entry) { return entry.first == data; });
    if (data != nullptr && scene != nullptr)
    {
        scenes.emplace_back(data, scene);
    }
}

C3D_Engine* Live3DScene()
{
    for (const auto& [owner, scene] : Registered())
    {
        if (scene->View != nullptr)
        {
            return scene;
        }
    }
    return gScene != nullptr && gScene->View != nullptr ? gScene : nullptr;
}
