// VeskLogic's records for the application: creating model items, mesh items and lights through the 3D item
// interface, deleting them by queue, and destroying the queued records with their nodes at the next tick.
#include "app/view3d/vesk_logic.h"
#include "app/view3d/vesk_logic_records.h"
#include "app/view3d/vesk_mesh.h"
#include "engine/core/i_graph_root.h"
#include "engine/imaging/i_video_stream.h"
#include "engine/resource/i_package.h"

#include <algorithm>

namespace
{
using Vector = Vesk::Math::Vector<float>;

// Model kinds whose item bounds are the model's box scaled per axis: each item axis (x, y, z) takes the model
// axis `source` (0 x, 1 y, 2 z) times `factor`; a negative factor turns the box over, so minimum and maximum swap.
struct AxisRule
{
    int source;
    double factor;
};
struct BoundsRule
{
    Vesk::SInt32 kind;
    AxisRule axes[3];
};
constexpr BoundsRule kBoundsRules[] = {
    {4, {{1, -1.5}, {0, 0.5}, {2, 1.0}}},      {5, {{2, 150.0}, {0, 60.0}, {1, 100.0}}},
    {6, {{2, 0.5}, {0, 1.2}, {1, 9.0}}},       {17, {{2, 8.5}, {0, 5.0}, {1, 2.7}}},
    {18, {{2, 115.0}, {0, 100.0}, {1, 50.0}}}, {19, {{2, 1.2}, {0, 1.1}, {1, 1.15}}},
    {20, {{2, 9.0}, {0, 2.0}, {1, 23.0}}},
};
constexpr BoundsRule kPlainBounds = {0, {{2, 1.0}, {0, 1.0}, {1, 1.0}}};

const BoundsRule* FindBoundsRule(Vesk::SInt32 kind)
{
    for (const BoundsRule& rule : kBoundsRules)
    {
        if (rule.kind == kind)
        {
            return &rule;
        }
    }
    return nullptr;
}

float Component(const Vector& v, int axis)
{
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

void SetItemBounds(ItemData& data, const VeskLogic::ModelRecord& model, const BoundsRule& rule)
{
    for (int axis = 0; axis < 3; ++axis)
    {
        const AxisRule& take = rule.axes[axis];
        const double low = Component(model.boundsMin, take.source) * take.factor;
        const double high = Component(model.boundsMax, take.source) * take.factor;
        data.boundsMin[axis] = take.factor < 0 ? high : low;
        data.boundsMax[axis] = take.factor < 0 ? low : high;
    }
}

Vesk::String TextOrEmpty(const char* text)
{
    return text != nullptr ? Vesk::String(text) : Vesk::String();
}

template <class Record, class Key> Record* TakeFromMap(Vesk::Map<const Key*, Record*>& map, const Key* key)
{
    const Vesk::SInt32 index = map.Find(key);
    if (index < 0)
    {
        return nullptr;
    }
    Record* record = map.GetValue(index);
    map.Remove(index);
    return record;
}
} // namespace

ItemData* VeskLogic::CreateModelItem(const char* fileName, Vesk::SInt32 kind, const char* imageFile)
{
    auto* item = new EntityItem();
    item->id = TextOrEmpty(fileName);
    item->imageFile = TextOrEmpty(imageFile);
    if (fileName != nullptr)
    {
        ModelRecord* model = AcquireModel(item->id);
        if (model == nullptr || model->package == nullptr)
        {
            delete item;
            return nullptr;
        }
        item->model = model;
        item->data.description = CString(model->description.Begin());
        const BoundsRule* rule = FindBoundsRule(kind);
        SetItemBounds(item->data, *model, rule != nullptr ? *rule : kPlainBounds);
        if (rule == nullptr)
        {
            const Vesk::SInt32 variant = GetVariantKind(model->package->GetId());
            if (variant != 0)
            {
                item->data.modelVariant = variant;
                item->data.plainModel = false;
            }
        }
    }
    item->kind = kind;
    items.Add(&item->data, item);
    item->data.modelPath = CString(item->id.Begin());
    return &item->data;
}

ItemData* VeskLogic::CreateMeshItem(Vesk::SInt32 kind, Vesk::SInt32 vertexCount, Vesk::SInt32 indexCount,
                                    bool castsShadow, bool textured, const char* imageFile)
{
    auto* item = new EntityItem();
    item->imageFile = TextOrEmpty(imageFile);
    items.Add(&item->data, item);
    item->mesh = new VeskMesh(static_cast<Vesk::UInt32>(std::max(vertexCount, 0)),
                              static_cast<Vesk::UInt32>(std::max(indexCount, 0)));
    ItemData& data = item->data;
    data.vertexCount = static_cast<Vesk::SInt32>(item->mesh->GetVertexCount());
    data.indexCount = static_cast<Vesk::SInt32>(item->mesh->GetIndexCount());
    data.castsShadow = castsShadow;
    data.textured = textured;
    data.vertices = item->mesh->GetVertexData();
    data.indices = item->mesh->GetIndexData();
    data.adjacency = item->mesh->GetAdjacencyData();
    const Vesk::Resource::IMesh& mesh = *item->mesh;
    data.positionOffset = static_cast<Vesk::SInt32>(mesh.GetVertexAttributeOffset(0, 0) / sizeof(float));
    data.normalOffset = static_cast<Vesk::SInt32>(mesh.GetVertexAttributeOffset(0, 1) / sizeof(float));
    data.texCoordOffset = static_cast<Vesk::SInt32>(mesh.GetVertexAttributeOffset(0, 2) / sizeof(float));
    data.vertexStride = static_cast<Vesk::SInt32>(mesh.GetVertexStride(0) / sizeof(float));
    item->kind = kind;
    return &item->data;
}

LightData* VeskLogic::CreateLight(const char* key, Vesk::SInt32 type)
{
    auto* light = new LightRecord();
    light->key = TextOrEmpty(key);
    lights.Add(&light->data, light);
    light->type = type;
    lightsChanged = true;
    return &light->data;
}

void VeskLogic::DeleteItem(const ItemData* key)
{
    EntityItem* item = TakeFromMap(items, key);
    if (item == nullptr)
    {
        return;
    }
    if (item->model != nullptr)
    {
        ReleaseModel(item->model);
    }
    itemsToDestroy.Add(item);
}

void VeskLogic::DeleteLight(const LightData* key)
{
    if (LightRecord* light = TakeFromMap(lights, key))
    {
        lightsToDestroy.Add(light);
    }
    lightsChanged = true;
}

void VeskLogic::UpdateItemMesh(const ItemData* key, bool recomputeNormals, bool rebuildAdjacency)
{
    EntityItem** item = items.FindValue(key);
    if (item != nullptr && (*item)->kind == kMeshItemKind && (*item)->mesh != nullptr)
    {
        (*item)->mesh->UpdateMesh(recomputeNormals, rebuildAdjacency);
    }
}

void VeskLogic::DestroyNodeGraph(Vesk::Graph::INode* node)
{
    if (node == nullptr || graphRoot == nullptr)
    {
        return;
    }
    if (node->GetNumberOfParents() > 0)
    {
        graphRoot->DeInitGraph(node, true);
    }
    graphRoot->DestroyGraph(node);
}

void VeskLogic::DestroyQueuedItems()
{
    for (EntityItem* item : itemsToDestroy)
    {
        item->textureStates.Empty();
        item->shadowGeometries.Empty();
        if (item->textureStream != nullptr)
        {
            if (item->texture != nullptr)
            {
                item->texture->SetVideoStream(Vesk::IEnums::TextureTarget::FLAT, nullptr);
            }
            delete item->textureStream;
        }
        DestroyNodeGraph(item->namespaceNode);
        delete item->mesh;
        delete item;
    }
    itemsToDestroy.Empty();
}

void VeskLogic::DestroyQueuedTerrainInstances()
{
    for (TerrainInstance* terrain : terrainInstancesToDestroy)
    {
        if (terrain->textureStream != nullptr)
        {
            if (terrain->texture != nullptr)
            {
                terrain->texture->SetVideoStream(Vesk::IEnums::TextureTarget::FLAT, nullptr);
            }
            delete terrain->textureStream;
        }
        // Before its first update the grid's geometry hangs below no transform yet.
        DestroyNodeGraph(terrain->transform != nullptr ? terrain->transform->GetNodeInterface() : terrain->geometry);
        delete terrain;
    }
    terrainInstancesToDestroy.Empty();
}

void VeskLogic::DestroyQueuedLights()
{
    for (LightRecord* light : lightsToDestroy)
    {
        DestroyNodeGraph(light->nodes[0]);
        delete light;
    }
    lightsToDestroy.Empty();
}

bool VeskLogic::IsDriverNode(Vesk::Graph::INode* node, int* out)
{
    return HasIdEnding(node, "driver", out);
}

bool VeskLogic::IsWheelNode(Vesk::Graph::INode* node, int* out)
{
    return HasIdEnding(node, "_wheel", out);
}

bool VeskLogic::HasIdEnding(Vesk::Graph::INode* node, const char* ending, int* out)
{
    if (node == nullptr || !node->GetId().ToLowerUTF8().EndsWith(Vesk::String(ending)))
    {
        return false;
    }
    if (out != nullptr)
    {
        *out = 0;
    }
    return true;
}

Vesk::SInt32 VeskLogic::GetVariantKind(const Vesk::String& packageId)
{
    struct Prefix
    {
        const char* text;
        Vesk::SInt32 kind;
    };
    static const Prefix kPrefixes[] = {{"_Default_", 22},    {"_VehicleLicensed_", 7}, {"_Vehicle2019_", 7},
                                       {"_Vehicle2020_", 9}, {"_Vehicle2021_", 11},    {"_Vehicle2022_", 13},
                                       {"_Vehicle2023_", 15}};
    for (const Prefix& prefix : kPrefixes)
    {
        if (packageId.StartsWith(Vesk::String(prefix.text)))
        {
            return prefix.kind;
        }
    }
    return 0;
}
