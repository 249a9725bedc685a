// Vesk::Util::ShaderBuilder: turns a shader description (IShaderBuilder::Context) into complete shader texts. For a
// shader type and an output language it writes the declarations of the interface (constants, vertex attributes,
// the uniforms of the constant buffers, textures, varyings and the built-in outputs) in GLSL ES 1.00, GLSL ES 3.00
// or one of the HLSL profiles, adds the prefix and body of the matching source and, when the source asks for it,
// runs the text through the optimiser front end, which also translates it into the other GLSL ES version or into
// HLSL. The pieces of every text are recorded in the Context, where the shader resource made from the text finds
// them (Resource::Shader::ApplyShaderBuilder).
//
// A builder is bound to one Context at a time (Setup to Finish) and never owns it. Messages that callers need go
// into the Context's result; the rest are printed as error lines.
#pragma once

#include "engine/shader/i_shader_builder.h"

namespace Vesk::Util
{
class ShaderBuilder : public IShaderBuilder
{
public:
    ShaderBuilder() = default;
    ShaderBuilder(const ShaderBuilder&) = delete;
    ShaderBuilder& operator=(const ShaderBuilder&) = delete;
    ~ShaderBuilder() override = default;

    virtual Bool Setup(Context* context);
    virtual Bool Finish();
    // Builds one text into out. skipOptimization: build only when the source is written in the output language
    // (the texts before optimisation). A failed build leaves out and the recorded texts as far as they were built.
    virtual Bool BuildSource(IEnums::ShaderType type, IEnums::ShaderLanguage language, String& out,
                             Bool skipOptimization);
    Context* GetContext() const override { return mContext; }

    // The declarations of the bound Context's interface for a type and language; out is replaced only on success.
    Bool BuildShaderDefinitions(IEnums::ShaderType type, IEnums::ShaderLanguage language, String& out);
    Bool BuildGlslShaderDefinitions(IEnums::ShaderType type, IEnums::ShaderLanguage language, String& out);
    Bool BuildHlslShaderDefinitions(IEnums::ShaderType type, IEnums::ShaderLanguage language, String& out);
    // Translates a GLSL ES text (without its version line) from input to output through the optimiser front end.
    Bool OptimizeShader(IEnums::ShaderType type, IEnums::ShaderLanguage input, IEnums::ShaderLanguage output,
                        const String& in, String& out);

    // One declaration each, appended to text. The GLSL writers put their error into the bound Context's result
    // (when one is bound); the HLSL writers print theirs.
    Bool AppendGlslConstant(IEnums::ShaderType type, IEnums::ShaderLanguage language, const Constant& constant,
                            String& text);
    Bool AppendGlslAttribute(IEnums::ShaderType type, IEnums::ShaderLanguage language, const Attribute& attribute,
                             String& text);
    Bool AppendGlslUniform(IEnums::ShaderType type, IEnums::ShaderLanguage language, const Uniform& uniform,
                           String& text);
    Bool AppendGlslTexture(IEnums::ShaderType type, IEnums::ShaderLanguage language, const Texture& texture,
                           String& text);
    Bool AppendGlslVarying(IEnums::ShaderType type, IEnums::ShaderLanguage language, const Varying& varying,
                           String& text);
    // customIndex is the TEXCOORD number of a custom attribute for shader models 2 and 3.
    static Bool AppendHlslAttribute(IEnums::ShaderType type, IEnums::ShaderLanguage language,
                                    const Attribute& attribute, UInt32 customIndex, String& text);
    static Bool AppendHlslUniform(IEnums::ShaderType type, IEnums::ShaderLanguage language, const Uniform& uniform,
                                  String& text);
    static Bool AppendHlslVarying(IEnums::ShaderType type, IEnums::ShaderLanguage language, const Varying& varying,
                                  UInt32 index, String& text);
    static Bool AppendHlslTexture(IEnums::ShaderType type, IEnums::ShaderLanguage language, const Texture& texture,
                                  String& text);

    // Puts the last "#version" line first, then every "#extension" line in order, then all other lines; every
    // line of the result ends in "\n".
    static String MoveDirectivesToTop(const String& text);
    // "#version 100\n", "#version 300 es\n" or empty.
    static const Char* GetVersionLine(IEnums::ShaderLanguage language);
    static Bool IsGlsl(IEnums::ShaderLanguage language);
    static Bool IsHlsl(IEnums::ShaderLanguage language);
    // Shader models 4 and its 9.x levels.
    static Bool IsHlsl4(IEnums::ShaderLanguage language);

private:
    Bool GlslError(const Char* message);
    // A vertex or fragment type and a bound context, else printed.
    Bool CanDefine(IEnums::ShaderType type) const;
    // The GLSL writer of a record's kind.
    Bool AppendGlsl(IEnums::ShaderType type, IEnums::ShaderLanguage language, const Constant& record, String& text)
    {
        return AppendGlslConstant(type, language, record, text);
    }
    Bool AppendGlsl(IEnums::ShaderType type, IEnums::ShaderLanguage language, const Attribute& record, String& text)
    {
        return AppendGlslAttribute(type, language, record, text);
    }
    Bool AppendGlsl(IEnums::ShaderType type, IEnums::ShaderLanguage language, const Uniform& record, String& text)
    {
        return AppendGlslUniform(type, language, record, text);
    }
    Bool AppendGlsl(IEnums::ShaderType type, IEnums::ShaderLanguage language, const Texture& record, String& text)
    {
        return AppendGlslTexture(type, language, record, text);
    }
    Bool AppendGlsl(IEnums::ShaderType type, IEnums::ShaderLanguage language, const Varying& record, String& text)
    {
        return AppendGlslVarying(type, language, record, text);
    }

    Context* mContext = nullptr;
};

} // namespace Vesk::Util
