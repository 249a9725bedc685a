// The XML attributes of the material, program, shader and parameter nodes.
// Each list is one class's own table in id order: {name, property, mask[, element[, all components]]}.
#include "engine/reflection/graph_class_data.h"

namespace Vesk::Graph::ClassData
{
namespace
{
constexpr AttributeRow CONSTANT_BUFFER_PARAMETER[] = {
    {"parentParameterId", 0, 1}, // ParentParameterId
    {"name", 1, 1},              // Name
    {"value", 4, 1},             // Value
    {"operation", 3, 1},         // Operation
};
constexpr AttributeRow CONSTANT_BUFFER_PARAMETER_GROUP[] = {
    {"name", 0, 1},     // Name
    {"uniforms", 1, 1}, // Uniforms
};
constexpr AttributeRow FIXED_PARAMETERS[] = {
    {"ambientColor", 1, 1},               // Colors
    {"diffuseColor", 1, 1, 1},            // Colors
    {"specularColor", 1, 1, 2},           // Colors
    {"emissiveColor", 1, 1, 3},           // Colors
    {"shininess", 2, 1},                  // Shininess
    {"parentParametersIds", 0, 1, LIST},  // ParentParametersIds
    {"parentParametersId", 0, 1, SINGLE}, // ParentParametersIds
};
constexpr AttributeRow FIXED_PROGRAM[] = {
    {"coloringEnabled", 0, 1},        // ColoringEnabled
    {"vertexColoringEnabled", 1, 1},  // VertexColoringEnabled
    {"lightingEnabled", 2, 1},        // LightingEnabled
    {"textureUnit0Enabled", 3, 1},    // TextureUnitEnabled
    {"textureUnit1Enabled", 3, 1, 1}, // TextureUnitEnabled
    {"lightModel", 4, 1},             // LightModel
};
constexpr AttributeRow GENERIC_PARAMETER[] = {
    {"type", 2, 1}, // Type
};
constexpr AttributeRow GENERIC_PARAMETER_GROUP[] = {
    {"parameterIds", 0, 1, LIST},  // ParameterIds
    {"parameterId", 0, 1, SINGLE}, // ParameterIds
};
constexpr AttributeRow GENERIC_PARAMETERS[] = {
    {"parameterGroupIds", 0, 1, LIST},  // ParameterGroupIds
    {"parameterGroupId", 0, 1, SINGLE}, // ParameterGroupIds
};
constexpr AttributeRow MATERIAL[] = {
    {"programId", 0, 1},                                     // ProgramId
    {"visibleFaces", 1, 1},                                  // VisibleFaces
    {"colorBufferMode", 2, 1},                               // ColorBufferMode
    {"colorBufferMask", 3, 1},                               // ColorBufferMask
    {"depthBufferMode", 4, 1},                               // DepthBufferMode
    {"depthBufferMask", 5, 1},                               // DepthBufferMask
    {"depthTestFunction", 6, 1},                             // DepthTestFunction
    {"stencilBufferMode", 7, 1},                             // StencilBufferMode
    {"stencilBufferMask", 8, 1},                             // StencilBufferMask
    {"frontStencilTestFunction", 9, 1},                      // FrontStencilTestFunction
    {"backStencilTestFunction", 10, 1},                      // BackStencilTestFunction
    {"frontStencilTestReferenceValue", 11, 1},               // FrontStencilTestReferenceValue
    {"backStencilTestReferenceValue", 12, 1},                // BackStencilTestReferenceValue
    {"frontStencilTestMask", 13, 1},                         // FrontStencilTestMask
    {"backStencilTestMask", 14, 1},                          // BackStencilTestMask
    {"frontStencilBufferActionForFailedStencilTest", 15, 1}, // FrontStencilBufferActionForFailedStencilTest
    {"backStencilBufferActionForFailedStencilTest", 16, 1},  // BackStencilBufferActionForFailedStencilTest
    {"frontStencilBufferActionForFailedDepthTest", 17, 1},   // FrontStencilBufferActionForFailedDepthTest
    {"backStencilBufferActionForFailedDepthTest", 18, 1},    // BackStencilBufferActionForFailedDepthTest
    {"frontStencilBufferActionForPassedDepthTest", 19, 1},   // FrontStencilBufferActionForPassedDepthTest
    {"backStencilBufferActionForPassedDepthTest", 20, 1},    // BackStencilBufferActionForPassedDepthTest
    {"blendMode", 21, 1},                                    // BlendMode
    {"srcColorBlendFunction", 22, 1},                        // SrcColorBlendFunction
    {"srcAlphaBlendFunction", 23, 1},                        // SrcAlphaBlendFunction
    {"dstColorBlendFunction", 24, 1},                        // DstColorBlendFunction
    {"dstAlphaBlendFunction", 25, 1},                        // DstAlphaBlendFunction
    {"colorBlendEquation", 26, 1},                           // ColorBlendEquation
    {"alphaBlendEquation", 27, 1},                           // AlphaBlendEquation
    {"clearColorBuffer", 28, 1},                             // ClearColorBuffer
    {"clearDepthBuffer", 29, 1},                             // ClearDepthBuffer
    {"clearStencilBuffer", 30, 1},                           // ClearStencilBuffer
    {"colorClearValue", 31, 1},                              // ColorClearValue
    {"depthClearValue", 32, 1},                              // DepthClearValue
    {"stencilClearValue", 33, 1},                            // StencilClearValue
    {"objectSortMode", 34, 1},                               // ObjectSortMode
    {"sortOrder", 35, 1},                                    // SortOrder
    {"variableDepthOffset", 36, 1},                          // VariableDepthOffset
    {"constantDepthOffset", 37, 1},                          // ConstantDepthOffset
    {"minNumberOfLightStages", 40, 1},                       // MinNumberOfLightStages
    {"maxNumberOfLightStages", 41, 1},                       // MaxNumberOfLightStages
    {"lightStageUnit", 38, 1},                               // LightStageUnit
    {"lightMaskEnabled", 39, 1},                             // LightMaskEnabled
    {"cameraSlot", 42, 1},                                   // CameraSlot
    {"layerOffset", 43, 1},                                  // LayerOffset
    {"parametersStage", 44, 1},                              // ParametersStage
    {"textureStages", 45, 1, LIST},                          // TextureStages
    {"textureStage", 45, 1, SINGLE},                         // TextureStages
    {"slot", 46, 1},                                         // Slot
};
constexpr AttributeRow PARAMETERS[] = {
    {"slot", 0, 1}, // Slot
};
constexpr AttributeRow PROGRAM[] = {
    {"numberOfTextureUnits", 0, 1}, // NumberOfTextureUnits
    {"numberOfLightUnits", 1, 1},   // NumberOfLightUnits
    {"numberOfBoneUnits", 2, 1},    // NumberOfBoneUnits
};
constexpr AttributeRow SHADER[] = {
    {"shaderResourceId", 0, 1}, // ShaderResourceId
    {"fallbackShaderId", 1, 1}, // FallbackShaderId
    {"source", 2, 1},           // Source
    {"type", 3, 1},             // Type
};
constexpr AttributeRow SHADER_PARAMETER[] = {
    {"materialId", 0, 1},       // MaterialId
    {"programId", 1, 1},        // ProgramId
    {"shaderId", 2, 1},         // ShaderId
    {"shaderResourceId", 3, 1}, // ShaderResourceId
};
constexpr AttributeRow SHADER_PARAMETER_GROUP[] = {
    {"materialId", 0, 1},       // MaterialId
    {"programId", 1, 1},        // ProgramId
    {"shaderId", 2, 1},         // ShaderId
    {"shaderResourceId", 3, 1}, // ShaderResourceId
};
constexpr AttributeRow SHADER_PARAMETERS[] = {
    {"materialId", 0, 1},       // MaterialId
    {"programId", 1, 1},        // ProgramId
    {"shaderId", 2, 1},         // ShaderId
    {"shaderResourceId", 3, 1}, // ShaderResourceId
    {"uniforms", 4, 1},         // Uniforms
};
constexpr AttributeRow SHADER_PROGRAM[] = {
    {"fallbackProgramId", 0, 1}, // FallbackProgramId
    {"vertexShaderId", 1, 1},    // VertexShaderId
    {"fragmentShaderId", 2, 1},  // FragmentShaderId
    {"shaderId", NONE, 0},
};
constexpr AttributeRow SURFACE[] = {
    {"slot", 0, 1}, // Slot
};

constexpr ClassAttributes ATTRIBUTES[] = {
    {ClassId::ConstantBufferParameter, CONSTANT_BUFFER_PARAMETER},
    {ClassId::ConstantBufferParameterGroup, CONSTANT_BUFFER_PARAMETER_GROUP},
    {ClassId::FixedParameters, FIXED_PARAMETERS},
    {ClassId::FixedProgram, FIXED_PROGRAM},
    {ClassId::GenericParameter, GENERIC_PARAMETER},
    {ClassId::GenericParameterGroup, GENERIC_PARAMETER_GROUP},
    {ClassId::GenericParameters, GENERIC_PARAMETERS},
    {ClassId::Material, MATERIAL},
    {ClassId::Parameters, PARAMETERS},
    {ClassId::Program, PROGRAM},
    {ClassId::Shader, SHADER},
    {ClassId::ShaderParameter, SHADER_PARAMETER},
    {ClassId::ShaderParameterGroup, SHADER_PARAMETER_GROUP},
    {ClassId::ShaderParameters, SHADER_PARAMETERS},
    {ClassId::ShaderProgram, SHADER_PROGRAM},
    {ClassId::Surface, SURFACE},
};
} // namespace

std::span<const ClassAttributes> GetShadingAttributes()
{
    return ATTRIBUTES;
}
} // namespace Vesk::Graph::ClassData
