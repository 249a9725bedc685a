#include "engine/resource/evaluator_expression.h"

#include "engine/resource/evaluator_expression_node.h"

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

Bool IsLetter(Char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

Bool IsDigit(Char c)
{
    return c >= '0' && c <= '9';
}

// The node kind of an infix operator token.
SInt32 InfixNodeKind(SInt32 token)
{
    switch (token)
    {
    case TOKEN_AND:
        return NODE_AND;
    case TOKEN_OR:
        return NODE_OR;
    case TOKEN_XOR:
        return NODE_XOR;
    case TOKEN_BIT_AND:
        return NODE_BIT_AND;
    case TOKEN_BIT_OR:
        return NODE_BIT_OR;
    case TOKEN_BIT_XOR:
        return NODE_BIT_XOR;
    case TOKEN_LESS:
        return NODE_LESS;
    case TOKEN_LESS_EQUAL:
        return NODE_LESS_EQUAL;
    case TOKEN_GREATER:
        return NODE_GREATER;
    case TOKEN_GREATER_EQUAL:
        return NODE_GREATER_EQUAL;
    case TOKEN_EQUAL:
        return NODE_EQUAL;
    case TOKEN_NOT_EQUAL:
        return NODE_NOT_EQUAL;
    case TOKEN_SHIFT_LEFT:
        return NODE_SHIFT_LEFT;
    case TOKEN_SHIFT_RIGHT:
        return NODE_SHIFT_RIGHT;
    case TOKEN_PLUS:
        return NODE_ADD;
    case TOKEN_MINUS:
        return NODE_SUBTRACT;
    case TOKEN_MULTIPLY:
        return NODE_MULTIPLY;
    case TOKEN_DIVIDE:
        return NODE_DIVIDE;
    default:
        return NODE_MODULO;
    }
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
    Bool comment = false;
    SInt32 i = 0;
    auto add = [&](SInt32 kind, SInt32 size)
    {
        tokens.Add(Token{kind, i, i + size - 1, String()});
        i += size;
    };
    auto pair = [&](Char second, SInt32 kindPair, Char third, SInt32 kindThird, SInt32 kindSingle)
    {
        const Char next = i + 1 < length ? chars[i + 1] : 0;
        if (next == second)
        {
            add(kindPair, 2);
        }
        else if (third != 0 && next == third)
        {
            add(kindThird, 2);
        }
        else
        {
            add(kindSingle, 1);
        }
    };
    while (i < length)
    {
        const Char c = chars[i];
        if (c == 10 || c == 13)
        {
            comment = false;
            ++i;
            continue;
        }
        if (comment)
        {
            ++i;
            continue;
        }
        switch (c)
        {
        case '#':
            comment = true;
            ++i;
            break;
        case '(':
            add(TOKEN_OPEN_PARENTHESIS, 1);
            break;
        case ')':
            add(TOKEN_CLOSE_PARENTHESIS, 1);
            break;
        case '+':
            add(TOKEN_PLUS, 1);
            break;
        case '-':
            add(TOKEN_MINUS, 1);
            break;
        case '*':
            add(TOKEN_MULTIPLY, 1);
            break;
        case '/':
            add(TOKEN_DIVIDE, 1);
            break;
        case '%':
            add(TOKEN_MODULO, 1);
            break;
        case '~':
            add(TOKEN_BIT_NOT, 1);
            break;
        case ';':
            add(TOKEN_SEMICOLON, 1);
            break;
        case ',':
            add(TOKEN_COMMA, 1);
            break;
        case '<':
            pair('=', TOKEN_LESS_EQUAL, '<', TOKEN_SHIFT_LEFT, TOKEN_LESS);
            break;
        case '>':
            pair('=', TOKEN_GREATER_EQUAL, '>', TOKEN_SHIFT_RIGHT, TOKEN_GREATER);
            break;
        case '=':
            pair('=', TOKEN_EQUAL, 0, 0, TOKEN_ASSIGN);
            break;
        case '!':
            pair('=', TOKEN_NOT_EQUAL, 0, 0, TOKEN_NOT);
            break;
        case '&':
            pair('&', TOKEN_AND, 0, 0, TOKEN_BIT_AND);
            break;
        case '|':
            pair('|', TOKEN_OR, 0, 0, TOKEN_BIT_OR);
            break;
        case '^':
            pair('^', TOKEN_XOR, 0, 0, TOKEN_BIT_XOR);
            break;
        case ' ':
        case 9:
        case 11:
        case 12:
            ++i;
            break;
        case '\'':
        {
            if (i + 1 < length && chars[i + 1] == '\'')
            {
                tokens.Add(Token{TOKEN_LITERAL, i + 1, i, String()});
                i += 2;
                break;
            }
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
            break;
        }
        default:
        {
            SInt32 end = i;
            if (IsDigit(c) || c == '.')
            {
                while (end < length && IsDigit(chars[end]))
                {
                    ++end;
                }
                if (end < length && chars[end] == '.')
                {
                    ++end;
                }
                while (end < length && IsDigit(chars[end]))
                {
                    ++end;
                }
                tokens.Add(Token{TOKEN_LITERAL, i, end - 1, String(chars + i, end - i)});
            }
            else if (IsLetter(c) || c == '_')
            {
                while (end < length && (IsLetter(chars[end]) || IsDigit(chars[end]) || chars[end] == '_' ||
                                        chars[end] == '.' || chars[end] == ':'))
                {
                    ++end;
                }
                tokens.Add(Token{TOKEN_IDENTIFIER, i, end - 1, String(chars + i, end - i)});
            }
            else
            {
                mErrorStart = i;
                mErrorEnd = i;
                return ERROR_INVALID_CHARACTERS;
            }
            i = end;
            break;
        }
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
        if (nesting > MaxNestingDepth || depth > MaxTreeDepth)
        {
            return Fail(ERROR_NESTING_TOO_DEEP, start, start);
        }
        SInt32 level = 0;
        SInt32 opener = -1;
        SInt32 closer = -1;
        SInt32 assign = -1;
        SInt32 logical = -1;
        SInt32 bitwise = -1;
        SInt32 comparison = -1;
        SInt32 shift = -1;
        SInt32 additive = -1;
        SInt32 multiplicative = -1;
        SInt32 sign = -1;
        SInt32 logicalNot = -1;
        SInt32 bitNot = -1;
        for (SInt32 i = start; i <= end; ++i)
        {
            const SInt32 kind = tokens[i].kind;
            if (kind == TOKEN_OPEN_PARENTHESIS)
            {
                if (level++ == 0 && opener < 0)
                {
                    opener = i;
                }
                continue;
            }
            if (kind == TOKEN_CLOSE_PARENTHESIS)
            {
                if (--level < 0)
                {
                    return Fail(ERROR_UNMATCHED_PARENTHESIS, i, i);
                }
                if (level == 0 && closer < 0)
                {
                    closer = i;
                }
                continue;
            }
            if (level != 0)
            {
                continue;
            }
            switch (kind)
            {
            case TOKEN_ASSIGN:
                assign = assign < 0 ? i : assign;
                break;
            case TOKEN_AND:
            case TOKEN_OR:
            case TOKEN_XOR:
                logical = i;
                break;
            case TOKEN_BIT_AND:
            case TOKEN_BIT_OR:
            case TOKEN_BIT_XOR:
                bitwise = i;
                break;
            case TOKEN_LESS:
            case TOKEN_LESS_EQUAL:
            case TOKEN_GREATER:
            case TOKEN_GREATER_EQUAL:
            case TOKEN_EQUAL:
            case TOKEN_NOT_EQUAL:
                comparison = i;
                break;
            case TOKEN_SHIFT_LEFT:
            case TOKEN_SHIFT_RIGHT:
                shift = i;
                break;
            case TOKEN_MULTIPLY:
            case TOKEN_DIVIDE:
            case TOKEN_MODULO:
                multiplicative = i;
                break;
            case TOKEN_NOT:
                logicalNot = logicalNot < 0 ? i : logicalNot;
                break;
            case TOKEN_BIT_NOT:
                bitNot = bitNot < 0 ? i : bitNot;
                break;
            case TOKEN_PLUS:
            case TOKEN_MINUS:
            {
                const SInt32 before = i > start ? tokens[i - 1].kind : 0;
                const Bool prefix = i == start || (before >= TOKEN_PLUS && before <= TOKEN_MODULO) ||
                                    (before >= TOKEN_BIT_NOT && before <= TOKEN_XOR);
                if (!prefix)
                {
                    additive = i;
                }
                else if (sign < 0)
                {
                    sign = i;
                }
                break;
            }
            default:
                break;
            }
        }
        if (level != 0)
        {
            return ERROR_UNMATCHED_PARENTHESIS;
        }
        if (assign >= 0)
        {
            if (assign != start + 1 || assign >= end)
            {
                return Fail(ERROR_SYNTAX, assign, assign);
            }
            if (tokens[start].kind != TOKEN_IDENTIFIER)
            {
                return Fail(ERROR_SYNTAX, start, assign);
            }
            node.kind = NODE_ASSIGN;
            Node& child = node.AddChild();
            if (FindConstant(tokens[start].text) != nullptr)
            {
                return Fail(ERROR_ASSIGNMENT_TO_CONSTANT, start, assign);
            }
            node.value = FindOrCreateVariable(tokens[start].text);
            return ParseRange(child, assign + 1, end, nesting + 1, depth + 1);
        }
        const SInt32 infix[] = {logical, bitwise, comparison, shift, additive, multiplicative};
        for (const SInt32 position : infix)
        {
            if (position >= 0)
            {
                return ParseInfix(node, start, end, position, InfixNodeKind(tokens[position].kind), nesting, depth);
            }
        }
        if (logicalNot >= 0)
        {
            return ParsePrefix(node, start, end, logicalNot, NODE_NOT, nesting, depth);
        }
        if (bitNot >= 0)
        {
            return ParsePrefix(node, start, end, bitNot, NODE_BIT_NOT, nesting, depth);
        }
        if (sign >= 0)
        {
            if (sign != start)
            {
                return Fail(ERROR_SYNTAX, sign, sign);
            }
            if (tokens[sign].kind == TOKEN_MINUS)
            {
                return ParsePrefix(node, start, end, sign, NODE_NEGATE, nesting, depth);
            }
            // A prefix '+' changes nothing: parse the rest into this node.
            ++start;
            ++nesting;
            ++depth;
            continue;
        }
        if (opener > start)
        {
            return closer == end ? ParseCall(node, start, opener, closer, nesting, depth) : ERROR_SYNTAX;
        }
        if (opener == start)
        {
            if (closer != end)
            {
                return ERROR_SYNTAX;
            }
            if (closer == opener + 1)
            {
                return Fail(ERROR_SYNTAX, opener, closer);
            }
            start = opener + 1;
            end = closer - 1;
            ++nesting;
            ++depth;
            continue;
        }
        if (end > start)
        {
            return ERROR_UNKNOWN;
        }
        const Token& token = tokens[start];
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
        return Fail(ERROR_UNKNOWN, start, start);
    }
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
