// The property lists of the material, program, shader and parameter nodes, one macro per class in index order (see
// class_properties.h for the row forms). Each class numbers only the properties it adds; its base class's are in the
// base's list.
#pragma once

#include "engine/reflection/class_properties.h"

// clang-format off

// ConstantBufferParameter, base Node
// UniformType is the parameter's type.
#define VESK_PROPERTIES_ConstantBufferParameter(P, E, L, S, N, R)                                                      \
    N(ParentParameterId, IConstantBufferParameter, 0, 1)                                                               \
    P(Name, String, VALUE, ())                                                                                         \
    E(UniformType, UniformType, VALUE, UNDEFINED)                                                                      \
    E(Operation, AluOperation, VALUE, REPLACE)                                                                         \
    P(Value, String, VALUE, ())

// ConstantBufferParameterGroup, base Node
// String1 holds the group's uniforms.
#define VESK_PROPERTIES_ConstantBufferParameterGroup(P, E, L, S, N, R)                                                 \
    P(Name, String, VALUE, ())                                                                                         \
    P(String1, String, VALUE, ())

// FixedParameters, base Parameters
#define VESK_PROPERTIES_FixedParameters(P, E, L, S, N, R)                                                              \
    N(ParentParametersIds, IFixedParameters, 0, 16)                                                                    \
    L(Colors, Color, 4, 4, VALUE, (                                                                                    \
        Color(1.0f, 1.0f, 1.0f, 1.0f),                                                                                 \
        Color(1.0f, 1.0f, 1.0f, 1.0f),                                                                                 \
        Color(1.0f, 1.0f, 1.0f, 1.0f),                                                                                 \
        Color(0.0f, 0.0f, 0.0f, 0.0f)))                                                                                \
    P(Shininess, Float, VALUE, (1.0f))

// FixedProgram, base Program
// TextureUnitsEnabled holds one flag per texture unit of the fixed program.
#define VESK_PROPERTIES_FixedProgram(P, E, L, S, N, R)                                                                 \
    P(ColoringEnabled, Bool, VALUE, (false))                                                                           \
    P(VertexColoringEnabled, Bool, VALUE, (false))                                                                     \
    P(LightingEnabled, Bool, VALUE, (false))                                                                           \
    S(TextureUnitsEnabled, Bool, 2, 2, VALUE, (false))                                                                 \
    E(LightModel, LightModel, VALUE, ONE_SIDED)

// GenericParameterGroup, base ConstantBufferParameterGroup
#define VESK_PROPERTIES_GenericParameterGroup(P, E, L, S, N, R)                                                        \
    N(ParameterIds, IConstantBufferParameter, 0, 256)

// GenericParameters, base ConstantBufferParameters
#define VESK_PROPERTIES_GenericParameters(P, E, L, S, N, R)                                                            \
    N(ParameterGroupIds, IConstantBufferParameterGroup, 0, 14)

// Material, base Node
// Color is the colour clear value. The depth and stencil buffer masks are typed with ColorBufferMask,
// which names neither 1 nor 255, so their default texts are empty; the numbers stay the defaults.
#define VESK_PROPERTIES_Material(P, E, L, S, N, R)                                                                     \
    N(ProgramId, IProgram, 1, 1)                                                                                       \
    E(VisibleFaces, PolygonFaces, VALUE, FRONT_ONLY)                                                                   \
    E(ColorBufferMode, ColorBufferMode, VALUE, WRITE_ONLY)                                                             \
    E(ColorBufferMask, ColorBufferMask, VALUE, ALL)                                                                    \
    E(DepthBufferMode, DepthBufferMode, VALUE, READ_AND_WRITE)                                                         \
    P(DepthBufferMask, IEnums::ColorBufferMask, VALUE, (1))                                                            \
    E(DepthTestFunction, DepthTestFunction, VALUE, LESS_OR_EQUAL)                                                      \
    E(StencilBufferMode, StencilBufferMode, VALUE, NONE)                                                               \
    P(StencilBufferMask, IEnums::ColorBufferMask, VALUE, (255))                                                        \
    E(FrontStencilTestFunction, StencilTestFunction, VALUE, ALWAYS)                                                    \
    E(BackStencilTestFunction, StencilTestFunction, VALUE, ALWAYS)                                                     \
    P(FrontStencilTestReferenceValue, UInt32, VALUE, (0u))                                                             \
    P(BackStencilTestReferenceValue, UInt32, VALUE, (0u))                                                              \
    P(FrontStencilTestMask, UInt32, VALUE, (0xFFFFFFFFu))                                                              \
    P(BackStencilTestMask, UInt32, VALUE, (0xFFFFFFFFu))                                                               \
    E(FrontStencilBufferActionForFailedStencilTest, StencilBufferAction, VALUE, KEEP)                                  \
    E(BackStencilBufferActionForFailedStencilTest, StencilBufferAction, VALUE, KEEP)                                   \
    E(FrontStencilBufferActionForFailedDepthTest, StencilBufferAction, VALUE, KEEP)                                    \
    E(BackStencilBufferActionForFailedDepthTest, StencilBufferAction, VALUE, KEEP)                                     \
    E(FrontStencilBufferActionForPassedDepthTest, StencilBufferAction, VALUE, KEEP)                                    \
    E(BackStencilBufferActionForPassedDepthTest, StencilBufferAction, VALUE, KEEP)                                     \
    E(BlendMode, BlendMode, VALUE, NONE)                                                                               \
    E(SrcColorBlendFunction, BlendFunction, VALUE, SRC_ALPHA)                                                          \
    E(SrcAlphaBlendFunction, BlendFunction, VALUE, SRC_ALPHA)                                                          \
    E(DstColorBlendFunction, BlendFunction, VALUE, ONE_MINUS_SRC_ALPHA)                                                \
    E(DstAlphaBlendFunction, BlendFunction, VALUE, ONE_MINUS_SRC_ALPHA)                                                \
    E(ColorBlendEquation, BlendEquation, VALUE, ADD)                                                                   \
    E(AlphaBlendEquation, BlendEquation, VALUE, ADD)                                                                   \
    P(ClearColorBuffer, Bool, VALUE, (false))                                                                          \
    P(ClearDepthBuffer, Bool, VALUE, (false))                                                                          \
    P(ClearStencilBuffer, Bool, VALUE, (false))                                                                        \
    P(Color, Color, VALUE, (0.0f, 0.0f, 0.0f, 1.0f))                                                                   \
    P(DepthClearValue, Float, VALUE, (1.0f))                                                                           \
    P(StencilClearValue, UInt32, VALUE, (0u))                                                                          \
    E(ObjectSortMode, ObjectSortMode, VALUE, UNDEFINED)                                                                \
    P(SortOrder, SInt32, VALUE, (0))                                                                                   \
    P(VariableDepthOffset, Float, VALUE, (0.0f))                                                                       \
    P(ConstantDepthOffset, Float, VALUE, (0.0f))                                                                       \
    P(LightStageUnit, SInt32, VALUE, (-1))                                                                             \
    P(LightMaskEnabled, Bool, VALUE, (false))                                                                          \
    P(MinNumberOfLightStages, UInt32, VALUE, (1u))                                                                     \
    P(MaxNumberOfLightStages, UInt32, VALUE, (1u))                                                                     \
    P(CameraSlot, SInt32, VALUE, (0))                                                                                  \
    P(LayerOffset, SInt32, VALUE, (0))                                                                                 \
    P(ParametersStage, SInt32, VALUE, (0))                                                                             \
    S(TextureStages, SInt32, 8, 8, VALUE, (0))                                                                         \
    P(Slot, SInt32, VALUE, (0))

// Parameters, base Node
#define VESK_PROPERTIES_Parameters(P, E, L, S, N, R)                                                                   \
    P(Slot, SInt32, VALUE, (0))

// Program, base Node
#define VESK_PROPERTIES_Program(P, E, L, S, N, R)                                                                      \
    P(NumberOfTextureUnits, UInt32, VALUE, (0u))                                                                       \
    P(NumberOfLightUnits, UInt32, VALUE, (0u))                                                                         \
    P(NumberOfBoneUnits, UInt32, VALUE, (0u))

// Shader, base Node
#define VESK_PROPERTIES_Shader(P, E, L, S, N, R)                                                                       \
    R(ShaderResourceId, IShader, 0, 1)                                                                                 \
    N(FallbackShaderId, IShader, 0, 1)                                                                                 \
    P(Source, String, VALUE, ())                                                                                       \
    E(Type, ShaderType, VALUE, ALL)

// ShaderParameter, base ConstantBufferParameter
#define VESK_PROPERTIES_ShaderParameter(P, E, L, S, N, R)                                                              \
    N(MaterialId, IMaterial, 0, 1)                                                                                     \
    N(ProgramId, IProgram, 0, 1)                                                                                       \
    N(ShaderId, IShader, 0, 1)                                                                                         \
    R(ShaderResourceId, IShader, 0, 1)

// ShaderParameterGroup, base ConstantBufferParameterGroup
#define VESK_PROPERTIES_ShaderParameterGroup(P, E, L, S, N, R)                                                         \
    N(MaterialId, IMaterial, 0, 1)                                                                                     \
    N(ProgramId, IProgram, 0, 1)                                                                                       \
    N(ShaderId, IShader, 0, 1)                                                                                         \
    R(ShaderResourceId, IShader, 0, 1)

// ShaderParameters, base ConstantBufferParameters
// String4 holds the uniforms.
#define VESK_PROPERTIES_ShaderParameters(P, E, L, S, N, R)                                                             \
    N(MaterialId, IMaterial, 0, 1)                                                                                     \
    N(ProgramId, IProgram, 0, 1)                                                                                       \
    N(ShaderId, IShader, 0, 1)                                                                                         \
    R(ShaderResourceId, IShader, 0, 1)                                                                                 \
    P(String4, String, VALUE, ())

// ShaderProgram, base Program
#define VESK_PROPERTIES_ShaderProgram(P, E, L, S, N, R)                                                                \
    N(FallbackProgramId, IProgram, 0, 1)                                                                               \
    N(VertexShaderId, IShader, 1, 1)                                                                                   \
    N(FragmentShaderId, IShader, 1, 1)

// Surface, base Node
#define VESK_PROPERTIES_Surface(P, E, L, S, N, R)                                                                      \
    P(Slot, SInt32, VALUE, (0))

#define VESK_PROPERTY_CLASSES_MATERIAL(X) \
    X(ConstantBufferParameter) X(ConstantBufferParameterGroup) X(FixedParameters) X(FixedProgram)                      \
    X(GenericParameterGroup) X(GenericParameters) X(Material) X(Parameters) X(Program) X(Shader) X(ShaderParameter)    \
    X(ShaderParameterGroup) X(ShaderParameters) X(ShaderProgram) X(Surface)
// clang-format on

namespace Vesk::Graph
{
#define VESK_DECLARE_CLASS(Class) VESK_DECLARE_PROPERTIES(Class)
VESK_PROPERTY_CLASSES_MATERIAL(VESK_DECLARE_CLASS)
#undef VESK_DECLARE_CLASS
} // namespace Vesk::Graph
