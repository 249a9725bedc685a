// The property lists of the textures and the frame buffer, one macro per class in index order (see class_properties.h
// for the row forms). Each class numbers only the properties it adds; its base class's are in the base's list.
#pragma once

#include "engine/reflection/class_properties.h"

// clang-format off

// CubemapArrayTexture, base Texture
#define VESK_PROPERTIES_CubemapArrayTexture(P, E, L, S, N, R)                                                          \
    R(ImageResourceIds, IImage, 0, 1024)                                                                               \
    P(NumberOfLayers, SInt32, VALUE, (-1))

// CubemapTexture, base Texture
// ImageResourceIds are the six face images +X, -X, +Y, -Y, +Z, -Z.
#define VESK_PROPERTIES_CubemapTexture(P, E, L, S, N, R)                                                               \
    R(ImageResourceIds, IImage, 0, 6)

// FlatArrayTexture, base Texture
#define VESK_PROPERTIES_FlatArrayTexture(P, E, L, S, N, R)                                                             \
    R(ImageResourceIds, IImage, 0, 1024)                                                                               \
    P(NumberOfLayers, SInt32, VALUE, (-1))

// FlatTextTexture, base Texture
#define VESK_PROPERTIES_FlatTextTexture(P, E, L, S, N, R)                                                              \
    N(ParentTextId, IText, 0, 1)                                                                                       \
    N(OutputTextureId, ITexture, 0, 1)                                                                                 \
    R(FontResourceId, IFont, 0, 1)                                                                                     \
    R(TextResourceId, IText, 0, 1)                                                                                     \
    P(Text, String, VALUE, ())                                                                                         \
    P(SystemFontName, String, VALUE, ())                                                                               \
    E(FontType, FontType, VALUE, UNDEFINED)                                                                            \
    P(FontSize, Float, VALUE, (10.0f))                                                                                 \
    P(Spacing, Float, VALUE, (0.0f))                                                                                   \
    P(Leading, Float, VALUE, (0.0f))                                                                                   \
    P(Embolding, Float, VALUE, (0.0f))                                                                                 \
    P(Blur, Float, VALUE, (0.0f))                                                                                      \
    P(SpaceWidth, Float, VALUE, (1.0f))                                                                                \
    P(DigitWidth, Float, VALUE, (1.0f))                                                                                \
    P(UseSameDigitWidth, Bool, VALUE, (false))                                                                         \
    P(TextColor, Color, VALUE, (1.0f, 1.0f, 1.0f, 1.0f))                                                               \
    P(BackgroundColor, Color, VALUE, (0.0f, 0.0f, 0.0f, 0.0f))                                                         \
    P(EnableWordWrapping, Bool, VALUE, (false))                                                                        \
    P(TextPosX, Float, VALUE, (0.0f))                                                                                  \
    P(TextPosY, Float, VALUE, (0.0f))                                                                                  \
    P(TextSizeX, Float, VALUE, (0.0f))                                                                                 \
    P(TextSizeY, Float, VALUE, (0.0f))                                                                                 \
    E(TextAlignmentX, TextAlignmentX, VALUE, CENTER)                                                                   \
    E(TextAlignmentY, TextAlignmentY, VALUE, CENTER)

// FlatTexture, base Texture
#define VESK_PROPERTIES_FlatTexture(P, E, L, S, N, R)                                                                  \
    R(ImageResourceId, IImage, 0, 1)

// FlatVideoSequenceTexture, base Texture
#define VESK_PROPERTIES_FlatVideoSequenceTexture(P, E, L, S, N, R)                                                     \
    N(VideoSourceIds, IVideoSource, 0, 256)                                                                            \
    P(EnableTimelineStalling, Bool, VALUE, (false))

// FrameBuffer, base Node
#define VESK_PROPERTIES_FrameBuffer(P, E, L, S, N, R)                                                                  \
    N(ColorTextureId, ITexture, 0, 1)                                                                                  \
    N(DepthTextureId, ITexture, 0, 1)                                                                                  \
    N(StencilTextureId, ITexture, 0, 1)                                                                                \
    E(DepthBufferFormat, DepthBufferFormat, VALUE, D16)                                                                \
    E(StencilBufferFormat, StencilBufferFormat, VALUE, NONE)                                                           \
    E(RendererOrientation, Orientation, VALUE, ROTATE_0)                                                               \
    P(UseDelinearization, Bool, VALUE, (false))                                                                        \
    P(UseMipMapGeneration, Bool, VALUE, (false))                                                                       \
    P(TargetLayer, UInt32, VALUE, (0u))                                                                                \
    P(TargetMipLevel, UInt32, VALUE, (0u))                                                                             \
    P(NumberOfSamples, UInt32, VALUE, (1u))                                                                            \
    P(SortOrder, SInt32, VALUE, (0))                                                                                   \
    P(InCoordSizeX, Float, VALUE, (1.0f))                                                                              \
    P(InCoordSizeY, Float, VALUE, (1.0f))                                                                              \
    P(InCoordX1, Float, VALUE, (-1.0f))                                                                                \
    P(InCoordY1, Float, VALUE, (1.0f))                                                                                 \
    P(InCoordX2, Float, VALUE, (1.0f))                                                                                 \
    P(InCoordY2, Float, VALUE, (-1.0f))

// FrameBufferTexture, base Texture
#define VESK_PROPERTIES_FrameBufferTexture(P, E, L, S, N, R)                                                           \
    E(Type, TextureType, VALUE, FLAT)                                                                                  \
    P(NumberOfLayers, UInt32, VALUE, (1u))

// Texture, base Node
// TextureFlags holds useAlpha 0x100, useMipMaps 0x200 and usePrescale 0x400.
#define VESK_PROPERTIES_Texture(P, E, L, S, N, R)                                                                      \
    P(SizeX, UInt32, VALUE, (0u))                                                                                      \
    P(SizeY, UInt32, VALUE, (0u))                                                                                      \
    P(AutoScaleFactorX, Float, VALUE, (0.0f))                                                                          \
    P(AutoScaleFactorY, Float, VALUE, (0.0f))                                                                          \
    P(TextureFlags, UInt32, MASK, (0x700u))                                                                            \
    E(MipMapGenerationMode, MipMapGenerationMode, VALUE, DEFAULT)                                                      \
    E(PixelFormat, PixelFormat, VALUE, UNDEFINED)                                                                      \
    E(WrapModeX, TextureWrapMode, VALUE, REPEAT)                                                                       \
    E(WrapModeY, TextureWrapMode, VALUE, REPEAT)                                                                       \
    E(WrapModeZ, TextureWrapMode, VALUE, CLAMP_TO_EDGE)                                                                \
    E(MagFilter, TextureFilter, VALUE, LINEAR)                                                                         \
    E(MinFilter, TextureFilter, VALUE, LINEAR)                                                                         \
    E(MipFilter, TextureFilter, VALUE, LINEAR)                                                                         \
    E(DepthTestMode, DepthTestMode, VALUE, NONE)                                                                       \
    E(DepthTestFunction, DepthTestFunction, VALUE, LESS_OR_EQUAL)                                                      \
    P(MaxAnisotropy, Float, VALUE, (0.0f))                                                                             \
    P(Slot, SInt32, VALUE, (0))                                                                                        \
    P(Unit, UInt32, VALUE, (0u))

#define VESK_PROPERTY_CLASSES_TEXTURE(X) \
    X(CubemapArrayTexture) X(CubemapTexture) X(FlatArrayTexture) X(FlatTextTexture) X(FlatTexture)                     \
    X(FlatVideoSequenceTexture) X(FrameBuffer) X(FrameBufferTexture) X(Texture)
// clang-format on

namespace Vesk::Graph
{
#define VESK_DECLARE_CLASS(Class) VESK_DECLARE_PROPERTIES(Class)
VESK_PROPERTY_CLASSES_TEXTURE(VESK_DECLARE_CLASS)
#undef VESK_DECLARE_CLASS
} // namespace Vesk::Graph
