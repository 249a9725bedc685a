// The XML attributes of the geometry nodes.
// Each list is one class's own table in id order: {name, property, mask[, element[, all components]]}.
#include "engine/reflection/graph_class_data.h"

namespace Vesk::Graph::ClassData
{
namespace
{
constexpr AttributeRow kCubeGeometry[] = {
    {"materialSlot", 0, 1},            // MaterialSlot
    {"parametersSlot", 1, 1},          // ParametersSlot
    {"textureSlots", 2, 1, kList},     // TextureSlots
    {"textureSlot", 2, 1, kSingle},    // TextureSlots
    {"bufferAccessMode", 5, 1},        // BufferAccessMode
    {"maxNumberOfLightStages", 6, 1},  // MaxNumberOfLightStages
    {"enableViewCulling", 3, 1},       // EnableViewCulling
    {"allowDynamicBatching", 4, 1},    // AllowDynamicBatching
    {"scaleFactor", 7, kXyz, 0, kAll}, // ScaleFactor
    {"scaleFactorX", 7, kX},           // ScaleFactor
    {"scaleFactorY", 7, kY},           // ScaleFactor
    {"scaleFactorZ", 7, kZ},           // ScaleFactor
};
constexpr AttributeRow kGenericGeometry[] = {
    {"materialSlot", 0, 1},            // MaterialSlot
    {"parametersSlot", 1, 1},          // ParametersSlot
    {"textureSlots", 2, 1, kList},     // TextureSlots
    {"textureSlot", 2, 1, kSingle},    // TextureSlots
    {"maxNumberOfLightStages", 3, 1},  // MaxNumberOfLightStages
    {"enableViewCulling", 4, 1},       // EnableViewCulling
    {"enableCpuSkinning", 5, 1},       // EnableCpuSkinning
    {"allowDynamicBatching", 6, 1},    // AllowDynamicBatching
    {"hasCoord", 7, 1},                // AttributeFlags
    {"hasNormal", 7, 2},               // AttributeFlags
    {"hasBinormal", 7, 4},             // AttributeFlags
    {"hasTangent", 7, 8},              // AttributeFlags
    {"hasColor", 7, 16},               // AttributeFlags
    {"hasTexCoord0", 7, 32},           // AttributeFlags
    {"hasTexCoord1", 7, 64},           // AttributeFlags
    {"hasTexCoord2", 7, 128},          // AttributeFlags
    {"hasTexCoord3", 7, 256},          // AttributeFlags
    {"hasTexCoord4", 7, 512},          // AttributeFlags
    {"hasTexCoord5", 7, 1024},         // AttributeFlags
    {"hasTexCoord6", 7, 2048},         // AttributeFlags
    {"hasTexCoord7", 7, 4096},         // AttributeFlags
    {"hasBoneIndices", 7, 8192},       // AttributeFlags
    {"hasBoneWeights", 7, 16384},      // AttributeFlags
    {"maxNumberOfIndices", 8, 1},      // MaxNumberOfIndices
    {"maxNumberOfVertices", 9, 1},     // MaxNumberOfVertices
    {"indexBufferAccessMode", 10, 1},  // IndexBufferAccessMode
    {"vertexBufferAccessMode", 11, 1}, // VertexBufferAccessMode
    {"primitiveType", 12, 1},          // PrimitiveType
    {"indexType", 13, 1},              // IndexType
    {"attributes", 14, 1},             // Attributes
};
constexpr AttributeRow kNinePatchPlaneGeometry[] = {
    {"capCoordSizeX1", 0, 1},             // CapCoordSizeX1
    {"capCoordSizeY1", 1, 1},             // CapCoordSizeY1
    {"capCoordSizeX2", 2, 1},             // CapCoordSizeX2
    {"capCoordSizeY2", 3, 1},             // CapCoordSizeY2
    {"capTexCoordSizesX1", 4, 1, kList},  // CapTexCoordSizesX1
    {"capTexCoordSizeX1", 4, 1, kSingle}, // CapTexCoordSizesX1
    {"capTexCoordSizesY1", 5, 1, kList},  // CapTexCoordSizesY1
    {"capTexCoordSizeY1", 5, 1, kSingle}, // CapTexCoordSizesY1
    {"capTexCoordSizesX2", 6, 1, kList},  // CapTexCoordSizesX2
    {"capTexCoordSizeX2", 6, 1, kSingle}, // CapTexCoordSizesX2
    {"capTexCoordSizesY2", 7, 1, kList},  // CapTexCoordSizesY2
    {"capTexCoordSizeY2", 7, 1, kSingle}, // CapTexCoordSizesY2
    {"enableCenterPatch", 8, 1},          // EnableCenterPatch
};
constexpr AttributeRow kNinePatchPlaneSequenceGeometry[] = {
    {"frameSize", kNone, 0},
    {"frameSizeX", 0, 1},                 // FrameSizeX
    {"frameSizeY", 1, 1},                 // FrameSizeY
    {"capCoordSizeX1", 2, 1},             // CapCoordSizeX1
    {"capCoordSizeY1", 3, 1},             // CapCoordSizeY1
    {"capCoordSizeX2", 4, 1},             // CapCoordSizeX2
    {"capCoordSizeY2", 5, 1},             // CapCoordSizeY2
    {"capTexCoordSizesX1", 6, 1, kList},  // CapTexCoordSizesX1
    {"capTexCoordSizeX1", 6, 1, kSingle}, // CapTexCoordSizesX1
    {"capTexCoordSizesY1", 7, 1, kList},  // CapTexCoordSizesY1
    {"capTexCoordSizeY1", 7, 1, kSingle}, // CapTexCoordSizesY1
    {"capTexCoordSizesX2", 8, 1, kList},  // CapTexCoordSizesX2
    {"capTexCoordSizeX2", 8, 1, kSingle}, // CapTexCoordSizesX2
    {"capTexCoordSizesY2", 9, 1, kList},  // CapTexCoordSizesY2
    {"capTexCoordSizeY2", 9, 1, kSingle}, // CapTexCoordSizesY2
    {"enableCenterPatch", 10, 1},         // EnableCenterPatch
};
constexpr AttributeRow kPlaneGeometry[] = {
    {"materialSlot", 0, 1},           // MaterialSlot
    {"parametersSlot", 1, 1},         // ParametersSlot
    {"textureSlots", 2, 1, kList},    // TextureSlots
    {"textureSlot", 2, 1, kSingle},   // TextureSlots
    {"bufferAccessMode", 3, 1},       // BufferAccessMode
    {"maxNumberOfLightStages", 4, 1}, // MaxNumberOfLightStages
    {"enableViewCulling", 5, 2},      // Flags
    {"allowDynamicBatching", 5, 1},   // Flags
    {"hasNormal", 5, 256},            // Flags
    {"hasBinormal", 5, 512},          // Flags
    {"hasTangent", 5, 1024},          // Flags
    {"hasColor", 5, 2048},            // Flags
    {"hasTexCoord0", 5, 4096},        // Flags
    {"hasTexCoord1", 5, 8192},        // Flags
    {"scaleFactor", 6, kXy, 0, kAll}, // ScaleFactor
    {"scaleFactorX", 6, kX},          // ScaleFactor
    {"scaleFactorY", 6, kY},          // ScaleFactor
    {"textureSizes", kNone, 0},
    {"textureSize", kNone, 0},
    {"textureSizesX", 7, 1, kList},  // TextureSizesX
    {"textureSizeX", 7, 1, kSingle}, // TextureSizesX
    {"textureSizesY", 8, 1, kList},  // TextureSizesY
    {"textureSizeY", 8, 1, kSingle}, // TextureSizesY
    {"texCoordsX1", 11, 1, kList},   // TexCoordsX1
    {"texCoordX1", 11, 1, kSingle},  // TexCoordsX1
    {"texCoordsY1", 12, 1, kList},   // TexCoordsY1
    {"texCoordY1", 12, 1, kSingle},  // TexCoordsY1
    {"texCoordsX2", 13, 1, kList},   // TexCoordsX2
    {"texCoordX2", 13, 1, kSingle},  // TexCoordsX2
    {"texCoordsY2", 14, 1, kList},   // TexCoordsY2
    {"texCoordY2", 14, 1, kSingle},  // TexCoordsY2
    {"frameSize", kNone, 0},
    {"frameSizeX", 15, 1}, // FrameSizeX
    {"frameSizeY", 16, 1}, // FrameSizeY
    {"border", kNone, 0},
    {"borderX", 17, 1},             // BorderX
    {"borderY", 18, 1},             // BorderY
    {"containerAlignmentX", 19, 1}, // ContainerAlignmentX
    {"containerAlignmentY", 20, 1}, // ContainerAlignmentY
};
constexpr AttributeRow kPlaneSequenceGeometry[] = {
    {"materialSlot", 1, 1},           // MaterialSlot
    {"parametersSlot", 2, 1},         // ParametersSlot
    {"textureSlots", 3, 1, kList},    // TextureSlots
    {"textureSlot", 3, 1, kSingle},   // TextureSlots
    {"bufferAccessMode", 4, 1},       // BufferAccessMode
    {"maxNumberOfLightStages", 5, 1}, // MaxNumberOfLightStages
    {"enableViewCulling", 6, 2},      // Flags
    {"allowDynamicBatching", 6, 1},   // Flags
    {"hasNormal", 6, 256},            // Flags
    {"hasBinormal", 6, 512},          // Flags
    {"hasTangent", 6, 1024},          // Flags
    {"hasColor", 6, 2048},            // Flags
    {"hasTexCoord0", 6, 4096},        // Flags
    {"hasTexCoord1", 6, 8192},        // Flags
    {"scaleFactor", 7, kXy, 0, kAll}, // ScaleFactor
    {"scaleFactorX", 7, kX},          // ScaleFactor
    {"scaleFactorY", 7, kY},          // ScaleFactor
    {"textureSizes", kNone, 0},
    {"textureSize", kNone, 0},
    {"textureSizesX", 8, 1, kList},  // TextureSizesX
    {"textureSizeX", 8, 1, kSingle}, // TextureSizesX
    {"textureSizesY", 9, 1, kList},  // TextureSizesY
    {"textureSizeY", 9, 1, kSingle}, // TextureSizesY
    {"texCoordsX1", 12, 1, kList},   // TexCoordsX1
    {"texCoordX1", 12, 1, kSingle},  // TexCoordsX1
    {"texCoordsY1", 13, 1, kList},   // TexCoordsY1
    {"texCoordY1", 13, 1, kSingle},  // TexCoordsY1
    {"texCoordsX2", 14, 1, kList},   // TexCoordsX2
    {"texCoordX2", 14, 1, kSingle},  // TexCoordsX2
    {"texCoordsY2", 15, 1, kList},   // TexCoordsY2
    {"texCoordY2", 15, 1, kSingle},  // TexCoordsY2
    {"atlasResourceId", 0, 1},       // AtlasResourceId
    {"rectangleName", 20, 1},        // RectangleName
    {"index", 21, 1},                // Index
    {"border", kNone, 0},
    {"borderX", 16, 1},             // BorderX
    {"borderY", 17, 1},             // BorderY
    {"containerAlignmentX", 18, 1}, // ContainerAlignmentX
    {"containerAlignmentY", 19, 1}, // ContainerAlignmentY
};
constexpr AttributeRow kResourceBspGeometry[] = {
    {"meshResourceId", 0, 1},         // MeshResourceId
    {"enableViewCulling", 2, 1},      // EnableViewCulling
    {"maxNumberOfLightStages", 1, 1}, // MaxNumberOfLightStages
};
constexpr AttributeRow kResourceMeshGeometry[] = {
    {"meshResourceId", 0, 1},            // MeshResourceId
    {"enableViewCulling", 4, 1},         // EnableViewCulling
    {"enableCpuSkinning", 5, 1},         // EnableCpuSkinning
    {"allowDynamicBatching", 3, 1},      // AllowDynamicBatching
    {"maxNumberOfLightStages", 1, 1},    // MaxNumberOfLightStages
    {"maxNumberOfBonesPerVertex", 2, 1}, // MaxNumberOfBonesPerVertex
};
constexpr AttributeRow kResourceShadowGeometry[] = {
    {"meshResourceId", 0, 1},         // MeshResourceId
    {"materialSlot", 1, 1},           // MaterialSlot
    {"parametersSlot", 2, 1},         // ParametersSlot
    {"lightUnit", 3, 1},              // LightUnit
    {"enableViewCulling", 4, 1},      // EnableViewCulling
    {"enableCpuSkinning", 5, 1},      // EnableCpuSkinning
    {"facesToExtrude", 6, 1},         // FacesToExtrude
    {"generationMode", 7, 1},         // GenerationMode
    {"maxNumberOfLightStages", 8, 1}, // MaxNumberOfLightStages
};
constexpr AttributeRow kTerrainBillboardGeometry[] = {
    {"mapSize", kNone, 0},
    {"tileSize", kNone, 0},
    {"maxTiles", kNone, 0},
    {"maxObjectsPerTile", kNone, 0},
    {"minRange", kNone, 0},
    {"maxRange", kNone, 0},
    {"lightMapResourceId", kNone, 0},
    {"objectMapResourceId", kNone, 0},
    {"objectAtlasResourceId", kNone, 0},
    {"heightFieldId", kNone, 0},
};
constexpr AttributeRow kTerrainGeometry[] = {
    {"numDetailLevels", kNone, 0},
    {"gridResolution", kNone, 0},
    {"gridSize", kNone, 0},
    {"detailRange", kNone, 0},
    {"maxRange", kNone, 0},
    {"baseHeightmapResourceId", kNone, 0},
    {"detailHeightmapResourceId", kNone, 0},
    {"detailScalemapResourceId", kNone, 0},
};
constexpr AttributeRow kTextGeometry[] = {
    {"materialSlot", 0, 1},                // MaterialSlot
    {"parametersSlot", 1, 1},              // ParametersSlot
    {"textureSlots", 2, 1, kList},         // TextureSlots
    {"textureSlot", 2, 1, kSingle},        // TextureSlots
    {"bufferAccessMode", 4, 1},            // BufferAccessMode
    {"maxNumberOfLightStages", 5, 1},      // MaxNumberOfLightStages
    {"enableViewCulling", 3, 1},           // EnableViewCulling
    {"reservedCharacters", 6, 1},          // ReservedCharacters
    {"systemFontName", 7, 1},              // SystemFontName
    {"fontType", 8, 1},                    // FontType
    {"fontSize", 9, 1},                    // FontSize
    {"textColor", 10, 1},                  // TextColor
    {"backgroundColor", 11, 1},            // BackgroundColor
    {"parentTextId", 13, 1},               // ParentTextId
    {"outputTextureId", 14, 1},            // OutputTextureId
    {"fontResourceId", 12, 1},             // FontResourceId
    {"textResourceId", 15, 1},             // TextResourceId
    {"text", 16, 1},                       // Text
    {"enableWordWrapping", 17, 1},         // EnableWordWrapping
    {"enableContainerFitting", 18, 1},     // EnableContainerFitting
    {"containerFittingIterations", 19, 1}, // ContainerFittingIterations
    {"scaleFactor", 20, kXy, 0, kAll},     // ScaleFactor
    {"scaleFactorX", 20, kX},              // ScaleFactor
    {"scaleFactorY", 20, kY},              // ScaleFactor
    {"containerSizeX", 21, 1},             // ContainerSizeX
    {"containerSizeY", 22, 1},             // ContainerSizeY
    {"spaceWidth", 23, 1},                 // SpaceWidth
    {"digitWidth", 24, 1},                 // DigitWidth
    {"spacing", 25, 1},                    // Spacing
    {"leading", 26, 1},                    // Leading
    {"embolding", 27, 1},                  // Embolding
    {"blur", 28, 1},                       // Blur
    {"useSameDigitWidth", 29, 1},          // UseSameDigitWidth
    {"usePrescale", 31, 1},                // UsePrescale
    {"allowNpotTexture", 30, 1},           // AllowNpotTexture
    {"containerAlignmentX", 34, 1},        // ContainerAlignmentX
    {"containerAlignmentY", 35, 1},        // ContainerAlignmentY
    {"textAlignmentX", 36, 1},             // TextAlignmentX
    {"textAlignmentY", 37, 1},             // TextAlignmentY
    {"border", kNone, 0},
    {"borderX", 40, 1}, // BorderX
    {"borderY", 41, 1}, // BorderY
    {"offset", kNone, 0},
    {"offsetX", 42, 1}, // OffsetX
    {"offsetY", 43, 1}, // OffsetY
    {"objectBoundingMode", kNone, 0},
    {"objectBoundingModeX", 32, 1}, // ObjectBoundingModeX
    {"objectBoundingModeY", 33, 1}, // ObjectBoundingModeY
    {"alignmentUnit", kNone, 0},
    {"alignmentUnitX", 38, 1}, // AlignmentUnitX
    {"alignmentUnitY", 39, 1}, // AlignmentUnitY
    {"pixelFormat", 44, 1},    // PixelFormat
};

constexpr ClassAttributes kGeometryAttributes[] = {
    {ClassId::CubeGeometry, kCubeGeometry},
    {ClassId::GenericGeometry, kGenericGeometry},
    {ClassId::NinePatchPlaneGeometry, kNinePatchPlaneGeometry},
    {ClassId::NinePatchPlaneSequenceGeometry, kNinePatchPlaneSequenceGeometry},
    {ClassId::PlaneGeometry, kPlaneGeometry},
    {ClassId::PlaneSequenceGeometry, kPlaneSequenceGeometry},
    {ClassId::ResourceBspGeometry, kResourceBspGeometry},
    {ClassId::ResourceMeshGeometry, kResourceMeshGeometry},
    {ClassId::ResourceShadowGeometry, kResourceShadowGeometry},
    {ClassId::TerrainBillboardGeometry, kTerrainBillboardGeometry},
    {ClassId::TerrainGeometry, kTerrainGeometry},
    {ClassId::TextGeometry, kTextGeometry},
};
} // namespace

std::span<const ClassAttributes> GetGeometryAttributes()
{
    return kGeometryAttributes;
}
} // namespace Vesk::Graph::ClassData
