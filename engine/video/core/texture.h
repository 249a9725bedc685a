// Vesk::Video::Texture: the back-end-independent base of a texture: its type and the settings fixed at Init, the
// sampler settings the back end stores when it applies them, and the record of where the texture is attached: per
// frame buffer, the mip level at each attachment point and face. The back end uploads pixels, binds the texture and
// attaches it (Attach and Detach keep the record); it calls DetachAll before the texture goes.
#pragma once

#include "engine/video/core/object.h"
#include "engine/video/i_texture.h"

#include <unordered_map>

namespace Vesk::Video
{
class Texture : public Object, public ITexture
{
public:
    static constexpr UInt32 kNumberOfAttachments = 7;
    static constexpr UInt32 kNumberOfFaces = 6;

    explicit Texture(IRenderer* renderer);

    VESK_VIDEO_KIND_BASE
    Bool SetType(IEnums::TextureType type) override;
    IEnums::TextureType GetType() const override { return mType; }
    Bool SetRenderTarget(Bool renderTarget) override;
    Bool IsRenderTarget() const override { return mRenderTarget; }
    Bool SetMipMapsEnabled(Bool enabled) override;
    Bool AreMipMapsEnabled() const override { return mMipMaps; }
    IEnums::TextureWrapMode GetWrapModeX() const override { return mWrapModeX; }
    IEnums::TextureWrapMode GetWrapModeY() const override { return mWrapModeY; }
    IEnums::TextureWrapMode GetWrapModeZ() const override { return mWrapModeZ; }
    IEnums::TextureFilter GetMagFilter() const override { return mMagFilter; }
    IEnums::TextureFilter GetMinFilter() const override { return mMinFilter; }
    IEnums::TextureFilter GetMipFilter() const override { return mMipFilter; }
    IEnums::DepthTestMode GetDepthTestMode() const override { return mDepthTestMode; }
    IEnums::DepthTestFunction GetDepthTestFunction() const override { return mDepthTestFunction; }
    Float GetMaxAnisotropy() const override { return mMaxAnisotropy; }
    Bool SetNumberOfTargets(UInt32 count) override;
    UInt32 GetNumberOfTargets() const override;
    Bool IsAttached(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32 layer, UInt32 face,
                    UInt32 level) const override;

    // The attachment record. Attach is false when the entry holds that level already; Detach is false when it does
    // not. Faces 0 to 5 and the seven attachment points only.
    virtual Bool Attach(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32 face, UInt32 level);
    virtual Bool Detach(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32 face, UInt32 level);
    virtual Bool IsAttached(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32 face,
                            UInt32 level) const;
    // Tells every frame buffer it is attached to that it is gone, and forgets the record.
    virtual Bool DetachAll();

    // The number of entries in use for the frame buffer; 0 without a record.
    SInt32 GetAttachmentCount(IFrameBuffer* frameBuffer) const;

protected:
    // The sampler settings as the back end last applied them.
    IEnums::TextureWrapMode mWrapModeX = IEnums::TextureWrapMode::REPEAT;
    IEnums::TextureWrapMode mWrapModeY = IEnums::TextureWrapMode::REPEAT;
    IEnums::TextureWrapMode mWrapModeZ = IEnums::TextureWrapMode::CLAMP_TO_EDGE;
    IEnums::TextureFilter mMagFilter = IEnums::TextureFilter::LINEAR;
    IEnums::TextureFilter mMinFilter = IEnums::TextureFilter::LINEAR;
    IEnums::TextureFilter mMipFilter = IEnums::TextureFilter::LINEAR;
    IEnums::DepthTestMode mDepthTestMode = IEnums::DepthTestMode::REFERENCE;
    IEnums::DepthTestFunction mDepthTestFunction = IEnums::DepthTestFunction::LESS_OR_EQUAL;
    Float mMaxAnisotropy = 1.0f;

private:
    // Mip level per attachment point and face, -1 where nothing is attached.
    struct Attachments
    {
        SInt32 mLevels[kNumberOfAttachments][kNumberOfFaces];
        SInt32 mCount = 0;
        Attachments();
    };
    static Bool InRange(IEnums::TextureAttachment attachment, UInt32 face, UInt32 level);

    IEnums::TextureType mType = IEnums::TextureType::FLAT;
    UInt32 mNumberOfTargets = 0;
    Bool mRenderTarget = false;
    Bool mMipMaps = true;
    std::unordered_map<IFrameBuffer*, Attachments> mAttachments;
};
} // namespace Vesk::Video
