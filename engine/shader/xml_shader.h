// Vesk::Resource::XmlShader: a shader resource made from an XML shader description (root element "Shader"). The
// description declares the interface once (constants, vertex attributes, constant buffers with their uniforms,
// varyings, textures) and carries the vertex and fragment bodies in GLSL ES, optionally with prefixes. For every
// combination of output language and shader type the source builder writes the complete text and the GLSL or
// HLSL shader resource turns it into a sub-shader; the XML shader keeps them, copies the interface into its own
// tables and writes everything as one native shader file.
#pragma once

#include "engine/resource/shader.h"
#include "engine/resource/xml_parser.h"
#include "engine/shader/i_shader_builder.h"

namespace Vesk::Resource
{
class XmlShader : public Shader
{
public:
    // Fills a builder context from the description, one record per element in document order.
    class Parser : public Util::XmlParser
    {
    public:
        // probeOnly: accept the elements without storing anything (the class probe).
        Parser(Util::IShaderBuilder::Context* description, Result& log, Bool probeOnly);

        Bool OnStartCdata() override;
        Bool OnEndCdata() override;
        Bool IsRootElement(const String& name, Util::Attributes* attributes) override;
        Bool OnRootElement(const String& name, Util::Attributes* attributes) override;
        Bool OnElement(const String& name, Util::Attributes* attributes) override;
        Bool OnCharacterData(const String& elementName, const String& text) override;

        // Languages of the source texts and requested output languages, without duplicates, first seen first.
        const Array<IEnums::ShaderLanguage>& GetInputLanguages() const { return mInputLanguages; }
        const Array<IEnums::ShaderLanguage>& GetOutputLanguages() const { return mOutputLanguages; }

    private:
        Bool ParseRootAttributes(Util::Attributes& attributes);
        Bool ParseConstant(Util::Attributes& attributes);
        Bool ParseAttribute(Util::Attributes& attributes);
        Bool ParseConstantBuffer(Util::Attributes& attributes);
        Bool ParseVarying(Util::Attributes& attributes);
        Bool ParseTexture(Util::Attributes& attributes);
        Bool ParseUniform(Util::Attributes& attributes);
        Bool ParsePrefix(IEnums::ShaderType type, Util::Attributes& attributes);
        Bool ParseSource(IEnums::ShaderType type, Util::Attributes& attributes);
        void ApplySourceDefaults();
        static void Join(Array<IEnums::ShaderLanguage>& list, IEnums::ShaderLanguage language);

        String mLevel1Name;
        String mLevel2Name;
        Bool mInsideCdata = false;
        Util::IShaderBuilder::ConstantBuffer* mCurrentBuffer = nullptr;
        Util::IShaderBuilder::Prefix* mCurrentPrefix = nullptr;
        Util::IShaderBuilder::Source* mCurrentSource = nullptr;
        Util::IShaderBuilder::Context* mDescription;
        Array<IEnums::ShaderLanguage> mInputLanguages;
        Array<IEnums::ShaderLanguage> mOutputLanguages;
        Result& mLog;
        Bool mProbeOnly;
    };

    XmlShader(const IObjectFactory* factory, const String& id, IEnums::FileCategory category, const String& fileName);
    VESK_RESOURCE_READ_KIND(ProbeData)
    Bool CreateBinary(Data& out) const override;
    // "constant.<name>" with the value each constant was described with.
    Bool GetParameters(IAttributes* attributes) const override;

private:
    void CopyDescription(const Util::IShaderBuilder::Context& description);
};
} // namespace Vesk::Resource
