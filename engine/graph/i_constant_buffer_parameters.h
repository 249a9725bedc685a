// The interfaces of the constant-buffer parameter family:
// - IConstantBufferParameter: one typed value given as text, optionally combined every logic pass with the value of
//   a parent parameter by an arithmetic operation; a parameter can be viewed as a uniform.
// - IConstantBufferParameterGroup: one constant buffer of uniforms over one data block, uploaded when values change.
// - IConstantBufferContainer and IConstantBufferParameters: a parameters node that collects groups under unique
//   names and binds them through one video "Constants" object.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_uniform.h"

namespace Vesk::Video
{
class IConstantBuffer;
}

namespace Vesk::Graph
{
class INode;
class IParameters;
template <class I> class IGenericNodeTarget;

class IConstantBufferParameter : public IUniform
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    virtual IGenericNodeTarget<IConstantBufferParameter>* GetParentParameterNodeTarget() = 0;
    virtual const IGenericNodeTarget<IConstantBufferParameter>* GetParentParameterNodeTarget() const = 0;
    // False once the node is initialised.
    virtual Bool SetName(const String& name) = 0;
    virtual Bool SetOperation(IEnums::AluOperation operation) = 0;
    // The component setters answer false before InitSelf made the value storage and beyond the component count.
    virtual Bool SetComponentFromString(const String& text, UInt32 component) = 0;
    virtual Bool SetValueFromString(const String& text) = 0;
    virtual Bool SetFloatComponent(Float value, UInt32 component) = 0;
    virtual Bool SetSInt32Component(SInt32 value, UInt32 component) = 0;
    virtual Float GetFloatComponent(UInt32 component) const = 0;
    virtual SInt32 GetSInt32Component(UInt32 component) const = 0;
    virtual Float GetResultFloatComponent(UInt32 component) const = 0;
    virtual SInt32 GetResultSInt32Component(UInt32 component) const = 0;
    virtual const void* GetValues() const = 0;
    virtual void* GetValues() = 0;
    // The combined values when the parameter has a parent, else its own values.
    virtual const void* GetResultValues() const = 0;
    virtual void* GetResultValues() = 0;
    virtual Bool SetChanged(Bool changed) = 0;
    virtual Bool IsChanged() const = 0;
    virtual Bool CopyResultValues(void* destination) const = 0;
};

class IConstantBufferParameterGroup : public IConstantBuffer
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    virtual Bool SetName(const String& name) = 0;
    // 0x1 values changed, 0x2 the video object was resumed, 0x4 the layout changed.
    virtual UInt32 GetChangeFlags() const = 0;
    virtual Video::IConstantBuffer* GetVideoConstantBuffer() = 0;
    // Tells one video buffer of the group from the next: a new number each time the group makes its buffer, 0 while
    // it has none. A buffer made again can get the address of the one destroyed before it, so only this says that
    // the constants that bind it must bind it again.
    virtual UInt64 GetVideoConstantBufferGeneration() const = 0;
};

class IConstantBufferContainer
{
public:
    virtual SInt32 AddCustomConstantBuffer(const String& name) = 0;
    virtual SInt32 AddPredefinedConstantBuffer(IEnums::ConstantBufferItem item) = 0;
    virtual SInt32 FindConstantBuffer(const String& name) const = 0;
    virtual SInt32 FindConstantBuffer(IEnums::ConstantBufferItem item) const = 0;
    virtual SInt32 GetNumberOfConstantBuffers() const = 0;
    virtual IEnums::ConstantBufferItem GetConstantBufferItem(SInt32 index) const = 0;
    virtual String GetConstantBufferName(SInt32 index) const = 0;
    virtual IConstantBuffer* GetConstantBuffer(SInt32 index) = 0;
    virtual ~IConstantBufferContainer() = default;
};

class IConstantBufferParameters : public IConstantBufferContainer
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(IParameters, Parameters);
    // 0x1 output configuration changed, 0x2 a group was rebuilt or resumed, 0x4 a buffer was added.
    virtual UInt32 GetChangeFlags() const = 0;
};
} // namespace Vesk::Graph
