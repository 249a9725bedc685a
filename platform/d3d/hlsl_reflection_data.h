// The reflection records of one compiled shader as the layer keeps them between the front end, the blob writer and
// the reflection object; ToBytes and FromBytes convert them to and from the "KRFL" records (hlsl_blob_layout.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace D3dLayer
{
struct ReflectionData
{
    struct Buffer
    {
        std::string name;
        std::uint32_t variableCount = 0;
        std::uint32_t firstVariable = 0;
        std::uint32_t size = 0;
        std::uint32_t reg = 0;
    };
    struct Variable
    {
        std::string name;
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
        std::uint32_t variableClass = 0;
        std::uint32_t type = 0;
        std::uint32_t rows = 0;
        std::uint32_t columns = 0;
        std::uint32_t elements = 0;
        std::uint32_t registerSet = 0;
        std::uint32_t reg = 0;
        std::uint32_t registerCount = 0;
    };
    struct Resource
    {
        std::string name;
        std::uint32_t type = 0;
        std::uint32_t bindPoint = 0;
        std::uint32_t bindCount = 1;
        std::uint32_t dimension = 0;
        std::uint32_t returnType = 0;
    };
    struct Input
    {
        std::string semantic;
        std::uint32_t semanticIndex = 0;
        std::uint32_t reg = 0;
        std::uint32_t systemValue = 0;
        std::uint32_t componentType = 0;
        std::uint32_t mask = 0;
        std::uint32_t readWriteMask = 0;
    };

    std::uint32_t shaderVersion = 0;
    std::vector<Buffer> buffers;
    std::vector<Variable> variables; // the buffers' variables, buffer after buffer
    std::vector<Resource> resources;
    std::vector<Input> inputs;

    // The records as u32 tokens (the string area zero-padded to whole tokens).
    std::vector<std::uint32_t> ToTokens() const;
    // False for records whose counts, offsets or names do not lie inside the given tokens.
    static bool FromTokens(const std::uint32_t* tokens, std::size_t count, ReflectionData& out);
};
} // namespace D3dLayer
