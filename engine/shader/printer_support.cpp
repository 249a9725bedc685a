#include "engine/shader/printer_support.h"

#include "engine/base/c_locale_format.h"

#include <cmath>
#include <cstdio>

namespace Vesk::ShaderKit
{
const std::string& NameTable::Name(const Variable* variable)
{
    auto found = mNames.find(variable);
    if (found != mNames.end())
    {
        return found->second;
    }
    std::string name;
    switch (variable->mode)
    {
    case VariableMode::Temporary:
        name = "tmpvar_" + std::to_string(++mCounter);
        break;
    case VariableMode::Auto:
    case VariableMode::FunctionIn:
    case VariableMode::FunctionOut:
    case VariableMode::FunctionInout:
    case VariableMode::ConstIn:
        name = variable->name + "_" + std::to_string(++mCounter);
        break;
    default:
        name = variable->name;
        break;
    }
    return mNames.emplace(variable, std::move(name)).first->second;
}

std::string FormatFloat(float value)
{
    if (std::isinf(value))
    {
        return value > 0 ? "(1.0/0.0)" : "(-1.0/0.0)";
    }
    if (std::isnan(value))
    {
        return "(0.0/0.0)";
    }
    char buffer[64];
    {
        // '.' whatever numeric locale the program runs under.
        const Util::CLocaleScope classic;
        std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    }
    std::string text = buffer;
    size_t exponent = text.find('e');
    if (exponent != std::string::npos && exponent + 2 < text.size() && text[exponent + 2] == '0' &&
        exponent + 3 < text.size())
    {
        text.erase(exponent + 2, 1);
    }
    if (text.find('.') == std::string::npos && text.find('e') == std::string::npos)
    {
        text += ".0";
    }
    return text;
}

void Indent(std::string& out, int level)
{
    out.append(static_cast<size_t>(level) * 2, ' ');
}

void StatementPrinter::Line(int level, const std::string& text)
{
    if (text.empty())
    {
        return;
    }
    Indent(mOut, level);
    mOut += text;
    mOut += ";\n";
}

std::string StatementPrinter::AssignmentText(const Stmt& stmt)
{
    return Expression(*stmt.target) + " = " + Expression(*stmt.value);
}

void StatementPrinter::Statements(const Block& block, int level)
{
    for (const StmtPtr& stmt : block)
    {
        Statement(*stmt, level);
    }
}

void StatementPrinter::Statement(const Stmt& stmt, int level)
{
    if (mLoops && mLoops->IsCounterStart(&stmt))
    {
        return;
    }
    switch (stmt.kind)
    {
    case StmtKind::Declare:
        Line(level, DeclarationText(*stmt.variable));
        return;
    case StmtKind::Assign:
        Line(level, AssignmentText(stmt));
        return;
    case StmtKind::If:
        Indent(mOut, level);
        mOut += "if (" + Expression(*stmt.condition) + ") {\n";
        Statements(stmt.body, level + 1);
        Indent(mOut, level);
        mOut += "}";
        if (!stmt.elseBody.empty())
        {
            mOut += " else {\n";
            Statements(stmt.elseBody, level + 1);
            Indent(mOut, level);
            mOut += "}";
        }
        mOut += "\n";
        return;
    case StmtKind::Loop:
        Loop(stmt, level);
        return;
    case StmtKind::Break:
        Line(level, "break");
        return;
    case StmtKind::Continue:
        Line(level, "continue");
        return;
    case StmtKind::Discard:
        Line(level, "discard");
        return;
    case StmtKind::Return:
        Line(level, ReturnText(stmt));
        return;
    case StmtKind::Call:
        Line(level, CallText(stmt));
        return;
    case StmtKind::Precision:
        Line(level, PrecisionText(stmt));
        return;
    }
}

void StatementPrinter::Loop(const Stmt& stmt, int level)
{
    Indent(mOut, level);
    const CountedLoop* counted = mLoops ? mLoops->Find(&stmt) : nullptr;
    if (counted == nullptr)
    {
        mOut += "while (true) {\n";
        Statements(stmt.body, level + 1);
        Indent(mOut, level);
        mOut += "}\n";
        return;
    }
    // The loop goes on while its break test fails: the test's comparison turned round, or the test negated.
    const Expr& test = *counted->test->condition;
    std::string condition;
    static const struct
    {
        Op op;
        const char* flipped;
    } kFlips[] = {{Op::Less, ">="},        {Op::Greater, "<="},  {Op::LessEqual, ">"},
                  {Op::GreaterEqual, "<"}, {Op::AllEqual, "!="}, {Op::AnyNotEqual, "=="}};
    if (test.kind == ExprKind::Operation && test.op == Op::LogicNot)
    {
        condition = Expression(*test.operands[0]);
    }
    for (const auto& flip : kFlips)
    {
        if (condition.empty() && test.kind == ExprKind::Operation && test.op == flip.op &&
            test.operands[0]->type.IsScalar())
        {
            condition =
                "(" + Expression(*test.operands[0]) + " " + flip.flipped + " " + Expression(*test.operands[1]) + ")";
        }
    }
    if (condition.empty())
    {
        condition = "!(" + Expression(test) + ")";
    }
    const std::string& name = mNames.Name(counted->counter);
    bool one = counted->stepValue->type.base != BaseType::Float && counted->stepValue->values[0].i == 1;
    std::string step = one ? name + (counted->decrement ? "--" : "++")
                           : name + (counted->decrement ? " -= " : " += ") + Expression(*counted->stepValue);
    mOut += "for (" + DeclarationText(*counted->counter) + " = " + Expression(*counted->start->value) + "; " +
            condition + "; " + step + ") {\n";
    for (size_t i = 1; i + 1 < stmt.body.size(); ++i)
    {
        Statement(*stmt.body[i], level + 1);
    }
    Indent(mOut, level);
    mOut += "}\n";
}
} // namespace Vesk::ShaderKit
