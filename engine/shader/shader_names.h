// The names that tie shader sources to the engine. A shader reads the engine's predefined values by name (uniforms
// such as "uModelMatrix", vertex attributes such as "aPosition", constant buffers such as "cbMaterial"), and the HLSL
// text that the engine prints or accepts wraps its body in fixed entry points and structures. The shader source
// builder, both shader printers and the GL and Direct3D back ends all take these names from here, so a shader
// written once binds the same way on every back end.
//
// The predefined items' names themselves live in the enum item tables of engine/base (one row per item, with type,
// precision and buffer); the accessors below read those rows, so there is exactly one spelling of every name.
#pragma once

#include "engine/base/enum_item_tables.h"

namespace Vesk::ShaderNames
{
// HLSL entry points and the structures around them: a vertex shader is "FragmentInput VertexMain(VertexInput
// input)", a fragment shader "MergerInput FragmentMain(FragmentInput input)"; both fill a local named output.
inline constexpr const Char* kVertexEntry = "VertexMain";
inline constexpr const Char* kFragmentEntry = "FragmentMain";
inline constexpr const Char* kVertexInput = "VertexInput";
inline constexpr const Char* kFragmentInput = "FragmentInput";
inline constexpr const Char* kMergerInput = "MergerInput";
inline constexpr const Char* kInputParameter = "input";
inline constexpr const Char* kOutputVariable = "output";

// The clip-space position written by the vertex stage and read back as the fragment's window position: GLSL's
// gl_Position and gl_FragCoord become this member of the structures.
inline constexpr const Char* kPosition = "vPosition";
// The fragment colour: GLSL ES 3.00 sources declare "out ... mFragColor;", GLSL ES 1.00 sources write gl_FragColor,
// and the HLSL merger structure has a member of this name.
inline constexpr const Char* kFragColor = "mFragColor";

// GLSL built-ins that the printers rename to the names above.
inline constexpr const Char* kGlPosition = "gl_Position";
inline constexpr const Char* kGlFragCoord = "gl_FragCoord";
inline constexpr const Char* kGlFragColor = "gl_FragColor";

// In shader model 4 HLSL a sampler uniform "uTexture0" pairs with the texture object "uTexture0Object".
inline constexpr const Char* kTextureObjectSuffix = "Object";

// Name prefixes of the engine's conventions: uniforms, vertex attributes, varyings, fragment outputs, buffers.
inline constexpr const Char* kUniformPrefix = "u";
inline constexpr const Char* kAttributePrefix = "a";
inline constexpr const Char* kVaryingPrefix = "v";
inline constexpr const Char* kMergerPrefix = "m";
inline constexpr const Char* kConstantBufferPrefix = "cb";

// Shader-source names of the predefined items (null for an item without a name, such as CUSTOM).
constexpr const Char* UniformName(IEnums::UniformItem item)
{
    const IEnums::ItemTables::UniformRow* row = IEnums::ItemTables::FindUniform(item);
    return row != nullptr ? row->name : nullptr;
}

constexpr const Char* AttributeName(IEnums::AttributeItem item)
{
    const IEnums::ItemTables::AttributeRow* row = IEnums::ItemTables::FindAttribute(item);
    return row != nullptr ? row->name : nullptr;
}

constexpr const Char* ConstantBufferName(IEnums::ConstantBufferItem item)
{
    UInt32 index = static_cast<UInt32>(item);
    return index < IEnums::ItemTables::kConstantBufferCount ? IEnums::ItemTables::kConstantBuffers[index].name
                                                            : nullptr;
}

// The names that the printers and the tests meet most often.
inline constexpr const Char* kModelMatrix = UniformName(IEnums::UniformItem::MODEL_MATRIX);
inline constexpr const Char* kCameraViewProjectionMatrix =
    UniformName(IEnums::UniformItem::CAMERA_VIEW_PROJECTION_MATRIX);
inline constexpr const Char* kMaterialColorDiffuse = UniformName(IEnums::UniformItem::MATERIAL_COLOR_DIFFUSE);
inline constexpr const Char* kTexture0 = UniformName(IEnums::UniformItem::SAMPLER_0);
inline constexpr const Char* kPositionAttribute = AttributeName(IEnums::AttributeItem::COORD);
inline constexpr const Char* kNormalAttribute = AttributeName(IEnums::AttributeItem::NORMAL);
inline constexpr const Char* kTexCoord0Attribute = AttributeName(IEnums::AttributeItem::TEXCOORD_0);
inline constexpr const Char* kMaterialBuffer = ConstantBufferName(IEnums::ConstantBufferItem::MATERIAL);
} // namespace Vesk::ShaderNames
