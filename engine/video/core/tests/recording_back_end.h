// A back end for the renderer base's tests: it draws nothing and records what the base hands it (viewports and the
// sorted draw lists), with small video objects of every kind the frame machinery reads. Objects that the renderer
// creates itself (the default light, constant buffer and constants) are video objects of registered classes; the
// others are made by the tests and only answer what the renderer asks.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/core/i_app_configuration.h"
#include "engine/core/i_engine.h"
#include "engine/core/i_engine_configuration.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/core/linked_configurations.h"
#include "engine/video/core/camera.h"
#include "engine/video/core/light.h"
#include "engine/video/core/material.h"
#include "engine/video/core/object.h"
#include "engine/video/core/program.h"
#include "engine/video/core/renderer.h"
#include "engine/video/core/state.h"
#include "engine/video/core/tests/plain_objects.h"
#include "engine/video/core/uniform.h"
#include "engine/video/core/vertices.h"
#include "engine/video/core/view.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_frame_buffer.h"
#include "engine/video/i_light.h"
#include "engine/video/i_material.h"
#include "engine/video/i_program.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Vesk::Video::Testing
{
// What happened, in order, as short texts ("viewport 0 0 640 480", "enable view", ...).
using EventLog = std::vector<std::string>;

// A camera or view (Base) that logs its Enable under its kind and name ("camera c", "view v").
template <class Base> class Logged final : public Base
{
public:
    Logged(EventLog* log, const char* name) : Base(nullptr), mLog(log), mName(name) {}
    Bool Enable() override
    {
        mLog->push_back(std::string(std::is_same_v<Base, Camera> ? "camera " : "view ") + mName);
        return true;
    }
    Bool Disable() override { return true; }
    Bool ApplyToProgram(IProgram*) override { return true; }

private:
    EventLog* mLog;
    std::string mName;
};
using LoggedCamera = Logged<Camera>;
using LoggedView = Logged<View>;

class LoggedFrameBuffer final : public IFrameBuffer
{
public:
    LoggedFrameBuffer(EventLog* log, const char* name, SInt32 sortOrder, UInt32 passes = 1)
        : mLog(log), mName(name), mSortOrder(sortOrder), mPasses(passes)
    {
    }
    IObject* GetObjectInterface() override { return nullptr; }
    const IObject* GetObjectInterface() const override { return nullptr; }
    Bool SetDepthBufferFormat(IEnums::DepthBufferFormat) override { return true; }
    Bool SetStencilBufferFormat(IEnums::StencilBufferFormat) override { return true; }
    Bool SetColorTexture(ITexture*, UInt32) override { return true; }
    Bool SetDepthTexture(ITexture*) override { return true; }
    Bool SetStencilTexture(ITexture*) override { return true; }
    Bool SetDelinearizationEnabled(Bool) override { return true; }
    Bool SetMipMapGenerationEnabled(Bool) override { return true; }
    Bool SetTargetLayer(UInt32) override { return true; }
    Bool SetTargetMipLevel(UInt32) override { return true; }
    Bool SetNumberOfSamples(UInt32) override { return true; }
    Bool SetSortOrder(SInt32 sortOrder) override
    {
        mSortOrder = sortOrder;
        return true;
    }
    SInt32 GetSortOrder() const override { return mSortOrder; }
    Bool IsValid() const override { return mValid; }
    UInt32 GetNumberOfPasses() const override { return mPasses; }
    Bool Enable(UInt32 pass) override { return Log("enable", pass) && pass != mRefusedPass; }
    Bool Disable(UInt32 pass) override { return Log("disable", pass); }
    Bool FinishPass(UInt32 pass) override { return Log("finish", pass); }
    Bool EndFrame(UInt32 frame) override { return Log("end frame", frame); }
    const Math::Matrix<Float>& GetPassTransform(UInt32 pass) const override
    {
        mLog->push_back("frame buffer " + mName + " pass transform " + std::to_string(pass));
        return mPassTransform;
    }
    UInt32 GetSizeX() const override { return 64; }
    UInt32 GetSizeY() const override { return 32; }
    // Settings the frame walk does not read.
    Bool Flush() override { return true; }
    IEnums::DepthBufferFormat GetDepthBufferFormat() const override { return IEnums::DepthBufferFormat::NONE; }
    IEnums::StencilBufferFormat GetStencilBufferFormat() const override { return IEnums::StencilBufferFormat::NONE; }
    ITexture* GetColorTexture() const override { return nullptr; }
    ITexture* GetDepthTexture() const override { return nullptr; }
    ITexture* GetStencilTexture() const override { return nullptr; }
    Bool IsDelinearizationEnabled() const override { return false; }
    Bool IsMipMapGenerationEnabled() const override { return false; }
    UInt32 GetTargetLayer() const override { return 0; }
    UInt32 GetTargetMipLevel() const override { return 0; }
    UInt32 GetNumberOfSamples() const override { return 1; }
    Bool DetachTexture(ITexture*) override { return true; }

    Bool mValid = true;
    // The pass whose Enable fails, as a target the device cannot draw into refuses it; none by default.
    UInt32 mRefusedPass = ~0u;
    Math::Matrix<Float> mPassTransform;

private:
    Bool Log(const char* what, UInt32 value)
    {
        mLog->push_back("frame buffer " + mName + " " + what + " " + std::to_string(value));
        return true;
    }

    EventLog* mLog;
    std::string mName;
    SInt32 mSortOrder;
    UInt32 mPasses;
};

// A program that counts the renderer's asks for its variant and keeps the unit counts it is given.
class TestProgram final : public PlainProgram
{
public:
    TestProgram() : PlainProgram(nullptr) {}
    IProgram* GetProgramInterface(IConstants*) override
    {
        ++mInterfaceQueries;
        return mVariant != nullptr ? mVariant : this;
    }
    Bool SetNumberOfTextureUnits(UInt32 count) override { return (mTextureUnits = count, true); }
    UInt32 GetNumberOfTextureUnits() const override { return mTextureUnits; }
    Bool SetNumberOfLights(UInt32 count) override { return (mLights = count, true); }
    UInt32 GetNumberOfLights() const override { return mLights; }
    Bool SetNumberOfBones(UInt32 count) override { return (mBones = count, true); }
    UInt32 GetNumberOfBones() const override { return mBones; }
    SInt32 GetLightUnitIndex(UInt32 unit) const override { return static_cast<SInt32>(unit) + 10; }

    UInt32 mTextureUnits = 0;
    UInt32 mLights = 0;
    UInt32 mBones = 0;
    IProgram* mVariant = nullptr;
    int mInterfaceQueries = 0;
};

class TestMaterial final : public PlainMaterial
{
public:
    explicit TestMaterial(IEnums::ObjectSortMode mode = IEnums::ObjectSortMode::BY_MATERIAL, SInt32 sortOrder = 0,
                          IProgram* program = nullptr, SInt32 lightStageUnit = -1)
        : PlainMaterial(nullptr)
    {
        SetObjectSortMode(mode);
        SetSortOrder(sortOrder);
        SetProgram(program);
        SetLightStageUnit(lightStageUnit);
    }
};

// Vertices with a chosen signature id and bone count, without buffers.
class TestVertices final : public PlainVertices
{
public:
    explicit TestVertices(UInt32 signatureId = 0, UInt32 bones = 0)
        : PlainVertices(nullptr), mTestSignatureId(signatureId), mBones(bones)
    {
    }
    UInt32 GetNumberOfBones() const override { return mBones; }
    UInt32 GetSignatureId() const override { return mTestSignatureId; }

    UInt32 mTestSignatureId;
    UInt32 mBones;
};

// The three classes the renderer's Start creates.
class TestLight final : public PlainLight
{
public:
    explicit TestLight(IRenderer* renderer) : PlainLight(renderer) {}
    static const ClassInfo& GetStaticClassInfo()
    {
        static const ClassInfo record("Vesk::Video::Test::Light", &Create, &Light::GetStaticClassInfo(), nullptr,
                                      nullptr);
        return record;
    }
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }

private:
    static IObject* Create(IRenderer* renderer) { return new TestLight(renderer); }
};

class TestConstantBuffer final : public Object, public IConstantBuffer
{
public:
    struct Item
    {
        IEnums::UniformItem mItem;
        IEnums::UniformType mType;
        UInt32 mOffset;
    };
    explicit TestConstantBuffer(IRenderer* renderer) : Object(renderer) {}
    static const ClassInfo& GetStaticClassInfo()
    {
        static const ClassInfo record("Vesk::Video::Test::ConstantBuffer", &Create, nullptr, nullptr, nullptr);
        return record;
    }
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    Bool SetMutableData(void* data, UInt32 capacity) override
    {
        mMutableData = data;
        mData = static_cast<const UInt8*>(data);
        mCapacity = capacity;
        return true;
    }
    Bool SetSize(UInt32 size) override { return (mSize = size, true); }
    Bool Invalidate() override { return true; }
    SInt32 AddCustomItem(const String&, IEnums::UniformType, UInt32&) override { return -1; }
    SInt32 AddPredefinedItem(IEnums::UniformItem item, IEnums::UniformType type, UInt32& byteOffset) override;
    Bool RemoveAllItems() override { return (mItems.clear(), mUniforms.clear(), true); }
    UInt32 GetNumberOfItems() const override { return static_cast<UInt32>(mItems.size()); }
    IEnums::UniformType GetItemType(UInt32 i) const override { return mItems.at(i).mType; }
    IEnums::UniformItem GetItemUniformItem(UInt32 i) const override { return mItems.at(i).mItem; }
    SInt32 GetItemCustomIndex(UInt32) const override { return -1; }
    SInt32 GetItemByteOffset(UInt32 i) const override { return static_cast<SInt32>(mItems.at(i).mOffset); }
    UInt32 GetSignatureId() const override { return mSignatureId; }
    // What the renderer base does not use answers neutrally.
    Bool ApplyToProgram(IProgram*, UInt32, const ConstantBufferEntry*) override { return true; }
    Bool SetAccessMode(IEnums::BufferAccessMode) override { return true; }
    IEnums::BufferAccessMode GetAccessMode() const override { return IEnums::BufferAccessMode::READ_ONLY; }
    Bool SetData(const void*, UInt32) override { return true; }
    Bool InvalidateRange(UInt32, UInt32) override { return true; }
    const void* GetData() const override { return mData; }
    void* GetMutableData() const override { return mMutableData; }
    UInt8* GetStore() override { return nullptr; }
    const UInt8* GetStore() const override { return nullptr; }
    UInt32 GetCapacity() const override { return mCapacity; }
    UInt32 GetSize() const override { return mSize; }
    Bool IsDataChanged() const override { return false; }
    SInt32 AddCustomItem(UInt32, IEnums::UniformType, UInt32&) override { return -1; }
    SInt32 GetCustomItemIndex(const String&) override { return -1; }
    SInt32 GetCustomItemIndex(UInt32) const override { return -1; }
    SInt32 GetPredefinedItemIndex(IEnums::UniformItem) const override { return -1; }
    IUniform* GetItem(UInt32) const override { return nullptr; }
#define VESK_TEST_TYPED_ITEM(Name, Component, Type, Count)                                                             \
    I##Name##Uniform* Get##Name##Item(UInt32 i) const override                                                         \
    {                                                                                                                  \
        return i < mUniforms.size() && mUniforms[i]->GetType() == IEnums::UniformType::Type                            \
                   ? dynamic_cast<I##Name##Uniform*>(mUniforms[i].get())                                               \
                   : nullptr;                                                                                          \
    }
    VESK_VIDEO_UNIFORM_TYPES(VESK_TEST_TYPED_ITEM)
#undef VESK_TEST_TYPED_ITEM
    Bool IsCompatible(IConstantBuffer* other) override
    {
        return other == this;
    }

    std::vector<Item> mItems;
    // The typed uniforms of the items, through which the renderer writes their values.
    std::vector<std::unique_ptr<Uniform>> mUniforms;
    UInt32 mSignatureId = 0;
    void* mMutableData = nullptr;
    const UInt8* mData = nullptr;
    UInt32 mCapacity = 0;
    UInt32 mSize = 0;

private:
    static IObject* Create(IRenderer* renderer)
    {
        return new TestConstantBuffer(renderer);
    }
};

class TestConstants final : public Object, public IConstants
{
public:
    explicit TestConstants(IRenderer* renderer) : Object(renderer) {}
    static const ClassInfo& GetStaticClassInfo()
    {
        static const ClassInfo record("Vesk::Video::Test::Constants", &Create, nullptr, nullptr, nullptr);
        return record;
    }
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    SInt32 AddCustomConstantBuffer(const String&, IConstantBuffer* buffer) override { return Add(buffer); }
    SInt32 AddPredefinedConstantBuffer(IEnums::ConstantBufferItem, IConstantBuffer* buffer) override
    {
        return Add(buffer);
    }
    UInt32 GetNumberOfConstantBuffers() const override { return static_cast<UInt32>(mBuffers.size()); }
    IConstantBuffer* GetConstantBuffer(UInt32 index) const override { return mBuffers.at(index); }
    UInt32 GetSignatureId() const override { return mSignatureId; }
    // What the renderer base does not use answers neutrally.
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool ApplyToProgram(IProgram*) override { return true; }
    SInt32 AddCustomConstantBuffer(UInt32, IConstantBuffer* buffer) override { return Add(buffer); }
    SInt32 AddConstantBuffer(IConstantBuffer* buffer) override { return Add(buffer); }
    Bool RemoveAllConstantBuffers() override { return (mBuffers.clear(), true); }
    SInt32 GetConstantBufferIndex(const String&) override { return -1; }
    SInt32 GetConstantBufferIndex(UInt32) const override { return -1; }
    SInt32 GetPredefinedConstantBufferIndex(IEnums::ConstantBufferItem) const override { return -1; }
    IEnums::ConstantBufferItem GetConstantBufferItem(UInt32) const override
    {
        return IEnums::ConstantBufferItem::CUSTOM;
    }
    UInt32 GetConstantBufferNameId(UInt32) const override { return 0; }
    Bool IsCompatible(IConstants* other) override { return other == this; }

    std::vector<IConstantBuffer*> mBuffers;
    UInt32 mSignatureId = 0;

private:
    SInt32 Add(IConstantBuffer* buffer)
    {
        mBuffers.push_back(buffer);
        return static_cast<SInt32>(mBuffers.size()) - 1;
    }
    static IObject* Create(IRenderer* renderer) { return new TestConstants(renderer); }
};

// A renderer ready for frames: initialised over fresh linked configurations (so the engine configuration allows
// any caller thread), with the test classes registered and started.
class RendererFixture
{
public:
    template <class BackEnd> Bool Open(BackEnd& renderer, IEngine* engine = nullptr, IVideoInterface* video = nullptr)
    {
        mPlatform = Util::LinkedConfigurations::Create();
        IAppConfiguration* app = mPlatform->GetAppConfiguration();
        return renderer.Init(engine, app, app->GetEngineConfiguration()->GetFeatureSet(), video, 640, 480) &&
               renderer.RegisterTestClasses() && renderer.Start();
    }
    template <class BackEnd> void Close(BackEnd& renderer)
    {
        renderer.Stop();
        renderer.UnregisterTestClasses();
        renderer.DeInit();
        Util::LinkedConfigurations::Destroy(mPlatform);
    }
    IAppConfiguration* GetAppConfiguration() { return mPlatform->GetAppConfiguration(); }

private:
    IPlatformConfiguration* mPlatform = nullptr;
};

// One call of DrawItems: copies of the items in the order given.
using DrawList = std::vector<Renderer::ItemState>;

class RecordingBackEnd : public Renderer
{
public:
    RecordingBackEnd() : mState(nullptr) {}

    static const ClassInfo& GetStaticClassInfo()
    {
        static const ClassInfo record("Vesk::Video::Test::Renderer", nullptr, &Renderer::GetStaticClassInfo(), nullptr,
                                      nullptr);
        return record;
    }
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }

    IEnums::VideoApi GetVideoApi() const override { return IEnums::VideoApi::DUMMY; }
    UInt32 GetNumberOfShaderLanguages() const override { return 0; }
    IEnums::ShaderLanguage GetShaderLanguage(UInt32) const override { return IEnums::ShaderLanguage::UNDEFINED; }
    Bool Validate() override { return true; }
    Bool CaptureScreenshot(IVideoStream*, IEnums::ScreenOrientation) override { return true; }
    State* GetState() override { return &mState; }

    // Registers the three test classes under the short names the renderer's Start asks for.
    Bool RegisterTestClasses()
    {
        return RegisterObjectClass(TestLight::GetStaticClassInfo()) &&
               RegisterObjectClass(TestConstantBuffer::GetStaticClassInfo()) &&
               RegisterObjectClass(TestConstants::GetStaticClassInfo());
    }
    void UnregisterTestClasses()
    {
        UnregisterObjectClass(TestLight::GetStaticClassInfo());
        UnregisterObjectClass(TestConstantBuffer::GetStaticClassInfo());
        UnregisterObjectClass(TestConstants::GetStaticClassInfo());
    }

    State mState;
    EventLog mLog;
    std::vector<DrawList> mDrawLists;

protected:
    void SetViewport(UInt32 x, UInt32 y, UInt32 width, UInt32 height) override
    {
        mLog.push_back("viewport " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " +
                       std::to_string(height));
    }
    void DrawItems(ItemState* const* items, UInt32 count) override
    {
        DrawList list;
        for (UInt32 i = 0; i < count; ++i)
        {
            list.push_back(*items[i]);
        }
        mDrawLists.push_back(list);
        GetRenderContext().mDrawnItems += count;
        mLog.push_back("draw " + std::to_string(count));
    }
};

inline SInt32 TestConstantBuffer::AddPredefinedItem(IEnums::UniformItem item, IEnums::UniformType type,
                                                    UInt32& byteOffset)
{
    mItems.push_back(Item{item, type, byteOffset});
    mUniforms.emplace_back(CreateUniform(this, -1, item, type, byteOffset));
    byteOffset += type == IEnums::UniformType::FLOAT ? 4u : 16u;
    return static_cast<SInt32>(mItems.size()) - 1;
}
} // namespace Vesk::Video::Testing
