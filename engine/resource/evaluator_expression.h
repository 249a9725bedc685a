// One parsed expression: the tokens of a prepared text (statements ended by ';') turned into a tree of nodes, with
// names bound at parse time to values of the constant and variable sets it was given (and to its own local
// variables), so evaluating it again costs one walk of the tree. Local variables keep their values from one
// evaluation to the next.
//
// The sets and function tables are borrowed and must outlive the expression; they are added before Parse.
#pragma once

#include "engine/resource/evaluator_functions.h"
#include "engine/resource/evaluator_variables.h"

namespace Vesk::Util
{
class EvaluatorExpression
{
public:
    enum ErrorCode : SInt32
    {
        ERROR_UNKNOWN = -1,
        ERROR_NONE = 0,
        ERROR_INVALID_CHARACTERS = 1,
        ERROR_ALREADY_PARSED_UNSUCCESSFULLY = 2,
        ERROR_ALREADY_PARSED_SUCCESSFULLY = 3,
        ERROR_EXPRESSION_EMPTY = 4,
        ERROR_UNMATCHED_PARENTHESIS = 5,
        ERROR_SYNTAX = 6,
        ERROR_MISSING_SEMICOLON = 7,
        ERROR_UNKNOWN_FUNCTION = 8,
        ERROR_BAD_NUMBER_OF_ARGUMENTS = 9,
        ERROR_ASSIGNMENT_TO_CONSTANT = 10,
        // Parentheses, prefix operators, calls or assignments nested deeper than kMaxNestingDepth, or a tree
        // deeper than MaxTreeDepth: refused rather than recursed into.
        ERROR_NESTING_TOO_DEEP = 11,
    };

    static constexpr SInt32 kMaxNestingDepth = 64;
    static constexpr SInt32 kMaxTreeDepth = 1024;

    EvaluatorExpression();
    EvaluatorExpression(const EvaluatorExpression&) = delete;
    EvaluatorExpression& operator=(const EvaluatorExpression&) = delete;
    virtual ~EvaluatorExpression();

    virtual Bool AddFunctions(const EvaluatorFunctions* functions);
    virtual Bool AddConstants(EvaluatorVariables* constants);
    virtual Bool AddVariables(EvaluatorVariables* variables);
    virtual Bool Parse(const String& text);
    virtual Bool Evaluate(String& result);
    virtual SInt32 GetErrorCode() const { return mErrorCode; }
    virtual SInt32 GetErrorPosition() const { return mErrorStart; }
    // The text the error covers: one UTF-8 character when it starts with a multi-byte one, else the bytes of
    // the span; empty without a span.
    virtual String GetErrorText(const String& text) const;

    // The message of an error code, as the evaluator reports it.
    static const Char* GetErrorMessage(SInt32 code);

    struct Token;
    struct Node;
    class FunctionHandle;

private:
    SInt32 Tokenize(const String& text);
    SInt32 ParseStatements();
    // Parses tokens start to end into node: split at the loosest operator outside parentheses, else a call, a
    // parenthesised range or one operand.
    SInt32 ParseRange(Node& node, SInt32 start, SInt32 end, SInt32 nesting, SInt32 depth);
    SInt32 ParseAssignment(Node& node, SInt32 start, SInt32 end, SInt32 position, SInt32 nesting, SInt32 depth);
    SInt32 ParseOperand(Node& node, SInt32 position);
    SInt32 ParseInfix(Node& node, SInt32 start, SInt32 end, SInt32 position, SInt32 kind, SInt32 nesting, SInt32 depth);
    SInt32 ParsePrefix(Node& node, SInt32 start, SInt32 end, SInt32 position, SInt32 kind, SInt32 nesting,
                       SInt32 depth);
    SInt32 ParseCall(Node& node, SInt32 start, SInt32 opener, SInt32 closer, SInt32 nesting, SInt32 depth);
    SInt32 Fail(SInt32 code, SInt32 first, SInt32 last);
    EvaluatorValue* FindConstant(const String& name) const;
    EvaluatorValue* FindVariable(const String& name) const;
    EvaluatorValue* FindOrCreateVariable(const String& name);
    Bool EvaluateNode(const Node& node, EvaluatorValue& out);

    SInt32 mErrorCode = 0;
    Bool mParsedSuccessfully = false;
    Bool mParsedUnsuccessfully = false;
    SInt32 mErrorStart = 0;
    SInt32 mErrorEnd = 0;
    Node* mRoot = nullptr;
    Array<const EvaluatorFunctions*> mFunctions;
    Array<EvaluatorVariables*> mConstants;
    Array<EvaluatorVariables*> mVariables;
    EvaluatorVariables mLocals;
    Array<Token>* mTokens = nullptr;
};
} // namespace Vesk::Util
