// Vesk::Graph::ConstantBufferParameterGroup: the abstract base of the parameter group nodes. A group is one constant
// buffer: an ordered list of uniforms over one contiguous data block, declared by its kind's parameters (which it
// binds, copying their values in whenever they changed) and by its "uniforms" text, and one video constant buffer
// that reads the block directly. Values are uploaded in the finish-output step of a frame in which they changed; a
// uniform added after Init rebuilds the video constant buffer there.
//
// The "uniforms" text is a ';'-separated list of pieces "<type> <name>" or "<type> <name>(<value>)", the type a
// uniform type name or its shader spelling ("vec4", "FloatVector4", "FLOAT_VECTOR_4"), the value in the text form of
// the uniforms. The layout packs the uniforms without alignment gaps; the back ends that need the 16-byte rules of
// std140 and Direct3D constant buffers map these offsets with UniformBlockLayout (uniform_block_layout.h).
//
// Ownership: the group owns its uniforms, its data block and its video object.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/map.h"
#include "engine/graph/i_constant_buffer_parameters.h"
#include "engine/graph/node.h"

#include <memory>
#include <vector>

namespace Vesk::Video
{
class IObject;
}

namespace Vesk::Graph
{
class Uniform;

class ConstantBufferParameterGroup : public Node, public IConstantBufferParameterGroup
{
public:
    static constexpr UInt32 kValuesChanged = 0x1;
    static constexpr UInt32 kResumed = 0x2;
    static constexpr UInt32 kLayoutChanged = 0x4;

    explicit ConstantBufferParameterGroup(const IFactory* factory);
    ~ConstantBufferParameterGroup() override;

    static const ClassInfo& GetStaticClassInfo();

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    Bool FinishOutput(IFinishOutputTracker* tracker) override;

    SInt32 AddCustomUniform(const String& name, IEnums::UniformType type, SInt32& byteOffset) override;
    SInt32 AddPredefinedUniform(IEnums::UniformItem item, IEnums::UniformType type, SInt32& byteOffset) override;
    SInt32 FindUniform(const String& name) const override;
    SInt32 FindUniform(IEnums::UniformItem item) const override;
    SInt32 GetNumberOfUniforms() const override { return static_cast<SInt32>(mEntries.size()); }
    IEnums::UniformType GetUniformType(SInt32 index) const override;
    IEnums::UniformItem GetUniformItem(SInt32 index) const override;
    String GetUniformName(SInt32 index) const override;
    SInt32 GetUniformByteOffset(SInt32 index) const override;
    IUniform* GetUniform(SInt32 index) override;
    IFloatUniform* GetFloatUniform(SInt32 index) override;
    IFloatVector2Uniform* GetFloatVector2Uniform(SInt32 index) override;
    IFloatVector3Uniform* GetFloatVector3Uniform(SInt32 index) override;
    IFloatVector4Uniform* GetFloatVector4Uniform(SInt32 index) override;
    IFloatMatrix2Uniform* GetFloatMatrix2Uniform(SInt32 index) override;
    IFloatMatrix3Uniform* GetFloatMatrix3Uniform(SInt32 index) override;
    IFloatMatrix4Uniform* GetFloatMatrix4Uniform(SInt32 index) override;
    ISInt32Uniform* GetSInt32Uniform(SInt32 index) override;
    ISInt32Vector2Uniform* GetSInt32Vector2Uniform(SInt32 index) override;
    ISInt32Vector3Uniform* GetSInt32Vector3Uniform(SInt32 index) override;
    ISInt32Vector4Uniform* GetSInt32Vector4Uniform(SInt32 index) override;

    const String& GetName() const override { return mName; }
    IEnums::ConstantBufferItem GetItem() const override { return IEnums::ConstantBufferItem::CUSTOM; }
    SInt32 GetByteSize() const override { return mTotal; }
    SInt32 GetDataByteSize() const override { return mTotal; }
    void* GetData() override { return mData.get(); }
    const void* GetData() const override { return mData.get(); }
    Bool SetChanged() override;
    Bool SetName(const String& name) override;
    UInt32 GetChangeFlags() const override { return mFlags; }
    Video::IConstantBuffer* GetVideoConstantBuffer() override { return mVideoConstantBuffer; }
    UInt64 GetVideoConstantBufferGeneration() const override { return mVideoConstantBufferGeneration; }

    // AddCustomUniform, and on success binds the parameter to the uniform (the later binding of a shared uniform
    // decides which parameter it names).
    SInt32 AddParameterUniform(const String& name, IEnums::UniformType type, SInt32& byteOffset,
                               IConstantBufferParameter* parameter);
    Bool InitConstantBufferObject(ITracker* tracker);
    Bool DeInitConstantBufferObject(ITracker* tracker);
    virtual Bool InitGroup(IInitTracker* tracker) = 0;
    virtual Bool DeInitGroup(IDeInitTracker* tracker) = 0;
    Bool ParseUniformString(IInitTracker* tracker);
    void SetUniformsText(const String& text) { mUniformsText = text; }
    const String& GetUniformsText() const { return mUniformsText; }

protected:
    UInt32 GetOutputControllerMask() const override;
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool SuspendSelf(IDeInitTracker* tracker) override;
    Bool ResumeSelf(IInitTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;

private:
    struct Entry
    {
        std::unique_ptr<Uniform> mUniform;
        IConstantBufferParameter* mParameter = nullptr;
    };

    template <class I> I* GetTyped(SInt32 index, IEnums::UniformType type);
    Bool ResizeData(SInt32 size);
    SInt32 AddUniform(const String& name, IEnums::UniformItem item, IEnums::UniformType type, SInt32& byteOffset);

    String mName;
    String mUniformsText;
    Video::IObject* mVideoObject = nullptr;
    Video::IConstantBuffer* mVideoConstantBuffer = nullptr;
    UInt64 mVideoConstantBufferGeneration = 0;
    std::unique_ptr<UInt8[]> mData;
    SInt32 mDataSize = 0;
    SInt32 mDataCapacity = 0;
    SInt32 mTotal = 0;
    UInt32 mFlags = kValuesChanged;
    std::vector<SInt32> mBound;
    std::vector<Entry> mEntries;
    Map<SInt32, SInt32> mItems;
    Map<String, SInt32> mNames;
};
} // namespace Vesk::Graph
