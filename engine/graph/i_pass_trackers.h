// The pass interfaces of the scene graph's trackers: each pass hands its nodes one of these, and each gives the
// common tracker (ITracker) through GetTracker. The engine core implements them (Vesk::Core::Graph*Tracker).
//
// Init and Resume get an IInitTracker, DeInit and Suspend an IDeInitTracker, the two configuration passes an
// IConfigChangedTracker; the process passes carry the traversal state that accumulates on the way down (world
// transform, scale factor, references, depth order, bit masks, bounding volumes, the slots of the state objects
// that state nodes make current) and the pass mask, the set of reasons for visiting a node in this traversal;
// the finish passes run over the nodes that asked for them during their process pass.
#pragma once

#include "engine/base/array.h"
#include "engine/base/matrix.h"
#include "engine/base/vector.h"
#include "engine/core/graph_traversal_stacks.h"
#include "engine/graph/i_tracker.h"

namespace Vesk::Resource
{
class ICollection;
}
namespace Vesk::Input
{
class ITouchableHandler;
}
namespace Vesk::Output
{
class IDeviceHandler;
}
namespace Vesk::Video
{
class IRenderer;
}
namespace Vesk::Audio
{
class IRenderer;
}
namespace Vesk::Physics
{
class ISimulator;
}

namespace Vesk::Graph
{
class IAnchor;
class IBoundingVolume;
class ICamera;
class ICuller;
class IFactory;
class IHandle;
class IHandleInstance;
class IIsland;
class ILight;
class IListener;
class IMaterial;
class INamespace;
class IParameters;
class ISurface;
class ITexture;
class IBone;

// The engine services that the structural passes hand to the nodes, in this order.
class IPassServices
{
public:
    virtual const IFactory* GetGraphFactory() const = 0;
    virtual Input::ITouchableHandler* GetTouchableHandler() const = 0;
    virtual Output::IDeviceHandler* GetOutputDeviceHandler() const = 0;
    virtual Video::IRenderer* GetVideoRenderer() const = 0;
    virtual Audio::IRenderer* GetAudioRenderer() const = 0;
    // May be null.
    virtual Physics::ISimulator* GetPhysicsSimulator() const = 0;
    virtual Resource::ICollection* GetResourceCollection() const = 0;
    virtual ~IPassServices() = default;
};

class IInitTracker : public IPassServices
{
public:
    virtual ITracker* GetTracker() = 0;
    // The graph root, whose lock a node takes around its namespace registration.
    virtual IRoot* GetRoot() = 0;
    // While set, every node's Init returns true at once.
    virtual Bool SetInitSkipped(Bool skipped) = 0;
    virtual Bool IsInitSkipped() const = 0;
    // The namespace of the node being initialised, against which node ids are resolved; returns the previous one.
    virtual INamespace* SetCurrentNamespace(INamespace* current) = 0;
    virtual INamespace* RestoreCurrentNamespace(INamespace* previous) = 0;
    virtual INamespace* GetCurrentNamespace() const = 0;
};

class IDeInitTracker : public IPassServices
{
public:
    virtual ITracker* GetTracker() = 0;
    virtual IRoot* GetRoot() = 0;
};

class IConfigChangedTracker : public IPassServices
{
public:
    virtual ITracker* GetTracker() = 0;
    // The mask of configuration changes this pass announces: 7 after Begin. The setters return the previous mask.
    virtual UInt32 SetMask(UInt32 mask) = 0;
    virtual UInt32 AddMask(UInt32 bits) = 0;
    virtual UInt32 RemoveMask(UInt32 bits) = 0;
    // The bits ANDed with the current mask.
    virtual UInt32 TestMask(UInt32 bits) const = 0;
};

// The traversal state that the three process passes share.
class IProcessTracker
{
public:
    // The common tracker and the pass mask are asked for by every node of a traversal, so they are plain members
    // here rather than virtual calls; the implementation names its common tracker once, when it is built.
    ITracker* GetTracker() { return mTracker; }
    // The pass mask: 1 at the start of each traversal. The setters return the previous mask.
    UInt32 SetMask(UInt32 mask)
    {
        const UInt32 previous = mPassMask;
        mPassMask = mask;
        return previous;
    }
    UInt32 AddMask(UInt32 bits) { return SetMask(mPassMask | bits); }
    UInt32 RemoveMask(UInt32 bits) { return SetMask(mPassMask & ~bits); }
    UInt32 TestMask(UInt32 bits) const { return bits & mPassMask; }

    // The world transform: local matrices are kept by reference and multiplied on demand, so they must stay
    // valid until they are popped; world matrices are copied. Plain members too: every transform a traversal
    // reaches pushes, asks and pops.
    void PushWorldTransform(const Math::Matrix<Float>& world) { mTransforms.PushWorld(world); }
    void PushLocalTransform(const Math::Matrix<Float>& local) { mTransforms.PushLocal(local); }
    void PopTransform() { mTransforms.Pop(); }
    const Math::Matrix<Float>& GetWorldTransform() { return mTransforms.GetWorldTransform(); }
    // The scale factor, with the same lifetime rule for relative factors.
    virtual void PushAbsoluteScaleFactor(const Math::Vector<Float>& factor) = 0;
    virtual void PushRelativeScaleFactor(const Math::Vector<Float>& factor) = 0;
    virtual void PopScaleFactor() = 0;
    virtual const Math::Vector<Float>& GetScaleFactor() = 0;
    virtual void PushDepthOrder(SInt32 depthOrder) = 0;
    virtual void AddDepthOrder(SInt32 delta) = 0;
    virtual void PopDepthOrder() = 0;
    virtual SInt32 GetDepthOrder() const = 0;
    // The path of reference nodes by which the current node was reached.
    virtual void PushReference(const void* reference) = 0;
    virtual void PopReference() = 0;
    virtual const void* GetReference() const = 0;
    virtual void PushMask(UInt32 bits) = 0;
    virtual void PopMask() = 0;
    virtual UInt32 GetMask() const = 0;
    virtual void PushBoundingVolume(IBoundingVolume* volume) = 0;
    virtual void PopBoundingVolume() = 0;
    virtual IBoundingVolume* GetBoundingVolume() const = 0;
    // Points the volume at the current world transform and scale factor and merges it into the collecting volume
    // on top of the bounding-volume stack, if there is one. False for null.
    virtual Bool UpdateBoundingVolume(IBoundingVolume* volume) = 0;

    virtual void SetAnchor(IAnchor* anchor, SInt32 unit) = 0;
    virtual IAnchor* GetAnchor(SInt32 unit) const = 0;
    virtual void ClearAnchors() = 0;
    virtual void PushAnchorLevel() = 0;
    virtual void PopAnchorLevel() = 0;

    // The nodes that asked for the finish step of this pass, in the order they asked.
    virtual Array<INode*>& GetFinishList() = 0;
    virtual ~IProcessTracker() = default;

protected:
    void SetTracker(ITracker* tracker) { mTracker = tracker; }
    // Back to the world identity alone, for the next traversal.
    void ResetTransforms() { mTransforms.Reset(); }

private:
    ITracker* mTracker = nullptr;
    UInt32 mPassMask = 1;
    Core::GraphTransformStack mTransforms;
};

class IProcessLogicTracker : public IProcessTracker
{
public:
    virtual UInt32 GetTickCount() const = 0;
    virtual Double GetLogicTime() const = 0;
    virtual Double GetTickDuration() const = 0;
    virtual Physics::ISimulator* GetPhysicsSimulator() const = 0;
    virtual Resource::ICollection* GetResourceCollection() const = 0;
    // Kept free for later services; null.
    virtual void* GetReservedObjectA() const = 0;
    virtual void* GetReservedObjectB() const = 0;
    virtual void SetSurface(ISurface* surface, SInt32 unit) = 0;
    virtual ISurface* GetSurface(SInt32 unit) const = 0;
    virtual void ClearSurfaces() = 0;
    virtual void PushSurfaceLevel() = 0;
    virtual void PopSurfaceLevel() = 0;
    virtual void SetIsland(IIsland* island, SInt32 unit) = 0;
    virtual IIsland* GetIsland(SInt32 unit) const = 0;
    virtual void ClearIslands() = 0;
    virtual void PushIslandLevel() = 0;
    virtual void PopIslandLevel() = 0;
    // Timeline slots 0 to 15 hold timeline nodes. Storing a node in slot k sets bit 0x100 << k of the pass mask
    // when the node's GetTimelineMask answers that bit, and clears it otherwise; higher slots are ignored.
    virtual void SetTimeline(INode* timeline, SInt32 unit) = 0;
    virtual INode* GetTimeline(SInt32 unit) const = 0;
    virtual void ClearTimelines() = 0;
    virtual void PushTimelineLevel() = 0;
    virtual void PopTimelineLevel() = 0;
    // Sets the node's finish-logic flag and appends it to the finish list.
    virtual void AddFinishLogicNode(INode* node) = 0;
    // Hand the physics simulator the current world transform and scale factor; the physics island of the island
    // slot (false for a negative unit or an empty slot, true at once when the same island was handed last); and
    // the physics surfaces of the surface slots named by units (an empty or negative slot gives none). The
    // simulator is left alone when the engine has none.
    virtual Bool ApplyPhysicsTransform() = 0;
    virtual Bool ApplyIsland(SInt32 unit) = 0;
    virtual Bool ApplySurfaces(UInt32 count, const SInt32* units) = 0;
    // False once per tick for a stored value (which it then updates), true for further calls in that tick.
    virtual Bool IsSameTick(UInt32& tick) const = 0;
};

// The slots of the viewer that the input and output passes share: the listener (one), the cameras (eight) and the
// layer index.
class IViewTracker : public IProcessTracker
{
public:
    virtual void SetListener(IListener* listener, SInt32 unit) = 0;
    virtual IListener* GetListener(SInt32 unit) const = 0;
    virtual void ClearListeners() = 0;
    virtual void PushListenerLevel() = 0;
    virtual void PopListenerLevel() = 0;
    virtual void SetCamera(ICamera* camera, SInt32 unit) = 0;
    virtual ICamera* GetCamera(SInt32 unit) const = 0;
    virtual void ClearCameras() = 0;
    virtual void PushCameraLevel() = 0;
    virtual void PopCameraLevel() = 0;
    virtual void SetLayer(SInt32 layer) = 0;
    virtual SInt32 GetLayer() const = 0;
    virtual void PushLayerLevel() = 0;
    virtual void PopLayerLevel() = 0;
};

class IProcessInputTracker : public IViewTracker
{
public:
    virtual UInt32 GetTickCount() const = 0;
    virtual Double GetLogicTime() const = 0;
    virtual Double GetTickDuration() const = 0;
    virtual Input::ITouchableHandler* GetTouchableHandler() const = 0;
    virtual Resource::ICollection* GetResourceCollection() const = 0;
    // Kept free for later services; null.
    virtual void* GetReservedObjectA() const = 0;
    virtual void* GetReservedObjectB() const = 0;
    virtual void AddFinishInputNode(INode* node) = 0;
    virtual Bool IsSameTick(UInt32& tick) const = 0;
    // Hand the touchable handler what the touch areas added next are seen under: the current world transform with
    // the current depth order (true); the projection and screen area of the camera in the slot (false for a
    // negative unit or an empty slot; the camera handed last in this tick is not handed again); the current layer
    // index (true). The handler is left alone when the engine has none.
    virtual Bool ApplyTransform() = 0;
    virtual Bool ApplyCamera(SInt32 unit) = 0;
    virtual Bool ApplyLayer() = 0;
};

class IProcessOutputTracker : public IViewTracker
{
public:
    virtual Video::IRenderer* GetVideoRenderer() const = 0;
    virtual Audio::IRenderer* GetAudioRenderer() const = 0;
    virtual Resource::ICollection* GetResourceCollection() const = 0;
    // The record of the current node (made on first use and given to the node as its user object) and its instance
    // for the path of references by which the pass reached the node. The instance keeps the world transform of its
    // last visit and notes whether it moved since (by more than the single-precision epsilon in any element).
    // Without a current node: no handle and an instance that no node owns.
    virtual IHandle* GetNodeHandle() = 0;
    virtual IHandleInstance* GetNodeHandleInstance() = 0;
    virtual void SetMaterial(IMaterial* material, SInt32 unit) = 0;
    virtual IMaterial* GetMaterial(SInt32 unit) const = 0;
    virtual void ClearMaterials() = 0;
    virtual void PushMaterialLevel() = 0;
    virtual void PopMaterialLevel() = 0;
    virtual void SetParameters(IParameters* parameters, SInt32 unit) = 0;
    virtual IParameters* GetParameters(SInt32 unit) const = 0;
    virtual void ClearParameters() = 0;
    virtual void PushParametersLevel() = 0;
    virtual void PopParametersLevel() = 0;
    // One slot set of 256 per texture unit 0 to 7; other units are ignored and read as null.
    virtual void SetTexture(ITexture* texture, SInt32 slot, SInt32 textureUnit) = 0;
    virtual ITexture* GetTexture(SInt32 slot, SInt32 textureUnit) const = 0;
    virtual void ClearTextures(SInt32 textureUnit) = 0;
    virtual void PushTextureLevel(SInt32 textureUnit) = 0;
    virtual void PopTextureLevel(SInt32 textureUnit) = 0;
    virtual void SetBone(IBone* bone, SInt32 index) = 0;
    virtual IBone* GetBone(SInt32 index) const = 0;
    virtual void ClearBones() = 0;
    virtual void PushBoneLevel() = 0;
    virtual void PopBoneLevel() = 0;
    // The audio culler (one slot) and the video cullers (eight slots) that judge bounding volumes.
    virtual void SetAudioCuller(ICuller* culler, SInt32 unit) = 0;
    virtual ICuller* GetAudioCuller(SInt32 unit) const = 0;
    virtual void ClearAudioCullers() = 0;
    virtual void PushAudioCullerLevel() = 0;
    virtual void PopAudioCullerLevel() = 0;
    virtual void SetVideoCuller(ICuller* culler, SInt32 unit) = 0;
    virtual ICuller* GetVideoCuller(SInt32 unit) const = 0;
    virtual void ClearVideoCullers() = 0;
    virtual void PushVideoCullerLevel() = 0;
    virtual void PopVideoCullerLevel() = 0;
    // The lights of the four light units; other units are ignored and read as null. The tracker notes per unit
    // whether its light holds a light, chooses its entries per lit node (two entries or more) and was marked changed
    // when it was set; a pop restores these notes with the light.
    virtual void SetLight(ILight* light, SInt32 lightUnit) = 0;
    virtual ILight* GetLight(SInt32 lightUnit) const = 0;
    virtual void ClearLight(SInt32 lightUnit) = 0;
    virtual void PushLightLevel(SInt32 lightUnit) = 0;
    virtual void PopLightLevel(SInt32 lightUnit) = 0;
    // Asks the cullers of the current level about the volume and returns how many accept it (an empty slot, and an
    // empty level, accept). The mode is the cullers'; 0xFFFFFFFF turns culling off and counts every slot as
    // accepting. The result of each slot is kept for GetAudioCullerResult and GetVideoCullerResult.
    virtual UInt32 EvaluateAudioCullers(const IBoundingVolume* volume, UInt32 mode) = 0;
    virtual SInt32 GetAudioCullerResult(SInt32 unit) const = 0;
    // A video culler's result is the OR of its sub-cullers' verdicts.
    virtual UInt32 EvaluateVideoCullers(const IBoundingVolume* volume, UInt32 mode) = 0;
    virtual SInt32 GetVideoCullerResult(SInt32 unit) const = 0;
    virtual void AddFinishOutputNode(INode* node) = 0;
    // Hands the audio renderer the current world transform for the playables that follow.
    virtual void ApplyCurrentTransform() = 0;
    // Hands the audio renderer the audio listener of the listener in the slot (none for an empty slot) when that
    // listener differs from the one handed last. False for a negative slot, otherwise whether a listener occupies it.
    virtual Bool SelectListenerSlot(SInt32 slot) = 0;
    // False once per frame for a stored value (which it then updates), true for further calls in that frame.
    virtual Bool IsSameFrame(UInt32& frame) const = 0;
    // Hand the video renderer what the geometry drawn next is seen under: the current world transform with the
    // current depth order (true); the video camera of pass 0 of the camera in the slot (false for a negative unit
    // or an empty slot; not handed again while that camera is applied at pass 0); the same camera's video camera
    // of another pass (nothing without an applied camera or for the pass applied already; true). The renderer is
    // left alone when the engine has none.
    virtual Bool ApplyTransform() = 0;
    virtual Bool ApplyCamera(SInt32 unit) = 0;
    virtual Bool ApplyCameraPass(SInt32 pass) = 0;
    // The passes (video cameras) of the applied camera; 0 without one.
    virtual UInt32 GetCameraPassCount() const = 0;
    // The material passes (material objects of detail level 0) of the material in the slot; 0 for a negative unit
    // or an empty slot.
    virtual UInt32 GetMaterialPassCount(SInt32 unit) const = 0;
    // Hands the renderer what pass `pass` of the material in the slot draws with: its camera (ApplyCamera of the
    // pass's camera slot; false when that fails, or when video culling is on and that camera's culler refused), its
    // video material, the constants of the parameters slot (when the unit is not negative; none when the pass names
    // no parameters stage), the textures of the given slot of each of the renderer's eight texture units (when slots
    // are given; -1: none) and the layer (the pass's offset plus the current layer index). False for a negative unit
    // or an empty slot, which leaves the renderer without a material.
    virtual Bool ApplyMaterial(UInt32 pass, SInt32 materialUnit, SInt32 parametersUnit, const SInt32* textureSlots) = 0;
    // Lets the lights of the light units choose their entries for the current node's volume, at most maxEntries
    // each. A light with two entries or more chooses per node instance, again only when the instance moved or the
    // light's node was marked changed; lights with fewer choose into one instance that every node shares, again
    // for each call. 0 when no unit holds a light, else 1.
    virtual UInt32 UpdateLights(const IBoundingVolume* volume, UInt32 maxEntries) = 0;
    // The light passes of the applied material pass: 0 without an applied material, 1 when the pass has no light
    // unit, else the entries chosen at that unit clamped into the pass's light stages.
    virtual UInt32 GetLightPassCount() const = 0;
    // Hands the renderer, for light pass `pass`, one video light per light unit its current program takes (the
    // entry of that pass of the unit's light, or none) and each such entry's shadow texture on the texture unit the
    // program names for that light unit. True.
    virtual Bool ApplyLightPass(UInt32 pass) = 0;
    // The entry of the applied light pass at the light unit; -1 when the unit holds no light or has no such entry.
    virtual SInt32 GetLightPassEntry(UInt32 lightUnit) const = 0;
    // Hands the renderer the video bones of the first count bone slots (at most the renderer's 64; an empty slot
    // gives none); whether any were handed.
    virtual Bool ApplyBones(UInt32 count) = 0;
};

// The finish steps of logic and input run in the tick of their process pass and see its time values.
class IFinishLogicTracker
{
public:
    virtual ITracker* GetTracker() = 0;
    virtual UInt32 GetTickCount() const = 0;
    virtual Double GetLogicTime() const = 0;
    virtual Double GetTickDuration() const = 0;
    virtual IProcessLogicTracker* GetProcessLogicTracker() = 0;
    virtual ~IFinishLogicTracker() = default;
};

class IFinishInputTracker
{
public:
    virtual ITracker* GetTracker() = 0;
    virtual UInt32 GetTickCount() const = 0;
    virtual Double GetLogicTime() const = 0;
    virtual Double GetTickDuration() const = 0;
    virtual IProcessInputTracker* GetProcessInputTracker() = 0;
    virtual ~IFinishInputTracker() = default;
};

class IFinishOutputTracker
{
public:
    virtual ITracker* GetTracker() = 0;
    virtual IProcessOutputTracker* GetProcessOutputTracker() = 0;
    virtual ~IFinishOutputTracker() = default;
};
} // namespace Vesk::Graph
