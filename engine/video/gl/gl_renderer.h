// Vesk::Video::GlEs20::Renderer and GlEs30::Renderer: the OpenGL back ends of the video layer, the ES 2.0 and the
// ES 3.0 feature set on desktop GL. The renderer base owns the frame machinery; this class registers the GL object
// classes, reads the capabilities and limits of the GL platform record into the engine's feature set at Start, owns
// the state cache, the colour converter, the texture toucher, the frame-buffer format validator, the pool of shared
// renderbuffers and the fixed-program branches, and draws each sorted list of items switching vertices, constants,
// material, textures, lights and bones only where they differ from the previous item's.
//
// GlEs30::Renderer reports the ES 3.0 API and languages, registers the ES 3.0 classes of six kinds, turns client-side
// arrays off and keeps one default vertex array bound from Start to Stop.
//
// Everything runs on the render thread, which owns the current GL context; the platform record (GlPlatform::Init)
// must exist before Start.
#pragma once

#include "engine/video/core/back_end_renderer.h"
#include "engine/video/core/item_applier.h"
#include "engine/video/core/renderer.h"
#include "engine/video/gl/gl_api.h"
#include "engine/video/gl/gl_renderbuffer_pool.h"
#include "engine/video/gl/gl_renderer_services.h"

#include <memory>
#include <vector>

namespace Vesk
{
class IVideoStream;
} // namespace Vesk

namespace Vesk::Video::GlEs20
{
class BatchedIndexBuffer;
class BatchedIndices;
class BatchedVertexBuffer;
class BatchedVertices;
class ColorConverter;
class State;
class TextureToucher;
class Validator;

class Renderer : public BackEndRenderer<Renderer, Video::Renderer>, public IRendererServices
{
public:
    static constexpr UInt32 kNumberOfObjectClasses = 16;
    static constexpr UInt32 kMaxFixedProgramBranches = 32;

    // The record's name; its base is "Vesk::Video::Renderer".
    static constexpr const Char* kClassName = "Vesk::Video::GlEs20::Renderer";

    Renderer();
    // Reports the renderbuffers still in use; deletes no GL object.
    ~Renderer() override;

    IEnums::VideoApi GetVideoApi() const override { return IEnums::VideoApi::GLES20; }
    UInt32 GetNumberOfShaderLanguages() const override { return 1; }
    // GLSL_ES_120; UNDEFINED beyond.
    IEnums::ShaderLanguage GetShaderLanguage(UInt32 index) const override;

    // The base Init, then the owned objects and the object classes.
    Bool Init(IEngine* engine, IAppConfiguration* appConfiguration, IFeatureSet* featureSet,
              IVideoInterface* videoInterface, UInt32 width, UInt32 height) override;
    Bool DeInit() override;
    // The base Start, the features, then the validator, the colour converter and the texture toucher.
    Bool Start() override;
    // De-initialises and destroys the branches, the toucher and the converter, then the base Stop.
    Bool Stop() override;
    // The state cache's reset, then the base's swap of the frame contexts.
    Bool EndSubmission() override;
    // The frame time for the programs, the base's walk of the frame, then the state cache's reset.
    Bool BeginRendering(Bool manualSuspension) override;
    Bool ValidateFrameBufferFormat(IEnums::PixelFormat& colorFormat, IEnums::DepthBufferFormat& depthFormat,
                                   IEnums::StencilBufferFormat& stencilFormat) override;
    Bool Validate() override { return true; }
    // GetScreenshot: the screen orientations share their values with the window orientations.
    Bool CaptureScreenshot(IVideoStream* target, IEnums::ScreenOrientation orientation) override
    {
        return GetScreenshot(target, static_cast<IEnums::Orientation>(orientation));
    }
    Video::State* GetState() override;

    // Reads the window into level 0 of an R8_G8_B8_A8 stream: PORTRAIT_1 (ROTATE_0) top row first, PORTRAIT_2
    // (ROTATE_180) rows bottom-up with mirrored pixels, the other orientations turned by a quarter. False for another
    // format, a level without pixel memory or a size that does not fit the orientation.
    Bool GetScreenshot(IVideoStream* stream, IEnums::Orientation orientation);

    // ---- IRendererServices
    ColorConverter* GetColorConverter() const override { return mColorConverter.get(); }
    TextureToucher* GetTextureToucher() const override { return mTextureToucher.get(); }
    Validator* GetValidator() const { return mValidator.get(); }
    Bool AcquireColorRenderbuffers(UInt32 count, UInt32* names, SInt32 width, SInt32 height,
                                   IEnums::ColorBufferFormat format, UInt32 samples, Bool exclusive) override;
    Bool AcquireDepthRenderbuffers(UInt32 count, UInt32* names, SInt32 width, SInt32 height,
                                   IEnums::DepthBufferFormat format, UInt32 samples, Bool exclusive) override;
    Bool AcquireStencilRenderbuffers(UInt32 count, UInt32* names, SInt32 width, SInt32 height,
                                     IEnums::StencilBufferFormat format, UInt32 samples, Bool exclusive) override;
    Bool ReleaseRenderbuffers(UInt32 count, UInt32* names) override;
    // False, keeping the first, for a key that holds a branch already.
    Bool SetFixedProgramBranch(UInt32 key, FixedProgramBranch* branch) override;
    FixedProgramBranch* GetFixedProgramBranch(UInt32 key) const override;

    const RenderbufferPool& GetRenderbufferPool() const { return mRenderbuffers; }

    // Public for the drawing tests: the viewport with the size the programs read, the light-stage scissor, and the
    // drawing of one sorted list.
    void SetViewport(UInt32 x, UInt32 y, UInt32 width, UInt32 height) override;
    void ApplyLightStage(LightStageItem* item) override;
    void DrawItems(ItemState* const* items, UInt32 count) override;

    // ---- batching: runs of batchable items with equal layout and state become one merged item
    // The item to draw next from index on, a merged one for a run of two or more; advances index past what it
    // took. Null when a run could not be merged (the run is skipped).
    ItemState* GetNextDrawableItem(ItemState* const* items, UInt32& index, UInt32 end);
    // The merged item of items[start, end), or null with a message.
    ItemState* CreateBatchedItem(ItemState* const* items, UInt32 start, UInt32 end);
    // The index block of the run in the frame arena, in the element type T (8, 16 or 32 bits), with each item's
    // indices offset by its first vertex and strips joined by repeated indices; count is set to the indices written.
    template <class T>
    T* WriteBatchedIndices(ItemState* const* items, UInt32 start, UInt32 end, IEnums::PrimitiveType type,
                           UInt32& count);
    UInt32 GetNumberOfPooledBatchedVertices() const { return static_cast<UInt32>(mBatchedVertices.size()); }

protected:
    // The records of the classes Init registers, in order.
    virtual void GetObjectClasses(const ObjectClassInfo* (&classes)[kNumberOfObjectClasses]) const;
    // The owned objects of this flavour.
    virtual void CreateOwnedObjects(IVideoInterface* videoInterface);
    void DeclareFeatures();

    std::unique_ptr<ColorConverter> mColorConverter;
    std::unique_ptr<TextureToucher> mTextureToucher;
    std::unique_ptr<Validator> mValidator;
    std::unique_ptr<State> mState;

private:
    IEngine* mEngine = nullptr;
    ItemApplier mApplier;
    // The number of vertices an item's first vertex buffer draws.
    static UInt32 GetItemVertexCount(const ItemState& item);
    Bool CanJoinRun(const ItemState& first, const ItemState& candidate, UInt32& total) const;
    void DeleteBatchedObjects();

    std::vector<FixedProgramBranch*> mBranches;
    RenderbufferPool mRenderbuffers{this};
    std::vector<std::unique_ptr<BatchedVertices>> mBatchedVertices;
    std::vector<std::unique_ptr<BatchedVertexBuffer>> mBatchedVertexBuffers;
    std::vector<std::unique_ptr<BatchedIndices>> mBatchedIndices;
    std::vector<std::unique_ptr<BatchedIndexBuffer>> mBatchedIndexBuffers;
    UInt32 mNextBatchedVertices = 0;
    UInt32 mNextBatchedVertexBuffer = 0;
    UInt32 mNextBatchedIndices = 0;
    UInt32 mNextBatchedIndexBuffer = 0;
    Frame::TransformRecord mIdentityTransform;
};
} // namespace Vesk::Video::GlEs20

namespace Vesk::Video::GlEs30
{
class Renderer : public BackEndRenderer<Renderer, GlEs20::Renderer>
{
public:
    // The record's name; its base is "Vesk::Video::GlEs20::Renderer".
    static constexpr const Char* kClassName = "Vesk::Video::GlEs30::Renderer";

    Renderer() = default;

    IEnums::VideoApi GetVideoApi() const override { return IEnums::VideoApi::GLES30; }
    UInt32 GetNumberOfShaderLanguages() const override { return 2; }
    // GLSL_ES_300, GLSL_ES_120; UNDEFINED beyond.
    IEnums::ShaderLanguage GetShaderLanguage(UInt32 index) const override;

    // The ES 2.0 Start, client-side arrays marked unsupported, and the default vertex array made and bound.
    Bool Start() override;
    // Deletes the default vertex array, then the ES 2.0 Stop.
    Bool Stop() override;
    GLuint GetDefaultVertexArray() const { return mDefaultVertexArray; }

protected:
    void GetObjectClasses(const ObjectClassInfo* (&classes)[kNumberOfObjectClasses]) const override;
    void CreateOwnedObjects(IVideoInterface* videoInterface) override;

private:
    GLuint mDefaultVertexArray = 0;
};
} // namespace Vesk::Video::GlEs30
