// Vesk::Video::ITexture: the renderer's texture object (class "Texture"). Type, number of targets and the
// render-target and mip-map flags are fixed at Init; the sampler settings may change at any time. A target is one
// separate image: a layer, a cube face, or a face of a layer.
//
// Only what the scene graph uses is declared so far; the renderer core completes the interface when it lands.
#pragma once

#include "engine/base/enums.h"

namespace Vesk
{
class IVideoStream;
}

namespace Vesk::Video
{
class IObject;

class ITexture
{
public:
    virtual IObject* GetObjectInterface() = 0;
    virtual const IObject* GetObjectInterface() const = 0;
    // Before Init. When no number of targets was set, the type makes it 6 for CUBE and CUBE_ARRAY, else 1.
    virtual Bool SetType(IEnums::TextureType type) = 0;
    virtual IEnums::TextureType GetType() const = 0;
    virtual Bool SetRenderTarget(Bool renderTarget) = 0;
    virtual Bool SetMipMapsEnabled(Bool enabled) = 0;
    virtual Bool AreMipMapsEnabled() const = 0;
    virtual Bool SetWrapModeX(IEnums::TextureWrapMode mode) = 0;
    virtual Bool SetWrapModeY(IEnums::TextureWrapMode mode) = 0;
    virtual Bool SetWrapModeZ(IEnums::TextureWrapMode mode) = 0;
    virtual Bool SetMagFilter(IEnums::TextureFilter filter) = 0;
    virtual Bool SetMinFilter(IEnums::TextureFilter minFilter, IEnums::TextureFilter mipFilter) = 0;
    virtual Bool SetDepthTestMode(IEnums::DepthTestMode mode) = 0;
    virtual Bool SetDepthTestFunction(IEnums::DepthTestFunction function) = 0;
    virtual Bool SetMaxAnisotropy(Float maxAnisotropy) = 0;
    virtual Bool SetNumberOfTargets(UInt32 count) = 0;
    virtual UInt32 GetNumberOfTargets() const = 0;
    // The pixel source of one target; the stream stays the caller's.
    virtual Bool SetVideoStream(UInt32 target, IVideoStream* stream) = 0;
    virtual IVideoStream* GetVideoStream(UInt32 target) const = 0;
    // Describes a target without a stream; format UNDEFINED clears it, allocate fills it with zeroed pixels.
    virtual Bool SetTargetFormat(UInt32 target, UInt32 sizeX, UInt32 sizeY, IEnums::PixelFormat format,
                                 Bool allocate) = 0;
    // Marks a target's content modified, so that the next update uploads it.
    virtual Bool InvalidateTarget(UInt32 target) = 0;
    // True while a stream was set or reports new content that is not uploaded yet.
    virtual Bool IsUploadPending() const = 0;
    virtual ~ITexture() = default;
};
} // namespace Vesk::Video
