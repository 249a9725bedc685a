// Vesk::Video::Renderer: the base class of every video back end. It implements the renderer interface once for all
// of them: the registry of video object classes and creation by class name, the life cycle, the default objects
// every frame falls back on, the frame machinery (two frame contexts that the building side and the drawing side
// swap at EndSubmission, batches, the walk frame buffer -> view -> camera -> layer -> light stage with its sorted
// draw lists), the thread registration and the hand-off of calls to the render thread, the suspension and
// eviction of idle objects, and the signature and name registries.
//
// A back end derives from it, registers its object classes in Init, and supplies what needs the native graphics
// interface: the video API and shader languages, the State, the viewport and the drawing of a sorted draw list.
//
// Threads: the life cycle, the frame operations and the statistics run on the render thread; frame building runs
// on the one thread that builds the frame. The renderer's mutex guards the suspendable-object sets, the signature
// maps and the name registries, which objects use from the loader thread. The thread lists have a lock of their
// own that is never held while a call runs or waits.
#pragma once

#include "engine/base/array.h"
#include "engine/base/key_index.h"
#include "engine/base/map.h"
#include "engine/base/mutex.h"
#include "engine/base/string.h"
#include "engine/video/core/draw_list_sorter.h"
#include "engine/video/core/frame_arena.h"
#include "engine/video/core/frame_context.h"
#include "engine/video/i_batch.h"
#include "engine/video/i_frame_buffer.h"
#include "engine/video/i_renderer.h"
#include "engine/video/i_renderer_registry.h"

#include <atomic>

namespace Vesk::Video
{
class Renderer : public IRenderer, public IRendererRegistry
{
public:
    using Context = Frame::Context;
    using ItemState = Frame::ItemState;
    using FrameBufferItem = Frame::FrameBufferItem;
    using ViewItem = Frame::ViewItem;
    using CameraItem = Frame::CameraItem;
    using LayerItem = Frame::LayerItem;
    using LightStageItem = Frame::LightStageItem;
    using FrameArena = Frame::Arena;

    // A layout text, its id and how many objects hold it.
    struct Signature
    {
        String mText;
        UInt32 mId = 0;
        SInt32 mReferences = 0;
    };
    using SignaturesByText = Map<String, Signature*>;
    using SignaturesById = Map<UInt32, Signature*>;

    // A frame fragment with a context of its own (see IBatch).
    class Batch final : public IBatch
    {
    public:
        SInt32 GetNumberOfItems() const override { return mContext.mItemSequence; }
        Context& GetContext() { return mContext; }

        // Set while EndSubmission's merge or update walk is inside this batch, so that a batch that holds itself
        // is walked once.
        Bool mWalking = false;

    private:
        Context mContext;
    };

    static constexpr SInt32 kMaxThreadsPerKind = 8;
    static constexpr UInt32 kInitialFrameArenaReserve = 65536;

    Renderer();
    // Reports every registry that is not empty, then destroys everything.
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Record "Vesk::Video::Renderer": no create function, no base record.
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;

    // ---- IRendererRegistry
    Bool RegisterObjectClass(const ObjectClassInfo& classInfo) override;
    Bool UnregisterObjectClass(const ObjectClassInfo& classInfo) override;
    SInt32 GetObjectClassIndex(const String& name) const override;
    SInt32 FindObjectClass(const String& name) const override;
    UInt32 GetNumberOfObjectClasses() const override;
    const ObjectClassInfo* GetObjectClass(UInt32 index) const override;

    // ---- life cycle
    Bool Init(IEngine* engine, IAppConfiguration* appConfiguration, IFeatureSet* featureSet,
              IVideoInterface* videoInterface, UInt32 width, UInt32 height) override;
    Bool DeInit() override;
    // Creates the default light, constant buffer and constants; false when run twice or when one fails.
    Bool Start() override;
    Bool Stop() override;
    Bool Pause() override;
    Bool Continue() override;
    Bool Suspend() override;
    Bool Resume() override;
    IFeatureSet* GetFeatureSet() const override;

    IObject* CreateObject(const String& className) override;
    Bool DestroyObject(IObject*& object) override;
    IBatch* CreateBatch() override;
    Bool DestroyBatch(IBatch*& batch) override;
    // The base accepts every combination unchanged.
    Bool ValidateFrameBufferFormat(IEnums::PixelFormat& colorFormat, IEnums::DepthBufferFormat& depthFormat,
                                   IEnums::StencilBufferFormat& stencilFormat) override;

    // ---- frames
    Bool SetDisplaySize(UInt32 width, UInt32 height) override;
    Bool BeginSubmission() override;
    Bool EndSubmission() override;
    Bool BeginRendering(Bool manualSuspension) override;
    Bool EndRendering() override;
    Bool BeginBatch(IBatch* batch) override;
    Bool EndBatch(IBatch* batch) override;

    // ---- threads
    Bool RegisterRenderThread(UInt64 threadId) override;
    Bool RegisterLogicThread(UInt64 threadId) override;
    Bool RegisterLoaderThread(UInt64 threadId) override;
    Bool UnregisterRenderThread(UInt64 threadId) override;
    Bool UnregisterLogicThread(UInt64 threadId) override;
    Bool UnregisterLoaderThread(UInt64 threadId) override;
    Bool IsRenderThread() const override;
    Bool IsLogicThread() const override;
    Bool IsLoaderThread() const override;
    Bool InvokeOnRenderThread(const IMethodCall* call, Bool defer) const override;

    // ---- idle objects
    Bool RegisterAutomaticallySuspendableObject(IObject* object) override;
    Bool UnregisterAutomaticallySuspendableObject(IObject* object) override;
    Bool RegisterManuallySuspendableObject(IObject* object) override;
    Bool UnregisterManuallySuspendableObject(IObject* object) override;

    // ---- frame building
    void SetCamera(ICamera* camera) override;
    void SetLayer(UInt32 layer) override;
    void SetTransform(const Math::Matrix<Float>* transform, SInt32 order) override;
    void SetMaterial(IMaterial* material) override;
    void SetConstants(IConstants* constants) override;
    void SetTexture(ITexture* texture, UInt32 unit) override;
    void SetNumberOfTextures(UInt32 count) override;
    void SetTextures(ITexture* const* textures, UInt32 count) override;
    void SetLight(ILight* light, UInt32 unit) override;
    void SetNumberOfLights(UInt32 count) override;
    void SetLights(ILight* const* lights, UInt32 count) override;
    void SetBone(IBone* bone, UInt32 index) override;
    void SetNumberOfBones(UInt32 count) override;
    void SetBones(IBone* const* bones, UInt32 count) override;
    void PushObjectForUpdating(IObject* object, Float value) override;
    void PushDrawable(IDrawable* drawable) override;
    void PushVertices(IVertices* vertices, IIndices* indices) override;
    void PushBatch(IBatch* batch) override;
    UInt32 GetCurrentNumberOfTextures() const override;
    UInt32 GetCurrentNumberOfLights() const override;
    UInt32 GetCurrentNumberOfBones() const override;
    SInt32 GetCurrentLightUnitIndex(UInt32 unit) const override;

    // ---- statistics
    UInt32 GetNumberOfSubmittedItems() const override { return mSubmittedItems; }
    UInt32 GetNumberOfDrawnItems() const override { return mDrawnItems; }
    UInt32 GetNumberOfSuspendedObjects() const override { return mSuspendedObjects.load(); }
    UInt32 GetMemoryUsage() const override { return mMemoryUsage.load(); }

    // ---- names and signatures
    UInt32 GetFirstNameId(const String& name) override;
    UInt32 GetSecondNameId(const String& name) override;
    UInt32 GetConstantBufferNameId(const String& name) override;
    UInt32 GetUniformNameId(const String& name) override;
    UInt32 GetAttributeNameId(const String& name) override;
    String GetFirstName(UInt32 id) const override;
    String GetSecondName(UInt32 id) const override;
    String GetConstantBufferName(UInt32 id) const override;
    String GetUniformName(UInt32 id) const override;
    String GetAttributeName(UInt32 id) const override;

    UInt32 AcquireConstantBufferSignature(IConstantBuffer* constantBuffer) override;
    Bool ReleaseConstantBufferSignature(IConstantBuffer* constantBuffer) override;
    UInt32 AcquireConstantsSignature(IConstants* constants) override;
    Bool ReleaseConstantsSignature(IConstants* constants) override;
    UInt32 AcquireIndexBufferSignature(IIndexBuffer* indexBuffer) override;
    Bool ReleaseIndexBufferSignature(IIndexBuffer* indexBuffer) override;
    UInt32 AcquireIndicesSignature(IIndices* indices) override;
    Bool ReleaseIndicesSignature(IIndices* indices) override;
    UInt32 AcquireVertexBufferSignature(IVertexBuffer* vertexBuffer) override;
    Bool ReleaseVertexBufferSignature(IVertexBuffer* vertexBuffer) override;
    UInt32 AcquireVerticesSignature(IVertices* vertices) override;
    Bool ReleaseVerticesSignature(IVertices* vertices) override;

    // ---- counters
    void IncreaseNumberOfSuspendedObjects() override { ++mSuspendedObjects; }
    void DecreaseNumberOfSuspendedObjects() override { --mSuspendedObjects; }
    void AddMemoryUsage(SInt32 bytes) override { mMemoryUsage += static_cast<UInt32>(bytes); }
    void SubtractMemoryUsage(SInt32 bytes) override { mMemoryUsage -= static_cast<UInt32>(bytes); }

    // ---- for back ends
    // Marks the features first, first + 1, ... supported, one per size start, 2 start, 4 start, ... while the
    // size stays within both limit and value. A start of 0 marks nothing.
    void SetTextureSizeFeatures(IEnums::Feature first, UInt32 start, UInt32 limit, UInt32 value);
    FrameArena& GetFrameArena() { return mFrameArena; }
    UInt32 GetDisplayWidth() const { return mDisplayWidth; }
    UInt32 GetDisplayHeight() const { return mDisplayHeight; }
    UInt32 GetFrameNumber() const { return mFrameNumber; }
    IVideoInterface* GetVideoInterface() const { return mVideoInterface; }
    IAppConfiguration* GetAppConfiguration() const { return mAppConfiguration; }
    ILight* GetDefaultLight() const { return mDefaultLight; }
    IConstants* GetDefaultConstants() const { return mDefaultConstants; }
    IConstantBuffer* GetDefaultConstantBuffer() const { return mDefaultConstantBuffer; }
    // The two frame contexts and the one that frame building fills now (a batch's between BeginBatch and
    // EndBatch).
    Context& GetLogicContext() { return *mLogicContext; }
    Context& GetRenderContext() { return *mRenderContext; }
    // The stack is empty only after Stop; building then goes to the logic-side context.
    Context& GetCurrentContext()
    {
        const SInt32 count = mContextStack.GetCount();
        return count == 0 ? *mLogicContext : *mContextStack[count - 1];
    }
    const Context& GetCurrentContext() const { return const_cast<Renderer*>(this)->GetCurrentContext(); }

protected:
    // ---- the walk of the render-side context, each step replaceable by a back end
    virtual void ProcessFrameBufferItem(FrameBufferItem* item);
    // The passes of a frame buffer target as every back end walks them: nothing for an invalid frame buffer; each
    // pass that can be enabled is drawn by drawPass(pass, its pass transform) (a pass that cannot would draw into the
    // target bound before); the frame buffer is disabled after the last pass.
    template <class DrawPass> static void DrawFrameBufferPasses(IFrameBuffer* frameBuffer, DrawPass drawPass)
    {
        if (!frameBuffer->IsValid())
        {
            return;
        }
        const UInt32 passes = frameBuffer->GetNumberOfPasses();
        for (UInt32 pass = 0; pass < passes; ++pass)
        {
            if (frameBuffer->Enable(pass))
            {
                drawPass(pass, &frameBuffer->GetPassTransform(pass));
            }
        }
        frameBuffer->Disable(0);
    }
    virtual void ProcessViewItem(ViewItem* item, const Math::Matrix<Float>* passTransform);
    virtual void ProcessCameraItem(CameraItem* item, const Math::Matrix<Float>* passTransform);
    virtual void ProcessLayerItem(LayerItem* item);
    virtual void DrawLightStage(LightStageItem* item);
    virtual Bool ApplyCamera(CameraItem* item, const Math::Matrix<Float>* passTransform);
    virtual Bool ApplyView(ViewItem* item, const Math::Matrix<Float>* passTransform);
    // Nothing in the base; back ends restrict drawing to the key light's screen area here.
    virtual void ApplyLightStage(LightStageItem* item);
    virtual void SetViewport(UInt32 x, UInt32 y, UInt32 width, UInt32 height) = 0;
    // Draws the items in the given order.
    virtual void DrawItems(ItemState* const* items, UInt32 count) = 0;

    virtual UInt32 AcquireSignature(const String& text, SignaturesByText& byText, SignaturesById& byId);
    virtual Bool ReleaseSignature(UInt32 id, SignaturesByText& byText, SignaturesById& byId);

    virtual Bool AutomaticallySuspendObjects();
    virtual Bool ManuallySuspendObjects();

    // Clears the render-side context; both the drawn and the failed end of a frame do (see EndRendering).
    void ClearRenderContext();
    // Empties the context stack and pushes the logic-side context: frame building goes to the frame again.
    void ResetContextStack();
    // For a back end that takes the built frame over by other means than the base's EndSubmission: the number of
    // items in the frame it took.
    void SetNumberOfSubmittedItems(UInt32 items) { mSubmittedItems = items; }

private:
    enum class ThreadKind
    {
        RENDER,
        LOGIC,
        LOADER,
    };
    enum NameRegistry
    {
        FIRST_NAMES,
        SECOND_NAMES,
        CONSTANT_BUFFER_NAMES,
        UNIFORM_NAMES,
        ATTRIBUTE_NAMES,
        NUMBER_OF_NAME_REGISTRIES,
    };
    enum SignatureKind
    {
        CONSTANT_BUFFER_SIGNATURES,
        CONSTANTS_SIGNATURES,
        INDEX_BUFFER_SIGNATURES,
        INDICES_SIGNATURES,
        VERTEX_BUFFER_SIGNATURES,
        VERTICES_SIGNATURES,
        NUMBER_OF_SIGNATURE_KINDS,
    };
    struct SignatureMaps
    {
        SignaturesByText mByText;
        SignaturesById mById;
    };

    Bool RegisterThread(ThreadKind kind, UInt64 threadId, const Char* operation);
    Bool UnregisterThread(ThreadKind kind, UInt64 threadId, const Char* operation);
    Bool IsThreadOfKind(ThreadKind kind, UInt64 threadId) const;
    Array<UInt64>& GetThreadList(ThreadKind kind);
    const Array<UInt64>& GetThreadList(ThreadKind kind) const;

    UInt32 GetNameId(NameRegistry registry, const String& name);
    String GetName(NameRegistry registry, UInt32 id) const;
    UInt32 Acquire(SignatureKind kind, const String& text);
    Bool Release(SignatureKind kind, UInt32 id);

    Bool RegisterSuspendable(KeyIndex<IObject*>& set, IObject* object);
    Bool UnregisterSuspendable(KeyIndex<IObject*>& set, IObject* object);
    Bool SuspendObject(IObject* object, Bool evict);
    Bool SuspendObjects(const KeyIndex<IObject*>& set, Bool evict);

    void PushObjectForRendering(Context& context, IDrawable* drawable, IVertices* vertices, IIndices* indices);
    void MergeBatches(Context& context);
    void RunUpdates(Context& context);
    void ResetDefaultFrameBufferState();
    Bool CreateDefaultObjects();

    Map<String, const ObjectClassInfo*> mObjectClasses;
    UInt32 mDisplayWidth = 0;
    UInt32 mDisplayHeight = 0;
    IAppConfiguration* mAppConfiguration = nullptr;
    IFeatureSet* mFeatureSet = nullptr;
    IVideoInterface* mVideoInterface = nullptr;
    IEngine* mEngine = nullptr;
    Array<UInt64> mRenderThreads;
    Array<UInt64> mLogicThreads;
    Array<UInt64> mLoaderThreads;
    System::Mutex mThreadListMutex;
    Context mContexts[2];
    Context* mLogicContext;
    Context* mRenderContext;
    Array<Context*> mContextStack;
    ILight* mDefaultLight = nullptr;
    IConstants* mDefaultConstants = nullptr;
    IConstantBuffer* mDefaultConstantBuffer = nullptr;
    Array<UInt8> mDefaultConstantBufferData;
    Bool mSharedDevice = false;
    Bool mAnyThread = false;
    UInt32 mSubmittedItems = 0;
    UInt32 mDrawnItems = 0;
    std::atomic<UInt32> mSuspendedObjects{0};
    std::atomic<UInt32> mMemoryUsage{0};
    UInt32 mFrameNumber = 0;
    KeyIndex<IObject*> mAutomaticallySuspendable;
    KeyIndex<IObject*> mManuallySuspendable;
    KeyIndex<String> mNames[NUMBER_OF_NAME_REGISTRIES];
    SignatureMaps mSignatures[NUMBER_OF_SIGNATURE_KINDS];
    FrameArena mFrameArena{kInitialFrameArenaReserve};
    Frame::DrawListSorter mDrawListSorter;
    Bool mManualSuspension = false;
    Bool mEvict = false;
    UInt32 mNextSignatureId = 1;
    System::Mutex mMutex;
    // Set by the rendering thread for the length of a walk; the submitting thread checks it before each push.
    std::atomic<Context*> mContextBeingRendered = nullptr;
};
} // namespace Vesk::Video
