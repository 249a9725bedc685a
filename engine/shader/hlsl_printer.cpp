#include "engine/shader/hlsl_printer.h"

#include "engine/shader/printer_support.h"
#include "engine/shader/shader_names.h"

#include <set>
#include <utility>

namespace Vesk::ShaderKit
{
namespace
{
class HlslPrinter : public StatementPrinter
{
public:
    HlslPrinter(const Program& program, SInt32 printMode, SInt32 shaderModel)
        : StatementPrinter(program), mVertex(printMode == 1), mShaderModel(shaderModel)
    {
    }

    std::string Print();

private:
    std::string TypeName(const Type& type) const;
    std::string VariableName(const Variable& variable);
    std::string Expression(const Expr& expr) override;
    std::string DeclarationText(const Variable& variable) override;
    std::string AssignmentText(const Stmt& stmt) override;
    // The entry function hands back its output structure, also where the GLSL main returns early.
    std::string ReturnText(const Stmt&) override { return std::string("return ") + ShaderNames::kOutputVariable; }
    // Calls are inlined before printing; precision statements mean nothing in HLSL.
    std::string CallText(const Stmt&) override { return ""; }
    std::string PrecisionText(const Stmt&) override { return ""; }
    std::string Constant(const Type& type, const std::vector<Component>& values, size_t& next);
    std::string Operation(const Expr& expr);
    std::string Construct(const Expr& expr);
    std::string Texture(const Expr& expr);

    std::string Projected(const std::string& coordinate, UInt32 count, UInt32 size);
    std::string ShadowCompare(const Type& sampler, const std::string& samplerText, const std::string& coordinate,
                              UInt32 needed, bool levelZero);

    bool mVertex;
    SInt32 mShaderModel;
    // The helper functions the printed body calls, written ahead of the entry point.
    std::set<std::string> mHelpers;
};

// Some GLSL operations name an operand more than once in HLSL: mod is x - y * floor(x / y), a projective lookup
// divides by the coordinate's last component, a shadow lookup splits the coordinate into position and reference,
// a matrix built from one scalar has it on every row.
// Written inline, nesting such operations would double the text at every level; helper functions evaluate each
// operand once. Their names start with "gl_", which no GLSL source may declare, so they cannot meet a name of the
// shader.
constexpr const char* kModFunction = "gl_mod";

// A value whose text may be repeated: a variable or constant, or components of one.
bool Repeatable(const Expr& expr)
{
    if (expr.kind == ExprKind::Variable || expr.kind == ExprKind::Constant)
    {
        return true;
    }
    return expr.kind == ExprKind::Swizzle && Repeatable(*expr.operands[0]);
}

std::string ComponentLetters(UInt32 first, UInt32 count)
{
    return std::string("xyzw").substr(first, count);
}

std::string HlslPrinter::TypeName(const Type& type) const
{
    const char* base = "float";
    switch (type.base)
    {
    case BaseType::Void:
        return "void";
    case BaseType::Struct:
        return type.structure != nullptr ? type.structure->name : "struct";
    case BaseType::Sampler:
    {
        static const char* const kDims[] = {"1D", "2D", "3D", "CUBE", "2D", "1D", "2D"};
        return std::string("sampler") + kDims[static_cast<int>(type.dim)];
    }
    case BaseType::Int:
        base = "int";
        break;
    case BaseType::Uint:
        base = "uint";
        break;
    case BaseType::Bool:
        base = "bool";
        break;
    case BaseType::Float:
        break;
    }
    // HLSL names matrices rows x columns; GLSL's matCxR has C columns of R rows.
    if (type.columns > 1)
    {
        return std::string(base) + std::to_string(type.rows) + "x" + std::to_string(type.columns);
    }
    if (type.rows > 1)
    {
        return std::string(base) + std::to_string(type.rows);
    }
    return base;
}

std::string HlslPrinter::VariableName(const Variable& variable)
{
    std::string name = mNames.Name(&variable);
    if (name == ShaderNames::kGlPosition || name == ShaderNames::kGlFragCoord)
    {
        name = ShaderNames::kPosition;
    }
    else if (name == ShaderNames::kGlFragColor)
    {
        name = ShaderNames::kFragColor;
    }
    if (variable.mode == VariableMode::Input)
    {
        return std::string(ShaderNames::kInputParameter) + "." + name;
    }
    if (variable.mode == VariableMode::Output)
    {
        return std::string(ShaderNames::kOutputVariable) + "." + name;
    }
    return name;
}

std::string HlslPrinter::DeclarationText(const Variable& variable)
{
    std::string text = TypeName(variable.type) + " " + mNames.Name(&variable);
    if (variable.type.IsArray())
    {
        text += "[" + std::to_string(variable.type.arrayLength) + "]";
    }
    return text;
}

std::string HlslPrinter::Print()
{
    for (const std::unique_ptr<StructType>& structure : mProgram.structures)
    {
        mOut += "struct " + structure->name + " {\n";
        for (const StructMember& member : structure->members)
        {
            mOut += "  " + TypeName(member.type) + " " + member.name;
            if (member.type.IsArray())
            {
                mOut += "[" + std::to_string(member.type.arrayLength) + "]";
            }
            mOut += ";\n";
        }
        mOut += "};\n";
    }
    // Plain globals are "static": an HLSL global without it is a uniform, which the shader could not write.
    for (const Variable* variable : mProgram.globals)
    {
        if (variable->mode != VariableMode::Global || variable->builtIn)
        {
            continue;
        }
        mOut += "static " + DeclarationText(*variable) + ";\n";
    }
    const Function* main = mProgram.FindMain();
    if (main == nullptr)
    {
        return std::move(mOut);
    }
    const size_t helpers = mOut.size();
    const char* result = mVertex ? ShaderNames::kFragmentInput : ShaderNames::kMergerInput;
    const char* input = mVertex ? ShaderNames::kVertexInput : ShaderNames::kFragmentInput;
    const char* entry = mVertex ? ShaderNames::kVertexEntry : ShaderNames::kFragmentEntry;
    mOut += std::string(result) + " " + entry + "(" + input + " " + ShaderNames::kInputParameter + ")\n{\n";
    Indent(mOut, 1);
    mOut += std::string(result) + " " + ShaderNames::kOutputVariable + " = (" + result + ")0;\n";
    BeginFunction(main->body);
    Statements(mProgram.initialisers, 1);
    Statements(main->body, 1);
    if (!EndsInJump(main->body))
    {
        Indent(mOut, 1);
        mOut += std::string("return ") + ShaderNames::kOutputVariable + ";\n";
    }
    mOut += "}\n";
    EndFunction();
    std::string functions;
    for (const std::string& helper : mHelpers)
    {
        functions += helper;
    }
    mOut.insert(helpers, functions);
    return std::move(mOut);
}

// x = x + c for a scalar x: "x++" for an integer one, else "x += c".
bool IncrementForm(const Stmt& stmt)
{
    const Expr& target = *stmt.target;
    const Expr& value = *stmt.value;
    return target.kind == ExprKind::Variable && target.type.IsScalar() && value.kind == ExprKind::Operation &&
           value.op == Op::Add && value.operands[0]->kind == ExprKind::Variable &&
           value.operands[0]->variable == target.variable && IsConstant(*value.operands[1]) &&
           value.operands[1]->type == target.type;
}

std::string HlslPrinter::AssignmentText(const Stmt& stmt)
{
    if (IncrementForm(stmt))
    {
        const Expr& step = *stmt.value->operands[1];
        bool one = step.type.base != BaseType::Float && step.values[0].i == 1;
        return Expression(*stmt.target) + (one ? "++" : " += " + Expression(step));
    }
    return StatementPrinter::AssignmentText(stmt);
}

std::string HlslPrinter::Constant(const Type& type, const std::vector<Component>& values, size_t& next)
{
    if (type.IsArray())
    {
        // HLSL writes array values only in declarations; an array constant inside an expression is a list.
        std::string text = "{";
        Type element = type.ElementType();
        for (UInt32 i = 0; i < type.arrayLength; ++i)
        {
            text += (i > 0 ? ", " : "") + Constant(element, values, next);
        }
        return text + "}";
    }
    if (type.base == BaseType::Struct && type.structure != nullptr)
    {
        std::string text = "{";
        for (size_t i = 0; i < type.structure->members.size(); ++i)
        {
            text += (i > 0 ? ", " : "") + Constant(type.structure->members[i].type, values, next);
        }
        return text + "}";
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
            return std::to_string(value.u);
        default:
            return value.b ? "1" : "0";
        }
    };
    UInt32 count = type.ComponentCount();
    if (next + count > values.size())
    {
        return "0";
    }
    if (count == 1 && type.base != BaseType::Bool)
    {
        return component(values[next++]);
    }
    std::string text = TypeName(type) + "(";
    if (type.IsMatrix())
    {
        // GLSL keeps matrices by columns; the HLSL constructor takes rows.
        for (UInt32 row = 0; row < type.rows; ++row)
        {
            for (UInt32 column = 0; column < type.columns; ++column)
            {
                text += (row + column > 0 ? ", " : "") + component(values[next + column * type.rows + row]);
            }
        }
        next += count;
        return text + ")";
    }
    for (UInt32 i = 0; i < count; ++i)
    {
        text += (i > 0 ? ", " : "") + component(values[next++]);
    }
    return text + ")";
}

std::string HlslPrinter::Expression(const Expr& expr)
{
    switch (expr.kind)
    {
    case ExprKind::Constant:
    {
        size_t next = 0;
        return Constant(expr.type, expr.values, next);
    }
    case ExprKind::Variable:
        return VariableName(*expr.variable);
    case ExprKind::Index:
    {
        const Expr& base = *expr.operands[0];
        std::string text = Expression(base);
        // GLSL's m[i] is column i; HLSL's is row i.
        if (base.type.IsMatrix())
        {
            text = "transpose(" + text + ")";
        }
        return text + "[" + Expression(*expr.operands[1]) + "]";
    }
    case ExprKind::Field:
        return Expression(*expr.operands[0]) + "." + expr.operands[0]->type.structure->members[expr.field].name;
    case ExprKind::Swizzle:
    {
        std::string value = Expression(*expr.operands[0]);
        if (!expr.operands[0]->type.IsVector())
        {
            if (expr.swizzleCount <= 1)
            {
                return value;
            }
            std::string text = TypeName(expr.type) + "(";
            for (int i = 0; i < expr.swizzleCount; ++i)
            {
                text += (i > 0 ? "," : "") + value;
            }
            return text + ")";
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

std::string HlslPrinter::Construct(const Expr& expr)
{
    const std::vector<ExprPtr>& operands = expr.operands;
    std::string list;
    for (size_t i = 0; i < operands.size(); ++i)
    {
        list += (i > 0 ? ", " : "") + Expression(*operands[i]);
    }
    const Type& type = expr.type;
    if (type.IsArray() || type.base == BaseType::Struct)
    {
        return "{" + list + "}";
    }
    if (!type.IsMatrix())
    {
        // HLSL's constructors take exactly the components of the type: one value that fills a vector (GLSL's
        // vec4(s)) or gives up components (vec3(v4), float(v)) is a cast, which HLSL widens or truncates.
        const Type& from = operands[0]->type;
        if (operands.size() == 1 && !from.IsMatrix() && from.ComponentCount() != type.ComponentCount())
        {
            return "((" + TypeName(type) + ")(" + list + "))";
        }
        return TypeName(type) + "(" + list + ")";
    }
    if (operands.size() == 1 && operands[0]->type.IsScalar())
    {
        // A scalar fills the diagonal. A computed one is handed to a helper function that names it on each row.
        const bool repeatable = Repeatable(*operands[0]);
        std::string value = repeatable ? list : "s";
        std::string text = TypeName(type) + "(";
        for (UInt32 row = 0; row < type.rows; ++row)
        {
            for (UInt32 column = 0; column < type.columns; ++column)
            {
                text += std::string(row + column > 0 ? ", " : "") + (row == column ? value : "0.0");
            }
        }
        text += ")";
        if (repeatable)
        {
            return text;
        }
        const std::string name = "gl_diagonal" + std::to_string(type.rows) + "x" + std::to_string(type.columns);
        mHelpers.insert(TypeName(type) + " " + name + "(float s)\n{\n  return " + text + ";\n}\n");
        return name + "(" + list + ")";
    }
    if (operands.size() == 1 && operands[0]->type.IsMatrix())
    {
        const Type& from = operands[0]->type;
        if (from.rows >= type.rows && from.columns >= type.columns)
        {
            return "((" + TypeName(type) + ")" + list + ")";
        }
    }
    // GLSL fills matrices column by column, the HLSL constructor row by row: build the transpose (columns x rows)
    // and turn it.
    Type transposed = type;
    std::swap(transposed.rows, transposed.columns);
    return "transpose(" + TypeName(transposed) + "(" + list + "))";
}

std::string HlslPrinter::Operation(const Expr& expr)
{
    const OpInfo& info = GetOpInfo(expr.op);
    const std::vector<ExprPtr>& operands = expr.operands;
    auto a = [&] { return Expression(*operands[0]); };
    auto b = [&] { return Expression(*operands[1]); };
    switch (expr.op)
    {
    case Op::Construct:
        return Construct(expr);
    case Op::Select:
        return "(" + a() + " ? " + b() + " : " + Expression(*operands[2]) + ")";
    case Op::Mul:
        if (expr.type.IsMatrix() || operands[0]->type.IsMatrix() || operands[1]->type.IsMatrix())
        {
            return "mul (" + a() + ", " + b() + ")";
        }
        return "(" + a() + " * " + b() + ")";
    case Op::Mod:
    {
        // HLSL's fmod truncates instead of flooring. A scalar y goes with every component of x.
        const std::string type = TypeName(expr.type);
        mHelpers.insert(type + " " + kModFunction + "(" + type + " x, " + type +
                        " y)\n{\n  return x - y * floor(x / y);\n}\n");
        const std::string y = operands[1]->type == expr.type ? b() : "(" + type + ")(" + b() + ")";
        return std::string(kModFunction) + "(" + a() + ", " + y + ")";
    }
    case Op::AllEqual:
    case Op::AnyNotEqual:
    {
        const char* compare = expr.op == Op::AllEqual ? " == " : " != ";
        std::string text = "(" + a() + compare + b() + ")";
        if (operands[0]->type.IsScalar())
        {
            return text;
        }
        return std::string(expr.op == Op::AllEqual ? "all" : "any") + text;
    }
    case Op::OuterProduct:
    {
        // c * r^T: column vector times row vector.
        UInt32 rows = operands[0]->type.rows;
        UInt32 columns = operands[1]->type.rows;
        return "mul ((float" + std::to_string(rows) + "x1)" + a() + ", (float1x" + std::to_string(columns) + ")" + b() +
               ")";
    }
    default:
        break;
    }
    switch (info.hlslForm)
    {
    case OpForm::Prefix:
        return std::string(info.hlsl) + "(" + a() + ")";
    case OpForm::Infix:
        return "(" + a() + " " + info.hlsl + " " + b() + ")";
    case OpForm::Convert:
        return TypeName(expr.type) + "(" + a() + ")";
    case OpForm::Call:
    case OpForm::Special:
        break;
    }
    if (operands.size() == 1)
    {
        return std::string(info.hlsl) + "(" + a() + ")";
    }
    std::string text = std::string(info.hlsl) + " (";
    for (size_t i = 0; i < operands.size(); ++i)
    {
        text += (i > 0 ? ", " : "") + Expression(*operands[i]);
    }
    return text + ")";
}

std::string HlslPrinter::Texture(const Expr& expr)
{
    const Type& sampler = expr.operands[0]->type;
    const Expr& coordinate = *expr.operands[1];
    std::string samplerText = Expression(*expr.operands[0]);
    std::string coordinateText = Expression(coordinate);
    static const UInt32 kDimComponents[] = {1, 2, 3, 3, 2, 1, 2};
    UInt32 needed = kDimComponents[static_cast<int>(sampler.dim)] + (sampler.arrayed ? 1 : 0);
    bool repeatable = Repeatable(coordinate);
    if (expr.projective)
    {
        // The projective lookups divide by the last component of the coordinate: the position and, for a shadow
        // sampler, the reference value that follows it.
        coordinateText =
            Projected(repeatable ? coordinateText : "", needed + (sampler.shadow ? 1 : 0), coordinate.type.rows) +
            (repeatable ? "" : "(" + coordinateText + ")");
    }
    if (mShaderModel >= 4)
    {
        std::string object = samplerText + ShaderNames::kTextureObjectSuffix;
        std::string text;
        if (sampler.shadow)
        {
            // The reference value rides in the coordinate's last component. Vertex shaders have no derivatives to
            // choose a level with, and an explicit level can only be the top one: both compare on level zero.
            const bool levelZero = mVertex || expr.texture == TextureKind::Lod;
            if (!repeatable)
            {
                return ShadowCompare(sampler, samplerText, coordinateText, needed, levelZero);
            }
            std::string head = coordinateText + "." + ComponentLetters(0, needed);
            std::string reference = coordinateText + "." + "xyzw"[needed];
            return object + (levelZero ? ".SampleCmpLevelZero(" : ".SampleCmp(") + samplerText + ", " + head + ", " +
                   reference + ")";
        }
        switch (expr.texture)
        {
        case TextureKind::Plain:
            text = object + ".Sample(" + samplerText + ", " + coordinateText;
            break;
        case TextureKind::Bias:
            text = object + ".SampleBias(" + samplerText + ", " + coordinateText + ", " + Expression(*expr.operands[2]);
            break;
        case TextureKind::Lod:
            text =
                object + ".SampleLevel(" + samplerText + ", " + coordinateText + ", " + Expression(*expr.operands[2]);
            break;
        case TextureKind::Grad:
            text = object + ".SampleGrad(" + samplerText + ", " + coordinateText + ", " +
                   Expression(*expr.operands[2]) + ", " + Expression(*expr.operands[3]);
            break;
        }
        if (expr.hasOffset)
        {
            text += ", " + Expression(*expr.operands.back());
        }
        return text + ")";
    }
    static const char* const kDims[] = {"1D", "2D", "3D", "CUBE", "Rect", "Buf", "External"};
    std::string name = std::string("tex") + kDims[static_cast<int>(sampler.dim)];
    if (sampler.shadow)
    {
        // Direct3D 9 compares against a depth texture in a projective lookup: x, y, reference, 1.
        if (!repeatable)
        {
            return name + "proj(" + samplerText + ", float4(" + coordinateText + "." + ComponentLetters(0, needed + 1) +
                   ", 1.0))";
        }
        std::string head = coordinateText + "." + ComponentLetters(0, needed);
        std::string reference = coordinateText + "." + "xyzw"[needed];
        return name + "proj(" + samplerText + ", float4(" + head + ", " + reference + ", 1.0))";
    }
    auto padded = [&](const std::string& last)
    {
        std::string padding = needed == 1 ? ",0.0, 0.0" : needed == 2 ? ",0.0" : "";
        return "float4(" + coordinateText + padding + ", " + last + ")";
    };
    switch (expr.texture)
    {
    case TextureKind::Plain:
        return name + "(" + samplerText + ", " + coordinateText + ")";
    case TextureKind::Bias:
        return name + "bias(" + samplerText + ", " + padded(Expression(*expr.operands[2])) + ")";
    case TextureKind::Lod:
        return name + "lod(" + samplerText + ", " + padded(Expression(*expr.operands[2])) + ")";
    case TextureKind::Grad:
        return name + "grad(" + samplerText + ", " + coordinateText + ", " + Expression(*expr.operands[2]) + ", " +
               Expression(*expr.operands[3]) + ")";
    }
    return "";
}

// The first count components of a coordinate of size components divided by its last one. A repeatable coordinate
// is divided inline; else the answer is the name of a helper function to call with the coordinate.
std::string HlslPrinter::Projected(const std::string& coordinate, UInt32 count, UInt32 size)
{
    if (size < 2 || count >= size)
    {
        return coordinate;
    }
    const std::string position = ComponentLetters(0, count);
    const char last = "xyzw"[size - 1];
    if (!coordinate.empty())
    {
        return "(" + coordinate + "." + position + " / " + coordinate + "." + last + ")";
    }
    const std::string name = "gl_project" + std::to_string(count);
    mHelpers.insert(TypeName(Type::Vector(BaseType::Float, count)) + " " + name + "(" +
                    TypeName(Type::Vector(BaseType::Float, size)) + " c)\n{\n  return c." + position + " / c." + last +
                    ";\n}\n");
    return name;
}

// A shadow lookup of a coordinate that must be evaluated once: position and reference are taken apart inside a
// helper function that receives the texture object, its comparison sampler and the coordinate.
std::string HlslPrinter::ShadowCompare(const Type& sampler, const std::string& samplerText,
                                       const std::string& coordinate, UInt32 needed, bool levelZero)
{
    const char* object = sampler.dim == SamplerDim::Cube ? "TextureCube" : "Texture2D";
    const std::string name = levelZero ? "gl_compareLevelZero" : "gl_compare";
    mHelpers.insert(std::string("float ") + name + "(" + object + " t, SamplerComparisonState s, float" +
                    std::to_string(needed + 1) + " c)\n{\n  return t." +
                    (levelZero ? "SampleCmpLevelZero" : "SampleCmp") + "(s, c." + ComponentLetters(0, needed) + ", c." +
                    "xyzw"[needed] + ");\n}\n");
    return name + "(" + samplerText + ShaderNames::kTextureObjectSuffix + ", " + samplerText + ", " + coordinate + ")";
}
} // namespace

std::string shader_opt_print_hlsl(const Program& program, SInt32 printMode, SInt32 shaderModel, SInt32 profile)
{
    (void)profile;
    HlslPrinter printer(program, printMode, shaderModel);
    return printer.Print();
}
} // namespace Vesk::ShaderKit
