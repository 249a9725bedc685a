// The public records of the 3D item interface: what the application writes for an item, a light or a terrain grid
// of the 3D scene, and the host logic reads at its next logic step. Each record lives inside the host logic's own
// record of the thing (VeskLogic::EntityItem, LightRecord, TerrainInstance); its address is the handle that the
// application holds and the key under which the logic finds it.
#pragma once

#include "engine/base/matrix.h"
#include "engine/base/types.h"
#include "platform/mfc/cstring.h"

#include <array>

// One item: a model (vehicle, trailer, wheel, figure, house, sign ...) or a mesh that the application computes.
// Positions in engine units (document metres x 100) along the document axes, angles in degrees.
struct ItemData
{
    static constexpr Vesk::SInt32 kHidden = 0x100;
    static constexpr int kWheels = 12;
    static constexpr int kBlinkerLamps = 6;

    double x = 0;
    double y = 0;
    double z = 0;
    double speed = 0; // walking speed of figures
    double yaw = 0;
    double pitch = 0;
    double roll = 0;
    double scaleX = 1.0;
    double scaleY = 1.0;
    double scaleZ = 1.0;
    std::array<double, 3> boundsMin{};
    std::array<double, 3> boundsMax{};
    Vesk::SInt32 flags = 0;
    double ambient = 50.0;   // diffuse factor = value / 50
    double shininess = 50.0; // material shininess = value cubed / 10000
    std::array<double, 3> colour{255, 255, 255};
    std::array<double, 3> secondaryColour{255, 255, 255};
    std::array<double, 3> specular{51, 51, 51}; // specular colour = value / 100
    std::array<double, 3> emissive{};
    double brightness = 0; // -100 to 100; ambient factor = (value + 100) / 200
    std::array<Vesk::SInt32, 3> tintColour{255, 255, 255};
    Vesk::SInt32 turned = 0;
    // Mesh items: the arrays of the item's mesh and where the attributes lie in a vertex (in floats).
    Vesk::SInt32 vertexCount = 0;
    Vesk::SInt32 indexCount = 0;
    bool castsShadow = true;
    bool textured = true;
    float* vertices = nullptr;
    Vesk::UInt16* indices = nullptr;
    Vesk::UInt32* adjacency = nullptr;
    Vesk::SInt32 positionOffset = 0;
    Vesk::SInt32 normalOffset = 0;
    Vesk::SInt32 texCoordOffset = 0;
    Vesk::SInt32 vertexStride = 0;
    bool plainModel = true;
    std::array<ItemData*, kWheels> wheels{};
    // Turn-signal lamps: front left, front right, side left, side right, back left, back right.
    std::array<bool, kBlinkerLamps> blinkerLampsPresent{};
    std::array<bool, kBlinkerLamps> blinkerLamps{};
    bool brakeLightsPresent = false;
    bool brakeLightsOn = false;
    bool driverVisible = false;
    Vesk::SInt32 modelVariant = 0;
    CString modelPath;
    CString description;
    // Rest transforms of wheel 0 and wheel 2 of the model, owned by the logic's item record.
    const Vesk::Math::Matrix<float>* frontWheelTransform = nullptr;
    const Vesk::Math::Matrix<float>* rearWheelTransform = nullptr;
    bool modelWheelsVisible = true;
};

// One lamp light. Position in engine units along the document axes, angles in degrees.
struct LightData
{
    double x = 0;
    double y = 0;
    double z = 0;
    double range = 0; // constant attenuation; the light reaches ten times as far
    Vesk::SInt32 spot = 0;
    double yaw = 0;
    double pitch = 0;
    double spotCutoff = 0;
    double spotExponent = 0;
    double bulbScale = 0.5;
};

// One terrain grid around its centre; the vertex data is filled when the grid is created.
struct TerrainData
{
    double x = 0;
    double y = 0;
    double z = 0;
    Vesk::UInt32 columns = 0;
    Vesk::UInt32 rows = 0;
    double width = 0;
    double height = 0;
    float* vertices = nullptr;
    Vesk::UInt32 vertexCount = 0;
    Vesk::UInt32 vertexStride = 0; // bytes
};
