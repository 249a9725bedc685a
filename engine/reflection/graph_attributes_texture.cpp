// The XML attributes of the texture and frame-buffer nodes.
// Each list is one class's own table in id order: {name, property, mask[, element[, all components]]}.
#include "engine/reflection/graph_class_data.h"

namespace Vesk::Graph::ClassData
{
namespace
{
constexpr AttributeRow kCubemapArrayTexture[] = {
    {"imageResourceIds", 0, 1, kList},  // ImageResourceIds
    {"imageResourceId", 0, 1, kSingle}, // ImageResourceIds
    {"numberOfLayers", 1, 1},           // NumberOfLayers
};
constexpr AttributeRow kCubemapTexture[] = {
    {"imageResourceId", 0, 1},        // ImageResourceId
    {"imageResourceIdPosX", 0, 1},    // ImageResourceId
    {"imageResourceIdNegX", 0, 1, 1}, // ImageResourceId
    {"imageResourceIdPosY", 0, 1, 2}, // ImageResourceId
    {"imageResourceIdNegY", 0, 1, 3}, // ImageResourceId
    {"imageResourceIdPosZ", 0, 1, 4}, // ImageResourceId
    {"imageResourceIdNegZ", 0, 1, 5}, // ImageResourceId
};
constexpr AttributeRow kFlatArrayTexture[] = {
    {"imageResourceIds", 0, 1, kList},  // ImageResourceIds
    {"imageResourceId", 0, 1, kSingle}, // ImageResourceIds
    {"numberOfLayers", 1, 1},           // NumberOfLayers
};
constexpr AttributeRow kFlatTextTexture[] = {
    {"fontResourceId", 2, 1},      // FontResourceId
    {"systemFontName", 5, 1},      // SystemFontName
    {"fontType", 6, 1},            // FontType
    {"fontSize", 7, 1},            // FontSize
    {"textColor", 15, 1},          // TextColor
    {"backgroundColor", 16, 1},    // BackgroundColor
    {"spacing", 8, 1},             // Spacing
    {"leading", 9, 1},             // Leading
    {"embolding", 10, 1},          // Embolding
    {"blur", 11, 1},               // Blur
    {"spaceWidth", 12, 1},         // SpaceWidth
    {"digitWidth", 13, 1},         // DigitWidth
    {"useSameDigitWidth", 14, 1},  // UseSameDigitWidth
    {"enableWordWrapping", 17, 1}, // EnableWordWrapping
    {"parentTextId", 0, 1},        // ParentTextId
    {"outputTextureId", 1, 1},     // OutputTextureId
    {"textResourceId", 3, 1},      // TextResourceId
    {"text", 4, 1},                // Text
    {"textAlignmentX", 22, 1},     // TextAlignmentX
    {"textAlignmentY", 23, 1},     // TextAlignmentY
    {"textPosX", 18, 1},           // TextPosX
    {"textPosY", 19, 1},           // TextPosY
    {"textSizeX", 20, 1},          // TextSizeX
    {"textSizeY", 21, 1},          // TextSizeY
};
constexpr AttributeRow kFlatTexture[] = {
    {"imageResourceId", 0, 1}, // ImageResourceId
};
constexpr AttributeRow kFlatVideoSequenceTexture[] = {
    {"videoSourceIds", 0, 1, kList},  // VideoSourceIds
    {"videoSourceId", 0, 1, kSingle}, // VideoSourceIds
    {"enableTimelineStalling", 1, 1}, // EnableTimelineStalling
    {"endlessLoop", kNone, 0},
};
constexpr AttributeRow kFrameBuffer[] = {
    {"colorTextureId", 0, 1},                               // ColorTextureId
    {"depthTextureId", 1, 1},                               // DepthTextureId
    {"stencilTextureId", 2, 1},                             // StencilTextureId
    {"depthBufferFormat", 3, 1},                            // DepthBufferFormat
    {"stencilBufferFormat", 4, 1},                          // StencilBufferFormat
    {"rendererOrientation", 5, 1},                          // RendererOrientation
    {"useDelinearization", 6, 1},                           // UseDelinearization
    {"useMipMapGeneration", 7, 1},                          // UseMipMapGeneration
    {"targetLayer", 8, 1},                                  // TargetLayer
    {"targetMipLevel", 9, 1},                               // TargetMipLevel
    {"numberOfSamples", 10, 1},                             // NumberOfSamples
    {"sortOrder", 11, 1},                                   // SortOrder
    {"inCoordSize", kNone, 0},     {"inCoordSizeX", 12, 1}, // InCoordSizeX
    {"inCoordSizeY", 13, 1},                                // InCoordSizeY
    {"inCoordX1", 14, 1},                                   // InCoordX1
    {"inCoordY1", 15, 1},                                   // InCoordY1
    {"inCoordX2", 16, 1},                                   // InCoordX2
    {"inCoordY2", 17, 1},                                   // InCoordY2
};
constexpr AttributeRow kFrameBufferTexture[] = {
    {"type", 0, 1},           // Type
    {"numberOfLayers", 1, 1}, // NumberOfLayers
};
constexpr AttributeRow kTexture[] = {
    {"sizeX", 0, 1},                // SizeX
    {"sizeY", 1, 1},                // SizeY
    {"autoScaleFactorX", 2, 1},     // AutoScaleFactorX
    {"autoScaleFactorY", 3, 1},     // AutoScaleFactorY
    {"useAlpha", 4, 256},           // Flags
    {"useMipMaps", 4, 512},         // Flags
    {"usePrescale", 4, 1024},       // Flags
    {"mipMapGenerationMode", 5, 1}, // MipMapGenerationMode
    {"pixelFormat", 6, 1},          // PixelFormat
    {"wrapModeX", 7, 1},            // WrapModeX
    {"wrapModeY", 8, 1},            // WrapModeY
    {"wrapModeZ", 9, 1},            // WrapModeZ
    {"magFilter", 10, 1},           // MagFilter
    {"minFilter", 11, 1},           // MinFilter
    {"mipFilter", 12, 1},           // MipFilter
    {"depthTestMode", 13, 1},       // DepthTestMode
    {"depthTestFunction", 14, 1},   // DepthTestFunction
    {"maxAnisotropy", 15, 1},       // MaxAnisotropy
    {"slot", 16, 1},                // Slot
    {"unit", 17, 1},                // Unit
};

constexpr ClassAttributes kTextureAttributes[] = {
    {ClassId::CubemapArrayTexture, kCubemapArrayTexture},
    {ClassId::CubemapTexture, kCubemapTexture},
    {ClassId::FlatArrayTexture, kFlatArrayTexture},
    {ClassId::FlatTextTexture, kFlatTextTexture},
    {ClassId::FlatTexture, kFlatTexture},
    {ClassId::FlatVideoSequenceTexture, kFlatVideoSequenceTexture},
    {ClassId::FrameBuffer, kFrameBuffer},
    {ClassId::FrameBufferTexture, kFrameBufferTexture},
    {ClassId::Texture, kTexture},
};
} // namespace

std::span<const ClassAttributes> GetTextureAttributes()
{
    return kTextureAttributes;
}
} // namespace Vesk::Graph::ClassData
