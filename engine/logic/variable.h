// Vesk::Graph::Variable: a scene-graph node that holds one typed value (BOOL, REAL or SINT32) and recomputes it in
// every logic pass with one operation of the variable unit (variable_operation.h) over its inputs: other variable
// nodes or constants from the description, and for the maps their outputs likewise. Init parses the constants,
// checks the wiring and the operation and computes the first value; types and operation are fixed from then on.
//
// Values are kept in two lists (inputs typed by the input type, outputs by the output type) that grow when an index
// is written. Each entry remembers the first value written to it, so that with auto-reset a value written from
// outside is used in one evaluation and the entry then returns to its first value. Variables are evaluated in the
// graph's traversal order: an input variable that comes later is read with its value of the previous pass.
#pragma once

#include "engine/base/array.h"
#include "engine/base/interface_access.h"
#include "engine/graph/node.h"
#include "engine/graph/node_target.h"
#include "engine/logic/i_variable.h"
#include "engine/logic/variable_operation.h"

namespace Vesk::Graph
{
class Variable : public Node, public IVariable
{
public:
    static constexpr UInt32 kMaxConstants = 16;

    explicit Variable(const IFactory* factory);

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override;
    // The node's and the attributes' defaults; the value lists and the value stay.
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);

    Bool SetInputType(IEnums::VariableType type) override;
    IEnums::VariableType GetInputType() const override { return mInputType; }
    Bool SetOutputType(IEnums::VariableType type) override;
    IEnums::VariableType GetOutputType() const override { return mOutputType; }
    Bool SetOperation(IEnums::AluOperation operation) override;
    IEnums::AluOperation GetOperation() const override { return mOperation; }
    Bool SetAutoResetEnabled(Bool enabled) override;
    Bool IsAutoResetEnabled() const override { return mAutoReset; }
    IGenericNodeTarget<IVariable>* GetInputVariableNodeTarget() override { return &mInputVariables; }
    const IGenericNodeTarget<IVariable>* GetInputVariableNodeTarget() const override { return &mInputVariables; }
    IGenericNodeTarget<IVariable>* GetOutputVariableNodeTarget() override { return &mOutputVariables; }
    const IGenericNodeTarget<IVariable>* GetOutputVariableNodeTarget() const override { return &mOutputVariables; }
    Bool SetInputValue(UInt32 index, SInt32 value) override;
    Bool SetInputValue(UInt32 index, Float value) override;
    Bool SetInputValue(UInt32 index, Bool value) override;
    Bool SetInputValue(UInt32 index, const String& text) override;
    Bool GetInputValue(UInt32 index, SInt32& value) const override;
    Bool GetInputValue(UInt32 index, Float& value) const override;
    Bool GetInputValue(UInt32 index, Bool& value) const override;
    Bool SetOutputValue(UInt32 index, SInt32 value) override;
    Bool SetOutputValue(UInt32 index, Float value) override;
    Bool SetOutputValue(UInt32 index, Bool value) override;
    Bool SetOutputValue(UInt32 index, const String& text) override;
    Bool GetOutputValue(UInt32 index, SInt32& value) const override;
    Bool GetOutputValue(UInt32 index, Float& value) const override;
    Bool GetOutputValue(UInt32 index, Bool& value) const override;
    Bool GetValue(SInt32& value) const override;
    Bool GetValue(Float& value) const override;
    Bool GetValue(Bool& value) const override;

    // Computes the value from the current inputs; false, keeping the value, when an input cannot be read or the
    // operation does not apply to the types.
    Bool Evaluate();

protected:
    // Every variable takes part in every logic pass.
    UInt32 GetLogicControllerMask() const override { return Node::GetLogicControllerMask() | 1u; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;

private:
    struct Entry
    {
        Bool defined = false;
        Bool initialised = false;
        VariableValue value{};
        VariableValue initial{};
        Bool resetPending = false;
    };
    using Entries = Array<Entry>;

    // Writes a value into the list, growing it to hold the index.
    static Bool WriteEntry(Entries& entries, UInt32 index, VariableValue value);
    static Bool SetEntryValue(Entries& entries, UInt32 index, IEnums::VariableType listType,
                              IEnums::VariableType valueType, VariableValue value);
    static Bool SetEntryText(Entries& entries, UInt32 index, IEnums::VariableType listType, const String& text);
    static Bool GetEntryValue(const Entries& entries, UInt32 index, IEnums::VariableType listType,
                              IEnums::VariableType valueType, VariableValue& value);
    // The value of input or output i: from the variable at that position when there is one, else the entry.
    static Bool ReadValue(const NodeArrayTarget<IVariable, 0, 16, 0>& variables, const Entries& entries, UInt32 i,
                          IEnums::VariableType type, VariableValue& value);
    Bool CheckWiring(IInitTracker* tracker, const NodeArrayTarget<IVariable, 0, 16, 0>& variables,
                     const Entries& entries, Bool inputs);
    UInt32 GetNumberOfInputs() const;
    UInt32 GetNumberOfOutputs() const;

    NodeArrayTarget<IVariable, 0, 16, 0> mInputVariables;
    NodeArrayTarget<IVariable, 0, 16, 0> mOutputVariables;
    IEnums::VariableType mInputType = IEnums::VariableType::REAL;
    IEnums::VariableType mOutputType = IEnums::VariableType::REAL;
    IEnums::AluOperation mOperation = IEnums::AluOperation::REPLACE;
    Bool mAutoReset = false;
    String mInputConstants[kMaxConstants];
    String mOutputConstants[kMaxConstants];
    Entries mInputValues;
    Entries mOutputValues;
    // Zero until the first evaluation.
    VariableValue mValue{};
    Array<VariableValue> mInputScratch;
    Array<VariableValue> mOutputScratch;
};
} // namespace Vesk::Graph
