// Vesk::Graph::IVariable: a variable node as controllers and application logic see it. The node holds one typed
// value (BOOL, REAL or SINT32: its output type) and recomputes it in every logic pass from its inputs with one
// operation; each input (and each output of the maps) is either another variable node or a constant. Values
// written from outside take effect at the next evaluation.
//
// The typed getters and setters answer false for a type other than the list's (inputs: the input type; outputs and
// the value: the output type). Indices at or above kMaxEntries are refused.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/base/string.h"

namespace Vesk::Graph
{
class INode;
template <class I> class IGenericNodeTarget;

class IVariable
{
public:
    static constexpr UInt32 kMaxEntries = 65536;

    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    // Types and operation are fixed once the node is initialised: the setters then answer false.
    virtual Bool SetInputType(IEnums::VariableType type) = 0;
    virtual IEnums::VariableType GetInputType() const = 0;
    virtual Bool SetOutputType(IEnums::VariableType type) = 0;
    virtual IEnums::VariableType GetOutputType() const = 0;
    virtual Bool SetOperation(IEnums::AluOperation operation) = 0;
    virtual IEnums::AluOperation GetOperation() const = 0;
    // With auto-reset an input value written from outside is used in one evaluation only.
    virtual Bool SetAutoResetEnabled(Bool enabled) = 0;
    virtual Bool IsAutoResetEnabled() const = 0;
    virtual IGenericNodeTarget<IVariable>* GetInputVariableNodeTarget() = 0;
    virtual const IGenericNodeTarget<IVariable>* GetInputVariableNodeTarget() const = 0;
    virtual IGenericNodeTarget<IVariable>* GetOutputVariableNodeTarget() = 0;
    virtual const IGenericNodeTarget<IVariable>* GetOutputVariableNodeTarget() const = 0;
    virtual Bool SetInputValue(UInt32 index, SInt32 value) = 0;
    virtual Bool SetInputValue(UInt32 index, Float value) = 0;
    virtual Bool SetInputValue(UInt32 index, Bool value) = 0;
    // The text is read as the input type.
    virtual Bool SetInputValue(UInt32 index, const String& text) = 0;
    virtual Bool GetInputValue(UInt32 index, SInt32& value) const = 0;
    virtual Bool GetInputValue(UInt32 index, Float& value) const = 0;
    virtual Bool GetInputValue(UInt32 index, Bool& value) const = 0;
    virtual Bool SetOutputValue(UInt32 index, SInt32 value) = 0;
    virtual Bool SetOutputValue(UInt32 index, Float value) = 0;
    virtual Bool SetOutputValue(UInt32 index, Bool value) = 0;
    virtual Bool SetOutputValue(UInt32 index, const String& text) = 0;
    virtual Bool GetOutputValue(UInt32 index, SInt32& value) const = 0;
    virtual Bool GetOutputValue(UInt32 index, Float& value) const = 0;
    virtual Bool GetOutputValue(UInt32 index, Bool& value) const = 0;
    virtual Bool GetValue(SInt32& value) const = 0;
    virtual Bool GetValue(Float& value) const = 0;
    virtual Bool GetValue(Bool& value) const = 0;
    virtual ~IVariable() = default;
};
} // namespace Vesk::Graph
