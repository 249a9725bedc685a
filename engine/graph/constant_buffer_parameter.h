// Vesk::Graph::ConstantBufferParameter: the abstract base of the parameter nodes. It holds one typed value, given as
// text, and when a parent parameter is named, combines its own value with the parent's result by an arithmetic
// operation in every logic pass in which either changed. A group that binds the parameter copies the result into its
// data block when the parameter is changed and clears the mark in its finish-output step.
//
// The kinds set the type and supply InitParameter and DeInitParameter.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_constant_buffer_parameters.h"
#include "engine/graph/node.h"
#include "engine/graph/node_target.h"

#include <memory>

namespace Vesk::Graph
{
// Keeps the parameter's changed mark apart from the node's own IsChanged.
class ConstantBufferParameterInterface : public IConstantBufferParameter
{
public:
    Bool IsChanged() const final { return IsParameterChanged(); }
    virtual Bool IsParameterChanged() const = 0;
};

class ConstantBufferParameter : public Node, public ConstantBufferParameterInterface
{
public:
    explicit ConstantBufferParameter(const IFactory* factory);
    ~ConstantBufferParameter() override;

    static const ClassInfo& GetStaticClassInfo();

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    const ControllerClassInfo& GetDefaultControllerClassInfo() const override;

    SInt32 GetIndex() const override { return -1; }
    const String& GetName() const override { return mName; }
    IEnums::UniformItem GetItem() const override { return IEnums::UniformItem::CUSTOM; }
    IEnums::UniformType GetType() const override { return mType; }
    SInt32 GetByteOffset() const override { return 0; }
    IGenericNodeTarget<IConstantBufferParameter>* GetParentParameterNodeTarget() override { return &mParent; }
    const IGenericNodeTarget<IConstantBufferParameter>* GetParentParameterNodeTarget() const override
    {
        return &mParent;
    }
    Bool SetName(const String& name) override;
    Bool SetOperation(IEnums::AluOperation operation) override;
    IEnums::AluOperation GetOperation() const { return mOperation; }
    Bool SetComponentFromString(const String& text, UInt32 component) override;
    Bool SetValueFromString(const String& text) override;
    Bool SetFloatComponent(Float value, UInt32 component) override;
    Bool SetSInt32Component(SInt32 value, UInt32 component) override;
    Float GetFloatComponent(UInt32 component) const override;
    SInt32 GetSInt32Component(UInt32 component) const override;
    Float GetResultFloatComponent(UInt32 component) const override;
    SInt32 GetResultSInt32Component(UInt32 component) const override;
    const void* GetValues() const override { return mOwn.get(); }
    void* GetValues() override { return mOwn.get(); }
    const void* GetResultValues() const override { return mCombined ? mCombined.get() : mOwn.get(); }
    void* GetResultValues() override { return mCombined ? mCombined.get() : mOwn.get(); }
    Bool SetChanged(Bool changed) override;
    Bool IsParameterChanged() const override { return mChanged; }
    Bool CopyResultValues(void* destination) const override;

    virtual Bool InitParameter(IInitTracker* tracker) = 0;
    virtual Bool DeInitParameter(IDeInitTracker* tracker) = 0;

protected:
    UInt32 GetLogicControllerMask() const override;
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;

    void SetType(IEnums::UniformType type) { mType = type; }

private:
    UInt32 GetComponentCount() const;
    Bool IsIntegerType() const;
    static Float ReadFloat(const void* values, Bool integer, UInt32 component);
    static SInt32 ReadSInt32(const void* values, Bool integer, UInt32 component);

    NodeTarget<IConstantBufferParameter, 0> mParent;
    String mName;
    IEnums::UniformType mType = IEnums::UniformType::UNDEFINED;
    IEnums::AluOperation mOperation = IEnums::AluOperation::REPLACE;
    String mValueText;
    // Components are 4 bytes each (SInt32 or float); unsigned storage keeps the bytes aligned for both.
    std::unique_ptr<UInt32[]> mOwn;
    std::unique_ptr<UInt32[]> mCombined;
    Bool mChanged = true;
};
} // namespace Vesk::Graph
