// What the GLSL and HLSL printers share: the numbering of variable names and the text of float constants.
#pragma once

#include "engine/shader/loop_analysis.h"
#include "engine/shader/shader_ir.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Vesk::ShaderKit
{
// Compiler temporaries print as "tmpvar_<n>" and variables of functions as "<name>_<n>", numbered in the order the
// printer meets them (one counter for the whole print), so that shadowed and inlined names never collide. Every
// other variable keeps its own name.
class NameTable
{
public:
    const std::string& Name(const Variable* variable);

private:
    std::unordered_map<const Variable*, std::string> mNames;
    UInt32 mCounter = 0;
};

// "%.7g" with one leading zero of the exponent removed and ".0" added when the text has neither a point nor an
// exponent; infinities print as "(1.0/0.0)" and "(-1.0/0.0)", NaN as "(0.0/0.0)".
std::string FormatFloat(float value);

void Indent(std::string& out, int level);

// The statements of a function body, which both languages write alike: blocks in braces, "while (true)" loops, and
// counted loops (loop_analysis.h) as for loops, whose counter is declared and started in the loop header only.
// The languages differ in expressions, declarations, returns and calls, which the printers supply.
class StatementPrinter
{
public:
    virtual ~StatementPrinter() = default;

protected:
    explicit StatementPrinter(const Program& program) : mProgram(program) {}

    // Analyses the loops of the function whose body is printed next.
    void BeginFunction(const Block& body) { mLoops = std::make_unique<LoopAnalysis>(body); }
    void EndFunction() { mLoops.reset(); }

    void Statements(const Block& block, int level);
    void Statement(const Stmt& stmt, int level);

    virtual std::string Expression(const Expr& expr) = 0;
    // "<type> <name>" with what the language puts before and after (precision, array length).
    virtual std::string DeclarationText(const Variable& variable) = 0;
    virtual std::string AssignmentText(const Stmt& stmt);
    virtual std::string ReturnText(const Stmt& stmt) = 0;
    // Empty when the language leaves the statement out.
    virtual std::string CallText(const Stmt& stmt) = 0;
    virtual std::string PrecisionText(const Stmt& stmt) = 0;

    const Program& mProgram;
    NameTable mNames;
    std::string mOut;

private:
    void Loop(const Stmt& stmt, int level);
    void Line(int level, const std::string& text);

    std::unique_ptr<LoopAnalysis> mLoops;
};
} // namespace Vesk::ShaderKit
