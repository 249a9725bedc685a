// Vesk::Video::IRenderer: the engine's video renderer. The engine core creates it by class name through the video
// class factory (engine/core/video_factory.h) and deletes it through its virtual destructor.
//
// Declared so far: the class record every renderer reports, what the scene graph's nodes use of it (making and
// destroying video objects by class name, queueing objects for an update on the render thread, the frame-buffer
// format check), and what video objects call back into: the render state cache, suspension bookkeeping, the
// render-thread hand-off, signatures and name registries.
#pragma once

#include "engine/base/enums.h"
#include "engine/reflection/factory_object.h"

namespace Vesk
{
class IFeatureSet;
class IMethodCall;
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
class IConstantBuffer;
class IConstants;
class IIndexBuffer;
class IIndices;
class IObject;
class IVertexBuffer;
class IVertices;
class State;

class IRenderer : public IFactoryObject<IRenderer>
{
public:
    // A new object of the registered class ("Texture", "FrameBuffer", "ConstantBuffer", "Constants",
    // "FixedProgram", ...); null when the class is unknown or cannot be made. The caller owns it and hands it back
    // to DestroyObject after its DeInit.
    virtual IObject* CreateObject(const String& className) = 0;
    // Deletes the object and clears the pointer; true for a null pointer.
    virtual Bool DestroyObject(IObject*& object) = 0;
    // Queues the object in the frame being built; its Update runs with the time when the frame is processed on the
    // render thread.
    virtual void PushObjectForUpdating(IObject* object, Float time) = 0;
    // May replace the three formats with a supported combination; false when none fits.
    virtual Bool ValidateFrameBufferFormat(IEnums::PixelFormat& colorFormat, IEnums::DepthBufferFormat& depthFormat,
                                           IEnums::StencilBufferFormat& stencilFormat) = 0;

    // The engine feature set handed to Init; not owned.
    virtual IFeatureSet* GetFeatureSet() = 0;
    // The back end's cache of bound GPU state with the frame counter; null for a back end without one.
    virtual State* GetState() = 0;

    // Objects that the renderer may suspend when idle (automatically) or on request (manually), registered from
    // their Init to their DeInit. False for an object registered twice or unregistered without registration.
    virtual Bool RegisterAutomaticallySuspendableObject(IObject* object) = 0;
    virtual Bool UnregisterAutomaticallySuspendableObject(IObject* object) = 0;
    virtual Bool RegisterManuallySuspendableObject(IObject* object) = 0;
    virtual Bool UnregisterManuallySuspendableObject(IObject* object) = 0;
    virtual void IncreaseNumberOfSuspendedObjects() = 0;
    virtual void DecreaseNumberOfSuspendedObjects() = 0;
    virtual void AddMemoryUsage(SInt32 bytes) = 0;
    virtual void SubtractMemoryUsage(SInt32 bytes) = 0;

    // Runs the call once: at once on a render thread (or on the calling thread where native work may run there and
    // defer is false), else queued for the render thread. The call is consumed either way; the result is the call's
    // result when it ran, or whether it was accepted for later.
    virtual Bool InvokeOnRenderThread(IMethodCall* call, Bool defer) = 0;

    // Name registries: a name's id is its position, added on first use; names are never removed. The name of an id
    // past the end is empty.
    virtual UInt32 GetFirstNameId(const String& name) = 0;
    virtual UInt32 GetSecondNameId(const String& name) = 0;
    virtual UInt32 GetConstantBufferNameId(const String& name) = 0;
    virtual UInt32 GetUniformNameId(const String& name) = 0;
    virtual UInt32 GetAttributeNameId(const String& name) = 0;
    virtual String GetFirstName(UInt32 id) = 0;
    virtual String GetSecondName(UInt32 id) = 0;
    virtual String GetConstantBufferName(UInt32 id) = 0;
    virtual String GetUniformName(UInt32 id) = 0;
    virtual String GetAttributeName(UInt32 id) = 0;

    // Signatures: objects with equal layouts get equal ids (never 0), counted per layout. An object acquires its
    // id when it is initialised and releases it, by the id it holds, when it is de-initialised.
    virtual UInt32 AcquireConstantBufferSignature(IConstantBuffer* buffer) = 0;
    virtual Bool ReleaseConstantBufferSignature(IConstantBuffer* buffer) = 0;
    virtual UInt32 AcquireConstantsSignature(IConstants* constants) = 0;
    virtual Bool ReleaseConstantsSignature(IConstants* constants) = 0;
    virtual UInt32 AcquireIndexBufferSignature(IIndexBuffer* buffer) = 0;
    virtual Bool ReleaseIndexBufferSignature(IIndexBuffer* buffer) = 0;
    virtual UInt32 AcquireIndicesSignature(IIndices* indices) = 0;
    virtual Bool ReleaseIndicesSignature(IIndices* indices) = 0;
    virtual UInt32 AcquireVertexBufferSignature(IVertexBuffer* buffer) = 0;
    virtual Bool ReleaseVertexBufferSignature(IVertexBuffer* buffer) = 0;
    virtual UInt32 AcquireVerticesSignature(IVertices* vertices) = 0;
    virtual Bool ReleaseVerticesSignature(IVertices* vertices) = 0;
};
} // namespace Vesk::Video
