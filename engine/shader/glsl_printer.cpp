#include "engine/shader/glsl_printer.h"

#include "engine/shader/printer_support.h"

namespace Vesk::ShaderKit
{
namespace
{
class GlslPrinter : public StatementPrinter
{
public:
    GlslPrinter(const Program& program, const GlslPrintOptions& options) : StatementPrinter(program), mOptions(options)
    {
    }

    std::string Print();

private:
    bool Modern() const { return mOptions.version >= 130; }
    std::string TypeName(const Type& type) const;
    std::string PrecisionPrefix(Precision precision, const Type& type) const;
    std::string Declaration(const Variable& variable, const char* qualifier);
    void Global(const Variable& variable);
    void PrintFunction(const struct Function& function);
    std::string Expression(const Expr& expr) override;
    std::string DeclarationText(const Variable& variable) override { return Declaration(variable, ""); }
    std::string ReturnText(const Stmt& stmt) override;
    std::string CallText(const Stmt& stmt) override;
    std::string PrecisionText(const Stmt& stmt) override { return stmt.text; }
    std::string Constant(const Type& type, const std::vector<Component>& values, size_t& next);
    std::string Operation(const Expr& expr);
    std::string Texture(const Expr& expr);

    const GlslPrintOptions& mOptions;
};

std::string GlslPrinter::TypeName(const Type& type) const
{
    const char* prefix = "";
    switch (type.base)
    {
    case BaseType::Void:
        return "void";
    case BaseType::Struct:
        return type.structure != nullptr ? type.structure->name : "struct";
    case BaseType::Sampler:
    {
        if (type.dim == SamplerDim::External)
        {
            return "samplerExternalOES";
        }
        static const char* const kDims[] = {"1D", "2D", "3D", "Cube", "2DRect", "Buffer", "2D"};
        std::string name = std::string("sampler") + kDims[static_cast<int>(type.dim)];
        if (type.arrayed)
        {
            name += "Array";
        }
        if (type.shadow)
        {
            name += "Shadow";
        }
        return name;
    }
    case BaseType::Int:
        prefix = "i";
        break;
    case BaseType::Uint:
        prefix = "u";
        break;
    case BaseType::Bool:
        prefix = "b";
        break;
    case BaseType::Float:
        break;
    }
    if (type.columns > 1)
    {
        if (type.columns == type.rows)
        {
            return "mat" + std::to_string(type.columns);
        }
        return "mat" + std::to_string(type.columns) + "x" + std::to_string(type.rows);
    }
    if (type.rows > 1)
    {
        return std::string(prefix) + "vec" + std::to_string(type.rows);
    }
    switch (type.base)
    {
    case BaseType::Int:
        return "int";
    case BaseType::Uint:
        return "uint";
    case BaseType::Bool:
        return "bool";
    default:
        return "float";
    }
}

std::string GlslPrinter::PrecisionPrefix(Precision precision, const Type& type) const
{
    if (!mOptions.es || type.base == BaseType::Bool || type.base == BaseType::Struct || type.base == BaseType::Void)
    {
        return "";
    }
    switch (precision)
    {
    case Precision::High:
        return "highp ";
    case Precision::Medium:
        return "mediump ";
    case Precision::Low:
        return "lowp ";
    case Precision::Undefined:
        break;
    }
    // A fragment shader without a default float precision must qualify every float; a value whose precision
    // nothing decided takes medium, which every implementation has.
    if (mProgram.stage == Stage::Fragment && type.base == BaseType::Float)
    {
        for (const StmtPtr& stmt : mProgram.precisions)
        {
            if (stmt->text.ends_with(" float"))
            {
                return "";
            }
        }
        return "mediump ";
    }
    return "";
}

std::string GlslPrinter::Declaration(const Variable& variable, const char* qualifier)
{
    std::string text = qualifier + PrecisionPrefix(variable.precision, variable.type) + TypeName(variable.type) + " " +
                       mNames.Name(&variable);
    if (variable.type.IsArray())
    {
        text += "[" + std::to_string(variable.type.arrayLength) + "]";
    }
    return text;
}

void GlslPrinter::Global(const Variable& variable)
{
    if (variable.builtIn)
    {
        if (variable.invariant)
        {
            mOut += "invariant " + variable.name + ";\n";
        }
        return;
    }
    bool vertex = mProgram.stage == Stage::Vertex;
    const char* qualifier = "";
    switch (variable.mode)
    {
    case VariableMode::Uniform:
        qualifier = "uniform ";
        break;
    case VariableMode::Input:
        qualifier = Modern() ? "in " : (vertex ? "attribute " : "varying ");
        break;
    case VariableMode::Output:
        qualifier = Modern() ? "out " : "varying ";
        break;
    default:
        break;
    }
    bool interface = variable.mode == VariableMode::Uniform || variable.mode == VariableMode::Input ||
                     variable.mode == VariableMode::Output;
    if (interface && mOptions.skipInterfaceDeclarations)
    {
        return;
    }
    if (variable.invariant)
    {
        mOut += "invariant ";
    }
    if (interface && variable.location >= 0 && Modern())
    {
        mOut += "layout(location=" + std::to_string(variable.location) + ") ";
    }
    mOut += Declaration(variable, qualifier) + ";\n";
}

std::string GlslPrinter::Print()
{
    if (mOptions.versionLine)
    {
        mOut += "#version " + std::to_string(mOptions.version);
        if (mOptions.es && mOptions.version >= 300)
        {
            mOut += " es";
        }
        mOut += "\n";
    }
    for (const std::string& extension : mOptions.extensions)
    {
        mOut += "#extension " + extension + " : enable\n";
    }
    for (const StmtPtr& stmt : mProgram.precisions)
    {
        mOut += stmt->text + ";\n";
    }
    for (const std::unique_ptr<StructType>& structure : mProgram.structures)
    {
        mOut += "struct " + structure->name + " {\n";
        for (const StructMember& member : structure->members)
        {
            mOut += "  " + PrecisionPrefix(member.precision, member.type) + TypeName(member.type) + " " + member.name;
            if (member.type.IsArray())
            {
                mOut += "[" + std::to_string(member.type.arrayLength) + "]";
            }
            mOut += ";\n";
        }
        mOut += "};\n";
    }
    for (const Variable* variable : mProgram.globals)
    {
        Global(*variable);
    }
    // Functions other than main are declared first, so that their order does not matter.
    for (const std::unique_ptr<struct Function>& function : mProgram.functions)
    {
        if (function->name == "main")
        {
            continue;
        }
        mOut += PrecisionPrefix(function->returnPrecision, function->returnType) + TypeName(function->returnType) +
                " " + function->name + " (";
        for (size_t i = 0; i < function->parameters.size(); ++i)
        {
            const Variable& parameter = *function->parameters[i];
            mOut += i > 0 ? ", " : "";
            mOut += parameter.mode == VariableMode::FunctionOut     ? "out "
                    : parameter.mode == VariableMode::FunctionInout ? "inout "
                                                                    : "in ";
            mOut += PrecisionPrefix(parameter.precision, parameter.type) + TypeName(parameter.type);
            if (parameter.type.IsArray())
            {
                mOut += "[" + std::to_string(parameter.type.arrayLength) + "]";
            }
        }
        mOut += ");\n";
    }
    for (const std::unique_ptr<struct Function>& function : mProgram.functions)
    {
        PrintFunction(*function);
    }
    return std::move(mOut);
}

void GlslPrinter::PrintFunction(const struct Function& function)
{
    bool isMain = function.name == "main";
    mOut += PrecisionPrefix(function.returnPrecision, function.returnType) + TypeName(function.returnType) + " " +
            function.name + " (";
    for (size_t i = 0; i < function.parameters.size(); ++i)
    {
        const Variable& parameter = *function.parameters[i];
        mOut += i > 0 ? ", " : "";
        mOut += Declaration(parameter, parameter.mode == VariableMode::FunctionOut     ? "out "
                                       : parameter.mode == VariableMode::FunctionInout ? "inout "
                                                                                       : "in ");
    }
    mOut += ")\n{\n";
    BeginFunction(function.body);
    if (isMain)
    {
        Statements(mProgram.initialisers, 1);
    }
    Statements(function.body, 1);
    mOut += "}\n";
    EndFunction();
}

std::string GlslPrinter::ReturnText(const Stmt& stmt)
{
    return stmt.value ? "return " + Expression(*stmt.value) : "return";
}

std::string GlslPrinter::CallText(const Stmt& stmt)
{
    std::string text = stmt.target ? Expression(*stmt.target) + " = " : "";
    text += stmt.callee->name + " (";
    for (size_t i = 0; i < stmt.arguments.size(); ++i)
    {
        text += (i > 0 ? ", " : "") + Expression(*stmt.arguments[i]);
    }
    return text + ")";
}

std::string GlslPrinter::Constant(const Type& type, const std::vector<Component>& values, size_t& next)
{
    if (type.IsArray())
    {
        std::string text = TypeName(type) + "[" + std::to_string(type.arrayLength) + "](";
        Type element = type.ElementType();
        for (UInt32 i = 0; i < type.arrayLength; ++i)
        {
            text += (i > 0 ? ", " : "") + Constant(element, values, next);
        }
        return text + ")";
    }
    if (type.base == BaseType::Struct && type.structure != nullptr)
    {
        std::string text = type.structure->name + "(";
        for (size_t i = 0; i < type.structure->members.size(); ++i)
        {
            text += (i > 0 ? ", " : "") + Constant(type.structure->members[i].type, values, next);
        }
        return text + ")";
    }
    auto component = [&](const Component& value) -> std::string
    {
        switch (type.base)
        {
        case BaseType::Float:
            return FormatFloat(value.f);
        case BaseType::Int:
            return std::to_string(value.i);
        case BaseType::Uint:
            return std::to_string(value.u) + "u";
        default:
            return value.b ? "true" : "false";
        }
    };
    UInt32 count = type.ComponentCount();
    if (next + count > values.size())
    {
        return "0";
    }
    if (count == 1)
    {
        return component(values[next++]);
    }
    std::string text = TypeName(type) + "(";
    for (UInt32 i = 0; i < count; ++i)
    {
        text += (i > 0 ? ", " : "") + component(values[next++]);
    }
    return text + ")";
}

std::string GlslPrinter::Expression(const Expr& expr)
{
    switch (expr.kind)
    {
    case ExprKind::Constant:
    {
        size_t next = 0;
        return Constant(expr.type, expr.values, next);
    }
    case ExprKind::Variable:
        return mNames.Name(expr.variable);
    case ExprKind::Index:
        return Expression(*expr.operands[0]) + "[" + Expression(*expr.operands[1]) + "]";
    case ExprKind::Field:
    {
        const Type& record = expr.operands[0]->type;
        return Expression(*expr.operands[0]) + "." + record.structure->members[expr.field].name;
    }
    case ExprKind::Swizzle:
    {
        std::string value = Expression(*expr.operands[0]);
        if (!expr.operands[0]->type.IsVector())
        {
            return expr.swizzleCount > 1 ? TypeName(expr.type) + "(" + value + ")" : value;
        }
        std::string text = value + ".";
        for (int i = 0; i < expr.swizzleCount; ++i)
        {
            text += "xyzw"[expr.swizzle[i]];
        }
        return text;
    }
    case ExprKind::Operation:
        return Operation(expr);
    case ExprKind::Texture:
        return Texture(expr);
    }
    return "";
}

std::string GlslPrinter::Operation(const Expr& expr)
{
    const OpInfo& info = GetOpInfo(expr.op);
    const std::vector<ExprPtr>& operands = expr.operands;
    auto list = [&]()
    {
        std::string text;
        for (size_t i = 0; i < operands.size(); ++i)
        {
            text += (i > 0 ? ", " : "") + Expression(*operands[i]);
        }
        return text;
    };
    if (expr.op == Op::Select)
    {
        return "(" + Expression(*operands[0]) + " ? " + Expression(*operands[1]) + " : " + Expression(*operands[2]) +
               ")";
    }
    if (expr.op == Op::Construct)
    {
        std::string name = TypeName(expr.type);
        if (expr.type.IsArray())
        {
            name += "[" + std::to_string(expr.type.arrayLength) + "]";
        }
        return name + "(" + list() + ")";
    }
    switch (info.glslForm)
    {
    case OpForm::Prefix:
        return std::string(info.glsl) + "(" + Expression(*operands[0]) + ")";
    case OpForm::Infix:
        return "(" + Expression(*operands[0]) + " " + info.glsl + " " + Expression(*operands[1]) + ")";
    case OpForm::Convert:
        return TypeName(expr.type) + "(" + Expression(*operands[0]) + ")";
    case OpForm::Call:
    case OpForm::Special:
        break;
    }
    return std::string(info.glsl) + " (" + list() + ")";
}

std::string GlslPrinter::Texture(const Expr& expr)
{
    const Type& sampler = expr.operands[0]->type;
    std::string name;
    bool lod = expr.texture == TextureKind::Lod;
    bool grad = expr.texture == TextureKind::Grad;
    if (Modern())
    {
        name = expr.projective ? "textureProj" : "texture";
        if (lod)
        {
            name += "Lod";
        }
        else if (grad)
        {
            name += "Grad";
        }
        if (expr.hasOffset)
        {
            name += "Offset";
        }
    }
    else
    {
        static const char* const kDims[] = {"1D", "2D", "3D", "Cube", "2DRect", "2D", "2D"};
        name = sampler.shadow ? "shadow" : "texture";
        name += kDims[static_cast<int>(sampler.dim)];
        if (expr.projective)
        {
            name += "Proj";
        }
        if (lod)
        {
            name += "Lod";
        }
        else if (grad)
        {
            name += "Grad";
        }
        if (sampler.shadow || grad || (lod && mProgram.stage == Stage::Fragment))
        {
            name += "EXT";
        }
    }
    std::string text = name + " (" + Expression(*expr.operands[0]) + ", " + Expression(*expr.operands[1]);
    size_t extra = expr.operands.size() - 2 - (expr.hasOffset ? 1 : 0);
    bool bias = expr.texture == TextureKind::Bias;
    if (!bias)
    {
        for (size_t i = 0; i < extra; ++i)
        {
            text += ", " + Expression(*expr.operands[2 + i]);
        }
    }
    if (expr.hasOffset)
    {
        text += ", " + Expression(*expr.operands.back());
    }
    if (bias)
    {
        text += ", " + Expression(*expr.operands[2]);
    }
    return text + ")";
}
} // namespace

std::string PrintGlsl(const Program& program, const GlslPrintOptions& options)
{
    GlslPrinter printer(program, options);
    return printer.Print();
}
} // namespace Vesk::ShaderKit
