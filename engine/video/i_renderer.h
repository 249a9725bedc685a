// Vesk::Video::IRenderer: the engine's video renderer. The engine core creates it by class name through the video
// class factory (engine/core/video_factory.h), drives it frame by frame and deletes it through its virtual
// destructor; Vesk::Video::Renderer (engine/video/core/renderer.h) implements it once for every back end.
//
// One frame, on the render thread: RegisterRenderThread, BeginSubmission, the scene graph's output pass (the
// frame-building calls from SetCamera to PushBatch), EndSubmission (the hand-over to the render side),
// BeginRendering (sorts and draws), the four statistics, EndRendering (suspends idle objects, clears the frame).
//
// Video objects call back into it from their own threads for registration, counters, signatures and names, and to
// run native work on the render thread (InvokeOnRenderThread).
#pragma once

#include "engine/base/enums.h"
#include "engine/base/matrix.h"
#include "engine/base/string.h"
#include "engine/reflection/factory_object.h"

namespace Vesk
{
class IAppConfiguration;
class IEngine;
class IFeatureSet;
class IMethodCall;
class IVideoInterface;
class IVideoStream;
} // namespace Vesk

namespace Vesk::Video
{
class IRenderer;
}

namespace Vesk
{
// Renderer classes are made without arguments; the engine hands them what they need in their Init.
template <> struct FactoryCreateFunction<Video::IRenderer>
{
    using Type = Video::IRenderer* (*)();
};
} // namespace Vesk

namespace Vesk::Video
{
class IBatch;
class IBone;
class ICamera;
class IConstantBuffer;
class IConstants;
class IDrawable;
class IIndexBuffer;
class IIndices;
class ILight;
class IMaterial;
class IObject;
class ITexture;
class IVertexBuffer;
class IVertices;
class State;

class IRenderer : public IFactoryObject<IRenderer>
{
public:
    // ---- the back end
    virtual IEnums::VideoApi GetVideoApi() const = 0;
    virtual UInt32 GetNumberOfShaderLanguages() const = 0;
    // UNDEFINED beyond the count.
    virtual IEnums::ShaderLanguage GetShaderLanguage(UInt32 index) const = 0;

    // ---- life cycle: Init, Start, frames, Stop, DeInit
    // None of the pointers is owned; width and height are the display size.
    virtual Bool Init(IEngine* engine, IAppConfiguration* appConfiguration, IFeatureSet* featureSet,
                      IVideoInterface* videoInterface, UInt32 width, UInt32 height) = 0;
    virtual Bool DeInit() = 0;
    virtual Bool Start() = 0;
    virtual Bool Stop() = 0;
    virtual Bool Pause() = 0;
    virtual Bool Continue() = 0;
    virtual Bool Suspend() = 0;
    virtual Bool Resume() = 0;
    virtual IFeatureSet* GetFeatureSet() const = 0;

    // ---- objects and batches
    // A new object of the registered class ("Texture", "FrameBuffer", "ConstantBuffer", "Constants",
    // "FixedProgram", ...; every name that drops leading scopes of a registered class name works); null when the
    // class is unknown or cannot be made. The caller owns it and hands it back to DestroyObject after its DeInit.
    virtual IObject* CreateObject(const String& className) = 0;
    // Deletes the object (without DeInit) and clears the pointer; true for a null pointer.
    virtual Bool DestroyObject(IObject*& object) = 0;
    virtual IBatch* CreateBatch() = 0;
    virtual Bool DestroyBatch(IBatch*& batch) = 0;
    // May replace the three formats with a supported combination; false when none fits.
    virtual Bool ValidateFrameBufferFormat(IEnums::PixelFormat& colorFormat, IEnums::DepthBufferFormat& depthFormat,
                                           IEnums::StencilBufferFormat& stencilFormat) = 0;

    // ---- frames
    virtual Bool SetDisplaySize(UInt32 width, UInt32 height) = 0;
    virtual Bool BeginSubmission() = 0;
    virtual Bool EndSubmission() = 0;
    // A true argument asks the following EndRendering to suspend and evict idle objects of both kinds.
    virtual Bool BeginRendering(Bool manualSuspension) = 0;
    virtual Bool EndRendering() = 0;
    virtual Bool BeginBatch(IBatch* batch) = 0;
    virtual Bool EndBatch(IBatch* batch) = 0;

    // ---- threads (operating-system thread ids, at most 8 of each kind)
    virtual Bool RegisterRenderThread(UInt64 threadId) = 0;
    virtual Bool RegisterLogicThread(UInt64 threadId) = 0;
    virtual Bool RegisterLoaderThread(UInt64 threadId) = 0;
    virtual Bool UnregisterRenderThread(UInt64 threadId) = 0;
    virtual Bool UnregisterLogicThread(UInt64 threadId) = 0;
    virtual Bool UnregisterLoaderThread(UInt64 threadId) = 0;
    virtual Bool IsRenderThread() const = 0;
    virtual Bool IsLogicThread() const = 0;
    virtual Bool IsLoaderThread() const = 0;
    // Runs the call at once on a render thread, or on the calling thread when the device may be shared, any
    // caller thread is allowed, the caller is no logic thread and defer is false; otherwise hands it to the
    // engine to run on the render thread. The call belongs to the renderer from here on.
    virtual Bool InvokeOnRenderThread(const IMethodCall* call, Bool defer) const = 0;

    // ---- idle objects (objects register from Init to DeInit)
    virtual Bool RegisterAutomaticallySuspendableObject(IObject* object) = 0;
    virtual Bool UnregisterAutomaticallySuspendableObject(IObject* object) = 0;
    virtual Bool RegisterManuallySuspendableObject(IObject* object) = 0;
    virtual Bool UnregisterManuallySuspendableObject(IObject* object) = 0;

    // ---- frame building (into the current context: the frame's, or a batch's between BeginBatch and EndBatch)
    virtual void SetCamera(ICamera* camera) = 0;
    virtual void SetLayer(UInt32 layer) = 0;
    // The matrix is copied; a following call with the same pointer and the same values keeps the copy, one whose
    // values changed takes a new copy. Null: no transform.
    virtual void SetTransform(const Math::Matrix<Float>* transform, SInt32 order) = 0;
    virtual void SetMaterial(IMaterial* material) = 0;
    // Null: the renderer's default constants.
    virtual void SetConstants(IConstants* constants) = 0;
    // Units 0 to 7, lights 0 to 3, bones 0 to 63; values outside are refused with a message.
    virtual void SetTexture(ITexture* texture, UInt32 unit) = 0;
    virtual void SetNumberOfTextures(UInt32 count) = 0;
    virtual void SetTextures(ITexture* const* textures, UInt32 count) = 0;
    virtual void SetLight(ILight* light, UInt32 unit) = 0;
    virtual void SetNumberOfLights(UInt32 count) = 0;
    virtual void SetLights(ILight* const* lights, UInt32 count) = 0;
    virtual void SetBone(IBone* bone, UInt32 index) = 0;
    virtual void SetNumberOfBones(UInt32 count) = 0;
    virtual void SetBones(IBone* const* bones, UInt32 count) = 0;
    // Queues the object in the frame being built; its Update runs with the value at EndSubmission.
    virtual void PushObjectForUpdating(IObject* object, Float value) = 0;
    virtual void PushDrawable(IDrawable* drawable) = 0;
    // Needs vertices, a current transform and a current material; indices may be null.
    virtual void PushVertices(IVertices* vertices, IIndices* indices) = 0;
    virtual void PushBatch(IBatch* batch) = 0;
    // The counts the current program requires; -1 for a light unit without a program.
    virtual UInt32 GetCurrentNumberOfTextures() const = 0;
    virtual UInt32 GetCurrentNumberOfLights() const = 0;
    virtual UInt32 GetCurrentNumberOfBones() const = 0;
    virtual SInt32 GetCurrentLightUnitIndex(UInt32 unit) const = 0;

    // ---- statistics, read once per frame after BeginRendering
    virtual UInt32 GetNumberOfSubmittedItems() const = 0;
    virtual UInt32 GetNumberOfDrawnItems() const = 0;
    virtual UInt32 GetNumberOfSuspendedObjects() const = 0;
    virtual UInt32 GetMemoryUsage() const = 0;

    // ---- name registries: a name's id is its position; names are never removed
    virtual UInt32 GetFirstNameId(const String& name) = 0;
    virtual UInt32 GetSecondNameId(const String& name) = 0;
    virtual UInt32 GetConstantBufferNameId(const String& name) = 0;
    virtual UInt32 GetUniformNameId(const String& name) = 0;
    virtual UInt32 GetAttributeNameId(const String& name) = 0;
    // The name with that id, the empty string for an unknown id. A copy, so that another thread may add names
    // meanwhile.
    virtual String GetFirstName(UInt32 id) const = 0;
    virtual String GetSecondName(UInt32 id) const = 0;
    virtual String GetConstantBufferName(UInt32 id) const = 0;
    virtual String GetUniformName(UInt32 id) const = 0;
    virtual String GetAttributeName(UInt32 id) const = 0;

    // ---- layout signatures: equal layouts share an id (never 0); the release takes the id the object holds
    virtual UInt32 AcquireConstantBufferSignature(IConstantBuffer* constantBuffer) = 0;
    virtual Bool ReleaseConstantBufferSignature(IConstantBuffer* constantBuffer) = 0;
    virtual UInt32 AcquireConstantsSignature(IConstants* constants) = 0;
    virtual Bool ReleaseConstantsSignature(IConstants* constants) = 0;
    virtual UInt32 AcquireIndexBufferSignature(IIndexBuffer* indexBuffer) = 0;
    virtual Bool ReleaseIndexBufferSignature(IIndexBuffer* indexBuffer) = 0;
    virtual UInt32 AcquireIndicesSignature(IIndices* indices) = 0;
    virtual Bool ReleaseIndicesSignature(IIndices* indices) = 0;
    virtual UInt32 AcquireVertexBufferSignature(IVertexBuffer* vertexBuffer) = 0;
    virtual Bool ReleaseVertexBufferSignature(IVertexBuffer* vertexBuffer) = 0;
    virtual UInt32 AcquireVerticesSignature(IVertices* vertices) = 0;
    virtual Bool ReleaseVerticesSignature(IVertices* vertices) = 0;

    // ---- counters the objects keep
    virtual void IncreaseNumberOfSuspendedObjects() = 0;
    virtual void DecreaseNumberOfSuspendedObjects() = 0;
    virtual void AddMemoryUsage(SInt32 bytes) = 0;
    virtual void SubtractMemoryUsage(SInt32 bytes) = 0;

    virtual Bool Validate() = 0;
    // Copies the frame rendered last into level 0 of the target (an R8_G8_B8_A8 stream of the display's size, turned
    // for the screen orientation); false when the back end cannot. Render thread.
    virtual Bool CaptureScreenshot(IVideoStream* target, IEnums::ScreenOrientation orientation) = 0;
    // The back end's cache of bound device state with its frame counter; null under a back end without one.
    virtual State* GetState() = 0;
};
} // namespace Vesk::Video
