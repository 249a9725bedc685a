// The three process trackers of the engine:
// - Vesk::Core::GraphProcessLogicTracker: the context of ProcessLogic, run once per logic tick, with the tick's
//   time values and the slots of the logic-side state objects (anchors, surfaces, the physics island, timelines);
// - Vesk::Core::GraphProcessInputTracker: the context of ProcessInput, beside the logic pass in every tick, with the
//   slots of anchors, the listener, cameras and the layer;
// - Vesk::Core::GraphProcessOutputTracker: the context of ProcessOutput, once per frame built, with the slots of
//   anchors, listener, cameras, layer, materials, parameters, the eight texture units, the bones, the four light
//   units and the audio and video cullers, whose verdicts on bounding volumes it gathers. It keeps the handles of
//   the nodes it reaches, and in their instances the light entries chosen for them.
// The traversal state is reset at the start of each tick (logic, input) or frame (output), so nothing set in one
// traversal is seen in the next.
#pragma once

#include "engine/core/graph_node_handle.h"
#include "engine/core/graph_process_tracker.h"

namespace Vesk::Core
{
class GraphProcessLogicTracker : public GraphTickTracker<Graph::IProcessLogicTracker>
{
public:
    GraphProcessLogicTracker(const IClock* clock, const IAppConfiguration* appConfiguration,
                             Physics::ISimulator* physicsSimulator, Resource::ICollection* resourceCollection);

    Bool BeginTick() override;
    Physics::ISimulator* GetPhysicsSimulator() const override { return mPhysicsSimulator; }
    Resource::ICollection* GetResourceCollection() const override { return mResourceCollection; }
    void* GetReservedObjectA() const override { return nullptr; }
    void* GetReservedObjectB() const override { return nullptr; }
    void SetSurface(Graph::ISurface* surface, SInt32 unit) override { mSurfaces.Set(surface, unit); }
    Graph::ISurface* GetSurface(SInt32 unit) const override { return mSurfaces.Get(unit); }
    void ClearSurfaces() override { mSurfaces.Clear(); }
    void PushSurfaceLevel() override { mSurfaces.PushLevel(); }
    void PopSurfaceLevel() override { mSurfaces.PopLevel(); }
    void SetIsland(Graph::IIsland* island, SInt32 unit) override { mIslands.Set(island, unit); }
    Graph::IIsland* GetIsland(SInt32 unit) const override { return mIslands.Get(unit); }
    void ClearIslands() override { mIslands.Clear(); }
    void PushIslandLevel() override { mIslands.PushLevel(); }
    void PopIslandLevel() override { mIslands.PopLevel(); }
    void SetTimeline(Graph::INode* timeline, SInt32 unit) override;
    Graph::INode* GetTimeline(SInt32 unit) const override { return mTimelines.Get(unit); }
    void ClearTimelines() override { mTimelines.Clear(); }
    void PushTimelineLevel() override { mTimelines.PushLevel(); }
    void PopTimelineLevel() override { mTimelines.PopLevel(); }
    void AddFinishLogicNode(Graph::INode* node) override;
    Bool ApplyPhysicsTransform() override;
    Bool ApplyIsland(SInt32 unit) override;
    Bool ApplySurfaces(UInt32 count, const SInt32* units) override;

    // The most surfaces one ApplySurfaces hands over.
    static constexpr UInt32 kMaxAppliedSurfaces = 256;

private:
    Physics::ISimulator* mPhysicsSimulator;
    // The island last handed to the simulator in this tick.
    Graph::IIsland* mAppliedIsland = nullptr;
    Resource::ICollection* mResourceCollection;
    GraphUnitSlots<Graph::ISurface*, 256> mSurfaces;
    GraphUnitSlots<Graph::IIsland*, 1> mIslands;
    GraphUnitSlots<Graph::INode*, 16> mTimelines;
};

class GraphProcessInputTracker : public GraphViewSlots<GraphTickTracker<Graph::IProcessInputTracker>>
{
public:
    GraphProcessInputTracker(const IClock* clock, const IAppConfiguration* appConfiguration,
                             Input::ITouchableHandler* touchableHandler, Resource::ICollection* resourceCollection);

    Bool BeginTick() override;
    Input::ITouchableHandler* GetTouchableHandler() const override { return mTouchableHandler; }
    Resource::ICollection* GetResourceCollection() const override { return mResourceCollection; }
    void* GetReservedObjectA() const override { return nullptr; }
    void* GetReservedObjectB() const override { return nullptr; }
    void AddFinishInputNode(Graph::INode* node) override;
    Bool ApplyTransform() override;
    Bool ApplyCamera(SInt32 unit) override;
    Bool ApplyLayer() override;

private:
    Input::ITouchableHandler* mTouchableHandler;
    Resource::ICollection* mResourceCollection;
    // The camera last handed to the touchable handler in this tick.
    Graph::ICamera* mAppliedCamera = nullptr;
};

class GraphProcessOutputTracker : public GraphViewSlots<GraphProcessTracker<Graph::IProcessOutputTracker>>
{
public:
    static constexpr SInt32 kNumberOfTextureUnits = 8;
    static constexpr SInt32 kNumberOfLightUnits = 4;
    static constexpr SInt32 kNumberOfVideoCullers = 8;
    // The culler mode that turns culling off.
    static constexpr UInt32 kCullingOff = 0xFFFFFFFF;

    GraphProcessOutputTracker(const IClock* clock, const IAppConfiguration* appConfiguration,
                              Video::IRenderer* videoRenderer, Audio::IRenderer* audioRenderer,
                              Resource::ICollection* resourceCollection);

    Bool Init() override;
    // Resets the traversal state and every slot kind, pass mask 1, then the base's Begin.
    Bool Begin() override;
    Video::IRenderer* GetVideoRenderer() const override { return mVideoRenderer; }
    Audio::IRenderer* GetAudioRenderer() const override { return mAudioRenderer; }
    Resource::ICollection* GetResourceCollection() const override { return mResourceCollection; }
    Graph::IHandle* GetNodeHandle() override;
    Graph::IHandleInstance* GetNodeHandleInstance() override;
    void SetMaterial(Graph::IMaterial* material, SInt32 unit) override { mMaterials.Set(material, unit); }
    Graph::IMaterial* GetMaterial(SInt32 unit) const override { return mMaterials.Get(unit); }
    void ClearMaterials() override { mMaterials.Clear(); }
    void PushMaterialLevel() override { mMaterials.PushLevel(); }
    void PopMaterialLevel() override { mMaterials.PopLevel(); }
    void SetParameters(Graph::IParameters* parameters, SInt32 unit) override { mParameters.Set(parameters, unit); }
    Graph::IParameters* GetParameters(SInt32 unit) const override { return mParameters.Get(unit); }
    void ClearParameters() override { mParameters.Clear(); }
    void PushParametersLevel() override { mParameters.PushLevel(); }
    void PopParametersLevel() override { mParameters.PopLevel(); }
    void SetTexture(Graph::ITexture* texture, SInt32 slot, SInt32 textureUnit) override;
    Graph::ITexture* GetTexture(SInt32 slot, SInt32 textureUnit) const override;
    void ClearTextures(SInt32 textureUnit) override;
    void PushTextureLevel(SInt32 textureUnit) override;
    void PopTextureLevel(SInt32 textureUnit) override;
    void SetBone(Graph::IBone* bone, SInt32 index) override { mBones.Set(bone, index); }
    Graph::IBone* GetBone(SInt32 index) const override { return mBones.Get(index); }
    void ClearBones() override { mBones.Clear(); }
    void PushBoneLevel() override { mBones.PushLevel(); }
    void PopBoneLevel() override { mBones.PopLevel(); }
    void SetAudioCuller(Graph::ICuller* culler, SInt32 unit) override { mAudioCullers.Set(culler, unit); }
    Graph::ICuller* GetAudioCuller(SInt32 unit) const override { return mAudioCullers.Get(unit); }
    void ClearAudioCullers() override { mAudioCullers.Clear(); }
    void PushAudioCullerLevel() override { mAudioCullers.PushLevel(); }
    void PopAudioCullerLevel() override { mAudioCullers.PopLevel(); }
    void SetVideoCuller(Graph::ICuller* culler, SInt32 unit) override { mVideoCullers.Set(culler, unit); }
    Graph::ICuller* GetVideoCuller(SInt32 unit) const override { return mVideoCullers.Get(unit); }
    void ClearVideoCullers() override { mVideoCullers.Clear(); }
    void PushVideoCullerLevel() override { mVideoCullers.PushLevel(); }
    void PopVideoCullerLevel() override { mVideoCullers.PopLevel(); }
    void SetLight(Graph::ILight* light, SInt32 lightUnit) override;
    Graph::ILight* GetLight(SInt32 lightUnit) const override;
    void ClearLight(SInt32 lightUnit) override;
    void PushLightLevel(SInt32 lightUnit) override;
    void PopLightLevel(SInt32 lightUnit) override;
    UInt32 EvaluateAudioCullers(const Graph::IBoundingVolume* volume, UInt32 mode) override;
    SInt32 GetAudioCullerResult(SInt32 unit) const override;
    UInt32 EvaluateVideoCullers(const Graph::IBoundingVolume* volume, UInt32 mode) override;
    SInt32 GetVideoCullerResult(SInt32 unit) const override;
    Bool IsAudioCullingActive() const { return mAudioCulling; }
    Bool IsVideoCullingActive() const { return mVideoCulling; }
    void AddFinishOutputNode(Graph::INode* node) override;
    void ApplyCurrentTransform() override;
    Bool SelectListenerSlot(SInt32 slot) override;
    Bool IsSameFrame(UInt32& frame) const override;
    Bool ApplyTransform() override;
    Bool ApplyCamera(SInt32 unit) override;
    Bool ApplyCameraPass(SInt32 pass) override;
    UInt32 GetCameraPassCount() const override;
    Bool ApplyBones(UInt32 count) override;
    UInt32 GetMaterialPassCount(SInt32 unit) const override;
    Bool ApplyMaterial(UInt32 pass, SInt32 materialUnit, SInt32 parametersUnit, const SInt32* textureSlots) override;
    UInt32 UpdateLights(const Graph::IBoundingVolume* volume, UInt32 maxEntries) override;
    UInt32 GetLightPassCount() const override;
    Bool ApplyLightPass(UInt32 pass) override;
    SInt32 GetLightPassEntry(UInt32 lightUnit) const override;

    // The bones the video renderer takes at most.
    static constexpr UInt32 kMaxAppliedBones = 64;
    // The light units as bits of the light masks.
    static constexpr UInt32 kAllLightUnits = (1u << kNumberOfLightUnits) - 1;

private:
    // The light of a light unit with its number of entries, asked when it was set.
    struct LightSlot
    {
        Graph::ILight* mLight = nullptr;
        UInt32 mEntries = 0;
    };

    // Makes the unit's bits of the three light masks describe the light in its slot.
    void UpdateLightMasks(SInt32 lightUnit);
    // Forgets the handle and the instance kept for an earlier visit of a node: each visit starts with no handle and
    // the instance that no node owns.
    void ForgetEarlierVisit();
    // The instance in force for this visit.
    const GraphNodeHandleInstance& GetCurrentInstance() const;
    // The current node's instance for the current path, its transform compared and taken over.
    GraphNodeHandleInstance* UpdateNodeHandleInstance();
    void ChooseLightEntries(GraphNodeHandleInstance& instance, UInt32 units, const Graph::IBoundingVolume* volume,
                            UInt32 maxEntries);
    SInt32 GetLightEntry(UInt32 lightUnit, UInt32 pass) const;

    Video::IRenderer* mVideoRenderer;
    // The camera last handed to the video renderer in this traversal and the pass it was handed for (-1: none).
    Graph::ICamera* mAppliedCamera = nullptr;
    SInt32 mAppliedCameraPass = -1;
    Audio::IRenderer* mAudioRenderer;
    Resource::ICollection* mResourceCollection;
    // The listener handed to the audio renderer last in this traversal.
    Graph::IListener* mSelectedListener = nullptr;
    Bool mListenerSelected = false;
    GraphUnitSlots<Graph::IMaterial*, 256> mMaterials;
    GraphUnitSlots<Graph::IParameters*, 256> mParameters;
    GraphUnitSlots<Graph::ITexture*, 256> mTextures[kNumberOfTextureUnits];
    GraphUnitSlots<Graph::IBone*, 64> mBones;
    GraphUnitSlots<Graph::ICuller*, 1> mAudioCullers;
    GraphUnitSlots<Graph::ICuller*, kNumberOfVideoCullers> mVideoCullers;
    GraphUnitSlots<LightSlot, 1> mLights[kNumberOfLightUnits];
    // Bits of the light units whose light chooses entries per node (two entries or more), that hold a light, and
    // whose light's node was marked changed when it was set.
    UInt32 mPerNodeLights = 0;
    UInt32 mHeldLights = 0;
    UInt32 mChangedLights = 0;
    // The material pass applied last, with its light unit (-1: none), and the light pass applied last.
    const Graph::IMaterial* mAppliedMaterial = nullptr;
    UInt32 mAppliedMaterialPass = 0;
    SInt32 mAppliedLightUnit = -1;
    UInt32 mAppliedLightPass = 0;
    // The current node's handle once asked for, and the instance in force: the node's, the shared light instance or
    // the default one; both for the visit of the current node that the node change count names.
    GraphNodeHandle* mNodeHandle = nullptr;
    GraphNodeHandleInstance* mCurrentInstance = &mDefaultInstance;
    UInt32 mVisit = 0;
    GraphNodeHandleInstance mDefaultInstance{nullptr};
    GraphNodeHandleInstance mSharedLightInstance{nullptr};
    Bool mAudioCulling = false;
    SInt32 mAudioCullerResult = -1;
    Bool mVideoCulling = false;
    SInt32 mVideoCullerResults[kNumberOfVideoCullers] = {-1, -1, -1, -1, -1, -1, -1, -1};
};
} // namespace Vesk::Core
