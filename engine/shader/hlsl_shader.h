// Vesk::Resource::HlslShader: a shader resource made from an HLSL source file (extension "hlsl") for the Direct3D
// back ends. Create pulls in "#include" files (one level, from the shader's own folder), compiles the text with the
// platform's HLSL compiler for the "shaderType" and "shaderLanguage" parameters (entry points VertexMain and
// FragmentMain), and records what the code declares: from the constant table of shader model 2 and 3 code the
// uniforms and samplers, through reflection of shader model 4 code the constant buffers, vertex inputs and samplers.
// The resource keeps the compiled code, not the text, as its shader data. Every failure is printed on the engine's
// error output and gives no resource.
#pragma once

#include "engine/resource/shader.h"

namespace Vesk::Resource
{
class HlslShader : public Shader
{
public:
    HlslShader(const IObjectFactory* factory, const String& id, const ConstData& data, IEnums::FileCategory category,
               const String& fileName);
    static const ObjectClassInfo& GetStaticClassInfo();
    static IObject* Create(const IObjectFactory* factory, IFileInterface* fileInterface, IEnums::ResourceType type,
                           const IAttributes* attributes, const String& id, const String& fileName,
                           IEnums::FileCategory category, const ConstData& data, Bool& releaseData, Result& result);
    static Bool ProbeFileName(IEnums::ResourceType type, const String& fileName, IEnums::ResourceType* resourceType,
                              IEnums::FileType* fileType, Bool* isValid, Bool* isSupported);

    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}
    Bool CreateBinary(Data& out) const override;
    Bool ReadParameters(const IAttributes* attributes, Bool& rejected) override;

    // Compiles text for the shader's type and language and records its interface; false (printed) on failure.
    Bool Compile(const String& text);

    // The uniform type of a shader model 2 or 3 constant: kind 1 for int4 registers, 5 for float4 registers. 0 for
    // a shape that has no uniform type.
    static IEnums::UniformType GetD3D9UniformType(UInt32 kind, UInt32 rows, UInt32 columns);
    // Registers one element of a uniform type takes: 2, 3, 4 for the matrices, 1 for the other types, 0 for none.
    static UInt32 GetRegistersPerElement(IEnums::UniformType type);

private:
    // The constant table of shader model 2 and 3 code; false for a table that does not hold together.
    Bool ReadConstantTable(const UInt8* code, UInt64 size);
    // The reflection of shader model 4 code; false (printed) when a query fails.
    Bool ReadReflection(const UInt8* code, UInt64 size);

    Data mCode; // the compiled code; the shader data views it
};
} // namespace Vesk::Resource
