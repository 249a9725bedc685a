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

// The stages of the tests in which a stage follows one whose key light lies outside the view: the first stage's
// light lies to the left of the view, the second's over the right half of a 64 x 32 viewport.
struct OutsideThenRightHalfStages
{
    explicit OutsideThenRightHalfStages(IRenderer* renderer)
        : mOutside(renderer, Math::Vector<Float>(-3.0f, -1.0f, -2.0f, 1.0f)),
          mRightHalf(renderer, Math::Vector<Float>(0.0f, -1.0f, 1.0f, 1.0f))
    {
        mFirst.mKeyLight = &mOutside;
        mSecond.mKeyLight = &mRightHalf;
    }

    BoundedLight mOutside;
    BoundedLight mRightHalf;
    Frame::LightStageItem mFirst;
    Frame::LightStageItem mSecond;
};

// The renderer's light-stage and viewport steps, which the frame walk calls, reached from a test (members of the
// renderer base, called on the back end's renderer).
struct RendererSteps : Video::Renderer
{
    static void ApplyStage(Video::Renderer& renderer, Frame::LightStageItem* item)
    {
        (renderer.*&RendererSteps::ApplyLightStage)(item);
    }
    static void SetViewportOf(Video::Renderer& renderer, UInt32 x, UInt32 y, UInt32 width, UInt32 height)
    {
        (renderer.*&RendererSteps::SetViewport)(x, y, width, height);
    }
};
} // namespace Vesk::Video::Testing
