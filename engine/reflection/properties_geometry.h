// The property lists of the geometry nodes, one macro per class in index order (see class_properties.h for the
// row forms). Each class numbers only the properties it adds; its base class's are in the base's list.
#pragma once

#include "engine/reflection/class_properties.h"

// clang-format off

// CubeGeometry, base Transform
#define VESK_PROPERTIES_CubeGeometry(P, E, L, S, N, R)                                                                 \
    P(MaterialSlot, SInt32, VALUE, (0))                                                                                \
    P(ParametersSlot, SInt32, VALUE, (0))                                                                              \
    S(TextureSlots, SInt32, 8, 8, VALUE, (0))                                                                          \
    P(EnableViewCulling, Bool, VALUE, (true))                                                                          \
    P(AllowDynamicBatching, Bool, VALUE, (true))                                                                       \
    E(BufferAccessMode, BufferAccessMode, VALUE, DEFAULT)                                                              \
    P(MaxNumberOfLightStages, UInt32, VALUE, (1u))                                                                     \
    P(ScaleFactor, Vector, VALUE, (1.0f, 1.0f, 1.0f, 0.0f))

// GenericGeometry, base Transform
// VertexAttributeFlags holds one bit per vertex attribute; String14 the vertex attribute items,
// separated by ';'.
#define VESK_PROPERTIES_GenericGeometry(P, E, L, S, N, R)                                                              \
    P(MaterialSlot, SInt32, VALUE, (0))                                                                                \
    P(ParametersSlot, SInt32, VALUE, (0))                                                                              \
    S(TextureSlots, SInt32, 8, 8, VALUE, (0))                                                                          \
    P(MaxNumberOfLightStages, UInt32, VALUE, (1u))                                                                     \
    P(EnableViewCulling, Bool, VALUE, (true))                                                                          \
    P(EnableCpuSkinning, Bool, VALUE, (false))                                                                         \
    P(AllowDynamicBatching, Bool, VALUE, (false))                                                                      \
    P(VertexAttributeFlags, UInt32, MASK, (0u))                                                                        \
    P(MaxNumberOfIndices, UInt32, VALUE, (0u))                                                                         \
    P(MaxNumberOfVertices, UInt32, VALUE, (0u))                                                                        \
    E(IndexBufferAccessMode, BufferAccessMode, VALUE, READ_AND_WRITE)                                                  \
    E(VertexBufferAccessMode, BufferAccessMode, VALUE, READ_AND_WRITE)                                                 \
    E(PrimitiveType, PrimitiveType, VALUE, TRIANGLES)                                                                  \
    E(IndexType, IndexType, VALUE, UINT16)                                                                             \
    P(String14, String, VALUE, ())

// NinePatchPlaneGeometry, base PlaneGeometry
#define VESK_PROPERTIES_NinePatchPlaneGeometry(P, E, L, S, N, R)                                                       \
    P(CapCoordSizeX1, Float, VALUE, (-1.0f))                                                                           \
    P(CapCoordSizeY1, Float, VALUE, (-1.0f))                                                                           \
    P(CapCoordSizeX2, Float, VALUE, (-1.0f))                                                                           \
    P(CapCoordSizeY2, Float, VALUE, (-1.0f))                                                                           \
    S(CapTexCoordSizesX1, Float, 2, 2, VALUE, (0.0f))                                                                  \
    S(CapTexCoordSizesY1, Float, 2, 2, VALUE, (0.0f))                                                                  \
    S(CapTexCoordSizesX2, Float, 2, 2, VALUE, (0.0f))                                                                  \
    S(CapTexCoordSizesY2, Float, 2, 2, VALUE, (0.0f))                                                                  \
    P(EnableCenterPatch, Bool, VALUE, (true))

// NinePatchPlaneSequenceGeometry, base PlaneSequenceGeometry
#define VESK_PROPERTIES_NinePatchPlaneSequenceGeometry(P, E, L, S, N, R)                                               \
    P(FrameSizeX, Float, VALUE, (1.0f))                                                                                \
    P(FrameSizeY, Float, VALUE, (1.0f))                                                                                \
    P(CapCoordSizeX1, Float, VALUE, (-1.0f))                                                                           \
    P(CapCoordSizeY1, Float, VALUE, (-1.0f))                                                                           \
    P(CapCoordSizeX2, Float, VALUE, (-1.0f))                                                                           \
    P(CapCoordSizeY2, Float, VALUE, (-1.0f))                                                                           \
    S(CapTexCoordSizesX1, Float, 2, 2, VALUE, (0.0f))                                                                  \
    S(CapTexCoordSizesY1, Float, 2, 2, VALUE, (0.0f))                                                                  \
    S(CapTexCoordSizesX2, Float, 2, 2, VALUE, (0.0f))                                                                  \
    S(CapTexCoordSizesY2, Float, 2, 2, VALUE, (0.0f))                                                                  \
    P(EnableCenterPatch, Bool, VALUE, (true))

// PlaneGeometry, base Transform
// GeometryFlags is the flag word; FloatList9 and FloatList10 are the inverse texture sizes, which the
// node computes from TextureSizesX and TextureSizesY and no attribute sets.
#define VESK_PROPERTIES_PlaneGeometry(P, E, L, S, N, R)                                                                \
    P(MaterialSlot, SInt32, VALUE, (0))                                                                                \
    P(ParametersSlot, SInt32, VALUE, (0))                                                                              \
    S(TextureSlots, SInt32, 8, 8, VALUE, (0))                                                                          \
    E(BufferAccessMode, BufferAccessMode, VALUE, DEFAULT)                                                              \
    P(MaxNumberOfLightStages, UInt32, VALUE, (1u))                                                                     \
    P(GeometryFlags, UInt32, MASK, (0x1003u))                                                                          \
    P(ScaleFactor, Vector, VALUE, (1.0f, 1.0f, 1.0f, 0.0f))                                                            \
    S(TextureSizesX, Float, 2, 2, VALUE, (1.0f))                                                                       \
    S(TextureSizesY, Float, 2, 2, VALUE, (1.0f))                                                                       \
    S(FloatList9, Float, 2, 2, VALUE, (1.0f))                                                                          \
    S(FloatList10, Float, 2, 2, VALUE, (1.0f))                                                                         \
    S(TexCoordsX1, Float, 2, 2, VALUE, (0.0f))                                                                         \
    S(TexCoordsY1, Float, 2, 2, VALUE, (0.0f))                                                                         \
    S(TexCoordsX2, Float, 2, 2, VALUE, (1.0f))                                                                         \
    S(TexCoordsY2, Float, 2, 2, VALUE, (1.0f))                                                                         \
    P(FrameSizeX, Float, VALUE, (1.0f))                                                                                \
    P(FrameSizeY, Float, VALUE, (1.0f))                                                                                \
    P(BorderX, Float, VALUE, (0.0f))                                                                                   \
    P(BorderY, Float, VALUE, (0.0f))                                                                                   \
    E(ContainerAlignmentX, AlignmentX, VALUE, CENTER)                                                                  \
    E(ContainerAlignmentY, AlignmentY, VALUE, CENTER)

// PlaneSequenceGeometry, base Transform
// GeometryFlags is the flag word; FloatList10 and FloatList11 are the inverse texture sizes.
#define VESK_PROPERTIES_PlaneSequenceGeometry(P, E, L, S, N, R)                                                        \
    R(AtlasResourceId, IAtlas, 0, 1)                                                                                   \
    P(MaterialSlot, SInt32, VALUE, (0))                                                                                \
    P(ParametersSlot, SInt32, VALUE, (0))                                                                              \
    S(TextureSlots, SInt32, 8, 8, VALUE, (0))                                                                          \
    E(BufferAccessMode, BufferAccessMode, VALUE, DEFAULT)                                                              \
    P(MaxNumberOfLightStages, UInt32, VALUE, (1u))                                                                     \
    P(GeometryFlags, UInt32, MASK, (0x1003u))                                                                          \
    P(ScaleFactor, Vector, VALUE, (1.0f, 1.0f, 1.0f, 0.0f))                                                            \
    S(TextureSizesX, Float, 2, 2, VALUE, (1.0f))                                                                       \
    S(TextureSizesY, Float, 2, 2, VALUE, (1.0f))                                                                       \
    S(FloatList10, Float, 2, 2, VALUE, (1.0f))                                                                         \
    S(FloatList11, Float, 2, 2, VALUE, (1.0f))                                                                         \
    S(TexCoordsX1, Float, 2, 2, VALUE, (0.0f))                                                                         \
    S(TexCoordsY1, Float, 2, 2, VALUE, (0.0f))                                                                         \
    S(TexCoordsX2, Float, 2, 2, VALUE, (1.0f))                                                                         \
    S(TexCoordsY2, Float, 2, 2, VALUE, (1.0f))                                                                         \
    P(BorderX, Float, VALUE, (0.0f))                                                                                   \
    P(BorderY, Float, VALUE, (0.0f))                                                                                   \
    E(ContainerAlignmentX, AlignmentX, VALUE, CENTER)                                                                  \
    E(ContainerAlignmentY, AlignmentY, VALUE, CENTER)                                                                  \
    P(RectangleName, String, VALUE, ())                                                                                \
    P(Index, SInt32, VALUE, (0))

// ResourceBspGeometry, base Transform
#define VESK_PROPERTIES_ResourceBspGeometry(P, E, L, S, N, R)                                                          \
    R(MeshResourceId, IMesh, 1, 1)                                                                                     \
    P(MaxNumberOfLightStages, UInt32, VALUE, (1u))                                                                     \
    P(EnableViewCulling, Bool, VALUE, (true))

// ResourceMeshGeometry, base Transform
#define VESK_PROPERTIES_ResourceMeshGeometry(P, E, L, S, N, R)                                                         \
    R(MeshResourceId, IMesh, 1, 1)                                                                                     \
    P(MaxNumberOfLightStages, UInt32, VALUE, (1u))                                                                     \
    P(MaxNumberOfBonesPerVertex, UInt32, VALUE, (2u))                                                                  \
    P(AllowDynamicBatching, Bool, VALUE, (false))                                                                      \
    P(EnableViewCulling, Bool, VALUE, (true))                                                                          \
    P(EnableCpuSkinning, Bool, VALUE, (false))

// ResourceShadowGeometry, base Transform
#define VESK_PROPERTIES_ResourceShadowGeometry(P, E, L, S, N, R)                                                       \
    R(MeshResourceId, IMesh, 1, 1)                                                                                     \
    P(MaterialSlot, SInt32, VALUE, (0))                                                                                \
    P(ParametersSlot, SInt32, VALUE, (0))                                                                              \
    P(LightUnit, UInt32, VALUE, (0u))                                                                                  \
    P(EnableViewCulling, Bool, VALUE, (true))                                                                          \
    P(EnableCpuSkinning, Bool, VALUE, (false))                                                                         \
    E(FacesToExtrude, PolygonFaces, VALUE, BACK_ONLY)                                                                  \
    E(GenerationMode, ShadowVolumeGenerationMode, VALUE, DEFAULT)                                                      \
    P(MaxNumberOfLightStages, UInt32, VALUE, (1u))

// TextGeometry, base Transform
#define VESK_PROPERTIES_TextGeometry(P, E, L, S, N, R)                                                                 \
    P(MaterialSlot, SInt32, VALUE, (0))                                                                                \
    P(ParametersSlot, SInt32, VALUE, (0))                                                                              \
    S(TextureSlots, SInt32, 8, 8, VALUE, (0))                                                                          \
    P(EnableViewCulling, Bool, VALUE, (true))                                                                          \
    E(BufferAccessMode, BufferAccessMode, VALUE, DEFAULT)                                                              \
    P(MaxNumberOfLightStages, UInt32, VALUE, (1u))                                                                     \
    P(ReservedCharacters, UInt32, VALUE, (0u))                                                                         \
    P(SystemFontName, String, VALUE, ())                                                                               \
    E(FontType, FontType, VALUE, UNDEFINED)                                                                            \
    P(FontSize, Float, VALUE, (0.0f))                                                                                  \
    P(TextColor, Color, VALUE, (1.0f, 1.0f, 1.0f, 1.0f))                                                               \
    P(BackgroundColor, Color, VALUE, (0.0f, 0.0f, 0.0f, 0.0f))                                                         \
    R(FontResourceId, IFont, 0, 1)                                                                                     \
    N(ParentTextId, IText, 0, 1)                                                                                       \
    N(OutputTextureId, ITexture, 0, 1)                                                                                 \
    R(TextResourceId, IText, 0, 1)                                                                                     \
    P(Text, String, VALUE, ())                                                                                         \
    P(EnableWordWrapping, Bool, VALUE, (false))                                                                        \
    P(EnableContainerFitting, Bool, VALUE, (false))                                                                    \
    P(ContainerFittingIterations, UInt32, VALUE, (0u))                                                                 \
    P(ScaleFactor, Vector, VALUE, (1.0f, 1.0f, 1.0f, 0.0f))                                                            \
    P(ContainerSizeX, Float, VALUE, (0.0f))                                                                            \
    P(ContainerSizeY, Float, VALUE, (0.0f))                                                                            \
    P(SpaceWidth, Float, VALUE, (1.0f))                                                                                \
    P(DigitWidth, Float, VALUE, (1.0f))                                                                                \
    P(Spacing, Float, VALUE, (0.0f))                                                                                   \
    P(Leading, Float, VALUE, (0.0f))                                                                                   \
    P(Embolding, Float, VALUE, (0.0f))                                                                                 \
    P(Blur, Float, VALUE, (0.0f))                                                                                      \
    P(UseSameDigitWidth, Bool, VALUE, (false))                                                                         \
    P(AllowNpotTexture, Bool, VALUE, (true))                                                                           \
    P(UsePrescale, Bool, VALUE, (false))                                                                               \
    E(ObjectBoundingModeX, ObjectBoundingMode, VALUE, CONTAINER)                                                       \
    E(ObjectBoundingModeY, ObjectBoundingMode, VALUE, CONTAINER)                                                       \
    E(ContainerAlignmentX, AlignmentX, VALUE, CENTER)                                                                  \
    E(ContainerAlignmentY, AlignmentY, VALUE, CENTER)                                                                  \
    E(TextAlignmentX, TextAlignmentX, VALUE, CENTER)                                                                   \
    E(TextAlignmentY, TextAlignmentY, VALUE, CENTER)                                                                   \
    P(AlignmentUnitX, Float, VALUE, (-1.0f))                                                                           \
    P(AlignmentUnitY, Float, VALUE, (-1.0f))                                                                           \
    P(BorderX, Float, VALUE, (0.0f))                                                                                   \
    P(BorderY, Float, VALUE, (0.0f))                                                                                   \
    P(OffsetX, Float, VALUE, (0.0f))                                                                                   \
    P(OffsetY, Float, VALUE, (0.0f))                                                                                   \
    E(PixelFormat, PixelFormat, VALUE, R8_G8_B8_A8)

#define VESK_PROPERTY_CLASSES_GEOMETRY(X) \
    X(CubeGeometry) X(GenericGeometry) X(NinePatchPlaneGeometry) X(NinePatchPlaneSequenceGeometry) X(PlaneGeometry)    \
    X(PlaneSequenceGeometry) X(ResourceBspGeometry) X(ResourceMeshGeometry) X(ResourceShadowGeometry) X(TextGeometry)
// clang-format on

namespace Vesk::Graph
{
#define VESK_DECLARE_CLASS(Class) VESK_DECLARE_PROPERTIES(Class)
VESK_PROPERTY_CLASSES_GEOMETRY(VESK_DECLARE_CLASS)
#undef VESK_DECLARE_CLASS
} // namespace Vesk::Graph
