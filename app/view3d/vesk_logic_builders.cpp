// VeskLogic's item builders: what hangs below an item's Scale node on its first update (the model's graph
// instances, its colour parameters and texture, and for vehicles the 26 parameter sets of the vehicle material
// table, the model's own wheels and the lamps), and the tinting of a coloured model's texture.
#include "app/view3d/scene_units.h"
#include "app/view3d/vesk_logic.h"
#include "app/view3d/vesk_logic_records.h"
#include "app/view3d/vesk_mesh.h"
#include "engine/core/i_graph_root.h"
#include "engine/graph/i_reference.h"
#include "engine/graph/i_resource_mesh_geometry.h"
#include "engine/graph/i_traversable.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/video_stream.h"
#include "engine/resource/i_image.h"
#include "engine/resource/i_package.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace
{
using Matrix = Vesk::Math::Matrix<float>;
using Vector = Vesk::Math::Vector<float>;
using Vesk::Color;
using Vesk::IEnums::LightingComponent;

constexpr Vesk::UInt32 kLightStages = 10;
constexpr float kModelShininess = 50.0f;
// The table entry whose parameters the brake discs of a wheel are drawn with: that part spins with the wheel.
constexpr Vesk::UInt32 kBrakesSlot = 6;
// The material slot of shadow volumes; the scene binds the stencil material of the shadow pass there.
constexpr Vesk::SInt32 kShadowMaterialSlot = 1;
constexpr int kFrontWheels = 10;
constexpr int kBackWheels = 11;
// The wheel names of the twelve wheel slots, as the model's wheel nodes end: "_" + name + "_wheel".
const char* const kWheelNames[] = {"FL", "FR", "BL", "BR", "BL2", "BR2", "BL3", "BR3", "FL2", "FR2", "front", "back"};

VeskLogic::VehicleMaterial Entry(Vesk::SInt32 index, const char* name, Color ambient, Color diffuse, Color specular,
                                 Color emissive, float shininess, bool castsShadow)
{
    return {index, Vesk::String(name), ambient, diffuse, specular, emissive, shininess, castsShadow};
}

const Color kWhite{1, 1, 1, 1};
const Color kNone{0, 0, 0, 0};

Color Opaque(float r, float g, float b)
{
    return {r, g, b, 1};
}

Color Specular(float alpha)
{
    return {1, 1, 1, alpha};
}

void SetColours(Vesk::Graph::IFixedParameters* parameters, const Color& ambient, const Color& diffuse,
                const Color& specular, float shininess)
{
    parameters->SetColor(LightingComponent::AMBIENT, ambient);
    parameters->SetColor(LightingComponent::DIFFUSE, diffuse);
    parameters->SetColor(LightingComponent::SPECULAR, specular);
    parameters->SetShininess(shininess);
}

template <class I> void SetSingleNode(Vesk::Graph::IGenericNodeTarget<I>* target, I* node)
{
    target->SetNumberOfNodes(1);
    target->SetNode(node, 0);
}

// The mesh that a geometry node draws, directly or as the first node of a reference; null for other nodes.
const Vesk::Resource::IMesh* MeshOf(Vesk::Graph::INode* node, Vesk::Resource::IPackage* package, bool& isMeshNode)
{
    if (auto* reference = dynamic_cast<Vesk::Graph::IReference*>(node))
    {
        Vesk::Graph::IGenericNodeTarget<Vesk::Graph::INode>* target = reference->GetNodeTarget();
        node = target != nullptr && target->GetNumberOfNodes() > 0 ? target->GetNode(0) : nullptr;
    }
    auto* geometry = dynamic_cast<Vesk::Graph::IResourceMeshGeometry*>(node);
    isMeshNode = geometry != nullptr;
    if (geometry == nullptr || geometry->GetMeshResourceTarget()->GetNumberOfResources() == 0)
    {
        return nullptr;
    }
    const Vesk::Resource::IMesh* mesh = geometry->GetMeshResourceTarget()->GetResource(0);
    if (mesh == nullptr && package != nullptr)
    {
        mesh = package->GetMesh(geometry->GetMeshResourceTarget()->GetResourceId(0));
    }
    return mesh;
}

// The part of a wheel drawn with the brakes' parameters, depth first from node; a mesh without index segments
// closes its own subtree to the search.
Vesk::Graph::INode* FindSpinningPart(Vesk::Graph::INode* node, Vesk::Resource::IPackage* package)
{
    if (node == nullptr)
    {
        return nullptr;
    }
    bool isMeshNode = false;
    const Vesk::Resource::IMesh* mesh = MeshOf(node, package, isMeshNode);
    if (isMeshNode && mesh != nullptr)
    {
        if (mesh->GetNumberOfIndexBuffers() == 0)
        {
            return nullptr;
        }
        if (mesh->GetParametersSlot(0) == kBrakesSlot)
        {
            return node;
        }
    }
    const Vesk::UInt32 count = node->GetNumberOfChildren();
    for (Vesk::UInt32 i = 0; i < count; ++i)
    {
        if (Vesk::Graph::INode* found = FindSpinningPart(node->GetChild(i), package))
        {
            return found;
        }
    }
    return nullptr;
}

// The texels that the tint replaces: light, nearly grey ones.
bool IsTintable(int r, int g, int b)
{
    return r + g + b >= 45 && std::abs(r - g) < 5 && std::abs(r - b) < 5 && r >= 64 && g >= 64 && b >= 64;
}
} // namespace

const VeskLogic::VehicleMaterialTable& VeskLogic::GetVehicleMaterials()
{
    static const VehicleMaterialTable table = {
        Entry(0, "/MaterialVehicleVarnish", kWhite, kWhite, Specular(0.85f), kNone, 10, true),
        Entry(1, "/MaterialVehicleMetal", Opaque(0.5f, 0.5f, 0.5f), Opaque(0.5f, 0.5f, 0.5f), Specular(0.5f), kNone, 5,
              true),
        Entry(2, "/MaterialVehicleChrome", kWhite, kWhite, Specular(1), kNone, 10, true),
        Entry(3, "/MaterialVehicleBlackPlastic", Opaque(0.088f, 0.088f, 0.088f), Opaque(0.088f, 0.088f, 0.088f),
              Specular(0), kNone, 40, true),
        Entry(4, "/MaterialVehicleBluePlastic", Opaque(0.2f, 0.7f, 1), Opaque(0.2f, 0.7f, 1), Specular(0), kNone, 40,
              true),
        Entry(5, "/MaterialVehicleWheelRubber", Opaque(0.047f, 0.048f, 0.063f), Opaque(0.047f, 0.048f, 0.063f),
              {0.05f, 0.05f, 0.05f, 0}, kNone, 1, true),
        Entry(6, "/MaterialVehicleBrakes", Opaque(0.64f, 0.003f, 0), Opaque(0.64f, 0.003f, 0), Specular(1), kNone, 20,
              true),
        Entry(7, "/MaterialVehiclePanel", Opaque(0.071f, 0.071f, 0.071f), Opaque(0.071f, 0.071f, 0.071f), Specular(0),
              kNone, 10, true),
        Entry(8, "/MaterialVehicleInterior", Opaque(0.64f, 0.457f, 0.429f), Opaque(0.64f, 0.457f, 0.429f), Specular(0),
              kNone, 10, true),
        Entry(9, "/MaterialVehicleSitsLeather", Opaque(0.64f, 0.426f, 0.299f), Opaque(0.64f, 0.426f, 0.299f),
              Specular(0), kNone, 10, true),
        Entry(10, "/MaterialVehicleGlass", kNone, {0, 0, 0, 1}, Specular(1.15f), {0, 0, 0, 0.4f}, 30, false),
        Entry(11, "/MaterialVehicleBackBlinkers", Opaque(1, 0.5f, 0), Opaque(1, 0.5f, 0), Specular(0), kNone, 10,
              false),
        Entry(12, "/MaterialVehicleBlinkerLamps", Opaque(1, 0.5f, 0), Opaque(1, 0.5f, 0), Specular(0), kNone, 10,
              false),
        Entry(13, "/MaterialVehicleBrakelightsRed", Opaque(0.7f, 0, 0), Opaque(0.7f, 0, 0), Specular(0), kNone, 10,
              false),
        Entry(14, "/MaterialVehicleFrontLamps", kWhite, kWhite, Specular(0), kNone, 10, false),
        Entry(15, "/MaterialVehicleRearlightsWhite", kWhite, kWhite, Specular(0), kNone, 10, false),
        Entry(16, "/MaterialVehicleMirrorLeft", kWhite, kWhite, Specular(1), kNone, 3, true),
        Entry(17, "/MaterialVehicleMirrorRight", kWhite, kWhite, Specular(1), kNone, 3, true),
        Entry(18, "/MaterialVehicleWhitePlastic", kWhite, kWhite, Specular(0), kNone, 40, true),
        Entry(19, "/MaterialVehicleGreenPlastic", Opaque(0.1f, 0.7f, 0.1f), Opaque(0.1f, 0.7f, 0.1f), Specular(0),
              kNone, 40, true),
        Entry(20, "/MaterialVehicleMetalDark", Opaque(0.2f, 0.2f, 0.2f), Opaque(0.2f, 0.2f, 0.2f), Specular(0.5f),
              kNone, 5, true),
        Entry(21, "/MaterialVehicleGreyPlastic", Opaque(0.5f, 0.5f, 0.5f), Opaque(0.5f, 0.5f, 0.5f), Specular(0), kNone,
              40, true),
        Entry(22, "/MaterialVehicleYellowPlastic", Opaque(0.7f, 0.7f, 0.1f), Opaque(0.7f, 0.7f, 0.1f), Specular(0),
              kNone, 40, true),
        Entry(23, "/MaterialVehicleOrangePlastic", Opaque(0.7f, 0.7f, 0.1f), Opaque(0.7f, 0.3f, 0.1f), Specular(0),
              kNone, 40, true),
        Entry(24, "/MaterialVehicleRedPlastic", Opaque(0.7f, 0.1f, 0.1f), Opaque(0.7f, 0.1f, 0.1f), Specular(0), kNone,
              40, true),
        Entry(25, "/MaterialVehicleSkin", Opaque(0.64f, 0.457f, 0.429f), Opaque(0.64f, 0.457f, 0.429f), Specular(0),
              kNone, 10, true),
    };
    return table;
}

// The instance names its graph by the package's identifier: the engine's instances resolve their graph by name
// and fail without one, so a graph that the package lacks gets no instance at all (the item shows nothing of it).
Vesk::Graph::IInstance* VeskLogic::CreateInstanceNode(EntityItem* item, const char* graphName,
                                                      Vesk::Graph::INode* parent)
{
    Vesk::Resource::IPackage* package = item->model != nullptr ? item->model->package : nullptr;
    if (package == nullptr || package->GetGraph(Vesk::String(graphName)) == nullptr)
    {
        return nullptr;
    }
    auto* instance = dynamic_cast<Vesk::Graph::IInstance*>(CreateChild("Instance", parent));
    if (instance != nullptr)
    {
        instance->GetGraphResourceTarget()->SetNumberOfResources(1);
        instance->GetGraphResourceTarget()->SetResourceId(package->GetId() + ":" + graphName, 0);
    }
    return instance;
}

bool VeskLogic::CreateItemInstance(EntityItem* item)
{
    item->instance = CreateInstanceNode(item, "GraphInstance", item->scale->GetNodeInterface());
    return AddItemInstance(item);
}

bool VeskLogic::BuildModelItem(EntityItem* item)
{
    item->texture = dynamic_cast<Vesk::Graph::ITexture*>(CreateChild("FlatTexture", item->scale->GetNodeInterface()));
    item->parameters =
        dynamic_cast<Vesk::Graph::IFixedParameters*>(CreateChild("FixedParameters", item->texture->GetNodeInterface()));
    SetColours(item->parameters, kWhite, kWhite, kWhite, kModelShininess);
    item->instance = CreateInstanceNode(item, "GraphInstance", item->parameters->GetNodeInterface());
    return AddItemInstance(item);
}

bool VeskLogic::BuildMeshItem(EntityItem* item)
{
    const ItemData& data = item->data;
    Vesk::Graph::INode* scale = item->scale->GetNodeInterface();
    if (item->mesh != nullptr)
    {
        item->mesh->SetBoundsMin(static_cast<float>(data.boundsMin[0]), static_cast<float>(data.boundsMin[1]),
                                 static_cast<float>(data.boundsMin[2]));
        item->mesh->SetBoundsMax(static_cast<float>(data.boundsMax[0]), static_cast<float>(data.boundsMax[1]),
                                 static_cast<float>(data.boundsMax[2]));
    }
    item->texture = dynamic_cast<Vesk::Graph::ITexture*>(CreateChild("FlatTexture", scale));
    auto* textureState = dynamic_cast<Vesk::Graph::ITextureState*>(CreateChild("TextureState", scale));
    Vesk::Graph::ITexture* shown = nullptr;
    if (!data.textured)
    {
        shown = dynamic_cast<Vesk::Graph::ITexture*>(graphRoot->FindNode(Vesk::String("/textures/tex_white")));
    }
    else if (item->imageFile.GetLength() == 0)
    {
        shown = dynamic_cast<Vesk::Graph::ITexture*>(graphRoot->FindNode(Vesk::String("/textures/tex_house")));
    }
    else
    {
        CreateItemTexture(item);
        item->texture->SetVideoStream(Vesk::IEnums::TextureTarget::FLAT, item->textureStream);
        shown = item->texture;
    }
    SetSingleNode(textureState->GetTextureNodeTarget(), shown);
    auto* materialState = dynamic_cast<Vesk::Graph::IMaterialState*>(CreateChild("MaterialState", scale));
    SetSingleNode(materialState->GetMaterialNodeTarget(),
                  dynamic_cast<Vesk::Graph::IMaterial*>(graphRoot->FindNode(Vesk::String("/MaterialGround"))));
    item->parameters = dynamic_cast<Vesk::Graph::IFixedParameters*>(CreateChild("FixedParameters", scale));
    SetColours(item->parameters, kWhite, kWhite, kWhite, kModelShininess);
    if (item->mesh != nullptr)
    {
        auto* geometry = dynamic_cast<Vesk::Graph::IResourceMeshGeometry*>(
            CreateChild("ResourceMeshGeometry", item->parameters->GetNodeInterface()));
        geometry->GetMeshResourceTarget()->SetNumberOfResources(1);
        geometry->GetMeshResourceTarget()->SetResource(item->mesh, 0);
        geometry->SetMaxNumberOfLightStages(kLightStages);
    }
    if (data.castsShadow && item->mesh != nullptr)
    {
        auto* shadow =
            dynamic_cast<Vesk::Graph::IResourceShadowGeometry*>(CreateChild("ResourceShadowGeometry", scale));
        shadow->GetMeshResourceTarget()->SetNumberOfResources(1);
        shadow->GetMeshResourceTarget()->SetResource(item->mesh, 0);
        shadow->SetMaxNumberOfLightStages(kLightStages);
        shadow->SetMaterialSlot(kShadowMaterialSlot);
        shadow->SetLightUnit(0);
        shadow->SetFacesToExtrude(Vesk::IEnums::PolygonFaces::FRONT_ONLY);
        shadow->SetGenerationMode(Vesk::IEnums::ShadowVolumeGenerationMode::FROM_GEOMETRY);
        item->shadowGeometries.Add(shadow);
    }
    return AddItemInstance(item);
}

void VeskLogic::BuildVehicleItem(EntityItem* item)
{
    BuildVehicleContent(item, true);
}

void VeskLogic::BuildDefaultVehicleItem(EntityItem* item)
{
    BuildVehicleContent(item, true);
}

// The older vehicle variant keeps its "front" and "back" wheels apart from the wheel pairs and has no driver or
// wheel node lists.
void VeskLogic::BuildVehicle2019Item(EntityItem* item)
{
    BuildVehicleContent(item, false);
}

void VeskLogic::BuildVehicleContent(EntityItem* item, bool splitFrontAndBack)
{
    Vesk::Graph::INode* subState = CreateChild("SubState", item->scale->GetNodeInterface());
    for (const VehicleMaterial& entry : GetVehicleMaterials())
    {
        auto* parameters = dynamic_cast<Vesk::Graph::IFixedParameters*>(CreateChild("FixedParameters", subState));
        SetColours(parameters, entry.ambient, entry.diffuse, entry.specular, entry.shininess);
        parameters->SetColor(LightingComponent::EMISSIVE, entry.emissive);
        auto* state = dynamic_cast<Vesk::Graph::IParametersState*>(CreateChild("ParametersState", subState));
        state->SetSlot(entry.index);
        SetSingleNode(state->GetParametersNodeTarget(), dynamic_cast<Vesk::Graph::IParameters*>(parameters));
        if (entry.index == 0)
        {
            item->parameters = parameters;
        }
    }
    CreateInstanceNode(item, "GraphInstanceMaterials", subState);
    item->instance = CreateInstanceNode(item, "GraphInstanceModel", subState);
    if (!AddItemInstance(item) || item->instance == nullptr)
    {
        return;
    }
    DeactivateShadowsOfClearParts(item->shadowGeometries);
    FindModelWheels(item, splitFrontAndBack);
    ClassifyModelLamps(item);
    if (splitFrontAndBack)
    {
        Vesk::Graph::INode* instance = item->instance->GetNodeInterface();
        item->driverNodes.Empty();
        CollectDriverNodes(instance, item->driverNodes);
        item->modelWheelNodes.Empty();
        CollectWheelNodes(instance, item->modelWheelNodes);
    }
}

void VeskLogic::DeactivateShadowsOfClearParts(const Vesk::Array<Vesk::Graph::IResourceShadowGeometry*>& shadows)
{
    const VehicleMaterialTable& table = GetVehicleMaterials();
    for (Vesk::Graph::IResourceShadowGeometry* shadow : shadows)
    {
        const Vesk::Resource::IMesh* mesh = shadow->GetMeshResourceTarget()->GetResource(0);
        if (mesh == nullptr)
        {
            continue;
        }
        for (Vesk::UInt32 ib = 0; ib < mesh->GetNumberOfIndexBuffers(); ++ib)
        {
            const Vesk::UInt32 slot = mesh->GetParametersSlot(ib);
            if (slot < table.size() && !table[slot].castsShadow)
            {
                if (auto* traversable = dynamic_cast<Vesk::Graph::ITraversable*>(shadow))
                {
                    traversable->SetActive(false);
                }
                break;
            }
        }
    }
}

void VeskLogic::FindModelWheels(EntityItem* item, bool splitFrontAndBack)
{
    Vesk::Graph::INode* instance = item->instance->GetNodeInterface();
    Vesk::Resource::IPackage* package = item->model != nullptr ? item->model->package : nullptr;
    Vesk::Array<Vesk::Graph::ITransform*> transforms;
    CollectTransformList(instance, transforms);
    ItemData& data = item->data;
    for (int j = 0; j < EntityItem::kWheels; ++j)
    {
        const Vesk::String ending = Vesk::String("_") + kWheelNames[j] + "_wheel";
        Vesk::Graph::ITransform* wheel = nullptr;
        for (Vesk::Graph::ITransform* candidate : transforms)
        {
            if (candidate->GetNodeInterface()->GetId().EndsWith(ending))
            {
                wheel = candidate;
                break;
            }
        }
        if (wheel == nullptr)
        {
            continue;
        }
        Vesk::Graph::INode* wheelNode = wheel->GetNodeInterface();
        item->modelWheelTransforms[j] = wheel;
        item->modelWheelAngleOffsets[j] = wheel->GetTransform().GetEulerAngles().x * kDegreesPerRadian;
        GetRelativeTransform(item->modelWheelRestTransforms[j], wheelNode, instance);
        wheel->SetTransform(Matrix());
        Vector min(0, 0, 0, 1);
        Vector max(0, 0, 0, 1);
        AccumulateNodeBounds(wheelNode, Matrix(), package, min, max);
        item->modelWheelSizes[j] = {max.x - min.x, max.y - min.y, max.z - min.z};
        item->modelWheelSpinNodes[j] = WrapSpinningPart(wheelNode);
        const bool pairOfSlot = j == kFrontWheels || j == kBackWheels;
        if (splitFrontAndBack && pairOfSlot)
        {
            const int first = j == kFrontWheels ? 0 : 2;
            for (int k = first; k < first + 2; ++k)
            {
                item->modelWheelTransforms[k] = item->modelWheelTransforms[j];
                item->modelWheelSpinNodes[k] = item->modelWheelSpinNodes[j];
                item->modelWheelSizes[k] = item->modelWheelSizes[j];
                item->modelWheelAngleOffsets[k] = item->modelWheelAngleOffsets[j];
                item->modelWheelRestTransforms[k] = item->modelWheelRestTransforms[j];
            }
            (j == kFrontWheels ? data.frontWheelTransform : data.rearWheelTransform) =
                &item->modelWheelRestTransforms[first];
        }
        else if ((j == 0 || j == 1) && data.frontWheelTransform == nullptr)
        {
            data.frontWheelTransform = &item->modelWheelRestTransforms[0];
        }
        else if ((j == 2 || j == 3) && data.rearWheelTransform == nullptr)
        {
            data.rearWheelTransform = &item->modelWheelRestTransforms[2];
        }
    }
}

// The brake disc of a wheel is moved below a transform of its own, which the update turns with the wheel.
Vesk::Graph::ITransform* VeskLogic::WrapSpinningPart(Vesk::Graph::INode* wheel)
{
    Vesk::Graph::INode* part = FindSpinningPart(wheel, nullptr);
    Vesk::Graph::INode* parent = part != nullptr && part->GetNumberOfParents() > 0 ? part->GetParent(0) : nullptr;
    if (parent == nullptr)
    {
        return nullptr;
    }
    part->AddReference();
    graphRoot->DeInitGraph(part, true);
    parent->RemoveChild(part);
    Vesk::Graph::INode* spin = CreateChild("Transform", nullptr);
    const bool attached = spin != nullptr && spin->AddChild(part) && graphRoot->InitGraph(spin, parent, -1, true);
    part->RemoveReference();
    if (!attached)
    {
        if (spin != nullptr)
        {
            graphRoot->DestroyGraph(spin);
        }
        return nullptr;
    }
    return dynamic_cast<Vesk::Graph::ITransform*>(spin);
}

void VeskLogic::UpdateItemTextureColor(EntityItem* item)
{
    const Vesk::Resource::IImage* image = item->model != nullptr ? item->model->image : nullptr;
    if (image == nullptr)
    {
        return;
    }
    std::array<int, 3> tint{};
    for (int i = 0; i < 3; ++i)
    {
        tint[i] = std::clamp(item->data.tintColour[i], 0, 255);
    }
    const Color wanted{static_cast<float>(tint[0]), static_cast<float>(tint[1]), static_cast<float>(tint[2]), 255.0f};
    const Color& applied = item->appliedTintColour;
    if (wanted.red == applied.red && wanted.green == applied.green && wanted.blue == applied.blue &&
        wanted.alpha == applied.alpha)
    {
        return;
    }
    item->appliedTintColour = wanted;
    if (item->textureStream != nullptr)
    {
        if (item->texture != nullptr)
        {
            item->texture->SetVideoStream(Vesk::IEnums::TextureTarget::FLAT, nullptr);
        }
        delete item->textureStream;
        item->textureStream = nullptr;
    }
    constexpr auto kFormat = Vesk::IEnums::PixelFormat::R8_G8_B8_A8;
    std::unique_ptr<Vesk::IVideoStream> source(
        image->CreateVideoStream(0, kFormat, 0, 0, 1, Vesk::IEnums::MipMapGenerationMode::FAST));
    if (source == nullptr || source->GetNumberOfMipLevels() == 0 || !source->CreateDecodedData())
    {
        return;
    }
    auto* stream = new Vesk::Util::VideoStream(kFormat, source->GetMipSizeX(0), source->GetMipSizeY(0),
                                               Vesk::IEnums::MipMapGenerationMode::FAST);
    const Vesk::UInt32 levels = std::min(source->GetNumberOfMipLevels(), stream->GetNumberOfMipLevels());
    for (Vesk::UInt32 level = 0; level < levels; ++level)
    {
        const Vesk::IVideoSurface* from = source->GetSurface(level, 0);
        Vesk::IVideoSurface* to = stream->GetMutableSurface(level, 0);
        if (from == nullptr || to == nullptr || !to->Copy(from, 0, 0))
        {
            continue;
        }
        Vesk::UInt8* pixels = to->GetMutablePixels().GetData();
        const Vesk::UInt32 rowBytes = to->GetBytesPerRow();
        for (Vesk::UInt32 y = 0; y < to->GetSizeY(); ++y)
        {
            Vesk::UInt8* texel = pixels + static_cast<std::size_t>(y) * rowBytes;
            for (Vesk::UInt32 x = 0; x < to->GetSizeX(); ++x, texel += 4)
            {
                const int r = texel[0];
                const int g = texel[1];
                const int b = texel[2];
                if (!IsTintable(r, g, b))
                {
                    continue;
                }
                const int sum = r + g + b;
                texel[0] = static_cast<Vesk::UInt8>(tint[0] * sum / 765);
                texel[1] = static_cast<Vesk::UInt8>(tint[1] * sum / 765);
                texel[2] = static_cast<Vesk::UInt8>(tint[2] * sum / 765);
            }
        }
    }
    source->DestroyDecodedData();
    item->textureStream = stream;
    if (item->texture != nullptr)
    {
        item->texture->SetVideoStream(Vesk::IEnums::TextureTarget::FLAT, stream);
    }
}
