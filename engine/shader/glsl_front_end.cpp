#include "engine/shader/glsl_front_end.h"

#include <glslang/Include/intermediate.h>
#include <glslang/MachineIndependent/localintermediate.h>
#include <glslang/Public/ResourceLimits.h>
#include <glslang/Public/ShaderLang.h>

#include <mutex>
#include <regex>
#include <unordered_map>

namespace Vesk::ShaderKit
{
namespace
{
using glslang::TIntermAggregate;
using glslang::TIntermBinary;
using glslang::TIntermBranch;
using glslang::TIntermLoop;
using glslang::TIntermSelection;
using glslang::TIntermSwitch;
using glslang::TIntermSymbol;
using glslang::TIntermTyped;
using glslang::TIntermUnary;
using glslang::TOperator;

// Nesting limits for outside text: statements (braces) as for every other nested outside data, expressions much
// deeper because a long sum is a left-deep tree as deep as it has terms.
constexpr int kStatementDepthLimit = 64;
constexpr int kExpressionDepthLimit = 1024;

std::mutex gCompilerDataMutex;
int gCompilerDataUsers = 0;

struct ConversionError
{
    std::string message;
};

[[noreturn]] void Fail(const std::string& message)
{
    throw ConversionError{message};
}

Precision ConvertPrecision(glslang::TPrecisionQualifier precision)
{
    switch (precision)
    {
    case glslang::EpqHigh:
        return Precision::High;
    case glslang::EpqMedium:
        return Precision::Medium;
    case glslang::EpqLow:
        return Precision::Low;
    default:
        return Precision::Undefined;
    }
}

struct LoopContext
{
    bool isSwitch = false;
    TIntermTyped* terminal = nullptr;    // for loops: the expression after the second ";"
    TIntermTyped* doWhileTest = nullptr; // do-while loops: the condition
    Variable* switchContinue = nullptr;  // a switch inside a loop: set by a continue that leaves the switch
};

class Converter
{
public:
    Converter(Program& program) : mProgram(program) {}

    void ConvertRoot(TIntermAggregate* root);

private:
    Type ConvertType(const glslang::TType& type);
    const StructType* ConvertStruct(const glslang::TType& type);
    Variable* SymbolVariable(TIntermSymbol* symbol);
    Function* FunctionNamed(const std::string& mangledName);
    void ConvertFunction(TIntermAggregate* node);

    void ConvertStatement(TIntermNode* node, Block& out, int depth);
    void ConvertLoop(TIntermLoop* loop, Block& out, int depth);
    void ConvertSwitch(TIntermSwitch* node, Block& out, int depth);
    void EmitContinue(Block& out, int depth);
    void EmitLoopTest(TIntermTyped* test, Block& out, int depth);

    ExprPtr ConvertExpr(TIntermTyped* node, Block& out, int depth);
    // An expression whose value nobody reads (an expression statement, a for loop's step).
    void ConvertDiscarded(TIntermTyped* node, Block& out);
    ExprPtr ConvertConstant(const glslang::TConstUnionArray& values, const glslang::TType& glslType);
    ExprPtr ConvertBinary(TIntermBinary* node, Block& out, int depth);
    ExprPtr ConvertUnary(TIntermUnary* node, Block& out, int depth);
    ExprPtr ConvertAggregate(TIntermAggregate* node, Block& out, int depth);
    ExprPtr ConvertSelection(TIntermSelection* node, Block& out, int depth);
    ExprPtr ConvertTexture(TIntermAggregate* node, Block& out, int depth);
    ExprPtr ConvertCall(TIntermAggregate* node, Block& out, int depth);
    ExprPtr Assign(ExprPtr target, ExprPtr value, Block& out);
    ExprPtr NewTemporary(const Type& type, Precision precision, Block& out);

    Program& mProgram;
    std::unordered_map<long long, Variable*> mSymbols;
    std::unordered_map<const glslang::TTypeList*, const StructType*> mStructs;
    std::unordered_map<std::string, Function*> mFunctions;
    std::vector<LoopContext> mLoops;
    std::vector<Variable*>* mLocals = nullptr; // locals of the function being converted
    const TIntermTyped* mValueUnused = nullptr;
};

Type Converter::ConvertType(const glslang::TType& glslType)
{
    Type type;
    switch (glslType.getBasicType())
    {
    case glslang::EbtVoid:
        type.base = BaseType::Void;
        break;
    case glslang::EbtFloat:
        type.base = BaseType::Float;
        break;
    case glslang::EbtInt:
        type.base = BaseType::Int;
        break;
    case glslang::EbtUint:
        type.base = BaseType::Uint;
        break;
    case glslang::EbtBool:
        type.base = BaseType::Bool;
        break;
    case glslang::EbtSampler:
    {
        const glslang::TSampler& sampler = glslType.getSampler();
        if (!sampler.isCombined() || sampler.isImage())
        {
            Fail("only combined samplers are supported");
        }
        type.base = BaseType::Sampler;
        switch (sampler.dim)
        {
        case glslang::Esd1D:
            type.dim = SamplerDim::Dim1D;
            break;
        case glslang::Esd3D:
            type.dim = SamplerDim::Dim3D;
            break;
        case glslang::EsdCube:
            type.dim = SamplerDim::Cube;
            break;
        case glslang::EsdRect:
            type.dim = SamplerDim::Rect;
            break;
        case glslang::EsdBuffer:
            type.dim = SamplerDim::Buffer;
            break;
        default:
            type.dim = SamplerDim::Dim2D;
            break;
        }
        if (sampler.isExternal())
        {
            type.dim = SamplerDim::External;
        }
        type.shadow = sampler.isShadow();
        type.arrayed = sampler.isArrayed();
        if (sampler.type != glslang::EbtFloat)
        {
            Fail("integer samplers are not supported");
        }
        break;
    }
    case glslang::EbtStruct:
        type.base = BaseType::Struct;
        type.structure = ConvertStruct(glslType);
        break;
    default:
        Fail("type " + std::string(glslType.getBasicTypeString().c_str()) + " is not supported");
    }
    if (glslType.isMatrix())
    {
        type.columns = static_cast<UInt8>(glslType.getMatrixCols());
        type.rows = static_cast<UInt8>(glslType.getMatrixRows());
    }
    else if (type.base != BaseType::Struct && type.base != BaseType::Sampler && type.base != BaseType::Void)
    {
        type.rows = static_cast<UInt8>(glslType.getVectorSize());
    }
    if (glslType.isArray())
    {
        if (glslType.isArrayOfArrays() || !glslType.isSizedArray() || glslType.getOuterArraySize() <= 0)
        {
            Fail("only sized one-dimensional arrays are supported");
        }
        type.arrayLength = static_cast<UInt32>(glslType.getOuterArraySize());
    }
    return type;
}

const StructType* Converter::ConvertStruct(const glslang::TType& glslType)
{
    const glslang::TTypeList* members = glslType.getStruct();
    auto found = mStructs.find(members);
    if (found != mStructs.end())
    {
        return found->second;
    }
    auto structure = std::make_unique<StructType>();
    structure->name = glslType.getTypeName().c_str();
    StructType* result = structure.get();
    mStructs[members] = result;
    mProgram.structures.push_back(std::move(structure));
    for (const glslang::TTypeLoc& member : *members)
    {
        StructMember converted;
        converted.name = member.type->getFieldName().c_str();
        converted.type = ConvertType(*member.type);
        converted.precision = ConvertPrecision(member.type->getQualifier().precision);
        result->members.push_back(std::move(converted));
    }
    return result;
}

Variable* Converter::SymbolVariable(TIntermSymbol* symbol)
{
    auto found = mSymbols.find(symbol->getId());
    if (found != mSymbols.end())
    {
        return found->second;
    }
    const glslang::TType& glslType = symbol->getType();
    const glslang::TQualifier& qualifier = glslType.getQualifier();
    std::string name = symbol->getName().c_str();
    if (name.empty() || name.compare(0, 5, "anon@") == 0)
    {
        Fail("interface blocks are not supported");
    }
    VariableMode mode = VariableMode::Auto;
    bool global = true;
    switch (qualifier.storage)
    {
    case glslang::EvqTemporary:
        mode = VariableMode::Auto;
        global = false;
        break;
    case glslang::EvqGlobal:
    case glslang::EvqConst:
        mode = VariableMode::Global;
        break;
    case glslang::EvqVaryingIn:
    case glslang::EvqFace:
    case glslang::EvqFragCoord:
    case glslang::EvqPointCoord:
        mode = VariableMode::Input;
        break;
    case glslang::EvqVaryingOut:
    case glslang::EvqPosition:
    case glslang::EvqPointSize:
    case glslang::EvqFragColor:
    case glslang::EvqFragDepth:
        mode = VariableMode::Output;
        break;
    case glslang::EvqUniform:
        mode = VariableMode::Uniform;
        break;
    case glslang::EvqVertexId:
    case glslang::EvqInstanceId:
        mode = VariableMode::SystemValue;
        break;
    case glslang::EvqIn:
        mode = VariableMode::FunctionIn;
        global = false;
        break;
    case glslang::EvqOut:
        mode = VariableMode::FunctionOut;
        global = false;
        break;
    case glslang::EvqInOut:
        mode = VariableMode::FunctionInout;
        global = false;
        break;
    case glslang::EvqConstReadOnly:
        mode = VariableMode::ConstIn;
        global = false;
        break;
    default:
        Fail("the storage of '" + name + "' is not supported");
    }
    Variable* variable = mProgram.AddVariable(name, ConvertType(glslType), mode, ConvertPrecision(qualifier.precision));
    variable->invariant = qualifier.invariant;
    variable->builtIn = name.compare(0, 3, "gl_") == 0;
    variable->isConst = qualifier.storage == glslang::EvqConst;
    if (qualifier.hasLocation())
    {
        variable->location = static_cast<SInt32>(qualifier.layoutLocation);
    }
    mSymbols[symbol->getId()] = variable;
    if (global)
    {
        mProgram.globals.push_back(variable);
    }
    else if (mode == VariableMode::Auto && mLocals != nullptr)
    {
        mLocals->push_back(variable);
    }
    return variable;
}

Function* Converter::FunctionNamed(const std::string& mangledName)
{
    auto found = mFunctions.find(mangledName);
    if (found != mFunctions.end())
    {
        return found->second;
    }
    auto function = std::make_unique<Function>();
    function->name = mangledName.substr(0, mangledName.find('('));
    Function* result = function.get();
    mProgram.functions.push_back(std::move(function));
    mFunctions[mangledName] = result;
    return result;
}

void Converter::ConvertRoot(TIntermAggregate* root)
{
    for (TIntermNode* child : root->getSequence())
    {
        TIntermAggregate* aggregate = child->getAsAggregate();
        if (aggregate != nullptr && aggregate->getOp() == glslang::EOpLinkerObjects)
        {
            for (TIntermNode* object : aggregate->getSequence())
            {
                if (TIntermSymbol* symbol = object->getAsSymbolNode())
                {
                    SymbolVariable(symbol);
                }
            }
        }
    }
    for (TIntermNode* child : root->getSequence())
    {
        TIntermAggregate* aggregate = child->getAsAggregate();
        if (aggregate != nullptr && aggregate->getOp() == glslang::EOpLinkerObjects)
        {
            continue;
        }
        if (aggregate != nullptr && aggregate->getOp() == glslang::EOpFunction)
        {
            ConvertFunction(aggregate);
        }
        else
        {
            ConvertStatement(child, mProgram.initialisers, 0);
        }
    }
    // Functions that are declared and called but never defined fail the link step already; the ones that are
    // only declared are dropped here.
    std::erase_if(mProgram.functions, [](const std::unique_ptr<Function>& function) { return !function->defined; });
}

void Converter::ConvertFunction(TIntermAggregate* node)
{
    Function* function = FunctionNamed(node->getName().c_str());
    if (function->defined)
    {
        Fail("function '" + function->name + "' is defined twice");
    }
    function->defined = true;
    function->returnType = ConvertType(node->getType());
    function->returnPrecision = ConvertPrecision(node->getQualifier().precision);
    std::vector<Variable*> locals;
    mLocals = &locals;
    Block body;
    for (TIntermNode* child : node->getSequence())
    {
        TIntermAggregate* aggregate = child->getAsAggregate();
        if (aggregate != nullptr && aggregate->getOp() == glslang::EOpParameters)
        {
            for (TIntermNode* parameter : aggregate->getSequence())
            {
                if (TIntermSymbol* symbol = parameter->getAsSymbolNode())
                {
                    function->parameters.push_back(SymbolVariable(symbol));
                }
            }
        }
        else
        {
            ConvertStatement(child, body, 1);
        }
    }
    mLocals = nullptr;
    // Locals are declared at the start of the function: every local is its own variable (shadowing names get
    // their own numbers when printed), so the place of the declaration does not change what the code means.
    for (Variable* local : locals)
    {
        function->body.push_back(MakeDeclare(local));
    }
    for (StmtPtr& stmt : body)
    {
        function->body.push_back(std::move(stmt));
    }
}

void Converter::ConvertStatement(TIntermNode* node, Block& out, int depth)
{
    if (node == nullptr)
    {
        return;
    }
    if (depth > kStatementDepthLimit)
    {
        Fail("statements are nested too deeply");
    }
    if (TIntermAggregate* aggregate = node->getAsAggregate())
    {
        TOperator op = aggregate->getOp();
        if (op == glslang::EOpSequence || op == glslang::EOpScope || op == glslang::EOpNull)
        {
            for (TIntermNode* child : aggregate->getSequence())
            {
                ConvertStatement(child, out, depth + 1);
            }
            return;
        }
    }
    if (TIntermBranch* branch = node->getAsBranchNode())
    {
        switch (branch->getFlowOp())
        {
        case glslang::EOpKill:
        case glslang::EOpTerminateInvocation:
            out.push_back(MakeJump(StmtKind::Discard));
            return;
        case glslang::EOpReturn:
        {
            ExprPtr value = branch->getExpression() ? ConvertExpr(branch->getExpression(), out, 0) : nullptr;
            StmtPtr stmt = MakeJump(StmtKind::Return);
            stmt->value = std::move(value);
            out.push_back(std::move(stmt));
            return;
        }
        case glslang::EOpBreak:
            if (mLoops.empty())
            {
                Fail("break outside a loop");
            }
            out.push_back(MakeJump(StmtKind::Break));
            return;
        case glslang::EOpContinue:
            EmitContinue(out, depth);
            return;
        default:
            Fail("this jump is not supported");
        }
    }
    if (TIntermLoop* loop = node->getAsLoopNode())
    {
        ConvertLoop(loop, out, depth);
        return;
    }
    if (TIntermSwitch* switchNode = node->getAsSwitchNode())
    {
        ConvertSwitch(switchNode, out, depth);
        return;
    }
    if (TIntermSelection* selection = node->getAsSelectionNode())
    {
        if (selection->getBasicType() == glslang::EbtVoid)
        {
            ExprPtr condition = ConvertExpr(selection->getCondition(), out, 0);
            Block body;
            Block elseBody;
            ConvertStatement(selection->getTrueBlock(), body, depth + 1);
            ConvertStatement(selection->getFalseBlock(), elseBody, depth + 1);
            out.push_back(MakeIf(std::move(condition), std::move(body), std::move(elseBody)));
            return;
        }
    }
    if (TIntermTyped* typed = node->getAsTyped())
    {
        ConvertDiscarded(typed, out); // an expression statement: only its side effects stay
        return;
    }
    Fail("this statement is not supported");
}

void Converter::EmitLoopTest(TIntermTyped* test, Block& out, int depth)
{
    ExprPtr condition = ConvertExpr(test, out, 0);
    Block breakBody;
    breakBody.push_back(MakeJump(StmtKind::Break));
    out.push_back(MakeIf(MakeOperation(Op::LogicNot, Type::Scalar(BaseType::Bool),
                                       [&]
                                       {
                                           std::vector<ExprPtr> operands;
                                           operands.push_back(std::move(condition));
                                           return operands;
                                       }()),
                         std::move(breakBody)));
    (void)depth;
}

void Converter::ConvertLoop(TIntermLoop* loop, Block& out, int depth)
{
    auto stmt = std::make_unique<Stmt>();
    stmt->kind = StmtKind::Loop;
    LoopContext context;
    context.terminal = loop->getTerminal();
    if (!loop->testFirst())
    {
        context.doWhileTest = loop->getTest();
    }
    mLoops.push_back(context);
    if (loop->testFirst() && loop->getTest() != nullptr)
    {
        EmitLoopTest(loop->getTest(), stmt->body, depth + 1);
    }
    ConvertStatement(loop->getBody(), stmt->body, depth + 1);
    if (!EndsInJump(stmt->body))
    {
        if (loop->getTerminal() != nullptr)
        {
            ConvertDiscarded(loop->getTerminal(), stmt->body);
        }
        if (!loop->testFirst() && loop->getTest() != nullptr)
        {
            EmitLoopTest(loop->getTest(), stmt->body, depth + 1);
        }
    }
    mLoops.pop_back();
    out.push_back(std::move(stmt));
}

void Converter::EmitContinue(Block& out, int depth)
{
    if (mLoops.empty())
    {
        Fail("continue outside a loop");
    }
    LoopContext& context = mLoops.back();
    if (context.isSwitch)
    {
        // The switch is a loop of its own here: leave it, and continue the enclosing loop after it.
        if (context.switchContinue == nullptr)
        {
            context.switchContinue = mProgram.AddTemporary(Type::Scalar(BaseType::Bool), Precision::Undefined);
        }
        out.push_back(MakeAssign(MakeVariableRef(context.switchContinue), MakeBool(true)));
        out.push_back(MakeJump(StmtKind::Break));
        return;
    }
    // The loop's own step and, for do-while, its test run before the next round starts.
    if (context.terminal != nullptr)
    {
        ConvertDiscarded(context.terminal, out);
    }
    if (context.doWhileTest != nullptr)
    {
        EmitLoopTest(context.doWhileTest, out, depth);
    }
    out.push_back(MakeJump(StmtKind::Continue));
}

void Converter::ConvertSwitch(TIntermSwitch* node, Block& out, int depth)
{
    TIntermTyped* conditionNode = node->getCondition()->getAsTyped();
    ExprPtr condition = ConvertExpr(conditionNode, out, 0);
    Variable* selector = mProgram.AddTemporary(condition->type, condition->precision);
    out.push_back(MakeDeclare(selector));
    out.push_back(MakeAssign(MakeVariableRef(selector), std::move(condition)));
    Variable* fallThrough = mProgram.AddTemporary(Type::Scalar(BaseType::Bool), Precision::Undefined);
    out.push_back(MakeDeclare(fallThrough));
    out.push_back(MakeAssign(MakeVariableRef(fallThrough), MakeBool(false)));

    // Groups of labels and the code that follows them.
    struct Group
    {
        std::vector<TIntermTyped*> labels;
        bool isDefault = false;
        std::vector<TIntermNode*> code;
    };
    std::vector<Group> groups;
    std::vector<TIntermTyped*> allLabels;
    bool lastWasLabel = false;
    for (TIntermNode* child : node->getBody()->getSequence())
    {
        TIntermBranch* branch = child->getAsBranchNode();
        if (branch != nullptr &&
            (branch->getFlowOp() == glslang::EOpCase || branch->getFlowOp() == glslang::EOpDefault))
        {
            if (!lastWasLabel)
            {
                groups.emplace_back();
            }
            if (branch->getFlowOp() == glslang::EOpDefault)
            {
                groups.back().isDefault = true;
            }
            else
            {
                groups.back().labels.push_back(branch->getExpression());
                allLabels.push_back(branch->getExpression());
            }
            lastWasLabel = true;
        }
        else
        {
            if (groups.empty())
            {
                groups.emplace_back();
            }
            groups.back().code.push_back(child);
            lastWasLabel = false;
        }
    }
    auto matches = [&](TIntermTyped* label, Block& block)
    {
        std::vector<ExprPtr> operands;
        operands.push_back(MakeVariableRef(selector));
        operands.push_back(ConvertExpr(label, block, 0));
        return MakeOperation(Op::AllEqual, Type::Scalar(BaseType::Bool), std::move(operands));
    };
    auto either = [](ExprPtr a, ExprPtr b)
    {
        if (!a)
        {
            return b;
        }
        std::vector<ExprPtr> operands;
        operands.push_back(std::move(a));
        operands.push_back(std::move(b));
        return MakeOperation(Op::LogicOr, Type::Scalar(BaseType::Bool), std::move(operands));
    };

    auto loop = std::make_unique<Stmt>();
    loop->kind = StmtKind::Loop;
    mLoops.push_back(LoopContext{true, nullptr, nullptr, nullptr});
    for (Group& group : groups)
    {
        ExprPtr test = MakeVariableRef(fallThrough);
        for (TIntermTyped* label : group.labels)
        {
            test = either(std::move(test), matches(label, loop->body));
        }
        if (group.isDefault)
        {
            ExprPtr anyLabel;
            for (TIntermTyped* label : allLabels)
            {
                anyLabel = either(std::move(anyLabel), matches(label, loop->body));
            }
            ExprPtr noLabel = anyLabel ? [&] {
                std::vector<ExprPtr> operands;
                operands.push_back(std::move(anyLabel));
                return MakeOperation(Op::LogicNot, Type::Scalar(BaseType::Bool), std::move(operands));
            }()
                                       : MakeBool(true);
            test = either(std::move(test), std::move(noLabel));
        }
        Block body;
        body.push_back(MakeAssign(MakeVariableRef(fallThrough), MakeBool(true)));
        for (TIntermNode* code : group.code)
        {
            ConvertStatement(code, body, depth + 2);
        }
        loop->body.push_back(MakeIf(std::move(test), std::move(body)));
    }
    loop->body.push_back(MakeJump(StmtKind::Break));
    LoopContext context = mLoops.back();
    mLoops.pop_back();
    if (context.switchContinue != nullptr)
    {
        out.push_back(MakeDeclare(context.switchContinue));
        out.push_back(MakeAssign(MakeVariableRef(context.switchContinue), MakeBool(false)));
    }
    out.push_back(std::move(loop));
    if (context.switchContinue != nullptr)
    {
        Block continueBody;
        EmitContinue(continueBody, depth + 1);
        out.push_back(MakeIf(MakeVariableRef(context.switchContinue), std::move(continueBody)));
    }
}

void Converter::ConvertDiscarded(TIntermTyped* node, Block& out)
{
    mValueUnused = node;
    ConvertExpr(node, out, 0);
    mValueUnused = nullptr;
}

ExprPtr Converter::NewTemporary(const Type& type, Precision precision, Block& out)
{
    Variable* temporary = mProgram.AddTemporary(type, precision);
    out.push_back(MakeDeclare(temporary));
    return MakeVariableRef(temporary);
}

ExprPtr Converter::Assign(ExprPtr target, ExprPtr value, Block& out)
{
    Variable* root = RootVariable(*target);
    if (root == nullptr)
    {
        Fail("assignment to something that is not a variable");
    }
    ExprPtr result = target->Clone();
    out.push_back(MakeAssign(std::move(target), std::move(value)));
    return result;
}

ExprPtr Converter::ConvertConstant(const glslang::TConstUnionArray& values, const glslang::TType& glslType)
{
    Type type = ConvertType(glslType);
    std::vector<Component> components;
    components.reserve(static_cast<size_t>(values.size()));
    for (int i = 0; i < values.size(); ++i)
    {
        const glslang::TConstUnion& value = values[i];
        Component component;
        component.u = 0;
        switch (value.getType())
        {
        case glslang::EbtFloat:
        case glslang::EbtDouble:
            component.f = static_cast<float>(value.getDConst());
            break;
        case glslang::EbtInt:
            component.i = value.getIConst();
            break;
        case glslang::EbtUint:
            component.u = value.getUConst();
            break;
        case glslang::EbtBool:
            component.b = value.getBConst();
            break;
        default:
            Fail("constant of an unsupported type");
        }
        components.push_back(component);
    }
    if (components.size() != type.TotalComponents())
    {
        Fail("constant of an unexpected size");
    }
    ExprPtr expr = MakeConstant(type, std::move(components));
    expr->precision = ConvertPrecision(glslType.getQualifier().precision);
    return expr;
}

ExprPtr Converter::ConvertExpr(TIntermTyped* node, Block& out, int depth)
{
    if (depth > kExpressionDepthLimit)
    {
        Fail("expression nested too deeply");
    }
    if (glslang::TIntermConstantUnion* constant = node->getAsConstantUnion())
    {
        return ConvertConstant(constant->getConstArray(), constant->getType());
    }
    if (TIntermSymbol* symbol = node->getAsSymbolNode())
    {
        if (!symbol->getConstArray().empty())
        {
            return ConvertConstant(symbol->getConstArray(), symbol->getType());
        }
        if (symbol->getConstSubtree() != nullptr)
        {
            return ConvertExpr(symbol->getConstSubtree(), out, depth + 1);
        }
        ExprPtr ref = MakeVariableRef(SymbolVariable(symbol));
        return ref;
    }
    ExprPtr result;
    if (TIntermBinary* binary = node->getAsBinaryNode())
    {
        result = ConvertBinary(binary, out, depth);
    }
    else if (TIntermUnary* unary = node->getAsUnaryNode())
    {
        result = ConvertUnary(unary, out, depth);
    }
    else if (TIntermAggregate* aggregate = node->getAsAggregate())
    {
        result = ConvertAggregate(aggregate, out, depth);
    }
    else if (TIntermSelection* selection = node->getAsSelectionNode())
    {
        result = ConvertSelection(selection, out, depth);
    }
    else
    {
        Fail("this expression is not supported");
    }
    return result;
}

std::vector<ExprPtr> Operands(ExprPtr a, ExprPtr b = nullptr, ExprPtr c = nullptr)
{
    std::vector<ExprPtr> operands;
    operands.push_back(std::move(a));
    if (b)
    {
        operands.push_back(std::move(b));
    }
    if (c)
    {
        operands.push_back(std::move(c));
    }
    return operands;
}

bool ArithmeticOp(TOperator op, Op& result, bool integer)
{
    switch (op)
    {
    case glslang::EOpAdd:
    case glslang::EOpAddAssign:
        result = Op::Add;
        return true;
    case glslang::EOpSub:
    case glslang::EOpSubAssign:
        result = Op::Sub;
        return true;
    case glslang::EOpMul:
    case glslang::EOpMulAssign:
    case glslang::EOpVectorTimesScalar:
    case glslang::EOpVectorTimesMatrix:
    case glslang::EOpMatrixTimesVector:
    case glslang::EOpMatrixTimesScalar:
    case glslang::EOpMatrixTimesMatrix:
    case glslang::EOpVectorTimesMatrixAssign:
    case glslang::EOpVectorTimesScalarAssign:
    case glslang::EOpMatrixTimesScalarAssign:
    case glslang::EOpMatrixTimesMatrixAssign:
        result = Op::Mul;
        return true;
    case glslang::EOpDiv:
    case glslang::EOpDivAssign:
        result = Op::Div;
        return true;
    case glslang::EOpMod:
    case glslang::EOpModAssign:
        result = integer ? Op::IntMod : Op::Mod;
        return true;
    case glslang::EOpLeftShift:
    case glslang::EOpLeftShiftAssign:
        result = Op::ShiftLeft;
        return true;
    case glslang::EOpRightShift:
    case glslang::EOpRightShiftAssign:
        result = Op::ShiftRight;
        return true;
    case glslang::EOpAnd:
    case glslang::EOpAndAssign:
        result = Op::BitAnd;
        return true;
    case glslang::EOpInclusiveOr:
    case glslang::EOpInclusiveOrAssign:
        result = Op::BitOr;
        return true;
    case glslang::EOpExclusiveOr:
    case glslang::EOpExclusiveOrAssign:
        result = Op::BitXor;
        return true;
    case glslang::EOpLessThan:
        result = Op::Less;
        return true;
    case glslang::EOpGreaterThan:
        result = Op::Greater;
        return true;
    case glslang::EOpLessThanEqual:
        result = Op::LessEqual;
        return true;
    case glslang::EOpGreaterThanEqual:
        result = Op::GreaterEqual;
        return true;
    case glslang::EOpEqual:
        result = Op::AllEqual;
        return true;
    case glslang::EOpNotEqual:
        result = Op::AnyNotEqual;
        return true;
    case glslang::EOpLogicalXor:
        result = Op::LogicXor;
        return true;
    default:
        return false;
    }
}

ExprPtr Converter::ConvertBinary(TIntermBinary* node, Block& out, int depth)
{
    TOperator op = node->getOp();
    Type type = ConvertType(node->getType());
    Precision precision = ConvertPrecision(node->getQualifier().precision);
    switch (op)
    {
    case glslang::EOpAssign:
    {
        ExprPtr value = ConvertExpr(node->getRight(), out, depth + 1);
        ExprPtr target = ConvertExpr(node->getLeft(), out, depth + 1);
        return Assign(std::move(target), std::move(value), out);
    }
    case glslang::EOpComma:
        ConvertExpr(node->getLeft(), out, depth + 1);
        return ConvertExpr(node->getRight(), out, depth + 1);
    case glslang::EOpIndexDirect:
    case glslang::EOpIndexIndirect:
    {
        ExprPtr base = ConvertExpr(node->getLeft(), out, depth + 1);
        ExprPtr index = ConvertExpr(node->getRight(), out, depth + 1);
        if (base->type.IsVector() && IsConstant(*index))
        {
            // A constant index into a vector is a one-component swizzle.
            SInt32 component = index->values[0].i;
            if (component < 0 || component >= base->type.rows)
            {
                Fail("vector index out of range");
            }
            auto swizzle = std::make_unique<Expr>();
            swizzle->kind = ExprKind::Swizzle;
            swizzle->type = type;
            swizzle->precision = base->precision;
            swizzle->swizzle[0] = static_cast<UInt8>(component);
            swizzle->swizzleCount = 1;
            swizzle->operands.push_back(std::move(base));
            return swizzle;
        }
        auto expr = std::make_unique<Expr>();
        expr->kind = ExprKind::Index;
        expr->type = type;
        expr->precision = base->precision;
        expr->operands.push_back(std::move(base));
        expr->operands.push_back(std::move(index));
        return expr;
    }
    case glslang::EOpIndexDirectStruct:
    {
        ExprPtr base = ConvertExpr(node->getLeft(), out, depth + 1);
        glslang::TIntermConstantUnion* index = node->getRight()->getAsConstantUnion();
        if (index == nullptr || base->type.structure == nullptr)
        {
            Fail("bad structure member");
        }
        UInt32 field = static_cast<UInt32>(index->getConstArray()[0].getIConst());
        if (field >= base->type.structure->members.size())
        {
            Fail("bad structure member");
        }
        auto expr = std::make_unique<Expr>();
        expr->kind = ExprKind::Field;
        expr->type = type;
        expr->precision = base->type.structure->members[field].precision;
        if (expr->precision == Precision::Undefined)
        {
            expr->precision = precision;
        }
        expr->field = field;
        expr->operands.push_back(std::move(base));
        return expr;
    }
    case glslang::EOpVectorSwizzle:
    {
        ExprPtr base = ConvertExpr(node->getLeft(), out, depth + 1);
        TIntermAggregate* selectors = node->getRight()->getAsAggregate();
        if (selectors == nullptr || selectors->getSequence().empty() || selectors->getSequence().size() > 4)
        {
            Fail("bad swizzle");
        }
        auto expr = std::make_unique<Expr>();
        expr->kind = ExprKind::Swizzle;
        expr->type = type;
        expr->precision = base->precision;
        for (TIntermNode* selector : selectors->getSequence())
        {
            glslang::TIntermConstantUnion* constant = selector->getAsConstantUnion();
            if (constant == nullptr)
            {
                Fail("bad swizzle");
            }
            SInt32 component = constant->getConstArray()[0].getIConst();
            if (component < 0 || component > 3)
            {
                Fail("bad swizzle");
            }
            expr->swizzle[expr->swizzleCount++] = static_cast<UInt8>(component);
        }
        // A swizzle of a swizzle reads the inner one's components.
        if (base->kind == ExprKind::Swizzle)
        {
            for (int i = 0; i < expr->swizzleCount; ++i)
            {
                if (expr->swizzle[i] >= base->swizzleCount)
                {
                    Fail("bad swizzle");
                }
                expr->swizzle[i] = base->swizzle[expr->swizzle[i]];
            }
            ExprPtr inner = std::move(base->operands[0]);
            base = std::move(inner);
        }
        expr->operands.push_back(std::move(base));
        return expr;
    }
    case glslang::EOpLogicalAnd:
    case glslang::EOpLogicalOr:
    {
        ExprPtr left = ConvertExpr(node->getLeft(), out, depth + 1);
        Block rightEffects;
        ExprPtr right = ConvertExpr(node->getRight(), rightEffects, depth + 1);
        Op logic = op == glslang::EOpLogicalAnd ? Op::LogicAnd : Op::LogicOr;
        if (rightEffects.empty())
        {
            return MakeOperation(logic, type, Operands(std::move(left), std::move(right)));
        }
        // The right operand has side effects: evaluate it only when the left one does not decide.
        ExprPtr result = NewTemporary(type, precision, out);
        out.push_back(MakeAssign(result->Clone(), std::move(left)));
        rightEffects.push_back(MakeAssign(result->Clone(), std::move(right)));
        ExprPtr test = result->Clone();
        if (logic == Op::LogicOr)
        {
            test = MakeOperation(Op::LogicNot, type, Operands(std::move(test)));
        }
        out.push_back(MakeIf(std::move(test), std::move(rightEffects)));
        return result;
    }
    default:
        break;
    }
    bool integer = node->getLeft()->getType().isIntegerDomain();
    Op arithmetic;
    if (!ArithmeticOp(op, arithmetic, integer))
    {
        Fail("this operator is not supported");
    }
    bool compound = op >= glslang::EOpAddAssign && op <= glslang::EOpRightShiftAssign;
    ExprPtr left = ConvertExpr(node->getLeft(), out, depth + 1);
    ExprPtr right = ConvertExpr(node->getRight(), out, depth + 1);
    if (compound)
    {
        ExprPtr value = MakeOperation(arithmetic, left->type, Operands(left->Clone(), std::move(right)));
        value->precision = left->precision;
        return Assign(std::move(left), std::move(value), out);
    }
    ExprPtr expr = MakeOperation(arithmetic, type, Operands(std::move(left), std::move(right)));
    expr->precision = precision;
    return expr;
}

bool UnaryOp(TOperator op, Op& result)
{
    switch (op)
    {
    // clang-format off
    case glslang::EOpNegative: result = Op::Negate; return true;
    case glslang::EOpLogicalNot: result = Op::LogicNot; return true;
    case glslang::EOpVectorLogicalNot: result = Op::VectorNot; return true;
    case glslang::EOpBitwiseNot: result = Op::BitNot; return true;
    case glslang::EOpRadians: result = Op::Radians; return true;
    case glslang::EOpDegrees: result = Op::Degrees; return true;
    case glslang::EOpSin: result = Op::Sin; return true;
    case glslang::EOpCos: result = Op::Cos; return true;
    case glslang::EOpTan: result = Op::Tan; return true;
    case glslang::EOpAsin: result = Op::Asin; return true;
    case glslang::EOpAcos: result = Op::Acos; return true;
    case glslang::EOpAtan: result = Op::Atan; return true;
    case glslang::EOpSinh: result = Op::Sinh; return true;
    case glslang::EOpCosh: result = Op::Cosh; return true;
    case glslang::EOpTanh: result = Op::Tanh; return true;
    case glslang::EOpExp: result = Op::Exp; return true;
    case glslang::EOpLog: result = Op::Log; return true;
    case glslang::EOpExp2: result = Op::Exp2; return true;
    case glslang::EOpLog2: result = Op::Log2; return true;
    case glslang::EOpSqrt: result = Op::Sqrt; return true;
    case glslang::EOpInverseSqrt: result = Op::Rsq; return true;
    case glslang::EOpAbs: result = Op::Abs; return true;
    case glslang::EOpSign: result = Op::Sign; return true;
    case glslang::EOpFloor: result = Op::Floor; return true;
    case glslang::EOpTrunc: result = Op::Trunc; return true;
    case glslang::EOpRound: result = Op::Round; return true;
    case glslang::EOpRoundEven: result = Op::RoundEven; return true;
    case glslang::EOpCeil: result = Op::Ceil; return true;
    case glslang::EOpFract: result = Op::Fract; return true;
    case glslang::EOpIsNan: result = Op::IsNan; return true;
    case glslang::EOpIsInf: result = Op::IsInf; return true;
    case glslang::EOpFloatBitsToInt: result = Op::FloatBitsToInt; return true;
    case glslang::EOpFloatBitsToUint: result = Op::FloatBitsToUint; return true;
    case glslang::EOpIntBitsToFloat: result = Op::IntBitsToFloat; return true;
    case glslang::EOpUintBitsToFloat: result = Op::UintBitsToFloat; return true;
    case glslang::EOpLength: result = Op::Length; return true;
    case glslang::EOpNormalize: result = Op::Normalize; return true;
    case glslang::EOpDPdx: result = Op::Dfdx; return true;
    case glslang::EOpDPdy: result = Op::Dfdy; return true;
    case glslang::EOpFwidth: result = Op::Fwidth; return true;
    case glslang::EOpTranspose: result = Op::Transpose; return true;
    case glslang::EOpDeterminant: result = Op::Determinant; return true;
    case glslang::EOpAny: result = Op::Any; return true;
    case glslang::EOpAll: result = Op::All; return true;
    // clang-format on
    default:
        return false;
    }
}

bool IsConversion(TOperator op)
{
    return op >= glslang::EOpConvInt8ToBool && op <= glslang::EOpConvDoubleToFloat;
}

ExprPtr Converter::ConvertUnary(TIntermUnary* node, Block& out, int depth)
{
    TOperator op = node->getOp();
    Type type = ConvertType(node->getType());
    Precision precision = ConvertPrecision(node->getQualifier().precision);
    switch (op)
    {
    case glslang::EOpPostIncrement:
    case glslang::EOpPostDecrement:
    case glslang::EOpPreIncrement:
    case glslang::EOpPreDecrement:
    {
        ExprPtr target = ConvertExpr(node->getOperand(), out, depth + 1);
        bool increment = op == glslang::EOpPostIncrement || op == glslang::EOpPreIncrement;
        bool post = (op == glslang::EOpPostIncrement || op == glslang::EOpPostDecrement) && node != mValueUnused;
        Type scalar = Type::Scalar(target->type.base);
        Component one;
        one.u = 0;
        if (scalar.base == BaseType::Float)
        {
            one.f = 1.0f;
        }
        else
        {
            one.i = 1;
        }
        ExprPtr value = MakeOperation(increment ? Op::Add : Op::Sub, target->type,
                                      Operands(target->Clone(), MakeConstant(scalar, {one})));
        value->precision = target->precision;
        if (!post)
        {
            return Assign(std::move(target), std::move(value), out);
        }
        ExprPtr before = NewTemporary(target->type, target->precision, out);
        out.push_back(MakeAssign(before->Clone(), target->Clone()));
        Assign(std::move(target), std::move(value), out);
        return before;
    }
    default:
        break;
    }
    ExprPtr operand = ConvertExpr(node->getOperand(), out, depth + 1);
    Op unary;
    if (IsConversion(op))
    {
        unary = Op::Convert;
    }
    else if (!UnaryOp(op, unary))
    {
        Fail("this operation is not supported");
    }
    ExprPtr expr = MakeOperation(unary, type, Operands(std::move(operand)));
    if (precision != Precision::Undefined)
    {
        expr->precision = precision;
    }
    return expr;
}

bool AggregateOp(TOperator op, Op& result)
{
    switch (op)
    {
    // clang-format off
    case glslang::EOpMin: result = Op::Min; return true;
    case glslang::EOpMax: result = Op::Max; return true;
    case glslang::EOpClamp: result = Op::Clamp; return true;
    case glslang::EOpMix: result = Op::Mix; return true;
    case glslang::EOpStep: result = Op::Step; return true;
    case glslang::EOpSmoothStep: result = Op::SmoothStep; return true;
    case glslang::EOpPow: result = Op::Pow; return true;
    case glslang::EOpAtan: result = Op::Atan2; return true;
    case glslang::EOpMod: result = Op::Mod; return true;
    case glslang::EOpDot: result = Op::Dot; return true;
    case glslang::EOpCross: result = Op::Cross; return true;
    case glslang::EOpDistance: result = Op::Distance; return true;
    case glslang::EOpReflect: result = Op::Reflect; return true;
    case glslang::EOpRefract: result = Op::Refract; return true;
    case glslang::EOpFaceForward: result = Op::FaceForward; return true;
    case glslang::EOpMul: result = Op::MatrixCompMult; return true;
    case glslang::EOpOuterProduct: result = Op::OuterProduct; return true;
    case glslang::EOpLessThan: result = Op::VectorLess; return true;
    case glslang::EOpGreaterThan: result = Op::VectorGreater; return true;
    case glslang::EOpLessThanEqual: result = Op::VectorLessEqual; return true;
    case glslang::EOpGreaterThanEqual: result = Op::VectorGreaterEqual; return true;
    case glslang::EOpVectorEqual: result = Op::VectorEqual; return true;
    case glslang::EOpVectorNotEqual: result = Op::VectorNotEqual; return true;
    // clang-format on
    default:
        return false;
    }
}

ExprPtr Converter::ConvertAggregate(TIntermAggregate* node, Block& out, int depth)
{
    TOperator op = node->getOp();
    if (op == glslang::EOpFunctionCall)
    {
        return ConvertCall(node, out, depth);
    }
    if (node->isTexture())
    {
        return ConvertTexture(node, out, depth);
    }
    if (op == glslang::EOpSequence || op == glslang::EOpComma)
    {
        ExprPtr last;
        for (TIntermNode* child : node->getSequence())
        {
            if (TIntermTyped* typed = child->getAsTyped())
            {
                last = ConvertExpr(typed, out, depth + 1);
            }
            else
            {
                ConvertStatement(child, out, 1);
            }
        }
        if (!last)
        {
            Fail("empty expression");
        }
        return last;
    }
    Type type = ConvertType(node->getType());
    std::vector<ExprPtr> operands;
    for (TIntermNode* child : node->getSequence())
    {
        TIntermTyped* typed = child->getAsTyped();
        if (typed == nullptr)
        {
            Fail("bad operand");
        }
        operands.push_back(ConvertExpr(typed, out, depth + 1));
    }
    Op aggregateOp;
    if (node->isConstructor())
    {
        if (op == glslang::EOpConstructTextureSampler || op == glslang::EOpConstructNonuniform)
        {
            Fail("this constructor is not supported");
        }
        aggregateOp = Op::Construct;
    }
    else if (!AggregateOp(op, aggregateOp))
    {
        Fail("built-in function '" + std::string(node->getName().c_str()) + "' is not supported");
    }
    const OpInfo& info = GetOpInfo(aggregateOp);
    if (info.operands != 0 && info.operands != operands.size())
    {
        Fail("wrong operand count");
    }
    if (operands.empty())
    {
        Fail("constructor without operands");
    }
    ExprPtr expr = MakeOperation(aggregateOp, type, std::move(operands));
    Precision precision = ConvertPrecision(node->getQualifier().precision);
    if (precision != Precision::Undefined)
    {
        expr->precision = precision;
    }
    return expr;
}

ExprPtr Converter::ConvertTexture(TIntermAggregate* node, Block& out, int depth)
{
    std::vector<ExprPtr> arguments;
    for (TIntermNode* child : node->getSequence())
    {
        TIntermTyped* typed = child->getAsTyped();
        if (typed == nullptr)
        {
            Fail("bad texture argument");
        }
        arguments.push_back(ConvertExpr(typed, out, depth + 1));
    }
    auto expr = std::make_unique<Expr>();
    expr->kind = ExprKind::Texture;
    expr->type = ConvertType(node->getType());
    size_t count = arguments.size();
    if (count < 2 || arguments[0]->type.base != BaseType::Sampler)
    {
        Fail("bad texture lookup");
    }
    Variable* sampler = RootVariable(*arguments[0]);
    expr->precision = sampler != nullptr ? sampler->precision : Precision::Undefined;
    if (expr->precision == Precision::Undefined)
    {
        expr->precision = ConvertPrecision(node->getQualifier().precision);
    }
    // glslang's argument orders: (sampler, coordinate, [bias]), (sampler, coordinate, lod),
    // (sampler, coordinate, dPdx, dPdy), each with its offset before a bias or after the others.
    auto take = [&](size_t index)
    {
        if (index >= count || !arguments[index])
        {
            Fail("bad texture lookup");
        }
        return std::move(arguments[index]);
    };
    expr->operands.push_back(take(0));
    expr->operands.push_back(take(1));
    switch (node->getOp())
    {
    case glslang::EOpTextureProj:
        expr->projective = true;
        [[fallthrough]];
    case glslang::EOpTexture:
        if (count == 3)
        {
            expr->texture = TextureKind::Bias;
            expr->operands.push_back(take(2));
        }
        else if (count != 2)
        {
            Fail("bad texture lookup");
        }
        break;
    case glslang::EOpTextureProjOffset:
        expr->projective = true;
        [[fallthrough]];
    case glslang::EOpTextureOffset:
        if (count == 4)
        {
            expr->texture = TextureKind::Bias;
            expr->operands.push_back(take(3));
        }
        expr->hasOffset = true;
        expr->operands.push_back(take(2));
        break;
    case glslang::EOpTextureProjLod:
        expr->projective = true;
        [[fallthrough]];
    case glslang::EOpTextureLod:
        expr->texture = TextureKind::Lod;
        expr->operands.push_back(take(2));
        break;
    case glslang::EOpTextureProjLodOffset:
        expr->projective = true;
        [[fallthrough]];
    case glslang::EOpTextureLodOffset:
        expr->texture = TextureKind::Lod;
        expr->operands.push_back(take(2));
        expr->hasOffset = true;
        expr->operands.push_back(take(3));
        break;
    case glslang::EOpTextureProjGrad:
        expr->projective = true;
        [[fallthrough]];
    case glslang::EOpTextureGrad:
        expr->texture = TextureKind::Grad;
        expr->operands.push_back(take(2));
        expr->operands.push_back(take(3));
        break;
    case glslang::EOpTextureProjGradOffset:
        expr->projective = true;
        [[fallthrough]];
    case glslang::EOpTextureGradOffset:
        expr->texture = TextureKind::Grad;
        expr->operands.push_back(take(2));
        expr->operands.push_back(take(3));
        expr->hasOffset = true;
        expr->operands.push_back(take(4));
        break;
    default:
        Fail("texture function '" + std::string(node->getName().c_str()) + "' is not supported");
    }
    return expr;
}

ExprPtr Converter::ConvertCall(TIntermAggregate* node, Block& out, int depth)
{
    if (!node->isUserDefined())
    {
        Fail("built-in function '" + std::string(node->getName().c_str()) + "' is not supported");
    }
    Function* callee = FunctionNamed(node->getName().c_str());
    auto stmt = std::make_unique<Stmt>();
    stmt->kind = StmtKind::Call;
    stmt->callee = callee;
    for (TIntermNode* child : node->getSequence())
    {
        TIntermTyped* typed = child->getAsTyped();
        if (typed == nullptr)
        {
            Fail("bad argument");
        }
        stmt->arguments.push_back(ConvertExpr(typed, out, depth + 1));
    }
    Type type = ConvertType(node->getType());
    ExprPtr result;
    if (type.base != BaseType::Void)
    {
        result = NewTemporary(type, ConvertPrecision(node->getQualifier().precision), out);
        stmt->target = result->Clone();
    }
    out.push_back(std::move(stmt));
    return result ? std::move(result) : MakeInt(0);
}

ExprPtr Converter::ConvertSelection(TIntermSelection* node, Block& out, int depth)
{
    Type type = ConvertType(node->getType());
    Precision precision = ConvertPrecision(node->getQualifier().precision);
    ExprPtr condition = ConvertExpr(node->getCondition(), out, depth + 1);
    TIntermTyped* trueNode = node->getTrueBlock() ? node->getTrueBlock()->getAsTyped() : nullptr;
    TIntermTyped* falseNode = node->getFalseBlock() ? node->getFalseBlock()->getAsTyped() : nullptr;
    if (trueNode == nullptr || falseNode == nullptr)
    {
        Fail("bad conditional expression");
    }
    Block trueEffects;
    Block falseEffects;
    ExprPtr trueValue = ConvertExpr(trueNode, trueEffects, depth + 1);
    ExprPtr falseValue = ConvertExpr(falseNode, falseEffects, depth + 1);
    if (trueEffects.empty() && falseEffects.empty() && type.arrayLength == 0 && type.base != BaseType::Struct)
    {
        ExprPtr expr = MakeOperation(Op::Select, type,
                                     Operands(std::move(condition), std::move(trueValue), std::move(falseValue)));
        if (precision != Precision::Undefined)
        {
            expr->precision = precision;
        }
        return expr;
    }
    ExprPtr result = NewTemporary(type, precision, out);
    trueEffects.push_back(MakeAssign(result->Clone(), std::move(trueValue)));
    falseEffects.push_back(MakeAssign(result->Clone(), std::move(falseValue)));
    out.push_back(MakeIf(std::move(condition), std::move(trueEffects), std::move(falseEffects)));
    return result;
}

// Precision statements at global scope, in source order; glslang applies them but does not keep them.
void CollectPrecisionStatements(const std::string& preprocessed, Program& program)
{
    int braces = 0;
    static const std::regex statement(R"(^precision\s+(lowp|mediump|highp)\s+(\w+)\s*;)");
    for (size_t i = 0; i < preprocessed.size(); ++i)
    {
        char c = preprocessed[i];
        if (c == '{')
        {
            ++braces;
        }
        else if (c == '}')
        {
            --braces;
        }
        else if (braces == 0 && c == 'p' && (i == 0 || !std::isalnum(static_cast<unsigned char>(preprocessed[i - 1]))))
        {
            std::smatch match;
            std::string rest = preprocessed.substr(i, 64);
            if (std::regex_search(rest, match, statement))
            {
                auto stmt = std::make_unique<Stmt>();
                stmt->kind = StmtKind::Precision;
                stmt->text = "precision " + match[1].str() + " " + match[2].str();
                program.precisions.push_back(std::move(stmt));
            }
        }
    }
}

TBuiltInResource MakeResources()
{
    TBuiltInResource resources = *GetDefaultResources();
    resources.maxTextureCoords = 16;
    resources.maxTextureImageUnits = 16;
    resources.maxVertexTextureImageUnits = 16;
    resources.maxCombinedTextureImageUnits = 48;
    resources.maxDrawBuffers = 4;
    return resources;
}
} // namespace

void AcquireCompilerData()
{
    std::lock_guard<std::mutex> lock(gCompilerDataMutex);
    if (gCompilerDataUsers++ == 0)
    {
        glslang::InitializeProcess();
    }
}

void ReleaseCompilerData()
{
    std::lock_guard<std::mutex> lock(gCompilerDataMutex);
    if (gCompilerDataUsers > 0 && --gCompilerDataUsers == 0)
    {
        glslang::FinalizeProcess();
    }
}

bool ParseGlsl(const char* source, const FrontEndOptions& options, Program& program, std::string& log)
{
    program = Program();
    program.stage = options.stage;
    EShLanguage language = options.stage == Stage::Vertex ? EShLangVertex : EShLangFragment;
    static const TBuiltInResource resources = MakeResources();
    EProfile profile = options.es ? EEsProfile : ENoProfile;

    AcquireCompilerData();
    struct Release
    {
        ~Release() { ReleaseCompilerData(); }
    } release;

    glslang::TShader shader(language);
    shader.setStrings(&source, 1);
    glslang::TShader::ForbidIncluder includer;
    std::string preprocessed;
    if (!shader.preprocess(&resources, options.defaultVersion, profile, false, false, EShMsgDefault, &preprocessed,
                           includer))
    {
        log += shader.getInfoLog();
        return false;
    }
    glslang::TShader checked(language);
    checked.setStrings(&source, 1);
    if (!checked.parse(&resources, options.defaultVersion, profile, false, false, EShMsgDefault, includer))
    {
        log += checked.getInfoLog();
        return false;
    }
    log += checked.getInfoLog();
    glslang::TProgram linked;
    if (options.link)
    {
        linked.addShader(&checked);
        if (!linked.link(EShMsgDefault))
        {
            log += linked.getInfoLog();
            return false;
        }
    }
    const glslang::TIntermediate* intermediate = checked.getIntermediate();
    program.version = intermediate->getVersion();
    program.es = intermediate->getProfile() == EEsProfile;
    for (const std::string& extension : intermediate->getRequestedExtensions())
    {
        program.extensions.push_back(extension);
    }
    CollectPrecisionStatements(preprocessed, program);
    TIntermNode* root = intermediate->getTreeRoot();
    if (root == nullptr || root->getAsAggregate() == nullptr)
    {
        return true; // an empty translation unit
    }
    try
    {
        Converter converter(program);
        converter.ConvertRoot(root->getAsAggregate());
    }
    catch (const ConversionError& error)
    {
        log += "ERROR: " + error.message + "\n";
        Stage stage = program.stage;
        program = Program();
        program.stage = stage;
        return false;
    }
    return true;
}
} // namespace Vesk::ShaderKit
