// Vesk::Resource::GlslShader: a shader resource made from a GLSL ES source file (extension "glsl"). Create reads the
// text, removes block comments, pulls in "#include" files (one level, from the shader's own folder), takes the
// texture-semantic pragmas out, decides the language from "#version 300 es", writes configured constant values
// into "const" declarations, optionally runs the text through the optimiser front end, and records the uniforms,
// attributes, varyings and samplers it declares. Its binary form is the native shader file ("SHDR" 1.02), which
// NativeShader reads back without repeating any of this.
#pragma once

#include "engine/resource/shader.h"

namespace Vesk::Resource
{
class GlslShader : public Shader
{
public:
    // Declaration records of one texture unit, filled by the texture-semantic pragmas.
    using PragmaTable = Texture[8];

    GlslShader(const IObjectFactory* factory, const String& id, const ConstData& data, IEnums::FileCategory category,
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

    // Writes the "constants" parameter values, then the constant records' values, as the initialisers of the
    // matching "const" declarations. False for a "constants" entry without "=" or a value that is not a literal.
    Bool FillInDefinesAndConstants(String& text);
    Bool FindUniformVariables(const String& text);
    Bool FindAttributeVariables(const String& text);
    Bool FindVaryingVariables(const String& text);
    Bool FindSamplerVariables(const String& text, const PragmaTable& pragmas);

    // A value written into shader text must stay one expression: numbers, names, signs, commas and balanced
    // parentheses, never a statement separator, brace, directive or comment.
    static Bool IsLiteralValue(const String& value);

    // The declaration type tables: GLSL type name to enumeration value; flags bit 0 marks a shadow sampler.
    static Bool ParseAttributeType(const String& name, IEnums::AttributeType& type, UInt32& flags);
    static Bool ParseConstantType(const String& name, IEnums::ConstantType& type, UInt32& flags);
    static Bool ParseUniformType(const String& name, IEnums::UniformType& type, UInt32& flags);
    static Bool ParseVaryingType(const String& name, IEnums::VaryingType& type, UInt32& flags);

private:
    // A sampler declaration: "uTexture<N>" names unit N (units from 8 on are left out), other names no unit.
    void AddSampler(IEnums::UniformType type, const String& name, UInt32 flags, const PragmaTable& pragmas);

    Data mText; // the final source with its terminating zero; the shader data views it
    Bool mEnableOptimization = false;
};

// Finds the next declaration "keyword [qualifier] type name [= value];" in text from pos. pos ends at the ";" of
// the statement looked at (-1 when none is left); nameEnd is the position of its "=" or ";". False for a statement
// of another shape or an unknown type (which is printed).
template <typename T>
Bool FindDefinitionStatement(const String& text, const Char* keyword, Bool (*parseType)(const String&, T&, UInt32&),
                             SInt32& pos, SInt32& nameEnd, T& type, String& name, String& value, UInt32& flags);
} // namespace Vesk::Resource
