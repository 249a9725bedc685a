// Vesk::Graph::ConstantBufferParameters: the abstract base of the parameters nodes built from constant buffers. It
// collects constant-buffer groups under unique names, owns the video "Constants" object that binds their video
// constant buffers, makes itself the current parameters of its slot while its children are processed, and
// re-initialises the "Constants" object when one of its groups was rebuilt or resumed.
//
// Vesk::Graph::ConstantBuffer (with CustomConstantBuffer and PredefinedConstantBuffer): the value-less buffer objects
// that buffers added by name or item get; every query answers its none value.
//
// The kinds supply InitGroups, DeInitGroups and UpdateGroups; RegisterGroup is the common step of InitGroups.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/map.h"
#include "engine/graph/i_constant_buffer_parameters.h"
#include "engine/graph/parameters.h"

#include <memory>
#include <vector>

namespace Vesk::Video
{
class IConstants;
}

namespace Vesk::Graph
{
class ConstantBuffer : public IConstantBuffer
{
public:
    ConstantBuffer(IConstantBufferContainer* container, SInt32 index, const String& name,
                   IEnums::ConstantBufferItem item);

    SInt32 AddCustomUniform(const String&, IEnums::UniformType, SInt32&) override { return -1; }
    SInt32 AddPredefinedUniform(IEnums::UniformItem, IEnums::UniformType, SInt32&) override { return -1; }
    SInt32 FindUniform(const String&) const override { return -1; }
    SInt32 FindUniform(IEnums::UniformItem) const override { return -1; }
    SInt32 GetNumberOfUniforms() const override { return 0; }
    IEnums::UniformType GetUniformType(SInt32) const override { return IEnums::UniformType::UNDEFINED; }
    IEnums::UniformItem GetUniformItem(SInt32) const override { return IEnums::UniformItem::CUSTOM; }
    String GetUniformName(SInt32) const override { return String(); }
    SInt32 GetUniformByteOffset(SInt32) const override { return 0; }
    IUniform* GetUniform(SInt32) override { return nullptr; }
    IFloatUniform* GetFloatUniform(SInt32) override { return nullptr; }
    IFloatVector2Uniform* GetFloatVector2Uniform(SInt32) override { return nullptr; }
    IFloatVector3Uniform* GetFloatVector3Uniform(SInt32) override { return nullptr; }
    IFloatVector4Uniform* GetFloatVector4Uniform(SInt32) override { return nullptr; }
    IFloatMatrix2Uniform* GetFloatMatrix2Uniform(SInt32) override { return nullptr; }
    IFloatMatrix3Uniform* GetFloatMatrix3Uniform(SInt32) override { return nullptr; }
    IFloatMatrix4Uniform* GetFloatMatrix4Uniform(SInt32) override { return nullptr; }
    ISInt32Uniform* GetSInt32Uniform(SInt32) override { return nullptr; }
    ISInt32Vector2Uniform* GetSInt32Vector2Uniform(SInt32) override { return nullptr; }
    ISInt32Vector3Uniform* GetSInt32Vector3Uniform(SInt32) override { return nullptr; }
    ISInt32Vector4Uniform* GetSInt32Vector4Uniform(SInt32) override { return nullptr; }
    const String& GetName() const override { return mName; }
    IEnums::ConstantBufferItem GetItem() const override { return IEnums::ConstantBufferItem::DEFAULT; }
    SInt32 GetByteSize() const override { return 0; }
    SInt32 GetDataByteSize() const override { return 0; }
    void* GetData() override { return nullptr; }
    const void* GetData() const override { return nullptr; }
    Bool SetChanged() override { return false; }

    // A value-less buffer has nothing to bind: the attachment is always refused.
    virtual Bool AttachToConstants(Video::IConstants* constants) { return false; }

private:
    String mName;
};

class CustomConstantBuffer final : public ConstantBuffer
{
public:
    using ConstantBuffer::ConstantBuffer;
};

class PredefinedConstantBuffer final : public ConstantBuffer
{
public:
    using ConstantBuffer::ConstantBuffer;
};

class ConstantBufferParameters : public Parameters, public IConstantBufferParameters
{
public:
    static constexpr UInt32 kOutputChanged = 0x1;
    static constexpr UInt32 kReinitialize = 0x2;
    static constexpr UInt32 kBufferAdded = 0x4;

    explicit ConstantBufferParameters(const IFactory* factory);
    ~ConstantBufferParameters() override;

    static const ClassInfo& GetStaticClassInfo();

    const ClassInfo& GetClassInfo() const override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    Bool FinishOutput(IFinishOutputTracker* tracker) override;

    UInt32 GetNumberOfParametersSets() const override { return 1; }
    UInt32 GetNumberOfParametersObjects() const override { return 1; }
    Video::IObject* GetParametersObject(UInt32 selector, UInt32 index) const override;

    SInt32 AddCustomConstantBuffer(const String& name) override;
    SInt32 AddPredefinedConstantBuffer(IEnums::ConstantBufferItem item) override;
    SInt32 FindConstantBuffer(const String& name) const override;
    SInt32 FindConstantBuffer(IEnums::ConstantBufferItem item) const override;
    SInt32 GetNumberOfConstantBuffers() const override { return static_cast<SInt32>(mItems.size()); }
    IEnums::ConstantBufferItem GetConstantBufferItem(SInt32 index) const override;
    String GetConstantBufferName(SInt32 index) const override;
    IConstantBuffer* GetConstantBuffer(SInt32 index) override;
    VESK_INTERFACE_ACCESS_IS_THIS(IParameters, Parameters);
    UInt32 GetChangeFlags() const override { return mFlags; }
    Video::IConstants* GetVideoConstants() const { return mVideoConstants; }

    virtual Bool InitGroups(IInitTracker* tracker) = 0;
    virtual Bool DeInitGroups(IDeInitTracker* tracker) = 0;
    virtual Bool UpdateGroups(IProcessOutputTracker* tracker) = 0;

protected:
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool SuspendSelf(IDeInitTracker* tracker) override;
    Bool ResumeSelf(IInitTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;

    // Registers a group under its name and adds its video constant buffer to the video constants; false, reported,
    // for a name already registered or a group without a video constant buffer.
    Bool RegisterGroup(ITracker* tracker, IConstantBufferParameterGroup* group);
    void SetChangeFlags(UInt32 flags) { mFlags |= flags; }
    // Hands the video constants the registered groups' video constant buffers as they are now (a group set up
    // again has another one); for the re-initialisation of the video constants.
    void BindGroupBuffers();

private:
    struct BufferItem
    {
        SInt32 mIndex = 0;
        IConstantBuffer* mBuffer = nullptr;
        IEnums::ConstantBufferItem mItem = IEnums::ConstantBufferItem::CUSTOM;
        String mName;
        std::unique_ptr<ConstantBuffer> mOwned;
    };

    SInt32 AddBuffer(const String& name, IEnums::ConstantBufferItem item);

    Video::IObject* mVideoObject = nullptr;
    Video::IConstants* mVideoConstants = nullptr;
    UInt32 mFlags = kOutputChanged;
    std::vector<BufferItem> mItems;
    Map<SInt32, SInt32> mItemMap;
    Map<String, SInt32> mNameMap;
};
} // namespace Vesk::Graph
