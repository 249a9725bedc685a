// VeskLogic's scene content besides the items: the lamp lights with their bulbs and the one multi-light that lists
// the sun and every lamp, one static instance of every loaded model, and the terrain grids with their pictures.
#include "app/view3d/scene_units.h"
#include "app/view3d/vesk_logic.h"
#include "app/view3d/vesk_logic_nodes.h"
#include "app/view3d/vesk_logic_records.h"
#include "engine/base/data.h"
#include "engine/base/paths.h"
#include "engine/base/tools_file_interface.h"
#include "engine/core/i_graph_root.h"
#include "engine/graph/generic_geometry.h"
#include "engine/graph/i_bounding_volume.h"
#include "engine/graph/i_reference.h"
#include "engine/graph/light.h"
#include "engine/graph/node_target.h"
#include "engine/graph/resource_target.h"
#include "engine/graph/subject_transforms.h"
#include "engine/imaging/video_stream.h"
#include "engine/imaging/video_surface.h"
#include "engine/resource/i_package.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace
{
using Matrix = Vesk::Math::Matrix<float>;
using Vector = Vesk::Math::Vector<float>;
using Vesk::IEnums::AttributeItem;
using Vesk::IEnums::AttributeType;

constexpr Vesk::UInt32 kTerrainLightStages = 10;
// The header fields of a BMP file that a terrain picture is checked by.
constexpr size_t kBmpFileSizeOffset = 2;
constexpr size_t kBmpPixelOffset = 10;
constexpr size_t kBmpWidthOffset = 18;
constexpr size_t kBmpHeightOffset = 22;
constexpr size_t kBmpBitCountOffset = 28;
constexpr size_t kBmpHeaderSize = 30;

Vesk::UInt32 ReadUInt32(const Vesk::UInt8* bytes, size_t offset)
{
    return static_cast<Vesk::UInt32>(bytes[offset]) | static_cast<Vesk::UInt32>(bytes[offset + 1]) << 8 |
           static_cast<Vesk::UInt32>(bytes[offset + 2]) << 16 | static_cast<Vesk::UInt32>(bytes[offset + 3]) << 24;
}

Vesk::Graph::INode* FindContainer(Vesk::Graph::IRoot* root, const char* path)
{
    return root->FindNode(Vesk::String(path));
}
// The picture of a terrain grid: a 24-bit BMP whose size matches its header, as an R8_G8_B8_A8 stream of power-of-two
// size with all its mip levels; null for anything else.
Vesk::IVideoStream* ReadTerrainPicture(const Vesk::String& fileName)
{
    Vesk::Data bytes;
    if (!Vesk::Util::ReadFileToData(fileName, bytes, 0) || bytes.GetByteSize() < kBmpHeaderSize)
    {
        return nullptr;
    }
    const auto* data = static_cast<const Vesk::UInt8*>(bytes.GetData());
    const size_t size = bytes.GetByteSize();
    if (ReadUInt32(data, kBmpFileSizeOffset) != size ||
        (data[kBmpBitCountOffset] | data[kBmpBitCountOffset + 1] << 8) != 24)
    {
        return nullptr;
    }
    const Vesk::UInt32 width = ReadUInt32(data, kBmpWidthOffset);
    const Vesk::UInt32 height = ReadUInt32(data, kBmpHeightOffset);
    const Vesk::UInt32 pixelOffset = ReadUInt32(data, kBmpPixelOffset);
    // Sizes of a picture that fits no texture (and negative heights of top-down files) are refused.
    if (width == 0 || height == 0 || width > 16384 || height > 16384 || pixelOffset >= size)
    {
        return nullptr;
    }
    constexpr auto kRgba = Vesk::IEnums::PixelFormat::R8_G8_B8_A8;
    Vesk::Util::VideoSurface rgb(Vesk::IEnums::PixelFormat::R8_G8_B8, width, height);
    const Vesk::MutableData& target = rgb.GetMutablePixels();
    // The file's rows (bottom-up, as they are) are padded to 4 bytes: each is copied without its padding, so that a
    // width whose rows are padded does not shear the picture. Rows the file does not hold stay black.
    const size_t fileRow = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    const size_t surfaceRow = rgb.GetBytesPerRow();
    const size_t rowBytes = std::min(static_cast<size_t>(width) * 3, surfaceRow);
    auto* pixels = static_cast<Vesk::UInt8*>(target.GetData());
    for (size_t row = 0; row < height && pixels != nullptr; ++row)
    {
        const size_t from = pixelOffset + row * fileRow;
        if (from + rowBytes > size || (row + 1) * surfaceRow > target.GetByteSize())
        {
            break;
        }
        std::memcpy(pixels + row * surfaceRow, data + from, rowBytes);
    }
    std::unique_ptr<Vesk::IVideoSurface> converted(rgb.Clone(kRgba));
    if (converted == nullptr)
    {
        return nullptr;
    }
    auto* stream = new Vesk::Util::VideoStream(kRgba, FloorPowerOfTwo(width), FloorPowerOfTwo(height),
                                               Vesk::IEnums::MipMapGenerationMode::FAST);
    for (Vesk::UInt32 level = 0; level < stream->GetNumberOfMipLevels(); ++level)
    {
        Vesk::IVideoSurface* scaled =
            converted->Clone(kRgba, stream->GetMipSizeX(level), stream->GetMipSizeY(level), nullptr, 1.0f);
        if (scaled == nullptr)
        {
            continue;
        }
        // The file holds blue before red.
        const Vesk::MutableData& pixels = scaled->GetMutablePixels();
        auto* p = static_cast<Vesk::UInt8*>(pixels.GetData());
        for (size_t i = 0; i + 3 < pixels.GetByteSize(); i += 4)
        {
            std::swap(p[i], p[i + 2]);
        }
        if (!stream->SetMipLevelSurface(level, 0, scaled, true))
        {
            delete scaled;
        }
    }
    return stream;
}
} // namespace

TerrainData* VeskLogic::CreateTerrainInstance(const char* key, double x, double y, double z, Vesk::UInt32 columns,
                                              Vesk::UInt32 rows, double width, double height)
{
    auto* terrain = new TerrainInstance();
    terrain->key = Vesk::String(key != nullptr ? key : "");
    terrainInstances.Add(&terrain->data, terrain);
    TerrainData& data = terrain->data;
    data.x = x;
    data.y = y;
    data.z = z;
    data.columns = columns;
    data.rows = rows;
    data.width = width;
    data.height = height;

    terrain->geometry = CreateChild("GenericGeometry", nullptr);
    auto* geometry = dynamic_cast<Vesk::Graph::GenericGeometry*>(terrain->geometry);
    // A grid whose index count a 32-bit count cannot hold (its vertex count wraps first) stays empty.
    const Vesk::UInt64 indexCount = static_cast<Vesk::UInt64>(columns) * rows * 6;
    if (geometry == nullptr || columns == 0 || rows == 0 || indexCount > std::numeric_limits<Vesk::UInt32>::max())
    {
        return &terrain->data;
    }
    Vesk::SInt32 offset = 0;
    geometry->AddPredefinedAttribute(AttributeItem::COORD, AttributeType::FLOAT_VECTOR_3, offset);
    geometry->AddPredefinedAttribute(AttributeItem::NORMAL, AttributeType::FLOAT_VECTOR_3, offset);
    geometry->AddPredefinedAttribute(AttributeItem::TEXCOORD_0, AttributeType::FLOAT_VECTOR_2, offset);
    geometry->SetMaxNumberOfLightStages(kTerrainLightStages);
    geometry->SetPrimitiveType(Vesk::IEnums::PrimitiveType::TRIANGLES);
    const Vesk::UInt32 vertexCount = (rows + 1) * (columns + 1);
    geometry->SetMaxNumberOfVertices(vertexCount);
    geometry->SetIndexType(Vesk::IEnums::IndexType::UINT32);
    geometry->SetMaxNumberOfIndices(columns * rows * 6);
    geometry->SetNumberOfVertices(vertexCount);
    geometry->SetNumberOfIndices(columns * rows * 6);
    auto* vertices = static_cast<float*>(geometry->GetVertexData());
    const Vesk::UInt32 stride = geometry->GetVertexStride() / sizeof(float);
    for (Vesk::UInt32 j = 0; j <= rows; ++j)
    {
        for (Vesk::UInt32 i = 0; i <= columns; ++i)
        {
            float* v = vertices + static_cast<size_t>(j * (columns + 1) + i) * stride;
            v[0] = static_cast<float>(x - width / 2 + i * width / columns);
            v[1] = static_cast<float>(y - height / 2 + j * height / rows);
            v[2] = static_cast<float>(z);
            v[3] = 0.0f;
            v[4] = 0.0f;
            v[5] = 1.0f;
            v[6] = static_cast<float>(i) / static_cast<float>(columns);
            v[7] = 1.0f - static_cast<float>(j) / static_cast<float>(rows);
        }
    }
    data.vertices = vertices;
    data.vertexCount = vertexCount;
    data.vertexStride = geometry->GetVertexStride();
    WriteGridTriangles(static_cast<Vesk::UInt32*>(geometry->GetIndexData()), rows, columns);
    geometry->SetRotationX(-1.5707964f);
    return &terrain->data;
}

void VeskLogic::DeleteTerrain(const TerrainData* key)
{
    const Vesk::SInt32 index = terrainInstances.Find(key);
    if (index >= 0)
    {
        terrainInstancesToDestroy.Add(terrainInstances.GetValue(index));
        terrainInstances.Remove(index);
    }
}

void VeskLogic::UpdateStaticEntities()
{
    for (ModelRecord* model : loadedModels.GetKeys())
    {
        if (model->staticGraph != nullptr || model->package == nullptr)
        {
            continue;
        }
        auto* instance = dynamic_cast<Vesk::Graph::IInstance*>(CreateChild("Instance", nullptr));
        if (instance == nullptr)
        {
            continue;
        }
        instance->GetGraphResourceTarget()->SetNumberOfResources(1);
        instance->GetGraphResourceTarget()->SetResourceId(model->package->GetId() + ":GraphStatic", 0);
        model->staticGraph = instance->GetNodeInterface();
        graphRoot->InitGraph(model->staticGraph, FindContainer(graphRoot, "/entity_static_container"), -1, true);
    }
}

void VeskLogic::UpdateLights()
{
    if (lightsChanged && multiLight != nullptr)
    {
        DestroyNodeGraph(lightState != nullptr ? lightState->GetNodeInterface() : nullptr);
        DestroyNodeGraph(multiLight->GetNodeInterface());
        lightState = nullptr;
        multiLight = nullptr;
    }
    lightsChanged = false;

    for (LightRecord* record : lights.GetValues())
    {
        auto& nodes = record->nodes;
        if (nodes[LightRecord::kTransformNode] == nullptr)
        {
            Vesk::Graph::INode* transform = CreateChild("Transform", nullptr);
            Vesk::Graph::INode* lightNode = CreateChild("Light", transform);
            if (auto* colored = dynamic_cast<Vesk::Graph::IColored*>(lightNode))
            {
                using Vesk::IEnums::LightingComponent;
                colored->SetColor(static_cast<Vesk::UInt32>(LightingComponent::AMBIENT), {0, 0, 0, 1});
                colored->SetColor(static_cast<Vesk::UInt32>(LightingComponent::DIFFUSE), {0.8f, 0.8f, 0.8f, 1});
                colored->SetColor(static_cast<Vesk::UInt32>(LightingComponent::SPECULAR), {1, 0.8f, 0.6f, 1});
            }
            Vesk::Graph::INode* direction = CreateChild("LightTransform", transform);
            if (auto* subject = dynamic_cast<Vesk::Graph::LightTransform*>(direction))
            {
                subject->GetSubjectNodeTarget()->SetNumberOfNodes(1);
                subject->GetSubjectNodeTarget()->SetNode(dynamic_cast<Vesk::Graph::ILight*>(lightNode), 0);
            }
            Vesk::Graph::INode* scale = CreateChild("Scale", transform);
            if (auto* scalable = dynamic_cast<Vesk::Graph::IScale*>(scale))
            {
                scalable->SetScaleFactor(static_cast<float>(record->data.bulbScale));
            }
            Vesk::Graph::INode* bulb = CreateChild("Reference", scale);
            if (auto* reference = dynamic_cast<Vesk::Graph::IReference*>(bulb))
            {
                reference->GetNodeTarget()->SetNumberOfNodes(1);
                reference->GetNodeTarget()->SetNode(sphere.GetNode(), 0);
            }
            nodes = {transform, lightNode, direction, bulb};
            graphRoot->InitGraph(transform, FindContainer(graphRoot, "/light_container"), -1, true);
        }
        const LightData& data = record->data;
        if (auto* transform = dynamic_cast<Vesk::Graph::ITransform*>(nodes[LightRecord::kTransformNode]))
        {
            Matrix placement;
            placement.SetTranslationComponent(ToEngineVector(data.x, data.y, data.z, 1.0));
            transform->SetTransform(placement);
        }
        if (auto* direction = dynamic_cast<Vesk::Graph::ITransform*>(nodes[LightRecord::kDirectionNode]))
        {
            const double yaw = std::fmod(data.yaw + 90.0, 360.0);
            direction->SetTransform(Rotation(1, static_cast<float>(yaw * kRadiansPerDegree)) *
                                    Rotation(0, static_cast<float>(data.pitch * kRadiansPerDegree)));
        }
        if (auto* light = dynamic_cast<Vesk::Graph::Light*>(nodes[LightRecord::kLightNode]))
        {
            light->SetType(data.spot != 0 ? Vesk::IEnums::LightType::SPOT : Vesk::IEnums::LightType::POINT);
            light->SetSpotCutoffAngle(static_cast<float>(data.spotCutoff * kRadiansPerDegree));
            light->SetSpotExponent(static_cast<float>(data.spotExponent));
            light->SetConstantAttenuation(static_cast<float>(data.range));
            light->SetMaxDistance(static_cast<float>(10.0 * data.range));
            const Vesk::Color diffuse{diffuseColor.red * diffuseShare, diffuseColor.green * diffuseShare,
                                      diffuseColor.blue * diffuseShare, diffuseColor.alpha * diffuseShare};
            light->SetColor(static_cast<Vesk::UInt32>(Vesk::IEnums::LightingComponent::DIFFUSE), diffuse);
        }
    }

    if (multiLight == nullptr)
    {
        Vesk::Graph::INode* container = FindContainer(graphRoot, "/multilight_container");
        multiLight = dynamic_cast<Vesk::Graph::ILight*>(CreateChild("MultiLight", nullptr));
        if (multiLight == nullptr)
        {
            return;
        }
        Vesk::Graph::IGenericNodeTarget<Vesk::Graph::ILight>* members = multiLight->GetLightNodeTarget();
        members->SetNumberOfNodes(static_cast<Vesk::UInt32>(lights.GetCount()) + 1);
        members->SetNode(sunLight.GetNode(), 0);
        Vesk::UInt32 index = 1;
        for (LightRecord* record : lights.GetValues())
        {
            members->SetNode(dynamic_cast<Vesk::Graph::ILight*>(record->nodes[LightRecord::kLightNode]), index++);
        }
        graphRoot->InitGraph(multiLight->GetNodeInterface(), container, -1, true);
        lightState = dynamic_cast<Vesk::Graph::ILightState*>(CreateChild("LightState", nullptr));
        if (lightState != nullptr)
        {
            lightState->GetLightNodeTarget()->SetNumberOfNodes(1);
            lightState->GetLightNodeTarget()->SetNode(multiLight, 0);
            graphRoot->InitGraph(lightState->GetNodeInterface(), container, -1, true);
        }
    }
}

void VeskLogic::UpdateTerrainInstances()
{
    for (TerrainInstance* terrain : terrainInstances.GetValues())
    {
        if (terrain->transform == nullptr)
        {
            Vesk::Graph::INode* transform = CreateChild("Transform", nullptr);
            terrain->transform = dynamic_cast<Vesk::Graph::ITransform*>(transform);
            Vesk::Graph::INode* textureNode = CreateChild("FlatTexture", transform);
            terrain->texture = dynamic_cast<Vesk::Graph::ITexture*>(textureNode);
            if (terrain->texture != nullptr)
            {
                terrain->texture->SetMipMapsEnabled(true);
                terrain->texture->SetPrescaleEnabled(true);
            }
            if (terrain->geometry != nullptr && textureNode != nullptr)
            {
                textureNode->AddChild(terrain->geometry);
            }
            graphRoot->InitGraph(transform, FindContainer(graphRoot, "/terrain_instance_container"), -1, true);
            terrain->textureStream = ReadTerrainPicture(Vesk::Util::NormalizePath(terrain->key));
            if (terrain->textureStream != nullptr && terrain->texture != nullptr)
            {
                terrain->texture->SetSize(terrain->textureStream->GetMipSizeX(0),
                                          terrain->textureStream->GetMipSizeY(0));
                terrain->texture->SetVideoStream(Vesk::IEnums::TextureTarget::FLAT, terrain->textureStream);
            }
        }
        auto* geometry = dynamic_cast<Vesk::Graph::GenericGeometry*>(terrain->geometry);
        if (geometry == nullptr || geometry->GetBoundingVolume() == nullptr)
        {
            continue;
        }
        const TerrainData& data = terrain->data;
        const double halfWidth = data.width / 2;
        const double halfHeight = data.height / 2;
        const Vector low(static_cast<float>(data.x - halfWidth), static_cast<float>(data.y - halfHeight),
                         static_cast<float>(data.z), 1.0f);
        const Vector high(static_cast<float>(data.x + halfWidth), static_cast<float>(data.y + halfHeight),
                          static_cast<float>(data.z), 1.0f);
        geometry->GetBoundingVolume()->SetBox(low, high);
    }
}
