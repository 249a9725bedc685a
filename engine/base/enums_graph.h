// Scene graph, renderer and shader enums of the engine (79 types). Each list is the enum's table: rows in table
// order, then its default row (see enum_row.h for the notation).
#pragma once

#include "engine/base/enum_row.h"

// clang-format off
#define VESK_ENUM_AlignmentX(n, v, d) \
    v(UNDEFINED, 0) v(LEFT, 1) v(CENTER, 2) v(RIGHT, 3) v(NEGATIVE, 1) v(POSITIVE, 3) d(4)
#define VESK_ENUM_AlignmentY(n, v, d) \
    v(UNDEFINED, 0) v(TOP, 3) v(CENTER, 2) v(BOTTOM, 1) v(NEGATIVE, 1) v(POSITIVE, 3) d(4)
#define VESK_ENUM_AlignmentZ(n, v, d) \
    v(UNDEFINED, 0) v(BACK, 1) v(CENTER, 2) v(FRONT, 3) v(NEGATIVE, 1) v(POSITIVE, 3) d(4)
#define VESK_ENUM_AngleMeasure(n, v, d) n(RADIANS) n(DEGREES) d(2)
#define VESK_ENUM_AttributeItem(n, v, d) \
    n(COORD) n(NORMAL) n(BINORMAL) n(TANGENT) n(COLOR) n(TEXCOORD_0) n(TEXCOORD_1) n(TEXCOORD_2) n(TEXCOORD_3) \
    n(TEXCOORD_4) n(TEXCOORD_5) n(TEXCOORD_6) n(TEXCOORD_7) n(BONE_INDICES) n(BONE_WEIGHTS) n(CUSTOM) d(16)
#define VESK_ENUM_AttributeType(n, v, d) \
    n(UNDEFINED) n(FLOAT) n(FLOAT_VECTOR_2) n(FLOAT_VECTOR_3) n(FLOAT_VECTOR_4) \
    n(UINT8) n(UINT8_VECTOR_2) n(UINT8_VECTOR_3) n(UINT8_VECTOR_4) \
    n(SINT8) n(SINT8_VECTOR_2) n(SINT8_VECTOR_3) n(SINT8_VECTOR_4) \
    n(UINT16) n(UINT16_VECTOR_2) n(UINT16_VECTOR_3) n(UINT16_VECTOR_4) \
    n(SINT16) n(SINT16_VECTOR_2) n(SINT16_VECTOR_3) n(SINT16_VECTOR_4) \
    n(NORMALIZED_UINT8) n(NORMALIZED_UINT8_VECTOR_2) n(NORMALIZED_UINT8_VECTOR_3) n(NORMALIZED_UINT8_VECTOR_4) \
    n(NORMALIZED_SINT8) n(NORMALIZED_SINT8_VECTOR_2) n(NORMALIZED_SINT8_VECTOR_3) n(NORMALIZED_SINT8_VECTOR_4) \
    n(NORMALIZED_UINT16) n(NORMALIZED_UINT16_VECTOR_2) n(NORMALIZED_UINT16_VECTOR_3) n(NORMALIZED_UINT16_VECTOR_4) \
    n(NORMALIZED_SINT16) n(NORMALIZED_SINT16_VECTOR_2) n(NORMALIZED_SINT16_VECTOR_3) n(NORMALIZED_SINT16_VECTOR_4) \
    d(37)
#define VESK_ENUM_Axis(n, v, d) n(X) n(Y) n(Z) n(NONE) d(4)
#define VESK_ENUM_BlendEquation(n, v, d) n(UNDEFINED) n(ADD) n(SUBTRACT) n(REVERSE_SUBTRACT) d(0)
#define VESK_ENUM_BlendFunction(n, v, d) \
    n(UNDEFINED) n(ZERO) n(ONE) n(SRC_COLOR) n(ONE_MINUS_SRC_COLOR) n(DST_COLOR) n(ONE_MINUS_DST_COLOR) \
    n(SRC_ALPHA) n(ONE_MINUS_SRC_ALPHA) n(DST_ALPHA) n(ONE_MINUS_DST_ALPHA) n(CONSTANT_COLOR) \
    n(ONE_MINUS_CONSTANT_COLOR) n(CONSTANT_ALPHA) n(ONE_MINUS_CONSTANT_ALPHA) n(SRC_ALPHA_SATURATE) d(0)
#define VESK_ENUM_BlendMode(n, v, d) n(UNDEFINED) n(NONE) n(ALPHA) d(0)
#define VESK_ENUM_BufferAccessMode(n, v, d) n(DEFAULT) n(READ_ONLY) n(READ_AND_WRITE) d(3)
#define VESK_ENUM_BufferType(n, v, d) n(DEFAULT) n(STATIC) n(STREAM) d(3)
// No rows for 10 to 13 and 22.
#define VESK_ENUM_ColorBufferFormat(n, v, d) \
    v(UNDEFINED, 0) v(NONE, 1) v(GENERIC, 2) v(R8, 3) v(R8_G8, 4) v(R8_G8_B8, 5) v(R5_G6_B5, 6) v(R8_G8_B8_A8, 7) \
    v(R5_G5_B5_A1, 8) v(R4_G4_B4_A4, 9) v(RF16, 14) v(RF16_GF16, 15) v(RF16_GF16_BF16, 16) \
    v(RF16_GF16_BF16_AF16, 17) v(RF32, 18) v(RF32_GF32, 19) v(RF32_GF32_BF32, 20) v(RF32_GF32_BF32_AF32, 21) \
    d(23)
#define VESK_ENUM_ColorBufferMaskBit(n, v, d) v(NONE, 0) v(RED, 1) v(GREEN, 2) v(BLUE, 4) d(0)
#define VESK_ENUM_ColorBufferMask(n, v, d) v(NONE, 0) v(ALL, 15) v(UNDEFINED, 0x80000000) d(0)
#define VESK_ENUM_ColorBufferMode(n, v, d) n(UNDEFINED) n(NONE) n(WRITE_ONLY) d(0)
#define VESK_ENUM_ColorComponent(n, v, d) n(RED) n(GREEN) n(BLUE) n(ALPHA) d(4)
#define VESK_ENUM_CompressionType(n, v, d) n(DEFAULT) n(LOSSLESS) n(LOSSY) n(BEST) d(4)
#define VESK_ENUM_ConstantBufferItem(n, v, d) \
    n(DEFAULT) n(VIEWPORT) n(MODEL) n(CAMERA) n(LIGHT_0) n(LIGHT_1) n(LIGHT_2) n(LIGHT_3) n(LIGHT_4) n(LIGHT_5) \
    n(LIGHT_6) n(LIGHT_7) n(MATERIAL) n(SAMPLERS) n(BONES) n(CUSTOM) n(TIME) n(SHADOW_0) n(SHADOW_1) n(SHADOW_2) \
    n(SHADOW_3) n(SHADOW_4) n(SHADOW_5) n(SHADOW_6) n(SHADOW_7) d(25)
#define VESK_ENUM_ConstantType(n, v, d) \
    n(UNDEFINED) n(SINT32) n(SINT32_VECTOR_2) n(SINT32_VECTOR_3) n(SINT32_VECTOR_4) n(FLOAT) n(FLOAT_VECTOR_2) \
    n(FLOAT_VECTOR_3) n(FLOAT_VECTOR_4) n(FLOAT_MATRIX_2) n(FLOAT_MATRIX_3) n(FLOAT_MATRIX_4) n(BOOL) \
    n(BOOL_VECTOR_2) n(BOOL_VECTOR_3) n(BOOL_VECTOR_4) d(16)
#define VESK_ENUM_DepthBufferFormat(n, v, d) \
    n(UNDEFINED) n(NONE) n(GENERIC) n(D16) n(D24) n(D32) n(DF32) n(D24_S8) n(DF32_S8) d(9)
#define VESK_ENUM_DepthBufferMaskBit(n, v, d) n(NONE) n(DEPTH) d(0)
#define VESK_ENUM_DepthBufferMask(n, v, d) v(NONE, 0) v(ALL, 1) v(UNDEFINED, 0x80000000) d(0)
#define VESK_ENUM_DepthBufferMode(n, v, d) n(UNDEFINED) n(NONE) n(READ_ONLY) n(WRITE_ONLY) n(READ_AND_WRITE) d(0)
#define VESK_ENUM_DepthSortMode(n, v, d) n(UNDEFINED) n(NONE) n(WORLD_Z) n(DISTANCE) n(VIEW_Z) d(0)
#define VESK_ENUM_DepthTestFunction(n, v, d) \
    n(UNDEFINED) n(NEVER) n(LESS) n(LESS_OR_EQUAL) n(GREATER) n(GREATER_OR_EQUAL) n(EQUAL) n(NOT_EQUAL) n(ALWAYS) \
    d(0)
#define VESK_ENUM_DepthTestMode(n, v, d) n(UNDEFINED) n(NONE) n(REFERENCE) d(0)
#define VESK_ENUM_FieldShape(n, v, d) n(PLANE) n(SPHERE) d(2)
#define VESK_ENUM_FieldType(n, v, d) n(ACCELERATION) n(FORCE) d(2)
#define VESK_ENUM_FilterType(n, v, d) n(DEFAULT) n(NEAREST) n(BOX) n(BILINEAR) n(GAUSSIAN) d(5)
#define VESK_ENUM_GeometryType(n, v, d) n(POINT) n(RAY) n(SPHERE) n(PLANE) n(BOX) n(MESH) d(6)
#define VESK_ENUM_IndexBufferItem(n, v, d) v(DEFAULT, 0) d(1)
#define VESK_ENUM_IndexType(n, v, d) n(UNDEFINED) n(UINT8) n(UINT16) n(UINT32) d(4)
#define VESK_ENUM_LengthMeasure(n, v, d) n(VIRTUAL) n(PIXELS) n(MILLIMETERS) n(CENTIMETERS) n(INCHES) d(5)
#define VESK_ENUM_LightModel(n, v, d) n(ONE_SIDED) n(TWO_SIDED) d(2)
#define VESK_ENUM_LightShape(n, v, d) n(CIRCLE) n(RECTANGLE) d(2)
#define VESK_ENUM_LightType(n, v, d) n(DIRECTIONAL) n(POINT) n(SPOT) d(3)
#define VESK_ENUM_LightingComponent(n, v, d) n(AMBIENT) n(DIFFUSE) n(SPECULAR) n(EMISSIVE) d(4)
#define VESK_ENUM_MipMapGenerationMode(n, v, d) \
    n(DEFAULT) n(NONE) n(FAST) n(GAMMA_CORRECT) n(REPLACE_FAST) n(REPLACE_GAMMA_CORRECT) n(PRESERVE_FAST) \
    n(PRESERVE_GAMMA_CORRECT) d(8)
#define VESK_ENUM_ObjectBoundingMode(n, v, d) n(CONTAINER) n(CONTENTS) d(2)
#define VESK_ENUM_ObjectSortMode(n, v, d) n(UNDEFINED) n(BY_MATERIAL) n(BY_DEPTH) d(0)

#define VESK_ENUM_PixelFormat(n, v, d) \
    n(UNDEFINED) n(L8) n(A8) n(L8_A8) n(R8) n(R8_G8) n(R8_G8_B8) n(R5_G6_B5) n(R8_G8_B8_A8) n(B8_G8_R8_A8) \
    n(A8_B8_G8_R8) n(A8_R8_G8_B8) n(R5_G5_B5_A1) n(R4_G4_B4_A4) n(SL8) n(SL8_A8) n(SR8) n(SR8_SG8) n(SR8_SG8_SB8) \
    n(SR8_SG8_SB8_A8) n(LF16) n(AF16) n(LF16_AF16) n(RF16) n(RF16_GF16) n(RF16_GF16_BF16) n(RF16_GF16_BF16_AF16) \
    n(LF32) n(AF32) n(LF32_AF32) n(RF32) n(RF32_GF32) n(RF32_GF32_BF32) n(RF32_GF32_BF32_AF32) n(RF11_GF11_BF10) \
    n(D16) n(D32) n(DF32) n(S8) n(D24_S8) n(DF32_S8) n(Y8) n(U8) n(V8) n(U8_V8) n(V8_U8) \
    n(PVRTC_RGB_4BPPV1) n(PVRTC_RGB_2BPPV1) n(PVRTC_RGBA_4BPPV1) n(PVRTC_RGBA_2BPPV1) n(PVRTC_SRGB_4BPPV1) \
    n(PVRTC_SRGB_2BPPV1) n(PVRTC_SRGBA_4BPPV1) n(PVRTC_SRGBA_2BPPV1) n(ETC1_RGB_4BPP) n(ETC2_R11_4BPP) \
    n(ETC2_SIGNED_R11_4BPP) n(ETC2_RG11_8BPP) n(ETC2_SIGNED_RG11_8BPP) n(ETC2_RGB8_4BPP) n(ETC2_SRGB8_4BPP) \
    n(ETC2_RGB8_PUNCHTHROUGH_ALPHA1_4BPP) n(ETC2_SRGB8_PUNCHTHROUGH_ALPHA1_4BPP) n(ETC2_RGBA8_8BPP) \
    n(ETC2_SRGB8_ALPHA8_8BPP) \
    n(ASTC_RGBA_4X4) n(ASTC_RGBA_5X4) n(ASTC_RGBA_5X5) n(ASTC_RGBA_6X5) n(ASTC_RGBA_6X6) n(ASTC_RGBA_8X5) \
    n(ASTC_RGBA_8X6) n(ASTC_RGBA_8X8) n(ASTC_RGBA_10X5) n(ASTC_RGBA_10X6) n(ASTC_RGBA_10X8) n(ASTC_RGBA_10X10) \
    n(ASTC_RGBA_12X10) n(ASTC_RGBA_12X12) \
    n(ASTC_SRGB8_ALPHA8_4X4) n(ASTC_SRGB8_ALPHA8_5X4) n(ASTC_SRGB8_ALPHA8_5X5) n(ASTC_SRGB8_ALPHA8_6X5) \
    n(ASTC_SRGB8_ALPHA8_6X6) n(ASTC_SRGB8_ALPHA8_8X5) n(ASTC_SRGB8_ALPHA8_8X6) n(ASTC_SRGB8_ALPHA8_8X8) \
    n(ASTC_SRGB8_ALPHA8_10X5) n(ASTC_SRGB8_ALPHA8_10X6) n(ASTC_SRGB8_ALPHA8_10X8) n(ASTC_SRGB8_ALPHA8_10X10) \
    n(ASTC_SRGB8_ALPHA8_12X10) n(ASTC_SRGB8_ALPHA8_12X12) \
    n(ASTC_HDR_RGBA_4X4) n(ASTC_HDR_RGBA_5X4) n(ASTC_HDR_RGBA_5X5) n(ASTC_HDR_RGBA_6X5) n(ASTC_HDR_RGBA_6X6) \
    n(ASTC_HDR_RGBA_8X5) n(ASTC_HDR_RGBA_8X6) n(ASTC_HDR_RGBA_8X8) n(ASTC_HDR_RGBA_10X5) n(ASTC_HDR_RGBA_10X6) \
    n(ASTC_HDR_RGBA_10X8) n(ASTC_HDR_RGBA_10X10) n(ASTC_HDR_RGBA_12X10) n(ASTC_HDR_RGBA_12X12) \
    n(BC1_RGB_4BPP) n(BC1_SRGB_4BPP) n(BC1_RGBA_4BPP) n(BC1_SRGBA_4BPP) n(BC2_RGBA_8BPP) n(BC2_SRGBA_8BPP) \
    n(BC3_RGBA_8BPP) n(BC3_SRGBA_8BPP) n(BC4_R_4BPP) n(BC5_RG_8BPP) n(BC6_RGB_SF_8BPP) n(BC6_RGB_UF_8BPP) \
    n(BC7_RGBA_8BPP) n(BC7_SRGBA_8BPP) n(RGTC_R_U_4BPP) n(RGTC_R_S_4BPP) n(RGTC_RG_U_8BPP) n(RGTC_RG_S_8BPP) \
    d(125)

#define VESK_ENUM_PolygonFaces(n, v, d) n(UNDEFINED) n(NONE) n(FRONT_ONLY) n(BACK_ONLY) n(FRONT_AND_BACK) d(0)
#define VESK_ENUM_PrimitiveType(n, v, d) \
    n(UNDEFINED) n(POINTS) n(LINE_STRIP) n(LINE_LOOP) n(LINES) n(TRIANGLE_STRIP) n(TRIANGLE_FAN) n(TRIANGLES) d(8)
#define VESK_ENUM_RotationOrder(n, v, d) n(ZYX) n(ZXY) n(YZX) n(YXZ) n(XZY) n(XYZ) d(6)
#define VESK_ENUM_ShaderLanguage(n, v, d) \
    v(UNDEFINED, 0) v(GLSL_ES_UNKNOWN, 1) v(GLSL_ES_120, 2) v(GLSL_ES_300, 3) v(HLSL_UNKNOWN, 257) \
    v(HLSL_20, 258) v(HLSL_20A, 259) v(HLSL_20B, 260) v(HLSL_30, 261) v(HLSL_40_91, 262) v(HLSL_40_92, 263) \
    v(HLSL_40_93, 264) v(HLSL_40, 265) d(0)
#define VESK_ENUM_ShaderType(n, v, d) n(NONE) n(VERTEX) n(FRAGMENT) n(ALL) d(0)
#define VESK_ENUM_ShaderVariablePrecision(n, v, d) n(DEFAULT) n(LOW) n(MEDIUM) n(HIGH) d(4)
#define VESK_ENUM_ShaderVariableType(n, v, d) \
    n(UNKNOWN) n(CONSTANT) n(CONSTANT_BUFFER) n(UNIFORM) n(ATTRIBUTE) n(VARYING) n(TEXTURE) d(7)
#define VESK_ENUM_ShadowMapAlignmentMode(n, v, d) n(DEFAULT) n(LIGHT_DIRECTION) n(FIXED_PLANE) d(3)
#define VESK_ENUM_ShadowMapPlacementMode(n, v, d) n(DEFAULT) n(CAMERA_VIEW_VOLUME) n(CAMERA_BOUNDING_SPHERE) d(3)
#define VESK_ENUM_ShadowVolumeGenerationMode(n, v, d) n(DEFAULT) n(NONE) n(FROM_GEOMETRY) n(FROM_COLLIDER) d(4)
#define VESK_ENUM_SortOrder(n, v, d) n(ASCENDING) n(DESCENDING) d(2)
#define VESK_ENUM_StencilBufferAction(n, v, d) \
    n(UNDEFINED) n(KEEP) n(ZERO) n(REPLACE) n(CLAMPED_INCREMENT) n(WRAPPED_INCREMENT) n(CLAMPED_DECREMENT) \
    n(WRAPPED_DECREMENT) n(INVERT) d(0)
#define VESK_ENUM_StencilBufferFormat(n, v, d) n(UNDEFINED) n(NONE) n(GENERIC) n(S8) n(D24_S8) n(DF32_S8) d(6)
// The bit rows are named by their digits.
#define VESK_ENUM_StencilBufferMaskBit(n, v, d) \
    v(NONE, 0) v(_0, 1) v(_1, 2) v(_2, 4) v(_3, 8) v(_4, 16) v(_5, 32) v(_6, 64) v(_7, 128) d(0)
#define VESK_ENUM_StencilBufferMask(n, v, d) v(NONE, 0) v(ALL, 255) v(UNDEFINED, 0x80000000) d(0)
#define VESK_ENUM_StencilBufferMode(n, v, d) \
    n(UNDEFINED) n(NONE) n(READ_ONLY) n(WRITE_ONLY) n(READ_AND_WRITE) d(0)
#define VESK_ENUM_StencilTestFunction(n, v, d) \
    n(UNDEFINED) n(NEVER) n(LESS) n(LESS_OR_EQUAL) n(GREATER) n(GREATER_OR_EQUAL) n(EQUAL) n(NOT_EQUAL) n(ALWAYS) \
    d(0)
#define VESK_ENUM_StreamMode(n, v, d) n(INACTIVE) n(RANDOM_ACCESS) n(RUNNING_FORWARD) d(3)
#define VESK_ENUM_TextAlignmentX(n, v, d) n(LEFT) n(CENTER) n(RIGHT) d(3)
#define VESK_ENUM_TextAlignmentY(n, v, d) n(TOP) n(CENTER) n(BOTTOM) n(BASE_LINE) d(4)
#define VESK_ENUM_TextureAttachment(n, v, d) \
    n(DEFAULT) n(COLOR_BUFFER_0) n(COLOR_BUFFER_1) n(COLOR_BUFFER_2) n(COLOR_BUFFER_3) n(DEPTH_BUFFER_0) \
    n(STENCIL_BUFFER_0) d(7)
#define VESK_ENUM_TextureFilter(n, v, d) n(UNDEFINED) n(NONE) n(NEAREST) n(LINEAR) d(4)
#define VESK_ENUM_TextureFlagMaskBit(n, v, d) n(NONE) n(SHADOW) d(0)
#define VESK_ENUM_TextureFlagMask(n, v, d) n(NONE) n(FLOAT_SHADOW) d(0)

#define VESK_ENUM_TextureSemantic(n, v, d) \
    n(UNDEFINED) n(UNKNOWN) n(NONE) n(DONT_CARE) \
    n(AMBIENT_RED) n(AMBIENT_GREEN) n(AMBIENT_BLUE) n(AMBIENT_ALPHA) n(AMBIENT_LUMINANCE) \
    n(DIFFUSE_RED) n(DIFFUSE_GREEN) n(DIFFUSE_BLUE) n(DIFFUSE_ALPHA) n(DIFFUSE_LUMINANCE) \
    n(SPECULAR_RED) n(SPECULAR_GREEN) n(SPECULAR_BLUE) n(SPECULAR_ALPHA) n(SPECULAR_LUMINANCE) \
    n(EMISSIVE_RED) n(EMISSIVE_GREEN) n(EMISSIVE_BLUE) n(EMISSIVE_ALPHA) n(EMISSIVE_LUMINANCE) \
    n(REFLECTION_RED) n(REFLECTION_GREEN) n(REFLECTION_BLUE) n(REFLECTION_ALPHA) n(REFLECTION_LUMINANCE) \
    n(LIGHTMAP_RED) n(LIGHTMAP_GREEN) n(LIGHTMAP_BLUE) n(LIGHTMAP_ALPHA) n(LIGHTMAP_LUMINANCE) \
    n(LIGHT_RED) n(LIGHT_GREEN) n(LIGHT_BLUE) n(LIGHT_ALPHA) n(LIGHT_LUMINANCE) \
    n(ENVIRONMENT_RED) n(ENVIRONMENT_GREEN) n(ENVIRONMENT_BLUE) n(ENVIRONMENT_ALPHA) n(ENVIRONMENT_LUMINANCE) \
    n(IRRADIANCE_RED) n(IRRADIANCE_GREEN) n(IRRADIANCE_BLUE) n(IRRADIANCE_ALPHA) n(IRRADIANCE_LUMINANCE) \
    n(NORMAL_X) n(NORMAL_Y) n(NORMAL_Z) n(DISPLACEMENT_X) n(DISPLACEMENT_Y) n(DISPLACEMENT_Z) \
    n(NORMALIZATION_X) n(NORMALIZATION_Y) n(NORMALIZATION_Z) \
    n(OPACITY_VALUE) n(SHININESS_VALUE) n(GLOSSINESS_VALUE) n(HEIGHT_VALUE) n(DISSOLVE_VALUE) d(63)

#define VESK_ENUM_TextureTarget(n, v, d) \
    n(DEFAULT) n(FLAT) n(CUBE_POS_X) n(CUBE_NEG_X) n(CUBE_POS_Y) n(CUBE_NEG_Y) n(CUBE_POS_Z) n(CUBE_NEG_Z) d(8)
#define VESK_ENUM_TextureType(n, v, d) n(DEFAULT) n(FLAT) n(CUBE) n(VOLUME) n(FLAT_ARRAY) n(CUBE_ARRAY) d(6)
#define VESK_ENUM_TextureWrapMode(n, v, d) n(UNDEFINED) n(CLAMP_TO_EDGE) n(REPEAT) n(MIRRORED_REPEAT) d(4)
#define VESK_ENUM_TraversalPhase(n, v, d) \
    n(BEFORE_PRE_PROCESS_CONTROLLERS) n(AFTER_PRE_PROCESS_CONTROLLERS) n(BEFORE_PROCESS_SELF) \
    n(AFTER_PROCESS_SELF) n(BEFORE_PROCESS_CHILDREN) n(AFTER_PROCESS_CHILDREN) \
    n(BEFORE_POST_PROCESS_CONTROLLERS) n(AFTER_POST_PROCESS_CONTROLLERS) d(8)
// LISTENER stands before CAMERA; the combined rows follow the single bits.
#define VESK_ENUM_TraversalState(n, v, d) \
    v(NONE, 0) v(TEXTURE_0, 1) v(TEXTURE_1, 2) v(TEXTURE_2, 4) v(TEXTURE_3, 8) v(TEXTURE_4, 16) v(TEXTURE_5, 32) \
    v(TEXTURE_6, 64) v(TEXTURE_7, 128) v(LIGHT_0, 256) v(LIGHT_1, 512) v(LIGHT_2, 1024) v(LIGHT_3, 2048) \
    v(MATERIAL, 0x10000) v(PARAMETERS, 0x20000) v(BONE, 0x40000) v(TIMELINE, 0x80000) v(AUDIO_CULLER, 0x100000) \
    v(VIDEO_CULLER, 0x200000) v(LISTENER, 0x800000) v(CAMERA, 0x400000) v(LAYER, 0x1000000) \
    v(SURFACE, 0x2000000) v(ISLAND, 0x4000000) v(ANCHOR, 0x8000000) v(AUTO, 0x80000000) v(TEXTURES, 255) \
    v(LIGHTS, 3840) v(OBJECT, 0x70000) v(VIEWER, 0x1F00000) v(LOGIC, 0xE080000) v(INPUT, 0x9C00000) \
    v(OUTPUT, 0x9F70FFF) v(ALL, 0xFFF0FFF) d(0)

// The rows of light i run light by light, while the values run kind by kind: 9 + 8 * kind + i.
#define VESK_UNIFORM_LIGHT_ROWS(v, i) \
    v(LIGHT_WORLD_MATRIX_##i, 9 + i) v(LIGHT_VIEW_MATRIX_##i, 17 + i) v(LIGHT_PROJECTION_MATRIX_##i, 25 + i) \
    v(LIGHT_VIEW_PROJECTION_MATRIX_##i, 33 + i) v(LIGHT_POSITION_##i, 41 + i) v(LIGHT_DIRECTION_##i, 49 + i) \
    v(LIGHT_ATTENUATION_##i, 57 + i) v(LIGHT_SPOT_##i, 65 + i) v(LIGHT_COLOR_AMBIENT_##i, 73 + i) \
    v(LIGHT_COLOR_DIFFUSE_##i, 81 + i) v(LIGHT_COLOR_SPECULAR_##i, 89 + i)
// The four split matrices of shadow c: 177 + c + 8 * s.
#define VESK_UNIFORM_SHADOW_ROWS(v, c) \
    v(SHADOW_VIEW_PROJECTION_MATRIX_##c##_0, 177 + c) v(SHADOW_VIEW_PROJECTION_MATRIX_##c##_1, 185 + c) \
    v(SHADOW_VIEW_PROJECTION_MATRIX_##c##_2, 193 + c) v(SHADOW_VIEW_PROJECTION_MATRIX_##c##_3, 201 + c)

#define VESK_ENUM_UniformItem(n, v, d) \
    v(VIEWPORT_SIZE, 0) n(VIEWPORT_SIZE_INVERTED) n(MODEL_MATRIX) n(CAMERA_WORLD_MATRIX) n(CAMERA_VIEW_MATRIX) \
    n(CAMERA_PROJECTION_MATRIX) n(CAMERA_VIEW_PROJECTION_MATRIX) n(CAMERA_POSITION) n(CAMERA_DIRECTION) \
    VESK_UNIFORM_LIGHT_ROWS(v, 0) VESK_UNIFORM_LIGHT_ROWS(v, 1) VESK_UNIFORM_LIGHT_ROWS(v, 2) \
    VESK_UNIFORM_LIGHT_ROWS(v, 3) VESK_UNIFORM_LIGHT_ROWS(v, 4) VESK_UNIFORM_LIGHT_ROWS(v, 5) \
    VESK_UNIFORM_LIGHT_ROWS(v, 6) VESK_UNIFORM_LIGHT_ROWS(v, 7) \
    v(MATERIAL_COLOR_AMBIENT, 97) n(MATERIAL_COLOR_DIFFUSE) n(MATERIAL_COLOR_SPECULAR) n(MATERIAL_COLOR_EMISSIVE) \
    n(MATERIAL_SHININESS) \
    n(SAMPLER_0) n(SAMPLER_1) n(SAMPLER_2) n(SAMPLER_3) n(SAMPLER_4) n(SAMPLER_5) n(SAMPLER_6) n(SAMPLER_7) \
    n(BONE_MATRIX_0) n(BONE_MATRIX_1) n(BONE_MATRIX_2) n(BONE_MATRIX_3) n(BONE_MATRIX_4) n(BONE_MATRIX_5) \
    n(BONE_MATRIX_6) n(BONE_MATRIX_7) n(BONE_MATRIX_8) n(BONE_MATRIX_9) n(BONE_MATRIX_10) n(BONE_MATRIX_11) \
    n(BONE_MATRIX_12) n(BONE_MATRIX_13) n(BONE_MATRIX_14) n(BONE_MATRIX_15) n(BONE_MATRIX_16) n(BONE_MATRIX_17) \
    n(BONE_MATRIX_18) n(BONE_MATRIX_19) n(BONE_MATRIX_20) n(BONE_MATRIX_21) n(BONE_MATRIX_22) n(BONE_MATRIX_23) \
    n(BONE_MATRIX_24) n(BONE_MATRIX_25) n(BONE_MATRIX_26) n(BONE_MATRIX_27) n(BONE_MATRIX_28) n(BONE_MATRIX_29) \
    n(BONE_MATRIX_30) n(BONE_MATRIX_31) n(BONE_MATRIX_32) n(BONE_MATRIX_33) n(BONE_MATRIX_34) n(BONE_MATRIX_35) \
    n(BONE_MATRIX_36) n(BONE_MATRIX_37) n(BONE_MATRIX_38) n(BONE_MATRIX_39) n(BONE_MATRIX_40) n(BONE_MATRIX_41) \
    n(BONE_MATRIX_42) n(BONE_MATRIX_43) n(BONE_MATRIX_44) n(BONE_MATRIX_45) n(BONE_MATRIX_46) n(BONE_MATRIX_47) \
    n(BONE_MATRIX_48) n(BONE_MATRIX_49) n(BONE_MATRIX_50) n(BONE_MATRIX_51) n(BONE_MATRIX_52) n(BONE_MATRIX_53) \
    n(BONE_MATRIX_54) n(BONE_MATRIX_55) n(BONE_MATRIX_56) n(BONE_MATRIX_57) n(BONE_MATRIX_58) n(BONE_MATRIX_59) \
    n(BONE_MATRIX_60) n(BONE_MATRIX_61) n(BONE_MATRIX_62) n(BONE_MATRIX_63) \
    n(CUSTOM) n(TIME_SECONDS) n(TIME_FRACTION) \
    VESK_UNIFORM_SHADOW_ROWS(v, 0) VESK_UNIFORM_SHADOW_ROWS(v, 1) VESK_UNIFORM_SHADOW_ROWS(v, 2) \
    VESK_UNIFORM_SHADOW_ROWS(v, 3) VESK_UNIFORM_SHADOW_ROWS(v, 4) VESK_UNIFORM_SHADOW_ROWS(v, 5) \
    VESK_UNIFORM_SHADOW_ROWS(v, 6) VESK_UNIFORM_SHADOW_ROWS(v, 7) \
    v(SHADOW_SPLIT_DISTANCE_0, 209) n(SHADOW_SPLIT_DISTANCE_1) n(SHADOW_SPLIT_DISTANCE_2) \
    n(SHADOW_SPLIT_DISTANCE_3) n(SHADOW_SPLIT_DISTANCE_4) n(SHADOW_SPLIT_DISTANCE_5) n(SHADOW_SPLIT_DISTANCE_6) \
    n(SHADOW_SPLIT_DISTANCE_7) d(217)

#define VESK_ENUM_UniformType(n, v, d) \
    n(UNDEFINED) n(SINT32) n(SINT32_VECTOR_2) n(SINT32_VECTOR_3) n(SINT32_VECTOR_4) n(FLOAT) n(FLOAT_VECTOR_2) \
    n(FLOAT_VECTOR_3) n(FLOAT_VECTOR_4) n(FLOAT_MATRIX_2) n(FLOAT_MATRIX_3) n(FLOAT_MATRIX_4) n(SAMPLER_FLAT) \
    n(SAMPLER_CUBE) n(SAMPLER_FLAT_ARRAY) n(SAMPLER_CUBE_ARRAY) d(16)
#define VESK_ENUM_VariableType(n, v, d) n(UNDEFINED) n(BOOL) n(REAL) n(SINT32) d(4)
#define VESK_ENUM_VaryingType(n, v, d) \
    n(UNDEFINED) n(FLOAT) n(FLOAT_VECTOR_2) n(FLOAT_VECTOR_3) n(FLOAT_VECTOR_4) d(5)
#define VESK_ENUM_VertexBufferItem(n, v, d) v(DEFAULT, 0) d(1)
#define VESK_ENUM_VertexOrder(n, v, d) n(UNDEFINED) n(CLOCKWISE) n(COUNTER_CLOCKWISE) d(0)
#define VESK_ENUM_VideoStreamFormat(n, v, d) \
    n(DEFAULT) n(RAW) n(JPG) n(PNG) n(PVR) n(WEBP) n(DDS) n(KTX) n(ASTC) d(9)

#define VESK_ENUMS_GRAPH(X)                                                                                         \
    X(AlignmentX) X(AlignmentY) X(AlignmentZ) X(AngleMeasure) X(AttributeItem) X(AttributeType) X(Axis)             \
    X(BlendEquation) X(BlendFunction) X(BlendMode) X(BufferAccessMode) X(BufferType) X(ColorBufferFormat)           \
    X(ColorBufferMaskBit) X(ColorBufferMask) X(ColorBufferMode) X(ColorComponent) X(CompressionType)                \
    X(ConstantBufferItem) X(ConstantType) X(DepthBufferFormat) X(DepthBufferMaskBit) X(DepthBufferMask)             \
    X(DepthBufferMode) X(DepthSortMode) X(DepthTestFunction) X(DepthTestMode) X(FieldShape) X(FieldType)            \
    X(FilterType) X(GeometryType) X(IndexBufferItem) X(IndexType) X(LengthMeasure) X(LightModel) X(LightShape)      \
    X(LightType) X(LightingComponent) X(MipMapGenerationMode) X(ObjectBoundingMode) X(ObjectSortMode)              \
    X(PixelFormat) X(PolygonFaces) X(PrimitiveType) X(RotationOrder) X(ShaderLanguage) X(ShaderType)                \
    X(ShaderVariablePrecision) X(ShaderVariableType) X(ShadowMapAlignmentMode) X(ShadowMapPlacementMode)            \
    X(ShadowVolumeGenerationMode) X(SortOrder) X(StencilBufferAction) X(StencilBufferFormat)                        \
    X(StencilBufferMaskBit) X(StencilBufferMask) X(StencilBufferMode) X(StencilTestFunction) X(StreamMode)          \
    X(TextAlignmentX) X(TextAlignmentY) X(TextureAttachment) X(TextureFilter) X(TextureFlagMaskBit)                 \
    X(TextureFlagMask) X(TextureSemantic) X(TextureTarget) X(TextureType) X(TextureWrapMode) X(TraversalPhase)      \
    X(TraversalState) X(UniformItem) X(UniformType) X(VariableType) X(VaryingType) X(VertexBufferItem)              \
    X(VertexOrder) X(VideoStreamFormat)
// clang-format on

namespace Vesk::IEnums
{
VESK_ENUMS_GRAPH(VESK_DECLARE_ENUM)
} // namespace Vesk::IEnums
