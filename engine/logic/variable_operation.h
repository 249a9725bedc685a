// The arithmetic and logic unit behind the variable node: the check of an operation against its wiring (types,
// number of inputs and outputs, the output types of the variables feeding the inputs) with the error text the
// node reports, and the evaluation of the operation over typed 4-byte values.
#pragma once

#include "engine/base/array.h"
#include "engine/base/enums.h"
#include "engine/base/string.h"

namespace Vesk::Graph
{
// One value of a variable: a Bool, a Float or an SInt32, as its list's type says.
union VariableValue
{
    Bool b;
    Float f;
    SInt32 i;
    UInt32 bits;
};

// A failed check: the message with its numbered placeholders and the argument texts.
struct VariableCheckFailure
{
    String message;
    Array<String> arguments;
};

class VariableOperation
{
public:
    // inputVariableTypes[i]: the output type of the variable feeding input i, or UNDEFINED when a constant feeds
    // it; count inputs, outputs outputs. True when the operation may run; otherwise false with the failure.
    static Bool Check(IEnums::AluOperation operation, IEnums::VariableType inputType, IEnums::VariableType outputType,
                      const IEnums::VariableType* inputVariableTypes, UInt32 inputs, UInt32 outputs,
                      VariableCheckFailure& failure);

    // The result of the operation over inputs (typed by inputType) and, for the maps, REAL outputs. False, leaving
    // result alone, for a combination the checks exclude.
    static Bool Evaluate(IEnums::AluOperation operation, IEnums::VariableType inputType, const VariableValue* inputs,
                         UInt32 inputCount, const VariableValue* outputs, UInt32 outputCount, VariableValue& result);
};
} // namespace Vesk::Graph
