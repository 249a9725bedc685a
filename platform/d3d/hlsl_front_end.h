// The layer's HLSL checker: glslang's HLSL front end parses and links one entry point, and its reflection is turned
// into the compiler's records (registers, HLSL packing, semantics as the source spells them).
#pragma once

#include "platform/d3d/hlsl_reflection_data.h"

#include <string>

namespace D3dLayer
{
struct HlslTarget
{
    bool vertex = true;
    unsigned major = 4;
    unsigned minor = 0;
    std::string name; // as given, for instance "ps_4_0_level_9_3"

    // Shader models 2 and 3: Direct3D 9 sampler forms, the constant table.
    bool IsModel3OrBelow() const { return major < 4; }
    // The version token of the blob (hlsl_blob_layout.h).
    unsigned VersionToken() const;
    // D3D11_SHADER_DESC::Version.
    unsigned ShaderDescVersion() const;
};

// "vs_" or "ps_" and one of the eight profiles; false for anything else.
bool ParseHlslTarget(const char* text, HlslTarget& target);

// Checks source for the entry point; on success fills data. log receives the front end's messages.
bool CheckHlsl(const std::string& source, const std::string& entryPoint, const HlslTarget& target, ReflectionData& data,
               std::string& log);
} // namespace D3dLayer
