// Function inlining and the removal of functions nothing calls.
#include "engine/shader/shader_passes.h"

#include <unordered_map>
#include <unordered_set>

namespace Vesk::ShaderKit
{
namespace
{
bool IsFunctionLocal(const Variable* variable)
{
    switch (variable->mode)
    {
    case VariableMode::Auto:
    case VariableMode::Temporary:
    case VariableMode::FunctionIn:
    case VariableMode::FunctionOut:
    case VariableMode::FunctionInout:
    case VariableMode::ConstIn:
        return true;
    default:
        return false;
    }
}

// Gives the inlined copy of a function its own variables.
class VariableCopies
{
public:
    explicit VariableCopies(Program& program) : mProgram(program) {}

    Variable* Copy(Variable* variable)
    {
        if (!IsFunctionLocal(variable))
        {
            return variable;
        }
        auto found = mCopies.find(variable);
        if (found != mCopies.end())
        {
            return found->second;
        }
        VariableMode mode = variable->mode == VariableMode::Temporary ? VariableMode::Temporary : VariableMode::Auto;
        Variable* copy = mProgram.AddVariable(variable->name, variable->type, mode, variable->precision);
        mCopies[variable] = copy;
        return copy;
    }

    void Rename(Expr& expr)
    {
        if (expr.variable != nullptr)
        {
            expr.variable = Copy(expr.variable);
        }
        for (ExprPtr& operand : expr.operands)
        {
            Rename(*operand);
        }
    }

    void Rename(Block& block)
    {
        for (StmtPtr& stmt : block)
        {
            if (stmt->variable != nullptr)
            {
                stmt->variable = Copy(stmt->variable);
            }
            for (ExprPtr* expr : {&stmt->target, &stmt->value, &stmt->condition})
            {
                if (*expr)
                {
                    Rename(**expr);
                }
            }
            for (ExprPtr& argument : stmt->arguments)
            {
                Rename(*argument);
            }
            Rename(stmt->body);
            Rename(stmt->elseBody);
        }
    }

private:
    Program& mProgram;
    std::unordered_map<const Variable*, Variable*> mCopies;
};

bool HasReturn(const Block& block)
{
    bool found = false;
    ForEachStmt(block, [&](const Stmt& stmt) { found = found || stmt.kind == StmtKind::Return; });
    return found;
}

ExprPtr MakeNot(ExprPtr value)
{
    std::vector<ExprPtr> operands;
    operands.push_back(std::move(value));
    return MakeOperation(Op::LogicNot, Type::Scalar(BaseType::Bool), std::move(operands));
}

// Turns the returns of an inlined body into assignments of the result and a flag, and guards what follows a
// possible return with that flag. Returns whether the block may have returned.
bool LowerReturns(Block& block, bool inLoop, Variable* result, Variable* flag)
{
    for (size_t i = 0; i < block.size(); ++i)
    {
        Stmt& stmt = *block[i];
        bool mayReturn = false;
        bool leftLoop = false;
        if (stmt.kind == StmtKind::Return)
        {
            Block replacement;
            if (stmt.value && result != nullptr)
            {
                replacement.push_back(MakeAssign(MakeVariableRef(result), std::move(stmt.value)));
            }
            replacement.push_back(MakeAssign(MakeVariableRef(flag), MakeBool(true)));
            if (inLoop)
            {
                replacement.push_back(MakeJump(StmtKind::Break));
            }
            block.erase(block.begin() + static_cast<std::ptrdiff_t>(i), block.end());
            for (StmtPtr& piece : replacement)
            {
                block.push_back(std::move(piece));
            }
            return true;
        }
        if (stmt.kind == StmtKind::If)
        {
            bool a = LowerReturns(stmt.body, inLoop, result, flag);
            bool b = LowerReturns(stmt.elseBody, inLoop, result, flag);
            mayReturn = a || b;
        }
        else if (stmt.kind == StmtKind::Loop)
        {
            mayReturn = LowerReturns(stmt.body, true, result, flag);
            leftLoop = mayReturn;
        }
        if (!mayReturn)
        {
            continue;
        }
        Block rest;
        for (size_t j = i + 1; j < block.size(); ++j)
        {
            rest.push_back(std::move(block[j]));
        }
        block.resize(i + 1);
        if (leftLoop && inLoop)
        {
            // A return inside a loop inside this loop: leave this one too.
            Block leave;
            leave.push_back(MakeJump(StmtKind::Break));
            block.push_back(MakeIf(MakeVariableRef(flag), std::move(leave)));
        }
        if (!rest.empty())
        {
            LowerReturns(rest, inLoop, result, flag);
            block.push_back(MakeIf(MakeNot(MakeVariableRef(flag)), std::move(rest)));
        }
        return true;
    }
    return false;
}

// The statements that replace one call.
Block InlineCall(Program& program, Stmt& call)
{
    Function& callee = *call.callee;
    VariableCopies copies(program);
    Block out;
    std::vector<Variable*> parameters;
    for (size_t i = 0; i < callee.parameters.size() && i < call.arguments.size(); ++i)
    {
        Variable* parameter = copies.Copy(callee.parameters[i]);
        parameters.push_back(parameter);
        out.push_back(MakeDeclare(parameter));
        VariableMode mode = callee.parameters[i]->mode;
        if (mode != VariableMode::FunctionOut)
        {
            out.push_back(MakeAssign(MakeVariableRef(parameter), call.arguments[i]->Clone()));
        }
    }
    Variable* result = nullptr;
    if (callee.returnType.base != BaseType::Void)
    {
        result = program.AddTemporary(callee.returnType, callee.returnPrecision);
        out.push_back(MakeDeclare(result));
    }
    Block body = CloneBlock(callee.body);
    copies.Rename(body);
    bool onlyLastReturns = !body.empty() && body.back()->kind == StmtKind::Return;
    if (onlyLastReturns)
    {
        StmtPtr last = std::move(body.back());
        body.pop_back();
        onlyLastReturns = !HasReturn(body);
        if (onlyLastReturns)
        {
            if (last->value && result != nullptr)
            {
                body.push_back(MakeAssign(MakeVariableRef(result), std::move(last->value)));
            }
        }
        else
        {
            body.push_back(std::move(last));
        }
    }
    if (!onlyLastReturns && HasReturn(body))
    {
        Variable* flag = program.AddTemporary(Type::Scalar(BaseType::Bool), Precision::Undefined);
        out.push_back(MakeDeclare(flag));
        out.push_back(MakeAssign(MakeVariableRef(flag), MakeBool(false)));
        LowerReturns(body, false, result, flag);
    }
    for (StmtPtr& stmt : body)
    {
        out.push_back(std::move(stmt));
    }
    for (size_t i = 0; i < parameters.size(); ++i)
    {
        VariableMode mode = callee.parameters[i]->mode;
        if (mode == VariableMode::FunctionOut || mode == VariableMode::FunctionInout)
        {
            out.push_back(MakeAssign(call.arguments[i]->Clone(), MakeVariableRef(parameters[i])));
        }
    }
    if (call.target && result != nullptr)
    {
        out.push_back(MakeAssign(std::move(call.target), MakeVariableRef(result)));
    }
    return out;
}

bool InlineBlock(Program& program, Block& block, size_t& budget)
{
    bool changed = false;
    for (size_t i = 0; i < block.size(); ++i)
    {
        Stmt& stmt = *block[i];
        changed |= InlineBlock(program, stmt.body, budget);
        changed |= InlineBlock(program, stmt.elseBody, budget);
        if (stmt.kind != StmtKind::Call || stmt.callee == nullptr || !stmt.callee->defined)
        {
            continue;
        }
        size_t size = 0;
        ForEachStmt(stmt.callee->body, [&](const Stmt&) { ++size; });
        if (size + 8 > budget)
        {
            continue;
        }
        budget -= size + 8;
        Block replacement = InlineCall(program, stmt);
        size_t count = replacement.size();
        block.erase(block.begin() + static_cast<std::ptrdiff_t>(i));
        block.insert(block.begin() + static_cast<std::ptrdiff_t>(i), std::make_move_iterator(replacement.begin()),
                     std::make_move_iterator(replacement.end()));
        i += count - (count > 0 ? 1 : 0);
        changed = true;
    }
    return changed;
}

bool HasCalls(const Block& block)
{
    bool found = false;
    ForEachStmt(block, [&](const Stmt& stmt) { found = found || stmt.kind == StmtKind::Call; });
    return found;
}
} // namespace

size_t CountStatements(const Program& program)
{
    size_t count = 0;
    for (const std::unique_ptr<Function>& function : program.functions)
    {
        ForEachStmt(function->body, [&](const Stmt&) { ++count; });
    }
    ForEachStmt(program.initialisers, [&](const Stmt&) { ++count; });
    return count;
}

bool InlineFunctions(Program& program, bool& changed, std::string& error)
{
    changed = false;
    Function* main = program.FindMain();
    if (main == nullptr || !HasCalls(main->body))
    {
        return true;
    }
    size_t size = CountStatements(program);
    size_t budget = size < kProgramStatementLimit ? kProgramStatementLimit - size : 0;
    // Only main is inlined into; calls that an inlined body brings along are inlined in the next round here, so a
    // program that grows without bound fails at once. The functions main no longer calls are left for the removal
    // of dead functions.
    while (HasCalls(main->body))
    {
        if (!InlineBlock(program, main->body, budget))
        {
            error = "the shader grows too large when its functions are inlined";
            return false;
        }
        changed = true;
    }
    return true;
}

bool RemoveDeadFunctions(Program& program)
{
    std::unordered_set<const Function*> called;
    for (const std::unique_ptr<Function>& function : program.functions)
    {
        ForEachStmt(function->body,
                    [&](const Stmt& stmt)
                    {
                        if (stmt.kind == StmtKind::Call)
                        {
                            called.insert(stmt.callee);
                        }
                    });
    }
    size_t before = program.functions.size();
    std::erase_if(program.functions, [&](const std::unique_ptr<Function>& function)
                  { return function->name != "main" && !called.count(function.get()); });
    return program.functions.size() != before;
}
} // namespace Vesk::ShaderKit
