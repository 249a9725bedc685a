// Vesk::Video::Dx90::Renderer: the Direct3D 9 back end. The renderer base owns the object classes, the frame
// contexts and the walk of the frame; this class reads the device capabilities into the engine's feature set, frames
// every render pass in BeginScene / EndScene, sets viewport and scissor rectangle, and applies each draw item's
// vertices, constants, material, textures, lights and bones only where they differ from the previous item's, before
// the item's program is enabled and its drawable drawn.
//
// The device belongs to the host's platform video interface (GetNativeDevice gives an IDirect3DDevice9*); the
// renderer borrows it, never adds a reference, and asks for it again at Start, at every BeginSubmission and in
// GetDevice, because the host may reset or replace it between frames. Presenting is the host's.
#pragma once

#include "engine/video/core/back_end_renderer.h"
#include "engine/video/core/item_applier.h"
#include "engine/video/core/renderer.h"
#include "engine/video/d3d9/dx90_state.h"

class IDirect3DDevice9;
struct D3DCAPS9;

namespace Vesk::Video::Dx90
{
class Renderer final : public BackEndRenderer<Renderer, Video::Renderer>
{
public:
    // The object classes in registration order.
    static constexpr UInt32 kNumberOfObjectClasses = 16;
    static const Char* const kObjectClassNames[kNumberOfObjectClasses];

    // The record's name; its base is "Vesk::Video::Renderer".
    static constexpr const Char* kClassName = "Vesk::Video::Dx90::Renderer";

    Renderer() = default;
    ~Renderer() override;

    IEnums::VideoApi GetVideoApi() const override { return IEnums::VideoApi::DX90; }
    UInt32 GetNumberOfShaderLanguages() const override { return 4; }
    // HLSL_30, HLSL_20B, HLSL_20A, HLSL_20; UNDEFINED beyond.
    IEnums::ShaderLanguage GetShaderLanguage(UInt32 index) const override;

    // The base Init, then the State and the object classes in their fixed order.
    Bool Init(IEngine* engine, IAppConfiguration* appConfiguration, IFeatureSet* featureSet,
              IVideoInterface* videoInterface, UInt32 width, UInt32 height) override;
    Bool DeInit() override;
    // Reads the capabilities into the feature set, then the base Start; false when the device gives none.
    Bool Start() override;
    Bool Stop() override;
    Bool BeginSubmission() override;
    // The logic-side frame is prepared (and objects updated) inside a scene of its own.
    Bool EndSubmission() override;
    Bool Validate() override { return true; }
    Bool CaptureScreenshot(IVideoStream*, IEnums::ScreenOrientation) override { return true; }
    State* GetState() override;

    // The platform video interface's current device, stored; null without one.
    IDirect3DDevice9* GetDevice();
    Float GetMaxAnisotropy() const { return mMaxAnisotropy; }
    Bool HasLimitedNpotTextures() const;
    Bool HasFullNpotTextures() const;

protected:
    void ProcessFrameBufferItem(FrameBufferItem* item) override;
    void ApplyLightStage(LightStageItem* item) override;
    void SetViewport(UInt32 x, UInt32 y, UInt32 width, UInt32 height) override;
    void DrawItems(ItemState* const* items, UInt32 count) override;

private:
    void DeclareFeatures(const D3DCAPS9& caps);
    void DrawViewItems(FrameBufferItem* item, const Math::Matrix<Float>* passTransform);

    ItemApplier mApplier;
    State* mState = nullptr;
    IDirect3DDevice9* mDevice = nullptr;
    Float mMaxAnisotropy = 1.0f;
};
} // namespace Vesk::Video::Dx90
