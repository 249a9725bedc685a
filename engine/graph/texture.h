// Vesk::Graph::Texture: the abstract base of every texture node. It holds what all textures share (requested size
// and its automatic scaling to the display, pixel format, the alpha, mip-map and prescale switches, the sampler
// settings, the slot and unit at which the node binds itself) and one video texture that a subclass creates through
// the renderer in its InitSelf and then fills in its InitTextureObject.
//
// Changes made after Init set bits in the settings word; the output pass moves them into the pending word and
// registers the node, and the finish-output step of the same frame re-creates the texture object or passes the
// sampler settings again. A texture node with children makes itself the current texture at its slot and unit for
// them and restores the previous one afterwards.
//
// Ownership: the node owns its video object and destroys it through the renderer.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_texture.h"
#include "engine/graph/node.h"

namespace Vesk
{
class IAppConfiguration;
class IEngineConfiguration;
} // namespace Vesk
namespace Vesk::Video
{
class IObject;
}

namespace Vesk::Graph
{
class IPassServices;

class Texture : public Node, public ITexture
{
public:
    // Bits of the settings word: three change bits (the pending word uses the same values) and three switches.
    static constexpr UInt32 kRecreate = 0x1;
    static constexpr UInt32 kContentUpdate = 0x2;
    static constexpr UInt32 kSettings = 0x4;
    static constexpr UInt32 kChangeBits = kRecreate | kContentUpdate | kSettings;
    static constexpr UInt32 kUseAlpha = 0x100;
    static constexpr UInt32 kUseMipMaps = 0x200;
    static constexpr UInt32 kUsePrescale = 0x400;
    static constexpr SInt32 kMaxSlot = 255;
    static constexpr UInt32 kMaxUnit = 7;

    explicit Texture(const IFactory* factory);
    ~Texture() override;

    static const ClassInfo& GetStaticClassInfo();

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    IGenericNodeTarget<ITexture>* GetTextureNodeTarget() override { return nullptr; }
    const IGenericNodeTarget<ITexture>* GetTextureNodeTarget() const override { return nullptr; }
    Bool FinishOutput(IFinishOutputTracker* tracker) override;

    Bool SetSlot(SInt32 slot) override;
    SInt32 GetSlot() const override { return mSlot; }
    Bool SetUnit(UInt32 unit) override;
    UInt32 GetUnit() const override { return mUnit; }

    Bool SetMipMapGenerationMode(IEnums::MipMapGenerationMode mode) override;
    IEnums::MipMapGenerationMode GetMipMapGenerationMode() const override { return mMipMapGenerationMode; }
    Bool SetSize(UInt32 sizeX, UInt32 sizeY) override;
    UInt32 GetSizeX() const override { return mSizeX; }
    UInt32 GetSizeY() const override { return mSizeY; }
    Bool SetAutoScaleFactor(Float factorX, Float factorY) override;
    Float GetAutoScaleFactorX() const override { return mAutoScaleFactorX; }
    Float GetAutoScaleFactorY() const override { return mAutoScaleFactorY; }
    Bool SetAlphaEnabled(Bool enabled) override { return SetSwitch(kUseAlpha, enabled); }
    Bool IsAlphaEnabled() const override { return (mSettings & kUseAlpha) != 0; }
    Bool SetMipMapsEnabled(Bool enabled) override { return SetSwitch(kUseMipMaps, enabled); }
    Bool IsMipMapsEnabled() const override { return (mSettings & kUseMipMaps) != 0; }
    Bool SetPrescaleEnabled(Bool enabled) override { return SetSwitch(kUsePrescale, enabled); }
    Bool IsPrescaleEnabled() const override { return (mSettings & kUsePrescale) != 0; }
    // Stores the format as the working and the configured format.
    Bool SetPixelFormat(IEnums::PixelFormat format) override;
    IEnums::PixelFormat GetPixelFormat() const override { return mPixelFormat; }
    Bool SetWrapModeX(IEnums::TextureWrapMode mode) override { return SetSetting(mWrapModeX, mode); }
    IEnums::TextureWrapMode GetWrapModeX() const override { return mWrapModeX; }
    Bool SetWrapModeY(IEnums::TextureWrapMode mode) override { return SetSetting(mWrapModeY, mode); }
    IEnums::TextureWrapMode GetWrapModeY() const override { return mWrapModeY; }
    Bool SetWrapModeZ(IEnums::TextureWrapMode mode) override { return SetSetting(mWrapModeZ, mode); }
    IEnums::TextureWrapMode GetWrapModeZ() const override { return mWrapModeZ; }
    Bool SetMagFilter(IEnums::TextureFilter filter) override { return SetSetting(mMagFilter, filter); }
    IEnums::TextureFilter GetMagFilter() const override { return mMagFilter; }
    Bool SetMinFilter(IEnums::TextureFilter filter) override { return SetSetting(mMinFilter, filter); }
    IEnums::TextureFilter GetMinFilter() const override { return mMinFilter; }
    Bool SetMipFilter(IEnums::TextureFilter filter) override { return SetSetting(mMipFilter, filter); }
    IEnums::TextureFilter GetMipFilter() const override { return mMipFilter; }
    Bool SetDepthTestMode(IEnums::DepthTestMode mode) override { return SetSetting(mDepthTestMode, mode); }
    IEnums::DepthTestMode GetDepthTestMode() const override { return mDepthTestMode; }
    Bool SetDepthTestFunction(IEnums::DepthTestFunction function) override
    {
        return SetSetting(mDepthTestFunction, function);
    }
    IEnums::DepthTestFunction GetDepthTestFunction() const override { return mDepthTestFunction; }
    Bool SetMaxAnisotropy(Float maxAnisotropy) override;
    Float GetMaxAnisotropy() const override { return mMaxAnisotropy; }

    UInt32 GetNumberOfDetailLevels() const override { return 1; }
    UInt32 GetNumberOfTextureObjects(UInt32) const override { return 1; }
    Video::ITexture* GetTextureObject(UInt32 detailLevel, UInt32 index) const override;
    UInt64 GetTextureObjectGeneration(UInt32 detailLevel, UInt32 index) const override;

    // The settings word (change bits and switches) and the change bits waiting for the finish-output step.
    UInt32 GetSettingsWord() const { return mSettings; }
    UInt32 GetPendingWord() const { return mPending; }
    // Sets change bits (kRecreate, kContentUpdate, kSettings) for the next output pass.
    void AddChangeBits(UInt32 bits) { mSettings |= bits & kChangeBits; }

    // The engine configuration's prescale factor when usePrescale is set, else 1.
    virtual UInt32 GetPrescaleFactor(const IEngineConfiguration* configuration) const;
    // The base step every subclass runs first: the power-of-two check of the requested size, the configured pixel
    // format kept, the auto-scaled size updated.
    virtual Bool InitTextureObject(ITracker* tracker);
    // The base step every subclass runs last: the configured pixel format restored.
    virtual Bool DeInitTextureObject(ITracker* tracker);
    virtual void UpdateAutoScaleSize(ITracker* tracker);
    // Passes the sampler settings to the video texture; an anisotropy of 0 takes the configuration's default.
    virtual Bool UpdateTextureObjectSettings(const IEngineConfiguration* configuration);
    virtual Bool CheckPowerOfTwoConstraints(ITracker* tracker, UInt32 sizeX, UInt32 sizeY) const;

protected:
    UInt32 GetOutputControllerMask() const override;
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;
    Bool ProcessOutputChildren(IProcessOutputTracker* tracker) override;

    // Creates the video object of class "Texture" through the tracker's renderer and gives it the node's swap
    // settings; false, with "Failed to create texture object" reported, when there is none.
    Bool CreateTextureObject(IInitTracker* tracker);
    // Destroys the video object through the pass services' renderer and forgets both pointers.
    void DestroyTextureObject(IPassServices* services);
    // Uses a video texture that another object owns (a frame-buffer or output texture); null forgets it.
    void AdoptTextureObject(Video::ITexture* texture);
    // Suspend and resume of the video object when the engine's suspend mask has one of the bits.
    Bool SuspendTextureObject(IDeInitTracker* tracker, UInt32 suspendBits);
    Bool ResumeTextureObject(IInitTracker* tracker, UInt32 suspendBits);
    // Initialises the video object; on success clears the re-create and settings bits.
    Bool InitVideoObject();
    // The last step of a texture object's Init: the engine configuration's sampler settings, then the video
    // object's Init; "Failed to initialize texture object" when it fails.
    Bool InitWithSettings(ITracker* tracker);
    // The first step of a cube map's DeInit ("Failed to deinitialize texture object" when the video object's
    // DeInit fails): the video object de-initialised and the faces' streams taken from the video texture, so that
    // the node can release them.
    Bool DeInitCubeFaces(ITracker* tracker, UInt32 faces);
    // The life-cycle steps the image textures share around their image resource target (GetResourceTarget): Init
    // (base step, target, video object, texture object), DeInit, the re-resolution on a language change (the node
    // keeps its own change counter), and the re-creation after ids or images were set on the target.
    Bool InitImageTexture(IInitTracker* tracker);
    Bool DeInitImageTexture(IDeInitTracker* tracker);
    Bool ConfigChangeImageTexture(IConfigChangedTracker* tracker, UInt32& languageCount);
    Bool UpdateImageTarget();
    // The mip-map mode of the image sources: NONE without mip maps, DEFAULT read as FAST.
    IEnums::MipMapGenerationMode GetSourceMipMapMode() const;

    Video::IObject* mVideoObject = nullptr;
    Video::ITexture* mVideoTexture = nullptr;
    // Taken from one counter of the process whenever mVideoTexture is made or adopted; 0 while there is none.
    UInt64 mVideoTextureGeneration = 0;
    IEnums::PixelFormat mPixelFormat = IEnums::PixelFormat::UNDEFINED;
    UInt32 mSizeX = 0;
    UInt32 mSizeY = 0;
    UInt32 mSettings = kUseAlpha | kUseMipMaps | kUsePrescale;

private:
    // A sampler setting; a change is applied once, in the next output pass.
    template <class T> Bool SetSetting(T& field, T value)
    {
        if (field != value)
        {
            field = value;
            mSettings |= kSettings;
        }
        return true;
    }
    Bool SetSwitch(UInt32 bit, Bool enabled);
    void SetDefaults();

    Float mAutoScaleFactorX = 0.0f;
    Float mAutoScaleFactorY = 0.0f;
    IEnums::MipMapGenerationMode mMipMapGenerationMode = IEnums::MipMapGenerationMode::DEFAULT;
    IEnums::TextureWrapMode mWrapModeX = IEnums::TextureWrapMode::REPEAT;
    IEnums::TextureWrapMode mWrapModeY = IEnums::TextureWrapMode::REPEAT;
    IEnums::TextureWrapMode mWrapModeZ = IEnums::TextureWrapMode::CLAMP_TO_EDGE;
    IEnums::TextureFilter mMagFilter = IEnums::TextureFilter::LINEAR;
    IEnums::TextureFilter mMinFilter = IEnums::TextureFilter::LINEAR;
    IEnums::TextureFilter mMipFilter = IEnums::TextureFilter::LINEAR;
    IEnums::DepthTestMode mDepthTestMode = IEnums::DepthTestMode::NONE;
    IEnums::DepthTestFunction mDepthTestFunction = IEnums::DepthTestFunction::LESS_OR_EQUAL;
    Float mMaxAnisotropy = 0.0f;
    SInt32 mSlot = 0;
    UInt32 mUnit = 0;
    IEnums::PixelFormat mConfiguredPixelFormat = IEnums::PixelFormat::UNDEFINED;
    UInt32 mPending = 0;
    ITexture* mPreviousBinding = nullptr;
    Bool mOwnsVideoObject = false;
};

// A texture whose picture the node makes itself (a text, video frames, computed faces, what a frame buffer renders):
// it has no image resource and takes no video stream.
class SourcelessTexture : public Texture
{
public:
    using Texture::Texture;

    IGenericResourceTarget<Resource::IImage>* GetResourceTarget() override { return nullptr; }
    const IGenericResourceTarget<Resource::IImage>* GetResourceTarget() const override { return nullptr; }
    Bool SetVideoStream(IEnums::TextureTarget, IVideoStream*) override { return false; }
    Bool SetVideoStream(IEnums::TextureTarget, UInt32, IVideoStream*) override { return false; }
    IVideoStream* GetVideoStream(IEnums::TextureTarget) const override { return nullptr; }
    IVideoStream* GetVideoStream(IEnums::TextureTarget, UInt32) const override { return nullptr; }
};
} // namespace Vesk::Graph
