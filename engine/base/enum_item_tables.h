// The value-indexed rows behind enum_items.h, kept constant so that the renderers' predefined-variable tables can
// be built from them at compile time. Only the item functions and those tables include this.
#pragma once

#include "engine/base/enums.h"

namespace Vesk::IEnums::ItemTables
{
struct AttributeRow
{
    const Char* name;
    const Char* arrayName;
    AttributeType type;
    ShaderVariablePrecision precision;
};

struct UniformRow
{
    const Char* name;
    const Char* arrayName;
    UniformType type;
    ShaderVariablePrecision precision;
    ConstantBufferItem buffer;
};

struct BufferUniform
{
    UniformItem item;
    UInt32 arraySize;
};

struct ConstantBufferRow
{
    const Char* name;
    const Char* arrayName;
    const BufferUniform* uniforms;
    UInt32 uniformCount;
};

using AT = AttributeType;
using CB = ConstantBufferItem;
using P = ShaderVariablePrecision;
using UI = UniformItem;
using UT = UniformType;

// clang-format off
// Values 0 to 14; CUSTOM and everything above have no row.
inline constexpr AttributeRow kAttributes[] = {
    {"aPosition", nullptr, AT::FLOAT_VECTOR_3, P::HIGH},
    {"aNormal", nullptr, AT::FLOAT_VECTOR_3, P::MEDIUM},
    {"aBinormal", nullptr, AT::FLOAT_VECTOR_3, P::MEDIUM},
    {"aTangent", nullptr, AT::FLOAT_VECTOR_3, P::MEDIUM},
    {"aColor", nullptr, AT::FLOAT_VECTOR_4, P::LOW},
#define VESK_ATTRIBUTE_TEXCOORD(i) {"aTexCoord" #i, "aTexCoord[" #i "]", AT::FLOAT_VECTOR_2, P::MEDIUM},
    VESK_ATTRIBUTE_TEXCOORD(0) VESK_ATTRIBUTE_TEXCOORD(1) VESK_ATTRIBUTE_TEXCOORD(2) VESK_ATTRIBUTE_TEXCOORD(3)
    VESK_ATTRIBUTE_TEXCOORD(4) VESK_ATTRIBUTE_TEXCOORD(5) VESK_ATTRIBUTE_TEXCOORD(6) VESK_ATTRIBUTE_TEXCOORD(7)
#undef VESK_ATTRIBUTE_TEXCOORD
    {"aBoneIndices", nullptr, AT::UINT8_VECTOR_4, P::MEDIUM},
    {"aBoneWeights", nullptr, AT::FLOAT_VECTOR_4, P::MEDIUM},
};
static_assert(sizeof(kAttributes) / sizeof(kAttributes[0]) == 15);

// Eight indexed uniforms of one kind, index i in the name and in brackets in the array name.
#define VESK_UNIFORM_INDEXED(i, stem, type, precision, buffer) {stem #i, stem "[" #i "]", UT::type, P::precision, buffer},
#define VESK_UNIFORM_EACH8(M, ...)                                                                                  \
    M(0, __VA_ARGS__) M(1, __VA_ARGS__) M(2, __VA_ARGS__) M(3, __VA_ARGS__) M(4, __VA_ARGS__) M(5, __VA_ARGS__)     \
    M(6, __VA_ARGS__) M(7, __VA_ARGS__)
// A light's uniforms belong to the buffer of that light.
#define VESK_UNIFORM_LIGHT(i, stem, type, precision) VESK_UNIFORM_INDEXED(i, stem, type, precision, CB::LIGHT_##i)
#define VESK_UNIFORM_LIGHT_KIND(stem, type, precision) VESK_UNIFORM_EACH8(VESK_UNIFORM_LIGHT, stem, type, precision)
#define VESK_UNIFORM_SAMPLER(i, unused) VESK_UNIFORM_INDEXED(i, "uTexture", SINT32, MEDIUM, CB::SAMPLERS)
#define VESK_UNIFORM_BONE(i) VESK_UNIFORM_INDEXED(i, "uBoneMatrix", FLOAT_MATRIX_4, HIGH, CB::BONES)
// The ten bones whose index has the tens digit t.
#define VESK_UNIFORM_BONES10(t)                                                                                     \
    VESK_UNIFORM_BONE(t##0) VESK_UNIFORM_BONE(t##1) VESK_UNIFORM_BONE(t##2) VESK_UNIFORM_BONE(t##3)                 \
    VESK_UNIFORM_BONE(t##4) VESK_UNIFORM_BONE(t##5) VESK_UNIFORM_BONE(t##6) VESK_UNIFORM_BONE(t##7)                 \
    VESK_UNIFORM_BONE(t##8) VESK_UNIFORM_BONE(t##9)
// Shadow c, split s: the digits c and s run together in the plain name, s alone goes in brackets.
#define VESK_UNIFORM_SHADOW(c, s)                                                                                   \
    {"uShadowViewProjectionMatrix" #c #s, "uShadowViewProjectionMatrix" #c "[" #s "]", UT::FLOAT_MATRIX_4, P::HIGH, \
     CB::SHADOW_##c},
#define VESK_UNIFORM_SPLIT(c, unused)                                                                               \
    VESK_UNIFORM_INDEXED(c, "uShadowSplitDistance", FLOAT_VECTOR_4, HIGH, CB::SHADOW_##c)

// Values 0 to 216 in value order.
inline constexpr UniformRow kUniforms[] = {
    {"uViewportSize", nullptr, UT::FLOAT_VECTOR_2, P::HIGH, CB::VIEWPORT},
    {"uViewportSizeInverted", nullptr, UT::FLOAT_VECTOR_2, P::HIGH, CB::VIEWPORT},
    {"uModelMatrix", nullptr, UT::FLOAT_MATRIX_4, P::HIGH, CB::MODEL},
    {"uCameraWorldMatrix", nullptr, UT::FLOAT_MATRIX_4, P::HIGH, CB::CAMERA},
    {"uCameraViewMatrix", nullptr, UT::FLOAT_MATRIX_4, P::HIGH, CB::CAMERA},
    {"uCameraProjectionMatrix", nullptr, UT::FLOAT_MATRIX_4, P::HIGH, CB::CAMERA},
    {"uCameraViewProjectionMatrix", nullptr, UT::FLOAT_MATRIX_4, P::HIGH, CB::CAMERA},
    {"uCameraPosition", nullptr, UT::FLOAT_VECTOR_4, P::HIGH, CB::CAMERA},
    {"uCameraDirection", nullptr, UT::FLOAT_VECTOR_4, P::HIGH, CB::CAMERA},
    VESK_UNIFORM_LIGHT_KIND("uLightWorldMatrix", FLOAT_MATRIX_4, HIGH)
    VESK_UNIFORM_LIGHT_KIND("uLightViewMatrix", FLOAT_MATRIX_4, HIGH)
    VESK_UNIFORM_LIGHT_KIND("uLightProjectionMatrix", FLOAT_MATRIX_4, HIGH)
    VESK_UNIFORM_LIGHT_KIND("uLightViewProjectionMatrix", FLOAT_MATRIX_4, HIGH)
    VESK_UNIFORM_LIGHT_KIND("uLightPosition", FLOAT_VECTOR_4, HIGH)
    VESK_UNIFORM_LIGHT_KIND("uLightDirection", FLOAT_VECTOR_4, HIGH)
    VESK_UNIFORM_LIGHT_KIND("uLightAttenuation", FLOAT_VECTOR_4, HIGH)
    VESK_UNIFORM_LIGHT_KIND("uLightSpot", FLOAT_VECTOR_4, HIGH)
    VESK_UNIFORM_LIGHT_KIND("uLightColorAmbient", FLOAT_VECTOR_4, LOW)
    VESK_UNIFORM_LIGHT_KIND("uLightColorDiffuse", FLOAT_VECTOR_4, LOW)
    VESK_UNIFORM_LIGHT_KIND("uLightColorSpecular", FLOAT_VECTOR_4, LOW)
    {"uMaterialColorAmbient", nullptr, UT::FLOAT_VECTOR_4, P::LOW, CB::MATERIAL},
    {"uMaterialColorDiffuse", nullptr, UT::FLOAT_VECTOR_4, P::LOW, CB::MATERIAL},
    {"uMaterialColorSpecular", nullptr, UT::FLOAT_VECTOR_4, P::LOW, CB::MATERIAL},
    {"uMaterialColorEmissive", nullptr, UT::FLOAT_VECTOR_4, P::LOW, CB::MATERIAL},
    {"uMaterialShininess", nullptr, UT::FLOAT, P::MEDIUM, CB::MATERIAL},
    VESK_UNIFORM_EACH8(VESK_UNIFORM_SAMPLER, 0)
    VESK_UNIFORM_BONE(0) VESK_UNIFORM_BONE(1) VESK_UNIFORM_BONE(2) VESK_UNIFORM_BONE(3) VESK_UNIFORM_BONE(4)
    VESK_UNIFORM_BONE(5) VESK_UNIFORM_BONE(6) VESK_UNIFORM_BONE(7) VESK_UNIFORM_BONE(8) VESK_UNIFORM_BONE(9)
    VESK_UNIFORM_BONES10(1) VESK_UNIFORM_BONES10(2) VESK_UNIFORM_BONES10(3) VESK_UNIFORM_BONES10(4)
    VESK_UNIFORM_BONES10(5) VESK_UNIFORM_BONE(60) VESK_UNIFORM_BONE(61) VESK_UNIFORM_BONE(62) VESK_UNIFORM_BONE(63)
    {nullptr, nullptr, UT::UNDEFINED, P::DEFAULT, CB::CUSTOM},
    {"uTimeSeconds", nullptr, UT::FLOAT, P::HIGH, CB::TIME},
    {"uTimeFraction", nullptr, UT::FLOAT, P::HIGH, CB::TIME},
    VESK_UNIFORM_EACH8(VESK_UNIFORM_SHADOW, 0)
    VESK_UNIFORM_EACH8(VESK_UNIFORM_SHADOW, 1)
    VESK_UNIFORM_EACH8(VESK_UNIFORM_SHADOW, 2)
    VESK_UNIFORM_EACH8(VESK_UNIFORM_SHADOW, 3)
    VESK_UNIFORM_EACH8(VESK_UNIFORM_SPLIT, 0)
};
static_assert(sizeof(kUniforms) / sizeof(kUniforms[0]) == 217);

#undef VESK_UNIFORM_INDEXED
#undef VESK_UNIFORM_EACH8
#undef VESK_UNIFORM_LIGHT
#undef VESK_UNIFORM_LIGHT_KIND
#undef VESK_UNIFORM_SAMPLER
#undef VESK_UNIFORM_BONE
#undef VESK_UNIFORM_BONES10
#undef VESK_UNIFORM_SHADOW
#undef VESK_UNIFORM_SPLIT

inline constexpr BufferUniform kViewportUniforms[] = {{UI::VIEWPORT_SIZE, 0}, {UI::VIEWPORT_SIZE_INVERTED, 0}};
inline constexpr BufferUniform kModelUniforms[] = {{UI::MODEL_MATRIX, 0}};
inline constexpr BufferUniform kCameraUniforms[] = {
    {UI::CAMERA_WORLD_MATRIX, 0},           {UI::CAMERA_VIEW_MATRIX, 0}, {UI::CAMERA_PROJECTION_MATRIX, 0},
    {UI::CAMERA_VIEW_PROJECTION_MATRIX, 0}, {UI::CAMERA_POSITION, 0},    {UI::CAMERA_DIRECTION, 0}};
#define VESK_LIGHT_UNIFORMS(i)                                                                                      \
    inline constexpr BufferUniform kLight##i##Uniforms[] = {                                                        \
        {UI::LIGHT_WORLD_MATRIX_##i, 0},  {UI::LIGHT_VIEW_MATRIX_##i, 0},    {UI::LIGHT_PROJECTION_MATRIX_##i, 0},    \
        {UI::LIGHT_VIEW_PROJECTION_MATRIX_##i, 0}, {UI::LIGHT_POSITION_##i, 0}, {UI::LIGHT_DIRECTION_##i, 0},       \
        {UI::LIGHT_ATTENUATION_##i, 0},   {UI::LIGHT_SPOT_##i, 0},           {UI::LIGHT_COLOR_AMBIENT_##i, 0},        \
        {UI::LIGHT_COLOR_DIFFUSE_##i, 0}, {UI::LIGHT_COLOR_SPECULAR_##i, 0}};
VESK_LIGHT_UNIFORMS(0)
VESK_LIGHT_UNIFORMS(1)
VESK_LIGHT_UNIFORMS(2)
VESK_LIGHT_UNIFORMS(3)
VESK_LIGHT_UNIFORMS(4)
VESK_LIGHT_UNIFORMS(5)
VESK_LIGHT_UNIFORMS(6)
VESK_LIGHT_UNIFORMS(7)
#undef VESK_LIGHT_UNIFORMS
inline constexpr BufferUniform kMaterialUniforms[] = {
    {UI::MATERIAL_COLOR_AMBIENT, 0},  {UI::MATERIAL_COLOR_DIFFUSE, 0}, {UI::MATERIAL_COLOR_SPECULAR, 0},
    {UI::MATERIAL_COLOR_EMISSIVE, 0}, {UI::MATERIAL_SHININESS, 0}};
inline constexpr BufferUniform kSamplerUniforms[] = {{UI::SAMPLER_0, 8}};
// The bone buffer holds 24 matrices although the uniform items go up to BONE_MATRIX_63.
inline constexpr BufferUniform kBoneUniforms[] = {{UI::BONE_MATRIX_0, 24}};
inline constexpr BufferUniform kTimeUniforms[] = {{UI::TIME_SECONDS, 0}, {UI::TIME_FRACTION, 0}};
#define VESK_SHADOW_UNIFORMS(c)                                                                                     \
    inline constexpr BufferUniform kShadow##c##Uniforms[] = {                                                       \
        {UI::SHADOW_VIEW_PROJECTION_MATRIX_##c##_0, 0}, {UI::SHADOW_VIEW_PROJECTION_MATRIX_##c##_1, 0},              \
        {UI::SHADOW_VIEW_PROJECTION_MATRIX_##c##_2, 0}, {UI::SHADOW_VIEW_PROJECTION_MATRIX_##c##_3, 0},              \
        {UI::SHADOW_SPLIT_DISTANCE_##c, 0}};
VESK_SHADOW_UNIFORMS(0)
VESK_SHADOW_UNIFORMS(1)
VESK_SHADOW_UNIFORMS(2)
VESK_SHADOW_UNIFORMS(3)
VESK_SHADOW_UNIFORMS(4)
VESK_SHADOW_UNIFORMS(5)
VESK_SHADOW_UNIFORMS(6)
VESK_SHADOW_UNIFORMS(7)
#undef VESK_SHADOW_UNIFORMS

#define VESK_BUFFER(name, arrayName, list) {name, arrayName, list, sizeof(list) / sizeof(list[0])}
// Values 0 to 24 in value order.
inline constexpr ConstantBufferRow kConstantBuffers[] = {
    {"cbDefault", nullptr, nullptr, 0},
    VESK_BUFFER("cbViewport", nullptr, kViewportUniforms),
    VESK_BUFFER("cbModel", nullptr, kModelUniforms),
    VESK_BUFFER("cbCamera", nullptr, kCameraUniforms),
    VESK_BUFFER("cbLight0", "cbLight[0]", kLight0Uniforms),
    VESK_BUFFER("cbLight1", "cbLight[1]", kLight1Uniforms),
    VESK_BUFFER("cbLight2", "cbLight[2]", kLight2Uniforms),
    VESK_BUFFER("cbLight3", "cbLight[3]", kLight3Uniforms),
    VESK_BUFFER("cbLight4", "cbLight[4]", kLight4Uniforms),
    VESK_BUFFER("cbLight5", "cbLight[5]", kLight5Uniforms),
    VESK_BUFFER("cbLight6", "cbLight[6]", kLight6Uniforms),
    VESK_BUFFER("cbLight7", "cbLight[7]", kLight7Uniforms),
    VESK_BUFFER("cbMaterial", nullptr, kMaterialUniforms),
    VESK_BUFFER(nullptr, nullptr, kSamplerUniforms),
    VESK_BUFFER("cbBones", nullptr, kBoneUniforms),
    {nullptr, nullptr, nullptr, 0},
    VESK_BUFFER("cbTime", nullptr, kTimeUniforms),
    VESK_BUFFER("cbShadow0", "cbShadow[0]", kShadow0Uniforms),
    VESK_BUFFER("cbShadow1", "cbShadow[1]", kShadow1Uniforms),
    VESK_BUFFER("cbShadow2", "cbShadow[2]", kShadow2Uniforms),
    VESK_BUFFER("cbShadow3", "cbShadow[3]", kShadow3Uniforms),
    VESK_BUFFER("cbShadow4", "cbShadow[4]", kShadow4Uniforms),
    VESK_BUFFER("cbShadow5", "cbShadow[5]", kShadow5Uniforms),
    VESK_BUFFER("cbShadow6", "cbShadow[6]", kShadow6Uniforms),
    VESK_BUFFER("cbShadow7", "cbShadow[7]", kShadow7Uniforms),
};
#undef VESK_BUFFER
// clang-format on
static_assert(sizeof(kConstantBuffers) / sizeof(kConstantBuffers[0]) == 25);

inline constexpr UInt32 kAttributeCount = sizeof(kAttributes) / sizeof(kAttributes[0]);
inline constexpr UInt32 kUniformCount = sizeof(kUniforms) / sizeof(kUniforms[0]);
inline constexpr UInt32 kConstantBufferCount = sizeof(kConstantBuffers) / sizeof(kConstantBuffers[0]);

constexpr const UniformRow* FindUniform(UniformItem item)
{
    UInt32 index = static_cast<UInt32>(item);
    return index < kUniformCount ? &kUniforms[index] : nullptr;
}

constexpr const AttributeRow* FindAttribute(AttributeItem item)
{
    UInt32 index = static_cast<UInt32>(item);
    return index < kAttributeCount ? &kAttributes[index] : nullptr;
}
} // namespace Vesk::IEnums::ItemTables
