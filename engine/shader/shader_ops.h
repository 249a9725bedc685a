// The operations of the shader intermediate form, one row each: how many operands, how the GLSL printer and how
// the HLSL printer spell it. Every printer rule is keyed by the operation, never by a position in some other
// compiler's table, so adding an operation means adding one row here and nothing else breaks.
//
// Forms: Prefix prints "<name>(x)" or an operator before its operand; Infix "(a <name> b)"; Call "<name> (a, b)";
// Convert "<type>(x)"; Special: the printer has its own rule (documented there).
#pragma once

#include "engine/base/types.h"

namespace Vesk::ShaderKit
{
enum class OpForm : UInt8
{
    Prefix,
    Infix,
    Call,
    Convert,
    Special,
};

// clang-format off
// X(name, operands, GLSL form, GLSL spelling, HLSL form, HLSL spelling)
#define VESK_SHADER_OPS(X)                                                                         \
    X(BitNot, 1, Prefix, "~", Prefix, "~")                                                         \
    X(LogicNot, 1, Prefix, "!", Prefix, "!")                                                       \
    X(VectorNot, 1, Call, "not", Prefix, "!")                                                      \
    X(Negate, 1, Prefix, "-", Prefix, "-")                                                         \
    X(Abs, 1, Call, "abs", Call, "abs")                                                            \
    X(Sign, 1, Call, "sign", Call, "sign")                                                         \
    X(Rsq, 1, Call, "inversesqrt", Call, "rsqrt")                                                  \
    X(Sqrt, 1, Call, "sqrt", Call, "sqrt")                                                         \
    X(Normalize, 1, Call, "normalize", Call, "normalize")                                          \
    X(Length, 1, Call, "length", Call, "length")                                                   \
    X(Exp, 1, Call, "exp", Call, "exp")                                                            \
    X(Log, 1, Call, "log", Call, "log")                                                            \
    X(Exp2, 1, Call, "exp2", Call, "exp2")                                                         \
    X(Log2, 1, Call, "log2", Call, "log2")                                                         \
    X(Convert, 1, Convert, "", Convert, "")                                                        \
    X(FloatBitsToInt, 1, Call, "floatBitsToInt", Call, "asint")                                    \
    X(FloatBitsToUint, 1, Call, "floatBitsToUint", Call, "asuint")                                 \
    X(IntBitsToFloat, 1, Call, "intBitsToFloat", Call, "asfloat")                                  \
    X(UintBitsToFloat, 1, Call, "uintBitsToFloat", Call, "asfloat")                                \
    X(Any, 1, Call, "any", Call, "any")                                                            \
    X(All, 1, Call, "all", Call, "all")                                                            \
    X(Trunc, 1, Call, "trunc", Call, "trunc")                                                      \
    X(Ceil, 1, Call, "ceil", Call, "ceil")                                                         \
    X(Floor, 1, Call, "floor", Call, "floor")                                                      \
    X(Fract, 1, Call, "fract", Call, "frac")                                                       \
    X(Round, 1, Call, "round", Call, "round")                                                      \
    X(RoundEven, 1, Call, "roundEven", Call, "round")                                              \
    X(Sin, 1, Call, "sin", Call, "sin")                                                            \
    X(Cos, 1, Call, "cos", Call, "cos")                                                            \
    X(Tan, 1, Call, "tan", Call, "tan")                                                            \
    X(Asin, 1, Call, "asin", Call, "asin")                                                         \
    X(Acos, 1, Call, "acos", Call, "acos")                                                         \
    X(Atan, 1, Call, "atan", Call, "atan")                                                         \
    X(Sinh, 1, Call, "sinh", Call, "sinh")                                                         \
    X(Cosh, 1, Call, "cosh", Call, "cosh")                                                         \
    X(Tanh, 1, Call, "tanh", Call, "tanh")                                                         \
    X(Radians, 1, Call, "radians", Call, "radians")                                                \
    X(Degrees, 1, Call, "degrees", Call, "degrees")                                                \
    X(Dfdx, 1, Call, "dFdx", Call, "ddx")                                                          \
    X(Dfdy, 1, Call, "dFdy", Call, "ddy")                                                          \
    X(Fwidth, 1, Call, "fwidth", Call, "fwidth")                                                   \
    X(Transpose, 1, Call, "transpose", Call, "transpose")                                          \
    X(Determinant, 1, Call, "determinant", Call, "determinant")                                    \
    X(IsNan, 1, Call, "isnan", Call, "isnan")                                                      \
    X(IsInf, 1, Call, "isinf", Call, "isinf")                                                      \
    X(Add, 2, Infix, "+", Infix, "+")                                                              \
    X(Sub, 2, Infix, "-", Infix, "-")                                                              \
    X(Mul, 2, Infix, "*", Special, "mul")                                                          \
    X(Div, 2, Infix, "/", Infix, "/")                                                              \
    X(Mod, 2, Call, "mod", Special, "floor")                                                       \
    X(IntMod, 2, Infix, "%", Infix, "%")                                                           \
    X(Less, 2, Infix, "<", Infix, "<")                                                             \
    X(Greater, 2, Infix, ">", Infix, ">")                                                          \
    X(LessEqual, 2, Infix, "<=", Infix, "<=")                                                      \
    X(GreaterEqual, 2, Infix, ">=", Infix, ">=")                                                   \
    X(AllEqual, 2, Infix, "==", Special, "all")                                                    \
    X(AnyNotEqual, 2, Infix, "!=", Special, "any")                                                 \
    X(VectorLess, 2, Call, "lessThan", Infix, "<")                                                 \
    X(VectorGreater, 2, Call, "greaterThan", Infix, ">")                                           \
    X(VectorLessEqual, 2, Call, "lessThanEqual", Infix, "<=")                                      \
    X(VectorGreaterEqual, 2, Call, "greaterThanEqual", Infix, ">=")                                \
    X(VectorEqual, 2, Call, "equal", Infix, "==")                                                  \
    X(VectorNotEqual, 2, Call, "notEqual", Infix, "!=")                                            \
    X(ShiftLeft, 2, Infix, "<<", Infix, "<<")                                                      \
    X(ShiftRight, 2, Infix, ">>", Infix, ">>")                                                     \
    X(BitAnd, 2, Infix, "&", Infix, "&")                                                           \
    X(BitXor, 2, Infix, "^", Infix, "^")                                                           \
    X(BitOr, 2, Infix, "|", Infix, "|")                                                            \
    X(LogicAnd, 2, Infix, "&&", Infix, "&&")                                                       \
    X(LogicXor, 2, Infix, "^^", Infix, "!=")                                                       \
    X(LogicOr, 2, Infix, "||", Infix, "||")                                                        \
    X(Dot, 2, Call, "dot", Call, "dot")                                                            \
    X(Cross, 2, Call, "cross", Call, "cross")                                                      \
    X(Distance, 2, Call, "distance", Call, "distance")                                             \
    X(Reflect, 2, Call, "reflect", Call, "reflect")                                                \
    X(Min, 2, Call, "min", Call, "min")                                                            \
    X(Max, 2, Call, "max", Call, "max")                                                            \
    X(Pow, 2, Call, "pow", Call, "pow")                                                            \
    X(Atan2, 2, Call, "atan", Call, "atan2")                                                       \
    X(Step, 2, Call, "step", Call, "step")                                                         \
    X(MatrixCompMult, 2, Call, "matrixCompMult", Infix, "*")                                       \
    X(OuterProduct, 2, Call, "outerProduct", Special, "mul")                                       \
    X(Clamp, 3, Call, "clamp", Call, "clamp")                                                      \
    X(Mix, 3, Call, "mix", Call, "lerp")                                                           \
    X(SmoothStep, 3, Call, "smoothstep", Call, "smoothstep")                                       \
    X(FaceForward, 3, Call, "faceforward", Call, "faceforward")                                    \
    X(Refract, 3, Call, "refract", Call, "refract")                                                \
    X(Select, 3, Special, "?", Special, "?")                                                       \
    X(Construct, 0, Special, "", Special, "")
// clang-format on

enum class Op : UInt8
{
#define VESK_SHADER_OP_ENUM(name, operands, glslForm, glsl, hlslForm, hlsl) name,
    VESK_SHADER_OPS(VESK_SHADER_OP_ENUM)
#undef VESK_SHADER_OP_ENUM
};

struct OpInfo
{
    const Char* name;
    UInt8 operands; // 0: any number (constructors)
    OpForm glslForm;
    const Char* glsl;
    OpForm hlslForm;
    const Char* hlsl;
};

const OpInfo& GetOpInfo(Op op);
} // namespace Vesk::ShaderKit
