// Vesk::Video::GlEs20::FixedProgram and FixedProgramBranch: the fixed-function pipeline (material colour, vertex
// colour, up to four lights, two texture units) on a GL that has none. A fixed program is never bound itself: for the
// constants of a draw it names the feature combination it needs as a 5-bit key, and the renderer keeps one generated
// shader program per key, a branch, built from the built-in sources below with one define per key bit. The renderer
// core replaces every draw's program by the fixed program's choice before sorting, so drawing enables the branch.
//
// The GlEs30 forms use GLSL ES 3.00 sources. Branches live in the renderer from their first use until its Stop and
// are shared by every fixed program of that renderer.
#pragma once

#include "engine/video/core/fixed_technique_program.h"
#include "engine/video/gl/gl_shader_program.h"

namespace Vesk::Video::GlEs20
{
class FixedProgramBranch;

class FixedProgram : public FixedTechniqueProgram<Program>
{
public:
    // The bits of a branch key.
    static constexpr UInt32 kKeyColor = 1;
    static constexpr UInt32 kKeyVertexColor = 2;
    static constexpr UInt32 kKeyLight = 4;
    static constexpr UInt32 kKeyTextureUnit0 = 8;
    static constexpr UInt32 kKeyTextureUnit1 = 16;
    // The light units of a lit branch: as many as a frame hands over to one item. A lit branch sums the lights
    // the item was drawn with; its other units stay dark.
    static constexpr UInt32 kLightUnits = 4;

    explicit FixedProgram(IRenderer* renderer) : FixedTechniqueProgram(renderer) {}

    // Record "Vesk::Video::GlEs20::FixedProgram", base "Vesk::Video::GlEs20::Program".
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override;

    // A fixed program is never bound: these answer false.
    Bool Enable() override { return false; }
    Bool Disable() override { return false; }
    // The branch of the key that the settings and the constants give, built and stored on first use; null when it
    // cannot be built.
    IProgram* GetProgramInterface(IConstants* constants) override;
    // The key of the settings and the constants.
    UInt32 GetBranchKey(IConstants* constants) const;

    UInt32 GetNumberOfTextureUnits() const override;
    UInt32 GetNumberOfLights() const override;

    // The built-in sources, without version line.
    virtual const Char* GetVertexSource() const;
    virtual const Char* GetFragmentSource() const;
    // A new, initialised branch of the key; null when it does not build.
    virtual FixedProgramBranch* CreateBranch(UInt32 key);
    virtual FixedProgramBranch* NewBranch(UInt32 textureUnits, Bool lighting);

protected:
    Bool CreateSelf() override { return true; }
    Bool DestroySelf() override { return true; }
};

class FixedProgramBranch : public ShaderProgram
{
public:
    FixedProgramBranch(IRenderer* renderer, UInt32 textureUnits, UInt32 lightUnits);

    virtual void Destroy();
    virtual Bool SetVertexSource(const String& source);
    virtual Bool SetFragmentSource(const String& source);
    // The stored sources after the desktop rewrite.
    virtual void GetSources(String& vertex, String& fragment) const;

    GLuint GetGlVertexShader() const { return mVertexShaderName; }
    GLuint GetGlFragmentShader() const { return mFragmentShaderName; }

protected:
    void TranslateSources(IEnums::ShaderLanguage language, String& vertex, String& fragment) const;
    // Compiles the two sources and creates the program with both attached.
    Bool CreateGlProgram() override;
    Bool DestroyProgramObject() override;
    // The counts given at construction stay.
    void ComputeUnitCounts() override {}
    // Only the lights the item was drawn with: units beyond them keep the lights of earlier items in the State.
    ILight* GetLightOfUnit(const Video::State& state, UInt32 unit) const override;
    // A light without colour, where the item has none: far away in the direction of the eye, unattenuated.
    void ApplyMissingLight(UInt32 unit) override;

private:
    Bool CompileShader(GLenum type, const String& source, GLuint& name, const Char* stage);
    void DeleteShaders();

    GLuint mVertexShaderName = 0;
    GLuint mFragmentShaderName = 0;
    String mVertexSource;
    String mFragmentSource;
};
} // namespace Vesk::Video::GlEs20

namespace Vesk::Video::GlEs30
{
class FixedProgram : public GlEs20::FixedProgram
{
public:
    explicit FixedProgram(IRenderer* renderer) : GlEs20::FixedProgram(renderer) {}
    // Record "Vesk::Video::GlEs30::FixedProgram", base "Vesk::Video::GlEs20::FixedProgram".
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override;

    const Char* GetVertexSource() const override;
    const Char* GetFragmentSource() const override;
    GlEs20::FixedProgramBranch* NewBranch(UInt32 textureUnits, Bool lighting) override;
};

class FixedProgramBranch : public GlEs20::FixedProgramBranch
{
public:
    using GlEs20::FixedProgramBranch::FixedProgramBranch;
    void Destroy() override;
    void GetSources(String& vertex, String& fragment) const override;
};
} // namespace Vesk::Video::GlEs30
