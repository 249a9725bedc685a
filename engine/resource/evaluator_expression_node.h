// The tree of a parsed expression, shared by the parser and the tree walk.
#pragma once

#include "engine/resource/evaluator_expression.h"

namespace Vesk::Util
{
enum EvaluatorNodeKind : SInt32
{
    NODE_SEQUENCE = 1,
    NODE_ADD = 2,
    NODE_SUBTRACT = 3,
    NODE_MULTIPLY = 4,
    NODE_DIVIDE = 5,
    NODE_MODULO = 6,
    NODE_NEGATE = 7,
    NODE_LESS = 8,
    NODE_LESS_EQUAL = 9,
    NODE_GREATER = 10,
    NODE_GREATER_EQUAL = 11,
    NODE_EQUAL = 12,
    NODE_NOT_EQUAL = 13,
    NODE_BIT_NOT = 14,
    NODE_BIT_AND = 15,
    NODE_BIT_OR = 16,
    NODE_BIT_XOR = 17,
    NODE_NOT = 18,
    NODE_AND = 19,
    NODE_OR = 20,
    NODE_XOR = 21,
    NODE_SHIFT_LEFT = 22,
    NODE_SHIFT_RIGHT = 23,
    NODE_LITERAL = 24,
    NODE_VARIABLE = 25,
    NODE_CONSTANT = 26,
    NODE_ASSIGN = 27,
    NODE_CALL = 28,
};

struct EvaluatorExpression::Node
{
    SInt32 kind = 0;
    Array<Node*> children;
    EvaluatorValue* value = nullptr;   // variable, constant or assignment target; not owned
    EvaluatorValue* literal = nullptr; // owned
    const EvaluatorFunctionEntry* entry = nullptr;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node()
    {
        for (Node* child : children)
        {
            delete child;
        }
        delete literal;
    }

    Node& AddChild() { return *children.Add(new Node); }
};
} // namespace Vesk::Util
