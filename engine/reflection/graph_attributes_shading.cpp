// The XML attributes of the material, program, shader and parameter nodes.
// Each list is one class's own table in id order: {name, property, mask[, element[, all components]]}.
#include "engine/reflection/graph_class_data.h"

namespace Vesk::Graph::ClassData
{
namespace
{
constexpr AttributeRow kConstantBufferParameter[] = {
    {"parentParameterId", 0, 1}, // ParentParameterId
    {"name", 1, 1},              // Name
    {"value", 4, 1},             // Value
    {"operation", 3, 1},         // Operation
};
constexpr AttributeRow kConstantBufferParameterGroup[] = {
    {"name", 0, 1},     // Name
    {"uniforms", 1, 1}, // Uniforms
};
constexpr AttributeRow kFixedParameters[] = {
    {"ambientColor", 1, 1},                // Colors
    {"diffuseColor", 1, 1, 1},             // Colors
    {"specularColor", 1, 1, 2},            // Colors
    {"emissiveColor", 1, 1, 3},            // Colors
    {"shininess", 2, 1},                   // Shininess
    {"parentParametersIds", 0, 1, kList},  // ParentParametersIds
    {"parentParametersId", 0, 1, kSingle}, // ParentParametersIds
};
constexpr AttributeRow kFixedProgram[] = {
    {"coloringEnabled", 0, 1},        // ColoringEnabled
    {"vertexColoringEnabled", 1, 1},  // VertexColoringEnabled
    {"lightingEnabled", 2, 1},        // LightingEnabled
    {"textureUnit0Enabled", 3, 1},    // TextureUnitEnabled
    {"textureUnit1Enabled", 3, 1, 1}, // TextureUnitEnabled
    {"lightModel", 4, 1},             // LightModel
};
constexpr AttributeRow kGenericParameter[] = {
    {"type", 2, 1}, // Type
};
constexpr AttributeRow kGenericParameterGroup[] = {
    {"parameterIds", 0, 1, kList},  // ParameterIds
    {"parameterId", 0, 1, kSingle}, // ParameterIds
};
constexpr AttributeRow kGenericParameters[] = {
    {"parameterGroupIds", 0, 1, kList},  // ParameterGroupIds
    {"parameterGroupId", 0, 1, kSingle}, // ParameterGroupIds
};
constexpr AttributeRow kMaterial[] = {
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
    {"textureStages", 45, 1, kList},                         // TextureStages
    {"textureStage", 45, 1, kSingle},                        // TextureStages
    {"slot", 46, 1},                                         // Slot
};
constexpr AttributeRow kParameters[] = {
    {"slot", 0, 1}, // Slot
};
constexpr AttributeRow kProgram[] = {
    {"numberOfTextureUnits", 0, 1}, // NumberOfTextureUnits
    {"numberOfLightUnits", 1, 1},   // NumberOfLightUnits
    {"numberOfBoneUnits", 2, 1},    // NumberOfBoneUnits
};
constexpr AttributeRow kShader[] = {
    {"shaderResourceId", 0, 1}, // ShaderResourceId
    {"fallbackShaderId", 1, 1}, // FallbackShaderId
    {"source", 2, 1},           // Source
    {"type", 3, 1},             // Type
};
constexpr AttributeRow kShaderParameter[] = {
    {"materialId", 0, 1},       // MaterialId
    {"programId", 1, 1},        // ProgramId
    {"shaderId", 2, 1},         // ShaderId
    {"shaderResourceId", 3, 1}, // ShaderResourceId
};
constexpr AttributeRow kShaderParameterGroup[] = {
    {"materialId", 0, 1},       // MaterialId
    {"programId", 1, 1},        // ProgramId
    {"shaderId", 2, 1},         // ShaderId
    {"shaderResourceId", 3, 1}, // ShaderResourceId
};
constexpr AttributeRow kShaderParameters[] = {
    {"materialId", 0, 1},       // MaterialId
    {"programId", 1, 1},        // ProgramId
    {"shaderId", 2, 1},         // ShaderId
    {"shaderResourceId", 3, 1}, // ShaderResourceId
    {"uniforms", 4, 1},         // Uniforms
};
constexpr AttributeRow kShaderProgram[] = {
    {"fallbackProgramId", 0, 1}, // FallbackProgramId
    {"vertexShaderId", 1, 1},    // VertexShaderId
    {"fragmentShaderId", 2, 1},  // FragmentShaderId
    {"shaderId", kNone, 0},
};
constexpr AttributeRow kSurface[] = {
    {"slot", 0, 1}, // Slot
};

constexpr ClassAttributes kShadingAttributes[] = {
    {ClassId::ConstantBufferParameter, kConstantBufferParameter},
    {ClassId::ConstantBufferParameterGroup, kConstantBufferParameterGroup},
    {ClassId::FixedParameters, kFixedParameters},
    {ClassId::FixedProgram, kFixedProgram},
    {ClassId::GenericParameter, kGenericParameter},
    {ClassId::GenericParameterGroup, kGenericParameterGroup},
    {ClassId::GenericParameters, kGenericParameters},
    {ClassId::Material, kMaterial},
    {ClassId::Parameters, kParameters},
    {ClassId::Program, kProgram},
    {ClassId::Shader, kShader},
    {ClassId::ShaderParameter, kShaderParameter},
    {ClassId::ShaderParameterGroup, kShaderParameterGroup},
    {ClassId::ShaderParameters, kShaderParameters},
    {ClassId::ShaderProgram, kShaderProgram},
    {ClassId::Surface, kSurface},
};
} // namespace

std::span<const ClassAttributes> GetShadingAttributes()
{
    return kShadingAttributes;
}
} // namespace Vesk::Graph::ClassData
