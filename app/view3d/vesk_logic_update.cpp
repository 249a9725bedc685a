// VeskLogic's per-tick item update: the nodes of a new item and its builder, then the data record of every item
// copied into its nodes: placement, scale, mirroring, colours, texture, shadows, the model's own wheels, lamps and
// the walking clips of figures.
#include "app/view3d/scene_units.h"
#include "app/view3d/vesk_logic.h"
#include "app/view3d/vesk_logic_nodes.h"
#include "app/view3d/vesk_logic_records.h"
#include "engine/base/data.h"
#include "engine/base/paths.h"
#include "engine/core/i_graph_root.h"
#include "engine/graph/i_traversable.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/video_stream.h"
#include "engine/resource/i_package.h"

#include <cmath>
#include <memory>

namespace
{
using Matrix = Vesk::Math::Matrix<float>;
using Vesk::Color;
using Vesk::IEnums::LightingComponent;

constexpr float kHalfTurn = 3.1415927f;
constexpr float kQuarterTurn = 1.5707964f;
// Model wheels are placed by the wheel items' data as kind 8 places them (roll before pitch).
constexpr Vesk::SInt32 kWheelPlacementKind = 8;
// The clip time of a walk is taken far from 0, so that walking backwards stays positive.
constexpr double kWalkTimeShift = 1000000.0;
constexpr double kWalkTimeScale = 1.1;
constexpr double kIdleSpeed = 0.1;

bool IsVehicleVariantKind(Vesk::SInt32 kind)
{
    return kind == 7 || kind == 9 || kind == 11 || kind == 13 || kind == 15 || kind == 22;
}

bool IsFigureKind(Vesk::SInt32 kind)
{
    return (kind >= 4 && kind <= 6) || (kind >= 17 && kind <= 20);
}

// Kinds whose pitch turns about z before the roll about x.
bool PitchesFirst(Vesk::SInt32 kind)
{
    return kind == 1 || IsFigureKind(kind) || IsVehicleVariantKind(kind);
}

// Kinds whose body colour is the whole material (vehicle variants and their parts).
bool IsBodyColourKind(Vesk::SInt32 kind)
{
    return (kind >= 7 && kind <= 16) || kind == 22 || kind == 23;
}

Matrix Scaling(float x, float y, float z)
{
    Matrix m;
    m.SetScaleComponent(x, y, z);
    return m;
}

float Determinant3(const Matrix& m)
{
    return m.Get(0, 0) * (m.Get(1, 1) * m.Get(2, 2) - m.Get(1, 2) * m.Get(2, 1)) -
           m.Get(0, 1) * (m.Get(1, 0) * m.Get(2, 2) - m.Get(1, 2) * m.Get(2, 0)) +
           m.Get(0, 2) * (m.Get(1, 0) * m.Get(2, 1) - m.Get(1, 1) * m.Get(2, 0));
}

template <class I> void HideAll(const Vesk::Array<I*>& nodes)
{
    for (I* node : nodes)
    {
        SetShown(node->GetNodeInterface(), false);
    }
}

Color FromBytes(const std::array<double, 3>& rgb, double factor)
{
    return {static_cast<float>(rgb[0] * factor / 255.0), static_cast<float>(rgb[1] * factor / 255.0),
            static_cast<float>(rgb[2] * factor / 255.0), 1.0f};
}

Color Grey(double value)
{
    const auto v = static_cast<float>(value);
    return {v, v, v, 1.0f};
}

// A divisor of a wheel size: a wheel node without extent keeps the wheel item's size as it is.
float SizeOr1(float size)
{
    return size != 0.0f ? size : 1.0f;
}
} // namespace

void VeskLogic::UpdateItems()
{
    for (Vesk::SInt32 i = 0; i < items.GetCount(); ++i)
    {
        EntityItem* item = items.GetValue(i);
        if (item->model == nullptr && item->mesh == nullptr)
        {
            UpdateItemColors(item);
            UpdateWalking(item);
            continue;
        }
        Vesk::Resource::IPackage* package = item->model != nullptr ? item->model->package : nullptr;
        if (item->kind == kVehiclePackageKind && package != nullptr)
        {
            const Vesk::SInt32 variant = GetVariantKind(package->GetId());
            if (variant != 0)
            {
                item->kind = variant;
            }
        }
        if (item->namespaceNode == nullptr)
        {
            BuildItemNodes(item);
        }
        ItemData& data = item->data;
        const bool shadowsShown = shadowsVisible && &data != driverViewVehicle;
        for (Vesk::Graph::IResourceShadowGeometry* shadow : item->shadowGeometries)
        {
            auto* traversable = dynamic_cast<Vesk::Graph::ITraversable*>(shadow);
            if (traversable != nullptr)
            {
                traversable->SetVisible(shadowsShown && traversable->IsActive());
            }
        }
        Matrix placement;
        item->transform->SetTransform(GetItemTransform(placement, data, item->kind));
        item->scale->SetScaleFactor(static_cast<float>(data.scaleX), static_cast<float>(data.scaleZ),
                                    static_cast<float>(data.scaleY));
        UpdateItemMirroring(item);
        UpdateItemColors(item);
        SetShown(item->namespaceNode, (data.flags & ItemData::kHidden) == 0);
        PlaceModelWheels(item);
        SwitchItemLamps(item);
        UpdateWalking(item);
    }
}

// The first update of an item: its Namespace, SubState, Transform and Scale chain, the builder of its kind, the
// mirrored material states, the package flags and the textures.
void VeskLogic::BuildItemNodes(EntityItem* item)
{
    item->namespaceNode = CreateChild("Namespace", nullptr);
    item->subState = dynamic_cast<Vesk::Graph::ISubState*>(CreateChild("SubState", item->namespaceNode));
    item->transform =
        dynamic_cast<Vesk::Graph::ITransform*>(CreateChild("Transform", item->subState->GetNodeInterface()));
    item->scale = dynamic_cast<Vesk::Graph::IScale*>(CreateChild("Scale", item->transform->GetNodeInterface()));
    switch (item->kind)
    {
    case kMeshItemKind:
        BuildMeshItem(item);
        break;
    case 4:
    case 5:
    case 6:
    case 17:
    case 18:
    case 19:
    case 20:
        CreateItemInstance(item);
        break;
    case 7:
        BuildVehicle2019Item(item);
        break;
    case 9:
    case 11:
    case 13:
    case 15:
        BuildVehicleItem(item);
        break;
    case 22:
        BuildDefaultVehicleItem(item);
        break;
    default:
        BuildModelItem(item);
        break;
    }
    CreateMirroredMaterialStates(item);
    item->coloredModel = item->wheelsInModel = item->dimensionsInModel = 0;
    Vesk::Resource::IPackage* package = item->model != nullptr ? item->model->package : nullptr;
    if (item->kind == kVehiclePackageKind && package != nullptr)
    {
        const Vesk::String& id = package->GetId();
        item->coloredModel = Contains(id, "_Colored_") ? 1 : 0;
        item->wheelsInModel = Contains(id, "_Wheels_") ? 1 : 0;
        item->dimensionsInModel = Contains(id, "_Dimensions_") ? 1 : 0;
    }
    ApplyItemTextures(item);
}

void VeskLogic::ApplyItemTextures(EntityItem* item)
{
    const bool colored = item->coloredModel != 0;
    const bool vehiclePackage = item->kind == kVehiclePackageKind;
    if (colored == vehiclePackage)
    {
        HideAll(item->parametersStates);
    }
    if (colored)
    {
        for (Vesk::Graph::ITextureState* state : item->textureStates)
        {
            if (state->GetSlot() == 0 && state->GetUnit() == 0)
            {
                SetShown(state->GetNodeInterface(), false);
            }
        }
        UpdateItemTextureColor(item);
        return;
    }
    if (item->imageFile.GetLength() == 0)
    {
        return;
    }
    CreateItemTexture(item);
    if (item->texture != nullptr)
    {
        item->texture->SetVideoStream(Vesk::IEnums::TextureTarget::FLAT, item->textureStream);
    }
    HideAll(item->textureStates);
}

Matrix& VeskLogic::GetItemTransform(Matrix& out, const ItemData& data, Vesk::SInt32 kind)
{
    const auto radians = [](double degrees) { return static_cast<float>(degrees * kRadiansPerDegree); };
    Matrix translation;
    translation.SetTranslationComponent(ToEngineVector(data.x, data.y, data.z, 1.0));
    const Matrix pitch = Rotation(2, radians(data.pitch));
    const Matrix roll = Rotation(0, radians(data.roll));
    out = translation * Rotation(1, radians(data.yaw)) * (PitchesFirst(kind) ? pitch * roll : roll * pitch);
    if (data.turned != 0)
    {
        out = out * Rotation(1, kHalfTurn);
    }
    return out;
}

void VeskLogic::UpdateItemColors(EntityItem* item)
{
    Vesk::Graph::IFixedParameters* parameters = item->parameters;
    if (parameters == nullptr)
    {
        return;
    }
    const ItemData& data = item->data;
    const double ambientFactor = (data.brightness + 100.0) / 200.0;
    const double diffuseFactor = data.ambient / 50.0;
    if (IsBodyColourKind(item->kind))
    {
        parameters->SetColor(LightingComponent::AMBIENT, FromBytes(data.colour, 1.0));
        parameters->SetColor(LightingComponent::DIFFUSE, FromBytes(data.colour, 1.0));
        return;
    }
    if (item->kind == kVehiclePackageKind)
    {
        parameters->SetColor(LightingComponent::AMBIENT, Grey(ambientFactor));
        parameters->SetColor(LightingComponent::DIFFUSE, Grey(diffuseFactor));
    }
    else
    {
        parameters->SetColor(LightingComponent::AMBIENT, FromBytes(data.colour, ambientFactor));
        parameters->SetColor(LightingComponent::DIFFUSE, FromBytes(data.colour, diffuseFactor));
    }
    parameters->SetColor(LightingComponent::SPECULAR,
                         {static_cast<float>(data.specular[0] / 100.0), static_cast<float>(data.specular[1] / 100.0),
                          static_cast<float>(data.specular[2] / 100.0), 1.0f});
    parameters->SetColor(LightingComponent::EMISSIVE,
                         FromBytes({data.emissive[2], data.emissive[1], data.emissive[0]}, 1.0));
    parameters->SetShininess(static_cast<float>(data.shininess * data.shininess * data.shininess / 10000.0));
}

void VeskLogic::CreateItemTexture(EntityItem* item)
{
    std::unique_ptr<Vesk::IVideoSurface> image(Vesk::Util::ReadPngOrJpgFile(Vesk::Util::NormalizePath(item->imageFile),
                                                                            Vesk::IEnums::PixelFormat::R8_G8_B8_A8));
    if (image == nullptr || image->GetSizeX() == 0 || image->GetSizeY() == 0)
    {
        return;
    }
    constexpr auto kFormat = Vesk::IEnums::PixelFormat::R8_G8_B8_A8;
    auto* stream =
        new Vesk::Util::VideoStream(kFormat, FloorPowerOfTwo(image->GetSizeX()), FloorPowerOfTwo(image->GetSizeY()),
                                    Vesk::IEnums::MipMapGenerationMode::FAST);
    FillMipLevels(*stream, *image, kFormat);
    delete item->textureStream;
    item->textureStream = stream;
}

bool VeskLogic::AddItemInstance(EntityItem* item)
{
    Vesk::Graph::INode* container = graphRoot->FindNode(Vesk::String("/entity_instance_container"));
    if (container == nullptr || !graphRoot->InitGraph(item->namespaceNode, container, -1, true))
    {
        return false;
    }
    if (item->instance == nullptr)
    {
        return true;
    }
    Vesk::Graph::INode* instance = item->instance->GetNodeInterface();
    CollectParametersStates(instance, item->parametersStates);
    CollectTextureStates(instance, item->textureStates);
    CollectShadowGeometries(instance, item->shadowGeometries);
    CollectTimelines(instance, item->timelines);
    if (item->timelines.GetCount() > 0)
    {
        item->timelines[0]->Start();
    }
    return true;
}

// Each model wheel takes the place of the vehicle's wheel item, which is hidden: the wheel node is moved to the
// wheel item's placement, turned to face outwards and scaled from its own size to the wheel item's.
void VeskLogic::PlaceModelWheels(EntityItem* item)
{
    for (int j = 0; j < EntityItem::kWheels; ++j)
    {
        ItemData* wheel = item->data.wheels[j];
        Vesk::Graph::ITransform* node = item->modelWheelTransforms[j];
        if (wheel == nullptr || node == nullptr)
        {
            continue;
        }
        wheel->flags |= ItemData::kHidden;
        Vesk::Graph::INode* wheelNode = node->GetNodeInterface();
        Vesk::Graph::INode* parent = wheelNode->GetNumberOfParents() > 0 ? wheelNode->GetParent(0) : nullptr;
        Matrix above;
        GetRelativeTransform(above, parent, item->namespaceNode);
        const float sign = Determinant3(above) < 0.0f ? -1.0f : 1.0f;
        Matrix placement;
        GetItemTransform(placement, *wheel, kWheelPlacementKind);
        const Matrix outwards = Rotation(1, j % 2 == 0 ? kQuarterTurn : -kQuarterTurn);
        const std::array<float, 3>& size = item->modelWheelSizes[j];
        const auto extent = [wheel](int axis, double scale)
        { return static_cast<float>((wheel->boundsMax[axis] - wheel->boundsMin[axis]) * scale); };
        const Matrix fit =
            Scaling(extent(1, wheel->scaleY) / SizeOr1(size[0]), sign * extent(0, wheel->scaleX) / SizeOr1(size[1]),
                    extent(2, wheel->scaleZ) / SizeOr1(size[2]));
        node->SetTransform(above.GetFullInverse() * placement * outwards * fit);
        if (Vesk::Graph::ITransform* spin = item->modelWheelSpinNodes[j])
        {
            const double degrees = (-item->modelWheelAngleOffsets[j] - wheel->pitch) * sign;
            spin->SetTransform(Rotation(0, static_cast<float>(degrees * kRadiansPerDegree)));
        }
    }
}

void VeskLogic::SwitchItemLamps(EntityItem* item)
{
    const ItemData& data = item->data;
    for (int i = 0; i < ItemData::kBlinkerLamps; ++i)
    {
        if (item->blinkerLampObjects[i] != nullptr)
        {
            SetShown(item->blinkerLampObjects[i], data.blinkerLamps[i]);
        }
    }
    for (Vesk::Graph::INode* node : item->brakeLightObjects)
    {
        SetShown(node, data.brakeLightsOn);
    }
    for (Vesk::Graph::INode* node : item->driverNodes)
    {
        SetShown(node, data.driverVisible);
    }
    if (IsVehicleVariantKind(item->kind))
    {
        for (Vesk::Graph::INode* node : item->modelWheelNodes)
        {
            SetShown(node, data.modelWheelsVisible);
        }
    }
}

// Figures walk their clip by the distance they covered since the last tick; below walking speed they stand idle.
void VeskLogic::UpdateWalking(EntityItem* item)
{
    if (item->timelines.GetCount() == 0 || !IsFigureKind(item->kind))
    {
        return;
    }
    Vesk::Graph::ITimeline* timeline = item->timelines[0];
    const ItemData& data = item->data;
    const double distance = (currentTime - item->lastTime) * data.speed + item->walkDistance;
    if (data.speed < kIdleSpeed)
    {
        timeline->SetClipName(Vesk::String("ClipIdle"));
        timeline->SetCurrentTime(0.0);
    }
    else
    {
        timeline->SetClipName(Vesk::String("ClipWalk"));
        const double duration = timeline->GetEndTime() - timeline->GetStartTime();
        const double time = (distance + kWalkTimeShift) * kWalkTimeScale;
        timeline->SetCurrentTime(duration > 0.0 ? std::fmod(time, duration) : 0.0);
    }
    item->lastTime = currentTime;
    item->walkDistance = distance;
}

Vesk::Graph::INode* VeskLogic::CreateChild(const char* className, Vesk::Graph::INode* parent)
{
    Vesk::Graph::INode* node = graphRoot->CreateNode(Vesk::String(className));
    if (node != nullptr && parent != nullptr && !parent->AddChild(node))
    {
        graphRoot->DestroyNode(node);
        return nullptr;
    }
    return node;
}
