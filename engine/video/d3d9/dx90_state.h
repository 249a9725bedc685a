// Vesk::Video::Dx90::State: the Direct3D 9 renderer's cache of what is bound on the device: the Direct3D State (with
// it whether a frame buffer object is the target and the viewport in pixels) and the few values that only the
// Direct3D 9 objects share (the current camera's matrices, the winding of front faces). Vesk::Video::Dx90::View
// applies a view's rectangle as the device scissor rectangle.
//
// Rectangles of the engine are in pixels with the origin at the bottom left; with the viewport height H they become
// Direct3D's {left, H - top, right, H - bottom}.
#pragma once

#include "engine/base/matrix.h"
#include "engine/base/vector.h"
#include "engine/video/core/direct3d_state.h"
#include "engine/video/core/view.h"
#include "engine/video/d3d9/renderer_context.h"

struct RECT;

namespace Vesk::Video::Dx90
{
class Renderer;

class State final : public Direct3DState
{
public:
    State(IVideoInterface* videoInterface, Renderer* renderer);

    // The Direct3D Reset, then the winding, and both depth biases of the device back to 0; a camera or view of zero
    // area stays known.
    void Reset() override;
    void ResetTextureUnits() override;

    // The engine rectangle (left, bottom, right, top; origin bottom left) as a Direct3D rectangle under the
    // current viewport height.
    RECT ToDeviceRect(const Rect& rect) const;

    Math::Matrix<Float> mCachedViewMatrix;
    Math::Matrix<Float> mCachedProjectionMatrix;
    Math::Matrix<Float> mCachedViewProjectionMatrix;
    Math::Vector<Float> mCachedCameraPosition{0.0f, 0.0f, 0.0f, 1.0f};
    Bool mClockwiseFrontFaces = false;
    Renderer* mRenderer;
};

class View final : public Video::View
{
public:
    explicit View(IRenderer* renderer);

    // Record "Vesk::Video::Dx90::View", base "Vesk::Video::View".
    VESK_VIDEO_CLASS_RECORD

    // The view's rectangle becomes the State's view rectangle and the device scissor rectangle; the scissor test
    // goes on. A view of no width or height marks the State's view empty.
    Bool Enable() override;
    Bool Disable() override { return true; }
    Bool ApplyToProgram(IProgram*) override { return true; }

private:
    RendererContext mContext;
};
} // namespace Vesk::Video::Dx90
