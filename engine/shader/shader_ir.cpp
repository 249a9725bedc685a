#include "engine/shader/shader_ir.h"

namespace Vesk::ShaderKit
{
namespace
{
// clang-format off
const OpInfo kOps[] = {
#define VESK_SHADER_OP_ROW(name, operands, glslForm, glsl, hlslForm, hlsl)                                        \
    {#name, operands, OpForm::glslForm, glsl, OpForm::hlslForm, hlsl},
    VESK_SHADER_OPS(VESK_SHADER_OP_ROW)
#undef VESK_SHADER_OP_ROW
};
// clang-format on
} // namespace

const OpInfo& GetOpInfo(Op op)
{
    return kOps[static_cast<UInt32>(op)];
}

Type Type::Scalar(BaseType base)
{
    Type type;
    type.base = base;
    return type;
}

Type Type::Vector(BaseType base, UInt32 size)
{
    Type type;
    type.base = base;
    type.rows = static_cast<UInt8>(size);
    return type;
}

Type Type::Matrix(UInt32 columns, UInt32 rows)
{
    Type type;
    type.base = BaseType::Float;
    type.columns = static_cast<UInt8>(columns);
    type.rows = static_cast<UInt8>(rows);
    return type;
}

bool Type::IsNumeric() const
{
    return base == BaseType::Float || base == BaseType::Int || base == BaseType::Uint || base == BaseType::Bool;
}

UInt32 Type::ComponentCount() const
{
    if (base == BaseType::Struct && structure != nullptr)
    {
        UInt32 count = 0;
        for (const StructMember& member : structure->members)
        {
            count += member.type.TotalComponents();
        }
        return count;
    }
    return static_cast<UInt32>(rows) * columns;
}

UInt32 Type::TotalComponents() const
{
    return ComponentCount() * (arrayLength > 0 ? arrayLength : 1);
}

Type Type::ElementType() const
{
    Type element = *this;
    element.arrayLength = 0;
    return element;
}

Type Type::ColumnType() const
{
    Type column = ElementType();
    if (columns > 1)
    {
        column.columns = 1;
    }
    else
    {
        column.rows = 1;
    }
    return column;
}

bool Type::operator==(const Type& other) const
{
    return base == other.base && rows == other.rows && columns == other.columns && arrayLength == other.arrayLength &&
           dim == other.dim && shadow == other.shadow && arrayed == other.arrayed && structure == other.structure;
}

ExprPtr Expr::Clone() const
{
    auto copy = std::make_unique<Expr>();
    copy->kind = kind;
    copy->type = type;
    copy->precision = precision;
    copy->op = op;
    copy->variable = variable;
    copy->values = values;
    for (int i = 0; i < 4; ++i)
    {
        copy->swizzle[i] = swizzle[i];
    }
    copy->swizzleCount = swizzleCount;
    copy->field = field;
    copy->texture = texture;
    copy->projective = projective;
    copy->hasOffset = hasOffset;
    copy->operands.reserve(operands.size());
    for (const ExprPtr& operand : operands)
    {
        copy->operands.push_back(operand->Clone());
    }
    return copy;
}

ExprPtr MakeConstant(const Type& type, std::vector<Component> values)
{
    auto expr = std::make_unique<Expr>();
    expr->kind = ExprKind::Constant;
    expr->type = type;
    expr->values = std::move(values);
    return expr;
}

ExprPtr MakeFloat(float value)
{
    Component component;
    component.f = value;
    return MakeConstant(Type::Scalar(BaseType::Float), {component});
}

ExprPtr MakeInt(SInt32 value)
{
    Component component;
    component.i = value;
    return MakeConstant(Type::Scalar(BaseType::Int), {component});
}

ExprPtr MakeBool(bool value)
{
    Component component;
    component.u = 0;
    component.b = value;
    return MakeConstant(Type::Scalar(BaseType::Bool), {component});
}

ExprPtr MakeVariableRef(Variable* variable)
{
    auto expr = std::make_unique<Expr>();
    expr->kind = ExprKind::Variable;
    expr->type = variable->type;
    expr->precision = variable->precision;
    expr->variable = variable;
    return expr;
}

ExprPtr MakeOperation(Op op, const Type& type, std::vector<ExprPtr> operands)
{
    auto expr = std::make_unique<Expr>();
    expr->kind = ExprKind::Operation;
    expr->op = op;
    expr->type = type;
    Precision precision = Precision::Undefined;
    for (const ExprPtr& operand : operands)
    {
        if (operand->precision < precision)
        {
            precision = operand->precision;
        }
    }
    expr->precision = precision;
    expr->operands = std::move(operands);
    return expr;
}

bool IsConstant(const Expr& expr)
{
    return expr.kind == ExprKind::Constant;
}

Variable* RootVariable(const Expr& expr)
{
    const Expr* node = &expr;
    while (node->kind == ExprKind::Index || node->kind == ExprKind::Field || node->kind == ExprKind::Swizzle)
    {
        node = node->operands[0].get();
    }
    return node->kind == ExprKind::Variable ? node->variable : nullptr;
}

bool ExprEquals(const Expr& a, const Expr& b)
{
    if (a.kind != b.kind || !(a.type == b.type) || a.operands.size() != b.operands.size())
    {
        return false;
    }
    switch (a.kind)
    {
    case ExprKind::Constant:
        if (a.values.size() != b.values.size())
        {
            return false;
        }
        for (size_t i = 0; i < a.values.size(); ++i)
        {
            if (a.values[i].u != b.values[i].u)
            {
                return false;
            }
        }
        break;
    case ExprKind::Variable:
        if (a.variable != b.variable)
        {
            return false;
        }
        break;
    case ExprKind::Field:
        if (a.field != b.field)
        {
            return false;
        }
        break;
    case ExprKind::Swizzle:
        if (a.swizzleCount != b.swizzleCount)
        {
            return false;
        }
        for (int i = 0; i < a.swizzleCount; ++i)
        {
            if (a.swizzle[i] != b.swizzle[i])
            {
                return false;
            }
        }
        break;
    case ExprKind::Operation:
        if (a.op != b.op)
        {
            return false;
        }
        break;
    case ExprKind::Texture:
        if (a.texture != b.texture || a.projective != b.projective || a.hasOffset != b.hasOffset)
        {
            return false;
        }
        break;
    case ExprKind::Index:
        break;
    }
    for (size_t i = 0; i < a.operands.size(); ++i)
    {
        if (!ExprEquals(*a.operands[i], *b.operands[i]))
        {
            return false;
        }
    }
    return true;
}

bool ReadsVariable(const Expr& expr, const Variable* variable)
{
    bool found = false;
    ForEachExpr(expr, [&](const Expr& node) { found = found || node.variable == variable; });
    return found;
}

StmtPtr Stmt::Clone() const
{
    auto copy = std::make_unique<Stmt>();
    copy->kind = kind;
    copy->variable = variable;
    copy->target = target ? target->Clone() : nullptr;
    copy->value = value ? value->Clone() : nullptr;
    copy->condition = condition ? condition->Clone() : nullptr;
    copy->body = CloneBlock(body);
    copy->elseBody = CloneBlock(elseBody);
    copy->callee = callee;
    for (const ExprPtr& argument : arguments)
    {
        copy->arguments.push_back(argument->Clone());
    }
    copy->text = text;
    return copy;
}

StmtPtr MakeDeclare(Variable* variable)
{
    auto stmt = std::make_unique<Stmt>();
    stmt->kind = StmtKind::Declare;
    stmt->variable = variable;
    return stmt;
}

StmtPtr MakeAssign(ExprPtr target, ExprPtr value)
{
    auto stmt = std::make_unique<Stmt>();
    stmt->kind = StmtKind::Assign;
    stmt->target = std::move(target);
    stmt->value = std::move(value);
    return stmt;
}

StmtPtr MakeIf(ExprPtr condition, Block body, Block elseBody)
{
    auto stmt = std::make_unique<Stmt>();
    stmt->kind = StmtKind::If;
    stmt->condition = std::move(condition);
    stmt->body = std::move(body);
    stmt->elseBody = std::move(elseBody);
    return stmt;
}

StmtPtr MakeJump(StmtKind kind)
{
    auto stmt = std::make_unique<Stmt>();
    stmt->kind = kind;
    return stmt;
}

Block CloneBlock(const Block& block)
{
    Block copy;
    copy.reserve(block.size());
    for (const StmtPtr& stmt : block)
    {
        copy.push_back(stmt->Clone());
    }
    return copy;
}

Variable* Program::AddVariable(std::string name, const Type& type, VariableMode mode, Precision precision)
{
    auto variable = std::make_unique<Variable>();
    variable->name = std::move(name);
    variable->type = type;
    variable->mode = mode;
    variable->precision = precision;
    variables.push_back(std::move(variable));
    return variables.back().get();
}

Variable* Program::AddTemporary(const Type& type, Precision precision)
{
    return AddVariable("tmpvar", type, VariableMode::Temporary, precision);
}

Function* Program::FindMain() const
{
    for (const std::unique_ptr<Function>& function : functions)
    {
        if (function->name == "main")
        {
            return function.get();
        }
    }
    return nullptr;
}

bool EndsInJump(const Block& block)
{
    if (block.empty())
    {
        return false;
    }
    StmtKind kind = block.back()->kind;
    return kind == StmtKind::Break || kind == StmtKind::Continue || kind == StmtKind::Return ||
           kind == StmtKind::Discard;
}
} // namespace Vesk::ShaderKit
