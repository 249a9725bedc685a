// The property lists of the camera, view and light nodes, one macro per class in index order (see class_properties.h
// for the row forms). Each class numbers only the properties it adds; its base class's are in the base's list.
#pragma once

#include "engine/reflection/class_properties.h"

// clang-format off

// Camera, base Node
#define VESK_PROPERTIES_Camera(P, E, L, S, N, R)                                                                       \
    N(ViewId, IView, 1, 1)                                                                                             \
    E(ProjectionType, ProjectionType, VALUE, PERSPECTIVE)                                                              \
    E(ScreenOrientation, ScreenOrientation, VALUE, DEFAULT)                                                            \
    P(DepthOrder, SInt32, VALUE, (0))                                                                                  \
    E(DepthSortMode, DepthSortMode, VALUE, WORLD_Z)                                                                    \
    E(FrontFacingVertexOrder, VertexOrder, VALUE, COUNTER_CLOCKWISE)                                                   \
    P(AutoDeactivation, Bool, VALUE, (false))                                                                          \
    P(ClearColorBuffer, Bool, VALUE, (true))                                                                           \
    P(ClearDepthBuffer, Bool, VALUE, (true))                                                                           \
    P(ClearStencilBuffer, Bool, VALUE, (false))                                                                        \
    P(ColorClearValue, Color, VALUE, (0.0f, 0.0f, 0.0f, 1.0f))                                                         \
    P(DepthClearValue, Float, VALUE, (1.0f))                                                                           \
    P(StencilClearValue, UInt32, VALUE, (0u))                                                                          \
    P(LeftBorderCoord, SInt32, VALUE, (0))                                                                             \
    P(RightBorderCoord, SInt32, VALUE, (0))                                                                            \
    P(TopBorderCoord, SInt32, VALUE, (0))                                                                              \
    P(BottomBorderCoord, SInt32, VALUE, (0))                                                                           \
    E(LeftBorderAnchor, AlignmentX, VALUE, LEFT)                                                                       \
    E(RightBorderAnchor, AlignmentX, VALUE, RIGHT)                                                                     \
    E(TopBorderAnchor, AlignmentY, VALUE, TOP)                                                                         \
    E(BottomBorderAnchor, AlignmentY, VALUE, BOTTOM)                                                                   \
    P(EnableBorderMask, Bool, VALUE, (false))                                                                          \
    P(EnableAspectClipping, Bool, VALUE, (false))                                                                      \
    P(AspectRatio, Float, VALUE, (1.0f))                                                                               \
    P(FieldOfViewX, Float, VALUE, (0.0f))                                                                              \
    P(FieldOfViewY, Float, VALUE, (0.0f))                                                                              \
    P(UnitSizeX, Float, VALUE, (0.0f))                                                                                 \
    P(UnitSizeY, Float, VALUE, (0.0f))                                                                                 \
    P(CenterX, Float, VALUE, (0.0f))                                                                                   \
    P(CenterY, Float, VALUE, (0.0f))                                                                                   \
    P(ShearX, Float, VALUE, (0.0f))                                                                                    \
    P(ShearY, Float, VALUE, (0.0f))                                                                                    \
    P(PosX, Float, VALUE, (0.0f))                                                                                      \
    P(PosY, Float, VALUE, (0.0f))                                                                                      \
    P(SizeX, Float, VALUE, (1.0f))                                                                                     \
    P(SizeY, Float, VALUE, (1.0f))                                                                                     \
    P(NearPlane, Float, VALUE, (1.0f))                                                                                 \
    P(FarPlane, Float, VALUE, (1000.0f))                                                                               \
    P(ClipPlane, Vector, VALUE, (0.0f, 0.0f, 0.0f, 0.0f))                                                              \
    P(ClipPlaneNormal, Vector, VALUE, (0.0f, 0.0f, 0.0f, 0.0f))                                                        \
    P(ClipPlanePos, Vector, VALUE, (0.0f, 0.0f, 0.0f, 0.0f))                                                           \
    P(Slot, SInt32, VALUE, (0))

// CameraTransform, base Transform
#define VESK_PROPERTIES_CameraTransform(P, E, L, S, N, R)                                                              \
    N(CameraId, ICamera, 1, 1)                                                                                         \
    N(AnchorId, IAnchor, 0, 1)                                                                                         \
    P(UpVector, Vector, VALUE, (0.0f, 1.0f, 0.0f, 0.0f))

// Light, base Node
// Colors are the ambient, diffuse, specular and a fourth colour that no attribute sets.
#define VESK_PROPERTIES_Light(P, E, L, S, N, R)                                                                        \
    N(TextureId, ITexture, 0, 1)                                                                                       \
    E(Type, LightType, VALUE, POINT)                                                                                   \
    E(Shape, LightShape, VALUE, CIRCLE)                                                                                \
    P(Intensity, Float, VALUE, (1.0f))                                                                                 \
    L(Colors, Color, 4, 4, VALUE, (                                                                                    \
        Color(0.2f, 0.2f, 0.2f, 1.0f),                                                                                 \
        Color(1.0f, 1.0f, 1.0f, 1.0f),                                                                                 \
        Color(1.0f, 1.0f, 1.0f, 1.0f),                                                                                 \
        Color(0.0f, 0.0f, 0.0f, 0.0f)))                                                                                \
    P(Attenuation, Vector, VALUE, (1.0f, 0.0f, 0.0f, Math::FloatLimits::Max))                                          \
    P(SpotExponent, Float, VALUE, (0.0f))                                                                              \
    P(SpotCutoffAngle, Float, ANGLE, (1.5707964f))                                                                     \
    P(AspectRatio, Float, VALUE, (1.0f))                                                                               \
    P(FieldOfViewX, Float, VALUE, (0.0f))                                                                              \
    P(FieldOfViewY, Float, VALUE, (0.0f))                                                                              \
    P(MinDistance, Float, VALUE, (1.0f))                                                                               \
    P(Unit, UInt32, VALUE, (0u))

// LightTransform, base Transform
#define VESK_PROPERTIES_LightTransform(P, E, L, S, N, R)                                                               \
    N(LightId, ILight, 1, 1)                                                                                           \
    N(AnchorId, IAnchor, 0, 1)                                                                                         \
    P(UpVector, Vector, VALUE, (0.0f, 1.0f, 0.0f, 0.0f))

// ShadowCamera, base Camera
#define VESK_PROPERTIES_ShadowCamera(P, E, L, S, N, R)                                                                 \
    N(LightId, ILight, 0, 1)                                                                                           \
    N(CameraId, ICamera, 0, 1)                                                                                         \
    E(PlacementMode, ShadowMapPlacementMode, VALUE, DEFAULT)                                                           \
    E(AlignmentMode, ShadowMapAlignmentMode, VALUE, DEFAULT)                                                           \
    P(UpVector, Vector, VALUE, (0.0f, 1.0f, 0.0f, 0.0f))                                                               \
    P(UseStabilization, Bool, VALUE, (true))                                                                           \
    P(SphereScaleFactor, Float, VALUE, (1.0f))

// VideoSource, base Node
#define VESK_PROPERTIES_VideoSource(P, E, L, S, N, R)                                                                  \
    R(VideoResourceId, IVideo, 1, 1)

// View, base Node
#define VESK_PROPERTIES_View(P, E, L, S, N, R)                                                                         \
    N(FrameBufferId, IFrameBuffer, 0, 1)                                                                               \
    P(DepthOrder, SInt32, VALUE, (0))                                                                                  \
    P(LeftMaskCoord, SInt32, VALUE, (0))                                                                               \
    P(RightMaskCoord, SInt32, VALUE, (0))                                                                              \
    P(TopMaskCoord, SInt32, VALUE, (0))                                                                                \
    P(BottomMaskCoord, SInt32, VALUE, (0))                                                                             \
    E(LeftMaskAnchor, AlignmentX, VALUE, LEFT)                                                                         \
    E(RightMaskAnchor, AlignmentX, VALUE, RIGHT)                                                                       \
    E(TopMaskAnchor, AlignmentY, VALUE, TOP)                                                                           \
    E(BottomMaskAnchor, AlignmentY, VALUE, BOTTOM)                                                                     \
    P(FieldOfViewX, Float, VALUE, (1.0f))                                                                              \
    P(FieldOfViewY, Float, VALUE, (1.0f))                                                                              \
    E(UnitMeasureX, LengthMeasure, VALUE, PIXELS)                                                                      \
    E(UnitMeasureY, LengthMeasure, VALUE, PIXELS)

#define VESK_PROPERTY_CLASSES_CAMERA(X) \
    X(Camera) X(CameraTransform) X(Light) X(LightTransform) X(ShadowCamera) X(VideoSource) X(View)
// clang-format on

namespace Vesk::Graph
{
#define VESK_DECLARE_CLASS(Class) VESK_DECLARE_PROPERTIES(Class)
VESK_PROPERTY_CLASSES_CAMERA(VESK_DECLARE_CLASS)
#undef VESK_DECLARE_CLASS
} // namespace Vesk::Graph
