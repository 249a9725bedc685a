// What the back ends' light-stage tests share: a light whose screen bounds are given, and the renderer's light-stage
// and viewport steps reached from a test.
#pragma once

#include "engine/video/core/light.h"
#include "engine/video/core/renderer.h"

namespace Vesk::Video::Testing
{
// A light whose screen bounds (left, bottom, right, top in normalised device coordinates) are given, so that a light
// stage's rectangle is known without a projection.
class BoundedLight final : public Video::Light
{
public:
    BoundedLight(IRenderer* renderer, const Math::Vector<Float>& bounds) : Light(renderer), mBounds(bounds) {}
    Bool Enable(UInt32) override { return true; }
    Bool ApplyToProgram(IProgram*, UInt32) override { return true; }
    Math::Vector<Float> GetScreenBounds(ICamera*) const override { return mBounds; }

private:
    Math::Vector<Float> mBounds;
};

// The renderer's light-stage and viewport steps, which the frame walk calls, reached from a test (members of the
// renderer base, called on the back end's renderer).
struct RendererSteps : Video::Renderer
{
    static constexpr auto kStage = &RendererSteps::ApplyLightStage;
    static constexpr auto kViewport = &RendererSteps::SetViewport;
};
} // namespace Vesk::Video::Testing
