// VeskLogic: the logic processor of the 3D view. The engine calls it on every logic step (inside BeginFrame, on the
// UI thread); it keeps the scene settings that the 3D view sets (camera, sun, sky, shadows, time) and applies them
// to the nodes of the standard scene, and it keeps the records of what the application puts into the scene: model
// items, mesh items, lights, terrain grids and the 3D records of the 2D scene objects.
//
// Ownership: VeskMain creates and deletes it. It owns every record in its maps and queues; the graph nodes that
// records point to belong to the engine graph and are destroyed through `graphRoot`. The eleven scene node
// references hold one reference on their node each while resolved.
//
// Threads: all operations run on the UI thread, which is also where the engine runs the logic, so the maps need no
// lock. `cameraMutex` guards `cameraMatrix` so that the camera may also be set from another thread.
#pragma once

#include "engine/base/array.h"
#include "engine/base/color.h"
#include "engine/base/key_index.h"
#include "engine/base/map.h"
#include "engine/base/matrix.h"
#include "engine/base/mutex.h"
#include "engine/base/string.h"
#include "engine/base/vector.h"
#include "engine/graph/i_camera.h"
#include "engine/graph/i_cube_geometry.h"
#include "engine/graph/i_instance.h"
#include "engine/graph/i_light.h"
#include "engine/graph/i_material.h"
#include "engine/graph/i_node.h"
#include "engine/graph/i_plane_geometry.h"
#include "engine/graph/i_resource_shadow_geometry.h"
#include "engine/graph/i_state_nodes.h"
#include "engine/graph/i_timeline.h"
#include "engine/graph/i_transform.h"
#include "engine/logic/base_processor.h"
#include "engine/logic/graph_node.h"

#include <array>

class CKesData;
class CMvBitmap;
class CMvObject;
class VeskMain;
struct ItemData;
struct LightData;
struct TerrainData;

namespace Vesk::Graph
{
class IRoot;
}

namespace Vesk::Resource
{
class ICollection;
class IPackage;
} // namespace Vesk::Resource

class VeskLogic : public Vesk::Logic::BaseProcessor
{
public:
    struct ModelFile;
    struct ModelRecord;
    struct EntityItem;
    struct LightRecord;
    struct TerrainInstance;
    struct MvObjectItem;

    // Items whose geometry is a VeskMesh.
    static constexpr Vesk::SInt32 kMeshItemKind = 2;
    // Vehicle models whose variant the update reads from their package.
    static constexpr Vesk::SInt32 kVehiclePackageKind = 1;

    // One entry of the vehicle material table: the parameter set that vehicle items put at slot `index`, which the
    // segments of a vehicle model's meshes refer to.
    struct VehicleMaterial
    {
        Vesk::SInt32 index;
        Vesk::String name;
        Vesk::Color ambient;
        Vesk::Color diffuse;
        Vesk::Color specular;
        Vesk::Color emissive;
        float shininess;
        bool castsShadow;
    };
    static constexpr int kVehicleMaterials = 26;
    using VehicleMaterialTable = std::array<VehicleMaterial, kVehicleMaterials>;
    static const VehicleMaterialTable& GetVehicleMaterials();
    // Switches off each shadow geometry whose mesh has a part drawn with a table entry that casts no shadow (glass,
    // lamps): its shadow would darken the ground under a window.
    static void DeactivateShadowsOfClearParts(const Vesk::Array<Vesk::Graph::IResourceShadowGeometry*>& shadows);

    // An axis-aligned box of lamp geometry in the lamp node's coordinates.
    struct LampBox
    {
        Vesk::Math::Vector<float> min;
        Vesk::Math::Vector<float> max;
    };

    using MaterialMap = Vesk::Map<Vesk::String, Vesk::Graph::IMaterial*>;
    using TransformMap = Vesk::Map<Vesk::String, Vesk::Graph::ITransform*>;

    // The view's application object is not kept; the program folder names the model packages.
    VeskLogic(VeskMain* main, Vesk::Logic::IFactory* logicFactory);
    ~VeskLogic() override;

    Vesk::Bool OnInit(const Vesk::Logic::IState* state) override;
    Vesk::Bool OnDeInit(const Vesk::Logic::IState* state) override;
    void OnProcessTick(const Vesk::Logic::IState* state) override;
    void OnFinishTick(const Vesk::Logic::IState*) override {}

    // Scene settings; angles in degrees. Values set before OnInit take effect at the first tick.
    virtual void SetFieldOfView(double degrees);
    virtual void SetSkyVisible(bool visible);
    virtual void SetNightSkyVisible(bool visible);
    virtual void SetShadowsVisible(bool visible);
    // The sun's diffuse share becomes 1 - percent / 200; above 200 it turns negative and is used so.
    virtual void SetAmbientLight(int percent);
    // The camera sitting in a vehicle: the eye offset in metres relative to the vehicle, the vehicle position in
    // engine units.
    virtual void SetVehicleCameraTransform(double eyeX, double eyeY, double eyeZ, double eyeAngleX, double eyeAngleZ,
                                           double eyeAngleY, double vehicleX, double vehicleY, double vehicleZ,
                                           double vehicleAngleZ, double vehicleAngleX, double vehicleAngleY);
    // The free camera at a document position in metres.
    virtual void SetCameraTransform(double x, double y, double z, double angleZ, double angleX, double angleY);
    // The sun's direction, and its intensity where 50 percent is the colours as they are.
    virtual void SetSunPosition(double angleY, double angleZ, double intensityPercent);
    virtual void SetDriverViewVehicle(ItemData* vehicle);
    virtual void SetTime(double time);

    // Appends a model-file record to both model-file maps (no duplicate check: a look-up finds the first).
    virtual void AddModelFile(const Vesk::String& fileName, const Vesk::String& packagePath, int wheelModel);

    // Models: the record of a model file name or package path with its use count raised, loading the package on
    // the first use; a name that is neither registered nor an existing file gives the car model "PKW.mdl". Null
    // when nothing can be loaded (a record whose package failed to load is still returned: callers that need the
    // package check it). ReleaseModel drops one use and queues the model for unloading after the last.
    virtual ModelRecord* AcquireModel(const Vesk::String& fileName);
    virtual void ReleaseModel(ModelRecord* model);
    // The box, in engine axes with x and z swapped, around the cube geometries of the package's
    // "GraphInstanceModel" graph; (-1, -1, -1) to (1, 1, 1) when the graph holds none. False without that graph.
    virtual bool GetModelBounds(Vesk::Resource::IPackage* package, Vesk::Math::Vector<float>& min,
                                Vesk::Math::Vector<float>& max);
    // Extends min and max by the geometries below node (above: the transform above it), skipping driver subtrees.
    virtual bool AccumulateNodeBounds(Vesk::Graph::INode* node, const Vesk::Math::Matrix<float>& above,
                                      Vesk::Resource::IPackage* package, Vesk::Math::Vector<float>& min,
                                      Vesk::Math::Vector<float>& max);

    // The per-tick update of the items: builds the nodes of new items (the builder of the item's kind), then copies
    // every item's data record into its nodes (placement, colours, texture, mirroring, wheels, lamps, walking).
    virtual void UpdateItems();
    // Tints the light grey texels of the model's image "Image0" with the data's tint colour, into the item's own
    // texture stream; nothing when the tint is the one last applied.
    virtual void UpdateItemTextureColor(EntityItem* item);
    // The item's own texture stream (a power-of-two mip-map chain) from its image file; none when it cannot be read.
    virtual void CreateItemTexture(EntityItem* item);
    virtual void UpdateItemColors(EntityItem* item);
    // Appends to boxes the point box of every cluster of vertices of the first mesh geometry met below node (each
    // vertex a cover box of half-size 15; touching covers join). Always true.
    virtual bool CollectLampClusters(Vesk::Graph::INode* node, Vesk::Math::Matrix<float> above,
                                     Vesk::Resource::IPackage* package, Vesk::Array<LampBox>& boxes);
    // The placement of an item's data record: translation, yaw, then pitch and roll in the kind's order, then the
    // half turn of a turned model. out is also returned.
    virtual Vesk::Math::Matrix<float>& GetItemTransform(Vesk::Math::Matrix<float>& out, const ItemData& data,
                                                        Vesk::SInt32 kind);
    // The builders that hang an item's content below its Scale node on its first update.
    virtual void BuildVehicle2019Item(EntityItem* item);
    virtual void BuildVehicleItem(EntityItem* item);
    virtual void BuildDefaultVehicleItem(EntityItem* item);
    virtual bool CreateItemInstance(EntityItem* item);
    virtual bool BuildModelItem(EntityItem* item);
    virtual bool BuildMeshItem(EntityItem* item);
    // A turn-signal light object in place of the lamp node's geometry, at `position` of the item's six.
    virtual Vesk::Graph::INode* CreateLampObject(EntityItem* item, Vesk::SInt32 position, Vesk::Graph::INode* lampNode,
                                                 const Vesk::Color& colour, float size);
    // One brake-light object per cluster of the lamp node's geometry, in place of that geometry.
    virtual void CreateLampObjects(EntityItem* item, Vesk::Graph::INode* lampNode, const Vesk::Color& colour);
    // The driver (wheel) nodes at or below node; a found node's own subtree is not searched further.
    virtual void CollectDriverNodes(Vesk::Graph::INode* node, Vesk::Array<Vesk::Graph::INode*>& nodes);
    virtual void CollectWheelNodes(Vesk::Graph::INode* node, Vesk::Array<Vesk::Graph::INode*>& nodes);
    // A coloured glow over the box (min, max) in parent's coordinates, in the layer; size above 0 scales the body
    // uniformly, else per axis by the box (at least 25). Attached last under parent; its SubState is returned.
    virtual Vesk::Graph::INode* CreateLightObject(Vesk::Graph::INode* parent, Vesk::SInt32 layer,
                                                  const Vesk::Color& colour, float size,
                                                  const Vesk::Math::Vector<float>& min,
                                                  const Vesk::Math::Vector<float>& max);
    // Attaches the item's namespace under "/entity_instance_container" and collects the node lists of its model
    // instance; false when the sub-graph cannot be initialised.
    virtual bool AddItemInstance(EntityItem* item);
    // The lamp step of the vehicle builders: turn signals and brake lights get light objects, other lamps are hidden.
    void ClassifyModelLamps(EntityItem* item);

    // The 3D item interface's operations. Each returns the address of the new record's public part, which is the
    // key of the record from then on; records are only registered here, their nodes are built by the tick.
    // CreateModelItem gives null when the model cannot be loaded (fileName null: an item without model).
    ItemData* CreateModelItem(const char* fileName, Vesk::SInt32 kind, const char* imageFile);
    ItemData* CreateMeshItem(Vesk::SInt32 kind, Vesk::SInt32 vertexCount, Vesk::SInt32 indexCount, bool castsShadow,
                             bool textured, const char* imageFile);
    LightData* CreateLight(const char* key, Vesk::SInt32 type);
    // Deletion takes the record out of its map at once and queues it; the queue is destroyed at the next tick, so
    // the public record stays readable until then. Unknown keys do nothing.
    void DeleteItem(const ItemData* key);
    void DeleteLight(const LightData* key);
    // A terrain grid of columns x rows cells, width x height around (x, y, z), with the picture file key (a 24-bit
    // BMP) laid over it; its nodes are attached at the next tick.
    TerrainData* CreateTerrainInstance(const char* key, double x, double y, double z, Vesk::UInt32 columns,
                                       Vesk::UInt32 rows, double width, double height);
    void DeleteTerrain(const TerrainData* key);
    // The per-tick updates of the static model instances, the lamp lights with the multi-light of sun and lamps,
    // and the terrain grids.
    virtual void UpdateStaticEntities();
    virtual void UpdateLights();
    virtual void UpdateTerrainInstances();
    // The 3D records of the 2D scene objects that the document data announces as deleted, new and changed.
    void DeleteMvObjectItems();
    void CreateMvObjectItems();
    void UpdateMvObjectItems();
    void UpdateMvObjectColors(MvObjectItem* record);
    void BuildMvObjectGeometry(MvObjectItem* record);
    void BuildRoadSurfaceMesh(MvObjectItem* record);
    void UpdateMvObjectOrder();
    // Ear clipping of one contour (indices into points, in the x-z plane) into triangles appended to triangles.
    static void TriangulatePolygon(const Vesk::Array<Vesk::Math::Vector<float>>& points,
                                   const Vesk::Array<Vesk::UInt32>& contour, Vesk::Array<Vesk::UInt32>& triangles);
    // For a mesh item (kind 2): recomputes the mesh's normals and/or its edge adjacency.
    void UpdateItemMesh(const ItemData* key, bool recomputeNormals, bool rebuildAdjacency);
    // Whether the node's identifier, in lower case, ends with "driver" (a driver figure) or "_wheel" (a wheel of
    // the model); *out becomes 0 when given and the answer is yes. False for null.
    virtual bool IsDriverNode(Vesk::Graph::INode* node, int* out);
    virtual bool IsWheelNode(Vesk::Graph::INode* node, int* out);
    // The item kind of a vehicle package variant, read from the start of the package identifier ("_Default_" 22,
    // "_VehicleLicensed_" and "_Vehicle2019_" 7, "_Vehicle2020_" to "_Vehicle2023_" 9, 11, 13, 15); 0 for none.
    static Vesk::SInt32 GetVariantKind(const Vesk::String& packageId);
    // Every named material of the graph gets a twin named with "__mirrored__" appended that shows the other faces
    // (front only and back only swap, every other setting shows none), inserted right after it; a multi-material
    // gets one only when one of its members, met before it, has one. Always true: a twin that cannot be inserted
    // is reported and left out.
    virtual bool CreateMirroredMaterials();
    // Beside every material state below the item's sub-state whose material has a twin, an inactive, invisible
    // state of the same slot that selects the twin.
    virtual void CreateMirroredMaterialStates(EntityItem* item);
    // Shows the source states when the item's scale mirrors (an odd number of negative factors; 0 counts as
    // positive), else their twins; switches nothing when they already show so.
    virtual void UpdateItemMirroring(EntityItem* item);
    // Destroy the queued records with their nodes, video streams and meshes, and unload the queued models.
    virtual void DestroyQueuedItems();
    virtual void DestroyQueuedTerrainInstances();
    virtual void DestroyQueuedLights();
    virtual void UnloadQueuedModels();

    // A document point or direction (x, y, z up) as the engine vector (x, z, -y, w).
    virtual Vesk::Math::Vector<float> ToEngineVector(double x, double y, double z, double w);
    static Vesk::Math::Vector<float> ToEnginePoint(const double (&point)[3]);
    static Vesk::Math::Vector<float> ToEngineDirection(const double (&point)[3]);
    static Vesk::Math::Vector<float> ToEnginePoint(float x, float y, float z);

    // The product of the transforms and scales from node up through first parents to ancestor (excluded); the
    // identity when node is the ancestor. out is also returned.
    virtual Vesk::Math::Matrix<float>& GetRelativeTransform(Vesk::Math::Matrix<float>& out, Vesk::Graph::INode* node,
                                                            const Vesk::Graph::INode* ancestor);

    // The first argument is not used.
    void SetDocumentData(void* unused, CKesData* data);
    // Hands a node reference to the engine processor's node observer; answers whether it is bound.
    template <class T> bool AddGraphNode(Vesk::Logic::GraphNodeT<T>& reference);
    bool AreGraphNodesValid() const;

    // Depth-first collectors below (and including) node: a node before its children, children in index order.
    static void CollectMaterials(Vesk::Graph::INode* node, MaterialMap& materials);
    static void CollectTransforms(Vesk::Graph::INode* node, TransformMap& transforms);
    static void CollectMaterialStates(Vesk::Graph::INode* node, Vesk::Array<Vesk::Graph::IMaterialState*>& states);
    static void CollectParametersStates(Vesk::Graph::INode* node, Vesk::Array<Vesk::Graph::IParametersState*>& states);
    static void CollectShadowGeometries(Vesk::Graph::INode* node,
                                        Vesk::Array<Vesk::Graph::IResourceShadowGeometry*>& geometries);
    static void CollectTextureStates(Vesk::Graph::INode* node, Vesk::Array<Vesk::Graph::ITextureState*>& states);
    static void CollectTimelines(Vesk::Graph::INode* node, Vesk::Array<Vesk::Graph::ITimeline*>& timelines);
    // The first transform in the collectors' order whose id is id; null when there is none.
    static Vesk::Graph::ITransform* FindTransform(Vesk::Graph::INode* node, const Vesk::String& id);
    // Every transform at or below node in the collectors' order.
    static void CollectTransformList(Vesk::Graph::INode* node, Vesk::Array<Vesk::Graph::ITransform*>& transforms);

    // Members in the order of the data model; the values are those after construction.
    Vesk::Color ambientColor{1, 1, 1, 1};
    Vesk::Color diffuseColor{1, 1, 1, 1};
    Vesk::Color specularColor{1, 0.8f, 0.6f, 1};
    Vesk::Math::Matrix<float> cameraMatrix;
    Vesk::Math::Matrix<float> sunMatrix;
    float sunIntensity = 1.0f;
    float diffuseShare = 0.8f;
    float fieldOfView = 50.0f;
    bool skyVisible = true;
    bool nightSkyVisible = false;
    bool shadowsVisible = true;
    Vesk::Logic::GraphNodeT<Vesk::Graph::IMaterial> materialWhite;
    Vesk::Logic::GraphNodeT<Vesk::Graph::ICamera> camera;
    Vesk::Logic::GraphNodeT<Vesk::Graph::ICamera> camera2d;
    Vesk::Logic::GraphNodeT<Vesk::Graph::ILight> sunLight;
    Vesk::Logic::GraphNodeT<Vesk::Graph::ICubeGeometry> sky;
    Vesk::Logic::GraphNodeT<Vesk::Graph::ICubeGeometry> nightSky;
    Vesk::Logic::GraphNodeT<Vesk::Graph::INode> sphere;
    Vesk::Logic::GraphNodeT<Vesk::Graph::ITransform> cameraTransform;
    Vesk::Logic::GraphNodeT<Vesk::Graph::ITransform> cameraTransform2d;
    Vesk::Logic::GraphNodeT<Vesk::Graph::ITransform> sunTransform;
    Vesk::Logic::GraphNodeT<Vesk::Graph::IPlaneGeometry> groundPlane;
    Vesk::System::Mutex cameraMutex;
    Vesk::Map<Vesk::Graph::IMaterial*, Vesk::Graph::IMaterial*> mirroredMaterials;
    Vesk::Map<Vesk::String, ModelFile*> modelsByName;
    Vesk::Map<Vesk::String, ModelFile*> modelsByPackage;
    Vesk::Map<const ItemData*, EntityItem*> items;
    Vesk::Array<EntityItem*> itemsToDestroy;
    Vesk::Map<const TerrainData*, TerrainInstance*> terrainInstances;
    Vesk::Array<TerrainInstance*> terrainInstancesToDestroy;
    Vesk::Map<const LightData*, LightRecord*> lights;
    Vesk::Array<LightRecord*> lightsToDestroy;
    Vesk::KeyIndex<ModelRecord*> loadedModels;
    Vesk::Map<Vesk::String, ModelRecord*> loadedModelsByName;
    Vesk::Array<ModelRecord*> modelsToUnload;
    Vesk::Resource::ICollection* resourceCollection = nullptr;
    Vesk::Graph::IRoot* graphRoot = nullptr;
    ItemData* driverViewVehicle = nullptr;
    Vesk::Graph::ILight* multiLight = nullptr;
    Vesk::Graph::ILightState* lightState = nullptr;
    bool lightsChanged = true;
    double currentTime = 0;
    Vesk::Map<CMvObject*, MvObjectItem*> mvObjectItems;
    CKesData* documentData = nullptr;
    bool mvObjectsChanged = false;

private:
    void RegisterModelFiles();
    void ResolveSceneNodes();
    void ApplyViewSettings();
    void ApplySunColours();
    void DeleteModelFiles();
    // Every record still held, with its nodes: OnDeInit's release and the destructor's.
    void ReleaseAllRecords();
    void DeleteMvObjectItemRecords();
    // Releases a 2D-object record's nodes and texture stream and deletes it.
    void DestroyMvObjectRecord(MvObjectItem* record);
    // The picture's quad of a bitmap record (its texture read anew when the file changed); false without picture.
    bool BuildBitmapQuad(MvObjectItem* record, CMvBitmap& bitmap);
    void LoadBitmapTexture(MvObjectItem* record, const Vesk::String& name);
    ModelFile* FindOrAddModelFile(const Vesk::String& key, const Vesk::String& fileName);
    bool LoadModelPackage(ModelRecord* model);
    void DestroyNodeGraph(Vesk::Graph::INode* node);
    static bool HasIdEnding(Vesk::Graph::INode* node, const char* ending, int* out);
    Vesk::Graph::IMaterial* CreateMirroredMultiMaterial(Vesk::Graph::IMaterial* source);
    Vesk::Graph::IMaterial* CreateMirroredMaterial(Vesk::Graph::IMaterial* source);
    // Attaches and initialises node as the next child after sibling in sibling's first parent.
    bool InsertAfter(Vesk::Graph::INode* node, Vesk::Graph::INode* sibling);
    // Creates a node by class name and appends it as the last child of parent (when given); null when the class
    // is not registered.
    Vesk::Graph::INode* CreateChild(const char* className, Vesk::Graph::INode* parent);
    // The item's steps of UpdateItems.
    void BuildItemNodes(EntityItem* item);
    void ApplyItemTextures(EntityItem* item);
    void PlaceModelWheels(EntityItem* item);
    void SwitchItemLamps(EntityItem* item);
    void UpdateWalking(EntityItem* item);
    // The builders' shared steps.
    Vesk::Graph::IInstance* CreateInstanceNode(EntityItem* item, const char* graphName, Vesk::Graph::INode* parent);
    void BuildVehicleContent(EntityItem* item, bool splitFrontAndBack);
    void FindModelWheels(EntityItem* item, bool splitFrontAndBack);
    Vesk::Graph::ITransform* WrapSpinningPart(Vesk::Graph::INode* wheel);

    // The program folder, whose "Standard3D" folder holds the model packages.
    Vesk::String mProgramFolder;
};

template <class T> bool VeskLogic::AddGraphNode(Vesk::Logic::GraphNodeT<T>& reference)
{
    const Vesk::SharedPointer<Vesk::Logic::IProcessor> processor = GetProcessor();
    if (!processor)
    {
        return reference.IsValid();
    }
    return processor->AddGraphNode(Vesk::SharedPointer<Vesk::Logic::IObservableNode>(reference.GetObservable()));
}
