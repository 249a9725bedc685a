// Vesk::Graph::ITexture: an image that geometry reads through the texture slot of a texture unit. Other nodes hold a
// texture node by id (texture states, groups, frame buffers, views); a texture node with children binds itself at
// its slot and unit while they are processed.
//
// The size, format, switch and mip-map settings ask for the texture object to be re-created, the sampler settings
// only for the settings to be passed again; both take effect in the finish-output step of the frame in which they
// were made. The setters of those settings compare first and do nothing for an unchanged value.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/graph/i_state_slot.h"

namespace Vesk
{
class IVideoStream;
}
namespace Vesk::Resource
{
class IImage;
}
namespace Vesk::Video
{
class ITexture;
}

namespace Vesk::Graph
{
class INode;
template <class I> class IGenericNodeTarget;
template <class I> class IGenericResourceTarget;

class ITexture : public IStateSlot, public IStateUnit
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    // The members of a group node; null for a single texture.
    virtual IGenericNodeTarget<ITexture>* GetTextureNodeTarget() = 0;
    virtual const IGenericNodeTarget<ITexture>* GetTextureNodeTarget() const = 0;
    // The image resource target of the image textures; null for the others.
    virtual IGenericResourceTarget<Resource::IImage>* GetResourceTarget() = 0;
    virtual const IGenericResourceTarget<Resource::IImage>* GetResourceTarget() const = 0;
    // An external stream for one surface, used in place of an image; the stream stays the caller's.
    virtual Bool SetVideoStream(IEnums::TextureTarget target, IVideoStream* stream) = 0;
    virtual Bool SetVideoStream(IEnums::TextureTarget target, UInt32 layer, IVideoStream* stream) = 0;
    virtual IVideoStream* GetVideoStream(IEnums::TextureTarget target) const = 0;
    virtual IVideoStream* GetVideoStream(IEnums::TextureTarget target, UInt32 layer) const = 0;
    virtual Bool SetType(IEnums::TextureType type) = 0;
    virtual IEnums::TextureType GetType() const = 0;
    virtual Bool SetNumberOfLayers(UInt32 count) = 0;
    virtual UInt32 GetNumberOfLayers() const = 0;

    virtual Bool SetMipMapGenerationMode(IEnums::MipMapGenerationMode mode) = 0;
    virtual IEnums::MipMapGenerationMode GetMipMapGenerationMode() const = 0;
    virtual Bool SetSize(UInt32 sizeX, UInt32 sizeY) = 0;
    virtual UInt32 GetSizeX() const = 0;
    virtual UInt32 GetSizeY() const = 0;
    virtual Bool SetAutoScaleFactor(Float factorX, Float factorY) = 0;
    virtual Float GetAutoScaleFactorX() const = 0;
    virtual Float GetAutoScaleFactorY() const = 0;
    virtual Bool SetAlphaEnabled(Bool enabled) = 0;
    virtual Bool IsAlphaEnabled() const = 0;
    virtual Bool SetMipMapsEnabled(Bool enabled) = 0;
    virtual Bool IsMipMapsEnabled() const = 0;
    virtual Bool SetPrescaleEnabled(Bool enabled) = 0;
    virtual Bool IsPrescaleEnabled() const = 0;
    virtual Bool SetPixelFormat(IEnums::PixelFormat format) = 0;
    virtual IEnums::PixelFormat GetPixelFormat() const = 0;
    virtual Bool SetWrapModeX(IEnums::TextureWrapMode mode) = 0;
    virtual IEnums::TextureWrapMode GetWrapModeX() const = 0;
    virtual Bool SetWrapModeY(IEnums::TextureWrapMode mode) = 0;
    virtual IEnums::TextureWrapMode GetWrapModeY() const = 0;
    virtual Bool SetWrapModeZ(IEnums::TextureWrapMode mode) = 0;
    virtual IEnums::TextureWrapMode GetWrapModeZ() const = 0;
    virtual Bool SetMagFilter(IEnums::TextureFilter filter) = 0;
    virtual IEnums::TextureFilter GetMagFilter() const = 0;
    virtual Bool SetMinFilter(IEnums::TextureFilter filter) = 0;
    virtual IEnums::TextureFilter GetMinFilter() const = 0;
    virtual Bool SetMipFilter(IEnums::TextureFilter filter) = 0;
    virtual IEnums::TextureFilter GetMipFilter() const = 0;
    virtual Bool SetDepthTestMode(IEnums::DepthTestMode mode) = 0;
    virtual IEnums::DepthTestMode GetDepthTestMode() const = 0;
    virtual Bool SetDepthTestFunction(IEnums::DepthTestFunction function) = 0;
    virtual IEnums::DepthTestFunction GetDepthTestFunction() const = 0;
    virtual Bool SetMaxAnisotropy(Float maxAnisotropy) = 0;
    virtual Float GetMaxAnisotropy() const = 0;

    virtual UInt32 GetNumberOfDetailLevels() const = 0;
    virtual UInt32 GetNumberOfTextureObjects(UInt32 detailLevel) const = 0;
    // The video texture for index 0, whatever the detail level; null for any other index.
    virtual Video::ITexture* GetTextureObject(UInt32 detailLevel, UInt32 index) const = 0;
    // A number that differs for every video texture the node has made or taken, 0 without one: a holder of the
    // object (a frame buffer) tells a texture set up again by it, since a new object may reuse a freed one's address.
    virtual UInt64 GetTextureObjectGeneration(UInt32 detailLevel, UInt32 index) const = 0;
};
} // namespace Vesk::Graph
