// VeskLogic's lamps of vehicle models: the turn-signal and brake-light nodes of a model instance lose their
// geometry to small coloured glows that the update switches from the item data, every other lamp is hidden; and
// the collectors of a model's driver and wheel nodes.
#include "app/view3d/vesk_logic.h"
#include "app/view3d/vesk_logic_nodes.h"
#include "app/view3d/vesk_logic_records.h"
#include "engine/core/i_graph_root.h"
#include "engine/graph/i_reference.h"
#include "engine/graph/i_resource_mesh_geometry.h"
#include "engine/graph/i_traversable.h"
#include "engine/resource/i_package.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace
{
using Matrix = Vesk::Math::Matrix<float>;
using Vector = Vesk::Math::Vector<float>;
using Box = VeskLogic::LampBox;

// The spellings of brake-light lamp names, in the order in which a lamp is looked for.
const char* const kBrakeLightNames[] = {"brakelights", "breaklights", "brakelight", "breaklight",
                                        "brakelamps",  "breaklamps",  "brakelamp",  "breaklamp"};
const char* const kGlassEnding = "_glass";
constexpr Vesk::SInt32 kBrakeLightLayer = 3;
constexpr Vesk::SInt32 kBlinkerLayer = 4;
constexpr float kBlinkerSize = 50.0f;
constexpr float kMinimumGlowSize = 25.0f;
// Vertices closer than twice this (per axis) belong to one lamp.
constexpr float kClusterReach = 15.0f;
const Vesk::Color kBlinkerColour{1.0f, 0.8f, 0.1f, 1.0f};
const Vesk::Color kBrakeLightColour{1.0f, 0.1f, 0.1f, 1.0f};

bool Overlap(const Box& a, const Box& b)
{
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
           b.min.z <= a.max.z;
}

void Grow(Box& box, const Box& other)
{
    box.min = Vector(std::min(box.min.x, other.min.x), std::min(box.min.y, other.min.y),
                     std::min(box.min.z, other.min.z), 1.0f);
    box.max = Vector(std::max(box.max.x, other.max.x), std::max(box.max.y, other.max.y),
                     std::max(box.max.z, other.max.z), 1.0f);
}

struct Cluster
{
    Box cover;
    Box points;
};

// Each point joins the last cluster its cover box touches, or starts one; then clusters whose covers touch merge
// until none do.
Vesk::Array<Cluster> ClusterPoints(const Vesk::Array<Vector>& points)
{
    Vesk::Array<Cluster> clusters;
    const Vector reach(kClusterReach, kClusterReach, kClusterReach, 0.0f);
    for (const Vector& p : points)
    {
        const Box cover{p - reach, p + reach};
        const Box point{p, p};
        Vesk::SInt32 last = -1;
        for (Vesk::SInt32 k = 0; k < clusters.GetCount(); ++k)
        {
            if (Overlap(clusters[k].cover, cover))
            {
                last = k;
            }
        }
        if (last < 0)
        {
            clusters.Add(Cluster{cover, point});
            continue;
        }
        Grow(clusters[last].cover, cover);
        Grow(clusters[last].points, point);
    }
    bool merged = true;
    while (merged && clusters.GetCount() >= 2)
    {
        merged = false;
        for (Vesk::SInt32 k = 0; k < clusters.GetCount(); ++k)
        {
            for (Vesk::SInt32 l = k + 1; l < clusters.GetCount();)
            {
                if (!Overlap(clusters[k].cover, clusters[l].cover))
                {
                    ++l;
                    continue;
                }
                Grow(clusters[k].cover, clusters[l].cover);
                Grow(clusters[k].points, clusters[l].points);
                clusters.RemoveItems(l, 1);
                merged = true;
            }
        }
    }
    return clusters;
}

// The vertex positions of a mesh geometry's mesh, transformed by m; false when the node draws no mesh with
// coordinates.
bool MeshPoints(Vesk::Graph::IResourceMeshGeometry* geometry, Vesk::Resource::IPackage* package, const Matrix& m,
                Vesk::Array<Vector>& points)
{
    const Vesk::Graph::IGenericResourceTarget<Vesk::Resource::IMesh>* target = geometry->GetMeshResourceTarget();
    if (target->GetNumberOfResources() == 0)
    {
        return false;
    }
    const Vesk::Resource::IMesh* mesh = target->GetResource(0);
    if (mesh == nullptr && package != nullptr)
    {
        mesh = package->GetMesh(target->GetResourceId(0));
    }
    if (mesh == nullptr)
    {
        return false;
    }
    for (Vesk::UInt32 vb = 0; vb < mesh->GetNumberOfVertexBuffers(); ++vb)
    {
        for (Vesk::UInt32 a = 0; a < mesh->GetNumberOfVertexAttributes(vb); ++a)
        {
            if (mesh->GetVertexAttributeItem(vb, a) != Vesk::IEnums::AttributeItem::COORD)
            {
                continue;
            }
            const Vesk::UInt8* data = mesh->GetVertexData(vb);
            const Vesk::UInt32 stride = mesh->GetVertexStride(vb);
            const Vesk::UInt32 offset = mesh->GetVertexAttributeOffset(vb, a);
            for (Vesk::UInt32 k = 0; data != nullptr && k < mesh->GetNumberOfVertices(vb); ++k)
            {
                float xyz[3];
                std::memcpy(xyz, data + static_cast<std::size_t>(k) * stride + offset, sizeof(xyz));
                points.Add(m * Vector(xyz[0], xyz[1], xyz[2], 1.0f));
            }
            return true;
        }
    }
    return false;
}

// The eight corners of a cube geometry: the lamps of the standard models are boxes.
void CubePoints(const Vesk::Graph::ICubeGeometry* cube, const Matrix& m, Vesk::Array<Vector>& points)
{
    const Vector half = cube->GetScaleFactor() * 0.5f;
    for (int i = 0; i < 8; ++i)
    {
        points.Add(m * Vector((i & 1) != 0 ? half.x : -half.x, (i & 2) != 0 ? half.y : -half.y,
                              (i & 4) != 0 ? half.z : -half.z, 1.0f));
    }
}

Vesk::Graph::INode* FirstChild(Vesk::Graph::INode* node)
{
    return node->GetNumberOfChildren() > 0 ? node->GetChild(0) : nullptr;
}

// The blinker position (0 front left, 1 front right, 2 side left, 3 side right, 4 back left, 5 back right) that
// a turn-signal lamp's name gives; -1 when it names no place or no side.
int BlinkerPosition(const Vesk::String& id)
{
    int row = -1;
    if (Contains(id, "_frontlights_") || Contains(id, "_front_"))
    {
        row = 0;
    }
    else if (Contains(id, "_backlights_") || Contains(id, "_back_"))
    {
        row = 4;
    }
    else if (Contains(id, "_side_") || Contains(id, "_mirror_"))
    {
        row = 2;
    }
    if (row < 0)
    {
        return -1;
    }
    if (Contains(id, "_left"))
    {
        return row;
    }
    return Contains(id, "_right") ? row + 1 : -1;
}

bool IsBrakeLightName(const Vesk::String& id)
{
    return std::any_of(std::begin(kBrakeLightNames), std::end(kBrakeLightNames),
                       [&id](const char* name) { return Contains(id, name); });
}
} // namespace

void VeskLogic::ClassifyModelLamps(EntityItem* item)
{
    if (item->instance == nullptr)
    {
        return;
    }
    TransformMap transforms;
    CollectTransforms(item->instance->GetNodeInterface(), transforms);
    const auto find = [&transforms](const Vesk::String& id) -> Vesk::Graph::INode*
    {
        Vesk::Graph::ITransform** found = transforms.FindValue(id);
        return found != nullptr ? (*found)->GetNodeInterface() : nullptr;
    };
    Vesk::Array<Vesk::Graph::INode*> lamps;
    const Vesk::SInt32 glassLength = static_cast<Vesk::SInt32>(std::strlen(kGlassEnding));
    for (Vesk::SInt32 i = 0; i < transforms.GetCount(); ++i)
    {
        const Vesk::String& id = transforms.GetKey(i);
        if (!id.EndsWith(Vesk::String(kGlassEnding)))
        {
            continue;
        }
        const Vesk::String base = id.Left(id.GetLength() - glassLength);
        Vesk::Graph::INode* lamp = nullptr;
        for (const char* name : kBrakeLightNames)
        {
            if (!base.EndsWith(Vesk::String(name)))
            {
                continue;
            }
            const Vesk::String prefix = base.Left(base.GetLength() - static_cast<Vesk::SInt32>(std::strlen(name)));
            for (const char* spelling : kBrakeLightNames)
            {
                if ((lamp = find(prefix + spelling)) != nullptr)
                {
                    break;
                }
            }
            break;
        }
        if (lamp == nullptr)
        {
            lamp = find(base);
        }
        // The spellings of one lamp lead to one node, which is classified once.
        if (lamp != nullptr && std::find(lamps.begin(), lamps.end(), lamp) == lamps.end())
        {
            lamps.Add(lamp);
        }
    }
    Vesk::Array<Vesk::Graph::INode*> others;
    for (Vesk::Graph::INode* lamp : lamps)
    {
        const Vesk::String& id = lamp->GetId();
        if (Contains(id, "blinker"))
        {
            const int position = BlinkerPosition(id);
            if (position >= 0)
            {
                CreateLampObject(item, position, lamp, kBlinkerColour, kBlinkerSize);
            }
        }
        else if (IsBrakeLightName(id))
        {
            CreateLampObjects(item, lamp, kBrakeLightColour);
        }
        else
        {
            others.Add(lamp);
        }
    }
    for (Vesk::Graph::INode* lamp : others)
    {
        SetShown(lamp, false);
    }
}

Vesk::Graph::INode* VeskLogic::CreateLampObject(EntityItem* item, Vesk::SInt32 position, Vesk::Graph::INode* lampNode,
                                                const Vesk::Color& colour, float size)
{
    Vesk::Graph::INode* geometry = FirstChild(lampNode);
    if (geometry == nullptr || position < 0 || position >= ItemData::kBlinkerLamps)
    {
        return nullptr;
    }
    Vector min(kFloatMax, kFloatMax, kFloatMax, 1.0f);
    Vector max(-kFloatMax, -kFloatMax, -kFloatMax, 1.0f);
    AccumulateNodeBounds(geometry, Matrix(), item->model != nullptr ? item->model->package : nullptr, min, max);
    if (min.x > max.x || min.y > max.y || min.z > max.z)
    {
        min = max = Vector(0, 0, 0, 1);
    }
    SetShown(geometry, false);
    Vesk::Graph::INode* glow = CreateLightObject(lampNode, kBlinkerLayer, colour, size, min, max);
    item->blinkerLampObjects[position] = glow;
    item->data.blinkerLampsPresent[position] = true;
    return glow;
}

// Every brake-light lamp of the model adds its glows to the item's list, so that all of them are switched.
void VeskLogic::CreateLampObjects(EntityItem* item, Vesk::Graph::INode* lampNode, const Vesk::Color& colour)
{
    Vesk::Graph::INode* geometry = FirstChild(lampNode);
    if (geometry != nullptr)
    {
        Vesk::Array<LampBox> boxes;
        CollectLampClusters(geometry, Matrix(), item->model != nullptr ? item->model->package : nullptr, boxes);
        SetShown(geometry, false);
        for (const LampBox& box : boxes)
        {
            if (Vesk::Graph::INode* glow =
                    CreateLightObject(lampNode, kBrakeLightLayer, colour, 0.0f, box.min, box.max))
            {
                item->brakeLightObjects.Add(glow);
            }
        }
    }
    item->data.brakeLightsPresent = true;
}

bool VeskLogic::CollectLampClusters(Vesk::Graph::INode* node, Matrix above, Vesk::Resource::IPackage* package,
                                    Vesk::Array<LampBox>& boxes)
{
    above = WithNodePlacement(above, node);
    Vesk::Array<Vector> points;
    bool measured = false;
    if (auto* geometry = dynamic_cast<Vesk::Graph::IResourceMeshGeometry*>(node))
    {
        measured = MeshPoints(geometry, package, above, points);
    }
    else if (const auto* cube = dynamic_cast<const Vesk::Graph::ICubeGeometry*>(node))
    {
        CubePoints(cube, above, points);
        measured = true;
    }
    if (measured)
    {
        for (const Cluster& cluster : ClusterPoints(points))
        {
            boxes.Add(cluster.points);
        }
        return true;
    }
    const Vesk::UInt32 count = node->GetNumberOfChildren();
    for (Vesk::UInt32 i = 0; i < count; ++i)
    {
        if (!CollectLampClusters(node->GetChild(i), above, package, boxes))
        {
            return false;
        }
    }
    return true;
}

Vesk::Graph::INode* VeskLogic::CreateLightObject(Vesk::Graph::INode* parent, Vesk::SInt32 layer,
                                                 const Vesk::Color& colour, float size, const Vector& min,
                                                 const Vector& max)
{
    Vesk::Graph::INode* glow = CreateChild("SubState", nullptr);
    if (glow == nullptr)
    {
        return nullptr;
    }
    auto* layerState = dynamic_cast<Vesk::Graph::ILayerState*>(CreateChild("LayerState", glow));
    layerState->SetIndex(static_cast<Vesk::UInt32>(layer));
    auto* materialState = dynamic_cast<Vesk::Graph::IMaterialState*>(CreateChild("MaterialState", glow));
    materialState->SetSlot(0);
    materialState->GetMaterialNodeTarget()->SetNumberOfNodes(1);
    materialState->GetMaterialNodeTarget()->SetNode(
        dynamic_cast<Vesk::Graph::IMaterial*>(graphRoot->FindNode(Vesk::String("/MaterialLightObject"))), 0);
    auto* parameters = dynamic_cast<Vesk::Graph::IFixedParameters*>(CreateChild("FixedParameters", glow));
    parameters->SetColor(Vesk::IEnums::LightingComponent::DIFFUSE, colour);
    auto* body =
        dynamic_cast<Vesk::Graph::IReference*>(CreateChild("ReferenceScaleTransform", parameters->GetNodeInterface()));
    body->GetNodeTarget()->SetNumberOfNodes(1);
    body->GetNodeTarget()->SetNode(graphRoot->FindNode(Vesk::String("/sphere_mesh")), 0);
    body->GetTransformInterface()->SetPosition((min + max) * 0.5f);
    if (size > 0.0f)
    {
        body->GetScaleInterface()->SetScaleFactor(size);
    }
    else
    {
        body->GetScaleInterface()->SetScaleFactor(std::max(max.x - min.x, kMinimumGlowSize),
                                                  std::max(max.y - min.y, kMinimumGlowSize),
                                                  std::max(max.z - min.z, kMinimumGlowSize));
    }
    if (!graphRoot->InitGraph(glow, parent, -1, true))
    {
        graphRoot->DestroyGraph(glow);
        return nullptr;
    }
    return glow;
}

void VeskLogic::CollectDriverNodes(Vesk::Graph::INode* node, Vesk::Array<Vesk::Graph::INode*>& nodes)
{
    if (node == nullptr)
    {
        return;
    }
    if (IsDriverNode(node, nullptr))
    {
        nodes.Add(node);
        return;
    }
    const Vesk::UInt32 count = node->GetNumberOfChildren();
    for (Vesk::UInt32 i = 0; i < count; ++i)
    {
        CollectDriverNodes(node->GetChild(i), nodes);
    }
}

void VeskLogic::CollectWheelNodes(Vesk::Graph::INode* node, Vesk::Array<Vesk::Graph::INode*>& nodes)
{
    if (node == nullptr)
    {
        return;
    }
    if (IsWheelNode(node, nullptr))
    {
        nodes.Add(node);
        return;
    }
    const Vesk::UInt32 count = node->GetNumberOfChildren();
    for (Vesk::UInt32 i = 0; i < count; ++i)
    {
        CollectWheelNodes(node->GetChild(i), nodes);
    }
}
