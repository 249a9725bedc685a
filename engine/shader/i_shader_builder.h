// Vesk::Util::IShaderBuilder: what a shader resource reads of a shader source builder. The builder works on a
// Context: the description of one shader (constants, attributes, constant buffers with their uniforms, varyings,
// textures, prefix and source texts, as an XML shader description gives them) and the pieces of the texts of its
// last build. The resource base takes the pieces and the interface descriptions from here after a build, so this
// header holds only data and the one accessor, and the resource library needs no link to the builder.
#pragma once

#include "engine/base/array.h"
#include "engine/base/enums.h"
#include "engine/base/result.h"
#include "engine/base/string.h"

#include <memory>
#include <vector>

namespace Vesk::Util
{
class IShaderBuilder
{
public:
    struct Constant
    {
        String name;
        String value;        // current value, written into the texts
        String defaultValue; // as the description gave it
        IEnums::ConstantType type = IEnums::ConstantType::UNDEFINED;
        IEnums::ShaderVariablePrecision precision = IEnums::ShaderVariablePrecision::DEFAULT;
    };
    struct Attribute
    {
        String name;
        IEnums::AttributeItem item = IEnums::AttributeItem::CUSTOM;
        IEnums::AttributeType type = IEnums::AttributeType::UNDEFINED;
        IEnums::ShaderVariablePrecision precision = IEnums::ShaderVariablePrecision::DEFAULT;
    };
    struct Uniform
    {
        String name;
        String value;
        String defaultValue;
        UInt32 arraySize = 0; // 0: not an array
        IEnums::UniformItem item = IEnums::UniformItem::CUSTOM;
        IEnums::UniformType type = IEnums::UniformType::UNDEFINED;
        IEnums::ShaderVariablePrecision precision = IEnums::ShaderVariablePrecision::DEFAULT;
    };
    struct ConstantBuffer
    {
        String name;
        IEnums::ConstantBufferItem item = IEnums::ConstantBufferItem::CUSTOM;
        std::vector<std::unique_ptr<Uniform>> uniforms;
    };
    struct Varying
    {
        String name;
        IEnums::VaryingType type = IEnums::VaryingType::UNDEFINED;
        IEnums::ShaderVariablePrecision precision = IEnums::ShaderVariablePrecision::DEFAULT;
    };
    struct Texture
    {
        UInt32 unit = 0;
        String name;
        IEnums::TextureType type = IEnums::TextureType::FLAT;
        IEnums::TextureSemantic semantic[4] = {}; // r, g, b, a
        UInt32 semanticIndex[4] = {0, 0, 0, 0};
        IEnums::ShaderVariablePrecision precision = IEnums::ShaderVariablePrecision::DEFAULT;
        UInt32 flags = 0; // bit 0: shadow sampler
    };
    struct Prefix
    {
        IEnums::ShaderType shaderType = IEnums::ShaderType::NONE;
        IEnums::ShaderLanguage language = IEnums::ShaderLanguage::UNDEFINED;
        Array<String> pieces;
    };
    // A source without a language stands for the source of the same type whose language is its inputLanguage.
    struct Source
    {
        IEnums::ShaderType shaderType = IEnums::ShaderType::NONE;
        IEnums::ShaderLanguage language = IEnums::ShaderLanguage::UNDEFINED;
        IEnums::ShaderLanguage inputLanguage = IEnums::ShaderLanguage::UNDEFINED;
        IEnums::ShaderLanguage outputLanguage = IEnums::ShaderLanguage::UNDEFINED;
        Bool enableOptimization = true;
        Array<String> pieces;
    };

    // Owned by its creator; owns every record of its lists, which keep the order of the description.
    struct Context
    {
        IEnums::ShaderType shaderType = IEnums::ShaderType::NONE;
        IEnums::ShaderLanguage inputLanguage = IEnums::ShaderLanguage::UNDEFINED;
        IEnums::ShaderLanguage outputLanguage = IEnums::ShaderLanguage::UNDEFINED;
        std::vector<std::unique_ptr<Constant>> constants;
        std::vector<std::unique_ptr<Attribute>> attributes;
        std::vector<std::unique_ptr<ConstantBuffer>> constantBuffers;
        std::vector<std::unique_ptr<Varying>> varyings; // position = HLSL texture-coordinate index
        std::vector<std::unique_ptr<Texture>> textures;
        std::vector<std::unique_ptr<Prefix>> prefixes;
        std::vector<std::unique_ptr<Source>> sources;
        Result result; // messages of the current build

        // The texts of the last build: before optimisation ("plain") and as finally built. A complete text is the
        // header pieces (version line, prefixes), then the definitions, then the source pieces.
        String plainMessages;
        String plainDefinitions;
        Array<String> plainHeader;
        Array<String> plainSource;
        String finalMessages;
        String finalDefinitions;
        Array<String> finalHeader;
        Array<String> finalSource;
    };

    virtual ~IShaderBuilder() = default;
    // The context bound by Setup; null when none is bound.
    virtual Context* GetContext() const = 0;
};
} // namespace Vesk::Util
