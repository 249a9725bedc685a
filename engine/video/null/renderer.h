// Vesk::Video::Dummy::Renderer: the null back end, a complete video renderer that draws nothing. Every operation
// that a real back end performs with a graphics interface succeeds at once; it lets the engine, the scene graph
// and the host logic run without a graphics device. It is chosen by the video API DUMMY.
//
// Its object classes (objects.h) keep their settings like every back end's and answer the back-end operations with
// constants. There is no State, no default object and no drawing: the frames that the graph describes are thrown
// away at each EndSubmission, so memory stays the same over any number of frames.
#pragma once

#include "engine/video/core/back_end_renderer.h"
#include "engine/video/core/renderer.h"

namespace Vesk::Video::Dummy
{
class Renderer final : public BackEndRenderer<Renderer, Video::Renderer>
{
public:
    // The object classes in registration order.
    static constexpr UInt32 kNumberOfObjectClasses = 13;
    static const Char* const kObjectClassNames[kNumberOfObjectClasses];

    // The record's name; its base is "Vesk::Video::Renderer".
    static constexpr const Char* kClassName = "Vesk::Video::Dummy::Renderer";

    Renderer() = default;

    IEnums::VideoApi GetVideoApi() const override { return IEnums::VideoApi::DUMMY; }
    UInt32 GetNumberOfShaderLanguages() const override { return 0; }
    IEnums::ShaderLanguage GetShaderLanguage(UInt32) const override { return IEnums::ShaderLanguage::UNDEFINED; }

    // The base Init, then the object classes in their fixed order.
    Bool Init(IEngine* engine, IAppConfiguration* appConfiguration, IFeatureSet* featureSet,
              IVideoInterface* videoInterface, UInt32 width, UInt32 height) override;
    Bool DeInit() override;
    Bool Start() override { return true; }
    Bool Stop() override { return true; }

    Bool BeginSubmission() override { return true; }
    // Discards the frame that was built: its records go back to their pools.
    Bool EndSubmission() override;
    Bool BeginRendering(Bool) override { return true; }
    Bool EndRendering() override { return true; }

    Bool Validate() override { return true; }
    Bool CaptureScreenshot(IVideoStream*, IEnums::ScreenOrientation) override { return true; }
    State* GetState() override { return nullptr; }

protected:
    void SetViewport(UInt32, UInt32, UInt32, UInt32) override {}
    void DrawItems(ItemState* const*, UInt32) override {}
};
} // namespace Vesk::Video::Dummy
