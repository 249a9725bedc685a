#include "engine/core/graph_process_trackers.h"

#include "engine/audio/i_renderer.h"
#include "engine/core/graph_lit_volume.h"
#include "engine/graph/i_bone.h"
#include "engine/graph/i_camera.h"
#include "engine/graph/i_culler.h"
#include "engine/graph/i_island.h"
#include "engine/graph/i_light.h"
#include "engine/graph/i_listener.h"
#include "engine/graph/i_material.h"
#include "engine/graph/i_node.h"
#include "engine/graph/i_parameters.h"
#include "engine/graph/i_surface.h"
#include "engine/graph/i_texture.h"
#include "engine/input/i_touchable_handler.h"
#include "engine/physics/i_simulator.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_light.h"
#include "engine/video/i_object.h"
#include "engine/video/i_renderer.h"

#include <algorithm>

namespace Vesk::Core
{
GraphProcessLogicTracker::GraphProcessLogicTracker(const IClock* clock, const IAppConfiguration* appConfiguration,
                                                   Physics::ISimulator* physicsSimulator,
                                                   Resource::ICollection* resourceCollection)
    : GraphTickTracker(clock, appConfiguration), mPhysicsSimulator(physicsSimulator),
      mResourceCollection(resourceCollection)
{
}

Bool GraphProcessLogicTracker::BeginTick()
{
    ResetTraversalState();
    mSurfaces.Reset();
    mIslands.Reset();
    mTimelines.Reset();
    mAppliedIsland = nullptr;
    ResetNodeCount();
    ClearResults();
    return true;
}

void GraphProcessLogicTracker::SetTimeline(Graph::INode* timeline, SInt32 unit)
{
    if (unit < 0 || unit > 15)
    {
        return;
    }
    const Bool unchanged = mTimelines.Get(unit) == timeline;
    mTimelines.Set(timeline, unit);
    if (unchanged)
    {
        return;
    }
    const UInt32 bit = 0x100u << unit;
    if (timeline != nullptr && timeline->GetTimelineMask(bit) != 0)
    {
        AddMask(bit);
    }
    else
    {
        RemoveMask(bit);
    }
}

void GraphProcessLogicTracker::AddFinishLogicNode(Graph::INode* node)
{
    QueueForFinish(node, [](Graph::INode* n) { n->SetFinishLogicPending(true); });
}

GraphProcessInputTracker::GraphProcessInputTracker(const IClock* clock, const IAppConfiguration* appConfiguration,
                                                   Input::ITouchableHandler* touchableHandler,
                                                   Resource::ICollection* resourceCollection)
    : GraphViewSlots(clock, appConfiguration), mTouchableHandler(touchableHandler),
      mResourceCollection(resourceCollection)
{
}

Bool GraphProcessInputTracker::BeginTick()
{
    ResetTraversalState();
    ResetViewSlots();
    mAppliedCamera = nullptr;
    ResetNodeCount();
    ClearResults();
    return true;
}

void GraphProcessInputTracker::AddFinishInputNode(Graph::INode* node)
{
    QueueForFinish(node, [](Graph::INode* n) { n->SetFinishInputPending(true); });
}

Bool GraphProcessInputTracker::ApplyTransform()
{
    if (mTouchableHandler != nullptr)
    {
        mTouchableHandler->SetCurrentTransform(&GetWorldTransform(), GetDepthOrder());
    }
    return true;
}

Bool GraphProcessInputTracker::ApplyCamera(SInt32 unit)
{
    if (unit < 0)
    {
        return false;
    }
    Graph::ICamera* camera = GetCamera(unit);
    if (camera == mAppliedCamera)
    {
        return camera != nullptr;
    }
    if (mTouchableHandler != nullptr)
    {
        mTouchableHandler->SetCurrentProjection(camera == nullptr ? nullptr : camera->GetProjectionObject(),
                                                camera == nullptr ? nullptr : camera->GetScreenAreaObject());
    }
    mAppliedCamera = camera;
    return camera != nullptr;
}

Bool GraphProcessInputTracker::ApplyLayer()
{
    if (mTouchableHandler != nullptr)
    {
        const SInt32 layer = GetLayer();
        mTouchableHandler->SetCurrentLayer(static_cast<UInt32>(layer < 0 ? 0 : layer));
    }
    return true;
}

GraphProcessOutputTracker::GraphProcessOutputTracker(const IClock* clock, const IAppConfiguration* appConfiguration,
                                                     Video::IRenderer* videoRenderer, Audio::IRenderer* audioRenderer,
                                                     Resource::ICollection* resourceCollection)
    : GraphViewSlots(clock, appConfiguration), mVideoRenderer(videoRenderer), mAudioRenderer(audioRenderer),
      mResourceCollection(resourceCollection)
{
}

Bool GraphProcessOutputTracker::Init()
{
    GraphTracker::Init();
    Begin();
    End();
    return true;
}

Bool GraphProcessOutputTracker::Begin()
{
    mAppliedCamera = nullptr;
    mAppliedCameraPass = -1;
    mSelectedListener = nullptr;
    mListenerSelected = false;
    ResetTraversalState();
    ResetNodeCount();
    ResetViewSlots();
    mMaterials.Reset();
    mParameters.Reset();
    for (auto& unit : mTextures)
    {
        unit.Reset();
    }
    mBones.Reset();
    mAudioCullers.Reset();
    mVideoCullers.Reset();
    for (auto& unit : mLights)
    {
        unit.Reset();
    }
    mPerNodeLights = 0;
    mHeldLights = 0;
    mChangedLights = 0;
    mAppliedMaterial = nullptr;
    mAppliedMaterialPass = 0;
    mAppliedLightUnit = -1;
    mAppliedLightPass = 0;
    mNodeHandle = nullptr;
    mCurrentInstance = &mDefaultInstance;
    mVisit = GetNodeChangeCount();
    mDefaultInstance.SetTransformChanged(false);
    mSharedLightInstance.SetTransformChanged(true);
    mAudioCulling = false;
    mAudioCullerResult = -1;
    mVideoCulling = false;
    for (SInt32& result : mVideoCullerResults)
    {
        result = -1;
    }
    return GraphTracker::Begin();
}

void GraphProcessOutputTracker::SetTexture(Graph::ITexture* texture, SInt32 slot, SInt32 textureUnit)
{
    if (textureUnit >= 0 && textureUnit < kNumberOfTextureUnits)
    {
        mTextures[textureUnit].Set(texture, slot);
    }
}

Graph::ITexture* GraphProcessOutputTracker::GetTexture(SInt32 slot, SInt32 textureUnit) const
{
    return textureUnit >= 0 && textureUnit < kNumberOfTextureUnits ? mTextures[textureUnit].Get(slot) : nullptr;
}

void GraphProcessOutputTracker::ClearTextures(SInt32 textureUnit)
{
    if (textureUnit >= 0 && textureUnit < kNumberOfTextureUnits)
    {
        mTextures[textureUnit].Clear();
    }
}

void GraphProcessOutputTracker::PushTextureLevel(SInt32 textureUnit)
{
    if (textureUnit >= 0 && textureUnit < kNumberOfTextureUnits)
    {
        mTextures[textureUnit].PushLevel();
    }
}

void GraphProcessOutputTracker::PopTextureLevel(SInt32 textureUnit)
{
    if (textureUnit >= 0 && textureUnit < kNumberOfTextureUnits)
    {
        mTextures[textureUnit].PopLevel();
    }
}

void GraphProcessOutputTracker::AddFinishOutputNode(Graph::INode* node)
{
    QueueForFinish(node, [](Graph::INode* n) { n->SetFinishOutputPending(true); });
}

void GraphProcessOutputTracker::ApplyCurrentTransform()
{
    if (mAudioRenderer != nullptr)
    {
        mAudioRenderer->SetCurrentTransform(GetWorldTransform());
    }
}

Bool GraphProcessOutputTracker::SelectListenerSlot(SInt32 slot)
{
    if (slot < 0)
    {
        return false;
    }
    Graph::IListener* listener = GetListener(slot);
    if (!mListenerSelected || listener != mSelectedListener)
    {
        if (mAudioRenderer != nullptr)
        {
            mAudioRenderer->SetCurrentListener(listener == nullptr ? nullptr : listener->GetListenerObject(0));
        }
        mSelectedListener = listener;
        mListenerSelected = true;
    }
    return listener != nullptr;
}

Bool GraphProcessOutputTracker::IsSameFrame(UInt32& frame) const
{
    if (frame == GetFrameCount())
    {
        return true;
    }
    frame = GetFrameCount();
    return false;
}
Bool GraphProcessOutputTracker::ApplyTransform()
{
    if (mVideoRenderer != nullptr)
    {
        mVideoRenderer->SetTransform(&GetWorldTransform(), GetDepthOrder());
    }
    return true;
}

Bool GraphProcessOutputTracker::ApplyCamera(SInt32 unit)
{
    if (unit < 0)
    {
        return false;
    }
    Graph::ICamera* camera = GetCamera(unit);
    if (camera == mAppliedCamera && mAppliedCameraPass == 0)
    {
        return camera != nullptr;
    }
    if (mVideoRenderer != nullptr)
    {
        mVideoRenderer->SetCamera(camera == nullptr ? nullptr : camera->GetCameraObject(0));
    }
    mAppliedCamera = camera;
    mAppliedCameraPass = 0;
    return camera != nullptr;
}

Bool GraphProcessOutputTracker::ApplyCameraPass(SInt32 pass)
{
    if (mAppliedCamera != nullptr && pass >= 0 && pass != mAppliedCameraPass)
    {
        if (mVideoRenderer != nullptr)
        {
            mVideoRenderer->SetCamera(mAppliedCamera->GetCameraObject(static_cast<UInt32>(pass)));
        }
        mAppliedCameraPass = pass;
    }
    return true;
}

UInt32 GraphProcessOutputTracker::GetCameraPassCount() const
{
    return mAppliedCamera == nullptr ? 0 : mAppliedCamera->GetNumberOfCameraObjects();
}

Bool GraphProcessOutputTracker::ApplyBones(UInt32 count)
{
    const UInt32 used = count < kMaxAppliedBones ? count : kMaxAppliedBones;
    Video::IBone* bones[kMaxAppliedBones];
    for (UInt32 i = 0; i < used; ++i)
    {
        Graph::IBone* bone = mBones.Get(static_cast<SInt32>(i));
        bones[i] = bone == nullptr ? nullptr : bone->GetBoneObject();
    }
    if (mVideoRenderer != nullptr && used != 0)
    {
        mVideoRenderer->SetBones(bones, used);
    }
    return used != 0;
}

UInt32 GraphProcessOutputTracker::GetMaterialPassCount(SInt32 unit) const
{
    const Graph::IMaterial* material = unit < 0 ? nullptr : GetMaterial(unit);
    return material == nullptr ? 0 : material->GetNumberOfMaterialObjects(0);
}

Bool GraphProcessOutputTracker::ApplyMaterial(UInt32 pass, SInt32 materialUnit, SInt32 parametersUnit,
                                              const SInt32* textureSlots)
{
    if (materialUnit < 0)
    {
        return false;
    }
    const Graph::IMaterial* material = GetMaterial(materialUnit);
    if (material == nullptr)
    {
        if (mVideoRenderer != nullptr)
        {
            mVideoRenderer->SetMaterial(nullptr);
        }
        return false;
    }
    const SInt32 cameraSlot = material->GetCameraSlot(pass);
    if (mVideoCulling && GetVideoCullerResult(cameraSlot) == 0)
    {
        return false;
    }
    if (!ApplyCamera(cameraSlot))
    {
        return false;
    }
    mAppliedMaterial = material;
    mAppliedMaterialPass = pass;
    mAppliedLightUnit = material->GetLightStageUnit(pass);
    if (mVideoRenderer == nullptr)
    {
        return true;
    }
    mVideoRenderer->SetMaterial(material->GetMaterialObject(pass));
    if (parametersUnit >= 0)
    {
        const SInt32 stage = material->GetParametersStage(pass);
        const Graph::IParameters* parameters = stage < 0 ? nullptr : GetParameters(parametersUnit);
        mVideoRenderer->SetConstants(
            parameters == nullptr
                ? nullptr
                : dynamic_cast<Video::IConstants*>(parameters->GetParametersObject(static_cast<UInt32>(stage), 0)));
    }
    if (textureSlots != nullptr)
    {
        for (SInt32 unit = 0; unit < kNumberOfTextureUnits; ++unit)
        {
            const Graph::ITexture* texture = textureSlots[unit] < 0 ? nullptr : GetTexture(textureSlots[unit], unit);
            mVideoRenderer->SetTexture(texture == nullptr ? nullptr : texture->GetTextureObject(0, 0),
                                       static_cast<UInt32>(unit));
        }
    }
    const SInt32 layer = material->GetLayerOffset(pass) + GetLayer();
    mVideoRenderer->SetLayer(layer < 0 ? 0u : static_cast<UInt32>(layer));
    return true;
}

void GraphProcessOutputTracker::SetLight(Graph::ILight* light, SInt32 lightUnit)
{
    if (lightUnit >= 0 && lightUnit < kNumberOfLightUnits)
    {
        mLights[lightUnit].Set(LightSlot{light, 0}, 0);
        UpdateLightMasks(lightUnit);
    }
}

Graph::ILight* GraphProcessOutputTracker::GetLight(SInt32 lightUnit) const
{
    return lightUnit >= 0 && lightUnit < kNumberOfLightUnits ? mLights[lightUnit].Get(0).mLight : nullptr;
}

void GraphProcessOutputTracker::ClearLight(SInt32 lightUnit)
{
    if (lightUnit >= 0 && lightUnit < kNumberOfLightUnits)
    {
        mLights[lightUnit].Clear();
        UpdateLightMasks(lightUnit);
    }
}

void GraphProcessOutputTracker::PushLightLevel(SInt32 lightUnit)
{
    if (lightUnit >= 0 && lightUnit < kNumberOfLightUnits)
    {
        mLights[lightUnit].PushLevel();
    }
}

void GraphProcessOutputTracker::PopLightLevel(SInt32 lightUnit)
{
    if (lightUnit >= 0 && lightUnit < kNumberOfLightUnits && mLights[lightUnit].GetDepth() > 1)
    {
        mLights[lightUnit].PopLevel();
        UpdateLightMasks(lightUnit);
    }
}

void GraphProcessOutputTracker::UpdateLightMasks(SInt32 lightUnit)
{
    const UInt32 bit = 1u << lightUnit;
    mPerNodeLights &= ~bit;
    mHeldLights &= ~bit;
    mChangedLights &= ~bit;
    Graph::ILight* light = mLights[lightUnit].Get(0).mLight;
    const UInt32 entries = light == nullptr ? 0u : light->GetNumberOfLightObjects();
    mLights[lightUnit].Set(LightSlot{light, entries}, 0);
    if (light == nullptr)
    {
        return;
    }
    mHeldLights |= bit;
    mPerNodeLights |= entries >= 2 ? bit : 0u;
    const Graph::INode* node = light->GetNodeInterface();
    mChangedLights |= node != nullptr && node->IsChanged() ? bit : 0u;
}

void GraphProcessOutputTracker::ForgetEarlierVisit()
{
    if (mVisit != GetNodeChangeCount())
    {
        mVisit = GetNodeChangeCount();
        mNodeHandle = nullptr;
        mCurrentInstance = &mDefaultInstance;
    }
}

const GraphNodeHandleInstance& GraphProcessOutputTracker::GetCurrentInstance() const
{
    return mVisit == GetNodeChangeCount() ? *mCurrentInstance : mDefaultInstance;
}

GraphNodeHandleInstance* GraphProcessOutputTracker::UpdateNodeHandleInstance()
{
    ForgetEarlierVisit();
    if (mNodeHandle == nullptr)
    {
        Graph::INode* node = GetCurrentNode();
        if (node == nullptr)
        {
            return mCurrentInstance;
        }
        Graph::IUserObject* userObject = node->GetUserObject();
        if (userObject == nullptr)
        {
            mNodeHandle = new GraphNodeHandle(node);
            node->SetUserObject(mNodeHandle);
        }
        else
        {
            // A user object that some other owner gave the node leaves it without a handle.
            mNodeHandle = dynamic_cast<GraphNodeHandle*>(userObject);
            if (mNodeHandle == nullptr)
            {
                return mCurrentInstance;
            }
        }
    }
    GraphNodeHandleInstance* instance = mNodeHandle->GetInstance(GetReferenceStack());
    if (instance != mCurrentInstance)
    {
        mCurrentInstance = instance;
        instance->UpdateWorldTransform(GetWorldTransform());
    }
    return instance;
}

Graph::IHandle* GraphProcessOutputTracker::GetNodeHandle()
{
    UpdateNodeHandleInstance();
    return mNodeHandle;
}

Graph::IHandleInstance* GraphProcessOutputTracker::GetNodeHandleInstance()
{
    return UpdateNodeHandleInstance();
}

void GraphProcessOutputTracker::ChooseLightEntries(GraphNodeHandleInstance& instance, UInt32 units,
                                                   const Graph::IBoundingVolume* volume, UInt32 maxEntries)
{
    const GraphLitVolume litVolume(volume);
    const Graph::ILitObject* object = volume == nullptr ? nullptr : &litVolume;
    for (SInt32 unit = 0; unit < kNumberOfLightUnits; ++unit)
    {
        if ((units & (1u << unit)) == 0)
        {
            continue;
        }
        const LightSlot slot = mLights[unit].Get(0);
        const UInt32 u = static_cast<UInt32>(unit);
        instance.GetLightEntryCount(u) =
            slot.mLight == nullptr || slot.mEntries == 0
                ? 0u
                : slot.mLight->SelectLights(object, instance.GetLightEntries(u), maxEntries);
    }
}
UInt32 GraphProcessOutputTracker::UpdateLights(const Graph::IBoundingVolume* volume, UInt32 maxEntries)
{
    if (mPerNodeLights != 0)
    {
        GraphNodeHandleInstance* instance = UpdateNodeHandleInstance();
        const UInt32 units = instance->IsTransformChanged() ? kAllLightUnits : mChangedLights;
        if (units != 0)
        {
            ChooseLightEntries(*instance, units, volume, maxEntries);
        }
        return 1;
    }
    if (mHeldLights == 0)
    {
        return 0;
    }
    ForgetEarlierVisit();
    mCurrentInstance = &mSharedLightInstance;
    ChooseLightEntries(mSharedLightInstance, kAllLightUnits, volume, maxEntries);
    return 1;
}

UInt32 GraphProcessOutputTracker::GetLightPassCount() const
{
    if (mAppliedMaterial == nullptr)
    {
        return 0;
    }
    if (mAppliedLightUnit < 0)
    {
        return 1;
    }
    const UInt32 entries = mAppliedLightUnit < kNumberOfLightUnits
                               ? GetCurrentInstance().GetLightEntryCount(static_cast<UInt32>(mAppliedLightUnit))
                               : 0u;
    return mAppliedMaterial->ClampNumberOfLightStages(mAppliedMaterialPass, entries);
}

SInt32 GraphProcessOutputTracker::GetLightEntry(UInt32 lightUnit, UInt32 pass) const
{
    const GraphNodeHandleInstance& instance = GetCurrentInstance();
    if (lightUnit >= static_cast<UInt32>(kNumberOfLightUnits) || mLights[lightUnit].Get(0).mLight == nullptr ||
        pass >= instance.GetLightEntryCount(lightUnit))
    {
        return -1;
    }
    return static_cast<SInt32>(instance.GetLightEntries(lightUnit)[static_cast<SInt32>(pass)]);
}

Bool GraphProcessOutputTracker::ApplyLightPass(UInt32 pass)
{
    mAppliedLightPass = pass;
    if (mVideoRenderer == nullptr)
    {
        return true;
    }
    // The renderer's light set has the tracker's four units.
    const UInt32 asked = mVideoRenderer->GetCurrentNumberOfLights();
    const UInt32 count = std::min(asked, static_cast<UInt32>(kNumberOfLightUnits));
    Video::ILight* lights[kNumberOfLightUnits] = {};
    for (UInt32 unit = 0; unit < count; ++unit)
    {
        const SInt32 entry = GetLightEntry(unit, pass);
        if (entry < 0)
        {
            continue;
        }
        const Graph::ILight* light = mLights[unit].Get(0).mLight;
        lights[unit] = light->GetLightObject(static_cast<UInt32>(entry));
        Video::ITexture* shadow = light->GetShadowTextureObject(static_cast<UInt32>(entry));
        const SInt32 textureUnit = shadow == nullptr ? -1 : mVideoRenderer->GetCurrentLightUnitIndex(unit);
        if (textureUnit >= 0)
        {
            mVideoRenderer->SetTexture(shadow, static_cast<UInt32>(textureUnit));
        }
    }
    mVideoRenderer->SetLights(lights, count);
    return true;
}

SInt32 GraphProcessOutputTracker::GetLightPassEntry(UInt32 lightUnit) const
{
    return GetLightEntry(lightUnit, mAppliedLightPass);
}

UInt32 GraphProcessOutputTracker::EvaluateAudioCullers(const Graph::IBoundingVolume* volume, UInt32 mode)
{
    if (mode == kCullingOff)
    {
        mAudioCulling = false;
        return 1;
    }
    mAudioCulling = true;
    Graph::ICuller* culler = mAudioCullers.Get(0);
    mAudioCullerResult = culler == nullptr ? 1 : static_cast<SInt32>(culler->Cull(volume, mode));
    return mAudioCullerResult != 0 ? 1 : 0;
}

SInt32 GraphProcessOutputTracker::GetAudioCullerResult(SInt32 unit) const
{
    return unit == 0 ? mAudioCullerResult : -1;
}

UInt32 GraphProcessOutputTracker::EvaluateVideoCullers(const Graph::IBoundingVolume* volume, UInt32 mode)
{
    if (mode == kCullingOff)
    {
        mVideoCulling = false;
        return kNumberOfVideoCullers;
    }
    mVideoCulling = true;
    const SInt32 count = mVideoCullers.GetCount();
    if (count == 0)
    {
        mVideoCullerResults[0] = 1;
        return 1;
    }
    UInt32 accepting = 0;
    for (SInt32 i = 0; i < count; ++i)
    {
        Graph::ICuller* culler = mVideoCullers.Get(i);
        UInt32 result = 1;
        if (culler != nullptr)
        {
            result = 0;
            for (UInt32 k = 0; k < culler->GetNumberOfSubCullers(); ++k)
            {
                if (Graph::ICuller* sub = culler->GetSubCuller(k); sub != nullptr)
                {
                    result |= sub->Cull(volume, mode);
                }
            }
        }
        mVideoCullerResults[i] = static_cast<SInt32>(result);
        accepting += result != 0 ? 1 : 0;
    }
    return accepting;
}

SInt32 GraphProcessOutputTracker::GetVideoCullerResult(SInt32 unit) const
{
    return unit >= 0 && unit < kNumberOfVideoCullers ? mVideoCullerResults[unit] : -1;
}
Bool GraphProcessLogicTracker::ApplyPhysicsTransform()
{
    if (mPhysicsSimulator != nullptr)
    {
        mPhysicsSimulator->SetCurrentTransform(GetWorldTransform(), GetScaleFactor());
    }
    return true;
}

Bool GraphProcessLogicTracker::ApplyIsland(SInt32 unit)
{
    if (unit < 0)
    {
        return false;
    }
    Graph::IIsland* island = mIslands.Get(unit);
    if (island == mAppliedIsland)
    {
        return island != nullptr;
    }
    if (mPhysicsSimulator != nullptr)
    {
        mPhysicsSimulator->SetCurrentIsland(island == nullptr ? nullptr : island->GetPhysicsIsland());
    }
    mAppliedIsland = island;
    return island != nullptr;
}

Bool GraphProcessLogicTracker::ApplySurfaces(UInt32 count, const SInt32* units)
{
    if (count == 0)
    {
        return true;
    }
    // Callers pass at most the surfaces one collider names; more than the slots hold is cut off.
    Physics::ISurface* surfaces[kMaxAppliedSurfaces];
    const UInt32 used = count < kMaxAppliedSurfaces ? count : kMaxAppliedSurfaces;
    for (UInt32 i = 0; i < used; ++i)
    {
        Graph::ISurface* surface = units[i] < 0 ? nullptr : mSurfaces.Get(units[i]);
        surfaces[i] = surface == nullptr ? nullptr : surface->GetPhysicsSurface();
    }
    if (mPhysicsSimulator != nullptr)
    {
        mPhysicsSimulator->SetCurrentSurfaces(surfaces, used);
    }
    return true;
}
} // namespace Vesk::Core
