// Vesk::Graph::MultiTexture: a list of textures that stands in for one texture: one detail level whose texture
// objects are those of all members (detail level 0) in member order. Which member object stands at which index is
// recorded at Init; the object itself is asked from its member when asked for. It has no image, size or
// sampling of its own: those setters refuse and the getters answer neutral values. With children it binds itself at
// its slot and unit for them and puts the previous texture back after them.
#pragma once

#include "engine/base/array.h"
#include "engine/base/interface_access.h"
#include "engine/graph/group_members.h"
#include "engine/graph/i_texture.h"
#include "engine/graph/node.h"

namespace Vesk::Graph
{
class MultiTexture : public Node, public ITexture
{
public:
    static constexpr SInt32 kMaxSlot = 255;
    static constexpr UInt32 kMaxUnit = 7;

    explicit MultiTexture(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);

    Bool SetSlot(SInt32 slot) override;
    SInt32 GetSlot() const override { return mSlot; }
    Bool SetUnit(UInt32 unit) override;
    UInt32 GetUnit() const override { return mUnit; }

    IGenericNodeTarget<ITexture>* GetTextureNodeTarget() override { return &mMembers.GetTarget(); }
    const IGenericNodeTarget<ITexture>* GetTextureNodeTarget() const override { return &mMembers.GetTarget(); }
    UInt32 GetNumberOfDetailLevels() const override { return 1; }
    UInt32 GetNumberOfTextureObjects(UInt32) const override { return static_cast<UInt32>(mObjects.GetCount()); }
    Video::ITexture* GetTextureObject(UInt32 detailLevel, UInt32 index) const override;
    UInt64 GetTextureObjectGeneration(UInt32 detailLevel, UInt32 index) const override;

    IGenericResourceTarget<Resource::IImage>* GetResourceTarget() override { return nullptr; }
    const IGenericResourceTarget<Resource::IImage>* GetResourceTarget() const override { return nullptr; }
    Bool SetVideoStream(IEnums::TextureTarget, IVideoStream*) override { return false; }
    Bool SetVideoStream(IEnums::TextureTarget, UInt32, IVideoStream*) override { return false; }
    IVideoStream* GetVideoStream(IEnums::TextureTarget) const override { return nullptr; }
    IVideoStream* GetVideoStream(IEnums::TextureTarget, UInt32) const override { return nullptr; }
    Bool SetType(IEnums::TextureType) override { return false; }
    IEnums::TextureType GetType() const override { return IEnums::TextureType::DEFAULT; }
    Bool SetNumberOfLayers(UInt32) override { return false; }
    UInt32 GetNumberOfLayers() const override { return 1; }
    Bool SetMipMapGenerationMode(IEnums::MipMapGenerationMode) override { return false; }
    IEnums::MipMapGenerationMode GetMipMapGenerationMode() const override
    {
        return IEnums::MipMapGenerationMode::DEFAULT;
    }
    Bool SetSize(UInt32, UInt32) override { return false; }
    UInt32 GetSizeX() const override { return 0; }
    UInt32 GetSizeY() const override { return 0; }
    Bool SetAutoScaleFactor(Float, Float) override { return false; }
    Float GetAutoScaleFactorX() const override { return 1.0f; }
    Float GetAutoScaleFactorY() const override { return 1.0f; }
    Bool SetAlphaEnabled(Bool) override { return false; }
    Bool IsAlphaEnabled() const override { return false; }
    Bool SetMipMapsEnabled(Bool) override { return false; }
    Bool IsMipMapsEnabled() const override { return false; }
    Bool SetPrescaleEnabled(Bool) override { return false; }
    Bool IsPrescaleEnabled() const override { return false; }
    Bool SetPixelFormat(IEnums::PixelFormat) override { return false; }
    IEnums::PixelFormat GetPixelFormat() const override { return IEnums::PixelFormat::UNDEFINED; }
    Bool SetWrapModeX(IEnums::TextureWrapMode) override { return false; }
    IEnums::TextureWrapMode GetWrapModeX() const override { return IEnums::TextureWrapMode::UNDEFINED; }
    Bool SetWrapModeY(IEnums::TextureWrapMode) override { return false; }
    IEnums::TextureWrapMode GetWrapModeY() const override { return IEnums::TextureWrapMode::UNDEFINED; }
    Bool SetWrapModeZ(IEnums::TextureWrapMode) override { return false; }
    IEnums::TextureWrapMode GetWrapModeZ() const override { return IEnums::TextureWrapMode::UNDEFINED; }
    Bool SetMagFilter(IEnums::TextureFilter) override { return false; }
    IEnums::TextureFilter GetMagFilter() const override { return IEnums::TextureFilter::UNDEFINED; }
    Bool SetMinFilter(IEnums::TextureFilter) override { return false; }
    IEnums::TextureFilter GetMinFilter() const override { return IEnums::TextureFilter::UNDEFINED; }
    Bool SetMipFilter(IEnums::TextureFilter) override { return false; }
    IEnums::TextureFilter GetMipFilter() const override { return IEnums::TextureFilter::UNDEFINED; }
    Bool SetDepthTestMode(IEnums::DepthTestMode) override { return false; }
    IEnums::DepthTestMode GetDepthTestMode() const override { return IEnums::DepthTestMode::UNDEFINED; }
    Bool SetDepthTestFunction(IEnums::DepthTestFunction) override { return false; }
    IEnums::DepthTestFunction GetDepthTestFunction() const override { return IEnums::DepthTestFunction::UNDEFINED; }
    Bool SetMaxAnisotropy(Float) override { return false; }
    Float GetMaxAnisotropy() const override { return 1.0f; }

protected:
    UInt32 GetOutputControllerMask() const override { return Node::GetOutputControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;
    Bool ProcessOutputChildren(IProcessOutputTracker* tracker) override;

private:
    GroupMembers<ITexture, 1, 1024> mMembers;
    SInt32 mSlot = 0;
    UInt32 mUnit = 0;
    Array<GroupObjectSource<ITexture>> mObjects;
    ITexture* mSaved = nullptr;
};
} // namespace Vesk::Graph
