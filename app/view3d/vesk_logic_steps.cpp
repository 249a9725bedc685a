// VeskLogic's logic callbacks: binding the standard scene at Init, releasing the model-file table at DeInit, and
// applying the camera, sky and sun settings at every tick.
#include "app/view3d/scene_units.h"
#include "app/view3d/vesk_logic.h"
#include "app/view3d/vesk_logic_records.h"
#include "engine/core/i_graph_root.h"
#include "engine/graph/i_colored.h"
#include "engine/graph/i_traversable.h"
#include "engine/logic/i_state.h"

#include <cmath>

namespace
{

// Looks a scene node up at its path and hands the reference to the engine processor's node observer.
template <class T>
void BindSceneNode(VeskLogic& logic, Vesk::Graph::IRoot* root, Vesk::Logic::GraphNodeT<T>& node, const char* path)
{
    node.GetReference(root, Vesk::String(path));
    logic.AddGraphNode(node);
}

struct ModelFileRow
{
    const char* fileName;
    const char* package;
    int wheelModel;
};

// The models that items ask for by file name, and the packages below the program folder that hold them. Row 17
// is the name as the item tables write it: the UTF-8 form of the two UTF-8 bytes of the umlaut.
const ModelFileRow kModelFiles[] = {
    {"RadPKW.mdl", "\\Standard3D/rad_pkw.veskpkg", 1},
    {"RadPKW_detail.mdl", "\\Standard3D/rad_pkw_detail.veskpkg", 1},
    {"Rad.mdl", "\\Standard3D/tyre.veskpkg", 1},
    {"RadBus.mdl", "\\Standard3D/rad_bus.veskpkg", 1},
    {"RadFahrrad.mdl", "\\Standard3D/rad_fahrrad.veskpkg", 1},
    {"RadLkw.mdl", "\\Standard3D/rad_lkw.veskpkg", 1},
    {"RadMotorrad.mdl", "\\Standard3D/rad_motorrad.veskpkg", 1},
    {"RadStrassenbahn.mdl", "\\Standard3D/rad_strassenbahn.veskpkg", 1},
    {"RadTraktor.mdl", "\\Standard3D/rad_traktor.veskpkg", 1},
    {"LKW.mdl", "\\Standard3D/LKW.veskpkg", 0},
    {"TRAKTOR.mdl", "\\Standard3D/TRAKTOR.veskpkg", 0},
    {"PKW.mdl", "\\Standard3D/PKW.veskpkg", 0},
    {"ZUGM.mdl", "\\Standard3D/ZUGM.veskpkg", 0},
    {"BUS.mdl", "\\Standard3D/BUS.veskpkg", 0},
    {"Vespa_Reifen.mdl", "\\Standard3D/vespa_reifen.veskpkg", 0},
    {"DEICHSEL.mdl", "\\Standard3D/DEICHSEL.veskpkg", 0},
    {"PKW_Anh\xC3\x83\xC2\xA4nger.mdl", "\\Standard3D/pkw_anhaenger.veskpkg", 0},
    {"TRAILER.mdl", "\\Standard3D/trailer.veskpkg", 0},
    {"Male_Walk.mdl", "\\Standard3D/male.veskpkg", 0},
    {"Female_Walk.mdl", "\\Standard3D/female.veskpkg", 0},
    {"Boy_Walk.mdl", "\\Standard3D/boy.veskpkg", 0},
    {"Fahrrad_Male.mdl", "\\Standard3D/Fahrrad_Male.veskpkg", 0},
    {"Vespa_Female.mdl", "\\Standard3D/Vespa_Female.veskpkg", 0},
    {"MOTORRAD.mdl", "\\Standard3D/MOTORRAD.veskpkg", 0},
    {"Boeschung.mdl", "\\Standard3D/boeschung.veskpkg", 0},
    {"Cube.mdl", "\\Standard3D/cube.veskpkg", 0},
    {"Kugel.mdl", "\\Standard3D/kugel.veskpkg", 0},
    {"Zylinder.mdl", "\\Standard3D/zylinder.veskpkg", 0},
    {"Pyramide.mdl", "\\Standard3D/pyramide.veskpkg", 0},
    {"House.mdl", "\\Standard3D/house.veskpkg", 0},
    {"dog_walk.mdl", "\\Standard3D/dog.veskpkg", 0},
    {"cat_walk.mdl", "\\Standard3D/cat.veskpkg", 0},
    {"horse_walk.mdl", "\\Standard3D/horse.veskpkg", 0},
    {"deer_walk.mdl", "\\Standard3D/deer.veskpkg", 0},
};

template <class Key, class Record> void MoveAll(Vesk::Map<Key, Record*>& from, Vesk::Array<Record*>& to)
{
    for (Record* record : from.GetValues())
    {
        to.Add(record);
    }
    from.Clear();
}

void SetCubeShown(Vesk::Graph::ICubeGeometry* geometry, bool shown)
{
    if (auto* traversable = dynamic_cast<Vesk::Graph::ITraversable*>(geometry->GetNodeInterface()))
    {
        traversable->SetActiveAndVisible(shown);
    }
}

// The widest angle whose tangent the camera can take: the camera dialog accepts up to 180 degrees, but at 90 the
// tangent has no finite value and beyond it turns negative (a mirrored or empty picture).
constexpr float kWidestSceneFieldOfView = 89.0f;

// The camera's horizontal field of view: the tangent of the whole angle times the near-plane distance.
void ApplyFieldOfView(Vesk::Graph::ICamera* camera, float degrees)
{
    const float angle = degrees < kWidestSceneFieldOfView ? degrees : kWidestSceneFieldOfView;
    camera->SetFieldOfViewX(static_cast<float>(std::tan(angle * kRadiansPerDegree)) * camera->GetNearPlane());
}

Vesk::Color Scaled(const Vesk::Color& color, float factor)
{
    return {color.red * factor, color.green * factor, color.blue * factor, color.alpha * factor};
}
} // namespace

Vesk::Bool VeskLogic::OnInit(const Vesk::Logic::IState* state)
{
    resourceCollection = state->GetResourceCollection();
    graphRoot = state->GetGraphRoot();
    if (!CreateMirroredMaterials())
    {
        return false;
    }
    RegisterModelFiles();
    ResolveSceneNodes();
    return AreGraphNodesValid();
}

void VeskLogic::RegisterModelFiles()
{
    for (const ModelFileRow& row : kModelFiles)
    {
        AddModelFile(Vesk::String(row.fileName), mProgramFolder + "\\" + row.package, row.wheelModel);
    }
}

// Every reference is tried, so that each missing node is reported.
void VeskLogic::ResolveSceneNodes()
{
    BindSceneNode(*this, graphRoot, materialWhite, "/materials/mat_white");
    BindSceneNode(*this, graphRoot, camera, "/camera");
    BindSceneNode(*this, graphRoot, camera2d, "/camera_2d");
    BindSceneNode(*this, graphRoot, sunLight, "/sun");
    BindSceneNode(*this, graphRoot, sky, "/sky");
    BindSceneNode(*this, graphRoot, nightSky, "/sky_night");
    BindSceneNode(*this, graphRoot, cameraTransform, "/camera_transform");
    BindSceneNode(*this, graphRoot, cameraTransform2d, "/camera_transform_2d");
    BindSceneNode(*this, graphRoot, sunTransform, "/sun_transform");
    BindSceneNode(*this, graphRoot, sphere, "/sphere");
    BindSceneNode(*this, graphRoot, groundPlane, "/plane_ground");
}

Vesk::Bool VeskLogic::OnDeInit(const Vesk::Logic::IState*)
{
    ReleaseAllRecords();
    return true;
}

// Items, lights and terrain grids that the application did not delete are released too, so that neither a record
// nor a node of theirs outlives the engine.
void VeskLogic::ReleaseAllRecords()
{
    for (ModelRecord* model : loadedModels.GetKeys())
    {
        modelsToUnload.Add(model);
    }
    loadedModels.Clear();
    loadedModelsByName.Clear();
    DeleteMvObjectItemRecords();
    MoveAll(items, itemsToDestroy);
    MoveAll(terrainInstances, terrainInstancesToDestroy);
    MoveAll(lights, lightsToDestroy);
    DestroyQueuedItems();
    DestroyQueuedTerrainInstances();
    DestroyQueuedLights();
    UnloadQueuedModels();
    DeleteModelFiles();
    // The multi-light and its state, also when no container took them.
    DestroyNodeGraph(lightState != nullptr ? lightState->GetNodeInterface() : nullptr);
    DestroyNodeGraph(multiLight != nullptr ? multiLight->GetNodeInterface() : nullptr);
    lightState = nullptr;
    multiLight = nullptr;
    lightsChanged = true;
}

void VeskLogic::DeleteMvObjectItemRecords()
{
    for (MvObjectItem* record : mvObjectItems.GetValues())
    {
        DestroyMvObjectRecord(record);
    }
    mvObjectItems.Clear();
}

// The engine ticks only a processor whose Init succeeded, so every scene node is bound here.
void VeskLogic::OnProcessTick(const Vesk::Logic::IState*)
{
    cameraMutex.Lock();
    ApplyViewSettings();
    ApplySunColours();
    DestroyQueuedItems();
    DestroyQueuedTerrainInstances();
    DestroyQueuedLights();
    UnloadQueuedModels();
    UpdateStaticEntities();
    UpdateLights();
    UpdateTerrainInstances();
    UpdateItems();
    DeleteMvObjectItems();
    CreateMvObjectItems();
    UpdateMvObjectItems();
    cameraMutex.Unlock();
}

void VeskLogic::ApplyViewSettings()
{
    cameraTransform.GetNode()->SetTransform(cameraMatrix);
    cameraTransform2d.GetNode()->SetTransform(cameraMatrix);
    sunTransform.GetNode()->SetTransform(sunMatrix);
    SetCubeShown(sky.GetNode(), skyVisible);
    SetCubeShown(nightSky.GetNode(), nightSkyVisible);
    ApplyFieldOfView(camera.GetNode(), fieldOfView);
    ApplyFieldOfView(camera2d.GetNode(), fieldOfView);
}

void VeskLogic::ApplySunColours()
{
    auto* colored = dynamic_cast<Vesk::Graph::IColored*>(sunLight.GetNode()->GetNodeInterface());
    if (colored == nullptr)
    {
        return;
    }
    colored->SetColor(static_cast<Vesk::UInt32>(Vesk::IEnums::LightingComponent::AMBIENT),
                      Scaled(ambientColor, sunIntensity * (1.0f - diffuseShare)));
    colored->SetColor(static_cast<Vesk::UInt32>(Vesk::IEnums::LightingComponent::DIFFUSE),
                      Scaled(diffuseColor, sunIntensity * diffuseShare));
    colored->SetColor(static_cast<Vesk::UInt32>(Vesk::IEnums::LightingComponent::SPECULAR),
                      Scaled(specularColor, sunIntensity));
}
