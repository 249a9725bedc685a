// Vesk::Video::ITexture: the renderer's texture object (class "Texture"). Type, number of targets and the
// render-target and mip-map flags are fixed at Init; the sampler settings may change at any time and are applied by
// the back end. A target is one separate image: a layer, a cube face, or a face of a layer. The texture also records
// to which frame buffers, attachment points, faces and mip levels it is attached.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"

namespace Vesk
{
class IVideoStream;
}

namespace Vesk::Video
{
class IFrameBuffer;
class IObject;

class ITexture
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // Back-end work: bind to and unbind from a texture unit.
    virtual Bool Enable(UInt32 unit) = 0;
    virtual Bool Disable(UInt32 unit) = 0;
    virtual Bool ApplyToProgram() = 0;
    // Before Init. When no number of targets was set, the type makes it 6 for CUBE and CUBE_ARRAY, else 1.
    virtual Bool SetType(IEnums::TextureType type) = 0;
    virtual IEnums::TextureType GetType() const = 0;
    virtual Bool SetRenderTarget(Bool renderTarget) = 0;
    virtual Bool IsRenderTarget() const = 0;
    virtual Bool SetMipMapsEnabled(Bool enabled) = 0;
    virtual Bool AreMipMapsEnabled() const = 0;
    // Sampler settings: the back end applies and stores them.
    virtual Bool SetWrapModeX(IEnums::TextureWrapMode mode) = 0;
    virtual Bool SetWrapModeY(IEnums::TextureWrapMode mode) = 0;
    virtual Bool SetWrapModeZ(IEnums::TextureWrapMode mode) = 0;
    virtual IEnums::TextureWrapMode GetWrapModeX() const = 0;
    virtual IEnums::TextureWrapMode GetWrapModeY() const = 0;
    virtual IEnums::TextureWrapMode GetWrapModeZ() const = 0;
    virtual Bool SetMagFilter(IEnums::TextureFilter filter) = 0;
    virtual Bool SetMinFilter(IEnums::TextureFilter minFilter, IEnums::TextureFilter mipFilter) = 0;
    virtual IEnums::TextureFilter GetMagFilter() const = 0;
    virtual IEnums::TextureFilter GetMinFilter() const = 0;
    virtual IEnums::TextureFilter GetMipFilter() const = 0;
    // Compare settings of a depth texture.
    virtual Bool SetDepthTestMode(IEnums::DepthTestMode mode) = 0;
    virtual IEnums::DepthTestMode GetDepthTestMode() const = 0;
    virtual Bool SetDepthTestFunction(IEnums::DepthTestFunction function) = 0;
    virtual IEnums::DepthTestFunction GetDepthTestFunction() const = 0;
    virtual Bool SetMaxAnisotropy(Float maxAnisotropy) = 0;
    virtual Float GetMaxAnisotropy() const = 0;
    // Before Init.
    virtual Bool SetNumberOfTargets(UInt32 count) = 0;
    // The number set, else 1 for FLAT and FLAT_ARRAY and 6 for every other type.
    virtual UInt32 GetNumberOfTargets() const = 0;
    // Pixel sources, the back end's. The pixel source of one target; the stream stays the caller's.
    virtual Bool SetVideoStream(UInt32 target, IVideoStream* stream) = 0;
    // Describes a target without a stream; format UNDEFINED clears it, allocate fills it with zeroed pixels.
    virtual Bool SetTargetFormat(UInt32 target, UInt32 sizeX, UInt32 sizeY, IEnums::PixelFormat format,
                                 Bool allocate) = 0;
    // Marks a target's content modified, so that the next update uploads it.
    virtual Bool InvalidateTarget(UInt32 target) = 0;
    // True while a stream was set or reports new content that is not uploaded yet.
    virtual Bool IsUploadPending() const = 0;
    virtual IVideoStream* GetVideoStream(UInt32 target) const = 0;
    // The pixels of a target described with SetTargetFormat; null for none.
    virtual void* GetStagingPixels(UInt32 target) const = 0;
    virtual UInt32 GetSizeX(UInt32 target) const = 0;
    virtual UInt32 GetSizeY(UInt32 target) const = 0;
    virtual UInt32 GetBytesPerRow(UInt32 target) const = 0;
    virtual IEnums::PixelFormat GetPixelFormat(UInt32 target) const = 0;
    // Back-end work: attach to and detach from a frame buffer at an attachment point, layer, face and level.
    virtual Bool AttachToFrameBuffer(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32 layer,
                                     UInt32 face, UInt32 level) = 0;
    virtual Bool DetachFromFrameBuffer(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32 layer,
                                       UInt32 face, UInt32 level) = 0;
    // Whether the texture is attached there; the layer does not count.
    virtual Bool IsAttached(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32 layer, UInt32 face,
                            UInt32 level) const = 0;
    virtual ~ITexture() = default;
};
} // namespace Vesk::Video
