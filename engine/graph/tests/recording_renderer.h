// A video renderer as far as the scene graph's nodes use it, for the tests of the texture, frame-buffer, parameter,
// program, material, camera, view, light, bone and geometry nodes: it makes video objects of the classes "Texture",
// "FrameBuffer", "ConstantBuffer", "Constants", "FixedProgram", "ShaderProgram", "Shader", "Camera", "View", "Light",
// "Material", "Bone", "IndexBuffer", "Indices", "VertexBuffer" and "Vertices" that keep what they were told, and
// records the objects queued for an update and the draws pushed with the state they were pushed in. The renderer core
// builds the real ones.
#pragma once

#include "engine/base/enum_sizes.h"
#include "engine/base/interface_access.h"
#include "engine/graph/i_texture.h"
#include "engine/video/core/bone.h"
#include "engine/video/core/camera.h"
#include "engine/video/core/constant_buffer.h"
#include "engine/video/core/constants.h"
#include "engine/video/core/frame_buffer.h"
#include "engine/video/core/index_buffer.h"
#include "engine/video/core/indices.h"
#include "engine/video/core/light.h"
#include "engine/video/core/material.h"
#include "engine/video/core/program.h"
#include "engine/video/core/shader.h"
#include "engine/video/core/texture.h"
#include "engine/video/core/vertex_buffer.h"
#include "engine/video/core/vertices.h"
#include "engine/video/core/view.h"
#include "engine/video/i_camera.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_frame_buffer.h"
#include "engine/video/i_light.h"
#include "engine/video/i_material.h"
#include "engine/video/i_object.h"
#include "engine/video/i_program.h"
#include "engine/video/i_renderer.h"
#include "engine/video/i_texture.h"
#include "testing/vesk/renderer_stub.h"

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Vesk::Graph::Testing
{
// What a recorded object was told about its life, whatever its kind.
struct RecordedLife
{
    Bool mInitialized = false;
    Bool mSuspended = false;
    Bool mAutomatic = false;
    Bool mManual = false;
    Bool mFailInit = false;
    int mInits = 0;
    int mDeInits = 0;
    int mUpdates = 0;
};

// A video object of kind Base (a kind base of the renderer core, or PlainObject) whose life cycle only records what
// it was told: Init makes nothing and fails on request.
template <class Base> class Recorded : public Base, public RecordedLife
{
public:
    Recorded() : Base(nullptr) {}

    Bool SetSuspended(Bool suspended) override { return Before(mSuspended, suspended); }
    Bool SetAutomaticallySuspendable(Bool value) override { return Before(mAutomatic, value); }
    Bool SetManuallySuspendable(Bool value) override { return Before(mManual, value); }
    Bool Init() override
    {
        if (mFailInit)
        {
            return false;
        }
        mInitialized = true;
        ++mInits;
        return true;
    }
    Bool DeInit() override
    {
        mInitialized = false;
        ++mDeInits;
        return true;
    }
    Bool Update(Float) override
    {
        ++mUpdates;
        return true;
    }
    Bool IsInitialized() const override { return mInitialized; }
    Bool Suspend() override { return true; }
    Bool Resume() override { return true; }
    Bool Evict() override { return true; }
    Bool IsSuspended() const override { return mSuspended; }
    UInt32 GetLastUsedFrame() const override { return 0; }

protected:
    // Settings fixed at Init are refused afterwards.
    template <class T> Bool Before(T& field, T value)
    {
        if (mInitialized)
        {
            return false;
        }
        field = value;
        return true;
    }
};

// The object part of kinds that the tests still record whole.
class PlainObject : public Video::IObject
{
public:
    explicit PlainObject(Video::IRenderer*) {}
    static const ClassInfo& GetStaticClassInfo()
    {
        static const ClassInfo record("Vesk::Graph::Testing::PlainObject", nullptr, nullptr, nullptr, nullptr);
        return record;
    }
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override {}
    VESK_INTERFACE_ACCESS_IS_THIS(Video::IObject, Object);
};

using RecordedObject = Recorded<PlainObject>;

class RecordedTexture final : public Recorded<Video::Texture>
{
public:
    struct Target
    {
        IVideoStream* mStream = nullptr;
        UInt32 mSizeX = 0;
        UInt32 mSizeY = 0;
        IEnums::PixelFormat mFormat = IEnums::PixelFormat::UNDEFINED;
        int mInvalidations = 0;
    };

    Bool Enable(UInt32) override { return true; }
    Bool Disable(UInt32) override { return true; }
    Bool ApplyToProgram() override { return true; }
    void* GetStagingPixels(UInt32) const override { return nullptr; }
    UInt32 GetSizeX(UInt32 target) const override { return target < mTargets.size() ? mTargets[target].mSizeX : 0; }
    UInt32 GetSizeY(UInt32 target) const override { return target < mTargets.size() ? mTargets[target].mSizeY : 0; }
    UInt32 GetBytesPerRow(UInt32) const override { return 0; }
    IEnums::PixelFormat GetPixelFormat(UInt32 target) const override
    {
        return target < mTargets.size() ? mTargets[target].mFormat : IEnums::PixelFormat::UNDEFINED;
    }
    Bool AttachToFrameBuffer(Video::IFrameBuffer*, IEnums::TextureAttachment, UInt32, UInt32, UInt32) override
    {
        return true;
    }
    Bool DetachFromFrameBuffer(Video::IFrameBuffer*, IEnums::TextureAttachment, UInt32, UInt32, UInt32) override
    {
        return true;
    }
    Bool SetType(IEnums::TextureType type) override
    {
        if (mInitialized)
        {
            return false;
        }
        mType = type;
        if (mTargets.empty())
        {
            SetNumberOfTargets(type == IEnums::TextureType::CUBE || type == IEnums::TextureType::CUBE_ARRAY ? 6 : 1);
        }
        return true;
    }
    IEnums::TextureType GetType() const override { return mType; }
    Bool SetRenderTarget(Bool renderTarget) override { return Before(mRenderTarget, renderTarget); }
    Bool IsRenderTarget() const override { return mRenderTarget; }
    Bool SetMipMapsEnabled(Bool enabled) override { return Before(mMipMaps, enabled); }
    Bool AreMipMapsEnabled() const override { return mMipMaps; }
    Bool SetWrapModeX(IEnums::TextureWrapMode mode) override { return Set(mWrapX, mode); }
    Bool SetWrapModeY(IEnums::TextureWrapMode mode) override { return Set(mWrapY, mode); }
    Bool SetWrapModeZ(IEnums::TextureWrapMode mode) override { return Set(mWrapZ, mode); }
    Bool SetMagFilter(IEnums::TextureFilter filter) override { return Set(mMag, filter); }
    Bool SetMinFilter(IEnums::TextureFilter minFilter, IEnums::TextureFilter mipFilter) override
    {
        mMip = mipFilter;
        return Set(mMin, minFilter);
    }
    Bool SetDepthTestMode(IEnums::DepthTestMode mode) override { return Set(mDepthMode, mode); }
    Bool SetDepthTestFunction(IEnums::DepthTestFunction function) override { return Set(mDepthFunction, function); }
    Bool SetMaxAnisotropy(Float value) override { return Set(mAnisotropy, value); }
    Bool SetNumberOfTargets(UInt32 count) override
    {
        if (mInitialized)
        {
            return false;
        }
        mTargets.resize(count);
        return true;
    }
    UInt32 GetNumberOfTargets() const override { return static_cast<UInt32>(mTargets.size()); }
    Bool SetVideoStream(UInt32 target, IVideoStream* stream) override
    {
        if (target >= mTargets.size())
        {
            mTargets.resize(target + 1);
        }
        mTargets[target].mStream = stream;
        mUploadPending = stream != nullptr;
        return true;
    }
    IVideoStream* GetVideoStream(UInt32 target) const override
    {
        return target < mTargets.size() ? mTargets[target].mStream : nullptr;
    }
    Bool SetTargetFormat(UInt32 target, UInt32 sizeX, UInt32 sizeY, IEnums::PixelFormat format, Bool) override
    {
        if (target >= mTargets.size())
        {
            return false;
        }
        mTargets[target].mSizeX = sizeX;
        mTargets[target].mSizeY = sizeY;
        mTargets[target].mFormat = format;
        return true;
    }
    Bool InvalidateTarget(UInt32 target) override
    {
        if (target < mTargets.size())
        {
            ++mTargets[target].mInvalidations;
        }
        return true;
    }
    Bool IsUploadPending() const override { return mUploadPending; }
    Bool Update(Float time) override
    {
        mUploadPending = false;
        return Recorded<Video::Texture>::Update(time);
    }

    IEnums::TextureType mType = IEnums::TextureType::FLAT;
    Bool mRenderTarget = false;
    Bool mMipMaps = true;
    Bool mUploadPending = false;
    IEnums::TextureWrapMode mWrapX = IEnums::TextureWrapMode::UNDEFINED;
    IEnums::TextureWrapMode mWrapY = IEnums::TextureWrapMode::UNDEFINED;
    IEnums::TextureWrapMode mWrapZ = IEnums::TextureWrapMode::UNDEFINED;
    IEnums::TextureFilter mMag = IEnums::TextureFilter::UNDEFINED;
    IEnums::TextureFilter mMin = IEnums::TextureFilter::UNDEFINED;
    IEnums::TextureFilter mMip = IEnums::TextureFilter::UNDEFINED;
    IEnums::DepthTestMode mDepthMode = IEnums::DepthTestMode::UNDEFINED;
    IEnums::DepthTestFunction mDepthFunction = IEnums::DepthTestFunction::UNDEFINED;
    Float mAnisotropy = -1.0f;
    int mSettingsPassed = 0;
    std::vector<Target> mTargets;

private:
    template <class T> Bool Set(T& field, T value)
    {
        field = value;
        ++mSettingsPassed;
        return true;
    }
};

// The recorded video texture of a texture node: its object of layer 0 and index 0; null for none or another kind.
inline RecordedTexture* VideoTexture(const ITexture* texture)
{
    return dynamic_cast<RecordedTexture*>(texture->GetTextureObject(0, 0));
}

class RecordedFrameBuffer final : public Recorded<Video::FrameBuffer>
{
public:
    Bool Flush() override { return true; }
    // Not drawn by these tests.
    SInt32 GetSortOrder() const override { return mSortOrder; }
    Bool IsValid() const override { return true; }
    UInt32 GetNumberOfPasses() const override { return 1; }
    Bool Enable(UInt32) override { return true; }
    Bool Disable(UInt32) override { return true; }
    Bool FinishPass(UInt32) override { return true; }
    Bool EndFrame(UInt32) override { return true; }
    const Math::Matrix<Float>& GetPassTransform(UInt32) const override { return mPassTransform; }
    UInt32 GetSizeX() const override { return 0; }
    UInt32 GetSizeY() const override { return 0; }
    Math::Matrix<Float> mPassTransform;
    Bool SetDepthBufferFormat(IEnums::DepthBufferFormat format) override { return Before(mDepthFormat, format); }
    Bool SetStencilBufferFormat(IEnums::StencilBufferFormat format) override { return Before(mStencilFormat, format); }
    Bool SetColorTexture(Video::ITexture* texture, UInt32 index) override
    {
        if (index != 0)
        {
            return false;
        }
        mColor = texture;
        return true;
    }
    Bool SetDepthTexture(Video::ITexture* texture) override
    {
        mDepth = texture;
        return true;
    }
    Bool SetStencilTexture(Video::ITexture* texture) override
    {
        mStencil = texture;
        return true;
    }
    Bool SetDelinearizationEnabled(Bool enabled) override { return Before(mDelinearization, enabled); }
    Bool SetMipMapGenerationEnabled(Bool enabled) override { return Before(mMipMapGeneration, enabled); }
    Bool SetTargetLayer(UInt32 layer) override { return Before(mLayer, layer); }
    Bool SetTargetMipLevel(UInt32 level) override { return Before(mLevel, level); }
    Bool SetNumberOfSamples(UInt32 count) override { return Before(mSamples, count == 0 ? 1u : count); }
    Bool SetSortOrder(SInt32 sortOrder) override
    {
        mSortOrder = sortOrder;
        return true;
    }

    Video::ITexture* mColor = nullptr;
    Video::ITexture* mDepth = nullptr;
    Video::ITexture* mStencil = nullptr;
    IEnums::DepthBufferFormat mDepthFormat = IEnums::DepthBufferFormat::UNDEFINED;
    IEnums::StencilBufferFormat mStencilFormat = IEnums::StencilBufferFormat::UNDEFINED;
    Bool mDelinearization = false;
    Bool mMipMapGeneration = false;
    UInt32 mLayer = 0;
    UInt32 mLevel = 0;
    UInt32 mSamples = 0;
    SInt32 mSortOrder = 0;
};

class RecordedConstantBuffer final : public Recorded<Video::ConstantBuffer>
{
public:
    struct Item
    {
        std::string mName;
        IEnums::UniformItem mItem;
        IEnums::UniformType mType;
        UInt32 mOffset;
    };

    Bool ApplyToProgram(Video::IProgram*, UInt32, const Video::ConstantBufferEntry*) override { return true; }
    SInt32 AddCustomItem(UInt32, IEnums::UniformType, UInt32&) override { return -1; }
    SInt32 GetCustomItemIndex(const String&) override { return -1; }
    SInt32 GetCustomItemIndex(UInt32) const override { return -1; }
    SInt32 GetPredefinedItemIndex(IEnums::UniformItem) const override { return -1; }
    UInt32 GetNumberOfItems() const override { return static_cast<UInt32>(mItems.size()); }
    IEnums::UniformType GetItemType(UInt32 index) const override { return mItems.at(index).mType; }
    IEnums::UniformItem GetItemUniformItem(UInt32 index) const override { return mItems.at(index).mItem; }
    SInt32 GetItemCustomIndex(UInt32) const override { return -1; }
    SInt32 GetItemByteOffset(UInt32 index) const override { return static_cast<SInt32>(mItems.at(index).mOffset); }
    Video::IUniform* GetItem(UInt32) const override { return nullptr; }
#define VESK_RECORDED_TYPED_ITEM(Name, Component, Type, Count)                                                         \
    Video::I##Name##Uniform* Get##Name##Item(UInt32) const override                                                    \
    {                                                                                                                  \
        return nullptr;                                                                                                \
    }
    VESK_VIDEO_UNIFORM_TYPES(VESK_RECORDED_TYPED_ITEM)
#undef VESK_RECORDED_TYPED_ITEM
    Bool IsCompatible(Video::IConstantBuffer*) override
    {
        return false;
    }
    Bool SetMutableData(void* data, UInt32 capacity) override
    {
        mData = data;
        mCapacity = capacity;
        return true;
    }
    Bool SetSize(UInt32 size) override
    {
        mSize = size;
        return true;
    }
    Bool Invalidate() override
    {
        ++mInvalidations;
        return true;
    }
    SInt32 AddCustomItem(const String& name, IEnums::UniformType type, UInt32& offset) override
    {
        return Add(std::string(name.Begin(), static_cast<size_t>(name.GetLength())), IEnums::UniformItem::CUSTOM, type,
                   offset);
    }
    SInt32 AddPredefinedItem(IEnums::UniformItem item, IEnums::UniformType type, UInt32& offset) override
    {
        return Add("", item, type, offset);
    }
    Bool RemoveAllItems() override
    {
        mItems.clear();
        return true;
    }

    void* mData = nullptr;
    UInt32 mCapacity = 0;
    UInt32 mSize = 0;
    int mInvalidations = 0;
    std::vector<Item> mItems;

private:
    SInt32 Add(const std::string& name, IEnums::UniformItem item, IEnums::UniformType type, UInt32& offset)
    {
        mItems.push_back(Item{name, item, type, offset});
        offset += IEnums::GetUniformTypeByteSize(type);
        return static_cast<SInt32>(mItems.size()) - 1;
    }
};

class RecordedConstants final : public Recorded<Video::Constants>
{
public:
    using Video::Constants::AddCustomConstantBuffer;
    UInt32 GetNumberOfConstantBuffers() const override
    {
        return static_cast<UInt32>(mBuffers.size() + mPredefined.size());
    }
    Video::IConstantBuffer* GetConstantBuffer(UInt32 index) const override
    {
        return index < mBuffers.size() ? mBuffers[index].second : mPredefined.at(index - mBuffers.size()).second;
    }
    SInt32 AddCustomConstantBuffer(const String& name, Video::IConstantBuffer* buffer) override
    {
        const std::string key(name.Begin(), static_cast<size_t>(name.GetLength()));
        for (const auto& entry : mBuffers)
        {
            if (entry.first == key)
            {
                return -1;
            }
        }
        mBuffers.emplace_back(key, buffer);
        return static_cast<SInt32>(mBuffers.size()) - 1;
    }
    SInt32 AddPredefinedConstantBuffer(IEnums::ConstantBufferItem item, Video::IConstantBuffer* buffer) override
    {
        for (const auto& entry : mPredefined)
        {
            if (entry.first == item)
            {
                return -1;
            }
        }
        mPredefined.emplace_back(item, buffer);
        return static_cast<SInt32>(mBuffers.size() + mPredefined.size()) - 1;
    }
    Bool RemoveAllConstantBuffers() override
    {
        mBuffers.clear();
        mPredefined.clear();
        return Video::Constants::RemoveAllConstantBuffers();
    }

    std::vector<std::pair<std::string, Video::IConstantBuffer*>> mBuffers;
    std::vector<std::pair<IEnums::ConstantBufferItem, Video::IConstantBuffer*>> mPredefined;
};

// What the fixed and the shader program share: no textures of their own, and the unit counts they record before Init.
class RecordedProgramBase : public Recorded<Video::Program>
{
public:
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool Deactivate() override { return true; }
    Video::IProgram* GetProgramInterface(Video::IConstants*) override { return this; }
    Bool HasTextureSlot(UInt32) const override { return false; }
    SInt32 GetTextureIndex(UInt32) const override { return -1; }
    UInt32 GetNumberOfTextures() const override { return 0; }
    IEnums::TextureSemantic GetTextureSemantic(UInt32, UInt32) const override
    {
        return IEnums::TextureSemantic::UNKNOWN;
    }
    SInt32 GetTextureSlot(UInt32) const override { return -1; }
    Bool SetNumberOfTextureUnits(UInt32 count) override { return Before(mTextureUnits, count); }
    UInt32 GetNumberOfTextureUnits() const override { return mTextureUnits; }
    Bool SetNumberOfLights(UInt32 count) override { return Before(mLightUnits, count); }
    UInt32 GetNumberOfLights() const override { return mLightUnits; }
    Bool SetNumberOfBones(UInt32 count) override { return Before(mBoneUnits, count); }
    UInt32 GetNumberOfBones() const override { return mBoneUnits; }
    SInt32 GetLightUnitIndex(UInt32) const override { return -1; }

    UInt32 mTextureUnits = 0;
    UInt32 mLightUnits = 0;
    UInt32 mBoneUnits = 0;
};

class RecordedProgram final : public RecordedProgramBase, public Video::IFixedTechnique
{
public:
    VESK_INTERFACE_ACCESS_IS_THIS(Video::IObject, Object);
    Bool IsFixed() const override { return true; }

    // The fixed-function switches, recorded only before Init as the back ends take them.
    Bool SetTextureEnabled(UInt32 unit, Bool enabled) override
    {
        return unit < 2 && Before(mTextureEnabled[unit], enabled);
    }
    Bool IsTextureEnabled(UInt32 unit) const override { return unit < 2 && mTextureEnabled[unit]; }
    Bool SetMaterialColorEnabled(Bool enabled) override { return Before(mMaterialColor, enabled); }
    Bool IsMaterialColorEnabled() const override { return mMaterialColor; }
    Bool SetVertexColorEnabled(Bool enabled) override { return Before(mVertexColor, enabled); }
    Bool IsVertexColorEnabled() const override { return mVertexColor; }
    Bool SetLightingEnabled(Bool enabled) override { return Before(mLighting, enabled); }
    Bool IsLightingEnabled() const override { return mLighting; }
    Bool SetLightModel(IEnums::LightModel model) override { return Before(mLightModel, model); }
    IEnums::LightModel GetLightModel() const override { return mLightModel; }

    Bool mTextureEnabled[2] = {false, false};
    Bool mMaterialColor = false;
    Bool mVertexColor = false;
    Bool mLighting = false;
    IEnums::LightModel mLightModel = IEnums::LightModel::ONE_SIDED;
};

// A shader program keeps the shaders it was handed and links when the test lets it.
class RecordedShaderProgram final : public RecordedProgramBase, public Video::IShaderTechnique
{
public:
    VESK_INTERFACE_ACCESS_IS_THIS(Video::IObject, Object);
    Bool IsFixed() const override { return false; }

    Bool AddShader(Video::IShader* shader) override
    {
        if (mInitialized || shader == nullptr)
        {
            return false;
        }
        mShaders.push_back(shader);
        return true;
    }
    UInt32 GetNumberOfShaders() const override { return static_cast<UInt32>(mShaders.size()); }
    Video::IShader* GetShader(UInt32 index) const override
    {
        return index < mShaders.size() ? mShaders[index] : nullptr;
    }
    Bool AddUniformNameTable(const Char* const*, UInt32) override { return true; }
    Bool AddAttributeNameTable(const Char* const*, UInt32) override { return true; }
    Bool RemoveUniformNameTable() override { return true; }
    Bool RemoveAttributeNameTable() override { return true; }

    // A failed link as a back end reports it: the object initialises, invalid, with the log.
    void FailLink(const char* log) { SetBuildResult(false, String(log)); }

    std::vector<Video::IShader*> mShaders;
};

// A shader stage keeps its type, source and binary; the base keeps the descriptions.
class RecordedShader final : public Recorded<Video::Shader>
{
public:
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool SetShaderType(IEnums::ShaderType type) override { return Before(mType, type); }
    IEnums::ShaderType GetShaderType() const override { return mType; }
    Bool SetSource(const String& source) override { return Before(mSource, source); }
    const String& GetSource() const override { return mSource; }
    Bool SetBinary(const ConstData& binary) override
    {
        mBinary = binary;
        return !mInitialized;
    }
    const ConstData& GetBinary() const override { return mBinary; }
    void FailCompile(const char* log) { SetCompileResult(false, String(log)); }

    IEnums::ShaderType mType = IEnums::ShaderType::NONE;
    String mSource;
    ConstData mBinary;
};

class RecordedView final : public Recorded<Video::View>
{
public:
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool ApplyToProgram(Video::IProgram*) override { return true; }
    Bool SetDepthOrder(SInt32 order) override { return Set(mDepthOrder, order); }
    Bool SetScreenRect(SInt32 left, SInt32 right, SInt32 bottom, SInt32 top) override
    {
        mRect = {left, right, bottom, top};
        ++mRectChanges;
        return true;
    }
    Bool SetFrameBuffer(Video::IFrameBuffer* frameBuffer) override { return Set(mFrameBuffer, frameBuffer); }

    SInt32 mDepthOrder = 0;
    std::vector<SInt32> mRect;
    int mRectChanges = 0;
    Video::IFrameBuffer* mFrameBuffer = nullptr;

private:
    template <class T> Bool Set(T& field, T value)
    {
        field = value;
        return true;
    }
};

// The video camera, light and material keep every value they are handed, by setter name where one value is enough.
class RecordedCamera final : public Recorded<Video::Camera>
{
public:
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool ApplyToProgram(Video::IProgram*) override { return true; }
    Bool SetClearColorBuffer(Bool clear) override { return Flag("clearColor", clear); }
    Bool SetClearDepthBuffer(Bool clear) override { return Flag("clearDepth", clear); }
    Bool SetClearStencilBuffer(Bool clear) override { return Flag("clearStencil", clear); }
    Bool SetColorClearValue(const Color& color) override
    {
        mColorClearValue = color;
        return true;
    }
    Bool SetDepthClearValue(Float value) override { return Value("depthClearValue", value); }
    Bool SetStencilClearValue(UInt8 value) override { return Value("stencilClearValue", value); }
    Bool SetDepthOrder(SInt32 order) override { return Value("depthOrder", order); }
    Bool SetScreenRect(SInt32 left, SInt32 right, SInt32 bottom, SInt32 top) override
    {
        mRect = {left, right, bottom, top};
        return true;
    }
    Bool SetFrontFacingVertexOrder(IEnums::VertexOrder order) override
    {
        return Value("vertexOrder", static_cast<Float>(order));
    }
    Bool SetDepthSortMode(IEnums::DepthSortMode mode) override
    {
        return Value("depthSortMode", static_cast<Float>(mode));
    }
    // The transform and the projection also reach the camera base, which derives its matrices from them.
    Bool SetTransform(const Math::Matrix<Float>& transform) override
    {
        mTransform = transform;
        ++mTransforms;
        return Video::Camera::SetTransform(transform);
    }
    Bool SetProjection(const Math::Matrix<Float>& projection, Float nearPlane, Float farPlane,
                       Bool orthographic) override
    {
        mProjection = projection;
        mOrthographic = orthographic;
        ++mProjections;
        return Value("near", nearPlane) && Value("far", farPlane) &&
               Video::Camera::SetProjection(projection, nearPlane, farPlane, orthographic);
    }
    Bool SetView(Video::IView* view) override
    {
        mView = view;
        return true;
    }

    std::map<std::string, Float> mValues;
    Color mColorClearValue{0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<SInt32> mRect;
    Math::Matrix<Float> mTransform;
    Math::Matrix<Float> mProjection;
    Bool mOrthographic = false;
    int mTransforms = 0;
    int mProjections = 0;
    Video::IView* mView = nullptr;

private:
    Bool Flag(const char* name, Bool value) { return Value(name, value ? 1.0f : 0.0f); }
    Bool Value(const char* name, Float value)
    {
        mValues[name] = value;
        return true;
    }
};

class RecordedLight final : public Recorded<Video::Light>
{
public:
    using Video::Light::SetAttenuation;
    using Video::Light::SetSpot;
    Bool Enable(UInt32) override { return true; }
    Bool Disable(UInt32) override { return true; }
    Bool ApplyToProgram(Video::IProgram*, UInt32) override { return true; }
    Bool SetColor(IEnums::LightingComponent component, const Color& color) override
    {
        mColors.insert_or_assign(static_cast<int>(component), color);
        return true;
    }
    Bool SetIntensity(Float intensity) override
    {
        mIntensity = intensity;
        return true;
    }
    // The light's base keeps the type too: lights are chosen by it.
    Bool SetType(IEnums::LightType type) override
    {
        mType = type;
        return Video::Light::SetType(type);
    }
    Bool SetShape(IEnums::LightShape shape) override
    {
        mShape = shape;
        return true;
    }
    Bool SetAttenuation(const Math::Vector<Float>& attenuation) override
    {
        mAttenuation = attenuation;
        return Video::Light::SetAttenuation(attenuation);
    }
    Bool SetSpot(const Math::Vector<Float>& spot) override
    {
        mSpot = spot;
        return true;
    }
    // The light's base derives its position and direction from the transform.
    Bool SetTransform(const Math::Matrix<Float>& transform) override
    {
        mTransform = transform;
        ++mTransforms;
        return Video::Light::SetTransform(transform);
    }
    Bool SetProjection(const Math::Matrix<Float>& projection) override
    {
        mProjection = projection;
        return true;
    }

    std::map<int, Color> mColors;
    Float mIntensity = 0.0f;
    IEnums::LightType mType = IEnums::LightType::DIRECTIONAL;
    IEnums::LightShape mShape = IEnums::LightShape::RECTANGLE;
    Math::Vector<Float> mAttenuation{0.0f, 0.0f, 0.0f, 0.0f};
    Math::Vector<Float> mSpot{0.0f, 0.0f, 0.0f, 0.0f};
    Math::Matrix<Float> mTransform;
    Math::Matrix<Float> mProjection;
    int mTransforms = 0;
};

class RecordedMaterial final : public Recorded<Video::Material>
{
public:
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool ApplyToProgram(Video::IProgram*) override { return true; }
    Bool SetVisibleFaces(IEnums::PolygonFaces faces) override { return Value("visibleFaces", faces); }
    Bool SetColorBufferMode(IEnums::ColorBufferMode mode) override { return Value("colorBufferMode", mode); }
    Bool SetColorBufferMask(IEnums::ColorBufferMask mask) override { return Value("colorBufferMask", mask); }
    Bool SetDepthBufferMode(IEnums::DepthBufferMode mode) override { return Value("depthBufferMode", mode); }
    Bool SetDepthBufferMask(UInt32 mask) override { return Value("depthBufferMask", mask); }
    Bool SetDepthTestFunction(IEnums::DepthTestFunction function) override
    {
        return Value("depthTestFunction", function);
    }
    Bool SetStencilBufferMode(IEnums::StencilBufferMode mode) override { return Value("stencilBufferMode", mode); }
    Bool SetStencilBufferMask(UInt32 mask) override { return Value("stencilBufferMask", mask); }
    Bool SetStencilTestFunction(IEnums::StencilTestFunction front, IEnums::StencilTestFunction back) override
    {
        return Value("frontStencilTestFunction", front) && Value("backStencilTestFunction", back);
    }
    Bool SetStencilTestReferenceValue(SInt32 front, SInt32 back) override
    {
        return Value("frontStencilReference", front) && Value("backStencilReference", back);
    }
    Bool SetStencilTestMask(UInt32 front, UInt32 back) override
    {
        return Value("frontStencilTestMask", front) && Value("backStencilTestMask", back);
    }
    Bool SetStencilBufferActionForFailedStencilTest(IEnums::StencilBufferAction front,
                                                    IEnums::StencilBufferAction back) override
    {
        return Value("frontFailedStencil", front) && Value("backFailedStencil", back);
    }
    Bool SetStencilBufferActionForFailedDepthTest(IEnums::StencilBufferAction front,
                                                  IEnums::StencilBufferAction back) override
    {
        return Value("frontFailedDepth", front) && Value("backFailedDepth", back);
    }
    Bool SetStencilBufferActionForPassedDepthTest(IEnums::StencilBufferAction front,
                                                  IEnums::StencilBufferAction back) override
    {
        return Value("frontPassedDepth", front) && Value("backPassedDepth", back);
    }
    Bool SetBlendMode(IEnums::BlendMode mode) override { return Value("blendMode", mode); }
    Bool SetBlendFunction(IEnums::BlendFunction srcColor, IEnums::BlendFunction srcAlpha,
                          IEnums::BlendFunction dstColor, IEnums::BlendFunction dstAlpha) override
    {
        return Value("srcColorBlend", srcColor) && Value("srcAlphaBlend", srcAlpha) &&
               Value("dstColorBlend", dstColor) && Value("dstAlphaBlend", dstAlpha);
    }
    Bool SetBlendEquation(IEnums::BlendEquation color, IEnums::BlendEquation alpha) override
    {
        return Value("colorBlendEquation", color) && Value("alphaBlendEquation", alpha);
    }
    Bool SetClearColorBuffer(Bool clear) override { return Value("clearColor", clear); }
    Bool SetClearDepthBuffer(Bool clear) override { return Value("clearDepth", clear); }
    Bool SetClearStencilBuffer(Bool clear) override { return Value("clearStencil", clear); }
    Bool SetColorClearValue(const Color& color) override
    {
        mColorClearValue = color;
        return true;
    }
    Bool SetDepthClearValue(Float value) override { return Value("depthClearValue", value); }
    Bool SetStencilClearValue(UInt8 value) override { return Value("stencilClearValue", value); }
    Bool SetObjectSortMode(IEnums::ObjectSortMode mode) override { return Value("objectSortMode", mode); }
    Bool SetSortOrder(SInt32 order) override { return Value("sortOrder", order); }
    Bool SetVariableDepthOffset(Float offset) override { return Value("variableDepthOffset", offset); }
    Bool SetConstantDepthOffset(Float offset) override { return Value("constantDepthOffset", offset); }
    Bool SetLightStageUnit(SInt32 unit) override { return Value("lightStageUnit", unit); }
    Bool SetLightMaskEnabled(Bool enabled) override { return Value("lightMaskEnabled", enabled); }
    Bool SetProgram(Video::IProgram* program) override
    {
        mProgram = program;
        return true;
    }

    // Every value as a number: enums by their value, flags as 0 and 1.
    std::map<std::string, Double> mValues;
    Color mColorClearValue{0.0f, 0.0f, 0.0f, 0.0f};
    Video::IProgram* mProgram = nullptr;

private:
    template <class T> Bool Value(const char* name, T value)
    {
        if constexpr (std::is_enum_v<T>)
        {
            mValues[name] = static_cast<Double>(static_cast<std::underlying_type_t<T>>(value));
        }
        else
        {
            mValues[name] = static_cast<Double>(value);
        }
        return true;
    }
};

class RecordedBone final : public Recorded<Video::Bone>
{
public:
    Bool Enable(UInt32) override { return true; }
    Bool Disable(UInt32) override { return true; }
    Bool ApplyToProgram(Video::IProgram*, UInt32) override { return true; }
};

class RecordedIndexBuffer final : public Recorded<Video::IndexBuffer>
{
public:
    Bool Draw() override { return true; }
};

class RecordedIndices final : public Recorded<Video::Indices>
{
};

// Keeps the attributes it was given, in order: item, type and byte offset.
class RecordedVertexBuffer final : public Recorded<Video::VertexBuffer>
{
public:
    struct Added
    {
        IEnums::AttributeItem mItem;
        IEnums::AttributeType mType;
        UInt32 mOffset;
        bool operator==(const Added&) const = default;
    };

    Bool Enable(UInt32) override { return true; }
    SInt32 AddCustomAttribute(const String&, IEnums::AttributeType type, UInt32& byteOffset) override
    {
        return Add(IEnums::AttributeItem::CUSTOM, type, byteOffset);
    }
    SInt32 AddCustomAttribute(UInt32, IEnums::AttributeType type, UInt32& byteOffset) override
    {
        return Add(IEnums::AttributeItem::CUSTOM, type, byteOffset);
    }
    SInt32 AddPredefinedAttribute(IEnums::AttributeItem item, IEnums::AttributeType type, UInt32& byteOffset) override
    {
        return Add(item, type, byteOffset);
    }
    Bool RemoveAllAttributes() override
    {
        mAdded.clear();
        return true;
    }
    SInt32 GetCustomAttributeIndex(const String&) override { return -1; }
    SInt32 GetCustomAttributeIndex(UInt32) const override { return -1; }
    SInt32 GetPredefinedAttributeIndex(IEnums::AttributeItem) const override { return -1; }
    UInt32 GetNumberOfAttributes() const override { return static_cast<UInt32>(mAdded.size()); }
    IEnums::AttributeType GetAttributeType(UInt32 index) const override { return mAdded.at(index).mType; }
    IEnums::AttributeItem GetAttributeItem(UInt32 index) const override { return mAdded.at(index).mItem; }
    SInt32 GetAttributeCustomIndex(UInt32) const override { return -1; }
    UInt32 GetAttributeByteOffset(UInt32 index) const override { return mAdded.at(index).mOffset; }
    Video::IAttribute* GetAttribute(UInt32) const override { return nullptr; }
#define VESK_RECORDED_TYPED_ATTRIBUTE_GETTER(Name, Component, Type, Interface)                                         \
    Video::I##Interface##Attribute* Get##Name##Attribute(UInt32) const override                                        \
    {                                                                                                                  \
        return nullptr;                                                                                                \
    }
    VESK_VIDEO_ATTRIBUTE_TYPES(VESK_RECORDED_TYPED_ATTRIBUTE_GETTER)
#undef VESK_RECORDED_TYPED_ATTRIBUTE_GETTER

    std::vector<Added> mAdded;

private:
    SInt32 Add(IEnums::AttributeItem item, IEnums::AttributeType type, UInt32& byteOffset)
    {
        mAdded.push_back({item, type, byteOffset});
        byteOffset += IEnums::GetAttributeTypeByteSize(type);
        return static_cast<SInt32>(mAdded.size()) - 1;
    }
};

class RecordedVertices final : public Recorded<Video::Vertices>
{
public:
    Bool Draw() override { return true; }
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool Apply() override { return true; }
    SInt32 AddVertexBuffer(Video::IVertexBuffer* buffer) override
    {
        mBuffers.push_back(buffer);
        return static_cast<SInt32>(mBuffers.size()) - 1;
    }
    Bool RemoveAllVertexBuffers() override
    {
        mBuffers.clear();
        return true;
    }
    std::vector<Video::IVertexBuffer*> mBuffers;
};

class RecordingRenderer final : public Vesk::Testing::RendererStub
{
public:
    static const ClassInfo& GetStaticClassInfo()
    {
        static const ClassInfo record("Vesk::Graph::Testing::RecordingRenderer", nullptr, nullptr, nullptr, nullptr);
        return record;
    }
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }

    Video::IObject* CreateObject(const String& className) override
    {
        const std::string name(className.Begin(), static_cast<size_t>(className.GetLength()));
        std::unique_ptr<Video::IObject> object;
        RecordedLife* life = nullptr;
        if (name == "Texture")
        {
            life = Make<RecordedTexture>(object);
        }
        else if (name == "FrameBuffer")
        {
            life = Make<RecordedFrameBuffer>(object);
        }
        else if (name == "ConstantBuffer")
        {
            life = Make<RecordedConstantBuffer>(object);
        }
        else if (name == "Constants")
        {
            life = Make<RecordedConstants>(object);
        }
        else if (name == "FixedProgram")
        {
            life = Make<RecordedProgram>(object);
        }
        else if (name == "ShaderProgram")
        {
            life = Make<RecordedShaderProgram>(object);
            if (mFailingLink != nullptr)
            {
                static_cast<RecordedShaderProgram*>(object.get())->FailLink(mFailingLink);
            }
        }
        else if (name == "Shader")
        {
            life = Make<RecordedShader>(object);
            if (mFailingCompile != nullptr && mCreatedShaders++ == mFailingCompileAt)
            {
                static_cast<RecordedShader*>(object.get())->FailCompile(mFailingCompile);
            }
        }
        else if (name == "Camera")
        {
            life = Make<RecordedCamera>(object);
        }
        else if (name == "View")
        {
            life = Make<RecordedView>(object);
        }
        else if (name == "Light")
        {
            life = Make<RecordedLight>(object);
        }
        else if (name == "Material")
        {
            life = Make<RecordedMaterial>(object);
        }
        else if (name == "Bone")
        {
            life = Make<RecordedBone>(object);
        }
        else if (name == "IndexBuffer")
        {
            life = Make<RecordedIndexBuffer>(object);
        }
        else if (name == "Indices")
        {
            life = Make<RecordedIndices>(object);
        }
        else if (name == "VertexBuffer")
        {
            life = Make<RecordedVertexBuffer>(object);
        }
        else if (name == "Vertices")
        {
            life = Make<RecordedVertices>(object);
        }
        if (!object || name == mRefused)
        {
            return nullptr;
        }
        life->mFailInit = name == mFailingInit;
        mLive.push_back(object.get());
        mCreated.push_back(name);
        return object.release();
    }
    Bool DestroyObject(Video::IObject*& object) override
    {
        if (object == nullptr)
        {
            return true;
        }
        for (auto it = mLive.begin(); it != mLive.end(); ++it)
        {
            if (*it == object)
            {
                mLive.erase(it);
                break;
            }
        }
        delete object;
        object = nullptr;
        return true;
    }
    void PushObjectForUpdating(Video::IObject* object, Float time) override
    {
        mUpdates.push_back(object);
        object->Update(time);
    }
    Bool ValidateFrameBufferFormat(IEnums::PixelFormat& color, IEnums::DepthBufferFormat& depth,
                                   IEnums::StencilBufferFormat& stencil) override
    {
        ++mValidations;
        mValidated = {color, depth, stencil};
        return mAcceptFormats;
    }

    // The draw state the renderer was left in, and each draw pushed with the state in force.
    void SetCamera(Video::ICamera* camera) override
    {
        mState.mCamera = camera;
        ++mCameraHandOvers;
    }
    void SetLayer(UInt32 layer) override { mState.mLayer = layer; }
    void SetTransform(const Math::Matrix<Float>* transform, SInt32 order) override
    {
        mState.mWorld = transform == nullptr ? Math::Matrix<Float>() : *transform;
        mState.mDepthOrder = order;
    }
    void SetMaterial(Video::IMaterial* material) override { mState.mMaterial = material; }
    void SetConstants(Video::IConstants* constants) override { mState.mConstants = constants; }
    void SetTexture(Video::ITexture* texture, UInt32 unit) override
    {
        if (unit < 8)
        {
            mState.mTextures[unit] = texture;
        }
    }
    void SetLights(Video::ILight* const* lights, UInt32 count) override
    {
        mState.mLights.assign(lights, lights + count);
    }
    void SetBones(Video::IBone* const* bones, UInt32 count) override { mState.mBones.assign(bones, bones + count); }
    // What the current program asks for: its number of lights and the texture unit of each light unit's shadow.
    UInt32 GetCurrentNumberOfLights() const override { return mProgramLights; }
    SInt32 GetCurrentLightUnitIndex(UInt32 unit) const override { return unit < 4 ? mShadowTextureUnits[unit] : -1; }
    void PushVertices(Video::IVertices* vertices, Video::IIndices* indices) override
    {
        mState.mVertices = vertices;
        mState.mIndices = indices;
        mDraws.push_back(mState);
    }

    template <class T> static RecordedLife* Make(std::unique_ptr<Video::IObject>& object)
    {
        auto* made = new T();
        object.reset(made);
        return made;
    }

    template <class T> T* Last() const
    {
        for (auto it = mLive.rbegin(); it != mLive.rend(); ++it)
        {
            if (T* typed = dynamic_cast<T*>(*it); typed != nullptr)
            {
                return typed;
            }
        }
        return nullptr;
    }

    struct DrawState
    {
        Video::ICamera* mCamera = nullptr;
        UInt32 mLayer = 0;
        Math::Matrix<Float> mWorld;
        SInt32 mDepthOrder = 0;
        Video::IMaterial* mMaterial = nullptr;
        Video::IConstants* mConstants = nullptr;
        Video::ITexture* mTextures[8] = {};
        std::vector<Video::ILight*> mLights;
        std::vector<Video::IBone*> mBones;
        Video::IVertices* mVertices = nullptr;
        Video::IIndices* mIndices = nullptr;
    };
    DrawState mState;
    int mCameraHandOvers = 0;
    UInt32 mProgramLights = 0;
    SInt32 mShadowTextureUnits[4] = {-1, -1, -1, -1};
    std::vector<DrawState> mDraws;
    std::vector<Video::IObject*> mLive;
    std::vector<std::string> mCreated;
    std::vector<Video::IObject*> mUpdates;
    std::string mRefused;
    std::string mFailingInit;
    // Shader programs made fail to link with this log; the shader made as number mFailingCompileAt (0 first) fails
    // to compile with that log.
    const char* mFailingLink = nullptr;
    const char* mFailingCompile = nullptr;
    int mFailingCompileAt = 0;
    int mCreatedShaders = 0;
    Bool mAcceptFormats = true;
    int mValidations = 0;
    struct Formats
    {
        IEnums::PixelFormat mColor;
        IEnums::DepthBufferFormat mDepth;
        IEnums::StencilBufferFormat mStencil;
    } mValidated{};
};
} // namespace Vesk::Graph::Testing
