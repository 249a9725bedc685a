#include "engine/shader/shader_output_targets.h"

#include "engine/shader/glsl_printer.h"
#include "engine/shader/hlsl_printer.h"
#include "engine/shader/shader_names.h"

#include <algorithm>

namespace Vesk::ShaderKit
{
namespace
{
constexpr const char* kTextureLodExtension = "GL_EXT_shader_texture_lod";
constexpr const char* kShadowSamplersExtension = "GL_EXT_shadow_samplers";
constexpr const char* kDerivativesExtension = "GL_OES_standard_derivatives";

struct RenamePair
{
    const char* from;
    const char* to;
};

// Towards GLSL ES 1.00 the fragment output is the built-in; towards 3.00 the engine's declared output.
constexpr RenamePair kRenameTo100[] = {{ShaderNames::kFragColor, ShaderNames::kGlFragColor}};
constexpr RenamePair kRenameTo300[] = {{ShaderNames::kGlFragColor, ShaderNames::kFragColor}};

// The names changed for one print, given back afterwards. Any number of variables may be renamed: the record
// grows with them.
class RenameRecord
{
public:
    template <size_t N> void Apply(Program& program, const RenamePair (&table)[N])
    {
        for (Variable* variable : program.globals)
        {
            for (const RenamePair& pair : table)
            {
                if (variable->name == pair.from)
                {
                    mEntries.emplace_back(variable, variable->name);
                    variable->name = pair.to;
                    break;
                }
            }
        }
    }

    ~RenameRecord()
    {
        for (auto& [variable, name] : mEntries)
        {
            variable->name = std::move(name);
        }
    }

private:
    std::vector<std::pair<Variable*, std::string>> mEntries;
};

struct TargetRow
{
    SInt32 profile;
    SInt32 shaderModel;
};

// Targets 3 to 10.
constexpr TargetRow kHlslTargets[] = {{0, 2}, {1, 2}, {2, 2}, {0, 3}, {91, 4}, {92, 4}, {93, 4}, {0, 4}};

void SetExtension(std::vector<std::string>& extensions, const char* name, bool on)
{
    auto found = std::find(extensions.begin(), extensions.end(), name);
    if (on && found == extensions.end())
    {
        extensions.emplace_back(name);
    }
    else if (!on && found != extensions.end())
    {
        extensions.erase(found);
    }
}

bool Has(const std::vector<std::string>& extensions, const char* name)
{
    return std::find(extensions.begin(), extensions.end(), name) != extensions.end();
}

void NoteUse(const Expr& node, TextureUse& use)
{
    // The texture LOD extension brings the gradient lookups too.
    if (node.kind == ExprKind::Texture && (node.texture == TextureKind::Lod || node.texture == TextureKind::Grad))
    {
        use.explicitLod = true;
    }
    if (node.kind == ExprKind::Operation && (node.op == Op::Dfdx || node.op == Op::Dfdy || node.op == Op::Fwidth))
    {
        use.derivatives = true;
    }
}
} // namespace

void ScanTextureUse(const Program& program, TextureUse& use)
{
    for (const Variable* variable : program.globals)
    {
        if (variable->type.base == BaseType::Sampler && variable->type.shadow)
        {
            use.shadowSampler = true;
        }
    }
    auto scan = [&](const Block& block)
    {
        ForEachStmt(block,
                    [&](const Stmt& stmt)
                    {
                        ForEachStmtExpr(stmt, [&](const Expr& expr)
                                        { ForEachExpr(expr, [&](const Expr& node) { NoteUse(node, use); }); });
                    });
    };
    scan(program.initialisers);
    for (const std::unique_ptr<Function>& function : program.functions)
    {
        scan(function->body);
    }
}

std::string PrintKitGlsl(const Program& program)
{
    GlslPrintOptions options;
    options.version = program.version;
    options.es = program.es;
    options.extensions = program.extensions;
    return PrintGlsl(program, options);
}

bool shader_opt_print_for_target(Program& program, SInt32 printMode, UInt32 options, SInt32 target,
                                 TextureUse& textureUse, std::string& text)
{
    (void)options;
    if (target <= 0 || target > 10)
    {
        return false;
    }
    if (target >= 3)
    {
        const TargetRow& row = kHlslTargets[target - 3];
        text = shader_opt_print_hlsl(program, printMode, row.shaderModel, row.profile);
        return true;
    }
    GlslPrintOptions print;
    print.version = program.version;
    print.es = true;
    print.versionLine = false;
    print.skipInterfaceDeclarations = true;
    print.extensions = program.extensions;
    RenameRecord renames;
    if (program.version == 300 && target == 1)
    {
        ScanTextureUse(program, textureUse);
        print.version = 100;
        bool fragment = program.stage == Stage::Fragment;
        SetExtension(print.extensions, kTextureLodExtension,
                     fragment && (Has(print.extensions, kTextureLodExtension) || textureUse.explicitLod));
        SetExtension(print.extensions, kShadowSamplersExtension,
                     Has(print.extensions, kShadowSamplersExtension) || textureUse.shadowSampler);
        SetExtension(print.extensions, kDerivativesExtension,
                     Has(print.extensions, kDerivativesExtension) || (fragment && textureUse.derivatives));
        renames.Apply(program, kRenameTo100);
    }
    else if (program.version == 100 && target == 2)
    {
        print.version = 300;
        SetExtension(print.extensions, kTextureLodExtension, false);
        SetExtension(print.extensions, kShadowSamplersExtension, false);
        renames.Apply(program, kRenameTo300);
    }
    text = PrintGlsl(program, print);
    return true;
}
} // namespace Vesk::ShaderKit
