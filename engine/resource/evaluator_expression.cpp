#include "engine/resource/evaluator_expression.h"

#include "engine/base/text_scan.h"
#include "engine/resource/evaluator_expression_node.h"

#include <cstring>

namespace Vesk::Util
{
namespace
{
enum TokenKind : SInt32
{
    TOKEN_OPEN_PARENTHESIS = 1,
    TOKEN_CLOSE_PARENTHESIS = 2,
    TOKEN_IDENTIFIER = 3,
    TOKEN_LITERAL = 4,
    TOKEN_PLUS = 5,
    TOKEN_MINUS = 6,
    TOKEN_MULTIPLY = 7,
    TOKEN_DIVIDE = 8,
    TOKEN_MODULO = 9,
    TOKEN_SEMICOLON = 10,
    TOKEN_COMMA = 11,
    TOKEN_BIT_NOT = 12,
    TOKEN_LESS = 13,
    TOKEN_LESS_EQUAL = 14,
    TOKEN_SHIFT_LEFT = 15,
    TOKEN_GREATER = 16,
    TOKEN_GREATER_EQUAL = 17,
    TOKEN_SHIFT_RIGHT = 18,
    TOKEN_NOT = 19,
    TOKEN_NOT_EQUAL = 20,
    TOKEN_ASSIGN = 21,
    TOKEN_EQUAL = 22,
    TOKEN_BIT_AND = 23,
    TOKEN_AND = 24,
    TOKEN_BIT_OR = 25,
    TOKEN_OR = 26,
    TOKEN_BIT_XOR = 27,
    TOKEN_XOR = 28,
};

// A comment runs from '#' to the end of its line.
SInt32 LineEnd(const Char* chars, SInt32 at, SInt32 length)
{
    while (at < length && chars[at] != 10 && chars[at] != 13)
    {
        ++at;
    }
    return at;
}

// One past a number: digits, an optional point, digits.
SInt32 NumberEnd(const Char* chars, SInt32 at, SInt32 length)
{
    while (at < length && IsAsciiDigit(chars[at]))
    {
        ++at;
    }
    if (at < length && chars[at] == '.')
    {
        ++at;
    }
    while (at < length && IsAsciiDigit(chars[at]))
    {
        ++at;
    }
    return at;
}

// One past a name: letters, digits, '_', and the '.' and ':' of qualified names.
SInt32 IdentifierEnd(const Char* chars, SInt32 at, SInt32 length)
{
    while (at < length && (IsAsciiLetter(chars[at]) || IsAsciiDigit(chars[at]) || chars[at] == '_' ||
                           chars[at] == '.' || chars[at] == ':'))
    {
        ++at;
    }
    return at;
}

// The spellings of the operators and punctuation; a two-character spelling stands before the one-character
// spelling it starts with, so that the longest one is taken.
struct Spelling
{
    const Char* text;
    SInt32 length;
    SInt32 kind;
};
constexpr Spelling kSpellings[] = {
    {"<=", 2, TOKEN_LESS_EQUAL},
    {"<<", 2, TOKEN_SHIFT_LEFT},
    {">=", 2, TOKEN_GREATER_EQUAL},
    {">>", 2, TOKEN_SHIFT_RIGHT},
    {"==", 2, TOKEN_EQUAL},
    {"!=", 2, TOKEN_NOT_EQUAL},
    {"&&", 2, TOKEN_AND},
    {"||", 2, TOKEN_OR},
    {"^^", 2, TOKEN_XOR},
    {"(", 1, TOKEN_OPEN_PARENTHESIS},
    {")", 1, TOKEN_CLOSE_PARENTHESIS},
    {"+", 1, TOKEN_PLUS},
    {"-", 1, TOKEN_MINUS},
    {"*", 1, TOKEN_MULTIPLY},
    {"/", 1, TOKEN_DIVIDE},
    {"%", 1, TOKEN_MODULO},
    {"~", 1, TOKEN_BIT_NOT},
    {";", 1, TOKEN_SEMICOLON},
    {",", 1, TOKEN_COMMA},
    {"<", 1, TOKEN_LESS},
    {">", 1, TOKEN_GREATER},
    {"=", 1, TOKEN_ASSIGN},
    {"!", 1, TOKEN_NOT},
    {"&", 1, TOKEN_BIT_AND},
    {"|", 1, TOKEN_BIT_OR},
    {"^", 1, TOKEN_BIT_XOR},
};

const Spelling* MatchSpelling(const Char* chars, SInt32 at, SInt32 length)
{
    for (const Spelling& spelling : kSpellings)
    {
        if (at + spelling.length <= length && std::memcmp(chars + at, spelling.text, spelling.length) == 0)
        {
            return &spelling;
        }
    }
    return nullptr;
}

// Where a range of tokens splits: at the loosest operator outside parentheses. The classes of operators, and the
// order in which a range looks for them (kInfixByPrecedence, loosest first).
enum OperatorClass : SInt32
{
    CLASS_NONE,
    CLASS_ASSIGN,
    CLASS_LOGICAL,
    CLASS_BITWISE,
    CLASS_COMPARISON,
    CLASS_SHIFT,
    CLASS_ADDITIVE,
    CLASS_MULTIPLICATIVE,
    CLASS_NOT,
    CLASS_BIT_NOT,
    CLASS_COUNT,
};
constexpr OperatorClass kInfixByPrecedence[] = {CLASS_LOGICAL, CLASS_BITWISE,  CLASS_COMPARISON,
                                                CLASS_SHIFT,   CLASS_ADDITIVE, CLASS_MULTIPLICATIVE};

// What each token kind is to the parser: its operator class, the node it makes, and whether an operand must follow
// it (then a '+' or '-' after it is a sign).
struct TokenRule
{
    SInt32 kind;
    OperatorClass operatorClass;
    SInt32 node;
    Bool operandFollows;
};
constexpr TokenRule kTokenRules[] = {
    {0, CLASS_NONE, 0, false},
    {TOKEN_OPEN_PARENTHESIS, CLASS_NONE, 0, false},
    {TOKEN_CLOSE_PARENTHESIS, CLASS_NONE, 0, false},
    {TOKEN_IDENTIFIER, CLASS_NONE, 0, false},
    {TOKEN_LITERAL, CLASS_NONE, 0, false},
    {TOKEN_PLUS, CLASS_ADDITIVE, NODE_ADD, true},
    {TOKEN_MINUS, CLASS_ADDITIVE, NODE_SUBTRACT, true},
    {TOKEN_MULTIPLY, CLASS_MULTIPLICATIVE, NODE_MULTIPLY, true},
    {TOKEN_DIVIDE, CLASS_MULTIPLICATIVE, NODE_DIVIDE, true},
    {TOKEN_MODULO, CLASS_MULTIPLICATIVE, NODE_MODULO, true},
    {TOKEN_SEMICOLON, CLASS_NONE, 0, false},
    {TOKEN_COMMA, CLASS_NONE, 0, false},
    {TOKEN_BIT_NOT, CLASS_BIT_NOT, NODE_BIT_NOT, true},
    {TOKEN_LESS, CLASS_COMPARISON, NODE_LESS, true},
    {TOKEN_LESS_EQUAL, CLASS_COMPARISON, NODE_LESS_EQUAL, true},
    {TOKEN_SHIFT_LEFT, CLASS_SHIFT, NODE_SHIFT_LEFT, true},
    {TOKEN_GREATER, CLASS_COMPARISON, NODE_GREATER, true},
    {TOKEN_GREATER_EQUAL, CLASS_COMPARISON, NODE_GREATER_EQUAL, true},
    {TOKEN_SHIFT_RIGHT, CLASS_SHIFT, NODE_SHIFT_RIGHT, true},
    {TOKEN_NOT, CLASS_NOT, NODE_NOT, true},
    {TOKEN_NOT_EQUAL, CLASS_COMPARISON, NODE_NOT_EQUAL, true},
    {TOKEN_ASSIGN, CLASS_ASSIGN, NODE_ASSIGN, true},
    {TOKEN_EQUAL, CLASS_COMPARISON, NODE_EQUAL, true},
    {TOKEN_BIT_AND, CLASS_BITWISE, NODE_BIT_AND, true},
    {TOKEN_AND, CLASS_LOGICAL, NODE_AND, true},
    {TOKEN_BIT_OR, CLASS_BITWISE, NODE_BIT_OR, true},
    {TOKEN_OR, CLASS_LOGICAL, NODE_OR, true},
    {TOKEN_BIT_XOR, CLASS_BITWISE, NODE_BIT_XOR, true},
    {TOKEN_XOR, CLASS_LOGICAL, NODE_XOR, true},
};
constexpr Bool RulesInTokenOrder()
{
    SInt32 index = 0;
    for (const TokenRule& rule : kTokenRules)
    {
        if (rule.kind != index++)
        {
            return false;
        }
    }
    return index == TOKEN_XOR + 1;
}
static_assert(RulesInTokenOrder(), "one rule per token kind, at the kind's index");

constexpr const TokenRule& RuleOf(SInt32 token)
{
    return kTokenRules[token];
}

// Assignments and prefix operators split a range at their first occurrence; infix operators at their last, so
// that they group from the left.
constexpr Bool SplitsAtFirst(OperatorClass operatorClass)
{
    return operatorClass == CLASS_ASSIGN || operatorClass == CLASS_NOT || operatorClass == CLASS_BIT_NOT;
}
} // namespace

struct EvaluatorExpression::Token
{
    using BitwiseRelocatable = void;
    SInt32 kind;
    SInt32 start;
    SInt32 end;
    String text;
};

namespace
{
// Where a range of tokens may split: per operator class the position that counts (-1: none), the first sign, the
// first parenthesis that opens at the range's level and the one that closes it.
struct RangeSplit
{
    SInt32 at[CLASS_COUNT];
    SInt32 sign = -1;
    SInt32 opener = -1;
    SInt32 closer = -1;
    SInt32 openParentheses = 0; // left open at the range's end
    SInt32 unmatched = -1;      // a closing parenthesis without its opener
};

RangeSplit ScanRange(const Array<EvaluatorExpression::Token>& tokens, SInt32 start, SInt32 end)
{
    RangeSplit split;
    for (SInt32& position : split.at)
    {
        position = -1;
    }
    SInt32& level = split.openParentheses;
    for (SInt32 i = start; i <= end; ++i)
    {
        const SInt32 kind = tokens[i].kind;
        if (kind == TOKEN_OPEN_PARENTHESIS)
        {
            if (level++ == 0 && split.opener < 0)
            {
                split.opener = i;
            }
            continue;
        }
        if (kind == TOKEN_CLOSE_PARENTHESIS)
        {
            if (--level < 0)
            {
                split.unmatched = i;
                return split;
            }
            if (level == 0 && split.closer < 0)
            {
                split.closer = i;
            }
            continue;
        }
        const OperatorClass operatorClass = RuleOf(kind).operatorClass;
        if (level != 0 || operatorClass == CLASS_NONE)
        {
            continue;
        }
        if (operatorClass == CLASS_ADDITIVE && (i == start || RuleOf(tokens[i - 1].kind).operandFollows))
        {
            split.sign = split.sign < 0 ? i : split.sign;
            continue;
        }
        SInt32& position = split.at[operatorClass];
        position = position >= 0 && SplitsAtFirst(operatorClass) ? position : i;
    }
    return split;
}
} // namespace

EvaluatorExpression::EvaluatorExpression() = default;

EvaluatorExpression::~EvaluatorExpression()
{
    delete mRoot;
}

Bool EvaluatorExpression::AddFunctions(const EvaluatorFunctions* functions)
{
    if (functions != nullptr)
    {
        mFunctions.Add(functions);
    }
    return true;
}

Bool EvaluatorExpression::AddConstants(EvaluatorVariables* constants)
{
    if (constants != nullptr)
    {
        mConstants.Add(constants);
    }
    return true;
}

Bool EvaluatorExpression::AddVariables(EvaluatorVariables* variables)
{
    if (variables != nullptr)
    {
        mVariables.Add(variables);
    }
    return true;
}

const Char* EvaluatorExpression::GetErrorMessage(SInt32 code)
{
    switch (code)
    {
    case ERROR_INVALID_CHARACTERS:
        return "Invalid characters in expression";
    case ERROR_ALREADY_PARSED_UNSUCCESSFULLY:
        return "Already parsed unsuccessfully";
    case ERROR_ALREADY_PARSED_SUCCESSFULLY:
        return "Already parsed successfully";
    case ERROR_EXPRESSION_EMPTY:
        return "Expression is empty";
    case ERROR_UNMATCHED_PARENTHESIS:
        return "Unmatched parenthesis";
    case ERROR_SYNTAX:
        return "Syntax error";
    case ERROR_MISSING_SEMICOLON:
        return "Missing semicolon at end of expression";
    case ERROR_UNKNOWN_FUNCTION:
        return "Unknown function";
    case ERROR_BAD_NUMBER_OF_ARGUMENTS:
        return "Bad number of arguments in function";
    case ERROR_ASSIGNMENT_TO_CONSTANT:
        return "Assignment to a constant";
    case ERROR_NESTING_TOO_DEEP:
        return "Expression nested too deeply";
    default:
        return "Unknown";
    }
}

Bool EvaluatorExpression::Parse(const String& text)
{
    mErrorStart = -1;
    mErrorEnd = -1;
    if (mParsedUnsuccessfully)
    {
        mErrorCode = ERROR_ALREADY_PARSED_UNSUCCESSFULLY;
        return false;
    }
    if (mParsedSuccessfully)
    {
        mErrorCode = ERROR_ALREADY_PARSED_SUCCESSFULLY;
        return false;
    }
    if (text.GetLength() == 0)
    {
        mErrorCode = ERROR_EXPRESSION_EMPTY;
        return false;
    }
    Array<Token> tokens;
    mTokens = &tokens;
    SInt32 code = Tokenize(text);
    if (code != ERROR_NONE)
    {
        mTokens = nullptr;
        mErrorCode = code;
        return false;
    }
    delete mRoot;
    mRoot = new Node;
    code = ParseStatements();
    mTokens = nullptr;
    mErrorCode = code;
    mParsedSuccessfully = code == ERROR_NONE;
    mParsedUnsuccessfully = code != ERROR_NONE;
    return mParsedSuccessfully;
}

SInt32 EvaluatorExpression::Tokenize(const String& text)
{
    const Char* chars = text.Begin();
    const SInt32 length = text.GetLength();
    Array<Token>& tokens = *mTokens;
    SInt32 i = 0;
    while (i < length)
    {
        const Char c = chars[i];
        if (c == '#')
        {
            i = LineEnd(chars, i, length);
        }
        else if (IsBlank(c))
        {
            ++i;
        }
        else if (c == '\'')
        {
            // A text in quotes ('' is the empty text); there is no escape for a quote inside it.
            SInt32 close = i + 1;
            while (close < length && chars[close] != '\'')
            {
                ++close;
            }
            if (close >= length)
            {
                mErrorStart = i;
                mErrorEnd = length;
                return ERROR_SYNTAX;
            }
            tokens.Add(Token{TOKEN_LITERAL, i + 1, close - 1, String(chars + i + 1, close - i - 1)});
            i = close + 1;
        }
        else if (const Spelling* spelling = MatchSpelling(chars, i, length))
        {
            tokens.Add(Token{spelling->kind, i, i + spelling->length - 1, String()});
            i += spelling->length;
        }
        else if (IsAsciiDigit(c) || c == '.' || IsAsciiLetter(c) || c == '_')
        {
            const Bool number = IsAsciiDigit(c) || c == '.';
            const SInt32 end = number ? NumberEnd(chars, i, length) : IdentifierEnd(chars, i, length);
            tokens.Add(Token{number ? TOKEN_LITERAL : TOKEN_IDENTIFIER, i, end - 1, String(chars + i, end - i)});
            i = end;
        }
        else
        {
            mErrorStart = i;
            mErrorEnd = i;
            return ERROR_INVALID_CHARACTERS;
        }
    }
    return tokens.GetCount() == 0 ? ERROR_EXPRESSION_EMPTY : ERROR_NONE;
}

SInt32 EvaluatorExpression::Fail(SInt32 code, SInt32 first, SInt32 last)
{
    mErrorStart = (*mTokens)[first].start;
    mErrorEnd = (*mTokens)[last].end;
    return code;
}

SInt32 EvaluatorExpression::ParseStatements()
{
    const Array<Token>& tokens = *mTokens;
    const SInt32 count = tokens.GetCount();
    SInt32 depth = 0;
    for (SInt32 i = 0; i < count; ++i)
    {
        const SInt32 kind = tokens[i].kind;
        if (kind == TOKEN_OPEN_PARENTHESIS)
        {
            ++depth;
        }
        else if (kind == TOKEN_CLOSE_PARENTHESIS && --depth < 0)
        {
            return Fail(ERROR_UNMATCHED_PARENTHESIS, i, i);
        }
        else if (kind == TOKEN_SEMICOLON && (depth != 0 || i == 0 || tokens[i - 1].kind == TOKEN_SEMICOLON))
        {
            return Fail(ERROR_SYNTAX, i, i);
        }
    }
    if (depth != 0)
    {
        return ERROR_UNMATCHED_PARENTHESIS;
    }
    if (tokens[count - 1].kind != TOKEN_SEMICOLON)
    {
        return ERROR_MISSING_SEMICOLON;
    }
    mRoot->kind = NODE_SEQUENCE;
    SInt32 first = 0;
    for (SInt32 i = 0; i < count; ++i)
    {
        if (tokens[i].kind == TOKEN_SEMICOLON)
        {
            const SInt32 code = ParseRange(mRoot->AddChild(), first, i - 1, 0, 1);
            if (code != ERROR_NONE)
            {
                return code;
            }
            first = i + 1;
        }
    }
    return ERROR_NONE;
}

SInt32 EvaluatorExpression::ParseRange(Node& node, SInt32 start, SInt32 end, SInt32 nesting, SInt32 depth)
{
    const Array<Token>& tokens = *mTokens;
    for (;;)
    {
        if (start > end)
        {
            return ERROR_UNKNOWN;
        }
        if (nesting > kMaxNestingDepth || depth > kMaxTreeDepth)
        {
            return Fail(ERROR_NESTING_TOO_DEEP, start, start);
        }
        const RangeSplit split = ScanRange(tokens, start, end);
        if (split.unmatched >= 0)
        {
            return Fail(ERROR_UNMATCHED_PARENTHESIS, split.unmatched, split.unmatched);
        }
        if (split.openParentheses != 0)
        {
            return ERROR_UNMATCHED_PARENTHESIS;
        }
        if (split.at[CLASS_ASSIGN] >= 0)
        {
            return ParseAssignment(node, start, end, split.at[CLASS_ASSIGN], nesting, depth);
        }
        for (const OperatorClass infix : kInfixByPrecedence)
        {
            const SInt32 position = split.at[infix];
            if (position >= 0)
            {
                return ParseInfix(node, start, end, position, RuleOf(tokens[position].kind).node, nesting, depth);
            }
        }
        for (const OperatorClass prefix : {CLASS_NOT, CLASS_BIT_NOT})
        {
            const SInt32 position = split.at[prefix];
            if (position >= 0)
            {
                return ParsePrefix(node, start, end, position, RuleOf(tokens[position].kind).node, nesting, depth);
            }
        }
        if (split.sign >= 0)
        {
            if (split.sign != start)
            {
                return Fail(ERROR_SYNTAX, split.sign, split.sign);
            }
            if (tokens[split.sign].kind == TOKEN_MINUS)
            {
                return ParsePrefix(node, start, end, split.sign, NODE_NEGATE, nesting, depth);
            }
            // A prefix '+' changes nothing: parse the rest into this node.
            ++start;
            ++nesting;
            ++depth;
            continue;
        }
        if (split.opener > start)
        {
            return split.closer == end ? ParseCall(node, start, split.opener, split.closer, nesting, depth)
                                       : ERROR_SYNTAX;
        }
        if (split.opener == start)
        {
            if (split.closer != end)
            {
                return ERROR_SYNTAX;
            }
            if (split.closer == split.opener + 1)
            {
                return Fail(ERROR_SYNTAX, split.opener, split.closer);
            }
            start = split.opener + 1;
            end = split.closer - 1;
            ++nesting;
            ++depth;
            continue;
        }
        return end > start ? ERROR_UNKNOWN : ParseOperand(node, start);
    }
}

SInt32 EvaluatorExpression::ParseAssignment(Node& node, SInt32 start, SInt32 end, SInt32 position, SInt32 nesting,
                                            SInt32 depth)
{
    const Array<Token>& tokens = *mTokens;
    if (position != start + 1 || position >= end)
    {
        return Fail(ERROR_SYNTAX, position, position);
    }
    if (tokens[start].kind != TOKEN_IDENTIFIER)
    {
        return Fail(ERROR_SYNTAX, start, position);
    }
    node.kind = NODE_ASSIGN;
    Node& child = node.AddChild();
    if (FindConstant(tokens[start].text) != nullptr)
    {
        return Fail(ERROR_ASSIGNMENT_TO_CONSTANT, start, position);
    }
    node.value = FindOrCreateVariable(tokens[start].text);
    return ParseRange(child, position + 1, end, nesting + 1, depth + 1);
}

SInt32 EvaluatorExpression::ParseOperand(Node& node, SInt32 position)
{
    const Token& token = (*mTokens)[position];
    if (token.kind == TOKEN_IDENTIFIER)
    {
        EvaluatorValue* constant = FindConstant(token.text);
        node.kind = constant != nullptr ? NODE_CONSTANT : NODE_VARIABLE;
        node.value = constant != nullptr ? constant : FindOrCreateVariable(token.text);
        return ERROR_NONE;
    }
    if (token.kind == TOKEN_LITERAL)
    {
        node.kind = NODE_LITERAL;
        node.literal = new EvaluatorValue;
        node.literal->SetString(token.text, false);
        return ERROR_NONE;
    }
    return Fail(ERROR_UNKNOWN, position, position);
}

SInt32 EvaluatorExpression::ParseInfix(Node& node, SInt32 start, SInt32 end, SInt32 position, SInt32 kind,
                                       SInt32 nesting, SInt32 depth)
{
    if (position <= start || position >= end)
    {
        return Fail(ERROR_SYNTAX, position, position);
    }
    node.kind = kind;
    Node& left = node.AddChild();
    Node& right = node.AddChild();
    const SInt32 code = ParseRange(left, start, position - 1, nesting, depth + 1);
    return code != ERROR_NONE ? code : ParseRange(right, position + 1, end, nesting, depth + 1);
}

SInt32 EvaluatorExpression::ParsePrefix(Node& node, SInt32 start, SInt32 end, SInt32 position, SInt32 kind,
                                        SInt32 nesting, SInt32 depth)
{
    if (position != start)
    {
        return Fail(ERROR_SYNTAX, position, position);
    }
    node.kind = kind;
    return ParseRange(node.AddChild(), start + 1, end, nesting + 1, depth + 1);
}

SInt32 EvaluatorExpression::ParseCall(Node& node, SInt32 start, SInt32 opener, SInt32 closer, SInt32 nesting,
                                      SInt32 depth)
{
    const Array<Token>& tokens = *mTokens;
    if (mFunctions.GetCount() == 0)
    {
        return ERROR_UNKNOWN_FUNCTION;
    }
    const SInt32 name = opener - 1;
    if (tokens[name].kind != TOKEN_IDENTIFIER)
    {
        return Fail(ERROR_SYNTAX, name, opener);
    }
    // Operands before the function name ("x Sin(0)") would otherwise be dropped silently.
    if (name > start)
    {
        return Fail(ERROR_SYNTAX, start, name - 1);
    }
    const EvaluatorFunctionEntry* entry = nullptr;
    for (SInt32 i = 0; i < mFunctions.GetCount() && entry == nullptr; ++i)
    {
        entry = mFunctions[i]->Find(tokens[name].text);
    }
    if (entry == nullptr)
    {
        return Fail(ERROR_UNKNOWN_FUNCTION, name, name);
    }
    SInt32 count = closer == opener + 1 ? 0 : 1;
    SInt32 level = 0;
    for (SInt32 i = opener + 1; i < closer; ++i)
    {
        const SInt32 kind = tokens[i].kind;
        if (kind == TOKEN_OPEN_PARENTHESIS)
        {
            ++level;
        }
        else if (kind == TOKEN_CLOSE_PARENTHESIS && --level < 0)
        {
            return Fail(ERROR_UNMATCHED_PARENTHESIS, i, i);
        }
        else if (kind == TOKEN_COMMA && level == 0)
        {
            ++count;
        }
    }
    if ((entry->minimum >= 0 && count < entry->minimum) || (entry->maximum >= 0 && count > entry->maximum))
    {
        return Fail(ERROR_BAD_NUMBER_OF_ARGUMENTS, name, closer);
    }
    node.kind = NODE_CALL;
    node.entry = entry;
    if (count == 0)
    {
        return ERROR_NONE;
    }
    SInt32 first = opener + 1;
    level = 0;
    for (SInt32 i = opener + 1; i <= closer; ++i)
    {
        const SInt32 kind = tokens[i].kind;
        level += kind == TOKEN_OPEN_PARENTHESIS ? 1 : kind == TOKEN_CLOSE_PARENTHESIS ? -1 : 0;
        if (i == closer || (kind == TOKEN_COMMA && level == 0))
        {
            const SInt32 code = ParseRange(node.AddChild(), first, i - 1, nesting + 1, depth + 1);
            if (code != ERROR_NONE)
            {
                return code;
            }
            first = i + 1;
        }
    }
    return ERROR_NONE;
}

EvaluatorValue* EvaluatorExpression::FindConstant(const String& name) const
{
    for (EvaluatorVariables* set : mConstants)
    {
        if (EvaluatorValue* value = set->Find(name))
        {
            return value;
        }
    }
    return nullptr;
}

EvaluatorValue* EvaluatorExpression::FindVariable(const String& name) const
{
    for (EvaluatorVariables* set : mVariables)
    {
        if (EvaluatorValue* value = set->Find(name))
        {
            return value;
        }
    }
    return mLocals.Find(name);
}

EvaluatorValue* EvaluatorExpression::FindOrCreateVariable(const String& name)
{
    EvaluatorValue* value = FindVariable(name);
    return value != nullptr ? value : mLocals.Create(name);
}

Bool EvaluatorExpression::Evaluate(String& result)
{
    result.Clear();
    if (mParsedUnsuccessfully || !mParsedSuccessfully || mRoot == nullptr)
    {
        return false;
    }
    EvaluatorValue value;
    if (!EvaluateNode(*mRoot, value) || !value.ConvertTo(EvaluatorValue::TYPE_STRING))
    {
        return false;
    }
    result = value.GetString();
    return true;
}

String EvaluatorExpression::GetErrorText(const String& text) const
{
    if (mErrorStart < 0 || text.GetLength() < mErrorEnd)
    {
        return String();
    }
    const String character = text.GetCharUTF8(mErrorStart);
    if (character.GetLength() > 1)
    {
        return character;
    }
    return text.Mid(mErrorStart, mErrorEnd - mErrorStart + 1);
}
} // namespace Vesk::Util
