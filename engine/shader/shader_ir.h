// The intermediate form of one shader: the engine's own tree of typed, side-effect-free expressions inside
// statements. The front end builds it from glslang's checked syntax tree, the passes rewrite it and the printers
// write it out as GLSL or HLSL.
//
// Shape: a program holds the global variables, structures and precision statements, the global initialisers
// (which the printers move to the start of main), and the functions. Expressions never assign and never call:
// assignments and calls of the shader's own functions are statements, so every expression can be copied, moved
// or evaluated twice. Loops are endless ("while (true)") and leave through break statements; the loop analysis
// finds the counted ones again for printing and unrolling.
//
// Ownership: the program owns every variable, structure and function; nodes point at variables and functions
// but never own them. Expressions and statements own their children.
#pragma once

#include "engine/base/types.h"
#include "engine/shader/shader_ops.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Vesk::ShaderKit
{
enum class BaseType : UInt8
{
    Void,
    Float,
    Int,
    Uint,
    Bool,
    Sampler,
    Struct,
};

// Dimension of a sampler, in this order (the HLSL printer names them "1D", "2D", "3D", "CUBE", "Rect", "Buf",
// "External").
enum class SamplerDim : UInt8
{
    Dim1D,
    Dim2D,
    Dim3D,
    Cube,
    Rect,
    Buffer,
    External,
};

// High, medium, low, undefined: "higher" is the smaller number.
enum class Precision : UInt8
{
    High,
    Medium,
    Low,
    Undefined,
};

struct StructType;

struct Type
{
    BaseType base = BaseType::Void;
    UInt8 rows = 1;    // vector size; rows of a matrix
    UInt8 columns = 1; // 1 unless a matrix
    UInt32 arrayLength = 0;
    SamplerDim dim = SamplerDim::Dim2D;
    bool shadow = false;
    bool arrayed = false;
    const StructType* structure = nullptr;

    static Type Scalar(BaseType base);
    static Type Vector(BaseType base, UInt32 size);
    static Type Matrix(UInt32 columns, UInt32 rows);

    bool IsScalar() const { return arrayLength == 0 && columns == 1 && rows == 1 && IsNumeric(); }
    bool IsVector() const { return arrayLength == 0 && columns == 1 && rows > 1; }
    bool IsMatrix() const { return arrayLength == 0 && columns > 1; }
    bool IsArray() const { return arrayLength > 0; }
    bool IsNumeric() const;
    bool IsInteger() const { return base == BaseType::Int || base == BaseType::Uint; }
    // Scalar components of one element (matrices: columns * rows; structures: all members).
    UInt32 ComponentCount() const;
    // Components of the whole value, arrays included.
    UInt32 TotalComponents() const;
    Type ElementType() const; // array element
    Type ColumnType() const;  // matrix column or vector component
    bool operator==(const Type& other) const;
};

struct StructMember
{
    std::string name;
    Type type;
    Precision precision = Precision::Undefined;
};

struct StructType
{
    std::string name;
    std::vector<StructMember> members;
};

enum class VariableMode : UInt8
{
    Auto,
    Uniform,
    Input,
    Output,
    FunctionIn,
    FunctionOut,
    FunctionInout,
    ConstIn,
    SystemValue,
    Temporary,
    Global, // a plain global variable or a global constant
};

struct Variable
{
    std::string name;
    Type type;
    VariableMode mode = VariableMode::Auto;
    Precision precision = Precision::Undefined;
    bool invariant = false;
    bool builtIn = false; // gl_ variables
    bool isConst = false;
    SInt32 location = -1;
};

// One scalar component of a constant; the kind of the value follows the type.
union Component
{
    float f;
    SInt32 i;
    UInt32 u;
    bool b;
};

enum class ExprKind : UInt8
{
    Constant,
    Variable,
    Index,   // operands: array, vector or matrix; index
    Field,   // operands: structure
    Swizzle, // operands: vector or scalar
    Operation,
    Texture, // operands: sampler, coordinate, then bias or level, or the two gradients; then the offset
};

enum class TextureKind : UInt8
{
    Plain,
    Bias,
    Lod,
    Grad,
};

struct Expr;
using ExprPtr = std::unique_ptr<Expr>;

struct Expr
{
    ExprKind kind = ExprKind::Constant;
    Type type;
    Precision precision = Precision::Undefined;
    Op op = Op::Add;
    std::vector<ExprPtr> operands;
    Variable* variable = nullptr;
    std::vector<Component> values; // constants, flattened
    UInt8 swizzle[4] = {0, 1, 2, 3};
    UInt8 swizzleCount = 0;
    UInt32 field = 0;
    TextureKind texture = TextureKind::Plain;
    bool projective = false;
    bool hasOffset = false;

    ExprPtr Clone() const;
};

ExprPtr MakeConstant(const Type& type, std::vector<Component> values);
ExprPtr MakeFloat(float value);
ExprPtr MakeInt(SInt32 value);
ExprPtr MakeBool(bool value);
ExprPtr MakeVariableRef(Variable* variable);
ExprPtr MakeOperation(Op op, const Type& type, std::vector<ExprPtr> operands);
bool IsConstant(const Expr& expr);
// The variable at the root of an l-value or dereference chain, or null.
Variable* RootVariable(const Expr& expr);
// Calls visit(expr) for the expression and every expression below it, parents first.
template <typename Visit> void ForEachExpr(const Expr& expr, Visit&& visit)
{
    visit(expr);
    for (const ExprPtr& operand : expr.operands)
    {
        ForEachExpr(*operand, visit);
    }
}
bool ExprEquals(const Expr& a, const Expr& b);
bool ReadsVariable(const Expr& expr, const Variable* variable);

enum class StmtKind : UInt8
{
    Declare, // variable
    Assign,  // target = value
    If,      // condition, body, elseBody
    Loop,    // body: "while (true)"
    Break,
    Continue,
    Return, // value may be null
    Discard,
    Call,      // target (may be null) = callee(arguments)
    Precision, // text
};

struct Function;
struct Stmt;
using StmtPtr = std::unique_ptr<Stmt>;
using Block = std::vector<StmtPtr>;

struct Stmt
{
    StmtKind kind = StmtKind::Assign;
    Variable* variable = nullptr;
    ExprPtr target;
    ExprPtr value;
    ExprPtr condition;
    Block body;
    Block elseBody;
    Function* callee = nullptr;
    std::vector<ExprPtr> arguments;
    std::string text;

    StmtPtr Clone() const;
};

StmtPtr MakeDeclare(Variable* variable);
StmtPtr MakeAssign(ExprPtr target, ExprPtr value);
StmtPtr MakeIf(ExprPtr condition, Block body, Block elseBody = {});
StmtPtr MakeJump(StmtKind kind);
Block CloneBlock(const Block& block);

// Calls visit(stmt) for every statement of the block and of the blocks nested in it, parents first.
template <typename Visit> void ForEachStmt(const Block& block, Visit&& visit)
{
    for (const StmtPtr& stmt : block)
    {
        visit(*stmt);
        ForEachStmt(stmt->body, visit);
        ForEachStmt(stmt->elseBody, visit);
    }
}
// Calls visit(expr) for every expression tree directly held by the statement (not those of nested statements).
template <typename Visit> void ForEachStmtExpr(const Stmt& stmt, Visit&& visit)
{
    for (const Expr* expr : {stmt.target.get(), stmt.value.get(), stmt.condition.get()})
    {
        if (expr != nullptr)
        {
            visit(*expr);
        }
    }
    for (const ExprPtr& argument : stmt.arguments)
    {
        visit(*argument);
    }
}

struct Function
{
    std::string name;
    Type returnType;
    Precision returnPrecision = Precision::Undefined;
    std::vector<Variable*> parameters;
    Block body;
    bool defined = false;
};

enum class Stage : UInt8
{
    Vertex,
    Fragment,
};

struct Program
{
    Stage stage = Stage::Vertex;
    SInt32 version = 100;
    bool es = true;
    std::vector<std::string> extensions; // enabled by the source, in order
    std::deque<std::unique_ptr<Variable>> variables;
    std::deque<std::unique_ptr<StructType>> structures;
    std::vector<Variable*> globals; // declaration order
    Block precisions;               // precision statements
    Block initialisers;             // assignments to globals at global scope
    std::vector<std::unique_ptr<Function>> functions;

    Variable* AddVariable(std::string name, const Type& type, VariableMode mode, Precision precision);
    // A new compiler temporary; the printers number them.
    Variable* AddTemporary(const Type& type, Precision precision);
    Function* FindMain() const;
};

// Whether a statement list ends in a jump that leaves it (break, continue, return, discard).
bool EndsInJump(const Block& block);
} // namespace Vesk::ShaderKit
