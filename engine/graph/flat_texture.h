// Vesk::Graph::FlatTexture, CubemapTexture, FlatArrayTexture and CubemapArrayTexture: texture nodes that turn image
// resources into a video texture. A flat texture has one surface, from one image or from a video stream the host
// attaches instead; the array textures have one surface per layer (flat) or six (cube: +X, -X, +Y, -Y, +Z, -Z), filled
// in order from a list of images, an image of several sub-images filling several consecutive surfaces. LayeredTexture
// holds what the two array textures share; it has no class record of its own.
//
// Both resolve their images at Init, again on a language change and again in the output pass when ids or images were
// set on their target; a changed image re-creates the texture object.
//
// Ownership: the streams the node asks its images for are the node's; attached streams stay the host's.
#pragma once

#include "engine/graph/resource_target.h"
#include "engine/graph/texture.h"
#include "engine/reflection/graph_class_id.h"

#include <memory>
#include <vector>

namespace Vesk::Graph
{
// Vesk::Graph::ImageTexture: the life cycle the textures made from image resources share: Init, DeInit, suspension
// and the re-creation after images were set go through the image-texture steps of Texture; a language change
// resolves the images again (the node keeps its change counter here).
class ImageTexture : public Texture
{
public:
    using Texture::Texture;

protected:
    UInt32 GetConfigChangedControllerMask() const override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool SuspendSelf(IDeInitTracker* tracker) override;
    Bool ResumeSelf(IInitTracker* tracker) override;
    Bool ConfigChangedOutputSelf(IConfigChangedTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;

    UInt32 mLanguageCount = 0;
};

class FlatTexture : public ImageTexture
{
public:
    explicit FlatTexture(const IFactory* factory);
    ~FlatTexture() override;

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;

    IGenericResourceTarget<Resource::IImage>* GetResourceTarget() override { return &mImage; }
    const IGenericResourceTarget<Resource::IImage>* GetResourceTarget() const override { return &mImage; }
    // Only FLAT, and only while no image is set or resolved.
    Bool SetVideoStream(IEnums::TextureTarget target, IVideoStream* stream) override;
    Bool SetVideoStream(IEnums::TextureTarget target, UInt32 layer, IVideoStream* stream) override;
    IVideoStream* GetVideoStream(IEnums::TextureTarget target) const override;
    IVideoStream* GetVideoStream(IEnums::TextureTarget target, UInt32 layer) const override;
    Bool SetType(IEnums::TextureType) override { return false; }
    IEnums::TextureType GetType() const override { return IEnums::TextureType::FLAT; }
    Bool SetNumberOfLayers(UInt32) override { return false; }
    UInt32 GetNumberOfLayers() const override { return 1; }

    Bool InitTextureObject(ITracker* tracker) override;
    Bool DeInitTextureObject(ITracker* tracker) override;

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;

private:
    ResourceTarget<Resource::IImage, 0> mImage;
    std::unique_ptr<IVideoStream> mCreatedStream;
    IVideoStream* mExternalStream = nullptr;
};

// Vesk::Graph::CubemapTexture: one cube map of six faces, from six images (one per face) or from one image that holds
// a cube map itself; faces are +X, -X, +Y, -Y, +Z, -Z. On a language change only the faces whose image changed get
// new streams.
class CubemapTexture : public ImageTexture
{
public:
    static constexpr UInt32 kFaces = 6;

    explicit CubemapTexture(const IFactory* factory);
    ~CubemapTexture() override;

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;

    IGenericResourceTarget<Resource::IImage>* GetResourceTarget() override { return &mImages; }
    const IGenericResourceTarget<Resource::IImage>* GetResourceTarget() const override { return &mImages; }
    // Only cube faces, and only while no image is set for the face.
    Bool SetVideoStream(IEnums::TextureTarget target, IVideoStream* stream) override;
    Bool SetVideoStream(IEnums::TextureTarget target, UInt32 layer, IVideoStream* stream) override;
    IVideoStream* GetVideoStream(IEnums::TextureTarget target) const override;
    IVideoStream* GetVideoStream(IEnums::TextureTarget target, UInt32 layer) const override;
    Bool SetType(IEnums::TextureType) override { return false; }
    IEnums::TextureType GetType() const override { return IEnums::TextureType::CUBE; }
    Bool SetNumberOfLayers(UInt32) override { return false; }
    UInt32 GetNumberOfLayers() const override { return 1; }

    Bool InitTextureObject(ITracker* tracker) override;
    Bool DeInitTextureObject(ITracker* tracker) override;
    virtual Bool SetTextureSurface(ITracker* tracker, UInt32 face, const IAppConfiguration* configuration);
    virtual Bool ReleaseTextureSurface(ITracker* tracker, UInt32 face);

protected:
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool ConfigChangedOutputSelf(IConfigChangedTracker* tracker) override;

private:
    // The face of a target, or -1 for a target that is not a cube face.
    static SInt32 GetFace(IEnums::TextureTarget target);
    const Resource::IImage* GetFaceImage(UInt32 face) const;

    ResourceArrayTarget<Resource::IImage, 0, kFaces, kFaces> mImages;
    std::unique_ptr<IVideoStream> mCreatedStreams[kFaces];
    IVideoStream* mExternalStreams[kFaces] = {};
};

class LayeredTexture : public ImageTexture
{
public:
    static constexpr UInt32 kMaxLayers = 1024;

    ~LayeredTexture() override;

    void ResetToDefaults() override;

    IGenericResourceTarget<Resource::IImage>* GetResourceTarget() override { return &mImages; }
    const IGenericResourceTarget<Resource::IImage>* GetResourceTarget() const override { return &mImages; }
    Bool SetVideoStream(IEnums::TextureTarget target, IVideoStream* stream) override;
    Bool SetVideoStream(IEnums::TextureTarget target, UInt32 layer, IVideoStream* stream) override;
    IVideoStream* GetVideoStream(IEnums::TextureTarget target) const override;
    IVideoStream* GetVideoStream(IEnums::TextureTarget target, UInt32 layer) const override;
    Bool SetType(IEnums::TextureType) override { return false; }
    IEnums::TextureType GetType() const override { return mType; }
    // Refused while initialised; else the setting (-1: as many layers as the images give) and the surfaces.
    Bool SetNumberOfLayers(UInt32 count) override;
    UInt32 GetNumberOfLayers() const override { return mNumberOfLayers; }
    // The image and sub-image that fill a surface (-1 for none).
    SInt32 GetSurfaceImageIndex(UInt32 surface) const;
    SInt32 GetSurfaceSubImageIndex(UInt32 surface) const;

    Bool InitTextureObject(ITracker* tracker) override;
    Bool DeInitTextureObject(ITracker* tracker) override;
    virtual Bool SetTextureSurface(ITracker* tracker, UInt32 surface, const IAppConfiguration* configuration);
    virtual Bool ReleaseTextureSurface(ITracker* tracker, UInt32 surface);
    virtual Bool AssignTextureSurfaces();

protected:
    // The kinds' class (for their attribute table), texture type and surfaces per layer.
    LayeredTexture(const IFactory* factory, ClassId classId, IEnums::TextureType type, UInt32 facesPerLayer);

    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool DeserializeIndexedAttribute(IDeserializeAttributeTracker* tracker) override;

private:
    struct Surface
    {
        SInt32 mImage = -1;
        SInt32 mSubImage = -1;
        std::unique_ptr<IVideoStream> mCreatedStream;
        IVideoStream* mExternalStream = nullptr;
    };

    // The surface of a target (the flat target or a cube face) in a layer; false for a target the kind lacks.
    Bool GetSurfaceIndex(IEnums::TextureTarget target, UInt32 layer, UInt32& surface) const;

    ClassId mClassId;
    IEnums::TextureType mType;
    UInt32 mFacesPerLayer;
    ResourceArrayTarget<Resource::IImage, 0, kMaxLayers, 0> mImages;
    SInt32 mLayerSetting = -1;
    std::vector<Surface> mSurfaces;
    UInt32 mNumberOfLayers = 0;
};

class FlatArrayTexture : public LayeredTexture
{
public:
    explicit FlatArrayTexture(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
};

class CubemapArrayTexture : public LayeredTexture
{
public:
    explicit CubemapArrayTexture(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
};
} // namespace Vesk::Graph
