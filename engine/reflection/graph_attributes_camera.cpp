// The XML attributes of the camera, view and light nodes.
// Each list is one class's own table in id order: {name, property, mask[, element[, all components]]}.
#include "engine/reflection/graph_class_data.h"

namespace Vesk::Graph::ClassData
{
namespace
{
constexpr AttributeRow kCamera[] = {
    {"viewId", 0, 1},                 // ViewId
    {"projectionType", 1, 1},         // ProjectionType
    {"screenOrientation", 2, 1},      // ScreenOrientation
    {"depthOrder", 3, 1},             // DepthOrder
    {"frontFacingVertexOrder", 5, 1}, // FrontFacingVertexOrder
    {"autoDeactivation", 6, 1},       // AutoDeactivation
    {"clearColorBuffer", 7, 1},       // ClearColorBuffer
    {"clearDepthBuffer", 8, 1},       // ClearDepthBuffer
    {"clearStencilBuffer", 9, 1},     // ClearStencilBuffer
    {"colorClearValue", 10, 1},       // ColorClearValue
    {"depthClearValue", 11, 1},       // DepthClearValue
    {"stencilClearValue", 12, 1},     // StencilClearValue
    {"leftBorderCoord", 13, 1},       // LeftBorderCoord
    {"rightBorderCoord", 14, 1},      // RightBorderCoord
    {"topBorderCoord", 15, 1},        // TopBorderCoord
    {"bottomBorderCoord", 16, 1},     // BottomBorderCoord
    {"leftBorderAnchor", 17, 1},      // LeftBorderAnchor
    {"rightBorderAnchor", 18, 1},     // RightBorderAnchor
    {"topBorderAnchor", 19, 1},       // TopBorderAnchor
    {"bottomBorderAnchor", 20, 1},    // BottomBorderAnchor
    {"enableBorderMask", 21, 1},      // EnableBorderMask
    {"enableAspectClipping", 22, 1},  // EnableAspectClipping
    {"aspectRatio", 23, 1},           // AspectRatio
    {"fieldOfViewX", 24, 1},          // FieldOfViewX
    {"fieldOfViewY", 25, 1},          // FieldOfViewY
    {"unitSizeX", 26, 1},             // UnitSizeX
    {"unitSizeY", 27, 1},             // UnitSizeY
    {"centerX", 28, 1},               // CenterX
    {"centerY", 29, 1},               // CenterY
    {"shearX", 30, 1},                // ShearX
    {"shearY", 31, 1},                // ShearY
    {"posX", 32, 1},                  // PosX
    {"posY", 33, 1},                  // PosY
    {"sizeX", 34, 1},                 // SizeX
    {"sizeY", 35, 1},                 // SizeY
    {"nearPlane", 36, 1},             // NearPlane
    {"farPlane", 37, 1},              // FarPlane
    {"depthSortMode", 4, 1},          // DepthSortMode
    {"clipPlaneA", 38, kX},           // ClipPlane
    {"clipPlaneB", 38, kY},           // ClipPlane
    {"clipPlaneC", 38, kZ},           // ClipPlane
    {"clipPlaneD", 38, kW},           // ClipPlane
    {"clipPlaneNormalX", 39, kX},     // ClipPlaneNormal
    {"clipPlaneNormalY", 39, kY},     // ClipPlaneNormal
    {"clipPlaneNormalZ", 39, kZ},     // ClipPlaneNormal
    {"clipPlanePosX", 40, kX},        // ClipPlanePos
    {"clipPlanePosY", 40, kY},        // ClipPlanePos
    {"clipPlanePosZ", 40, kZ},        // ClipPlanePos
    {"slot", 41, 1},                  // Slot
};
constexpr AttributeRow kCameraTransform[] = {
    {"cameraId", 0, 1}, // CameraId
    {"anchorId", 1, 1}, // AnchorId
    {"upX", 2, kX},     // UpVector
    {"upY", 2, kY},     // UpVector
    {"upZ", 2, kZ},     // UpVector
};
constexpr AttributeRow kLight[] = {
    {"type", 1, 1},                  // Type
    {"shape", 2, 1},                 // Shape
    {"intensity", 3, 1},             // Intensity
    {"ambientColor", 4, 1},          // Colors
    {"diffuseColor", 4, 1, 1},       // Colors
    {"specularColor", 4, 1, 2},      // Colors
    {"constantAttenuation", 5, kX},  // Attenuation
    {"linearAttenuation", 5, kY},    // Attenuation
    {"quadraticAttenuation", 5, kZ}, // Attenuation
    {"spotExponent", 6, 1},          // SpotExponent
    {"spotCutoffAngle", 7, 1},       // SpotCutoffAngle
    {"aspectRatio", 8, 1},           // AspectRatio
    {"fieldOfViewX", 9, 1},          // FieldOfViewX
    {"fieldOfViewY", 10, 1},         // FieldOfViewY
    {"minDistance", 11, 1},          // MinDistance
    {"maxDistance", 5, kW},          // Attenuation
    {"textureId", 0, 1},             // TextureId
    {"unit", 12, 1},                 // Unit
};
constexpr AttributeRow kLightTransform[] = {
    {"lightId", 0, 1},  // LightId
    {"anchorId", 1, 1}, // AnchorId
    {"upX", 2, kX},     // UpVector
    {"upY", 2, kY},     // UpVector
    {"upZ", 2, kZ},     // UpVector
};
constexpr AttributeRow kShadowCamera[] = {
    {"lightId", 0, 1},           // LightId
    {"cameraId", 1, 1},          // CameraId
    {"placementMode", 2, 1},     // PlacementMode
    {"alignmentMode", 3, 1},     // AlignmentMode
    {"upVectorX", 4, kX},        // UpVector
    {"upVectorY", 4, kY},        // UpVector
    {"upVectorZ", 4, kZ},        // UpVector
    {"useStabilization", 5, 1},  // UseStabilization
    {"sphereScaleFactor", 6, 1}, // SphereScaleFactor
};
constexpr AttributeRow kVideoSource[] = {
    {"videoResourceId", 0, 1}, // VideoResourceId
};
constexpr AttributeRow kView[] = {
    {"depthOrder", 1, 1},       // DepthOrder
    {"frameBufferId", 0, 1},    // FrameBufferId
    {"leftMaskCoord", 2, 1},    // LeftMaskCoord
    {"rightMaskCoord", 3, 1},   // RightMaskCoord
    {"topMaskCoord", 4, 1},     // TopMaskCoord
    {"bottomMaskCoord", 5, 1},  // BottomMaskCoord
    {"leftMaskAnchor", 6, 1},   // LeftMaskAnchor
    {"rightMaskAnchor", 7, 1},  // RightMaskAnchor
    {"topMaskAnchor", 8, 1},    // TopMaskAnchor
    {"bottomMaskAnchor", 9, 1}, // BottomMaskAnchor
    {"fieldOfViewX", 10, 1},    // FieldOfViewX
    {"fieldOfViewY", 11, 1},    // FieldOfViewY
    {"unitMeasureX", 12, 1},    // UnitMeasureX
    {"unitMeasureY", 13, 1},    // UnitMeasureY
};

constexpr ClassAttributes kCameraAttributes[] = {
    {ClassId::Camera, kCamera},
    {ClassId::CameraTransform, kCameraTransform},
    {ClassId::Light, kLight},
    {ClassId::LightTransform, kLightTransform},
    {ClassId::ShadowCamera, kShadowCamera},
    {ClassId::VideoSource, kVideoSource},
    {ClassId::View, kView},
};
} // namespace

std::span<const ClassAttributes> GetCameraAttributes()
{
    return kCameraAttributes;
}
} // namespace Vesk::Graph::ClassData
