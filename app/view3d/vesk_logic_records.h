// The records that VeskLogic keeps for what the application puts into the 3D scene: model files and loaded models,
// items, lights, terrain grids and the 3D records of the 2D scene objects. VeskLogic creates each with new and
// deletes it; the graph nodes they point to belong to the engine graph, the video streams to the record.
#pragma once

#include "app/view3d/item_data.h"
#include "app/view3d/vesk_logic.h"
#include "engine/graph/fixed_parameters.h"
#include "engine/graph/i_instance.h"
#include "engine/graph/i_scale.h"
#include "engine/graph/i_sub_state.h"
#include "engine/graph/i_texture.h"

#include <array>

namespace Vesk::Resource
{
class IImage;
class IObject;
class IPackage;
} // namespace Vesk::Resource

class VeskMesh;

// A model file the items may ask for, and the package that holds it (lower case, '/' separators).
struct VeskLogic::ModelFile
{
    Vesk::String fileName;
    Vesk::String packagePath;
    // The package path as registered, with its letter case: the key above is lower case, and names on this file
    // system are case sensitive.
    Vesk::String filePath;
    Vesk::SInt32 wheelModel = 0;
    ModelRecord* model = nullptr; // null until first loaded
};

// One loaded model package and how many items use it.
struct VeskLogic::ModelRecord
{
    Vesk::String name;
    Vesk::String description; // text of the package's "Data" resource
    Vesk::Resource::IPackage* package = nullptr;
    Vesk::Resource::IImage* image = nullptr; // "Image0", may be null
    Vesk::Resource::IObject* data = nullptr; // "Data", may be null
    Vesk::Graph::INode* staticGraph = nullptr;
    Vesk::Math::Vector<float> boundsMin{0, 0, 0, 1}; // engine axes
    Vesk::Math::Vector<float> boundsMax{0, 0, 0, 1};
    Vesk::SInt32 useCount = 0;
    ModelFile* file = nullptr;
};

// One item of the scene. Its public data record is what the application holds.
struct VeskLogic::EntityItem
{
    static constexpr int kWheels = ItemData::kWheels;
    static constexpr Vesk::SInt32 kInitialKind = 3;

    Vesk::String id; // the model file name; empty for mesh items
    Vesk::String imageFile;
    ItemData data;
    Vesk::SInt32 kind = kInitialKind;
    ModelRecord* model = nullptr;
    Vesk::Graph::INode* namespaceNode = nullptr;
    Vesk::Graph::ISubState* subState = nullptr;
    Vesk::Graph::ITransform* transform = nullptr;
    Vesk::Graph::IScale* scale = nullptr;
    Vesk::Graph::ITexture* texture = nullptr;
    Vesk::Graph::IFixedParameters* parameters = nullptr;
    Vesk::Graph::IInstance* instance = nullptr;
    std::array<Vesk::Graph::ITransform*, kWheels> modelWheelTransforms{};
    std::array<Vesk::Graph::ITransform*, kWheels> modelWheelSpinNodes{};
    std::array<Vesk::Math::Matrix<float>, kWheels> modelWheelRestTransforms;
    std::array<std::array<float, 3>, kWheels> modelWheelSizes{}; // size triples of the wheel nodes
    std::array<double, kWheels> modelWheelAngleOffsets{};
    std::array<Vesk::Graph::INode*, ItemData::kBlinkerLamps> blinkerLampObjects{};
    Vesk::Array<Vesk::Graph::INode*> brakeLightObjects;
    Vesk::Array<Vesk::Graph::INode*> driverNodes;
    Vesk::Array<Vesk::Graph::INode*> modelWheelNodes;
    Vesk::IVideoStream* textureStream = nullptr;
    Vesk::Color appliedTintColour{0, 0, 0, 0};
    Vesk::Array<Vesk::Graph::IParametersState*> parametersStates;
    Vesk::Array<Vesk::Graph::ITextureState*> textureStates;
    Vesk::Array<Vesk::Graph::IResourceShadowGeometry*> shadowGeometries;
    Vesk::Array<Vesk::Graph::ITimeline*> timelines;
    // Each material-state node of the item to the node of its mirrored copy, in creation order.
    Vesk::Map<Vesk::Graph::IMaterialState*, Vesk::Graph::IMaterialState*> mirroredStates;
    VeskMesh* mesh = nullptr;
    double lastTime = 0;
    double walkDistance = 0;
    Vesk::UInt8 coloredModel = 0;
    Vesk::UInt8 wheelsInModel = 0;
    Vesk::UInt8 dimensionsInModel = 0;
};

// One lamp light; its nodes (the transform first) exist once the light is built.
struct VeskLogic::LightRecord
{
    // Positions in `nodes`: the Transform, the Light, the LightTransform that turns it, the bulb's Reference.
    enum Node
    {
        kTransformNode = 0,
        kLightNode = 1,
        kDirectionNode = 2,
        kBulbNode = 3,
    };

    Vesk::String key; // the light's path
    Vesk::SInt32 type = 0;
    LightData data;
    std::array<Vesk::Graph::INode*, 4> nodes{};
};

// One terrain grid.
struct VeskLogic::TerrainInstance
{
    Vesk::String key;
    TerrainData data;
    Vesk::IVideoStream* textureStream = nullptr;
    Vesk::Graph::ITransform* transform = nullptr;
    Vesk::Graph::ITexture* texture = nullptr;
    Vesk::Graph::INode* geometry = nullptr;
};

// The 3D record of one 2D scene object.
struct VeskLogic::MvObjectItem
{
    CMvObject* object = nullptr;
    Vesk::Graph::INode* rootNode = nullptr;
    Vesk::Graph::ITexture* texture = nullptr;
    Vesk::Graph::ITextureState* textureState = nullptr;
    Vesk::Graph::IFixedParameters* fillParameters = nullptr;
    Vesk::Graph::INode* fillGeometry = nullptr;
    Vesk::Graph::IFixedParameters* outlineParameters = nullptr;
    Vesk::Graph::INode* outlineGeometry = nullptr;
    Vesk::Graph::ITransform* roadTransform = nullptr;
    Vesk::Graph::INode* roadGeometry = nullptr;
    Vesk::String imageFile;
    Vesk::IVideoStream* textureStream = nullptr;
    Vesk::UInt32 imageWidth = 0;
    Vesk::UInt32 imageHeight = 0;
    Vesk::SInt32 drawOrder = 0;
    float lowestRoadPoint = 0;
};
