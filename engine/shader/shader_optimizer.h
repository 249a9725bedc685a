// The shader optimiser front end: a small procedural interface over the engine's GLSL compiler kit. A caller
// creates a context of a kind, translates one vertex or fragment shader (parse and check the GLSL, convert it to
// the kit's intermediate form, optimise, print), reads status, log and output text from the result, and frees both:
//
//   ShaderOptContext* context = shader_opt_create(kShaderOptContextGlslEs100);
//   ShaderOptShader* shader = shader_opt_translate(context, kShaderOptFragment, kShaderOptTargetHlsl40, text, 0);
//   if (shader_opt_get_status(shader)) use(shader_opt_get_output(shader)); else report(shader_opt_get_log(shader));
//   shader_opt_delete_shader(shader);
//   shader_opt_destroy(context);
//
// Output targets: 0 the kit's own GLSL text (with version line and declarations); 1 and 2 GLSL ES 1.00 and 3.00
// bodies without version line and without the uniform, input and output declarations (the caller writes those);
// 3 to 10 HLSL bodies for shader models 2, 3 and 4 wrapped in the entry points and structures of shader_names.h.
// A result belongs to its context and must be deleted before the context is destroyed. One translation at a time
// per context; contexts on different threads are independent.
#pragma once

#include "engine/base/types.h"

struct ShaderOptContext;
struct ShaderOptShader;

// Context kinds.
inline constexpr Vesk::SInt32 kShaderOptContextDesktop = 0;   // desktop GLSL 1.40 sources
inline constexpr Vesk::SInt32 kShaderOptContextGlslEs100 = 1; // GLSL ES 1.00 sources
inline constexpr Vesk::SInt32 kShaderOptContextGlslEs300 = 2; // GLSL ES 3.00 sources
inline constexpr Vesk::SInt32 kShaderOptContextMetrics = 3;   // ES 3.00 with the alternative output mode

// Shader kinds.
inline constexpr Vesk::SInt32 kShaderOptVertex = 0;
inline constexpr Vesk::SInt32 kShaderOptFragment = 1;

// Output targets (the ShaderLanguage that callers map to each is beside it).
inline constexpr Vesk::SInt32 kShaderOptTargetKit = 0;
inline constexpr Vesk::SInt32 kShaderOptTargetGlslEs100 = 1; // GLSL_ES_120
inline constexpr Vesk::SInt32 kShaderOptTargetGlslEs300 = 2; // GLSL_ES_300
inline constexpr Vesk::SInt32 kShaderOptTargetHlsl20 = 3;    // HLSL_20
inline constexpr Vesk::SInt32 kShaderOptTargetHlsl20A = 4;   // HLSL_20A
inline constexpr Vesk::SInt32 kShaderOptTargetHlsl20B = 5;   // HLSL_20B
inline constexpr Vesk::SInt32 kShaderOptTargetHlsl30 = 6;    // HLSL_30
// The level 9.1, 9.2, 9.3 targets: the underscore keeps the level's digits apart.
// NOLINTBEGIN(readability-identifier-naming)
inline constexpr Vesk::SInt32 kShaderOptTargetHlsl40_91 = 7; // HLSL_40_91
inline constexpr Vesk::SInt32 kShaderOptTargetHlsl40_92 = 8; // HLSL_40_92
inline constexpr Vesk::SInt32 kShaderOptTargetHlsl40_93 = 9; // HLSL_40_93
// NOLINTEND(readability-identifier-naming)
inline constexpr Vesk::SInt32 kShaderOptTargetHlsl40 = 10; // HLSL_40

// Options (bit set).
inline constexpr Vesk::UInt32 kShaderOptSkipPreprocessor = 1;
inline constexpr Vesk::UInt32 kShaderOptNotFullShader = 2;

// Type kinds of a variable description.
inline constexpr Vesk::SInt32 kShaderOptTypeFloat = 0;
inline constexpr Vesk::SInt32 kShaderOptTypeInt = 1; // int or uint
inline constexpr Vesk::SInt32 kShaderOptTypeBool = 2;
inline constexpr Vesk::SInt32 kShaderOptTypeSampler2D = 3;
inline constexpr Vesk::SInt32 kShaderOptTypeSampler3D = 4;
inline constexpr Vesk::SInt32 kShaderOptTypeSamplerCube = 5;
inline constexpr Vesk::SInt32 kShaderOptTypeSampler2DShadow = 6;
inline constexpr Vesk::SInt32 kShaderOptTypeSampler2DArray = 7;
inline constexpr Vesk::SInt32 kShaderOptTypeOther = 8;

// Precisions of a variable description: 0 high (also for undefined), 1 medium, 2 low.
inline constexpr Vesk::SInt32 kShaderOptPrecisionHigh = 0;
inline constexpr Vesk::SInt32 kShaderOptPrecisionMedium = 1;
inline constexpr Vesk::SInt32 kShaderOptPrecisionLow = 2;

ShaderOptContext* shader_opt_create(Vesk::SInt32 kind);
// source: NUL-terminated GLSL text. Never null: a failed translation has status false and the reason in its log.
ShaderOptShader* shader_opt_translate(ShaderOptContext* context, Vesk::SInt32 shaderKind, Vesk::SInt32 target,
                                      const char* source, Vesk::UInt32 options);
bool shader_opt_get_status(const ShaderOptShader* shader);
// Null when the translation failed or the target is out of range.
const char* shader_opt_get_output(const ShaderOptShader* shader);
// The text printed before optimisation (target 0 only), else null.
const char* shader_opt_get_raw_output(const ShaderOptShader* shader);
const char* shader_opt_get_log(const ShaderOptShader* shader);

Vesk::SInt32 shader_opt_get_input_count(const ShaderOptShader* shader);
Vesk::SInt32 shader_opt_get_uniform_count(const ShaderOptShader* shader);
Vesk::SInt32 shader_opt_get_texture_count(const ShaderOptShader* shader);
Vesk::SInt32 shader_opt_get_uniform_total_size(const ShaderOptShader* shader);
// Each out pointer may be null. Out of range: false and nothing written.
bool shader_opt_get_input_desc(const ShaderOptShader* shader, Vesk::SInt32 index, const char** outName,
                               Vesk::SInt32* outTypeKind, Vesk::SInt32* outPrecision, Vesk::SInt32* outVectorSize,
                               Vesk::SInt32* outMatrixColumns, Vesk::SInt32* outArraySize, Vesk::SInt32* outLocation);
bool shader_opt_get_uniform_desc(const ShaderOptShader* shader, Vesk::SInt32 index, const char** outName,
                                 Vesk::SInt32* outTypeKind, Vesk::SInt32* outPrecision, Vesk::SInt32* outVectorSize,
                                 Vesk::SInt32* outMatrixColumns, Vesk::SInt32* outArraySize, Vesk::SInt32* outLocation);
bool shader_opt_get_texture_desc(const ShaderOptShader* shader, Vesk::SInt32 index, const char** outName,
                                 Vesk::SInt32* outTypeKind, Vesk::SInt32* outPrecision, Vesk::SInt32* outVectorSize,
                                 Vesk::SInt32* outMatrixColumns, Vesk::SInt32* outArraySize, Vesk::SInt32* outLocation);
void shader_opt_get_stats(const ShaderOptShader* shader, Vesk::SInt32* outMath, Vesk::SInt32* outTexture,
                          Vesk::SInt32* outFlow);

// Null allowed for both.
void shader_opt_delete_shader(ShaderOptShader* shader);
void shader_opt_destroy(ShaderOptContext* context);
